// erfinv: special values and statuses, the ends of the tables, the scaled tiny path, and results pinned to
// the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

// Checks the erfinv kernels on the ends of their domain, on tiny and subnormal arguments and on
// ordinary values, together with the returned status and the order of reports. Fixed rows go
// through rig::check_specials; calls with several elements, tolerances or a changed rounding
// environment go through rig::call. Status 18 goes with the infinities at 1 and -1, 19 with
// arguments beyond them, and 0 with the rest. Near zero erfinv(x) is sqrt(pi)/2 times x, so
// several expected values are computed from root_pi_half instead of being written out.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();
const double root_pi_half = from_bits<double>(0x3FEC5BF891B4EF6B);  // the double nearest sqrt(pi)/2

TEST(ErfInv, DoubleSpecialValuesAndStatuses) {
    const double default_nan = from_bits<double>(0xFFF8000000000000);
    for (const char* name : {"zeqsErfInv_64f_A53", "zeqsErfInv_64f_A50", "zeqsErfInv_64f_A26"}) {
        // 1 + 2^-52 is the first double above 1, so it must already give 19. The subnormal 1e-310
        // gives a subnormal result and still returns 0.
        rig::check_specials<double>(name, {
                                              {0.0, 0.0, 0},
                                              {-0.0, -0.0, 0},
                                              {1.0, inf, 18},
                                              {-1.0, -inf, 18},
                                              {1.0 + 0x1p-52, default_nan, 19, true},
                                              {-2.0, default_nan, 19, true},
                                              {inf, default_nan, 19, true},
                                              {-inf, default_nan, 19, true},
                                              {from_bits<double>(0x7FF8000000000123), 0.0 / 0.0, 0},
                                              {1e-310, 8.8622692545277e-311, 0},
                                          });
    }
    for (const char* name : {"zeqsErfInv_64f_A53", "zeqsErfInv_64f_A50"}) {
        // 0.9999999999999999 is 1 - 2^-53, the last double below 1, and its result equals that of
        // erfcinv at 2^-53. 0x3CA0000100000000 is 2^-53 (1 + 2^-20): its high 32-bit word is just
        // one more than that of 2^-53.
        rig::check_specials<double>(name, {
                                              {0.5, 0.4769362762044699, 0},
                                              {-0.5, -0.4769362762044699, 0},
                                              {0.9999999999999999, 5.8635847487551676, 0},
                                              // The first magnitude of the vector path, and the handler's last.
                                              {from_bits<double>(0x3CA0000100000000), 9.839104760096699e-17, 0},
                                              {0x1p-53, 9.839095376804142e-17, 0},
                                          });
    }
    // The two levels differ in the last digits at 0.9, so each has its own pinned value.
    rig::check_specials<double>("zeqsErfInv_64f_A53", {{0.9, 1.1630871536766743, 0}});
    rig::check_specials<double>("zeqsErfInv_64f_A50", {{0.9, 1.163087153676674, 0}});
    // Enhanced performance: up to 2^-54 the last row, sqrt(pi)/2 x rounded once.
    const double sub = from_bits<double>(0x000123456789ABCD);
    rig::check_specials<double>("zeqsErfInv_64f_A26",
                                {{0x1p-54, 0x1p-54 * root_pi_half, 0}, {-sub, -sub * root_pi_half, 0}});
    const rig::Export& ep = rig::find_export("zeqsErfInv_64f_A26");
    // The tolerances below are about 2e-8 relative to each result, while the symmetry of 0.5 and
    // -0.5 must hold exactly.
    double x[3] = {1 - 0x1p-53, 0.5, -0.5}, y[3];
    EXPECT_EQ(rig::call(ep, x, nullptr, y, nullptr, 3), 0);
    EXPECT_NEAR(y[0], 5.86358474875517, 1e-7);
    EXPECT_NEAR(y[1], 0.47693627620447, 1e-8);
    EXPECT_EQ(y[2], -y[1]);
}

// The handler's tiny path rounds once, to the subnormal grid too; rounding upward, the sum that finds the
// grid can reach 2^-765, which must give the least normal and not 0.
TEST(ErfInv, DoubleTinyPathRoundsOnce) {
    const rig::Export& e = rig::find_export("zeqsErfInv_64f_A53");
    // The list mixes signs and goes from normal values down to the least subnormal, 2^-1074.
    for (const double x : {0x1p-60, -0x1p-300, 0x1p-1070, -from_bits<double>(0x0008000000000001), 0x1p-1074}) {
        double y;
        EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0);
        // The product of two 53-bit significands needs at most 106 bits and fits __float128
        // exactly, so the conversion to double is the one rounding. For 2^-1070 the product is
        // 14.18 steps of 2^-1074 and gives 14; for 2^-1074 it is 0.886 of a step and gives 1.
        EXPECT_EQ(rig::bits(y), rig::bits(double(root_pi_half * __float128(x)))) << x;
    }
    // Stays in force to the end of the test, so the loop above, which expects round-to-nearest,
    // has to come first.
    rig::ScopedEnvironment up(rig::mxcsr_default | rig::round_up);
    // About 1.12838 times 2^-1022. Multiplied by sqrt(pi)/2 it falls less than one subnormal step
    // short of 2^-1022, so rounding upward must give exactly the least normal.
    const double x = from_bits<double>(0x00120DD750429B6C);
    double y;
    EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0);
    EXPECT_EQ(rig::bits(y), 0x0010000000000000u);
}

// Under denormals-are-zero a subnormal reaches the tiny path as a zero, and keeps its sign there.
TEST(ErfInv, DoubleFlushedTinyKeepsItsSign) {
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::denormals_are_zero);
    for (const char* name : {"zeqsErfInv_64f_A53", "zeqsErfInv_64f_A50"}) {
        const double x[2] = {-from_bits<double>(0x0000000000000123), from_bits<double>(0x0000000000000123)};
        double y[2];
        EXPECT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 2), 0);
        // Compared as bits, since -0 and +0 are equal as doubles.
        EXPECT_EQ(rig::bits(y[0]), 0x8000000000000000u) << name;
        EXPECT_EQ(rig::bits(y[1]), 0u) << name;
    }
}

TEST(ErfInv, FloatSpecialValuesAndStatuses) {
    const float default_nan = from_bits<float>(0xFFC00000);
    // The double product does not underflow for float arguments, so the conversion does the
    // rounding to the float's subnormal grid. Both arguments used below are powers of two, which
    // makes the product itself exact.
    const auto tiny = [](float x) { return float(double(x) * root_pi_half); };
    for (const char* name : {"zeqsErfInv_32f_A24", "zeqsErfInv_32f_A21", "zeqsErfInv_32f_A11"}) {
        rig::check_specials<float>(name, {
                                             {0.0f, 0.0f, 0},
                                             {-0.0f, -0.0f, 0},
                                             {0x1p-25f, tiny(0x1p-25f), 0},
                                             {-0x1p-126f, tiny(-0x1p-126f), 0},
                                             {from_bits<float>(1), from_bits<float>(1), 0},
                                             {1.0f, inff, 18},
                                             {-1.0f, -inff, 18},
                                             {1.0f + 0x1p-23f, default_nan, 19, true},
                                             {2.0f, default_nan, 19, true},
                                             {3.4e38f, default_nan, 19, true},
                                             {inff, default_nan, 19, true},
                                             {-inff, default_nan, 19, true},
                                             {from_bits<float>(0x7FC00123), 0.0f / 0.0f, 0},
                                         });
        const rig::Export& e = rig::find_export(name);
        // These get tolerances instead of pinned bits because one set of bounds serves the three
        // levels. 2^-24 times 0.886227 is 5.2823e-8, and 1 - 2^-24 is the last float below 1,
        // still finite and without a status.
        float x[4] = {0x1p-24f, -0x1p-24f, 1.0f - 0x1p-24f, 0.5f}, y[4];
        EXPECT_EQ(rig::call(e, x, nullptr, y, nullptr, 4), 0);
        EXPECT_NEAR(y[0], 5.2823e-8f, 1e-11f) << name;
        EXPECT_EQ(y[1], -y[0]) << name;
        EXPECT_NEAR(y[2], 3.8325f, 1e-3f) << name;
        EXPECT_NEAR(y[3], 0.47694f, 1e-4f) << name;
    }
}

// Reports in index order; the last one's status is returned.
TEST(ErfInv, ReportsInIndexOrder) {
    for (const char* name : {"zeqsErfInv_32f_A24", "zeqsErfInv_32f_A11", "zeqsErfInv_64f_A53", "zeqsErfInv_64f_A26"}) {
        const rig::Export& e = rig::find_export(name);
        rig::HookRecorder hooks;
        // The width starts at character 11 here, one earlier than in the erfcinv names.
        if (name[11] == '3') {
            // The filler 0.25 reports nothing. Indices 5 and 20 fall in different groups for any
            // group size up to 16, so the order is checked across groups. 2.0 gives 19 first and
            // 1.0 gives 18 last, hence the return value 18.
            std::vector<float> x(40, 0.25f), y(40);
            x[5] = 2.0f;
            x[20] = 1.0f;
            EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 40), 18);
        } else {
            std::vector<double> x(40, 0.25), y(40);
            x[5] = 1.5;
            x[20] = -1.0;
            EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 40), 18);
        }
        ASSERT_EQ(rig::hook_calls().size(), 2u) << name;
        EXPECT_EQ(rig::hook_calls()[0].index, 5);
        EXPECT_EQ(rig::hook_calls()[0].status, 19);
        EXPECT_EQ(rig::hook_calls()[1].index, 20);
    }
}

}  // namespace
