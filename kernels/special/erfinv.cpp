// erfinv(x), the y with erf(y) = x, of real arrays.
//
// erfinv(x) = x R(w) with w = 1 - |x| and R(w) = erfinv(1 - w)/(1 - w), smooth from sqrt(pi)/2 at w = 1 to
// about 5.86 at w = 2^-53. The segment of w within its binade (a quarter at double high and low accuracy, a
// sixteenth at double enhanced performance and float enhanced performance, an eighth at float high and low
// accuracy) selects a row of coefficients, found from w's pattern by a shift and a subtraction, and the
// polynomial is evaluated at w's offset from the segment's centre. The sign comes from the final product
// with x, so erfinv(-x) = -erfinv(x). High accuracy carries the rounding error of w = 1 - |x| into the
// offset and forms the leading product from 26-bit (12-bit for float) halves, so that it is exact.
//
// Special: +-1 gives +-inf with status 18, |x| > 1 and +-inf the default NaN with status 19; a NaN comes
// back quieted. Zeros and magnitudes below the table's range give (sqrt(pi)/2) x, rounded once.
#include <limits>

#include "kernels/frame/vector_frame.h"
#include "kernels/special/bits.h"
#include "kernels/special/inverse_tables.h"

namespace zeq {

constinit const double erfinv_quarters_11[212][12] = {
#include "kernels/special/tables/erfinv_quarters_11.inc"
};
constinit const double erfinv_quarters_14[212][17] = {
#include "kernels/special/tables/erfinv_quarters_14.inc"
};
constinit const float erfinv_lines_f[384][2] = {
#include "kernels/special/tables/erfinv_lines_f.inc"
};
constinit const float erfinv_cubics_f[192][4] = {
#include "kernels/special/tables/erfinv_cubics_f.inc"
};
constinit const float erfinv_quintics_f[192][8] = {
#include "kernels/special/tables/erfinv_quintics_f.inc"
};

namespace {

template <class T>
[[gnu::always_inline]] inline T default_nan() {
    return opaque(T(0)) / T(0);
}

// ---- the double handler -----------------------------------------------------------------------------------

constexpr struct {
    double tiny, normal_result, c_hi, c_lo, scale, unscale, split, split1;
} _joldErfInvHATab = {
    .tiny = f64(0x3DC0000000000000),           // 2^-35: below it erfinv(x) = (sqrt(pi)/2) x to the last bit
    .normal_result = f64(0x1010000000000000),  // 2^-766: 2^-256 times it is the least normal
    .c_hi = f64(0x3FEC5C0000000000),           // 0.88623046875, sqrt(pi)/2 to 11 bits
    .c_lo = f64(0xBECDB92C4255618F),           // -3.5432972419863509e-06, sqrt(pi)/2 - c_hi
    .scale = f64(0x4FF0000000000000),          // 2^256
    .unscale = f64(0x2FF0000000000000),        // 2^-256
    .split = f64(0x4238000000000000),          // 3 x 2^35: X (C + 1) - X C keeps X's leading bits
    .split1 = f64(0x4238000000010000),         // 3 x 2^35 + 1
};

// (sqrt(pi)/2) x for 0 < |x| < 2^-35, rounded once, subnormal results included.
double scaled_tiny(double x) {
    constexpr auto& c = _joldErfInvHATab;
    const double X = x * c.scale;
    const double Xh = X * c.split1 - X * c.split;
    const double Xl = X - Xh;
    const double P = c.c_hi * Xh;  // exact
    const double Q = c.c_hi * Xl + X * c.c_lo;
    const double Y = P + Q;
    if (!((Y < 0 ? -Y : Y) < c.normal_result)) return Y * c.unscale;
    // The sum with 2^-766 rounds at the subnormal grid's position; taking 2^-766 away from the pattern
    // leaves the subnormal (or the least normal, when the sum rounded up to 2^-765).
    const double B = bits_of(x) >> 63 ? -c.normal_result : c.normal_result;  // the sign bit, also of a flushed -0
    const double Z = Y + B;
    const double Zh = Z * c.split1 - Z * c.split;
    const double W = Zh + ((P - (Zh - B)) + Q);
    return f64(bits_of(W) - 0x1010000000000000);
}

ZeqStatus vderfinv_cout_rare(const double* px, double* result) {
    const double x1 = *px * 1.0;
    const std::uint64_t magnitude = bits_of(*px) & 0x7FFFFFFFFFFFFFFF;
    if (magnitude > 0x7FF0000000000000) {
        *result = x1 + x1;
        return ok;
    }
    if (magnitude == 0x7FF0000000000000) {
        *result = default_nan<double>();
        return domain;
    }
    if (magnitude == 0) {
        *result = x1;
        return ok;
    }
    if (magnitude < bits_of(_joldErfInvHATab.tiny)) {
        *result = scaled_tiny(x1);
        return ok;
    }
    if (magnitude == 0x3FF0000000000000) {
        *result = x1 / opaque(0.0);
        return singularity;
    }
    *result = default_nan<double>();
    return domain;
}

// ---- double, high and low accuracy ------------------------------------------------------------------------

constexpr struct {
    std::int32_t low, high, row_base;
    double offset_field, one, centre, exponent, inverse_base, half_mask;
} vderfinv_data = {
    .low = 0x3CA00000,                        // high word of 2^-53: below, w's segment is beyond the table
    .high = 0x3FF00000,                       // high word of 1
    .row_base = 4091,                         // 4 (1022 + 1023) + 3, the segment of [0.875, 1)
    .offset_field = f64(0x0003FFFFFFFFFFFF),  // the fraction below the top two bits
    .one = f64(0x3FF0000000000000),           // 1
    .centre = f64(0x3FF2000000000000),        // 1.125
    .exponent = f64(0x3FF0000000000000),      // w's power of two
    .inverse_base = f64(0x7FE0000000000000),  // its pattern less the power's is the reciprocal's
    .half_mask = f64(0xFFFFFFFFF8000000),     // sign, exponent and 25 fraction bits: 26-bit halves
};

struct Segment {
    f64x4 w, t;
    i32x4 row;
    unsigned special;
};

[[gnu::always_inline]] inline Segment quarter_of(f64x4 a) {
    constexpr auto& c = vderfinv_data;
    const f64x4 w = 1.0 - a;
    const i32x4 h = high_words(a);
    const i32x4 regular = (h > c.low) & (h < c.high);
    const i32x4 row = (c.row_base - (high_words(w) >> 18)) & regular;  // row 0 for special lanes
    const f64x4 D = bor(band(w, splat<f64x4>(c.offset_field)), splat<f64x4>(c.one));
    return {w, D - c.centre, row, lane_bits(~regular)};
}

[[gnu::always_inline]] inline Lanes<f64x4> erfinv_low(f64x4 x) {
    const auto [w, t, row, special] = quarter_of(abs(x));
    const auto C = rows_of(erfinv_quarters_11, row);
    const f64x4 P = horner(t, C(0), C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), C(10), C(11));
    return {.value = P * x, .special = special};
}

[[gnu::always_inline]] inline Lanes<f64x4> erfinv_high(f64x4 x) {
    constexpr auto& c = vderfinv_data;
    const f64x4 a = abs(x);
    const auto [w, t, row, special] = quarter_of(a);
    const auto C = rows_of(erfinv_quarters_14, row);
    const f64x4 c15 = C(15), c16 = C(16);
    const f64x4 e = (1.0 - w) - a;  // 1 - a = w + e exactly
    const f64x4 F = band(w, splat<f64x4>(c.exponent));
    const f64x4 G = join_as<f64x4>(lo_as<u64x2>(splat<f64x4>(c.inverse_base)) - lo_as<u64x2>(F),
                                   hi_as<u64x2>(splat<f64x4>(c.inverse_base)) - hi_as<u64x2>(F));  // 1/F
    const f64x4 tau = t + G * e;
    const f64x4 mask = splat<f64x4>(c.half_mask);
    const f64x4 th = band(t, mask);
    const f64x4 tl = tau - th;
    const f64x4 p = c16 * th;  // exact
    const f64x4 s = p + c15;
    const f64x4 sh = band(s, mask);
    const f64x4 sl = ((c15 - sh) + p) + c16 * tl;
    const f64x4 H =
        horner(tau, C(0), C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), C(10), C(11), C(12), C(13), C(14));
    const f64x4 L = sl + H;
    const f64x4 xh = band(x, mask);
    const f64x4 xl = x - xh;
    return {.value = sh * xh + (sh * xl + L * x), .special = special};
}

// ---- double, enhanced performance -------------------------------------------------------------------------

// Row r = 16 (E - 970) + M for w in [2^(E-1023) (1 + M/16), 2^(E-1023) (1 + (M+1)/16)): {A0, A1, A2, A3} of
// a cubic in d = w - c about the midpoint c, highest degree first; row 848 holds sqrt(pi)/2 for w = 1.
constexpr double erfinv_sixteenths[849][4] = {
#include "kernels/special/tables/erfinv_sixteenths.inc"
};

constexpr struct {
    double clamp, segment, half_segment;
    std::int32_t row_base;
} vderfinv_ep_data = {
    .clamp = f64(0x3FEFFFFFFFFFFFFF),         // 1 - 2^-53: w is at least 2^-53
    .segment = f64(0x3FFF000000000000),       // exponent and top four fraction bits
    .half_segment = f64(0x0000800000000000),  // the midpoint's bit
    .row_base = 16 * 970,
};

[[gnu::always_inline]] inline Lanes<f64x4> erfinv_fast(f64x4 x) {
    constexpr auto& c = vderfinv_ep_data;
    const f64x4 a = abs(x);
    const f64x4 w = 1.0 - minimum(a, splat<f64x4>(c.clamp));  // a NaN gives the clamp
    const f64x4 k = band(w, splat<f64x4>(c.segment));
    const auto rows = rows_of(erfinv_sixteenths, (high_words(k) >> 16) - c.row_base);
    const f64x4 d = w - bor(k, splat<f64x4>(c.half_segment));
    const f64x4 P = ((rows(0) * d + rows(1)) * d + rows(2)) * d + rows(3);
    return {.value = P * x, .special = lane_bits(compare<Cmp::ge_oq>(a, splat<f64x4>(1.0)))};
}

// ---- float ------------------------------------------------------------------------------------------------

enum class Level { low, high, fast };

template <Level level>
struct FloatSegments {
    static constexpr int k = level == Level::fast ? 4 : 3;
    static constexpr std::int32_t row_base = level == Level::fast ? 2031 : 1015;
    static constexpr std::uint32_t fraction = level == Level::fast ? 0x0007FFFF : 0x000FFFFF;
    static constexpr float midpoint = level == Level::fast ? f32(0x3F840000) : f32(0x3F880000);  // 1.03125, 1.0625
};

// The regular lanes have 2^-24 < |x| < 1; their rows from w's pattern, row 0 for the others, lanes 0 to 3
// in `low` and 4 to 7 in `high`.
template <Level level>
[[gnu::always_inline]] inline unsigned float_rows(f32x8 ax, f32x8 w, i32x4& low, i32x4& high) {
    using S = FloatSegments<level>;
    const auto half = [&](i32x4 a, i32x4 bw, unsigned& special) {
        const i32x4 regular = (a > 0x33800000) & (a < 0x3F800000);
        special = lane_bits(~regular);
        return (S::row_base - (bw >> (23 - S::k))) & regular;
    };
    unsigned sl, sh;
    low = half(lo_as<i32x4>(ax), lo_as<i32x4>(w), sl);
    high = half(hi_as<i32x4>(ax), hi_as<i32x4>(w), sh);
    return sl | sh << 4;
}

template <Level level>
[[gnu::always_inline]] inline Lanes<f32x8> serfinv(f32x8 x) {
    using S = FloatSegments<level>;
    const f32x8 ax = abs(x);
    const f32x8 w = 1.0f - ax;
    i32x4 low, high;
    const unsigned special = float_rows<level>(ax, w, low, high);
    // (w - c)/s: w's fraction below the segment bits, as 1 + f, less the midpoint.
    const f32x8 d = bor(band(w, splat<f32x8>(f32(S::fraction))), splat<f32x8>(1.0f)) - S::midpoint;
    if constexpr (level == Level::fast) {
        const auto R = rows_of(erfinv_lines_f, low, high);
        return {.value = (R(1) * d + R(0)) * x, .special = special};
    } else if constexpr (level == Level::low) {
        const auto C = rows_of(erfinv_cubics_f, low, high);
        return {.value = horner(d, C(0), C(1), C(2), C(3)) * x, .special = special};
    } else {
        const auto C = rows_of(erfinv_quintics_f, low, high);
        const f32x8 mask = splat<f32x8>(f32(0xFFFFF000));  // sign, exponent and 11 fraction bits
        const f32x8 x_hi = band(x, mask);
        const f32x8 x_lo = x - x_hi;
        const f32x8 e = (1.0f - w) - ax;  // 1 - |x| = w + e exactly
        const f32x8 s = band(w, splat<f32x8>(f32(0x3F800000)));
        const f32x8 r = join_as<f32x8>(0x7F000000 - lo_as<i32x4>(s), 0x7F000000 - hi_as<i32x4>(s));  // 1/s
        const f32x8 d_hh = band(d, mask);
        const f32x8 dd = d + e * r;
        const f32x8 d_lo = dd - d_hh;
        const f32x8 C6 = C(6), C7 = C(7);
        const f32x8 Q = horner(dd, C(0), C(1), C(2), C(3), C(4), C(5));
        const f32x8 t_lo = C7 * d_lo;
        const f32x8 t_hh = C7 * d_hh;  // exact: 12 by 12 bits
        const f32x8 u = Q + t_lo;
        const f32x8 S_ = (u + t_hh) + C6;
        const f32x8 S_hh = band(S_, mask);
        const f32x8 S_lo = ((C6 - S_hh) + t_hh) + u;
        return {.value = S_hh * x_hi + (S_hh * x_lo + S_lo * x), .special = special};
    }
}

// The lanes outside 2^-24 < |x| < 1.
ZeqStatus serfinv_special(const float* px, float* result) {
    const float x = *px;
    const std::uint32_t a = bits_of(x) & 0x7FFFFFFF;
    if (a == 0x3F800000) {
        *result = (bits_of(x) >> 31 ? -1.0f : 1.0f) / opaque(0.0f);
        return singularity;
    }
    if (a > 0x3F800000 && a <= 0x7F800000) {
        *result = opaque(std::numeric_limits<float>::infinity()) * 0.0f;  // the default NaN
        return domain;
    }
    if (a > 0x7F800000) {
        *result = x + x;
    } else if (a == 0) {
        *result = x;
    } else if (a < 0x33800000) {
        *result = float(double(x) * f64(0x3FEC5BF891B4EF6B));  // sqrt(pi)/2, rounded once
    }                                                          // |x| = 2^-24 keeps its value from row 0
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dErfInv_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<erfinv_high, vderfinv_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dErfInv_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<erfinv_low, vderfinv_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dErfInv_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<erfinv_fast, vderfinv_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErfInv_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<serfinv<Level::high>, serfinv_special, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErfInv_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<serfinv<Level::low>, serfinv_special, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErfInv_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<serfinv<Level::fast>, serfinv_special, {.per_pass = 16}>(one_source(src, dst), len);
}
}

}  // namespace zeq
