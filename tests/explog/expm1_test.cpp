// e^x - 1: special values and statuses, the ends of the vector path and of the finite range, small
// arguments, and the order of reports.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

const char* const expm1_64[] = {"zeqsExpm1_64f_A53", "zeqsExpm1_64f_A50", "zeqsExpm1_64f_A26"};
const char* const expm1_32[] = {"zeqsExpm1_32f_A24", "zeqsExpm1_32f_A21", "zeqsExpm1_32f_A11"};

// Maps the variant table's slot to its accuracy level: 1 is HA, 0 is LA and the remaining slot is
// EP. The name arrays above run HA, LA, EP, so their index can't stand in for the slot.
template <class T>
double limit(const rig::Export& e) {
    return rig::ulp_limit<T>(e.slot == 1 ? rig::Level::ha : e.slot == 0 ? rig::Level::la : rig::Level::ep);
}

TEST(Expm1, DoubleSpecialValuesAndStatuses) {
    // top is the largest argument with a finite result; the next double above it must give inf and
    // status 12.
    const double top = 709.782712893384, edge = 707.70327135170407;
    // Tiny and subnormal arguments return unchanged, with the sign of zero kept. Far below zero,
    // e^x is lost against half an ulp of 1, so the result is exactly -1 with status 0, where the
    // plain exponential would report underflow.
    const std::vector<Special<double>> cases = {
        {0.0, 0.0, 0},
        {-0.0, -0.0, 0},
        {from_bits<double>(1), from_bits<double>(1), 0},
        {-from_bits<double>(0x000FFFFFFFFFFFFF), -from_bits<double>(0x000FFFFFFFFFFFFF), 0},
        {1e-17, 1e-17, 0},  // x^2/2 below half an ulp of x
        {-3e-17, -3e-17, 0},
        {inf, inf, 0},
        {-inf, -1.0, 0},
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(), 0},
        {-edge, -1.0, 0},  // the vector path's last negative argument
        {std::nextafter(-edge, -inf), -1.0, 0},
        {-1e300, -1.0, 0},
        {std::nextafter(top, inf), inf, 12},
        {1e300, inf, 12},
    };
    for (const char* name : expm1_64) {
        rig::check_specials(name, cases);
        // Either side of the vector path's end, and the last finite result.
        const rig::Export& e = rig::find_export(name);
        for (const double x : {edge, std::nextafter(edge, inf), top}) {
            double y;
            EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0);
            EXPECT_TRUE(std::isfinite(y)) << name << " " << x;
            // The reference is computed in quad precision, and each variant is held to the limit
            // of its own level.
            EXPECT_LE(rig::ulp_error(y, expm1q(x)), limit<double>(e)) << name << " " << x;
        }
    }
}

TEST(Expm1, FloatSpecialValuesAndStatuses) {
    // Bit patterns pin the exact neighbours: 0x42B17217 is the last argument with a finite result,
    // and 0x42B17218, one step up, is expected to overflow in the table below.
    const float top = from_bits<float>(0x42B17217), edge = from_bits<float>(0x42AD496B);
    const std::vector<Special<float>> cases = {
        {0.0f, 0.0f, 0},
        {-0.0f, -0.0f, 0},
        {from_bits<float>(1), from_bits<float>(1), 0},
        {-from_bits<float>(0x007FFFFF), -from_bits<float>(0x007FFFFF), 0},
        {1e-9f, 1e-9f, 0},
        {inff, inff, 0},
        {-inff, -1.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), 0},
        {-edge, -1.0f, 0},
        {-100.0f, -1.0f, 0},
        {from_bits<float>(0x42B17218), inff, 12},
        {1e30f, inff, 12},
    };
    for (const char* name : expm1_32) {
        rig::check_specials(name, cases);
        const rig::Export& e = rig::find_export(name);
        // Takes the edge, the float just past it and the finite top, so both sides of the switch
        // between paths meet the same limit.
        for (const float x : {edge, std::nextafter(edge, inff), top}) {
            float y;
            EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0);
            EXPECT_TRUE(std::isfinite(y)) << name << " " << x;
            EXPECT_LE(rig::ulp_error(y, expm1q(x)), limit<float>(e)) << name << " " << x;
        }
    }
}

// Overflowing elements are reported in index order, within a pass and across passes.
TEST(Expm1, ReportsEachOverflowInOrder) {
    for (const char* name : {"zeqsExpm1_64f_A53", "zeqsExpm1_32f_A21"}) {
        const rig::Export& e = rig::find_export(name);
        // The buffers must match the element type the export reads, so the double inputs are
        // copied to float for the single-precision name. Both 0.25 and 800 convert exactly.
        const bool single = e.in == rig::Elem::r32;
        std::vector<double> x(16, 0.25);
        // 800 lies beyond both finite ranges, which end near 709.78 for double and 88.72 for
        // float, so one set of inputs serves both precisions.
        x[2] = x[5] = x[9] = 800.0;
        // The recorder must exist before the call, and a new one for each name keeps the count at
        // three rather than adding up.
        rig::HookRecorder hooks;
        ZeqStatus st;
        if (single) {
            std::vector<float> xf(x.begin(), x.end()), y(16);
            st = rig::call(e, xf.data(), nullptr, y.data(), nullptr, 16);
        } else {
            std::vector<double> y(16);
            st = rig::call(e, x.data(), nullptr, y.data(), nullptr, 16);
        }
        EXPECT_EQ(st, 12) << name;
        // This has to stop the test on a mismatch, because the loop below indexes three recorded
        // calls.
        ASSERT_EQ(rig::hook_calls().size(), 3u) << name;
        const int index[] = {2, 5, 9};
        for (int k = 0; k < 3; ++k) EXPECT_EQ(rig::hook_calls()[std::size_t(k)].index, index[k]) << name;
    }
}

}  // namespace
