// Tables of the inverse trigonometric functions.
#include <sstream>

#include "tools/tablegen/tablegen.h"

namespace tablegen {

namespace {

Real atan(const Real& x) {
    Real r;
    mpfr_atan(r.get(), x.get(), MPFR_RNDN);
    return r;
}

void atan_breakpoints(Output& out) {
    // Row r = 0..113: the breakpoint b = 1.25 2^e (r even) or 1.75 2^e (r odd), e = floor(r/2) - 3; hi is
    // atan(b) rounded to nearest at 26 significant bits, lo is atan(b) - hi rounded to nearest.
    std::vector<std::pair<double, double>> rows;
    std::ostringstream s;
    for (int r = 0; r < 114; ++r) {
        Real two_e = 1;
        mpfr_mul_2si(two_e.get(), two_e.get(), r / 2 - 3, MPFR_RNDN);
        const Real b = Real(r % 2 ? 1.75 : 1.25) * two_e;
        const Real t = atan(b);
        const double hi = rounded_to_bits(t, 26);
        rows.emplace_back(hi, to_double(t - Real(hi)));
        s << "{f64(" << hex(rows.back().first) << "), f64(" << hex(rows.back().second) << ")},\n";
    }
    const auto row_is = [&](int r, const char* hi, const char* lo) {
        out.expect(hex(rows[std::size_t(r)].first) == hi && hex(rows[std::size_t(r)].second) == lo,
                   "atan breakpoint row " + std::to_string(r));
    };
    row_is(0, "0x3FC3D6EEE8000000", "0x3DF8CC4D8B0D1D86");
    row_is(1, "0x3FCB90D750000000", "0x3E1493051022F622");
    row_is(6, "0x3FECAC7C58000000", "0xBE0EE4186F251EC5");
    row_is(7, "0x3FF0D38F30000000", "0xBE4D22FB0B7A1B84");
    row_is(113, "0x3FF921FB58000000", "0xBE4DDE9740145FCC");
    out.emit("kernels/invtrig/tables/atan_breakpoints.inc",
             "Row r: b = 1.25 2^e (r even) or 1.75 2^e (r odd), e = floor(r/2) - 3; {atan(b) rounded to nearest at "
             "26 significant bits (hi), atan(b) - hi rounded to nearest}.",
             s.str());
}

}  // namespace

void generate_invtrig(Output& out) {
    atan_breakpoints(out);
}

}  // namespace tablegen
