// ln x of real arrays.
//
// Double: x = 2^(e-1023) 1024 m with m in [2^-10, 2^-9). The processor's reciprocal estimate of m, rounded to
// an integer rcp from 512 to 1024, makes r = m rcp - 1 small (|r| < 2^-9) and, being short, exact to form;
// then ln x = (e - 1023) ln2 + ln(1024/rcp) + ln(1 + r), the middle term from a 513-row table. High
// accuracy keeps the large part exact in two pieces and adds every small term to its error; low accuracy
// and enhanced performance take one-piece table values, within +-0.35, and put 1022 or 1023 times ln2 back.
// Float: x = 2^k m with m in [2/3, 4/3] exactly by integer operations, and ln m a single polynomial in
// m - 1 whose degree sets the level.
//
// Every lane that is not a positive normal finite number goes to the handlers: zeros give -inf (status
// 18), negative numbers and -inf the default NaN (19), NaNs and +inf themselves, and positive subnormals
// their logarithm through the scalar procedure.
#include "kernels/explog/ln_scalar.h"
#include "kernels/explog/log_tables.h"
#include "kernels/frame/vector_frame.h"

namespace zeq {

namespace {

// ---- double -------------------------------------------------------------------------------------------

constexpr struct {
    double c5, c4, c3, c2;
    std::uint64_t fraction_mask;
    double two_m10, smallest_normal, largest_finite;
    std::uint64_t split_mask;
    double one, L_hi, L_lo, LN2;
} vdln_data = {
    .c5 = f64(0x3FC9999CACDB4D0A),               // 0.2000003665949424
    .c4 = f64(0xBFD0000148058EE1),               // -0.2500003054940248
    .c3 = f64(0x3FD55555555543C5),               // 0.33333333333308374
    .c2 = f64(0xBFDFFFFFFFFFF81F),               // -0.49999999999988803
    .fraction_mask = 0x000FFFFFFFFFFFFF,         //
    .two_m10 = f64(0x3F50000000000000),          // 2^-10, the exponent m gets
    .smallest_normal = f64(0x0010000000000000),  // 2.2250738585072014e-308
    .largest_finite = f64(0x7FEFFFFFFFFFFFFF),   // 1.7976931348623157e+308
    .split_mask = 0xFFFFFFFFFC000000,            // clears the 26 lowest fraction bits
    .one = f64(0x3FF0000000000000),
    .L_hi = f64(0x3FE62E42FEFA0000),  // ln2, high part, 36 significant bits
    .L_lo = f64(0x3D7CF79ABC9E0000),  // ln2, low part
    .LN2 = f64(0x3FE62E42FEFA39EF),   // ln2 rounded to nearest
};

// The reduction of every double kernel: m, its rounded reciprocal, the row and the exponent field.
struct LnReduced {
    f64x4 m, rcp, e;
    i32x4 j;
    unsigned special;
};

[[gnu::always_inline]] inline LnReduced ln_reduce(f64x4 x) {
    constexpr auto& c = vdln_data;
    const f64x4 m = bor(band(x, splat_bits<f64x4>(c.fraction_mask)), splat<f64x4>(c.two_m10));
    // Rounded to nearest whatever the caller's mode; within the estimate's bound, 512 <= rcp <= 1024.
    const f64x4 rcp = round_nearest(widen(approx_reciprocal(narrow(m))));
    // The top bits of rcp's pattern, (bits >> 43), are 0x81000 + rcp - 512 for every rcp in range.
    const i32x4 j = (high_words(rcp) >> 11) - 0x81000;
    const f64x4 e = to_f64x4(high_words(x) >> 20);  // the biased exponent: the sign is 0 on every lane kept
    const f64x4 outside = bor(compare<Cmp::lt_oq>(x, splat<f64x4>(c.smallest_normal)),
                              compare<Cmp::nle_uq>(x, splat<f64x4>(c.largest_finite)));
    return {m, rcp, e, j, lane_bits(outside)};
}

// r = m rcp - 1 to one rounding: m split so that both products are exact.
[[gnu::always_inline]] inline f64x4 exact_reduced(f64x4 m, f64x4 rcp) {
    constexpr auto& c = vdln_data;
    const f64x4 m_hi = band(m, splat_bits<f64x4>(c.split_mask));
    const f64x4 m_lo = m - m_hi;
    return (m_hi * rcp - c.one) + m_lo * rcp;
}

// ln(1 + r) - r to degree 5, as two first-degree chains joined by r^2.
[[gnu::always_inline]] inline f64x4 ln_tail(f64x4 r) {
    constexpr auto& c = vdln_data;
    const f64x4 r2 = r * r;
    return ((c.c5 * r + c.c4) * r2 + (c.c3 * r + c.c2)) * r2;
}

[[gnu::always_inline]] inline Lanes<f64x4> ln_high(f64x4 x) {
    constexpr auto& c = vdln_data;
    const auto [m, rcp, e, j, special] = ln_reduce(x);
    const f64x4 r = exact_reduced(m, rcp);
    const f64x4 p = ln_tail(r);
    const auto [hi, lo] = gather_pairs(ln_table_a, j);
    const f64x4 A = e * c.L_hi + hi;  // exact
    const f64x4 B = e * c.L_lo + lo;
    const f64x4 S = A + r;
    const f64x4 err = r - (S - A);  // the rounding error of S
    return {.value = plus_zero(((B + err) + p) + S), .special = special};
}

[[gnu::always_inline]] inline Lanes<f64x4> ln_low(f64x4 x) {
    constexpr auto& c = vdln_data;
    const auto [m, rcp, e, j, special] = ln_reduce(x);
    const f64x4 r = exact_reduced(m, rcp);
    const f64x4 p = ln_tail(r);
    const f64x4 n = e - table_b_bias(rcp);
    return {.value = plus_zero(((r + p) + gather(ln_table_b, j)) + n * c.LN2), .special = special};
}

[[gnu::always_inline]] inline Lanes<f64x4> ln_fast(f64x4 x) {
    constexpr auto& c = vdln_data;
    const auto [m, rcp, e, j, special] = ln_reduce(x);
    const f64x4 r = m * rcp - c.one;  // rounded
    const f64x4 p = (c.c3 * r + c.c2) * (r * r);
    const f64x4 n = e - table_b_bias(rcp);
    return {.value = plus_zero(((r + p) + gather(ln_table_b, j)) + n * c.LN2), .special = special};
}

ZeqStatus vdln_cout_rare(const double* px, double* result) {
    constexpr auto& t = ln_rare_table;
    double x = *px;
    if ((bits_of(x) & 0x7FF0000000000000) == 0x7FF0000000000000) {
        if (bits_of(x) == 0xFFF0000000000000) {
            *result = opaque(t.zero) / t.zero;  // the default NaN
            return domain;
        }
        *result = x * x;
        return ok;
    }
    int shift = 0;
    if ((bits_of(x) & 0x7FF0000000000000) == 0) {
        x = opaque(x) * t.scale;  // exact, and zero when the caller treats subnormals as zero
        shift = 60;
    }
    if (x == t.zero) {
        *result = (t.zero - t.one) / opaque(t.zero);
        return singularity;
    }
    if (x < t.zero) {
        *result = opaque(t.zero) / t.zero;
        return domain;
    }
    *result = ln_of_normal(x, shift);
    return ok;
}

// ---- float --------------------------------------------------------------------------------------------

// ln m = f + f^2 (a2 + a3 f + ...), f = m - 1, by Horner from the highest coefficient.
struct SlnData {
    float coefficients[9];  // a2 upward; unused ones zero
    int degree;
    float ln2_hi, ln2_lo;  // ln2_lo zero where ln2 is one piece
};

constexpr SlnData vsln_ha_data = {
    .coefficients = {f32(0xBF000000), f32(0x3EAAAA83), f32(0xBE7FFF78), f32(0x3E4CE814), f32(0xBE2ACEE6),
                     f32(0x3E0F6B8C), f32(0xBDF9889E), f32(0x3E0F335D), f32(0xBE0402C8)},  // a2 .. a10
    .degree = 10,
    .ln2_hi = f32(0x3F317200),  // 15 significant bits: k ln2_hi is exact
    .ln2_lo = f32(0x35BFBE8E),
};
constexpr SlnData vsln_la_data = {
    .coefficients = {f32(0xBF000000), f32(0x3EAAAEE7), f32(0xBE80061D), f32(0x3E4AFB81), f32(0xBE289358),
                     f32(0x3E2DB86B), f32(0xBE1B6A22)},  // a2 .. a8
    .degree = 8,
    .ln2_hi = f32(0x3F317218),  // ln2 rounded to nearest
    .ln2_lo = 0,
};
constexpr SlnData vsln_ep_data = {
    .coefficients = {f32(0xBF000000), f32(0x3EB4A830), f32(0xBE89233C)},  // a2 .. a4
    .degree = 4,
    .ln2_hi = f32(0x3F317218),
    .ln2_lo = 0,
};

constexpr std::int32_t two_thirds = 0x3F2AAAAB;  // the bits of 2/3 rounded to float

template <const SlnData& c>
[[gnu::always_inline]] inline Lanes<f32x8> sln(f32x8 x) {
    // Not a positive normal finite number: b + 2^23 wraps below 2^24 (signed) exactly for those. Taken first,
    // so that x need not outlive the reduction.
    const auto outside = [](u32x4 b) { return lane_bits(as<i32x4>(b + 0x00800000u) < 0x01000000); };
    const unsigned special = outside(lo_as<u32x4>(x)) | outside(hi_as<u32x4>(x)) << 4;
    // The differences wrap: they are taken unsigned, then shifted as signed.
    const i32x4 iv_l = as<i32x4>(lo_as<u32x4>(x) - std::uint32_t(two_thirds));
    const i32x4 iv_h = as<i32x4>(hi_as<u32x4>(x) - std::uint32_t(two_thirds));
    const f32x8 k = join(to_f32x4(iv_l >> 23), to_f32x4(iv_h >> 23));
    const f32x8 m = join_as<f32x8>((iv_l & 0x007FFFFF) + two_thirds, (iv_h & 0x007FFFFF) + two_thirds);
    const f32x8 f = m - 1.0f;  // exact, |f| <= 1/3
    f32x8 q = splat<f32x8>(c.coefficients[c.degree - 2]);
#pragma GCC unroll 10
    for (int n = c.degree - 3; n >= 0; --n) q = q * f + c.coefficients[n];
    const f32x8 P = (q * f) * f + f;
    f32x8 y;
    if constexpr (c.ln2_lo != 0)
        y = k * c.ln2_hi + (k * c.ln2_lo + P);
    else
        y = k * c.ln2_hi + P;
    return {.value = plus_zero(y), .special = special};
}

ZeqStatus vsln_cout_rare(const float* px, float* result) {
    constexpr auto& t = ln_rare_table;
    const float x = *px;
    if ((bits_of(x) & 0x7F800000) == 0x7F800000) {
        if (bits_of(x) == 0xFF800000) {
            *result = float(opaque(t.zero) / t.zero);
            return domain;
        }
        *result = x * x;
        return ok;
    }
    const double X = opaque(x);  // zero when the caller treats subnormals as zero
    if (X == t.zero) {
        *result = float((t.zero - t.one) / opaque(t.zero));
        return singularity;
    }
    if (X < t.zero) {
        *result = float(opaque(t.zero) / t.zero);
        return domain;
    }
    // A positive subnormal float is a normal double: y = 2^k z, z in [1, 2), as in the double procedure.
    const std::uint64_t b = bits_of(X);
    const int k = int(b >> 52) - 1023;
    const double z = f64((b & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
    const int j = int(bits_of(z + t.index_shifter) & 0x7F);
    const double z_hi = (z + t.split_shifter) - t.split_shifter;
    const double z_lo = z - z_hi;
    const double rcp = t.rows[j][0];
    const double A = k * t.LH + t.rows[j][1];
    const double B = k * t.LL + t.rows[j][2];
    const double r_hi = rcp * z_hi - t.one;
    const double r_lo = rcp * z_lo;
    const double r = r_hi + r_lo;
    const double q = t.B2 + r * (t.B3 + r * (t.B4 + r * (t.B5 + r * (t.B6 + r * (t.B7 + r * t.B8)))));
    const double s = q * (r * r);
    *result = float((((s + A) + B) + r_hi) + r_lo);
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dLn_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<ln_high, vdln_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dLn_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<ln_low, vdln_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dLn_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<ln_fast, vdln_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sLn_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sln<vsln_ha_data>, vsln_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sLn_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sln<vsln_la_data>, vsln_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sLn_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sln<vsln_ep_data>, vsln_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
}

}  // namespace zeq
