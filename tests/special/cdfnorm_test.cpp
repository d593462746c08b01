// Phi: special values and statuses, the bounds of the vector paths and of the handlers, and results pinned
// to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

// One table serves all three levels, so it holds only inputs on which they must agree. Each row
// gives the argument, the expected result and the status. Status 17 goes with a finite argument
// whose result falls to 0, while -inf, where 0 is exact, keeps status 0.
TEST(CdfNorm, DoubleSpecialValuesAndStatuses) {
    const double bound = -38.485408335567335;
    for (const char* name : {"zeqsCdfNorm_64f_A53", "zeqsCdfNorm_64f_A50", "zeqsCdfNorm_64f_A26"}) {
        rig::check_specials<double>(name, {
                                              {0.0, 0.5, 0},
                                              {-0.0, 0.5, 0},
                                              {0x1p-129, 0.5, 0},
                                              {-from_bits<double>(1), 0.5, 0},
                                              {-1.0, 0.15865525393145705, 0},
                                              {1.0, 0.8413447460685429, 0},
                                              {8.3, 1.0, 0},
                                              {1e300, 1.0, 0},
                                              {inf, 1.0, 0},
                                              // The handler: the bound itself is computed, below it is 0.
                                              {bound, from_bits<double>(1), 0},
                                              {std::nextafter(bound, -inf), 0.0, 17},
                                              {-38.4855, 0.0, 17},
                                              {-1e300, 0.0, 17},
                                              {-inf, 0.0, 0},
                                              {from_bits<double>(0xFFF8000000000123), 0.0 / 0.0, 0},
                                          });
        // Subnormal results of the vector path carry no status.
        const rig::Export& e = rig::find_export(name);
        // Both arguments lie above the bound, so the call must return 0 even though -38.4 lands
        // only a few steps from zero.
        double x[2] = {-37.5, -38.4}, y[2];
        EXPECT_EQ(rig::call(e, x, nullptr, y, nullptr, 2), 0);
        // The tolerance is about 2e-7 of the value, loose enough for the least accurate level.
        EXPECT_NEAR(y[0], 4.605353009581955e-308, 1e-314) << name;
        EXPECT_GT(y[1], 0.0);
        // Doubles here are about 4.9e-324 apart: the expected value is 13 such steps and the
        // tolerance two, so 11 to 15 steps pass.
        EXPECT_NEAR(y[1], 6.4e-323, 1e-323) << name;
    }
    // A53 alone must also meet the table's value for -37.5; the other levels are held only to the
    // tolerance above.
    rig::check_specials<double>("zeqsCdfNorm_64f_A53", {{-37.5, 4.605353009581955e-308, 0}});
}

TEST(CdfNorm, FloatSpecialValuesAndStatuses) {
    // Phi at this bound is just above 2^-150, half of least (2^-149), so it rounds up to least;
    // one float further down the result is 0 with status 17.
    const float bound = -14.1701851f, least = from_bits<float>(1);
    const std::vector<Special<float>> common = {
        {0.0f, 0.5f, 0},         {-0.0f, 0.5f, 0},      {-1.0f, 0.158655256f, 0},
        {1.0f, 0.841344714f, 0}, {14.171875f, 1.0f, 0}, {1e30f, 1.0f, 0},
        {inff, 1.0f, 0},         {bound, least, 0},     {std::nextafter(bound, -inff), 0.0f, 17},
        {-1e30f, 0.0f, 17},      {-inff, 0.0f, 0},      {from_bits<float>(0xFFC00123), 0.0f / 0.0f, 0},
    };
    // The element type is deduced from common here; the braced tables below carry no type, so
    // those calls must name float.
    for (const char* name : {"zeqsCdfNorm_32f_A24", "zeqsCdfNorm_32f_A21", "zeqsCdfNorm_32f_A11"})
        rig::check_specials(name, common);
    // These two levels share rows that A11 is not held to. At -14.0f, for example, the result is
    // six times least.
    for (const char* name : {"zeqsCdfNorm_32f_A24", "zeqsCdfNorm_32f_A21"}) {
        rig::check_specials<float>(name, {
                                             {0x1p-49f, 0.5f, 0},
                                             {5.5f, 1.0f, 0},
                                             {-13.5f, 7.81924543e-42f, 0},
                                             {-14.0f, 8.40779079e-45f, 0},
                                             // Magnitudes that round to the last node give 0 just above the
                                             // bound, where the handler gives the least subnormal.
                                             {-14.17f, 0.0f, 0},
                                             {-14.16f, least, 0},
                                         });
    }
    // The last row is one float above the bound. A11 still gives least there, while the other two
    // levels already give 0 at -14.17f.
    rig::check_specials<float>("zeqsCdfNorm_32f_A11", {
                                                          {2.0f, 0.977249861f, 0},
                                                          {-2.0f, 0.0227501318f, 0},
                                                          {2.9e-8f, 0.5f, 0},
                                                          {from_bits<float>(0xC162B913), least, 0},
                                                      });
}

// A special lane in the prologue, the main loop and the tail is reported with its own index, in order.
TEST(CdfNorm, ReportsWhereverTheLaneStands) {
    for (const char* name : {"zeqsCdfNorm_32f_A24", "zeqsCdfNorm_32f_A11", "zeqsCdfNorm_64f_A53"}) {
        const rig::Export& e = rig::find_export(name);
        // Position 12 follows the 12 characters of "zeqsCdfNorm_", so it is '3' for 32f and '6'
        // for 64f. A family name of another length would need another index.
        const bool single = name[12] == '3';
        // The offset moves the input by whole elements while the output stays put, which changes
        // the input's alignment. The largest use is 3 + 37 = 40 of the 43 elements.
        for (const int offset : {0, 1, 3}) {
            // Constructed anew for each offset, since the count of three below must cover this
            // call alone.
            rig::HookRecorder hooks;
            if (single) {
                std::vector<float> x(40 + 3, 0.25f), y(x.size());
                float* p = x.data() + offset;
                // First, middle and last of the 37 elements, counted from p and not from the start
                // of x. The 0.25 elsewhere reports nothing.
                for (const int i : {0, 17, 36}) p[i] = -20.0f;
                // This 17 is the returned status; the 17 expected of the second report below is an
                // element index.
                EXPECT_EQ(rig::call(e, p, nullptr, y.data(), nullptr, 37), 17);
                // ASSERT leaves the test on a wrong count, so the indexing that follows cannot run
                // past the recorded calls.
                ASSERT_EQ(rig::hook_calls().size(), 3u) << name;
                EXPECT_EQ(rig::hook_calls()[1].index, 17);
                EXPECT_EQ(rig::hook_calls()[2].index, 36);
            } else {
                std::vector<double> x(40 + 3, 0.25), y(x.size());
                double* p = x.data() + offset;
                // -20 would be an ordinary argument in double, so this branch needs a value below
                // -38.485.
                for (const int i : {0, 17, 36}) p[i] = -40.0;
                EXPECT_EQ(rig::call(e, p, nullptr, y.data(), nullptr, 37), 17);
                ASSERT_EQ(rig::hook_calls().size(), 3u) << name;
                EXPECT_EQ(rig::hook_calls()[1].index, 17);
                EXPECT_EQ(rig::hook_calls()[2].index, 36);
            }
        }
    }
}

}  // namespace
