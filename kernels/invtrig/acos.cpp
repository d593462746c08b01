// The arccosine of real arrays, on the core of asin_core.h with n = -|x|: acos(x) = pi/2 - x (1 + z P(z))
// below |x| = 1/2, S (1 + z P(z)) for x >= 1/2 and pi - S (1 + z P(z)) for x <= -1/2. The sign of x goes
// onto the inner sum and a base angle (pi/2, 0 or pi) is added last; high accuracy carries the angles and
// the root in two parts.
//
// |x| >= 1 goes to the handler: 1 gives +0 and -1 pi, larger magnitudes and infinities the default NaN
// with status 19. A NaN is not special.
#include "kernels/invtrig/asin_core.h"

namespace zeq {

namespace {

template <class V>
[[gnu::always_inline]] inline unsigned acos_special(V n) {
    return lane_bits(compare<Cmp::le_oq>(n, splat<V>(-1.0)));
}

// The upper range: z = h, and z < h false (a NaN included).
template <class V>
[[gnu::always_inline]] inline V upper_range(const Reduction<V>& r) {
    return compare<Cmp::nlt_uq>(r.z, r.h);
}

// Base angles b_hi + b_lo: pi/2 below 1/2; 0 or pi above, pi where z < x fails (negative x). The sign of x
// goes onto the low part and the sum, and the high part comes last.
template <class V, class C>
[[gnu::always_inline]] inline V compensated_acos(V x, const Reduction<V>& r, V m, Root<V> root, V w, const C& c) {
    const V negative = compare<Cmp::nlt_uq>(r.z, x);
    const V b_hi = select(m, band(negative, splat<V>(c.pi_hi)), splat<V>(c.pi_2_hi));
    const V b_lo = select(m, band(negative, splat<V>(c.pi_lo)), splat<V>(c.pi_2_lo));
    const V v_hi = select(m, root.s_hi, r.n);
    const V v = v_hi - root.k;
    const V d = bxor(b_lo, sign_of(x)) - root.k;
    const V q = (v * w + d) + v_hi;
    return bxor(q, sign_of(x)) + b_hi;
}

// Plain: b + (w v' + v'), v' = (S above 1/2, n below) with the sign of x, b = pi/2, 0 or pi.
template <class V, class C>
[[gnu::always_inline]] inline V plain_acos(V x, const Reduction<V>& r, V m, V S, V w, const C& c) {
    const V b = bandnot(splat<V>(c.pi_2_hi), m) + band(band(m, compare<Cmp::lt_oq>(x, r.z)), splat<V>(c.pi_hi));
    const V v = bxor(select(m, S, r.n), sign_of(x));
    return b + (w * v + v);
}

// The root is computed in the upper range only: t = 2h there and 0 below.
[[gnu::always_inline]] inline Lanes<f64x4> acos_high(f64x4 x) {
    const Reduction<f64x4> r = reduce_acos(x);
    const f64x4 m = upper_range(r);
    const Root<f64x4> root = compensated_root(band(r.h + r.h, m), rsqrt_of(r.h));
    const f64x4 y = compensated_acos(x, r, m, root, asin_series_high(r.z) * r.z, vdasin_data);
    return {.value = y, .special = acos_special(r.n)};
}

[[gnu::always_inline]] inline Lanes<f64x4> acos_fast(f64x4 x) {
    constexpr auto& c = vdasin_data;
    const Reduction<f64x4> r = reduce_acos(x);
    const f64x4 m = upper_range(r);
    const f64x4 rs = rsqrt_of(r.h);
    const f64x4 s = (r.h + r.h) * rs;
    const f64x4 e = s * rs - 2.0;
    const f64x4 S = s - horner(e, c.c1, c.c2) * (s * e);
    const f64x4 y = plain_acos(x, r, m, S, asin_series_fast(r.z) * r.z, c);
    return {.value = y, .special = acos_special(r.n)};
}

// Low accuracy: as the arcsine of its level.
[[gnu::always_inline]] inline Lanes<f64x4> acos_low(f64x4 x) {
    constexpr auto& c = vdasin_data;
    const Reduction<f64x4> r = reduce_acos(x);
    const f64x4 m = upper_range(r);
    const f64x4 rs = rsqrt_of(r.h);
    const f64x4 s = (r.h + r.h) * rs;
    const f64x4 e = (r.h + r.h) * (rs * rs) - 2.0;
    const f64x4 S = s - horner(e, c.c1, c.c2, c.c3, c.c4) * (s * e);
    const f64x4 y = plain_acos(x, r, m, S, asin_series_low(r.z) * r.z, c);
    return {.value = y, .special = acos_special(r.n)};
}

// The root in every lane; its parts are cleared below 1/2 once formed.
[[gnu::always_inline]] inline Lanes<f32x8> sacos_high(f32x8 x) {
    const Reduction<f32x8> r = reduce_acos(x);
    const f32x8 m = upper_range(r);
    Root<f32x8> root = compensated_root(r.h + r.h, rsqrt_of(r.h));
    root = {band(root.s_hi, m), band(root.k, m)};
    const f32x8 y = compensated_acos(x, r, m, root, asin_series(r.z) * r.z, vsasin_data);
    return {.value = y, .special = acos_special(r.n)};
}

[[gnu::always_inline]] inline Lanes<f32x8> sacos_low(f32x8 x) {
    constexpr auto& c = vsasin_data;
    const Reduction<f32x8> r = reduce_acos(x);
    const f32x8 m = upper_range(r);
    const f32x8 rs = rsqrt_of(r.h);
    const f32x8 s = (r.h + r.h) * rs;
    const f32x8 e = (r.h + r.h) * (rs * rs) - 2.0f;
    const f32x8 S = s - horner(e, c.c1, c.c2) * (s * e);
    const f32x8 y = plain_acos(x, r, m, S, asin_series(r.z) * r.z, c);
    return {.value = y, .special = acos_special(r.n)};
}

[[gnu::always_inline]] inline Lanes<f32x8> sacos_fast(f32x8 x) {
    constexpr auto& c = vsasin_data;
    const Reduction<f32x8> r = reduce_acos(x);
    const f32x8 m = upper_range(r);
    const f32x8 rs = rsqrt_of(r.h);
    const f32x8 s = (r.h + r.h) * rs;
    const f32x8 e = s * rs - 2.0f;
    const f32x8 S = s - (s * e) * c.c1;
    const f32x8 y = plain_acos(x, r, m, S, asin_series_fast(r.z), c);
    return {.value = y, .special = acos_special(r.n)};
}

// 1 gives +0 and -1 gives pi, its parts added in the caller's rounding mode; larger magnitudes and
// infinities the default NaN, made by a division at run time.
ZeqStatus vdacos_cout_rare(const double* px, double* result) {
    constexpr auto& c = vdasin_data;
    const double x = *px;
    if ((bits_of(x) & 0x7FF0000000000000) == 0x7FF0000000000000) {
        *result = x / x;
        return domain;
    }
    if (x == 1.0) {
        *result = 0.0;
        return ok;
    }
    if (x == -1.0) {
        *result = opaque(c.pi_hi) + c.pi_lo;
        return ok;
    }
    *result = opaque(0.0) / 0.0;
    return domain;
}

ZeqStatus vsacos_cout_rare(const float* px, float* result) {
    constexpr auto& c = vdasin_data;
    const float x = *px;
    if ((bits_of(x) & 0x7F800000) == 0x7F800000) {
        *result = x / x;
        return domain;
    }
    if (double(x) == 1.0) {
        *result = 0.0f;
        return ok;
    }
    if (double(x) == -1.0) {
        *result = float(opaque(c.pi_hi) + c.pi_lo);
        return ok;
    }
    *result = opaque(0.0f) / 0.0f;
    return domain;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dAcos_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<acos_low, vdacos_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAcos_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<acos_high, vdacos_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAcos_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<acos_fast, vdacos_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAcos_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sacos_low, vsacos_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAcos_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sacos_high, vsacos_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAcos_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sacos_fast, vsacos_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
}

}  // namespace zeq
