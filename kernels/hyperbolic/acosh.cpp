// acosh x of real arrays.
//
// Double: acosh x = ln(1 + W) with W = (x - 1) + sqrt(x^2 - 1), x^2 - 1 formed as (x - 1)(x + 1), the square
// root from the processor's estimate refined by a binomial series and the logarithm from the core shared
// with asinh and atanh. High accuracy carries x^2 - 1 and W in two parts; the levels differ in the length
// of the series and the form of the core. From 2^30 on acosh x = ln(2x) to double precision.
//
// Every element not above 1, +inf and NaNs are special: 1 gives +0, +inf itself, NaNs come back quiet and
// every element below 1 (-inf and zeros too) is a domain error, with the default NaN and status 19.
#include "kernels/hyperbolic/inverse_float.h"
#include "kernels/hyperbolic/log_core.h"

namespace zeq::hyperbolic {

namespace {

// ---- double -------------------------------------------------------------------------------------------

ZeqStatus vdacosh_cout_rare(const double* px, double* result) {
    const double x = *px;
    const std::uint64_t b = bits_of(x);
    if ((b & 0x7FF0000000000000) == 0x7FF0000000000000 && (b & 0x000FFFFFFFFFFFFF)) {
        *result = x * x;
        return ok;
    }
    if (b == 0x3FF0000000000000) {
        *result = hyp_special_values[1];
        return ok;
    }
    if (b == 0x7FF0000000000000) {
        *result = x;
        return ok;
    }
    *result = opaque(hyp_special_values[2]) * hyp_special_values[1];  // the default NaN
    return domain;
}

[[gnu::always_inline]] inline unsigned dacosh_special(f64x4 x) {
    constexpr auto& c = inverse_data;
    return lane_bits(
        bor(compare<Cmp::nle_uq>(x, splat<f64x4>(c.largest)), compare<Cmp::ngt_uq>(x, splat<f64x4>(c.one))));
}

[[gnu::always_inline]] inline Lanes<f64x4> dacosh_high(f64x4 x) {
    constexpr auto& c = inverse_data;
    // x^2 - 1 = (x - 1)(x + 1) in two parts, from halves whose products are exact.
    const f64x4 p1 = x + c.one, d1 = x - c.one;
    const f64x4 eps = (x - p1) + c.one;
    const f64x4 d1_hi = masked(d1, c.x_split), d1_lo = d1 - d1_hi;
    const f64x4 p1_hi = masked(p1, c.x_split), p1_lo = (p1 - p1_hi) + eps;
    const f64x4 Z = d1_hi * p1_hi;
    const f64x4 X = d1 * p1_lo + d1_lo * p1_hi;
    const f64x4 A = Z + X;
    const f64x4 A_lo0 = (Z - A) + X;
    const f64x4 A_hi = masked(A, c.s_split), A_lo = (A - A_hi) + A_lo0;
    const auto [t_hi, t_lo, P] = root_step<5>(A_hi, A_lo);
    const f64x4 W0 = d1 + t_hi;
    const f64x4 gamma = (t_hi + t_lo) * P + t_lo;
    const f64x4 W = gamma + W0, W_lo = (W0 - W) + gamma;
    const f64x4 large = compare<Cmp::nlt_uq>(x, splat<f64x4>(c.large));
    return {.value = log_core<Level::high>(W, W_lo, large, x), .special = dacosh_special(x)};
}

template <Level level, int terms>
[[gnu::always_inline]] inline Lanes<f64x4> dacosh_low(f64x4 x) {
    constexpr auto& c = inverse_data;
    const f64x4 d1 = x - c.one;
    const f64x4 A = d1 * (x + c.one);
    const f64x4 A_hi = masked(A, c.s_split), A_lo = A - A_hi;
    const auto [t_hi, t_lo, P] = root_step<terms>(A_hi, A_lo);
    const f64x4 S = t_hi + t_lo;
    const f64x4 W = d1 + (S * P + S);
    const f64x4 large = compare<Cmp::nlt_uq>(x, splat<f64x4>(c.large));
    return {.value = log_core<level>(W, f64x4{}, large, x), .special = dacosh_special(x)};
}

constexpr EdgeParams acosh_edges = {.per_pass = 8};

// ---- float, low accuracy and enhanced performance -----------------------------------------------------

// In double: NaNs come back quiet, +inf and 1 give +inf and +0, every other element the default NaN (19).
ZeqStatus vsacosh_cout_rare(const float* px, float* result) {
    constexpr auto& t = hyp_special_values_f;
    const float x = *px;
    const double X = x;
    if (X != X) {
        *result = float(X * X);
        return ok;
    }
    if (bits_of(x) == 0x7F800000 || bits_of(x) == 0x3F800000) {
        *result = float(bits_of(x) == 0x7F800000 ? t[2] : t[1]);
        return ok;
    }
    *result = float(opaque(t[2]) * t[1]);
    return domain;
}

template <int degree>
struct SacoshData {
    float largest, one, large, unscale, large_offset;
    std::uint32_t root_mask;
    float b1, b2, b3;
    float ln2;
    float c[degree];  // ln(1 + f) = f + c1 f^2 + c2 f^3 + ...
};

constexpr SacoshData<8> vsacosh_low = {
    .largest = f32(0x7F7FFFFF),
    .one = f32(0x3F800000),
    .large = f32(0x4E800000),         // 2^30: from here ln(2x)
    .unscale = f32(0x30800000),       // 2^-30
    .large_offset = f32(0x41F80000),  // 31
    .root_mask = 0xFFFF0000,          // 8 significant bits: t_hi r r is exact
    .b1 = f32(0x3F000000),            // 0.5
    .b2 = f32(0x3EC00000),            // 0.375
    .b3 = f32(0x3EA00000),            // 0.3125
    .ln2 = f32(0x3F317218),
    .c = {f32(0xBF000000), f32(0x3EAAAA94), f32(0xBE80058E), f32(0x3E4CE190), f32(0xBE28AD37), f32(0x3E0FCB12),
          f32(0xBE1AD9E3), f32(0x3E0D84ED)},
};

constexpr SacoshData<4> vsacosh_fast = {
    .largest = f32(0x7F7FFFFF),
    .one = f32(0x3F800000),
    .large = f32(0x4E800000),
    .unscale = f32(0x30800000),
    .large_offset = f32(0x41F80000),
    .root_mask = 0xFFFF0000,
    .b1 = f32(0x3F000000),
    .b2 = f32(0x3EC00000),
    .b3 = f32(0x3EA00000),
    .ln2 = f32(0x3F317218),
    .c = {f32(0xBF000000), f32(0x3EAA7160), f32(0xBE88E8FE), f32(0x3E612933)},
};

// acosh x = ln(x + sqrt(x^2 - 1)), the root from the 8-bit-cut estimate and a short binomial series, the
// logarithm of 2^k m, m in [2/3, 4/3), from one polynomial in m - 1.
template <int degree, const SacoshData<degree>& c>
[[gnu::always_inline]] inline Lanes<f32x8> sacosh(f32x8 x) {
    const f32x8 t = (x - c.one) * (x + c.one);
    const f32x8 t_hi = cut(t, c.root_mask), t_lo = t - t_hi;
    const f32x8 r = cut(approx_rsqrt(t_hi), c.root_mask);
    const f32x8 a = t_hi * r, b = t_lo * r;
    const f32x8 e = (c.one - a * r) - b * r;
    const f32x8 s0 = a + b;
    const f32x8 p = degree == 8 ? ((c.b3 * e + c.b2) * e + c.b1) * e : c.b1 * e;
    const f32x8 s = s0 * p + s0;
    const f32x8 w = (x - c.one) + s;
    const f32x8 one = splat<f32x8>(c.one);
    const f32x8 hi = maximum(one, w), lo = minimum(one, w);
    const f32x8 A = hi + lo, B = (hi - A) + lo;
    const f32x8 small = compare<Cmp::lt_oq>(x, splat<f32x8>(c.large));
    const f32x8 Y = select(small, A, x * c.unscale);
    const f32x8 Bp = band(small, B);
    const f32x8 offset = bandnot(splat<f32x8>(c.large_offset), small);
    const auto [m, scale, k] = reduce_two_thirds(Y);
    const f32x8 f = (m - c.one) + Bp * scale;
    f32x8 P = splat<f32x8>(c.c[degree - 1]);
#pragma GCC unroll 8
    for (int i = degree - 2; i >= 0; --i) P = P * f + c.c[i];
    const f32x8 L = (P * f) * f + f;
    const f32x8 special = bor(compare<Cmp::nle_uq>(x, splat<f32x8>(c.largest)), compare<Cmp::ngt_uq>(x, one));
    return {.value = (k + offset) * c.ln2 + L, .special = lane_bits(special)};
}

[[gnu::always_inline]] inline Lanes<f32x8> sacosh_low(f32x8 x) {
    return sacosh<8, vsacosh_low>(x);
}
[[gnu::always_inline]] inline Lanes<f32x8> sacosh_fast(f32x8 x) {
    return sacosh<4, vsacosh_fast>(x);
}

// ---- float, high accuracy (SSE3) ----------------------------------------------------------------------

// Elements of the last, one at a time: below 1 the NaN 0x7FFFFFFF with status 19 (not the default NaN),
// exactly 1 gives +0 in every rounding mode, +inf and NaNs come back as they are.
template <class A>
void sacosh_element_routine(Sse2Call<A>& call, int i) {
    const float x = read(call.io.src[0] + i);
    const std::uint32_t b = bits_of(x);
    float* y = call.io.dst[0] + i;
    if (b > 0xFF800000) {
        write(y, x);
    } else if (std::int32_t(b) < 0x3F800000) {
        write(y, f32(0x7FFFFFFF));
        call.warn(domain, i);
    } else if (b >= 0x7F800000) {
        write(y, x);
    } else if (b == 0x3F800000) {
        write(y, 0.0f);
    } else if (b <= 0x40800000) {
        write(y, float(log_cubics(square_root(double(x) * x - 1.0) + double(x))));
    } else {
        write(y, inverse_single<false>(splat<f32x4>(x))[0]);
    }
}

constexpr char vsacosh_name[] = "vsAcosh";

template <class A>
void sacosh_block(Sse2Call<A>& call, int i) {
    inverse_high_block<false, sacosh_element_routine<A>>(call, i);
}
template <class A>
void sacosh_element(Sse2Call<A>& call, int i) {
    inverse_high_element<false, sacosh_element_routine<A>>(call, i);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dAcosh_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dacosh_high, vdacosh_cout_rare, acosh_edges>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAcosh_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dacosh_low<Level::low, 4>, vdacosh_cout_rare, acosh_edges>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAcosh_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dacosh_low<Level::fast, 2>, vdacosh_cout_rare, acosh_edges>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAcosh_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sacosh_low, vsacosh_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAcosh_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<sacosh_fast, vsacosh_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAcosh_J3HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    using A = Arrays<float, 1, false, 1>;
    return sse2_loop<sacosh_block<A>, sacosh_element<A>, inverse_high_params, vsacosh_name>(one_source(src, dst), len);
}
}

}  // namespace zeq::hyperbolic
