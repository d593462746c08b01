// The scalar square roots of the square-root, hypot and inverse-sine procedures: they reduce their operand
// to a in [1, 4), look 1/sqrt(a) up in the seed table (scalar/rsqrt_seeds.h) and refine it by Newton steps,
// with no square-root or division instruction.
#pragma once

#include <cstdint>

#include "kernels/frame/simd.h"
#include "scalar/rsqrt_seeds.h"

namespace zeq {

// A positive normal v as a 2^(2 half) with 1 <= a < 4, and the seed of a:
// E = exponent of v, p = E & 1 (two's complement, so 1 for every odd E), half = (E - p) / 2,
// a = (v with exponent 0) times 2^p, seed = row 256p + (top eight fraction bits of v).
struct SeedReduction {
    int E, p, half;
    double a, seed;
};

[[gnu::always_inline]] inline SeedReduction reduce_for_seed(double v) {
    const std::uint64_t X = bits_of(v);
    const int E = int((X >> 52) & 0x7FF) - 1023;
    const int p = E & 1;
    const int j = int((X >> 44) & 0xFF);
    const double m = f64((X & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
    constexpr double parity_factor[2] = {1.0, 2.0};
    return {E, p, (E - p) / 2, m * parity_factor[p], rsqrt_seeds[256 * p + j]};
}

// The row of the 32-interval seed tables for a significand m in [1, 2): 32 (m - 1) rounded to the nearest
// integer, ties to even, from 0 to 32. Rounded explicitly, so that the row is the same in every direction.
[[gnu::always_inline]] inline int seed_row(double m) {
    return int(round_nearest(m * 32.0)) - 32;
}

// 2^n for -1022 <= n <= 1023: n + 1023, masked to 11 bits, written into the exponent field of 1.0.
[[gnu::always_inline]] inline double power_of_two(int n) {
    return f64(std::uint64_t((n + 1023) & 0x7FF) << 52);
}

// The coupled Newton iteration for sqrt(a) and 1/(2 sqrt(a)) from a seed T of 1/sqrt(a): h = T/2, g = a T,
// then three times d = 1/2 - g h; h = h + h d; g = g + g d, both updates with the d and the h, g of that step.
struct RootPair {
    double g, h;  // g close to sqrt(a), h close to 1/(2 sqrt(a))
};

[[gnu::always_inline]] inline RootPair coupled_newton(double a, double T) {
    double h = T * 0.5, g = a * T;
    for (int step = 0; step < 3; ++step) {
        const double d = 0.5 - g * h;
        h = h + h * d;
        g = g + g * d;
    }
    return {g, h};
}

}  // namespace zeq
