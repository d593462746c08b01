// tanh: special values at every level, the saturation to +-1, and the levels that share one computation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

// Each entry is an input, the result wanted and the status wanted; the zeros in the last column
// say that saturation, infinities and NaNs are not reported as errors.
TEST(Tanh, DoubleSpecialValues) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The subnormal and 2^-513 must come back unchanged: x^3/3 is far below half an ulp of x, so
    // tanh x rounds to x.
    const double sub = from_bits<double>(0x000ABCDEF0123456), tiny = 0x1p-513, big = 0x1.2p1023;
    // The top mantissa bit is clear, which makes this a signalling NaN.
    const double nan = from_bits<double>(0x7FF4000000000001);
    for (const char* name : {"zeqsTanh_64f_A53", "zeqsTanh_64f_A50", "zeqsTanh_64f_A26"}) {
        // From 20 on, 1 - tanh x is at most about 2e^-40, or 8.5e-18, below the 2^-54 that would
        // be needed to round to anything but 1.
        rig::check_specials<double>(name, {
                                              {0.0, 0.0, 0},
                                              {-0.0, -0.0, 0},
                                              {sub, sub, 0},
                                              {-tiny, -tiny, 0},
                                              {inf, 1.0, 0},
                                              {-inf, -1.0, 0},
                                              {nan, nan, 0},
                                              {20.0, 1.0, 0},
                                              {-1e300, -1.0, 0},
                                              {big, 1.0, 0},
                                              {std::nextafter(big, 0.0), 1.0, 0},
                                          });
        // 2^-512 is the first magnitude through the polynomial of row 0, which gives it unchanged too.
        rig::check_specials<double>(name, {{0x1p-512, 0x1p-512, 0}});
    }
    // Just below 20, where the last row takes over, tanh rounds to 1 as it does from 20 on.
    rig::check_specials<double>("zeqsTanh_64f_A53", {{std::nextafter(20.0, 0.0), 1.0, 0}});
}

TEST(Tanh, FloatSpecialValues) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float sub = from_bits<float>(0x00123456), nan = from_bits<float>(0x7FA00001);
    for (const char* name : {"zeqsTanh_32f_A24", "zeqsTanh_32f_A21", "zeqsTanh_32f_A11"}) {
        // At 10 the distance from 1 is about 4.1e-9, under the 2^-25 (3.0e-8) at which a float
        // could leave 1.
        rig::check_specials<float>(name, {
                                             {0.0f, 0.0f, 0},
                                             {-0.0f, -0.0f, 0},
                                             {sub, sub, 0},
                                             {-sub, -sub, 0},
                                             {1e-30f, 1e-30f, 0},
                                             {inf, 1.0f, 0},
                                             {-inf, -1.0f, 0},
                                             {nan, nan, 0},
                                             {10.0f, 1.0f, 0},
                                             {-1e20f, -1.0f, 0},
                                             {std::numeric_limits<float>::max(), 1.0f, 0},
                                         });
    }
}

// The low-accuracy and enhanced-performance exports are one computation: the same bits for every input.
template <class T>
void check_same(const char* la, const char* ep, std::vector<T> x) {
    std::vector<T> a(x.size()), b(x.size());
    EXPECT_EQ(rig::call(rig::find_export(la), x.data(), nullptr, a.data(), nullptr, int(x.size())), 0);
    EXPECT_EQ(rig::call(rig::find_export(ep), x.data(), nullptr, b.data(), nullptr, int(x.size())), 0);
    // The first mismatch ends this call only, so a failure in double does not keep the float
    // levels from being compared.
    for (std::size_t i = 0; i < x.size(); ++i) ASSERT_TRUE(rig::same(a[i], b[i])) << rig::hex(x[i]);
}

TEST(Tanh, SharedLevelsGiveTheSameBits) {
    // The fixed seed gives the same inputs on every run, so a failing input can be reproduced.
    std::mt19937_64 rng(7);
    std::vector<double> x64(4000);
    for (auto& v : x64) v = from_bits<double>(rng());
    // Raw bit patterns spread over all exponents, and few land where tanh is neither x nor 1. Odd
    // indices keep them; even ones become multiples of 1/256 in [-16, 16): a remainder of 4096
    // gives 0, 8191 gives 15.99609375.
    for (double& v : x64) v = (&v - x64.data()) % 2 ? v : double(rng() % 8192) / 256.0 - 16.0;
    check_same("zeqsTanh_64f_A50", "zeqsTanh_64f_A26", x64);
    std::vector<float> x32(4000);
    for (auto& v : x32) v = from_bits<float>(std::uint32_t(rng()));
    // The same split for float, with the even indices in [-8, 8): 2048 gives 0.
    for (float& v : x32) v = (&v - x32.data()) % 2 ? v : float(rng() % 4096) / 256.0f - 8.0f;
    check_same("zeqsTanh_32f_A21", "zeqsTanh_32f_A11", x32);
}

}  // namespace
