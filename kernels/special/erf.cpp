// erf(x) of real arrays.
//
// The magnitude y = |x| is clamped (to 5.9921875 in double, 3.9296875 in float, where erf is 1 to the last
// bit), rounded to the nearest node x0 of a grid by a shifter sum, and with d = y - x0
//   erf(x0 + d) = erf(x0) + erf'(x0) d (1 + Q),   erf'(x0) = (2/sqrt(pi)) e^(-x0^2),
// where 1 + Q approximates (1/d) times the integral of e^(-2 x0 t - t^2) over [0, d]: a short polynomial in
// u = x0 d and d^2. High accuracy keeps erf(x0) as hi + lo packed into one word and the factor 2/sqrt(pi)
// in the polynomial's constant term; low accuracy and enhanced performance keep erf(x0) and erf'(x0) rounded.
//
// No lane is special. Infinities clamp to 1; a NaN clamps to the last node but is carried into the sum by a
// minimum that returns it; zeros and subnormals fall out of the arithmetic, with d^2 cut to zero below a
// bound so that it cannot underflow. The node is the nearest one in every rounding direction, and the sign is
// put on the magnitude last, so that a zero keeps the sign of x.
#include "kernels/frame/vector_frame.h"
#include "kernels/special/bits.h"

namespace zeq {

namespace {

// The double 1 + m 2^-52 for m the high 32 bits of each lane's pattern.
[[gnu::always_inline]] inline f64x4 one_plus_high_word(f64x4 w) {
    return bor(shift_right<32>(w), splat<f64x4>(1.0));
}
// The float 1 + m 2^-23 for m the top six bits of each lane's pattern.
[[gnu::always_inline]] inline f32x8 one_plus_top_bits(f32x8 w) {
    return bor(shift_right<26>(w), splat<f32x8>(1.0f));
}

// ---- double, high accuracy ------------------------------------------------------------------------------

// Row j, x0 = j/128: {erf(x0) packed as hi + lo, 2^32 e^(-x0^2)}; rows 0 to 3 hold the values of x0 = 0.
// The first word is a pattern, not a number: bits 0-54 the pattern of hi 2^-1016 and above them a nine-bit
// t, with lo = hi t 2^-61 (to within 2^-61 hi).
constexpr double erf_128_packed[768][2] = {
#include "kernels/special/tables/erf_128_packed.inc"
};

constexpr struct {
    const double (*rows)[2];
    double clamp, shifter, first_node, cutoff;
    double p50, p40, p31, p21, p22, p12, p04, p03, p30, p11, p02, p20, p01, p10, p00;
    double hi_field, hi_scale, tail_scale;
} vderf_ha_data = {
    .rows = erf_128_packed,
    .clamp = f64(0x4017F80000000000),       // 5.9921875 = 767/128
    .shifter = f64(0x42C0000000000000),     // 2^45: adding it rounds to a multiple of 1/128
    .first_node = f64(0x3FA0000000000000),  // 4/128: nodes below it are taken as 0, as rows 0 to 3 are
    .cutoff = f64(0x2FF0000000000000),      // 2^-256: d^2 is 0 below it
    .p50 = f64(0xBFA9AD4AC8DE7654),         // -0.05015023900999141
    .p40 = f64(0x3FC341F806247CEC),         // 0.15045070934227256
    .p31 = f64(0x3FD00C4F4DF93FE6),         // 0.25075132956135204
    .p21 = f64(0xBFDCE2F500D00E98),         // -0.45135235862128686
    .p22 = f64(0x3FC4A21DA72D2522),         // 0.16119738257320032
    .p12 = f64(0xBFC81277CD9C0EDF),         // -0.18806359805613845
    .p04 = f64(0x3F7565BCD0E6A53F),         // 0.0052239776254421879
    .p03 = f64(0xBF9B82CE31288B51),         // -0.026866170645131252
    .p30 = f64(0xBFD812746B036AD0),         // -0.3761263890316231
    .p11 = f64(0x3FE20DD75042830E),         // 0.56418958354706361
    .p02 = f64(0x3FBCE2F21A042BE2),         // 0.11283791670955126
    .p20 = f64(0x3FE812746B036E4C),         // 0.75225277806334523
    .p01 = f64(0xBFD812746B0379E7),         // -0.37612638903183754
    .p10 = f64(0xBFF20DD750429B6D),         // -1.1283791670955126, -2/sqrt(pi)
    .p00 = f64(0x3FC06EBA8214DB69),         // 0.12837916709551259, 2/sqrt(pi) - 1
    .hi_field = f64(0x007FFFFFFFFFFFFF),    // the bits of hi 2^-1016
    .hi_scale = f64(0x7F70000000000000),    // 2^1016
    .tail_scale = f64(0x3DF0000000000000),  // 2^-32
};

[[gnu::always_inline]] inline Lanes<f64x4> erf_high(f64x4 x) {
    constexpr auto& c = vderf_ha_data;
    const f64x4 a = abs(x);
    const f64x4 s = band(bxor(x, a), compare<Cmp::ord_q>(x, x));  // the sign bit alone, none for a NaN
    const f64x4 y = minimum(a, splat<f64x4>(c.clamp));
    const f64x4 S = shifted_nearest(y, c.shifter);  // 128 x0 in the low bits
    const f64x4 node = S - c.shifter;
    const f64x4 x0 = bandnot(node, compare<Cmp::lt_oq>(node, splat<f64x4>(c.first_node)));
    // Below the cut-off x0 = 0 and d = y, taken as it is: flushing to zero would make y - 0 zero.
    const f64x4 g = compare<Cmp::gt_oq>(y, splat<f64x4>(c.cutoff));
    const f64x4 d = select(g, y - x0, y);
    const f64x4 u = x0 * d;
    const f64x4 e = band(d, g);
    const f64x4 d2 = e * e;
    const auto [A, B] = gather_pairs(c.rows, low_bits<10>(S));
    const f64x4 E = horner(u, c.p00, c.p10, c.p20, c.p30, c.p40, c.p50);
    const f64x4 F = horner(u, c.p01, c.p11, c.p21, c.p31);
    const f64x4 G = horner(u, c.p02, c.p12, c.p22);
    const f64x4 P = horner(d2, E, F, G, c.p03, c.p04);
    const f64x4 T = B * d;
    const f64x4 hi = minimum(band(A, splat<f64x4>(c.hi_field)), a) * c.hi_scale;  // a NaN a gives a NaN hi
    const f64x4 lo = hi * one_plus_high_word(A) - hi;                             // 2^32 times the low part
    // The magnitude, then the sign: rounding down makes the zero of x = +0 a -0 on the way.
    return {.value = bxor(abs((T + (T * P + lo)) * c.tail_scale + hi), s)};
}

// ---- double, low accuracy and enhanced performance ------------------------------------------------------

// Row j: {erf(j/128), (2/sqrt(pi)) e^(-(j/128)^2)}, each rounded to nearest.
constexpr double erf_128[768][2] = {
#include "kernels/special/tables/erf_128.inc"
};

constexpr struct {
    const double (*rows)[2];
    double clamp, shifter, cutoff;
    double q50, q40, q31, q21, q12, q02, q30, q11, q20, q01;
    double e20, e10, e11, e01;
} vderf_data = {
    .rows = erf_128,
    .clamp = f64(0x4017F80000000000),    // 5.9921875 = 767/128
    .shifter = f64(0x42C0000000000000),  // 2^45
    .cutoff = f64(0x2FF0000000000000),   // 2^-256
    .q50 = f64(0xBFA6C16DB05BDEA5),      // -0.044444492128545655
    .q40 = f64(0x3FC1111235A363B1),      // 0.13333346957258876
    .q31 = f64(0x3FCC71CA1C71EB57),      // 0.2222225798503483
    .q21 = f64(0xBFD9999C2BE2DDA8),      // -0.40000061307679369
    .q12 = f64(0xBFC5555800001B4F),      // -0.16666698455829951
    .q02 = f64(0x3FB9999E2BE2F122),      // 0.10000027247855717
    .q30 = f64(0xBFD55555555547F6),      // -0.3333333333331433
    .q11 = f64(0x3FDFFFFFFFFFD4CD),      // 0.4999999999993861
    .q20 = f64(0x3FE5555555554B0C),      // 0.66666666666637431
    .q01 = f64(0xBFD5555555555555),      // -1/3
    .e20 = f64(0x3FE55557BBBBDCA6),      // 0.66666781107678186
    .e10 = f64(0xBFF0000180001429),      // -1.0000014305126206
    .e11 = f64(0x3FE0000400005666),      // 0.5000019073510884
    .e01 = f64(0xBFD5555C88892F64),      // -0.33333504994947405
};

enum class Terms { low, fast };

template <Terms terms>
[[gnu::always_inline]] inline Lanes<f64x4> erf_rounded_rows(f64x4 x) {
    constexpr auto& c = vderf_data;
    const f64x4 a = abs(x);
    const f64x4 s = bxor(x, a);
    const f64x4 y = minimum(a, splat<f64x4>(c.clamp));
    const f64x4 S = shifted_nearest(y, c.shifter);
    const f64x4 x0 = S - c.shifter;
    // Below the cut-off x0 = 0 and d = y, taken as it is: flushing to zero would make y - 0 zero.
    const f64x4 g = compare<Cmp::gt_oq>(y, splat<f64x4>(c.cutoff));
    const f64x4 d = select(g, y - x0, y);
    const f64x4 u = x0 * d;
    const f64x4 e = band(d, g);
    const f64x4 d2 = e * e;
    const auto [A, B] = gather_pairs(c.rows, low_bits<10>(S));
    const f64x4 T = B * minimum(d, a);  // d, or a NaN a
    f64x4 Q;
    if constexpr (terms == Terms::fast) {
        Q = d2 * (c.e11 * u + c.e01) + u * (c.e20 * u + c.e10);
    } else {
        // The linear term, -u, is subtracted exactly.
        Q = d2 * (((c.q31 * u + c.q21) * u + c.q11) * u + (d2 * (c.q12 * u + c.q02) + c.q01)) +
            ((u * u) * (((c.q50 * u + c.q40) * u + c.q30) * u + c.q20) - u);
    }
    // The magnitude, then the sign (a NaN's own): rounding down makes the zero of x = +0 a -0 on the way.
    // Enhanced performance gives +0 for both zeros, as its signed sum of two zeros does to nearest.
    if constexpr (terms == Terms::fast)
        return {.value = bxor(abs((T * Q + T) + A), band(s, compare<Cmp::neq_uq>(x, f64x4{})))};
    return {.value = bxor(abs((T * Q + T) + A), s)};
}

// ---- float, high accuracy -------------------------------------------------------------------------------

// Row j, x0 = j/256: {erf(x0) packed as hi + lo, 64 e^(-x0^2)}; rows 0 to 3 hold the values of x0 = 0. The
// first word is a pattern: bits 0-25 the pattern of hi 2^-120 and above them a six-bit m, lo = hi m 2^-29.
constexpr float erf_256_packed_f[1008][2] = {
#include "kernels/special/tables/erf_256_packed_f.inc"
};

constexpr struct {
    const float (*rows)[2];
    float clamp, shifter, first_node, cutoff, p20, p10, p01, p00, hi_field, hi_scale, tail_scale;
    std::int32_t shifter_bits;
} vserf_ha_data = {
    .rows = erf_256_packed_f,
    .clamp = f32(0x407B8000),       // 3.9296875 = 1006/256
    .shifter = f32(0x47000000),     // 2^15: adding it rounds to a multiple of 1/256
    .first_node = f32(0x3C800000),  // 4/256: nodes below it are taken as 0, as rows 0 to 3 are
    .cutoff = f32(0x27800000),      // 2^-48
    .p20 = f32(0x3F4093A6),         // 0.752252936
    .p10 = f32(0xBF906EBC),         // -1.12837934
    .p01 = f32(0xBEC093B2),         // -0.376126826
    .p00 = f32(0x3E0375D4),         // 0.128379166, 2/sqrt(pi) - 1
    .hi_field = f32(0x03FFFFFF),    // the bits of hi 2^-120
    .hi_scale = f32(0x7B800000),    // 2^120
    .tail_scale = f32(0x3C800000),  // 2^-6
    .shifter_bits = 0x47000000,
};

[[gnu::always_inline]] inline Lanes<f32x8> serf_high(f32x8 x) {
    constexpr auto& c = vserf_ha_data;
    const f32x8 a = abs(x);
    const f32x8 s = band(bxor(x, a), compare<Cmp::ord_q>(x, x));  // none for a NaN
    const f32x8 y = minimum(a, splat<f32x8>(c.clamp));
    const f32x8 S = shifted_nearest(y, c.shifter);  // 256 x0 in the low bits
    const f32x8 node = S - c.shifter;
    const f32x8 x0 = bandnot(node, compare<Cmp::lt_oq>(node, splat<f32x8>(c.first_node)));
    const f32x8 g = compare<Cmp::gt_oq>(y, splat<f32x8>(c.cutoff));
    const f32x8 d = select(g, y - x0, y);  // y as it is below the cut-off, where x0 = 0
    const f32x8 u = x0 * d;
    const f32x8 e = band(d, g);
    const f32x8 d2 = e * e;
    const auto [A, B] = gather_pairs(c.rows, lane_offsets(S, c.shifter_bits));
    const f32x8 P = u * (u * c.p20 + c.p10) + (d2 * c.p01 + c.p00);
    const f32x8 T = B * d;
    const f32x8 hi = minimum(band(A, splat<f32x8>(c.hi_field)), a) * c.hi_scale;
    const f32x8 lo = hi * one_plus_top_bits(A) - hi;  // 64 times the low part
    return {.value = bxor(abs((T + (T * P + lo)) * c.tail_scale + hi), s)};
}

// ---- float, low accuracy and enhanced performance -------------------------------------------------------

// Row j: {erf(j/128), (2/sqrt(pi)) e^(-(j/128)^2)}, each rounded to nearest float.
constexpr float erf_128_f[504][2] = {
#include "kernels/special/tables/erf_128_f.inc"
};

constexpr struct {
    const float (*rows)[2];
    float clamp, shifter, cutoff, c3;
    std::int32_t shifter_bits;
} vserf_data = {
    .rows = erf_128_f,
    .clamp = f32(0x407B8000),    // 3.9296875 = 503/128
    .shifter = f32(0x47800000),  // 2^16: adding it rounds to a multiple of 1/128
    .cutoff = f32(0x2F800000),   // 2^-32: the cubic term is 0 up to it
    .c3 = f32(0xBEAAAADE),       // -0.333334863
    .shifter_bits = 0x47800000,
};

template <Terms terms>
[[gnu::always_inline]] inline Lanes<f32x8> serf_rounded_rows(f32x8 x) {
    constexpr auto& c = vserf_data;
    const f32x8 a = abs(x);
    const f32x8 s = bxor(x, a);
    const f32x8 y = minimum(a, splat<f32x8>(c.clamp));
    const f32x8 t = shifted_nearest(y, c.shifter);
    const f32x8 x0 = t - c.shifter;
    const f32x8 g = compare<Cmp::gt_oq>(y, splat<f32x8>(c.cutoff));
    const f32x8 d = select(g, y - x0, y);  // y as it is below the cut-off, where x0 = 0
    const f32x8 dn = minimum(d, a);        // d, or a NaN a
    const auto [E, B] = gather_pairs(c.rows, lane_offsets(t, c.shifter_bits));
    f32x8 r;
    if constexpr (terms == Terms::fast) {
        r = dn * B + E;
    } else {
        // erf(x0 + d) = E + B (d - x0 d^2 + c3 d^3): the Taylor series with its cubic coefficient fixed.
        const f32x8 dm = band(d, g);
        const f32x8 u = d * x0;
        const f32x8 q = c.c3 * (dm * dm) - u;
        r = select(g, q * dn + dn, dn) * B + E;  // q = 0 below the cut-off, where dn may be subnormal
    }
    return {.value = copy_sign(r, s)};
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dErf_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<erf_high, no_handler, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dErf_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<erf_rounded_rows<Terms::low>, no_handler, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dErf_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<erf_rounded_rows<Terms::fast>, no_handler, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErf_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<serf_high, no_handler, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErf_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<serf_rounded_rows<Terms::low>, no_handler, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErf_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<serf_rounded_rows<Terms::fast>, no_handler, {.per_pass = 16}>(one_source(src, dst), len);
}
}

}  // namespace zeq
