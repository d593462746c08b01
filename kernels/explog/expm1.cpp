// e^x - 1 of real arrays.
//
// x = (128k + j) ln2/128 + r (float: 64k + j and ln2/64), e^x - 1 = T e^r - 1 with T = 2^k 2^(j/128). One
// addition of a shifter to the rounded n = 128k + j leaves both j and the biased exponent k + 1023 in the
// sum's bits, so T is formed by ORing the exponent into the stored fraction bits of the table's high part.
// High accuracy keeps T - 1 as an exact sum of two numbers and makes T times the high part of r exact (both
// have 26 significant bits, float 12), so that the final subtraction of 1 loses nothing; low accuracy forms
// M = T - 1 and (M + 1) Q + M; enhanced performance reads one-part rows and adds T Q to T - 1. The sign of x
// replaces every result's: -0 gives -0, +0 gives +0 in every rounding direction, and tiny x give x.
//
// Beyond the vector range (|x| > 707.70327135170407 for double, 86.6433945 for float) and for NaNs: -1 for
// negative x, x x for NaN and +inf, e^x by the scalar exponential up to the overflow bound, and +inf with
// status 12 above it.
#include "kernels/explog/exp_scalar.h"
#include "kernels/frame/vector_frame.h"

namespace zeq {

namespace {

// T - 1 + T (Rhi + E) + Lo (1 + Rhi + E) = T e^r - 1 with r = Rhi + Rlo, e^r - 1 = Rhi + E: the error of
// T - 1 and of S0 + T Rhi are carried to the end, where every small term joins them.
template <class V>
[[gnu::always_inline]] inline V exactly_minus_one(V T, V Lo, V Rhi, V E) {
    const V minus_one = splat<V>(-1), S0 = T + minus_one;
    const auto small_T = compare<Cmp::le_oq>(T, splat<V>(1));
    const V big = select(small_T, minus_one, T), small = select(small_T, T, minus_one);
    const V err = (big - S0) + small;  // the rounding error of S0
    const V P = T * Rhi;               // exact
    const V S1 = S0 + P;
    const V e1 = P + (S0 - S1);
    return S1 + ((T * E + e1) + (Lo * (E + Rhi) + (err + Lo)));
}

// ---- double -------------------------------------------------------------------------------------------

constinit const double expm1_128[128][2] = {
#include "kernels/explog/tables/expm1_128.inc"
};
constinit const double expm1_128_one_part[128] = {
#include "kernels/explog/tables/expm1_128_one_part.inc"
};

constexpr struct {
    double c5, c4, c3, c2, K, L1, L2, S16;
    std::uint64_t split_mask;
    double threshold, L, S8;
} vdexpm1_data = {
    .c5 = f64(0x3F81111168877F38),         // 0.0083333358788305473
    .c4 = f64(0x3FA55555C2A9C0F3),         // 0.041666679394326687
    .c3 = f64(0x3FC555555555541D),         // 0.166666666666658
    .c2 = f64(0x3FDFFFFFFFFFFE5C),         // 0.49999999999997669
    .K = f64(0x40671547652B82FE),          // 128/ln2
    .L1 = f64(0x3F762E42FEF80000),         // ln2/128, high part, lowest 19 fraction bits zero
    .L2 = f64(0x3D41CF79ABC9E3B4),         // ln2/128, low part
    .S16 = f64(0x42F80000001FF800),        // 1.5 x 2^52 + 1023 x 128 in units of 1/16
    .split_mask = 0xFFFFFFFFF8000000,      // 26 significant bits
    .threshold = f64(0x40861DA04CBAFE43),  // 707.70327135170407, just below 1021 ln2
    .L = f64(0x3F762E42FEFA39EF),          // ln2/128 as one double
    .S8 = f64(0x43080000000FFC00),         // 1.5 x 2^49 + 1023 x 128 in units of 1/8
};

struct Expm1Reduced {
    f64x4 n, R1, r, T, Lo;
    unsigned special;
};

// n, r and T = 2^k hi_j, Lo = 2^k lo_j: the sum B = n + S16 holds 16 j in bits 4..10 and k + 1023 in bits
// 11..21.
[[gnu::always_inline]] inline Expm1Reduced expm1_reduce(f64x4 x) {
    constexpr auto& c = vdexpm1_data;
    const f64x4 n = round_nearest(x * c.K);  // whatever the caller's mode
    const f64x4 R1 = x - n * c.L1;
    const f64x4 r = R1 - n * c.L2;
    const f64x4 B = n + c.S16;
    const auto scale = [](u64x2 b) { return (b & 0x3FF800) << 41; };
    const f64x4 E2 = join_as<f64x4>(scale(lo_as<u64x2>(B)), scale(hi_as<u64x2>(B)));  // 2^k
    const auto [hi_bits, lo] = gather_pairs(expm1_128, (low_words(B) & 0x7F0) >> 4);
    return {n, R1, r, bor(hi_bits, E2), lo * E2, lane_bits(compare<Cmp::nle_uq>(abs(x), splat<f64x4>(c.threshold)))};
}

[[gnu::always_inline]] inline f64x4 expm1_poly(f64x4 r, f64x4 r2) {
    constexpr auto& c = vdexpm1_data;
    return (c.c5 * r + c.c4) * r2 + (c.c3 * r + c.c2);
}

[[gnu::always_inline]] inline Lanes<f64x4> expm1_high(f64x4 x) {
    constexpr auto& c = vdexpm1_data;
    const auto [n, R1, r, T, Lo, special] = expm1_reduce(x);
    const f64x4 r2 = r * r;
    const f64x4 p = expm1_poly(r, r2);
    // When n = 0, R1 = x and T = 1: the whole of x is the high part.
    const f64x4 Rhi = select(compare<Cmp::eq_oq>(R1, x), R1, band(R1, splat_bits<f64x4>(c.split_mask)));
    const f64x4 Rlo = (R1 - Rhi) - n * c.L2;
    const f64x4 E = p * r2 + Rlo;
    return {.value = copy_sign(exactly_minus_one(T, Lo, Rhi, E), x), .special = special};
}

[[gnu::always_inline]] inline Lanes<f64x4> expm1_low(f64x4 x) {
    const auto [n, R1, r, T, Lo, special] = expm1_reduce(x);
    const f64x4 r2 = r * r;
    const f64x4 Q = expm1_poly(r, r2) * r2 + r;  // e^r - 1
    const f64x4 M = Lo + (T + -1.0);             // 2^k 2^(j/128) - 1
    return {.value = copy_sign((M - -1.0) * Q + M, x), .special = special};
}

[[gnu::always_inline]] inline Lanes<f64x4> expm1_fast(f64x4 x) {
    constexpr auto& c = vdexpm1_data;
    const f64x4 n = round_nearest(x * c.K);
    const f64x4 r = x - n * c.L;
    const f64x4 B = n + c.S8;  // 8 j in bits 3..9, k + 1023 in bits 10..20
    const auto scale = [](u64x2 b) { return (b & 0x1FFC00) << 42; };
    const f64x4 E2 = join_as<f64x4>(scale(lo_as<u64x2>(B)), scale(hi_as<u64x2>(B)));
    const f64x4 T = bor(gather(expm1_128_one_part, (low_words(B) & 0x3F8) >> 3), E2);
    const f64x4 Q = (c.c3 * r + c.c2) * (r * r) + r;
    return {.value = copy_sign(T * Q + (T + -1.0), x),
            .special = lane_bits(compare<Cmp::nle_uq>(abs(x), splat<f64x4>(c.threshold)))};
}

ZeqStatus vdexpm1_cout_rare(const double* px, double* result) {
    constexpr auto& t = _hovdExpHATab;
    const double x = *px;
    if (x < t.zero) {
        *result = -t.one;
        return ok;
    }
    if ((bits_of(x) & 0x7FF0000000000000) == 0x7FF0000000000000) {
        *result = x * x;
        return ok;
    }
    if (x > t.overflow_bound) {
        *result = opaque(t.huge) * t.huge;
        return overflow;
    }
    *result = exp_scaled<Order::high_part_first>(x, t);  // e^x - 1 = e^x here
    return ok;
}

// ---- float --------------------------------------------------------------------------------------------

constinit const float expm1_64_f[64][2] = {
#include "kernels/explog/tables/expm1_64_f.inc"
};
constinit const float expm1_32_one_part_f[32] = {
#include "kernels/explog/tables/expm1_32_one_part_f.inc"
};

constexpr struct {
    float c3, c2, K, L1, L2, S;
    std::uint32_t split_mask;
    float threshold, KE, LE, SE;
} vsexpm1_data = {
    .c3 = f32(0x3E2AAABF),         // 0.16666697
    .c2 = f32(0x3F00000F),         // 0.500000894
    .K = f32(0x42B8AA3B),          // 64/ln2
    .L1 = f32(0x3C318000),         // ln2/64, high part, 9 significant bits
    .L2 = f32(0xB65E8083),         // ln2/64, low part
    .S = f32(0x49F0FE00),          // 15 x 2^17 + 127 x 64, in units of 1/8
    .split_mask = 0xFFFFF000,      // 12 significant bits
    .threshold = f32(0x42AD496B),  // 86.6433945, 125 ln2 rounded
    .KE = f32(0x4238AA3B),         // 32/ln2
    .LE = f32(0x3CB17218),         // ln2/32
    .SE = f32(0x4A403F80),         // 1.5 x 2^21 + 127 x 32, in units of 1/4
};

[[gnu::always_inline]] inline unsigned beyond_vector_range(f32x8 x) {
    return lane_bits(compare<Cmp::nle_uq>(abs(x), splat<f32x8>(vsexpm1_data.threshold)));
}

struct Expm1ReducedF {
    f32x8 n, R1, r, T, Lo;
};

// B = n + S holds 8 j in bits 3..8 and k + 127 in bits 9..16.
[[gnu::always_inline]] inline Expm1ReducedF sexpm1_reduce(f32x8 x) {
    constexpr auto& c = vsexpm1_data;
    const f32x8 n = round_nearest(x * c.K);
    const f32x8 R1 = x - n * c.L1;
    const f32x8 r = R1 - n * c.L2;
    const f32x8 B = n + c.S;
    const i32x4 bl = lo_as<i32x4>(B), bh = hi_as<i32x4>(B);
    const f32x8 E2 = join_as<f32x8>((bl & 0x1FE00) << 14, (bh & 0x1FE00) << 14);  // 2^k
    const auto [hi_bits, lo] = gather_pairs(expm1_64_f, (bl & 0x1F8) >> 3, (bh & 0x1F8) >> 3);
    return {n, R1, r, bor(hi_bits, E2), lo * E2};
}

[[gnu::always_inline]] inline Lanes<f32x8> sexpm1_high(f32x8 x) {
    constexpr auto& c = vsexpm1_data;
    const auto [n, R1, r, T, Lo] = sexpm1_reduce(x);
    const f32x8 P2 = (c.c3 * r + c.c2) * (r * r);
    const f32x8 Rhi = select(compare<Cmp::eq_oq>(R1, x), R1, band(R1, splat_bits<f32x8>(c.split_mask)));
    const f32x8 Rlo = (R1 - Rhi) - n * c.L2;
    return {.value = copy_sign(exactly_minus_one(T, Lo, Rhi, P2 + Rlo), x), .special = beyond_vector_range(x)};
}

[[gnu::always_inline]] inline Lanes<f32x8> sexpm1_low(f32x8 x) {
    constexpr auto& c = vsexpm1_data;
    const auto [n, R1, r, T, Lo] = sexpm1_reduce(x);
    const f32x8 Q = (c.c3 * r + c.c2) * (r * r) + r;
    const f32x8 M = Lo + (T + -1.0f);
    return {.value = copy_sign((M - -1.0f) * Q + M, x), .special = beyond_vector_range(x)};
}

[[gnu::always_inline]] inline Lanes<f32x8> sexpm1_fast(f32x8 x) {
    constexpr auto& c = vsexpm1_data;
    const f32x8 n = round_nearest(x * c.KE);
    const f32x8 r = x - n * c.LE;
    const f32x8 B = n + c.SE;  // 4 j in bits 2..6, k + 127 in bits 7..14
    const i32x4 bl = lo_as<i32x4>(B), bh = hi_as<i32x4>(B);
    const f32x8 E2 = join_as<f32x8>((bl & 0x7F80) << 16, (bh & 0x7F80) << 16);
    const f32x8 T = bor(gather(expm1_32_one_part_f, (bl & 0x7C) >> 2, (bh & 0x7C) >> 2), E2);
    const f32x8 Q = c.c2 * (r * r) + r;
    return {.value = copy_sign(T * Q + (T + -1.0f), x), .special = beyond_vector_range(x)};
}

// High accuracy: e^x in double with the exponential's float-bounded table, rounded once.
ZeqStatus vsexpm1_cout_rare(const float* px, float* result) {
    constexpr auto& t = _joldExpHATab;
    const float x = *px;
    if (x < 0.0f) {
        *result = -1.0f;
        return ok;
    }
    if (is_inf_or_nan(x)) {
        *result = x * x;
        return ok;
    }
    const double X = x;
    if (X > t.overflow_bound) {
        *result = float(opaque(t.huge) * t.huge);
        return overflow;
    }
    *result = float(exp_scaled<Order::high_part_first>(X, t));
    return ok;
}

// Low accuracy and enhanced performance: e^x in single precision, scaled by adding n to the exponent field.
constexpr struct {
    float overflow_bound, huge, log2e, shifter, ln2_hi, ln2_lo, D1, D2, D3, D4, D5;
} vsexpm1_rare = {
    .overflow_bound = f32(0x42B17217),  // 88.72283172607422, the largest float whose e^x is finite
    .huge = f32(0x7F7FFFFF),
    .log2e = f32(0x3FB8AA3B),
    .shifter = f32(0x4B400000),  // 1.5 x 2^23
    .ln2_hi = f32(0x3F317200),
    .ln2_lo = f32(0x35BFBE8E),
    .D1 = f32(0x3F800001),  // 1.0000001192092896, constant and linear coefficient
    .D2 = f32(0x3EFFFE85),  // 0.49998870491981506
    .D3 = f32(0x3E2AA9C6),  // 0.166663259267807
    .D4 = f32(0x3D2BB1B6),  // 0.041917525231838226
    .D5 = f32(0x3C0950EF),  // 0.008381112478673458
};

ZeqStatus vsexpm1_single(const float* px, float* result) {
    constexpr auto& c = vsexpm1_rare;
    const float x = *px;
    if (x < 0.0f) {
        *result = -1.0f;
        return ok;
    }
    if (is_inf_or_nan(x)) {
        *result = x * x;
        return ok;
    }
    if (x > c.overflow_bound) {
        *result = opaque(c.huge) * c.huge;
        return overflow;
    }
    const float n = round_nearest(x * c.log2e);
    const float s = n + c.shifter;  // exact: n = 125 .. 128 in the low bits
    const float r = (x - n * c.ln2_hi) - n * c.ln2_lo;
    const float p = c.D1 + r * (c.D1 + r * (c.D2 + r * (c.D3 + r * (c.D4 + r * c.D5))));
    *result = f32(bits_of(p) + (bits_of(s) << 23));  // p 2^n; p < 1 when n = 128
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dExpm1_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<expm1_high, vdexpm1_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dExpm1_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<expm1_low, vdexpm1_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dExpm1_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<expm1_fast, vdexpm1_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sExpm1_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sexpm1_high, vsexpm1_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sExpm1_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sexpm1_low, vsexpm1_single, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sExpm1_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sexpm1_fast, vsexpm1_single, {.per_pass = 8}>(one_source(src, dst), len);
}
}

}  // namespace zeq
