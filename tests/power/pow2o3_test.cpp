// x^(2/3): even results, special values, results pinned to the bit at each level (no estimate is involved),
// and the scalar path of subnormals.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

// Both signs must give a result without a sign, because the square of x comes before the cube
// root: -0 gives +0 and -inf gives +inf. The signalling NaN comes back quieted with its payload
// kept. The smallest subnormal, 2^-1074, is a handy exact case, since 1074 * 2/3 = 716.
TEST(Pow2o3, SpecialValuesAtEveryLevel) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr float inff = std::numeric_limits<float>::infinity();
    const std::vector<Special<double>> d = {
        {0.0, 0.0, 0},
        {-0.0, 0.0, 0},
        {inf, inf, 0},
        {-inf, inf, 0},
        {from_bits<double>(0x7FF0000000000001), from_bits<double>(0x7FF8000000000001), 0, true},
        {from_bits<double>(1), 0x1p-716, 0},
        {from_bits<double>(0x8000000000000001), 0x1p-716, 0},
    };
    for (const char* name : {"zeqsPow2o3_64f_A53", "zeqsPow2o3_64f_A50", "zeqsPow2o3_64f_A26"})
        rig::check_specials(name, d);
    const std::vector<Special<float>> f = {
        {0.0f, 0.0f, 0},
        {-0.0f, 0.0f, 0},
        {inff, inff, 0},
        {-inff, inff, 0},
        {from_bits<float>(0x7F800001), from_bits<float>(0x7FC00001), 0, true},
    };
    for (const char* name : {"zeqsPow2o3_32f_A24", "zeqsPow2o3_32f_A21", "zeqsPow2o3_32f_A11"})
        rig::check_specials(name, f);
}

TEST(Pow2o3, DoubleValues) {
    rig::check_specials<double>("zeqsPow2o3_64f_A53",
                                {{8.0, 4.0, 0}, {-8.0, 4.0, 0}, {27.0, 9.0, 0}, {0.125, 0.25, 0}, {1.0, 1.0, 0}});
    // 1000 is pinned to exactly 100 here but is absent from the list for A53.
    std::vector<Special<double>> exact = {{1.0, 1.0, 0},  {8.0, 4.0, 0},    {-8.0, 4.0, 0},
                                          {27.0, 9.0, 0}, {0.125, 0.25, 0}, {1000.0, 100.0, 0}};
    // This is the largest subnormal, just under 2^-1022. A50 and A26 must return the same bits for
    // it, although A26 is visibly off for 1.0.
    exact.push_back({from_bits<double>(0x000FFFFFFFFFFFFF), 7.910967875272201e-206, 0});
    rig::check_specials<double>("zeqsPow2o3_64f_A50", exact);
    // Both normal results carry the same relative error, about 1.6e-9: 8 is 2^3, so its result is
    // that of 1 scaled by exactly 4.
    rig::check_specials<double>("zeqsPow2o3_64f_A26",
                                {{1.0, 1.0000000016474357, 0},
                                 {8.0, 4.000000006589743, 0},
                                 {from_bits<double>(0x000FFFFFFFFFFFFF), 7.910967875272201e-206, 0}});
}

TEST(Pow2o3, FloatValues) {
    // The last argument is (1 - 2^-23) * 2^-126, negated. Its power is about 2^-84 * (1 - 1.33 *
    // 2^-24), and floats just below 2^-84 are 2^-24 apart in relative terms, so it rounds to the
    // first neighbour below. For the smallest subnormal, 2^-149, the square 2^-298 fits only in a
    // double, hence the double cbrt.
    for (const char* name : {"zeqsPow2o3_32f_A24", "zeqsPow2o3_32f_A21"})
        rig::check_specials<float>(name, {{-8.0f, 4.0f, 0},
                                          {8.0f, 4.0f, 0},
                                          {1.0f, 1.0f, 0},
                                          {0.125f, 0.25f, 0},
                                          {1000.0f, 100.0f, 0},
                                          {0x1p-126f, 0x1p-84f, 0},
                                          {FLT_MAX, 4.87408311e+25f, 0},
                                          {from_bits<float>(1), float(std::cbrt(0x1p-298)), 0},
                                          {from_bits<float>(0x807FFFFF), std::nextafter(0x1p-84f, 0.0f), 0}});
    rig::check_specials<float>("zeqsPow2o3_32f_A24", {{27.0f, 9.0f, 0}});
    // 27 stays out of the shared list because the two levels differ there by one float step.
    rig::check_specials<float>("zeqsPow2o3_32f_A21", {{27.0f, std::nextafter(9.0f, 0.0f), 0}});
    rig::check_specials<float>("zeqsPow2o3_32f_A11", {{8.0f, 4.000206f, 0}, {1.0f, 1.0000515f, 0}});
    float x = from_bits<float>(1), y;
    ASSERT_EQ(rig::call(rig::find_export("zeqsPow2o3_32f_A11"), &x, nullptr, &y, nullptr, 1), 0);
    // The quotient makes the tolerance relative; an absolute 1e-6 would accept any result near
    // 1e-30.
    EXPECT_NEAR(y / 1.2522386e-30f, 1.0f, 1e-6f);
}

TEST(Pow2o3, SubnormalsUnderDenormalsAreZeroGiveZero) {
    // The same kind of argument gives a nonzero power in the default mode, as the tests above pin,
    // so these zeros depend on the mode set here.
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::denormals_are_zero);
    for (const char* name : {"zeqsPow2o3_64f_A53", "zeqsPow2o3_64f_A50", "zeqsPow2o3_64f_A26"})
        rig::check_specials<double>(name, {{from_bits<double>(0x8000000000000005), 0.0, 0}});
    for (const char* name : {"zeqsPow2o3_32f_A24", "zeqsPow2o3_32f_A21", "zeqsPow2o3_32f_A11"})
        rig::check_specials<float>(name, {{from_bits<float>(0x80000005), 0.0f, 0}});
}

}  // namespace
