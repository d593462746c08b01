// The special functions outside round-to-nearest: accuracy near the inputs where a directed rounding once
// picked a node away from the nearest one or a flush mode zeroed an offset, the signs of zero results, the
// exact values, and the traps of the kernels that run under the caller's masks.
#include "tests/rig/environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/rig/catalogue.h"

namespace {

bool is_float(const std::string& name) {
    return name.find("_32f_") != std::string::npos;
}

// Each input and its neighbours, in every environment but round-to-nearest, against the quad reference
// within twice the level's limit: skipped where the mode changes the input (a subnormal under
// denormals-are-zero) or the exact result is not normal.
TEST(SpecialEnvironment, AccuracyWhereNodesAndOffsetsOnceMoved) {
    struct Case {
        const char* name;
        double x;
    };
    const Case cases[] = {
        // A node one step away: 33 ulp rounding down near -1/128, 646 ulp near 26.45, 134 ulp near -36.1.
        {"zeqsErf_64f_A53", -0x1.ff646dfa218p-8},
        {"zeqsErf_64f_A50", -0x1.ff646dfa218p-8},
        {"zeqsErf_64f_A50", 0x1.00f8f75bb34c4p-7},
        {"zeqsErf_32f_A24", 0x1.bffe98p-7},
        {"zeqsErf_32f_A21", 0x1.00f8f8p-7},
        {"zeqsErfc_64f_A53", 0x1.a73fcfd854aa8p+4},
        {"zeqsErfc_64f_A50", 0x1.a73fcfd854aa8p+4},
        {"zeqsErfc_64f_A53", 0x1.a7e014c15d4a2p+4},
        {"zeqsErfc_32f_A11", 0x1.2165fep+3},
        {"zeqsErfc_32f_A24", 0x1.17802ep+3},
        {"zeqsCdfNorm_64f_A53", -0x1.212ffc83dfe78p+5},
        {"zeqsCdfNorm_64f_A50", -0x1.212ffc83dfe78p+5},
        {"zeqsCdfNorm_64f_A53", -0x1.22dfe33c9667ap+5},
        {"zeqsCdfNorm_32f_A24", -0x1.fec456p-31},
        // Subnormal arguments whose erf is normal: under flush-to-zero y - 0 once made the offset zero.
        {"zeqsErf_64f_A53", 0x0.fe853d5a84252p-1022},
        {"zeqsErf_64f_A50", -0x0.fe853d5a84252p-1022},
        {"zeqsErf_64f_A26", 0x0.fe853d5a84252p-1022},
        {"zeqsErf_32f_A24", 0x1.ff6668p-127},
        {"zeqsErf_32f_A21", -0x1.ff6668p-127},
        {"zeqsErf_32f_A11", 0x1.ff6668p-127},
    };
    for (const Case& c : cases) {
        const rig::Row& row = *rig::find_row(c.name);
        const bool f32 = is_float(c.name);
        const double limit = 2 * (row.limit ? row.limit
                                  : f32     ? rig::ulp_limit<float>(row.level)
                                            : rig::ulp_limit<double>(row.level));
        const double least = f32 ? std::numeric_limits<float>::min() : std::numeric_limits<double>::min();
        std::vector<double> xs;
        if (f32)
            for (const float x : rig::neighbours(float(c.x), 8)) xs.push_back(x);
        else
            xs = rig::neighbours(c.x, 8);
        for (const rig::Mode& m : rig::other_modes())
            for (const double x : xs) {
                if ((m.mxcsr & rig::denormals_are_zero) && std::fabs(x) < least) continue;
                const __float128 want = row.reference(x);
                if (!(fabsq(want) >= least)) continue;
                const double got = rig::call_one(c.name, {x}, {}, m.mxcsr).first[0];
                const double error = f32 ? rig::ulp_error(float(got), want) : rig::ulp_error(got, want);
                EXPECT_LE(error, limit) << c.name << "(" << rig::hex(x) << ") " << m.name << ": " << rig::hex(got);
            }
    }
}

// A zero result keeps the sign it has to nearest, in every environment; exact results stay exact.
TEST(SpecialEnvironment, ZeroSignsAndExactValues) {
    struct Case {
        const char* name;
        double x, want;  // want compared with its sign
    };
    const Case cases[] = {
        {"zeqsErf_64f_A53", 0.0, 0.0},
        {"zeqsErf_64f_A53", -0.0, -0.0},
        {"zeqsErf_64f_A50", 0.0, 0.0},
        {"zeqsErf_64f_A50", -0.0, -0.0},
        {"zeqsErf_64f_A26", 0.0, 0.0},
        {"zeqsErf_64f_A26", -0.0, 0.0},  // its sum of two zeros of opposite signs is +0
        {"zeqsErf_32f_A24", 0.0, 0.0},
        {"zeqsErf_32f_A24", -0.0, -0.0},
        {"zeqsErf_32f_A21", 0.0, 0.0},
        {"zeqsErf_32f_A21", -0.0, -0.0},
        {"zeqsErf_32f_A11", 0.0, 0.0},
        {"zeqsErf_32f_A11", -0.0, -0.0},
        {"zeqsErfc_32f_A24", 0.0, 1.0},
        {"zeqsErfc_32f_A24", -0.0, 1.0},
        {"zeqsErfc_32f_A24", 0x1p-28, 1.0},
        {"zeqsErfc_32f_A21", 0.0, 1.0},
        {"zeqsErfc_32f_A21", -0.0, 1.0},
        {"zeqsErfcInv_64f_A53", 1.0, 0.0},
        {"zeqsErfcInv_32f_A11", 1.0, 0.0},
        {"zeqsCdfNormInv_64f_A50", 0.5, 0.0},
        {"zeqsCdfNormInv_32f_A24", 0.5, 0.0},
        {"zeqsErfInv_64f_A53", -0.0, -0.0},
        {"zeqsErfInv_32f_A21", 0.0, 0.0},
    };
    for (const Case& c : cases)
        for (const rig::Mode& m : rig::modes())
            for (const int copies : {1, 4, 5, 9}) {  // the groups, the tails and the single elements
                const double got = rig::call_one(c.name, {c.x}, {}, m.mxcsr, copies).first[0];
                EXPECT_EQ(rig::bits(got), rig::bits(c.want))
                    << c.name << "(" << c.x << ") " << m.name << " x" << copies << ": " << rig::hex(got);
            }
    // Phi just below half the least subnormal, from the last node's row, which is zero: V = +0 there, and
    // the offset of a negative x must add no -0. Rounding up gives the least subnormal.
    for (const char* name : {"zeqsCdfNorm_32f_A24", "zeqsCdfNorm_32f_A21"})
        for (const rig::Mode& m : rig::modes()) {
            const double got = rig::call_one(name, {-0x1.c56fccp+3}, {}, m.mxcsr, 5).first[0];
            EXPECT_TRUE(!std::signbit(got) && got <= 0x1p-149) << name << " " << m.name << ": " << rig::hex(got);
        }
}

// ErfcInv and CdfNormInv run under the caller's masks: with invalid, division by zero and overflow
// unmasked, only an element whose exact result raises one of them traps, in every environment and on
// every path of the loop.
TEST(SpecialEnvironment, InverseKernelsTrapOnlyForTheirOwnExceptions) {
    if (!rig::traps_observable()) GTEST_SKIP() << "the emulator takes no traps";
    constexpr std::uint32_t unmasked = rig::mask_invalid | rig::mask_divide | rig::mask_overflow;
    const double inf = std::numeric_limits<double>::infinity();
    // Ordinary elements, subnormals of both formats, zeros, the ends of the domains, outside them, a NaN.
    const double xs[] = {0.3, 1.0,  0.5, 1.7,  1e-30, 1e-40, 1e-300,      4.9e-324,
                         0.0, -0.0, 2.0, -1.0, inf,   -inf,  std::nan("")};
    for (const char* name :
         {"zeqsErfcInv_64f_A53", "zeqsErfcInv_64f_A50", "zeqsErfcInv_64f_A26", "zeqsErfcInv_32f_A24",
          "zeqsErfcInv_32f_A21", "zeqsErfcInv_32f_A11", "zeqsCdfNormInv_64f_A53", "zeqsCdfNormInv_64f_A50",
          "zeqsCdfNormInv_64f_A26", "zeqsCdfNormInv_32f_A24", "zeqsCdfNormInv_32f_A21", "zeqsCdfNormInv_32f_A11"}) {
        const double end = std::string(name).find("CdfNorm") != std::string::npos ? 1 : 2;
        for (const double x : xs) {
            // The element as the export sees it; inside the open domain the result is finite and raises none
            // of the three, at its ends it is infinite (division by zero), beyond them invalid.
            const double v = is_float(name) ? double(float(x)) : x;
            const bool traps = v == v && !(v > 0 && v < end);
            for (const rig::Mode& m : rig::modes())
                for (const int copies : {1, 5, 9}) {
                    const rig::Outcome o = rig::call_one(name, {v}, {}, m.mxcsr & ~unmasked, copies);
                    EXPECT_EQ(o.trapped, traps) << name << "(" << v << ") " << m.name << " x" << copies;
                }
        }
    }
}

}  // namespace
