// x^(3/2): special values and statuses, results pinned to the bit, and the thresholds between the vector
// path and the handler's scaled, tiny and huge ranges.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
const char* const pow3o2_64[] = {"zeqsPow3o2_64f_A53", "zeqsPow3o2_64f_A50", "zeqsPow3o2_64f_A26"};

TEST(Pow3o2, DoubleSpecialValuesAndStatuses) {
    const double nan = from_bits<double>(0xFFF8000000000000);
    const double snan = from_bits<double>(0x7FF0000000000001);
    const std::vector<Special<double>> cases = {
        {0.0, 0.0, 0},
        {-0.0, 0.0, 0},
        {-1.0, nan, 19, true},
        {-inf, nan, 19, true},
        {from_bits<double>(0x8000000000000001), nan, 19, true},
        {inf, inf, 0},
        {snan, snan, 0, true},  // unquieted
        {from_bits<double>(0xFFF8000000000042), from_bits<double>(0xFFF8000000000042), 0, true},
        {from_bits<double>(1), 0.0, 0},
        {0x1.ffp-717, from_bits<double>(1), 0},  // the smallest argument whose power is not negligible
        // Huge arguments: from 2^682 the power is finite up to 2^(2048/3), infinite beyond.
        {0x1p682, 0x1p1023, 0},
        {0x1.ap682, std::pow(0x1.ap682, 1.5), 0},
        {0x1.98p682, inf, 0},
        {0x1p683, inf, 0},
        {DBL_MAX, inf, 0},
    };
    for (const char* name : pow3o2_64) rig::check_specials(name, cases);
}

TEST(Pow3o2, DoubleValuesAtEachLevel) {
    for (const char* name : {"zeqsPow3o2_64f_A53", "zeqsPow3o2_64f_A50"})
        rig::check_specials<double>(
            name, {{4.0, 8.0, 0}, {0.25, 0.125, 0}, {1.0, 1.0, 0}, {9.0, 27.0, 0}, {0x1p-680, 0x1p-1020, 0}});
    rig::check_specials<double>("zeqsPow3o2_64f_A53", {{2.0, from_bits<double>(0x4006A09E667F3BCD), 0}});
    rig::check_specials<double>("zeqsPow3o2_64f_A50", {{2.0, from_bits<double>(0x4006A09E667F3BCC), 0}});
    rig::check_specials<double>("zeqsPow3o2_64f_A26", {{4.0, 8.000000000368074, 0}});
    // The handler's scaled range and the vector path's last arguments, within an ulp.
    for (const char* name : {"zeqsPow3o2_64f_A53", "zeqsPow3o2_64f_A50"}) {
        const rig::Export& e = rig::find_export(name);
        double x[4] = {0x1p-700, std::nextafter(0x1p-680, 0.0), std::nextafter(0x1p682, 0.0), 0x1.8p682}, y[4];
        ASSERT_EQ(rig::call(e, x, nullptr, y, nullptr, 4), 0);
        for (int i = 0; i < 4; ++i) {
            const __float128 q = x[i];
            EXPECT_LE(rig::ulp_error(y[i], q * sqrtq(q)), 1.0) << name << " " << rig::hex(x[i]);
        }
    }
}

// Below 2^-644 a term of the vector path's sum can fall below the normal range; flush-to-zero would drop
// it (2^-679 came out 2% low). Those arguments take the handler, which works 2^90 higher.
TEST(Pow3o2, DoubleBottomOfTheVectorRangeUnderFlushToZero) {
    for (const std::uint32_t mode : {0u, rig::flush_to_zero, rig::flush_to_zero | rig::denormals_are_zero}) {
        rig::ScopedEnvironment env(rig::mxcsr_default | mode);
        for (const char* name : {"zeqsPow3o2_64f_A53", "zeqsPow3o2_64f_A50"}) {
            double x[5] = {0x1.1fd2ae550597ep-679, 0x1.5020e7ed3c1fp-680, 0x1p-680, std::nextafter(0x1p-644, 0.0),
                           0x1p-644};
            double y[5];
            ASSERT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 5), 0);
            for (int i = 0; i < 5; ++i) {
                const __float128 q = x[i];
                EXPECT_LE(rig::ulp_error(y[i], q * sqrtq(q)), 1.0) << name << " " << rig::hex(x[i]) << " " << mode;
            }
        }
    }
}

TEST(Pow3o2, FloatSpecialValuesAndStatuses) {
    constexpr float inff = std::numeric_limits<float>::infinity();
    const float nan = from_bits<float>(0xFFC00000);
    const std::vector<Special<float>> cases = {
        {0.0f, 0.0f, 0},
        {inff, inff, 0},
        {-inff, nan, 19, true},
        {-1.0f, nan, 19, true},
        {from_bits<float>(0x80000001), nan, 19, true},
        {from_bits<float>(0x7F800001), from_bits<float>(0x7FC00001), 0, true},
        {from_bits<float>(0xFFC00042), from_bits<float>(0xFFC00042), 0, true},
        {from_bits<float>(0x00000001), 0.0f, 0},
        {from_bits<float>(0x007FFFFF), 0.0f, 0},
        {1e26f, inff, 0},
    };
    for (const char* name : {"zeqsPow3o2_32f_A24", "zeqsPow3o2_32f_A21", "zeqsPow3o2_32f_A11"}) {
        // The low levels take subnormals through the processor's reciprocal square root estimate, which
        // reads them as zero; the emulator's estimate does not, so there those two cases run natively only.
        const bool estimated = std::string(name).find("A24") == std::string::npos;
        std::vector<Special<float>> run = cases;
        if (estimated && rig::under_emulator())
            std::erase_if(run, [](const Special<float>& c) { return c.x > 0 && c.x < 1.2e-38f; });
        rig::check_specials(name, run);
        const rig::Export& e = rig::find_export(name);
        float x[3] = {4.0f, 0.25f, 1.0f}, y[3];
        ASSERT_EQ(rig::call(e, x, nullptr, y, nullptr, 3), 0);
        EXPECT_NEAR(y[0], 8.0f, 1e-5f);
        EXPECT_NEAR(y[1], 0.125f, 1e-7f);
        EXPECT_NEAR(y[2], 1.0f, 1e-6f);
    }
}

// -0 keeps its sign at enhanced performance; at the other levels it becomes +0 on the vector path, in a
// block of ordinary elements, and keeps its sign element by element.
TEST(Pow3o2, FloatSignOfMinusZeroDependsOnThePath) {
    for (const char* name : {"zeqsPow3o2_32f_A24", "zeqsPow3o2_32f_A21", "zeqsPow3o2_32f_A11"}) {
        const bool fast = std::string(name).find("A11") != std::string::npos;
        const rig::Export& e = rig::find_export(name);
        std::vector<float> x(17, 2.0f), y(17);
        x[3] = -0.0f;
        x[16] = -0.0f;  // after the last whole block
        ASSERT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 17), 0);
        EXPECT_EQ(rig::bits(y[3]), fast ? 0x80000000u : 0u) << name;
        EXPECT_EQ(rig::bits(y[16]), 0x80000000u) << name;
        x[5] = std::numeric_limits<float>::infinity();  // the block is now computed element by element
        ASSERT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 17), 0);
        EXPECT_EQ(rig::bits(y[3]), 0x80000000u) << name;
    }
}

// Two negative elements of one block report in index order, each after its own result is stored.
TEST(Pow3o2, FloatReportsNegativeElementsInOrder) {
    for (const char* name : {"zeqsPow3o2_32f_A24", "zeqsPow3o2_32f_A11"}) {
        const rig::Export& e = rig::find_export(name);
        std::vector<float> x(16, 4.0f), y(16, 0.0f);
        x[2] = -1.0f;
        x[6] = -2.0f;
        rig::HookRecorder hooks;
        std::vector<std::uint32_t> seen;
        rig::hook_action() = [&](const rig::HookCall& c) { seen.push_back(rig::bits(y[std::size_t(c.index)])); };
        EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 16), 19) << name;
        ASSERT_EQ(rig::hook_calls().size(), 2u);
        EXPECT_EQ(rig::hook_calls()[0].index, 2);
        EXPECT_EQ(rig::hook_calls()[1].index, 6);
        EXPECT_STREQ(static_cast<const char*>(rig::hook_calls()[0].name), "vsPow3o2");
        EXPECT_EQ(seen[0], 0xFFC00000u);
        EXPECT_EQ(seen[1], 0xFFC00000u);
        EXPECT_NEAR(y[7], 8.0f, 1e-5f);
    }
}

}  // namespace
