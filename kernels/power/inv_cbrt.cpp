// Reciprocal cube root of real arrays.
//
// Double: the 32-interval reduction of cube_root.h, a table row (2^t c_j)^(-1/3) and a polynomial close to
// the series of (1 + r)^(-1/3), to degree 8 with the row's low part (high accuracy), degree 7 or degree 4.
//
// Zeros (status 18), subnormals, infinities and NaNs go to the handler, which refines an 8-bit seed by the
// series of (1 - e)^(-1/3) in double-double arithmetic (inv_cbrt_scalar.h).
//
// Float, high accuracy: the same reduction in single precision with a degree-4 series and the row's low
// part. Low accuracy and enhanced performance, eight elements a block: 2^((127 - E)/3) from a 16-bit
// multiply-high of the reflected exponent, a degree-4 seed polynomial in m, and (low accuracy) one Newton
// step; a block holding a special element picks its zeros, infinities, NaNs and subnormals lane by lane.
// Zeros report 18 (by a floating comparison, so that subnormals under denormals-are-zero do too).
#include "kernels/frame/sse2_frame.h"
#include "kernels/frame/vector_frame.h"
#include "kernels/power/cube_root.h"
#include "kernels/power/inv_cbrt_scalar.h"

namespace zeq {

constinit const double inv_cbrt_seeds[97] = {
#include "kernels/power/tables/inv_cbrt_seeds.inc"
};

namespace {

// ---- double -------------------------------------------------------------------------------------------

// Close to C(-1/3, n): -1/3, 2/9, -14/81, 35/243, -91/729, 728/6561, -1976/19683, 5434/59049.
constexpr struct {
    double c1, c2, c3, c4, c5, c6, c7, c8;
    std::int32_t scale_bias;
} vdinvcbrt_data = {
    .c1 = f64(0xBFD5555555555555),
    .c2 = f64(0x3FCC71C71C71C71C),
    .c3 = f64(0xBFC61F9ADD3C0CA3),
    .c4 = f64(0x3FC26FABB85D0196),
    .c5 = f64(0xBFBFF4C33F90EF5F),
    .c6 = f64(0x3FBC67C9DD3D11BB),
    .c7 = f64(0xBFB9B33CA7A65562),
    .c8 = f64(0x3FB791D4F50A7B47),
    .scale_bias = 0x554,  // 1364: less q, the exponent of 2^(341 - q)
};

template <bool with_low_part, int degree>
[[gnu::always_inline]] inline Lanes<f64x4> dinvcbrt(f64x4 x) {
    constexpr auto& c = vdinvcbrt_data;
    const CubeReduction d = cube_reduce(x);
    const f64x4 S = from_high_words(((d.sign | c.scale_bias) - d.q) << 20);  // +-2^(341 - q)
    return {.value = cube_result<with_low_part, degree>(inv_cbrt_roots, d, S, c), .special = cube_special(x)};
}

ZeqStatus vdinvcbrt_cout_rare(const double* px, double* result) {
    constexpr auto& c = _joldInvCbrtHATab;
    const double x = *px;
    const std::uint64_t X = bits_of(x);
    if ((X & 0x7FF0000000000000) == 0x7FF0000000000000) {
        *result = (X & 0x000FFFFFFFFFFFFF) == 0 ? opaque(c.zero) / x : opaque(x) / x;  // +-0, or the NaN quiet
        return ok;
    }
    const double sigma = f64((X & 0x8000000000000000) | bits_of(c.one));
    const bool subnormal = (X & 0x7FF0000000000000) == 0;
    const double z = subnormal ? f64(X & 0x7FFFFFFFFFFFFFFF) * c.subnormal_scale : f64(X & 0x7FFFFFFFFFFFFFFF);
    const int kappa = subnormal ? -30 : 0;
    if (!(z > c.zero)) {
        *result = opaque(c.one) / x;  // +-inf
        return singularity;
    }
    const auto [res, q] = inv_cbrt_scalar(z);
    const double scale =
        f64((bits_of(sigma) & 0x800FFFFFFFFFFFFF) | (std::uint64_t((1023 - (q + kappa)) & 0x7FF) << 52));
    *result = res * scale;
    return ok;
}

// ---- float, high accuracy ------------------------------------------------------------------------------

constinit const float inv_cbrt_roots_f[96][2] = {
#include "kernels/power/tables/inv_cbrt_roots_f.inc"
};

// C(-1/3, n), n = 1..4, rounded to float.
constexpr struct {
    float c4, c3, c2, c1;
    std::int32_t fraction_mask, interval_mask, minus_one, minus_first_midpoint, third_multiplier, scale_bias;
    std::uint32_t special_offset;
    std::int32_t special_limit;
} vsinvcbrt_data = {
    .c4 = f32(0x3E137D5E),  // 35/243
    .c3 = f32(0xBE30FCD7),  // -14/81
    .c2 = f32(0x3E638E39),  // 2/9
    .c1 = f32(0xBEAAAAAB),  // -1/3
    .fraction_mask = 0x007FFFFF,
    .interval_mask = 0x007E0000,
    .minus_one = std::int32_t(0xBF800000),
    .minus_first_midpoint = std::int32_t(0xBF820000),
    .third_multiplier = 1365,  // (e 1365) >> 12 = floor((e - 1)/3) for 1 <= e <= 254
    .scale_bias = 0xA9,        // less q: the exponent of 2^(42 - q)
    .special_offset = 0x80800000,
    .special_limit = std::int32_t(0xFEFFFFFF),
};

[[gnu::always_inline]] inline i32x4 lane_masks(unsigned bits) {
    return i32x4{-int(bits & 1), -int((bits >> 1) & 1), -int((bits >> 2) & 1), -int((bits >> 3) & 1)};
}

[[gnu::always_inline]] inline Lanes<f32x8> sinvcbrt_high(f32x8 x) {
    constexpr auto& c = vsinvcbrt_data;
    const unsigned special = wrapped_above(abs(x), c.special_offset, c.special_limit);
    struct Half {
        i32x4 j, row, S;
    };
    const auto half = [](i32x4 b, i32x4 special_lanes) {
        const i32x4 j = (b >> 18) & 31;
        const i32x4 e = (b >> 23) & 0xFF;
        const i32x4 s = (b >> 23) & 0x100;
        const i32x4 q = (e * c.third_multiplier) >> 12;
        const i32x4 t = (e - 1) - q * 3;
        return Half{j, (t * 32 + j) & ~special_lanes, ((c.scale_bias - q) | s) << 23};  // special lanes: row 0
    };
    const Half l = half(lo_as<i32x4>(x), lane_masks(special)), h = half(hi_as<i32x4>(x), lane_masks(special >> 4));
    const f32x8 minus_m = as<f32x8>((as<i32x8>(x) & c.fraction_mask) | c.minus_one);
    const f32x8 minus_c = as<f32x8>((as<i32x8>(x) & c.interval_mask) | c.minus_first_midpoint);
    const f32x8 r = (minus_m - minus_c) * gather(cbrt_reciprocals_f, l.j, h.j);
    const f32x8 S = join_as<f32x8>(l.S, h.S);
    const f32x8 H = gather(&inv_cbrt_roots_f[0][0], l.row * 2, h.row * 2) * S;
    const f32x8 L = gather(&inv_cbrt_roots_f[0][0], l.row * 2 + 1, h.row * 2 + 1) * S;
    const f32x8 p = ((c.c4 * r + c.c3) * r + c.c2) * r + c.c1;
    return {.value = ((p * (H * r)) + L) + H, .special = special};
}

ZeqStatus vsinvcbrt_cout_rare(const float* px, float* result) {
    constexpr auto& c = _joldInvCbrtHATab;
    const float x = *px;
    const std::uint32_t b = bits_of(x);
    if ((b & 0x7F800000) == 0x7F800000) {
        *result = (b & 0x007FFFFF) != 0 ? opaque(x) / x : float(opaque(c.zero) / double(x));
        return ok;
    }
    const double X = x;
    const double A = f64(bits_of(X) & 0x7FFFFFFFFFFFFFFF);
    const double sigma = f64((bits_of(X) & 0x8000000000000000) | bits_of(c.one));
    if (!(A > c.zero)) {
        *result = float(opaque(c.one) / X);
        return singularity;
    }
    const auto [res, q] = inv_cbrt_scalar(A);
    *result = float(res * (sigma * power_of_two(-q)));
    return ok;
}

// ---- float, low accuracy and enhanced performance --------------------------------------------------------

constexpr struct {
    std::uint32_t special_offset;
    std::int32_t special_limit, exponent_mask, fraction_mask, exponent_reflector, third_multiplier, scale_bias;
    std::int32_t one_bits, infinity_bits;
    float one, third, subnormal_scale, subnormal_unscale, smallest_normal;
    float s4, s3, s2, s1, s0;  // m^(-1/3) on [1, 2), relative error 4.2e-5
    f32x8 factors;             // F[k] = 2^(2/3), 1, 2^(1/3) by the remainder digit k, twice
} vsinvcbrt_sse2_data = {
    .special_offset = 0x80800000,
    .special_limit = std::int32_t(0xFEFFFFFF),
    .exponent_mask = 0x7F800000,
    .fraction_mask = 0x007FFFFF,
    .exponent_reflector = 0x7F00,  // 254 x 128: W = 128 (254 - E)
    .third_multiplier = 0xAAAB,    // (W 0xAAAB) >> 16 = 256q + 85k
    .scale_bias = 0x2A600000,      // with (h << 15): the exponent q + 84, or q + 85 for k > 0
    .one_bits = 0x3F800000,
    .infinity_bits = 0x7F800000,
    .one = f32(0x3F800000),
    .third = f32(0x3EAAAAAB),
    .subnormal_scale = f32(0x7E800000),    // 2^126
    .subnormal_unscale = f32(0x54800000),  // 2^42, the reciprocal cube root of 2^-126
    .smallest_normal = f32(0x00800000),
    .s4 = f32(0x3CEB9D35),
    .s3 = f32(0xBE63D275),
    .s2 = f32(0x3F32E120),
    .s1 = f32(0xBF969914),
    .s0 = f32(0x3FD5F3AB),
    .factors = {f32(0x3FCB2FF5), f32(0x3F800000), f32(0x3FA14518), 0.0f, f32(0x3FCB2FF5), f32(0x3F800000),
                f32(0x3FA14518), 0.0f},
};

// |a|^(-1/3) with the sign of x: the scale and factor of 254 - E, the seed polynomial in m, and at low
// accuracy one Newton step y1 = y0 - (y0^3 |a| - 1) y0/3.
template <bool low_accuracy>
[[gnu::always_inline]] inline f32x8 sinvcbrt_fast(f32x8 a, f32x8 sign) {
    constexpr auto& c = vsinvcbrt_sse2_data;
    const f32x8 aa = abs(a);
    struct Half {
        i32x4 scale, k;
    };
    const auto half = [&](i32x4 b) {
        const i32x4 W = (c.exponent_reflector - ((b & c.exponent_mask) >> 16)) & 0xFFFF;
        const i32x4 h = as<i32x4>((as<u32x4>(W) * std::uint32_t(c.third_multiplier)) >> 16);  // 16-bit high half
        return Half{((h << 15) + c.scale_bias) & c.exponent_mask, (h >> 4) & 3};
    };
    const Half l = half(lo_as<i32x4>(aa)), h = half(hi_as<i32x4>(aa));
    const f32x8 scale = join_as<f32x8>(l.scale, h.scale);
    const f32x8 F = permute(c.factors, join_as<f32x8>(l.k, h.k));
    const f32x8 m = as<f32x8>((as<i32x8>(aa) & c.fraction_mask) | c.one_bits);
    const f32x8 p = horner(m, c.s0, c.s1, c.s2, c.s3, c.s4);
    if constexpr (low_accuracy) {
        const f32x8 y0 = p * (scale * F);
        const f32x8 y1 = y0 - ((((y0 * y0) * aa) * y0) - c.one) * (y0 * c.third);
        return bor(y1, sign);
    } else {
        return p * (bor(scale, sign) * F);
    }
}

// The results of a block and the zeros among its elements.
template <bool low_accuracy>
[[gnu::always_inline]] inline Lanes<f32x8> sinvcbrt_sse2(f32x8 x) {
    constexpr auto& c = vsinvcbrt_sse2_data;
    const f32x8 ax = abs(x);
    const f32x8 sign = bandnot(x, ax);
    const f32x8 v = sinvcbrt_fast<low_accuracy>(low_accuracy ? ax : x, sign);
    if (!wrapped_above(ax, c.special_offset, c.special_limit)) return {v};
    const f32x8 scaled =
        sinvcbrt_fast<low_accuracy>((low_accuracy ? ax : x) * c.subnormal_scale, sign) * c.subnormal_unscale;
    const f32x8 zero = compare<Cmp::eq_oq>(ax, f32x8{});
    const auto above = [&](std::int32_t limit) {
        return join_as<f32x8>(lo_as<i32x4>(ax) > limit, hi_as<i32x4>(ax) > limit);
    };
    const auto equal = [&](std::int32_t value) {
        return join_as<f32x8>(lo_as<i32x4>(ax) == value, hi_as<i32x4>(ax) == value);
    };
    f32x8 y = select(compare<Cmp::lt_oq>(ax, splat<f32x8>(c.smallest_normal)), scaled, v);
    y = select(zero, as<f32x8>(i32x8{} + c.infinity_bits), y);
    y = select(equal(c.infinity_bits), f32x8{}, y);
    y = select(above(c.infinity_bits), ax, y);
    return {bor(y, sign), lane_bits(zero)};
}

using FloatOne = Arrays<Zeq32f, 1, false, 1>;

template <bool low_accuracy>
void sinvcbrt_block(Sse2Call<FloatOne>& call, int i) {
    const Lanes<f32x8> r = sinvcbrt_sse2<low_accuracy>(load<f32x8>(call.io.src[0] + i));
    store(call.io.dst[0] + i, r.value);
    for (unsigned bits = r.special; bits; bits &= bits - 1) call.warn(singularity, i + __builtin_ctz(bits));
}
template <bool low_accuracy>
void sinvcbrt_element(Sse2Call<FloatOne>& call, int i) {
    const Lanes<f32x8> r = sinvcbrt_sse2<low_accuracy>(splat<f32x8>(call.io.src[0][i]));
    call.io.dst[0][i] = r.value[0];
    if (r.special & 1) call.warn(singularity, i);
}

constexpr char vsInvCbrt_name[] = "vsInvCbrt";

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dInvCbrt_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dinvcbrt<true, 8>, vdinvcbrt_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dInvCbrt_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dinvcbrt<false, 7>, vdinvcbrt_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dInvCbrt_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dinvcbrt<false, 4>, vdinvcbrt_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sInvCbrt_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sinvcbrt_high, vsinvcbrt_cout_rare, {.per_pass = 16, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sInvCbrt_J2LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return sse2_loop<sinvcbrt_block<true>, sinvcbrt_element<true>, {.per_block = 8, .rounding = Rounding::nearest},
                     vsInvCbrt_name>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sInvCbrt_J2EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return sse2_loop<sinvcbrt_block<false>, sinvcbrt_element<false>, {.per_block = 8, .rounding = Rounding::nearest},
                     vsInvCbrt_name>(one_source(src, dst), len);
}
}

}  // namespace zeq
