// Scalar sine and cosine of one double of any size, for the lanes that the fast vector paths leave out.
//
// x is reduced modulo pi/2 to a quadrant q and a remainder y + y_lo with |y| at most about pi/4: below 2^30
// by subtracting the nearest even multiple of pi/4 in four or five parts (products exact, errors carried);
// from 2^30 on by multiplying x exactly by nine 25-bit chunks of 4/pi chosen by its exponent, cutting the
// whole turns away and summing the rest with its rounding errors. The remainder is split again at the
// nearest multiple of pi/32, and sin or cos is rebuilt from a row of sin and cos of j pi/32 and short
// Taylor polynomials, in double-double style.
#pragma once

#include <cstdint>

#include "kernels/frame/simd.h"

namespace zeq {

// Row j: {cos - F3, sin, sin - F1 at 24 bits, F3} of the angle pi j/32, F3 the power of two nearest cos.
extern const double sincos_64[64][4];
// T_k = (floor(2^(25k-1) 4/pi) mod 2^25) 2^(201-25k), k = 0..49.
extern const double four_over_pi_chunks[50];

constexpr struct {
    double parity_step[2];  // added to the long path's fraction when its integer part is even, odd
    double sign[2];         // by the sign bit of x
    double splitter;        // 1.5 x 2^26
    double pio4_hi, pio4_lo;
    double four_over_pi;
    double P1, P2, P3, P4;      // pi/4 in four parts: N P1..P3 exact for N below 2^24
    double Q1, Q2, Q3, Q4, Q5;  // in five parts: N Q1..Q4 exact for N below 2^31
} _jolReductionTab = {
    .parity_step = {f64(0x0000000000000000), f64(0xBFF0000000000000)},
    .sign = {f64(0x3FF0000000000000), f64(0xBFF0000000000000)},
    .splitter = f64(0x4198000000000000),
    .pio4_hi = f64(0x3FE921FB40000000),  // pi/4 to 23 bits
    .pio4_lo = f64(0x3E64442D18469899),
    .four_over_pi = f64(0x3FF45F306DC9C883),
    .P1 = f64(0x3FE921FB54000000),
    .P2 = f64(0x3E010B4612000000),
    .P3 = f64(0xBC2676733C000000),
    .P4 = f64(0x3A61701B839A2520),
    .Q1 = f64(0x3FE921FA00000000),
    .Q2 = f64(0x3EA5444300000000),
    .Q3 = f64(0xBD373DCA00000000),
    .Q4 = f64(0xBBF3B39A00000000),
    .Q5 = f64(0x3A845C06E0E68948),
};

struct Quadrant {
    int q;           // 0..3: x = (q + 4m) pi/2 + hi + lo
    double hi, lo;   // the short path's lo is the rounding error of hi
    bool long_path;  // from 2^30 on
};

// The largest integer at most u, for 0 <= u < 2^32, and u cut to it: both from the bits of u.
[[gnu::always_inline]] inline std::uint32_t floor_bits(double u, double& whole) {
    const std::uint64_t b = bits_of(u);
    const int e = int(b >> 52);
    if (e < 1023) {
        whole = 0.0;
        return 0;
    }
    const int F = 1075 - e;
    whole = f64(b >> F << F);
    return std::uint32_t(((b & 0x000FFFFFFFFFFFFF) | 0x0010000000000000) >> F);
}

// x modulo pi/2 for a finite x.
[[gnu::always_inline]] inline Quadrant reduce_pio2d(double x) {
    constexpr auto& t = _jolReductionTab;
    const std::uint64_t bits = bits_of(x);
    const int s = int(bits >> 63);
    const int e = int(bits >> 52) & 0x7FF;
    const double a = f64(bits & 0x7FFFFFFFFFFFFFFF);
    const double sigma = t.sign[s];
    if (e < 1053) {
        const double y = a * t.four_over_pi;
        const std::int32_t n = std::int32_t(y);  // below 2^31
        const double N = double(n + (n & 1));
        double hi, lo;
        if (e < 1046) {
            const double a1 = a - N * t.P1;
            const double p2 = N * t.P2;
            const double a2 = a1 - p2;
            const double e2 = (a1 - a2) - p2;
            const double p3 = N * t.P3;
            const double a3 = a2 - p3;
            const double e3 = (a2 - a3) - p3;
            hi = a3;
            lo = (e2 + e3) - N * t.P4;
        } else {
            const double a1 = a - N * t.Q1;
            const double p2 = N * t.Q2;
            const double a2 = a1 - p2;
            const double e2 = (a1 - a2) - p2;
            const double p3 = N * t.Q3;
            const double a3 = a2 - p3;
            const double e3 = (a2 - a3) - p3;
            const double e23 = e2 + e3;
            const double b = a3 + e23;
            const double e4 = (a3 - b) + e23;
            const double p4 = N * t.Q4;
            const double c = b - p4;
            const double e5 = (b - c) - p4;
            hi = c;
            lo = (e4 + e5) - N * t.Q5;
        }
        const double h = hi * sigma, l = lo * sigma;
        const double r = h + l;
        const int half = (n + 1) >> 1;
        return {(s ? -half : half) & 3, r, l + (h - r), false};
    }
    // Long path: a 2^-200 = H + L, split so that every product with a chunk is exact. The chunk before C_0
    // times H is a multiple of 8 turns of pi/4 and is never formed.
    const double as = f64(bits_of(a) - (std::uint64_t{200} << 52));
    const double H = f64(bits_of(as) & ~std::uint64_t{0x7FFFFFF});
    const double L = as - H;
    const int d = e - 1052;
    const int i = (d * 83886) >> 21;  // floor((d - 1)/25)
    const double* C = four_over_pi_chunks + i;
    const int m = 38 - (d - 25 * i);
    const double a0 = C[0] * L;
    const double b0 = H * C[1];
    const double s1 = a0 + b0;
    const double e1 = (a0 - s1) + b0;
    const double tt = s1 + e1;
    const double tm = f64(bits_of(tt) & (~std::uint64_t{0} << m));
    const double r1 = s1 - tm;
    const double c1 = C[1] * L;
    const double s2 = r1 + c1;
    const double f2 = ((r1 - s2) + c1) + e1;
    const double d2 = H * C[2];
    const double c2 = C[2] * L;
    const double s3 = s2 + d2;
    const double f3 = ((s2 - s3) + d2) + f2;
    const double d3 = H * C[3];
    const double u = ((s3 + f3) + c2) + d3;  // nonnegative, below 2^32
    double um;
    const std::uint32_t n = floor_bits(u, um);
    const double v = s3 - um;
    const double w = v + f3;
    const double f4 = (v - w) + f3;
    const double w1 = w + t.parity_step[n & 1];
    const double c3 = C[3] * L;
    const double s5 = w1 + c2;
    const double f5 = ((w1 - s5) + c2) + f4;
    const double s6 = s5 + d3;
    const double f6 = ((s5 - s6) + d3) + f5;
    const double s7 = s6 + c3;
    const double f7 = ((s6 - s7) + c3) + f6;
    const double d4 = H * C[4];
    const double c4 = C[4] * L;
    const double s8 = s7 + d4;
    const double f8 = ((s7 - s8) + d4) + f7;
    const double s9 = s8 + c4;
    const double f9 = ((s8 - s9) + c4) + f8;
    const double d5 = H * C[5];
    const double c5 = C[5] * L;
    const double s10 = s9 + d5;
    const double f10 = ((s9 - s10) + d5) + f9;
    const double d6 = H * C[6];
    const double c6 = C[6] * L;
    const double g6 = c5 + d6;
    const double s11 = s10 + g6;
    const double f11 = ((s10 - s11) + g6) + f10;
    const double c7 = C[7] * L;
    const double d7 = H * C[7];
    const double d8 = H * C[8];
    const double g7 = c6 + d7;
    const double g8 = c7 + d8;
    const double s12 = s11 + g7;
    const double f12 = ((s11 - s12) + g7) + f11;
    const double s13 = s12 + g8;  // the fraction, -1 to 1, in units of pi/4
    const double K = s13 * t.splitter;
    const double hi = (s13 + K) - K;
    const double lo = ((s12 - hi) + g8) + f12;
    const double ll = lo * t.pio4_hi + (lo + hi) * t.pio4_lo;
    const double ph = t.pio4_hi * hi;  // exact
    const double rh = ph + ll;
    const double rl = (ph - rh) + ll;
    const std::uint32_t half = (n + 1) >> 1;
    return {int((s ? 0u - half : half) & 3u), rh * sigma, rl * sigma, true};
}

// ---- sin and cos from the rows of pi/32 ---------------------------------------------------------------

constexpr struct {
    double inverse_step, shifter, PI32_1, PI32_2, PI32_3, s3, s5, s7, s9, c2, c4, c6, c8;
} _joldSinCosHATab = {
    .inverse_step = f64(0x40245F306DC9C883),  // 32/pi
    .shifter = f64(0x4338000000000000),       // 1.5 x 2^52
    .PI32_1 = f64(0x3FB921FB54400000),        // pi/32 to 31 bits
    .PI32_2 = f64(0x3D90B4611A600000),        // the next 32 bits
    .PI32_3 = f64(0x3B63198A2E037073),        // the rest
    .s3 = f64(0xBFC5555555555555),            // -1/6
    .s5 = f64(0x3F81111111111111),            // 1/120
    .s7 = f64(0xBF2A01A01A01A01A),            // -1/5040
    .s9 = f64(0x3EC71DE3A556C734),            // 1/362880
    .c2 = f64(0xBFE0000000000000),            // -1/2
    .c4 = f64(0x3FA5555555555555),            // 1/24
    .c6 = f64(0xBF56C16C16C16C17),            // -1/720
    .c8 = f64(0x3EFA01A01A01A01A),            // 1/40320
};

// The remainder split at the nearest multiple k of pi/32: y = k pi/32 + t + t_lo, with the polynomials of
// t: sin t = t + t^3 Sp and cos t = 1 + t^2 Cp. `row` is 16q + k modulo 64, the row of sin.
struct Split32 {
    int row;
    double t, t_lo, t2, Sp, Cp;
};

[[gnu::always_inline]] inline Split32 split_pi32(int q, double y, double y_lo) {
    constexpr auto& c = _joldSinCosHATab;
    const double k = round_nearest(f64x2{y * c.inverse_step, 0})[0];
    const double S = k + c.shifter;
    const int J = int(std::uint32_t(bits_of(S)));
    const double a1 = y - k * c.PI32_1;
    const double t = a1 - k * c.PI32_2;
    const double t_lo = (((y_lo - k * c.PI32_2) - k * c.PI32_3) - t) + a1;
    const double t2 = t * t;
    const double Sp = ((t2 * c.s9 + c.s7) * t2 + c.s5) * t2 + c.s3;
    const double Cp = ((t2 * c.c8 + c.c6) * t2 + c.c4) * t2 + c.c2;
    return {(16 * q + J) & 63, t, t_lo, t2, Sp, Cp};
}

// sin(j pi/32 + t + t_lo), the compensated sums brought together last: the one-result routines' order.
[[gnu::always_inline]] inline double rows_sum_single(const Split32& z, int j) {
    const double F0 = sincos_64[j][0], F1 = sincos_64[j][1], F2 = sincos_64[j][2], F3 = sincos_64[j][3];
    const double t = z.t;
    const double CS = F0 + F3;
    const double B = t * F3 + F1;
    const double W = t * F0 + B;
    const double corr = (CS - t * F1) * z.t_lo;
    const double A = ((z.Sp * z.t2) * t) * CS + (z.Cp * z.t2) * F1;
    const double X = (((((A + t * F3) + t * F0) + B) - B) + W) - W;
    return ((X + corr) + F2) + F1;
}

// The same value, the errors of the leading sums added explicitly: the order of the two-result routines.
[[gnu::always_inline]] inline double rows_sum_pair(const Split32& z, int j) {
    const double F0 = sincos_64[j][0], F1 = sincos_64[j][1], F2 = sincos_64[j][2], F3 = sincos_64[j][3];
    const double t = z.t;
    const double CS = F0 + F3;
    const double B = t * F3 + F1;
    const double W = t * F0 + B;
    const double corr = (CS - t * F1) * z.t_lo;
    const double A = ((z.Sp * z.t2) * t) * CS + F1 * (z.Cp * z.t2);
    return W + (((A + (corr + F2)) + ((F1 - B) + t * F3)) + ((B - W) + t * F0));
}

// The quadrant and remainder of a finite x for the sine and cosine routines: below 2^-252 and below 2^17
// x is its own remainder; the short path's remainder is one double.
[[gnu::always_inline]] inline Split32 split_any(double x) {
    const int e = int(bits_of(x) >> 52) & 0x7FF;
    if (e < 1040) return split_pi32(0, x, 0.0);
    const Quadrant r = reduce_pio2d(x);
    return split_pi32(r.q, r.hi, r.long_path ? r.lo : 0.0);
}

}  // namespace zeq
