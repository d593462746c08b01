// Reciprocal square roots: special values and statuses, the handler's results to the bit, the order of
// reports, and the estimate that the enhanced-performance float level returns.
#include <gtest/gtest.h>
#include <immintrin.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();
// Loops over these lists use one set of expected values for every entry. The float list ends in
// A11, whose ordinary results are only an estimate, so a shared case must have a result or status
// that does not depend on the level.
const char* const invsqrt64[] = {"zeqsInvSqrt_64f_A53", "zeqsInvSqrt_64f_A50", "zeqsInvSqrt_64f_A26"};
const char* const invsqrt32[] = {"zeqsInvSqrt_32f_A24", "zeqsInvSqrt_32f_A21", "zeqsInvSqrt_32f_A11"};

TEST(InvSqrt, DoubleSpecialValuesAndStatuses) {
    // The default NaN has its sign bit set. It is expected for negative arguments only; a NaN
    // argument keeps its own sign and payload.
    const double nan = from_bits<double>(0xFFF8000000000000);
    // Zeros give an infinity of their own sign with status 18, and anything below zero gives 19,
    // even the smallest negative subnormal. NaNs come back quiet with status 0. Subnormal results
    // are exact to the bit: 2^-1074 gives 2^537, whose biased exponent 1560 is 0x618, and 2^-1073
    // gives 2^536.5, hence the significand of the square root of 2.
    const std::vector<Special<double>> cases = {
        {0.0, inf, 18},
        {-0.0, -inf, 18},
        {inf, 0.0, 0},
        {-inf, nan, 19, true},
        {-1.0, nan, 19, true},
        {from_bits<double>(0x8000000000000001), nan, 19, true},
        {from_bits<double>(0x7FF0000000000001), from_bits<double>(0x7FF8000000000001), 0, true},
        {from_bits<double>(0xFFF8000000000042), from_bits<double>(0xFFF8000000000042), 0, true},
        {from_bits<double>(0x0000000000000001), from_bits<double>(0x6180000000000000), 0},
        {from_bits<double>(0x0000000000000002), from_bits<double>(0x6176A09E667F3BCD), 0},
        {from_bits<double>(0x000FFFFFFFFFFFFF), from_bits<double>(0x5FE0000000000001), 0},
        // Normal numbers outside every level's vector range.
        {DBL_MIN, from_bits<double>(0x5FE0000000000000), 0},
        {DBL_MAX, from_bits<double>(0x1FF0000000000000), 0},
    };
    for (const char* name : invsqrt64) rig::check_specials(name, cases);
}

TEST(InvSqrt, FloatSpecialValuesAndStatuses) {
    const float nan = from_bits<float>(0xFFC00000);
    // The same rules in single precision: 2^-149 gives 2^74.5, which is 0x64B504F3, and 2^-148
    // gives exactly 2^74, 0x64800000.
    const std::vector<Special<float>> cases = {
        {0.0f, inff, 18},
        {-0.0f, -inff, 18},
        {inff, 0.0f, 0},
        {-inff, nan, 19, true},
        {-1.0f, nan, 19, true},
        {from_bits<float>(0x80000001), nan, 19, true},
        {from_bits<float>(0x7F800001), from_bits<float>(0x7FC00001), 0, true},
        {from_bits<float>(0xFFC00042), from_bits<float>(0xFFC00042), 0, true},
        {from_bits<float>(0x00000001), from_bits<float>(0x64B504F3), 0},
        {from_bits<float>(0x00000002), from_bits<float>(0x64800000), 0},
        {from_bits<float>(0x00400000), from_bits<float>(0x5F3504F3), 0},
        {from_bits<float>(0x007FFFFF), from_bits<float>(0x5F000001), 0},
    };
    for (const char* name : invsqrt32) rig::check_specials(name, cases);
    // High accuracy leaves 2^126 and above to the handler.
    rig::check_specials<float>("zeqsInvSqrt_32f_A24",
                               {{FLT_MAX, from_bits<float>(0x1F800000), 0}, {0x1p126f, 0x1p-63f, 0}});
}

// The status returned is that of the last element reported.
TEST(InvSqrt, ReturnsTheLastReportedStatus) {
    for (const char* name : invsqrt32) {
        const rig::Export& e = rig::find_export(name);
        std::vector<float> x(10, 2.0f), y(10);
        // One recorder spans both calls below, so the second call's reports follow the first's at
        // positions 2 and 3.
        rig::HookRecorder hooks;
        x[3] = -0.0f;
        x[7] = -1.0f;
        EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 10), 19) << name;
        // The statuses now come in the opposite order, so returning the larger status, or the
        // first, would fail one of the two calls.
        x[3] = -1.0f;
        x[7] = 0.0f;
        EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 10), 18) << name;
        // This must stop the test on a mismatch, since the lines below index up to element 3.
        ASSERT_EQ(rig::hook_calls().size(), 4u);
        EXPECT_EQ(rig::hook_calls()[2].status, 19);
        EXPECT_EQ(rig::hook_calls()[2].index, 3);
        EXPECT_EQ(rig::hook_calls()[3].status, 18);
        EXPECT_EQ(rig::hook_calls()[3].index, 7);
    }
}

// With subnormals read as signed zeros, positive ones give 18 instead of a finite result, and
// negative ones give 18 instead of 19.
TEST(InvSqrt, DenormalsAreZeroMakesSubnormalsSingular) {
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::denormals_are_zero);
    for (const char* name : invsqrt64)
        rig::check_specials<double>(name, {{from_bits<double>(0x0000000000000005), inf, 18},
                                           {from_bits<double>(0x8000000000000005), -inf, 18}});
    for (const char* name : invsqrt32)
        rig::check_specials<float>(
            name, {{from_bits<float>(0x00000005), inff, 18}, {from_bits<float>(0x80000005), -inff, 18}});
}

// Flush-to-zero would lose x y^2 near the top of the range: those arguments take the handler.
TEST(InvSqrt, TopOfTheRangeUnderFlushToZero) {
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::flush_to_zero | rig::denormals_are_zero);
    for (const char* name : invsqrt64) {
        // For 1e308, y is about 1e-154 and y^2 about 1e-308, below DBL_MIN, so it would flush to
        // zero. For 0x1.fp1021, y^2 is about 1.03 times 2^-1022, just still normal.
        double x[2] = {1e308, 0x1.fp1021}, y[2];
        ASSERT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 2), 0);
        // Multiplying y by the root of x avoids forming y^2, so the check itself cannot underflow
        // in this mode.
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(y[i] * std::sqrt(x[i]), 1.0, 1e-7) << name << " " << x[i];
    }
    // Both squares, about 1e-38 and 2.9e-39, lie below FLT_MIN.
    float x[2] = {1e38f, FLT_MAX}, y[2];
    ASSERT_EQ(rig::call(rig::find_export("zeqsInvSqrt_32f_A24"), x, nullptr, y, nullptr, 2), 0);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(y[i] * std::sqrt(double(x[i])), 1.0, 1e-6) << x[i];
}

// Enhanced performance returns the processor's estimate itself.
TEST(InvSqrt, FloatEnhancedPerformanceIsTheEstimate) {
    float x[3] = {4.0f, 1.0f, 3.0f}, y[3];
    ASSERT_EQ(rig::call(rig::find_export("zeqsInvSqrt_32f_A11"), x, nullptr, y, nullptr, 3), 0);
    // The expected bits come from the instruction at run time because its estimate is only bounded
    // in error and may differ between processors; even 4.0 need not give exactly 0.5.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rig::bits(y[i]), rig::bits(_mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(x[i])))));
}

}  // namespace
