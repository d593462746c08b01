// Sine and cosine of doubles, shared by Sin, Cos, SinCos and CIS (and, for the polynomial of degree 9, by
// the float high-accuracy paths).
//
// High accuracy: x = N pi/256 + r with N the integer nearest x 256/pi and r = rh + rl a double-double; row N mod 512
// holds cos and sin of N pi/256 as double-doubles, and sin(N pi/256 + r) = S cos r + C sin r, summed from the largest
// terms down with the rounding errors of the leading sums carried along. Beyond 2^16 the large reduction supplies the
// row and the remainder; the same rebuilding follows. Low accuracy and enhanced performance reduce by the nearest
// multiple of pi, with pi in four or three parts, and evaluate one odd polynomial, of degree 15 or 9.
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

// The four parts of pi of the low-accuracy main paths: the first three cut to 23, 21 and 22 bits, so that
// their products with the multiples that occur (below 2^23) are exact; the last the rest, to nearest.
constexpr struct {
    double inverse_pi, shifter, P1, P2, P3, P4;
} pi_parts = {
    .inverse_pi = f64(0x3FD45F306DC9C883),  // 1/pi
    .shifter = f64(0x4338000000000000),     // 1.5 x 2^52
    .P1 = f64(0x400921FB40000000),
    .P2 = f64(0x3E84442D00000000),
    .P3 = f64(0x3D08469880000000),
    .P4 = f64(0x3B88CC51701B839A),
};

// Coefficients C1..C7 of an odd polynomial r + C1 r^3 + ... + C7 r^15 close to sin r on |r| <= pi/2.
struct OddSine {
    double C1, C2, C3, C4, C5, C6, C7;
};
// The set the low-accuracy cosines (and the sine-and-cosine) were fitted with.
constexpr OddSine cosine_set = {
    .C1 = f64(0xBFC55555555554A7),  // -0.16666666666666183
    .C2 = f64(0x3F8111111110A4A8),  // 0.00833333333328519
    .C3 = f64(0xBF2A01A019A5B86D),  // -0.00019841269824944237
    .C4 = f64(0x3EC71DE38030FEA0),  // 2.755731658449074e-06
    .C5 = f64(0xBE5AE63546002231),  // -2.505187912674299e-08
    .C6 = f64(0x3DE60E6857A2F220),  // 1.6048055576979365e-10
    .C7 = f64(0xBD69F0D60811AAC8),  // -7.37280909726507e-13
};

// C1 + C2 z + ... + C7 z^6.
[[gnu::always_inline]] inline f64x4 odd_part(const OddSine& c, f64x4 z) {
    return horner(z, c.C1, c.C2, c.C3, c.C4, c.C5, c.C6, c.C7);
}

// An odd polynomial of degree 9 close to sin r on |r| <= pi/2, good to about 2^-27:
// ((((s4 z + s3) z + s2) z + s1) z) r + r with z = r^2. The float sine's main path evaluates it too.
constexpr struct {
    double s1, s2, s3, s4;
} sine9 = {
    .s1 = f64(0xBFC55554BC836587),  // -0.1666665955042783
    .s2 = f64(0x3F8110ED3804CA96),  // 0.00833306624608569
    .s3 = f64(0xBF29F6FFEEA73463),  // -0.00019809602902257352
    .s4 = f64(0x3EC5DBDF0E4C7DEE),  // 2.605780638722852e-06
};

template <class V>
[[gnu::always_inline]] inline V sine9_of(V r) {
    constexpr auto& c = sine9;
    const V z = r * r;
    return ((((c.s4 * z + c.s3) * z + c.s2) * z + c.s1) * z) * r + r;
}

// pi in three parts for the enhanced-performance main paths: N PI_1 and N PI_2 exact below 2^23.
constexpr struct {
    double PI_1, PI_2, PI_3;
} pi_three = {
    .PI_1 = f64(0x400921FB40000000),
    .PI_2 = f64(0x3E84442D00000000),
    .PI_3 = f64(0x3D08469898CC5170),
};

// ---- sine and cosine from one reduction, high accuracy --------------------------------------------------

[[gnu::always_inline]] inline Lanes2<f64x4> both(const Remainder64& z, f64x4 x) {
    return {odd_result(rebuild<Order::B>(z, 0), sign_of(x), x), rebuild<Order::B>(z, 128)};
}

struct SinCosHigh64 {
    using V = f64x4;
    static constexpr int E = 4;
    static constexpr double threshold = vdsin_data_ha.threshold;
    [[gnu::always_inline]] static f64x4 test(f64x4 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes2<f64x4> main(f64x4 x) { return both(reduce_main(abs(x)), x); }
    [[gnu::always_inline]] static Lanes2<f64x4> large(f64x4 x) { return both(reduce_any(abs(x)), x); }
};

// ---- sine and cosine from one reduction, low accuracy ---------------------------------------------------

// |x| = N pi + r: sin|x| = (-1)^N sin r and cos|x| = (-1)^N cos r, with cos r = -sin(r - pi/2) for r >= 0
// and sin(r + pi/2) for r < 0; the sign of the two-part remainder picks the direction of the shift.
// Q(z) = z + C1 z^3 + ... + C7 z^15, the signs applied to its result.
[[gnu::always_inline]] inline f64x4 odd_sine(f64x4 z) {
    const f64x4 z2 = z * z;
    return ((odd_part(cosine_set, z2) * z2) * z) + z;
}

struct SinCosLow64 {
    using V = f64x4;
    static constexpr int E = 8;
    static constexpr double threshold = f64(0x4160000000000000);  // 2^23
    [[gnu::always_inline]] static f64x4 test(f64x4 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes2<f64x4> main(f64x4 x) {
        constexpr auto& c = pi_parts;
        const f64x4 a = abs(x);
        const f64x4 N = round_nearest(a * c.inverse_pi);
        const f64x4 p = parity_sign(N + c.shifter);
        f64x4 q = a - N * c.P1;
        q = q - N * c.P2;
        const f64x4 sq = sign_of(q);
        const f64x4 M = N + bxor(splat<f64x4>(0.5), sq);
        f64x4 r = q - N * c.P3;
        r = r - N * c.P4;
        f64x4 cr = a - M * c.P1;
        cr = cr - M * c.P2;
        cr = cr - M * c.P3;
        cr = cr - M * c.P4;
        const f64x4 sine = odd_result(odd_sine(r), bxor(p, sign_of(x)), x);
        const f64x4 cosine = bxor(odd_sine(cr), bxor(p, bxor(sq, sign_bits<f64x4>())));
        return {sine, cosine};
    }
    [[gnu::always_inline]] static Lanes2<f64x4> large(f64x4 x) { return SinCosHigh64::large(x); }
};

// ---- sine and cosine from one reduction, enhanced performance -------------------------------------------

// The low-accuracy arrangement with three parts of pi and a polynomial of degree 9; lanes beyond 2^23 go
// alone to the full scalar routine.
[[gnu::always_inline]] inline Lanes2<f64x4> sincos_fast(f64x4 x) {
    constexpr auto& c = pi_three;
    const f64x4 a = abs(x);
    const f64x4 N = round_nearest(a * pi_parts.inverse_pi);
    const f64x4 p = parity_sign(N + pi_parts.shifter);
    const f64x4 t = (a - N * c.PI_1) - N * c.PI_2;
    const f64x4 rs = t - N * c.PI_3;
    const f64x4 st = sign_of(t);
    const f64x4 Nc = N + bxor(splat<f64x4>(0.5), st);
    const f64x4 rc = ((a - Nc * c.PI_1) - Nc * c.PI_2) - Nc * c.PI_3;
    const f64x4 T = splat<f64x4>(f64(0x4160000000000000));  // 2^23
    return {odd_result(sine9_of(rs), bxor(p, sign_of(x)), x), bxor(sine9_of(rc), bxor(p, bxor(st, sign_bits<f64x4>()))),
            lane_bits(compare<Cmp::gt_oq>(a, T))};
}

}  // namespace zeq
