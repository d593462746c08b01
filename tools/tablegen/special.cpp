// Tables of the special functions.
#include <cstdlib>
#include <sstream>

#include "tools/tablegen/tablegen.h"

namespace tablegen {

namespace {

Real erf(const Real& x) {
    Real r;
    mpfr_erf(r.get(), x.get(), MPFR_RNDN);
    return r;
}

// The Gaussian e^(-x^2).
Real gaussian(const Real& x) {
    return exp(-(x * x));
}

Real two_over_root_pi() {
    return Real(2) / sqrt(pi());
}

// erf(x0) as hi + lo in one word: hi rounded toward zero, scaled by 2^-`unscale` so that its pattern fits
// the low `field` bits (hi lies in [2^-6, 1)), and above it the correction floor((erf - hi) / hi 2^`shift`).
template <class T, class U>
U packed_erf(const Real& x0, int unscale, int field, int shift, int correction_bits) {
    const Real e = erf(x0);
    T hi, scaled;
    if constexpr (sizeof(T) == 8) {
        hi = mpfr_get_d(e.get(), MPFR_RNDZ);
        scaled = to_double(Real(hi) * exp2(Real(-unscale)));
    } else {
        hi = mpfr_get_flt(e.get(), MPFR_RNDZ);
        scaled = to_float(Real(double(hi)) * exp2(Real(-unscale)));
    }
    Real t = (e - Real(double(hi))) / Real(double(hi)) * exp2(Real(shift));
    mpfr_floor(t.get(), t.get());
    const auto correction = U(mpfr_get_ui(t.get(), MPFR_RNDN));
    U pattern;
    if constexpr (sizeof(T) == 8)
        pattern = double_bits(scaled);
    else
        pattern = float_bits(scaled);
    if (pattern >> field != 0 || correction >> correction_bits != 0) std::abort();  // the row must fit its word
    return pattern | correction << field;
}

void erf_tables(Output& out) {
    // Double, high accuracy: x0 = j/128, A = erf(x0) packed, B = 2^32 e^(-x0^2); rows 0 to 3 hold x0 = 0.
    {
        std::ostringstream s;
        std::vector<std::uint64_t> a;
        for (int j = 0; j < 768; ++j) {
            const Real x0 = j < 4 ? Real(0) : Real(j) / Real(128);
            a.push_back(j < 4 ? 0 : packed_erf<double, std::uint64_t>(x0, 1016, 55, 61, 9));
            const double b = to_double(gaussian(x0) * exp2(Real(32)));
            s << "{f64(" << hex(bits_to_double(a.back())) << "), f64(" << hex(b) << ")},\n";
        }
        out.emit("kernels/special/tables/erf_128_packed.inc",
                 "Row j, x0 = j/128 (0 in rows 0 to 3): {erf(x0) as a pair: bits 0-54 the pattern of hi 2^-1016, hi "
                 "erf(x0) rounded toward zero, bits 55-63 floor((erf(x0) - hi) / hi 2^61); 2^32 e^(-x0^2) rounded to "
                 "nearest}.",
                 s.str());
    }
    // Double, low accuracy and enhanced performance: erf(j/128) and its derivative, each rounded to nearest.
    {
        std::ostringstream s;
        for (int j = 0; j < 768; ++j) {
            const Real x0 = Real(j) / Real(128);
            s << "{f64(" << hex(to_double(erf(x0))) << "), f64(" << hex(to_double(two_over_root_pi() * gaussian(x0)))
              << ")},\n";
        }
        out.emit("kernels/special/tables/erf_128.inc",
                 "Row j: {erf(j/128), (2/sqrt(pi)) e^(-(j/128)^2)}, each rounded to nearest.", s.str());
    }
    // Float, high accuracy: x0 = j/256, A = erf(x0) packed, B = 64 e^(-x0^2); rows 0 to 3 hold x0 = 0.
    {
        std::ostringstream s;
        for (int j = 0; j < 1008; ++j) {
            const Real x0 = j < 4 ? Real(0) : Real(j) / Real(256);
            const std::uint32_t a = j < 4 ? 0 : packed_erf<float, std::uint32_t>(x0, 120, 26, 29, 6);
            const float b = to_float(gaussian(x0) * Real(64));
            s << "{f32(" << hex(bits_to_float(a)) << "), f32(" << hex(b) << ")}," << (j % 2 ? "\n" : " ");
        }
        out.emit("kernels/special/tables/erf_256_packed_f.inc",
                 "Row j, x0 = j/256 (0 in rows 0 to 3): {erf(x0) as a pair: bits 0-25 the pattern of hi 2^-120, hi "
                 "erf(x0) rounded toward zero, bits 26-31 floor((erf(x0) - hi) / hi 2^29); 64 e^(-x0^2) rounded to "
                 "nearest}.",
                 s.str());
    }
    // Float, low accuracy and enhanced performance: erf(j/128) and its derivative, each rounded to nearest.
    {
        std::ostringstream s;
        std::vector<std::pair<float, float>> rows;
        for (int j = 0; j < 504; ++j) {
            const Real x0 = Real(j) / Real(128);
            rows.emplace_back(to_float(erf(x0)), to_float(two_over_root_pi() * gaussian(x0)));
            s << "{f32(" << hex(rows.back().first) << "), f32(" << hex(rows.back().second) << ")},"
              << (j % 2 ? "\n" : " ");
        }
        out.expect(hex(rows[0].first) == "0x00000000" && hex(rows[0].second) == "0x3F906EBB", "float erf row 0");
        out.expect(hex(rows[128].first) == "0x3F57BB3D" && hex(rows[128].second) == "0x3ED488F8", "float erf row 128");
        out.expect(hex(rows[501].first) == "0x3F7FFFFF" && hex(rows[502].first) == "0x3F800000" &&
                       hex(rows[503].first) == "0x3F800000" && hex(rows[503].second) == "0x346E1D72",
                   "float erf rows 501 to 503");
        out.emit("kernels/special/tables/erf_128_f.inc",
                 "Row j: {erf(j/128), (2/sqrt(pi)) e^(-(j/128)^2)}, each rounded to nearest float.", s.str());
    }
}

}  // namespace

void generate_special(Output& out) {
    erf_tables(out);
}

}  // namespace tablegen
