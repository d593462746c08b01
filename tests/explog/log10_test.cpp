// log10 x: special values and statuses, results pinned to the bit (powers of ten among them), and the
// treatment of subnormals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

// Runs three variants of the logarithm in each precision. Tables shared by the variants hold the
// results they agree on, results particular to one variant are pinned beside them, and the sweeps
// over powers of ten take only variants that must hit the integers exactly. The last test sets its
// environment before calling anything, so subnormals arrive as zeros.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

const char* const log10_64[] = {"zeqsLog10_64f_A53", "zeqsLog10_64f_A50", "zeqsLog10_64f_A26"};
const char* const log10_32[] = {"zeqsLog10_32f_A24", "zeqsLog10_32f_A21", "zeqsLog10_32f_A11"};

TEST(Log10, DoubleSpecialValuesAndPinnedResults) {
    const double default_nan = from_bits<double>(0xFFF8000000000000);
    const double lg2 = from_bits<double>(0x3FD34413509F79FF);
    const std::vector<Special<double>> cases = {
        {0.0, -inf, 18},
        {-0.0, -inf, 18},
        {-1.0, default_nan, 19, true},
        {-from_bits<double>(1), default_nan, 19, true},
        {-inf, default_nan, 19, true},
        {inf, inf, 0},
        {from_bits<double>(0x7FF0000000000001), from_bits<double>(0x7FF8000000000001), 0, true},
        {1.0, 0.0, 0},
        {2.0, lg2, 0},
        {0.5, -lg2, 0},
        {1.7976931348623157e308, 308.25471555991675, 0},
        {2.2250738585072014e-308, -307.6526555685888, 0},
        {from_bits<double>(1), -323.3062153431158, 0},  // through the handler
        {1e-310, -310.0, 0},
    };
    for (const char* name : log10_64) rig::check_specials(name, cases);
    // A50 lands one unit in the last place away from -1 and -300, so it cannot join the exact
    // sweep below.
    rig::check_specials<double>("zeqsLog10_64f_A50", {{0.1, -0.9999999999999999, 0}, {1e-300, -300.00000000000006, 0}});
}

TEST(Log10, DoubleHighAccuracyIsExactAtPowersOfTen) {
    std::vector<double> x, y(616);
    // These are the powers of ten in the normal range: 1e-308 is already subnormal and 1e309
    // overflows, leaving 307 + 1 + 308 = 616 values. Most are only the double nearest to the
    // power, so the logarithm has to round to the integer.
    for (int k = -307; k <= 308; ++k) x.push_back(std::strtod(("1e" + std::to_string(k)).c_str(), nullptr));
    ASSERT_EQ(rig::call(rig::find_export("zeqsLog10_64f_A53"), x.data(), nullptr, y.data(), nullptr, 616), 0);
    for (int i = 0; i < 616; ++i) EXPECT_EQ(y[std::size_t(i)], double(i - 307));
}

TEST(Log10, FloatSpecialValuesAndPinnedResults) {
    const float default_nan = from_bits<float>(0xFFC00000);
    const std::vector<Special<float>> cases = {
        {0.0f, -inff, 18},
        {-0.0f, -inff, 18},
        {-1.0f, default_nan, 19, true},
        {-from_bits<float>(1), default_nan, 19, true},
        {-inff, default_nan, 19, true},
        {inff, inff, 0},
        {from_bits<float>(0x7F800001), from_bits<float>(0x7FC00001), 0, true},
        {1.0f, 0.0f, 0},
        {2.0f, from_bits<float>(0x3E9A209B), 0},
        {from_bits<float>(0x7F7FFFFF), from_bits<float>(0x421A209B), 0},
        {from_bits<float>(1), from_bits<float>(0xC23369F4), 0},  // -44.8534698, through the handler
        {1e-38f, -38.0f, 0},
    };
    for (const char* name : log10_32) rig::check_specials(name, cases);
    rig::check_specials<float>("zeqsLog10_32f_A24", {{from_bits<float>(0x00800000), from_bits<float>(0xC217B818), 0}});
    // At 10 this variant is 89 units in the last place below 1, which rules it out of the exact
    // sweep below.
    rig::check_specials<float>("zeqsLog10_32f_A11", {{10.0f, from_bits<float>(0x3F7FFFA7), 0}});  // 0.999994695
}

TEST(Log10, FloatHighAndLowAccuracyAreExactAtPowersOfTen) {
    std::vector<float> x, y(76);
    // Starts at -37 because 1e-38f is subnormal: 37 + 1 + 38 = 76 values, index i holding the
    // power i - 37.
    for (int k = -37; k <= 38; ++k) x.push_back(std::strtof(("1e" + std::to_string(k)).c_str(), nullptr));
    for (const char* name : {"zeqsLog10_32f_A24", "zeqsLog10_32f_A21"}) {
        ASSERT_EQ(rig::call(rig::find_export(name), x.data(), nullptr, y.data(), nullptr, 76), 0);
        for (int i = 0; i < 76; ++i) EXPECT_EQ(y[std::size_t(i)], float(i - 37)) << name;
    }
}

TEST(Log10, SubnormalsAreZerosUnderDenormalsAreZero) {
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::denormals_are_zero);
    // In the default environment 1e-310 gives -310 with status 0 and a negative subnormal gives
    // NaN with status 19; here both give -inf with status 18.
    for (const char* name : log10_64)
        for (const double x : {1e-310, -from_bits<double>(1)}) rig::check_specials<double>(name, {{x, -inf, 18}});
    for (const char* name : log10_32)
        for (const float x : {1e-38f, -from_bits<float>(1)}) rig::check_specials<float>(name, {{x, -inff, 18}});
}

}  // namespace
