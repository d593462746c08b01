// The logarithm core and the square-root step of the double inverse hyperbolic functions.
//
// Each function is reduced to a logarithm of an argument at or above 1: asinh a = ln(1 + W) with
// W = a + (sqrt(1 + a^2) - 1), acosh x = ln(1 + W) with W = (x - 1) + sqrt(x^2 - 1), atanh a = ln(1 + Q)/2
// with Q = 2a/(1 - a). The core splits 1 + W exactly into a head with few bits and a tail, reduces the head
// by the logarithm tables' rounded reciprocal so that the reduced argument is exact to form, and adds the
// table value, the exponent and a polynomial. Large asinh and acosh arguments, whose square would
// overflow, take ln(2a) through the same core on a 2^-30.
//
// The square root of A = A_hi + A_lo starts from the processor's reciprocal-square-root estimate cut to
// 12 bits, s0, so that t_hi = A_hi s0 and t_hi s0 are exact; with y = 1 - A s0^2, sqrt(A) = (t_hi + t_lo)
// (1 - y)^(-1/2), the last factor from its binomial series.
#pragma once

#include <cstdint>

#include "kernels/explog/log_tables.h"
#include "kernels/hyperbolic/common.h"

namespace zeq::hyperbolic {

inline constexpr struct {
    double c5, c4, c3, c2;  // ln(1 + u) - u to degree 5: ((c5 u + c4) u^2 + (c3 u + c2)) u^2
    std::uint64_t fraction_mask, exponent_mask, scale_base, truncation_mask, seed_mask, x_split, s_split, q_split;
    double two_m10, two_m31, one, half, ln2_hi, ln2_lo, ln2;
    double large, unscale, large_offset, series_bound, largest, tiny;
    double b1, b2, b3, b4, b5;  // (1 - y)^(-1/2) = 1 + b1 y + b2 y^2 + ...
} inverse_data = {
    .c5 = f64(0x3FC9999CACDB4D0A),            // 0.2000003665949424
    .c4 = f64(0xBFD0000148058EE1),            // -0.2500003054940248
    .c3 = f64(0x3FD55555555543C5),            // 0.33333333333308374
    .c2 = f64(0xBFDFFFFFFFFFF81F),            // -0.49999999999988803
    .fraction_mask = 0x000FFFFFFFFFFFFF,      //
    .exponent_mask = 0x7FF0000000000000,      //
    .scale_base = 0x7F40000000000000,         // less the exponent field of v: 2^(1013 - e)
    .truncation_mask = 0xFFFFFFFFFFFFFC00,    // the head of 1 + W: 43 significant bits
    .seed_mask = 0xFFFFFE0000000000,          // estimates cut to 12 significant bits
    .x_split = 0xFFFFFFFFF8000000,            // 26 significant bits: x_hi^2 is exact
    .s_split = 0xFFFFFFFFFF000000,            // 29 significant bits: A_hi s0 s0 is exact
    .q_split = 0xFFFFFFFFFFFFF000,            // 41 significant bits: their products with 12-bit factors are
    .two_m10 = f64(0x3F50000000000000),       // 2^-10, the exponent of the reduced fraction
    .two_m31 = f64(0x3E00000000000000),       // below it 1 + W keeps its head whole
    .one = f64(0x3FF0000000000000),           //
    .half = f64(0x3FE0000000000000),          //
    .ln2_hi = f64(0x3FE62E42FEFA0000),        // ln2, high part, 36 significant bits
    .ln2_lo = f64(0x3D7CF79ABC9E0000),        // ln2, low part
    .ln2 = f64(0x3FE62E42FEFA39EF),           // ln2 rounded to nearest
    .large = f64(0x41D0000000000000),         // 2^30: from here ln(2a)
    .unscale = f64(0x3E10000000000000),       // 2^-30
    .large_offset = f64(0x403F000000000000),  // 31
    .series_bound = f64(0x3F60000000000000),  // 2^-9: up to here sqrt(1 + a^2) - 1 from its series
    .largest = f64(0x7FEFFFFFFFFFFFFF),       // the largest double
    .tiny = f64(0x0350000000000000),          // 2^-970: atanh x = x below
    .b1 = f64(0x3FE0000000000000),            // 0.5
    .b2 = f64(0x3FD8000000000000),            // 0.375
    .b3 = f64(0x3FD4000000000000),            // 0.3125
    .b4 = f64(0x3FD1800000000000),            // 0.2734375
    .b5 = f64(0x3FCF800000000000),            // 0.24609375
};

template <class V>
[[gnu::always_inline]] inline V masked(V x, std::uint64_t mask) {
    return band(x, splat<V>(f64(mask)));
}

// ---- the logarithm core ----------------------------------------------------------------------------------

enum class Level {
    high,  // two-part table and ln2, a low part of W, the error of every large sum kept
    low,   // one-piece table, 1022 or 1023 ln2 put back
    fast,  // as low, with an untruncated head and a cubic
};

// ln(1 + W + W_lo) for W >= 0, and ln(2a) on the lanes of `large` (a >= 2^30, W and W_lo unused there).
// W_lo is read at high accuracy only.
template <Level level>
[[gnu::always_inline]] inline f64x4 log_core(f64x4 W, f64x4 W_lo, f64x4 large, f64x4 a) {
    constexpr auto& c = inverse_data;
    const f64x4 one = splat<f64x4>(c.one);
    const f64x4 M = maximum(one, W), m = minimum(one, W);
    const f64x4 S = M + m;
    // The head of 1 + W has 43 bits (all of S at enhanced performance), so that its product with the
    // reduction factor is exact. Below 2^-31 the head is 1 itself and the tail W: in a directed rounding
    // mode S may round away from 1, and the tail would then lose W to the rounding of (M - S) + m.
    const f64x4 head = level == Level::fast ? S : masked(S, c.truncation_mask);
    const f64x4 B_hi = select(compare<Cmp::lt_oq>(abs(W), splat<f64x4>(c.two_m31)), one, head);
    f64x4 B_lo = (M - B_hi) + m;

    const f64x4 v = select(large, a * c.unscale, B_hi);
    const f64x4 offset = band(large, splat<f64x4>(c.large_offset));
    B_lo = bandnot(B_lo, large);

    const f64x4 f = bor(masked(v, c.fraction_mask), splat<f64x4>(c.two_m10));
    // Rounded to nearest whatever the caller's mode; within the estimate's bound, 512 <= r <= 1024.
    const f64x4 r = round_nearest(widen(approx_reciprocal(narrow(f))));
    const i32x4 j = (high_words(r) >> 11) - 0x81000;  // r - 512: the top bits of r's pattern
    const f64x4 k = to_f64x4(high_words(v) >> 20) + offset;
    const f64x4 scale =
        on_halves(v, [](u64x2 b) { return inverse_data.scale_base - (b & inverse_data.exponent_mask); });
    const f64x4 rho = scale * r;  // 2^(1013 - e) r: v rho is close to 1, and exact with a 43-bit head
    const f64x4 u = v * rho - c.one;

    if constexpr (level == Level::high) {
        const f64x4 tl = bandnot(W_lo, large);
        const auto [TH, TL] = gather_pairs(ln_table_a, j);
        const f64x4 A_hi = k * c.ln2_hi + TH;  // exact
        const f64x4 A_lo = k * c.ln2_lo + TL;
        const f64x4 b = rho * B_lo, w = rho * tl;
        const f64x4 u1 = u + b;
        const f64x4 u_lo = w + (b - (u1 - u));
        const f64x4 u2 = u1 * u1;
        const f64x4 Q = ((c.c5 * u1 + c.c4) * u2 + (c.c3 * u1 + c.c2)) * u2;
        const f64x4 H = A_hi + u1;
        const f64x4 e2 = u1 - (H - A_hi);  // the rounding error of H
        return ((A_lo + e2) + (Q + u_lo)) + H;
    } else {
        const f64x4 bias = table_b_bias(r);
        const f64x4 K = (k - bias) * c.ln2;
        const f64x4 T = gather(ln_table_b, j);
        const f64x4 u1 = u + rho * B_lo;
        const f64x4 u2 = u1 * u1;
        if constexpr (level == Level::low) {
            const f64x4 Q = ((c.c5 * u1 + c.c4) * u2 + (c.c3 * u1 + c.c2)) * u2;
            return ((Q + u1) + T) + K;
        } else {
            return (c.c3 * u1 + c.c2) * u2 + ((u1 + T) + K);
        }
    }
}

// ---- the square-root step ----------------------------------------------------------------------------

// sqrt(A_hi + A_lo) = (t_hi + t_lo)(1 + P), A_hi with 29 significant bits; P from the binomial series to
// the power `terms` of y.
struct Root {
    f64x4 t_hi, t_lo, P;
};
template <int terms>
[[gnu::always_inline]] inline Root root_step(f64x4 A_hi, f64x4 A_lo) {
    constexpr auto& c = inverse_data;
    const f64x4 s0 = masked(widen(approx_rsqrt(narrow(A_hi))), c.seed_mask);
    const f64x4 t_hi = A_hi * s0, t_lo = A_lo * s0;
    const f64x4 y = (c.one - t_hi * s0) - t_lo * s0;
    f64x4 P;
    if constexpr (terms == 5)
        P = ((((c.b5 * y + c.b4) * y + c.b3) * y + c.b2) * y + c.b1) * y;
    else if constexpr (terms == 4)
        P = (((c.b4 * y + c.b3) * y + c.b2) * y + c.b1) * y;
    else
        P = (c.b2 * y + c.b1) * y;
    return {t_hi, t_lo, P};
}

}  // namespace zeq::hyperbolic
