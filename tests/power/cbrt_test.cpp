// Cube roots and their reciprocals: special values and statuses, results pinned to the bit at each level
// (no estimate is involved), oddness, and the handler's subnormal results.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
// The special-value tests below run one shared table over these three, so zeros, infinities, NaNs
// and subnormals must give the same bits at each level. The finite value tests name their exports
// one by one, because the last bits of ordinary results differ between levels.
const char* const cbrt64[] = {"zeqsCbrt_64f_A53", "zeqsCbrt_64f_A50", "zeqsCbrt_64f_A26"};
const char* const inv_cbrt64[] = {"zeqsInvCbrt_64f_A53", "zeqsInvCbrt_64f_A50", "zeqsInvCbrt_64f_A26"};

TEST(Cbrt, DoubleSpecialValuesAndSubnormals) {
    // Each row holds the argument, the wanted result and the wanted status; the fourth field is
    // set in the NaN rows. A signalling NaN comes back with its quiet bit set and its payload
    // kept: 0x7FF0000000000001 becomes 0x7FF8000000000001. The least subnormal is 2^-1074, and
    // -1074/3 = -358 is whole, so its root is an exact power of two. The largest subnormal lies
    // just under 2^-1022, and its root is one unit below the 0x2AA428A2F98D728B that DBL_MIN gives
    // further down.
    const std::vector<Special<double>> cases = {
        {0.0, 0.0, 0},
        {-0.0, -0.0, 0},
        {inf, inf, 0},
        {-inf, -inf, 0},
        {from_bits<double>(0x7FF0000000000001), from_bits<double>(0x7FF8000000000001), 0, true},
        {from_bits<double>(0xFFF8000000000042), from_bits<double>(0xFFF8000000000042), 0, true},
        {from_bits<double>(0x0000000000000001), from_bits<double>(0x2990000000000000), 0},  // 2^-358
        {from_bits<double>(0x8000000000000001), from_bits<double>(0xA990000000000000), 0},
        {from_bits<double>(0x000FFFFFFFFFFFFF), from_bits<double>(0x2AA428A2F98D728A), 0},
    };
    for (const char* name : cbrt64) rig::check_specials(name, cases);
}

TEST(Cbrt, DoubleValuesAtEachLevel) {
    // Perfect cubes come out exact here. 0.001 is not exactly a thousandth in binary, yet its root
    // is the double nearest to 0.1, 0x3FB999999999999A.
    rig::check_specials<double>("zeqsCbrt_64f_A53", {
                                                        {8.0, 2.0, 0},
                                                        {27.0, 3.0, 0},
                                                        {64.0, 4.0, 0},
                                                        {0.125, 0.5, 0},
                                                        {1000.0, 10.0, 0},
                                                        {0.001, from_bits<double>(0x3FB999999999999A), 0},
                                                        {2.0, from_bits<double>(0x3FF428A2F98D728B), 0},
                                                        {3.0, from_bits<double>(0x3FF7137449123EF6), 0},
                                                        {-8.0, -2.0, 0},
                                                    });
    // 27 separates this level from the one above: the result is one unit below 3
    // (0x4008000000000000), while 8 and 1000 are still exact.
    rig::check_specials<double>("zeqsCbrt_64f_A50",
                                {{8.0, 2.0, 0}, {1000.0, 10.0, 0}, {27.0, from_bits<double>(0x4007FFFFFFFFFFFF), 0}});
    // 1 and 8 show the same error in the fraction, 0xA1101C units of 2^-52 or about 2.3e-9
    // relative, because 8 = 2^3 changes nothing but the exponent of the result. 1000 happens to
    // come out exact, so an exact value at one point says nothing about its neighbours.
    rig::check_specials<double>("zeqsCbrt_64f_A26", {{1.0, from_bits<double>(0x3FF0000000A1101C), 0},
                                                     {8.0, from_bits<double>(0x4000000000A1101C), 0},
                                                     {1000.0, 10.0, 0}});
    // Both ends of the normal range reduce to the cube root of 2. DBL_MAX is just under 2^1024 and
    // 1024 = 3 * 341 + 1, giving 2^341 * 2^(1/3); DBL_MIN is 2^-1022 and -1022 = 3 * -341 + 1,
    // giving 2^-341 * 2^(1/3). Hence the fraction 428A2F98D728B in both rows, the same as for the
    // argument 2 above.
    for (const char* name : {"zeqsCbrt_64f_A53", "zeqsCbrt_64f_A50"})
        rig::check_specials<double>(name, {{DBL_MAX, from_bits<double>(0x554428A2F98D728B), 0},
                                           {DBL_MIN, from_bits<double>(0x2AA428A2F98D728B), 0}});
}

TEST(InvCbrt, DoubleSpecialValuesAndSubnormals) {
    // Only the zeros carry a status: 18, with an infinity of the zero's sign. An infinite argument
    // gives a signed zero and status 0, and subnormals have large but finite results, so they
    // report nothing either. The largest subnormal gives 0x553965FEA53D6E3D, one unit above the
    // result for DBL_MIN, since the function falls as its argument grows.
    const std::vector<Special<double>> cases = {
        {0.0, inf, 18},
        {-0.0, -inf, 18},
        {inf, 0.0, 0},
        {-inf, -0.0, 0},
        {from_bits<double>(0x7FF0000000000001), from_bits<double>(0x7FF8000000000001), 0, true},
        {from_bits<double>(0x0000000000000001), from_bits<double>(0x5650000000000000), 0},  // 2^358
        {from_bits<double>(0x000FFFFFFFFFFFFF), from_bits<double>(0x553965FEA53D6E3D), 0},
        {from_bits<double>(0x800FFFFFFFFFFFFF), from_bits<double>(0xD53965FEA53D6E3D), 0},
    };
    for (const char* name : inv_cbrt64) rig::check_specials(name, cases);
}

TEST(InvCbrt, DoubleValuesAtEachLevel) {
    // 8 and 64 have exact reciprocal roots, while 1000 and 27 must give the doubles nearest to 0.1
    // and 1/3.
    rig::check_specials<double>("zeqsInvCbrt_64f_A53", {
                                                           {1.0, 1.0, 0},
                                                           {8.0, 0.5, 0},
                                                           {0.125, 2.0, 0},
                                                           {64.0, 0.25, 0},
                                                           {0.001, 10.0, 0},
                                                           {1000.0, from_bits<double>(0x3FB999999999999A), 0},
                                                           {27.0, from_bits<double>(0x3FD5555555555555), 0},
                                                           {2.0, from_bits<double>(0x3FE965FEA53D6E3C), 0},
                                                           {-8.0, -0.5, 0},
                                                           {DBL_MIN, from_bits<double>(0x553965FEA53D6E3C), 0},
                                                       });
    // Even 1 is not exact at this level: the result is three units below it, and 8 gives the same
    // fraction one exponent lower. For 1000 the result is one unit below the double nearest to
    // 0.1.
    rig::check_specials<double>("zeqsInvCbrt_64f_A50", {{1.0, from_bits<double>(0x3FEFFFFFFFFFFFFD), 0},
                                                        {8.0, from_bits<double>(0x3FDFFFFFFFFFFFFD), 0},
                                                        {1000.0, from_bits<double>(0x3FB9999999999999), 0}});
    // The shortfall from 1 and from 0.5 is 0xEE9FC units in the last place, about 1.1e-10
    // relative, and again the same for both, as they differ by a power of 8 in the argument.
    rig::check_specials<double>("zeqsInvCbrt_64f_A26", {{1.0, from_bits<double>(0x3FEFFFFFFFF11604), 0},
                                                        {8.0, from_bits<double>(0x3FDFFFFFFFF11604), 0}});
    // The reciprocal root of nearly 2^1024 is about 2^(-1024/3) = 2^-342 * 2^(2/3), still a normal
    // number, so no flush or underflow status comes in.
    for (const char* name : {"zeqsInvCbrt_64f_A53", "zeqsInvCbrt_64f_A50"})
        rig::check_specials<double>(name, {{DBL_MAX, from_bits<double>(0x2A9965FEA53D6E3D), 0}});
}

TEST(Cbrt, FloatSpecialValuesAndExactCubes) {
    constexpr float inff = std::numeric_limits<float>::infinity();
    const std::vector<Special<float>> cases = {
        {0.0f, 0.0f, 0},
        {-0.0f, -0.0f, 0},
        {inff, inff, 0},
        {-inff, -inff, 0},
        {from_bits<float>(0x7F800001), from_bits<float>(0x7FC00001), 0, true},
        {from_bits<float>(0xFFC00042), from_bits<float>(0xFFC00042), 0, true},
    };
    for (const char* name : {"zeqsCbrt_32f_A24", "zeqsCbrt_32f_A21", "zeqsCbrt_32f_A11"})
        rig::check_specials(name, cases);
    // The products are exact in float for each v, the largest being 1024^3 = 2^30, so the wanted
    // root is exactly v. Adding a value whose cube needs more than 24 bits would round the
    // argument and void that.
    std::vector<Special<float>> cubes;
    for (const float v : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 10.0f, 0.5f, 1024.0f}) {
        cubes.push_back({v * v * v, v, 0});
        cubes.push_back({-v * v * v, -v, 0});
    }
    rig::check_specials("zeqsCbrt_32f_A24", cubes);
    // Subnormals, through the handler (high accuracy) or the double path: 2^-149 gives 2^(-149/3).
    for (const char* name : {"zeqsCbrt_32f_A21", "zeqsCbrt_32f_A11"})
        rig::check_specials<float>(name, {{from_bits<float>(1), from_bits<float>(0x26A14518), 0},
                                          {from_bits<float>(0x80000001), from_bits<float>(0xA6A14518), 0}});
    const rig::Export& e = rig::find_export("zeqsCbrt_32f_A24");
    // The least and the largest subnormal, the least normal number and -2^-127. They are held to
    // one ulp of the quad-precision root instead of to fixed bits.
    for (const std::uint32_t b : {0x00000001u, 0x007FFFFFu, 0x00800000u, 0x80400000u}) {
        float x = from_bits<float>(b), y;
        ASSERT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0);
        EXPECT_LE(rig::ulp_error(y, cbrtq(__float128(x))), 1.0) << rig::hex(x);
    }
}

// Low accuracy and enhanced performance decide per block of eight: a block with a special element takes
// the double path for all its elements; a tail element alone takes it only when it is special itself.
TEST(Cbrt, FloatResultsDependOnTheBlock) {
    const rig::Export& ep = rig::find_export("zeqsCbrt_32f_A11");
    // Elements 0 to 7 fill one block and element 8 is the tail. It repeats the argument of element
    // 0, so the two can be compared.
    float x[9] = {1.0f, 8.0f, -27.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 1.0f}, y[9];
    ASSERT_EQ(rig::call(ep, x, nullptr, y, nullptr, 9), 0);
    // The fast path is visibly inexact: 1 gives 425 units above 1 (0x1A9, about 5e-5), 8 gives the
    // same fraction at twice the scale, and -27 falls 259 units short of 3 in magnitude.
    EXPECT_EQ(rig::bits(y[0]), 0x3F8001A9u);
    EXPECT_EQ(rig::bits(y[1]), 0x400001A9u);
    EXPECT_EQ(rig::bits(y[2]), 0xC03FFEFDu);
    EXPECT_EQ(rig::bits(y[8]), 0x3F8001A9u);  // an ordinary tail element: the fast value
    for (const float special : {0.0f, std::numeric_limits<float>::infinity(), std::nanf(""), from_bits<float>(5)}) {
        // Just the last slot of the block changes. Elements 0 to 2 keep their arguments but must
        // now come out exact, which shows that the path is chosen for the block and not for the
        // element.
        x[7] = special;
        ASSERT_EQ(rig::call(ep, x, nullptr, y, nullptr, 9), 0);
        EXPECT_EQ(y[0], 1.0f);
        EXPECT_EQ(y[1], 2.0f);
        EXPECT_EQ(y[2], -3.0f);
    }
    rig::check_specials<float>("zeqsCbrt_32f_A21", {{8.0f, 2.0f, 0}, {-27.0f, -3.0f, 0}, {1.0f, 1.0f, 0}});
}

TEST(InvCbrt, FloatSpecialValuesAndStatuses) {
    constexpr float inff = std::numeric_limits<float>::infinity();
    const std::vector<Special<float>> cases = {
        {0.0f, inff, 18},
        {-0.0f, -inff, 18},
        {inff, 0.0f, 0},
        {-inff, -0.0f, 0},
        {from_bits<float>(0xFFC00042), from_bits<float>(0xFFC00042), 0, true},
    };
    for (const char* name : {"zeqsInvCbrt_32f_A24", "zeqsInvCbrt_32f_A21", "zeqsInvCbrt_32f_A11"})
        rig::check_specials(name, cases);
    // A signalling NaN comes back quiet at high accuracy and as it was at the other levels.
    const float snan = from_bits<float>(0x7F800001);
    rig::check_specials<float>("zeqsInvCbrt_32f_A24", {{snan, from_bits<float>(0x7FC00001), 0, true}});
    for (const char* name : {"zeqsInvCbrt_32f_A21", "zeqsInvCbrt_32f_A11"})
        rig::check_specials<float>(name, {{snan, snan, 0, true}});

    // The largest subnormal is 2^-126 (1 - 2^-23), whose reciprocal root exceeds 2^42 by about a
    // third of an ulp and so rounds to the same 2^42 as the least normal number. For 2^-149 the
    // reference is the double cube root of 2^149, narrowed to float.
    rig::check_specials<float>("zeqsInvCbrt_32f_A24", {
                                                          {1.0f, 1.0f, 0},
                                                          {8.0f, 0.5f, 0},
                                                          {0.125f, 2.0f, 0},
                                                          {64.0f, 0.25f, 0},
                                                          {1000.0f, 0.1f, 0},
                                                          {-8.0f, -0.5f, 0},
                                                          {FLT_MAX, 1.43236443e-13f, 0},
                                                          {0x1p-126f, 0x1p42f, 0},
                                                          {from_bits<float>(0x007FFFFF), 0x1p42f, 0},
                                                          {from_bits<float>(1), float(std::cbrt(0x1p149)), 0},
                                                      });
    rig::check_specials<float>(
        "zeqsInvCbrt_32f_A21",
        {{8.0f, 0.5f, 0}, {1.0f, 1.0f, 0}, {-27.0f, from_bits<float>(0xBEAAAAAB), 0}, {0.001f, 10.0f, 0}});
    // Both results lie 0x166 = 358 units below the exact 0.5 and 1, about 2e-5 relative.
    rig::check_specials<float>("zeqsInvCbrt_32f_A11",
                               {{8.0f, from_bits<float>(0x3EFFFE9A), 0}, {1.0f, from_bits<float>(0x3F7FFE9A), 0}});
}

// Under denormals-are-zero a subnormal is a zero of its sign at every level.
TEST(InvCbrt, FloatSubnormalsUnderDenormalsAreZero) {
    constexpr float inff = std::numeric_limits<float>::infinity();
    // Without this flag the same kind of argument gives a finite result and status 0, as 2^-149
    // does in the test above; here it must match the zero rows, status 18 included.
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::denormals_are_zero);
    for (const char* name : {"zeqsInvCbrt_32f_A24", "zeqsInvCbrt_32f_A21", "zeqsInvCbrt_32f_A11"})
        rig::check_specials<float>(name, {{from_bits<float>(5), inff, 18}, {from_bits<float>(0x80000005), -inff, 18}});
}

// Blocks of eight: zeros report after the whole block is stored, in index order; other specials report
// nothing.
TEST(InvCbrt, FloatBlocksReportTheirZerosAfterStoring) {
    for (const char* name : {"zeqsInvCbrt_32f_A21", "zeqsInvCbrt_32f_A11"}) {
        const rig::Export& e = rig::find_export(name);
        // Ten elements make one block and a tail of two. The output starts as zeros, so reading
        // 0.5 from y[7] inside the hook can only mean that the block was stored before the report.
        std::vector<float> x(10, 8.0f), y(10);
        x[1] = 0.0f;
        x[4] = -0.0f;
        rig::HookRecorder hooks;
        std::vector<float> seen;
        // The hook reads the output while the call is still running, so y must keep its storage
        // until then.
        rig::hook_action() = [&](const rig::HookCall&) { seen.push_back(y[7]); };
        EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 10), 18) << name;
        ASSERT_EQ(rig::hook_calls().size(), 2u);
        EXPECT_EQ(rig::hook_calls()[0].index, 1);
        EXPECT_EQ(rig::hook_calls()[1].index, 4);
        // The reported name is vsInvCbrt at both levels, not the name of the export.
        EXPECT_STREQ(static_cast<const char*>(rig::hook_calls()[0].name), "vsInvCbrt");
        EXPECT_NEAR(seen[0], 0.5f, 1e-4f);  // element 7 was already stored
        x[1] = from_bits<float>(3);
        x[4] = std::numeric_limits<float>::infinity();
        x[9] = std::nanf("");
        // The recorder still holds the two zeros of the first call; without the clear, the check
        // for no reports would fail.
        rig::hook_calls().clear();
        EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 10), 0) << name;
        EXPECT_TRUE(rig::hook_calls().empty());
        // A ratio is compared because the value, the cube root of 2^149 / 3, is about 6e14, where
        // an absolute tolerance of 1e-4 would be far finer than a float can resolve.
        EXPECT_NEAR(y[1] / std::cbrt(0x1p149 / 3), 1.0, 1e-4) << name;
    }
}

// The sign travels in the scale alone: f(-x) is exactly -f(x).
TEST(Cbrt, OddToTheBit) {
    std::vector<double> x(64), minus(64), y(64), z(64);
    for (int i = 0; i < 64; ++i) {
        // Exponents run from -200 to 241 in steps of 7. As 7 leaves remainder 1 on division by 3,
        // they pass through all three remainders that a cube root has to treat apart, while the
        // fraction moves by 1/64 each time. No value is zero or subnormal, so status 0 holds for
        // the reciprocal too.
        x[std::size_t(i)] = std::ldexp(1.0 + i / 64.0, 7 * i - 200);
        minus[std::size_t(i)] = -x[std::size_t(i)];
    }
    for (const char* name : {"zeqsCbrt_64f_A53", "zeqsCbrt_64f_A50", "zeqsCbrt_64f_A26", "zeqsInvCbrt_64f_A53",
                             "zeqsInvCbrt_64f_A50", "zeqsInvCbrt_64f_A26"}) {
        const rig::Export& e = rig::find_export(name);
        ASSERT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 64), 0);
        ASSERT_EQ(rig::call(e, minus.data(), nullptr, z.data(), nullptr, 64), 0);
        // Bits are compared, not values, and against the same level's own result, so the check
        // holds however coarse that level is.
        for (int i = 0; i < 64; ++i) EXPECT_EQ(rig::bits(z[std::size_t(i)]), rig::bits(-y[std::size_t(i)])) << name;
    }
}

// Zeros report in index order, once each.
TEST(InvCbrt, ReportsEachZero) {
    // The zeros have opposite signs and stand far apart; the elements between them must add no
    // reports, and the negative one must still give -inf.
    std::vector<double> x(19, 3.0), y(19);
    x[1] = 0.0;
    x[17] = -0.0;
    rig::HookRecorder hooks;
    EXPECT_EQ(rig::call(rig::find_export("zeqsInvCbrt_64f_A50"), x.data(), nullptr, y.data(), nullptr, 19), 18);
    ASSERT_EQ(rig::hook_calls().size(), 2u);
    EXPECT_EQ(rig::hook_calls()[0].index, 1);
    EXPECT_EQ(rig::hook_calls()[1].index, 17);
    EXPECT_EQ(y[17], -inf);
}

}  // namespace
