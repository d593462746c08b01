// The arctangent of real arrays. Every kernel computes atan|x| and puts the sign of x back.
//
// Low accuracy: t = |x| up to 1 and t = 1/|x| (a true division) above, atan|x| = t P(t^2) below 1 and
// pi/2 - t P(t^2) above; infinities, zeros and NaNs come out right from the arithmetic itself, so there is
// no handler. Enhanced performance (double): the same split with -1/|x| from a reciprocal seed refined to
// second order. High accuracy (double): atan(a) = atan(c) + atan((a - c)/(1 + a c)) about c = 0, 0.5, 1,
// 1.5 or infinity, the quotient in double-double from a reciprocal estimate refined to sixth order.
// High accuracy (float): the same about 0, 0.5, 1, 2 and infinity, the quotient in double, the polynomial
// in floats with the bases in two parts. Enhanced performance (float): the split at 1 in floats.
//
// Tiny and huge magnitudes, infinities and NaNs go to the handlers, which return x or +-pi/2 (and x + x
// for a NaN); no element is an error.
#include "kernels/invtrig/invtrig.h"

namespace zeq {

namespace {

constexpr double pi_2_hi = f64(0x3FF921FB54442D18);  // pi/2 rounded to nearest
constexpr double pi_2_lo = f64(0x3C91A62633145C07);  // pi/2 - pi_2_hi, rounded

// ---- double ----------------------------------------------------------------------------------------------

[[gnu::always_inline]] inline Lanes<f64x4> atan_low(f64x4 x) {
    const f64x4 a = abs(x), s = sign_of(x);
    const f64x4 inv = 1.0 / a;
    const f64x4 m = compare<Cmp::gt_oq>(a, splat<f64x4>(1.0));
    const f64x4 t = select(m, inv, a);
    // t with the sign of x, negated above 1; the base pi/2 with the sign of x.
    const f64x4 signed_t = bxor(t, bxor(s, sign_of(m)));
    const f64x4 base = bor(band(m, splat<f64x4>(pi_2_hi)), s);
    return {.value = atan_la_series(t * t) * signed_t + base};
}

[[gnu::always_inline]] inline Lanes<f64x4> atan_fast(f64x4 x) {
    const f64x4 a = abs(x), s = sign_of(x);
    const f64x4 m = compare<Cmp::le_oq>(a, splat<f64x4>(1.0));
    const f64x4 N = select(m, a, splat<f64x4>(-1.0));
    const f64x4 D = select(m, splat<f64x4>(1.0), a);
    const f64x4 base = bandnot(splat<f64x4>(pi_2_hi), m);
    const f64x4 r0 = reciprocal_seed(D);
    const f64x4 e = D * r0 - 1.0;
    const f64x4 r = ((e * e - e) * r0) + r0;  // r0 (1 - e + e^2)
    const f64x4 q = N * r;
    return {.value = bor(atan_ep_series(q * q) * q + base, s), .special = outside_double_range(x)};
}

constexpr struct {
    double above[4];      // the high words of 7/16, 11/16, 19/16, 39/16 plus one, low words zero
    std::uint64_t split;  // keeps 26 significant bits
} vdatan_data = {
    .above = {f64(0x3FDC000100000000), f64(0x3FE6000100000000), f64(0x3FF3000100000000), f64(0x4003800100000000)},
    .split = 0xFFFFFFFFF8000000,
};

[[gnu::always_inline]] inline Lanes<f64x4> atan_high(f64x4 x) {
    constexpr auto& k = vdatan_data;
    const f64x4 a = abs(x), s = sign_of(x);
    // Row 4 - (the number of breakpoints below the high word): 4 for a up to 7/16, ..., 0 above 39/16. A
    // high word above a breakpoint's is a magnitude from the double with the next high word up.
    f64x4 above[4];
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) above[i] = compare<Cmp::ge_oq>(a, splat<f64x4>(k.above[i]));
    const auto [c, mask, Thi, Tlo] = interval_fields(above);

    const f64x4 a_hi = and_bits(a, k.split), a_lo = a - a_hi;
    // N = a - c (rows 1 to 4) or -1 (row 0), in two parts.
    const f64x4 p = band(mask, a_hi) - c;
    const f64x4 s1 = p - band(mask, a_lo);
    const f64x4 N_hi = and_bits(s1, k.split);
    const f64x4 N_lo = (s1 - N_hi) + (band(mask, a_lo) - (s1 - p));
    // D = 1 + c a (rows 1 to 4) or a (row 0), in two parts.
    const f64x4 u = c * a_hi + band(mask, splat<f64x4>(1.0));
    const f64x4 v = c * a_lo;
    const f64x4 D1 = u + v;
    const f64x4 De = v + (u - D1);
    const f64x4 D_hi = and_bits(D1, k.split);
    const f64x4 D_lo = De + (D1 - D_hi);
    // 1/D = r + rc, r (1 - e + e^2 - ... + e^6). Beyond the float range r is 0 and the result the base.
    const f64x4 r = widen(approx_reciprocal(narrow(D_hi)));
    const f64x4 e = D_lo * r + (D_hi * r - 1.0);
    f64x4 y = e * e - e;
    y = y * e + e;
    y = y * e - e;
    y = y * e + e;
    y = y * e - e;
    const f64x4 rc = y * r;
    const f64x4 q_hi = r * N_hi;  // exact
    const f64x4 q_lo = r * N_lo + (rc * N_lo + rc * N_hi);
    const f64x4 q = q_hi + q_lo;
    const f64x4 z = q * q;
    const f64x4 w = q_lo + Tlo;
    const f64x4 tail = (atan_ha_series(z) * z) * q + w;
    // Below 2^-960, where atan x rounds to x, the handler gives x: the low parts of a and of the quotient
    // never fall below the normal range, where flushing would drop them.
    return {.value = bor((q_hi + tail) + Thi, s), .special = outside_double_range<double_parts_normal>(x)};
}

// Magnitudes below 2^-53 give x itself (with the flags of the arithmetic; a normal x as x - x^3, which
// rounds toward the exact value in every direction), from 2^54 up and infinities +-pi/2; a NaN gives x + x.
constexpr struct {
    double tiny, huge, one, pi_2_hi, pi_2_lo;
} _joldAtanHATab = {
    .tiny = f64(0x3CA0000000000000),  // 2^-53
    .huge = f64(0x4350000000000000),  // 2^54
    .one = f64(0x3FF0000000000000),
    .pi_2_hi = pi_2_hi,
    .pi_2_lo = pi_2_lo,
};

[[gnu::always_inline]] inline double with_sign(double v, std::uint64_t sign) {
    return f64((bits_of(v) & 0x7FFFFFFFFFFFFFFF) | sign);
}

ZeqStatus vdatan_cout_rare(const double* px, double* result) {
    constexpr auto& t = _joldAtanHATab;
    const double x = *px;
    const std::uint64_t s = bits_of(x) & 0x8000000000000000;
    const bool zero_exponent = (bits_of(x) & 0x7FF0000000000000) == 0;
    if ((bits_of(x) & 0x7FF0000000000000) == 0x7FF0000000000000) {
        *result = (bits_of(x) & 0x000FFFFFFFFFFFFF) ? x + x : with_sign(opaque(t.pi_2_hi) + t.pi_2_lo, s);
        return ok;
    }
    const double a = with_sign(x, 0);
    if (a < t.tiny) {
        *result = with_sign(zero_exponent ? a * a + a : a - a * (a * a), s);
    } else if (a >= t.huge) {
        *result = with_sign(opaque(t.pi_2_hi) + t.pi_2_lo, s);
    }
    return ok;
}

// ---- float -----------------------------------------------------------------------------------------------

[[gnu::always_inline]] inline Lanes<f32x8> satan_high(f32x8 x) {
    constexpr auto& k = vsatan_data;
    const f32x8 a = abs(x), s = sign_of(x);
    const f32x8 in1 = compare<Cmp::ge_oq>(a, splat<f32x8>(k.bounds[0]));
    const f32x8 in2 = compare<Cmp::ge_oq>(a, splat<f32x8>(k.bounds[1]));
    const f32x8 in3 = compare<Cmp::ge_oq>(a, splat<f32x8>(k.bounds[2]));
    const f32x8 in4 = compare<Cmp::gt_oq>(a, splat<f32x8>(k.bounds[3]));
    // Intervals 0 to 3: N = a - c and D = a c + 1 (c = 0 gives a and 1); interval 4: N = -1 and D = a.
    const f32x8 c = band(
        in1, select(in2, select(in3, splat<f32x8>(k.centre[2]), splat<f32x8>(k.centre[1])), splat<f32x8>(k.centre[0])));
    const f32x8 N = select(in4, splat<f32x8>(-1.0f), a - c);
    const f32x8 D = select(in4, a, a * c + 1.0f);
    const auto pick = [&](const float(&v)[4]) {
        return band(in1, select(in4, splat<f32x8>(v[3]),
                                select(in3, splat<f32x8>(v[2]), select(in2, splat<f32x8>(v[1]), splat<f32x8>(v[0])))));
    };
    const f32x8 hi = pick(k.hi), lo = pick(k.lo);

    const f32x8 r = approx_reciprocal(D);
    const FloatPair q0 = refined_quotient(zeq::lo(N), zeq::lo(D), zeq::lo(r), k.split);
    const FloatPair q1 = refined_quotient(zeq::hi(N), zeq::hi(D), zeq::hi(r), k.split);
    const f32x8 qh = join(q0.hi, q1.hi), ql = join(q0.lo, q1.lo);

    const f32x8 z = qh * qh, z2 = z * z;
    const f32x8 A = z2 * k.c4 + k.c2;
    const f32x8 B = z2 * k.c3 + k.c1;
    const f32x8 p = A * z + B;
    const f32x8 v = (p * z) * qh;
    const f32x8 g = v + (lo + ql);
    return {.value = bor((g + qh) + hi, s), .special = outside_float_range(x)};
}

// atan(q) close to q P(q^2) on |q| <= 1, q from a reciprocal estimate and one Newton step.
[[gnu::always_inline]] inline Lanes<f32x8> satan_fast(f32x8 x) {
    constexpr auto& k = vsatan_ep_data;
    const f32x8 a = abs(x), s = sign_of(x);
    const f32x8 m = compare<Cmp::le_oq>(a, splat<f32x8>(1.0f));
    const f32x8 N = select(m, a, splat<f32x8>(-1.0f));
    const f32x8 D = select(m, splat<f32x8>(1.0f), a);
    const f32x8 base = bandnot(splat<f32x8>(k.pi_2), m);
    const f32x8 r = approx_reciprocal(D);
    const f32x8 q = N * ((2.0f - D * r) * r);
    const f32x8 z = q * q, z2 = z * z;
    const f32x8 P = (z2 * k.c3 + k.c1) * z + (z2 * k.c2 + k.c0);
    return {.value = bor(P * q + base, s), .special = outside_float_range(x)};
}

[[gnu::always_inline]] inline Lanes<f32x8> satan_low(f32x8 x) {
    constexpr auto& c = vsatan_la_data.c;
    const f32x8 a = abs(x), s = sign_of(x);
    const f32x8 inv = 1.0f / a;
    const f32x8 m = compare<Cmp::gt_oq>(a, splat<f32x8>(1.0f));
    const f32x8 t = select(m, inv, a);
    const f32x8 signed_t = bxor(t, bxor(s, sign_of(m)));
    const f32x8 base = bor(band(m, splat<f32x8>(vsatan_la_data.pi_2)), s);
    const f32x8 z = t * t, z2 = z * z;
    const f32x8 E = horner(z2, c[1], c[3], c[5], c[7]);
    const f32x8 O = horner(z2, c[0], c[2], c[4], c[6]);
    const f32x8 P = (E * z + O) * z + 1.0f;
    return {.value = P * signed_t + base};
}

// The double procedure on the widened element, rounded to float on the way out.
ZeqStatus vsatan_cout_rare(const float* px, float* result) {
    constexpr auto& t = _joldAtanHATab;
    const float x = *px;
    const std::uint64_t s = std::uint64_t(bits_of(x) & 0x80000000) << 32;
    const std::uint32_t E = bits_of(x) & 0x7F800000;
    if (E == 0x7F800000) {
        *result = (bits_of(x) & 0x007FFFFF) ? x + x : float(with_sign(opaque(t.pi_2_hi) + t.pi_2_lo, s));
        return ok;
    }
    const double a = with_sign(double(x), 0);
    if (a < t.tiny) {
        *result = float(with_sign(E == 0 ? double(x * x) + a : (a + t.one) * a, s));
    } else if (a >= t.huge) {
        *result = float(with_sign(opaque(t.pi_2_hi) + t.pi_2_lo, s));
    }
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dAtan_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<atan_low, no_handler, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAtan_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<atan_high, vdatan_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAtan_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<atan_fast, vdatan_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAtan_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<satan_low, no_handler, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAtan_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<satan_high, vsatan_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sAtan_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<satan_fast, vsatan_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
}

}  // namespace zeq
