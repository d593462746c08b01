// The vector lanes that the inverse complementary error function and the normal quantile share: both are
// (q - 1) P(y) on 2^-53 <= q < 2 (2^-24 for float), with w = min(q, 2 - q), P a polynomial of the segment of
// w within its binade and y w's offset from the segment's midpoint in units of the binade. The high-accuracy
// lanes split q - 1 and the leading terms into halves whose products are exact.
#pragma once

#include <cstdint>

#include "kernels/frame/vector_frame.h"
#include "kernels/special/bits.h"

namespace zeq {

enum class Level { low, high, fast };

// The lanes of both families: q = x for erfcinv, q = 2p for the quantile (whose range 2^-54 <= p < 1 is
// 2^-53 <= q < 2). The result is (q - 1) P(y) with the row's polynomial, its table's coefficients negated
// where the table holds R for a function that needs -R.
template <Level level, bool doubled, auto table, bool negate>
[[gnu::always_inline]] inline Lanes<f64x4> inverse_lane(f64x4 p) {
    // The range is tested on the high words of p, 2^-54 <= p < 1 (2^-53 <= x < 2), and special lanes go on
    // as +0: no special element enters the arithmetic, so none raises a flag or traps where the caller has
    // unmasked an exception (a huge p doubled would overflow, a subnormal one is a denormal operand).
    const f64x4 in_range = on_halves(p, [](u64x2 b) {
        const i64x2 h = as<i64x2>(b >> 32);
        return as<u64x2>((h >= std::int64_t(doubled ? 0x3C900000 : 0x3CA00000)) &
                         (h <= std::int64_t(doubled ? 0x3FEFFFFF : 0x3FFFFFFF)));
    });
    const f64x4 ps = band(p, in_range);
    const f64x4 xs = doubled ? ps + ps : ps;
    const f64x4 one = compare<Cmp::eq_oq>(xs, splat<f64x4>(1.0));
    const f64x4 w = select(compare<Cmp::lt_oq>(xs, splat<f64x4>(1.0)), xs, 2.0 - xs);
    const f64x4 t = xs - 1.0;
    const i32x4 keep = high_words(bandnot(in_range, one));
    const i32x4 segment = high_words(w) >> (level == Level::fast ? 16 : 18);
    const i32x4 row = ((level == Level::fast ? 0x3FEF : 0xFFB) - segment) & keep;
    const f64x4 fraction = splat<f64x4>(f64(level == Level::fast ? 0x0000FFFFFFFFFFFF : 0x0003FFFFFFFFFFFF));
    const double midpoint = level == Level::fast ? 1.03125 : 1.125;
    const f64x4 y = bandnot(bor(band(w, fraction), splat<f64x4>(1.0)) - midpoint, one);
    const auto rows = rows_of(*table, row);
    const auto C = [&](int k) { return negate ? -rows(k) : rows(k); };
    f64x4 v;
    if constexpr (level == Level::fast) {
        v = horner(y, C(0), C(1), C(2), C(3)) * t;
    } else if constexpr (level == Level::low) {
        v = horner(y, C(0), C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), C(10), C(11)) * t;
    } else {
        const f64x4 M = splat<f64x4>(f64(0xFFFFFFFFF8000000));  // 26-bit halves
        const f64x4 t_hi = band(t, M);
        const f64x4 t_lo = xs - (t_hi + 1.0);  // x - 1 beyond double precision where t is rounded
        const f64x4 y_hi = band(y, M);
        const f64x4 y_lo = y - y_hi;
        const f64x4 H =
            horner(y, C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), C(10), C(11), C(12), C(13), C(14)) * y;
        const f64x4 P = H + C(0);
        const f64x4 c15 = C(15), c16 = C(16);
        const f64x4 S_hi = band(c16 * y_hi + c15, M);
        const f64x4 G = (((c15 - S_hi) + c16 * y_hi) + c16 * y_lo) + P;
        v = S_hi * t_hi + (S_hi * t_lo + G * t);
    }
    return {.value = bandnot(v, one), .special = ~lane_bits(in_range) & 0xFu};  // erfcinv(1) = +0
}

// ---- float ------------------------------------------------------------------------------------------------

template <Level level, bool doubled, auto table, bool negate>
[[gnu::always_inline]] inline Lanes<f32x8> sinverse_lane(f32x8 p) {
    // 2^-25 <= p < 1 (2^-24 <= x < 2) on the bit pattern, as one wrapping sum and a signed comparison.
    const auto range = [](u32x4 b) {
        return as<i32x4>(b + (doubled ? 0x4D000000u : 0x4C800000u)) < std::int32_t(0x8C800000);
    };
    const f32x8 in_range = join_as<f32x8>(range(lo_as<u32x4>(p)), range(hi_as<u32x4>(p)));
    const f32x8 ps = band(p, in_range);
    const f32x8 xs = doubled ? ps + ps : ps;
    const f32x8 one = compare<Cmp::eq_oq>(xs, splat<f32x8>(1.0f));
    const f32x8 w = select(compare<Cmp::lt_oq>(xs, splat<f32x8>(1.0f)), xs, 2.0f - xs);
    const f32x8 t = xs - 1.0f;
    const f32x8 keep = bandnot(in_range, one);
    const auto row_of = [](i32x4 bits, i32x4 kept) {
        const i32x4 segment = bits >> (level == Level::fast ? 19 : 20);
        return ((level == Level::fast ? 0x7EF : 0x3F7) - segment) & kept;
    };
    const i32x4 row_lo = row_of(lo_as<i32x4>(w), lo_as<i32x4>(keep)),
                row_hi = row_of(hi_as<i32x4>(w), hi_as<i32x4>(keep));
    const f32x8 fraction = splat<f32x8>(f32(level == Level::fast ? 0x0007FFFF : 0x000FFFFF));
    const float midpoint = level == Level::fast ? 1.03125f : 1.0625f;
    const f32x8 y = bandnot(bor(band(w, fraction), splat<f32x8>(1.0f)) - midpoint, one);
    const auto rows = rows_of(*table, row_lo, row_hi);
    const auto C = [&](int k) { return negate ? -rows(k) : rows(k); };
    f32x8 v;
    if constexpr (level == Level::fast) {
        v = (C(1) * y + C(0)) * t;
    } else if constexpr (level == Level::low) {
        v = horner(y, C(0), C(1), C(2), C(3)) * t;
    } else {
        const f32x8 M = splat<f32x8>(f32(0xFFFFF000));  // 12-bit halves
        const f32x8 t_hi = band(t, M);
        const f32x8 t_lo = xs - (t_hi + 1.0f);
        const f32x8 y_hi = band(y, M);
        const f32x8 y_lo = y - y_hi;
        const f32x8 C6 = C(6), C7 = C(7);
        const f32x8 P = horner(y, C(0), C(1), C(2), C(3), C(4), C(5));
        const f32x8 A = P + C7 * y_lo;
        const f32x8 S_hi = band((A + C7 * y_hi) + C6, M);
        const f32x8 G = ((C6 - S_hi) + C7 * y_hi) + A;
        v = S_hi * t_hi + (S_hi * t_lo + G * t);
    }
    return {.value = bandnot(v, one), .special = ~lane_bits(in_range) & 0xFFu};
}

// A float widened from its bits, subnormals included whatever the denormals-are-zero setting.
[[gnu::always_inline]] inline double widened(std::uint32_t b) {
    const std::uint64_t sign = std::uint64_t(b >> 31) << 63;
    std::uint32_t exponent = b >> 23 & 0xFF, fraction = b & 0x7FFFFF;
    if (exponent == 0 && fraction != 0) {  // normalise: the top bit of the fraction becomes the implicit one
        const int shift = __builtin_clz(fraction) - 8;
        fraction = (fraction << shift) & 0x7FFFFF;
        exponent = std::uint32_t(1 - shift);
        return f64(sign | std::uint64_t(int(exponent) - 127 + 1023) << 52 | std::uint64_t(fraction) << 29);
    }
    if (exponent == 0) return f64(sign);
    return f64(sign | std::uint64_t(exponent - 127 + 1023) << 52 | std::uint64_t(fraction) << 29);
}

}  // namespace zeq
