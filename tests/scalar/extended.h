// Helpers for the tests of the extended-precision routines: the x87 control word they need, errors in units
// in the last place of the extended format against a quad reference, and argument sweeps.
#pragma once

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "scalar/extended.h"
#include "tests/rig/rig.h"

namespace scalar_test {

using zeq::ld;

// 64-bit precision, round to nearest, all exceptions masked, for the life of a test.
struct Precision64 {
    Precision64() : saved(rig::get_x87_control()) { rig::set_x87_control(0x37F); }
    ~Precision64() { rig::set_x87_control(saved); }
    std::uint16_t saved;
};

// |y - ref| in units of 2^-63 times the binade of ref (the extended format's ulp, kept above its subnormal
// range).
inline double ulps(ld y, __float128 ref) {
    if (isnanq(ref)) return y != y ? 0 : INFINITY;
    if (isinfq(ref)) return (__float128)y == ref ? 0 : INFINITY;
    int e;
    frexpq(ref == 0 ? ldexpq(1, -16400) : ref, &e);
    if (e < -16381) e = -16381;
    return double(fabsq((__float128)y - ref) / ldexpq(1, e - 64));
}

inline std::string show(ld x) {
    char b[64];
    std::snprintf(b, sizeof b, "%.21Lg", x);
    return b;
}

// The largest error of f over the arguments, with the argument where it occurs.
struct Worst {
    double error = 0;
    ld at = 0;
};
template <class F, class R>
Worst worst(const std::vector<ld>& xs, F f, R ref) {
    Worst w;
    for (const ld x : xs) {
        const double e = ulps(f(x), ref((__float128)x));
        if (!(e <= w.error)) w = {e, x};
    }
    return w;
}

// Arguments spread over [lo, hi] (both positive): uniform in the logarithm, and uniform.
inline std::vector<ld> sweep(ld lo, ld hi, int n, unsigned seed = 1) {
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<ld> v;
    const ld l = logl(lo), h = logl(hi);
    for (int i = 0; i < n; ++i) {
        v.push_back(expl(l + (h - l) * ld(u(g))));
        v.push_back(lo + (hi - lo) * ld(u(g)));
    }
    return v;
}

}  // namespace scalar_test
