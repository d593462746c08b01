// The hyperbolic functions outside round-to-nearest: the signs of zero results, and overflow, which
// reports 12 and rounds as the direction has it.
#include "tests/rig/environment.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> levels64 = {"_64f_A53", "_64f_A50", "_64f_A26"};
const std::vector<std::string> levels32 = {"_32f_A24", "_32f_A21", "_32f_A11"};

std::vector<std::string> every_level(const char* family) {
    std::vector<std::string> names;
    for (const auto* levels : {&levels64, &levels32})
        for (const std::string& l : *levels) names.push_back(std::string("zeqs") + family + l);
    return names;
}

// A zero result has the sign it has in round-to-nearest: Sinh and Asinh are odd to the zero, and
// atanh(-0) = +0 (the float enhanced-performance atanh swaps the signs of zero, as it always has).
TEST(HyperbolicEnvironment, ZerosKeepTheirSign) {
    for (const char* family : {"Sinh", "Asinh", "Atanh"})
        for (const std::string& name : every_level(family))
            for (const double x : {0.0, -0.0}) {
                const rig::Outcome nearest = rig::call_one(name, {x}, {}, rig::mode("nearest").mxcsr);
                if (std::string(family) != "Atanh") {
                    EXPECT_EQ(std::signbit(nearest.first[0]), std::signbit(x)) << name;
                } else if (name != "zeqsAtanh_32f_A11") {
                    EXPECT_FALSE(std::signbit(nearest.first[0])) << name;
                }
                for (const rig::Mode& m : rig::other_modes()) {
                    SCOPED_TRACE(name + " " + m.name + (std::signbit(x) ? " -0" : " +0"));
                    const rig::Outcome o = rig::call_one(name, {x}, {}, m.mxcsr);
                    EXPECT_EQ(o.first[0], 0.0);
                    EXPECT_EQ(std::signbit(o.first[0]), std::signbit(nearest.first[0]));
                    EXPECT_EQ(o.status, 0);
                }
            }
}

// Rounding up, x^2 + x of the least negative subnormal is +0: atanh of it keeps its negative sign.
TEST(HyperbolicEnvironment, TinyAtanhKeepsTheSignOfX) {
    for (const std::string& name : every_level("Atanh")) {
        SCOPED_TRACE(name);
        const double least = name.find("32f") != std::string::npos ? 0x1p-149 : 0x1p-1074;
        const rig::Outcome o = rig::call_one(name, {-least}, {}, rig::mode("up").mxcsr);
        EXPECT_TRUE(std::signbit(o.first[0])) << o.first[0];
    }
}

// The worst inputs of the directed modes, against the quad-precision function, within twice the level's
// limit in every environment: tanh below 2^-512, where the double kernels give x (1 - |x|); the float tanh
// and asinh of powers of two, whose exact values lie just below them; e^a/2 of the sinh and cosh handlers.
TEST(HyperbolicEnvironment, WorstInputsWithinTwiceTheLimit) {
    struct Worst {
        const char* name;
        double x;
        double limit;  // ulps: twice the level's limit
    };
    const std::vector<Worst> cases = {
        {"zeqsTanh_64f_A53", 0x1.fffffffffffffp-513, 2},
        {"zeqsTanh_64f_A53", -0x1.fffffffffffffp-513, 2},
        {"zeqsTanh_64f_A53", 0x1.0000000000001p-1022, 2},
        {"zeqsTanh_64f_A50", 0x1.fffffffffffffp-513, 8},
        {"zeqsTanh_32f_A24", 0x1p-17, 2},
        {"zeqsTanh_32f_A24", -0x1p-17, 2},
        {"zeqsTanh_32f_A24", 0x1p-26, 2},
        {"zeqsTanh_32f_A24", 0x1.6p-12, 2},  // the polynomial again
        {"zeqsAsinh_32f_A24", 0x1p-17, 2},
        {"zeqsAsinh_32f_A24", -0x1p-17, 2},
        {"zeqsAsinh_32f_A24", 0x1p-27, 2},
        {"zeqsSinh_64f_A53", 710.1554297995693, 2},
        {"zeqsCosh_64f_A53", -709.7826938207978, 2},
        {"zeqsCosh_32f_A24", 88.35090637207031, 2},
    };
    for (const Worst& w : cases) {
        const std::string n = w.name;
        const __float128 x = w.x;
        const __float128 ref = n.find("Tanh") != std::string::npos    ? tanhq(x)
                               : n.find("Asinh") != std::string::npos ? asinhq(x)
                               : n.find("Sinh") != std::string::npos  ? sinhq(x)
                                                                      : coshq(x);
        const bool single = n.find("32f") != std::string::npos;
        for (const rig::Mode& m : rig::modes()) {
            SCOPED_TRACE(n + " " + m.name + " " + rig::hex(w.x));
            const rig::Outcome o = rig::call_one(n, {w.x}, {}, m.mxcsr);
            const double err = single ? rig::ulp_error(float(o.first[0]), ref) : rig::ulp_error(o.first[0], ref);
            EXPECT_LE(err, w.limit) << rig::hex(o.first[0]);
            EXPECT_EQ(o.status, 0);
        }
    }
}

// The float asinh and acosh at high accuracy where the result crosses a power of two: walks over every float
// around the inputs of the largest directed errors, found by search against the quad-precision functions,
// within 2 ulp in every environment, alone (the element path) and in a block of eight. Their last sums
// near the result's size, leaning the direction's way, took an ulp of the binade above: rounding up 2.03
// to 2.09 ulp at 4, 8, 16 and 32, 2.61 at 64 on the path of ln(2a) from 1e19 on. Also that path's bound
// and the largest float.
TEST(HyperbolicEnvironment, InverseFloatFunctionsAtPowersOfTwo) {
    struct Walk {
        const char* name;
        float centre;
        int floats;  // on either side
    };
    const std::vector<Walk> walks = {
        {"zeqsAsinh_32f_A24", 0x1.b4a38p+4f, 256},    {"zeqsAsinh_32f_A24", -0x1.b4a38p+4f, 256},
        {"zeqsAcosh_32f_A24", 0x1.b4649ap+4f, 256},   {"zeqsAsinh_32f_A24", 0x1.749ea4p+10f, 256},
        {"zeqsAcosh_32f_A24", 0x1.749eaap+10f, 256},  {"zeqsAsinh_32f_A24", 0x1.0f2ebcp+22f, 256},
        {"zeqsAcosh_32f_A24", 0x1.0f2ebcp+22f, 256},  {"zeqsAsinh_32f_A24", -0x1.1f43fcp+45f, 256},
        {"zeqsAcosh_32f_A24", 0x1.1f43fcp+45f, 256},  {"zeqsAsinh_32f_A24", 0x1.425952p+91f, 512},
        {"zeqsAsinh_32f_A24", -0x1.425952p+91f, 512}, {"zeqsAcosh_32f_A24", 0x1.425952p+91f, 512},
        {"zeqsAsinh_32f_A24", 0x1.158e46p+63f, 64},   {"zeqsAcosh_32f_A24", 0x1.158e46p+63f, 64},
        {"zeqsAsinh_32f_A24", -0x1.fffffep+127f, 64}, {"zeqsAcosh_32f_A24", 0x1.fffffep+127f, 64},
    };
    for (const Walk& w : walks) {
        const bool plus = std::string(w.name).find("Asinh") != std::string::npos;
        float x = w.centre;
        for (int i = 0; i < w.floats; ++i) x = std::nextafter(x, 0.0f);
        for (int i = 0; i <= 2 * w.floats && std::isfinite(x); ++i, x = std::nextafter(x, 2 * x)) {
            const __float128 ref = plus ? asinhq(x) : acoshq(x);
            for (const rig::Mode& m : rig::modes())
                for (const int copies : {1, 8}) {
                    const rig::Outcome o = rig::call_one(w.name, {x}, {}, m.mxcsr, copies);
                    EXPECT_LE(rig::ulp_error(float(o.first[0]), ref), 2)
                        << w.name << " " << m.name << " " << copies << " " << rig::hex(x) << " -> "
                        << rig::hex(o.first[0]);
                }
        }
    }
}

// sinh and cosh beyond the largest finite number: status 12 in every environment, and the result that the
// direction gives the exact value (the largest finite number where it rounds toward zero).
TEST(HyperbolicEnvironment, OverflowReportsAndRoundsByDirection) {
    for (const char* family : {"Sinh", "Cosh"})
        for (const std::string& name : every_level(family)) {
            const bool single = name.find("32f") != std::string::npos;
            const double big = single ? 89.5 : 711.0;
            const double largest =
                single ? double(std::numeric_limits<float>::max()) : std::numeric_limits<double>::max();
            const double inf = std::numeric_limits<double>::infinity();
            for (const double x : {big, -big})
                for (const rig::Mode& m : rig::modes()) {
                    SCOPED_TRACE(name + " " + m.name + " " + std::to_string(x));
                    const bool negative = std::string(family) == "Sinh" && x < 0;
                    const std::uint32_t rounding = m.mxcsr & rig::round_zero;
                    const bool to_largest = rounding == rig::round_zero || (rounding == rig::round_down && !negative) ||
                                            (rounding == rig::round_up && negative);
                    const double magnitude = to_largest ? largest : inf;
                    const rig::Outcome o = rig::call_one(name, {x}, {}, m.mxcsr);
                    EXPECT_EQ(o.first[0], negative ? -magnitude : magnitude);
                    EXPECT_EQ(o.status, 12);
                }
        }
}

}  // namespace

// The largest float below 2^64 alone (a single element): rounding up, a^2 + 1 would overflow.
TEST(HyperbolicEnvironment, AsinhOfTheLargestFloatBelowTwoToThe64) {
    const double x = 0x1.fffffep+63;
    for (const rig::Mode& m : rig::modes()) {
        SCOPED_TRACE(m.name);
        const rig::Outcome o = rig::call_one("zeqsAsinh_32f_A11", {x}, {}, m.mxcsr);
        EXPECT_LE(rig::ulp_error(float(o.first[0]), asinhq(x)), 2 * 8192.0);
    }
}
