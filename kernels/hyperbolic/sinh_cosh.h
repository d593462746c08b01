// What the sinh and cosh kernels share: the reduction by multiples of ln2/2^k, the scaling of table values
// by 2^M through their exponent fields, and the special-case evaluation of e^a/2.
//
// The reductions round a 2^k/ln2 to the nearest integer N explicitly before adding the shifter: in a
// directed rounding mode the shifter's sum alone would give an N one off, which moves r out of the range
// that the polynomials and the table rows were made for (sinh(1e-10) came out as -2.2e-9 rounding up).
#pragma once

#include <cstdint>

#include "kernels/explog/exp_tables.h"
#include "kernels/hyperbolic/common.h"

namespace zeq::hyperbolic {

// N + shifter, N the nearest integer to y, in every rounding mode.
template <class V>
[[gnu::always_inline]] inline V rounded_shift(V y) {
    if constexpr (sizeof(element_of<V>) == 8)
        return round_nearest(y) + shifter;
    else
        return round_nearest(y) + shifter_f;
}

// a = N ln2/2^k + r, with 2^k/ln2 in K and ln2/2^k in two parts L1, L2 of the constant block c: t = N +
// shifter (N rounded to nearest in every mode, see above) and r = (a - N L1) - N L2.
template <class V>
struct Reduction {
    V t, r;
};
template <class V, class C>
[[gnu::always_inline]] inline Reduction<V> reduce(V a, const C& c) {
    const V t = rounded_shift(a * c.K);
    V n;
    if constexpr (sizeof(element_of<V>) == 8)
        n = t - shifter;
    else
        n = t - shifter_f;
    return {t, (a - n * c.L1) - n * c.L2};
}

// M 2^52 with M = floor(N / 2^k), for the N >= 0 that t = N + shifter holds: the exponent step of 2^M, by
// halves of the vector.
struct ExponentStep {
    u64x2 lo, hi;
};
template <int k>
[[gnu::always_inline]] inline ExponentStep exponent_step(f64x4 t) {
    constexpr std::uint64_t field = 0x7FF0000000000000;
    return {(lo_as<u64x2>(t) << (52 - k)) & field, (hi_as<u64x2>(t) << (52 - k)) & field};
}
// v 2^M and v 2^-M, by integer arithmetic on the bit patterns.
[[gnu::always_inline]] inline f64x4 scale_up(f64x4 v, ExponentStep e) {
    return add_bits(v, e.lo, e.hi);
}
[[gnu::always_inline]] inline f64x4 scale_down(f64x4 v, ExponentStep e) {
    return add_bits(v, -e.lo, -e.hi);
}

// ---- float reductions by ln2 and ln2/16 -------------------------------------------------------------------

// |x| = N ln2 + r: 2^(N-1) and 2^(-N-1) are the patterns of 0.5 with N, from t = N + 1.5 x 2^23, added to
// and taken from the exponent field (2^(-N-1) is +0 for N = 126).
struct HalfPowers {
    f32x8 up, down;
};
[[gnu::always_inline]] inline HalfPowers half_powers(f32x8 t) {
    const u32x4 D_lo = lo_as<u32x4>(t) << 23, D_hi = hi_as<u32x4>(t) << 23;
    constexpr std::uint32_t half = 0x3F000000;
    return {join_as<f32x8>(half + D_lo, half + D_hi), join_as<f32x8>(half - D_lo, half - D_hi)};
}

// The row of the 256-row cubic tables for N = round(16 |x|/ln2): N itself up to 255, then 240 + N mod 16,
// the rest of N going to the exponent as 2^((N - row)/16). In range for every N, special lanes included.
[[gnu::always_inline]] inline i32x4 cubic_row(i32x4 N) {
    return (as<i32x4>(as<u32x4>(255 - N) >> 28) << 4 | N) & 255;
}

// ---- e^a/2 for the special-case handlers -------------------------------------------------------------

// e^a/2 = 2^(M-1) 2^(j/64) e^r with a = (64M + j) ln2/64 + r; for a >= 31 ln2 e^-a/2 is below 2^-62 of the
// result and is left out. The handlers of sinh and cosh read the same constants; the float and double
// forms differ only in the overflow bound.
struct HalfExpTable {
    double inverse_step, shifter, L1, L2, A2, A3, A4, A5, A6;
    double overflow_bound, huge, lower_edge, two;
};

inline constexpr HalfExpTable half_exp_double = {
    .inverse_step = f64(0x40571547652B82FE),    // 64/ln2
    .shifter = f64(0x4338000000000000),         // 1.5 x 2^52
    .L1 = f64(0x3F862E42FEFA0000),              // ln2/64, high part, low 17 bits zero
    .L2 = f64(0x3D1CF79ABC9E3B3A),              // ln2/64, low part
    .A2 = f64(0x3FE0000000000000),              // 0.5
    .A3 = f64(0x3FC55555555548F8),              // 0.1666666666665788
    .A4 = f64(0x3FA5555555558FCC),              // 0.04166666666677052
    .A5 = f64(0x3F8111123AAF20D3),              // 0.008333341995140497
    .A6 = f64(0x3F56C16A1C2A3FFD),              // 0.0013888870459233254
    .overflow_bound = f64(0x408633CE8FB9F87E),  // 710.475860073944, 1025 ln2: sinh and cosh exceed the largest double
    .huge = f64(0x7FEFFFFFFFFFFFFF),            // the largest double
    .lower_edge = f64(0x40357CD0E7026820),      // 21.487562597358306, 31 ln2
    .two = f64(0x4000000000000000),             // second factor of the top scale
};

inline constexpr HalfExpTable half_exp_float = [] {
    HalfExpTable t = half_exp_double;
    t.overflow_bound =
        f64(0x40565A9FA0000000);  // 89.4159927368164, the first float whose sinh exceeds the largest float
    return t;
}();

// e^a/2 for lower_edge <= a < overflow_bound, the scale in two steps where 2^(M-1) is not a double.
[[gnu::always_inline]] inline double half_exp(double a, const HalfExpTable& t) {
    const double s = round_nearest(a * t.inverse_step) + t.shifter;  // 64M + j rounded to nearest, as above
    const auto N = std::uint32_t(bits_of(s));
    const double n = s - t.shifter;
    const double r = (a - n * t.L1) - n * t.L2;
    const double p = ((((((t.A6 * r + t.A5) * r + t.A4) * r + t.A3) * r + t.A2) * r) * r) + r;  // e^r - 1
    const double hi = exp2_64_absolute[N % 64][0], lo = exp2_64_absolute[N % 64][1];
    const double y = (hi * p + lo) + hi;
    const std::uint64_t E = (N / 64 + 1022) % 2048;  // the field of 2^(M-1)
    if (E <= 2046) return y * f64(E << 52);
    return (y * f64(std::uint64_t(2046) << 52)) * t.two;
}

[[gnu::always_inline]] inline double with_sign_of(double v, double x) {
    return f64(bits_of(v) | (bits_of(x) & 0x8000000000000000));
}

}  // namespace zeq::hyperbolic
