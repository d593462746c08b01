// sinh x of real arrays.
//
// |x| = N ln2/2^k + r, y = N ln2/2^k: sinh(y + r) = sinh y cosh r + cosh y sinh r, with e^y/2 and e^-y/2
// from a table of powers of two scaled through their exponent fields, and short polynomials for sinh r and
// cosh r - 1. Double, low accuracy (also the enhanced-performance slot): k = 7. Double, high accuracy: k = 6
// on SSE2 pairs, with an extended-precision polynomial near zero and a second form for small arguments.
// Float, high accuracy: 256 cubics around the nodes k ln2/16; low accuracy and enhanced performance: k = 0
// and no table.
//
// Magnitudes near the overflow bound, infinities and NaNs go to the special-case handlers (the double
// high-accuracy kernel has its own routine), which compute e^|x|/2 with the sign of x and alone report
// overflow.
#include "kernels/frame/sse2_frame.h"
#include "kernels/hyperbolic/sinh_cosh.h"

namespace zeq::hyperbolic {

namespace {

// ---- special-case handlers ----------------------------------------------------------------------------

ZeqStatus vdsinh_cout_rare(const double* px, double* result) {
    constexpr auto& t = half_exp_double;
    const double x = *px;
    if (is_inf_or_nan(x)) {
        *result = x + x;
        return ok;
    }
    const double a = f64(bits_of(x) & 0x7FFFFFFFFFFFFFFF);
    if (a >= t.overflow_bound) {
        *result = x * opaque(t.huge);
        return overflow;
    }
    *result = with_sign_of(half_exp(a, t), x);
    return ok;
}

// In double, rounded to float once.
ZeqStatus vssinh_cout_rare(const float* px, float* result) {
    constexpr auto& t = half_exp_float;
    const float x = *px;
    if (is_inf_or_nan(x)) {
        *result = x + x;
        return ok;
    }
    const double d = x, a = f64(bits_of(d) & 0x7FFFFFFFFFFFFFFF);
    if (a >= t.overflow_bound) {
        *result = float(d * opaque(t.huge));
        return overflow;
    }
    *result = float(with_sign_of(half_exp(a, t), d));
    return ok;
}

// ---- double, low accuracy -----------------------------------------------------------------------------

constexpr struct {
    double rows[128][2];  // {sinh(j ln2/128), 2^(-j/128)/2}
    double K, L1, L2, c2, c4, s3, s5;
    std::int32_t bound;
} vdsinh_data = {
    .rows =
        {
#include "kernels/hyperbolic/tables/sinh_128.inc"
        },
    .K = f64(0x40671547652B82FE),   // 128/ln2
    .L1 = f64(0x3F762E42FEFA0000),  // ln2/128, high part, low 17 bits zero
    .L2 = f64(0x3D0CF79ABC9E3B3A),  // ln2/128, low part
    .c2 = f64(0x3FDFFFFFFFFFFDBD),  // 0.49999999999996786
    .c4 = f64(0x3FA55555CF16D299),  // 0.04166668084090936
    .s3 = f64(0x3FC55555555554AD),  // 0.166666666666662
    .s5 = f64(0x3F8111115712F425),  // 0.008333335370815995
    .bound = 0x40861D99,            // high word of 707.7001953125, less one
};

// With y = N ln2/128, A + P = e^y/2 and Q = e^-y/2 (A = sinh(j ln2/128) 2^M, P and Q the scaled halves of
// 2^(-j/128)): sinh y = A + (P - Q) and cosh y = A + (P + Q).
[[gnu::always_inline]] inline Lanes<f64x4> dsinh_low(f64x4 x) {
    constexpr auto& c = vdsinh_data;
    const f64x4 a = abs(x);
    const unsigned special = high_word_above(a, c.bound);  // first, so that a need not outlive the reduction
    const auto [t, r] = reduce(a, c);
    const f64x4 r2 = r * r;
    const f64x4 S = ((c.s5 * r2 + c.s3) * r2) * r + r;  // sinh r
    const f64x4 C = (c.c4 * r2 + c.c2) * r2;            // cosh r - 1
    const auto [aj, bj] = gather_pairs(c.rows, low_bits<7>(t));
    const ExponentStep E = exponent_step<7>(t);
    const f64x4 A = scale_up(aj, E), P = scale_up(bj, E), Q = scale_down(bj, E);
    const f64x4 SH = A + (P - Q), CH = A + (P + Q);
    const f64x4 y = (S * CH + C * SH) + SH;
    return {.value = copy_sign(y, x), .special = special};
}

// ---- double, high accuracy (SSE2) ---------------------------------------------------------------------

constexpr struct {
    double K, L1, L2, s5, c4, s3, c2;
    double rows[65][2];  // 2^(j/64): high part chopped to 44 fraction bits, the rest; row 64 is 1
    std::uint64_t bias;  // 1022 x 64: N + bias holds the field of 2^(M-1) in bits 6 to 16
    std::int32_t small_bound, near_zero_bound, special_bound;
    std::uint64_t first_recomputed, top_binade, overflow_bound, infinity;
    double two_1023, two;
    long double k3, k5, k7;
} static_const_table = {
    .K = f64(0x40571547652B82FE),   // 64/ln2
    .L1 = f64(0x3F862E42FEF00000),  // ln2/64, high part, low 20 bits zero
    .L2 = f64(0x3D7473DE6AF278ED),  // ln2/64, low part
    .s5 = f64(0x3F81111276409C2C),  // 0.0083333437288058629
    .c4 = f64(0x3FA555574BC3A1BE),  // 0.041666725157316162
    .s3 = f64(0x3FC55555555542A1),  // 0.16666666666653376
    .c2 = f64(0x3FDFFFFFFFFFD97C),  // 0.49999999999945266
    .rows =
        {
#include "kernels/hyperbolic/tables/exp2_64_chopped.inc"
        },
    .bias = 0xFF80,
    .small_bound = 0x3FCFACFC,             // high word of 0.2474665641784668
    .near_zero_bound = 0x3FA1EB85,         // high word of 0.034999996423721313
    .special_bound = 0x4086232B,           // high word of 708.3..., below every magnitude whose N passes 65408
    .first_recomputed = 65409,             // from here 2^(-M-2) is no double
    .top_binade = 65600,                   // M = 1025: 2^(M-1) is no double
    .overflow_bound = 0x408633CE8FB9F87E,  // 710.475860073944
    .infinity = 0x7FF0000000000000,
    .two_1023 = f64(0x7FE0000000000000),
    .two = f64(0x4000000000000000),
    // 1/6, 1/120 and 1/5040 rounded to 64-bit significands (significand, then exponent less its bias and 63)
    .k3 = 0xAAAAAAAAAAAAAAABp-66L,
    .k5 = 0x8888888888888889p-70L,
    .k7 = 0xD00D00D00D00D00Dp-76L,
};

// sinh of a tiny magnitude in extended precision (the call runs with a 64-bit x87 significand), rounded to
// double once.
[[gnu::noinline]] double sinh_near_zero(double a) {
    constexpr auto& c = static_const_table;
    const long double A = a, A2 = A * A;
    return double(A + (((c.k7 * A2 + c.k5) * A2 + c.k3) * A2) * A);
}

// Two elements: A = e^y/2 and B = e^-y/2 as high and low parts from the table, sinh(y + r) = (A - B) cosh r
// + (A + B) sinh r. The small form subtracts the high parts first, which keeps the cancellation of A - B
// exact where y is small; `small` selects it by lane.
[[gnu::always_inline]] inline f64x2 sinh_pair(f64x2 x, f64x2 small) {
    constexpr auto& c = static_const_table;
    const f64x2 a = abs(x);
    const auto [t, r] = reduce(a, c);
    const u64x2 N = as<u64x2>(t) & 0xFFFFFFFF;
    const u64x2 j = N & 63, i = 64 - j;
    const f64x2 up = as<f64x2>((((N + c.bias) >> 6) & 0x7FF) << 52);    // 2^(M-1)
    const f64x2 down = as<f64x2>((((c.bias - N) >> 6) & 0x7FF) << 52);  // 2^(-M-2), 2^(-M-1) with row 64
    const f64x2 rj0 = load<f64x2>(c.rows[j[0]]), rj1 = load<f64x2>(c.rows[j[1]]);
    const f64x2 ri0 = load<f64x2>(c.rows[i[0]]), ri1 = load<f64x2>(c.rows[i[1]]);
    const f64x2 A_hi = __builtin_shufflevector(rj0, rj1, 0, 2) * up,
                A_lo = __builtin_shufflevector(rj0, rj1, 1, 3) * up;
    const f64x2 B_hi = __builtin_shufflevector(ri0, ri1, 0, 2) * down;
    const f64x2 B_lo = __builtin_shufflevector(ri0, ri1, 1, 3) * down;
    const f64x2 A = A_hi + A_lo, B = B_hi + B_lo, P = A + B, Q = A - B;
    const f64x2 r2 = r * r;
    const f64x2 E = ((c.c4 * r2 + c.c2) * r2) * Q;
    const f64x2 O = (((c.s5 * r2 + c.s3) * r2) * r) * P;
    const f64x2 v = (((E + O) + r * P) - B_lo) + A_lo;
    const f64x2 y = select(small, v + (A_hi - B_hi), (v - B_hi) + A_hi);
    return bor(y, sign_of(x));
}

// Elements of the top binades, infinities and NaNs, after their results from the pair path are stored. The
// cases follow N, which a directed rounding mode cannot push past the bounds of the finite formulas.
template <class A>
void sinh_special(Sse2Call<A>& call, double x, int index) {
    constexpr auto& c = static_const_table;
    const std::uint64_t u = bits_of(x) & 0x7FFFFFFFFFFFFFFF, sign = bits_of(x) & 0x8000000000000000;
    double* y = call.io.dst[0] + index;
    if (u >= c.overflow_bound) {
        if (u > c.infinity) {
            write(y, f64(0xFFFFFFFFFFFFFFFF));
        } else {
            // Infinities stay; a finite x overflows as the direction rounds it (the largest finite number
            // rounding toward zero).
            write(y, u < c.infinity ? x * opaque(c.two_1023) : f64(c.infinity | sign));
            if (u < c.infinity) call.warn(overflow, index);
        }
        return;
    }
    const double a = f64(u);
    const double t = rounded_shift(f64x2{} + a * c.K)[0];
    const double n = t - shifter;
    const double r = (a - n * c.L1) - n * c.L2;
    const auto N = std::uint32_t(bits_of(t));
    if (N < c.first_recomputed) return;
    const double p = r + ((((c.s5 * r + c.c4) * r + c.s3) * r + c.c2) * (r * r));  // e^r - 1
    const double hi = c.rows[N % 64][0], lo = c.rows[N % 64][1];
    double v;
    if (N < c.top_binade) {
        const double up = f64((((N + c.bias) >> 6) & 0x7FF) << 52);
        const double A_hi = hi * up, A_lo = lo * up;
        v = ((p * (A_hi + A_lo)) + A_lo) + A_hi;
    } else {
        v = ((((p * (hi + lo)) + lo) + hi) * c.two_1023) * c.two;
    }
    write(y, f64(bits_of(v) | sign));
}

constexpr char vdsinh_name[] = "vdSinh";

template <class A>
void sinh_block(Sse2Call<A>& call, int i) {
    constexpr auto& c = static_const_table;
    const double* src = call.io.src[0] + i;
    double* dst = call.io.dst[0] + i;
    const f64x2 x0 = load<f64x2>(src), x1 = load<f64x2>(src + 2);
    const i32x4 h = high_words(abs(x0), abs(x1));
    // A pair takes the small form when either of its elements is below the bound; within it, each element
    // not above the bound does. The masks stay in vector registers: lanes 0 and 1 of h are the first pair,
    // 2 and 3 the second, and each lane widens to its element's 64 bits.
    const i32x4 below = h < c.small_bound;
    const i32x4 take = (below | __builtin_shufflevector(below, below, 1, 0, 3, 2)) & (h <= c.small_bound);
    f64x2 y0 = sinh_pair(x0, as<f64x2>(__builtin_shufflevector(take, take, 0, 0, 1, 1)));
    f64x2 y1 = sinh_pair(x1, as<f64x2>(__builtin_shufflevector(take, take, 2, 2, 3, 3)));
    if (const unsigned tiny = lane_bits(h < c.near_zero_bound)) [[unlikely]] {
        // Unrolled, so that every lane is taken by a constant index and x0, x1, y0 and y1 need no copies
        // in memory.
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            if (!(tiny >> k & 1)) continue;
            const double x = k < 2 ? x0[k] : x1[k - 2];
            const double v = with_sign_of(sinh_near_zero(f64(bits_of(x) & 0x7FFFFFFFFFFFFFFF)), x);
            (k < 2 ? y0 : y1)[k & 1] = v;
        }
    }
    store(dst, y0);
    store(dst + 2, y1);
    if (lane_bits(h >= c.special_bound)) [[unlikely]] {
        sinh_special(call, x0[0], i);
        sinh_special(call, x0[1], i + 1);
        sinh_special(call, x1[0], i + 2);
        sinh_special(call, x1[1], i + 3);
    }
}

template <class A>
void sinh_element(Sse2Call<A>& call, int i) {
    constexpr auto& c = static_const_table;
    const double x = read(call.io.src[0] + i);
    const std::int32_t h = std::int32_t((bits_of(x) & 0x7FFFFFFFFFFFFFFF) >> 32);
    const f64x2 small = as<f64x2>(i64x2{} - (h < c.small_bound));
    const double y = h < c.near_zero_bound ? with_sign_of(sinh_near_zero(f64(bits_of(x) & 0x7FFFFFFFFFFFFFFF)), x)
                                           : sinh_pair(splat<f64x2>(x), small)[0];
    write(call.io.dst[0] + i, y);
    if (h >= c.special_bound) sinh_special(call, x, i);
}

// ---- float, high accuracy -----------------------------------------------------------------------------

constexpr struct {
    float rows[256][4];  // cubics in r around k ln2/16: {c0, c1, c2, c3}
    float K, L1, L2;
    std::int32_t first_doubled, bound;
} vssinh_high = {
    .rows =
        {
#include "kernels/hyperbolic/tables/sinh_cubics.inc"
        },
    .K = f32(0x41B8AA3B),   // 16/ln2
    .L1 = f32(0x3D317000),  // ln2/16, high part, low 12 bits zero
    .L2 = f32(0x3605FDF4),  // ln2/16, low part
    .first_doubled = 32,    // from this row the base term is 2 c2, below it |x|
    .bound = 0x42B16700,    // 88.701171875
};

// Beyond row 255 sinh is e^x/2 to single precision: rows 240 to 255 scaled by 2^((N - k)/16).
[[gnu::always_inline]] inline Lanes<f32x8> ssinh_high(f32x8 x) {
    constexpr auto& c = vssinh_high;
    const f32x8 a = abs(x);
    const auto [t, r] = reduce(a, c);
    const i32x4 N_lo = lo_as<i32x4>(t) ^ 0x4B400000, N_hi = hi_as<i32x4>(t) ^ 0x4B400000;
    const i32x4 k_lo = cubic_row(N_lo), k_hi = cubic_row(N_hi);
    const Columns4f q = gather_rows4(c.rows, k_lo, k_hi);
    const f32x8 p = ((q.c3 * r + q.c2) * r + q.c1) * r + q.c0;
    const f32x8 below = join_as<f32x8>(k_lo < c.first_doubled, k_hi < c.first_doubled);
    const f32x8 v = p + select(below, a, q.c2 + q.c2);
    const f32x8 y = add_bits(v, as<u32x4>((N_lo - k_lo) << 19), as<u32x4>((N_hi - k_hi) << 19));
    return {.value = bor(y, sign_of(x)), .special = high_word_above(a, c.bound)};
}

// ---- float, low accuracy and enhanced performance -----------------------------------------------------

constexpr struct {
    float K, L1, L2, c2, s3, c4, s5, c6;
    std::int32_t bound;
} vssinh_low = {
    .K = f32(0x3FB8AA3B),   // 1/ln2
    .L1 = f32(0x3F317200),  // ln2, high part, low 9 bits zero
    .L2 = f32(0x35BFBE8E),  // ln2, low part
    .c2 = f32(0x3F000000),  // 0.5
    .s3 = f32(0x3E2AAA57),  // 0.16666542
    .c4 = f32(0x3D2AAA72),  // 0.041666456
    .s5 = f32(0x3C091461),  // 0.008366675
    .c6 = f32(0x3AB6A8A3),  // 0.0013935756
    .bound = 0x42AEAC4E,    // 87.33653259277344, itself on the vector path
};

[[gnu::always_inline]] inline Lanes<f32x8> ssinh_low(f32x8 x) {
    constexpr auto& c = vssinh_low;
    const f32x8 a = abs(x);
    const unsigned special = high_word_above(a, c.bound);  // first, so that a need not outlive the reduction
    const auto [t, r] = reduce(a, c);
    const f32x8 r2 = r * r;
    const auto [P, Q] = half_powers(t);
    const f32x8 SH = P - Q, CH = P + Q;
    const f32x8 S = ((c.s5 * r2 + c.s3) * r2) * r + r;
    const f32x8 C = ((c.c6 * r2 + c.c4) * r2 + c.c2) * r2;
    const f32x8 y = (CH * S + C * SH) + SH;
    return {.value = copy_sign(y, x), .special = special};
}

constexpr struct {
    float K, L1, L2, s1, c2, s3, c4;
    std::int32_t bound;
} vssinh_data = {
    .K = f32(0x3FB8AA3B),   // 1/ln2
    .L1 = f32(0x3F317200),  // ln2, high part, low 9 bits zero
    .L2 = f32(0x35BFBE8E),  // ln2, low part
    .s1 = f32(0x3F7FFBC9),  // 0.9999356865882874
    .c2 = f32(0x3EFFFB2F),  // 0.49996325373649597
    .s3 = f32(0x3E2CCD2E),  // 0.16875144839286804
    .c4 = f32(0x3D2CA395),  // 0.04214819148182869
    .bound = 0x42AEAC4E,    // 87.33653259277344
};

// sinh(N ln2 + r) = sinh(N ln2) (1 + c2 r^2 + c4 r^4) + cosh(N ln2) (s1 r + s3 r^3), coefficients fitted
// for the range of r rather than taken from the series.
[[gnu::always_inline]] inline Lanes<f32x8> ssinh_fast(f32x8 x) {
    constexpr auto& c = vssinh_data;
    const f32x8 s = sign_of(x), a = bxor(s, x);
    const unsigned special = high_word_above(a, c.bound);  // first, so that a need not outlive the reduction
    const auto [t, r] = reduce(a, c);
    const f32x8 r2 = r * r;
    const auto [A, B] = half_powers(t);
    const f32x8 P = A + B, Q = A - B;
    const f32x8 y = r * ((((c.c4 * r2 + c.c2) * Q) * r) + ((c.s3 * r2 + c.s1) * P)) + Q;
    return {.value = copy_sign(y, x), .special = special};
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dSinh_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dsinh_low, vdsinh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dSinh_J2HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    using A = Arrays<double, 1, false, 1>;
    return sse2_loop<sinh_block<A>, sinh_element<A>, {.per_block = 4, .x87 = X87::precision64}, vdsinh_name>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sSinh_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<ssinh_high, vssinh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sSinh_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<ssinh_low, vssinh_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sSinh_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<ssinh_fast, vssinh_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
}

}  // namespace zeq::hyperbolic
