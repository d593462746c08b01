// x^y of real arrays, and x^b for one exponent b.
//
// Double, high and low accuracy: log2 x = e + T2[j] + log2(1 + w/c_hi), where j rounds the significand m
// to a multiple of 1/1024 and m T1[j] = c_hi + w with T1[j] close to c_hi/(1 + j/1024): c_hi, log2 e cut
// to 23 bits, rides in the table, and the product's rounding error is carried exactly, so log2 x comes out
// as a pair Lh + Ll from a degree-6 polynomial. t = y log2 x is a pair from 26-bit halves, and
// 2^t = 2^n 2^(k/128) 2^r with |r| <= 2^-8, from a 128-row table and a degree-5 polynomial: both halves of
// the row at high accuracy, the high half and one Horner chain at low accuracy. Lanes whose base is not a
// positive normal number, whose exponent reaches 2^1017 or whose t reaches the bound (where 2^n would
// leave the normal range) go to the scalar procedure.
//
// Enhanced performance (and float at high accuracy, in double on the widened elements): ln x as one
// double from the processor's reciprocal estimate and a 513-row table, e^t from a 2048-row table and a
// first-degree factor. Float at enhanced performance: e^(y ln x) in float with no table, ln(1 + f) to
// degree 7 and e^r to degree 3.
//
// Powx takes shortcuts for the exponents 1 and 2 (high accuracy) or 1 to 4 (the other levels), which copy
// or multiply the elements.
//
// The lanes compute to nearest whatever the caller's direction, so that a power the format holds exactly
// comes out exact, as it does to nearest; the results that the direction decides (an overflow, an
// underflow, a result next to 1) go to the scalar procedure, which runs in the caller's direction.
#include "kernels/explog/log_tables.h"
#include "kernels/frame/vector_frame.h"
#include "kernels/power/pow_scalar.h"

namespace zeq {

namespace {

// c1 .. c6: w + c1 w + ... + c6 w^6 is the Taylor polynomial of log2(1 + w/c_hi); e1 .. e5: (ln 2)^i / i!
// rounded toward zero.
constexpr struct {
    double c1, c2, c3, c4, c5, c6, e1, e2, e3, e4, e5;
    std::uint64_t fraction_mask, one, split_mask;
    double minus_c_hi, conversion_offset, shifter;
    std::int32_t base_offset, base_bound, exponent_bound, index_mask, index_rounding, exponent_offset,
        conversion_high_word, scale_bias, row_mask;
} vdpow_data = {
    .c1 = f64(0x3E79C3A6966457EE),
    .c2 = f64(0xBFD62E4346694107),
    .c3 = f64(0x3FC47FD462B3B816),
    .c4 = f64(0xBFB550472A8BB463),
    .c5 = f64(0x3FA7A334DDFC9F86),
    .c6 = f64(0xBF9B4EA0E9419F52),
    .e1 = f64(0x3FE62E42FEFA39EF),
    .e2 = f64(0x3FCEBFBDFF82C58E),
    .e3 = f64(0x3FAC6B08D704A0BF),
    .e4 = f64(0x3F83B2AB6FBA4E77),
    .e5 = f64(0x3F55D87FE78A6731),
    .fraction_mask = 0x000FFFFFFFFFFFFF,
    .one = 0x3FF0000000000000,
    .split_mask = 0xFFFFFFFFF8000000,              // 26 leading significant bits
    .minus_c_hi = f64(0xBFF7154740000000),         // -log2 e cut to 23 significant bits
    .conversion_offset = f64(0x4138000000000000),  // 1.5 x 2^20
    .shifter = f64(0x42C8000000000000),            // 1.5 x 2^45: rounds to a multiple of 1/128
    .base_offset = 0x00100000,
    .base_bound = 0x00200000,      // with the offset: positive normal bases only
    .exponent_bound = 0x7F800000,  // |y| >= 2^1017
    .index_mask = 0x000FFE00,
    .index_rounding = 0x00000200,
    .exponent_offset = 0x3FE7FE00,  // counts significands from 1.49951171875 in the next binade
    .conversion_high_word = 0x41380000,
    .scale_bias = 0x3FF00000,
    .row_mask = 0x0000007F,
};

// The bounds on |t| that keep 2^n normal: 999.99951171875 (Pow), 1021.99951171875 (Powx, whose results
// below 2^-1022 come out of the last product as subnormals).
constexpr std::int32_t pow_t_bound = 0x408F3FFF, powx_t_bound = 0x408FEFFF;
constexpr std::int32_t next_to_one_bound = 0x3C300000;  // 2^-60

// The lanes whose high word lies outside 0x00100000 .. 0x7FEFFFFF: bases that are not positive normal
// numbers. The sum wraps, so it is taken unsigned.
[[gnu::always_inline]] inline i32x4 not_positive_normal(i32x4 h) {
    return as<i32x4>(as<u32x4>(h) + std::uint32_t(vdpow_data.base_offset)) < vdpow_data.base_bound;
}

[[gnu::always_inline]] inline f64x4 short_half(f64x4 v) {
    return band(v, splat_bits<f64x4>(vdpow_data.split_mask));
}

template <bool high_accuracy, std::int32_t t_bound>
[[gnu::always_inline]] inline Lanes<f64x4> dpow(f64x4 x, f64x4 y) {
    constexpr auto& c = vdpow_data;
    // Logarithm: log2 x = Lh + Ll.
    const i32x4 h = high_words(x);
    const i32x4 e = as<i32x4>(as<u32x4>(h) - std::uint32_t(c.exponent_offset)) >> 20;  // sums wrap: unsigned
    const i32x4 j = ((h & c.index_mask) + c.index_rounding) >> 10;
    const f64x4 m = bor(band(x, splat_bits<f64x4>(c.fraction_mask)), splat_bits<f64x4>(c.one));
    const f64x4 E = from_high_words(e + c.conversion_high_word) - c.conversion_offset;
    const f64x4 mh = short_half(m), ml = m - mh;
    const f64x4 T1 = gather(pow_reciprocals, j);
    const auto [T2hi, T2lo] = gather_pairs(pow_logarithms, j);
    const f64x4 p = m * T1;
    const f64x4 v = p + c.minus_c_hi;
    const f64x4 err = ml * T1 + (mh * T1 - p);
    const f64x4 L = E + T2hi;
    const f64x4 S = L + v;
    const f64x4 S1 = S + err;
    const f64x4 lo1 = (L - S) + v;
    const f64x4 lo2 = (S - S1) + err;
    const f64x4 lows = (lo2 + lo1) + T2lo;
    const f64x4 w = v + err;
    const f64x4 q = horner(w, c.c1, c.c2, c.c3, c.c4, c.c5, c.c6) * w;
    const f64x4 a = q + lows;
    const f64x4 Lh = S1 + a;
    const f64x4 Ll = a - (Lh - S1);

    // Product: t = y log2 x = thh + tlo, thh exact.
    const f64x4 Lhh = short_half(Lh), Lhl = Lh - Lhh;
    const f64x4 yh = short_half(y), yl = y - yh;
    const f64x4 thh = yh * Lhh;
    const f64x4 tlo = (yl * Lhh + (yh * Lhl + yl * Lhl)) + y * Ll;

    // Power: t = n + k/128 + r, |r| <= 2^-8: the lanes compute to nearest, and the sum with the shifter
    // rounds t to the nearest multiple of 1/128.
    const f64x4 s = thh + c.shifter;
    const f64x4 nr = s - c.shifter;
    const f64x4 r = tlo + (thh - nr);
    const i32x4 N = low_words(s);
    const i32x4 k = N & c.row_mask;
    const f64x4 scale =
        from_high_words(as<i32x4>(((as<u32x4>(N) << 13) + std::uint32_t(c.scale_bias)) & 0xFFF00000u));  // 2^(N >> 7)
    f64x4 result;
    if constexpr (high_accuracy) {
        const auto [Th, Tl] = gather_pairs(pow_exp2, k);
        const f64x4 r2 = r * r;
        const f64x4 alpha = (c.e5 * r + c.e4) * (r2 * r2);
        const f64x4 beta = alpha * Th + Tl;
        const f64x4 gamma = ((c.e3 * r + c.e2) * r2) * Th;
        result = (((beta + gamma) + (c.e1 * r) * Th) + Th) * scale;
    } else {
        // T (1 + r P(r)), then 2^n: rounding commutes with a power-of-two scale in the normal range, so this
        // gives the bits of the row scaled first wherever its terms T 2^n r are normal, and keeps those small
        // terms, rather than flushing them, for results near the bottom of the range.
        const f64x4 Th = gather(&pow_exp2[0][0], k * 2);
        result = (horner(r, c.e1, c.e2, c.e3, c.e4, c.e5) * (Th * r) + Th) * scale;
    }

    // |t| passes from 2^-60 up to the bound: below it too the lane goes to the handler, as its result, 1 or
    // a number next to it, is the caller's direction's to decide. One wrapped range test on |t|'s high word.
    const u32x4 t_above = as<u32x4>(high_words(thh) & 0x7FFFFFFF) - std::uint32_t(next_to_one_bound) + 0x80000000u;
    const i32x4 special =
        not_positive_normal(h) | ((high_words(y) & 0x7FFFFFFF) > c.exponent_bound - 1) |
        (as<i32x4>(t_above) > std::int32_t(0x80000000u + std::uint32_t(t_bound - 1 - next_to_one_bound)));
    return {.value = result, .special = lane_bits(special)};
}

// ---- enhanced performance: e^(y ln x) -------------------------------------------------------------------

// ln x = (E - b) ln2 + B[c - 512] + ln(1 + r) with x = 2^(E - 1023) 1024 m, m in [2^-10, 2^-9), c the
// processor's reciprocal estimate of m rounded to an integer from 512 to 1024 and r = m c - 1: one double,
// degree 3. Then e^t = 2^((n - j)/2048) K 2^(j/2048) (1 + c1 f) with u = t 2048/ln2 = n + f, f in [0, 1]:
// the table rows carry K, which balances the error of the first-degree factor, so that x^0 and 1^y give K,
// a little below 1.
constexpr struct {
    std::uint64_t fraction_mask;
    double two_m10, one, LN2, c3, c2;
    double exp_scale, shifter, half, c1;
    std::int32_t t_bound;
} vdpow_ep_data = {
    .fraction_mask = 0x000FFFFFFFFFFFFF,
    .two_m10 = f64(0x3F50000000000000),  // 2^-10, the exponent m gets
    .one = f64(0x3FF0000000000000),
    .LN2 = f64(0x3FE62E42FEFA39EF),        // ln2 rounded to nearest
    .c3 = f64(0x3FD55555555543C5),         // 0.33333333333308374
    .c2 = f64(0xBFDFFFFFFFFFF81F),         // -0.49999999999988803
    .exp_scale = f64(0x40A71547652B82FE),  // 2048/ln2
    .shifter = f64(0x4338000000000000),    // 1.5 x 2^52
    .half = f64(0x3FE0000000000000),       // rounds u - 1/2, so that f lies in [0, 1]
    .c1 = f64(0x3F362F3904051FA1),         // ln2/2048 times 1.000169
    .t_bound = 0x4086232B,                 // |t| >= 708.39599609375 leaves the normal range
};

struct PowerAndT {
    f64x4 value, t;
};

[[gnu::always_inline]] inline PowerAndT exp_of_y_ln(f64x4 x, f64x4 y) {
    constexpr auto& c = vdpow_ep_data;
    const f64x4 E = to_f64x4(high_words(x) >> 20);  // the exponent field of every positive lane kept
    const f64x4 m = bor(band(x, splat_bits<f64x4>(c.fraction_mask)), splat<f64x4>(c.two_m10));
    const f64x4 rcp = round_nearest(widen(approx_reciprocal(narrow(m))));
    const i32x4 row = (high_words(rcp) >> 11) - 0x81000;  // rcp - 512, from the top bits of its pattern
    const f64x4 r = m * rcp - c.one;
    const f64x4 b = table_b_bias(rcp);
    f64x4 a = c.c3 * r;
    a = a + c.c2;
    a = a * (r * r);
    a = r + a;
    a = a + gather(ln_table_b, row);
    const f64x4 t = (a + (E - b) * c.LN2) * y;

    const f64x4 u = t * c.exp_scale;
    const f64x4 s = (u - c.half) + c.shifter;  // the lanes compute to nearest: n, rounded to nearest
    const f64x4 n = s - c.shifter;
    const f64x4 p = (u - n) * c.c1;
    const f64x4 R = gather(pow_scaled_exp2, low_bits<11>(s));
    const f64x4 q = R * p + R;
    // q 2^((n - j)/2048): the bits of s above the row, moved up to the exponent field, added to q's.
    return {.value = add_exponent<11>(q, s), .t = t};
}

// `slot` only gives the Pow and Powx kernels a lane function, and so a name slot, each of its own.
template <int slot>
[[gnu::always_inline]] inline Lanes<f64x4> dpow_ep(f64x4 x, f64x4 y) {
    constexpr auto& c = vdpow_data;
    const auto [value, t] = exp_of_y_ln(x, y);
    const i32x4 special = not_positive_normal(high_words(x)) | ((high_words(y) & 0x7FFFFFFF) > c.exponent_bound - 1) |
                          ((high_words(t) & 0x7FFFFFFF) > vdpow_ep_data.t_bound - 1);
    return {.value = value, .special = lane_bits(special)};
}

// ---- float ------------------------------------------------------------------------------------------

// High accuracy: the scheme above on the widened elements, rounded to float once at the end. The bound on
// |t| keeps the double result normal; beyond the float range the conversion gives infinity, a subnormal
// or zero, unreported.
struct WidenedPower {
    f32x8 value;
    PowerAndT lo, hi;
};
template <int slot>
[[gnu::always_inline]] inline WidenedPower spow_widened_parts(f32x8 x, f32x8 y) {
    const auto lo = exp_of_y_ln(widen_lo(x), widen_lo(y));
    const auto hi = exp_of_y_ln(widen_hi(x), widen_hi(y));
    return {narrow(lo.value, hi.value), lo, hi};
}

// Bases outside 0x00800000 .. 0x7F7FFFFE, exponents infinite or NaN, |t| above the high word `t_limit`,
// values above the pattern `value_limit`, and |t| < 2^-60 (1 or a number next to it, which the caller's
// direction decides). The method's own limits, 0x4059FE36 (|t| >= 103.97210693359375) and 0x7F7FFFFF (an
// infinity), send the lanes to the scalar procedure.
template <std::int32_t t_limit, std::int32_t value_limit>
[[gnu::always_inline]] inline unsigned widened_special(f32x8 x, f32x8 y, const WidenedPower& p) {
    const f64x4 next_to_one = splat_bits<f64x4>(std::uint64_t(next_to_one_bound) << 32);
    return wrapped_above(x, 0x80800000, -16777218) | high_word_above(y, 0x7F7FFFFF) | high_word_above(p.lo.t, t_limit) |
           high_word_above(p.hi.t, t_limit) << 4 | high_word_above(p.value, value_limit) |
           lane_bits(compare<Cmp::lt_oq>(abs(p.lo.t), next_to_one)) |
           lane_bits(compare<Cmp::lt_oq>(abs(p.hi.t), next_to_one)) << 4;
}

// The lanes flag also the results that round to nearest at an end of the float range, where the direction
// may decide otherwise: the largest float (0x7F7FFFFE: from above it), and |t| from 103.9720458984375
// (0x4059FE35), which holds every t below ln 2^-150 that the method's own limit leaves, whose results
// round to zero. Same tests, other numbers. `slot` only gives each kernel a lane function, and so a name
// slot, of its own.
template <int slot>
[[gnu::always_inline]] inline Lanes<f32x8> spow_widened(f32x8 x, f32x8 y) {
    const WidenedPower p = spow_widened_parts<slot>(x, y);
    return {.value = p.value, .special = widened_special<0x4059FE35, 0x7F7FFFFE>(x, y, p)};
}

// Enhanced performance, in float: ln x = k ln2 + ln m with m in [2/3, 4/3) split off by integer
// operations and ln(1 + f) to degree 7; e^t = 2^n e^r with |r| <= ln2/2 and e^r to degree 3, n added into
// the exponent field. Powx's polynomial is exact at no point but balances its error, so x^0 there is
// 0x3F7FFB0D, a little below 1.
struct FloatPowData {
    float l2, l3, l4, l5, l6, l7, one, ln2_hi, ln2_lo, inv_ln2, shifter, ln2, p0, p1, p2, p3;
    std::uint32_t reduction_offset, fraction_mask;
    std::int32_t t_bound;
};
constexpr FloatPowData vspow_data = {
    .l2 = f32(0xBF000000),
    .l3 = f32(0x3EAAAD03),
    .l4 = f32(0xBE7F0F0F),
    .l5 = f32(0x3E4B62C0),
    .l6 = f32(0xBE424B46),
    .l7 = f32(0x3E2B350C),
    .one = f32(0x3F800000),
    .ln2_hi = f32(0x3F317200),   // 15 significant bits: k ln2_hi is exact
    .ln2_lo = f32(0x35BFBE8E),   //
    .inv_ln2 = f32(0x3FB8AA3B),  //
    .shifter = f32(0x4B400000),  // 1.5 x 2^23
    .ln2 = f32(0x3F317218),      //
    .p0 = f32(0x3F800000),
    .p1 = f32(0x3F8003DE),
    .p2 = f32(0x3F00F2D6),
    .p3 = f32(0x3E2963AC),
    .reduction_offset = 0x3F2AAAAB,  // 2/3
    .fraction_mask = 0x007FFFFF,
    .t_bound = 0x42AE9A00,  // 87.30078125, just inside ln 2^-126
};
constexpr FloatPowData vspowx_data = [] {
    FloatPowData d = vspow_data;
    d.p0 = f32(0x3F7FFB0D);
    d.p1 = f32(0x3F7FFC0B);
    d.p2 = f32(0x3F014935);
    d.p3 = f32(0x3E2C359F);
    return d;
}();

// A lane at an end of the float range that the method's own limits leave to the lanes keeps the lane's
// result to nearest, and takes the caller's direction from the side of the exact power: a zero is of a
// positive power; at the largest float the lane's double, within about 2^-30 of the power, is too coarse to
// tell, and a directed call takes the power of the double procedure, narrowed with its side. The other
// lanes go to the scalar procedure `rare`. `slot` only gives each kernel a handler of its own.
template <int slot, auto rare>
ZeqStatus spow_widened_rare(const float* x, const float* y, float* result) {
    constexpr auto& c = vspow_data;
    const auto [f, own] = computed_to_nearest(
        [](f32x8 a, f32x8 b) __attribute__((always_inline)) {
            const WidenedPower p = spow_widened_parts<slot>(a, b);
            return std::pair{p.value[0], widened_special<0x4059FE36, 0x7F7FFFFF>(a, b, p) & 1};
        },
        splat<f32x8>(*x), splat<f32x8>(*y));
    if (own) return rare(x, y, result);
    if ((bits_of(f) & 0x7FFFFFFF) == 0x7F7FFFFF && rounding_directed()) return vspowx_cout_rare(x, y, result);
    *result = directed_at_ends(f, c.one);
    return ok;
}

template <bool scalar_exponent>
[[gnu::always_inline]] inline Lanes<f32x8> spow_ep(f32x8 x, f32x8 y) {
    constexpr auto& c = scalar_exponent ? vspowx_data : vspow_data;
    const u32x4 dl = lo_as<u32x4>(x) - c.reduction_offset, dh = hi_as<u32x4>(x) - c.reduction_offset;
    const f32x8 k = to_f32x8(as<i32x8>(join_as<f32x8>(as<i32x4>(dl) >> 23, as<i32x4>(dh) >> 23)));
    const f32x8 m =
        join_as<f32x8>((dl & c.fraction_mask) + c.reduction_offset, (dh & c.fraction_mask) + c.reduction_offset);
    const f32x8 f = m - c.one;
    const f32x8 P = (horner(f, c.l2, c.l3, c.l4, c.l5, c.l6, c.l7) * f) * f + f;
    const f32x8 t = (k * c.ln2_hi + (k * c.ln2_lo + P)) * y;
    const f32x8 s = t * c.inv_ln2 + c.shifter;  // to nearest, as the lanes compute
    const f32x8 n = s - c.shifter;
    const f32x8 r = t - n * c.ln2;
    const f32x8 p = horner(r, c.p0, c.p1, c.p2, c.p3);
    const f32x8 e = shifted_bits(s, 0, 23);  // n in the exponent field
    const unsigned special =
        wrapped_above(x, 0x80800000, -16777218) | high_word_above(y, 0x7F7FFFFF) | high_word_above(t, c.t_bound);
    return {.value = add_bits(p, lo_as<u32x4>(e), hi_as<u32x4>(e)), .special = special};
}

// ---- Powx -------------------------------------------------------------------------------------------

// The shortcuts: x, x x, (x x) x, ((x x) x) x; ordinary products, nothing to report. Of three or four
// factors, a product that overflowed on the way may have rounded toward the wrong sign's side (x x rounding
// up to +inf, then times a negative x): an infinite power of a finite x, whose sign is the exact power's,
// takes the value of the caller's direction. To nearest it is the same infinity.
template <int n, class V>
[[gnu::always_inline]] inline Lanes<V> product_power(V x, V) {
    V p = x;
    for (int i = 1; i < n; ++i) p = p * x;
    if constexpr (n > 2) {
        const V infinity = splat_bits<V>(sizeof(element_of<V>) == 4 ? 0x7F800000 : 0x7FF0000000000000);
        const V overflowed_on_the_way =
            band(compare<Cmp::eq_oq>(abs(p), infinity), compare<Cmp::lt_oq>(abs(x), infinity));
        p = select(overflowed_on_the_way, overflowed(p), p);
    }
    return {.value = p};
}

template <class T>
using ScalarArrays = Arrays<T, 1, true, 1>;

template <class T, int n, int per_pass>
ZeqStatus product_loop(const ScalarArrays<T>& io, int len) {
    using V = std::conditional_t<sizeof(T) == 4, f32x8, f64x4>;
    return run_frame<Sse::masked, X87::untouched,
                     plain_worker<product_power<n, V>, no_handler, {.per_pass = per_pass}, ScalarArrays<T>>>(io, len);
}

// The exponents 1 to `shortcuts`, bit for bit on the scalar, multiply out; the others take the general path.
template <int shortcuts, auto lane, auto handler, int per_pass, class T>
ZeqStatus powx(const T* src, T b, T* dst, int len) {
    constexpr int L = 32 / int(sizeof(T));
    const ScalarArrays<T> io = with_scalar(src, b, dst);
    const auto B = bits_of(b);
    if (B == bits_of(T(1))) return product_loop<T, 1, L>(io, len);
    if (B == bits_of(T(2))) return product_loop<T, 2, 4 * L>(io, len);
    if constexpr (shortcuts == 4) {
        if (B == bits_of(T(3))) return product_loop<T, 3, 4 * L>(io, len);
        if (B == bits_of(T(4))) return product_loop<T, 4, 4 * L>(io, len);
    }
    return masked_edge_loop<lane, handler, {.per_pass = per_pass, .rounding = Rounding::nearest_lanes}>(io, len);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dPow_J7HAynn(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len) {
    return masked_edge_loop<dpow<true, pow_t_bound>, vdpow_cout_rare,
                            {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(two_sources(a, b, dst), len);
}
ZeqStatus own_zeqs_dPow_J7LAynn(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len) {
    return masked_edge_loop<dpow<false, pow_t_bound>, vdpow_cout_rare,
                            {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(two_sources(a, b, dst), len);
}
ZeqStatus own_zeqs_dPow_J7EPnnn(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len) {
    return masked_edge_loop<dpow_ep<0>, vdpow_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        two_sources(a, b, dst), len);
}
ZeqStatus own_zeqs_dPowx_J7HAynn(const Zeq64f* src, Zeq64f b, Zeq64f* dst, int len) {
    return powx<2, dpow<true, powx_t_bound>, vdpow_cout_rare, 8>(src, b, dst, len);
}
ZeqStatus own_zeqs_dPowx_J7LAynn(const Zeq64f* src, Zeq64f b, Zeq64f* dst, int len) {
    return powx<4, dpow<false, powx_t_bound>, vdpow_cout_rare, 8>(src, b, dst, len);
}
ZeqStatus own_zeqs_dPowx_J7EPnnn(const Zeq64f* src, Zeq64f b, Zeq64f* dst, int len) {
    return powx<4, dpow_ep<1>, vdpow_cout_rare, 8>(src, b, dst, len);
}

ZeqStatus own_zeqs_sPow_J7HAynn(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len) {
    return masked_edge_loop<spow_widened<0>, spow_widened_rare<0, vspow_cout_rare>,
                            {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(two_sources(a, b, dst), len);
}
ZeqStatus own_zeqs_sPow_J7EPnnn(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len) {
    return masked_edge_loop<spow_ep<false>, vspow_cout_rare, {.per_pass = 32, .rounding = Rounding::nearest_lanes}>(
        two_sources(a, b, dst), len);
}
ZeqStatus own_zeqs_sPowx_J7HAynn(const Zeq32f* src, Zeq32f b, Zeq32f* dst, int len) {
    return powx<2, spow_widened<1>, spow_widened_rare<1, vspowx_cout_rare>, 8>(src, b, dst, len);
}
ZeqStatus own_zeqs_sPowx_J7EPnnn(const Zeq32f* src, Zeq32f b, Zeq32f* dst, int len) {
    return powx<4, spow_ep<true>, vspowx_cout_rare, 32>(src, b, dst, len);
}

}  // extern "C"

}  // namespace zeq
