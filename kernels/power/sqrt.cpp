// Square root of real arrays.
//
// Double: y close to 1/sqrt(x) from the float estimate (root_seed.h), then sqrt(x) = x y (1 - e)^(-1/2)
// with e = 1 - x y^2, the series in e to degree 2 (enhanced performance) or 4. High accuracy splits x so that
// the leading product y x_hi is exact. Float: the estimate r of 1/sqrt(x) times x, refined by no step
// (enhanced performance), one Newton step, or a coupled Newton step and a residual correction.
//
// Elements that are not positive normal numbers go to the handlers, and so do those for which the vector
// path would leave the normal range: from 2^1022 (double) or 2^126 (float, high accuracy) on, where y^2
// would, and below 2^-970 (double, high accuracy), where the low part of the split x would. The handlers
// reduce to a in [1, 4), refine a table seed by Newton steps and a residual correction in double precision,
// and report negative arguments (status 19).
#include "kernels/frame/vector_frame.h"
#include "kernels/power/root_seed.h"
#include "kernels/power/rsqrt_seeds.h"

namespace zeq {

namespace {

// ---- double -------------------------------------------------------------------------------------------

// Lanes outside 0x00100000..0x7FCFFFFF in the high word: zeros, negatives, subnormals, infinities, NaNs,
// and x >= 2^1022. High accuracy keeps only 0x03500000..0x7FCFFFFF: below 2^-970 the low part of its split
// x can be subnormal, and flush-to-zero would drop it.
constexpr std::uint32_t special_offset = 0x80100000;
constexpr std::int32_t special_limit = std::int32_t(0xFFBFFFFF);
constexpr std::uint32_t high_special_offset = 0x83500000;
constexpr std::int32_t high_special_limit = std::int32_t(0xFC7FFFFF);

[[gnu::always_inline]] inline unsigned dsqrt_special(f64x4 x) {
    return wrapped_above(x, special_offset, special_limit);
}

[[gnu::always_inline]] inline Lanes<f64x4> dsqrt_fast(f64x4 x) {
    constexpr auto& c = root_series_ep_data;
    const f64x4 r = root_seed(x);
    const f64x4 e = c.one - (r * r) * x;
    const f64x4 P = (c.c2 * e + c.c1) * e + c.c0;
    return {.value = (x * P) * r, .special = dsqrt_special(x)};
}

[[gnu::always_inline]] inline Lanes<f64x4> dsqrt_low(f64x4 x) {
    constexpr auto& c = root_series_data;
    const f64x4 y = root_seed(x);
    const f64x4 q = y * y;
    const f64x4 e = c.one - q * x;
    const f64x4 P = horner(e, c.one, c.c1, c.c2, c.c3, c.c4);
    return {.value = (x * P) * y, .special = dsqrt_special(x)};
}

// y x_hi and y y are exact (y has 24 significant bits, x_hi 26), so is 1 - q x_hi; the result adds the
// small terms to the exact leading one.
[[gnu::always_inline]] inline Lanes<f64x4> dsqrt_high(f64x4 x) {
    constexpr auto& c = root_series_data;
    const f64x4 y = root_seed(x);
    const f64x4 x_hi = as<f64x4>(as<i64x4>(x) & std::int64_t(c.split_mask));
    const f64x4 x_lo = x - x_hi;
    const f64x4 q = y * y;
    const f64x4 e = (c.one - q * x_hi) - q * x_lo;
    const f64x4 P = horner(e, c.c1, c.c2, c.c3, c.c4) * e;
    return {.value = y * x_hi + (y * x_lo + x * (P * y)),
            .special = wrapped_above(x, high_special_offset, high_special_limit)};
}

constexpr struct {
    double subnormal_scale, zero, half, split;
} _joldSqrtHATab = {
    .subnormal_scale = f64(0x4C70000000000000),  // 2^200
    .zero = f64(0x0000000000000000),
    .half = f64(0x3FE0000000000000),
    .split = f64(0x41A0000002000000),  // 2^27 + 1
};

// sqrt(x) for a finite x > 0 scaled into the normal range by 2^(2k): three coupled Newton steps from the
// seed, then the residual a - g^2 with g split so that g_hi^2 is exact.
[[gnu::always_inline]] inline double dsqrt_scalar(double xs, int k) {
    constexpr auto& t = _joldSqrtHATab;
    const SeedReduction s = reduce_for_seed(xs);
    const double scale = power_of_two(s.half - k);
    const auto [g, h] = coupled_newton(s.a, s.seed);
    const auto [g_hi, g_lo] = split(g, t.split);
    const double res = ((s.a - g_hi * g_hi) - (g_hi * g_lo) * 2.0) - g_lo * g_lo;
    const double z = g + res * h;
    return z * scale;
}

ZeqStatus vdsqrt_cout_rare(const double* px, double* result) {
    constexpr auto& t = _joldSqrtHATab;
    const double x = *px;
    const std::uint64_t X = bits_of(x);
    const bool negative = X >> 63;
    if ((X & 0x7FF0000000000000) == 0x7FF0000000000000) {
        if (negative && (X & 0x000FFFFFFFFFFFFF) == 0) {
            *result = opaque(t.zero) / t.zero;  // the default NaN
            return domain;
        }
        *result = x + x;  // +inf, or the NaN made quiet
        return ok;
    }
    if (x == t.zero) {  // a subnormal too under denormals-are-zero: the zero of its sign, as the arithmetic reads it
        *result = f64(X & 0x8000000000000000);
        return ok;
    }
    if (negative) {
        *result = opaque(t.zero) / t.zero;
        return domain;
    }
    const bool subnormal = (X & 0x7FF0000000000000) == 0;
    *result = subnormal ? dsqrt_scalar(x * t.subnormal_scale, 100) : dsqrt_scalar(x, 0);
    return ok;
}

// ---- float --------------------------------------------------------------------------------------------

// Lanes outside 0x00800000..0x7F7FFFFF: zeros, negatives, subnormals, infinities, NaNs. High accuracy also
// sends x >= 2^126 (0x7E800000 and above), where x r^2 would lose the normal range under flush-to-zero, and
// x < 2^-100 (below 0x0D800000), where the residual x - s1^2 can be subnormal.
constexpr struct {
    float half, residual_scale, residual_unscale, root_scale;
    std::uint32_t special_offset, high_special_offset;
    std::int32_t special_limit, high_special_limit;
    std::uint32_t scaled_bottom, scaled_top;
} vssqrt_data = {
    .half = f32(0x3F000000),
    .residual_scale = f32(0x4B800000),    // 2^24
    .residual_unscale = f32(0x33800000),  // 2^-24
    .root_scale = f32(0x45800000),        // 2^12
    .special_offset = 0x80800000,
    .high_special_offset = 0x8D800000,
    .special_limit = std::int32_t(0xFEFFFFFF),       // b up to 0x7F7FFFFF
    .high_special_limit = std::int32_t(0xF0FFFFFF),  // b from 0x0D800000 up to 0x7E7FFFFF
    .scaled_bottom = 0x00800000,
    .scaled_top = 0x0D800000,
};

[[gnu::always_inline]] inline Lanes<f32x8> ssqrt_fast(f32x8 x) {
    constexpr auto& c = vssqrt_data;
    return {.value = x * approx_rsqrt(x), .special = wrapped_above(x, c.special_offset, c.special_limit)};
}

[[gnu::always_inline]] inline Lanes<f32x8> ssqrt_low(f32x8 x) {
    constexpr auto& c = vssqrt_data;
    const f32x8 r = approx_rsqrt(x);
    const f32x8 s = x * r;
    const f32x8 h = c.half * r;
    const f32x8 d = c.half - s * h;
    return {.value = s * d + s, .special = wrapped_above(x, c.special_offset, c.special_limit)};
}

// A coupled Newton step for the root s and the half reciprocal h, then the residual of s corrected by h.
// The residual e = x - s1^2 is exact (s1^2 lies within a factor 2 of x); below 2^-100 it is formed 2^24
// larger, from x 2^24 and s1 2^12, and h1 is taken 2^24 smaller. Every scaling is exact and h1 e is normal,
// so the result has the same bits, and flush-to-zero cannot drop the residual.
template <bool scaled>
[[gnu::always_inline]] inline f32x8 ssqrt_high_value(f32x8 x) {
    constexpr auto& c = vssqrt_data;
    const f32x8 r = approx_rsqrt(x);
    const f32x8 s = x * r;
    const f32x8 h = c.half * r;
    const f32x8 d = c.half - s * h;
    const f32x8 s1 = s * d + s;
    const f32x8 h1 = h * d + h;
    if constexpr (scaled) {
        const f32x8 s1_up = s1 * c.root_scale;
        const f32x8 e_up = x * c.residual_scale - s1_up * s1_up;
        return (h1 * c.residual_unscale) * e_up + s1;
    } else {
        const f32x8 e = x - s1 * s1;
        return h1 * e + s1;
    }
}

[[gnu::always_inline]] inline Lanes<f32x8> ssqrt_high(f32x8 x) {
    constexpr auto& c = vssqrt_data;
    return {.value = ssqrt_high_value<false>(x),
            .special = wrapped_above(x, c.high_special_offset, c.high_special_limit)};
}

ZeqStatus vssqrt_cout_rare(const float* px, float* result) {
    constexpr auto& t = _joldSqrtHATab;
    const float x = *px;
    const std::uint32_t b = bits_of(x);
    if (b - vssqrt_data.scaled_bottom < vssqrt_data.scaled_top - vssqrt_data.scaled_bottom) {
        *result = ssqrt_high_value<true>(splat<f32x8>(x))[0];  // only high accuracy sends these
        return ok;
    }
    const bool negative = b >> 31;
    if ((b & 0x7F800000) == 0x7F800000) {
        if (!negative || (b & 0x007FFFFF) != 0) {
            *result = x + x;
            return ok;
        }
        *result = float(opaque(t.zero) / t.zero);
        return domain;
    }
    const double xd = x;
    if (xd == t.zero) {  // a subnormal too under denormals-are-zero: the zero of its sign
        *result = f32(b & 0x80000000);
        return ok;
    }
    if (negative) {
        *result = float(opaque(t.zero) / t.zero);
        return domain;
    }
    const bool subnormal = (b & 0x7F800000) == 0;
    const double xs = subnormal ? xd * t.subnormal_scale : xd;
    const int k = subnormal ? 100 : 0;
    const SeedReduction s = reduce_for_seed(xs);
    const double scale = power_of_two(s.half - k);
    const auto [g, h] = coupled_newton(s.a, s.seed);
    const auto [g_hi, g_lo] = split(g, t.split);
    const double res = ((t.zero - g_hi) - g_lo * 2.0) * g_hi + (s.a - g_lo * g_lo);
    const double y = g + res * h;
    *result = float(y * scale);
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dSqrt_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dsqrt_high, vdsqrt_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dSqrt_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dsqrt_low, vdsqrt_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dSqrt_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dsqrt_fast, vdsqrt_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sSqrt_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<ssqrt_high, vssqrt_cout_rare, {.per_pass = 16, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sSqrt_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<ssqrt_low, vssqrt_cout_rare, {.per_pass = 16, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sSqrt_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<ssqrt_fast, vssqrt_cout_rare, {.per_pass = 16, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
}

}  // namespace zeq
