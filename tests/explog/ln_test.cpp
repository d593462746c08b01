// ln x: special values and statuses, the ends of the vector path, results pinned to the bit, and the
// treatment of subnormals and directed rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

const char* const ln64[] = {"zeqsLn_64f_A53", "zeqsLn_64f_A50", "zeqsLn_64f_A26"};
const char* const ln32[] = {"zeqsLn_32f_A24", "zeqsLn_32f_A21", "zeqsLn_32f_A11"};

TEST(Ln, DoubleSpecialValuesAndPinnedResults) {
    const double default_nan = from_bits<double>(0xFFF8000000000000);
    const std::vector<Special<double>> cases = {
        {0.0, -inf, 18},
        {-0.0, -inf, 18},
        {-1.0, default_nan, 19, true},
        {-inf, default_nan, 19, true},
        {-from_bits<double>(1), default_nan, 19, true},  // a negative subnormal
        {inf, inf, 0},
        {from_bits<double>(0x7FF0000000000001), from_bits<double>(0x7FF8000000000001), 0, true},  // quieted
        {1.0, 0.0, 0},
        {2.0, from_bits<double>(0x3FE62E42FEFA39EF), 0},
        // The ends of the vector path, and subnormals through the scalar procedure.
        {2.2250738585072014e-308, from_bits<double>(0xC086232BDD7ABCD2), 0},  // -708.3964185322641
        {1.7976931348623157e308, from_bits<double>(0x40862E42FEFA39EF), 0},   // 709.782712893384
        {from_bits<double>(0x000FFFFFFFFFFFFF), from_bits<double>(0xC086232BDD7ABCD2), 0},
        {from_bits<double>(1), -744.4400719213812, 0},
    };
    for (const char* name : ln64) rig::check_specials(name, cases);
}

TEST(Ln, FloatSpecialValuesAndPinnedResults) {
    const float default_nan = from_bits<float>(0xFFC00000);
    const std::vector<Special<float>> cases = {
        {0.0f, -inff, 18},
        {-0.0f, -inff, 18},
        {-1.0f, default_nan, 19, true},
        {-inff, default_nan, 19, true},
        {-from_bits<float>(1), default_nan, 19, true},
        {inff, inff, 0},
        {from_bits<float>(0x7F800001), from_bits<float>(0x7FC00001), 0, true},
        {1.0f, 0.0f, 0},
        {2.0f, from_bits<float>(0x3F317218), 0},
        {from_bits<float>(0x00800000), -87.3365478515625f, 0},
        {from_bits<float>(0x7F7FFFFF), 88.72283935546875f, 0},
        {from_bits<float>(0x007FFFFF), -87.3365478515625f, 0},
        {from_bits<float>(0x00000001), -103.2789306640625f, 0},
    };
    for (const char* name : ln32) rig::check_specials(name, cases);
}

// With denormals-are-zero, a subnormal of either sign is a zero to the handler: -inf and status 18.
TEST(Ln, SubnormalsAreZerosUnderDenormalsAreZero) {
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::denormals_are_zero);
    for (const char* name : ln64)
        for (const double x : {from_bits<double>(1), -from_bits<double>(0x000FFFFFFFFFFFFF)})
            rig::check_specials<double>(name, {{x, -inf, 18}});
    for (const char* name : ln32)
        for (const float x : {from_bits<float>(1), -from_bits<float>(0x007FFFFF)})
            rig::check_specials<float>(name, {{x, -inff, 18}});
}

// The reciprocal is rounded to nearest in every mode, so the table row stays in range and the results stay
// close; the statuses do not change.
TEST(Ln, DirectedRoundingStaysClose) {
    for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
        rig::ScopedEnvironment env(rig::mxcsr_default | mode);
        for (const char* name : ln64) {
            double x[5] = {0.75, 1.0 - 0x1p-53, 3.0, 1e300, 0.0}, y[5];
            EXPECT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 5), 18) << name;
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(y[i], std::log(x[i]), 1e-13 * std::fabs(std::log(x[i]))) << name;
        }
        for (const char* name : ln32) {
            float x[4] = {0.75f, 3.0f, 1e30f, -2.0f}, y[4];
            EXPECT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 4), 19) << name;
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(y[i], std::log(x[i]), 2e-3 * std::fabs(std::log(x[i]))) << name;
        }
    }
}

}  // namespace
