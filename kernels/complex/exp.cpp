// e^z = e^x cos y + i e^x sin y of complex arrays.
//
// e^x = 2^m 2^(j/64) e^r with x = (64m + j) ln2/64 + r: a table row of 2^(j/64) and a polynomial of r.
// The high-accuracy kernels take sin and cos of y from rows of multiples of pi/32 (cos of a row as a power of
// two c plus g, so that c s is exact) and short polynomials of the remainder, and carry the rounding errors
// of the leading sums; the 64-bit one splits e^x and the trigonometric sums into halves whose products are
// exact, and lifts the imaginary part by 2^100 so that a subnormal result rounds in the last step alone.
// In a call that rounds otherwise than to nearest or flushes subnormals, the extended-precision core below
// takes the elements whose imaginary part falls below 2^-968 from a nonzero y, and at low accuracy those of
// a subnormal y. The low-accuracy 64-bit kernel uses rows of multiples of pi/256 and, in a block that
// holds some |y| beyond 2^16, the large reduction by 2 pi; the low-accuracy 32-bit kernel works in floats,
// with rows of 2^(j/128) and a reduction by pi/2. Elements that a vector method cannot serve (large or
// non-finite parts) go to the extended-precision core, which reports an overflow from parts that are both
// finite and nonzero with status 12; the part takes the value of the caller's direction.
#include "kernels/explog/exp_tables.h"
#include "kernels/frame/complex_frame.h"
#include "kernels/frame/element_frame.h"
#include "kernels/trig/reduction.h"
#include "kernels/trig/scalar.h"
#include "kernels/trig/sincos64.h"
#include "scalar/complex.h"

namespace zeq {

namespace {

using Z = ComplexArrays<Zeq64fc, 1, Zeq64fc>;
using C = ComplexArrays<Zeq32fc, 1, Zeq32fc>;

// ---- the extended-precision fallback of the high-accuracy kernels and the float low-accuracy one --------

[[gnu::always_inline]] inline bool subnormal_f(float v) {
    const std::uint32_t b = bits_of(v) & 0x7FFFFFFF;
    return b != 0 && b < 0x00800000;
}
[[gnu::always_inline]] inline bool finite_f(float v) {
    return (bits_of(v) & 0x7F800000) != 0x7F800000;
}
[[gnu::always_inline]] inline bool finite_nonzero_f(float v) {
    const std::uint32_t b = bits_of(v) & 0x7FFFFFFF;
    return b != 0 && b < 0x7F800000;
}

// Computes element i with the extended-precision core (float parts widened, the result narrowed) and stores
// it; an eligible element (both parts finite and nonzero) with a part that is infinite as rounding to
// nearest has it reports overflow (a float part that overflows on narrowing). The core sees the element as
// the caller's SSE modes read it (a subnormal part is a zero under denormals-are-zero, as the vector lanes
// see it), and an overflowing part of finite parts takes the value of the caller's direction. A subnormal
// float part raises underflow by squaring the smallest normal float.
template <class A>
void _jol_cexpt_scalar(ZeqStatus& status, const A& io, int i, const Reporter& report) {
    const auto z = read(io.src[0] + i);
    const auto cexp = [](double re, double im) { return own_zeqs_cexp_scalar({re, im}); };
    bool eligible, infinite;
    if constexpr (std::is_same_v<A, Z>) {
        const bool zero_subnormals = reading_subnormals_as_zero();
        eligible = part::finite_nonzero(z.re) && part::finite_nonzero(z.im);
        const double x = as_sse_reads(z.re, zero_subnormals), y = as_sse_reads(z.im, zero_subnormals);
        const Zeq64fc w = cexp(x, y);
        const bool finite = part::finite(z.re) && part::finite(z.im);
        write(io.dst + i, finite ? Zeq64fc{overflow_in_direction(w.re), overflow_in_direction(w.im)} : w);
        infinite =
            eligible && element::overflows_to_nearest<double>(w, [&] { return computed_to_nearest(cexp, x, y); });
    } else {
        eligible = finite_nonzero_f(z.re) && finite_nonzero_f(z.im);
        const double x = z.re, y = z.im;  // the widening reads as SSE does
        const Zeq64fc w = cexp(x, y);
        const Zeq32fc r = finite_f(z.re) && finite_f(z.im)
                              ? Zeq32fc{narrowed_in_direction(w.re), narrowed_in_direction(w.im)}
                              : Zeq32fc{float(w.re), float(w.im)};
        if (subnormal_f(r.re) || subnormal_f(r.im)) consume(hidden(f32(0x00800000)) * f32(0x00800000));
        write(io.dst + i, r);
        infinite = eligible && element::overflows_to_nearest<float>(w, [&] { return computed_to_nearest(cexp, x, y); });
    }
    if (eligible && infinite) {
        status = overflow;
        report(overflow, i);
    }
}

// ---- high accuracy --------------------------------------------------------------------------------------

constexpr struct {
    double max, inverse_step, inverse_pi32, shifter, L1, L2, P1, P2, P3;
    double A2, A3, A4, A5, A6, S1, S2, S3, S4, C1, C2, C3, C4;
    double A3_short, lift, lift_negated, unlift, handed_over;
    std::uint64_t split26, split21;
} vzexp_data_ha = {
    .max = f64(0x4080000000000000),           // 512
    .inverse_step = f64(0x40571547652B82FE),  // 64/ln2
    .inverse_pi32 = f64(0x40245F306DC9C883),  // 32/pi
    .shifter = f64(0x4338000000000000),       // 1.5 x 2^52
    .L1 = f64(0x3F862E42FEFA0000),            // ln2/64, low 17 bits zero: n L1 exact
    .L2 = f64(0x3D1CF79ABC9E3B3A),            // ln2/64 - L1
    .P1 = f64(0x3FB921FB54400000),            // pi/32, leading 31 bits: N P1 exact
    .P2 = f64(0x3D90B4611A600000),            // the next 32 bits
    .P3 = f64(0x3B63198A2E037073),            // the rest, to nearest
    .A2 = f64(0x3FE0000000000000),            // 0.5
    .A3 = f64(0x3FC55555555548F8),            // 0.1666666666665788
    .A4 = f64(0x3FA5555555558FCC),            // 0.04166666666677052
    .A5 = f64(0x3F8111123AAF20D3),            // 0.008333341995140497
    .A6 = f64(0x3F56C16A1C2A3FFD),            // 0.0013888870459233254
    .S1 = f64(0xBFC5555555555555),            // -1/6
    .S2 = f64(0x3F81111111111111),            // 1/120
    .S3 = f64(0xBF2A01A01A01A01A),            // -1/5040
    .S4 = f64(0x3EC71DE3A556C734),            // 1/362880
    .C1 = f64(0xBFE0000000000000),            // -1/2
    .C2 = f64(0x3FA5555555555555),            // 1/24
    .C3 = f64(0xBF56C16C16C16C17),            // -1/720
    .C4 = f64(0x3EFA01A01A01A01A),            // 1/40320
    .A3_short = f64(0x3FC5555555555555),      // 1/6, the float kernel's cubic term
    .lift = f64(0x4630000000000000),          // 2^100
    .lift_negated = f64(0xC630000000000000),  // -2^100
    .unlift = f64(0x39B0000000000000),        // 2^-100
    .handed_over = f64(0x0370000000000000),   // 2^-968: 2^-1022 is a quarter of an ulp of the parts above it
    .split26 = 0xFFFFFFFFF8000000,            // keeps 26 significant bits
    .split21 = 0xFFFFFFFF00000000,            // keeps 21
};

// y = N pi/32 + s + sl, sin s - s and cos s - 1 by polynomials, and the row N mod 64.
struct Angle {
    i32x4 K;
    f64x4 s, sl, sigma, kappa;
};
template <int degree>
[[gnu::always_inline]] inline Angle reduce_pi32(f64x4 y) {
    constexpr auto& c = vzexp_data_ha;
    const f64x4 v = shifted_nearest(y * c.inverse_pi32, c.shifter);
    const f64x4 N = v - c.shifter;
    const f64x4 s1 = y - N * c.P1;
    const f64x4 s = s1 - N * c.P2;
    const f64x4 sl = ((s1 - s) - N * c.P2) - N * c.P3;
    const f64x4 z = s * s;
    if constexpr (degree == 4)
        return {low_words(v), s, sl, (z * horner(z, c.S1, c.S2, c.S3, c.S4)) * s,
                z * horner(z, c.C1, c.C2, c.C3, c.C4)};
    else
        return {low_words(v), s, sl, (z * horner(z, c.S1, c.S2, c.S3)) * s, z * horner(z, c.C1, c.C2, c.C3)};
}

// sin(phi + s + sl) from the row (g, S, Sl, c) of phi, g + c = cos phi: the head H and the low part L, or its
// negation, each summed in its own order.
struct SineSum {
    f64x4 H, L;
};
template <bool negated>
[[gnu::always_inline]] inline SineSum sine_at(const Angle& a, i32x4 row) {
    const auto [g, S, Sl, cc] = gather_rows4(sincos_64, row & 63);
    const f64x4 s = a.s;
    const f64x4 Ca = g + cc;
    const f64x4 B = S + cc * s;
    const f64x4 H = B + g * s;
    const f64x4 e1 = (S - B) + cc * s;
    const f64x4 e2 = (B - H) + g * s;
    if constexpr (!negated)
        return {H, ((((a.sl * (Ca - S * s) + Sl) + e1) + e2) + a.sigma * Ca) + a.kappa * S};
    else
        return {H, ((((a.sl * (S * s - Ca) - Sl) - e1) - e2) - a.sigma * Ca) - a.kappa * S};
}

struct Exponential {
    f64x4 T, D, scale;  // e^x = scale (T + D)
};
template <int degree>
[[gnu::always_inline]] inline Exponential exp_pi64(f64x4 x) {
    constexpr auto& c = vzexp_data_ha;
    const f64x4 u = shifted_nearest(x * c.inverse_step, c.shifter);
    const f64x4 n = u - c.shifter;
    const f64x4 r = (x - n * c.L1) - n * c.L2;
    f64x4 p;
    if constexpr (degree == 6)
        p = (((((c.A6 * r + c.A5) * r + c.A4) * r + c.A3) * r + c.A2) * r) * r + r;
    else
        p = ((c.A3_short * r + c.A2) * r) * r + r;
    const auto [T, t] = gather_pairs(exp2_64_relative, low_bits<6>(u));
    // 2^m, m = floor(n/64), from the low word of u: |x| < 512 keeps m within the normal exponents.
    const i32x4 field = ((low_words(u) >> 6) + 1023) & 0x7FF;
    return {T, (p + t) * T, from_high_words(field << 20)};
}

// The fast test: both parts below 512 in magnitude (a NaN fails); a failing part computes as +0.
struct Fast {
    f64x4 x, y;
    unsigned special;
};
[[gnu::always_inline]] inline Fast fast_parts(f64x4 x, f64x4 y) {
    constexpr auto& c = vzexp_data_ha;
    const f64x4 fx = compare<Cmp::lt_oq>(abs(x), splat<f64x4>(c.max));
    const f64x4 fy = compare<Cmp::lt_oq>(abs(y), splat<f64x4>(c.max));
    return {band(x, fx), band(y, fy), lane_bits(band(fx, fy)) ^ 0xFu};
}

[[gnu::always_inline]] inline f64x4 split(f64x4 v, std::uint64_t mask) {
    return band(v, splat_bits<f64x4>(mask));
}

// Where y is zero, the imaginary part is a zero with the sign of y (also of a subnormal y that
// denormals-are-zero reads as zero).
[[gnu::always_inline]] inline f64x4 zero_imaginary_kept(f64x4 im, f64x4 y) {
    return select(compare<Cmp::eq_oq>(y, f64x4{}), sign_of(y), im);
}

// In a call that rounds otherwise than to nearest or flushes subnormals (`directed`), the lanes whose
// imaginary part falls below 2^-968 from a nonzero y go to the handler too, which rounds that part once.
// Below the normal range the two products of the last step round apart in the caller's direction, and each
// may add a unit of the least subnormal (e^-1.5 sin 2^-1074, 0.22 of that unit, gives two rounding up);
// flushed or read as zeros, they sum to a zero of either sign. Above it the correction alone may fall
// below the normal range and be flushed or read as zero, an error of up to 2^-1022: a quarter of an ulp of
// a part from 2^-968 on, but up to 2^31 ulps of one just above 2^-1022.
template <bool directed>
[[gnu::always_inline]] inline Lanes2<f64x4> zexp_high(f64x4 re, f64x4 im) {
    constexpr auto& c = vzexp_data_ha;
    const auto [x, y, special] = fast_parts(re, im);
    const auto [T, D, scale] = exp_pi64<6>(x);
    const f64x4 E = T + D;
    const f64x4 Eh = split(E, c.split26);
    const f64x4 El = (E - Eh) + (D - (E - T));
    const Angle a = reduce_pi32<4>(y);

    const SineSum co = sine_at<false>(a, a.K + 16);  // sin(phi + pi/2) = cos phi
    const f64x4 Sg = co.H + co.L;
    const f64x4 Sh = split(Sg, c.split26);
    const f64x4 Sl = (Sg - Sh) + (co.L - (Sg - co.H));
    const f64x4 real = (Eh * Sh + (Eh * Sl + (El * Sh + El * Sl))) * scale;

    const SineSum si = sine_at<true>(a, a.K);
    const f64x4 A = si.H * c.lift, Bn = si.L * c.lift_negated;
    const f64x4 Sp = A + Bn;
    const f64x4 Sph = split(Sp, c.split26);
    const f64x4 Spl = (Bn - (Sp - A)) - (Sph - Sp);
    const f64x4 P = Eh * Sph;
    const f64x4 Q = Eh * Spl + (El * Sph + El * Spl);
    const f64x4 Ph = split(P, c.split21);
    const f64x4 f = scale * c.unlift;
    const f64x4 imag = Ph * f + (Q - (Ph - P)) * f;
    if constexpr (directed) {
        const f64x4 below =
            band(compare<Cmp::lt_oq>(abs(imag), splat<f64x4>(c.handed_over)), compare<Cmp::neq_uq>(y, f64x4{}));
        return {real, zero_imaginary_kept(imag, y), special | lane_bits(below)};
    }
    return {real, zero_imaginary_kept(imag, y), special};
}

[[gnu::always_inline]] inline Lanes2<f32x4> cexp_high(f32x4 re, f32x4 im) {
    const auto [x, y, special] = fast_parts(widen(re), widen(im));
    const auto [T, D, scale] = exp_pi64<3>(x);
    const f64x4 G = (T + D) * scale;
    const Angle a = reduce_pi32<3>(y);
    const SineSum co = sine_at<false>(a, a.K + 16);
    const SineSum si = sine_at<true>(a, a.K);
    return {narrow(G * (co.H + co.L)), narrow(zero_imaginary_kept(G * (si.H - si.L), y)), special};
}

// ---- low accuracy, double ------------------------------------------------------------------------------

constexpr struct {
    double inverse_step, shifter, L1, L2, c2, c3, c4, c5;
    std::int32_t threshold;
    double large, inverse_pi256;
    int quarter;
    double P1, P2, P3, least_normal;
} vzexp_data_la = {
    .inverse_step = f64(0x40571547652B82FE),  // 64/ln2
    .shifter = f64(0x4338000000000000),       // 1.5 x 2^52
    .L1 = f64(0x3F862E42FEFA0000),            // ln2/64, low 17 bits zero: n L1 exact
    .L2 = f64(0x3D1CF79ABC9E3B3A),            // ln2/64 - L1
    .c2 = f64(0x3FDFFFFFFFFFDB3B),            // 0.49999999999947747
    .c3 = f64(0x3FC555555555653E),            // 0.16666666666677971
    .c4 = f64(0x3FA555573F218B93),            // 0.041666723686623851
    .c5 = f64(0x3F8111112D9F549B),            // 0.0083333341644141103
    .threshold = 0x4086232A,                  // |x| >= 708.39599609375: the scale leaves the normal range
    // Up to 2^16, k stays below 2^23 and k P1 is exact; beyond, the large reduction.
    .large = f64(0x40F0000000000000),          // 65536
    .inverse_pi256 = f64(0x40545F306DC9C883),  // 256/pi
    .quarter = 128,                            // rows in pi/2
    .P1 = f64(0x3F8921FB54400000),             // pi/256, leading 31 bits
    .P2 = f64(0x3D60B4611A600000),             // the next 32 bits
    .P3 = f64(0x3B33198A2E037073),             // the rest, to nearest
    .least_normal = f64(0x0010000000000000),   // 2^-1022
};

// sin and cos of j pi/256 + r + c from the rows {C_lo, C_hi, S_hi, S_lo} of j and j + 128: the same terms,
// the last two added in opposite orders.
[[gnu::always_inline]] inline f64x4 rebuild_low(const Remainder64& z, i32x4 row, bool cosine) {
    const auto [C_lo, C_hi, S_hi, S_lo] = gather_rows4(sincos_512, row & 511);
    const f64x4 r = z.rh;
    const f64x4 Cs = C_lo + C_hi;
    const f64x4 A = S_hi + r * C_hi;
    const f64x4 H = r * C_lo + A;
    const f64x4 e1 = (A - H) + r * C_lo;
    const f64x4 e0 = (S_hi - A) + r * C_hi;
    const f64x4 L = Cs * z.ps + (z.rl * (Cs - S_hi * r) + S_lo);
    return cosine ? H + (((L + e1) + S_hi * z.pc) + e0) : H + (((L + e1) + e0) + S_hi * z.pc);
}

// |y| = k pi/256 + r + c, pi/256 in three parts.
[[gnu::always_inline]] inline Remainder64 reduce_pi256(f64x4 v) {
    constexpr auto& c = vzexp_data_la;
    const f64x4 t = shifted_nearest(v * c.inverse_pi256, c.shifter);
    const f64x4 k = t - c.shifter;
    const f64x4 a = v - k * c.P1;
    const f64x4 r = a - k * c.P2;
    return with_polynomials(low_bits<9>(t), r, ((a - r) - k * c.P2) - k * c.P3);
}

// One block of eight elements: a single |y| beyond 2^16 sends all of them through the large reduction, which
// also flags the infinite and NaN imaginary parts. In a call that rounds otherwise than to nearest or
// flushes subnormals (`directed`), the lanes of a subnormal y go to the handler too: flushed, the products
// of the sine's sums with y are zeros, where e^x sin y may lie far in the normal range (e^21.875 sin
// 0x1.fffp-1030 is 1.47 x 2^-998).
template <bool directed>
unsigned zexp_low(ComplexPass<f64x4, 2, Z>& p) {
    constexpr auto& c = vzexp_data_la;
    bool large = false;
    for (int k = 0; k < 2; ++k) large |= lane_bits(compare<Cmp::gt_oq>(abs(p.im[0][k]), splat<f64x4>(c.large))) != 0;
    unsigned special = 0;
    for (int k = 0; k < 2; ++k) {
        const f64x4 x = p.re[0][k], y = p.im[0][k], v = abs(y);
        const f64x4 t = shifted_nearest(x * c.inverse_step, c.shifter);
        const f64x4 n = t - c.shifter;
        const f64x4 r = (x - n * c.L1) - n * c.L2;
        const f64x4 q = (((c.c5 * r + c.c4) * r + c.c3) * r + c.c2) * (r * r) + r;
        const auto [hi, lo] = gather_pairs(exp2_64_absolute, low_bits<6>(t));
        const f64x4 E = add_exponent<6>(hi + (lo + hi * q), t);
        unsigned marked = 0;
        Remainder64 z;
        if (large) {
            const Reduced64 w = reduce_large(v);
            z = with_polynomials(w.j, w.rh, w.rl);
            marked = inf_or_nan(y);
        } else {
            z = reduce_pi256(v);
        }
        const f64x4 sine = bxor(rebuild_low(z, z.j, false), sign_of(y));
        const f64x4 cosine = rebuild_low(z, z.j + c.quarter, true);
        p.out[0][k] = E * cosine;
        p.out[1][k] = zero_imaginary_kept(E * sine, y);
        if constexpr (directed)
            marked |=
                lane_bits(band(compare<Cmp::lt_oq>(v, splat<f64x4>(c.least_normal)), compare<Cmp::neq_uq>(y, f64x4{})));
        special |= (high_word_above(x, c.threshold) | marked) << (4 * k);
    }
    return special;
}

// ---- the handler ----------------------------------------------------------------------------------------

constexpr double least_normal = f64(0x0010000000000000);  // 2^-1022

// One element of the low-accuracy 64-bit kernel: large real parts, and zero, infinite and NaN parts, with
// the x87 rounding to nearest and each extended part rounded once (at the ends of the range as the caller's
// direction has it).
Zeq64fc zexp_rare(double x, double y) {
    using namespace part;
    if (finite_nonzero(x) && finite_nonzero(y)) {
        if (magnitude(x) < bits_of(2048.0)) {
            ld s, c;
            const ld E = own_zeqs_expl_scalar(x);
            own_zeqs_sincosl_scalar(y, &s, &c);
            return {narrowed(c * E), narrowed(s * E)};
        }
        // e^x beyond the extended range: cos y and sin y times 2^10000 or 2^-10000, which round to
        // infinities or zeros of their signs. An underflow raises its flag by the least normal double
        // squared.
        if (negative(x)) consume(opaque(least_normal) * least_normal);
        const ld W = negative(x) ? small_value_80[0] : large_value_80[0];
        const ld s = subnormal(y) ? ld(y) : own_zeqs_sinl_scalar(y);
        return {narrowed(own_zeqs_cosl_scalar(y) * W), narrowed(s * W)};
    }
    const auto rounded = [](ld v) { return double(v); };
    if (finite_nonzero(x)) {
        if (zero(y)) return {narrowed(own_zeqs_expl_scalar(x)), y};
        const double s = rounded(own_zeqs_sinl_scalar(y));  // y infinite or NaN
        return {s, s};
    }
    if (zero(y)) return {rounded(own_zeqs_expl_scalar(x)), y};
    if (finite(y)) {  // x zero, infinite or NaN; y finite nonzero
        const double e = rounded(own_zeqs_expl_scalar(x));
        return {e * rounded(own_zeqs_cosl_scalar(y)),
                subnormal(y) && !zero(x) ? e * y : e * rounded(own_zeqs_sinl_scalar(y))};
    }
    if (zero(x)) {
        const double s = rounded(own_zeqs_sinl_scalar(y));
        return {s, s};
    }
    // x's NaN, made quiet, in both parts: the product keeps its first operand's.
    if (nan(x)) return {x * x, pinned_mul(x * x, y)};
    if (negative(x)) return {0.0, inf(y) ? copysign(0.0, y) : 0.0};               // -inf
    return {rounded(own_zeqs_expl_scalar(x)), rounded(own_zeqs_sinl_scalar(y))};  // +inf
}

// The handler reads the element as the caller's SSE modes do (a subnormal part is a zero under
// denormals-are-zero, as the vector lanes see it); an element whose parts are both finite and nonzero
// reports an overflow for a part that is infinite as rounding to nearest has it, and an overflowing part of
// finite parts takes the value of the caller's direction.
ZeqStatus vzexp_cout_rare(const Zeq64fc* in, Zeq64fc* out) {
    using namespace part;
    const bool zero_subnormals = reading_subnormals_as_zero();
    const double x = as_sse_reads(in->re, zero_subnormals), y = as_sse_reads(in->im, zero_subnormals);
    const bool eligible = finite_nonzero(in->re) && finite_nonzero(in->im);
    Zeq64fc r = signal_underflow(zexp_rare(x, y));
    const bool infinite =
        eligible && element::overflows_to_nearest<double>(r, [&] { return computed_to_nearest(zexp_rare, x, y); });
    if (finite(x) && finite(y)) r = {overflow_in_direction(r.re), overflow_in_direction(r.im)};
    *out = r;
    return eligible && infinite ? overflow : ok;
}

// ---- low accuracy, float --------------------------------------------------------------------------------

constinit const float exp2_128_f[128][2] = {
#include "kernels/complex/tables/exp2_128_f.inc"
};

constexpr struct {
    std::int32_t bound_re, bound_im;
    float inverse_step, shifter, L1, L2, half, inverse_pi2, shifter_trig, PI1, PI2, PI3, PI4;
    float A1, A2, A3, B2, B3, B4, least_normal;
} vcexp_data_la = {
    .bound_re = 0x42AEAC50,           // 87.3365478515625: e^x stays below the float maximum
    .bound_im = 0x461C4000,           // 10000
    .inverse_step = f32(0x4338AA3B),  // 128/ln2
    .shifter = f32(0x4B300000),       // 1.375 x 2^23
    .L1 = f32(0x3BB18000),            // ln2/128, leading bits
    .L2 = f32(0xB5DE8083),            // ln2/128 - L1
    .half = f32(0x3F000000),          // 0.5
    .inverse_pi2 = f32(0x3F22F983),   // 2/pi
    .shifter_trig = f32(0x4B400000),  // 1.5 x 2^23
    .PI1 = f32(0x3FC90000),           // pi/2 in four parts
    .PI2 = f32(0x39FDA000),           //
    .PI3 = f32(0x33A22000),           //
    .PI4 = f32(0x2C34611A),           //
    .A1 = f32(0xBE2AAAA3),            // -0.16666655242443085
    .A2 = f32(0x3C08839D),            // 0.00833216030150652
    .A3 = f32(0xB94CA1F0),            // -0.00019515282474458218
    .B2 = f32(0x3D2AAAA5),            // 0.04166664555668831
    .B3 = f32(0xBAB6061A),            // -0.0013887316454201937
    .B4 = f32(0x37CCF5CE),            // 2.44331567955669e-05
    .least_normal = f32(0x00800000),  // 2^-126
};

// As the double kernel: where `directed`, the lanes of a subnormal y go to the handler too (e^60 sin 2^-140
// is 1.47 x 2^-54).
template <bool directed>
[[gnu::always_inline]] inline Lanes2<f32x4> cexp_low(f32x4 re, f32x4 im) {
    constexpr auto& c = vcexp_data_la;
    const i32x4 special = (as<i32x4>(abs(re)) > c.bound_re) | (as<i32x4>(abs(im)) > c.bound_im);
    // A special element is computed by the fallback: its lanes compute +0, which traps on nothing.
    const f32x4 x = bandnot(re, as<f32x4>(special)), y = bandnot(im, as<f32x4>(special));

    // e^x = 2^m 2^(j/128) e^r, n = 128m + j the integer nearest x 128/ln2.
    const f32x4 t = shifted_nearest(x * c.inverse_step, c.shifter);
    const f32x4 minus_n = c.shifter - t;
    const u32x4 tb = as<u32x4>(t);
    const u32x4 j = tb & 127;
    const f32x4 scale = as<f32x4>(((tb >> 7) + 127) << 23);
    const f32x4 r = (x + minus_n * c.L1) + minus_n * c.L2;
    const f32x4 T_hi = {exp2_128_f[j[0]][0], exp2_128_f[j[1]][0], exp2_128_f[j[2]][0], exp2_128_f[j[3]][0]};
    const f32x4 T_lo = {exp2_128_f[j[0]][1], exp2_128_f[j[1]][1], exp2_128_f[j[2]][1], exp2_128_f[j[3]][1]};
    const f32x4 E = (T_hi * ((T_lo + r) + c.half * (r * r)) + T_hi) * scale;

    // y = k pi/2 + rho; the square is taken before the fourth part is subtracted.
    const f32x4 u = shifted_nearest(y * c.inverse_pi2, c.shifter_trig);
    const f32x4 k = u - c.shifter_trig;
    const u32x4 q = as<u32x4>(u) & 0x007FFFFF;
    const f32x4 rho3 = ((y - k * c.PI1) - k * c.PI2) - k * c.PI3;
    const f32x4 rho = rho3 - k * c.PI4;
    const f32x4 z = rho3 * rho3;
    const f32x4 sp = (((c.A3 * z + c.A2) * z + c.A1) * z + 1.0f) * rho;
    const f32x4 cp = ((((c.B4 * z + c.B3) * z + c.B2) * z - 0.5f) * z) + 1.0f;
    // Quadrant k mod 4: sin y = sp, cp, -sp, -cp and cos y = cp, -sp, -cp, sp.
    const u32x4 odd = q & 1;
    const i32x4 swap = as<i32x4>(odd) != 0;
    const f32x4 sin_flip = as<f32x4>(((q - odd) & 2) << 30), cos_flip = as<f32x4>(((q + odd) & 2) << 30);
    const f32x4 sine = bxor(select(swap, cp, sp), sin_flip);
    const f32x4 cosine = bxor(select(swap, sp, cp), cos_flip);
    if constexpr (directed) {
        const f32x4 subnormal =
            band(compare<Cmp::lt_oq>(abs(y), splat<f32x4>(c.least_normal)), compare<Cmp::neq_uq>(y, f32x4{}));
        return {cosine * E, sine * E, lane_bits(special) | lane_bits(subnormal)};
    }
    return {cosine * E, sine * E, lane_bits(special)};
}

// Passes of four from element 0 and one padded last pass, under the caller's SSE modes, with the x87
// precision that the extended-precision fallback needs; the fallback stores and reports its own element.
constexpr ComplexParams with_fallback = {
    .per_pass = 4, .tail = Tail::padded, .sse = Sse::unmasked, .x87 = X87::precision64, .handler_stores = true};

// Passes of eight, then single elements, under an x87 word of 64-bit precision and rounding to nearest for
// the call, the caller's exception masks kept: the handler's extended arithmetic, and its rounding of
// extended values to double, then depend on no field of the caller's word.
constexpr ComplexParams with_extended_handler = {.per_pass = 8, .x87 = X87::extend64};

}  // namespace

extern "C" {

ZeqStatus own_zeqs_zExp_J7HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return complex_loop_by_modes<zexp_high<false>, zexp_high<true>, sse_rounding | sse_flush_modes,
                                 _jol_cexpt_scalar<Z>, with_fallback>(complex_source(src, dst), len);
}
ZeqStatus own_zeqs_cExp_J7HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return complex_loop<cexp_high, _jol_cexpt_scalar<C>, with_fallback>(complex_source(src, dst), len);
}
ZeqStatus own_zeqs_zExp_J7LAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return complex_loop_by_modes<zexp_low<false>, zexp_low<true>, sse_rounding | sse_flush_modes, vzexp_cout_rare,
                                 with_extended_handler>(complex_source(src, dst), len);
}
ZeqStatus own_zeqs_cExp_J7LAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return complex_loop_by_modes<cexp_low<false>, cexp_low<true>, sse_rounding | sse_flush_modes, _jol_cexpt_scalar<C>,
                                 with_fallback>(complex_source(src, dst), len);
}
}

}  // namespace zeq
