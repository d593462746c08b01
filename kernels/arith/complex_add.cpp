// Sums and differences of complex arrays, part by part, the first operand first. High accuracy adds an
// overflow report: an element with a part that overflows although none of its four input parts is
// infinite reports 12 (a NaN part does not prevent it). The flag test runs on whole vectors and flags the
// parts of the largest finite magnitude or more, so that a direction which rounds an overflow to the
// largest finite number still flags it; the handler decides each flagged element on its operands, by the
// magnitude of the exact sum as round-to-nearest rounds it.
//
// The enhanced-performance kernels, which no exported name selects, do the plain operation without any
// test, under the 53-bit x87 setting.
#include "kernels/arith/complex_mul.h"
#include "kernels/frame/complex_frame.h"

namespace zeq {

namespace {

constexpr struct {
    float largest;
} vcadd_data = {
    .largest = f32(0x7F7FFFFF),  // the largest finite float
};
constexpr struct {
    double largest;
} vzadd_data = {
    .largest = f64(0x7FEFFFFFFFFFFFFF),  // the largest finite double
};

// Lanes with a part of the largest finite magnitude or more; NaN parts do not match.
[[gnu::always_inline]] inline unsigned at_the_top(f32x8 v) {
    return lane_bits(compare<Cmp::ge_oq>(abs(v), splat<f32x8>(vcadd_data.largest)));
}
[[gnu::always_inline]] inline unsigned at_the_top(f64x4 v) {
    return lane_bits(compare<Cmp::ge_oq>(abs(v), splat<f64x4>(vzadd_data.largest)));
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
    return {.first = re, .second = im, .special = at_the_top(re) | at_the_top(im)};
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

// Whether a part of finite operands overflows to nearest. A float sum is decided in double, where it is
// exact or rounded far below the overflow bound; a double sum is computed again to nearest.
template <bool subtract>
[[gnu::always_inline]] inline bool part_overflows(float x, float y) {
    return overflows_float(op<subtract>(double(x), double(y)));
}
template <bool subtract>
[[gnu::always_inline]] inline bool part_overflows(double x, double y) {
    return complex_mul::overflows_to_nearest([](double u, double v) { return op<subtract>(u, v); }, x, y);
}

// An overflow when a part overflows and no operand part is infinite.
template <bool subtract, class C>
ZeqStatus overflow_check(const C* a, const C* b, C* r) {
    r->re = op<subtract>(a->re, b->re);
    r->im = op<subtract>(a->im, b->im);
    const bool from_finite = !is_infinity(a->re) && !is_infinity(a->im) && !is_infinity(b->re) && !is_infinity(b->im);
    const bool over = part_overflows<subtract>(a->re, b->re) || part_overflows<subtract>(a->im, b->im);
    return over && from_finite ? overflow : ok;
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
