// erf: the values that the arithmetic must give by itself (there is no special-case path), results pinned
// to the bit, and the directed rounding modes that once picked a row away from its node.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

TEST(Erf, DoubleSpecialValues) {
    const double tiny = 0x1p-300, sub = from_bits<double>(0x000887988B1B8149);
    const double p00 = from_bits<double>(0x3FC06EBA8214DB69), two_over_root_pi = 1.1283791670955126;
    const auto high_tiny = [&](double x) { return ((0x1p32 * x + (0x1p32 * x) * p00) * 0x1p-32); };
    for (const char* name : {"zeqsErf_64f_A53", "zeqsErf_64f_A50", "zeqsErf_64f_A26"}) {
        rig::check_specials<double>(name, {{inf, 1.0, 0},
                                           {-inf, -1.0, 0},
                                           {5.9921875, 1.0, 0},
                                           {-1e300, -1.0, 0},
                                           {0.0, 0.0, 0},
                                           {std::numeric_limits<double>::quiet_NaN(), 0.0 / 0.0, 0}});
    }
    rig::check_specials<double>("zeqsErf_64f_A53", {{-0.0, -0.0, 0},
                                                    {tiny, high_tiny(tiny), 0},
                                                    {-sub, -high_tiny(sub), 0},
                                                    {from_bits<double>(1), high_tiny(from_bits<double>(1)), 0}});
    for (const char* name : {"zeqsErf_64f_A50", "zeqsErf_64f_A26"})
        rig::check_specials<double>(name, {{tiny, two_over_root_pi * tiny, 0}, {-sub, two_over_root_pi * -sub, 0}});
    // -0 stays -0 at low accuracy; the enhanced-performance sum of two zeros of opposite signs is +0.
    rig::check_specials<double>("zeqsErf_64f_A50", {{-0.0, -0.0, 0}});
    rig::check_specials<double>("zeqsErf_64f_A26", {{-0.0, 0.0, 0}});
}

TEST(Erf, FloatSpecialValues) {
    const float tiny = 0x1p-40f, sub = from_bits<float>(0x00390BF7), p00 = from_bits<float>(0x3E0375D4);
    const auto high_tiny = [&](float x) { return ((64.0f * x + (64.0f * x) * p00) * 0x1p-6f); };
    for (const char* name : {"zeqsErf_32f_A24", "zeqsErf_32f_A21", "zeqsErf_32f_A11"}) {
        rig::check_specials<float>(name, {{inff, 1.0f, 0},
                                          {-inff, -1.0f, 0},
                                          {3.9296875f, 1.0f, 0},
                                          {-1e30f, -1.0f, 0},
                                          {0.0f, 0.0f, 0},
                                          {-0.0f, -0.0f, 0},
                                          {std::numeric_limits<float>::quiet_NaN(), 0.0f / 0.0f, 0}});
    }
    rig::check_specials<float>("zeqsErf_32f_A24", {{tiny, high_tiny(tiny), 0}, {-sub, -high_tiny(sub), 0}});
    // Low accuracy cuts the cubic term off up to 2^-32 inclusive: 2/sqrt(pi) x, rounded once.
    const float b0 = from_bits<float>(0x3F906EBB);
    rig::check_specials<float>("zeqsErf_32f_A21", {{0x1p-32f, b0 * 0x1p-32f, 0}, {-sub, b0 * -sub, 0}});
    // At a node the result is the table's erf(1), at both levels.
    for (const char* name : {"zeqsErf_32f_A21", "zeqsErf_32f_A11"})
        rig::check_specials<float>(
            name, {{1.0f, from_bits<float>(0x3F57BB3D), 0}, {-1.0f, -from_bits<float>(0x3F57BB3D), 0}});
}

// A NaN keeps its payload; high accuracy clears its sign, the others keep it. Which of two NaNs an
// operation returns differs under the emulator, so the sign is checked on hardware only.
TEST(Erf, NanPayloadAndSign) {
    if (rig::under_emulator()) GTEST_SKIP() << "the emulator picks between two NaNs by payload";
    const double nd = from_bits<double>(0xFFF4000000000123);
    const float nf = from_bits<float>(0xFFA00123);
    for (const char* name : {"zeqsErf_64f_A53", "zeqsErf_64f_A50", "zeqsErf_64f_A26"}) {
        const bool cleared = name[13] == '5' && name[14] == '3';
        const double want = from_bits<double>((cleared ? 0x7FFC000000000123 : 0xFFFC000000000123));
        rig::check_specials<double>(name, {{nd, want, 0, true}});
    }
    for (const char* name : {"zeqsErf_32f_A24", "zeqsErf_32f_A21", "zeqsErf_32f_A11"}) {
        const bool cleared = name[13] == '2' && name[14] == '4';
        rig::check_specials<float>(name, {{nf, from_bits<float>(cleared ? 0x7FE00123 : 0xFFE00123), 0, true}});
    }
}

// In round-to-nearest erf(-x) is -erf(x) to the bit.
TEST(Erf, OddToTheBit) {
    for (const char* name : {"zeqsErf_64f_A53", "zeqsErf_64f_A50", "zeqsErf_64f_A26"}) {
        const rig::Export& e = rig::find_export(name);
        std::vector<double> x = rig::spread(1e-10, 6.5, 4000, 7), y(x.size()), nx(x.size()), ny(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) nx[i] = -x[i];
        rig::call(e, x.data(), nullptr, y.data(), nullptr, int(x.size()));
        rig::call(e, nx.data(), nullptr, ny.data(), nullptr, int(x.size()));
        for (std::size_t i = 0; i < x.size(); ++i) ASSERT_EQ(rig::bits(-y[i]), rig::bits(ny[i])) << name << " " << x[i];
    }
    for (const char* name : {"zeqsErf_32f_A24", "zeqsErf_32f_A21", "zeqsErf_32f_A11"}) {
        const rig::Export& e = rig::find_export(name);
        std::vector<float> x = rig::spread(1e-10f, 4.5f, 4000, 7), y(x.size()), nx(x.size()), ny(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) nx[i] = -x[i];
        rig::call(e, x.data(), nullptr, y.data(), nullptr, int(x.size()));
        rig::call(e, nx.data(), nullptr, ny.data(), nullptr, int(x.size()));
        for (std::size_t i = 0; i < x.size(); ++i) ASSERT_EQ(rig::bits(-y[i]), rig::bits(ny[i])) << name << " " << x[i];
    }
}

// Directed rounding moves the row by one near the first nodes. The node must move with it: erf(0.03) once
// gave 0.0074 rounding down, and float erf(1e-20) gave -1.8e-7 rounding up.
TEST(Erf, DirectedRoundingKeepsNodeAndRowTogether) {
    for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
        rig::ScopedEnvironment env(rig::mxcsr_default | mode);
        for (const char* name : {"zeqsErf_64f_A53", "zeqsErf_64f_A50", "zeqsErf_64f_A26"}) {
            double x[6] = {0.03, 0.0273, 0.0274, 0.0078, 1e-20, 2.5}, y[6];
            EXPECT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 6), 0);
            for (int i = 0; i < 6; ++i) EXPECT_NEAR(y[i], std::erf(x[i]), 1e-7 * std::erf(x[i])) << name << " " << x[i];
        }
        for (const char* name : {"zeqsErf_32f_A24", "zeqsErf_32f_A21", "zeqsErf_32f_A11"}) {
            float x[6] = {0.0137f, 0.0136f, 0.0039f, 1e-20f, 1e-30f, 2.5f}, y[6];
            EXPECT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 6), 0);
            for (int i = 0; i < 6; ++i)
                EXPECT_NEAR(y[i], std::erf(double(x[i])), 1e-3 * std::erf(double(x[i])))
                    << name << " " << x[i] << " " << mode;
        }
    }
}

}  // namespace
