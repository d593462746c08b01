// Reciprocal square root of real arrays.
//
// Double: y close to 1/sqrt(x) from the float estimate (root_seed.h), then 1/sqrt(x) = y (1 - e)^(-1/2)
// with e = 1 - x y^2, the series in e to degree 2 (enhanced performance) or 4; high accuracy splits x so
// that e is nearly exact and adds the correction to y in one rounding. Float: the estimate itself
// (enhanced performance), one Newton step, or a shortened estimate whose square is exact and the series to
// degree 3.
//
// Elements outside the vector range go to the handlers: zeros (status 18), negatives (19), infinities,
// NaNs, subnormals and, for double, x below 2^-1020 (2^-970 at high accuracy) or from 2^1022 on, where y^2
// or the low part of x would leave the normal range. They reduce x to a in [1, 4), take a 13-bit seed, whose
// square is exact, and sum the series to degree 8 with compensated products.
#include "kernels/frame/vector_frame.h"
#include "kernels/power/root_seed.h"
#include "kernels/power/rsqrt_seeds.h"

namespace zeq {

namespace {

constinit const double rsqrt_seeds_13bit[65] = {
#include "kernels/power/tables/rsqrt_seeds_13bit.inc"
};

// ---- double -------------------------------------------------------------------------------------------

struct InvSqrtRange {
    std::uint32_t offset;
    std::int32_t limit;
};
// High words 0x00300000..0x7FCFFFFF (2^-1020 <= x < 2^1022) and 0x03500000..0x7FCFFFFF (2^-970 <= x).
constexpr InvSqrtRange plain_range = {0x80300000, std::int32_t(0xFF9FFFFF)};
constexpr InvSqrtRange high_range = {0x83500000, std::int32_t(0xFC7FFFFF)};

[[gnu::always_inline]] inline Lanes<f64x4> dinvsqrt_fast(f64x4 x) {
    constexpr auto& c = root_series_ep_data;
    const f64x4 y = root_seed(x);
    const f64x4 e = c.one - (y * y) * x;
    const f64x4 P = (c.c2 * e + c.c1) * e + c.c0;
    return {.value = P * y, .special = wrapped_above(x, plain_range.offset, plain_range.limit)};
}

[[gnu::always_inline]] inline Lanes<f64x4> dinvsqrt_low(f64x4 x) {
    constexpr auto& c = root_series_data;
    const f64x4 y = root_seed(x);
    const f64x4 e = c.one - (y * y) * x;
    const f64x4 P = horner(e, c.one, c.c1, c.c2, c.c3, c.c4);
    return {.value = P * y, .special = wrapped_above(x, plain_range.offset, plain_range.limit)};
}

// q = y y is exact and q x_hi is rounded once, so 1 - q x_hi is exact; x_lo enters only through q x_lo.
[[gnu::always_inline]] inline Lanes<f64x4> dinvsqrt_high(f64x4 x) {
    constexpr auto& c = root_series_data;
    const f64x4 y = root_seed(x);
    const f64x4 x_hi = as<f64x4>(as<i64x4>(x) & std::int64_t(c.split_mask));
    const f64x4 x_lo = x - x_hi;
    const f64x4 q = y * y;
    const f64x4 e = (c.one - q * x_hi) - q * x_lo;
    const f64x4 P = horner(e, c.c1, c.c2, c.c3, c.c4) * e;
    return {.value = P * y + y, .special = wrapped_above(x, high_range.offset, high_range.limit)};
}

// The handlers' constants after the seeds. d2..d8 are close to 3/8, 5/16, 35/128, 63/256, 231/1024,
// 429/2048, 6435/32768: the series (1 - e)^(-1/2) - 1 - e/2.
constexpr struct {
    double splitter, subnormal_scale, zero, one, half;
    double d2, d3, d4, d5, d6, d7, d8;
} _joldInvSqrtHATab = {
    .splitter = f64(0x41A0000000000000),         // 2^27
    .subnormal_scale = f64(0x43B0000000000000),  // 2^60
    .zero = f64(0x0000000000000000),
    .one = f64(0x3FF0000000000000),
    .half = f64(0x3FE0000000000000),
    .d2 = f64(0x3FD8000000000001),  // 0.37500000000000006
    .d3 = f64(0x3FD400000000138B),  // 0.3125000000002777
    .d4 = f64(0x3FD17FFFFFFE2A26),  // 0.273437499993323
    .d5 = f64(0x3FCF7FFFEC1426E4),  // 0.24609374072343038
    .d6 = f64(0x3FCCE000C07A3B3E),  // 0.2255860271293048
    .d7 = f64(0x3FCAD28A9E3226DF),  // 0.20955021595391707
    .d8 = f64(0x3FC91A80BFBF8B2A),  // 0.19612130511003417
};

// 1/sqrt(xs) 2^s for a positive normal xs: xs = a 2^(E - p) with a in [1, 4); the 13-bit seed y0 of a has
// an exact square, so e = 1 - a y0^2 comes out nearly exact from a split a, and y0 (1 + e/2 + Q) is summed
// with the rounding error of y0 + y0 e/2 carried along.
[[gnu::always_inline]] inline double inv_sqrt_scalar(double xs, int s) {
    constexpr auto& t = _joldInvSqrtHATab;
    const std::uint64_t X = bits_of(xs);
    const int E = int((X >> 52) & 0x7FF) - 1023;
    const int p = E & 1;
    const double m = f64((X & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
    const double a = p ? m + m : m;
    const double scale = power_of_two(s - (E - p) / 2);
    const double y0 = rsqrt_seeds_13bit[seed_row(m) + 32 * p];
    const auto [a_hi, a_lo] = split(a, t.splitter);
    const double q0 = y0 * y0;
    const double u = t.one - q0 * a_hi;
    const double w = q0 * a_lo;
    const double e = u - w;
    double Q = horner(e, t.d2, t.d3, t.d4, t.d5, t.d6, t.d7, t.d8) * e;
    Q = Q * e;
    const auto [u_hi, u_lo] = split(u, t.splitter);
    const double hy = y0 * t.half;
    const double d = hy * u_hi;
    const double S = y0 + d;
    Q = Q - t.half * (w - u_lo);
    const double err = d + (y0 - S);
    const double z = (err + y0 * Q) + S;
    return z * scale;
}

ZeqStatus vdinvsqrt_cout_rare(const double* px, double* result) {
    constexpr auto& t = _joldInvSqrtHATab;
    const double x = *px;
    const std::uint64_t X = bits_of(x);
    if ((X & 0x7FF0000000000000) == 0x7FF0000000000000) {
        if ((X & 0x000FFFFFFFFFFFFF) == 0 && (X >> 63)) {
            *result = opaque(x) / x;  // the default NaN
            return domain;
        }
        *result = (X & 0x000FFFFFFFFFFFFF) == 0 ? opaque(t.zero) / x : opaque(x) / x;  // +0, or the NaN made quiet
        return ok;
    }
    const bool subnormal = (X & 0x7FF0000000000000) == 0;
    const double xs = subnormal ? x * t.subnormal_scale : x;
    if (!(xs > t.zero)) {
        if (xs < t.zero) {
            *result = opaque(t.zero) / t.zero;
            return domain;
        }
        *result = opaque(t.one) / x;  // +inf for +0, -inf for -0
        return singularity;
    }
    *result = inv_sqrt_scalar(xs, subnormal ? 30 : 0);
    return ok;
}

// ---- float --------------------------------------------------------------------------------------------

// Lanes outside 0x00800000..0x7F7FFFFF (b up to 0x7E7FFFFF at high accuracy, where x rh^2 would lose the
// normal range under flush-to-zero).
constexpr struct {
    std::uint32_t special_offset;
    std::int32_t special_limit, high_special_limit;
    float one;
    std::int32_t shortening_mask;
    float b3, b2, b1, three, minus_half;
} vsinvsqrt_data = {
    .special_offset = 0x80800000,
    .special_limit = std::int32_t(0xFEFFFFFF),
    .high_special_limit = std::int32_t(0xFDFFFFFF),
    .one = f32(0x3F800000),
    .shortening_mask = std::int32_t(0xFFFF8000),  // the top 8 fraction bits: rh rh is exact
    .b3 = f32(0xBEA00000),                        // -5/16
    .b2 = f32(0x3EC00000),                        // 3/8
    .b1 = f32(0xBF000000),                        // -1/2
    .three = f32(0x40400000),
    .minus_half = f32(0xBF000000),
};

[[gnu::always_inline]] inline Lanes<f32x8> sinvsqrt_fast(f32x8 x) {
    constexpr auto& c = vsinvsqrt_data;
    return {.value = approx_rsqrt(x), .special = wrapped_above(x, c.special_offset, c.special_limit)};
}

// 1/2 r (3 - x r^2): one Newton step.
[[gnu::always_inline]] inline Lanes<f32x8> sinvsqrt_low(f32x8 x) {
    constexpr auto& c = vsinvsqrt_data;
    const f32x8 r = approx_rsqrt(x);
    const f32x8 t = (r * x) * r - c.three;
    return {.value = (r * c.minus_half) * t, .special = wrapped_above(x, c.special_offset, c.special_limit)};
}

// rh (1 - e/2 + 3e^2/8 - 5e^3/16) with e = x rh^2 - 1, the start shortened so that rh^2 is exact.
[[gnu::always_inline]] inline Lanes<f32x8> sinvsqrt_high(f32x8 x) {
    constexpr auto& c = vsinvsqrt_data;
    const f32x8 rh = as<f32x8>(as<i32x8>(approx_rsqrt(x)) & c.shortening_mask);
    const f32x8 e = (rh * rh) * x - c.one;
    const f32x8 q = (c.b3 * e + c.b2) * e + c.b1;
    return {.value = (q * e) * rh + rh, .special = wrapped_above(x, c.special_offset, c.high_special_limit)};
}

ZeqStatus vsinvsqrt_cout_rare(const float* px, float* result) {
    constexpr auto& t = _joldInvSqrtHATab;
    const float x = *px;
    const std::uint32_t b = bits_of(x);
    if ((b & 0x7F800000) == 0x7F800000) {
        if ((b & 0x007FFFFF) != 0) {
            *result = opaque(x) / x;  // the NaN made quiet
            return ok;
        }
        if (b >> 31) {
            *result = opaque(x) / x;  // the default NaN
            return domain;
        }
        *result = float(opaque(t.zero) / double(x));
        return ok;
    }
    const double xd = x;
    if (xd < t.zero) {
        *result = float(opaque(t.zero) / t.zero);
        return domain;
    }
    if (xd == t.zero) {
        *result = float(opaque(t.one) / xd);
        return singularity;
    }
    *result = float(inv_sqrt_scalar(xd, 0));
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dInvSqrt_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dinvsqrt_high, vdinvsqrt_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dInvSqrt_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dinvsqrt_low, vdinvsqrt_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dInvSqrt_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dinvsqrt_fast, vdinvsqrt_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sInvSqrt_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sinvsqrt_high, vsinvsqrt_cout_rare, {.per_pass = 16, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sInvSqrt_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sinvsqrt_low, vsinvsqrt_cout_rare, {.per_pass = 16, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sInvSqrt_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sinvsqrt_fast, vsinvsqrt_cout_rare, {.per_pass = 16, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
}

}  // namespace zeq
