// The scalar power procedure.
//
// After the special classes, log2 |x| = k + L1[i] + L2[j] + L3[l] + log2(m R / c_hi) with three table stages
// on the significand m: R = r1 r2 r3 is exact (15, 15 and 23 significant bits), and m R = P + dP = c_hi + w
// with |w| < 2^-15 c_hi, so a degree-4 polynomial gives log2(1 + w/c_hi). The hi parts lie on the 2^-42
// grid, so their sum with k is exact. t = y log2 |x| comes from 26-bit splits, and
// 2^t = 2^n 2^(k'/128) 2^r from a 128-row table and a degree-5 polynomial. Results below 2^-1022 are
// rounded once into the subnormal range, through a scale of 2^200.
//
// The method runs to nearest whatever the caller's direction, so that a power the format holds exactly
// comes out exact: its error before the last rounding is far below half an ulp, but a directed rounding
// of every step would leave the neighbour on one side. The direction then decides what IEEE rounding of
// the exact value decides: the overflow, the rounding into the subnormal range, the underflow and the step
// next to 1, each with its sign on before the rounding.
//
// The float procedure follows the same plan in float arithmetic: stages of 9, 9 and 17 rows (8, 6 and 10
// bits), 12-bit splits, a 2^-17 grid for the hi parts and a degree-3 power polynomial.
#include "kernels/power/pow_scalar.h"

#include "kernels/frame/fenv.h"
#include "kernels/power/rsqrt_seeds.h"

namespace zeq {

constinit const double pow_reciprocals[1025] = {
#include "kernels/power/tables/pow_reciprocals.inc"
};
constinit const double pow_logarithms[1025][2] = {
#include "kernels/power/tables/pow_logarithms.inc"
};
constinit const double pow_exp2[128][2] = {
#include "kernels/power/tables/pow_exp2.inc"
};
constinit const double pow_scaled_exp2[2048] = {
#include "kernels/power/tables/pow_scaled_exp2.inc"
};

namespace {

// Rows {r, hi, lo}: a reciprocal and the two parts of its logarithm (see tools/tablegen/power.cpp).
constexpr struct {
    double stage1[33][3];
    double stage2[33][3];
    double stage3[129][3];
} _joldPowHATab = {
    .stage1 =
        {
#include "kernels/power/tables/pow_stage1.inc"
        },
    .stage2 =
        {
#include "kernels/power/tables/pow_stage2.inc"
        },
    .stage3 =
        {
#include "kernels/power/tables/pow_stage3.inc"
        },
};

// w + c1 w + ... + c4 w^4 is close to log2(1 + w/c_hi); e1 .. e5 are (ln 2)^i / i! to nearest.
constexpr struct {
    double c1, c2, c3, c4, e1, e2, e3, e4, e5;
    double signs[2], tiny_steps[2];
    double zero, shifter, c_hi, up_scale, down_scale;
} vdpow_rare_data = {
    .c1 = f64(0x3E79C3A6966457E8),
    .c2 = f64(0xBFD62E4346694107),
    .c3 = f64(0x3FC47FD462B6DEE1),
    .c4 = f64(0xBFB550472A9012D8),
    .e1 = f64(0x3FE62E42FEFA39EF),
    .e2 = f64(0x3FCEBFBDFF82C58F),
    .e3 = f64(0x3FAC6B08D704A0C0),
    .e4 = f64(0x3F83B2AB6FBA4E77),
    .e5 = f64(0x3F55D87FE78A6731),
    .signs = {f64(0x3FF0000000000000), f64(0xBFF0000000000000)},
    .tiny_steps = {f64(0x0010000000000000), f64(0x8010000000000000)},  // +-2^-1022: 1 + it rounds to x^y
    .zero = f64(0x0000000000000000),
    .shifter = f64(0x42C8000000000000),     // 1.5 x 2^45: rounds to a multiple of 1/128
    .c_hi = f64(0x3FF7154740000000),        // log2 e cut to 23 significant bits
    .up_scale = f64(0x4C70000000000000),    // 2^200
    .down_scale = f64(0x3370000000000000),  // 2^-200
};

enum class Parity { none, odd, even };

// Whether y is an integer, and which; infinities and NaNs are not.
Parity parity(std::uint64_t Y) {
    const int E = int((Y >> 52) & 0x7FF);
    const std::uint64_t F = Y & 0x000FFFFFFFFFFFFF;
    if (E == 0 && F == 0) return Parity::even;
    if (E < 1023 || E == 2047) return Parity::none;
    const int p = E - 1023;
    if (p >= 53) return Parity::even;
    const std::uint64_t significand = F | (std::uint64_t{1} << 52);
    if (p < 52 && (significand & ((std::uint64_t{1} << (52 - p)) - 1)) != 0) return Parity::none;
    return (significand >> (52 - p)) & 1 ? Parity::odd : Parity::even;
}

// Veltkamp's split by 2^27 + 1 as round-to-nearest gives it, in every direction: v rounded to 26 significant
// bits, ties to even, on its bit pattern, and the exact rest. Rounded in another direction the split stays
// exact but its halves need not be short, and t = y log2 |x| would then leave the 2^-8 that the power's
// polynomial covers.
Split half_split(double v) {
    const std::uint64_t b = bits_of(v);
    const double hi = f64((b + 0x3FFFFFF + ((b >> 27) & 1)) & 0xFFFFFFFFF8000000);
    return {hi, v - hi};
}

int exponent_field(double v) {
    return int((bits_of(v) >> 52) & 0x7FF);
}
std::int32_t high_word(double v) {
    return std::int32_t(bits_of(v) >> 32);
}

// What the method finds of |x|^y, to nearest: E 2^n, or before E whether |t| = |y log2 |x|| reaches 2048
// (an overflow or an underflow, by t's sign) or lies below 2^-60 (a result next to 1 on t's side).
enum class Reach { value, beyond, next_to_one };
template <class T>
struct PowerParts {
    Reach reach;
    int below;  // t's sign bit
    int n = 0;
    T E = 0, dE = 0;       // E's rounding error: its sign decides a result at the largest finite number
    T Eh = 0, lambda = 0;  // near the normal range, E's high half and its low half with E's rounding error
};

// |x|^y for x finite, nonzero and not +-1, y finite and nonzero, x positive or y an integer.
PowerParts<double> power_parts(double x, double y) {
    constexpr auto& c = vdpow_rare_data;
    constexpr auto& t = _joldPowHATab;
    double a = f64(bits_of(x) & 0x7FFFFFFFFFFFFFFF);
    int offset = 0;
    if (exponent_field(a) == 0) {
        a = a * c.up_scale;
        offset = -200;
    }
    const std::int32_t h = high_word(a);
    const double k = double(((h - 0x3FE7C000) >> 20) + offset);
    const double m = f64((bits_of(a) & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);

    const int i = ((h & 0xFC000) + 0x4000) >> 15;
    const double u1 = m * t.stage1[i][0];
    const int j = ((high_word(u1) & 0xFC00) + 0x400) >> 11;
    const double u2 = u1 * t.stage2[j][0];
    const double R12 = t.stage1[i][0] * t.stage2[j][0];
    const int l = ((high_word(u2) & 0xFF0) + 0x10) >> 5;
    const double P = u2 * t.stage3[l][0];
    const double R = R12 * t.stage3[l][0];

    const double S0 = ((k + t.stage1[i][1]) + t.stage2[j][1]) + t.stage3[l][1];
    const double v = P - c.c_hi;
    const auto [mh, ml] = half_split(m);
    const auto [Rh, Rl] = half_split(R);
    const double dP = (((mh * Rh - P) + Rh * ml) + mh * Rl) + ml * Rl;  // m R - P exactly
    const double T = S0 + v;
    const double d4 = v + (S0 - T);

    // T is zero when m R rounds to c_hi itself (x next to 1): the exact dP then leads log2 |x|, and takes
    // T's place, so that the sums below keep their larger term first.
    const bool cancelled = T == c.zero;
    const double lead = cancelled ? dP : T;

    // |t| >= 2048 overflows or underflows whatever the last bits; |t| < 2^-60 rounds to 1, or to the number
    // next to 1 on the side of t's sign, which a small step of that sign leaves to the direction.
    const int g = exponent_field(y) + exponent_field(lead);
    const int below = int((bits_of(y) ^ bits_of(lead)) >> 63);
    if (g >= 2057) return {.reach = Reach::beyond, .below = below};
    if (g <= 1984) return {.reach = Reach::next_to_one, .below = below};

    const double w = v + dP;
    const double D = cancelled ? c.zero : dP + d4;
    const double q = horner(w, c.c1, c.c2, c.c3, c.c4) * w;
    const double H = lead + q;
    const double dH = (lead - H) + q;
    const double Lambda = ((t.stage2[j][2] + t.stage3[l][2]) + t.stage1[i][2]) + D;
    const double G = Lambda + H;
    const double dG = (H - G) + Lambda;
    const double Lo = dG + dH;  // log2 |x| = G + Lo

    const auto [Gh, Gl] = half_split(G);
    const auto [yh, yl] = half_split(y);
    const double A = yh * Gh;
    const double Ns = shifted_nearest(A, c.shifter);
    const double N = Ns - c.shifter;
    const double r = (A - N) + (((yh * Gl + yl * Gl) + yl * Gh) + y * Lo);
    const std::int32_t b = std::int32_t(bits_of(Ns));
    const int kk = b & 0x7F, n = b >> 7;

    const double p = horner(r, c.e1, c.e2, c.e3, c.e4, c.e5) * r;
    const double tau = p * pow_exp2[kk][0] + pow_exp2[kk][1];
    const double E = tau + pow_exp2[kk][0];  // 2^(k'/128 + r)
    const double dE = tau + (pow_exp2[kk][0] - E);
    PowerParts<double> parts = {.reach = Reach::value, .below = below, .n = n, .E = E, .dE = dE};
    const int ex = exponent_field(E) - 1023 + n;
    if (ex < -1022 && ex >= -1032) {
        // Near the normal range the last bits of E count: E's rounding error joins its low half.
        const auto [Eh, El] = half_split(E);
        parts.Eh = Eh;
        parts.lambda = El + dE;
    }
    return parts;
}

// ---- float -----------------------------------------------------------------------------------------------

// Rows {r, hi, lo} of the three stages, then 2^(j/128) as {hi, lo} (see tools/tablegen/power.cpp).
constexpr struct {
    float stage1[9][3];
    float stage2[9][3];
    float stage3[17][3];
    float exp2[128][2];
} _jolsPowHATab = {
#include "kernels/power/tables/pow_rows_f.inc"
};

// w + c1 w + ... + c4 w^4 is close to log2(1 + w/1.44140625); e1 .. e3 are (ln 2)^i / i! to nearest.
constexpr struct {
    float c1, c2, c3, c4, e1, e2, e3;
    float signs[2], tiny_steps[2];
    float zero, shifter, scale, up_scale, down_scale;
} vspow_rare_data = {
    .c1 = f32(0x3A6A6369),
    .c2 = f32(0xBEB1C35D),
    .c3 = f32(0x3E246F69),
    .c4 = f32(0xBDAB1EA1),
    .e1 = f32(0x3F317218),
    .e2 = f32(0x3E75FDF0),
    .e3 = f32(0x3D635847),
    .signs = {f32(0x3F800000), f32(0xBF800000)},
    .tiny_steps = {f32(0x00800000), f32(0x80800000)},  // +-2^-126
    .zero = f32(0x00000000),
    .shifter = f32(0x47C00000),     // 1.5 x 2^16: rounds to a multiple of 1/128
    .scale = f32(0x3FB88000),       // 1.44140625, close to 1/ln 2, built into the third stage
    .up_scale = f32(0x5F800000),    // 2^64
    .down_scale = f32(0x1F800000),  // 2^-64
};

// The split by 2^12 + 1 as round-to-nearest gives it, as in the double procedure: 12 significant bits.
struct SplitF {
    float hi, lo;
};
SplitF split_f(float v) {
    const std::uint32_t b = bits_of(v);
    const float hi = f32((b + 0x7FF + ((b >> 12) & 1)) & 0xFFFFF000);
    return {hi, v - hi};
}

int exponent_field(float v) {
    return int((bits_of(v) >> 23) & 0xFF);
}

Parity parity(std::uint32_t Y) {
    std::uint32_t a = Y & 0x7FFFFFFF;
    if (a < 0x3F800000 || a >= 0x7F800000) return Parity::none;
    if (a >= 0x4B800000) return Parity::even;
    a <<= (a >> 23) - 127;
    if (a & 0x7FFFFF) return Parity::none;
    return (a & 0xFFFFFF) == 0x800000 ? Parity::odd : Parity::even;
}

// The parts of |x|^y as in the double procedure.
PowerParts<float> power_parts(float x, float y) {
    constexpr auto& c = vspow_rare_data;
    constexpr auto& t = _jolsPowHATab;
    float a = f32(bits_of(x) & 0x7FFFFFFF);
    int offset = 0;
    if (exponent_field(a) == 0) {
        a = a * c.up_scale;
        offset = -64;
    }
    const std::int32_t A = std::int32_t(bits_of(a));
    const float k = float(((A - 0x3F380000) >> 23) + offset);
    const float m = f32((bits_of(a) & 0x007FFFFF) | 0x3F800000);
    const std::uint32_t M = bits_of(m) & 0x7FFFFF;

    const int i = int(((M & 0x780000) + 0x80000) >> 20);
    const float u1 = m * t.stage1[i][0];
    const float S1 = k + t.stage1[i][1];
    const float d1 = (k - S1) + t.stage1[i][1];
    const int j = int((((bits_of(u1) & 0x7FFFFF) & 0x1E0000) + 0x20000) >> 18);
    const float u2 = u1 * t.stage2[j][0];
    const float S2 = S1 + t.stage2[j][1];
    const float d2 = (S1 - S2) + t.stage2[j][1];
    const int l = int((((bits_of(u2) & 0x7FFFFF) & 0x7C000) + 0x4000) >> 15);
    const float P = u2 * t.stage3[l][0];
    const float v = P - c.scale;
    const float S3 = S2 + t.stage3[l][1];
    const float d3 = (S2 - S3) + t.stage3[l][1];

    const float R = (t.stage1[i][0] * t.stage2[j][0]) * t.stage3[l][0];
    const auto [mh, ml] = split_f(m);
    const auto [Rh, Rl] = split_f(R);
    const float dP = (((mh * Rh - P) + Rh * ml) + mh * Rl) + ml * Rl;  // m R - P exactly
    const float T = S3 + v;
    const float d4 = v + (S3 - T);

    // As in the double procedure: where m R rounds to the scale itself, the exact dP takes T's place.
    const bool cancelled = T == c.zero;
    const float lead = cancelled ? dP : T;

    const int g = exponent_field(y) + exponent_field(lead);
    const int below = int((bits_of(y) ^ bits_of(lead)) >> 31);
    if (g >= 265) return {.reach = Reach::beyond, .below = below};
    if (g <= 192) return {.reach = Reach::next_to_one, .below = below};

    const float w = v + dP;
    const float D = cancelled ? c.zero : dP + d4;
    const float q = horner(w, c.c1, c.c2, c.c3, c.c4) * w;
    const float H = lead + q;
    const float dH = (lead - H) + q;
    const float Lambda = (((((d2 + d1) + d3) + t.stage1[i][2]) + t.stage2[j][2]) + t.stage3[l][2]) + D;
    const float G = Lambda + H;
    const float dG = (H - G) + Lambda;
    const float Lo = dG + dH;  // log2 |x| = G + Lo

    const auto [Gh, Gl] = split_f(G);
    const auto [yh, yl] = split_f(y);
    const float Ap = yh * Gh;
    const float Ns = shifted_nearest(Ap, c.shifter);
    const float N = Ns - c.shifter;
    const float r = (Ap - N) + (((yh * Gl + Gl * yl) + Gh * yl) + y * Lo);
    const std::uint32_t b = bits_of(Ns);
    const int kk = int(b & 0x7F);
    const int n = std::int32_t(b << 10) >> 17;  // bits 7 to 21, signed

    const float p = horner(r, c.e1, c.e2, c.e3) * r;
    const float tau = p * t.exp2[kk][0] + t.exp2[kk][1];
    const float E = tau + t.exp2[kk][0];  // 2^(k'/128 + r)
    const float dE = tau + (t.exp2[kk][0] - E);
    PowerParts<float> parts = {.reach = Reach::value, .below = below, .n = n, .E = E, .dE = dE};
    const int ex = exponent_field(E) - 127 + n;
    if (ex < -126 && ex >= -136) {
        const auto [Eh, El] = split_f(E);
        parts.Eh = Eh;
        parts.lambda = El + dE;
    }
    return parts;
}

// ---- both widths ------------------------------------------------------------------------------------------

// The format of each procedure: exponent bias, fraction bits, the scale 2^up of results below the normal
// range (down_scale in the data is its inverse), and the data.
template <class T>
struct PowerFormat;
template <>
struct PowerFormat<double> {
    using Bits = std::uint64_t;
    static constexpr int bias = 1023, fraction = 52, up = 200;
    static constexpr Bits sign_and_fraction = 0x800FFFFFFFFFFFFF;
    static constexpr auto& data = vdpow_rare_data;
};
template <>
struct PowerFormat<float> {
    using Bits = std::uint32_t;
    static constexpr int bias = 127, fraction = 23, up = 64;
    static constexpr Bits sign_and_fraction = 0x807FFFFF;
    static constexpr auto& data = vspow_rare_data;
};

// x^y, s its sign: the parts to nearest, then the steps the caller's direction decides. Results within ten
// binades below the normal range are rounded from E's two halves; below that, from E, once.
template <class T>
T general_power(T x, T y, T s) {
    using F = PowerFormat<T>;
    using Bits = typename F::Bits;
    constexpr auto& c = F::data;
    constexpr int least = 1 - F::bias;  // the exponent of the least normal number
    const PowerParts<T> p = computed_to_nearest([](T u, T v) { return power_parts(u, v); }, x, y);
    if (p.reach == Reach::beyond) return p.below ? underflowed(s) : overflowed(s);
    if (p.reach == Reach::next_to_one) return opaque(s) + c.tiny_steps[p.below] * s;
    const int ex = exponent_field(p.E) - F::bias + p.n;
    if (ex > F::bias) return overflowed(s);
    if (ex >= least) {
        // E 2^n exactly; at the largest finite number the sign of E's rounding error tells whether the
        // exact power lies beyond it, where the direction decides.
        const T r = s * std::bit_cast<T>((bits_of(p.E) & F::sign_and_fraction) | (Bits(ex + F::bias) << F::fraction));
        return ex == F::bias ? directed_at_ends(r, s * p.dE) : r;
    }
    const T scale = std::bit_cast<T>(Bits(p.n + F::bias + F::up) << F::fraction);  // 2^(n + up)
    if (ex >= least - 10) return ((p.Eh * scale) * (s * c.down_scale)) + ((p.lambda * scale) * (s * c.down_scale));
    if (ex >= least - F::fraction - 10) return (s * c.down_scale) * (p.E * scale);
    return underflowed(s);
}

}  // namespace

ZeqStatus vspow_cout_rare(const float* px, const float* py, float* result) {
    constexpr auto& c = vspow_rare_data;
    const float x = *px, y = *py;
    // Under denormals-are-zero a subnormal compares equal to zero and its working copy becomes that zero.
    const float xw = x == c.zero ? x + x : x, yw = y == c.zero ? y + y : y;
    const std::uint32_t X = bits_of(xw), Y = bits_of(yw);
    const bool x_nan = (bits_of(x) & 0x7FFFFFFF) > 0x7F800000;
    const bool y_nan = (bits_of(y) & 0x7FFFFFFF) > 0x7F800000;
    const bool x_inf = (X & 0x7FFFFFFF) == 0x7F800000;
    const bool y_inf = (Y & 0x7FFFFFFF) == 0x7F800000;
    const Parity kind = parity(Y);
    const bool negative_odd = (X >> 31) && kind == Parity::odd;
    const float s = c.signs[negative_odd];

    if (X == 0x3F800000 || (Y & 0x7FFFFFFF) == 0) {
        *result = c.signs[0];
        return ok;
    }
    if (x_nan || y_nan) {
        *result = x_nan ? x + x : y + y;  // x's when both are NaNs, chosen here
        return ok;
    }
    if ((X & 0x7FFFFFFF) == 0) {
        if (Y >> 31) {
            *result = s / (xw * xw);
            return domain;
        }
        *result = (xw * xw) * s;
        return ok;
    }
    if (xw == -c.signs[0] && (kind != Parity::none || y_inf)) {
        *result = c.signs[kind == Parity::odd];
        return ok;
    }
    if (x_inf || y_inf) {
        if (exponent_field(xw) < 127)
            *result = Y >> 31 ? yw * yw : c.zero;
        else
            *result = Y >> 31 ? c.zero * s : ((xw * xw) * yw) * s;
        return ok;
    }
    if ((X >> 31) && kind == Parity::none) {
        *result = opaque(c.zero) / c.zero;
        return domain;
    }
    *result = general_power(xw, yw, s);
    return ok;
}

ZeqStatus vspowx_cout_rare(const float* px, const float* py, float* result) {
    const float x = *px, y = *py;
    const double xd = x, yd = y;  // exact; a subnormal becomes its zero under denormals-are-zero
    double r;
    const ZeqStatus status = vdpow_cout_rare(&xd, &yd, &r);
    if (r != r && (x != x || y != y)) {
        *result = x != x ? x + x : y + y;  // the NaN of the float operands, x's first
        return status;
    }
    // r is x^y to nearest: rounded to nearest again, so that a result that is a float stays exact, and in
    // the caller's direction where the direction decides: at the ends of the float range, and next to 1 (no
    // float but 1 lies within 2^-25 of it, and r is 1 only where x^y is).
    const float f = narrowed_at_ends(r);
    *result = (bits_of(f) & 0x7FFFFFFF) == 0x3F800000 ? float(r) : f;
    return status;
}

ZeqStatus vdpow_cout_rare(const double* px, const double* py, double* result) {
    constexpr auto& c = vdpow_rare_data;
    const double x = *px, y = *py;
    const std::uint64_t X = bits_of(x), Y = bits_of(y);
    const bool x_nan = (X & 0x7FFFFFFFFFFFFFFF) > 0x7FF0000000000000;
    const bool y_nan = (Y & 0x7FFFFFFFFFFFFFFF) > 0x7FF0000000000000;
    const bool x_inf = (X & 0x7FFFFFFFFFFFFFFF) == 0x7FF0000000000000;
    const bool y_inf = (Y & 0x7FFFFFFFFFFFFFFF) == 0x7FF0000000000000;
    const Parity kind = parity(Y);
    const double s = c.signs[(X >> 63) != 0 && kind == Parity::odd];

    if (X == 0x3FF0000000000000 || y == c.zero) {  // y a subnormal too under denormals-are-zero, as the lanes read it
        *result = c.signs[0];
        return ok;
    }
    if (x_nan || y_nan) {
        // The quiet form of x when it is a NaN, of y otherwise: chosen here, not by the order of an addition.
        *result = x_nan ? x + x : y + y;
        return ok;
    }
    if (x == c.zero) {  // a subnormal too under denormals-are-zero
        const double x2 = x * x;
        if (Y >> 63) {
            *result = s / x2;
            return domain;
        }
        *result = x2 * s;
        return ok;
    }
    if (x == -c.signs[0] && (kind != Parity::none || y_inf)) {
        *result = c.signs[kind == Parity::odd];
        return ok;
    }
    if (x_inf || y_inf) {
        if (exponent_field(x) < 1023)
            *result = Y >> 63 ? y * y : c.zero;
        else
            *result = Y >> 63 ? c.zero * s : ((x * x) * y) * s;
        return ok;
    }
    if ((X >> 63) && kind == Parity::none) {
        *result = opaque(c.zero) / c.zero;
        return domain;
    }
    *result = general_power(x, y, s);
    return ok;
}

}  // namespace zeq
