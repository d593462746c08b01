// asinh x of real arrays.
//
// Double: asinh|x| = ln(1 + W) with W = |x| + (sqrt(1 + x^2) - 1), the square root from the processor's
// estimate refined by a binomial series (or, up to 2^-9, sqrt(1 + x^2) - 1 from its own series), the
// logarithm from the core shared with acosh and atanh; high accuracy carries W and 1 + x^2 in two parts.
// From 2^30 on asinh|x| = ln(2|x|) to double precision. The sign of x is put back last, so asinh is odd
// to the bit.
//
// Infinities and NaNs go to the special-case handler and come back as themselves (NaNs quieted); no
// element has a status.
#include "kernels/hyperbolic/inverse_float.h"
#include "kernels/hyperbolic/log_core.h"

namespace zeq::hyperbolic {

namespace {

// ---- double -------------------------------------------------------------------------------------------

ZeqStatus vdasinh_cout_rare(const double* px, double* result) {
    const double x = *px;
    const std::uint64_t b = bits_of(x);
    const bool nan = (b & 0x7FF0000000000000) == 0x7FF0000000000000 && (b & 0x000FFFFFFFFFFFFF);
    *result = nan ? x * x : x;
    return ok;
}

// sqrt(1 + a^2) - 1 = R_hi + R_lo, and a^2 rounded.
struct RootLessOne {
    f64x4 hi, lo;
};
template <int terms>
[[gnu::always_inline]] inline RootLessOne root_less_one(f64x4 a) {
    constexpr auto& c = inverse_data;
    // 1 + a^2 = A_hi + A_lo exactly enough: a^2 = p + q with p = x_hi^2 exact.
    const f64x4 x_hi = masked(a, c.x_split), x_lo = a - x_hi;
    const f64x4 p = x_hi * x_hi, q = (a + x_hi) * x_lo;
    const f64x4 X2 = p + q;
    const f64x4 A0 = p + c.one;
    const f64x4 sigma = ((c.one - A0) + p) + q;
    const f64x4 A_hi = masked(A0, c.s_split), A_lo = (A0 - A_hi) + sigma;
    const auto [t_hi, t_lo, P] = root_step<terms>(A_hi, A_lo);
    const f64x4 d = t_hi - c.one;
    const f64x4 gamma = P * (t_hi + t_lo) + t_lo;
    const f64x4 R_hi = gamma + d, R_lo = (d - R_hi) + gamma;
    // Up to 2^-9: t - t^2/2 + t^3/2 with t = a^2/2.
    const f64x4 t = c.half * X2;
    const f64x4 g = c.half * (t * (t * t) - t * t);
    const f64x4 S_hi = t + g, S_lo = (t - S_hi) + g;
    const f64x4 series = compare<Cmp::le_oq>(a, splat<f64x4>(c.series_bound));
    return {select(series, S_hi, R_hi), select(series, S_lo, R_lo)};
}

[[gnu::always_inline]] inline Lanes<f64x4> dasinh_high(f64x4 x) {
    constexpr auto& c = inverse_data;
    const f64x4 a = abs(x);
    const auto [R_hi, R_lo] = root_less_one<5>(a);
    const f64x4 W = a + R_hi;
    const f64x4 W_lo = ((a - W) + R_hi) + R_lo;
    const f64x4 large = compare<Cmp::nlt_uq>(a, splat<f64x4>(c.large));
    const f64x4 L = log_core<Level::high>(W, W_lo, large, a);
    return {.value = copy_sign(L, x), .special = lane_bits(compare<Cmp::nle_uq>(a, splat<f64x4>(c.largest)))};
}

template <Level level>
[[gnu::always_inline]] inline Lanes<f64x4> dasinh_low(f64x4 x) {
    constexpr auto& c = inverse_data;
    const f64x4 a = abs(x);
    const f64x4 W = a + root_less_one<5>(a).hi;
    const f64x4 large = compare<Cmp::nlt_uq>(a, splat<f64x4>(c.large));
    const f64x4 L = log_core<level>(W, f64x4{}, large, a);
    return {.value = copy_sign(L, x), .special = lane_bits(compare<Cmp::nle_uq>(a, splat<f64x4>(c.largest)))};
}

// ---- float, high accuracy (SSE3) ----------------------------------------------------------------------

// Magnitudes below 2^-12, infinities and NaNs come back as they are (a signalling NaN stays signalling);
// up to 4 the double path, above it the single-precision one. Below 2^-12, asinh x = x - x^3/6 + ...
// rounds to x, as the double path gives it.
template <class A>
void sasinh_element_routine(Sse2Call<A>& call, int i) {
    const float x = read(call.io.src[0] + i);
    const std::uint32_t b = bits_of(x) & 0x7FFFFFFF;
    float y = x;
    if (b >= 0x39800000 && b < 0x7F800000) {
        if (b <= 0x40800000) {
            const double a = f32(b);
            y = f32(bits_of(float(log_cubics(square_root(a * a + 1.0) + a))) | (bits_of(x) & 0x80000000));
        } else {
            y = single_with_sign<true>(splat<f32x4>(x))[0];
        }
    }
    write(call.io.dst[0] + i, y);
}

constexpr char vsasinh_name[] = "vsAsinh";

template <class A>
void sasinh_high_block(Sse2Call<A>& call, int i) {
    inverse_high_block<true, sasinh_element_routine<A>>(call, i);
}
template <class A>
void sasinh_high_element(Sse2Call<A>& call, int i) {
    inverse_high_element<true, sasinh_element_routine<A>>(call, i);
}

// ---- float, low accuracy (SSE2) -----------------------------------------------------------------------

constexpr struct {
    float one;
    std::int32_t huge;
    float s6, s5, s4, s3, s2, l8, s1;
    std::int32_t fraction_mask, exponent_mask;
    float ln2, l7, l6, l5, l4, l3, l2, l1;
} static_const_table_asinh_low = {
    .one = f32(0x3F800000),
    .huge = 0x5F7FFFFF,     // 1.8446743e19: from here a^2 overflows
    .s6 = f32(0x3B073C0B),  // 0.00206351536
    .s5 = f32(0xBC249944),  // -0.010046307
    .s4 = f32(0x3CC55BF8),  // 0.0240917057
    .s3 = f32(0xBD2F6A55),  // -0.0428260155
    .s2 = f32(0x3D9913EF),  // 0.0747450516
    .l8 = f32(0xBC09035D),  // -0.00836261827
    .s1 = f32(0xBE2AA775),  // -0.166654423
    .fraction_mask = 0x007FFFFF,
    .exponent_mask = 0x7F800000,
    .ln2 = f32(0x3F317218),
    .l7 = f32(0x3D323945),  // 0.0435116477
    .l6 = f32(0xBDDB04BE),  // -0.106942639
    .l5 = f32(0x3E353C09),  // 0.176986828
    .l4 = f32(0xBE7AAE38),  // -0.244805217
    .l3 = f32(0x3EAA5BDF),  // 0.332732171
    .l2 = f32(0xBEFFFC6F),  // -0.49997279
    .l1 = f32(0x3F7FFFFD),  // 0.999999821
};

// ln y = e ln2 + L(f), y = 2^e (1 + f), for y >= 1; `extra` is added to the exponent.
[[gnu::always_inline]] inline f32x4 sasinh_log(f32x4 y, f32x4 extra) {
    constexpr auto& c = static_const_table_asinh_low;
    const u32x4 yb = as<u32x4>(y);
    const f32x4 e = to_f32x4(as<i32x4>(((yb & c.exponent_mask) - 0x3F800000) >> 23)) + extra;
    const f32x4 f = as<f32x4>((yb & c.fraction_mask) | 0x3F800000) - c.one;
    const f32x4 L = horner(f, c.l1, c.l2, c.l3, c.l4, c.l5, c.l6, c.l7, c.l8);
    return L * f + e * c.ln2;
}

// Up to 1 an odd polynomial of degree 13, above it the logarithm of a + sqrt(1 + a^2); from 1.8e19 on,
// ln(2a); infinities and NaNs as they are.
[[gnu::always_inline]] inline f32x4 sasinh_low(f32x4 x, bool special) {
    constexpr auto& c = static_const_table_asinh_low;
    const f32x4 a = abs(x);
    const f32x4 x2 = x * x;
    const f32x4 w = square_root(c.one + x2);
    const f32x4 P = horner(x2, c.s1, c.s2, c.s3, c.s4, c.s5, c.s6);
    const f32x4 small = (P * x2) * a + a;
    const f32x4 large = sasinh_log(w + a, f32x4{});
    f32x4 r = select(as<i32x4>(x2) > 0x3F800000, large, small);
    if (special) {
        const i32x4 b = as<i32x4>(a);
        r = select(b >= c.huge, sasinh_log(a, splat<f32x4>(c.one)), r);
        r = select(b >= c.exponent_mask, a, r);
    }
    return copy_sign(r, x);
}

[[gnu::always_inline]] inline bool asinh_low_special(f32x4 x, int lanes) {
    return (lane_bits(as<i32x4>(abs(x)) >= static_const_table_asinh_low.huge) & ((1u << lanes) - 1)) != 0;
}

template <class A>
void sasinh_low_block(Sse2Call<A>& call, int i) {
    const f32x4 x0 = load<f32x4>(call.io.src[0] + i), x1 = load<f32x4>(call.io.src[0] + i + 4);
    const bool special = asinh_low_special(x0, 4) || asinh_low_special(x1, 4);
    store(call.io.dst[0] + i, sasinh_low(x0, special));
    store(call.io.dst[0] + i + 4, sasinh_low(x1, special));
}
template <class A>
void sasinh_low_element(Sse2Call<A>& call, int i) {
    const f32x4 x = splat<f32x4>(read(call.io.src[0] + i));
    write(call.io.dst[0] + i, sasinh_low(x, asinh_low_special(x, 1))[0]);
}

// ---- float, enhanced performance (SSE2) ---------------------------------------------------------------

constexpr struct {
    float one;
    std::int32_t fraction_mask, exponent_mask;
    float ln2, split;
    std::int32_t huge;
    float c4, c3, c2, c1, c0, d1, d2, d3;
} static_const_table_asinh_fast = {
    .one = f32(0x3F800000),
    .fraction_mask = 0x007FFFFF,
    .exponent_mask = 0x7F800000,
    .ln2 = f32(0x3F317218),
    .split = f32(0x3F99999A),  // 1.2000000476837158: the odd polynomial up to here
    .huge = 0x5F7FFFFF,        // the largest float below 2^64
    .c4 = f32(0xBD984132),     // -0.07434310019016266
    .c3 = f32(0x3F0D2861),     // 0.5513973832130432
    .c2 = f32(0xBFD8E6F1),     // -1.6945477724075317
    .c1 = f32(0x40420A5E),     // 3.0318827629089355
    .c0 = f32(0xBFE83DE8),     // -1.8143892288208008
    .d1 = f32(0xBE26F09F),     // -0.16302727162837982
    .d2 = f32(0x3D66E497),     // 0.05637034401297569
    .d3 = f32(0xBC43529D),     // -0.011921552009880543
};

// ln m for 1 <= m < 2, to about 2.7e-4.
[[gnu::always_inline]] inline f32x4 sasinh_fast_log(f32x4 m) {
    constexpr auto& c = static_const_table_asinh_fast;
    return (((c.c4 * m + c.c3) * m + c.c2) * m + c.c1) * m + c.c0;
}
// The exponent of y less `bias`, and its significand.
[[gnu::always_inline]] inline f32x4 exponent_less(f32x4 y, std::uint32_t bias) {
    return to_f32x4(as<i32x4>(((as<u32x4>(y) & 0x7F800000) - bias) >> 23));
}
[[gnu::always_inline]] inline f32x4 significand_of(f32x4 y) {
    return as<f32x4>((as<u32x4>(y) & 0x007FFFFF) | 0x3F800000);
}

// Without the sign: the odd polynomial up to 1.2, above it ln(a + sqrt(a^2 + 1)) with the root from the
// unrefined estimate.
[[gnu::always_inline]] inline f32x4 sasinh_fast(f32x4 a) {
    constexpr auto& c = static_const_table_asinh_fast;
    const f32x4 a2 = a * a;
    f32x4 t = c.d3 * a2;
    t = t + c.d2;
    t = t * a2;
    t = t + c.d1;
    t = t * a2;
    t = t * a;
    const f32x4 s = t + a;
    const f32x4 v = a2 + c.one;
    const f32x4 z = v * approx_rsqrt(v) + a;
    const f32x4 L = sasinh_fast_log(significand_of(z)) + exponent_less(z, 0x3F800000) * c.ln2;
    return select(compare<Cmp::lt_oq>(splat<f32x4>(c.split), a), L, s);
}

// ln(2a) for the magnitudes whose square overflows.
[[gnu::always_inline]] inline f32x4 sasinh_huge(f32x4 a) {
    constexpr auto& c = static_const_table_asinh_fast;
    return sasinh_fast_log(significand_of(a)) + (exponent_less(a, 0x3F800000) + c.one) * c.ln2;
}

template <class A>
void sasinh_fast_block(Sse2Call<A>& call, int i) {
    constexpr auto& c = static_const_table_asinh_fast;
    const f32x4 x0 = load<f32x4>(call.io.src[0] + i), x1 = load<f32x4>(call.io.src[0] + i + 4);
    const f32x4 a0 = abs(x0), a1 = abs(x1);
    f32x4 y0 = sasinh_fast(a0), y1 = sasinh_fast(a1);
    const i32x4 odd0 = as<i32x4>(a0) >= c.huge, odd1 = as<i32x4>(a1) >= c.huge;
    if (lane_bits(odd0) | lane_bits(odd1)) {
        y0 = select(as<i32x4>(a0) >= c.exponent_mask, a0, select(odd0, sasinh_huge(a0), y0));
        y1 = select(as<i32x4>(a1) >= c.exponent_mask, a1, select(odd1, sasinh_huge(a1), y1));
    }
    store(call.io.dst[0] + i, copy_sign(y0, x0));
    store(call.io.dst[0] + i + 4, copy_sign(y1, x1));
}

// A single element takes the huge form from the largest float below 2^64 on, as a block does: its square
// is finite, but rounding up a^2 + 1 overflows.
template <class A>
void sasinh_fast_element(Sse2Call<A>& call, int i) {
    constexpr auto& c = static_const_table_asinh_fast;
    const f32x4 x = splat<f32x4>(read(call.io.src[0] + i));
    const f32x4 a = abs(x);
    f32x4 y = sasinh_fast(a);
    const i32x4 b = as<i32x4>(a);
    const f32x4 huge = sasinh_fast_log(significand_of(a)) + exponent_less(a, 0x3F000000) * c.ln2;
    y = select(b >= c.huge, huge, y);
    y = select(b >= c.exponent_mask, a, y);
    write(call.io.dst[0] + i, copy_sign(y, x)[0]);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dAsinh_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dasinh_high, vdasinh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAsinh_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dasinh_low<Level::low>, vdasinh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAsinh_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dasinh_low<Level::fast>, vdasinh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAsinh_J3HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    using A = Arrays<float, 1, false, 1>;
    return sse2_loop<sasinh_high_block<A>, sasinh_high_element<A>, inverse_high_params, vsasinh_name>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAsinh_J2LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    using A = Arrays<float, 1, false, 1>;
    return sse2_loop<sasinh_low_block<A>, sasinh_low_element<A>, {.per_block = 8}, vsasinh_name>(one_source(src, dst),
                                                                                                 len);
}
ZeqStatus own_zeqs_sAsinh_J2EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    using A = Arrays<float, 1, false, 1>;
    return sse2_loop<sasinh_fast_block<A>, sasinh_fast_element<A>, {.per_block = 8}, vsasinh_name>(one_source(src, dst),
                                                                                                   len);
}
}

}  // namespace zeq::hyperbolic
