// Quotients a / b of complex arrays.
//
// Float high accuracy computes in double: d = br^2 + bi^2 (exact squares), one division for 1/d, the
// numerators from exact products, each part rounded to float at the end. Elements whose rounded quotient
// has an infinite or NaN part go to the handler: zero divisors give infinities (no singularity is
// reported), infinite and NaN operands follow the case table below, and overflow reports 12. The
// enhanced-performance level multiplies by the processor's reciprocal estimate of d and has no scalar
// path.
#include "kernels/arith/complex_mul.h"
#include "kernels/frame/complex_frame.h"

namespace zeq {

namespace {

using complex_mul::is_inf;
using complex_mul::is_nan;
using complex_mul::with_sign_of;

constexpr struct {
    std::int32_t exponent;
    double one;
} vcdiv_data_cDiv = {
    .exponent = 0x7F800000,
    .one = f64(0x3FF0000000000000),
};

[[gnu::always_inline]] inline unsigned infinite_or_nan(f32x8 v) {
    const std::int32_t e = vcdiv_data_cDiv.exponent;
    return lane_bits((lo_as<i32x4>(v) & e) == e) | lane_bits((hi_as<i32x4>(v) & e) == e) << 4;
}

[[gnu::always_inline]] inline Lanes2<f32x8> cdiv_high(f32x8 ar, f32x8 ai, f32x8 br, f32x8 bi) {
    const auto half = [](f64x4 ar, f64x4 ai, f64x4 br, f64x4 bi) {
        const f64x4 d = br * br + bi * bi;
        const f64x4 r = vcdiv_data_cDiv.one / d;
        return complex_mul::Parts<f64x4>{(ar * br + ai * bi) * r, (ai * br - ar * bi) * r};
    };
    const auto l = half(widen_lo(ar), widen_lo(ai), widen_lo(br), widen_lo(bi));
    const auto h = half(widen_hi(ar), widen_hi(ai), widen_hi(br), widen_hi(bi));
    const f32x8 re = narrow(l.re, h.re), im = narrow(l.im, h.im);
    return {.first = re, .second = im, .special = infinite_or_nan(re) | infinite_or_nan(im)};
}

[[gnu::always_inline]] inline Lanes2<f32x8> cdiv_fast(f32x8 ar, f32x8 ai, f32x8 br, f32x8 bi) {
    const f32x8 d = br * br + bi * bi;
    const f32x8 r = approx_reciprocal(d);
    return {.first = (ar * br + ai * bi) * r, .second = (ai * br - ar * bi) * r};
}

// ---- the float handler -----------------------------------------------------------------------------------

constexpr struct {
    float infinity, one, minus_one, zero, down48;
} vcdiv_rare = {
    .infinity = f32(0x7F800000),
    .one = f32(0x3F800000),
    .minus_one = f32(0xBF800000),
    .zero = f32(0x00000000),
    .down48 = f32(0x27800000),  // 2^-48
};

[[gnu::always_inline]] inline bool is_special(float x) {
    return (bits_of(x) & 0x7F800000) == 0x7F800000;
}
[[gnu::always_inline]] inline int exponent_field(float x) {
    return int((bits_of(x) >> 23) & 0xFF);
}
// Infinite parts as +-1, all others as +-0: the direction of an infinite operand.
[[gnu::always_inline]] inline float direction(float x) {
    return with_sign_of(is_inf(x) ? vcdiv_rare.one : vcdiv_rare.zero, x);
}
// Infinities, NaNs and zeros kept, every other part +-1.
[[gnu::always_inline]] inline float boxed(float x) {
    return is_special(x) || x == vcdiv_rare.zero ? x : with_sign_of(vcdiv_rare.one, x);
}

template <class T>
[[gnu::always_inline]] inline T mul(T a, T b) {
    return pinned_mul(a, b);
}
template <class T>
[[gnu::always_inline]] inline T add(T a, T b) {
    return pinned_add(a, b);
}

ZeqStatus vcdiv_cout_rare(const Zeq32fc* pa, const Zeq32fc* pb, Zeq32fc* r) {
    constexpr auto& c = vcdiv_rare;
    const float ar = pa->re, ai = pa->im, br = pb->re, bi = pb->im;
    const bool any_special = is_special(ar) || is_special(ai) || is_special(br) || is_special(bi);
    const bool b_zero = br == c.zero && bi == c.zero, a_zero = ar == c.zero && ai == c.zero;
    const bool a_inf = is_inf(ar) || is_inf(ai), b_inf = is_inf(br) || is_inf(bi);
    const float s = with_sign_of(c.infinity, br);
    float re, im;
    ZeqStatus status = ok;
    if (!any_special && b_zero && a_zero) {
        re = mul(add(mul(ar, br), mul(ai, bi)), c.infinity);
        im = mul(mul(ai, br) - mul(ar, bi), c.infinity);
    } else if (!any_special && b_zero) {
        re = mul(ar, s);
        im = mul(ai, s);
    } else if (!any_special) {
        const double dr = ar, di = ai, er = br, ei = bi;
        const double d = er * er + ei * ei;
        re = float((dr * er + di * ei) / d);
        im = float((di * er - dr * ei) / d);
        if (is_inf(re) || is_inf(im)) status = overflow;
    } else if (b_zero && a_inf) {
        re = mul(ar, s);
        im = mul(ai, s);
    } else if (b_zero) {
        re = im = mul(ar, ai);
    } else if (b_inf && !is_special(ar) && !is_special(ai)) {
        const float C = direction(br), D = direction(bi);
        float x = ar, y = ai;
        // Both directions unit and both parts from 2^81 up: scaled down so that the brackets stay finite.
        if (C != c.zero && D != c.zero && exponent_field(x) >= 208 && exponent_field(y) >= 208) {
            x = x * c.down48;
            y = y * c.down48;
        }
        re = add(mul(x, C), mul(y, D)) * c.zero;
        im = (mul(y, C) - mul(x, D)) * c.zero;
    } else if (b_inf) {
        const float A = boxed(ar), B = boxed(ai), C = boxed(br), D = boxed(bi);
        re = mul(add(mul(A, C), mul(B, D)), c.zero);
        im = mul(mul(B, C) - mul(A, D), c.zero);
    } else if (a_inf && (is_nan(br) || is_nan(bi))) {
        const float A = boxed(ar), B = boxed(ai), C = boxed(br), D = boxed(bi);
        re = mul(add(mul(A, C), mul(B, D)), c.infinity);
        im = mul(mul(B, C) - mul(A, D), c.infinity);
    } else if (a_inf) {
        const float A = direction(ar), B = direction(ai);
        re = mul(add(mul(br, A), mul(bi, B)), c.infinity);
        im = mul(mul(br, B) - mul(bi, A), c.infinity);
    } else {
        const float A = boxed(ar), B = boxed(ai), C = boxed(br), D = boxed(bi);
        re = add(mul(A, C), mul(B, D));
        im = mul(B, C) - mul(A, D);
    }
    r->re = re;
    r->im = im;
    return status;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_cDiv_J7HAynn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r, int n) {
    return complex_loop<cdiv_high, vcdiv_cout_rare, {.per_pass = 8}>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_cDiv_J7EPnnn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r, int n) {
    return complex_loop<cdiv_fast, no_handler, {.per_pass = 8}>(complex_sources(a, b, r), n);
}
}

}  // namespace zeq
