// e^x: special values and statuses, the thresholds of the vector paths, results pinned to the bit, and the
// report sequence of the vector frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

TEST(Exp, DoubleSpecialValuesAndStatuses) {
    const double nan = from_bits<double>(0x7FF8000000000001);
    const double huge_arg = 709.782712893384;
    const std::vector<Special<double>> common = {
        {nan, nan, 0},     {inf, inf, 0},     {-inf, 0.0, 0},    {std::nextafter(huge_arg, inf), inf, 12},
        {1000.0, inf, 12}, {-750.0, 0.0, 17}, {-1e300, 0.0, 17},
    };
    for (const char* name : {"zeqsExp_64f_A53", "zeqsExp_64f_A50", "zeqsExp_64f_A26"})
        rig::check_specials(name, common);

    rig::check_specials<double>("zeqsExp_64f_A53",
                                {
                                    {0.0, 1.0, 0},
                                    {-0.0, 1.0, 0},
                                    {1.0, from_bits<double>(0x4005BF0A8B145769), 0},  // 2.718281828459045
                                    // The first argument the handler takes, and the last of the vector path.
                                    {708.39599609375, 4.4923347010651367e+307, 0},
                                    {-708.3964185322641, std::exp(-708.3964185322641), 0},
                                });
    // 1 - 2^-53: T[0] B0 rounds below 1.
    rig::check_specials<double>("zeqsExp_64f_A50", {{0.0, from_bits<double>(0x3FEFFFFFFFFFFFFF), 0}});
}

TEST(Exp, DoubleThresholds) {
    const rig::Export& e = rig::find_export("zeqsExp_64f_A53");
    // The largest argument gives a finite result through the two-step scale.
    double x = 709.782712893384, y = 0;
    EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0);
    EXPECT_TRUE(std::isfinite(y));
    EXPECT_GT(y, 1.79e308);
    // A subnormal result reports underflow; every subnormal result does.
    x = -720.0;
    EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 17);
    EXPECT_GT(y, 0.0);
    EXPECT_LT(y, std::numeric_limits<double>::min());
    EXPECT_LE(rig::ulp_error(y, expq(-720)), 1.0);
    // The vector path's last argument and the handler's first agree with the reference.
    for (double v : {708.3955078125, 708.39599609375}) {
        EXPECT_EQ(rig::call(e, &v, nullptr, &y, nullptr, 1), 0);
        EXPECT_LE(rig::ulp_error(y, expq(v)), 1.0) << v;
    }
}

TEST(Exp, FloatSpecialValuesAndStatuses) {
    const float top = 88.7228317f, bottom = -103.972076f;
    const std::vector<Special<float>> common = {
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), 0},
        {inff, inff, 0},
        {-inff, 0.0f, 0},
        {std::nextafter(top, inff), inff, 12},
        {bottom, from_bits<float>(0x00000001), 17},  // the smallest subnormal
        {std::nextafter(bottom, -inff), 0.0f, 17},
    };
    for (const char* name : {"zeqsExp_32f_A24", "zeqsExp_32f_A21", "zeqsExp_32f_A11"}) {
        rig::check_specials(name, common);
        // The last argument of the vector path, the handler's first, and the finite top.
        const rig::Export& e = rig::find_export(name);
        for (float x : {87.3365402f, std::nextafter(87.3365402f, inff), top}) {
            float y;
            EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0);
            EXPECT_TRUE(std::isfinite(y)) << name << " " << x;
        }
        // Subnormal results report underflow, from the first argument below the normal range on.
        for (float x : {std::nextafter(-87.3365402f, -inff), -90.0f}) {
            float y;
            EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 17);
            EXPECT_LT(y, std::numeric_limits<float>::min());
            EXPECT_NEAR(y, std::exp(double(x)), 2e-45) << name << " " << x;
        }
    }
    // e^1 at each level, to the bit; e^0 is exactly 1 at every level.
    rig::check_specials<float>("zeqsExp_32f_A24", {{1.0f, from_bits<float>(0x402DF854), 0}, {0.0f, 1.0f, 0}});
    rig::check_specials<float>("zeqsExp_32f_A21", {{1.0f, from_bits<float>(0x402DF855), 0}, {0.0f, 1.0f, 0}});
    rig::check_specials<float>("zeqsExp_32f_A11", {{1.0f, from_bits<float>(0x402DF778), 0}, {0.0f, 1.0f, 0}});
}

// The report sequence of the vector frame: lanes in index order, the result written before the hook and
// read back after it, the hook's arguments, and the status of the last element reported.
TEST(Exp, ReportsInIndexOrderAndReadsBack) {
    const rig::Export& e = rig::find_export("zeqsExp_64f_A53");
    std::vector<double> x(37, 0.5), y(37);
    x[3] = 1000.0;   // overflow, in the prologue or the first pass
    x[4] = -1000.0;  // underflow, same pass
    x[30] = -800.0;  // underflow, in the tail
    rig::HookRecorder hooks;
    std::vector<double> seen;
    rig::hook_action() = [&](const rig::HookCall& c) {
        seen.push_back(y[std::size_t(c.index)]);     // already written
        y[std::size_t(c.index)] = -double(c.index);  // what the call must leave there
    };
    EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 37), 17);
    ASSERT_EQ(rig::hook_calls().size(), 3u);
    const int index[] = {3, 4, 30}, status[] = {12, 17, 17};
    for (int k = 0; k < 3; ++k) {
        const auto& c = rig::hook_calls()[std::size_t(k)];
        EXPECT_EQ(c.index, index[k]);
        EXPECT_EQ(c.status, status[k]);
        EXPECT_EQ(c.type, 'd');
        EXPECT_EQ(c.src1, x.data());
        EXPECT_EQ(c.src2, x.data());
        EXPECT_EQ(c.dst1, y.data());
        EXPECT_EQ(c.dst2, y.data());
        EXPECT_NE(c.name, nullptr);
        EXPECT_EQ(c.name, rig::hook_calls()[0].name);
        EXPECT_EQ(y[std::size_t(index[k])], -double(index[k]));
    }
    EXPECT_EQ(seen[0], inf);
    EXPECT_EQ(seen[1], 0.0);
    // In place, the status still comes from the operands as loaded.
    rig::hook_action() = nullptr;
    rig::hook_calls().clear();
    EXPECT_EQ(rig::call(e, x.data(), nullptr, x.data(), nullptr, 37), 17);
    EXPECT_EQ(rig::hook_calls().size(), 3u);
}

// Outside round-to-nearest the results lose accuracy but keep their statuses.
TEST(Exp, DirectedRoundingKeepsStatuses) {
    const rig::Export& e = rig::find_export("zeqsExp_64f_A53");
    for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
        rig::ScopedEnvironment env(rig::mxcsr_default | mode);
        double x[3] = {1.0, 1000.0, -720.0}, y[3];
        EXPECT_EQ(rig::call(e, x, nullptr, y, nullptr, 3), 17);
        EXPECT_NEAR(y[0], 2.718281828459045, 1e-15);
        EXPECT_GT(y[1], 1e308);
    }
}

}  // namespace
