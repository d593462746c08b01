// Tables of the exponential and logarithmic functions.
#include <sstream>

#include "tools/tablegen/tablegen.h"

namespace tablegen {

namespace {

std::string pair_rows(const std::vector<std::pair<double, double>>& rows) {
    std::ostringstream s;
    for (const auto& [a, b] : rows) s << "{f64(" << hex(a) << "), f64(" << hex(b) << ")},\n";
    return s.str();
}

void exp_tables(Output& out) {
    // Rows j = 0..63 of 2^(j/64): the nearest double hi, with a low part either absolute, (2^(j/64) - hi),
    // or relative, (2^(j/64) - hi) / hi, each rounded to the nearest double.
    std::vector<std::pair<double, double>> absolute, relative;
    for (int j = 0; j < 64; ++j) {
        const Real e = exp2(Real(j) / Real(64));
        const double hi = to_double(e);
        absolute.emplace_back(hi, to_double(e - Real(hi)));
        relative.emplace_back(hi, to_double((e - Real(hi)) / Real(hi)));
    }
    out.expect(hex(absolute[1].first) == "0x3FF02C9A3E778061" && hex(absolute[1].second) == "0xBC719083535B085D",
               "2^(1/64) absolute row");
    out.expect(hex(absolute[32].first) == "0x3FF6A09E667F3BCD" && hex(absolute[32].second) == "0xBC9BDD3413B26456",
               "2^(32/64) absolute row");
    out.expect(hex(absolute[63].first) == "0x3FFFA7C1819E90D8" && hex(absolute[63].second) == "0x3C874853F3A5931E",
               "2^(63/64) absolute row");
    out.expect(hex(relative[1].second) == "0xBC7160139CD8DC5D", "2^(1/64) relative row");
    out.expect(hex(relative[32].second) == "0xBC93B3EFBF5E2228", "2^(32/64) relative row");
    out.emit("kernels/explog/tables/exp2_64_absolute.inc",
             "Row j: {2^(j/64) rounded to nearest (hi), (2^(j/64) - hi) rounded to nearest}.", pair_rows(absolute));
    out.emit("kernels/explog/tables/exp2_64_relative.inc",
             "Row j: {2^(j/64) rounded to nearest (hi), ((2^(j/64) - hi) / hi) rounded to nearest}.",
             pair_rows(relative));

    // T[j] = 2^(j/1024) T[0], rounded to nearest, with T[0] = 0x3FC5555556E68764 (near 1/6).
    const double t0 = bits_to_double(0x3FC5555556E68764);
    std::ostringstream s;
    std::vector<double> t;
    for (int j = 0; j < 1024; ++j) {
        t.push_back(to_double(exp2(Real(j) / Real(1024)) * Real(t0)));
        s << "f64(" << hex(t.back()) << ")," << ((j % 4 == 3) ? "\n" : " ");
    }
    out.expect(hex(t[1]) == "0x3FC55908096AAE03" && hex(t[512]) == "0x3FCE2B7DE0365AB3" &&
                   hex(t[1023]) == "0x3FD551A348610137",
               "2^(j/1024) T[0] samples");
    out.emit("kernels/explog/tables/exp2_1024_scaled.inc",
             "T[j] = 2^(j/1024) * T[0] rounded to nearest, T[0] = 0x3FC5555556E68764.", s.str());
}

}  // namespace

void generate_explog(Output& out) {
    exp_tables(out);
}

}  // namespace tablegen
