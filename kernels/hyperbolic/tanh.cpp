// tanh x of real arrays.
//
// tanh|x| from piecewise polynomials whose rows the exponent and the top fraction bits of |x| select, then
// the sign of x. Double: 60 rows of degree 10 in the distance t from the row's centre, eight rows a binade
// from 1/8 to 16, then 18, 20 and beyond (exactly 1); at high accuracy the constant and linear terms are
// added in double-double arithmetic. Float: the magnitude is widened to double and a polynomial in |x|
// itself is evaluated, of degree 6 on four rows a binade (high accuracy) or of degree 3 on sixteen (low
// accuracy and enhanced performance, one and the same computation), from 1/8 or 1/32 to 10.
//
// No element has a status. Infinities give +-1, NaNs come back quiet, the largest magnitudes give +-1 and
// (double) the magnitudes below 2^-512 give x (1 - |x|), which is x in round-to-nearest.
#include "kernels/hyperbolic/sinh_cosh.h"

namespace zeq::hyperbolic {

namespace {

// +1 and -1, by the sign bit.
constexpr double _hovdTanhHATab[2] = {f64(0x3FF0000000000000), f64(0xBFF0000000000000)};
constexpr float _hovsTanhHATab[2] = {f32(0x3F800000), f32(0xBF800000)};

// The row of a table for m = the bits that select it: (m - first) / step, clamped to the table.
template <int shift>
[[gnu::always_inline]] inline i32x4 row_of(i32x4 m, std::int32_t first, std::int32_t last) {
    const i32x4 d = m - first;
    const i32x4 low = d < 0 ? i32x4{} : d;
    return (low > last ? i32x4{} + last : low) >> shift;
}

// ---- double -------------------------------------------------------------------------------------------

constexpr struct {
    double rows[60][16];  // (d1 + d0) + d2 t + d3 t^2 + ... + d11 t^10, d12 = -c, t = |x| - c
    std::int32_t select_mask, first, last;
    double big, tiny, split_mask;
} vdtanh_data = {
    .rows =
        {
#include "kernels/hyperbolic/tables/tanh_60.inc"
        },
    .select_mask = 0x7FFE0000,              // the exponent field and the top three fraction bits
    .first = 0x3FBE0000,                    // row 0 up to 0.125, rows 1 to 57 of 1/8 binade each
    .last = 0x00760000,                     // row 59, from 20 up
    .big = f64(0x7FE2000000000000),         // 1.125 x 2^1023: special from here up
    .tiny = f64(0x1FF0000000000000),        // 2^-512: special below
    .split_mask = f64(0xFFFFFFFF00000000),  // a high part of 21 bits, whose products are exact
};

// A lane's row: t = |x| - c, and the row's offset in the table. Its coefficients are loaded where Horner's
// rule takes them, two at a time and the highest first: a row loaded whole is eleven vectors, which spill
// to the stack with the eight vector registers of i386. The column k is a constant in the address, so
// that every pair shares the four row offsets moved out of the vector once.
struct Row {
    f64x4 t;
    i32x4 offset;
    [[gnu::always_inline]] Pairs pair(int k) const {  // {d[k], d[k + 1]}
        return gather_pairs(&vdtanh_data.rows[0][k], offset);
    }
};
[[gnu::always_inline]] inline Row tanh_row(f64x4 a, f64x4 x) {
    constexpr auto& c = vdtanh_data;
    const i32x4 offset = row_of<17>(high_words(x) & c.select_mask, c.first, c.last) * 16;
    return {.t = a + gather(&c.rows[0][12], offset), .offset = offset};
}

// horner(t, d[first], ..., d[11]).
template <int first>
[[gnu::always_inline]] inline f64x4 row_horner(const Row& row) {
    const f64x4 t = row.t;
    const auto [d10, d11] = row.pair(10);
    f64x4 p = d11 * t + d10;
#pragma GCC unroll 5
    for (int k = 8; k >= first - 1; k -= 2) {
        const auto [even, odd] = row.pair(k);
        p = p * t + odd;
        if (k >= first) p = p * t + even;
    }
    return p;
}

[[gnu::always_inline]] inline unsigned tanh_special(f64x4 a) {
    constexpr auto& c = vdtanh_data;
    return lane_bits(bor(compare<Cmp::nlt_uq>(a, splat<f64x4>(c.big)), compare<Cmp::lt_oq>(a, splat<f64x4>(c.tiny))));
}

// The constant and linear terms in double-double: d2 t splits into an exact product of high parts and the
// rest, and the sum with d1 keeps its rounding error.
[[gnu::always_inline]] inline Lanes<f64x4> dtanh_high(f64x4 x) {
    constexpr auto& c = vdtanh_data;
    const f64x4 a = abs(x);
    const Row row = tanh_row(a, x);
    const f64x4 t = row.t;
    const f64x4 p = row_horner<3>(row);
    const auto [d0, d1] = row.pair(0);
    const f64x4 d2 = gather(&c.rows[0][2], row.offset);
    const f64x4 L = (p * t) * t + d0;
    const f64x4 d2h = band(d2, splat<f64x4>(c.split_mask)), d2l = d2 - d2h;
    const f64x4 th = band(t, splat<f64x4>(c.split_mask)), tl = t - th;
    const f64x4 A = d2h * th;
    const f64x4 C = d2l * th + (d2h * tl + d2l * tl);
    const f64x4 Q = C + L;
    const f64x4 S = A + d1;
    const f64x4 u = A - S;
    const f64x4 e = (d1 + u) + (A - (S + u));
    const f64x4 y = S + (Q + e);
    return {.value = bor(y, sign_of(x)), .special = tanh_special(a)};
}

// The special values, as the handler and the inline rule give them. Below 2^-512, tanh x = x - x^3/3 + ...
// is taken as x (1 - |x|): exactly x in round-to-nearest, where 1 - |x| rounds to 1, and in the directed modes
// a factor that moves x toward zero, where the exact value lies (rounding up, x (1 + x) took a positive x
// two ulp up).
[[gnu::always_inline]] inline double tanh_special_value(double x) {
    const std::uint64_t b = bits_of(x);
    const double one = _hovdTanhHATab[b >> 63];
    const std::uint64_t E = (b >> 52) & 0x7FF;
    if (E == 0x7FF) return (b & 0x000FFFFFFFFFFFFF) ? x + x : one;
    if (E == 0x7FE) return one;
    return x * (_hovdTanhHATab[0] - f64(b & 0x7FFFFFFFFFFFFFFF));
}

ZeqStatus vdtanh_cout_rare(const double* px, double* result) {
    *result = tanh_special_value(*px);
    return ok;
}

// Horner's rule over the whole row, then the special lanes in place.
[[gnu::always_inline]] inline Lanes<f64x4> dtanh_low(f64x4 x) {
    const f64x4 a = abs(x);
    const f64x4 y = bor(row_horner<1>(tanh_row(a, x)), sign_of(x));
    const unsigned special = tanh_special(a);
    if (special) [[unlikely]] {
        f64x4 v = y;
        for (int l = 0; l < 4; ++l)
            if (special >> l & 1) v[l] = tanh_special_value(x[l]);
        return {.value = v};
    }
    return {.value = y};
}

// ---- float --------------------------------------------------------------------------------------------

template <int width, int count>
struct FloatTanh {
    double rows[count][width];  // c0 + c1 a + ... in a = |x|
    std::int32_t select_mask, first, last;
};

constexpr FloatTanh<8, 27> vstanh_high = {
    .rows =
        {
#include "kernels/hyperbolic/tables/tanh_27.inc"
        },
    .select_mask = 0x7FE00000,  // the exponent field and the top two fraction bits
    .first = 0x3DE00000,        // row 0 up to 0.125, then four rows a binade
    .last = 0x03400000,         // row 26, from 10 up
};

constexpr FloatTanh<4, 134> vstanh_low = {
    .rows =
        {
#include "kernels/hyperbolic/tables/tanh_134.inc"
        },
    .select_mask = 0x7FF80000,  // the exponent field and the top four fraction bits
    .first = 0x3CF80000,        // row 0 up to 0.03125, then sixteen rows a binade
    .last = 0x04280000,         // row 133, from 10 up
};

constexpr std::int32_t stanh_bound = 0x7F000000;  // above: the largest magnitudes, infinities and NaNs

template <int width, int count, int shift>
[[gnu::always_inline]] inline f32x4 stanh_half(f32x4 x, const FloatTanh<width, count>& c) {
    const i32x4 offset = row_of<shift>(as<i32x4>(x) & c.select_mask, c.first, c.last) * width;
    const f64x4 a = widen(abs(x));
    // Horner's rule with each pair of coefficients loaded where it is taken, as for double.
    const auto [last_even, last_odd] = gather_pairs(&c.rows[0][width - 2], offset);
    f64x4 p = last_odd * a + last_even;
#pragma GCC unroll 4
    for (int k = width - 4; k >= 0; k -= 2) {
        const auto [even, odd] = gather_pairs(&c.rows[0][k], offset);
        p = (p * a + odd) * a + even;
    }
    return narrow(p);
}

// Normal magnitudes below 2^-12 give x: tanh x = x - x^3/3 + ... rounds to x there, as the polynomials give
// it to nearest; rounding up, the first row (whose linear coefficient exceeds 1) took a power of two, whose
// tanh lies just below it, one ulp above it: 2 ulp of the exact value's binade. Subnormal magnitudes stay
// with the polynomial, which reads them as denormals-are-zero leaves them.
constexpr float stanh_normal = f32(0x00800000), stanh_tiny = f32(0x39800000);  // 2^-126, 2^-12

template <int width, int count, int shift, const FloatTanh<width, count>& c>
[[gnu::always_inline]] inline Lanes<f32x8> stanh(f32x8 x) {
    const f32x8 a = abs(x);
    const f32x8 tiny =
        band(compare<Cmp::ge_oq>(a, splat<f32x8>(stanh_normal)), compare<Cmp::lt_oq>(a, splat<f32x8>(stanh_tiny)));
    const f32x8 y = select(
        tiny, x,
        bor(join(stanh_half<width, count, shift>(lo(x), c), stanh_half<width, count, shift>(hi(x), c)), sign_of(x)));
    const unsigned special = high_word_above(x, stanh_bound, c.select_mask);
    if (special) [[unlikely]] {
        f32x8 v = y;
        for (int l = 0; l < 8; ++l)
            if (special >> l & 1) v[l] = x[l] != x[l] ? x[l] + x[l] : _hovsTanhHATab[bits_of(x[l]) >> 31];
        return {.value = v};
    }
    return {.value = y};
}

[[gnu::always_inline]] inline Lanes<f32x8> stanh_high(f32x8 x) {
    return stanh<8, 27, 21, vstanh_high>(x);
}
[[gnu::always_inline]] inline Lanes<f32x8> stanh_low(f32x8 x) {
    return stanh<4, 134, 19, vstanh_low>(x);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dTanh_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dtanh_high, vdtanh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
// The low-accuracy and enhanced-performance kernels run the same computation.
ZeqStatus own_zeqs_dTanh_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dtanh_low, no_handler, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dTanh_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dtanh_low, no_handler, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sTanh_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<stanh_high, no_handler, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sTanh_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<stanh_low, no_handler, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sTanh_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<stanh_low, no_handler, {.per_pass = 8}>(one_source(src, dst), len);
}
}

}  // namespace zeq::hyperbolic
