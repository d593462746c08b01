// Sine and cosine of floats in single precision, shared by Sin, Cos, SinCos and CIS.
//
// |x| = N pi + r with N the integer nearest |x|/pi and pi in four or three parts whose products with N
// are exact; sin r from an odd polynomial of degree 9 or 5. One reduction serves both results: cos|x| =
// (-1)^N cos r, and cos r = -sin(r - pi/2) for r >= 0, sin(r + pi/2) for r < 0, where the side is that of
// the remainder after the first two parts of pi, and a - (N +- 1/2) pi is reduced again from a.
#pragma once

#include "kernels/trig/sincos64.h"

namespace zeq {

struct SineParts32 {
    float P1, P2, P3, P4, c1, c2, c3, c4;
    int parts, degree;
};

// Low accuracy: pi cut to 8, 11 and 11 bits and the rest; sin r to degree 9.
constexpr SineParts32 single_la = {
    .P1 = f32(0x40490000),  // 3.140625
    .P2 = f32(0x3A7DA000),  // 9.67502594e-4
    .P3 = f32(0x34222000),  // 1.50990672e-7
    .P4 = f32(0x2CB4611A),  // 5.12668814e-12
    .c1 = f32(0xBE2AAAA6),  // -0.166666597
    .c2 = f32(0x3C08876A),  // 8.33306648e-3
    .c3 = f32(0xB94FB7FF),  // -1.98096022e-4
    .c4 = f32(0x362EDEF8),  // 2.60578054e-6
    .parts = 4,
    .degree = 9,
};
// Enhanced performance: three parts, the last the rest of pi; sin r to degree 5.
constexpr SineParts32 single_ep = {
    .P1 = f32(0x40490000),
    .P2 = f32(0x3A7DA000),
    .P3 = f32(0x34222169),  // 1.50995803e-7
    .P4 = 0,
    .c1 = f32(0xBE2A1DC5),  // -0.166129187
    .c2 = f32(0x3BFAE3C1),  // 7.65654491e-3
    .c3 = 0,
    .c4 = 0,
    .parts = 3,
    .degree = 5,
};

constexpr struct {
    float threshold, inverse_pi, shifter, half;
    double half_pi;
} single_common = {
    .threshold = f32(0x461C4000),   // 10000: N stays below 2^12, and N times pi to 35 bits is exact
    .inverse_pi = f32(0x3EA2F983),  // 1/pi
    .shifter = f32(0x4B400000),     // 1.5 x 2^23
    .half = f32(0x3F000000),
    .half_pi = f64(0x3FF921FB54442D18),
};

// v + v^3 p(v^2), p of degree 1 or 3 in v^2.
[[gnu::always_inline]] inline f32x8 odd_single(const SineParts32& c, f32x8 v) {
    const f32x8 z = v * v;
    f32x8 p;
    if (c.degree == 9)
        p = ((c.c4 * z + c.c3) * z + c.c2) * z + c.c1;
    else
        p = c.c2 * z + c.c1;
    return (p * z) * v + v;
}

// The same with the square taken before the sign flip of v = r ^ flip: for a NaN r the square's NaN, which
// has r's sign, is the one that survives.
[[gnu::always_inline]] inline f32x8 odd_single_flipped(const SineParts32& c, f32x8 r, f32x8 flip) {
    const f32x8 z = r * r;
    const f32x8 v = bxor(r, flip);
    f32x8 p;
    if (c.degree == 9)
        p = ((c.c4 * z + c.c3) * z + c.c2) * z + c.c1;
    else
        p = c.c2 * z + c.c1;
    return pinned_add(pinned_mul(p * z, v), v);
}

// Sine and cosine, in that order, in single precision; the signs are applied to the polynomials' arguments.
template <const SineParts32& c>
[[gnu::always_inline]] inline Lanes2<f32x8> sincos_single(f32x8 x) {
    constexpr auto& k = single_common;
    const f32x8 a = abs(x);
    const f32x8 N = round_nearest(a * k.inverse_pi);
    const f32x8 p = parity_sign(N + k.shifter);
    f32x8 q = a - N * c.P1;
    q = q - N * c.P2;
    const f32x8 sq = sign_of(q);
    const f32x8 M = N + bxor(splat<f32x8>(k.half), sq);
    f32x8 r = q - N * c.P3;
    f32x8 rc = a - M * c.P1;
    rc = rc - M * c.P2;
    rc = rc - M * c.P3;
    if constexpr (c.parts == 4) {
        r = r - N * c.P4;
        rc = rc - M * c.P4;
    }
    const f32x8 rs = bxor(r, p);
    const f32x8 rcs = bxor(rc, bxor(p, bxor(sq, sign_bits<f32x8>())));
    return {odd_result(odd_single(c, rs), sign_of(x), x), odd_single(c, rcs)};
}

// The large path of both: |x| reduced once, the rows j and j + 64, the sign of x applied to the sine last.
template <Grouping grouping>
[[gnu::always_inline]] inline Lanes2<f32x8> sincos_large(f32x8 x) {
    const Reduced32 z = reduce_large(abs(x));
    return {odd_result(rebuild<grouping>(z, 0), sign_of(x), x), rebuild<grouping>(z, 64)};
}

template <const SineParts32& c, Grouping grouping>
struct SinCosSingle32 {
    using V = f32x8;
    static constexpr int E = 16;
    static constexpr float threshold = single_common.threshold;
    [[gnu::always_inline]] static f32x8 test(f32x8 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes2<f32x8> main(f32x8 x) { return sincos_single<c>(x); }
    [[gnu::always_inline]] static Lanes2<f32x8> large(f32x8 x) { return sincos_large<grouping>(x); }
};

// High accuracy: N found in single precision, the remainder and the polynomial of degree 9 in double for
// both results; the cosine's side sign is applied in double, the parities after rounding to float.
constexpr struct {
    double pi_hi, pi_lo;
} single_high = {
    .pi_hi = f64(0x400921FB54440000),  // pi to 35 bits: N pi_hi exact below 2^18
    .pi_lo = f64(0x3D968C234C4C6629),  // pi - pi_hi
};

// Sines and cosines rounded from double, bounded by 1 again. The polynomial of degree 9 passes 1 by up to
// about 2^-27 near its peaks: rounding to nearest hides it, rounding away from zero would give the float
// after 1, two units in the last place above a true value just below 1.
[[gnu::always_inline]] inline f32x8 within_unit(f32x8 y) {
    return minimum(splat<f32x8>(1.0f), maximum(splat<f32x8>(-1.0f), y));  // a NaN y is the second operand
}

struct SinCosHalf {
    f32x4 sine, cosine;
};
[[gnu::always_inline]] inline SinCosHalf sincos_in_double(f32x4 a, f32x4 N) {
    constexpr auto& c = single_high;
    const f64x4 A = widen(a), n = widen(N);
    const f64x4 r = (A - n * c.pi_hi) - n * c.pi_lo;
    const f64x4 sr = sign_of(r);
    const f64x4 rc = r - bor(splat<f64x4>(single_common.half_pi), sr);
    const f64x4 yc = bxor(sine9_of(rc), bxor(sr, sign_bits<f64x4>()));
    return {narrow(sine9_of(r)), narrow(yc)};
}

struct SinCosHigh32 {
    using V = f32x8;
    static constexpr int E = 16;
    static constexpr float threshold = single_common.threshold;
    [[gnu::always_inline]] static f32x8 test(f32x8 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes2<f32x8> main(f32x8 x) {
        constexpr auto& k = single_common;
        const f32x8 a = abs(x);
        const f32x8 t = round_nearest(a * k.inverse_pi) + k.shifter;
        const f32x8 N = t - k.shifter;
        const SinCosHalf l = sincos_in_double(lo(a), lo(N)), h = sincos_in_double(hi(a), hi(N));
        const f32x8 flip = parity_sign(t);
        return {odd_result(within_unit(join(l.sine, h.sine)), bxor(flip, sign_of(x)), x),
                bxor(within_unit(join(l.cosine, h.cosine)), flip)};
    }
    [[gnu::always_inline]] static Lanes2<f32x8> large(f32x8 x) { return sincos_large<Grouping::two_outputs>(x); }
};

// The same paths with the results swapped: cos x + i sin x, real part first.
template <class Paths>
struct Cis : Paths {
    [[gnu::always_inline]] static Lanes2<typename Paths::V> main(typename Paths::V x) {
        const auto r = Paths::main(x);
        return {r.second, r.first};
    }
    [[gnu::always_inline]] static Lanes2<typename Paths::V> large(typename Paths::V x) {
        const auto r = Paths::large(x);
        return {r.second, r.first};
    }
};

}  // namespace zeq
