// The scalar reciprocal cube root of the double and float handlers: y^(-1/3) = tau (1 - e)^(-1/3) from an
// 8-bit seed tau, whose cube is exact, with e = 1 - y tau^3 formed exactly from a split y.
#pragma once

#include "kernels/power/rsqrt_seeds.h"

namespace zeq {

extern const double inv_cbrt_seeds[97];

// d1..d8 approximate 1/3, 2/9, 14/81, 35/243, 91/729, 728/6561, 1976/19683, 5434/59049: (1 - e)^(-1/3).
constexpr struct InvCbrtRareData {
    double split, subnormal_scale, zero, one;
    double d1_hi, d1_lo, d2, d3, d4, d5, d6, d7, d8;
} _joldInvCbrtHATab = {
    .split = f64(0x4240000000000000),            // 2^37: a 17-bit high part
    .subnormal_scale = f64(0x4590000000000000),  // 2^90
    .zero = f64(0x0000000000000000),
    .one = f64(0x3FF0000000000000),
    .d1_hi = f64(0x3FD5556000000000),  // 1/3 to 16 significant bits
    .d1_lo = f64(0xBEC555555556EEB1),
    .d2 = f64(0x3FCC71C71C71C7C6),
    .d3 = f64(0x3FC61F9ADD3D926E),
    .d4 = f64(0x3FC26FABB82A92C1),
    .d5 = f64(0x3FBFF4C2CAD96DC0),
    .d6 = f64(0x3FBC67D1021ABD48),
    .d7 = f64(0x3FB9B8DCFA1CBB4B),
    .d8 = f64(0x3FB76E1B29541C7A),
};

// |z|^(-1/3) 2^(q) for a positive normal z, with z = 2^(3q + t) m: the result Res and q.
struct InvCbrtParts {
    double res;
    int q;
};

[[gnu::always_inline]] inline InvCbrtParts inv_cbrt_scalar(double z) {
    constexpr auto& c = _joldInvCbrtHATab;
    const std::uint64_t Z = bits_of(z);
    const int k = int(Z >> 52) - 1023;
    int q = k / 3, t = k - 3 * q;
    if (t < 0) {
        t += 3;
        q -= 1;
    }
    const double m = f64((Z & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
    double y = m;
    for (int i = 0; i < t; ++i) y = y + y;
    const double tau = inv_cbrt_seeds[32 * t + seed_row(m)];
    const double tau3 = (tau * tau) * tau;
    const auto [y_hi, y_lo] = split(y, c.split);
    const double e1 = c.one - y_hi * tau3;  // exact
    const double w = tau3 * y_lo;
    const double e = e1 - w;
    const double P = horner(e, c.d3, c.d4, c.d5, c.d6, c.d7, c.d8) * e;
    const double Q = (e * c.d1_lo) + (((P + c.d2) * e) * e);
    const double e1_hi = split(e1, c.split).hi;
    const double e_lo = (e1 - e1_hi) - w;
    const double U = (c.d1_hi * e1_hi) * tau;  // exact
    const double sum = tau + U;
    const double err = U + (tau - sum);
    const double V = (e_lo * c.d1_hi) + Q;
    return {sum + (err + tau * V), q};
}

}  // namespace zeq
