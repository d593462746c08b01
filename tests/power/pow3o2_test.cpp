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

}  // namespace
