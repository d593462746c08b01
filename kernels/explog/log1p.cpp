// ln(1 + x) of real arrays.
//
// s = 1 + x is rounded; e, the part of 1 + x that s lacks, is computed exactly from max(1, x) and min(1, x)
// and carried into the reduced argument, so that the logarithm of s is corrected to that of 1 + x.
// Double (128-bit vectors): s with its ten lowest fraction bits cleared (unless |x| < 2^-31) is reduced as
// in ln, m = s 2^-10-q in [2^-10, 2^-9) by a reciprocal rcp rounded to an integer, with the logarithm
// tables of ln: r = m rcp - 1 is exact, and the correction is e 2^-10-q rcp. Float: high accuracy as the
// double with 129 rows by rcp = 128 .. 256; low accuracy and enhanced performance split s = 2^n m with m in
// [2/3, 4/3] and use a polynomial. The sign of x is ORed into the result (except at enhanced performance in
// double), and arguments too small to change 1 + x give themselves, in every rounding mode.
//
// The handlers take x <= -1, NaNs, infinities and arguments too large for the vector path: -inf for x = -1
// (status 18), the default NaN below (19), and the logarithm of x + 1 (of x once it exceeds 1, so that
// 1 + x cannot overflow when rounding up).
#include "kernels/explog/ln_scalar.h"
#include "kernels/explog/log_tables.h"
#include "kernels/frame/vector_frame.h"

namespace zeq {

namespace {

// ---- double -------------------------------------------------------------------------------------------

constexpr struct {
    double c5, c4, c3, c2;
    std::uint64_t fraction_mask;
    double two_m10, lower_bound, upper_bound, one, small, tiny;
    std::uint64_t truncation_mask;
    double L_hi, L_lo;
    std::uint64_t exponent_mask, scale_base;
    double LN2;
} vdlog1p_data = {
    .c5 = f64(0x3FC9999CACDB4D0A),  // the coefficients of ln
    .c4 = f64(0xBFD0000148058EE1),
    .c3 = f64(0x3FD55555555543C5),
    .c2 = f64(0xBFDFFFFFFFFFF81F),
    .fraction_mask = 0x000FFFFFFFFFFFFF,
    .two_m10 = f64(0x3F50000000000000),
    .lower_bound = f64(0xBFEFFFFFFFFFFFFF),  // -(1 - 2^-53): below it, x <= -1
    .upper_bound = f64(0x7F3FFFFFFFFFF000),  // 2^1013 (1 - 2^-41): keeps 2^-10-q normal
    .one = f64(0x3FF0000000000000),
    .small = f64(0x3E00000000000000),  // 2^-31: below it, s is kept whole
    .tiny = f64(0x3C90000000000000),   // 2^-54: below it, 1 + x rounds to 1 and ln(1 + x) to x
    .truncation_mask = 0xFFFFFFFFFFFFFC00,
    .L_hi = f64(0x3FE62E42FEFA0000),
    .L_lo = f64(0x3D7CF79ABC9E0000),
    .exponent_mask = 0x7FF0000000000000,
    .scale_base = 0x7F40000000000000,  // 2^1013
    .LN2 = f64(0x3FE62E42FEFA39EF),
};

struct Log1pReduced {
    f64x2 rcp, r, rl, E;
    i32x4 j;
};

// s (truncated or not) to m rcp - 1 = r, the correction rl = e 2^-10-q rcp and the exponent field E.
[[gnu::always_inline]] inline Log1pReduced log1p_reduce(f64x2 s, f64x2 e) {
    constexpr auto& c = vdlog1p_data;
    const f64x2 m = bor(band(s, splat_bits<f64x2>(c.fraction_mask)), splat<f64x2>(c.two_m10));
    const f64x2 rcp = round_nearest(widen_low(approx_reciprocal(narrow(m))));  // 512 .. 1024 in every mode
    const f64x2 r = m * rcp - c.one;
    const u64x2 exponent = as<u64x2>(s) & c.exponent_mask;
    const f64x2 k = as<f64x2>(c.scale_base - exponent);  // 2^-10-q for s = 2^q (1 + f)
    const i32x4 high = high_words(s, s);
    return {rcp, r, e * (k * rcp), to_f64x2(high >> 20), (high_words(rcp, rcp) >> 11) - 0x81000};
}

// The part of 1 + x that s lacks: exact whatever s is, since max(1, x) - s is.
[[gnu::always_inline]] inline f64x2 lost_part(f64x2 x, f64x2 s) {
    const f64x2 one = splat<f64x2>(vdlog1p_data.one);
    return (maximum(one, x) - s) + minimum(one, x);
}

[[gnu::always_inline]] inline unsigned log1p_special(f64x2 x) {
    constexpr auto& c = vdlog1p_data;
    return lane_bits(
        bor(compare<Cmp::lt_oq>(x, splat<f64x2>(c.lower_bound)), compare<Cmp::nle_uq>(x, splat<f64x2>(c.upper_bound))));
}

// Clears the low ten bits of s, which makes m rcp exact, unless x is so small that s is 1 or just below.
[[gnu::always_inline]] inline f64x2 truncated_sum(f64x2 x) {
    constexpr auto& c = vdlog1p_data;
    const f64x2 s = x + c.one;
    return select(compare<Cmp::lt_oq>(abs(x), splat<f64x2>(c.small)), s, band(s, splat_bits<f64x2>(c.truncation_mask)));
}

[[gnu::always_inline]] inline f64x2 log1p_tail(f64x2 R) {
    constexpr auto& c = vdlog1p_data;
    const f64x2 R2 = R * R;
    return ((c.c5 * R + c.c4) * R2 + (c.c3 * R + c.c2)) * R2;
}

[[gnu::always_inline]] inline f64x2 tiny_gives_itself(f64x2 x, f64x2 y) {
    return select(compare<Cmp::lt_oq>(abs(x), splat<f64x2>(vdlog1p_data.tiny)), x, y);
}

[[gnu::always_inline]] inline Lanes<f64x2> log1p_high(f64x2 x) {
    constexpr auto& c = vdlog1p_data;
    const f64x2 s = truncated_sum(x);
    const auto [rcp, r, rl, E, j] = log1p_reduce(s, lost_part(x, s));
    const auto [T_hi, T_lo] = gather_pairs_2(ln_table_a, j);
    const f64x2 R = r + rl;
    const f64x2 R_err = rl - (R - r);
    const f64x2 P = log1p_tail(R);
    const f64x2 A = E * c.L_hi + T_hi;  // exact
    const f64x2 B = A + R;
    const f64x2 C = (E * c.L_lo + T_lo) + R_err;
    const f64x2 y = B + ((R - (B - A)) + (P + C));
    return {.value = tiny_gives_itself(x, with_sign_of(y, x)), .special = log1p_special(x)};
}

[[gnu::always_inline]] inline Lanes<f64x2> log1p_low(f64x2 x) {
    constexpr auto& c = vdlog1p_data;
    const f64x2 s = truncated_sum(x);
    const auto [rcp, r, rl, E, j] = log1p_reduce(s, lost_part(x, s));
    const f64x2 R = r + rl;
    const f64x2 y = ((log1p_tail(R) + R) + gather_2(ln_table_b, j)) + (E - table_b_bias(rcp)) * c.LN2;
    return {.value = tiny_gives_itself(x, with_sign_of(y, x)), .special = log1p_special(x)};
}

[[gnu::always_inline]] inline Lanes<f64x2> log1p_fast(f64x2 x) {
    constexpr auto& c = vdlog1p_data;
    const f64x2 s = x + c.one;
    const auto [rcp, r, rl, E, j] = log1p_reduce(s, lost_part(x, s));
    const f64x2 R = r + rl;
    const f64x2 y = (c.c3 * R + c.c2) * (R * R) + ((R + gather_2(ln_table_b, j)) + (E - table_b_bias(rcp)) * c.LN2);
    // Zeros give +0, the sum's sign in round-to-nearest (also for -0); other tiny arguments give themselves.
    const f64x2 zero = splat<f64x2>(0.0);
    const f64x2 keep = band(compare<Cmp::lt_oq>(abs(x), splat<f64x2>(c.tiny)), compare<Cmp::neq_uq>(x, zero));
    return {.value = select(keep, x, plus_zero(y)), .special = log1p_special(x)};
}

ZeqStatus vdlog1p_cout_rare(const double* px, double* result) {
    constexpr auto& t = ln_rare_table;
    const double x = *px;
    const double y = x > t.one ? x : x + t.one;  // ln(x + 1) and ln x agree there in double
    if ((bits_of(y) & 0x7FF0000000000000) == 0x7FF0000000000000) {
        if (bits_of(y) == 0xFFF0000000000000) {
            *result = opaque(t.zero) / t.zero;
            return domain;
        }
        *result = y * y;
        return ok;
    }
    if (y == t.zero) {
        *result = (t.zero - t.one) / opaque(t.zero);
        return singularity;
    }
    if (y < t.zero) {
        *result = opaque(t.zero) / t.zero;
        return domain;
    }
    *result = ln_of_normal(y, 0);
    return ok;
}

// ---- float --------------------------------------------------------------------------------------------

constexpr struct {
    float small;
    std::uint32_t truncation_mask, exponent_mask, scale_base;
    float c3, c2;
    std::uint32_t fraction_mask;
    float two_m8, lower_bound, upper_bound, ln2_hi, ln2_lo, one, tiny;
} vslog1p_data = {
    .small = f32(0x39800000),  // 2^-12: below it, s is kept whole
    .truncation_mask = 0xFFFFFF00,
    .exponent_mask = 0x7F800000,
    .scale_base = 0x7B000000,  // 2^119
    .c3 = f32(0x3EAAAB39),     // 0.333337575
    .c2 = f32(0xBF000036),     // -0.500003219
    .fraction_mask = 0x007FFFFF,
    .two_m8 = f32(0x3B800000),
    .lower_bound = f32(0xBF7FFFFF),  // -(1 - 2^-24)
    .upper_bound = f32(0x7A800000),  // 2^118
    .ln2_hi = f32(0x3F317200),
    .ln2_lo = f32(0x35BFBE00),
    .one = f32(0x3F800000),
    .tiny = f32(0x33000000),  // 2^-25: below it, ln(1 + x) rounds to x
};

[[gnu::always_inline]] inline f32x8 tiny_gives_itself(f32x8 x, f32x8 y) {
    return select(compare<Cmp::lt_oq>(abs(x), splat<f32x8>(vslog1p_data.tiny)), x, y);
}

[[gnu::always_inline]] inline Lanes<f32x8> slog1p_high(f32x8 x) {
    constexpr auto& c = vslog1p_data;
    const f32x8 one = splat<f32x8>(c.one);
    const f32x8 big = maximum(one, x), little = minimum(one, x);
    const f32x8 s = big + little;
    const f32x8 st =
        select(compare<Cmp::lt_oq>(abs(x), splat<f32x8>(c.small)), s, band(s, splat_bits<f32x8>(c.truncation_mask)));
    const f32x8 e = (big - st) + little;
    const f32x8 m = bor(band(st, splat_bits<f32x8>(c.fraction_mask)), splat<f32x8>(c.two_m8));
    const f32x8 rcp = round_nearest(approx_reciprocal(m));  // 128 .. 256 in every mode
    const i32x4 el = lo_as<i32x4>(st) & c.exponent_mask, eh = hi_as<i32x4>(st) & c.exponent_mask;
    const f32x8 k = join_as<f32x8>(i32x4{} + c.scale_base - el, i32x4{} + c.scale_base - eh);  // 2^-8-q
    const f32x8 E = join(to_f32x4(el >> 23), to_f32x4(eh >> 23));
    const f32x8 kr = k * rcp;
    const f32x8 r = st * kr - c.one;  // exact
    const f32x8 rl = kr * e;
    const f32x8 R = r + rl;
    const f32x8 R_err = rl - (R - r);
    // The row of rcp: (bits >> 16) - 0x4300 is rcp - 128.
    const auto [T_hi, T_lo] =
        gather_pairs(ln_table_f, (lo_as<i32x4>(rcp) >> 16) - 0x4300, (hi_as<i32x4>(rcp) >> 16) - 0x4300);
    const f32x8 A = E * c.ln2_hi + T_hi;
    const f32x8 B = A + R;
    const f32x8 P = (c.c3 * R + c.c2) * (R * R);
    const f32x8 y = B + (((E * c.ln2_lo + T_lo) + (R - (B - A))) + (P + R_err));
    const unsigned special = lane_bits(
        bor(compare<Cmp::lt_oq>(x, splat<f32x8>(c.lower_bound)), compare<Cmp::nle_uq>(x, splat<f32x8>(c.upper_bound))));
    return {.value = tiny_gives_itself(x, with_sign_of(y, x)), .special = special};
}

struct Slog1pData {
    float coefficients[8];  // c2 upward; unused ones zero
    int degree;
};
constexpr Slog1pData vslog1p_la_data = {
    .coefficients = {f32(0xBF000000), f32(0x3EAAAA94), f32(0xBE80058E), f32(0x3E4CE190), f32(0xBE28AD37),
                     f32(0x3E0FCB12), f32(0xBE1AD9E3), f32(0x3E0D84ED)},  // c2 .. c9
    .degree = 9,
};
constexpr Slog1pData vslog1p_ep_data = {
    .coefficients = {f32(0xBF000000), f32(0x3EAA7160), f32(0xBE88E8FE), f32(0x3E612933)},  // c2 .. c5
    .degree = 5,
};

constexpr std::uint32_t two_thirds = 0x3F2AAAAB;
constexpr float ln2f = f32(0x3F317218);

template <const Slog1pData& c>
[[gnu::always_inline]] inline Lanes<f32x8> slog1p_poly(f32x8 x) {
    const f32x8 one = splat<f32x8>(1.0f);
    const f32x8 big = maximum(one, x), little = minimum(one, x);
    const f32x8 s = big + little;
    const f32x8 e = (big - s) + little;
    // Not a positive normal number below 2^127: bits + 2^24 wraps below 3 x 2^23 (signed). Taken first, so
    // that s need not outlive the reduction.
    const auto outside = [](u32x4 b) { return lane_bits(as<i32x4>(b + 0x01000000) < 0x01800000); };
    const unsigned special = outside(lo_as<u32x4>(s)) | outside(hi_as<u32x4>(s)) << 4;
    const i32x4 tl = as<i32x4>(lo_as<u32x4>(s) - two_thirds), th = as<i32x4>(hi_as<u32x4>(s) - two_thirds);
    const i32x4 nl = tl >> 23, nh = th >> 23;
    const f32x8 m = join_as<f32x8>((tl & 0x007FFFFF) + two_thirds, (th & 0x007FFFFF) + two_thirds);
    const f32x8 k = join_as<f32x8>(0x3F800000 - (as<u32x4>(nl) << 23), 0x3F800000 - (as<u32x4>(nh) << 23));  // 2^-n
    const f32x8 R = (m - 1.0f) + e * k;
    f32x8 p = splat<f32x8>(c.coefficients[c.degree - 2]);
#pragma GCC unroll 8
    for (int i = c.degree - 3; i >= 0; --i) p = p * R + c.coefficients[i];
    p = (p * R) * R;
    const f32x8 y = join(to_f32x4(nl), to_f32x4(nh)) * ln2f + (p + R);
    return {.value = tiny_gives_itself(x, with_sign_of(y, x)), .special = special};
}

constexpr struct {
    float rows[65][3];  // {rcp_j, T_hi_j, T_lo_j}: T_hi_j + T_lo_j = -ln(rcp_j), rcp_j close to 1/(1 + j/64)
    float one, index_shifter, split_shifter, ln2_hi, ln2_lo;
    float q8, q7, q6, q5, q4, q3, q2;
} _joldLnHATab = {
    .rows =
        {
#include "kernels/explog/tables/log1p_rare_rows_f.inc"
        },
    .one = f32(0x3F800000),
    .index_shifter = f32(0x48000040),  // 2^17 + 1
    .split_shifter = f32(0x46000000),  // 2^13
    .ln2_hi = f32(0x3F317200),
    .ln2_lo = f32(0x35BFBE8E),  // not the kernels' low part
    .q8 = f32(0xBE0005A0),      // -0.125021458
    .q7 = f32(0x3E124E01),      // 0.142875686
    .q6 = f32(0xBE2AAAAB),      // -0.166666672
    .q5 = f32(0x3E4CCCCD),      // 0.200000003
    .q4 = f32(0xBE800000),      // -0.25
    .q3 = f32(0x3EAAAAAB),      // 0.333333343
    .q2 = f32(0xBF000000),      // -0.5
};

ZeqStatus vslog1p_cout_rare(const float* px, float* result) {
    constexpr auto& t = _joldLnHATab;
    const float x = *px;
    const float y = x > t.one ? x : t.one + x;
    if ((bits_of(y) & 0x7F800000) == 0x7F800000) {
        if (bits_of(y) == 0xFF800000) {
            *result = opaque(0.0f) / 0.0f;
            return domain;
        }
        *result = y * y;
        return ok;
    }
    if (y <= 0.0f) {
        if (y == 0.0f) {
            *result = -t.one / opaque(0.0f);
            return singularity;
        }
        *result = opaque(0.0f) / 0.0f;
        return domain;
    }
    // y = 2^n m, m in [1, 2) rounded to 1 + j/64: ln m = -ln(rcp_j) + ln(1 + r), r = rcp_j m - 1.
    const std::uint32_t b = bits_of(y);
    const int n = int(b >> 23) - 127;
    const float m = f32((b & 0x007FFFFF) | 0x3F800000);
    const int j = int(bits_of(m + t.index_shifter) & 0x7F);
    const float m_hi = (m + t.split_shifter) - t.split_shifter;  // a multiple of 2^-10
    const float m_lo = m - m_hi;
    const float rcp = t.rows[j][0];
    const float r_hi = rcp * m_hi - t.one;
    const float r = r_hi + rcp * m_lo;
    const float H = (float(n) * t.ln2_hi + t.rows[j][1]) + r_hi;
    const float L = (float(n) * t.ln2_lo + t.rows[j][2]) + rcp * m_lo;
    float q = t.q8 * r + t.q7;
    q = q * r + t.q6;
    q = q * r + t.q5;
    q = q * r + t.q4;
    q = q * r + t.q3;
    q = q * r + t.q2;
    q = (q * r) * r;
    *result = H + (q + L);
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dLog1p_J4HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<log1p_high, vdlog1p_cout_rare, {.per_pass = 4, .boundary = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dLog1p_J4LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<log1p_low, vdlog1p_cout_rare, {.per_pass = 4, .boundary = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dLog1p_J4EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<log1p_fast, vdlog1p_cout_rare, {.per_pass = 4, .boundary = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sLog1p_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<slog1p_high, vslog1p_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sLog1p_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<slog1p_poly<vslog1p_la_data>, vslog1p_cout_rare, {.per_pass = 16}>(one_source(src, dst),
                                                                                               len);
}
ZeqStatus own_zeqs_sLog1p_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<slog1p_poly<vslog1p_ep_data>, vslog1p_cout_rare, {.per_pass = 16}>(one_source(src, dst),
                                                                                               len);
}
}

}  // namespace zeq
