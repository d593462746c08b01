// erfcinv: special values and statuses, the ends of the vector range and the far tail, results pinned to the
// bit, and what the frame without entry masking does differently.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

// Calls the erfcinv kernels by name and checks their results, the returned status and the reports
// they make through the hook. Tables of arguments go through rig::check_specials, one row for each
// argument with its expected result and status. Tests that need several elements in one call, a
// changed rounding environment or the hook use rig::call directly. Throughout, status 18 goes with
// the infinities at 0 and 2, status 19 with arguments outside that interval, and 0 with the rest.
// A test of reports makes its rig::HookRecorder before the call and reads rig::hook_calls after
// it.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

TEST(ErfcInv, DoubleSpecialValuesAndStatuses) {
    // The quiet NaN that an invalid SSE operation produces: sign set, payload zero. Rows that
    // expect it set the fourth field; the row with a NaN argument does not.
    const double default_nan = from_bits<double>(0xFFF8000000000000);
    for (const char* name : {"zeqsErfcInv_64f_A53", "zeqsErfcInv_64f_A50", "zeqsErfcInv_64f_A26"}) {
        // Both zeros map to +inf, so the sign of zero must not matter. 0x4000000000000001 is the
        // next double above 2, the first argument past the upper end, so it must give 19 where 2.0
        // itself gives 18.
        rig::check_specials<double>(name, {
                                              {1.0, 0.0, 0},
                                              {0.0, inf, 18},
                                              {-0.0, inf, 18},
                                              {2.0, -inf, 18},
                                              {from_bits<double>(0x4000000000000001), default_nan, 19, true},
                                              {-1.0, default_nan, 19, true},
                                              {2.5, default_nan, 19, true},
                                              {inf, default_nan, 19, true},
                                              {-inf, default_nan, 19, true},
                                              {from_bits<double>(0xFFF8000000000123), 0.0 / 0.0, 0},
                                              // The far tail: below 2^-53, subnormals included.
                                              {1e-20, 6.601580622355143, 0},
                                              {1e-300, 26.209469960516124, 0},
                                              {from_bits<double>(1), 27.21329321081295, 0},
                                          });
    }
    for (const char* name : {"zeqsErfcInv_64f_A53", "zeqsErfcInv_64f_A50"})
        rig::check_specials<double>(name, {{0.5, 0.4769362762044699, 0}, {1.5, -0.4769362762044699, 0}});
    // 1.9 - 1 is slightly less than the double 0.9, so the magnitude here ends in 6738 where
    // erfinv(0.9) ends in 6743. Doubles just below 2 are 2^-52 apart, so the last finite negative
    // result, -5.805, is smaller in magnitude than the one for 2^-53.
    rig::check_specials<double>("zeqsErfcInv_64f_A53", {
                                                           {0.25, 0.8134198475976185, 0},
                                                           {0.9, 0.08885599049425767, 0},
                                                           {1.9, -1.1630871536766738, 0},
                                                           {0x1p-53, 5.8635847487551676, 0},  // the last row
                                                           {2.0 - 0x1p-52, -5.805018683193453, 0},
                                                       });
}

TEST(ErfcInv, FloatSpecialValuesAndStatuses) {
    const float default_nan = from_bits<float>(0xFFC00000);
    for (const char* name : {"zeqsErfcInv_32f_A24", "zeqsErfcInv_32f_A21", "zeqsErfcInv_32f_A11"}) {
        // The tail rows run from 2^-25 through the least normal float, 2^-126, to the least
        // subnormal, 2^-149; each is finite and must return 0.
        rig::check_specials<float>(name, {
                                             {1.0f, 0.0f, 0},
                                             {0.0f, inff, 18},
                                             {-0.0f, inff, 18},
                                             {2.0f, -inff, 18},
                                             {-1.0f, default_nan, 19, true},
                                             {2.5f, default_nan, 19, true},
                                             {inff, default_nan, 19, true},
                                             {-inff, default_nan, 19, true},
                                             {from_bits<float>(0x7FC00123), 0.0f / 0.0f, 0},
                                             // The far tail in double precision, rounded once.
                                             {0x1p-25f, 3.919205904006958f, 0},
                                             {0x1p-126f, 9.194549560546875f, 0},
                                             {from_bits<float>(1), 10.019834518432617f, 0},
                                         });
    }
    rig::check_specials<float>("zeqsErfcInv_32f_A24", {
                                                          {0.5f, 0.4769362807273865f, 0},
                                                          {1.5f, -0.4769362807273865f, 0},
                                                          {0.25f, 0.8134198188781738f, 0},
                                                          {0x1p-24f, 3.8325068950653076f, 0},
                                                          {2.0f - 0x1p-23f, -3.7439212799072266f, 0},
                                                      });
}

// Reports carry the name text; the status of the last one is returned.
TEST(ErfcInv, ReportsCarryTheNameText) {
    for (const char* name : {"zeqsErfcInv_64f_A53", "zeqsErfcInv_32f_A11"}) {
        const rig::Export& e = rig::find_export(name);
        rig::HookRecorder hooks;
        // Character 12 is the first digit of the width in these names, '3' for 32f and '6' for
        // 64f; a name of another length would need another index.
        const bool single = name[12] == '3';
        if (single) {
            // The status 19 of -1 comes first and the 18 of 0 second. Expecting 18 therefore rules
            // out returning the first status or the larger one.
            std::vector<float> x(15, 0.5f), y(15);
            x[2] = -1.0f;
            x[13] = 0.0f;
            EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 15), 18);
        } else {
            std::vector<double> x(7, 0.5), y(7);
            x[2] = -1.0;
            x[6] = 0.0;
            EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 7), 18);
        }
        // ASSERT stops the test here on a wrong count, because the lines below index both entries.
        ASSERT_EQ(rig::hook_calls().size(), 2u) << name;
        EXPECT_EQ(rig::hook_calls()[0].status, 19);
        EXPECT_EQ(rig::hook_calls()[0].index, 2);
        EXPECT_STREQ(static_cast<const char*>(rig::hook_calls()[1].name), single ? "vsErfcInv" : "vdErfcInv");
    }
}

// The special-case routine reads the element in the source array when its turn comes: a hook that changes a
// later special element of the same pass changes its result.
TEST(ErfcInv, SpecialCaseRoutineReadsTheSourceInPlace) {
    const rig::Export& e = rig::find_export("zeqsErfcInv_64f_A53");
    // Elements 0 and 2 are special and 0.5 is ordinary. Unchanged, x[2] = 0.0 would give +inf and
    // status 18.
    double x[4] = {2.0, 0.5, 0.0, 0.5}, y[4];
    rig::HookRecorder hooks;
    rig::hook_action() = [&](const rig::HookCall& c) {
        // Runs during the report for element 0, before element 2 is evaluated, so the routine then
        // finds -1 there and gives NaN with status 19.
        if (c.index == 0) x[2] = -1.0;
    };
    EXPECT_EQ(rig::call(e, x, nullptr, y, nullptr, 4), 19);
    ASSERT_EQ(rig::hook_calls().size(), 2u);
    EXPECT_EQ(rig::hook_calls()[1].status, 19);
    EXPECT_TRUE(std::isnan(y[2]));
}

// Flush-to-zero and denormals-are-zero do not reach the far tail, which reads subnormals from their bits.
TEST(ErfcInv, SubnormalsWhateverTheFlushModes) {
    // Arithmetic on a subnormal would see zero in this mode and lead to +inf with status 18. The
    // values expected below are the same as in the default environment.
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::flush_to_zero | rig::denormals_are_zero);
    double x = from_bits<double>(1), y;
    EXPECT_EQ(rig::call(rig::find_export("zeqsErfcInv_64f_A53"), &x, nullptr, &y, nullptr, 1), 0);
    EXPECT_EQ(y, 27.21329321081295);
    float xf = from_bits<float>(1), yf;
    EXPECT_EQ(rig::call(rig::find_export("zeqsErfcInv_32f_A24"), &xf, nullptr, &yf, nullptr, 1), 0);
    EXPECT_EQ(yf, 10.019834518432617f);
}

}  // namespace
