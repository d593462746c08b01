// cos x of real arrays.
//
// Double, high accuracy: the sine's rebuilding from the row a quarter turn on, cos x = sin(x + pi/2), with x
// reduced with its sign.
// Double, low accuracy: cos x = sin(x + pi/2), reduced by the multiple of pi nearest x + pi/2 with pi in
// four parts, and an odd polynomial of degree 15.
#include "kernels/trig/scalar.h"
#include "kernels/trig/sincos32.h"

namespace zeq {

namespace {

// ---- double, high accuracy ----------------------------------------------------------------------------

struct CosHigh64 {
    using V = f64x4;
    static constexpr int E = 8;
    static constexpr double threshold = vdsin_data_ha.threshold;
    [[gnu::always_inline]] static f64x4 test(f64x4 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes<f64x4> main(f64x4 x) { return {rebuild<Order::A>(reduce_main(x), 128)}; }
    [[gnu::always_inline]] static Lanes<f64x4> large(f64x4 x) { return {rebuild<Order::A>(reduce_any(x), 128)}; }
};

// ---- double, low accuracy -----------------------------------------------------------------------------

// cos x = sin(x + pi/2) = (-1)^M sin(x - (M - 1/2) pi), M the integer nearest (x + pi/2)/pi; the sum
// x + pi/2 is what the threshold and the special-lane test see.
constexpr struct {
    double threshold, half_pi, half;
} vdcos_data = {
    .threshold = f64(0x4160000000000000),  // 2^23: M - 1/2 times the first three parts of pi stays exact
    .half_pi = f64(0x3FF921FB54442D18),    // pi/2
    .half = f64(0x3FE0000000000000),
};

struct CosLow64 {
    using V = f64x4;
    static constexpr int E = 16;
    static constexpr double threshold = vdcos_data.threshold;
    [[gnu::always_inline]] static f64x4 test(f64x4 x) { return abs(x + vdcos_data.half_pi); }
    [[gnu::always_inline]] static unsigned special(f64x4 x) { return inf_or_nan(x + vdcos_data.half_pi); }
    [[gnu::always_inline]] static Lanes<f64x4> main(f64x4 x) {
        constexpr auto& c = pi_parts;
        const f64x4 u = x + vdcos_data.half_pi;
        const f64x4 M = round_nearest(u * c.inverse_pi);
        const f64x4 k = M + c.shifter;
        const f64x4 h = M - vdcos_data.half;
        f64x4 r = x - h * c.P1;
        r = r - h * c.P2;
        r = r - h * c.P3;
        r = r - h * c.P4;
        const f64x4 z = r * r;
        const f64x4 y = ((odd_part(cosine_set, z) * z) * r) + r;
        return {bxor(y, parity_sign(k))};
    }
    [[gnu::always_inline]] static Lanes<f64x4> large(f64x4 x) { return CosHigh64::large(x); }
};

ZeqStatus vdcos_cout_rare(const double* x, double* result) {
    return rare<domain>(x, result);
}

// ---- double, enhanced performance ---------------------------------------------------------------------

// cos x = (-1)^N sin(x - (N - 1/2) pi), N the integer nearest (x + pi/2)/pi, with pi in three parts; lanes
// where |x + pi/2| exceeds 2^23 go alone to the full scalar cosine.
[[gnu::always_inline]] inline Lanes<f64x4> cos_fast(f64x4 x) {
    constexpr auto& c = pi_three;
    const f64x4 w = x + vdcos_data.half_pi;
    const f64x4 N = round_nearest(w * pi_parts.inverse_pi);
    const f64x4 M = N - vdcos_data.half;
    const f64x4 r = ((x - M * c.PI_1) - M * c.PI_2) - M * c.PI_3;
    const f64x4 T = splat<f64x4>(vdcos_data.threshold);
    return {bxor(sine9_of(r), parity_sign(N + pi_parts.shifter)), lane_bits(compare<Cmp::gt_oq>(abs(w), T))};
}

// The whole cosine of any x: the default NaN with status 19 for an infinity, x * x for a NaN.
ZeqStatus vdcos_cout_rare_ep(const double* px, double* result) {
    const double x = *px;
    const int e = int(bits_of(x) >> 52) & 0x7FF;
    if (e == 0x7FF) return rare<domain>(px, result);
    if (e < 771) {  // below 2^-252
        *result = 1.0 - f64(bits_of(x) & 0x7FFFFFFFFFFFFFFF);
        return ok;
    }
    const Split32 z = split_any(x);
    *result = rows_sum_single(z, (z.row + 16) & 63);
    return ok;
}

// ---- float, high accuracy and enhanced performance ----------------------------------------------------

// cos x = (-1)^n sin(x - (n - 1/2) pi), n the integer nearest x/pi + 1/2, found in single precision; the
// remainder and a polynomial of degree 9 in double at high accuracy, everything in single precision with a
// polynomial of degree 5 at enhanced performance. Beyond 10000 the large path on the rows a quarter turn on.
constexpr struct {
    float threshold, half_pi, inverse_pi, shifter, half;
} vscos_data = {
    .threshold = f32(0x461C4000),  // 10000
    .half_pi = f32(0x3FC90FDB),
    .inverse_pi = f32(0x3EA2F983),
    .shifter = f32(0x4B400000),  // 1.5 x 2^23
    .half = f32(0x3F000000),
};

// n - 1/2 and the parity of n as a sign.
struct QuarterShift {
    f32x8 m, flip;
};
[[gnu::always_inline]] inline QuarterShift quarter_shift(f32x8 x) {
    constexpr auto& c = vscos_data;
    const f32x8 k = round_nearest((x + c.half_pi) * c.inverse_pi) + c.shifter;
    return {(k - c.shifter) - c.half, parity_sign(k)};
}

[[gnu::always_inline]] inline f32x4 sine_in_double(f32x4 x, f32x4 m) {
    constexpr auto& c = single_high;
    const f64x4 X = widen(x), M = widen(m);
    return narrow(sine9_of((X - M * c.pi_hi) - M * c.pi_lo));
}

template <bool high>
struct CosSingle32 {
    using V = f32x8;
    static constexpr int E = 16;
    static constexpr float threshold = vscos_data.threshold;
    [[gnu::always_inline]] static f32x8 test(f32x8 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes<f32x8> main(f32x8 x) {
        const auto [m, flip] = quarter_shift(x);
        if constexpr (high) {
            return {bxor(within_unit(join(sine_in_double(lo(x), lo(m)), sine_in_double(hi(x), hi(m)))), flip)};
        } else {
            constexpr auto& e = single_ep;
            f32x8 r = x - m * e.P1;
            r = r - m * e.P2;
            r = r - m * e.P3;
            return {odd_single_flipped(single_ep, r, flip)};
        }
    }
    [[gnu::always_inline]] static Lanes<f32x8> large(f32x8 x) {
        return {rebuild<Grouping::one_output>(reduce_large(x), 64)};
    }
};

// ---- float, low accuracy --------------------------------------------------------------------------------

// cos x = (-1)^N sin(x - (N - 1/2) pi), N nearest (x + pi/2)/pi, in single precision with pi in four parts
// and the odd polynomial of degree 9, the parity applied to its argument.
struct CosLow32 {
    using V = f32x8;
    static constexpr int E = 16;
    static constexpr float threshold = vscos_data.threshold;
    [[gnu::always_inline]] static f32x8 test(f32x8 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes<f32x8> main(f32x8 x) {
        constexpr auto& c = single_la;
        const auto [m, flip] = quarter_shift(x);
        f32x8 r = x - m * c.P1;
        r = r - m * c.P2;
        r = r - m * c.P3;
        r = r - m * c.P4;
        return {odd_single_flipped(c, r, flip)};
    }
    [[gnu::always_inline]] static Lanes<f32x8> large(f32x8 x) { return CosSingle32<true>::large(x); }
};

ZeqStatus vscos_cout_rare(const float* x, float* result) {
    return rare<domain>(x, result);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_sCos_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return trig_loop<CosSingle32<true>, vscos_cout_rare>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCos_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return trig_loop<CosLow32, vscos_cout_rare, Rounding::nearest_lanes>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCos_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return trig_loop<CosSingle32<false>, vscos_cout_rare>(one_source(src, dst), len);
}

ZeqStatus own_zeqs_dCos_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return trig_loop<CosHigh64, vdcos_cout_rare>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dCos_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return trig_loop<CosLow64, vdcos_cout_rare, Rounding::nearest_lanes>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dCos_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return plain_loop<cos_fast, vdcos_cout_rare_ep, {.per_pass = 16, .tail = Tail::single}>(one_source(src, dst), len);
}
}

}  // namespace zeq
