// Sums and differences of complex arrays, part by part, the first operand first. High accuracy adds an
// overflow report: an element whose result has an infinite part although none of its four input parts is
// infinite reports 12 (a NaN part does not prevent it). The flag test on the results' infinities runs on
// whole vectors; the handler confirms each flagged element on its operands.
//
// The enhanced-performance kernels, which no exported name selects, do the plain operation without any
// test, under the 53-bit x87 setting.
#include "kernels/frame/complex_frame.h"

namespace zeq {

namespace {

constexpr struct {
    std::int32_t magnitude, infinity;
} vcadd_data = {
    .magnitude = 0x7FFFFFFF,
    .infinity = 0x7F800000,  // +inf
};
constexpr struct {
    std::int32_t magnitude, infinity;
} vzadd_data = {
    .magnitude = 0x7FFFFFFF,
    .infinity = 0x7FF00000,  // the high word of +inf
};

// Lanes with an infinite part: a NaN result of a sum or difference is quiet, so only infinities match.
[[gnu::always_inline]] inline unsigned infinite(f32x8 v) {
    constexpr auto& c = vcadd_data;
    return lane_bits((lo_as<i32x4>(v) & c.magnitude) == c.infinity) |
           lane_bits((hi_as<i32x4>(v) & c.magnitude) == c.infinity) << 4;
}
[[gnu::always_inline]] inline unsigned infinite(f64x4 v) {
    constexpr auto& c = vzadd_data;
    return lane_bits((high_words(v) & c.magnitude) == c.infinity);
}

template <bool subtract, class X>
[[gnu::always_inline]] inline X op(X a, X b) {
    if constexpr (subtract)
        return a - b;
    else
        return pinned_add(a, b);
}

template <bool subtract, class V>
[[gnu::always_inline]] inline Lanes2<V> checked(V ar, V ai, V br, V bi) {
    const V re = op<subtract>(ar, br), im = op<subtract>(ai, bi);
    return {.first = re, .second = im, .special = infinite(re) | infinite(im)};
}
template <bool subtract, class V>
[[gnu::always_inline]] inline Lanes2<V> plain(V ar, V ai, V br, V bi) {
    return {.first = op<subtract>(ar, br), .second = op<subtract>(ai, bi)};
}

[[gnu::always_inline]] inline bool is_infinity(float x) {
    return (bits_of(x) & 0x7FFFFFFF) == 0x7F800000;
}
[[gnu::always_inline]] inline bool is_infinity(double x) {
    return (bits_of(x) & 0x7FFFFFFFFFFFFFFF) == 0x7FF0000000000000;
}

// An overflow when a recomputed part is infinite and no operand part is.
template <bool subtract, class C>
ZeqStatus overflow_check(const C* a, const C* b, C* r) {
    r->re = op<subtract>(a->re, b->re);
    r->im = op<subtract>(a->im, b->im);
    const bool from_finite = !is_infinity(a->re) && !is_infinity(a->im) && !is_infinity(b->re) && !is_infinity(b->im);
    return (is_infinity(r->re) || is_infinity(r->im)) && from_finite ? overflow : ok;
}

ZeqStatus vcadd_cout_rare(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r) {
    return overflow_check<false>(a, b, r);
}
ZeqStatus vcsub_cout_rare(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r) {
    return overflow_check<true>(a, b, r);
}
ZeqStatus vzadd_cout_rare(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r) {
    return overflow_check<false>(a, b, r);
}
ZeqStatus vzsub_cout_rare(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r) {
    return overflow_check<true>(a, b, r);
}

constexpr ComplexParams ep = {.per_pass = 16, .x87 = X87::precision53};

}  // namespace

extern "C" {

ZeqStatus own_zeqs_cAdd_J7HAynn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r, int n) {
    return complex_loop<checked<false, f32x8>, vcadd_cout_rare, {.per_pass = 8}>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_cSub_J7HAynn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r, int n) {
    return complex_loop<checked<true, f32x8>, vcsub_cout_rare, {.per_pass = 8}>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_zAdd_J7HAynn(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r, int n) {
    return complex_loop<checked<false, f64x4>, vzadd_cout_rare, {.per_pass = 8}>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_zSub_J7HAynn(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r, int n) {
    return complex_loop<checked<true, f64x4>, vzsub_cout_rare, {.per_pass = 8}>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_cAdd_J7EPnnn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r, int n) {
    return complex_loop<plain<false, f32x8>, no_handler, ep>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_cSub_J7EPnnn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r, int n) {
    return complex_loop<plain<true, f32x8>, no_handler, ep>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_zAdd_J7EPnnn(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r, int n) {
    return complex_loop<plain<false, f64x2>, no_handler, {.per_pass = 2, .x87 = X87::precision53}>(
        complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_zSub_J7EPnnn(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r, int n) {
    return complex_loop<plain<true, f64x2>, no_handler, {.per_pass = 2, .x87 = X87::precision53}>(
        complex_sources(a, b, r), n);
}
}

}  // namespace zeq
