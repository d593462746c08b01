// cosh x of real arrays.
//
// |x| = N ln2/2^k + r, y = N ln2/2^k: cosh(y + r) = cosh y + cosh y (cosh r - 1) + sinh y sinh r, with e^y/2
// and e^-y/2 from a table of powers of two scaled through their exponent fields. Double, high accuracy:
// k = 7 with the high and low parts of 2^(j/128)/2; low accuracy and enhanced performance: k = 8 with one
// table of 2^(i/256)/2 read at j and at 256 - j. Float, high accuracy: 256 cubics around the nodes k ln2/16,
// their constant terms carried as c0 + 2 c2; low accuracy and enhanced performance: k = 0 and no table.
//
// Magnitudes near the overflow bound, infinities and NaNs go to the special-case handlers, which compute
// e^|x|/2 and alone report overflow.
#include "kernels/hyperbolic/sinh_cosh.h"

namespace zeq::hyperbolic {

namespace {

// ---- special-case handlers ----------------------------------------------------------------------------

ZeqStatus vdcosh_cout_rare(const double* px, double* result) {
    constexpr auto& t = half_exp_double;
    const double x = *px;
    if (is_inf_or_nan(x)) {
        *result = x * x;
        return ok;
    }
    const double a = f64(bits_of(x) & 0x7FFFFFFFFFFFFFFF);
    if (a >= t.overflow_bound) {
        *result = opaque(t.huge) * t.huge;
        return overflow;
    }
    *result = half_exp(a, t);
    return ok;
}

// In double, rounded to float once.
ZeqStatus vscosh_cout_rare(const float* px, float* result) {
    constexpr auto& t = half_exp_float;
    const float x = *px;
    if (is_inf_or_nan(x)) {
        *result = x * x;
        return ok;
    }
    const double a = f64(bits_of(double(x)) & 0x7FFFFFFFFFFFFFFF);
    if (a >= t.overflow_bound) {
        *result = float(opaque(t.huge) * t.huge);
        return overflow;
    }
    *result = float(half_exp(a, t));
    return ok;
}

// ---- double, high accuracy ----------------------------------------------------------------------------

constexpr struct {
    double rows[128][3];  // {2^(j/128)/2, its low part, 2^(-j/128)/2}
    double K, L1, L2, c2, c4, s3, s5;
    std::int32_t bound;
} vdcosh_data = {
    .rows =
        {
#include "kernels/hyperbolic/tables/cosh_128.inc"
        },
    .K = f64(0x40671547652B82FE),   // 128/ln2
    .L1 = f64(0x3F762E42FEFA0000),  // ln2/128, high part, low 17 bits zero
    .L2 = f64(0x3D0CF79ABC9E3B3A),  // ln2/128, low part
    .c2 = f64(0x3FDFFFFFFFFFFF58),  // 0.4999999999999907
    .c4 = f64(0x3FA55555ACCA171D),  // 0.04166667684789458
    .s3 = f64(0x3FC55555555555E6),  // 0.16666666666667068
    .s5 = f64(0x3F81111121A1CF67),  // 0.008333333815450051
    .bound = 0x40861D99,            // high word of 707.7001953125, less one
};

// A0 + A1 = e^y/2 and B = e^-y/2 for y = N ln2/128.
[[gnu::always_inline]] inline Lanes<f64x4> dcosh_high(f64x4 x) {
    constexpr auto& c = vdcosh_data;
    const f64x4 a = abs(x);
    const auto [t, r] = reduce(a, c);
    const f64x4 r2 = r * r;
    const f64x4 S = ((c.s5 * r2 + c.s3) * r2) * r + r;  // sinh r
    const f64x4 C = (c.c4 * r2 + c.c2) * r2;            // cosh r - 1
    const i32x4 row = low_bits<7>(t) * 3;
    const auto [h, l] = gather_pairs(&c.rows[0][0], row);
    const f64x4 m = gather(&c.rows[0][2], row);
    const ExponentStep E = exponent_step<7>(t);
    const f64x4 A0 = scale_up(h, E), A1 = scale_up(l, E), B = scale_down(m, E);
    const f64x4 CH = A0 + B, SH = A0 - B;
    const f64x4 y = (((C * CH + A1) + S * SH) + B) + A0;
    return {.value = y, .special = high_word_above(a, c.bound)};
}

// ---- double, low accuracy and enhanced performance ----------------------------------------------------

constexpr struct {
    double T[257];  // 2^(i/256)/2
    double K, L1, L2, c2, s3, c4;
    std::uint64_t one_step;
    std::int32_t bound;
} vdcosh_low = {
    .T =
        {
#include "kernels/hyperbolic/tables/half_exp2_256.inc"
        },
    .K = f64(0x40771547652B82FE),    // 256/ln2
    .L1 = f64(0x3F662E42FEFC0000),   // ln2/256 rounded up, low 18 bits zero
    .L2 = f64(0xBD2C610CA86C3899),   // ln2/256 - L1
    .c2 = f64(0x3FDFFFFFFFFFFDBD),   // 0.49999999999996786
    .s3 = f64(0x3FC5555570813E14),   // 0.16666667931939172
    .c4 = f64(0x3FA55555CF16D299),   // 0.041666680840909361
    .one_step = 0x0010000000000000,  // one unit of the exponent field
    .bound = 0x40861D99,             // high word of 707.7001953125, less one
};

// A = 2^M T[j] = e^y/2 and B = 2^(-M-1) T[256 - j] = e^-y/2 for y = N ln2/256, N = 256 M + j. `slot` only
// gives each kernel a lane function, and so a name slot, of its own.
template <int slot>
[[gnu::always_inline]] inline Lanes<f64x4> dcosh_low(f64x4 x) {
    constexpr auto& c = vdcosh_low;
    const f64x4 a = abs(x);
    const auto [t, r] = reduce(a, c);
    const f64x4 r2 = r * r;
    const i32x4 j = low_bits<8>(t);
    const ExponentStep E = exponent_step<8>(t);
    const f64x4 A = scale_up(gather(c.T, j), E);
    const f64x4 B = scale_down(gather(c.T, 256 - j), {E.lo + c.one_step, E.hi + c.one_step});
    const f64x4 P = A + B, Q = A - B;
    const f64x4 odd = (r2 * c.s3) * r + r;       // sinh r
    const f64x4 even = (r2 * c.c4 + c.c2) * r2;  // cosh r - 1
    return {.value = (even * P + odd * Q) + P, .special = high_word_above(a, c.bound)};
}

// ---- float, high accuracy -----------------------------------------------------------------------------

constexpr struct {
    float rows[256][4];  // cubics in r around k ln2/16: {e0, e1, e2, e3}, constant term e0 + 2 e2
    float K, L1, L2;
    std::int32_t bound;
} vscosh_data = {
    .rows =
        {
#include "kernels/hyperbolic/tables/cosh_cubics.inc"
        },
    .K = f32(0x41B8AA3B),   // 16/ln2
    .L1 = f32(0x3D317000),  // ln2/16, high part, low 12 bits zero
    .L2 = f32(0x3605FDF4),  // ln2/16, low part
    .bound = 0x42B16700,    // 88.701171875
};

// Beyond row 255 cosh is e^x/2 to single precision: rows 240 to 255 scaled by 2^((N - k)/16). The lanes
// compute to nearest whatever the caller's direction: row 0's constant term e0 + 2 e2 is 1, the exact cosh 0,
// only when rounded to nearest.
[[gnu::always_inline]] inline Lanes<f32x8> scosh_high(f32x8 x) {
    constexpr auto& c = vscosh_data;
    const f32x8 a = abs(x);
    const auto [t, r] = reduce(a, c);
    const i32x4 N_lo = lo_as<i32x4>(t) ^ 0x4B400000, N_hi = hi_as<i32x4>(t) ^ 0x4B400000;
    const i32x4 k_lo = cubic_row(N_lo), k_hi = cubic_row(N_hi);
    const Columns4f e = gather_rows4(c.rows, k_lo, k_hi);
    const f32x8 v = (((e.c3 * r + e.c2) * r + e.c1) * r + e.c0) + (e.c2 + e.c2);
    const f32x8 y = add_bits(v, as<u32x4>((N_lo - k_lo) << 19), as<u32x4>((N_hi - k_hi) << 19));
    return {.value = y, .special = high_word_above(a, c.bound)};
}

// ---- float, low accuracy and enhanced performance -----------------------------------------------------

constexpr struct {
    float K, L1, L2, c2, s3, c4, s5, c6;
    std::int32_t bound;
} vscosh_low = {
    .K = f32(0x3FB8AA3B),   // 1/ln2
    .L1 = f32(0x3F317200),  // ln2, high part, low 9 bits zero
    .L2 = f32(0x35BFBE8E),  // ln2, low part
    .c2 = f32(0x3F000000),  // 0.5
    .s3 = f32(0x3E2AAA57),  // 0.16666542
    .c4 = f32(0x3D2AAA72),  // 0.041666456
    .s5 = f32(0x3C091461),  // 0.008366675
    .c6 = f32(0x3AB6A8A3),  // 0.0013935756
    .bound = 0x42AEAC4D,    // below 87.33653259277344, which goes to the handler
};

[[gnu::always_inline]] inline Lanes<f32x8> scosh_low(f32x8 x) {
    constexpr auto& c = vscosh_low;
    const f32x8 a = abs(x);
    const auto [t, r] = reduce(a, c);
    const f32x8 r2 = r * r;
    const auto [P, Q] = half_powers(t);
    const f32x8 SH = P - Q, CH = P + Q;
    const f32x8 S = ((c.s5 * r2 + c.s3) * r2) * r + r;
    const f32x8 C = ((c.c6 * r2 + c.c4) * r2 + c.c2) * r2;
    return {.value = (SH * S + C * CH) + CH, .special = high_word_above(a, c.bound)};
}

constexpr struct {
    float K, L1, L2, s1, s3, c2, c4;
    std::int32_t bound;
} vscosh_fast = {
    .K = f32(0x3FB8AA3B),   // 1/ln2
    .L1 = f32(0x3F317200),  // ln2, high part, low 9 bits zero
    .L2 = f32(0x35BFBE8E),  // ln2, low part
    .s1 = f32(0x3F7FFBC9),  // 0.9999357
    .s3 = f32(0x3E2CCD2E),  // 0.16875145
    .c2 = f32(0x3EFFFB2F),  // 0.49996325
    .c4 = f32(0x3D2CA395),  // 0.04214819
    .bound = 0x42AEAC4D,    // below 87.33653259277344, which goes to the handler
};

// cosh(N ln2 + r) = cosh(N ln2) + r ((s1 + s3 r^2) sinh(N ln2) + r (c2 + c4 r^2) cosh(N ln2)).
[[gnu::always_inline]] inline Lanes<f32x8> scosh_fast(f32x8 x) {
    constexpr auto& c = vscosh_fast;
    const f32x8 a = abs(x);
    const auto [t, r] = reduce(a, c);
    const f32x8 r2 = r * r;
    const auto [P, Q] = half_powers(t);
    const f32x8 SH = P - Q, CH = P + Q;
    const f32x8 u = (c.s1 + c.s3 * r2) * SH;
    const f32x8 w = ((c.c2 + c.c4 * r2) * CH) * r;
    return {.value = r * (w + u) + CH, .special = high_word_above(a, c.bound)};
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dCosh_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dcosh_high, vdcosh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
// The low-accuracy and enhanced-performance kernels run the same computation.
ZeqStatus own_zeqs_dCosh_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dcosh_low<0>, vdcosh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dCosh_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dcosh_low<1>, vdcosh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCosh_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<scosh_high, vscosh_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCosh_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<scosh_low, vscosh_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCosh_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<scosh_fast, vscosh_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
}

}  // namespace zeq::hyperbolic
