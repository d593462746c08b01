// The arcsine of real arrays, on the core of asin_core.h: asin|x| = |x| (1 + z P(z)) below 1/2 and
// pi/2 - S (1 + z P(z)) from 1/2 up, with the sign of x put back. Both ranges are computed in every lane
// and merged by masks. High accuracy carries the root and pi/2 in two parts; the other levels add plainly.
//
// |x| >= 1 goes to the handler: +-1 give +-pi/2, larger magnitudes and infinities the default NaN with
// status 19. A NaN is not special: the arithmetic gives a quiet NaN with its sign.
#include "kernels/invtrig/asin_core.h"

namespace zeq {

namespace {

template <class V>
[[gnu::always_inline]] inline unsigned asin_special(V a) {
    return lane_bits(compare<Cmp::ge_oq>(a, splat<V>(1.0)));
}

// H + L = pi/2 - s_hi - k, the rounding error of the high difference folded into the low part; below 1/2
// the parts are |x| and 0.
template <class V, class C>
[[gnu::always_inline]] inline V compensated_asin(V a, V m, Root<V> root, V w, const C& c) {
    const V H = c.pi_2_hi - root.s_hi;
    const V L = (root.k + c.pi_2_lo) - (root.s_hi - (c.pi_2_hi - H));
    const V u = select(m, root.k - root.s_hi, a);
    // A NaN keeps the payload of H, whose root cleared its low bits.
    return pinned_add(select(m, H, a), u * w + band(m, L));
}

[[gnu::always_inline]] inline Lanes<f64x4> asin_high(f64x4 x) {
    const auto [a, h, z] = reduce_asin(x);
    const f64x4 m = compare<Cmp::nlt_uq>(a, splat<f64x4>(0.5));
    const Root<f64x4> root = compensated_root(h + h, rsqrt_of(h));
    const f64x4 y = compensated_asin(a, m, root, asin_series_high(z) * z, vdasin_data);
    return {.value = bxor(y, sign_of(x)), .special = asin_special(a)};
}

[[gnu::always_inline]] inline Lanes<f64x4> asin_fast(f64x4 x) {
    constexpr auto& c = vdasin_data;
    const auto [a, h, z] = reduce_asin(x);
    const f64x4 m = compare<Cmp::nlt_uq>(a, splat<f64x4>(0.5));
    const f64x4 r = rsqrt_of(h);
    const f64x4 s = (h + h) * r;
    const f64x4 e = s * r - 2.0;
    const f64x4 u = select(m, horner(e, c.c1, c.c2) * (s * e) - s, a);
    const f64x4 y = (u * (asin_series_fast(z) * z) + u) + band(m, splat<f64x4>(c.pi_2_hi));
    return {.value = bxor(y, sign_of(x)), .special = asin_special(a)};
}

// Low accuracy: the estimate of h rounded to float, four terms of the series.
[[gnu::always_inline]] inline Lanes<f64x4> asin_low(f64x4 x) {
    constexpr auto& c = vdasin_data;
    const auto [a, h, z] = reduce_asin(x);
    const f64x4 m = compare<Cmp::nlt_uq>(a, splat<f64x4>(0.5));
    const f64x4 r = rsqrt_of(h);
    const f64x4 s = (h + h) * r;
    const f64x4 e = (h + h) * (r * r) - 2.0;
    const f64x4 u = select(m, horner(e, c.c1, c.c2, c.c3, c.c4) * (s * e) - s, a);
    const f64x4 y = ((asin_series_low(z) * z) * u + u) + band(m, splat<f64x4>(c.pi_2_hi));
    return {.value = bxor(y, sign_of(x)), .special = asin_special(a)};
}

[[gnu::always_inline]] inline Lanes<f32x8> sasin_high(f32x8 x) {
    const auto [a, h, z] = reduce_asin(x);
    const f32x8 m = compare<Cmp::nlt_uq>(a, splat<f32x8>(0.5f));
    const Root<f32x8> root = compensated_root(h + h, rsqrt_of(h));
    const f32x8 y = compensated_asin(a, m, root, asin_series(z) * z, vsasin_data);
    return {.value = bxor(y, sign_of(x)), .special = asin_special(a)};
}

[[gnu::always_inline]] inline Lanes<f32x8> sasin_low(f32x8 x) {
    constexpr auto& c = vsasin_data;
    const auto [a, h, z] = reduce_asin(x);
    const f32x8 m = compare<Cmp::nlt_uq>(a, splat<f32x8>(0.5f));
    const f32x8 r = rsqrt_of(h);
    const f32x8 t = h + h;
    const f32x8 s = t * r;
    const f32x8 e = t * (r * r) - 2.0f;
    const f32x8 u = select(m, horner(e, c.c1, c.c2) * (s * e) - s, a);
    const f32x8 y = (u * (asin_series(z) * z) + u) + band(m, splat<f32x8>(c.pi_2_hi));
    return {.value = bxor(y, sign_of(x)), .special = asin_special(a)};
}

// Enhanced performance: one term of the root's series, and T(z) with its constant term in place of
// z P(z), so that even a tiny x comes out as x (1 + k0).
[[gnu::always_inline]] inline Lanes<f32x8> sasin_fast(f32x8 x) {
    constexpr auto& c = vsasin_data;
    const auto [a, h, z] = reduce_asin(x);
    const f32x8 m = compare<Cmp::nlt_uq>(a, splat<f32x8>(0.5f));
    const f32x8 r = rsqrt_of(h);
    const f32x8 s = (h + h) * r;
    const f32x8 e = s * r - 2.0f;
    const f32x8 u = select(m, ((s * e) * c.c1) - s, a);
    const f32x8 y = (asin_series_fast(z) * u + u) + band(m, splat<f32x8>(c.pi_2_hi));
    return {.value = bxor(y, sign_of(x)), .special = asin_special(a)};
}

// +-1: pi/2 with the sign of x, the parts added in the caller's rounding mode before the sign is set.
// Larger magnitudes and infinities: the default NaN, made by a division at run time.
ZeqStatus vdasin_cout_rare(const double* px, double* result) {
    constexpr auto& c = vdasin_data;
    const double x = *px;
    if ((bits_of(x) & 0x7FF0000000000000) == 0x7FF0000000000000) {
        *result = x / x;
        return domain;
    }
    if (f64(bits_of(x) & 0x7FFFFFFFFFFFFFFF) > 1.0) {
        *result = opaque(0.0) / 0.0;
        return domain;
    }
    *result = f64(bits_of(opaque(c.pi_2_hi) + c.pi_2_lo) | (bits_of(x) & 0x8000000000000000));
    return ok;
}

ZeqStatus vsasin_cout_rare(const float* px, float* result) {
    constexpr auto& c = vdasin_data;
    const float x = *px;
    if ((bits_of(x) & 0x7F800000) == 0x7F800000) {
        *result = x / x;
        return domain;
    }
    if (f64(bits_of(double(x)) & 0x7FFFFFFFFFFFFFFF) > 1.0) {
        *result = opaque(0.0f) / 0.0f;
        return domain;
    }
    *result = float(f64(bits_of(opaque(c.pi_2_hi) + c.pi_2_lo) | (bits_of(double(x)) & 0x8000000000000000)));
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dAsin_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<asin_low, vdasin_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAsin_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<asin_high, vdasin_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAsin_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<asin_fast, vdasin_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAsin_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sasin_low, vsasin_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAsin_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sasin_high, vsasin_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAsin_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sasin_fast, vsasin_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
}

}  // namespace zeq
