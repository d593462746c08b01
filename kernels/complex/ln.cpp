// Natural logarithms of complex arrays: ln z = ln|z| + i arg z, arg z in [-pi, pi] with the sign of Im z.
//
// The real part is half of ln(x^2 + y^2). Away from |z| = 1 the sum of squares is reduced by a table of
// reciprocals; close to it, x^2 + y^2 - 1 is formed to about twice the working precision and its log1p
// taken by a polynomial, so that a small real part keeps its relative accuracy. A pass that holds lanes of
// both kinds computes both and keeps each lane's own. The argument is the two-argument arctangent of each
// level. Elements with a zero, subnormal, tiny, huge, infinite or NaN part go to the extended-precision
// complex logarithm, and so do float elements whose angle falls below the normal range where the caller
// rounds in a direction or reads subnormals as zero; no element reports a status, ln 0 included.
#include "kernels/arith/complex_mul.h"
#include "kernels/explog/log_tables.h"
#include "kernels/frame/complex_frame.h"
#include "kernels/frame/element_frame.h"
#include "kernels/invtrig/atan2.h"
#include "scalar/scalar.h"

namespace zeq {

namespace {

using complex_mul::split3;
using complex_mul::two_sum;

// ---- the elements the vector methods leave out ----------------------------------------------------------

ZeqStatus vzln_cout_rare(const Zeq64fc* z, Zeq64fc* r) {
    *r = own_zeqs_clog_scalar(*z);
    return ok;
}

// The double result rounded to float parts; a subnormal part raises underflow, as a float operation would.
ZeqStatus vcln_cout_rare(const Zeq32fc* z, Zeq32fc* r) {
    const Zeq64fc w = own_zeqs_clog_scalar(widen(*z));
    *r = {element::narrow(w.re), element::narrow(w.im)};
    if (element::is_subnormal(r->re) || element::is_subnormal(r->im)) element::signal_underflow();
    return ok;
}

// Lanes whose parts both lie in [lo, hi): as comparisons on the magnitudes, false for NaN, so that zeros,
// subnormals (also where they read as zero), infinities and NaNs all fall outside.
template <class V>
[[gnu::always_inline]] inline V within(V x, V y, element_of<V> lo, element_of<V> hi) {
    const V ax = abs(x), ay = abs(y);
    const V l = splat<V>(lo), h = splat<V>(hi);
    return band(band(compare<Cmp::ge_oq>(ax, l), compare<Cmp::lt_oq>(ax, h)),
                band(compare<Cmp::ge_oq>(ay, l), compare<Cmp::lt_oq>(ay, h)));
}

// The lanes of `near` from the near-unit path, the others from the regular one; each path runs only when
// some lane needs it.
template <class V, class R, class N>
[[gnu::always_inline]] inline V by_path(V near, R regular_path, N near_path) {
    const unsigned bits = lane_bits(near);
    if (bits == 0) return regular_path();
    if (bits == (1u << lanes_of<V>)-1) return near_path();
    return select(near, near_path(), regular_path());
}

// ---- double: the two ways to ln(x^2 + y^2) that the high- and low-accuracy levels share ---------------

// Elements whose parts lie in [2^-500, 2^500): x^2 + y^2 stays a normal double.
constexpr double range_lo = f64(0x20B0000000000000), range_hi = f64(0x5F30000000000000);
// Where subnormals flush, from 2^-470: below, the low parts of the squares and of the argument's quotient
// would leave the normal range and flush to zero. The control register is read only for a pass that holds
// such parts.
constexpr double range_lo_flushing = f64(0x2290000000000000);
[[gnu::always_inline]] inline f64x4 vector_lanes(f64x4 x, f64x4 y) {
    const f64x4 in = within(x, y, range_lo, range_hi);
    const f64x4 in_flushing = within(x, y, range_lo_flushing, range_hi);
    if (lane_bits(in) != lane_bits(in_flushing) && flushing_subnormals()) [[unlikely]]
        return in_flushing;
    return in;
}

// The near-unit test on M = max(|x|, |y|) and m = min(|x|, |y|): sqrt(15/32) < M <= sqrt(17/16) and
// |M^2 - 1 + m^2| <= 1/16.
constexpr struct {
    double lo, hi, width;
} near_unit = {
    .lo = f64(0x3FE5E8ADD236A58F),     // 0.6846531968814576
    .hi = f64(0x3FF07E0F66AFED07),     // 1.0307764064044151
    .width = f64(0x3FB0000000000000),  // 0.0625
};

// x^2 + y^2 - 1 = w + lo to about twice double precision: the pieces of three-way splits give exact
// products, the errors of the sums are carried along. Only where the sums round to nearest: in a directed
// rounding their errors need not be doubles (1 + 2^-298 rounded up, less 1, leaves 2^-52 where the sum is
// 2^-298), and a w one ulp off beside a lo as large loses the last bits of lo to the polynomial's rounding.
// The near-unit paths take it to nearest in every direction (near_unit_pair).
[[gnu::always_inline]] inline complex_mul::Pair<f64x4> squares_less_one(f64x4 M, f64x4 m) {
    const auto [M1, M2, M3] = split3(M);
    const auto [m1, m2, m3] = split3(m);
    const f64x4 A = M1 * M1 + m1 * m1;
    const f64x4 eA = m1 * m1 - (A - M1 * M1);
    // 2 p1 p2 + (2 p1 p3 + p2^2) and what it leaves of the square of p1 + p2 + p3
    const auto cross = [](f64x4 p1, f64x4 p2, f64x4 p3) {
        const f64x4 a = 2.0 * (p1 * p2), b = 2.0 * (p1 * p3) + p2 * p2;
        const f64x4 C = a + b;
        return complex_mul::Pair<f64x4>{C, (b - (C - a)) + (2.0 * (p2 * p3) + p3 * p3)};
    };
    const auto [CM, tM] = cross(M1, M2, M3);
    const auto [Cm, tm] = cross(m1, m2, m3);
    const auto [s1, e1] = two_sum(A - 1.0, eA);  // A - 1 is exact
    const auto [s2, e2] = two_sum(s1, CM);
    const auto [w, e3] = two_sum(s2, Cm);
    return {w, (((e1 + e2) + e3) + tM) + tm};
}

// The same pair normalised: w + lo rounded to nearest and what remains, at most half an ulp of it. Where
// x^2 + y^2 - 1 lies far below the sums that form it, w and lo nearly cancel (|w| about 2^-81 beside a sum of
// 2^-103), and the polynomial's term, about -w^2/2, added to lo in a directed rounding, moves lo by one of its
// own ulps, 2^-133: millions of ulps of the sum. Normalised, that addition errs by a 2^-52 part of an ulp of
// the result.
[[gnu::always_inline]] inline complex_mul::Pair<f64x4> squares_less_one_normalised(f64x4 M, f64x4 m) {
    const auto [w, lo] = squares_less_one(M, m);
    return two_sum(w, lo);
}

// x^2 + y^2 - 1 for the near-unit paths. In round-to-nearest the method's pair as it stands, inline: where w
// and lo cancel, the term is far below half an ulp of lo and leaves it as it is. In any other direction the
// normalised pair, computed to nearest out of line.
[[gnu::always_inline]] inline complex_mul::Pair<f64x4> near_unit_pair(f64x4 M, f64x4 m) {
    if (rounding_to_nearest()) [[likely]]
        return squares_less_one(M, m);
    return apart_to_nearest<squares_less_one_normalised>(M, m);
}

// ln(R + L) for R + L = x^2 + y^2, R a positive normal double: R = 2^E f with f in [1, 2), rounded to
// 1 + j/64; ln f = -ln rcp_j + ln(1 + r), r = rcp_j f - 1, whose series past r is r^2 P(r).
template <class Poly>
[[gnu::always_inline]] inline f64x4 ln_of_pair(f64x4 R, f64x4 L, Poly P) {
    constexpr auto& t = ln_rare_table;
    const i32x4 h = high_words(R);
    const f64x4 E = to_f64x4((h >> 20) - 0x3FF);
    const f64x4 scale = from_high_words(as<i32x4>(0x7FE00000u - (as<u32x4>(h) & 0xFFF00000u)));  // 2^-E
    const f64x4 f = bor(and_bits(R, 0x000FFFFFFFFFFFFF), splat<f64x4>(t.one));
    const f64x4 Ls = L * scale;
    // 64 (f - 1) rounded to nearest whatever the caller's direction: a directed rounding of f + 2^46 + 1
    // would double the reach of r, and with it the error of the shorter polynomial.
    const i32x4 j = low_words((round_nearest(f * 64.0) - 64.0) + 0x1p52);
    // Four doubles from each row: {rcp, hi, lo} and one more (the next row's rcp, or LH after row 64).
    const auto row = [&](int l) { return &t.rows[j[l]][0]; };
    const Columns4 c = columns_at(row(0), row(1), row(2), row(3));
    const f64x4 rcp = c.c0, T_hi = c.c1, T_lo = c.c2;

    const f64x4 fh = (f + t.split_shifter) - t.split_shifter;  // a multiple of 2^-31
    const f64x4 fl = (f - fh) + Ls;
    const f64x4 rh = rcp * fh - t.one;  // exact
    const f64x4 rl = rcp * fl;
    const f64x4 r = rh + rl;
    const f64x4 H = (E * t.LH + T_hi) + rh;  // the inner sum is exact
    const f64x4 Lo = (E * t.LL + T_lo) + rl;
    return H + (Lo + P(r) * (r * r));
}

// The lanes that take the near-unit path, M and m as above.
[[gnu::always_inline]] inline f64x4 near_unit_lanes(f64x4 M, f64x4 m) {
    const f64x4 g =
        band(compare<Cmp::gt_oq>(M, splat<f64x4>(near_unit.lo)), compare<Cmp::le_oq>(M, splat<f64x4>(near_unit.hi)));
    const f64x4 Mg = band(g, M), mg = band(g, m);
    return band(g, compare<Cmp::le_oq>(abs((Mg * Mg - 1.0) + mg * mg), splat<f64x4>(near_unit.width)));
}

// ---- double, high accuracy ---------------------------------------------------------------------------------

// log1p(w) = w + w^2 Q(w) on |w| <= 1/16, constant term first.
constexpr double vzln_ha_near[10] = {
    f64(0xBFE0000000000008),  // -0.5000000000000009
    f64(0x3FD5555555555584),  // 0.3333333333333359
    f64(0xBFCFFFFFFFFD7E87),  // -0.24999999999544206
    f64(0x3FC9999999955B1D),  // 0.19999999999228005
    f64(0xBFC555556314A98E),  // -0.1666666730682888
    f64(0x3FC24924A446D630),  // 0.1428571512348511
    f64(0xBFBFFFC27495CE53),  // -0.12499633165662631
    f64(0x3FBC71826BA0DDF7),  // 0.1111070168270699
    f64(0xBFB9D5CF64C0CD03),  // -0.1009187336901967
    f64(0x3FB7820E9766E2B0),  // 0.09182826229415286
};

// M^2 + m^2 = R + L from 26-bit heads: the heads' squares are exact, the cross terms' errors are kept.
[[gnu::always_inline]] inline f64x4 zln_ha_regular(f64x4 M, f64x4 m) {
    constexpr auto& t = ln_rare_table;
    const f64x4 Mh = and_bits(M, complex_mul::split_mask), Ml = M - Mh;
    const f64x4 mh = and_bits(m, complex_mul::split_mask), ml = m - mh;
    const f64x4 A = Mh * Mh + mh * mh;
    const f64x4 BM = Mh * Ml + Ml * M;
    const f64x4 Bm = mh * ml + ml * m;
    const f64x4 S = A + BM;
    const f64x4 R = S + Bm;
    const f64x4 L = (mh * mh - (A - Mh * Mh)) + ((BM - (S - A)) + (Bm - (R - S)));
    return ln_of_pair(R, L, [&](f64x4 r) { return horner(r, t.B2, t.B3, t.B4, t.B5, t.B6, t.B7, t.B8); });
}

[[gnu::always_inline]] inline f64x4 zln_ha_near(f64x4 M, f64x4 m) {
    constexpr auto& Q = vzln_ha_near;
    const auto [w, lo] = near_unit_pair(M, m);
    return w + (lo + horner(w, Q[0], Q[1], Q[2], Q[3], Q[4], Q[5], Q[6], Q[7], Q[8], Q[9]) * (w * w));
}

// atan2(y, x) about the centres 0, 0.5, 1, 1.5 (or as pi/2 + atan(-|x|/|y|)), with the intervals and rows
// of the two-argument arctangent: the reduced quotient in double-double from the seed, whose error e is
// corrected by -e + e^2 - ... + e^6 nested about the constant terms, and the odd polynomial in two chains
// of q^4, the even one taken times q^4 and the odd one times q^2 before they are added.
[[gnu::always_inline]] inline f64x4 zln_ha_argument(f64x4 y, f64x4 x) {
    constexpr auto& k = vdatan2_data;
    constexpr auto& A = atan_ha_poly.c;  // A1 ... A12
    const auto [Nh, Nl, Dh, Dl, AH, AL] = atan2_reduce_high(y, x);

    const f64x4 r0 = reciprocal_seed(Dh);
    const f64x4 e = (Dh * r0 - 1.0) + Dl * r0;
    const f64x4 t = (((((e - 1.0) * e + 1.0) * e - 1.0) * e + 1.0) * e - 1.0) * e;
    const f64x4 tr = t * r0;
    const f64x4 qh = r0 * Nh;  // exact: both factors are short
    const f64x4 ql = (tr * Nh + tr * Nl) + r0 * Nl;
    const f64x4 q = ql + qh;
    const f64x4 q2 = q * q, q4 = q2 * q2;
    const f64x4 O = horner(q4, A[1], A[3], A[5], A[7], A[9], A[11]) * q4;
    const f64x4 V = horner(q4, A[0], A[2], A[4], A[6], A[8], A[10]) * q2;
    const f64x4 p = (O + V) * q;

    // For negative x, (pi + pi_lo) - atan(|y|/|x|), the low part folded in before the negation.
    const f64x4 negative = compare<Cmp::lt_oq>(x, f64x4{});
    const f64x4 PL = bxor(band(negative, splat<f64x4>(k.pi_lo)), sign_of(x));
    const f64x4 v = ((p + ((ql + AL) + PL)) + qh) + AH;
    const f64x4 folded = bxor(v, sign_of(x)) + band(negative, splat<f64x4>(k.pi));
    return bor(folded, sign_of(y));
}

[[gnu::always_inline]] inline Lanes2<f64x4> zln_high(f64x4 x, f64x4 y) {
    const f64x4 in = vector_lanes(x, y);
    const f64x4 ax = band(in, abs(x)), ay = band(in, abs(y));  // +0 in the lanes the handler recomputes
    const f64x4 M = maximum(ax, ay), m = minimum(ax, ay);
    const f64x4 G = by_path(
        near_unit_lanes(M, m), [&] { return zln_ha_regular(M, m); }, [&] { return zln_ha_near(M, m); });
    return {.first = 0.5 * G, .second = zln_ha_argument(y, x), .special = lane_bits(in) ^ 0xFu};
}

// ---- double, low accuracy ----------------------------------------------------------------------------------

constexpr struct {
    double d[6];   // ln(1 + r) = r + r^2 (d2 + d3 r + ... + d7 r^5)
    double c[9];   // log1p(w) = w + w^2 (c2 + c3 w + ... + c10 w^8)
    double a[22];  // atan(s) = s (a0 + a1 s^2 + ... + a21 s^42) on |s| <= 1
} vzln_la_data = {
    .d = {f64(0xBFDFFFFFFFFFFFF0), f64(0x3FD555555554DAAB), f64(0xBFCFFFFFFD84A062), f64(0x3FC99996A49ACEC3),
          f64(0xBFC5538CCE361AE5), f64(0x3FC1C14B148DC8DC)},
    .c = {f64(0xBFE0000000000007), f64(0x3FD555555554C16C), f64(0xBFCFFFFFFFFDC885), f64(0x3FC99999A2D22D18),
          f64(0xBFC5555561F1E3E6), f64(0x3FC2490AD3E330CB), f64(0xBFBFFFC5BB8BC335), f64(0x3FBCAC65688071E1),
          f64(0xBFB9D43EE94FE2FC)},
    .a = {f64(0x3FF0000000000000), f64(0xBFD5555555555544), f64(0x3FC99999999983A5), f64(0xBFC2492492439D20),
          f64(0x3FBC71C71AF6E0EA), f64(0xBFB745D1552C494F), f64(0x3FB3B1395A5F2E27), f64(0xBFB110FFB64DF596),
          f64(0x3FAE1D1B2D92FE4D), f64(0xBFAAECC3D206C0FE), f64(0x3FA847E55255F2A8), f64(0xBFA5E82C323DAC77),
          f64(0x3FA3789339B37893), f64(0xBFA09D5CE4441758), f64(0x3F9A477637B489E4), f64(0xBF927D6A3E012D8A),
          f64(0x3F862BA3681DFBBD), f64(0xBF75A415D6F36C3B), f64(0x3F604EFB91FB5959), f64(0xBF41A6D1C4A099AD),
          f64(0x3F18472E14E48A9C), f64(0xBEDFBF0A01116E8E)},
};

// M^2 + m^2 = H + L: the heads' squares first, each cross term added with its error.
[[gnu::always_inline]] inline f64x4 zln_la_regular(f64x4 a, f64x4 b) {
    constexpr auto& d = vzln_la_data.d;
    const f64x4 a1 = and_bits(a, complex_mul::split_mask), a2 = a - a1;
    const f64x4 b1 = and_bits(b, complex_mul::split_mask), b2 = b - b1;
    const f64x4 A = a1 * a1, Al = a1 * a2 + a2 * a;
    const f64x4 B = b1 * b1, Bl = b1 * b2 + b2 * b;
    const f64x4 S = A + B, e1 = B - (S - A);
    const f64x4 S2 = S + Al, e2 = Al - (S2 - S);
    const f64x4 H = S2 + Bl, e3 = Bl - (H - S2);
    return ln_of_pair(H, e1 + (e2 + e3), [&](f64x4 r) { return horner(r, d[0], d[1], d[2], d[3], d[4], d[5]); });
}

[[gnu::always_inline]] inline f64x4 zln_la_near(f64x4 a, f64x4 b) {
    constexpr auto& c = vzln_la_data.c;
    const auto [w, lo] = near_unit_pair(a, b);
    return w + (lo + (w * w) * horner(w, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]));
}

// atan2(y, x) from the smaller magnitude over the larger: the quotient through the reciprocal seed and a
// correction to fourth order, the odd polynomial of degree 43 in two chains.
[[gnu::always_inline]] inline f64x4 zln_la_argument(f64x4 y, f64x4 x) {
    constexpr auto& a = vzln_la_data.a;
    const f64x4 ay = abs(y), ax = abs(x);
    const f64x4 c = compare<Cmp::le_oq>(ay, ax);
    const f64x4 num = select(c, ay, negated(ax));
    const f64x4 den = select(c, ax, ay);
    const f64x4 dh = and_bits(den, vdatan2_data.high_word), dl = den - dh;
    const f64x4 y0 = reciprocal_seed(den);
    const f64x4 u = (dh * y0 - 1.0) + dl * y0;
    const f64x4 v = (((u - 1.0) * u + 1.0) * u - 1.0) * u;  // -u + u^2 - u^3 + u^4
    const f64x4 s = num * (y0 + v * y0);
    const f64x4 t = s * s, t2 = t * t;
    const f64x4 odd = horner(t2, a[1], a[3], a[5], a[7], a[9], a[11], a[13], a[15], a[17], a[19], a[21]);
    const f64x4 even = horner(t2, a[0], a[2], a[4], a[6], a[8], a[10], a[12], a[14], a[16], a[18], a[20]);
    const f64x4 theta = s * (odd * t + even) + bandnot(splat<f64x4>(atan2_pi_2), c);
    return atan2_quadrant(theta, y, x);
}

[[gnu::always_inline]] inline Lanes2<f64x4> zln_low(f64x4 x, f64x4 y) {
    const f64x4 in = vector_lanes(x, y);
    const f64x4 ax = band(in, abs(x)), ay = band(in, abs(y));
    const f64x4 a = maximum(ax, ay), b = minimum(ax, ay);
    const f64x4 G = by_path(
        near_unit_lanes(a, b), [&] { return zln_la_regular(a, b); }, [&] { return zln_la_near(a, b); });
    return {.first = 0.5 * G, .second = zln_la_argument(y, x), .special = lane_bits(in) ^ 0xFu};
}

// ---- double, enhanced performance --------------------------------------------------------------------------

constexpr struct {
    double rows[257][2];  // {ln(1 + j/256), 256/(256 + j)}
    double c1, c2, c3;    // ln(1 + t) close to t (c1 + c2 t + c3 t^2) on |t| <= 2^-9
    double b[5];          // log1p(d) close to d + d^2 (b1 + b2 d + ... + b5 d^4) on |d| <= 1/16
    double ln2;
} vzln_ep_data = {
    .rows =
        {
#include "kernels/complex/tables/ln_rows_256.inc"
        },
    .c1 = f64(0x3FEFFFFFFFFFF65D),  // 0.9999999999997261
    .c2 = f64(0xBFE0000180C4E9AD),  // -0.5000007166884665
    .c3 = f64(0x3FD5555856DF3D52),  // 0.33333405002209304
    .b = {f64(0xBFE000000065CC63), f64(0x3FD5555025388A5E), f64(0xBFCFFFF296D2991F), f64(0x3FC9B52E67C4D001),
          f64(0xBFC570ED54C3DECE)},
    .ln2 = f64(0x3FE62E42FEFA39EF),
};

// x^2 + y^2 = 2^e f, f in [1, 2), g = 1 + j/256 with j the top nine fraction bits rounded to eight (ties
// up): ln(x^2 + y^2) = e ln 2 + ln g + ln(1 + (f - g)/g). g is built from j itself, so that it is the row's
// point in every rounding direction.
[[gnu::always_inline]] inline f64x4 zln_ep_regular(f64x4 M, f64x4 m) {
    constexpr auto& k = vzln_ep_data;
    const f64x4 s = m * m + M * M;
    const i32x4 h = high_words(s);
    const f64x4 e = to_f64x4((h >> 20) - 0x3FF);
    const f64x4 f = bor(and_bits(s, 0x000FFFFFFFFFFFFF), splat<f64x4>(1.0));
    const i32x4 j = ((h & 0xFF800) + 0x800) >> 12;
    const f64x4 g = from_high_words(0x3FF00000 + (j << 12));
    const auto [l, r] = gather_pairs(k.rows, j);
    const f64x4 t = (f - g) * r;
    const f64x4 p = ((k.c3 * t + k.c2) * t + k.c1) * t;
    return p + (k.ln2 * e + l);
}

[[gnu::always_inline]] inline f64x4 zln_ep_near(f64x4 M, f64x4 m) {
    constexpr auto& b = vzln_ep_data.b;
    const auto [d, lo] = near_unit_pair(M, m);
    return (horner(d, b[0], b[1], b[2], b[3], b[4]) * (d * d) + lo) + d;
}

// atan2(y, x) from the smaller magnitude over the larger: the quotient through the reciprocal seed y0
// corrected once, y0 + ((d - 1) d) y0 with d = den y0 - 1, and the odd polynomial of degree 19.
[[gnu::always_inline]] inline f64x4 zln_ep_argument(f64x4 y, f64x4 x) {
    const f64x4 ay = abs(y), ax = abs(x);
    const f64x4 c = compare<Cmp::le_oq>(ay, ax);
    const f64x4 num = select(c, ay, negated(ax));
    const f64x4 den = select(c, ax, ay);
    const f64x4 y0 = reciprocal_seed(den);
    const f64x4 d = den * y0 - 1.0;
    const f64x4 q = (y0 + ((d - 1.0) * d) * y0) * num;
    const f64x4 theta = atan_ep_series(q * q) * q + bandnot(splat<f64x4>(atan2_pi_2), c);
    return atan2_quadrant(theta, y, x);
}

[[gnu::always_inline]] inline Lanes2<f64x4> zln_fast(f64x4 x, f64x4 y) {
    const f64x4 in = vector_lanes(x, y);
    const f64x4 ax = band(in, abs(x)), ay = band(in, abs(y));
    const f64x4 M = maximum(ax, ay), m = minimum(ax, ay);
    const f64x4 L = by_path(
        near_unit_lanes(M, m), [&] { return zln_ep_regular(M, m); }, [&] { return zln_ep_near(M, m); });
    return {.first = 0.5 * L, .second = zln_ep_argument(y, x), .special = lane_bits(in) ^ 0xFu};
}

// ---- float -----------------------------------------------------------------------------------------------

// Elements whose parts lie in [2^-125, 2^123): the squares and their sum are normal doubles.
constexpr float range_lo_f = f32(0x01000000), range_hi_f = f32(0x7D000000);

// The parts widened to double, their squares (exact) and s = x^2 + y^2 rounded once, by halves of the pass.
struct Squares {
    f64x4 X[2], Y[2], s[2];
};
[[gnu::always_inline]] inline Squares squares(f32x8 x, f32x8 y) {
    Squares q;
    const f64x4 x0 = widen_lo(x), x1 = widen_hi(x), y0 = widen_lo(y), y1 = widen_hi(y);
    q.X[0] = x0 * x0, q.X[1] = x1 * x1, q.Y[0] = y0 * y0, q.Y[1] = y1 * y1;
    q.s[0] = q.X[0] + q.Y[0], q.s[1] = q.X[1] + q.Y[1];
    return q;
}

// A float lane mask from the masks of two double halves.
[[gnu::always_inline]] inline f32x8 join_masks(f64x4 l, f64x4 h) {
    return join_as<f32x8>(high_words(l), high_words(h));
}

// The near-unit lanes: |s - 1| <= 0.03, or s a NaN.
[[gnu::always_inline]] inline f32x8 near_unit_lanes(const Squares& q) {
    const f64x4 w = splat<f64x4>(f64(0x3F9EB851EB851EB8));  // 0.03
    return join_masks(compare<Cmp::ngt_uq>(abs(q.s[0] - 1.0), w), compare<Cmp::ngt_uq>(abs(q.s[1] - 1.0), w));
}

// The high- and low-accuracy regular path: s = 2^k m, m in [1, 2); j = the top seven fraction bits of m plus
// one, halved; rcp_j is 1/(1 + j/64) to 8 bits, so that rcp_j m_h - 1 is exact for m_h, m to 8 fraction
// bits; ln m = -ln rcp_j + ln(1 + r), r = rcp_j m - 1 below 0.0094, by the Taylor polynomial of degree 4.
constexpr struct {
    float rows[65][3];  // {hi, lo, rcp}
    float e2, e3, e4;
    float ln2_hi, ln2_lo;
} vcln_data = {
    .rows =
        {
#include "kernels/complex/tables/ln_rows_f.inc"
        },
    .e2 = f32(0xBF000000),      // -0.5
    .e3 = f32(0x3EAAAAAB),      // 0.333333343
    .e4 = f32(0xBE800000),      // -0.25
    .ln2_hi = f32(0x3F314000),  // 0.6923828125, a multiple of 2^-10
    .ln2_lo = f32(0x3A485FDF),  // ln 2 - ln2_hi, rounded
};

[[gnu::always_inline]] inline f32x8 cln_regular(const Squares& q) {
    constexpr auto& k = vcln_data;
    i32x4 j[2];
    f32x4 K[2], Mh[2], Ml[2];
    for (int i = 0; i < 2; ++i) {
        const i32x4 h = high_words(q.s[i]);
        K[i] = to_f32x4((h >> 20) - 0x3FF);
        j[i] = 3 * (((h & 0x000FE000) + 0x00002000) >> 14);
        const f64x4 m = bor(and_bits(q.s[i], 0x000FFFFFFFFFFFFF), splat<f64x4>(1.0));
        const f64x4 mh = and_bits(m, 0xFFFFF00000000000);  // to a multiple of 2^-8
        Mh[i] = narrow(mh), Ml[i] = narrow(m - mh);
    }
    const f32x8 kf = join(K[0], K[1]), mh = join(Mh[0], Mh[1]), ml = join(Ml[0], Ml[1]);
    const f32x8 nlhi = gather(&k.rows[0][0], j[0], j[1]);
    const f32x8 nllo = gather(&k.rows[0][1], j[0], j[1]);
    const f32x8 rcp = gather(&k.rows[0][2], j[0], j[1]);
    const f32x8 rh = mh * rcp - 1.0f;  // exact
    const f32x8 rl = rcp * ml;
    const f32x8 r = rh + rl;
    const f32x8 P = ((k.e4 * r + k.e3) * r + k.e2) * (r * r);
    const f32x8 Th = kf * k.ln2_hi + (rh + nlhi);  // exact
    const f32x8 Tl = (P + (kf * k.ln2_lo + nllo)) + rl;
    return Tl + Th;
}

// s - 1 = (max(x^2, y^2) - 1) + min(x^2, y^2) in double: the larger square minus one is exact near 1.
[[gnu::always_inline]] inline f64x4 less_one(const Squares& q, int i) {
    return (maximum(q.X[i], q.Y[i]) - 1.0) + minimum(q.X[i], q.Y[i]);
}

// ---- float, high accuracy ----------------------------------------------------------------------------------

constexpr struct {
    double c1, c2, c3, c4;  // log1p(D) close to D (c1 + c2 D + c3 D^2 + c4 D^3) on |D| <= 0.03
} vcln_ha_near = {
    .c1 = f64(0x3FEFFFFFF513801B),  // 0.9999999796527875
    .c2 = f64(0xBFDFFFFFD7F0886A),  // -0.4999999626908279
    .c3 = f64(0x3FD5584A45EEEF6F),  // 0.3335138018553527
    .c4 = f64(0xBFD002F5040E29D7),  // -0.25018048664119646
};

[[gnu::always_inline]] inline f32x8 cln_ha_near(const Squares& q) {
    constexpr auto& c = vcln_ha_near;
    f64x4 L[2];
    for (int i = 0; i < 2; ++i) {
        const f64x4 D = less_one(q, i);
        L[i] = (((c.c4 * D + c.c3) * D + c.c2) * D + c.c1) * D;
    }
    return narrow(L[0], L[1]);
}

// atan2(y, x) about the centres 0, 0.5, 1, 2 and infinity of the float arctangent: the reduced quotient in
// double from the estimate e of 1/den, refined as e ((2 - d)(((2 - d) - d) + d^2)) with d = e den, its head
// of 24 bits and its rest as floats, and the odd polynomial of degree 9 in two terms of t^4 and t^2.
// Parts both below 2^-60 are first scaled by 2^64, which leaves the arctangent as it is: a numerator |y| -
// c|x| that cancels to a subnormal is then normal, and is not flushed to zero. Round-to-nearest forms it
// exactly at either scale, and rounds the other sums and products alike.
[[gnu::always_inline]] inline f32x8 cln_ha_argument(f32x8 y_in, f32x8 x_in) {
    constexpr auto& k = vsatan_data;
    const f32x8 tiny = compare<Cmp::lt_oq>(maximum(abs(x_in), abs(y_in)), splat<f32x8>(f32(0x21800000)));  // 2^-60
    f32x8 y = y_in, x = x_in;
    if (lane_bits(tiny)) [[unlikely]] {
        const f32x8 scale = select(tiny, splat<f32x8>(f32(0x5F800000)), splat<f32x8>(1.0f));  // 2^64
        y = y_in * scale, x = x_in * scale;
    }
    const auto [num, den, base_hi, base_lo] = satan2_reduce_high(y, x);

    const f32x8 estimate = approx_reciprocal(den);
    f32x4 head[2], rest[2];
    for (int h = 0; h < 2; ++h) {
        const f64x4 e = widen(h == 0 ? lo(estimate) : hi(estimate));
        const f64x4 d = e * widen(h == 0 ? lo(den) : hi(den));  // exact
        const f64x4 q = widen(h == 0 ? lo(num) : hi(num)) * (e * ((2.0 - d) * (((2.0 - d) - d) + d * d)));
        const f64x4 qh = and_bits(q, k.split);
        head[h] = narrow(qh);
        rest[h] = narrow(q - qh);
    }
    const f32x8 qh = join(head[0], head[1]), ql = join(rest[0], rest[1]);
    const f32x8 t2 = qh * qh, t4 = t2 * t2;
    const f32x8 Q = (k.c4 * t4 + k.c2) * t4 + (k.c3 * t4 + k.c1) * t2;

    // For negative x, (pi_hi + pi_lo) - atan(|y|/|x|), the low parts added first.
    const f32x8 negative = compare<Cmp::lt_oq>(x, f32x8{});
    const f32x8 lo0 = bxor(band(negative, splat<f32x8>(vsatan2_data.pi_lo)), sign_of(x));
    const f32x8 a = (((lo0 + (base_lo + ql)) + Q * qh) + qh) + base_hi;
    const f32x8 s = bor(a, sign_of(x)) + band(negative, splat<f32x8>(vsatan2_data.pi_hi));
    return copy_sign(s, y);  // by replacement: a zero sum of zeros is -0 when rounding down
}

// The special lanes of the float kernels: those with a part outside [2^-125, 2^123) and, with
// `tiny_apart`, those whose angle lies below 2^-125, zeros among them. That is for calls that round in a
// direction or read subnormal operands as zero (tiny_angle_modes). Rounding in a direction, the vector
// steps round an angle's quotient and its terms each in that direction before the sign goes on, a unit of
// the least subnormal apiece, and a quotient below half of it rounds to zero or to that unit whatever the
// sign: -2^-160 would come out as -0 rounding down and as -2^-148 rounding up. Under denormals-are-zero a
// subnormal quotient is read as zero by the next step: 1.5 2^-149 would come out as 0. The handler's
// extended-precision logarithm rounds each part once, with its sign. In the vector lanes the angle is never
// zero exactly: |y|/|x| >= 2^-248 there.
constexpr std::uint32_t tiny_angle_modes = sse_rounding | sse_denormals_are_zero;
template <bool tiny_apart>
[[gnu::always_inline]] inline unsigned cln_special(f32x8 x, f32x8 y, f32x8 angle) {
    const f32x8 in = within(x, y, range_lo_f, range_hi_f);
    if constexpr (tiny_apart) {
        const f32x8 tiny = compare<Cmp::lt_oq>(abs(angle), splat<f32x8>(f32(0x01000000)));  // 2^-125
        return lane_bits(bandnot(in, tiny)) ^ 0xFFu;
    }
    return lane_bits(in) ^ 0xFFu;
}

template <bool tiny_apart>
[[gnu::always_inline]] inline Lanes2<f32x8> cln_high(f32x8 x, f32x8 y) {
    const Squares q = squares(x, y);
    const f32x8 L = by_path(
        near_unit_lanes(q), [&] { return cln_regular(q); }, [&] { return cln_ha_near(q); });
    Lanes2<f32x8> r = {.first = 0.5f * L, .second = cln_ha_argument(y, x)};
    r.special = cln_special<tiny_apart>(x, y, r.second);
    return r;
}

// ---- float, low accuracy -----------------------------------------------------------------------------------

constexpr struct {
    float f2, f3, f4;  // log1p(d) close to d (1 + f2 d + f3 d^2 + f4 d^3) on |d| <= 0.03
} vcln_la_near = {
    .f2 = f32(0xBEFFFFFF),  // -0.49999997
    .f3 = f32(0x3EAAC252),  // 0.333513796
    .f4 = f32(0xBE8017A8),  // -0.250180483
};

[[gnu::always_inline]] inline f32x8 cln_la_near(const Squares& q) {
    constexpr auto& c = vcln_la_near;
    const f32x8 d = narrow(less_one(q, 0), less_one(q, 1));
    return d * horner(d, 1.0f, c.f2, c.f3, c.f4);
}

// atan2(y, x) from the smaller magnitude over the larger, the quotient by division with the numerator's
// sign (-|x|/|y| rounds as a negative number in a directed rounding), and the odd polynomial of degree 17
// in two chains of t^2.
[[gnu::always_inline]] inline f32x8 cln_la_argument(f32x8 y, f32x8 x) {
    constexpr auto& k = vsatan_la_data;
    const f32x8 ay = abs(y), ax = abs(x);
    const f32x8 c = compare<Cmp::le_oq>(ay, ax);
    const f32x8 num = select(c, ay, negated(ax));
    const f32x8 den = select(c, ax, ay);
    const f32x8 s = num / den;
    const f32x8 t = s * s, t2 = t * t;
    const f32x8 Go = horner(t2, k.c[0], k.c[2], k.c[4], k.c[6]);
    const f32x8 Ge = horner(t2, 1.0f, k.c[1], k.c[3], k.c[5], k.c[7]);
    const f32x8 theta = s * (Go * t + Ge) + bandnot(splat<f32x8>(k.pi_2), c);
    const f32x8 folded = bor(theta, sign_of(x)) + band(compare<Cmp::le_oq>(x, f32x8{}), splat<f32x8>(atan2_pi_f));
    return bor(folded, sign_of(y));
}

template <bool tiny_apart>
[[gnu::always_inline]] inline Lanes2<f32x8> cln_low(f32x8 x, f32x8 y) {
    const Squares q = squares(x, y);
    const f32x8 L = by_path(
        near_unit_lanes(q), [&] { return cln_regular(q); }, [&] { return cln_la_near(q); });
    Lanes2<f32x8> r = {.first = 0.5f * L, .second = cln_la_argument(y, x)};
    r.special = cln_special<tiny_apart>(x, y, r.second);
    return r;
}

// ---- float, enhanced performance ---------------------------------------------------------------------------

// No table: s = 2^k F with F = 1 plus the top 20 fraction bits of s, halved (and k one larger) from
// sqrt(2) on, so that t = F - 1 lies in [-0.293, 0.415]; ln F by a polynomial of degree 5 in t.
constexpr struct {
    float d1, d2, d3, d4, d5;  // ln(1 + t) close to t (d1 + d2 t + ... + d5 t^4)
    float g1, g2;              // log1p(d) close to d (g1 + g2 d) on |d| <= 0.03
    float ln2;
    float k_bias;  // 2^23 + 1023: the float of bits 0x4B000000 | n, less it, is n - 1023
} vcln_ep_data = {
    .d1 = f32(0x3F7FFD83),      // 0.999962032
    .d2 = f32(0xBEFFACF8),      // -0.499366522
    .d3 = f32(0x3EAC4F2A),      // 0.336541474
    .d4 = f32(0xBE8B912B),      // -0.272591919
    .d5 = f32(0x3E3623C0),      // 0.17787075
    .g1 = f32(0x3F8004ED),      // 1.00015032
    .g2 = f32(0xBF0009DB),      // -0.500150383
    .ln2 = f32(0x3F317218),     // 0.693147182
    .k_bias = f32(0x4B0003FF),  // 8389631
};

[[gnu::always_inline]] inline f32x8 cln_ep_regular(const Squares& q) {
    constexpr auto& k = vcln_ep_data;
    f32x4 F[2], K[2];
    for (int i = 0; i < 2; ++i) {
        const i32x4 h = high_words(q.s[i]);
        const i32x4 c = ((h & 0x000FFFFF) + 0x95F61) & 0x00100000;  // set from 1 + fraction >= 1.4142141
        F[i] = as<f32x4>(((h & 0x000FFFFF) | (0x07F00000 - c)) << 3);
        K[i] = as<f32x4>((((as<u32x4>(h) & 0xFFF00000u) + as<u32x4>(c)) >> 20) | 0x4B000000u) - k.k_bias;
    }
    const f32x8 t = join(F[0], F[1]) - 1.0f, kf = join(K[0], K[1]);
    const f32x8 p = ((((k.d5 * t + k.d4) * t + k.d3) * t + k.d2) * t + k.d1) * t;
    return p + kf * k.ln2;
}

[[gnu::always_inline]] inline f32x8 cln_ep_near(const Squares& q) {
    constexpr auto& k = vcln_ep_data;
    const f32x8 d = narrow(less_one(q, 0), less_one(q, 1));
    return (k.g2 * d + k.g1) * d;
}

template <bool tiny_apart>
[[gnu::always_inline]] inline Lanes2<f32x8> cln_fast(f32x8 x, f32x8 y) {
    const Squares q = squares(x, y);
    const f32x8 L = by_path(
        near_unit_lanes(q), [&] { return cln_ep_regular(q); }, [&] { return cln_ep_near(q); });
    Lanes2<f32x8> r = {.first = 0.5f * L, .second = satan2_fast(y, x).value};
    r.special = cln_special<tiny_apart>(x, y, r.second);
    return r;
}

// Passes of eight, then single elements; the extended-precision routine needs the x87 at 64-bit precision.
constexpr ComplexParams ln_params = {.per_pass = 8, .x87 = X87::precision64};

}  // namespace

extern "C" {

ZeqStatus own_zeqs_zLn_J7LAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return complex_loop<zln_low, vzln_cout_rare, ln_params>(complex_source(src, dst), len);
}
ZeqStatus own_zeqs_zLn_J7HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return complex_loop<zln_high, vzln_cout_rare, ln_params>(complex_source(src, dst), len);
}
ZeqStatus own_zeqs_zLn_J7EPnnn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return complex_loop<zln_fast, vzln_cout_rare, ln_params>(complex_source(src, dst), len);
}

ZeqStatus own_zeqs_cLn_J7LAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return complex_loop_by_modes<cln_low<false>, cln_low<true>, tiny_angle_modes, vcln_cout_rare, ln_params>(
        complex_source(src, dst), len);
}
ZeqStatus own_zeqs_cLn_J7HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return complex_loop_by_modes<cln_high<false>, cln_high<true>, tiny_angle_modes, vcln_cout_rare, ln_params>(
        complex_source(src, dst), len);
}
ZeqStatus own_zeqs_cLn_J7EPnnn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return complex_loop_by_modes<cln_fast<false>, cln_fast<true>, tiny_angle_modes, vcln_cout_rare, ln_params>(
        complex_source(src, dst), len);
}

}  // extern "C"

}  // namespace zeq
