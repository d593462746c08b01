// The scalar logarithm of the double handlers: ln y for a positive normal y, with the 65-row table at steps
// of 1/64 and a degree-8 polynomial, the large part kept exact.
#pragma once

#include "kernels/explog/log_tables.h"
#include "kernels/frame/simd.h"

namespace zeq {

// ln(y 2^-shift) for a positive normal y: y = 2^k z, z in [1, 2), rounded to z_j = 1 + j/64 in the caller's
// mode; ln z = -ln(rcp_j) + ln(1 + r) with r = rcp_j z - 1 = r_hi + r_lo, r_hi exact.
[[gnu::always_inline]] inline double ln_of_normal(double y, int shift) {
    constexpr auto& t = ln_rare_table;
    const std::uint64_t b = bits_of(y);
    const int k = int(b >> 52) - 1023 - shift;
    const double z = f64((b & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
    const int j = int(bits_of(z + t.index_shifter) & 0x7F);
    const double z_hi = (z + t.split_shifter) - t.split_shifter;  // a multiple of 2^-31
    const double z_lo = z - z_hi;
    const double rcp = t.rows[j][0], hi = t.rows[j][1], lo = t.rows[j][2];
    const double A = k * t.LH + hi;
    const double B = k * t.LL + lo;
    const double r_hi = rcp * z_hi - t.one;
    const double r_lo = rcp * z_lo;
    const double r = r_hi + r_lo;
    const double q = t.B2 + r * (t.B3 + r * (t.B4 + r * (t.B5 + r * (t.B6 + r * (t.B7 + r * t.B8)))));
    return (A + r_hi) + (((q * r) * r) + (B + r_lo));
}

}  // namespace zeq
