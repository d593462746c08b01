// e^x of real arrays.
//
// Double, high accuracy: x = (64k + j) ln2/64 + r with |r| <= ln2/128, e^x = 2^k 2^(j/64) e^r, with 2^(j/64)
// from a 64-row table of high and low parts and e^r - 1 from a degree-5 polynomial. Low accuracy (also the
// enhanced-performance slot): 1024 table rows that carry the factor 1/6 of a cubic close to 6 e^r.
// Float: high accuracy splits x by ln2/4 and looks the four powers 2^(j/4) up in a register; low accuracy
// and enhanced performance use a polynomial in r or in the fraction of x/ln2 alone.
//
// Large arguments (|x| >= 708.396 for double, |x| > 87.3365 for float), infinities and NaNs go to the
// special-case handlers, which scale in two steps near the overflow bound and round subnormal results
// once.
#include "kernels/explog/exp_scalar.h"
#include "kernels/explog/exp_tables.h"
#include "kernels/frame/vector_frame.h"

namespace zeq {

constinit const double exp2_64_absolute[64][2] = {
#include "kernels/explog/tables/exp2_64_absolute.inc"
};
constinit const double exp2_64_relative[64][2] = {
#include "kernels/explog/tables/exp2_64_relative.inc"
};

namespace {

// n rounded to nearest (ties to even, in every direction) plus 1.5 x 2^52 is exact and leaves n in the low bits.
constexpr double shifter = f64(0x4338000000000000);  // 1.5 x 2^52
constexpr float shifter_f = f32(0x4B400000);         // 1.5 x 2^23

// ---- double -------------------------------------------------------------------------------------------

constexpr struct {
    double inverse_step, L1, L2, c2, c3, c4, c5;
    std::int32_t threshold;
} vdexp_data = {
    .inverse_step = f64(0x40571547652B82FE),  // 64/ln2
    .L1 = f64(0x3F862E42FEFA0000),            // ln2/64, high part, low 17 bits zero
    .L2 = f64(0x3D1CF79ABC9E3B3A),            // ln2/64, low part
    .c2 = f64(0x3FDFFFFFFFFFDB3B),            // 0.4999999999994775
    .c3 = f64(0x3FC555555555653E),            // 0.1666666666667797
    .c4 = f64(0x3FA555573F218B93),            // 0.04166672368662385
    .c5 = f64(0x3F8111112D9F549B),            // 0.00833333416441411
    .threshold = 0x4086232A,                  // high word of 708.39599609375, less one
};

[[gnu::always_inline]] inline Lanes<f64x4> exp_high(f64x4 x) {
    constexpr auto& c = vdexp_data;
    const f64x4 n = round_nearest(x * c.inverse_step);
    const f64x4 s = n + shifter;  // 64k + j in the low bits
    const f64x4 r = (x - n * c.L1) - n * c.L2;
    const f64x4 p = horner(r, c.c2, c.c3, c.c4, c.c5) * (r * r) + r;  // e^r - 1
    const auto [hi, lo] = gather_pairs(exp2_64_absolute, low_bits<6>(s));
    return {.value = add_exponent<6>((p * hi + lo) + hi, s), .special = high_word_above(x, c.threshold)};
}

constexpr struct {
    double T[1024];  // 2^(j/1024) T[0], T[0] close to 1/6
    double inverse_step, L1, L2, B0, B1, B2;
    std::int32_t threshold;
} vdexp_la_data = {
    .T =
        {
#include "kernels/explog/tables/exp2_1024_scaled.inc"
        },
    .inverse_step = f64(0x40971547652B82FE),  // 1024/ln2
    .L1 = f64(0x3F462E42FEC00000),            // ln2/1024, high part, low 22 bits zero
    .L2 = f64(0x3D5D1CF79ABC9E3B),            // ln2/1024, low part
    .B0 = f64(0x4017FFFFFE3CA7AF),            // 5.999999973728264
    .B1 = f64(0x4017FFFFFE3CA7B0),            // 5.999999973728265
    .B2 = f64(0x4008000002503ECD),            // 3.0000000172366073
    .threshold = 0x4086232A,
};

[[gnu::always_inline]] inline Lanes<f64x4> exp_low(f64x4 x) {
    constexpr auto& c = vdexp_la_data;
    const f64x4 n = round_nearest(x * c.inverse_step);
    const f64x4 s = n + shifter;  // 1024k + j in the low bits
    const f64x4 r = (x - n * c.L1) - n * c.L2;
    const f64x4 p = ((r + c.B2) * r + c.B1) * r + c.B0;  // close to 6 e^r
    const f64x4 y = gather(c.T, low_bits<10>(s)) * p;
    return {.value = add_exponent<10>(y, s), .special = high_word_above(x, c.threshold)};
}

ZeqStatus vdexp_cout_rare(const double* px, double* result) {
    constexpr auto& t = _hovdExpHATab;
    const double x = *px;
    if ((bits_of(x) & 0x7FF0000000000000) == 0x7FF0000000000000) {
        *result = bits_of(x) == 0xFFF0000000000000 ? t.zero : x * x;
        return ok;
    }
    if (x > t.overflow_bound) {
        *result = opaque(t.huge) * t.huge;
        return overflow;
    }
    if (x < t.zero_bound) {
        *result = opaque(t.tiny) * t.tiny;
        return underflow;
    }
    *result = exp_scaled<Order::high_part_first>(x, t);
    return x < t.subnormal_bound ? underflow : ok;
}

// ---- float --------------------------------------------------------------------------------------------

constexpr struct {
    float inverse_step, shifter, L1, L2, c2, c3, c4, threshold;
    f32x8 Lo, Hi;
} vsexp_data = {
    .inverse_step = f32(0x40B8AA3B),  // 4/ln2
    .shifter = f32(0x4B4001FC),       // 1.5 x 2^23 + 508
    .L1 = f32(0x3E317000),            // ln2/4, high part, low 12 bits zero
    .L2 = f32(0x3705FDF4),            // ln2/4, low part
    .c2 = f32(0x3EFFFFFF),            // 0.49999997
    .c3 = f32(0x3E2ABB12),            // 0.166729242
    .c4 = f32(0x3D2ABB12),            // 0.0416823104
    .threshold = f32(0x42AEAC4F),     // 87.3365402
    // (2^(j/4) - Hi[j]) / Hi[j] and 2^(j/4), for j = 0..3, twice
    .Lo = {f32(0x00000000), f32(0x33092801), f32(0x329302AE), f32(0xB27CE182), f32(0x00000000), f32(0x33092801),
           f32(0x329302AE), f32(0xB27CE182)},
    .Hi = {f32(0x3F800000), f32(0x3F9837F0), f32(0x3FB504F3), f32(0x3FD744FD), f32(0x3F800000), f32(0x3F9837F0),
           f32(0x3FB504F3), f32(0x3FD744FD)},
};

[[gnu::always_inline]] inline Lanes<f32x8> sexp_high(f32x8 x) {
    constexpr auto& c = vsexp_data;
    const f32x8 k = round_nearest(x * c.inverse_step);  // ties to even in every rounding mode
    const f32x8 r = (x - k * c.L1) - k * c.L2;
    const f32x8 s = k + c.shifter;  // 508 + k in the low bits; k mod 4 in the lowest two
    const f32x8 q = horner(r, c.c2, c.c3, c.c4);
    const f32x8 hi = permute(c.Hi, s);
    const f32x8 y = ((q * (r * r) + permute(c.Lo, s)) + r) * hi + hi;
    const f32x8 scale = shifted_bits(s, 0, 21, 0x7F800000);  // 2^floor(k/4)
    return {.value = y * scale, .special = lane_bits(compare<Cmp::nle_uq>(abs(x), splat<f32x8>(c.threshold)))};
}

constexpr struct {
    float inverse_ln2, ln2_hi, ln2_lo, a0, a1, a2, a3, a4, a5;
    std::int32_t threshold;
} vsexp_la_data = {
    .inverse_ln2 = f32(0x3FB8AA3B),  // 1/ln2
    .ln2_hi = f32(0x3F317200),       // low 9 bits zero
    .ln2_lo = f32(0x35BFBE8E),
    .a0 = f32(0x3F800000),  // 1
    .a1 = f32(0x3F7FFFFE),  // 0.999999881
    .a2 = f32(0x3EFFFF34),  // 0.49999392
    .a3 = f32(0x3E2AACAC),  // 0.166674316
    .a4 = f32(0x3D2B8392),  // 0.0418735221
    .a5 = f32(0x3C07D9FE),  // 0.00829171948
    .threshold = 0x42AEAC4F,
};

[[gnu::always_inline]] inline Lanes<f32x8> sexp_low(f32x8 x) {
    constexpr auto& c = vsexp_la_data;
    const f32x8 n = round_nearest(x * c.inverse_ln2);
    const f32x8 s = n + shifter_f;                 // n in the low bits
    const f32x8 scale = shifted_bits(s, 127, 23);  // 2^n
    const f32x8 r = (x - n * c.ln2_hi) - n * c.ln2_lo;
    const f32x8 p = horner(r, c.a0, c.a1, c.a2, c.a3, c.a4, c.a5);
    return {.value = scale * p, .special = high_word_above(x, c.threshold)};
}

constexpr struct {
    float inverse_ln2, d0, d1, d2, d3;
    std::int32_t threshold;
} vsexp_ep_data = {
    .inverse_ln2 = f32(0x3FB8AA3B),
    .d0 = f32(0x3F800000),  // 1
    .d1 = f32(0x3F317422),  // 0.693178296
    .d2 = f32(0x3E77D66A),  // 0.242028862
    .d3 = f32(0x3D63582B),  // 0.0555040054
    .threshold = 0x42AEAC4F,
};

[[gnu::always_inline]] inline Lanes<f32x8> sexp_fast(f32x8 x) {
    constexpr auto& c = vsexp_ep_data;
    const f32x8 t = x * c.inverse_ln2;
    const f32x8 n = round_nearest(t);
    const f32x8 s = n + shifter_f;
    const f32x8 f = t - n;                              // within [-1/2, 1/2]
    const f32x8 p = horner(f, c.d0, c.d1, c.d2, c.d3);  // 2^f
    return {.value = shifted_bits(s, 127, 23) * p, .special = high_word_above(x, c.threshold)};
}

// Float e^x through the double procedure and its table; rounded to float once, at the end.
namespace high {
ZeqStatus vsexp_cout_rare(const float* px, float* result) {
    constexpr auto& t = _joldExpHATab;
    const float x = *px;
    if (is_inf_or_nan(x)) {
        *result = bits_of(x) == 0xFF800000 ? 0.0f : x * x;
        return ok;
    }
    const double X = x;
    if (X > t.overflow_bound) {
        *result = float(opaque(t.huge) * t.huge);
        return overflow;
    }
    if (X < t.zero_bound) {
        *result = float(opaque(t.tiny) * t.tiny);
        return underflow;
    }
    *result = float(exp_scaled<Order::low_part_first>(X, t));
    return X < t.subnormal_bound ? underflow : ok;
}
}  // namespace high

// Float e^x in single precision, without a table.
namespace single {
constexpr struct {
    float overflow_bound, huge, zero_bound, inverse_ln2, shifter, ln2_hi, ln2_lo, C, e2, e3, e4, e5;
    float subnormal_bound, tiny, unscale, two;
} vsexp_rare = {
    .overflow_bound = f32(0x42B17217),  // 88.7228317
    .huge = f32(0x7F7FFFFF),            // the largest float
    .zero_bound = f32(0xC2CFF1B4),      // -103.972076
    .inverse_ln2 = f32(0x3FB8AA3B),     // 1/ln2
    .shifter = f32(0x4B400000),         // 1.5 x 2^23
    .ln2_hi = f32(0x3F317200),
    .ln2_lo = f32(0x35BFBE8E),
    .C = f32(0x3F800001),                // 1.00000012, constant and linear coefficient
    .e2 = f32(0x3EFFFE85),               // 0.499988705
    .e3 = f32(0x3E2AA9C6),               // 0.166663259
    .e4 = f32(0x3D2BB1B6),               // 0.0419175252
    .e5 = f32(0x3C0950EF),               // 0.00838111248
    .subnormal_bound = f32(0xC2AEAC4F),  // -87.3365402
    .tiny = f32(0x00000001),             // the smallest subnormal
    .unscale = f32(0x21800000),          // 2^-60
    .two = f32(0x40000000),
};

[[gnu::always_inline]] inline float power_of_two_f(int e) {
    return f32(std::uint32_t(e + 127) << 23);
}

ZeqStatus vsexp_cout_rare(const float* px, float* result) {
    constexpr auto& c = vsexp_rare;
    const float x = *px;
    if (is_inf_or_nan(x)) {
        *result = bits_of(x) == 0xFF800000 ? 0.0f : x * x;
        return ok;
    }
    if (x > c.overflow_bound) {
        *result = opaque(c.huge) * c.huge;
        return overflow;
    }
    if (x < c.zero_bound) {
        *result = opaque(c.tiny) * c.tiny;
        return underflow;
    }
    const float nd = round_nearest(x * c.inverse_ln2);
    const float s = c.shifter + nd;  // exact
    const int n = std::int16_t(bits_of(s) & 0xFFFF);
    const float r = (x - nd * c.ln2_hi) - nd * c.ln2_lo;
    const float p = ((((c.e5 * r + c.e4) * r + c.e3) * r + c.e2) * r + c.C) * r + c.C;
    if (x >= c.subnormal_bound) {
        *result = n + 127 <= 254 ? p * power_of_two_f(n) : (p * power_of_two_f(127)) * c.two;
        return ok;
    }
    *result = (p * power_of_two_f(n + 60)) * c.unscale;  // rounded once, to a subnormal or zero
    return underflow;
}
}  // namespace single

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dExp_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<exp_high, vdexp_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dExp_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<exp_low, vdexp_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sExp_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sexp_high, high::vsexp_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sExp_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sexp_low, single::vsexp_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sExp_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sexp_fast, single::vsexp_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
}

}  // namespace zeq
