// ln(1 + x): special values and statuses, the ends of the vector paths, signed zeros and tiny arguments,
// and directed rounding, where small arguments, zeros and the largest ones once went wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

// Results that can be fixed in advance go through tables of argument, result and status; arguments
// at the ends of the range are judged against the quad precision log1pq, within a limit chosen by
// the export's slot. The last test repeats the delicate arguments in the three directed modes,
// with exact checks where the answer is the argument itself and tolerances elsewhere.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

const char* const log1p64[] = {"zeqsLog1p_64f_A53", "zeqsLog1p_64f_A50", "zeqsLog1p_64f_A26"};
const char* const log1p32[] = {"zeqsLog1p_32f_A24", "zeqsLog1p_32f_A21", "zeqsLog1p_32f_A11"};

// Slot 1 maps to ha, slot 0 to la and any other slot to ep. T must be the export's own element
// type, since it selects the limit for that format.
template <class T>
double limit(const rig::Export& e) {
    return rig::ulp_limit<T>(e.slot == 1 ? rig::Level::ha : e.slot == 0 ? rig::Level::la : rig::Level::ep);
}

TEST(Log1p, DoubleSpecialValuesAndStatuses) {
    const double default_nan = from_bits<double>(0xFFF8000000000000);
    const std::vector<Special<double>> cases = {
        {-1.0, -inf, 18},
        {std::nextafter(-1.0, -inf), default_nan, 19, true},
        {-inf, default_nan, 19, true},
        {-1e300, default_nan, 19, true},
        {inf, inf, 0},
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(), 0},
        {0.0, 0.0, 0},
        {from_bits<double>(1), from_bits<double>(1), 0},
        {-from_bits<double>(0x000FFFFFFFFFFFFF), -from_bits<double>(0x000FFFFFFFFFFFFF), 0},
        {1.0, from_bits<double>(0x3FE62E42FEFA39EF), 0},
        {1.7976931348623157e308, from_bits<double>(0x40862E42FEFA39EF), 0},
    };
    for (const char* name : log1p64) rig::check_specials(name, cases);
    // Negative zero stays out of the shared table because the variants disagree on it: A53 and A50
    // keep its sign, A26 does not.
    rig::check_specials<double>("zeqsLog1p_64f_A53", {{-0.0, -0.0, 0}});
    rig::check_specials<double>("zeqsLog1p_64f_A50", {{-0.0, -0.0, 0}});
    rig::check_specials<double>("zeqsLog1p_64f_A26", {{-0.0, 0.0, 0}});  // kept: the sum's zero is +0

    // The argument next above -1, and either side of the vector path's upper end.
    const double top = 8.7777985100659102e+304;
    for (const char* name : log1p64) {
        const rig::Export& e = rig::find_export(name);
        // The first argument is -1 + 2^-53, so 1 + x is 2^-53 and the result is about -53 ln 2 =
        // -36.74.
        for (const double x : {std::nextafter(-1.0, 0.0), top, std::nextafter(top, inf)}) {
            double y;
            EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0);
            EXPECT_LE(rig::ulp_error(y, log1pq(x)), limit<double>(e)) << name << " " << x;
        }
    }
}

TEST(Log1p, FloatSpecialValuesAndStatuses) {
    const float default_nan = from_bits<float>(0xFFC00000);
    const std::vector<Special<float>> cases = {
        {-1.0f, -inff, 18},
        {std::nextafter(-1.0f, -inff), default_nan, 19, true},
        {-inff, default_nan, 19, true},
        {inff, inff, 0},
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), 0},
        {0.0f, 0.0f, 0},
        {-0.0f, -0.0f, 0},
        {from_bits<float>(1), from_bits<float>(1), 0},
        {-from_bits<float>(0x007FFFFF), -from_bits<float>(0x007FFFFF), 0},
        {1.0f, from_bits<float>(0x3F317218), 0},
    };
    for (const char* name : log1p32) {
        rig::check_specials(name, cases);
        const rig::Export& e = rig::find_export(name);
        const float top = 0x1p118f;
        // The last two arguments lie far beyond top, up to the largest float, where the result
        // must still be finite, with status 0.
        for (const float x :
             {std::nextafter(-1.0f, 0.0f), top, std::nextafter(top, inff), 0x1p127f, from_bits<float>(0x7F7FFFFF)}) {
            float y;
            EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0);
            EXPECT_LE(rig::ulp_error(y, log1pq(x)), limit<float>(e)) << name << " " << x;
        }
    }
}

// In every rounding mode: arguments too small to change 1 + x give themselves, zeros give zeros, the
// largest finite argument a finite result, and ordinary arguments stay close.
TEST(Log1p, DirectedRounding) {
    for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
        rig::ScopedEnvironment env(rig::mxcsr_default | mode);
        for (const char* name : log1p64) {
            SCOPED_TRACE(name);
            // Rounding up, 1 + 1e-30 becomes 1 + 2^-52, whose logarithm is about 2.2e-16 instead
            // of 1e-30; rounding down does the like to -1e-30. A method that trusts the rounded
            // sum fails the first two checks. The sixth argument puts 1 + x just below 2.
            double x[7] = {1e-30, -1e-30, 0.0, 1.7976931348623157e308, 3.0, 1.0 - 0x1p-42, -0.5}, y[7];
            EXPECT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 7), 0);
            EXPECT_EQ(y[0], x[0]);
            EXPECT_EQ(y[1], x[1]);
            // Compares equal for a zero of either sign, so the sign is left open here.
            EXPECT_EQ(y[2], 0.0);
            // Rounding up, 1 plus the largest double is infinity, so a finite result cannot come
            // from the logarithm of the plain sum.
            EXPECT_NEAR(y[3], 709.782712893384, 1e-12);
            // The library's log1p also runs while env is in scope, so the expected value is itself
            // computed in the directed mode; the tolerance has to cover both.
            for (int i = 4; i < 7; ++i) EXPECT_NEAR(y[i], std::log1p(x[i]), 1e-7 * std::fabs(std::log1p(x[i])));
        }
        for (const char* name : log1p32) {
            SCOPED_TRACE(name);
            float x[7] = {1e-30f, -1e-30f, 0.0f, from_bits<float>(0x7F7FFFFF), 3.0f, 1.0f - 0x1p-15f, -0.5f}, y[7];
            EXPECT_EQ(rig::call(rig::find_export(name), x, nullptr, y, nullptr, 7), 0);
            EXPECT_EQ(y[0], x[0]);
            EXPECT_EQ(y[1], x[1]);
            EXPECT_EQ(y[2], 0.0f);
            EXPECT_NEAR(y[3], 88.7228391f, 1e-4f);
            for (int i = 4; i < 7; ++i) EXPECT_NEAR(y[i], std::log1p(x[i]), 2e-3f * std::fabs(std::log1p(x[i])));
        }
    }
}

}  // namespace
