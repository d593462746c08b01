// x^(2/3) of real arrays, even in x: (x^2)^(1/3), never negative.
//
// With e - 1 = 3q + t (float) or E = 3q + t (double), |x|^(2/3) = 2^(2q - 84) (2^t c_j)^(2/3) (m/c_j)^(2/3)
// (float) or 2^(2q - 682) ... (double): the 32-interval reduction of cube_root.h, a table of rows 32t + j
// and a series in r. Float high accuracy: degree 3 with the rows' low parts; float low accuracy and
// enhanced performance: no interval, 2^(2t/3) times a polynomial in the significand. Double high
// accuracy: degree 7 with the low parts; low accuracy and enhanced performance: degree 6 or 3.
//
// Lanes whose magnitude is not normal are recomputed in scalar arithmetic: zeros, infinities and NaNs as
// x x, subnormals scaled by 2^99 through the binomial series with the rows' low parts. Nothing is reported.
#include "kernels/frame/vector_frame.h"
#include "kernels/power/cube_root.h"

namespace zeq {

namespace {

constinit const double pow2o3_powers[96][2] = {
#include "kernels/power/tables/pow2o3_powers.inc"
};
constinit const float pow2o3_powers_f[96][2] = {
#include "kernels/power/tables/pow2o3_powers_f.inc"
};
constinit const float reciprocals_toward_zero_f[32] = {
#include "kernels/power/tables/reciprocals_toward_zero_f.inc"
};

// ---- float --------------------------------------------------------------------------------------------

constexpr struct {
    std::int32_t fraction_mask, interval_mask, minus_one, minus_first_midpoint, one_bits, scale_base, third;
    std::uint32_t special_offset;
    std::int32_t special_limit;
    float one;
    f32x8 powers;                          // 2^(2t/3), t = 0, 1, 2, twice
    float hc3, hc2, hc1;                   // high accuracy: (1 + r)^(2/3) = 1 + r (c1 + r (c2 + r c3))
    float l7, l6, l5, l4, l3, l2, l1, l0;  // low accuracy: (1 + r)^(2/3) on [0, 1), below it by 3.4e-8
    float e3, e2, e1, e0;                  // enhanced performance: m^(2/3) on [1, 2), within 2^-14
} vspow2o3_data = {
    .fraction_mask = 0x007FFFFF,
    .interval_mask = 0x007E0000,
    .minus_one = std::int32_t(0xBF800000),
    .minus_first_midpoint = std::int32_t(0xBF820000),
    .one_bits = 0x3F800000,
    .scale_base = 0x15800000,  // 2^-84: with q << 24, 2^(2q - 84)
    .third = 0x1556,           // (n 5462) >> 14 = floor(n/3) for n < 256
    .special_offset = 0x80800000,
    .special_limit = std::int32_t(0xFEFFFFFF),
    .one = f32(0x3F800000),
    .powers = {f32(0x3F800000), f32(0x3FCB2FF5), f32(0x40214518), 0.0f, f32(0x3F800000), f32(0x3FCB2FF5),
               f32(0x40214518), 0.0f},
    .hc3 = f32(0x3D4A4F63),
    .hc2 = f32(0xBDE39149),
    .hc1 = f32(0x3F2AAAAB),
    .l7 = f32(0x3A83F4C2),
    .l6 = f32(0xBBAF8E6D),
    .l5 = f32(0x3C663641),
    .l4 = f32(0xBCDC0785),
    .l3 = f32(0x3D488A6D),
    .l2 = f32(0xBDE37609),
    .l1 = f32(0x3F2AAA8A),
    .l0 = f32(0x3F800000),
    .e3 = f32(0x3CABC866),
    .e2 = f32(0xBE24E4CE),
    .e1 = f32(0x3F6C7964),
    .e0 = f32(0x3E5D93B4),
};

enum class Level { high, low, fast };

// The exponent third q and remainder t of n = e - 1, as the scale 2^(2q - 84) and t.
struct Thirds {
    i32x4 scale, t;
};
[[gnu::always_inline]] inline Thirds thirds(i32x4 b) {
    constexpr auto& c = vspow2o3_data;
    const i32x4 n = (((b >> 23) & 0xFF) - 1) & 0xFF;
    const i32x4 q = (n * c.third) >> 14;
    return {(q << 24) + c.scale_base, n - q * 3};
}

template <Level level>
[[gnu::always_inline]] inline Lanes<f32x8> spow2o3(f32x8 x) {
    constexpr auto& c = vspow2o3_data;
    const unsigned special = wrapped_above(abs(x), c.special_offset, c.special_limit);
    const Thirds l = thirds(lo_as<i32x4>(x)), h = thirds(hi_as<i32x4>(x));
    const f32x8 S = join_as<f32x8>(l.scale, h.scale);
    const f32x8 m = as<f32x8>((as<i32x8>(x) & c.fraction_mask) | c.one_bits);
    if constexpr (level == Level::high) {
        const i32x4 jl = (lo_as<i32x4>(x) >> 18) & 31, jh = (hi_as<i32x4>(x) >> 18) & 31;
        const f32x8 minus_m = as<f32x8>((as<i32x8>(x) & c.fraction_mask) | c.minus_one);
        const f32x8 minus_c = as<f32x8>((as<i32x8>(x) & c.interval_mask) | c.minus_first_midpoint);
        const f32x8 r = (minus_m - minus_c) * gather(cbrt_reciprocals_f, jl, jh);
        const i32x4 rl = l.t * 32 + jl, rh = h.t * 32 + jh;
        const f32x8 H = gather(&pow2o3_powers_f[0][0], rl * 2, rh * 2) * S;
        const f32x8 L = gather(&pow2o3_powers_f[0][0], rl * 2 + 1, rh * 2 + 1) * S;
        const f32x8 p = (c.hc3 * r + c.hc2) * r + c.hc1;
        return {.value = ((p * (H * r)) + L) + H, .special = special};
    } else if constexpr (level == Level::low) {
        const f32x8 r = m - c.one;
        const f32x8 W = permute(c.powers, join_as<f32x8>(l.t, h.t)) * S;
        const f32x8 P = horner(r, c.l0, c.l1, c.l2, c.l3, c.l4, c.l5, c.l6, c.l7);
        return {.value = P * W, .special = special};
    } else {
        const f32x8 P = horner(m, c.e0, c.e1, c.e2, c.e3);
        return {.value = P * (permute(c.powers, join_as<f32x8>(l.t, h.t)) * S), .special = special};
    }
}

// C(2/3, n), n = 1..4: 2/3, -1/9, 4/81, -7/243.
constexpr struct {
    float a1, a2, a3, a4, subnormal_scale;
} _jolsPow2o3HATab_f = {
    .a1 = f32(0x3F2AAAAB),
    .a2 = f32(0xBDE38E39),
    .a3 = f32(0x3D4A4588),
    .a4 = f32(0xBCEBFBC9),
    .subnormal_scale = f32(0x71000000),  // 2^99
};

// Zeros, infinities and NaNs as x x; a subnormal through 2^99, a third of whose exponent (33) comes off q.
ZeqStatus vspow2o3_rare(const float* px, float* result) {
    constexpr auto& t = _jolsPow2o3HATab_f;
    const float x = *px;
    const std::uint32_t a = bits_of(x) & 0x7FFFFFFF;
    if (a >= 0x7F800000 || a == 0) {
        *result = x * x;
        return ok;
    }
    const float y = x * t.subnormal_scale;
    const std::uint32_t ay = bits_of(y) & 0x7FFFFFFF;
    if (ay == 0) {
        *result = x * x;
        return ok;
    }
    const int n = int(ay >> 23) - 1;
    const int Q = n / 3, r3 = n - 3 * Q, q = Q - 33;
    const int j = int((ay & 0x007C0000) >> 18);
    const float m = f32((ay & 0x007FFFFF) | 0x3F800000);
    const float cj = f32((ay & 0x007C0000) | 0x3F820000);
    const float S = f32(std::uint32_t(q) * (1u << 24) + 0x15800000u);
    const float H = S * pow2o3_powers_f[32 * r3 + j][0], L = S * pow2o3_powers_f[32 * r3 + j][1];
    const float r = (m - cj) * reciprocals_toward_zero_f[j];
    const float u = r * (((t.a4 * r + t.a3) * r + t.a2) * r + t.a1);
    *result = H + (L + H * u);
    return ok;
}

// ---- double -------------------------------------------------------------------------------------------

// Close to 2/3, -1/9, 4/81, -7/243, 14/729, -91/6561, 208/19683.
constexpr IntervalSeries vdpow2o3_data = {
    .c1 = f64(0x3FE5555555555555),
    .c2 = f64(0xBFBC71C71C71CD70),
    .c3 = f64(0x3FA948B0FCD71F02),
    .c4 = f64(0xBF9D7F791D664B46),
    .c5 = f64(0x3F93AA50B1954E55),
    .c6 = f64(0xBF8C69D9BF1D426F),
    .c7 = f64(0x3F85A6EAA3EFFAF7),
};
constexpr IntervalSeries vdpow2o3_la_data = {
    .c1 = f64(0x3FE5555555555555),
    .c2 = f64(0xBFBC71C71C71D521),
    .c3 = f64(0x3FA948B0FA0AC59D),
    .c4 = f64(0xBF9D7F79165BAFAF),
    .c5 = f64(0x3F93AB53150873BC),
    .c6 = f64(0xBF8C6A85E62359AB),
    .c7 = 0.0,
};
constexpr IntervalSeries vdpow2o3_ep_data = {
    .c1 = f64(0x3FE5555555555555),
    .c2 = f64(0xBFBC71C71C71C71C),
    .c3 = f64(0x3FA948B0FCD6E9E0),
    .c4 = 0.0,
    .c5 = 0.0,
    .c6 = 0.0,
    .c7 = 0.0,
};

constexpr std::int32_t scale_base = 0x15500000;  // the high word of 2^-682: with q << 21, 2^(2q - 682)

template <int degree>
[[gnu::always_inline]] inline Lanes<f64x4> dpow2o3(f64x4 x) {
    constexpr auto& c = degree == 7 ? vdpow2o3_data : degree == 6 ? vdpow2o3_la_data : vdpow2o3_ep_data;
    const CubeReduction d = cube_reduce(x);
    const f64x4 S = from_high_words((d.q << 21) + scale_base);
    return {.value = cube_result<degree == 7, degree>(pow2o3_powers, d, S, c), .special = cube_special(x)};
}

// C(2/3, n), n = 1..8.
constexpr struct {
    double b1, b2, b3, b4, b5, b6, b7, b8, subnormal_scale;
} _jolsPow2o3HATab = {
    .b1 = f64(0x3FE5555555555555),
    .b2 = f64(0xBFBC71C71C71C71C),
    .b3 = f64(0x3FA948B0FCD6E9E0),
    .b4 = f64(0xBF9D7F7926FABB86),
    .b5 = f64(0x3F93AA50C4A727AF),
    .b6 = f64(0xBF8C67C9FF9C1CE0),
    .b7 = f64(0x3F85A46924462E61),
    .b8 = f64(0xBF812228920CE4B8),
    .subnormal_scale = f64(0x4620000000000000),  // 2^99
};

ZeqStatus vdpow2o3_rare(const double* px, double* result) {
    constexpr auto& t = _jolsPow2o3HATab;
    const double x = *px;
    const std::uint64_t a = bits_of(x) & 0x7FFFFFFFFFFFFFFF;
    if (a >= 0x7FF0000000000000 || a == 0) {
        *result = x * x;
        return ok;
    }
    const double y = x * t.subnormal_scale;
    const std::uint64_t ay = bits_of(y) & 0x7FFFFFFFFFFFFFFF;
    if (ay == 0) {
        *result = x * x;
        return ok;
    }
    const int e = int(ay >> 52);
    const int Q = e / 3, r3 = e - 3 * Q, q = Q - 33;
    const int j = int((ay >> 47) & 31);
    const double m = f64((ay & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
    const double cj = f64((ay & 0x000F800000000000) | 0x3FF0400000000000);
    const double S = f64(std::uint64_t(std::uint32_t(q) * (1u << 21) + std::uint32_t(scale_base)) << 32);
    const double H = S * pow2o3_powers[32 * r3 + j][0], L = S * pow2o3_powers[32 * r3 + j][1];
    const double r = (m - cj) * -cbrt_reciprocals[j];  // the positive reciprocal 1/c_j
    const double u = r * horner(r, t.b1, t.b2, t.b3, t.b4, t.b5, t.b6, t.b7, t.b8);
    *result = H + (L + H * u);
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_sPow2o3_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<spow2o3<Level::high>, vspow2o3_rare, {.per_pass = 16, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sPow2o3_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<spow2o3<Level::low>, vspow2o3_rare, {.per_pass = 16, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sPow2o3_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<spow2o3<Level::fast>, vspow2o3_rare, {.per_pass = 16, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dPow2o3_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dpow2o3<7>, vdpow2o3_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dPow2o3_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dpow2o3<6>, vdpow2o3_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dPow2o3_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dpow2o3<3>, vdpow2o3_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
}

}  // namespace zeq
