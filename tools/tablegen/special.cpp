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

Real erfc(const Real& x) {
    Real r;
    mpfr_erfc(r.get(), x.get(), MPFR_RNDN);
    return r;
}

// erfc(a) e^(a^2): smooth and slowly varying, the factor that the complementary kernels fit.
Real scaled_erfc(const Real& a) {
    return erfc(a) * exp(a * a);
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

void erfc_tables(Output& out) {
    // Double: x0 = j/128, S0 = 2^128 erfc(x0) rounded toward zero, F = 2^128 (2/sqrt(pi)) e^(-x0^2) rounded to
    // nearest, k = 2^61 (2^128 erfc(x0) - S0) / F rounded to nearest; W = k in bits 55-63 over F's pattern
    // less S0's exponent field. The last row is zero: the clamp's node, where only -inf and NaN arrive.
    {
        std::ostringstream s;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> rows;
        const Real scale = exp2(Real(128));
        for (int j = 0; j < 3488; ++j) {
            if (j == 3487) {
                rows.emplace_back(0, 0);
            } else {
                const Real x0 = Real(j) / Real(128);
                const Real e = scale * erfc(x0);
                const double s0 = mpfr_get_d(e.get(), MPFR_RNDZ);
                const double f = to_double(scale * two_over_root_pi() * gaussian(x0));
                Real k = (e - Real(s0)) / Real(f) * exp2(Real(61));
                mpfr_rint(k.get(), k.get(), MPFR_RNDN);
                const auto kk = std::uint64_t(mpfr_get_ui(k.get(), MPFR_RNDN));
                const std::uint64_t field = double_bits(f) - (double_bits(s0) & 0x7FF0000000000000);
                if (kk > 511 || field >> 55 != 0) std::abort();  // the row must fit its word
                rows.emplace_back(double_bits(s0), kk << 55 | field);
            }
            s << "{f64(" << hex(bits_to_double(rows.back().first)) << "), f64("
              << hex(bits_to_double(rows.back().second)) << ")},\n";
        }
        out.expect(rows[0].first == 0x47F0000000000000 && rows[0].second == 0x00020DD750429B6D, "erfc row 0");
        out.expect(rows[1].first == 0x47EFB7C9030853B2 && rows[1].second == 0x71120D8F1975C85D, "erfc row 1");
        out.emit("kernels/special/tables/erfc_128_scaled.inc",
                 "Row j, x0 = j/128: {S0 = 2^128 erfc(x0) rounded toward zero; W: bits 55-63 k = 2^61 (2^128 "
                 "erfc(x0) - S0) / F rounded to nearest, bits 0-54 the pattern of F = 2^128 (2/sqrt(pi)) e^(-x0^2) "
                 "rounded to nearest, less S0's exponent field}; row 3487 zero.",
                 s.str());
    }
    // 2^(j/128), rounded to nearest.
    {
        std::ostringstream s;
        for (int j = 0; j < 128; ++j)
            s << "f64(" << hex(to_double(exp2(Real(j) / Real(128)))) << ")," << (j % 4 == 3 ? "\n" : " ");
        out.emit("kernels/special/tables/exp2_128.inc", "T[j] = 2^(j/128) rounded to nearest.", s.str());
    }
    // Float, high accuracy: degree-6 polynomials in z = |x| - c of erfc(|x|) e^(x^2), relative minimax on the
    // segments [0, 0.25) and the quarters of each binade from 0.25 on (the last one up to 10.0541954, where
    // erfc rounds to 0). Rows 0 and 9 are as quoted.
    {
        const double centres[24] = {0,    0.25, 0.3125, 0.375, 0.4375, 0.5, 0.625, 0.75, 0.875, 1, 1.25, 1.5,
                                    1.75, 2,    2.5,    3,     3.5,    4,   5,     6,    7,     8, 10,   10.0541954};
        const double quoted[2][7] = {
            {0.99999999955889074, -1.1283789930172006, 0.99998889771846433, -0.75198540420074267, 0.4968991641778856,
             -0.28207350807512149, 0.10736701048921128},
            {0.42758357614094039, -0.27321200884618263, 0.15437117989869964, -0.079217747167687355,
             0.037465331175270872, -0.016015642863413719, 0.0049660637322976172}};
        std::ostringstream s;
        for (int k = 0; k < 23; ++k) {
            const Real c = centres[k];
            std::vector<double> row;
            if (k == 0 || k == 9) {
                row.assign(quoted[k == 9], quoted[k == 9] + 7);
            } else {
                const auto f = [&](const Real& z) { return scaled_erfc(c + z); };
                for (const Real& a : fit(f, Real(0), Real(centres[k + 1]) - c, 6, true, 4)) row.push_back(to_double(a));
            }
            row.push_back(centres[k]);
            s << "{";
            for (std::size_t i = 0; i < row.size(); ++i) s << (i ? ", " : "") << "f64(" << hex(row[i]) << ")";
            s << "},\n";
        }
        out.emit("kernels/special/tables/erfc_segments_f.inc",
                 "Row k: {a0 ... a6, c}: a relative minimax polynomial in z = |x| - c of erfc(|x|) e^(x^2) on the "
                 "k-th segment (rows 0 and 9 as quoted).",
                 s.str());
    }
    // Float, low accuracy: cubics in a = |x| of erfc(a) e^(a^2). Row 0 is the Taylor cubic at 0; row k >= 1
    // a relative minimax fit on [2^E (1 + m/16), 2^E (1 + (m + 1)/16)), k - 1 = 16 (E + 6) + m, row 149 on
    // the part [10, 10.0541954] that is reached. Rows 1, 100, 148 and 149 are as quoted.
    {
        std::ostringstream s;
        const Real rp = sqrt(pi());
        const std::vector<std::pair<int, std::vector<double>>> quoted = {
            {1, {0.99999996760245113, -1.1283711014034654, 0.9992458812535514, -0.72079376223925884}},
            {100, {0.89919343467830226, -0.72428878747024739, 0.30568928845502674, -0.053068313522790282}},
            {148, {0.22569915719662878, -0.034287680868763604, 0.0023267404449806369, -5.9355403089991693e-05}},
            {149, {0.2196924877116222, -0.032468309737283783, 0.0021430482996551941, -5.3173227560831067e-05}}};
        for (int k = 0; k < 150; ++k) {
            std::vector<double> row;
            for (const auto& [at, values] : quoted)
                if (at == k) row = values;
            if (k == 0) {
                row = {1.0, to_double(-Real(2) / rp), 1.0, to_double(-Real(4) / (Real(3) * rp))};
            } else if (row.empty()) {
                const int e = (k - 1) / 16 - 6, m = (k - 1) % 16;
                const Real lo = exp2(Real(e)) * (Real(1) + Real(m) / Real(16));
                const Real hi = exp2(Real(e)) * (Real(1) + Real(m + 1) / Real(16));
                for (const Real& a : fit(scaled_erfc, lo, hi, 3, true, 3)) row.push_back(to_double(a));
            }
            s << "{f64(" << hex(row[0]) << "), f64(" << hex(row[1]) << "), f64(" << hex(row[2]) << "), f64("
              << hex(row[3]) << ")},\n";
        }
        out.emit("kernels/special/tables/erfc_cubics_f.inc",
                 "Row k: {c0, c1, c2, c3} of a cubic in a = |x| close to erfc(a) e^(a^2): row 0 the Taylor cubic "
                 "at 0, row k >= 1 a relative minimax fit on the k-th sixteenth of a binade from 2^-6 (rows 1, 100, "
                 "148 and 149 as quoted).",
                 s.str());
    }
}

}  // namespace

void generate_special(Output& out) {
    erf_tables(out);
    erfc_tables(out);
}

}  // namespace tablegen
