// Integer work on the patterns of floating vectors that the special functions share: row indices from a
// shifter sum, and packed table words taken apart.
#pragma once

#include "kernels/frame/simd.h"

namespace zeq {

// Each 32-bit lane's pattern less `base`: the row index that a shifter sum holds in its low bits.
[[gnu::always_inline]] inline i32x8 lane_offsets(f32x8 s, std::int32_t base) {
    return as<i32x8>(join(as<f32x4>(lo_as<i32x4>(s) - base), as<f32x4>(hi_as<i32x4>(s) - base)));
}

// The lane-wise integer sum of two patterns (wrapping), and a pattern shifted right logically.
[[gnu::always_inline]] inline f64x4 add_patterns(f64x4 a, f64x4 b) {
    return join_as<f64x4>(lo_as<u64x2>(a) + lo_as<u64x2>(b), hi_as<u64x2>(a) + hi_as<u64x2>(b));
}
[[gnu::always_inline]] inline f32x8 add_patterns(f32x8 a, f32x8 b) {
    return join_as<f32x8>(lo_as<u32x4>(a) + lo_as<u32x4>(b), hi_as<u32x4>(a) + hi_as<u32x4>(b));
}
template <int n>
[[gnu::always_inline]] inline f64x4 shift_right(f64x4 a) {
    return join_as<f64x4>(lo_as<u64x2>(a) >> n, hi_as<u64x2>(a) >> n);
}
template <int n>
[[gnu::always_inline]] inline f32x8 shift_right(f32x8 a) {
    return join_as<f32x8>(lo_as<u32x4>(a) >> n, hi_as<u32x4>(a) >> n);
}

// d = y - x0 from the node x0 nearest y >= 0, magnitudes below `least` taken as `least` so that the powers of
// d stay normal, but a zero kept: the expansion about x0 = 0 then gives the node's value exactly, as erfc 0 = 1
// and Phi(0) = 1/2 must be in every rounding direction.
template <class V>
[[gnu::always_inline]] inline V node_offset(V y, V x0, V least) {
    return band(maximum(y, least), compare<Cmp::neq_uq>(y, V{})) - x0;
}

// Four rows of a table of doubles, one a lane, read once; the coefficient k of each as one vector. Each
// group of four coefficients comes from four 256-bit loads and a transpose, the last one to three lane by
// lane: a third of the instructions of four single loads a coefficient.
template <int N>
struct Rows4 {
    f64x4 c[N];
    [[gnu::always_inline]] f64x4 operator()(int k) const { return c[k]; }
};
template <int N>
[[gnu::always_inline]] inline Rows4<N> rows_of(const double (*table)[N], i32x4 row) {
    const double *p0 = table[row[0]], *p1 = table[row[1]], *p2 = table[row[2]], *p3 = table[row[3]];
    Rows4<N> r;
#pragma GCC unroll 8
    for (int k = 0; k + 4 <= N; k += 4) {
        const Columns4 q = columns_at(p0 + k, p1 + k, p2 + k, p3 + k);
        r.c[k] = q.c0, r.c[k + 1] = q.c1, r.c[k + 2] = q.c2, r.c[k + 3] = q.c3;
    }
#pragma GCC unroll 4
    for (int k = N / 4 * 4; k < N; ++k) r.c[k] = f64x4{p0[k], p1[k], p2[k], p3[k]};
    return r;
}

// Eight rows of a table of floats, lanes 0-3 indexed by `low` and 4-7 by `high`, read once; the coefficient k
// of each as one vector. A row of two is one 8-byte load, a group of four coefficients one 16-byte load and a
// transpose: a lookup by lanes would take each coefficient through a general register, and on i386 the
// eight indices do not fit there beside the addresses.
template <int N>
struct Rows8 {
    f32x8 c[N];
    [[gnu::always_inline]] f32x8 operator()(int k) const { return c[k]; }
};
template <int N>
[[gnu::always_inline]] inline Rows8<N> rows_of(const float (*table)[N], i32x4 low, i32x4 high) {
    static_assert(N == 2 || N % 4 == 0);
    Rows8<N> r;
    if constexpr (N == 2) {
        const PairsF q = gather_pairs(table, low, high);
        r.c[0] = q.first, r.c[1] = q.second;
    } else {
#pragma GCC unroll 2
        for (int k = 0; k < N; k += 4) {
            const Columns4f q = gather_rows4(table, low, high, k);
            r.c[k] = q.c0, r.c[k + 1] = q.c1, r.c[k + 2] = q.c2, r.c[k + 3] = q.c3;
        }
    }
    return r;
}

}  // namespace zeq
