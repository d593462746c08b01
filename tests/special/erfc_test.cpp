// erfc: special values and statuses, results pinned to the bit, the float bounds on every path, and the
// reports of the SSE2 kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

TEST(Erfc, DoubleSpecialValuesAndStatuses) {
    const double bound = 27.226017111108366;
    for (const char* name : {"zeqsErfc_64f_A53", "zeqsErfc_64f_A50", "zeqsErfc_64f_A26"}) {
        rig::check_specials<double>(name, {
                                              {0.0, 1.0, 0},
                                              {-0.0, 1.0, 0},
                                              {0.5, 0.4795001221869535, 0},
                                              {-0.5, 1.5204998778130465, 0},
                                              {1.0, 0.15729920705028513, 0},
                                              {-3.0, 1.9999779095030015, 0},
                                              // Subnormal results report nothing.
                                              {26.6, 1.088512588544227e-309, 0},
                                              {std::nextafter(bound, 0.0), from_bits<double>(1), 0},
                                              {bound, 0.0, 17},
                                              {27.24, 0.0, 17},
                                              {1e300, 0.0, 17},
                                              {inf, 0.0, 0},
                                              {-inf, 2.0, 0},
                                              {-27.3, 2.0, 0},
                                              {from_bits<double>(0x7FF8000000000123), 0.0 / 0.0, 0},
                                              {from_bits<double>(0x0000000000000001), 1.0, 0},
                                          });
    }
}

TEST(Erfc, FloatSpecialValuesAndStatuses) {
    const float underflow_bound = 9.19454956f, zero_bound = 10.0541954f;
    const std::vector<Special<float>> common = {
        {-3.83250689f, 2.0f, 0}, {-5.0f, 2.0f, 0},  {-inff, 2.0f, 0},  {inff, 0.0f, 0},
        {10.1f, 0.0f, 17},       {1e30f, 0.0f, 17}, {-1e30f, 2.0f, 0},
    };
    for (const char* name : {"zeqsErfc_32f_A24", "zeqsErfc_32f_A21", "zeqsErfc_32f_A11"}) {
        rig::check_specials(name, common);
        // Underflow is reported from the bound on, whatever the result's last bits.
        const rig::Export& e = rig::find_export(name);
        float x[3] = {std::nextafter(underflow_bound, 0.0f), underflow_bound, from_bits<float>(0x4120DDFB)}, y[3];
        rig::HookRecorder hooks;
        EXPECT_EQ(rig::call(e, x, nullptr, y, nullptr, 3), 17);
        ASSERT_EQ(rig::hook_calls().size(), 2u) << name;
        EXPECT_EQ(rig::hook_calls()[0].index, 1);
        EXPECT_NEAR(y[0], 1.17551271e-38f, 1e-40f) << name;
        EXPECT_NEAR(y[1], 1.17549197e-38f, 1e-40f) << name;
    }
    // Tiny arguments give 1 exactly at high and low accuracy.
    for (const char* name : {"zeqsErfc_32f_A24", "zeqsErfc_32f_A21"})
        rig::check_specials<float>(name, {{0.0f, 1.0f, 0},
                                          {-0.0f, 1.0f, 0},
                                          {0x1p-28f, 1.0f, 0},
                                          {-from_bits<float>(5), 1.0f, 0},
                                          {zero_bound, 0.0f, 17}});
    rig::check_specials<float>("zeqsErfc_32f_A24",
                               {
                                   {std::nextafter(underflow_bound, 0.0f), from_bits<float>(0x00800083), 0},
                                   {underflow_bound, from_bits<float>(0x007FFFEF), 17},
                                   {from_bits<float>(0x4120DDFB), from_bits<float>(0x00000001), 17},  // 10.0541944
                               });
    // Enhanced performance: the result for -0 is 2 less the result for +0, rounded.
    {
        const rig::Export& e = rig::find_export("zeqsErfc_32f_A11");
        float x[2] = {0.0f, -0.0f}, y[2];
        EXPECT_EQ(rig::call(e, x, nullptr, y, nullptr, 2), 0);
        EXPECT_EQ(y[1], 2.0f - y[0]);
        EXPECT_NEAR(y[0], 1.0f, 1e-3f);
    }
    rig::check_specials<float>("zeqsErfc_32f_A24", {
                                                       {1.0f, 0.157299206f, 0},
                                                       {-1.0f, 1.84270084f, 0},
                                                       {0.21875f, 0.757048309f, 0},  // row 0
                                                       {0.25f, 0.723673582f, 0},     // row 1
                                                   });
}

// A NaN comes back quieted with its payload and sign, except at enhanced performance, where it comes back
// as it went in.
TEST(Erfc, FloatNan) {
    const float quiet = from_bits<float>(0xFFC00123), signalling = from_bits<float>(0x7FA00123);
    for (const char* name : {"zeqsErfc_32f_A24", "zeqsErfc_32f_A21"})
        rig::check_specials<float>(name,
                                   {{quiet, quiet, 0, true}, {signalling, from_bits<float>(0x7FE00123), 0, true}});
    rig::check_specials<float>("zeqsErfc_32f_A11", {{quiet, quiet, 0, true}, {signalling, signalling, 0, true}});
}

// At -3.83250666 the formula gives 2 - 2^-23: a group of four ordinary elements keeps it; the selection of a
// group with a special element, and the single elements of the tail, give 2.
TEST(Erfc, FloatTwoBoundDependsOnThePath) {
    const float x = -3.83250666f, below_two = from_bits<float>(0x3FFFFFFF);
    for (const char* name : {"zeqsErfc_32f_A24", "zeqsErfc_32f_A21"}) {
        const rig::Export& e = rig::find_export(name);
        float fast[5] = {x, 0.5f, 0.5f, 0.5f, x}, y[5];
        EXPECT_EQ(rig::call(e, fast, nullptr, y, nullptr, 5), 0);
        EXPECT_EQ(y[0], below_two) << name;  // in a fast group
        EXPECT_EQ(y[4], 2.0f) << name;       // in the tail
        float special[4] = {x, inff, 0.5f, 0.5f};
        EXPECT_EQ(rig::call(e, special, nullptr, y, nullptr, 4), 0);
        EXPECT_EQ(y[0], 2.0f) << name;
    }
}

// Every element of 9.5 underflows: one report each, in index order, after it is stored and without being
// read back; in place the statuses still come from the arguments.
TEST(Erfc, FloatReportsEveryUnderflowInOrder) {
    for (const char* name : {"zeqsErfc_32f_A24", "zeqsErfc_32f_A21", "zeqsErfc_32f_A11"}) {
        const rig::Export& e = rig::find_export(name);
        for (const int len : {1, 3, 4, 5, 8, 9, 19}) {
            std::vector<float> x(std::size_t(len), 9.5f), y(std::size_t(len), -1.0f);
            rig::HookRecorder hooks;
            std::vector<float> seen;
            rig::hook_action() = [&](const rig::HookCall& c) {
                seen.push_back(y[std::size_t(c.index)]);
                y[std::size_t(c.index)] = 7.0f;
            };
            EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, len), 17);
            ASSERT_EQ(rig::hook_calls().size(), std::size_t(len)) << name;
            for (int i = 0; i < len; ++i) {
                const auto& c = rig::hook_calls()[std::size_t(i)];
                EXPECT_EQ(c.index, i);
                EXPECT_EQ(c.type, 's');
                EXPECT_STREQ(static_cast<const char*>(c.name), "vsErfc");
                EXPECT_EQ(c.src1, x.data());
                EXPECT_EQ(c.dst2, y.data());
                EXPECT_GE(seen[std::size_t(i)], 0.0f);
                EXPECT_LT(seen[std::size_t(i)], 1e-38f);
                EXPECT_EQ(y[std::size_t(i)], 7.0f);
            }
            rig::hook_action() = nullptr;
            rig::hook_calls().clear();
            EXPECT_EQ(rig::call(e, x.data(), nullptr, x.data(), nullptr, len), 17);
            EXPECT_EQ(rig::hook_calls().size(), std::size_t(len)) << name << " in place";
        }
    }
}

// The double kernel's reports: in index order, written before the hook and read back after it.
TEST(Erfc, DoubleReportsInOrderAndReadsBack) {
    const rig::Export& e = rig::find_export("zeqsErfc_64f_A53");
    std::vector<double> x(13, 1.0), y(13);
    x[1] = 28.0;
    x[2] = inf;  // no report
    x[11] = 1e10;
    rig::HookRecorder hooks;
    rig::hook_action() = [&](const rig::HookCall& c) { y[std::size_t(c.index)] = -1.0; };
    EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 13), 17);
    ASSERT_EQ(rig::hook_calls().size(), 2u);
    EXPECT_EQ(rig::hook_calls()[0].index, 1);
    EXPECT_EQ(rig::hook_calls()[1].index, 11);
    EXPECT_EQ(y[1], -1.0);
    EXPECT_EQ(y[11], -1.0);
    EXPECT_EQ(y[2], 0.0);
}

}  // namespace
