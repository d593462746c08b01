// Idle lanes of a partial pass hold a live element, so a call whose elements are exact raises no flag: not
// even inexact, which kernels under the caller's masks would otherwise trap on. The one-element calls of
// the rig also show that the register value reaches the kernel.
#include "tests/rig/environment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Environment, TheCallersDirectionReachesTheKernel) {
    const double want[] = {2, 2, 3, 2};  // Rint(2.5) to nearest, down, up, toward zero
    for (std::size_t m = 0; m < 4; ++m) {
        const rig::Outcome o = rig::call_one("zeqsRint_64f", {2.5}, {}, rig::modes()[m].mxcsr, 5);
        EXPECT_EQ(o.first[0], want[m]) << rig::modes()[m].name;
        EXPECT_EQ(o.flags & rig::flag_inexact, rig::flag_inexact);
    }
}

TEST(Environment, ExactCallsRaiseNoFlag) {
    struct Case {
        const char* name;
        double x, want;
    };
    const Case cases[] = {
        {"zeqsSin_32f_A24", 0.0, 0.0},  {"zeqsSin_64f_A53", 0.0, 0.0},        {"zeqsLn_32f_A21", 1.0, 0.0},
        {"zeqsLn_64f_A53", 1.0, 0.0},   {"zeqsSqrt_64f_A53", 4.0, 2.0},       {"zeqsErfcInv_64f_A50", 1.0, 0.0},
        {"zeqsFloor_32f", 3.0, 3.0},    {"zeqsCdfNormInv_64f_A53", 0.5, 0.0}, {"zeqsCdfNormInv_32f_A11", 0.5, 0.0},
        {"zeqsAbs_64f_A53", -2.0, 2.0},
    };
    for (const Case& c : cases)
        for (const int copies : {1, 3, 7}) {
            // Inexact unmasked: the kernels under the caller's masks would trap on an idle lane's rounding.
            const rig::Outcome o = rig::call_one(c.name, {c.x}, {}, rig::mxcsr_default & ~rig::mask_inexact, copies);
            EXPECT_FALSE(o.trapped) << c.name << " x" << copies;
            EXPECT_EQ(o.flags, 0u) << c.name << " x" << copies;
            EXPECT_EQ(o.first[0], c.want) << c.name;
            EXPECT_FALSE(std::signbit(o.first[0])) << c.name;
        }
}

}  // namespace
