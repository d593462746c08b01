// The two-argument arctangent of real arrays: the kernels, and the scalar atan2 of the special lanes.
//
// The handlers apply the rules for zeros, infinities and NaNs, give the extreme ratios directly, and
// compute every other pair in double-double: both operands are scaled so that |y| lies in [1, 2), and
// atan(q) = atan(b) + atan((q - b)/(1 + q b)) about the tabulated breakpoint b of q = |y|/|x|, or the
// series alone below q = 1/8. The float handler runs the same method on its widened operands and rounds
// once at the end.
#include "kernels/invtrig/atan2.h"

namespace zeq {

constinit const double atan_breakpoints[114][2] = {
#include "kernels/invtrig/tables/atan_breakpoints.inc"
};

namespace {

// The constants of the scalar procedure that follow its rows.
constexpr struct {
    double c[7];  // atan(t) close to t + t z (c1 + c2 z + ... + c7 z^6), z = t^2
    double bound, one, pi_4_hi, pi_4_lo, pi_2_hi, pi_2_lo, pi_hi, pi_lo, pi3_4_hi, pi3_4_lo, minus_one, zero;
    double scale_up, scale_down;
} _joldAtanHATab = {
    .c =
        {
            f64(0xBFD5555555555555),  // -0.3333333333333333
            f64(0x3FC99999999991BB),  // 0.19999999999994408
            f64(0xBFC2492492382A27),  // -0.1428571428262597
            f64(0x3FBC71C6F9B157D3),  // 0.11111110301985087
            f64(0xBFB745BE69CCA475),  // -0.0909079559611586
            f64(0x3FB3AB7C1048AFD1),  // 0.07683539769703819
            f64(0xBFB029BD34239994),  // -0.06313688776899645
        },
    .bound = f64(0x3FC0000000000000),  // 0.125: the table from here
    .one = f64(0x3FF0000000000000),
    // Each angle rounded to nearest, and the rest rounded.
    .pi_4_hi = f64(0x3FE921FB54442D18),
    .pi_4_lo = f64(0x3C81A62633145C07),
    .pi_2_hi = f64(0x3FF921FB54442D18),
    .pi_2_lo = f64(0x3C91A62633145C07),
    .pi_hi = f64(0x400921FB54442D18),
    .pi_lo = f64(0x3CA1A62633145C07),
    .pi3_4_hi = f64(0x4002D97C7F3321D2),
    .pi3_4_lo = f64(0x3C9A79394C9E8A0A),
    .minus_one = f64(0xBFF0000000000000),
    .zero = f64(0x0000000000000000),
    .scale_up = f64(0x7FD0000000000000),    // 2^1022, for subnormal y
    .scale_down = f64(0x0010000000000000),  // 2^-1022, for y in the top binade
};

constexpr std::uint64_t sign_bit = 0x8000000000000000;
constexpr std::uint64_t exponent_bits = 0x7FF0000000000000;

[[gnu::always_inline]] inline double with_sign(double v, std::uint64_t sign) {
    return f64((bits_of(v) & ~sign_bit) | sign);
}
[[gnu::always_inline]] inline double magnitude(double v) {
    return f64(bits_of(v) & ~sign_bit);
}

struct Pair {
    double hi, lo;
};
// a + b = s + err exactly, whatever their order of size.
[[gnu::always_inline]] inline Pair two_sum(double a, double b) {
    const double s = a + b, g = a - s;
    return {s, (b + g) + (a - (s + g))};
}

// A named angle, hi + lo rounded in the caller's mode, with the sign of y.
[[gnu::always_inline]] inline double angle(double hi, double lo, std::uint64_t sy) {
    return with_sign(opaque(hi) + lo, sy);
}

// atan(s + es) as the product expansion of s + s p, p the series at z: the sum u + eu and its low part.
struct Expansion {
    double u, eu, sl, low;
};
[[gnu::always_inline]] inline Expansion expand(double s, double es, double z) {
    constexpr auto& c = _joldAtanHATab.c;
    const double p = horner(z, c[0], c[1], c[2], c[3], c[4], c[5], c[6]) * z;
    const double sh = split(s).hi;
    const double sl = es + (s - sh);
    const auto [ph, pl] = split(p);
    const auto [u, eu] = two_sum(ph * sh, sh);
    return {u, eu, sl, (sl * pl + sl * ph) + sh * pl};
}

enum class Width { double_operands, float_operands };

// atan2 of finite nonzero Y and X, with the sign of y.
template <Width width>
double atan2_finite(double Y, double X) {
    constexpr auto& t = _joldAtanHATab;
    const std::uint64_t sy = bits_of(Y) & sign_bit, sx = bits_of(X) & sign_bit;
    const int ey = int((bits_of(Y) & exponent_bits) >> 52), ex = int((bits_of(X) & exponent_bits) >> 52);
    const int d = ey - ex;
    if (d <= -54) {
        if (sx) return angle(t.pi_hi, t.pi_lo, sy);
        // atan q = q - q^3/3 + ..., and q is below 2^-53: the signed quotient y/|x|, rounded once in the
        // caller's direction, is within a unit of the last place of the angle, subnormal ones included.
        return Y / magnitude(X);
    }
    if (d >= 74) return angle(t.pi_2_hi, t.pi_2_lo, sy);
    if (d >= 54) return with_sign((t.pi_2_lo - X / magnitude(Y)) + t.pi_2_hi, sy);

    const double AY = magnitude(Y), AX = magnitude(X);
    const double q0 = AY / AX;
    // |y| scaled into [1, 2) and |x| by the same power of two; exact.
    double AYs, f;
    if (ey == 0) {
        AYs = AY * t.scale_up, f = t.scale_up;
    } else if (ey >= 2046) {
        AYs = AY * t.scale_down, f = t.scale_down;
    } else {
        AYs = f64((bits_of(AY) & ~exponent_bits) | (std::uint64_t{1023} << 52));
        f = f64(std::uint64_t(2046 - ey) << 52);
    }
    const double AXs = AX * f;

    double T, L;
    if (q0 < t.bound) {
        const auto [yh, yl] = split(AYs);
        const auto [xh, xl] = split(AXs);
        const double w = split(t.one / xh).hi;
        const double e = (t.one - xh * w) - xl * w;
        const double c = ((e + t.one) * e) * w;
        const double qlo = (yl * c + yh * c) + w * yl;
        const double s = w * yh + qlo;
        const double es = (w * yh - s) + qlo;
        const Expansion x = expand(s, es, q0 * q0);
        T = x.u;
        L = (x.sl + x.eu) + x.low;
    } else {
        // The row of q0 and its breakpoint: q0's exponent with the significand 1.25 or 1.75. The index
        // stays within the table whatever q0 is (row 113 also serves q0 from 2^54 up).
        const std::uint32_t H = std::uint32_t(bits_of(q0) >> 32);
        int j = std::int32_t(H - 0x3FC00000) >> 19;
        j = j < 0 ? 0 : j > 113 ? 113 : j;
        const double b = f64(std::uint64_t((H & 0xFFF00000) | (H & 0x00080000) | 0x00040000) << 32);
        // Numerator |y| - b|x| and denominator |x| + b|y| in two parts; the products with b are exact.
        const auto [xh, xl] = split(AXs);
        const double m1 = (b * xh) * t.minus_one, m2 = (b * xl) * t.minus_one;
        const double P = m1 + m2, eP = (m1 - P) + m2;
        const auto [N, eN] = two_sum(AYs, P);
        const auto [Nh, Nr] = split(N);
        const double Nl = (eN + eP) + Nr;
        const auto [yh, yl] = split(AYs);
        const double q1 = b * yh, q2 = yl * b;
        const double Q = q1 + q2, eQ = (q1 - Q) + q2;
        const auto [D, eD] = two_sum(AXs, Q);
        const auto [Dh, Dr] = split(D);
        const double Dl = (eD + eQ) + Dr;
        // Their quotient, from one division refined without a second.
        const double w = split(t.one / Dh).hi;
        const double e = (t.one - Dh * w) - Dl * w;
        const double c = ((e + t.one) * e) * w;
        const double qlo = (Nl * c + Nh * c) + Nl * w;
        const double s = w * Nh + qlo;
        const double es = (w * Nh - s) + qlo;
        const Expansion x = expand(s, es, s * s);
        const auto [Tt, eT] = two_sum(x.u, atan_breakpoints[j][0]);
        T = Tt;
        L = (((x.sl + x.eu) + x.low) + eT) + atan_breakpoints[j][1];
    }
    // Negative x: pi - atan(|y|/|x|).
    const double PIhi = sx ? t.pi_hi : t.zero, PIlo = sx ? t.pi_lo : t.zero;
    const auto [R, eR] = two_sum(with_sign(T, sx), PIhi);
    const double Ls = f64(bits_of(L) ^ sx);
    if constexpr (width == Width::float_operands) return with_sign(R + ((PIlo + Ls) + eR), sy);
    return with_sign(R + ((eR + Ls) + PIlo), sy);
}

[[gnu::always_inline]] inline bool is_nan(double v) {
    return (bits_of(v) & ~sign_bit) > exponent_bits;
}
[[gnu::always_inline]] inline bool is_inf(double v) {
    return (bits_of(v) & ~sign_bit) == exponent_bits;
}

}  // namespace

// An operand as the arithmetic reads it: a signalling NaN quiet (through a multiplication by 1), and under
// denormals-are-zero a subnormal one as a zero of its sign, found by comparison, so that flush-to-zero
// alone keeps it.
[[gnu::always_inline]] inline double operand(double v) {
    constexpr auto& t = _joldAtanHATab;
    if (is_nan(v)) return opaque(t.one) * v;
    return v == t.zero ? with_sign(t.zero, bits_of(v) & sign_bit) : v;
}

ZeqStatus vdatan2_cout_rare(const double* py, const double* px, double* result) {
    constexpr auto& t = _joldAtanHATab;
    const double Y = operand(*py), X = operand(*px);
    const std::uint64_t sy = bits_of(Y) & sign_bit, sx = bits_of(X) & sign_bit;
    if (is_nan(Y)) {
        *result = pinned_add(Y, X);  // of two NaNs, y's
    } else if (is_inf(Y) && !is_inf(X) && !is_nan(X)) {
        *result = angle(t.pi_2_hi, t.pi_2_lo, sy);
    } else if (is_nan(X)) {
        *result = pinned_add(Y, X);
    } else if (is_inf(Y)) {
        *result = sx ? angle(t.pi3_4_hi, t.pi3_4_lo, sy) : angle(t.pi_4_hi, t.pi_4_lo, sy);
    } else if (is_inf(X)) {
        *result = sx ? angle(t.pi_hi, t.pi_lo, sy) : with_sign(t.zero, sy);
    } else if (Y == t.zero) {
        *result = sx ? angle(t.pi_hi, t.pi_lo, sy) : with_sign(t.zero, sy);
    } else if (X == t.zero) {
        *result = angle(t.pi_2_hi, t.pi_2_lo, sy);
    } else {
        *result = atan2_finite<Width::double_operands>(Y, X);
    }
    return ok;
}

// The float operands widen exactly; every result is a double rounded to float once.
ZeqStatus vsatan2_cout_rare(const float* py, const float* px, float* result) {
    constexpr auto& t = _joldAtanHATab;
    const float y = *py, x = *px;
    const bool y_special = (bits_of(y) & 0x7F800000) == 0x7F800000;
    const bool x_special = (bits_of(x) & 0x7F800000) == 0x7F800000;
    const double Y = y, X = x;
    const std::uint64_t sy = bits_of(Y) & sign_bit, sx = bits_of(X) & sign_bit;
    double r;
    if (y_special || x_special) {
        if (y != y || x != x) {
            *result = y + x;
            return ok;
        }
        if (!x_special) {
            r = angle(t.pi_2_hi, t.pi_2_lo, sy);
        } else if (y_special) {
            r = sx ? angle(t.pi3_4_hi, t.pi3_4_lo, sy) : angle(t.pi_4_hi, t.pi_4_lo, sy);
        } else {
            r = sx ? angle(t.pi_hi, t.pi_lo, sy) : with_sign(t.zero, sy);
        }
    } else if (Y == t.zero) {
        r = sx ? angle(t.pi_hi, t.pi_lo, sy) : with_sign(t.zero, sy);
    } else if (X == t.zero) {
        r = angle(t.pi_2_hi, t.pi_2_lo, sy);
    } else {
        r = atan2_finite<Width::float_operands>(Y, X);
    }
    *result = float(r);
    return ok;
}

extern "C" {

ZeqStatus own_zeqs_dAtan2_J7LAynn(const Zeq64f* y, const Zeq64f* x, Zeq64f* dst, int len) {
    return masked_edge_loop_by_modes<atan2_low<>, atan2_low<true>, sse_rounding, vdatan2_cout_rare, {.per_pass = 8}>(
        two_sources(y, x, dst), len);
}
ZeqStatus own_zeqs_dAtan2_J7HAynn(const Zeq64f* y, const Zeq64f* x, Zeq64f* dst, int len) {
    return masked_edge_loop<atan2_high, vdatan2_cout_rare, {.per_pass = 8}>(two_sources(y, x, dst), len);
}
ZeqStatus own_zeqs_dAtan2_J7EPnnn(const Zeq64f* y, const Zeq64f* x, Zeq64f* dst, int len) {
    return masked_edge_loop_by_modes<atan2_fast<>, atan2_fast<true>, sse_rounding, vdatan2_cout_rare, {.per_pass = 8}>(
        two_sources(y, x, dst), len);
}
ZeqStatus own_zeqs_sAtan2_J7LAynn(const Zeq32f* y, const Zeq32f* x, Zeq32f* dst, int len) {
    return masked_edge_loop_by_modes<satan2_low<>, satan2_low<true>, sse_rounding, vsatan2_cout_rare, {.per_pass = 8}>(
        two_sources(y, x, dst), len);
}
ZeqStatus own_zeqs_sAtan2_J7HAynn(const Zeq32f* y, const Zeq32f* x, Zeq32f* dst, int len) {
    return masked_edge_loop<satan2_high, vsatan2_cout_rare, {.per_pass = 8}>(two_sources(y, x, dst), len);
}
ZeqStatus own_zeqs_sAtan2_J7EPnnn(const Zeq32f* y, const Zeq32f* x, Zeq32f* dst, int len) {
    return masked_edge_loop_by_modes<satan2_fast<>, satan2_fast<true>, sse_rounding, vsatan2_cout_rare,
                                     {.per_pass = 8}>(two_sources(y, x, dst), len);
}
}

}  // namespace zeq
