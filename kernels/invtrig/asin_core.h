// What the arcsine and arccosine share: their coefficients, the root and the series.
//
// With a = |x|, z = min(a^2, (1 - a)/2). Below a = 1/2, asin(a) = a + a z P(z); from 1/2 up,
// asin(a) = pi/2 - 2 asin(sqrt(h)) = pi/2 - S (1 + z P(z)), h = (1 - a)/2 = z and S = sqrt(4h). The root
// starts from the float reciprocal-square-root estimate r of h: with t = 2h, t r^2 = 2 (1 + e/2), and
// sqrt(2t) = t r (1 + e/2)^(-1/2) = t r (1 - e Q(e)), Q(e) = 1/4 - 3/32 e + 5/128 e^2 - 35/2048 e^3 + ...
// cut after one to four terms. P(z) approximates (asin(sqrt z) - sqrt z)/(z sqrt z) on [0, 1/4].
#pragma once

#include "kernels/invtrig/invtrig.h"

namespace zeq {

constexpr struct {
    double c1, c2, c3, c4;  // Q(e), within 3e-8 of the binomial series
    double p[12];           // P of high and low accuracy
    double q[6];            // P of enhanced performance
    double pi_2_hi, pi_2_lo, pi_hi, pi_lo;
    std::uint64_t split;  // keeps 27 significant bits
} vdasin_data = {
    .c1 = f64(0x3FCFFFFFFFFFFF9D),  // 0.24999999999999725
    .c2 = f64(0xBFB7FFFFFFFFFE97),  // -0.09374999999999499
    .c3 = f64(0x3FA400006F70D42D),  // 0.039062512973409326
    .c4 = f64(0xBF918000993B24C3),  // -0.017089852669219818
    .p =
        {
            f64(0x3FC555555555529C),  // 0.1666666666666473
            f64(0x3FB333333337E0DE),  // 0.07500000000425497
            f64(0x3FA6DB6DB3B445F8),  // 0.04464285677580543
            f64(0x3F9F1C72E13AD8BE),  // 0.030381960865917483
            f64(0x3F96E89CEBDEFADD),  // 0.022371723076271322
            f64(0x3F91C6DCF538AD2E),  // 0.01736016508782006
            f64(0x3F8C6DBBCB88BD57),  // 0.013881175183171264
            f64(0x3F88F8DC2AFCCAD6),  // 0.012193412839768863
            f64(0x3F7A583395D45ED5),  // 0.006431771759956202
            f64(0x3F943F44BFBC3BAE),  // 0.01977260036715805
            f64(0xBF90FB17F7DBB0ED),  // -0.016582846167623556
            f64(0x3FA07520C70EB909),  // 0.03214361600781685
        },
    .q =
        {
            f64(0x3FC5555480C83A45),  // 0.16666656768980395
            f64(0x3FB33399EBF85B6A),  // 0.07500612269391885
            f64(0x3FA6C8ED2A4CCE54),  // 0.04450169698102671
            f64(0x3FA056B4151FA155),  // 0.031911494806822795
            f64(0x3F8CE147EA9E9282),  // 0.014101564261929104
            f64(0x3FA36C5AF645A11E),  // 0.03793606048822283
        },
    .pi_2_hi = f64(0x3FF921FB54442D18),  // 1.5707963267948966
    .pi_2_lo = f64(0x3C91A62633145C07),  // 6.123233995736766e-17
    .pi_hi = f64(0x400921FB54442D18),    // 3.141592653589793
    .pi_lo = f64(0x3CA1A62633145C07),    // 1.2246467991473532e-16
    .split = 0xFFFFFFFFFC000000,
};

constexpr struct {
    float c1, c2;                          // Q(e)
    float p[5];                            // P of high and low accuracy
    float k0, k1, k2;                      // T(z) = k0 + k1 z + k2 z^2 of enhanced performance, in place of z P(z)
    float pi_2_hi, pi_2_lo, pi_hi, pi_lo;  // the high parts above the angles, the low parts negative
    std::uint32_t split;                   // keeps 11 significant bits
} vsasin_data = {
    .c1 = f32(0x3E800001),  // 0.25000003
    .c2 = f32(0xBDC00004),  // -0.0937500298
    .p = {f32(0x3E2AAAFF), f32(0x3D997C12), f32(0x3D3A9AB4), f32(0x3CC32A6B), f32(0x3D2EDC07)},
    // 0.166667923, 0.0749436766, 0.0455576926, 0.0238239374, 0.0426903032
    .k0 = f32(0x380561A3),       // 3.18006023e-05
    .k1 = f32(0x3E2876B2),       // 0.164515287
    .k2 = f32(0x3DC4C6AE),       // 0.0960820764
    .pi_2_hi = f32(0x3FC90FDB),  // 1.57079637
    .pi_2_lo = f32(0xB33BBD2E),  // -4.37113883e-08
    .pi_hi = f32(0x40490FDB),    // 3.14159274
    .pi_lo = f32(0xB3BBBD2E),    // -8.742277657347586e-08
    .split = 0xFFFFE000,
};

// The float estimate of 1/sqrt(h): of h itself, or of h rounded to float and widened back.
[[gnu::always_inline]] inline f32x8 rsqrt_of(f32x8 h) {
    return approx_rsqrt(h);
}
[[gnu::always_inline]] inline f64x4 rsqrt_of(f64x4 h) {
    return widen(approx_rsqrt(narrow(h)));
}

// ---- P(z), by the groupings of each level ----------------------------------------------------------------

// Double, high accuracy: twelve terms in pairs, joined by z^2 and z^4, the last two by Horner's rule.
[[gnu::always_inline]] inline f64x4 asin_series_high(f64x4 z) {
    constexpr auto& p = vdasin_data.p;
    const f64x4 z2 = z * z, z4 = z2 * z2;
    const f64x4 U = (p[11] * z + p[10]) * z2 + (p[9] * z + p[8]);
    const f64x4 V = (p[7] * z + p[6]) * z2 + (p[5] * z + p[4]);
    const f64x4 E = (U * z4 + V) * z2 + (p[3] * z + p[2]);
    return (E * z + p[1]) * z + p[0];
}

// Double, low accuracy: the same twelve terms, as pairs nested from the highest.
[[gnu::always_inline]] inline f64x4 asin_series_low(f64x4 z) {
    constexpr auto& p = vdasin_data.p;
    const f64x4 z2 = z * z, z4 = z2 * z2;
    const f64x4 upper = (z * p[9] + p[8]) + z2 * (z * p[11] + p[10]);
    const f64x4 middle = ((z * p[5] + p[4]) + z2 * (z * p[7] + p[6])) + z4 * upper;
    return (z * p[1] + p[0]) + z2 * ((z * p[3] + p[2]) + z2 * middle);
}

// Double, enhanced performance: six terms.
[[gnu::always_inline]] inline f64x4 asin_series_fast(f64x4 z) {
    constexpr auto& q = vdasin_data.q;
    const f64x4 z2 = z * z;
    return ((q[5] * z + q[4]) * z2 + (q[3] * z + q[2])) * z2 + (q[1] * z + q[0]);
}

// Float: five terms.
[[gnu::always_inline]] inline f32x8 asin_series(f32x8 z) {
    constexpr auto& p = vsasin_data.p;
    const f32x8 z2 = z * z;
    return ((p[4] * z + p[3]) * z2 + (p[2] * z + p[1])) * z + p[0];
}

// Float, enhanced performance: T(z) close to z P(z), with a constant term.
[[gnu::always_inline]] inline f32x8 asin_series_fast(f32x8 z) {
    constexpr auto& k = vsasin_data;
    return (z * k.k2 + k.k1) * z + k.k0;
}

// ---- the reduction -------------------------------------------------------------------------------------

// h = (1 - |x|)/2 and z = min(x^2, h) (h where either is a NaN); `n` is |x| for the arcsine, -|x| for the
// arccosine, and h is formed in the order each one's Part of the method takes.
template <class V>
struct Reduction {
    V n, h, z;
};
template <class V>
[[gnu::always_inline]] inline Reduction<V> reduce_asin(V x) {
    using T = element_of<V>;
    const V a = abs(x);
    const V h = T(0.5) - a * T(0.5);
    return {a, h, minimum(a * a, h)};
}
template <class V>
[[gnu::always_inline]] inline Reduction<V> reduce_acos(V x) {
    using T = element_of<V>;
    const V n = bor(x, sign_of(splat<V>(T(-1.0))));
    const V h = n * T(0.5) + T(0.5);
    return {n, h, minimum(n * n, h)};
}

// The root in two parts, s_hi + s_lo = t r with s_hi short, the error term e of t r^2 = 2 + e, and
// k = Q(e) (s e) - s_lo: the root is s_hi - k.
template <class V>
struct Root {
    V s_hi, k;
};
[[gnu::always_inline]] inline Root<f64x4> compensated_root(f64x4 t, f64x4 r) {
    constexpr auto& c = vdasin_data;
    const f64x4 t_hi = and_bits(t, c.split), t_lo = t - t_hi;
    const f64x4 s_hi = pinned_mul(t_hi, r), s_lo = t_lo * r;  // s_hi exact
    const f64x4 e = (s_hi * r - 2.0) + s_lo * r;
    const f64x4 s = s_hi + s_lo;
    return {s_hi, horner(e, c.c1, c.c2, c.c3, c.c4) * (s * e) - s_lo};
}
[[gnu::always_inline]] inline Root<f32x8> compensated_root(f32x8 t, f32x8 r) {
    constexpr auto& c = vsasin_data;
    const f32x8 t_hi = and_bits(t, c.split), t_lo = t - t_hi;
    const f32x8 s_hi = pinned_mul(t_hi, r), s_lo = t_lo * r;
    const f32x8 s_hh = and_bits(s_hi, c.split), s_hl = s_hi - s_hh;
    const f32x8 e = ((s_hh * r - 2.0f) + s_lo * r) + s_hl * r;
    const f32x8 s = s_hi + s_lo;
    return {s_hi, horner(e, c.c1, c.c2) * (s * e) - s_lo};
}

}  // namespace zeq
