// Quotients a / b of complex arrays.
//
// Float high accuracy computes in double: d = br^2 + bi^2 (exact squares), one division for 1/d, the
// numerators from exact products, each part rounded to float at the end. Elements whose double quotient
// has a NaN part or one that overflows a float go to the handler: zero divisors give infinities (no
// singularity is reported), infinite and NaN operands follow the case table below, and overflow reports
// 12, found by magnitude, also where the direction rounds the part to the largest float. The
// enhanced-performance level multiplies by the processor's reciprocal estimate of d and has no scalar
// path.
#include "kernels/arith/complex_mul.h"
#include "kernels/frame/complex_frame.h"

namespace zeq {

namespace {

using complex_mul::is_finite;
using complex_mul::is_inf;
using complex_mul::is_nan;
using complex_mul::with_sign_of;

constexpr struct {
    double one;
} vcdiv_data_cDiv = {
    .one = f64(0x3FF0000000000000),
};

// A float has 24 significant bits, so each product of two fits a double exactly, and d is zero
// only for a zero divisor. For (1 + 2i) / (3 + 4i), d = 25, and the parts are 11/25 = 0.44 and
// 2/25 = 0.08.
[[gnu::always_inline]] inline Lanes2<f32x8> cdiv_high(f32x8 ar, f32x8 ai, f32x8 br, f32x8 bi) {
    const auto half = [](f64x4 ar, f64x4 ai, f64x4 br, f64x4 bi) {
        const f64x4 d = br * br + bi * bi;
        // A zero divisor makes r infinite and both numerators zero, so the parts become NaN and
        // the test below sends the element to the handler.
        const f64x4 r = vcdiv_data_cDiv.one / d;
        return complex_mul::Parts<f64x4>{(ar * br + ai * bi) * r, (ai * br - ar * bi) * r};
    };
    const auto l = half(widen_lo(ar), widen_lo(ai), widen_lo(br), widen_lo(bi));
    const auto h = half(widen_hi(ar), widen_hi(ai), widen_hi(br), widen_hi(bi));
    using complex_mul::beyond_float;
    // Lanes 0 to 3 come from the low half and 4 to 7 from the high half, hence the shift by 4. The
    // test must read the double parts: after narrowing, a directed rounding could hide an overflow
    // as the largest float.
    const unsigned special = (beyond_float(l.re) | beyond_float(l.im)) | (beyond_float(h.re) | beyond_float(h.im)) << 4;
    return {.first = narrow(l.re, h.re), .second = narrow(l.im, h.im), .special = special};
}

// The squares are formed in float here, so the divisor's range is narrower than in the high level:
// a part of 2^64 already squares to 2^128, beyond the largest float. No special mask is set.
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

// True for infinities and NaNs, whose exponent bits are all ones.
[[gnu::always_inline]] inline bool is_special(float x) {
    return (bits_of(x) & 0x7F800000) == 0x7F800000;
}
// The biased exponent without the sign: 1.0 gives 127, zeros and subnormals give 0.
[[gnu::always_inline]] inline int exponent_field(float x) {
    return int((bits_of(x) >> 23) & 0xFF);
}
// Infinite parts as +-1, all others as +-0: the direction of an infinite operand.
[[gnu::always_inline]] inline float direction(float x) {
    // The sign survives on the zeros too, so that products with them still carry the right sign:
    // -inf gives -1, and -3 gives -0.
    return with_sign_of(is_inf(x) ? vcdiv_rare.one : vcdiv_rare.zero, x);
}
// Infinities, NaNs and zeros kept, every other part +-1.
[[gnu::always_inline]] inline float boxed(float x) {
    // Reducing ordinary parts to their sign keeps the products from overflowing, while zeros,
    // infinities and NaNs still act by the IEEE rules: 5 gives 1, -0.25 gives -1.
    return is_special(x) || x == vcdiv_rare.zero ? x : with_sign_of(vcdiv_rare.one, x);
}

// Operand order decides which NaN survives when both are NaN, so keep the order of arguments at
// every call in the handlers.
template <class T>
[[gnu::always_inline]] inline T mul(T a, T b) {
    return pinned_mul(a, b);
}
template <class T>
[[gnu::always_inline]] inline T add(T a, T b) {
    return pinned_add(a, b);
}

// The branches form an ordered table, and each relies on the earlier ones having failed. All
// operands are copied before r is written, so the result may overwrite an operand.
ZeqStatus vcdiv_cout_rare(const Zeq32fc* pa, const Zeq32fc* pb, Zeq32fc* r) {
    constexpr auto& c = vcdiv_rare;
    const float ar = pa->re, ai = pa->im, br = pb->re, bi = pb->im;
    const bool any_special = is_special(ar) || is_special(ai) || is_special(br) || is_special(bi);
    const bool b_zero = br == c.zero && bi == c.zero, a_zero = ar == c.zero && ai == c.zero;
    const bool a_inf = is_inf(ar) || is_inf(ai), b_inf = is_inf(br) || is_inf(bi);
    // Only the rows with a zero divisor use s; it takes the sign of br even when that is -0, which
    // then gives -inf.
    const float s = with_sign_of(c.infinity, br);
    float re, im;
    ZeqStatus status = ok;
    if (!any_special && b_zero && a_zero) {
        // Both brackets are sums of signed zeros, and zero times infinity makes each part NaN.
        re = mul(add(mul(ar, br), mul(ai, bi)), c.infinity);
        im = mul(mul(ai, br) - mul(ar, bi), c.infinity);
    } else if (!any_special && b_zero) {
        // A nonzero part becomes a signed infinity, a zero part NaN: (3 + 0i) / (0 + 0i) gives inf
        // and NaN.
        re = mul(ar, s);
        im = mul(ai, s);
    } else if (!any_special) {
        const double dr = ar, di = ai, er = br, ei = bi;
        const double d = er * er + ei * ei;
        // Unlike the lanes, each numerator is divided by d directly instead of being multiplied by
        // a rounded reciprocal.
        const double qr = (dr * er + di * ei) / d, qi = (di * er - dr * ei) / d;
        re = float(qr);
        im = float(qi);
        // The decision uses the double quotients, not re and im: 2^100 / 2^-100 is 2^200, which
        // counts as overflow even where the rounding mode stores the largest float.
        if (overflows_float(qr) || overflows_float(qi)) status = overflow;
    } else if (b_zero && a_inf) {
        re = mul(ar, s);
        im = mul(ai, s);
    } else if (b_zero) {
        // With a zero divisor and no infinity in a, a special operand can only be a NaN in a, so
        // this product is NaN for both parts.
        re = im = mul(ar, ai);
    } else if (b_inf && !is_special(ar) && !is_special(ai)) {
        const float C = direction(br), D = direction(bi);
        float x = ar, y = ai;
        // Both directions unit and both parts from 2^81 up: scaled down so that the brackets stay finite.
        if (C != c.zero && D != c.zero && exponent_field(x) >= 208 && exponent_field(y) >= 208) {
            // Infinity times the zero below would be NaN instead of a signed zero. Both parts
            // shrink by the same factor and stay normal, so the sign of the bracket is unchanged.
            // When only one part reaches 2^81, the other is far below half the last place of the
            // largest float, 2^103, and cannot push a round-to-nearest sum over it.
            x = x * c.down48;
            y = y * c.down48;
        }
        // Only the sign of each finite bracket matters, as the result is a signed zero: (1 + 2i) /
        // (-inf + 0i) gives -0 in both parts.
        re = add(mul(x, C), mul(y, D)) * c.zero;
        im = (mul(y, C) - mul(x, D)) * c.zero;
    } else if (b_inf) {
        // A special part of a makes each bracket infinite or NaN, and the factor zero turns either
        // into NaN.
        const float A = boxed(ar), B = boxed(ai), C = boxed(br), D = boxed(bi);
        re = mul(add(mul(A, C), mul(B, D)), c.zero);
        im = mul(mul(B, C) - mul(A, D), c.zero);
    } else if (a_inf && (is_nan(br) || is_nan(bi))) {
        // The NaN in b enters both brackets, so both parts come out NaN.
        const float A = boxed(ar), B = boxed(ai), C = boxed(br), D = boxed(bi);
        re = mul(add(mul(A, C), mul(B, D)), c.infinity);
        im = mul(mul(B, C) - mul(A, D), c.infinity);
    } else if (a_inf) {
        const float A = direction(ar), B = direction(ai);
        // The finite divisor rotates the direction of a: (inf + 0i) / (2 + 3i) gives 2 * inf = inf
        // and -3 * inf = -inf. A bracket that cancels to zero gives NaN, as the imaginary part of
        // (inf + inf i) / (1 + 1i) does.
        re = mul(add(mul(br, A), mul(bi, B)), c.infinity);
        im = mul(mul(br, B) - mul(bi, A), c.infinity);
    } else {
        // What remains has a NaN and no infinity. Each part uses all four operands, so the NaN
        // reaches both.
        const float A = boxed(ar), B = boxed(ai), C = boxed(br), D = boxed(bi);
        re = add(mul(A, C), mul(B, D));
        im = mul(B, C) - mul(A, D);
    }
    r->re = re;
    r->im = im;
    return status;
}

// ---- double ----------------------------------------------------------------------------------------------

// High accuracy: numerators from exact products summed in double-double, the denominator br^2 + bi^2 as a
// pair from the split parts, and its reciprocal R + Rl from one true division refined by one step. Parts
// below 2^-459 or from about 2^471.25 up (zeros, infinities and NaNs among them) go to the handler.

constexpr struct {
    std::uint32_t magnitude, offset;
    std::int32_t bound;
    double splitter, one;
} vzdiv_data_zDiv = {
    .magnitude = 0x7FFFFFFF,
    .offset = 0xA3400000,                 // high words below 0x23400000 wrap to the top
    .bound = std::int32_t(0xBA2306FD),    // high words above 0x5D6306FD, and the wrapped ones
    .splitter = f64(0x41A0000002000000),  // 2^27 + 1
    .one = f64(0x3FF0000000000000),
};

// One signed comparison tests both ends of the range. A high word of 0x23400000 becomes
// 0x80000000, the smallest signed value, and passes; 0x233FFFFF wraps to 0x7FFFFFFF and is
// flagged. 1.0, with 0x3FF00000, becomes 0x9CB00000, below the bound, and passes. The sign is
// masked off first so that negative parts are tested by magnitude.
[[gnu::always_inline]] inline unsigned out_of_range(f64x4 v) {
    constexpr auto& c = vzdiv_data_zDiv;
    const u32x4 h = as<u32x4>(high_words(v)) & c.magnitude;
    return lane_bits(as<i32x4>(h - c.offset) > c.bound);
}

// The high 26 bits of x: t - (t - x) in the kernel, t + (x - t) in the handler (t = (2^27 + 1) x).
template <class T>
[[gnu::always_inline]] inline T high_part(T x) {
    const T t = x * vzdiv_data_zDiv.splitter;
    // The parentheses carry the method: t - x must be rounded before the second subtraction, and
    // algebraic simplification would return x itself.
    return t - (t - x);
}
template <class T>
[[gnu::always_inline]] inline T high_part_alt(T x) {
    // Equal to the other form in round-to-nearest. In a directed mode x - t and t - x round to
    // different magnitudes, so the two are not interchangeable there.
    const T t = x * vzdiv_data_zDiv.splitter;
    return t + (x - t);
}

template <class T>
using Pair = complex_mul::Pair<T>;

// x1 y1 +- x2 y2 as a head of 26 bits and a tail.
template <bool minus, bool alt, class T>
[[gnu::always_inline]] inline Pair<T> numerator(T x1, T y1, T x2, T y2) {
    using namespace complex_mul;
    // The splits let the rounding error of each product be recovered, which matters when the
    // products nearly cancel. For (1 + 2^-30)^2 - (1 + 2^-29) * 1, the rounded products are equal
    // and S = 0, but the error 2^-60 in E becomes the head; plain arithmetic would give 0.
    const auto sx1 = split3(x1), sy1 = split3(y1), sx2 = split3(x2), sy2 = split3(y2);
    const T p1 = x1 * y1, p2 = x2 * y2;
    const T e1 = product_error(sx1, sy1, p1), e2 = product_error(sx2, sy2, p2);
    const auto [S, s1] = minus ? two_difference(p1, p2) : two_sum(p1, p2);
    const auto [E, s2] = minus ? two_difference(e1, e2) : two_sum(e1, e2);
    const T S2 = S + E;
    const T h = alt ? high_part_alt(S2) : high_part(S2);
    // The tail collects what the head leaves of S2, what S + E lost in rounding, and the two small
    // error terms last.
    return {h, (S2 - h) + (((S - S2) + E) + (s1 + s2))};
}

// 1 / (br^2 + bi^2) as R (26 bits) + Rl.
template <bool alt, class T>
[[gnu::always_inline]] inline Pair<T> reciprocal(const complex_mul::Split3<T>& r, T br, const complex_mul::Split3<T>& i,
                                                 T bi) {
    constexpr auto& c = vzdiv_data_zDiv;
    // Only the squares of the high parts are formed here, and eD holds just the error of their
    // sum, so those squares themselves have to be exact.
    const auto [D0, eD] = complex_mul::two_sum(r.h * r.h, i.h * i.h);
    // The rest of each square comes from br^2 - h^2 = (h + br)(br - h), with m + l as br - h. With
    // h = 2 and br = 2.5: 4 + 4.5 * 0.5 = 6.25.
    const T rho = (r.h + br) * (r.m + r.l) + (i.h + bi) * (i.m + i.l);
    const T Dh = alt ? high_part_alt(D0) : high_part(D0);
    const T Dl = (D0 - Dh) + (eD + rho);
    // R and Dh are both cut to short heads so that Dh * R in the next line is exact and e is the
    // true residual of R.
    const T R = high_part(c.one / Dh);
    const T e = (c.one - Dh * R) - Dl * R;
    // The exact reciprocal is R / (1 - e) = R (1 + e + e^2 + ...); the correction keeps the terms
    // e and e^2.
    return {R, ((c.one + e) * e) * R};
}

// The product of the two short heads is exact, and the small terms are summed before they meet it,
// so the last addition dominates the rounding error.
template <class T>
[[gnu::always_inline]] inline T times(const Pair<T>& n, const Pair<T>& r) {
    return n.hi * r.hi + (n.lo * r.hi + (n.hi * r.lo + n.lo * r.lo));
}

// Both parts share one reciprocal. For operands within the range test, |a / b| stays near 2^930 at
// most, so an unflagged lane needs no overflow report. A zero in any part is flagged as well, so a
// purely real divisor takes the handler.
[[gnu::always_inline]] inline Lanes2<f64x4> zdiv_high(f64x4 ar, f64x4 ai, f64x4 br, f64x4 bi) {
    const Pair<f64x4> N = numerator<false, false>(ar, br, ai, bi);
    const Pair<f64x4> M = numerator<true, false>(ai, br, ar, bi);
    const Pair<f64x4> R = reciprocal<false>(complex_mul::split3(br), br, complex_mul::split3(bi), bi);
    const unsigned special = out_of_range(ar) | out_of_range(ai) | out_of_range(br) | out_of_range(bi);
    return {.first = times(N, R), .second = times(M, R), .special = special};
}

// Takes a true division for the reciprocal, where the float counterpart uses an estimate. The
// squares bound the divisor: a part of 2^512 squares beyond the largest double.
[[gnu::always_inline]] inline Lanes2<f64x4> zdiv_fast(f64x4 ar, f64x4 ai, f64x4 br, f64x4 bi) {
    const f64x4 d = br * br + bi * bi;
    const f64x4 r = vzdiv_data_zDiv.one / d;
    return {.first = (ar * br + ai * bi) * r, .second = (ai * br - ar * bi) * r};
}

// ---- the double handler ----------------------------------------------------------------------------------

constexpr struct {
    double one, splitter, zero, minus_one, two53, two_m53, two1023, two_m1022, infinity, down106;
} _jolzDivHATab = {
    .one = f64(0x3FF0000000000000),
    .splitter = f64(0x41A0000002000000),
    .zero = f64(0x0000000000000000),
    .minus_one = f64(0xBFF0000000000000),
    .two53 = f64(0x4340000000000000),
    .two_m53 = f64(0x3CA0000000000000),
    .two1023 = f64(0x7FE0000000000000),
    .two_m1022 = f64(0x0010000000000000),
    .infinity = f64(0x7FF0000000000000),
    .down106 = f64(0x3950000000000000),  // 2^-106
};

// The biased exponent without the sign: 1.0 gives 1023, zeros and subnormals 0, infinities and
// NaNs 2047.
[[gnu::always_inline]] inline int field(double x) {
    return int((bits_of(x) >> 52) & 0x7FF);
}
// Keeps the sign and the 52 fraction bits. f must lie in 0 to 2047, as a larger value would spill
// into the sign bit.
[[gnu::always_inline]] inline double with_field(double x, int f) {
    return f64((bits_of(x) & 0x800FFFFFFFFFFFFF) | std::uint64_t(f) << 52);
}
// Builds the bits directly, so n must lie in -1022 to 1023 for a normal power; -1023 would give
// zero.
[[gnu::always_inline]] inline double power_of_two(int n) {
    return f64(std::uint64_t(n + 1023) << 52);
}
[[gnu::always_inline]] inline bool special_part(double x) {
    return field(x) == 2047;
}

// x = m 2^e with 1 <= |m| < 2 (subnormals through 2^53); a zero keeps m = 0, e = 0.
struct Significand {
    double m;
    int e;
};
[[gnu::always_inline]] inline Significand decompose(double x) {
    // A zero must leave before the exponent test, since its field is also 0. Its exponent means
    // nothing, so callers have to look at m first.
    if (x == 0.0) return {x, 0};
    if (field(x) == 0) {
        const double y = x * _jolzDivHATab.two53;
        // 1076 is the bias 1023 plus the 53 of the scaling. The smallest subnormal 2^-1074 becomes
        // 2^-1021 with field 2, and 2 - 1076 = -1074.
        return {with_field(y, 1023), field(y) - 1076};
    }
    return {with_field(x, 1023), field(x) - 1023};
}

// Infinite or NaN operands: the float table's rows in double, each product with the divisor's part first.
Pair<double> zdiv_nonfinite(double ar, double ai, double br, double bi) {
    // Expects at least one infinite or NaN operand. The returned pair holds the real part in hi
    // and the imaginary part in lo, not a head and a tail.
    constexpr auto& c = _jolzDivHATab;
    const auto direction = [](double x) { return with_sign_of(is_inf(x) ? c.one : c.zero, x); };
    const auto boxed = [](double x) { return special_part(x) || x == c.zero ? x : with_sign_of(c.one, x); };
    const bool b_zero = br == c.zero && bi == c.zero;
    const bool a_inf = is_inf(ar) || is_inf(ai), b_inf = is_inf(br) || is_inf(bi);
    const double s = with_sign_of(c.infinity, br);
    if (b_zero && a_inf) return {mul(ar, s), mul(ai, s)};
    if (b_zero) return {mul(ar, ai), mul(ar, ai)};
    if (b_inf && !special_part(ar) && !special_part(ai)) {
        const double C = direction(br), D = direction(bi);
        double x = ar, y = ai;
        // A field of 1942 means 2^919 and up. As in the float handler, two such parts could
        // overflow the bracket, and infinity times zero would be NaN.
        if (C != c.zero && D != c.zero && field(x) >= 1942 && field(y) >= 1942) {
            x = x * c.down106;
            y = y * c.down106;
        }
        return {add(mul(C, x), mul(D, y)) * c.zero, (mul(C, y) - mul(D, x)) * c.zero};
    }
    const double A = boxed(ar), B = boxed(ai), C = boxed(br), D = boxed(bi);
    if (b_inf) return {mul(add(mul(C, A), mul(D, B)), c.zero), mul(mul(C, B) - mul(D, A), c.zero)};
    if (a_inf && (is_nan(br) || is_nan(bi)))
        return {mul(add(mul(C, A), mul(D, B)), c.infinity), mul(mul(C, B) - mul(D, A), c.infinity)};
    if (a_inf) {
        const double dA = direction(ar), dB = direction(ai);
        return {mul(add(mul(br, dA), mul(bi, dB)), c.infinity), mul(mul(br, dB) - mul(bi, dA), c.infinity)};
    }
    // Reached only with a NaN and no infinity, so both parts are NaN.
    return {add(mul(C, A), mul(D, B)), mul(C, B) - mul(D, A)};
}

// One quotient part from its numerator (x1 y1 +- x2 y2 on significands) and the reciprocal 2^er (R + Rl).
double scaled_quotient(bool minus, Significand x1, Significand y1, Significand x2, Significand y2,
                       const Pair<double>& R, int er, bool& overflowed) {
    constexpr auto& c = _jolzDivHATab;
    // Only the dividend's parts are tested: the caller has already dealt with zero divisor parts
    // and with a zero dividend, so y1 and y2 are nonzero and at least one term remains.
    const bool first = x1.m != c.zero, second = x2.m != c.zero;
    int e1 = x1.e + y1.e, e2 = x2.e + y2.e;
    double a = x1.m, b = y1.m, d = x2.m, f = y2.m;
    int ref = e1;
    // A zero's exponent must not take part in the comparison below; the term is cleared and the
    // other one sets the reference.
    if (!first) {
        a = b = 0;
        ref = e2;
    } else if (!second) {
        d = f = 0;
    } else if (e1 > e2 + 79) {
        // Significand products lie between 1 and 4, so a term at least 80 exponents lower is under
        // 2^-78 of the other and is dropped. This also bounds the shift below.
        d = f = 0;
    } else if (e2 > e1 + 79) {
        a = b = 0;
        ref = e2;
    } else {
        // Scaling one factor aligns the whole second product with the first: e1 = 5 and e2 = 3
        // multiply f by 2^-2.
        f = f * power_of_two(e2 - e1);
    }
    Pair<double> N = minus ? numerator<true, true>(a, b, d, f) : numerator<false, true>(a, b, d, f);
    // Exact cancellation, as in the imaginary part of (1 + i) / (1 + i). It returns a zero here
    // because a zero has no exponent to normalise by.
    if (N.hi == c.zero) return N.hi * R.hi;
    const int eh = field(N.hi) - 1023;
    const double sN = power_of_two(-eh);
    // Cancellation can leave a very small head; scaling by a power of two brings it back to [1, 2)
    // exactly, and en keeps the shift.
    N = {N.hi * sN, N.lo * sN};
    const int en = ref + eh;
    const double P = N.hi * R.hi;
    // The product is split again so that the short head and the remainder stay apart for the
    // subnormal case below.
    const double Ph = high_part_alt(P);
    const double Pl = P - Ph;
    const double rest = Pl + (N.lo * R.hi + (N.hi * R.lo + N.lo * R.lo));
    const double q = Ph + rest;
    const int eq = field(q) - 1023;
    const double s = power_of_two(-eq);
    const double v = s * q, vh = s * Ph, vl = s * rest;
    // From here the quotient is v * 2^E with 1 <= |v| < 2, and E alone selects how it is
    // assembled.
    const int E = en + er + eq;
    if (E >= 1024) {
        // Set but never cleared, so one flag can serve both parts.
        overflowed = true;
        // The multiplication overflows for real, which lets the rounding mode choose between
        // infinity and the largest finite number.
        return (v * c.two1023) * c.two1023;
    }
    // In the normal range writing the exponent is exact, so the rounding of q is the last one.
    if (E >= -1022) return with_field(v, E + 1023);
    if (E >= -1035) {
        // For E from -1035 to -1023 the result is subnormal and rounding q again would round
        // twice. The short head reaches its place exactly, the tail is rounded once to the
        // subnormal grid, and their sum adds no further error.
        const double t = power_of_two(E + 53);
        return (vh * t) * c.two_m53 + (vl * t) * c.two_m53;
    }
    // The field E + 1076 runs from 1 to 40, so the intermediate is normal and the factor 2^-53
    // does the rounding into the subnormal range. For E = -1074: v * 2^-1021 * 2^-53 = v *
    // 2^-1074.
    if (E >= -1075) return with_field(v, E + 1076) * c.two_m53;
    // Too small for the subnormal grid: the underflow yields a signed zero or the smallest
    // subnormal, by rounding mode.
    return (v * c.two_m1022) * c.two_m1022;
}

ZeqStatus vzdiv_cout_rare(const Zeq64fc* pa, const Zeq64fc* pb, Zeq64fc* r) {
    constexpr auto& c = _jolzDivHATab;
    // Multiplying by one keeps ordinary values but quiets signalling NaNs and, under
    // denormals-are-zero, turns subnormals into signed zeros, so that the bit tests below see the
    // same operands as the arithmetic.
    const double ar = pinned_mul(pa->re, c.one), ai = pinned_mul(pa->im, c.one);
    const double br = pinned_mul(pb->re, c.one), bi = pinned_mul(pb->im, c.one);
    if (special_part(ar) || special_part(ai) || special_part(br) || special_part(bi)) {
        const auto q = zdiv_nonfinite(ar, ai, br, bi);
        r->re = q.hi;
        r->im = q.lo;
        return ok;
    }
    const bool br_zero = br == c.zero, bi_zero = bi == c.zero, ar_zero = ar == c.zero, ai_zero = ai == c.zero;
    if (br_zero && bi_zero) {
        if (ar_zero && ai_zero) {
            // 0 / 0 gives NaN in both parts, as zero times infinity; nothing is reported.
            r->re = mul(add(mul(ar, br), mul(ai, bi)), c.infinity);
            r->im = mul(mul(ai, br) - mul(ar, bi), c.infinity);
        } else {
            const double s = with_sign_of(c.infinity, br);
            r->re = mul(ar, s);
            r->im = mul(ai, s);
        }
        return ok;
    }
    // With a zero part in b or a zero dividend the quotient reduces to single divisions, each
    // rounded once. The general path also depends on these cases having left.
    if (br_zero || bi_zero || (ar_zero && ai_zero)) {
        double re, im;
        if (ar_zero && ai_zero) {
            // All products are zeros here and serve only to give the result its sign.
            re = add(mul(ar, br), mul(ai, bi));
            im = mul(ai, br) - mul(ar, bi);
        } else if (br_zero) {
            // Dividing by i bi swaps the parts: (6 + 4i) / (0 + 2i) has real part 4 / 2 = 2 and
            // imaginary part 6 / -2 = -3.
            re = ai_zero ? add(mul(ar, br), mul(ai, bi)) : ai / bi;
            // The divisor is negated rather than the quotient, so that a directed rounding acts on
            // the final sign.
            im = ar_zero ? mul(ai, br) - mul(ar, bi) : ar / (bi * c.minus_one);
        } else {
            re = ar_zero ? add(mul(ar, br), mul(ai, bi)) : ar / br;
            im = ai_zero ? mul(ai, br) - mul(ar, bi) : ai / br;
        }
        r->re = re;
        r->im = im;
        // Only the quotients can overflow; the products hold a zero factor.
        using complex_mul::quotient_overflows;
        const bool re_over = !(ar_zero && ai_zero) && (br_zero ? !ai_zero && quotient_overflows(ai, bi)
                                                               : !ar_zero && quotient_overflows(ar, br));
        const bool im_over = !(ar_zero && ai_zero) && (br_zero ? !ar_zero && quotient_overflows(ar, bi)
                                                               : !ai_zero && quotient_overflows(ai, br));
        return re_over || im_over ? overflow : ok;
    }
    // Splitting off the exponents keeps every later product and square near 1, whatever the
    // operands' range.
    const Significand sar = decompose(ar), sai = decompose(ai), sbr = decompose(br), sbi = decompose(bi);
    // The denominator on significands aligned to one reference exponent.
    double dr = sbr.m, di = sbi.m;
    int ref = sbr.e;
    // Squares double the exponents, so a part at least 40 exponents lower cannot matter: 2^50
    // against 2^5 compares 100 with 89 and drops di.
    if (2 * sbr.e > 2 * sbi.e + 79) {
        di = 0;
    } else if (2 * sbr.e + 79 < 2 * sbi.e) {
        dr = 0;
        ref = sbi.e;
    } else {
        di = di * power_of_two(sbi.e - sbr.e);
    }
    Pair<double> R = reciprocal<true>(complex_mul::split3(dr), dr, complex_mul::split3(di), di);
    const int eR = field(R.hi) - 1023;
    R = {R.hi * power_of_two(-eR), R.lo * power_of_two(-eR)};
    // For b = 3 + 4i, dr = 1.5 and di = 2 with ref = 1, so the denominator is 6.25 and its
    // reciprocal 0.16 = 1.28 * 2^-3. Then er = -3 - 2 = -5, and 1.28 / 32 = 0.04 = 1/25.
    const int er = eR - 2 * ref;
    bool overflowed = false;
    r->re = scaled_quotient(false, sar, sbr, sai, sbi, R, er, overflowed);
    // Same reciprocal and flag as the real part, so an overflow in either part reports for the
    // element.
    r->im = scaled_quotient(true, sai, sbr, sar, sbi, R, er, overflowed);
    return overflowed ? overflow : ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_cDiv_J7HAynn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r, int n) {
    return complex_loop<cdiv_high, vcdiv_cout_rare, {.per_pass = 8}>(complex_sources(a, b, r), n);
}
// The range test sends many ordinary elements to the handler, such as those with one zero part, so
// the handler's results have to hold the same accuracy as the lanes.
ZeqStatus own_zeqs_zDiv_J7HAynn(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r, int n) {
    return complex_loop<zdiv_high, vzdiv_cout_rare, {.per_pass = 4}>(complex_sources(a, b, r), n);
}
// Without a handler, lane results are stored as computed and no overflow is reported.
ZeqStatus own_zeqs_zDiv_J7EPnnn(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r, int n) {
    return complex_loop<zdiv_fast, no_handler, {.per_pass = 4}>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_cDiv_J7EPnnn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r, int n) {
    return complex_loop<cdiv_fast, no_handler, {.per_pass = 8}>(complex_sources(a, b, r), n);
}
}

}  // namespace zeq
