// atanh x of real arrays.
//
// Double: atanh|x| = ln(1 + Q)/2 with Q = 2|x|/(1 - |x|), the quotient from the processor's reciprocal
// estimate of 1 - |x| cut to 12 bits and refined by the geometric series of its error, the logarithm from
// the core shared with asinh and acosh; high accuracy keeps the quotient's low part. Below 2^-970
// atanh x = x, computed as x^2 + x (so -0 gives +0).
//
// |x| = 1 gives an infinity with the sign of x and status 18, |x| > 1 the default NaN and status 19, NaNs
// come back quiet without a status.
#include "kernels/frame/sse2_frame.h"
#include "kernels/hyperbolic/log_core.h"

namespace zeq::hyperbolic {

namespace {

// atanh x = x below the tiny bound, as x^2 + x: a zero gives +0 in every direction (rounding down, +0 +
// -0 would be -0), any other x its own sign (rounding up, x^2 + x is +0 for the least negative subnormal).
template <class V>
[[gnu::always_inline]] inline V tiny_atanh(V x) {
    return band(copy_sign(x * x + x, x), compare<Cmp::neq_uq>(x, V{}));
}

// ---- double -------------------------------------------------------------------------------------------

ZeqStatus vdatanh_cout_rare(const double* px, double* result) {
    const double x = *px;
    const std::uint64_t b = bits_of(x);
    if ((b & 0x7FF0000000000000) == 0x7FF0000000000000 && (b & 0x000FFFFFFFFFFFFF)) {
        *result = x * x;
        return ok;
    }
    if ((b & 0x7FFFFFFFFFFFFFFF) == 0x3FF0000000000000) {
        *result = hyp_special_values[b >> 63 ? 3 : 2];
        return singularity;
    }
    *result = hyp_special_values[1] * opaque(hyp_special_values[2]);  // the default NaN
    return domain;
}

// 2a/(1 - a) = Q + Q_lo: c0 (1 - a) = 1 - e with c0 of 12 bits, 1/(1 - a) = c0 (1 + e + e^2 + ... + e^5).
struct Quotient {
    f64x4 Q, Q_lo;
};
[[gnu::always_inline]] inline Quotient quotient(f64x4 a) {
    constexpr auto& c = inverse_data;
    const f64x4 D = c.one - a;
    const f64x4 Dl = (c.one - D) - a;
    const f64x4 Dh = masked(D, c.q_split), Dlo = (D - Dh) + Dl;
    const f64x4 y = masked(widen(approx_reciprocal(narrow(Dh))), c.seed_mask);
    const f64x4 e = (c.one - y * Dh) - y * Dlo;
    const f64x4 N = a + a;
    const f64x4 Nh = masked(N, c.q_split), Nl = N - Nh;
    const f64x4 e2 = e * e, e3 = e * e2;
    const f64x4 g = e + (e + e3) * (e + e2);
    const f64x4 corr = g * (y * Nh) + (g * (y * Nl) + y * Nl);
    const f64x4 Q = y * Nh + corr;
    return {Q, (y * Nh - Q) + corr};
}

template <Level level>
[[gnu::always_inline]] inline Lanes<f64x4> datanh(f64x4 x) {
    constexpr auto& c = inverse_data;
    const f64x4 a = abs(x);
    const auto [Q, Q_lo] = quotient(a);
    const f64x4 L = log_core<level>(Q, Q_lo, f64x4{}, a);
    const f64x4 y = bxor(splat<f64x4>(c.half), sign_of(x)) * L;
    const f64x4 tiny = compare<Cmp::lt_oq>(a, splat<f64x4>(c.tiny));
    return {.value = select(tiny, tiny_atanh(x), y),
            .special = lane_bits(compare<Cmp::nlt_uq>(a, splat<f64x4>(c.one)))};
}

// ---- float --------------------------------------------------------------------------------------------

// The special lanes of the float vector kernels, in double: +-1 give +-inf (18), |x| > 1 and the infinities
// the default NaN (19), NaNs themselves quieted.
ZeqStatus vsatanh_cout_rare(const float* px, float* result) {
    constexpr auto& t = hyp_special_values_f;
    const float x = *px;
    const double X = x;
    if (is_inf_or_nan(x)) {
        if (bits_of(x) & 0x007FFFFF) {
            *result = x * x;
            return ok;
        }
        *result = float(X * opaque(t[1]));
        return domain;
    }
    if (f64(bits_of(X) & 0x7FFFFFFFFFFFFFFF) == t[0]) {
        *result = X < 0 ? float(t[1] - opaque(t[2])) : float(opaque(t[2]));
        return singularity;
    }
    *result = float(opaque(t[2]) * t[1]);
    return domain;
}

constexpr struct {
    std::uint32_t split_mask, head_mask, exponent_mask, scale_base, fraction_mask, pivot_bits, sign_mask;
    float split_threshold, unit_threshold, c3, c2, two_m8, ln2_hi, ln2_lo, one, half, tiny;
    float d2, d3, d4, d5, d6, d7, d8, d9, ln2;  // the low-accuracy logarithm
} vsatanh_data = {
    .split_mask = 0xFFFFF000,            // 12 significant bits: products with the estimate are exact
    .head_mask = 0xFFFFFF00,             // the head of 1 + Q, 16 significant bits
    .exponent_mask = 0x7F800000,         //
    .scale_base = 0x7B000000,            // 2^119, less the exponent field
    .fraction_mask = 0x007FFFFF,         //
    .pivot_bits = 0x3B800000,            // the exponent of 2^-8 for the reduced fraction
    .sign_mask = 0x80000000,             //
    .split_threshold = f32(0x39800000),  // 2^-12: below it 1 + Q keeps its whole head
    .unit_threshold = f32(0x33800000),   // 2^-24
    .c3 = f32(0x3EAAAB39),               // 0.33333757519721985
    .c2 = f32(0xBF000036),               // -0.5000032186508179
    .two_m8 = f32(0x3B800000),           //
    .ln2_hi = f32(0x3F317200),           // 0.693145751953125
    .ln2_lo = f32(0x35BFBE00),           // 1.4285906217992306e-06
    .one = f32(0x3F800000),              //
    .half = f32(0x3F000000),             //
    .tiny = f32(0x0C000000),             // 2^-103: atanh x = x below
    .d2 = f32(0xBF000000),               // -0.5
    .d3 = f32(0x3EAAAA94),               // 0.3333326578140259
    .d4 = f32(0xBE80058E),               // -0.2500423789024353
    .d5 = f32(0x3E4CE190),               // 0.20007920265197754
    .d6 = f32(0xBE28AD37),               // -0.1647232621908188
    .d7 = f32(0x3E0FCB12),               // 0.14042308926582336
    .d8 = f32(0xBE1AD9E3),               // -0.15122179687023163
    .d9 = f32(0x3E0D84ED),               // 0.13820238411426544
    .ln2 = f32(0x3F317218),              // 0.6931471824645996
};

// 2a/(1 - a) = Q + Q_lo: R (1 - a) = 1 - e with R of 12 bits, 1/(1 - a) = R (1 + e + e^2).
struct QuotientF {
    f32x8 Q, Q_lo;
};
[[gnu::always_inline]] inline QuotientF quotient_f(f32x8 a) {
    constexpr auto& c = vsatanh_data;
    const f32x8 D = c.one - a;
    const f32x8 t = (c.one - D) - a;
    const f32x8 Dhi = cut(D, c.split_mask), Dlo = (D - Dhi) + t;
    const f32x8 R = cut(approx_reciprocal(Dhi), c.split_mask);
    const f32x8 e = (c.one - R * Dhi) - R * Dlo;
    const f32x8 N = a + a;
    const f32x8 Nhi = cut(N, c.split_mask), Nlo = N - Nhi;
    const f32x8 qh = R * Nhi, ql = R * Nlo;
    const f32x8 p = e * e + e;
    const f32x8 w = p * ql + ql;
    const f32x8 v = p * qh + w;
    const f32x8 Q = qh + v;
    return {Q, (qh - Q) + v};
}

[[gnu::always_inline]] inline Lanes<f32x8> satanh_finish(f32x8 x, f32x8 a, f32x8 L) {
    constexpr auto& c = vsatanh_data;
    const f32x8 y = bxor(splat<f32x8>(c.half), sign_of(x)) * L;
    const f32x8 tiny = compare<Cmp::lt_oq>(a, splat<f32x8>(c.tiny));
    return {.value = select(tiny, tiny_atanh(x), y),
            .special = lane_bits(compare<Cmp::nlt_uq>(a, splat<f32x8>(c.one)))};
}

// ln((1 + a)/(1 - a)) from the 129 rows of ln(256/r): 1 + Q = 2^E s with r the rounded reciprocal of s's
// fraction, so that s r/256 - 1 is exact to form and small.
[[gnu::always_inline]] inline Lanes<f32x8> satanh_high(f32x8 x) {
    constexpr auto& c = vsatanh_data;
    const f32x8 a = abs(x);
    const auto [Q, Qlo] = quotient_f(a);
    const f32x8 one = splat<f32x8>(c.one);
    const f32x8 M = maximum(one, Q), m = minimum(one, Q);
    const f32x8 S = M + m;
    // Below 2^-12 the head is 1 itself and the tail Q: in a directed rounding mode S may round away from 1,
    // and the tail would then lose Q to the rounding of (M - S) + m.
    const f32x8 Shi = select(compare<Cmp::lt_oq>(abs(Q), splat<f32x8>(c.split_threshold)), one, cut(S, c.head_mask));
    const f32x8 Slo = (M - Shi) + m;
    const f32x8 F = bor(cut(Shi, c.fraction_mask), as<f32x8>(i32x8{} + std::int32_t(c.pivot_bits)));
    const f32x8 r = round_nearest(approx_reciprocal(F));  // 128 to 256
    const u32x4 e_lo = lo_as<u32x4>(Shi) & c.exponent_mask, e_hi = hi_as<u32x4>(Shi) & c.exponent_mask;
    const f32x8 cr = join_as<f32x8>(c.scale_base - e_lo, c.scale_base - e_hi) * r;
    const f32x8 Ef = join(to_f32x4(as<i32x4>(lo_as<u32x4>(Shi) >> 23)), to_f32x4(as<i32x4>(hi_as<u32x4>(Shi) >> 23)));
    const f32x8 g = Shi * cr - c.one;
    const f32x8 h = Slo * cr;
    const f32x8 u = g + h;
    const f32x8 ulo = cr * Qlo + (h - (u - g));
    const f32x8 rs = r + shifter_f;  // r in the low bits
    const auto [hi, lo] = gather_pairs(ln_table_f, (lo_as<i32x4>(rs) & 0x1FF) - 128, (hi_as<i32x4>(rs) & 0x1FF) - 128);
    const f32x8 A = Ef * c.ln2_hi + hi;  // exact
    const f32x8 B = Ef * c.ln2_lo + lo;
    const f32x8 P = (c.c3 * u + c.c2) * (u * u);
    const f32x8 H = A + u;
    const f32x8 L = ((B + (u - (H - A))) + (P + ulo)) + H;
    return satanh_finish(x, a, L);
}

// ln((1 + a)/(1 - a)) = k ln2 + ln(1 + f) with 1 + Q = 2^k w, w in [2/3, 4/3), and a polynomial of degree 9.
[[gnu::always_inline]] inline Lanes<f32x8> satanh_low(f32x8 x) {
    constexpr auto& c = vsatanh_data;
    const f32x8 a = abs(x);
    const auto [Q, Qlo] = quotient_f(a);
    const f32x8 one = splat<f32x8>(c.one);
    const f32x8 M = maximum(one, Q), m = minimum(one, Q);
    // Up to 2^-24, where 1 + Q rounds to 1 in round-to-nearest, S is 1 in every mode, for the same reason.
    const f32x8 S = select(compare<Cmp::lt_oq>(abs(Q), splat<f32x8>(c.unit_threshold)), one, M + m);
    const f32x8 Slo = (M - S) + m;
    const f32x8 Z = Slo + Qlo;
    const auto [w, scale, k] = reduce_two_thirds(S);
    const f32x8 f = (w - c.one) + Z * scale;
    f32x8 t = f * c.d9;
    t = (t + c.d8) * f;
    t = (t + c.d7) * f;
    t = (t + c.d6) * f;
    t = (t + c.d5) * f;
    t = (t + c.d4) * f;
    t = (t + c.d3) * f;
    t = t + c.d2;
    t = t * f;
    t = t * f;
    const f32x8 P = t + f;
    const f32x8 L = k * c.ln2 + P;
    return satanh_finish(x, a, L);
}

// ---- float, enhanced performance (SSE2) ---------------------------------------------------------------

constexpr struct {
    std::uint32_t sign_mask;
    float one, small_bound, t2, t1;
    std::uint32_t exponent_mask, fraction_mask;
    float half_ln2, infinity;
    std::uint32_t default_nan;
    float p5, p4, p3, p2, p1;
} static_const_table_atanh = {
    .sign_mask = 0x80000000,
    .one = f32(0x3F800000),
    .small_bound = f32(0x3E800000),  // 0.25, on x^2
    .t2 = f32(0x3E87228D),           // 0.263935477
    .t1 = f32(0x3EA7E935),           // 0.327951103
    .exponent_mask = 0x7F800000,
    .fraction_mask = 0x007FFFFF,
    .half_ln2 = f32(0x3EB17218),  // 0.346573591
    .infinity = f32(0x7F800000),
    .default_nan = 0xFFC00000,
    .p5 = f32(0x3CA74991),  // 0.0204208214
    .p4 = f32(0xBDA04A53),  // -0.0782667622
    .p3 = f32(0x3E1C93FD),  // 0.15290828
    .p2 = f32(0xBE7E6923),  // -0.24844794
    .p1 = f32(0x3EFFFC25),  // 0.499970585
};

// Up to 1/2 an odd polynomial; above, ln(q)/2 with q = (1 + a)/(1 - a) from the unrefined reciprocal
// estimate, split into its exponent and a polynomial in its fraction.
[[gnu::always_inline]] inline f32x4 satanh_fast(f32x4 x) {
    constexpr auto& c = static_const_table_atanh;
    const f32x4 a = abs(x);
    const f32x4 x2 = x * x;
    const f32x4 small = (c.t2 * x2 + c.t1) * x2 * a + a;
    const f32x4 q = (a + c.one) * approx_reciprocal(c.one - a);
    const u32x4 qb = as<u32x4>(q);
    const f32x4 e = to_f32x4(as<i32x4>(((qb & c.exponent_mask) - 0x3F800000) >> 23));
    const f32x4 f = as<f32x4>((qb & c.fraction_mask) | 0x3F800000) - c.one;
    const f32x4 P = ((((c.p5 * f + c.p4) * f + c.p3) * f + c.p2) * f + c.p1);
    const f32x4 large = P * f + e * c.half_ln2;
    const f32x4 r = select(as<i32x4>(x2) < 0x3E800000, small, large);
    return bor(r, sign_of(x));
}

// The special lanes, in this order: |x| = 1, then |x| > 1, then NaNs.
[[gnu::always_inline]] inline f32x4 satanh_fast_special(f32x4 x, f32x4 y) {
    constexpr auto& c = static_const_table_atanh;
    const i32x4 b = as<i32x4>(abs(x));
    y = select(b == 0x3F800000, bor(splat<f32x4>(c.infinity), sign_of(x)), y);
    y = select(b > 0x3F800000, as<f32x4>(u32x4{} + c.default_nan), y);
    return select(b > 0x7F800000, x, y);
}

// Reports of one loaded element: 19 for 1 < |x| <= inf, 18 for |x| = 1.
template <class A>
[[gnu::always_inline]] inline void satanh_report(Sse2Call<A>& call, const float* x, int i, int n) {
    for (int k = 0; k < n; ++k) {
        const std::uint32_t b = bits_of(x[k]) & 0x7FFFFFFF;
        if (b > 0x3F800000 && b <= 0x7F800000) call.warn(domain, i + k);
    }
    for (int k = 0; k < n; ++k)
        if ((bits_of(x[k]) & 0x7FFFFFFF) == 0x3F800000) call.warn(singularity, i + k);
}

constexpr char vsatanh_name[] = "vsAtanh";

template <class A>
void satanh_block(Sse2Call<A>& call, int i) {
    float x[8];
    __builtin_memcpy(x, call.io.src[0] + i, sizeof x);  // classified as loaded, also in place
    const f32x4 x0 = load<f32x4>(x), x1 = load<f32x4>(x + 4);
    f32x4 y0 = satanh_fast(x0), y1 = satanh_fast(x1);
    const bool special = lane_bits(as<i32x4>(abs(x0)) >= 0x3F800000) | lane_bits(as<i32x4>(abs(x1)) >= 0x3F800000);
    if (special) {
        y0 = satanh_fast_special(x0, y0);
        y1 = satanh_fast_special(x1, y1);
    }
    store(call.io.dst[0] + i, y0);
    store(call.io.dst[0] + i + 4, y1);
    if (special) satanh_report(call, x, i, 8);
}

template <class A>
void satanh_element(Sse2Call<A>& call, int i) {
    const float x = read(call.io.src[0] + i);
    const f32x4 v = splat<f32x4>(x);
    write(call.io.dst[0] + i, satanh_fast_special(v, satanh_fast(v))[0]);
    satanh_report(call, &x, i, 1);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dAtanh_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<datanh<Level::high>, vdatanh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAtanh_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<datanh<Level::low>, vdatanh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAtanh_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<datanh<Level::fast>, vdatanh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAtanh_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<satanh_high, vsatanh_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAtanh_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<satanh_low, vsatanh_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAtanh_J2EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    using A = Arrays<float, 1, false, 1>;
    return sse2_loop<satanh_block<A>, satanh_element<A>, {.per_block = 8}, vsatanh_name>(one_source(src, dst), len);
}
}

}  // namespace zeq::hyperbolic
