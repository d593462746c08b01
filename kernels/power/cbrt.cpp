// Cube root of real arrays.
//
// Double: the 32-interval reduction of cube_root.h, a table row (2^t c_j)^(1/3) and the binomial series of
// (1 + r)^(1/3) to degree 8 with the row's low part (high accuracy), degree 7 or degree 3.
//
// Zeros, subnormals, infinities and NaNs go to the handler, which takes cbrt(m) = A (1 - d)^(-2/3) from an
// 8-bit seed tau with A = m tau^2 and d = 1 - m tau^3, in double-double arithmetic. Nothing is reported.
#include "kernels/frame/vector_frame.h"
#include "kernels/power/cube_root.h"
#include "kernels/power/rsqrt_seeds.h"

namespace zeq {

namespace {

// ---- double -------------------------------------------------------------------------------------------

// C(1/3, n), n = 1..8: 1/3, -1/9, 5/81, -10/243, 22/729, -154/6561, 374/19683, -935/59049.
constexpr struct {
    double c1, c2, c3, c4, c5, c6, c7, c8;
    std::int32_t scale_bias;
} vdcbrt_data = {
    .c1 = f64(0x3FD5555555555555),
    .c2 = f64(0xBFBC71C71C71C71C),
    .c3 = f64(0x3FAF9ADD3C0CA458),
    .c4 = f64(0xBFA511E8D2B3183B),
    .c5 = f64(0x3F9EE7113506AC12),
    .c6 = f64(0xBF98090D6221A247),
    .c7 = f64(0x3F93750AD588F115),
    .c8 = f64(0xBF9036DE5C9CC8E7),
    .scale_bias = 0x2AA,  // 682: with q, the exponent of 2^(q - 341)
};

template <bool with_low_part, int degree>
[[gnu::always_inline]] inline Lanes<f64x4> dcbrt(f64x4 x) {
    constexpr auto& c = vdcbrt_data;
    const CubeReduction d = cube_reduce(x);
    const f64x4 S = from_high_words(((d.sign | c.scale_bias) + d.q) << 20);  // +-2^(q - 341)
    return {.value = cube_result<with_low_part, degree>(cbrt_roots, d, S, c), .special = cube_special(x)};
}

constinit const double cbrt_seeds[32] = {
#include "kernels/power/tables/cbrt_seeds.inc"
};

// a1..a12: (1 - d)^(-2/3) = 1 + a1 d + a2 d^2 + ..., a_n = (2/3)(5/3)...((3n - 1)/3)/n!; a1 in two parts.
constexpr struct {
    double a1_hi, a1_lo, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12;
    double subnormal_scale, split, fraction_split;
    double cube_roots_of_two[3][2];  // 2^(t/3): 26 bits toward zero, and the rest
    double zero, one, signs[2];
} _joldCbrtHATab = {
    .a1_hi = f64(0x3FE5555555555555),
    .a1_lo = f64(0x3C85555555555555),
    .a2 = f64(0x3FE1C71C71C71C72),
    .a3 = f64(0x3FDF9ADD3C0CA458),
    .a4 = f64(0x3FDCF8A021B64151),
    .a5 = f64(0x3FDB0A2F0E65D690),
    .a6 = f64(0x3FD9899E3843BC6C),
    .a7 = f64(0x3FD8524D8AEB2D5A),
    .a8 = f64(0x3FD74EDFA52160CC),
    .a9 = f64(0x3FD671E0D7E740C4),
    .a10 = f64(0x3FD5B259593D6946),
    .a11 = f64(0x3FD50A0910B7ABE7),
    .a12 = f64(0x3FD4746C5E79AE3D),
    .subnormal_scale = f64(0x52B0000000000000),  // 2^300
    .split = f64(0x41A0000002000000),            // 2^27 + 1
    .fraction_split = f64(0x42A0000000000200),   // 2^43 + 1: a 10-bit high part
    .cube_roots_of_two = {{f64(0x3FF0000000000000), f64(0x0000000000000000)},
                          {f64(0x3FF428A2F8000000), f64(0x3E38D728AE223DDB)},
                          {f64(0x3FF965FEA0000000), f64(0x3E54F5B8F20AC166)}},
    .zero = f64(0x0000000000000000),
    .one = f64(0x3FF0000000000000),
    .signs = {f64(0x3FF0000000000000), f64(0xBFF0000000000000)},
};

// a + b as a pair: the sum and its rounding error.
struct Sum {
    double sum, error;
};
[[gnu::always_inline]] inline Sum sum_with_error(double a, double b) {
    const double s = a + b;
    return {s, ((a - s) + b) + (a - (s + (a - s)))};
}

ZeqStatus vdcbrt_cout_rare(const double* px, double* result) {
    constexpr auto& t = _joldCbrtHATab;
    const double x = *px;
    const std::uint64_t X = bits_of(x);
    const int eb = int((X >> 52) & 0x7FF);
    if (eb == 0x7FF) {
        *result = x + x;
        return ok;
    }
    if (x == t.zero) {
        *result = x * t.one;
        return ok;
    }
    const double sigma = t.signs[X >> 63];
    const double z = eb == 0 ? f64(X & 0x7FFFFFFFFFFFFFFF) * t.subnormal_scale : f64(X & 0x7FFFFFFFFFFFFFFF);
    const int kappa = eb == 0 ? 100 : 0;
    const std::uint64_t Z = bits_of(z);
    const int Ez = int(Z >> 52);
    const int q = int((std::int64_t(Ez) * 0x55555556) >> 32);  // floor(Ez / 3)
    const int r3 = Ez - 3 * q;
    const double Sigma = power_of_two(q - 341 - kappa);
    const double m = f64((Z & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
    const auto [m_hi, m_lo] = split(m, t.fraction_split);
    const double tau = cbrt_seeds[(Z >> 47) & 31];
    const double tau2 = tau * tau;
    const double A_hi = m_hi * tau2, B_hi = tau * A_hi;  // exact
    const double A_lo = tau2 * m_lo, B_lo = tau * A_lo;
    // d = 1 - m tau^3, cbrt(m) = A (1 - d)^(-2/3).
    const double d1 = t.one - B_hi;
    const Split dh = split(d1, t.split);
    const double d_hi = dh.hi, d_lo = (t.zero - B_lo) + (d1 - d_hi);
    const double d = d_hi + d_lo;
    const double w = horner(d, t.a2, t.a3, t.a4, t.a5, t.a6, t.a7, t.a8, t.a9, t.a10, t.a11, t.a12) * d;
    const auto [S1, e1] = sum_with_error(t.a1_hi, w);
    const Split s1 = split(S1, t.split);
    const double S1_hi = s1.hi, S1_lo = s1.lo + (e1 + t.a1_lo);
    // P = d S1 = (1 - d)^(-2/3) - 1 as a pair.
    const double P1 = d_hi * S1_hi;
    const double P_rest = ((d_lo * S1_hi) + (d_lo * S1_lo)) + (d_hi * S1_lo);
    const Split p1 = split(P1, t.split);
    const double P_hi = p1.hi, P_lo = p1.lo + P_rest;
    // R = A (1 + P).
    const auto [Sm, e2] = sum_with_error(A_hi, A_hi * P_hi);
    const double V = (A_hi * P_lo) + ((A_lo * P_lo) + (A_lo * P_hi));
    const Split sm = split(Sm, t.split);
    const double R_hi = sm.hi, R_lo = ((sm.lo + V) + e2) + A_lo;
    const double C_hi = t.cube_roots_of_two[r3][0], C_lo = t.cube_roots_of_two[r3][1];
    const double Y = (R_hi * C_hi) + (((R_lo * C_lo) + (R_hi * C_lo)) + (R_lo * C_hi));
    *result = (Y * Sigma) * sigma;
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dCbrt_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dcbrt<true, 8>, vdcbrt_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dCbrt_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dcbrt<false, 7>, vdcbrt_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dCbrt_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dcbrt<false, 3>, vdcbrt_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
}

}  // namespace zeq
