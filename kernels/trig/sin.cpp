// sin x of real arrays.
//
// Double, high accuracy: x = N pi/256 + r, rebuilt from the row of N pi/256 (sincos64.h); beyond 2^16 the
// exact reduction by the windows of 1/(2 pi) gives the row and the remainder.
// Float, high accuracy: |x| = N pi + r with N the integer nearest |x|/pi, sin r from an odd polynomial in
// double precision, rounded to float once, and the sign (-1)^N sign(x) applied by one exclusive-or; beyond
// 10000 the exact reduction by the windows of 1/pi and the rows of 256ths of a turn, all in single precision.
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
        return {bxor(rebuild<Order::A>(reduce_main(abs(x)), 0), sign_of(x))};
    }
    [[gnu::always_inline]] static Lanes<f64x4> large(f64x4 x) {
        return {bxor(rebuild<Order::A>(reduce_any(abs(x)), 0), sign_of(x))};
    }
};

ZeqStatus vdsin_cout_rare(const double* x, double* result) {
    return rare<domain>(x, result);
}

// ---- float, high accuracy -----------------------------------------------------------------------------

constexpr struct {
    float threshold, inverse_pi, shifter;
    double pi_hi, pi_lo, s1, s2, s3, s4;
} vssin_data = {
    .threshold = f32(0x461C4000),      // 10000: N stays below 2^12 and N pi_hi is exact
    .inverse_pi = f32(0x3EA2F983),     // 1/pi
    .shifter = f32(0x4B400000),        // 1.5 x 2^23: N in the low bits
    .pi_hi = f64(0x400921FB54440000),  // pi to 35 bits
    .pi_lo = f64(0x3D968C234C4C6629),  // pi - pi_hi
    .s1 = f64(0xBFC55554BC836587),     // -0.1666665955042783
    .s2 = f64(0x3F8110ED3804CA96),     // 0.00833306624608569
    .s3 = f64(0xBF29F6FFEEA73463),     // -0.00019809602902257352
    .s4 = f64(0x3EC5DBDF0E4C7DEE),     // 2.605780638722852e-06
};

// sin(a - N pi) for four lanes, in double precision.
[[gnu::always_inline]] inline f32x4 odd_polynomial(f32x4 a, f32x4 N) {
    constexpr auto& c = vssin_data;
    const f64x4 A = widen(a), n = widen(N);
    const f64x4 r = (A - n * c.pi_hi) - n * c.pi_lo;
    const f64x4 r2 = r * r;
    return narrow(((((c.s4 * r2 + c.s3) * r2 + c.s2) * r2 + c.s1) * r2) * r + r);
}

struct SinHigh32 {
    using V = f32x8;
    static constexpr int E = 16;
    static constexpr float threshold = vssin_data.threshold;
    [[gnu::always_inline]] static f32x8 test(f32x8 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes<f32x8> main(f32x8 x) {
        constexpr auto& c = vssin_data;
        const f32x8 a = abs(x);
        const f32x8 t = round_nearest(a * c.inverse_pi) + c.shifter;
        const f32x8 N = t - c.shifter;
        const f32x8 y = join(odd_polynomial(lo(a), lo(N)), odd_polynomial(hi(a), hi(N)));
        const f32x8 flip = as<f32x8>(as<i32x8>(t) << 31);  // the parity of N, in the sign bit
        return {bxor(y, bxor(flip, sign_of(x)))};
    }
    [[gnu::always_inline]] static Lanes<f32x8> large(f32x8 x) {
        return {rebuild<Grouping::one_output>(reduce_large(x), 0)};
    }
};

ZeqStatus vssin_cout_rare(const float* x, float* result) {
    return rare<domain>(x, result);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dSin_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return trig_loop<SinHigh64, vdsin_cout_rare>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sSin_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return trig_loop<SinHigh32, vssin_cout_rare>(one_source(src, dst), len);
}
}

}  // namespace zeq
