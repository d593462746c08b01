// erfc(x) = 1 - erf(x) of real arrays.
//
// Double: one method at every level. |x| is clamped to 27.2421875 and rounded to a node x0 = j/128; a row
// holds 2^128 erfc(x0) truncated, its slope 2^128 (2/sqrt(pi)) e^(-x0^2) and a nine-bit correction, and the
// Taylor expansion of erfc about the node in d = |x| - x0 and u = x0 d completes it. The scale 2^128 keeps
// every intermediate normal; the one final product by 2^-128 rounds subnormal results once. Negative
// arguments give 2 - erfc(|x|) through the same sum.
//
// Float: erfc(x) = e^(-x^2) g(|x|) for x >= 0 and 2 - e^(-x^2) g(|x|) for x < 0, with g(a) = erfc(a) e^(a^2)
// smooth and slowly varying. e^(-x^2) comes from a reduction by ln2/128 and a quartic (a power of two and
// a series in single precision at enhanced performance), carrying the sign of x; g from a polynomial:
// degree 6 on quarters of binades at high accuracy, a cubic on sixteenths at low accuracy, one degree-13
// polynomial in |x| - 5 at enhanced performance. Groups of elements with a magnitude beyond 10.0541954
// (where erfc rounds to +0, or rounding up to the least subnormal), an infinity or a NaN settle those lanes
// by selection. Results below the least normal float report underflow.
#include "kernels/frame/sse2_frame.h"
#include "kernels/frame/vector_frame.h"
#include "kernels/special/bits.h"

namespace zeq {

namespace {

// ---- double ---------------------------------------------------------------------------------------------

// Row j, x0 = j/128: {S0 = 2^128 erfc(x0) truncated; W = k in bits 55-63 over the pattern of
// F = 2^128 (2/sqrt(pi)) e^(-x0^2) less S0's exponent field}, with 2^128 erfc(x0) close to S0 + F k 2^-61.
// The second word is a pattern, not a number. The last row, the clamp's node, is zero.
constexpr double erfc_128_scaled[3488][2] = {
#include "kernels/special/tables/erfc_128_scaled.inc"
};

constexpr struct {
    const double (*rows)[2];
    double clamp, shifter, least, slope_field, exponent_field, slope_high, correction_base;
    double p8, p7, p6, p5, p4, p3, p2, p1, p0;
    double q6, q5, q4, q3, q2, q1, q0;
    double r4, r3, r2, r1, r0, s1, s0, c3;
    double scale, unscale, bound;
} vderfc_data = {
    .rows = erfc_128_scaled,
    .clamp = f64(0x403B3E0000000000),            // 27.2421875 = 3487/128
    .shifter = f64(0x42C0000000000000),          // 2^45: adding it rounds to a multiple of 1/128
    .least = f64(0x37F0000000000000),            // 2^-128: smaller nonzero magnitudes are computed as this
    .slope_field = f64(0x007FFFFFFFFFFFFF),      // F's bits in W
    .exponent_field = f64(0x7FF0000000000000),   // S0's exponent, to add back to F
    .slope_high = f64(0xFFFFF80000000000),       // sign, exponent and 9 fraction bits: d Fh is exact
    .correction_base = f64(0x3F60000000000000),  // 2^-9: k 2^-61 = (2^-9 with k in its low bits) - 2^-9
    .p8 = f64(0x3EFAEC468D02A083),               // 2.5675727386570868e-05
    .p7 = f64(0xBF2282607C399DBF),               // -0.0001412146358348142
    .p6 = f64(0x3F471DE30B781626),               // 0.000705467092246341
    .p5 = f64(0xBF6A019F74E36970),               // -0.003174601973211448
    .p4 = f64(0x3F8A01A01A0F4F8C),               // 0.01269841269996854
    .p3 = f64(0xBFA6C16C16CC1D1D),               // -0.044444444449306376
    .p2 = f64(0x3FC111111111108F),               // 0.13333333333332972
    .p1 = f64(0xBFD55555555554D9),               // -0.33333333333332643
    .p0 = f64(0x3FE5555555555555),               // 2/3
    .q6 = f64(0x3F64D516D3DB4588),               // 0.002543015084349679
    .q5 = f64(0xBF844103D0FA9378),               // -0.009889631094958537
    .q4 = f64(0x3FA1110FFD4FA97F),               // 0.033333301231169614
    .q3 = f64(0xBFB861848A3AC063),               // -0.09523800253623586
    .q2 = f64(0x3FCC71C71CB27AB6),               // 0.22222222233991368
    .q1 = f64(0xBFD9999999D359A6),               // -0.40000000021009396
    .q0 = f64(0x3FDFFFFFFFFFF778),               // 0.49999999999987876
    .r4 = f64(0x3FA30107685FC1EF),               // 0.03711722516152693
    .r3 = f64(0xBFB561B8921C8BC7),               // -0.08352235381293759
    .r2 = f64(0x3FC24921081BABF0),               // 0.14285672088530488
    .r1 = f64(0xBFC55550D7299C73),               // -0.16666613107665604
    .r0 = f64(0x3FB999999B2E0D33),               // 0.10000000036784655
    .s1 = f64(0x3FA5766603986421),               // 0.04191893381011647
    .s0 = f64(0xBF9898A47706CFA8),               // -0.024019784703071118
    .c3 = f64(0xBFD5555555555019),               // -0.33333333333325893
    .scale = f64(0x47F0000000000000),            // 2^128
    .unscale = f64(0x37F0000000000000),          // 2^-128
    .bound = f64(0x403B39DC41E48BFD),            // 27.226017111108366: erfc is below half the least subnormal
};

[[gnu::always_inline]] inline Lanes<f64x4> erfc_lane(f64x4 x) {
    constexpr auto& c = vderfc_data;
    const f64x4 a = abs(x);
    const f64x4 sign = bxor(x, a);
    const f64x4 y = minimum(a, splat<f64x4>(c.clamp));  // a NaN gives the clamp
    const f64x4 t = shifted_nearest(y, c.shifter);      // 128 x0 in the low bits, x0 the nearest node
    const f64x4 x0 = t - c.shifter;
    const f64x4 d = node_offset(y, x0, splat<f64x4>(c.least));
    const f64x4 u = x0 * d;
    const f64x4 v = d * d;
    const auto [S0, W] = gather_pairs(c.rows, low_bits<12>(t));
    const f64x4 F = add_patterns(band(W, splat<f64x4>(c.slope_field)), band(S0, splat<f64x4>(c.exponent_field)));
    const f64x4 Fh = band(F, splat<f64x4>(c.slope_high));
    const f64x4 Fl = F - Fh;
    const f64x4 L = bor(shift_right<55>(W), splat<f64x4>(c.correction_base)) - c.correction_base;
    const f64x4 P1 = horner(u, c.p0, c.p1, c.p2, c.p3, c.p4, c.p5, c.p6, c.p7, c.p8);
    const f64x4 G = u * horner(u, c.q0, c.q1, c.q2, c.q3, c.q4, c.q5, c.q6);
    const f64x4 P3 = horner(u, c.r0, c.r1, c.r2, c.r3, c.r4);
    const f64x4 P4 = c.s1 * u + c.s0;
    // erfc(x0 + d) 2^128 = S0 + F L - F (d + d (u^2 P1 - u) + d^3 R): the exact first terms of the expansion
    // are d, -x0 d^2 and ((2 x0^2 - 1)/3) d^3.
    const f64x4 Q = P1 * (u * u) - u;
    const f64x4 R = G + ((v * P4 + P3) * v + c.c3);
    const f64x4 T = R * (v * d) - L;
    const f64x4 Z = Q * d + T;
    const f64x4 A = S0 - d * Fh;
    const f64x4 e = d * Fh - (S0 - A);  // the rounding error of A
    const f64x4 S = A - ((Z * F + d * Fl) + e);
    const f64x4 b = bxor(splat<f64x4>(c.scale), sign) - c.scale;  // 0, or -2^129 for a negative x
    return {.value = (S + b) * bxor(splat<f64x4>(c.unscale), sign),
            .special = lane_bits(compare<Cmp::nlt_uq>(x, splat<f64x4>(c.bound)))};
}

// NaN, +inf and finite x >= 27.226017111108366 (which underflow to 0).
ZeqStatus vderfc_cout_rare(const double* px, double* result) {
    const double x = *px;
    if ((bits_of(x) & 0x7FF0000000000000) == 0x7FF0000000000000) {
        *result = x != x ? x * x : 0.0;
        return ok;
    }
    constexpr double least_normal_up = f64(0x0010000000000001);  // its square underflows
    *result = opaque(least_normal_up) * least_normal_up;
    return underflow;
}

// ---- float: the parts that every level shares -----------------------------------------------------------

using Floats = Arrays<Zeq32f, 1, false, 1>;
constexpr char vserfc_name[] = "vsErfc";

// The pattern test that the three bounds use: a lane passes when its pattern minus `offset` (wrapping) is
// greater, as a signed number, than `limit`.
[[gnu::always_inline]] inline i32x4 passes(i32x4 b, std::uint32_t offset, std::uint32_t limit) {
    return as<i32x4>(as<u32x4>(b) - offset) > std::int32_t(limit);
}

// Fails for x <= -3.83250666 (-inf included), where erfc rounds to 2.
[[gnu::always_inline]] inline i32x4 below_two_bound(i32x4 b) {
    return ~passes(b, 0x407547CA, 0xBF0AB836);
}
// Fails for x >= 10.0541954 (+inf included), where erfc rounds to 0.
[[gnu::always_inline]] inline i32x4 above_zero_bound(i32x4 b) {
    return ~passes(b, 0xC120DDFC, 0xBE5F2204);
}
// Finite x >= 9.19454956: erfc below the least normal float.
[[gnu::always_inline]] inline unsigned underflows(i32x4 b) {
    return lane_bits(~passes(b, 0xC1131CE0, 0xBE6CE31F));
}
constexpr std::int32_t zero_bound_bits = 0x4120DDFC;  // 10.0541954

// erfc beyond its two bounds, as the caller's direction rounds it; computed on the special path alone.
// From the zero bound on erfc is positive and below half the least subnormal: +0, or rounding up the least
// subnormal, as the double's handler gives it. From the bound of 2 down it is 2 less a positive value below
// 2^-24: 2, or rounding down and toward zero 2 - 2^-23, as the formula gives it in the groups that have no
// special lane. erfc(+inf) = +0 and erfc(-inf) = 2 exactly.
[[gnu::always_inline]] inline f32x4 beyond_zero_bound(i32x4 b) {
    return bandnot(splat<f32x4>(underflowed(1.0f)), as<f32x4>(b == 0x7F800000));
}
constexpr float two_offset = f32(0xB0800000);  // -2^-30: 2 + it is 2 to nearest, 2 - 2^-23 down or toward zero
[[gnu::always_inline]] inline f32x4 beyond_two_bound(i32x4 b) {
    const f32x4 two = splat<f32x4>(2.0f);
    return select(b == std::int32_t(0xFF800000), two, two + opaque(two_offset));
}

// 2^(j/128), rounded to nearest.
constexpr double exp2_128[128] = {
#include "kernels/special/tables/exp2_128.inc"
};

// The constants of the double-precision exponential: e^m = 2^(N/128) e^r with N = round(m 128/ln2).
constexpr struct {
    double inverse_step, negated_shifter, step, e4, e3, e2, e1, e0, two;
    std::uint64_t exponent_mask, bias;
} erfc_exp = {
    .inverse_step = f64(0x40671547652B82FE),     // 128/ln2
    .negated_shifter = f64(0xC338000000000000),  // -1.5 x 2^52
    .step = f64(0x3F762E42FEFA39EF),             // ln2/128
    .e4 = f64(0x3FA5555555555555),               // 1/24
    .e3 = f64(0x3FC5555555555555),               // 1/6
    .e2 = f64(0x3FE0000000000000),               // 1/2
    .e1 = f64(0x3FF0000000000000),
    .e0 = f64(0x3FF0000000000000),
    .two = f64(0x4000000000000000),
    .exponent_mask = 0xFFF0000000000000,
    .bias = 0x3FF0000000000000,
};

// e^(-a^2) for four widened magnitudes, with the sign of `sign` (a double that holds a sign bit alone).
[[gnu::always_inline]] inline f64x4 gaussian(f64x4 a, f64x4 sign) {
    constexpr auto& c = erfc_exp;
    const f64x4 m = -(a * a);
    const f64x4 t = shifted_nearest(m * c.inverse_step, -c.negated_shifter);  // N in the low bits
    const f64x4 n = t + c.negated_shifter;
    const f64x4 r = m - n * c.step;
    const f64x4 q = horner(r, c.e0, c.e1, c.e2, c.e3, c.e4);
    const auto scale_half = [&](u64x2 w) { return ((w << 45) & c.exponent_mask) + c.bias; };
    const f64x4 scale = bor(join_as<f64x4>(scale_half(lo_as<u64x2>(t)), scale_half(hi_as<u64x2>(t))), sign);
    return (q * scale) * gather(exp2_128, low_bits<7>(t));  // 2^floor(N/128) 2^((N mod 128)/128)
}

// A group whose lanes are all within the zero bound needs no selection.
[[gnu::always_inline]] inline bool all_within(i32x4 magnitude) {
    return lane_bits(magnitude > zero_bound_bits) == 0;
}

// One element in the lane 0 of a vector, the others zero; its result from lane 0.
[[gnu::always_inline]] inline f32x4 single(const Zeq32f* p) {
    return f32x4{*p, 0.0f, 0.0f, 0.0f};
}

// Stores, then reports the lanes that underflow (in index order) from the patterns as loaded.
template <int n>
[[gnu::always_inline]] inline void store_and_report(Sse2Call<Floats>& call, int i, f32x4 v, i32x4 b) {
    if constexpr (n == 4) {
        store(call.io.dst[0] + i, v);
    } else {
        call.io.dst[0][i] = v[0];
    }
    for (unsigned bits = underflows(b) & ((1u << n) - 1); bits; bits &= bits - 1)
        call.warn(underflow, i + __builtin_ctz(bits));
}

// ---- float, high accuracy -------------------------------------------------------------------------------

// Row k: {a0 ... a6, c}: a degree-6 polynomial in z = |x| - c close to erfc(|x|) e^(x^2) on the k-th
// segment: [0, 0.25), then the quarters of each binade from 0.25 to 12.
constexpr double erfc_segments_f[23][8] = {
#include "kernels/special/tables/erfc_segments_f.inc"
};

constexpr struct {
    std::int32_t row_field, row_base, row_end, tiny_bits;
} vserfc_ha_data = {
    .row_field = 0x7FE00000,  // exponent and two fraction bits: the quarter of the binade
    .row_base = 0x3E600000,   // 0.21875: rows count from it, row 0 covering everything below
    .row_end = 0x02E00000,    // the distance from it to 12.0: no row beyond
    .tiny_bits = 0x32000000,  // 2^-27: below it erfc rounds to 1
};

enum class Path { fast, special };

template <Path path>
[[gnu::always_inline]] inline f32x4 erfc_high(f32x4 x) {
    constexpr auto& c = vserfc_ha_data;
    const f64x4 X = widen(x);
    const f64x4 a = abs(X);
    const f64x4 sign = bxor(X, a);
    const f64x4 two_or_zero = select(sign, splat<f64x4>(erfc_exp.two), f64x4{});
    const f64x4 e = gaussian(a, sign);
    i32x4 offset = (abs(as<i32x4>(x)) & c.row_field) - c.row_base;
    offset = offset < 0 ? 0 : offset;
    if constexpr (path == Path::special) offset = offset >= c.row_end ? 0 : offset;
    const i32x4 k = (offset >> 21) * 8;
    const auto coeff = [&](int i) { return gather(&erfc_segments_f[0][i], k); };
    const f64x4 z = a - coeff(7);
    const f64x4 P = horner(z, coeff(0), coeff(1), coeff(2), coeff(3), coeff(4), coeff(5), coeff(6));
    // Below 2^-27 erfc is 1.0: chosen, since P(0) lies just below 1 and a directed rounding would show it.
    const i32x4 tiny = (as<i32x4>(x) & 0x7FFFFFFF) < c.tiny_bits;
    return select(tiny, splat<f32x4>(1.0f), narrow(two_or_zero + e * P));
}

// The special-group rules: arguments beyond the zero bound or below 2^-27 are computed as +0, then the
// source decides 2, +0 or the quieted NaN.
[[gnu::always_inline]] inline f32x4 erfc_high_settled(f32x4 x) {
    const i32x4 b = as<i32x4>(x);
    const i32x4 magnitude = b & 0x7FFFFFFF;
    const f32x4 arg = bandnot(x, as<f32x4>((magnitude > zero_bound_bits) | (magnitude < vserfc_ha_data.tiny_bits)));
    f32x4 v = erfc_high<Path::special>(arg);
    v = select(below_two_bound(b), beyond_two_bound(b), v);
    v = select(above_zero_bound(b), beyond_zero_bound(b), v);
    return select(magnitude > 0x7F800000, x * 2.0f, v);
}

void erfc_high_block(Sse2Call<Floats>& call, int i) {
    const f32x4 x = load<f32x4>(call.io.src[0] + i);
    const i32x4 b = as<i32x4>(x);
    const f32x4 v = all_within(b & 0x7FFFFFFF) ? erfc_high<Path::fast>(x) : erfc_high_settled(x);
    store_and_report<4>(call, i, v, b);
}
void erfc_high_element(Sse2Call<Floats>& call, int i) {
    const f32x4 x = single(call.io.src[0] + i);
    store_and_report<1>(call, i, erfc_high_settled(x), as<i32x4>(x));
}

// ---- float, low accuracy --------------------------------------------------------------------------------

// Row k: {c0, c1, c2, c3} of a cubic in a = |x| close to erfc(a) e^(a^2): row 0 the Taylor cubic at 0 for
// a < 2^-6, row k >= 1 on the sixteenth of a binade [2^E (1 + m/16), 2^E (1 + (m + 1)/16)), k - 1 =
// 16 (E + 6) + m.
constexpr double erfc_cubics_f[150][4] = {
#include "kernels/special/tables/erfc_cubics_f.inc"
};

constexpr struct {
    std::int32_t row_field, row_base, row_last;
} vserfc_la_data = {
    .row_field = 0x7FF80000,  // exponent and four fraction bits: the sixteenth of the binade
    .row_base = 0x3C780000,   // 2^-6 less a sixteenth: row 1 starts at 2^-6
    .row_last = 0x04A80000,   // row 149, [10, 10.5)
};

template <Path path>
[[gnu::always_inline]] inline f32x4 erfc_low(f32x4 x) {
    constexpr auto& c = vserfc_la_data;
    const f64x4 X = widen(x);
    const f64x4 a = abs(X);
    const f64x4 sign = bxor(X, a);
    const f64x4 two_or_zero = select(sign, splat<f64x4>(erfc_exp.two), f64x4{});
    const f64x4 e = gaussian(a, sign);
    i32x4 offset = (as<i32x4>(x) & c.row_field) - c.row_base;
    offset = offset < 0 ? 0 : offset;
    if constexpr (path == Path::special) offset = offset > c.row_last ? 0 : offset;
    const i32x4 k = (offset >> 19) * 4;
    const auto coeff = [&](int i) { return gather(&erfc_cubics_f[0][i], k); };
    const f64x4 g = horner(a, coeff(0), coeff(1), coeff(2), coeff(3));
    f32x4 v = narrow(two_or_zero + g * e);
    if constexpr (path == Path::special) {
        const i32x4 b = as<i32x4>(x);
        v = select(below_two_bound(b), beyond_two_bound(b), v);
        v = select(above_zero_bound(b), beyond_zero_bound(b), v);
        v = select((b & 0x7FFFFFFF) > 0x7F800000, x * 2.0f, v);
    }
    return v;
}

// The groups with a special element, apart from the loop, so that their selections crowd none of its
// registers.
[[gnu::noinline]] f32x4 erfc_low_settled(f32x4 x) {
    return erfc_low<Path::special>(x);
}

void erfc_low_block(Sse2Call<Floats>& call, int i) {
    const f32x4 x = load<f32x4>(call.io.src[0] + i);
    const i32x4 b = as<i32x4>(x);
    const f32x4 v = all_within(b & 0x7FFFFFFF) ? erfc_low<Path::fast>(x) : erfc_low_settled(x);
    store_and_report<4>(call, i, v, b);
}
void erfc_low_element(Sse2Call<Floats>& call, int i) {
    const f32x4 x = single(call.io.src[0] + i);
    store_and_report<1>(call, i, erfc_low<Path::special>(x), as<i32x4>(x));
}

// ---- float, enhanced performance ------------------------------------------------------------------------

constexpr struct {
    float e0, o1, e2, o3, e4, o5, e6, o7, e8, o9, e10, o11, e12, o13;
    float s1, s2, s6, s24, centre, log2e, two, negated_shifter;
    std::uint32_t exponent_base;
    float ln2, rescale;
} vserfc_ep_data = {
    // g(5 + t) = O(t^2) t + V(t^2), relative error about 2^-12 on [0, 10.0541954].
    .e0 = f32(0x3DE2C41A),   // 0.110725597
    .o1 = f32(0xBCAE943C),   // -0.021310918
    .e2 = f32(0x3B8181D0),   // 0.00395224243
    .o3 = f32(0xBA49E7ED),   // -0.000770210114
    .e4 = f32(0x394E6D00),   // 0.000196862966
    .o5 = f32(0xB7C310BD),   // -2.32536058e-05
    .e6 = f32(0xB7219E7B),   // -9.63324692e-06
    .o7 = f32(0xB4556AA3),   // -1.98759651e-07
    .e8 = f32(0x35DEFF32),   // 1.66145605e-06
    .o9 = f32(0xB41BDC61),   // -1.45156733e-07
    .e10 = f32(0xB39F2C66),  // -7.4120905e-08
    .o11 = f32(0x32012C1D),  // 7.51881846e-09
    .e12 = f32(0x30ECDC6F),  // 1.7233911e-09
    .o13 = f32(0xAF6E2A65),  // -2.16610355e-10
    .s1 = f32(0x3F800000),   // the series of e^r: 1, 1/2, 1/6, 1/24
    .s2 = f32(0x3F000000),
    .s6 = f32(0x3E2AAAAB),
    .s24 = f32(0x3D2AAAAB),
    .centre = f32(0x40A00000),           // 5
    .log2e = f32(0x3FB8AA3B),            // 1.44269502
    .two = f32(0x40000000),              // 2
    .negated_shifter = f32(0xCB400000),  // -1.5 x 2^23
    .exponent_base = 147,                // 127 + 20: the power is built as 2^(20 - n), then scaled
    .ln2 = f32(0x3F317218),              // 0.693147182
    .rescale = f32(0x35800000),          // 2^-20
};

// The lanes whose pattern, as a signed number, is above the limit.
[[gnu::always_inline]] inline f32x8 pattern_above(f32x8 v, std::int32_t limit) {
    return join_as<f32x8>(lo_as<i32x4>(v) > limit, hi_as<i32x4>(v) > limit);
}

template <Path path>
[[gnu::always_inline]] inline f32x8 erfc_fast(f32x8 x) {
    constexpr auto& c = vserfc_ep_data;
    const f32x8 a = abs(x);
    const f32x8 sign = bxor(x, a);
    const f32x8 two_or_zero = select(sign, splat<f32x8>(c.two), f32x8{});
    const f32x8 q = x * x;
    const f32x8 k = shifted_nearest(q * c.log2e, -c.negated_shifter);  // n = round(x^2 log2 e) in the low bits
    const f32x8 n = k + c.negated_shifter;
    const auto power_half = [&](u32x4 w) { return (c.exponent_base - w) << 23; };
    const f32x8 power = join_as<f32x8>(power_half(lo_as<u32x4>(k)), power_half(hi_as<u32x4>(k)));
    const f32x8 scale = bor(power * c.rescale, sign);  // +-2^-n, subnormal down to n = 149
    const f32x8 r = n * c.ln2 - q;
    const f32x8 E = horner(r, c.s1, c.s1, c.s2, c.s6, c.s24) * scale;
    const f32x8 t = a - c.centre;
    const f32x8 t2 = t * t;
    const f32x8 O = horner(t2, c.o1, c.o3, c.o5, c.o7, c.o9, c.o11, c.o13);
    const f32x8 V = horner(t2, c.e0, c.e2, c.e4, c.e6, c.e8, c.e10, c.e12);
    const f32x8 g = O * t + V;
    if constexpr (path == Path::special) {
        // Beyond the zero bound e^(-x^2) g is below half the least subnormal, with the sign of x: for positive
        // x it is the value of the caller's direction there (+0, or rounding up the least subnormal), for
        // negative x -2^-30, which 2 + v rounds as the direction rounds 2 - e^(-x^2) g (2, or rounding down
        // and toward zero 2 - 2^-23); for the infinities, whose erfc is exact, +0. A NaN is returned as it
        // came.
        const f32x8 tail = select(sign, splat<f32x8>(two_offset), splat<f32x8>(underflowed(1.0f)));
        const f32x8 v =
            select(pattern_above(a, zero_bound_bits), bandnot(tail, pattern_above(a, 0x7F7FFFFF)), g * E) + two_or_zero;
        return select(pattern_above(a, 0x7F800000), x, v);
    } else {
        return g * E + two_or_zero;
    }
}

void erfc_fast_block(Sse2Call<Floats>& call, int i) {
    const f32x8 x = load<f32x8>(call.io.src[0] + i);
    const i32x4 l = lo_as<i32x4>(x), h = hi_as<i32x4>(x);
    const bool within = all_within(l & 0x7FFFFFFF) && all_within(h & 0x7FFFFFFF);
    store(call.io.dst[0] + i, within ? erfc_fast<Path::fast>(x) : erfc_fast<Path::special>(x));
    for (unsigned bits = underflows(l) | underflows(h) << 4; bits; bits &= bits - 1)
        call.warn(underflow, i + __builtin_ctz(bits));
}
void erfc_fast_element(Sse2Call<Floats>& call, int i) {
    const f32x8 x = splat<f32x8>(call.io.src[0][i]);
    call.io.dst[0][i] = erfc_fast<Path::special>(x)[0];
    if (underflows(lo_as<i32x4>(x)) & 1) call.warn(underflow, i);
}

}  // namespace

extern "C" {

// Two vectors a pass, so that the long polynomial chains of the two overlap.
ZeqStatus own_zeqs_dErfc_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<erfc_lane, vderfc_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErfc_J2HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return sse2_loop<erfc_high_block, erfc_high_element, {.per_block = 4, .x87 = X87::untouched}, vserfc_name>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErfc_J2EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return sse2_loop<erfc_fast_block, erfc_fast_element, {.per_block = 8, .x87 = X87::untouched}, vserfc_name>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErfc_J2LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return sse2_loop<erfc_low_block, erfc_low_element, {.per_block = 4, .x87 = X87::untouched}, vserfc_name>(
        one_source(src, dst), len);
}
}

}  // namespace zeq
