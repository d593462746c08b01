// asin and acos: the domain errors and the ends of the domain at every level, the NaNs each level gives,
// the results below 1/2 pinned to the bit (no estimate reaches them), and the handlers' rounding of the
// angles in the caller's mode.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();
const double dnan = from_bits<double>(0xFFF8000000000000);  // the default NaN, from the handlers
const float fnan = from_bits<float>(0xFFC00000);

const char* const asin64[] = {"zeqsAsin_64f_A53", "zeqsAsin_64f_A50", "zeqsAsin_64f_A26"};
const char* const asin32[] = {"zeqsAsin_32f_A24", "zeqsAsin_32f_A21", "zeqsAsin_32f_A11"};
const char* const acos64[] = {"zeqsAcos_64f_A53", "zeqsAcos_64f_A50", "zeqsAcos_64f_A26"};
const char* const acos32[] = {"zeqsAcos_32f_A24", "zeqsAcos_32f_A21", "zeqsAcos_32f_A11"};

TEST(AsinAcos, DomainAndItsEnds) {
    const double pi_2 = from_bits<double>(0x3FF921FB54442D18), pi = from_bits<double>(0x400921FB54442D18);
    const double above = from_bits<double>(0x3FF0000000000001), max = std::numeric_limits<double>::max();
    const std::vector<Special<double>> errors = {
        {above, dnan, 19, true}, {-2.0, dnan, 19, true}, {max, dnan, 19, true},
        {inf, dnan, 19, true},   {-inf, dnan, 19, true},
    };
    for (const char* name : asin64) {
        rig::check_specials(name, errors);
        rig::check_specials<double>(name, {{1.0, pi_2, 0}, {-1.0, -pi_2, 0}, {0.0, 0.0, 0}, {-0.0, -0.0, 0}});
    }
    for (const char* name : acos64) {
        rig::check_specials(name, errors);
        rig::check_specials<double>(name, {{1.0, 0.0, 0}, {-1.0, pi, 0}, {0.0, pi_2, 0}, {-0.0, pi_2, 0}});
    }

    const float pi_2f = from_bits<float>(0x3FC90FDB), pif = from_bits<float>(0x40490FDB);
    const std::vector<Special<float>> errors32 = {
        {from_bits<float>(0x3F800001), fnan, 19, true},
        {-1.5f, fnan, 19, true},
        {std::numeric_limits<float>::max(), fnan, 19, true},
        {inff, fnan, 19, true},
        {-inff, fnan, 19, true},
    };
    for (const char* name : asin32) {
        rig::check_specials(name, errors32);
        rig::check_specials<float>(name, {{1.0f, pi_2f, 0}, {-1.0f, -pi_2f, 0}, {-0.0f, -0.0f, 0}});
    }
    for (const char* name : acos32) {
        rig::check_specials(name, errors32);
        rig::check_specials<float>(name, {{1.0f, 0.0f, 0}, {-1.0f, pif, 0}, {0.0f, pi_2f, 0}, {-0.0f, pi_2f, 0}});
    }
}

// Two domain errors in one pass of the main loop and one in the tail: reported in index order, the status
// that of the last.
TEST(AsinAcos, ReportsEveryDomainError) {
    const rig::Export& e = rig::find_export("zeqsAcos_64f_A53");
    std::vector<double> x(29, 0.25), y(29);
    x[9] = 3.0;
    x[10] = -inf;
    x[27] = 1.5;
    x[28] = -1.0;  // an end of the domain: no report
    rig::HookRecorder hooks;
    EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 29), 19);
    ASSERT_EQ(rig::hook_calls().size(), 3u);
    const int index[] = {9, 10, 27};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rig::hook_calls()[std::size_t(k)].index, index[k]);
        EXPECT_EQ(rig::hook_calls()[std::size_t(k)].type, 'd');
    }
    EXPECT_EQ(y[28], from_bits<double>(0x400921FB54442D18));
}

// A NaN is not special: it gives a NaN without a report. Which NaN is pinned natively only: the emulator
// returns the larger payload of two NaN operands where the processor returns the first. The high-accuracy
// arcsine clears the payload bits below its split masks; the arccosine's n = -|x| carries a set sign bit
// through, flipped by the sign of x at high accuracy and kept by the double enhanced-performance kernel.
TEST(AsinAcos, NaNs) {
    const double q = from_bits<double>(0x7FF8000000000000), nq = from_bits<double>(0xFFF8000000000000);
    for (int level = 0; level < 3; ++level) {
        for (const char* name : {asin64[level], acos64[level]})
            rig::check_specials<double>(name, {{q, q, 0}, {nq, nq, 0}});
        for (const char* name : {asin32[level], acos32[level]})
            rig::check_specials<float>(name, {{std::nanf(""), std::nanf(""), 0}});
    }
    if (rig::under_emulator()) return;

    for (const char* name : asin64) rig::check_specials<double>(name, {{q, q, 0, true}, {nq, nq, 0, true}});
    const double payload = from_bits<double>(0x7FF80000DEADBEEF);
    rig::check_specials<double>("zeqsAsin_64f_A53", {{payload, from_bits<double>(0x7FF80000DC000000), 0, true}});
    rig::check_specials<double>("zeqsAsin_64f_A26", {{payload, payload, 0, true}});
    const float payloadf = from_bits<float>(0xFFC0BEEF);
    rig::check_specials<float>("zeqsAsin_32f_A24", {{payloadf, from_bits<float>(0xFFC0A000), 0, true}});
    rig::check_specials<float>("zeqsAsin_32f_A21", {{payloadf, payloadf, 0, true}});
    rig::check_specials<double>("zeqsAcos_64f_A53", {{q, nq, 0, true}, {nq, q, 0, true}});
    rig::check_specials<double>("zeqsAcos_64f_A26", {{q, nq, 0, true}, {nq, nq, 0, true}});
}

// Below 1/2 no estimate enters the result: these are the same on every processor.
TEST(AsinAcos, PinnedBelowOneHalf) {
    rig::check_specials<float>("zeqsAsin_32f_A11", {{0.25f, from_bits<float>(0x3E815E45), 0},
                                                    // a tiny x becomes x (1 + k0), not x
                                                    {from_bits<float>(0x2EDBE6FF), from_bits<float>(0x2EDBE8C9), 0}});
    rig::check_specials<float>("zeqsAcos_32f_A21",
                               {{0.25f, from_bits<float>(0x3FA8B808), 0}, {-0.25f, from_bits<float>(0x3FE967AE), 0}});
    rig::check_specials<float>("zeqsAcos_32f_A11", {{0.25f, from_bits<float>(0x3FA8B84A), 0}});
    rig::check_specials<double>("zeqsAsin_64f_A50", {{0.25, from_bits<double>(0x3FD02BE9CE0B87CD), 0},
                                                     {-0.25, from_bits<double>(0xBFD02BE9CE0B87CD), 0},
                                                     {1e-10, 1e-10, 0}});
    rig::check_specials<double>("zeqsAcos_64f_A50", {{0.25, from_bits<double>(0x3FF51700E0C14B25), 0}});
}

// |x| = 1/2 takes the upper range, and the largest |x| below 1 the vector path: both close to the
// reference at every level.
TEST(AsinAcos, RangeEdges) {
    for (const auto& names : {asin64, acos64})
        for (int level = 0; level < 3; ++level) {
            const rig::Export& e = rig::find_export(names[level]);
            double x[4] = {0.5, std::nextafter(0.5, 0.0), std::nextafter(1.0, 0.0), -std::nextafter(1.0, 0.0)}, y[4];
            EXPECT_EQ(rig::call(e, x, nullptr, y, nullptr, 4), 0);
            for (int i = 0; i < 4; ++i) {
                const __float128 ref = names == asin64 ? asinq(x[i]) : acosq(x[i]);
                EXPECT_LE(rig::ulp_error(y[i], ref), rig::ulp_limit<double>(e.slot == 1   ? rig::Level::ha
                                                                            : e.slot == 0 ? rig::Level::la
                                                                                          : rig::Level::ep))
                    << e.name << " " << x[i];
            }
        }
}

// The handlers add the two parts of the angle in the caller's rounding mode, before the sign is set.
TEST(AsinAcos, HandlersRoundInTheCallersMode) {
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::round_up);
    rig::check_specials<double>("zeqsAsin_64f_A53", {{1.0, from_bits<double>(0x3FF921FB54442D19), 0},
                                                     {-1.0, from_bits<double>(0xBFF921FB54442D19), 0}});
    rig::check_specials<double>("zeqsAcos_64f_A53", {{-1.0, from_bits<double>(0x400921FB54442D19), 0}});
}

}  // namespace
