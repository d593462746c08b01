// The arctangents outside round-to-nearest: the inputs whose low parts used to flush under flush-to-zero
// and denormals-are-zero, and the angles that underflow to a zero, whose sign must stay that of y.
#include "tests/rig/environment.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <string>
#include <vector>

namespace {

struct Worst {
    const char* name;
    double a, b;   // the element (y, or re of Arg) and the second source (x, or im of Arg)
    double limit;  // ulps: twice the level's limit
};

// The exact angle of the case, from the quad-precision two-argument or one-argument arctangent.
__float128 exact(const Worst& w) {
    const std::string n = w.name;
    if (n.find("Arg") != std::string::npos) return atan2q(w.b, w.a);
    if (n.find("Atan2") != std::string::npos) return atan2q(w.a, w.b);
    return atanq(w.a);
}

TEST(InvtrigEnvironment, WorstInputsWithinTwiceTheLimit) {
    const std::vector<Worst> cases = {
        {"zeqsAtan_64f_A53", 0x1.ffc947c21afep-1014, 0, 2},
        {"zeqsAtan_64f_A53", -0x1.ffc6ecbdab457p-1013, 0, 2},
        {"zeqsAtan_64f_A53", 0x1.fffffffffffffp-1021, 0, 2},  // the handler's x - x^3, rounding up
        {"zeqsAtan2_64f_A53", 0x1.b98939c3fcfa1p-1020, -0x1.f0b10e505b1bap-1020, 4},
        {"zeqsAtan2_64f_A53", -0x1.e5b532e018e3p-790, 0x1.d1bf39801a2e2p+230, 4},  // a tiny quotient
        {"zeqsAtan2_64f_A53", 0x1.ffc947c21afep-1014, 1.0, 4},
        {"zeqsAtan2_64f_A53", 0x1.fffffff038adep+992, 0x1.a414006b27e79p+991, 4},  // huge: the reciprocal's parts
        {"zeqsArg_64fc_A53", 0x1.a414006b27e79p+991, 0x1.fffffff038adep+992, 4},
        {"zeqsArg_64fc_A53", -0x1.f0b10e505b1bap-1020, 0x1.b98939c3fcfa1p-1020, 4},
        {"zeqsAtan2_32f_A24", 0x1.1d12eap-125, 0x1.7bbccp-124, 2},
        {"zeqsAtan2_32f_A24", 0x1.8p-110, 0x1.4p-109, 2},
    };
    for (const Worst& w : cases) {
        const __float128 ref = exact(w);
        for (const rig::Mode& m : rig::modes()) {
            SCOPED_TRACE(std::string(w.name) + " " + m.name);
            const rig::Outcome o = rig::call_one(w.name, {w.a, w.b}, {w.b}, m.mxcsr);
            const bool single = std::string(w.name).find("32f") != std::string::npos;
            const double err = single ? rig::ulp_error(float(o.first[0]), ref) : rig::ulp_error(o.first[0], ref);
            EXPECT_LE(err, w.limit) << rig::hex(o.first[0]);
            EXPECT_EQ(o.status, 0);
        }
    }
}

// An angle below the normal range is within a unit of the least subnormal in every direction (the
// quotient y/|x| rounded once, with its sign on), or under the flush modes a zero of the sign of y.
TEST(InvtrigEnvironment, SubnormalAngleWithinAUnit) {
    const std::vector<Worst> cases = {
        {"zeqsAtan2_64f_A53", -0x1.1049c9a4e6dbap-827, 0x1p+243, 1},  // -17.018 units: the vector path
        {"zeqsAtan2_64f_A53", -0x1.1049c9a4e6dbap-827, 0x1p+995, 1},  // below half a unit: the handler
        {"zeqsAtan2_64f_A53", 0x1.8p-1020, 0x1.0000000000001p+34, 1},
        {"zeqsAtan2_64f_A50", -0x1.1049c9a4e6dbap-1021, 0x1p+49, 1},  // a subnormal operand: the handler
        {"zeqsAtan2_64f_A26", -0x1.1049c9a4e6dbap-1021, 0x1p+49, 1},
        {"zeqsArg_64fc_A53", 0x1p+243, -0x1.1049c9a4e6dbap-827, 1},
        {"zeqsAtan2_32f_A24", -0x1.1049cap-115, 0x1.8p+20, 1},
        {"zeqsAtan2_32f_A24", 0x1.8p-140, 3.0, 1},
        {"zeqsArg_32fc_A24", 0x1.8p+20, -0x1.1049cap-115, 1},
    };
    for (const Worst& w : cases) {
        const __float128 ref = exact(w);
        const bool negative = ref < 0;
        for (const rig::Mode& m : rig::modes()) {
            SCOPED_TRACE(std::string(w.name) + " " + rig::hex(w.a) + " " + m.name);
            const rig::Outcome o = rig::call_one(w.name, {w.a, w.b}, {w.b}, m.mxcsr);
            const bool single = std::string(w.name).find("32f") != std::string::npos;
            const double err = single ? rig::ulp_error(float(o.first[0]), ref) : rig::ulp_error(o.first[0], ref);
            const bool flushing = (m.mxcsr & (rig::flush_to_zero | rig::denormals_are_zero)) != 0;
            if (flushing && o.first[0] == 0)
                EXPECT_EQ(std::signbit(o.first[0]), negative);
            else
                EXPECT_LE(err, w.limit) << rig::hex(o.first[0]);
        }
    }
}

// Under flush-to-zero alone a subnormal operand is kept: atan2(2^-1074, 2^-1022) = 2^-52 at every level.
TEST(InvtrigEnvironment, SubnormalOperandKeptByFlushToZero) {
    for (const char* name : {"zeqsAtan2_64f_A53", "zeqsAtan2_64f_A50", "zeqsAtan2_64f_A26"}) {
        SCOPED_TRACE(name);
        const rig::Outcome o = rig::call_one(name, {0x1p-1074}, {0x1p-1022}, rig::mode("ftz").mxcsr);
        EXPECT_EQ(o.first[0], 0x1p-52);
        // Denormals-are-zero reads it as +0: atan2(+0, 2^-1022) = +0.
        const rig::Outcome z = rig::call_one(name, {0x1p-1074}, {0x1p-1022}, rig::mode("daz").mxcsr);
        EXPECT_EQ(rig::hex(z.first[0]), rig::hex(0.0));
    }
}

// An angle that underflows to zero is a sum of zeros in the lanes: rounding down it must stay +0 (the
// sign of y), as in round-to-nearest.
TEST(InvtrigEnvironment, UnderflowingAngleKeepsTheSignOfY) {
    struct Case {
        const char* name;
        double a, b;
        bool negative;
    };
    const std::vector<Case> cases = {
        {"zeqsAtan2_64f_A53", 0x1.043c4d6e758fcp-1011, 0x1.4bb0416c1e06ep+119, false},
        {"zeqsAtan2_64f_A53", -0x1.043c4d6e758fcp-1011, 0x1.4bb0416c1e06ep+119, true},
        {"zeqsAtan2_32f_A24", 0x1.cda0e2p-125, 0x1.76b2bcp+76, false},
        {"zeqsArg_64fc_A53", 0x1.4bb0416c1e06ep+119, 0x1.043c4d6e758fcp-1011, false},
        {"zeqsArg_32fc_A24", 0x1.76b2bcp+76, 0x1.cda0e2p-125, false},
    };
    for (const Case& c : cases)
        for (const rig::Mode& m : rig::modes()) {
            SCOPED_TRACE(std::string(c.name) + " " + m.name);
            const rig::Outcome o = rig::call_one(c.name, {c.a, c.b}, {c.b}, m.mxcsr);
            EXPECT_EQ(std::signbit(o.first[0]), c.negative);
        }
}

}  // namespace
