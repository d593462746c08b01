// The high-accuracy float asinh and acosh: blocks of eight arguments of at least 4 go through a
// single-precision path, every other element through a routine of its own that works in double up to 4.
//
// Single precision: y = a + sqrt(a^2 +- 1) (or a alone from 1e19 on, the result then ln(2a)), y = 2^k m
// with m in [1/sqrt2, sqrt2), ln m = 2 atanh(u) = f + u (Q - f) with u = f/(2 + f), f = m - 1, Q a fitted
// series in u^2. Double: Y = a + sqrt(a^2 +- 1) in double, ln Y = E ln2 + P_j(M), with 1 <= M < 2 and one
// of 256 cubics chosen by the top eight fraction bits of M.
#pragma once

#include "kernels/frame/sse2_frame.h"
#include "kernels/hyperbolic/common.h"

namespace zeq::hyperbolic {

inline constexpr struct {
    double rows[256][4];  // {c0, c1, c2, c3}: ln M on [1 + j/256, 1 + (j + 1)/256)
    double ln2;
    float C1, C2, C3, ln2_hi, ln2_lo, ln2_big, two, one;
    std::int32_t bias, fraction_mask, rounding_offset, carry, infinity, lower_bound, large;
} vslog_cubics = {
    .rows =
        {
#include "kernels/hyperbolic/tables/log_cubics.inc"
        },
    .ln2 = f64(0x3FE62E42FEFA39EF),
    .C1 = f32(0x3F2AAABD),       // 0.666667759
    .C2 = f32(0x3ECCAF68),       // 0.399775743
    .C3 = f32(0x3E98F06F),       // 0.298709363
    .ln2_hi = f32(0x3F310000),   // 0.69140625
    .ln2_lo = f32(0x3AE42FF0),   // 0.0017409306
    .ln2_big = f32(0x3F317218),  // ln2, added for the largest arguments
    .two = f32(0x40000000),
    .one = f32(0x3F800000),
    .bias = 0x3F800000,
    .fraction_mask = 0x007FFFFF,
    .rounding_offset = 0x004AFB10,  // carries from a significand of 1.41421318 on
    .carry = 0x00800000,
    .infinity = 0x7F800000,
    .lower_bound = 0x40800000,  // 4
    .large = 0x5F0AC723,        // 9.99999998e18: a^2 would lose the 1 entirely
};

// ln Y for Y >= 1 from the table of cubics.
[[gnu::always_inline]] inline double log_cubics(double Y) {
    constexpr auto& c = vslog_cubics;
    const std::uint64_t b = bits_of(Y);
    const int E = int(b >> 52) - 1023;
    const auto& r = c.rows[(b >> 44) & 0xFF];
    const double M = f64((b & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
    const double P = ((r[3] * M + r[2]) * M + r[1]) * M + r[0];
    return double(E) * c.ln2 + P;
}

// asinh a (plus) or acosh a, a >= 4, in single precision.
template <bool plus>
[[gnu::always_inline]] inline f32x4 inverse_single(f32x4 a) {
    constexpr auto& c = vslog_cubics;
    const f32x4 y = square_root(a * a + (plus ? c.one : -c.one)) + a;
    const i32x4 large = as<i32x4>(a) > c.large;
    const f32x4 v = select(large, a, y);
    const f32x4 addend = band(as<f32x4>(large), splat<f32x4>(c.ln2_big));
    const i32x4 vb = as<i32x4>(v);
    const i32x4 e = as<i32x4>(as<u32x4>(vb) - std::uint32_t(c.bias)) >> 23;
    const i32x4 b = vb & c.fraction_mask;
    const i32x4 carry = (b + c.rounding_offset) & c.carry;
    const f32x4 k = to_f32x4(e + (carry >> 23));
    const f32x4 f = as<f32x4>(b | (carry ^ c.bias)) - c.one;
    const f32x4 d = c.two + f;
    const f32x4 r0 = approx_reciprocal(d);
    const f32x4 u = (r0 * f) * (c.two - d * r0);
    const f32x4 u2 = u * u, u4 = u2 * u2;
    const f32x4 Q = u2 * (c.C1 + c.C3 * u4) + c.C2 * u4;
    return ((((u * (Q - f)) + k * c.ln2_lo) + f) + k * c.ln2_hi) + addend;
}

// Whether every lane's argument lies in [4, inf).
[[gnu::always_inline]] inline bool all_single(f32x4 a) {
    constexpr auto& c = vslog_cubics;
    const i32x4 b = as<i32x4>(a);
    return lane_bits((b >= c.lower_bound) & (b < c.infinity)) == 0xF;
}

template <bool plus>
[[gnu::always_inline]] inline f32x4 single_with_sign(f32x4 x) {
    if constexpr (plus)
        return bor(inverse_single<true>(abs(x)), sign_of(x));
    else
        return inverse_single<false>(x);
}

// The frame's rule for both functions: to nearest for the whole call. The single-precision path ends with
// sums near the result's size, k ln2_hi and, from 1e19 on, ln2; in a directed rounding every one of them
// leans the direction's way, and where the result crosses a power of two the last takes an ulp of the
// binade above: rounding up, 2.03 to 2.09 ulp at 4, 8, 16 and 32, 2.61 at 64 (a = 0x1.425952p+91). To
// nearest they stay within the round-to-nearest bound. Neither function reaches an end of the range, where
// the direction would decide: asinh gives arguments below 2^-12 back as they are, acosh's least nonzero
// result is about 4.9e-4, and no result exceeds 89.5.
inline constexpr Sse2Params inverse_high_params = {.per_block = 8, .rounding = Rounding::nearest};

template <bool plus, auto routine, class A>
[[gnu::always_inline]] inline void inverse_high_block(Sse2Call<A>& call, int i) {
    const f32x4 x0 = load<f32x4>(call.io.src[0] + i), x1 = load<f32x4>(call.io.src[0] + i + 4);
    if (all_single(plus ? abs(x0) : x0) && all_single(plus ? abs(x1) : x1)) {
        store(call.io.dst[0] + i, single_with_sign<plus>(x0));
        store(call.io.dst[0] + i + 4, single_with_sign<plus>(x1));
    } else {
        for (int k = 0; k < 8; ++k) routine(call, i + k);
    }
}

template <bool plus, auto routine, class A>
[[gnu::always_inline]] inline void inverse_high_element(Sse2Call<A>& call, int i) {
    const f32x4 x = splat<f32x4>(read(call.io.src[0] + i));
    if (all_single(plus ? abs(x) : x))
        write(call.io.dst[0] + i, single_with_sign<plus>(x)[0]);
    else
        routine(call, i);
}

}  // namespace zeq::hyperbolic
