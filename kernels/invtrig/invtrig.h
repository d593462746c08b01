// What the arctangent, two-argument arctangent, arcsine and arccosine kernels share: bit operations on
// lanes, the tests that send lanes to the handlers, the reciprocal seed built from bit fields, the
// arctangent polynomials and the interval rows of atan(c).
#pragma once

#include <cstdint>

#include "kernels/frame/vector_frame.h"

namespace zeq {

// ---- bits of lanes ---------------------------------------------------------------------------------------

// v AND the pattern, in every lane.
template <class V>
[[gnu::always_inline]] inline V and_bits(V v, std::uint64_t pattern) {
    return band(v, as<V>(mask_of<V>{} + static_cast<element_of<mask_of<V>>>(pattern)));
}

// -|v| for a non-negative v: the sign bit set.
template <class V>
[[gnu::always_inline]] inline V negated(V v) {
    return bor(v, sign_of(splat<V>(element_of<V>(-1.0))));
}

// ---- lanes for the handlers ------------------------------------------------------------------------------

// Floats of magnitude below 2^-125 (the pattern `low`; zeros and subnormals included) or from 2^123 up
// (infinities and NaNs included): (|x| - 0x81000000) >= 0xFC000000 on the bit patterns, wrapping, compared
// as signed integers.
template <std::uint32_t low = 0x01000000>
[[gnu::always_inline]] inline unsigned outside_float_range(f32x8 x) {
    const auto test = [](u32x4 u) {
        return as<i32x4>((u & 0x7FFFFFFFu) - (0x80000000u + low)) >= std::int32_t(0x7D000000u - low - 0x80000000u);
    };
    return lane_bits(test(lo_as<u32x4>(x))) | lane_bits(test(hi_as<u32x4>(x))) << 4;
}

// Doubles of magnitude below 2^-1020 (the high word `low`) or from 2^993 up (the high word `high`), by the
// high words: (h - 0x80300000) >= 0xFDD00000.
template <std::uint32_t low = 0x00300000, std::uint32_t high = 0x7E000000>
[[gnu::always_inline]] inline unsigned outside_double_range(f64x4 x) {
    const u32x4 h = as<u32x4>(high_words(x)) & 0x7FFFFFFFu;
    return lane_bits(as<i32x4>(h - (0x80000000u + low)) >= std::int32_t(high - low - 0x80000000u));
}

// The magnitudes whose low parts in the high-accuracy reductions (a 2^-27 or 2^-24 share of the operand,
// and their rounding errors) fall below the normal range: below 2^-960 (double) and 2^-100 (float).
inline constexpr std::uint32_t double_parts_normal = 0x03F00000, float_parts_normal = 0x0D800000;
// The magnitudes from which the reciprocal of a reduction's denominator has low parts below the normal
// range: 2^960 (double).
inline constexpr std::uint32_t double_parts_top = 0x7BF00000;

// ---- reciprocal seed -------------------------------------------------------------------------------------

// An estimate of 1/d to the accuracy of the float estimate, for positive normal d, without converting d:
// the float f = 1 + the top 20 fraction bits of d, its reciprocal estimate g, and g's exponent and top 20
// fraction bits moved into a double whose exponent is lowered by d's.
[[gnu::always_inline]] inline f64x4 reciprocal_seed(f64x4 d) {
    const u32x4 h = as<u32x4>(high_words(d));
    const f32x4 f = as<f32x4>(((h << 3) & 0x007FFFFFu) | 0x3F800000u);
    const u32x4 g = as<u32x4>(approx_reciprocal(f));
    return from_high_words(as<i32x4>(((g >> 3) - 0x07F00000u) + (0x7FE00000u - (h & 0xFFF00000u))));
}

// ---- arctangent polynomials and rows, shared by the one- and two-argument kernels -------------------------

// atan(t) = t P(t^2), P(z) = 1 + c1 z + ... + c19 z^19 on |t| <= 1.
constexpr struct {
    double c[20];  // c[0] = 1
} atan_la_poly = {{
    f64(0x3FF0000000000000),  // 1
    f64(0xBFD55555555553C5),  // -0.3333333333333111
    f64(0x3FC999999997EE34),  // 0.19999999999696316
    f64(0xBFC2492491EE55C7),  // -0.14285714269196445
    f64(0x3FBC71C707F7D5B5),  // 0.11111110634359174
    f64(0xBFB745D009BADA94),  // -0.09090900647684413
    f64(0x3FB3B12A49295651),  // 0.076922076093376
    f64(0xBFB11084009435E0),  // -0.06665825857290697
    f64(0x3FAE1749BD612DCF),  // 0.05877142369044074
    f64(0xBFAAD261EAA09954),  // -0.052386340991051356
    f64(0x3FA7EC0FBC50683B),  // 0.04672288106685626
    f64(0xBFA4EFA2E563C1BC),  // -0.040890779973668384
    f64(0x3FA169980CB6AD4F),  // 0.03400874285883992
    f64(0xBF9A5E83B081F69C),  // -0.025751168869183702
    f64(0x3F914F4C661116A5),  // 0.016904062013301985
    f64(0xBF82B2EC618E4BAD),  // -0.009130331732910191
    f64(0x3F6F5A1DAE82AFB3),  // 0.0038271503181785626
    f64(0xBF52E67C93954C23),  // -0.0011535851065971401
    f64(0x3F2CED0A36665209),  // 0.00022068738617221664
    f64(0xBEF4FDB537ABC7A3),  // -2.001862183482302e-05
}};

// P(t^2) of the degree-39 odd polynomial, as four chains in z^4 joined by z and z^2.
[[gnu::always_inline]] inline f64x4 atan_la_series(f64x4 z) {
    constexpr auto& c = atan_la_poly.c;
    const f64x4 z2 = z * z, z4 = z2 * z2;
    const f64x4 s3 = horner(z4, c[3], c[7], c[11], c[15], c[19]);
    const f64x4 s2 = horner(z4, c[2], c[6], c[10], c[14], c[18]);
    const f64x4 s1 = horner(z4, c[1], c[5], c[9], c[13], c[17]);
    const f64x4 s0 = horner(z4, c[0], c[4], c[8], c[12], c[16]);
    return (s3 * z + s2) * z2 + (s1 * z + s0);
}

// atan(q) close to q P(q^2) on |q| <= 1, P(z) = d1 + d2 z + ... + d10 z^9 (d1 a little below 1).
constexpr struct {
    double d[10];  // d1 ... d10
} atan_ep_poly = {{
    f64(0x3FEFFFFFFEB5A845),  // 0.9999999975964405
    f64(0xBFD55553391CE4C9),  // -0.3333328302138168
    f64(0x3FC999069C08617C),  // 0.1999824773672677
    f64(0xBFC2414862594647),  // -0.14261727144416822
    f64(0x3FBC0236E7018BA7),  // 0.1094087900142272
    f64(0xBFB56FCD7489159A),  // -0.08373722167114864
    f64(0x3FAD6EE2DACE07AF),  // 0.05748661919552888
    f64(0xBF9F791909CB44C4),  // -0.03073538896825735
    f64(0x3F85E36A8CED7474),  // 0.010687668252723471
    f64(0xBF5C95B5AB286A02),  // -0.001744677935340833
}};

[[gnu::always_inline]] inline f64x4 atan_ep_series(f64x4 z) {
    constexpr auto& d = atan_ep_poly.d;
    const f64x4 z2 = z * z;
    const f64x4 odd = horner(z2, d[1], d[3], d[5], d[7], d[9]);
    const f64x4 even = horner(z2, d[0], d[2], d[4], d[6], d[8]);
    return odd * z + even;
}

// atan(q) close to q + q z P(z), z = q^2, P(z) = c1 + c2 z + ... + c12 z^11, on the reduced quotients.
constexpr struct {
    double c[12];  // c1 ... c12
} atan_ha_poly = {{
    f64(0xBFD5555555555552),  // -0.33333333333333315
    f64(0x3FC9999999998F43),  // 0.19999999999992654
    f64(0xBFC2492492441A21),  // -0.1428571428479737
    f64(0x3FBC71C719F99F96),  // 0.11111111053617004
    f64(0xBFB745D119677A4F),  // -0.09090906973094913
    f64(0x3FB3B132B731E73A),  // 0.07692257854969578
    f64(0xBFB1108D326C68ED),  // -0.06665880662004371
    f64(0x3FAE12F1EDF7C393),  // 0.05873828916435921
    f64(0xBFAA9E755CA13D23),  // -0.05199019199118939
    f64(0x3FA6AD5558FE19C9),  // 0.044291178811409156
    f64(0xBFA04CD71F92185E),  // -0.03183624515899973
    f64(0x3F8BE4FBE6733718),  // 0.013620346040990536
}};

[[gnu::always_inline]] inline f64x4 atan_ha_series(f64x4 z) {
    constexpr auto& c = atan_ha_poly.c;
    const f64x4 z2 = z * z;
    const f64x4 even = horner(z2, c[1], c[3], c[5], c[7], c[9], c[11]);
    const f64x4 odd = horner(z2, c[0], c[2], c[4], c[6], c[8], c[10]);
    return even * z + odd;
}

// The centres c of the high-accuracy reductions atan(a) = atan(c) + atan((a - c)/(1 + a c)), with atan(c)
// in two parts. Row 0 serves the large magnitudes: its zero mask drops the magnitude from the numerator and
// the 1 from the denominator, so that the quotient is -1/a and the base pi/2.
struct AtanInterval {
    double c;
    double mask;    // all ones or all zeros
    double hi, lo;  // atan(c) rounded to nearest, and the rest rounded
};
inline constexpr double all_ones = f64(0xFFFFFFFFFFFFFFFF);
inline constexpr AtanInterval atan_intervals[5] = {
    {f64(0x3FF0000000000000), 0.0, f64(0x3FF921FB54442D18), f64(0x3C91A62633145C07)},       // pi/2
    {f64(0x3FF8000000000000), all_ones, f64(0x3FEF730BD281F69B), f64(0x3C7007887AF0CBBD)},  // atan(1.5)
    {f64(0x3FF0000000000000), all_ones, f64(0x3FE921FB54442D18), f64(0x3C81A62633145C07)},  // pi/4
    {f64(0x3FE0000000000000), all_ones, f64(0x3FDDAC670561BB4F), f64(0x3C7A2B7F222F65E2)},  // atan(0.5)
    {0.0, all_ones, 0.0, 0.0},
};

struct IntervalFields {
    f64x4 c, mask, hi, lo;
};
// The fields of each lane's row from the masks of the lanes above each of the four breakpoints, in
// increasing order (each mask within the one before): row 4 - (the number of masks set). The masks pick
// the constants, so that no table lookup waits for an index.
[[gnu::always_inline]] inline IntervalFields interval_fields(const f64x4 (&above)[4]) {
    const auto field = [&](double AtanInterval::*f) {
        f64x4 v = band(above[0], splat<f64x4>(atan_intervals[3].*f));  // row 4 holds zeros
#pragma GCC unroll 4
        for (int k = 1; k < 4; ++k) v = select(above[k], splat<f64x4>(atan_intervals[3 - k].*f), v);
        return v;
    };
    const f64x4 ones = as<f64x4>(i64x4{} - 1);  // only row 0 has a zero mask
    return {field(&AtanInterval::c), bandnot(ones, above[3]), field(&AtanInterval::hi), field(&AtanInterval::lo)};
}

// ---- float arctangents, shared by the one- and two-argument kernels --------------------------------------

// High accuracy: intervals of |y/x| about the centres 0, 0.5, 1, 2 and infinity, the bases atan(c) in two
// parts, and atan(q) close to q + q z P(z), z = q^2, P(z) = c1 + c2 z + c3 z^2 + c4 z^3.
constexpr struct {
    float bounds[4];  // of the intervals 1 to 4: 0.375, 0.72, 1.75, and above 2.6875
    float centre[3];  // 0.5, 1, 2
    float hi[4], lo[4];
    float c1, c2, c3, c4;
    std::uint64_t split;  // keeps 24 significant bits of a double
} vsatan_data = {
    .bounds = {f32(0x3EC00000), f32(0x3F3851EC), f32(0x3FE00000), f32(0x402C0000)},
    .centre = {f32(0x3F000000), f32(0x3F800000), f32(0x40000000)},
    // atan(0.5), pi/4, atan(2), pi/2 as floats with their low three or four bits zero, and the rest.
    .hi = {f32(0x3EED6338), f32(0x3F490FD8), f32(0x3F8DB710), f32(0x3FC90FD8)},
    .lo = {f32(0x31AC3768), f32(0x34288858), f32(0xB4DA2880), f32(0x34A88858)},
    .c1 = f32(0xBEAAAA6C),  // -0.33333146572113037
    .c2 = f32(0x3E4CAA3B),  // 0.1998681277036667
    .c3 = f32(0xBE0F4E4E),  // -0.13994714617729187
    .c4 = f32(0x3DAE1329),  // 0.08499748259782791
    .split = 0xFFFFFFFFE0000000,
};

// The quotient n/d in double from the float estimate of 1/d, refined by (1 + e)(1 + e^2); the high part
// with 24 significant bits and the rest, both as floats.
struct FloatPair {
    f32x4 hi, lo;
};
[[gnu::always_inline]] inline FloatPair refined_quotient(f32x4 n, f32x4 d, f32x4 estimate, std::uint64_t split) {
    const f64x4 r = widen(estimate), D = widen(d), N = widen(n);
    const f64x4 e = 1.0 - r * D;
    const f64x4 t = e * r + r;
    const f64x4 w = e * e + 1.0;
    const f64x4 q = (w * t) * N;
    const f64x4 q_hi = and_bits(q, split);
    return {narrow(q_hi), narrow(q - q_hi)};
}

// Enhanced performance: atan(q) close to q P(q^2) on |q| <= 1, P(z) = c0 + c1 z + c2 z^2 + c3 z^3.
constexpr struct {
    float pi_2, c0, c1, c2, c3;
} vsatan_ep_data = {
    .pi_2 = f32(0x3FC90FDB),  // 1.5707963705062866
    .c0 = f32(0x3F7FF145),    // 0.999775230884552
    .c1 = f32(0xBEA6A8A3),    // -0.3255053460597992
    .c2 = f32(0x3E1E481B),    // 0.15457193553447723
    .c3 = f32(0xBD324820),    // -0.0435258150100708
};

// Low accuracy: atan(t) close to t P(t^2) on |t| <= 1, P(z) = 1 + c1 z + ... + c8 z^8.
constexpr struct {
    float pi_2, c[8];  // c1 ... c8
} vsatan_la_data = {
    .pi_2 = f32(0x3FC90FDB),
    .c =
        {
            f32(0xBEAAAA49),  // -0.333330423
            f32(0x3E4CB79F),  // 0.199919209
            f32(0xBE1161F8),  // -0.141975284
            f32(0x3DD96474),  // 0.10614863
            f32(0xBD987629),  // -0.0744441226
            f32(0x3D2BC384),  // 0.0419345051
            f32(0xBC7F2631),  // -0.0155730704
            f32(0x3B322CC0),  // 0.00271873176
        },
};

}  // namespace zeq
