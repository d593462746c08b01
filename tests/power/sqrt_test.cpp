// Square roots: special values and statuses, the handler's subnormal and large results to the bit, and the
// ranges that flush-to-zero and directed rounding would break on the vector paths.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();
const char* const sqrt64[] = {"zeqsSqrt_64f_A53", "zeqsSqrt_64f_A50", "zeqsSqrt_64f_A26"};
const char* const sqrt32[] = {"zeqsSqrt_32f_A24", "zeqsSqrt_32f_A21", "zeqsSqrt_32f_A11"};

TEST(Sqrt, DoubleSpecialValuesAndStatuses) {
    const double nan = from_bits<double>(0xFFF8000000000000);  // the default NaN
    const std::vector<Special<double>> cases = {
        {0.0, 0.0, 0},
        {-0.0, -0.0, 0},
        {inf, inf, 0},
        {-inf, nan, 19, true},
        {-1.0, nan, 19, true},
        {from_bits<double>(0x8000000000000001), nan, 19, true},
        {from_bits<double>(0x7FF8000000000123), from_bits<double>(0x7FF8000000000123), 0, true},
        {from_bits<double>(0x7FF0000000000001), from_bits<double>(0x7FF8000000000001), 0, true},
        {from_bits<double>(0xFFF0000000000001), from_bits<double>(0xFFF8000000000001), 0, true},
        // Subnormals, through the handler's prescale.
        {from_bits<double>(0x0000000000000001), from_bits<double>(0x1E60000000000000), 0},
        {from_bits<double>(0x0000000000000002), from_bits<double>(0x1E66A09E667F3BCD), 0},
        {from_bits<double>(0x0008000000000000), from_bits<double>(0x1FF6A09E667F3BCD), 0},
        {from_bits<double>(0x000FFFFFFFFFFFFF), from_bits<double>(0x1FFFFFFFFFFFFFFF), 0},
        // From 2^1022 on, the handler without a prescale.
        {DBL_MAX, from_bits<double>(0x5FEFFFFFFFFFFFFF), 0},
        {0x1p1022, 0x1p511, 0},
        {0x1.8p1022, std::sqrt(0x1.8p1022), 0},
    };
    for (const char* name : sqrt64) rig::check_specials(name, cases);
}

TEST(Sqrt, FloatSpecialValuesAndStatuses) {
    const float nan = from_bits<float>(0xFFC00000);
    const std::vector<Special<float>> cases = {
        {0.0f, 0.0f, 0},
        {-0.0f, -0.0f, 0},
        {inff, inff, 0},
        {-inff, nan, 19, true},
        {-1.0f, nan, 19, true},
        {from_bits<float>(0x80000001), nan, 19, true},
        {from_bits<float>(0x7FC00123), from_bits<float>(0x7FC00123), 0, true},
        {from_bits<float>(0x7F800001), from_bits<float>(0x7FC00001), 0, true},
        {from_bits<float>(0xFF800001), from_bits<float>(0xFFC00001), 0, true},
        {from_bits<float>(0x00000001), from_bits<float>(0x1A3504F3), 0},
        {from_bits<float>(0x00000002), from_bits<float>(0x1A800000), 0},
        {from_bits<float>(0x00400000), from_bits<float>(0x1FB504F3), 0},
        {from_bits<float>(0x007FFFFF), from_bits<float>(0x1FFFFFFF), 0},
    };
    for (const char* name : sqrt32) rig::check_specials(name, cases);
    // High accuracy leaves 2^126 and above to the handler.
    rig::check_specials<float>("zeqsSqrt_32f_A24",
                               {{FLT_MAX, from_bits<float>(0x5F7FFFFF), 0}, {0x1p126f, 0x1p63f, 0}});
}

// Negative elements report in index order; the others hold their roots.
TEST(Sqrt, ReportsEachNegativeElement) {
    for (const char* name : sqrt64) {
        std::vector<double> x(21, 4.0), y(21);
        x[2] = -1.0;
        x[9] = -inf;
        x[20] = -0x1p-1074;
        rig::HookRecorder hooks;
        EXPECT_EQ(rig::call(rig::find_export(name), x.data(), nullptr, y.data(), nullptr, 21), 19) << name;
        ASSERT_EQ(rig::hook_calls().size(), 3u) << name;
        EXPECT_EQ(rig::hook_calls()[0].index, 2);
        EXPECT_EQ(rig::hook_calls()[1].index, 9);
        EXPECT_EQ(rig::hook_calls()[2].index, 20);
        EXPECT_NEAR(y[0], 2.0, 1e-7) << name;
    }
}

// Flush-to-zero would lose x y^2 near the top of the range and directed rounding would push the largest
// float's root over the edge: those arguments take the handler.
TEST(Sqrt, TopOfTheRangeUnderFlushToZeroAndDirectedRounding) {
    for (const std::uint32_t mode : {rig::flush_to_zero | rig::denormals_are_zero, rig::round_up}) {
        rig::ScopedEnvironment env(rig::mxcsr_default | mode);
        for (const char* name : sqrt64) {
            double x[3] = {1e308, DBL_MAX, 0x1p1022}, y[3];
            ASSERT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 3), 0);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(y[i] / std::sqrt(x[i]), 1.0, 1e-15) << name << " " << x[i];
        }
        float x[3] = {1e38f, FLT_MAX, 0x1p126f}, y[3];
        ASSERT_EQ(rig::call(rig::find_export("zeqsSqrt_32f_A24"), x, nullptr, y, nullptr, 3), 0);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(y[i] / std::sqrt(double(x[i])), 1.0, 1e-7) << x[i];
    }
}

// Below 2^-970 the low part of the high-accuracy split of x is subnormal, and flush-to-zero would lose it
// (26 correct bits): those arguments take the handler.
TEST(Sqrt, BottomOfTheRangeUnderFlushToZero) {
    for (const std::uint32_t mode : {rig::flush_to_zero, rig::flush_to_zero | rig::denormals_are_zero}) {
        rig::ScopedEnvironment env(rig::mxcsr_default | mode);
        for (const char* name : {"zeqsSqrt_64f_A53", "zeqsSqrt_64f_A50"}) {
            double x[4] = {0x1.03bb50fc0eaf4p-1013, 0x1.fffffffffffffp-1022, 0x1.0000000000001p-1022,
                           std::nextafter(0x1p-970, 0.0)};
            double y[4];
            ASSERT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 4), 0);
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(y[i] / std::sqrt(x[i]), 1.0, 1e-15) << name << " " << x[i];
        }
    }
}

// Under denormals-are-zero a subnormal is the zero of its sign, and its square root that zero.
TEST(Sqrt, SubnormalsUnderDenormalsAreZero) {
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::denormals_are_zero);
    for (const char* name : sqrt64)
        rig::check_specials<double>(
            name, {{from_bits<double>(0x0000000000000005), 0.0, 0}, {from_bits<double>(0x8000000000000005), -0.0, 0}});
    for (const char* name : sqrt32)
        rig::check_specials<float>(name,
                                   {{from_bits<float>(0x00000005), 0.0f, 0}, {from_bits<float>(0x80000005), -0.0f, 0}});
}

}  // namespace
