// sqrt(x^2 + y^2): the lane arithmetic and the scalar procedures of the hypot kernels, which the complex
// modulus runs on real and imaginary parts too.
//
// Vector paths: the sum of squares s (at high accuracy a high and a low part, the high parts of the operands
// short enough that their squares are exact), the processor's estimate r of 1/sqrt(s), then s r corrected by
// the series of (1 + e)^(-1/2) in e = s r^2 - 1 (double) or by Newton steps and a residual (float). Lanes
// whose s leaves a fixed range, infinities and NaNs included, go to the scalar procedure.
//
// Scalar procedures: infinities win over NaNs; otherwise the larger operand is scaled into [4, 8), the sum
// of squares is formed as a pair, and its root comes from a table seed, three coupled Newton steps and a
// residual against the pair, before the scaling is undone. They never report.
#pragma once

#include "kernels/frame/vector_frame.h"
#include "kernels/power/rsqrt_seeds.h"

namespace zeq {

// ---- double -------------------------------------------------------------------------------------------

// b1..b5 are the binomial coefficients of (1 + e)^(-1/2): -1/2, 3/8, -5/16, 35/128, -63/256.
constexpr struct DoubleHypotData {
    std::uint64_t split_mask, magnitude_mask;
    double one, b5, b4, b3, b2, b1;
    std::int32_t gap_bound, range_low, range_high;
} vdhypot_data = {
    .split_mask = 0xFFFFC00000000000,      // sign, exponent and 6 fraction bits: a square exact with room
    .magnitude_mask = 0x7FFFFFFFFFFFFFFF,  //
    .one = f64(0x3FF0000000000000),
    .b5 = f64(0xBFCF800000000000),
    .b4 = f64(0x3FD1800000000000),
    .b3 = f64(0xBFD4000000000000),
    .b2 = f64(0x3FD8000000000000),
    .b1 = f64(0xBFE0000000000000),
    .gap_bound = 0x00600000,   // six binades between the operands' high words
    .range_low = 0x3BC00000,   // s >= 2^-67
    .range_high = 0x44100000,  // s < 2^66 (1 + 2^-20)
};

[[gnu::always_inline]] inline f64x4 dhypot_estimate(f64x4 s) {
    return widen(approx_rsqrt(narrow(s)));
}

[[gnu::always_inline]] inline unsigned dhypot_special(f64x4 s) {
    return high_word_outside(s, vdhypot_data.range_low, vdhypot_data.range_high);
}

[[gnu::always_inline]] inline Lanes<f64x4> dhypot_fast(f64x4 x, f64x4 y) {
    constexpr auto& c = vdhypot_data;
    const f64x4 s = y * y + x * x;
    const f64x4 r = dhypot_estimate(s);
    const f64x4 e = s * (r * r) - c.one;
    const f64x4 P = (c.b2 * e + c.b1) * e;
    return {.value = s * r + (P * r) * s, .special = dhypot_special(s)};
}

[[gnu::always_inline]] inline Lanes<f64x4> dhypot_low(f64x4 x, f64x4 y) {
    constexpr auto& c = vdhypot_data;
    const f64x4 s = y * y + x * x;
    const f64x4 r = dhypot_estimate(s);
    const f64x4 e = s * (r * r) - c.one;
    const f64x4 P = horner(e, c.b1, c.b2, c.b3, c.b4) * e;
    return {.value = s * r + (P * r) * s, .special = dhypot_special(s)};
}

// s = S_hi + S_lo with S_hi exact: the high parts have 7 significant bits, and the smaller operand is not
// split when it lies more than six binades below the larger, so that the two squares add exactly.
[[gnu::always_inline]] inline Lanes<f64x4> dhypot_high(f64x4 x, f64x4 y) {
    constexpr auto& c = vdhypot_data;
    const auto high_part = [](f64x4 v) { return as<f64x4>(as<i64x4>(v) & std::int64_t(c.split_mask)); };
    const f64x4 ax = as<f64x4>(as<i64x4>(x) & std::int64_t(c.magnitude_mask));
    const f64x4 ay = as<f64x4>(as<i64x4>(y) & std::int64_t(c.magnitude_mask));
    const f64x4 M = select(compare<Cmp::gt_oq>(ax, ay), ax, ay);
    const f64x4 m = select(compare<Cmp::lt_oq>(ay, ax), ay, ax);
    const f64x4 M_hi = high_part(M);
    const f64x4 M_lo = M - M_hi;
    // The high words of both are non-negative, so their difference is that of the whole patterns >> 32.
    const f64x4 far = on_halves(
        M, m, [](u64x2 a, u64x2 b) { return as<u64x2>(as<i64x2>((a >> 32) - (b >> 32)) > std::int64_t(c.gap_bound)); });
    const f64x4 m_hi = bandnot(high_part(m), far);
    const f64x4 m_lo = m - m_hi;
    const f64x4 S_hi = m_hi * m_hi + M_hi * M_hi;
    const f64x4 S_lo = m_lo * m_hi + (m_lo * m + (M + M_hi) * M_lo);
    const f64x4 s = S_hi + S_lo;
    const f64x4 r = dhypot_estimate(s);
    const f64x4 q = r * r;
    const f64x4 e = S_lo * q + (S_hi * q - c.one);
    const f64x4 P = horner(e, c.b1, c.b2, c.b3, c.b4, c.b5) * e;
    return {.value = S_hi * r + (S_lo * r + (P * r) * s), .special = dhypot_special(s)};
}

// The procedures' constants after the seeds.
constexpr struct HypotRareData {
    double zero, half, two, split;
} _joldHypotHATab = {
    .zero = f64(0x0000000000000000),
    .half = f64(0x3FE0000000000000),
    .two = f64(0x4000000000000000),    // the factor of the cross term of the residual
    .split = f64(0x41A0000002000000),  // 2^27 + 1
};

[[gnu::always_inline]] inline int exponent_field(double v) {
    return int((bits_of(v) >> 52) & 0x7FF);
}
[[gnu::always_inline]] inline double magnitude(double v) {
    return f64(bits_of(v) & 0x7FFFFFFFFFFFFFFF);
}

// sqrt(x^2 + y^2) of finite x, y, not both zero.
[[gnu::always_inline]] inline double dhypot_scalar(double x, double y) {
    constexpr auto& t = _joldHypotHATab;
    const double ax = magnitude(x), ay = magnitude(y);
    const double M = ay > ax ? ay : ax, m = ay > ax ? ax : ay;
    // 2^k M in [4, 8), or in [2^-72, 2^-20) for a tiny M, so that 2^k stays a normal double.
    const int eM = exponent_field(M);
    const int k = eM >= 25 ? 1025 - eM : 1002 - eM;
    const double scale = power_of_two(k);
    const double Ms = scale * M, ms = m * scale;
    const auto [M_hi, M_lo] = split(Ms, t.split);
    const Split mp = exponent_field(Ms) - exponent_field(ms) <= 6 ? split(ms, t.split) : Split{t.zero, ms};
    const double S_hi = M_hi * M_hi + mp.hi * mp.hi;
    const double S_lo = (M_lo * (M_hi + Ms) + mp.lo * ms) + mp.hi * mp.lo;
    const double s = S_hi + S_lo;
    const SeedReduction sr = reduce_for_seed(s);
    const double sa = power_of_two(sr.half), sb = power_of_two(-2 * sr.half), sc = power_of_two(-k);
    const auto [g, h] = coupled_newton(sr.a, sr.seed);
    const auto [g_hi, g_lo] = split(g, t.split);
    const double res = (((S_hi * sb - g_hi * g_hi) - (g_hi * t.two) * g_lo) - g_lo * g_lo) + S_lo * sb;
    const double z = g + res * h;
    return (z * sa) * sc;
}

// The sign of a sum of n doubles, exactly (to nearest): the terms are added one by one into an expansion
// whose components, in increasing magnitude, do not overlap (each a two-sum of the running sum and a
// component), so that the largest nonzero component outweighs all the others together.
template <int n>
[[gnu::always_inline]] inline double sign_of_sum(const double (&t)[n]) {
    double c[n];
    for (int i = 0; i < n; ++i) {
        double q = t[i];
        for (int j = 0; j < i; ++j) {
            const double s = q + c[j];
            const double b = s - q;
            c[j] = (q - (s - b)) + (c[j] - b);
            q = s;
        }
        c[i] = q;
    }
    for (int i = n - 1; i > 0; --i)
        if (c[i] != 0) return c[i];
    return c[0];
}

// p + e = a b exactly (to nearest), for a product whose pieces stay in the normal range.
[[gnu::always_inline]] inline Split exact_product(double a, double b) {
    constexpr auto& t = _joldHypotHATab;
    const auto [a_hi, a_lo] = split(a, t.split);
    const auto [b_hi, b_lo] = split(b, t.split);
    const double p = a * b;
    return {p, ((a_hi * b_hi - p) + a_hi * b_lo + a_lo * b_hi) + a_lo * b_lo};
}

constexpr struct {
    double largest, reach, scale;
} dhypot_end_data = {
    .largest = f64(0x7FEFFFFFFFFFFFFF),  // the largest double, L
    .reach = f64(0x7E30000000000000),    // 2^996
    .scale = f64(0x1A70000000000000),    // 2^-600
};

// The sign of x^2 + y^2 - L^2 (L the largest double), exactly, for finite x, y whose root rounds to L: the
// side of L on which the exact root lies. With A >= B their magnitudes, A > L/2, so D = L - A is exact and
// L^2 - A^2 = D L + D A. D = 0 leaves the sign of B^2. Otherwise D is a multiple of 2^970 and D (L + A) lies
// above 2^1993, beyond B^2 for a B below 2^996; from there on the operands, scaled by 2^-600, give products
// whose errors stay normal, and the sign is that of the six exact terms of B^2 - D L - D A. To nearest.
[[gnu::always_inline]] inline double dhypot_side_of_largest(double x, double y) {
    constexpr auto& c = dhypot_end_data;
    const double ax = magnitude(x), ay = magnitude(y);
    const double A = ay > ax ? ay : ax, B = ay > ax ? ax : ay;
    const double D = c.largest - A;
    if (D == 0) return B > 0 ? 1.0 : 0.0;  // a subnormal B counts as the SSE operations read it
    if (B < c.reach) return -D;
    const double b = B * c.scale, d = D * c.scale;
    const Split bb = exact_product(b, b), dl = exact_product(d, c.largest * c.scale),
                da = exact_product(d, A * c.scale);
    const double terms[] = {bb.hi, bb.lo, -dl.hi, -dl.lo, -da.hi, -da.lo};
    return sign_of_sum(terms);
}

// A root rounded to nearest and a number with the sign of its error (exact root minus it).
template <class T>
struct RoundedRoot {
    T r, e;
};

// The root to nearest, so that an exact one stays exact; at the ends of the range the caller's direction
// then decides: an overflow, and a root that rounds to the largest double from above it.
inline ZeqStatus vdhypot_cout_rare(const double* px, const double* py, double* result) {
    constexpr auto& t = _joldHypotHATab;
    const double x = *px, y = *py;
    const bool x_special = exponent_field(x) == 2047, y_special = exponent_field(y) == 2047;
    if (x_special || y_special) {
        // An infinity gives +inf even beside a NaN; two NaNs give x's, made quiet.
        const bool x_inf = x_special && (bits_of(x) & 0x000FFFFFFFFFFFFF) == 0;
        const bool y_inf = y_special && (bits_of(y) & 0x000FFFFFFFFFFFFF) == 0;
        *result = (x_special && (!y_special || x_inf || !y_inf)) ? x * x : y * y;
        return ok;
    }
    if (x == t.zero && y == t.zero) {
        *result = t.zero;
        return ok;
    }
    const auto [r, e] = computed_to_nearest(
        [](double a, double b) {
            const double r = dhypot_scalar(a, b);
            // An infinity comes from a finite root; only the largest double needs the side.
            return RoundedRoot<double>{r, r == dhypot_end_data.largest ? dhypot_side_of_largest(a, b) : -r};
        },
        x, y);
    *result = directed_at_ends(r, e);
    return ok;
}

// ---- float --------------------------------------------------------------------------------------------

constexpr struct FloatHypotData {
    std::int32_t operand_split_mask, root_split_mask, magnitude_mask;
    float half;
    std::int32_t gap_bound, range_low, range_high;
} vshypot_data = {
    .operand_split_mask = std::int32_t(0xFFF80000),  // 4 fraction bits: the square is exact
    .root_split_mask = std::int32_t(0xFFFFE000),     // 10 fraction bits: the square is exact
    .magnitude_mask = 0x7FFFFFFF,
    .half = f32(0x3F000000),
    .gap_bound = 0x02000000,   // four binades between the operands
    .range_low = 0x1E300000,   // s >= 1.375 x 2^-67
    .range_high = 0x60A00000,  // s <= 1.25 x 2^66
};

[[gnu::always_inline]] inline f32x8 mask_bits(f32x8 v, std::int32_t mask) {
    return as<f32x8>(as<i32x8>(v) & mask);
}

[[gnu::always_inline]] inline unsigned shypot_special(f32x8 s) {
    return high_word_outside(s, vshypot_data.range_low, vshypot_data.range_high);
}

// s split into s_hi + s_lo as in the double kernel; one coupled Newton step, then the residual g1^2 - s
// with G G exact.
[[gnu::always_inline]] inline Lanes<f32x8> shypot_high(f32x8 x, f32x8 y) {
    constexpr auto& c = vshypot_data;
    const f32x8 ax = mask_bits(x, c.magnitude_mask), ay = mask_bits(y, c.magnitude_mask);
    const f32x8 M = select(compare<Cmp::gt_oq>(ax, ay), ax, ay);
    const f32x8 m = select(compare<Cmp::gt_oq>(ax, ay), ay, ax);
    const f32x8 M_hi = mask_bits(M, c.operand_split_mask);
    const f32x8 M_lo = M - M_hi;
    const auto far = [&](i32x4 a, i32x4 b) { return as<i32x4>(as<u32x4>(a) - as<u32x4>(b)) > c.gap_bound; };
    const f32x8 gap = join_as<f32x8>(far(lo_as<i32x4>(M), lo_as<i32x4>(m)), far(hi_as<i32x4>(M), hi_as<i32x4>(m)));
    const f32x8 m_hi = bandnot(mask_bits(m, c.operand_split_mask), gap);
    const f32x8 m_lo = m - m_hi;
    const f32x8 s_hi = m_hi * m_hi + M_hi * M_hi;
    const f32x8 s_lo = m_lo * m_hi + (m_lo * m + (M + M_hi) * M_lo);
    const f32x8 s = s_hi + s_lo;
    const f32x8 r = approx_rsqrt(s);
    const f32x8 g = s * r;
    const f32x8 q = r * c.half;
    const f32x8 d = c.half - g * q;
    const f32x8 g1 = g * d + g;
    const f32x8 q1 = d * q + q;
    const f32x8 G = mask_bits(g1, c.root_split_mask);
    const f32x8 g1_lo = g1 - G;
    const f32x8 e = (g1 * g1_lo + (G * g1_lo + (G * G - s_hi))) - s_lo;
    return {.value = g1 - q1 * e, .special = shypot_special(s)};
}

[[gnu::always_inline]] inline Lanes<f32x8> shypot_low(f32x8 x, f32x8 y) {
    constexpr auto& c = vshypot_data;
    const f32x8 s = y * y + x * x;
    const f32x8 r = approx_rsqrt(s);
    const f32x8 g = s * r;
    const f32x8 q = r * c.half;
    const f32x8 d = c.half - g * q;
    const f32x8 q1 = d * q + q;
    const f32x8 g1 = g * d + g;
    const f32x8 e = g1 * g1 - s;
    return {.value = g1 - q1 * e, .special = shypot_special(s)};
}

// s r, with r replaced by 0 where s is zero. Nothing else is caught: an infinite s gives the default NaN
// and a subnormal one +inf.
[[gnu::always_inline]] inline Lanes<f32x8> shypot_fast(f32x8 x, f32x8 y) {
    const f32x8 s = y * y + x * x;
    const f32x8 r = bandnot(approx_rsqrt(s), compare<Cmp::eq_oq>(s, f32x8{}));
    return {.value = r * s};
}

// sqrt(x^2 + y^2) of finite x, y, not both zero, in double precision, rounded to float.
[[gnu::always_inline]] inline float shypot_scalar(double xd, double yd) {
    constexpr auto& t = _joldHypotHATab;
    const double ax = magnitude(xd), ay = magnitude(yd);
    const double a = ay > ax ? ay : ax, b = ay > ax ? ax : ay;
    const int k = 1025 - exponent_field(a);
    const double scale = power_of_two(k);
    const double a_s = scale * a, b_s = b * scale;
    const auto [a_hi, a_lo] = split(a_s, t.split);
    const Split bp = exponent_field(a_s) - exponent_field(b_s) > 6 ? Split{t.zero, b_s} : split(b_s, t.split);
    const double S = (a_hi * a_hi + bp.hi * bp.hi) + (((bp.hi + b_s) * bp.lo) + (a_lo * (a_hi + a_s)));
    const SeedReduction sr = reduce_for_seed(S);
    const auto [g, q] = coupled_newton(sr.a, sr.seed);
    const auto [g_hi, g_lo] = split(g, t.split);
    const double A = S * power_of_two(-2 * sr.half);
    const double tt = ((t.zero - g_hi) - g_lo * t.two) * g_hi;
    const double u = t.zero - g_lo * g_lo;
    const double res = A + (tt + u);
    const double w = g + res * q;
    return float((w * power_of_two(sr.half)) * power_of_two(-k));
}

// The sign of x^2 + y^2 - L^2 (L the largest float) for float x, y whose root rounds to L, exactly in
// double: with A >= B their magnitudes, A > L/2, so D = L - A and L + A are exact, D (L + A) = L^2 - A^2
// and B^2 are exact, and their difference has the sign sought.
[[gnu::always_inline]] inline double shypot_side_of_largest(double x, double y) {
    const double largest = f64(0x47EFFFFFE0000000);  // the largest float
    const double ax = magnitude(x), ay = magnitude(y);
    const double A = ay > ax ? ay : ax, B = ay > ax ? ax : ay;
    const double d = B * B - (largest - A) * (largest + A);
    return d > 0 ? 1.0 : d < 0 ? -1.0 : 0.0;
}

// As the double procedure: the root to nearest, the caller's direction at the ends.
inline ZeqStatus vshypot_cout_rare(const float* px, const float* py, float* result) {
    constexpr auto& t = _joldHypotHATab;
    const float x = *px, y = *py;
    const bool x_special = (bits_of(x) & 0x7F800000) == 0x7F800000;
    const bool y_special = (bits_of(y) & 0x7F800000) == 0x7F800000;
    if (x_special || y_special) {
        const bool x_inf = x_special && (bits_of(x) & 0x007FFFFF) == 0;
        const bool y_inf = y_special && (bits_of(y) & 0x007FFFFF) == 0;
        *result = (x_special && (!y_special || x_inf || !y_inf)) ? x * x : y * y;
        return ok;
    }
    const double xd = x, yd = y;
    if (xd == t.zero && yd == t.zero) {
        *result = float(t.zero);
        return ok;
    }
    const auto [r, e] = computed_to_nearest(
        [](double a, double b) {
            const float r = shypot_scalar(a, b);
            const float largest = f32(0x7F7FFFFF);
            return RoundedRoot<float>{r, r == largest ? float(shypot_side_of_largest(a, b)) : -r};
        },
        xd, yd);
    *result = directed_at_ends(r, e);
    return ok;
}

}  // namespace zeq
