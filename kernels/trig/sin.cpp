// sin x of real arrays.
//
// Double, high accuracy: x = N pi/256 + r, rebuilt from the row of N pi/256 (sincos64.h); beyond 2^16 the
// exact reduction by the windows of 1/(2 pi) gives the row and the remainder.
// Double, low accuracy: |x| = N pi + r with pi in four parts and an odd polynomial of degree 15.
// Double, enhanced performance: three parts of pi and an odd polynomial of degree 9; lanes beyond 2^24
// go to a full scalar sine (scalar.h).
// Float, high accuracy: |x| = N pi + r with N the integer nearest |x|/pi, sin r from an odd polynomial in
// double precision, rounded to float once, and the sign (-1)^N sign(x) applied by one exclusive-or; beyond
// 10000 the exact reduction by the windows of 1/pi and the rows of 256ths of a turn, all in single precision.
// Float, low accuracy and enhanced performance: the same reduction by pi in single precision, pi in four or
// three parts, and odd polynomials of degree 9 or 5; the same large path.
#include "kernels/trig/scalar.h"
#include "kernels/trig/sincos32.h"
#include "kernels/trig/sincos64.h"

namespace zeq {

namespace {

// ---- double, high accuracy ----------------------------------------------------------------------------

struct SinHigh64 {
    using V = f64x4;
    static constexpr int E = 8;
    static constexpr double threshold = vdsin_data_ha.threshold;
    [[gnu::always_inline]] static f64x4 test(f64x4 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes<f64x4> main(f64x4 x) {
        return {odd_result(rebuild<Order::A>(reduce_main(abs(x)), 0), sign_of(x), x)};
    }
    [[gnu::always_inline]] static Lanes<f64x4> large(f64x4 x) {
        return {odd_result(rebuild<Order::A>(reduce_any(abs(x)), 0), sign_of(x), x)};
    }
};

// ---- double, low accuracy -----------------------------------------------------------------------------

// |x| = N pi + r with pi in four parts and sin r from one odd polynomial of degree 15, the parity of N
// applied to r; beyond 2^24 the high-accuracy large path.
constexpr OddSine vdsin_data = {
    .C1 = f64(0xBFC55555555554A8),  // -0.16666666666666186
    .C2 = f64(0x3F8111111110A573),  // 0.008333333333285542
    .C3 = f64(0xBF2A01A019A659DD),  // -0.00019841269825056256
    .C4 = f64(0x3EC71DE3806ADD1A),  // 2.7557316600552628e-06
    .C5 = f64(0xBE5AE6355AAA4A53),  // -2.505188027386288e-08
    .C6 = f64(0x3DE60E6BEE01D83E),  // 1.6048095404959637e-10
    .C7 = f64(0xBD69F1517E9F65F0),  // -7.373344533110665e-13
};

struct SinLow64 {
    using V = f64x4;
    static constexpr int E = 8;
    static constexpr double threshold = f64(0x4170000000000000);  // 2^24
    [[gnu::always_inline]] static f64x4 test(f64x4 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes<f64x4> main(f64x4 x) {
        constexpr auto& c = pi_parts;
        const f64x4 a = abs(x);
        const f64x4 N = round_nearest(a * c.inverse_pi);
        const f64x4 k = N + c.shifter;
        f64x4 r = a - N * c.P1;
        r = r - N * c.P2;
        r = r - N * c.P3;
        r = r - N * c.P4;
        const f64x4 z = r * r;
        const f64x4 rs = bxor(r, parity_sign(k));
        const f64x4 y = pinned_add(pinned_mul(odd_part(vdsin_data, z) * z, rs), rs);
        return {odd_result(y, sign_of(x), x)};
    }
    [[gnu::always_inline]] static Lanes<f64x4> large(f64x4 x) { return SinHigh64::large(x); }
};

ZeqStatus vdsin_cout_rare(const double* x, double* result) {
    return rare<domain>(x, result);
}

// ---- double, enhanced performance ---------------------------------------------------------------------

// |x| = N pi + r with pi in three parts and the odd polynomial of degree 9, the parity of N applied to r;
// beyond 2^24 the lane goes alone to the full scalar routine.
[[gnu::always_inline]] inline Lanes<f64x4> sin_fast(f64x4 x) {
    constexpr auto& c = pi_three;
    const f64x4 a = abs(x);
    const f64x4 N = round_nearest(a * pi_parts.inverse_pi);
    const f64x4 r = ((a - N * c.PI_1) - N * c.PI_2) - N * c.PI_3;
    const f64x4 rp = bxor(r, parity_sign(N + pi_parts.shifter));
    constexpr auto& s = sine9;
    const f64x4 z = r * r;
    const f64x4 v = pinned_add(pinned_mul((((s.s4 * z + s.s3) * z + s.s2) * z + s.s1) * z, rp), rp);
    const f64x4 T = splat<f64x4>(f64(0x4170000000000000));  // 2^24
    return {odd_result(v, sign_of(x), x), lane_bits(compare<Cmp::gt_oq>(a, T))};
}

// The whole sine of an infinity or of a finite x beyond 2^24.
ZeqStatus vdsin_cout_rare_ep(const double* px, double* result) {
    const double x = *px;
    if ((bits_of(x) & 0x7FF0000000000000) == 0x7FF0000000000000) return rare<domain>(px, result);
    const Split32 z = split_any(x);
    *result = rows_sum_single(z, z.row);
    return ok;
}

// ---- float, high accuracy -----------------------------------------------------------------------------

// sin(a - N pi) for four lanes, in double precision.
[[gnu::always_inline]] inline f32x4 odd_polynomial(f32x4 a, f32x4 N) {
    constexpr auto& c = single_high;
    const f64x4 A = widen(a), n = widen(N);
    return narrow(sine9_of((A - n * c.pi_hi) - n * c.pi_lo));
}

struct SinHigh32 {
    using V = f32x8;
    static constexpr int E = 16;
    static constexpr float threshold = single_common.threshold;
    [[gnu::always_inline]] static f32x8 test(f32x8 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes<f32x8> main(f32x8 x) {
        constexpr auto& c = single_common;
        const f32x8 a = abs(x);
        const f32x8 t = round_nearest(a * c.inverse_pi) + c.shifter;
        const f32x8 N = t - c.shifter;
        const f32x8 y = within_unit(join(odd_polynomial(lo(a), lo(N)), odd_polynomial(hi(a), hi(N))));
        return {odd_result(y, bxor(parity_sign(t), sign_of(x)), x)};
    }
    [[gnu::always_inline]] static Lanes<f32x8> large(f32x8 x) {
        return {plus_zero(rebuild<Grouping::one_output>(reduce_large(x), 0))};
    }
};

ZeqStatus vssin_cout_rare(const float* x, float* result) {
    return rare<domain>(x, result);
}

// ---- float, low accuracy and enhanced performance -----------------------------------------------------

// |x| = N pi + r in single precision, pi in four parts (three at enhanced performance), and an odd
// polynomial of degree 9 (5); beyond 10000 the high-accuracy large path.
template <const SineParts32& c>
struct SinSingle32 {
    using V = f32x8;
    static constexpr int E = 16;
    static constexpr float threshold = single_common.threshold;
    [[gnu::always_inline]] static f32x8 test(f32x8 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes<f32x8> main(f32x8 x) {
        const f32x8 a = abs(x);
        const f32x8 N = round_nearest(a * single_common.inverse_pi);
        const f32x8 u = N + single_common.shifter;
        f32x8 r = a - N * c.P1;
        r = r - N * c.P2;
        r = r - N * c.P3;
        if constexpr (c.parts == 4) r = r - N * c.P4;
        return {odd_result(odd_single_flipped(c, r, parity_sign(u)), sign_of(x), x)};
    }
    [[gnu::always_inline]] static Lanes<f32x8> large(f32x8 x) { return SinHigh32::large(x); }
};

}  // namespace

extern "C" {

ZeqStatus own_zeqs_sSin_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return trig_loop<SinSingle32<single_la>, vssin_cout_rare>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sSin_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return trig_loop<SinSingle32<single_ep>, vssin_cout_rare>(one_source(src, dst), len);
}

ZeqStatus own_zeqs_dSin_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return trig_loop<SinHigh64, vdsin_cout_rare>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dSin_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return trig_loop<SinLow64, vdsin_cout_rare>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dSin_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return plain_loop<sin_fast, vdsin_cout_rare_ep, {.per_pass = 8, .tail = Tail::single}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sSin_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return trig_loop<SinHigh32, vssin_cout_rare>(one_source(src, dst), len);
}
}

}  // namespace zeq
