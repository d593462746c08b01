// The normal quantile: special values and statuses, the far tail, results pinned to the bit, and the flush
// modes that once lost the tail.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

TEST(CdfNormInv, DoubleSpecialValuesAndStatuses) {
    const double default_nan = from_bits<double>(0xFFF8000000000000);
    for (const char* name : {"zeqsCdfNormInv_64f_A53", "zeqsCdfNormInv_64f_A50", "zeqsCdfNormInv_64f_A26"}) {
        rig::check_specials<double>(name, {
                                              {0.5, 0.0, 0},
                                              {0.0, -inf, 18},
                                              {-0.0, -inf, 18},
                                              {1.0, inf, 18},
                                              {from_bits<double>(0x3FF0000000000001), default_nan, 19, true},
                                              {-1.0, default_nan, 19, true},
                                              {1.5, default_nan, 19, true},
                                              {inf, default_nan, 19, true},
                                              {-inf, default_nan, 19, true},
                                              {from_bits<double>(0x7FF8000000000123), 0.0 / 0.0, 0},
                                              // The far tail, below 2^-54.
                                              {1e-20, -9.262340089798407, 0},
                                              {from_bits<double>(1), -38.467405617144344, 0},
                                          });
        const rig::Export& e = rig::find_export(name);
        double x[4] = {0.25, 0.75, 0x1p-54, 1.0 - 0x1p-53}, y[4];
        EXPECT_EQ(rig::call(e, x, nullptr, y, nullptr, 4), 0);
        EXPECT_EQ(y[0], -y[1]) << name;
        EXPECT_NEAR(y[1], 0.6744897501960817, 1e-7) << name;
        EXPECT_NEAR(y[2], -8.292361075813595, 1e-6) << name;
        EXPECT_NEAR(y[3], 8.209536151601386, 1e-6) << name;
    }
}

TEST(CdfNormInv, FloatSpecialValuesAndStatuses) {
    const float default_nan = from_bits<float>(0xFFC00000);
    for (const char* name : {"zeqsCdfNormInv_32f_A24", "zeqsCdfNormInv_32f_A21", "zeqsCdfNormInv_32f_A11"}) {
        rig::check_specials<float>(name, {
                                             {0.5f, 0.0f, 0},
                                             {0.0f, -inff, 18},
                                             {-0.0f, -inff, 18},
                                             {1.0f, inff, 18},
                                             {-1.0f, default_nan, 19, true},
                                             {1.5f, default_nan, 19, true},
                                             {inff, default_nan, 19, true},
                                             {-inff, default_nan, 19, true},
                                             {from_bits<float>(0x7FC00123), 0.0f / 0.0f, 0},
                                             // The far tail in double precision, rounded once.
                                             {0x1p-26f, -5.54259396f, 0},
                                             {0x1p-126f, -12.9499531f, 0},
                                             {from_bits<float>(1), -14.1214266f, 0},
                                         });
    }
    rig::check_specials<float>("zeqsCdfNormInv_32f_A21", {
                                                             {0.5000001f, 2.98813376e-07f, 0},
                                                             {0.49999991f, -2.2411004e-07f, 0},
                                                             {0.975f, 1.95996439f, 0},
                                                             {0.001f, -3.09023237f, 0},
                                                             {0.999f, 3.09023619f, 0},
                                                             {0x1p-25f, -5.41998339f, 0},
                                                             {1.0f - 0x1p-24f, 5.29470396f, 0},
                                                         });
}

// One report per special element in index order, none for the NaN; the last status is returned and every
// element is written.
TEST(CdfNormInv, ReportsInIndexOrder) {
    for (const char* name : {"zeqsCdfNormInv_64f_A53", "zeqsCdfNormInv_64f_A26"}) {
        const rig::Export& e = rig::find_export(name);
        std::vector<double> x = {0.0, 0.3, -0.0, 1.0, -1.0, 1.5, inf, std::nan(""), -inf, 0.7, 0.2}, y(x.size(), 5.0);
        rig::HookRecorder hooks;
        EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, int(x.size())), 19);
        const int index[] = {0, 2, 3, 4, 5, 6, 8}, status[] = {18, 18, 18, 19, 19, 19, 19};
        ASSERT_EQ(rig::hook_calls().size(), 7u) << name;
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(rig::hook_calls()[std::size_t(k)].index, index[k]);
            EXPECT_EQ(rig::hook_calls()[std::size_t(k)].status, status[k]);
            EXPECT_STREQ(static_cast<const char*>(rig::hook_calls()[std::size_t(k)].name), "vdCdfNormInv");
        }
        EXPECT_TRUE(std::isnan(y[7]));
        EXPECT_NEAR(y[9], 0.5244005127080407, 1e-7);
    }
}

// Under flush-to-zero and denormals-are-zero the tail still sees the subnormal: doubling p is an increment
// of its exponent, and float subnormals are widened from their bits. 1e-310 once gave 0 for about -37.7.
TEST(CdfNormInv, SubnormalsWhateverTheFlushModes) {
    const rig::Export& d = rig::find_export("zeqsCdfNormInv_64f_A53");
    const rig::Export& f = rig::find_export("zeqsCdfNormInv_32f_A24");
    double x = 1e-310, plain, flushed;
    float xf = 1e-40f, plainf, flushedf;
    EXPECT_EQ(rig::call(d, &x, nullptr, &plain, nullptr, 1), 0);
    EXPECT_EQ(rig::call(f, &xf, nullptr, &plainf, nullptr, 1), 0);
    {
        rig::ScopedEnvironment env(rig::mxcsr_default | rig::flush_to_zero | rig::denormals_are_zero);
        EXPECT_EQ(rig::call(d, &x, nullptr, &flushed, nullptr, 1), 0);
        EXPECT_EQ(rig::call(f, &xf, nullptr, &flushedf, nullptr, 1), 0);
    }
    EXPECT_NEAR(plain, -37.7, 0.1);
    EXPECT_EQ(flushed, plain);
    EXPECT_EQ(flushedf, plainf);
}

// Special lanes are found on the bit patterns and go on as +0, so neither a huge p (whose double would
// overflow) nor a subnormal one (a denormal operand) enters the arithmetic: with those exceptions unmasked
// nothing traps (the emulator takes no traps, so this shows only on hardware).
TEST(CdfNormInv, SpecialLanesRaiseNothing) {
    rig::ScopedEnvironment env(rig::mxcsr_default & ~0x0500u);  // overflow and denormal unmasked
    const double default_nan = from_bits<double>(0xFFF8000000000000);
    for (const char* name : {"zeqsCdfNormInv_64f_A53", "zeqsCdfNormInv_64f_A50", "zeqsCdfNormInv_64f_A26",
                             "zeqsErfcInv_64f_A53", "zeqsErfcInv_64f_A50", "zeqsErfcInv_64f_A26"}) {
        const double x[4] = {1e308, 0.25, -1e308, 1e-310};
        double y[4];
        rig::HookRecorder hooks;
        EXPECT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 4), 19) << name;
        EXPECT_EQ(rig::bits(y[0]), rig::bits(default_nan)) << name;
        EXPECT_TRUE(std::isfinite(y[1]) && std::isfinite(y[3])) << name;
    }
    for (const char* name : {"zeqsCdfNormInv_32f_A24", "zeqsCdfNormInv_32f_A21", "zeqsCdfNormInv_32f_A11",
                             "zeqsErfcInv_32f_A24", "zeqsErfcInv_32f_A21", "zeqsErfcInv_32f_A11"}) {
        const float x[4] = {3e38f, 0.25f, -3e38f, 1e-40f};
        float y[4];
        rig::HookRecorder hooks;
        EXPECT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 4), 19) << name;
        EXPECT_EQ(rig::bits(y[0]), 0xFFC00000u) << name;
        EXPECT_TRUE(std::isfinite(y[1]) && std::isfinite(y[3])) << name;
    }
}

}  // namespace
