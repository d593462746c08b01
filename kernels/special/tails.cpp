// The far tails of erfcinv and of the normal quantile.
//
// For tiny q, erfcinv(q) grows like sqrt(-ln q), so with s = 1/sqrt(-ln q) the product -s erfcinv(q) is a
// smooth, slowly varying function of s: a table of degree-12 polynomials over intervals of s of width 1/128
// holds it, and the result is that value times -1/s. ln q comes in two parts from a table of reciprocals and
// a short series, s from a Newton-corrected reciprocal square root, and the products are carried in pairs
// whose leading parts have about 17 bits, so that their products are exact.
//
// Subnormal arguments are scaled up through their bits, and the quantile's doubling of p is an increment of
// the exponent: nothing depends on the flush-to-zero and denormals-are-zero settings.
#include "kernels/special/tails.h"

#include <cstdint>

#include "kernels/frame/simd.h"

namespace zeq {

namespace {

// Row j, m in [1 + j/256, 1 + (j+1)/256): {the high words of r_j = round(2^19 / (256 + j + 1/2)) 2^-11 and
// of L_hi = -ln r_j to 21 bits, packed; L_lo = -ln r_j - L_hi}.
constexpr double log_reciprocals[256][2] = {
#include "kernels/special/tables/log_reciprocals.inc"
};
// Row k, s in [k/128, (k+1)/128): {c0, c1, c2 ... c12, c13, c14, 0}, the polynomial in d = s - k/128 with
// constant term c13 + c0 and linear term c14 + c1; rows 0 to 3 are zero and never read.
constexpr double tail_erfc[32][16] = {
#include "kernels/special/tables/tail_erfc.inc"
};
constexpr double tail_normal[32][16] = {
#include "kernels/special/tables/tail_normal.inc"
};

constexpr struct {
    double split, split1, scale, step, one, half, a1, a2, a3, a4, a5, ln2_hi, ln2_lo;
    std::uint64_t fraction, high_word;
} tail_data = {
    .split = f64(0x4238000000000000),   // 1.5 x 2^36: v C1 - v C0 keeps about 17 bits of v
    .split1 = f64(0x4238000000010000),  // 1.5 x 2^36 + 1
    .scale = f64(0x4060000000000000),   // 128 intervals a unit of s
    .step = f64(0xBF80000000000000),    // -1/128
    .one = f64(0x3FF0000000000000),
    .half = f64(0x3FE0000000000000),
    .a1 = f64(0xBFE0000000000000),  // ln(1 + u) = u + u^2 (a1 + a2 u + ... + a5 u^4)
    .a2 = f64(0x3FD555555554D0DF),
    .a3 = f64(0xBFCFFFFFFFFE169D),
    .a4 = f64(0x3FC999A24CDB6ABC),
    .a5 = f64(0xBFC5555F7BD1FCD4),
    .ln2_hi = f64(0x3FE62E42FEE00000),  // 32 bits
    .ln2_lo = f64(0x3DEA39EF35793C76),
    .fraction = 0x000FFFFFFFFFFFFF,
    .high_word = 0xFFFFFFFF00000000,
};

[[gnu::always_inline]] inline double leading(double v) {
    return v * tail_data.split1 - v * tail_data.split;
}

// f(2^extra q) from the polynomial rows of f, for 0 < 2^extra q < e^-16.
double tail(double q, int extra, const double (*rows)[16]) {
    constexpr auto& c = tail_data;
    std::uint32_t H = std::uint32_t(bits_of(q) >> 32);
    int bias = 1023 - extra;
    if (H < 0x00100000) {  // subnormal: q 2^1022, exactly
        q = f64(bits_of(q) | bits_of(c.one)) - c.one;
        bias += 1022;
        H = std::uint32_t(bits_of(q) >> 32);
    }
    const double e = double(int(H >> 20) - bias);
    const double m = f64((bits_of(q) & c.fraction) | bits_of(c.one));
    const auto& row = log_reciprocals[(H >> 12) & 0xFF];
    const double r = f64(bits_of(row[0]) & c.high_word);
    const double L_hi = f64(bits_of(row[0]) << 32), L_lo = row[1];
    // m r = 1 + u, |u| < 0.0022.
    const double m_hi = leading(m);
    const double m_lo = m - m_hi;
    const double a = m_hi * r - c.one;
    const double b = m_lo * r;
    const double u = a + b;
    const double u2 = u * u;
    const double P = ((((c.a5 * u + c.a4) * u + c.a3) * u2) + (c.a2 * u + c.a1)) * u2;
    // ln q = T + Lambda.
    const double T = (L_hi + e * c.ln2_hi) + a;
    const double Lambda = (L_lo + e * c.ln2_lo) + (b + P);
    const double T_hi = leading(T);
    const double A_hi = -T_hi;
    const double A_lo = -((T - T_hi) + Lambda);
    // s = 1/sqrt(A) with one Newton correction in pairs.
    const double A = A_hi + A_lo;
    const double s0 = c.one / square_root(A);
    const double s0_hi = leading(s0);
    const double s0_lo = s0 - s0_hi;
    const double g = s0_hi * s0_hi;
    const double eps = (c.one - g * A_hi) - (g * A_lo + (s0_hi * s0_lo + s0_lo * s0) * A);
    const double s_hi = s0_hi;
    const double s_lo = s0_lo + (eps * s0) * c.half;
    // R = -sqrt(-ln q) = -1/s.
    const double R_hi = -(s_hi * A_hi);
    const double R_lo = -(s_hi * A_lo + s_lo * A);
    const double R = R_hi + R_lo;
    const int k = int(s_hi * c.scale);
    const double d_hi = s_hi + double(k) * c.step;
    const double d = d_hi + s_lo;
    const double* v = rows[k];
    const double d2 = d * d, d4 = d2 * d2, d8 = d4 * d4;
    const double X = ((v[12] * d + v[11]) * d2 + (v[10] * d + v[9])) * d8;
    const double Y = ((v[8] * d + v[7]) * d2 + (v[6] * d + v[5])) * d4;
    const double Z = (v[4] * d + v[3]) * d2 + (v[2] * d + v[1]);
    const double Q = (X + (Y + Z)) * d;
    const double F = v[0] + v[14] * s_lo;
    const double V = v[13] + (v[14] * d_hi + F);
    const double V_hi = leading(V);
    const double W = ((((v[13] - V_hi) + v[14] * d_hi) + F) + Q) * R;
    return V_hi * R_hi + (V_hi * R_lo + W);
}

}  // namespace

void dErfcInv_Tail(const double* p, double* result) {
    *result = tail(*p, 0, tail_erfc);
}
void dCdfNormInv_Tail(const double* p, double* result) {
    *result = tail(*p, 1, tail_normal);
}

}  // namespace zeq
