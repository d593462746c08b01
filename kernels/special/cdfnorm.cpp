// Phi(x), the standard normal distribution function, of real arrays.
//
// With Q(y) = 1 - Phi(y) the upper tail and phi the density, a table holds Q(x0) and phi(x0), scaled by a
// power of two that keeps them normal down to the smallest results, on a grid x0 = j h; with d = |x| - x0
//   Q(x0 + d) = Q(x0) - phi(x0) (integral of e^(-x0 t - t^2/2) over [0, d]),
// the integral expanded in u = x0 d and d^2 (its part without t^2 is d (1 - e^(-u))/u). Then
// Phi(x) = Q(|x|) for negative x and 1 - Q(|x|) for positive x, both as (V + C0) S with a signed offset and
// scale, so that the only rounding into the subnormal range is the last product. High accuracy keeps Q(x0)
// as a truncated value with a nine-bit (six-bit for float) correction packed beside the density.
//
// Arguments at or below the point where Phi falls below half the least subnormal, and NaNs, go to the
// handlers: a scalar procedure in double and double-double arithmetic, complete for every argument.
#include "kernels/frame/vector_frame.h"
#include "kernels/special/bits.h"

namespace zeq {

namespace {

// ---- the scalar procedure ---------------------------------------------------------------------------------

// Row k, for 2^(k/4) - 1 <= |x| < 2^((k+1)/4) - 1: {-c_k, z^0 to z^5 as pairs (hi, lo), z^6 to z^15}, a
// polynomial in z = |x| - c_k of Q(|x|) in rows 0 to 5 and of Q(|x|) e^(x^2/2) in rows 6 to 21.
constexpr double cdfnorm_rows[22][23] = {
#include "kernels/special/tables/cdfnorm_rows.inc"
};
// Row j: {2^(j/64) truncated to 26 significant bits, the rest rounded}.
constexpr double exp2_64_split[64][2] = {
#include "kernels/special/tables/exp2_64_split.inc"
};

struct CdfNormRare {
    const double (*rows)[23];
    double A2, A3, A4, A5, A6;
    const double (*powers)[2];
    double L1, L2, inverse_step, unscale, shifter, splitter, tiny;
    double lower, deep_subnormal, subnormal, upper;
};

constexpr CdfNormRare _hovdCdfNormHATab = {
    .rows = cdfnorm_rows,
    .A2 = f64(0x3FE0000000000000),  // 0.5
    .A3 = f64(0x3FC55555555548F8),  // 0.16666666666657881
    .A4 = f64(0x3FA5555555558FCC),  // 0.041666666666770519
    .A5 = f64(0x3F8111123AAF20D3),  // 0.0083333419951404971
    .A6 = f64(0x3F56C16A1C2A3FFD),  // 0.0013888870459233254
    .powers = exp2_64_split,
    .L1 = f64(0x3F862E42FEFA0000),              // ln2/64, high part, low 17 bits zero
    .L2 = f64(0x3D1CF79ABC9E3B3A),              // ln2/64, low part
    .inverse_step = f64(0x40571547652B82FE),    // 64/ln2
    .unscale = f64(0x3370000000000000),         // 2^-200
    .shifter = f64(0x4338000000000000),         // 1.5 x 2^52
    .splitter = f64(0x41A0000002000000),        // 2^27 + 1
    .tiny = f64(0x0010000000000001),            // its square underflows to 0
    .lower = f64(0xC0433E21DC3F3BD7),           // -38.485408335567335: Phi = 2^-1075
    .deep_subnormal = f64(0xC042DEC104973DDC),  // -37.74026543984266: Phi = 2^-1034
    .subnormal = f64(0xC042C27B05BF1A0B),       // -37.5193793471445: Phi = 2^-1022
    .upper = f64(0x402095B059D67C4C),           // 8.2923610758135951: Q = 2^-54
};

// The same procedure with the float bounds.
constexpr CdfNormRare _joldCdfNormHATab = [] {
    CdfNormRare t = _hovdCdfNormHATab;
    t.lower = f64(0xC02C572280000000);  // -14.170185089111328: Phi just above 2^-150
    t.upper = f64(0x4015AE1000000000);  // 5.41998291015625: Q just above 2^-25
    return t;
}();

[[gnu::always_inline]] inline int biased_exponent(double v) {
    return int(bits_of(v) >> 52 & 0x7FF);
}
[[gnu::always_inline]] inline double power_of_two(int biased) {
    return f64(std::uint64_t(biased & 0x7FF) << 52);
}

// Q(|x|) = g (Gh + Gl), for finite x with 2^-70 <= |x| and Q(|x|) within the range of the bounds.
struct Tail {
    double Gh, Gl, g;
    int M;
};

Tail upper_tail(double x, const CdfNormRare& t) {
    const double a = x < 0 ? -x : x;
    const double s1 = a + 1.0;
    const int k = biased_exponent((s1 * s1) * (s1 * s1)) - 1023;
    const double* r = t.rows[k];
    // z = a - c_k as a pair.
    const double zh = a + r[0];
    const double e = a - zh;
    const double zl = (e + r[0]) + (a - (zh + e));
    double p = r[22];
    for (int i = 21; i >= 13; --i) p = p * zh + r[i];
    const double pz = p * zh;
    const auto [zhh, zhl] = split(zh, t.splitter);
    const double zl2 = zhl + zl;
    double Sh = pz + r[11];
    double Sl = (pz + (r[11] - Sh)) + r[12];
    for (int i = 9; i >= 1; i -= 2) {
        const auto [Shh, Shl] = split(Sh, t.splitter);
        const double Sl2 = Shl + Sl;
        const double m = Shh * zhh;
        const double c = zhh * Sl2 + (Sl2 * zl2 + Shh * zl2);
        const double Th = m + r[i];
        Sl = ((m + (r[i] - Th)) + c) + r[i + 1];
        Sh = Th;
    }
    const double Rh = Sl + Sh;
    const double Rl = Sl + (Sh - Rh);
    if (k <= 5) return {Rh, Rl, 1.0, 0};

    // Rows 6 to 21 hold Q e^(x^2/2): multiply by e^(-x^2/2) = 2^M 2^(j/64) e^w, carried in pairs.
    const auto [Rhh, Rhl] = split(Rh, t.splitter);
    const double Rl2 = Rl + Rhl;
    const auto [xh, xl] = split(x, t.splitter);
    const double q = (xl * xl + xl * xh) + xl * xh;
    const double eh = (xh * xh) * -0.5;  // exact
    const double el = q * -0.5;
    const double tN = round_nearest(eh * t.inverse_step) + t.shifter;  // N in the low bits, in every direction
    const auto N = std::int32_t(std::uint32_t(bits_of(tN)));
    const int j = N & 63, M = N >> 6;
    const double fN = tN - t.shifter;
    const double rr = eh - fN * t.L1;  // exact
    const double cr = (0.0 - fN) * t.L2;
    const double t1 = rr + cr;
    const double e1 = rr - t1;
    const double t1l = (cr + e1) + (rr - (t1 + e1));
    const double w = el + t1;
    const double e2 = t1 - w;
    const double t2l = (el + e2) + (t1 - (w + e2));
    const double wl = t2l + t1l;
    double pp = (((t.A6 * w + t.A5) * w + t.A4) * w + t.A3) * w + t.A2;
    pp = (pp * w) * w;
    const double Eh = pp + w;
    const double El = w + (pp - Eh);
    const auto [Ehh, Ehl] = split(Eh, t.splitter);
    const double El2 = (Ehl + El) + wl;  // e^(w + wl) - 1 = Eh + El2
    const double hi = t.powers[j][0], lo = t.powers[j][1];
    const double hE = hi * Ehh;
    const double c = (El2 * lo + hi * El2) + Ehh * lo;
    const double Fh = hE + hi;
    const double f1 = hE - Fh;
    const double Fl1 = (f1 + hi) + (hE - (Fh + f1));
    const double Fl = c + (Fl1 + lo);
    const auto [Fhh, Fhl] = split(Fh, t.splitter);
    const double Fl2 = Fhl + Fl;
    return {Fhh * Rhh, Rl2 * Fhh + (Fl2 * Rl2 + Fl2 * Rhh), power_of_two(M + 1023), M};
}

// 1 - g (Gh + Gl), summed in pairs and rounded once.
[[gnu::always_inline]] inline double one_less(const Tail& q) {
    const double hs = q.Gh * q.g, ls = q.Gl * q.g;
    const double A = (0.0 - hs) + 1.0;
    const double Al = (0.0 - hs) + (1.0 - A);
    const double B = (0.0 - ls) + A;
    const double e3 = A - B;
    const double Bl = ((0.0 - ls) + e3) + (A - (B + e3));
    return B + (Bl + Al);
}

ZeqStatus vdcdfnorm_cout_rare(const double* px, double* result) {
    constexpr auto& t = _hovdCdfNormHATab;
    const double x = *px;
    const int ex = biased_exponent(x);
    if (ex == 0x7FF) {
        *result = x != x ? x * x : x > 0 ? 1.0 : 0.0;
        return ok;
    }
    if (ex < 953) {  // |x| < 2^-70
        *result = 0.5 + x;
        return ok;
    }
    if (!(t.upper >= x)) {
        *result = 1.0 - opaque(t.tiny);
        return ok;
    }
    if (!(x >= t.lower)) {
        *result = opaque(t.tiny) * t.tiny;
        return underflow;
    }
    const Tail q = upper_tail(x, t);
    if (!(x < 0)) {
        *result = one_less(q);
    } else if (!(x < t.subnormal)) {
        *result = (q.Gl + q.Gh) * q.g;
    } else {
        // A subnormal result: scaled up by 2^200, summed, and rounded once on the way down.
        const double g2 = power_of_two(q.M + 1023 + 200);
        const double H = q.Gh * g2, L = q.Gl * g2;
        if (x < t.deep_subnormal) {
            const double v = (L + H) * t.unscale;
            *result = v + opaque(v) * v;  // the square only raises the underflow
        } else {
            const double S = L + H;
            const double Lp = L + (H - S);
            const auto [Sh, Sl] = split(S, t.splitter);
            *result = Sh * t.unscale + (Sl + Lp) * t.unscale;
        }
    }
    return ok;
}

ZeqStatus vscdfnorm_cout_rare(const float* px, float* result) {
    constexpr auto& t = _joldCdfNormHATab;
    const float x = *px;
    if ((bits_of(x) & 0x7F800000) == 0x7F800000) {
        *result = x != x ? x * x : x > 0 ? 1.0f : 0.0f;
        return ok;
    }
    const double X = x;
    if (biased_exponent(X) < 953) {
        *result = float(X + 0.5);
        return ok;
    }
    if (!(t.upper >= X)) {
        *result = float(1.0 - opaque(t.tiny));
        return ok;
    }
    if (!(X >= t.lower)) {
        *result = float(opaque(t.tiny) * t.tiny);
        return underflow;
    }
    const Tail q = upper_tail(X, t);
    *result = float(!(X < 0) ? one_less(q) : (q.Gl + q.Gh) * q.g);
    return ok;
}

// ---- double -----------------------------------------------------------------------------------------------

// Row j, x0 = j/128: {A = 2^128 Q(x0) truncated; W = K in bits 55-63, the exponent of F above A's plus one in
// bits 52-54, the mantissa of F = 2^128 phi(x0) below}, with 2^128 Q(x0) close to A + K F 2^-61. W is a
// pattern, not a number.
constexpr double cdfnorm_128_packed[4928][2] = {
#include "kernels/special/tables/cdfnorm_128_packed.inc"
};
// Row j: {2^128 Q(x0), 2^128 phi(x0)}, x0 = j/128 and x0 = j/64; the last rows zero.
constexpr double cdfnorm_128[4928][2] = {
#include "kernels/special/tables/cdfnorm_128.inc"
};
constexpr double cdfnorm_64[2465][2] = {
#include "kernels/special/tables/cdfnorm_64.inc"
};

// The frame of every level: the node, the offset d and the signed result from 2^128 Q(|x|).
constexpr struct {
    double sign, least, offset, bound;
} vdcdfnorm_common = {
    .sign = f64(0x8000000000000000),
    .least = f64(0x37F0000000000000),   // 2^-128: the least nonzero |x| in d, and the magnitude of the scale
    .offset = f64(0xC7F0000000000000),  // -2^128
    .bound = f64(0xC0433E21DC3F3BD7),   // -38.485408335567335: Phi = 2^-1075
};

struct Node {
    f64x4 x0, d, u, d2, row_source;
};

template <std::uint64_t clamp, std::uint64_t shifter>
[[gnu::always_inline]] inline Node node_of(f64x4 x) {
    constexpr auto& c = vdcdfnorm_common;
    const f64x4 y = minimum(abs(x), splat<f64x4>(f64(clamp)));  // a NaN gives the clamp
    const f64x4 T = shifted_nearest(y, f64(shifter));           // the nearest node, in every rounding direction
    const f64x4 x0 = T - f64(shifter);
    const f64x4 d = node_offset(y, x0, splat<f64x4>(c.least));
    return {x0, d, x0 * d, d * d, T};
}

// Phi(x) from V = 2^128 Q(|x|): (V + C0) S, C0 = 0 and S = 2^-128 for negative x, C0 = -2^128 and
// S = -2^-128 for positive x.
[[gnu::always_inline]] inline Lanes<f64x4> signed_result(f64x4 x, f64x4 V) {
    constexpr auto& c = vdcdfnorm_common;
    const f64x4 sigma = bandnot(splat<f64x4>(c.sign), x);  // the sign of -x
    // Chosen, not made by a difference: offset - offset would be the -0 that rounding down gives, and a
    // zero V would carry it into a negative zero result.
    const f64x4 C0 = select(sigma, splat<f64x4>(c.offset), f64x4{});
    const f64x4 S = bor(splat<f64x4>(c.least), sigma);
    return {.value = (V + C0) * S, .special = lane_bits(compare<Cmp::ngt_uq>(x, splat<f64x4>(c.bound)))};
}

constexpr struct {
    double g8, g7, g6, g5, g4, g3, g2, g1, g0;
    double r5, r4, r3, r2, r1, r0;
    double p4, p3, p2, p1, p0, e1, e0, w2, w0;
    double field, exponent, less_one, slope_high, correction_base;
} vdcdfnorm_ha = {
    .g8 = f64(0x3E5AEC468D02A083),               // 2.5073952525948113e-08
    .g7 = f64(0xBE9282607C399DBF),               // -2.758098356148715e-07
    .g6 = f64(0x3EC71DE30B781626),               // 2.7557308290872694e-06
    .g5 = f64(0xBEFA019F74E36970),               // -2.4801577915714438e-05
    .g4 = f64(0x3F2A01A01A0F4F8C),               // 0.00019841269843700845
    .g3 = f64(0xBF56C16C16CC1D1D),               // -0.0013888888890408243
    .g2 = f64(0x3F8111111111108F),               // 0.008333333333333108
    .g1 = f64(0xBFA55555555554D9),               // -0.041666666666665804
    .g0 = f64(0x3FC5555555555555),               // 1/6
    .r5 = f64(0x3EE4D516D3DB4588),               // 9.933652673240934e-06
    .r4 = f64(0xBF144103D0FA9378),               // -7.726274292936357e-05
    .r3 = f64(0x3F41110FFD4FA97F),               // 0.0005208328317370252
    .r2 = f64(0xBF6861848A3AC063),               // -0.0029761875792573707
    .r1 = f64(0x3F8C71C71CB27AB6),               // 0.013888888896244605
    .r0 = f64(0xBFA9999999D359A6),               // -0.050000000026261746
    .p4 = f64(0x3F430107685FC1EF),               // 0.0005799566431488582
    .p3 = f64(0xBF6561B8921C8BC7),               // -0.0026100735566542996
    .p2 = f64(0x3F824921081BABF0),               // 0.008928545055331555
    .p1 = f64(0xBF955550D7299C73),               // -0.020833266384582005
    .p0 = f64(0x3F9999999B2E0D33),               // 0.025000000091961638
    .e1 = f64(0x3F65766603986421),               // 0.0026199333631322795
    .e0 = f64(0xBF6898A47706CFA8),               // -0.0030024730878838897
    .w2 = f64(0x3FBFFFFFFFFFF778),               // 0.12499999999996969
    .w0 = f64(0xBFC5555555555019),               // -0.16666666666662946
    .field = f64(0x007FFFFFFFFFFFFF),            // F's exponent offset and mantissa in W
    .exponent = f64(0x7FF0000000000000),         // A's exponent, to add back
    .less_one = f64(0xFFF0000000000000),         // -0x0010000000000000 as a wrapping sum: the offset's one
    .slope_high = f64(0xFFFFF80000000000),       // sign, exponent and 9 fraction bits: d Fh is exact
    .correction_base = f64(0x3F60000000000000),  // 2^-9: K 2^-61 = (2^-9 with K in its low bits) - 2^-9
};

[[gnu::always_inline]] inline Lanes<f64x4> cdfnorm_high(f64x4 x) {
    constexpr auto& c = vdcdfnorm_ha;
    const auto [x0, d, u, d2, T] = node_of<0x40433F0000000000, 0x42C0000000000000>(x);  // 38.4921875, 2^45
    const auto [A, Wd] = gather_pairs(cdfnorm_128_packed, low_bits<13>(T));
    const f64x4 G = horner(u, c.g0, c.g1, c.g2, c.g3, c.g4, c.g5, c.g6, c.g7, c.g8);
    const f64x4 R = horner(u, c.r0, c.r1, c.r2, c.r3, c.r4, c.r5);
    const f64x4 P = horner(u, c.p0, c.p1, c.p2, c.p3, c.p4);
    const f64x4 E = c.e1 * u + c.e0;
    const f64x4 W = (R * u + c.w2) * u + (d2 * (d2 * E + P) + c.w0);
    const f64x4 F = add_patterns(add_patterns(band(Wd, splat<f64x4>(c.field)), band(A, splat<f64x4>(c.exponent))),
                                 splat<f64x4>(c.less_one));
    const f64x4 L = bor(shift_right<55>(Wd), splat<f64x4>(c.correction_base)) - c.correction_base;
    const f64x4 Fh = band(F, splat<f64x4>(c.slope_high));
    const f64x4 Fl = F - Fh;
    const f64x4 t = (u * u) * G - u * 0.5;
    const f64x4 s3 = W * (d2 * d) - L;
    const f64x4 tau = t * d + s3;
    const f64x4 p = d * Fh;
    const f64x4 h = A - p;
    const f64x4 r = p - (A - h);  // the rounding error of h
    return signed_result(x, h - ((tau * F + d * Fl) + r));
}

constexpr struct {
    double g7, g6, g5, g4, g3, g2, g1, g0;
    double r6, r5, r4, r3, r2, r1;
    double p3, p2, p1, p0, w0;
} vdcdfnorm_la = {
    .g7 = f64(0xBE9282C89A04C65F),  // -2.7583350893914007e-07
    .g6 = f64(0x3EC72360BAC04E70),  // 2.7582877546535433e-06
    .g5 = f64(0xBEFA019F4F234617),  // -2.4801575769844717e-05
    .g4 = f64(0x3F2A019F5AEED25F),  // 0.00019841261152255243
    .g3 = f64(0xBF56C16C16D06420),  // -0.0013888888891016096
    .g2 = f64(0x3F811111111AB082),  // 0.008333333334427321
    .g1 = f64(0xBFA555555555548A),  // -0.041666666666665256
    .g0 = f64(0x3FC55555555554CF),  // 0.16666666666666294
    .r6 = f64(0xBF1441DF86900A46),  // -7.727553169448965e-05
    .r5 = f64(0x3F4117ABF1FEA28C),  // 0.000521620710050534
    .r4 = f64(0xBF68618412BC79EC),  // -0.002976186709829456
    .r3 = f64(0x3F8C71C4B73B20B6),  // 0.013888871042027833
    .r2 = f64(0xBFA9999999F3D838),  // -0.050000000041038495
    .r1 = f64(0x3FC0000000379730),  // 0.12500000010111867
    .p3 = f64(0xBF656433674BA5C2),  // -0.0026112560247965886
    .p2 = f64(0x3F8256E8E6045CDF),  // 0.008954829711497357
    .p1 = f64(0xBF95554E249FF4A7),  // -0.020833226189996747
    .p0 = f64(0x3F99998F9D0729DA),  // 0.024999851187922896
    .w0 = f64(0xBFC5555555554ADD),  // -0.16666666666659227
};

[[gnu::always_inline]] inline Lanes<f64x4> cdfnorm_low(f64x4 x) {
    constexpr auto& c = vdcdfnorm_la;
    const auto [x0, d, u, d2, T] = node_of<0x40433F0000000000, 0x42C0000000000000>(x);  // 38.4921875, 2^45
    const auto [A, B] = gather_pairs(cdfnorm_128, low_bits<13>(T));
    const f64x4 G = horner(u, c.g0, c.g1, c.g2, c.g3, c.g4, c.g5, c.g6, c.g7);
    const f64x4 R = horner(u, c.r1, c.r2, c.r3, c.r4, c.r5, c.r6) * u;
    const f64x4 P = horner(u, c.p0, c.p1, c.p2, c.p3);
    const f64x4 W = R + (d2 * P + c.w0);
    const f64x4 z = G * (u * u) + (W * d2 - u * 0.5);
    const f64x4 b = B * d;
    return signed_result(x, A - (z * b + b));
}

constexpr struct {
    double g5, g4, g3, g2, g1, g0, r3, r2, r1, r0, half;
} vdcdfnorm_ep = {
    .g5 = f64(0xBEFA1FDD30652EA1),    // -2.4914234950031343e-05
    .g4 = f64(0x3F2A1F05F5094FB6),    // 0.00019928882331276897
    .g3 = f64(0xBF56C15C3DA087D4),    // -0.0013888741291414501
    .g2 = f64(0x3F8111066671A484),    // 0.008333253861751773
    .g1 = f64(0xBFA555555ADC4EA0),    // -0.04166666731012225
    .g0 = f64(0x3FC555555933BC54),    // 0.166666668468198
    .r3 = f64(0x3F8CBC5887DF9127),    // 0.014031116148495016
    .r2 = f64(0xBFA9E0A0FBE743D2),    // -0.05054190707199492
    .r1 = f64(0x3FBFFF6F976A22C5),    // 0.12499139258046472
    .r0 = f64(0xBFC554EE2F28F34D),    // -0.16665437033398192
    .half = f64(0xBFDFFFFFFFFEB794),  // -0.49999999999533284
};

[[gnu::always_inline]] inline Lanes<f64x4> cdfnorm_fast(f64x4 x) {
    constexpr auto& c = vdcdfnorm_ep;
    const auto [x0, d, u, d2, T] = node_of<0x4043400000000000, 0x42D0000000000000>(x);  // 38.5, 2^46
    const auto [A, B] = gather_pairs(cdfnorm_64, low_bits<12>(T));
    const f64x4 G = horner(u, c.g0, c.g1, c.g2, c.g3, c.g4, c.g5);
    const f64x4 R = horner(u, c.r0, c.r1, c.r2, c.r3);
    const f64x4 z = G * (u * u) + (u * c.half + R * d2);
    const f64x4 b = B * d;
    return signed_result(x, A - (z * b + b));
}

// ---- float ------------------------------------------------------------------------------------------------

// Row j, x0 = j/64: {A = 2^64 Q(x0) truncated; W = K in bits 26-31, the exponent of F above A's plus one in
// bits 23-25, the mantissa of F = 2^64 phi(x0) below}, 2^64 Q(x0) close to A + K F 2^-29.
constexpr float cdfnorm_64_packed_f[908][2] = {
#include "kernels/special/tables/cdfnorm_64_packed_f.inc"
};
// Row j: {2^48 Q(x0), 2^48 phi(x0)}, x0 = j/64 and x0 = j/32. The last rows are the clamp's nodes: at j/32
// zero; at j/64, which negative x between -14.1640625 and the handlers' bound reach with d < 0, {0, 2^-100},
// so that their V is positive and their Phi = V 2^-48, below half the least subnormal, takes the caller's
// direction (+0 to nearest, the least subnormal rounding up), while d = 0 there (+inf) keeps V = 0, Phi = 1.
constexpr float cdfnorm_64_f[908][2] = {
#include "kernels/special/tables/cdfnorm_64_f.inc"
};
constexpr float cdfnorm_32_f[455][2] = {
#include "kernels/special/tables/cdfnorm_32_f.inc"
};

struct NodeF {
    f32x8 x0, d, u;
    i32x8 row;
};

template <std::uint32_t clamp, std::uint32_t shifter, std::uint32_t least>
[[gnu::always_inline]] inline NodeF node_of(f32x8 x) {
    const f32x8 y = minimum(abs(x), splat<f32x8>(f32(clamp)));
    const f32x8 T = shifted_nearest(y, f32(shifter));
    const f32x8 x0 = T - f32(shifter);
    const f32x8 d = node_offset(y, x0, splat<f32x8>(f32(least)));
    return {x0, d, x0 * d, lane_offsets(T, std::int32_t(shifter))};
}

// Phi(x) = (V + C0) S from V = 2^s Q(|x|), with the offset -2^s (C0 for positive x) and the scale 2^-s.
template <std::uint32_t offset, std::uint32_t scale>
[[gnu::always_inline]] inline Lanes<f32x8> signed_result(f32x8 x, f32x8 V) {
    const f32x8 sigma = bandnot(splat<f32x8>(f32(0x80000000)), x);
    const f32x8 C0 = select(sigma, splat<f32x8>(f32(offset)), f32x8{});
    const f32x8 S = bor(splat<f32x8>(f32(scale)), sigma);
    const f32x8 bound = splat<f32x8>(f32(0xC162B914));  // -14.1701851: Phi just above 2^-150
    return {.value = (V + C0) * S, .special = lane_bits(compare<Cmp::ngt_uq>(x, bound))};
}

constexpr struct {
    float g3, g2, g1, g0, r2, r1, r0, field, exponent, less_one, slope_high, correction_base;
} vscdfnorm_ha = {
    .g3 = f32(0xBAB62FD7),               // -0.00138997554
    .g2 = f32(0x3C08A294),               // 0.0083395429
    .g1 = f32(0xBD2AAAA7),               // -0.041666653
    .g0 = f32(0x3E2AAAA8),               // 0.166666627
    .r2 = f32(0xBD4D2E81),               // -0.0500931777
    .r1 = f32(0x3E004465),               // 0.125260904
    .r0 = f32(0xBE2AAA8B),               // -0.166666195
    .field = f32(0x03FFFFFF),            // F's exponent offset and mantissa in W
    .exponent = f32(0x7F800000),         // A's exponent, to add back
    .less_one = f32(0xFF800000),         // -0x00800000 as a wrapping sum: the offset's one
    .slope_high = f32(0xFFFF8000),       // sign, exponent and 8 fraction bits
    .correction_base = f32(0x3C800000),  // 2^-6: K 2^-29 = (2^-6 with K in its low bits) - 2^-6
};

[[gnu::always_inline]] inline Lanes<f32x8> scdfnorm_high(f32x8 x) {
    constexpr auto& c = vscdfnorm_ha;
    const auto [x0, d, u, row] = node_of<0x4162C000, 0x48000000, 0x2F800000>(x);  // 14.171875, 2^17, 2^-32
    const auto [A, Wd] = gather_pairs(cdfnorm_64_packed_f, row);
    const f32x8 G = horner(u, c.g0, c.g1, c.g2, c.g3);
    const f32x8 R = horner(u, c.r0, c.r1, c.r2);
    const f32x8 F = add_patterns(add_patterns(band(Wd, splat<f32x8>(c.field)), band(A, splat<f32x8>(c.exponent))),
                                 splat<f32x8>(c.less_one));
    const f32x8 L = bor(shift_right<26>(Wd), splat<f32x8>(c.correction_base)) - c.correction_base;
    const f32x8 Fh = band(F, splat<f32x8>(c.slope_high));
    const f32x8 Fl = F - Fh;
    const f32x8 p = d * Fh;
    const f32x8 h = A - p;
    const f32x8 r = p - (A - h);
    const f32x8 s3 = ((R * d) * d) * d - L;
    const f32x8 t = (u * u) * G - u * 0.5f;
    const f32x8 tau = t * d + s3;
    return signed_result<0xDF800000, 0x1F800000>(x, h - ((tau * F + d * Fl) + r));  // -2^64, 2^-64
}

constexpr struct {
    float s3, s2, s1, s0, q1, q0;
} vscdfnorm_la = {
    .s3 = f32(0x3C08A7CA),  // 0.00834078528
    .s2 = f32(0xBD2ACF22),  // -0.0417014435
    .s1 = f32(0x3E2AAAA6),  // 0.166666597
    .s0 = f32(0xBEFFFFFC),  // -0.499999881
    .q1 = f32(0x3E005B36),  // 0.125347942
    .q0 = f32(0xBE2B4EDB),  // -0.167292997
};

[[gnu::always_inline]] inline Lanes<f32x8> scdfnorm_low(f32x8 x) {
    constexpr auto& c = vscdfnorm_la;
    const auto [x0, d, u, row] = node_of<0x4162C000, 0x48000000, 0x27800000>(x);  // 14.171875, 2^17, 2^-48
    const auto [A, B] = gather_pairs(cdfnorm_64_f, row);
    const f32x8 s1 = horner(u, c.s0, c.s1, c.s2, c.s3);
    const f32x8 q2 = c.q1 * u + c.q0;
    const f32x8 z = s1 * u + (d * d) * q2;
    return signed_result<0xD7800000, 0x27800000>(x, A - d * (z * B + B));  // -2^48, 2^-48
}

constexpr struct {
    float c1, c2, c3;
} vscdfnorm_ep = {
    .c1 = f32(0xBD2B6147),  // -0.0418408178
    .c2 = f32(0x3E2B4F03),  // 0.167293593
    .c3 = f32(0xBEFFFF8B),  // -0.499996513
};

// Q(x0 + d) = Q(x0) - phi(x0) d (1 + Q(u)), the t^2/2 term dropped.
[[gnu::always_inline]] inline Lanes<f32x8> scdfnorm_fast(f32x8 x) {
    constexpr auto& c = vscdfnorm_ep;
    const auto [x0, d, u, row] = node_of<0x41630000, 0x48800000, 0x27800000>(x);  // 14.1875, 2^18, 2^-48
    const auto [A, B] = gather_pairs(cdfnorm_32_f, row);
    const f32x8 Q = ((c.c1 * u + c.c2) * u + c.c3) * u;
    return signed_result<0xD7800000, 0x27800000>(x, A - (Q * B + B) * d);  // -2^48, 2^-48
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dCdfNorm_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<cdfnorm_high, vdcdfnorm_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dCdfNorm_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<cdfnorm_low, vdcdfnorm_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dCdfNorm_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<cdfnorm_fast, vdcdfnorm_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCdfNorm_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<scdfnorm_high, vscdfnorm_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCdfNorm_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<scdfnorm_low, vscdfnorm_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCdfNorm_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<scdfnorm_fast, vscdfnorm_cout_rare, {.per_pass = 16}>(one_source(src, dst), len);
}
}

}  // namespace zeq
