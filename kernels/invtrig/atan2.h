// The two-argument arctangent atan2(y, x), the angle of the point (x, y) in [-pi, pi] with the sign of y:
// the lane functions, the special-case handlers and the table they read, for every kernel that computes
// the angle of a pair in a loop of its own.
//
// Each lane function computes atan(|y|/|x|) in [0, pi/2] from the smaller magnitude over the larger, or
// about a centre of a high-accuracy interval, then folds in the quadrant: negated for negative x, pi added,
// the sign of y put on. A lane is special when either operand is zero, subnormal, tiny, huge, infinite or
// NaN (below 2^-125 or from 2^123 up in float, below 2^-1020 or from 2^993 up in double); the handlers
// compute those pairs, and any other, in double precision through the arctangent table, and always
// return 0.
#pragma once

#include "kernels/invtrig/invtrig.h"

namespace zeq {

// atan(b) at the breakpoints b = 1.25 2^e and 1.75 2^e, e = -3 ... 53, as {hi (26 bits), lo}.
extern const double atan_breakpoints[114][2];

ZeqStatus vdatan2_cout_rare(const double* y, const double* x, double* result);
ZeqStatus vsatan2_cout_rare(const float* y, const float* x, float* result);

// ---- double ----------------------------------------------------------------------------------------------

constexpr double atan2_pi = f64(0x400921FB54442D18);
constexpr double atan2_pi_2 = f64(0x3FF921FB54442D18);

// a0 = atan(|y|/|x|) in [0, pi/2] gives a0 for positive x and pi - a0 for negative x, with the sign of y.
// Zero x (where x <= 0 and x < 0 differ) is a special lane.
[[gnu::always_inline]] inline f64x4 atan2_quadrant(f64x4 a0, f64x4 y, f64x4 x) {
    const f64x4 folded = bor(a0, sign_of(x)) + band(compare<Cmp::le_oq>(x, f64x4{}), splat<f64x4>(atan2_pi));
    return bor(folded, sign_of(y));
}

[[gnu::always_inline]] inline unsigned atan2_special(f64x4 y, f64x4 x) {
    return outside_double_range(y) | outside_double_range(x);
}

// The special lanes of the low-accuracy and enhanced-performance kernels in a call that rounds otherwise
// than to nearest (`directed`): also the angles a0 = atan(|y|/|x|) below the normal range. The lanes round
// the magnitude in the caller's direction and put the sign on after, which rounds a negative angle the
// other way: atan2(-2^-600, 0x1.05397829cbc13p+475), -0x1.f5c28fp-1076, came out -0 rounding down and
// -2^-1073 rounding up. The handler divides once with the sign on.
template <bool directed, class V>
[[gnu::always_inline]] inline unsigned with_tiny_angles(unsigned special, V a0) {
    if constexpr (!directed) return special;
    using T = element_of<V>;
    constexpr T least_normal = sizeof(T) == 4 ? T(f32(0x00800000)) : T(f64(0x0010000000000000));
    return special | lane_bits(compare<Cmp::lt_oq>(a0, splat<V>(least_normal)));
}

// Low accuracy: the quotient by division, the odd polynomial of degree 39; a tie takes pi/2 - atan(1).
template <bool directed = false>
[[gnu::always_inline]] inline Lanes<f64x4> atan2_low(f64x4 y, f64x4 x) {
    const f64x4 ay = abs(y), ax = abs(x);
    const f64x4 m = compare<Cmp::nlt_uq>(ay, ax);
    const f64x4 N = select(m, negated(ax), ay);
    const f64x4 D = select(m, ay, ax);
    const f64x4 t = N / D;
    const f64x4 a0 = t * atan_la_series(t * t) + band(m, splat<f64x4>(atan2_pi_2));
    return {.value = atan2_quadrant(a0, y, x), .special = with_tiny_angles<directed>(atan2_special(y, x), a0)};
}

// Enhanced performance: the quotient through the reciprocal seed refined to second order.
template <bool directed = false>
[[gnu::always_inline]] inline Lanes<f64x4> atan2_fast(f64x4 y, f64x4 x) {
    const f64x4 ay = abs(y), ax = abs(x);
    const f64x4 m = compare<Cmp::le_oq>(ay, ax);
    const f64x4 N = select(m, ay, negated(ax));
    const f64x4 D = select(m, ax, ay);
    const f64x4 r0 = reciprocal_seed(D);
    const f64x4 e = D * r0 - 1.0;
    const f64x4 q = N * (((e * e - e) * r0) + r0);
    const f64x4 a0 = atan_ep_series(q * q) * q + bandnot(splat<f64x4>(atan2_pi_2), m);
    return {.value = atan2_quadrant(a0, y, x), .special = with_tiny_angles<directed>(atan2_special(y, x), a0)};
}

constexpr struct {
    double pi, pi_lo;
    std::uint64_t split;      // clears the low 27 bits
    std::uint64_t high_word;  // clears the low 32 bits
    double breakpoints[4];
} vdatan2_data = {
    .pi = atan2_pi,
    // pi - pi rounded, rounded to 15 significant bits: the folding of the quadrant is one rounding short
    // of the full low part anyway.
    .pi_lo = f64(0x3CA1A64000000000),
    .split = 0xFFFFFFFFF8000000,
    .high_word = 0xFFFFFFFF00000000,
    .breakpoints = {f64(0x3FDC000000000000), f64(0x3FE6000000000000), f64(0x3FF3000000000000),
                    f64(0x4003800000000000)},  // 7/16, 11/16, 19/16, 39/16
};

// The reduction of the high-accuracy two-argument arctangent: the row (c, M and atan c in two parts) and
// the quotient's numerator M|y| - c|x| and denominator c|y| + M|x|, each as a 26-bit head and a tail.
struct Atan2Reduction {
    f64x4 Nh, Nl, Dh, Dl, AH, AL;
};
[[gnu::always_inline]] inline Atan2Reduction atan2_reduce_high(f64x4 y, f64x4 x) {
    constexpr auto& k = vdatan2_data;
    const f64x4 Y = abs(y), X = abs(x);
    const f64x4 yh = and_bits(Y, k.split), yl = Y - yh;
    const f64x4 xh = and_bits(X, k.split), xl = X - xh;
    // Row 4 less the number of breakpoints b with the high word of b|x| below that of |y|: the magnitudes
    // compared with their low words cleared.
    const f64x4 Yw = and_bits(Y, k.high_word);
    f64x4 above[4];
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) above[i] = compare<Cmp::lt_oq>(and_bits(X * k.breakpoints[i], k.high_word), Yw);
    const auto [c, M, AH, AL] = interval_fields(above);

    // Numerator M|y| - c|x|. The difference s = a - b leaves 2b less its rounding error in t, so that
    // s + t is a + b.
    const f64x4 a = band(M, yh) - c * xh;
    const f64x4 b = band(M, yl) - c * xl;
    const f64x4 s = a - b;
    const f64x4 t = b - (s - a);
    const f64x4 Nh = and_bits(s, k.split);
    const f64x4 Nl = (s - Nh) + t;
    // Denominator c|y| + M|x|.
    const f64x4 p = c * yh + band(M, xh);
    const f64x4 u = c * yl + band(M, xl);
    const f64x4 d = p + u;
    const f64x4 Dh = and_bits(d, k.split);
    const f64x4 Dl = (u + (p - d)) + (d - Dh);
    return {Nh, Nl, Dh, Dl, AH, AL};
}

// The special lanes of the high-accuracy kernels: under flush-to-zero or denormals-are-zero also the pairs
// with an operand or a reduced quotient q whose low parts would fall below the normal range (operands
// from 2^960 up too, whose reduced denominators have such reciprocals), which the handler scales. In the
// directed roundings too: the angles below the normal range are among them (their q is below 2^-960), whose
// parts the vector steps would round in the caller's direction, by up to a unit of the least subnormal
// each, before putting the sign on, which rounds a negative angle the other way; the handler divides once
// with the sign on.
[[gnu::always_inline]] inline unsigned atan2_high_special(f64x4 y, f64x4 x, f64x4 q) {
    const unsigned special = atan2_special(y, x);
    const unsigned small = outside_double_range<double_parts_normal, double_parts_top>(y) |
                           outside_double_range<double_parts_normal, double_parts_top>(x) |
                           outside_double_range<double_parts_normal>(q);
    if (small != special && (flushing_subnormals() || rounding_directed())) [[unlikely]]
        return small;
    return special;
}

// High accuracy: atan(|y|/|x|) = atan(c) + atan((|y| - c|x|)/(c|y| + |x|)) about c = 0, 0.5, 1, 1.5, or
// pi/2 + atan(-|x|/|y|); the reduced quotient in double-double from the seed refined to sixth order.
[[gnu::always_inline]] inline Lanes<f64x4> atan2_high(f64x4 y, f64x4 x) {
    constexpr auto& k = vdatan2_data;
    const auto [Nh, Nl, Dh, Dl, AH, AL] = atan2_reduce_high(y, x);
    const f64x4 r0 = reciprocal_seed(Dh);
    const f64x4 e = Dl * r0 + (Dh * r0 - 1.0);
    const f64x4 rc = r0 * (((((e * e - e) * e + e) * e - e) * e + e) * e - e);
    const f64x4 qh = r0 * Nh;  // exact: both factors are short
    const f64x4 ql = r0 * Nl + (rc * Nl + rc * Nh);
    const f64x4 q = qh + ql;
    const f64x4 z = q * q;
    const f64x4 corr = (atan_ha_series(z) * z) * q;

    // For negative x, (pi + pi_lo) - atan(|y|/|x|), the low part folded in before the negation.
    const f64x4 negative = compare<Cmp::lt_oq>(x, f64x4{});
    const f64x4 PL = bxor(band(negative, splat<f64x4>(k.pi_lo)), sign_of(x));
    const f64x4 v = AH + (qh + (corr + ((ql + AL) + PL)));
    const f64x4 folded = bxor(v, sign_of(x)) + band(negative, splat<f64x4>(k.pi));
    // The sign by replacement: an angle that underflows is a sum of zeros, -0 when rounding down.
    return {.value = copy_sign(folded, y), .special = atan2_high_special(y, x, q)};
}

// ---- float -----------------------------------------------------------------------------------------------

constexpr float atan2_pi_f = f32(0x40490FDB);  // 3.1415927410125732

[[gnu::always_inline]] inline unsigned satan2_special(f32x8 y, f32x8 x) {
    return outside_float_range(y) | outside_float_range(x);
}

// Low accuracy: the smaller magnitude over the larger by division; the quadrant by factors of +-1.
template <bool directed = false>
[[gnu::always_inline]] inline Lanes<f32x8> satan2_low(f32x8 y, f32x8 x) {
    constexpr auto& k = vsatan_la_data;
    const f32x8 a = abs(y), b = abs(x);
    const f32x8 m = compare<Cmp::lt_oq>(b, a);
    const f32x8 q = select(m, b, a) / select(m, a, b);
    const f32x8 t = bor(q, sign_of(m));
    const f32x8 z = t * t, w = z * z;
    const f32x8 E = horner(w, 1.0f, k.c[1], k.c[3], k.c[5], k.c[7]);
    const f32x8 O = horner(w, k.c[0], k.c[2], k.c[4], k.c[6]);
    const f32x8 r = (O * z + E) * t + band(m, splat<f32x8>(k.pi_2));
    const f32x8 one = splat<f32x8>(1.0f);
    const f32x8 folded = r * bor(one, sign_of(x)) + band(compare<Cmp::lt_oq>(x, f32x8{}), splat<f32x8>(atan2_pi_f));
    return {.value = folded * bor(one, sign_of(y)), .special = with_tiny_angles<directed>(satan2_special(y, x), r)};
}

constexpr struct {
    float pi_hi, pi_lo;
} vsatan2_data = {
    .pi_hi = f32(0x40490FE0),  // 3.14159393, above pi
    .pi_lo = f32(0xB5ABBBD3),  // -1.27951569e-06: pi_hi + pi_lo = 3.1415926535897825
};

// The reduction of the float high-accuracy two-argument arctangent: the interval chosen by comparing |y|
// with the products of |x| and the bounds; intervals 0 to 3: N = |y| - c|x| and D = c|y| + |x| (c = 0 gives
// |y| and |x|), interval 4: -|x| and |y|; the base atan c in two parts.
struct FloatAtan2Reduction {
    f32x8 N, D, B_hi, B_lo;
};
[[gnu::always_inline]] inline FloatAtan2Reduction satan2_reduce_high(f32x8 y, f32x8 x) {
    constexpr auto& k = vsatan_data;
    const f32x8 ay = abs(y), ax = abs(x);
    const f32x8 in1 = compare<Cmp::ge_oq>(ay, ax * k.bounds[0]);
    const f32x8 in2 = compare<Cmp::ge_oq>(ay, ax * k.bounds[1]);
    const f32x8 in3 = compare<Cmp::ge_oq>(ay, ax * k.bounds[2]);
    const f32x8 in4 = compare<Cmp::gt_oq>(ay, ax * k.bounds[3]);
    const f32x8 c = band(
        in1, select(in2, select(in3, splat<f32x8>(k.centre[2]), splat<f32x8>(k.centre[1])), splat<f32x8>(k.centre[0])));
    const f32x8 N = select(in4, negated(ax), ay - c * ax);
    const f32x8 D = select(in4, ay, c * ay + ax);
    const auto pick = [&](const float(&v)[4]) {
        return band(in1, select(in4, splat<f32x8>(v[3]),
                                select(in3, splat<f32x8>(v[2]), select(in2, splat<f32x8>(v[1]), splat<f32x8>(v[0])))));
    };
    return {N, D, pick(k.hi), pick(k.lo)};
}

// As for double: under the flush modes the operands whose low parts would fall below the normal range; in
// the directed roundings the angles v = atan(|y|/|x|) below 2^-125, whose parts the vector steps would
// round in the caller's direction before putting the sign on.
[[gnu::always_inline]] inline unsigned satan2_high_special(f32x8 y, f32x8 x, f32x8 v) {
    const unsigned special = satan2_special(y, x);
    const unsigned small = outside_float_range<float_parts_normal>(y) | outside_float_range<float_parts_normal>(x);
    if (small != special && flushing_subnormals()) [[unlikely]]
        return small;
    const unsigned tiny = special | lane_bits(compare<Cmp::lt_oq>(abs(v), splat<f32x8>(f32(0x01000000))));  // 2^-125
    if (tiny != special && rounding_directed()) [[unlikely]]
        return tiny;
    return special;
}

// High accuracy: the reduced quotient in double, carried on as two floats.
[[gnu::always_inline]] inline Lanes<f32x8> satan2_high(f32x8 y, f32x8 x) {
    constexpr auto& k = vsatan_data;
    const auto [N, D, B_hi, B_lo] = satan2_reduce_high(y, x);

    const f32x8 r = approx_reciprocal(D);
    const FloatPair q0 = refined_quotient(lo(N), lo(D), lo(r), k.split);
    const FloatPair q1 = refined_quotient(hi(N), hi(D), hi(r), k.split);
    const f32x8 T_hi = join(q0.hi, q1.hi), T_lo = join(q0.lo, q1.lo);
    const f32x8 z = T_hi * T_hi, w = z * z;
    const f32x8 P = (w * k.c4 + k.c2) * z + (w * k.c3 + k.c1);

    // For negative x, (pi_hi + pi_lo) - atan(|y|/|x|), the low parts added first.
    const f32x8 negative = compare<Cmp::lt_oq>(x, f32x8{});
    const f32x8 PL = bxor(band(negative, splat<f32x8>(vsatan2_data.pi_lo)), sign_of(x));
    const f32x8 s3 = ((P * z) * T_hi) + ((B_lo + T_lo) + PL);
    const f32x8 s5 = (s3 + T_hi) + B_hi;
    const f32x8 s7 = bor(s5, sign_of(x)) + band(negative, splat<f32x8>(vsatan2_data.pi_hi));
    return {.value = copy_sign(s7, y), .special = satan2_high_special(y, x, s5)};
}

// Enhanced performance: the polynomial of the float arctangent on the smaller magnitude over the larger.
template <bool directed = false>
[[gnu::always_inline]] inline Lanes<f32x8> satan2_fast(f32x8 y, f32x8 x) {
    constexpr auto& k = vsatan_ep_data;
    const f32x8 ay = abs(y), ax = abs(x);
    const f32x8 m = compare<Cmp::le_oq>(ay, ax);
    const f32x8 N = select(m, ay, negated(ax));
    const f32x8 D = select(m, ax, ay);
    const f32x8 base = bandnot(splat<f32x8>(k.pi_2), m);
    const f32x8 r = approx_reciprocal(D);
    const f32x8 q = N * ((2.0f - D * r) * r);
    const f32x8 z = q * q, z2 = z * z;
    const f32x8 P = (z2 * k.c3 + k.c1) * z + (z2 * k.c2 + k.c0);
    const f32x8 a0 = P * q + base;
    const f32x8 t = bor(a0, sign_of(x)) + band(compare<Cmp::le_oq>(x, f32x8{}), splat<f32x8>(atan2_pi_f));
    return {.value = bor(t, sign_of(y)), .special = with_tiny_angles<directed>(satan2_special(y, x), a0)};
}

}  // namespace zeq
