// The 32-interval reduction of the double cube-root and fixed-power kernels.
//
// m in [1, 2), the significand of x, lies in interval j = [1 + j/32, 1 + (j+1)/32) of midpoint
// c_j = (65 + 2j)/64; r = m/c_j - 1 = (c_j - m) (-1/c_j), |r| <= 1/65, with the subtraction exact. The
// callers split the exponent by 3 or by 2 and take (2^t c_j)^a from a table, (1 + r)^a from a series.
//
// Cube roots: x = 2^(E - 1023) m with m in [1, 2) lying in interval j = [1 + j/32, 1 + (j+1)/32) of midpoint c_j, and
// E - 1023 = 3 (q - 341) + t with t in {0, 1, 2}: then x^(+-1/3) = 2^(+-(q - 341)) (2^t c_j)^(+-1/3)
// (1 + r)^(+-1/3) with r = m/c_j - 1, |r| <= 1/65. The middle factor comes from a table of rows 32t + j, the
// last from a series in r; the sign of x travels in the power of two alone, so the result is odd exactly.
#pragma once

#include "kernels/frame/vector_frame.h"

namespace zeq {

// -1/c_j rounded to nearest; the rows 32t + j of (2^t c_j)^(1/3) and (2^t c_j)^(-1/3), high parts rounded
// toward zero and low parts to nearest (never negative).
extern const double cbrt_reciprocals[32];
extern const double cbrt_roots[96][2];
extern const double inv_cbrt_roots[96][2];
// -1/c_j rounded to the nearest float.
extern const float cbrt_reciprocals_f[32];

struct CubeReduction {
    f64x4 r;     // m/c_j - 1, to one rounding
    i32x4 row;   // 32t + j
    i32x4 q;     // floor(E/3)
    i32x4 sign;  // the sign of x at bit 11
};

constexpr struct {
    std::uint64_t significand_mask, interval_mask, minus_one, minus_first_midpoint;
    std::int32_t index_mask, third_multiplier;
    std::uint32_t special_offset;
    std::int32_t special_limit;
} cube_reduction_data = {
    .significand_mask = 0x000FFFFFFFFFFFFF,
    .interval_mask = 0x000FC00000000000,         // the six leading fraction bits
    .minus_one = 0xBFF0000000000000,             // with the fraction of x: -m
    .minus_first_midpoint = 0xBFF0400000000000,  // -1.015625: with the interval bits, -c_j
    .index_mask = 0x000F8000,                    // the five leading fraction bits, in the high word
    .third_multiplier = 0x1556,                  // (E 0x1556) >> 14 = floor(E/3) for E < 8192
    .special_offset = 0x80100000,                // magnitudes outside the normal range
    .special_limit = std::int32_t(0xFFDFFFFF),
};

// r for the interval j of each lane (the five leading fraction bits of its high word h).
[[gnu::always_inline]] inline f64x4 interval_reduce(f64x4 x, i32x4 j) {
    constexpr auto& c = cube_reduction_data;
    const f64x4 minus_m = bor(band(x, as<f64x4>(i64x4{} + c.significand_mask)), as<f64x4>(i64x4{} + c.minus_one));
    const f64x4 minus_c =
        bor(band(x, as<f64x4>(i64x4{} + c.interval_mask)), as<f64x4>(i64x4{} + c.minus_first_midpoint));
    return (minus_m - minus_c) * gather(cbrt_reciprocals, j);
}
[[gnu::always_inline]] inline i32x4 interval_index(i32x4 h) {
    return (h & cube_reduction_data.index_mask) >> 15;
}

[[gnu::always_inline]] inline CubeReduction cube_reduce(f64x4 x) {
    constexpr auto& c = cube_reduction_data;
    const i32x4 h = high_words(x);
    const i32x4 j = interval_index(h);
    const i32x4 E = (h >> 20) & 0x7FF;
    const i32x4 q = (E * c.third_multiplier) >> 14;
    const i32x4 t = (E - q) - q * 2;
    return {interval_reduce(x, j), t * 32 + j, q, (h >> 20) & 0x800};
}

// Zeros, subnormals, infinities and NaNs.
[[gnu::always_inline]] inline unsigned cube_special(f64x4 x) {
    return wrapped_above(abs(x), cube_reduction_data.special_offset, cube_reduction_data.special_limit);
}

// The coefficients of a series in r of degree 7 at most, the unused ones zero.
struct IntervalSeries {
    double c1, c2, c3, c4, c5, c6, c7;
};

// The result from the row {hi, lo} of the table and the series p in r: ((p (H r)) + L) + H with H = hi S,
// L = lo S, or (p (H r)) + H without the low part.
template <bool with_low_part, int degree, class Coefficients>
[[gnu::always_inline]] inline f64x4 cube_result(const double (*rows)[2], const CubeReduction& d, f64x4 S,
                                                const Coefficients& c) {
    const f64x4 r = d.r;
    const f64x4 p = [&] {
        if constexpr (degree == 8) return horner(r, c.c1, c.c2, c.c3, c.c4, c.c5, c.c6, c.c7, c.c8);
        if constexpr (degree == 7) return horner(r, c.c1, c.c2, c.c3, c.c4, c.c5, c.c6, c.c7);
        if constexpr (degree == 6) return horner(r, c.c1, c.c2, c.c3, c.c4, c.c5, c.c6);
        if constexpr (degree == 4) return horner(r, c.c1, c.c2, c.c3, c.c4);
        if constexpr (degree == 3) return horner(r, c.c1, c.c2, c.c3);
    }();
    if constexpr (with_low_part) {
        const auto [hi, lo] = gather_pairs(rows, d.row);
        const f64x4 H = hi * S, L = lo * S;
        return ((p * (H * r)) + L) + H;
    } else {
        const f64x4 H = gather(&rows[0][0], d.row * 2) * S;
        return (p * (H * r)) + H;
    }
}

}  // namespace zeq
