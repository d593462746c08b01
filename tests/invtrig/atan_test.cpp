// atan: special values at every level, the edges of the handlers' ranges, the NaNs each level gives, and
// results pinned to the bit where no estimate enters them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();
constexpr double pi_2 = 1.5707963267948966;  // 0x3FF921FB54442D18
const float pi_2f = from_bits<float>(0x3FC90FDB);

TEST(Atan, SpecialValuesAtEveryLevel) {
    const double sub = from_bits<double>(0x0000000000000001), max = std::numeric_limits<double>::max();
    const std::vector<Special<double>> d = {
        {0.0, 0.0, 0},
        {-0.0, -0.0, 0},
        {sub, sub, 0},
        {-0x1p-1022, -0x1p-1022, 0},
        {std::nextafter(0x1p-1020, 0.0), std::nextafter(0x1p-1020, 0.0), 0},  // the largest the handler takes
        {inf, pi_2, 0},
        {-inf, -pi_2, 0},
        {0x1p993, pi_2, 0},
        {std::nextafter(0x1p993, 0.0), pi_2, 0},  // the vector path's last
        {-max, -pi_2, 0},
        {0x1p54, pi_2, 0},
    };
    for (const char* name : {"zeqsAtan_64f_A53", "zeqsAtan_64f_A50", "zeqsAtan_64f_A26"}) rig::check_specials(name, d);

    const float subf = from_bits<float>(0x00000001);
    const std::vector<Special<float>> f = {
        {0.0f, 0.0f, 0},
        {-0.0f, -0.0f, 0},
        {subf, subf, 0},
        {-0x1p-126f, -0x1p-126f, 0},
        {from_bits<float>(0x00FFFFFF), from_bits<float>(0x00FFFFFF), 0},
        {inff, pi_2f, 0},
        {-inff, -pi_2f, 0},
        {0x1p123f, pi_2f, 0},
        {from_bits<float>(0x7CFFFFFF), pi_2f, 0},
        {-std::numeric_limits<float>::max(), -pi_2f, 0},
    };
    for (const char* name : {"zeqsAtan_32f_A24", "zeqsAtan_32f_A21", "zeqsAtan_32f_A11"}) rig::check_specials(name, f);
}

// The levels with handlers give x + x for a NaN (quieted, sign kept); the low-accuracy arithmetic returns
// the NaN of its polynomial, of the magnitude: sign clear.
TEST(Atan, NaNs) {
    const double qnan = from_bits<double>(0xFFF8000000000123), snan = from_bits<double>(0x7FF0000000000123);
    const float qnanf = from_bits<float>(0xFFC00123), snanf = from_bits<float>(0x7F800123);
    for (const char* name : {"zeqsAtan_64f_A53", "zeqsAtan_64f_A26"})
        rig::check_specials<double>(name,
                                    {{qnan, qnan, 0, true}, {snan, from_bits<double>(0x7FF8000000000123), 0, true}});
    for (const char* name : {"zeqsAtan_32f_A24", "zeqsAtan_32f_A11"})
        rig::check_specials<float>(name, {{qnanf, qnanf, 0, true}, {snanf, from_bits<float>(0x7FC00123), 0, true}});
    rig::check_specials<double>("zeqsAtan_64f_A50", {{qnan, from_bits<double>(0x7FF8000000000123), 0, true}});
    rig::check_specials<float>("zeqsAtan_32f_A21", {{qnanf, from_bits<float>(0x7FC00123), 0, true}});
}

// The enhanced-performance polynomials do not return a small x unchanged: where the handler's range
// ends, the vector path's first argument gives d1 x (double) or c0 x (float).
TEST(Atan, EnhancedPerformanceAtTheHandlersEdge) {
    const rig::Export& d = rig::find_export("zeqsAtan_64f_A26");
    double x[2] = {0x1p-1020, std::nextafter(0x1p-1020, 0.0)}, y[2];
    EXPECT_EQ(rig::call(d, x, nullptr, y, nullptr, 2), 0);
    EXPECT_LT(y[0], x[0]);
    EXPECT_NEAR(y[0] / x[0], 0.9999999975964405, 1e-10);  // r, from the estimate, is close to 1
    EXPECT_EQ(y[1], x[1]);

    const rig::Export& f = rig::find_export("zeqsAtan_32f_A11");
    float xf[3] = {0x1p-125f, from_bits<float>(0x00FFFFFF), 1.0f}, yf[3];
    EXPECT_EQ(rig::call(f, xf, nullptr, yf, nullptr, 3), 0);
    EXPECT_NEAR(yf[0] / xf[0], 0.999775230884552, 1e-6);
    EXPECT_EQ(yf[1], xf[1]);
    EXPECT_NEAR(yf[2], 0.785316, 1e-5);  // the polynomial at 1, not pi/4
}

// Low accuracy divides and takes no estimate: its bits are the same everywhere. atan(1) is P(1).
TEST(Atan, LowAccuracyPinned) {
    rig::check_specials<double>("zeqsAtan_64f_A50", {{1.0, from_bits<double>(0x3FE921FB54442D18), 0},
                                                     {-1.0, from_bits<double>(0xBFE921FB54442D18), 0}});
    rig::check_specials<float>("zeqsAtan_32f_A21", {{1.0f, from_bits<float>(0x3F490FDB), 0}});
}

}  // namespace
