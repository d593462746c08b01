// Tables of the complex functions' vector kernels.
#include <array>
#include <cmath>
#include <sstream>

#include "tools/tablegen/tablegen.h"

namespace tablegen {

void generate_complex(Output& out) {
    // Enhanced-performance double logarithm: row j = {ln(1 + j/256), 256/(256 + j)}, each rounded to nearest.
    std::ostringstream d;
    std::vector<std::array<double, 2>> rows;
    for (int j = 0; j <= 256; ++j) {
        rows.push_back({to_double(log(Real(256 + j) / Real(256))), to_double(Real(256) / Real(256 + j))});
        d << "{f64(" << hex(rows.back()[0]) << "), f64(" << hex(rows.back()[1]) << ")},\n";
    }
    out.expect(rows[1][0] == 0.003898640415657323 && rows[1][1] == 0.9961089494163424, "complex ln row 1");
    out.expect(rows[128][0] == 0.4054651081081644 && rows[128][1] == 0.6666666666666666, "complex ln row 128");
    out.expect(hex(rows[256][0]) == "0x3FE62E42FEFA39EF" && rows[256][1] == 0.5, "complex ln row 256");
    out.emit("kernels/complex/tables/ln_rows_256.inc",
             "Row j: {ln(1 + j/256), 256/(256 + j)}, each rounded to nearest.", d.str());

    // Float logarithm: row j = {hi, lo, rcp}, rcp = round(2^14/(64 + j))/2^8, hi = -ln(rcp) truncated to a
    // multiple of 2^-14, lo = -ln(rcp) - hi rounded to nearest float.
    std::ostringstream f;
    std::vector<std::array<float, 3>> frows;
    for (int j = 0; j <= 64; ++j) {
        const double rcp = std::nearbyint(16384.0 / (64 + j)) / 256.0;
        if (j == 0) {  // +0, not the -0 of -ln 1
            frows.push_back({0.0f, 0.0f, 1.0f});
            f << "{f32(0x00000000), f32(0x00000000), f32(0x3F800000)},\n";
            continue;
        }
        const Real v = -log(Real(rcp));
        const double hi = std::floor(to_double(v * Real(16384))) / 16384.0;
        frows.push_back({float(hi), to_float(v - Real(hi)), float(rcp)});
        f << "{f32(" << hex(frows.back()[0]) << "), f32(" << hex(frows.back()[1]) << "), f32(" << hex(frows.back()[2])
          << ")},\n";
    }
    out.expect(frows[0][0] == 0 && frows[0][1] == 0 && frows[0][2] == 1, "complex float ln row 0");
    out.expect(frows[1][0] == 0.0157470703125f && frows[1][1] == 1.2866556744484114e-06f && frows[1][2] == 0.984375f,
               "complex float ln row 1");
    out.expect(hex(frows[64][0]) == "0x3F317000" && hex(frows[64][1]) == "0x3805FDF4" && frows[64][2] == 0.5f,
               "complex float ln row 64");
    out.emit("kernels/complex/tables/ln_rows_f.inc",
             "Row j: {hi, lo, rcp}, rcp = round(2^14/(64 + j))/2^8, hi = -ln(rcp) truncated to a multiple of 2^-14, "
             "lo = -ln(rcp) - hi rounded to nearest.",
             f.str());
}

}  // namespace tablegen
