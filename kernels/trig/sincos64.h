// Sine and cosine of doubles at high accuracy, shared by Sin, Cos and SinCos.
//
// x = N pi/256 + r with N the integer nearest x 256/pi and r = rh + rl a double-double; row N mod 512 holds
// cos and sin of N pi/256 as double-doubles, and sin(N pi/256 + r) = S cos r + C sin r, summed from the
// largest terms down with the rounding errors of the leading sums carried along. Beyond 2^16 the large
// reduction supplies the row and the remainder; the same rebuilding follows.
#pragma once

#include "kernels/trig/skeleton.h"

namespace zeq {

constexpr struct {
    double threshold, inverse_step, shifter, P1, P2, P3, S1, S2, K1, K2, K3;
} vdsin_data_ha = {
    // Up to 2^16, N stays below 2^23 and N P1 is exact.
    .threshold = f64(0x40F0000000000000),     // 65536
    .inverse_step = f64(0x40545F306DC9C883),  // 256/pi
    .shifter = f64(0x4338000000000000),       // 1.5 x 2^52
    .P1 = f64(0x3F8921FB54400000),            // pi/256, leading 31 bits
    .P2 = f64(0x3D60B4611A600000),            // the next 32 bits
    .P3 = f64(0x3B33198A2E037073),            // the rest, to nearest
    .S1 = f64(0xBFC5555555554448),            // -0.1666666666665455
    .S2 = f64(0x3F81110FABB3551C),            // 0.008333322932609515
    .K1 = f64(0xBFE0000000000000),            // -0.5
    .K2 = f64(0x3FA5555555554CCF),            // 0.041666666666651524
    .K3 = f64(0xBF56C16AB163B2D7),            // -0.0013888875887985619
};

// The remainder of either path and the polynomials of its high part: sin r = rh + ps, cos r = 1 + pc.
struct Remainder64 {
    i32x4 j;
    f64x4 rh, rl, ps, pc;
};

[[gnu::always_inline]] inline Remainder64 with_polynomials(i32x4 j, f64x4 rh, f64x4 rl) {
    constexpr auto& c = vdsin_data_ha;
    const f64x4 z = rh * rh;
    return {j, rh, rl, ((c.S2 * z + c.S1) * z) * rh, ((c.K3 * z + c.K2) * z + c.K1) * z};
}

// v - N pi/256, with pi/256 in three parts.
[[gnu::always_inline]] inline Remainder64 reduce_main(f64x4 v) {
    constexpr auto& c = vdsin_data_ha;
    const f64x4 N = round_nearest(v * c.inverse_step);
    const f64x4 s = N + c.shifter;  // N in the low bits, two's complement
    const f64x4 a = N * c.P1, b = N * c.P2, cc = N * c.P3;
    const f64x4 r1 = v - a;
    const f64x4 rh = r1 - b;
    const f64x4 rl = ((r1 - rh) - b) - cc;
    return with_polynomials(low_bits<9>(s), rh, rl);
}

[[gnu::always_inline]] inline Remainder64 reduce_any(f64x4 v) {
    const Reduced64 z = reduce_large(v);
    return with_polynomials(z.j, z.rh, z.rl);
}

// The order of the last additions: A for the one-result kernels, B for the sine-cosine kernel.
enum class Order { A, B };

// sin(j pi/256 + offset pi/256 + r).
template <Order order>
[[gnu::always_inline]] inline f64x4 rebuild(const Remainder64& z, int offset) {
    const auto [C_lo, C_hi, S_hi, S_lo] = gather_rows4(sincos_512, (z.j + offset) & 511);
    const f64x4 rh = z.rh;
    const f64x4 t1 = rh * C_hi;  // exact
    const f64x4 t2 = C_lo * rh;
    const f64x4 t3 = S_hi + t1;
    const f64x4 H = t2 + t3;
    const f64x4 e1 = (t3 - H) + t2;
    const f64x4 e2 = (S_hi - t3) + t1;
    const f64x4 Cs = C_lo + C_hi;
    const f64x4 L = z.rl * (Cs - rh * S_hi) + S_lo;
    if constexpr (order == Order::A) {
        return H + ((z.pc * S_hi + (z.ps * Cs + (e1 + e2))) + L);
    } else {
        return H + ((z.pc * S_hi + ((z.ps * Cs + L) + e1)) + e2);
    }
}

template <class V>
[[gnu::always_inline]] inline V sign_of(V x) {
    return bandnot(x, abs(x));
}

}  // namespace zeq
