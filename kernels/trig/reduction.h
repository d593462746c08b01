// What the trigonometric kernels share: the rows of sine and cosine at fixed angles, the windows of the bits
// of 1/pi, and the reductions of arguments of any size.
//
// Large arguments are reduced by one exact multiplication: the significand of x times a window of 1/pi
// chosen by x's exponent, in integer limbs, gives x/(2 pi) modulo 1 as a fixed-point fraction of a turn.
// The bits above the window count whole turns and are never formed; the bits below it are too small to
// matter. The fraction is rounded to a table angle, and the rest turned back into radians as a pair of
// floating numbers; the kernels rebuild their result from the table row and short polynomials.
#pragma once

#include <cstdint>

#include "kernels/frame/simd.h"

namespace zeq {

// Row e: floor(2^(e-55) / pi) mod 2^96, three words, most significant first.
extern const std::uint32_t pi_windows_96[256][3];
// Row e: floor(2^192 frac(2^(e-1075) / (2 pi))), three words, most significant first.
extern const std::uint64_t pi_windows_192[2048][3];
// Row j: {C_lo, S_hi, S_lo, C_hi} of the angle 2 pi j/256; C_hi a signed power of two or zero.
extern const float sincos_256[256][4];
// Row j: {C_lo, C_hi, S_hi, S_lo} of the angle pi j/256; C_hi a signed power of two or zero.
extern const double sincos_512[512][4];

// ---- double: x/(2 pi) to 128 bits, rounded to a 512th of a turn --------------------------------------

struct Reduced64 {
    i32x4 j;       // the table row, 0 to 511: x = j pi/256 + rh + rl modulo 2 pi
    f64x4 rh, rl;  // |rh| at most about pi/512
};

constexpr struct {
    std::uint64_t significand, implicit, low_word, one, two_m52, two_m104, sign;
    double index_shifter, turn_steps, step, two_pi, two_pi_hi, two_pi_lo, tiny;
    std::uint64_t split;
} reduce64_data = {
    .significand = 0x000FFFFFFFFFFFFF,
    .implicit = 0x0010000000000000,  // 2^52, added for every exponent, also 0
    .low_word = 0x00000000FFFFFFFF,
    .one = 0x3FF0000000000000,       // 1.0: carries fraction bits 1 to 52
    .two_m52 = 0x3CB0000000000000,   // 2^-52: carries bits 53 to 104
    .two_m104 = 0x3970000000000000,  // 2^-104: carries bits 105 to 128
    .sign = 0x8000000000000000,
    .index_shifter = f64(0x42A8000000000000),  // 1.5 x 2^43: its last place is 2^-9
    .turn_steps = f64(0x4080000000000000),     // 512
    .step = f64(0x3F60000000000000),           // 1/512
    .two_pi = f64(0x401921FB54442D18),         // 2 pi to nearest
    .two_pi_hi = f64(0x401921FB54000000),      // 2 pi cut to 27 bits
    .two_pi_lo = f64(0x3E310B4611A62633),      // 2 pi - two_pi_hi to nearest
    .tiny = f64(0x3EB0000000000000),           // 2^-20: at or below it the remainder is x itself
    .split = 0xFFFFFFFFF8000000,               // sign, exponent and 25 significand bits
};

// The turn fraction of two lanes: bits 1 to 64 and 65 to 128 of m W(e), m the significand with its implicit
// bit. Column sums of 32-bit digits; the product of m_lo and the last digit, and everything of weight 2^192
// and above (whole turns), are never formed.
[[gnu::always_inline]] inline void turn_fraction(u64x2 bits, u64x2& Hi, u64x2& Lo) {
    constexpr auto& c = reduce64_data;
    const u64x2 e = (bits >> 52) & 0x7FF;
    const u64x2 m = (bits & c.significand) + c.implicit;
    const u64x2 mh = m >> 32, ml = m & c.low_word;
    const auto& r0 = pi_windows_192[e[0]];
    const auto& r1 = pi_windows_192[e[1]];
    const u64x2 w0 = {r0[0], r1[0]}, w1 = {r0[1], r1[1]}, w2 = {r0[2], r1[2]};
    const u64x2 a0 = w0 >> 32, a1 = w0 & c.low_word, a2 = w1 >> 32, a3 = w1 & c.low_word, a4 = w2 >> 32,
                a5 = w2 & c.low_word;
    const auto mul = multiply_low_words;
    const u64x2 ml_a3 = mul(ml, a3), ml_a2 = mul(ml, a2), ml_a1 = mul(ml, a1);
    const u64x2 A = mul(mh, a4) + (mul(ml, a4) >> 32) + (ml_a3 & c.low_word) + (mul(mh, a5) >> 32);
    const u64x2 B = mul(mh, a3) + (ml_a3 >> 32) + (ml_a2 & c.low_word) + (A >> 32);
    const u64x2 C = mul(mh, a2) + (ml_a2 >> 32) + (ml_a1 & c.low_word) + (B >> 32);
    const u64x2 D = mul(mh, a1) + (ml_a1 >> 32) + (mul(ml, a0) & c.low_word) + (C >> 32);
    Hi = (D << 32) | (C & c.low_word);
    Lo = (B << 32) | (A & c.low_word);
}

// v = j pi/256 + rh + rl modulo 2 pi for any double v; infinities and NaNs give meaningless values. Up to
// 2^-20 the remainder is v itself and j is 0.
[[gnu::always_inline]] inline Reduced64 reduce_large(f64x4 v) {
    constexpr auto& c = reduce64_data;
    u64x2 y[2], mid[2], low[2], mid_unit[2], low_unit[2];
    for (int h = 0; h < 2; ++h) {
        const u64x2 bits = h == 0 ? lo_as<u64x2>(v) : hi_as<u64x2>(v);
        u64x2 Hi, Lo;
        turn_fraction(bits, Hi, Lo);
        const u64x2 sigma = bits & c.sign;
        // The fraction as three doubles, each by OR-ing its bits into the significand of a power of two.
        y[h] = sigma | c.one | (Hi >> 12);
        mid_unit[h] = sigma | c.two_m52;
        mid[h] = mid_unit[h] | ((Hi & 0xFFF) << 40) | (Lo >> 24);
        low_unit[h] = sigma | c.two_m104;
        low[h] = low_unit[h] | ((Lo & 0xFFFFFF) << 28);
    }
    const f64x4 Y = join_as<f64x4>(y[0], y[1]);  // +-(1 + bits 1 to 52)
    const f64x4 M = join_as<f64x4>(mid[0], mid[1]) - join_as<f64x4>(mid_unit[0], mid_unit[1]);
    const f64x4 W = join_as<f64x4>(low[0], low[1]) - join_as<f64x4>(low_unit[0], low_unit[1]);
    // Y to the nearest 512th of a turn.
    const f64x4 s = round_nearest(Y * c.turn_steps) * c.step + c.index_shifter;
    const f64x4 rem = Y - (s - c.index_shifter);
    const f64x4 sum = rem + M;
    const f64x4 err = M + (rem - sum);
    const f64x4 tlo = err + W;
    const f64x4 shi = band(sum, as<f64x4>(i64x4{} + std::int64_t(c.split)));
    const f64x4 slo = sum - shi;
    const f64x4 p1 = c.two_pi_hi * shi;  // exact
    const f64x4 p2 = c.two_pi_lo * shi;
    const f64x4 p3 = c.two_pi_hi * slo;
    const f64x4 p4 = c.two_pi_lo * slo;
    const f64x4 q = p3 + p2;
    const f64x4 u = c.two_pi * tlo;
    const f64x4 w = q + (u + p4);
    const f64x4 rh = p1 + w;
    const f64x4 rl = (p1 - rh) + w;
    const f64x4 a = abs(v), tiny = splat<f64x4>(c.tiny);
    const f64x4 small = compare<Cmp::le_oq>(a, tiny), large = compare<Cmp::gt_oq>(a, tiny);
    return {.j = low_bits<9>(s), .rh = select(small, v, band(rh, large)), .rl = band(rl, large)};
}

// Exponent field all ones: an infinity or a NaN.
template <class V>
[[gnu::always_inline]] inline unsigned inf_or_nan(V x) {
    using M = mask_of<V>;
    constexpr auto field = sizeof(element_of<V>) == 4 ? 0x7F800000LL : 0x7FF0000000000000LL;
    if constexpr (std::is_same_v<V, f64x4>) {
        return high_word_above(x, 0x7FEFFFFF);
    } else {
        const V f = as<V>(M{} + field);
        return lane_bits(compare<Cmp::eq_oq>(band(x, f), f));
    }
}

// ---- float: x/(2 pi) to 64 bits, rounded to a 256th of a turn ---------------------------------------

struct Reduced32 {
    i32x4 j[2];   // the table row of lanes 0-3 and 4-7, 0 to 255: x = 2 pi j/256 + r + rl modulo 2 pi
    f32x8 r, rl;  // |r| at most about pi/256
};

constexpr struct {
    std::uint32_t significand, hidden, one, mid_unit, low_unit, sign;
    float turn_steps, step, index_shifter, two_pi_hi, two_pi_lo, two_pi, tiny;
    std::uint32_t split;
} reduce32_data = {
    .significand = 0x007FFFFF,
    .hidden = 0x00800000,    // added for every exponent, also 0
    .one = 0x3F800000,       // 1.0: carries fraction bits 1 to 23
    .mid_unit = 0x34000000,  // 2^-23: carries bits 24 to 46
    .low_unit = 0x28800000,  // 2^-46: carries bits 47 to 64
    .sign = 0x80000000,
    .turn_steps = f32(0x43800000),     // 256
    .step = f32(0x3B800000),           // 1/256
    .index_shifter = f32(0x47400000),  // 1.5 x 2^15: its last place is 2^-8
    .two_pi_hi = f32(0x40C91000),      // 2 pi to 12 bits
    .two_pi_lo = f32(0xB795777A),      // 2 pi - two_pi_hi
    .two_pi = f32(0x40C90FDB),         // 2 pi to nearest
    .tiny = f32(0x35800000),           // 2^-20: at or below it the remainder is x itself
    .split = 0xFFFFF000,               // 12 significant bits
};

// The turn fraction of four lanes, bits 1 to 32 and 33 to 64 of m W(e), in 16-bit limbs whose products fit
// 32 bits. Parts at 2^96 and above (whole turns) are never formed; of those below 2^32 only the high halves
// of two products enter.
[[gnu::always_inline]] inline void turn_fraction(u32x4 bits, u32x4& P_hi, u32x4& P_lo) {
    constexpr auto& c = reduce32_data;
    const u32x4 e = (bits >> 23) & 0xFF;
    const u32x4 m = (bits & c.significand) + c.hidden;
    const u32x4 mh = m >> 16, ml = m & 0xFFFF;
    u32x4 w0, w1, w2;
    for (int l = 0; l < 4; ++l) {
        const auto& row = pi_windows_96[e[l]];
        w0[l] = row[0], w1[l] = row[1], w2[l] = row[2];
    }
    const u32x4 w0h = w0 >> 16, w0l = w0 & 0xFFFF, w1h = w1 >> 16, w1l = w1 & 0xFFFF, w2h = w2 >> 16, w2l = w2 & 0xFFFF;
    const auto lo16 = [](u32x4 v) { return v & 0xFFFF; };
    const auto hi16 = [](u32x4 v) { return v >> 16; };
    const u32x4 ml_w1l = ml * w1l, ml_w1h = ml * w1h, ml_w0l = ml * w0l;
    const u32x4 X1 = lo16(ml_w1l) + mh * w2h + hi16(ml * w2h) + hi16(mh * w2l);
    const u32x4 X2 = hi16(X1) + lo16(ml_w1h) + mh * w1l + hi16(ml_w1l);
    const u32x4 X3 = hi16(X2) + lo16(ml_w0l) + mh * w1h + hi16(ml_w1h);
    const u32x4 X4 = hi16(X3) + lo16(ml * w0h) + mh * w0l + hi16(ml_w0l);
    P_hi = (X4 << 16) + lo16(X3);
    P_lo = (X2 << 16) + lo16(X1);
}

// x = 2 pi j/256 + r + rl modulo 2 pi for any float x, the sign of x kept; up to 2^-20 the remainder is x
// itself and j is 0. A NaN gets r = rl = 0.
[[gnu::always_inline]] inline Reduced32 reduce_large(f32x8 x) {
    constexpr auto& c = reduce32_data;
    u32x4 f1[2], mid[2], mid_unit[2], low[2], low_unit[2];
    for (int h = 0; h < 2; ++h) {
        const u32x4 bits = h == 0 ? lo_as<u32x4>(x) : hi_as<u32x4>(x);
        u32x4 P_hi, P_lo;
        turn_fraction(bits, P_hi, P_lo);
        const u32x4 sgn = bits & c.sign;
        f1[h] = (P_hi >> 9) | sgn | c.one;
        mid_unit[h] = sgn | c.mid_unit;
        mid[h] = (((P_hi & 0x1FF) << 14) | (P_lo >> 18)) | mid_unit[h];
        low_unit[h] = sgn | c.low_unit;
        low[h] = ((P_lo & 0x3FFFF) << 5) | low_unit[h];
    }
    const f32x8 F1 = join_as<f32x8>(f1[0], f1[1]);  // +-(1 + bits 1 to 23)
    const f32x8 S = round_nearest(F1 * c.turn_steps) * c.step + c.index_shifter;
    const f32x8 N1 = S - c.index_shifter;
    const f32x8 hi = F1 - N1;
    const f32x8 Mid = join_as<f32x8>(mid[0], mid[1]) - join_as<f32x8>(mid_unit[0], mid_unit[1]);
    const f32x8 L = join_as<f32x8>(low[0], low[1]) - join_as<f32x8>(low_unit[0], low_unit[1]);
    const f32x8 s = hi + Mid;
    const f32x8 err = Mid + (hi - s);
    const f32x8 s_hi = band(s, as<f32x8>(i32x8{} + std::int32_t(c.split)));
    const f32x8 s_lo = s - s_hi;
    const f32x8 t = err + L;
    const f32x8 y1 = c.two_pi_lo * s_hi;
    const f32x8 Rhi = c.two_pi_hi * s_hi;  // exact
    const f32x8 y2 = c.two_pi_hi * s_lo;
    const f32x8 u = y2 + y1;
    const f32x8 y3 = c.two_pi * t;
    const f32x8 y4 = c.two_pi_lo * s_lo;
    const f32x8 v = y3 + y4;
    const f32x8 Rlo = u + v;
    const f32x8 R = Rhi + Rlo;
    const f32x8 rlo = (Rhi - R) + Rlo;
    const f32x8 a = abs(x), tiny = splat<f32x8>(c.tiny);
    const f32x8 small = compare<Cmp::le_oq>(a, tiny), large = compare<Cmp::gt_oq>(a, tiny);
    return {.j = {lo_as<i32x4>(S) & 0xFF, hi_as<i32x4>(S) & 0xFF},
            .r = select(small, x, band(R, large)),
            .rl = band(rlo, large)};
}

// sin(2 pi (j + offset)/256 + r + rl) from row j + offset of the float rows, with short polynomials for
// sin r and cos r - 1. The kernels that take two results from one reduction add the last terms in another
// order, which rounds differently for rare arguments.
enum class Grouping { one_output, two_outputs };

constexpr struct {
    float q3, q5, c2, c4;
} rebuild32_data = {
    .q3 = f32(0xBE2AAAAB),  // -0.16666667
    .q5 = f32(0x3C08885C),  // 0.008333292
    .c2 = f32(0xBF000000),  // -0.5
    .c4 = f32(0x3D2AAA7C),  // 0.041666493
};

template <Grouping grouping>
[[gnu::always_inline]] inline f32x8 rebuild(const Reduced32& z, int offset) {
    constexpr auto& c = rebuild32_data;
    const auto [C_lo, S_hi, S_lo, C_hi] = gather_rows4(sincos_256, (z.j[0] + offset) & 0xFF, (z.j[1] + offset) & 0xFF);
    const f32x8 r = z.r, rl = z.rl;
    const f32x8 r2 = r * r;
    const f32x8 a1 = r * C_hi;  // exact
    const f32x8 T1 = S_hi + a1;
    const f32x8 b1 = C_lo * r;
    const f32x8 T2 = b1 + T1;
    const f32x8 e1 = (S_hi - T1) + a1;
    const f32x8 e2 = (T1 - T2) + b1;
    const f32x8 e3 = e2 + e1;
    const f32x8 Ps = ((c.q5 * r2 + c.q3) * r2) * r;  // sin r - r
    const f32x8 CC = C_lo + C_hi;
    const f32x8 Pc = (c.c4 * r2 + c.c2) * r2;  // cos r - 1
    const f32x8 k1 = r * S_hi;
    const f32x8 PcS = Pc * S_hi;
    const f32x8 G = CC - k1;
    const f32x8 g1 = rl * G;
    const f32x8 g2 = Ps * G;
    const f32x8 h1 = g1 + S_lo;
    const f32x8 h3 = PcS + h1;
    if constexpr (grouping == Grouping::one_output) {
        const f32x8 h2 = g2 + e3;
        return T2 + (h3 + h2);
    } else {
        return T2 + ((g2 + h3) + e3);
    }
}

}  // namespace zeq
