// The exponentials and logarithms in every rounding direction and flush mode: zeros keep their sign,
// overflow is reported even where the direction rounds it to the largest finite number, and the arguments
// where a reduction rounded in the caller's direction lost most of the result stay within twice the limit.
#include "tests/rig/environment.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

const char* const exp_names[] = {"zeqsExp_32f_A24", "zeqsExp_32f_A21", "zeqsExp_32f_A11",
                                 "zeqsExp_64f_A53", "zeqsExp_64f_A50", "zeqsExp_64f_A26"};
const char* const expm1_names[] = {"zeqsExpm1_32f_A24", "zeqsExpm1_32f_A21", "zeqsExpm1_32f_A11",
                                   "zeqsExpm1_64f_A53", "zeqsExpm1_64f_A50", "zeqsExpm1_64f_A26"};

bool is_float(const std::string& name) {
    return name.find("_32f") != std::string::npos;
}

TEST(ExplogEnvironment, ZerosKeepTheirSign) {
    struct Case {
        std::string name;
        double x, want;  // want is a zero
    };
    std::vector<Case> cases;
    for (const char* f : {"Ln", "Log10"})
        for (const char* t : {"_32f_A24", "_32f_A21", "_32f_A11", "_64f_A53", "_64f_A50", "_64f_A26"})
            cases.push_back({std::string("zeqs") + f + t, 1.0, 0.0});
    for (const char* n : expm1_names) {
        cases.push_back({n, 0.0, 0.0});
        cases.push_back({n, -0.0, -0.0});
    }
    for (const char* n :
         {"zeqsLog1p_32f_A24", "zeqsLog1p_32f_A21", "zeqsLog1p_32f_A11", "zeqsLog1p_64f_A53", "zeqsLog1p_64f_A50"}) {
        cases.push_back({n, 0.0, 0.0});
        cases.push_back({n, -0.0, -0.0});
    }
    // The double enhanced-performance log(1+x) gives its sum's +0 for either zero.
    cases.push_back({"zeqsLog1p_64f_A26", 0.0, 0.0});
    cases.push_back({"zeqsLog1p_64f_A26", -0.0, 0.0});
    for (const Case& c : cases)
        for (const rig::Mode& m : rig::modes())
            for (const int copies : {1, 5}) {
                const rig::Outcome o = rig::call_one(c.name, {c.x}, {}, m.mxcsr, copies);
                EXPECT_EQ(o.first[0], 0.0) << c.name << "(" << c.x << ") " << m.name;
                EXPECT_EQ(std::signbit(o.first[0]), std::signbit(c.want)) << c.name << "(" << c.x << ") " << m.name;
                EXPECT_EQ(o.status, 0) << c.name << " " << m.name;
            }
}

// An exact result beyond the largest finite number reports 12 in every direction; rounding down or toward
// zero gives the largest finite number, as IEEE has it. The largest argument whose result is finite
// reports nothing.
TEST(ExplogEnvironment, OverflowIsReportedInEveryDirection) {
    for (const bool m1 : {false, true})
        for (const char* n : m1 ? expm1_names : exp_names) {
            const bool single = is_float(n);
            const double last = single ? double(88.7228317f) : 709.782712893384;
            const double beyond = single ? double(std::nextafter(88.7228317f, 100.0f)) : std::nextafter(last, inf);
            const double largest = single ? double(FLT_MAX) : DBL_MAX;
            for (const rig::Mode& m : rig::modes()) {
                const bool to_finite = (m.mxcsr & 0x6000) == rig::round_down || (m.mxcsr & 0x6000) == rig::round_zero;
                for (const double x : {beyond, single ? 1000.0 : 1e5}) {
                    const rig::Outcome o = rig::call_one(n, {x}, {}, m.mxcsr, 3);
                    EXPECT_EQ(o.status, 12) << n << "(" << x << ") " << m.name;
                    EXPECT_EQ(o.first[0], to_finite ? largest : inf) << n << "(" << x << ") " << m.name;
                }
                const rig::Outcome o = rig::call_one(n, {last}, {}, m.mxcsr, 3);
                EXPECT_EQ(o.status, 0) << n << " " << m.name;
                EXPECT_TRUE(std::isfinite(o.first[0]) && o.first[0] > 0.99 * largest) << n << " " << m.name;
            }
        }
}

// Underflow, singularity and domain statuses do not depend on the mode; under denormals-are-zero a
// subnormal argument is a zero.
TEST(ExplogEnvironment, OtherStatusesInEveryMode) {
    struct Case {
        const char* name;
        double x;
        int status;
        int daz_status;  // for a subnormal x read as zero
    };
    const Case cases[] = {
        {"zeqsExp_64f_A53", -720.0, 17, 17}, {"zeqsExp_64f_A50", -750.0, 17, 17}, {"zeqsExp_32f_A24", -90.0, 17, 17},
        {"zeqsExp_32f_A21", -90.0, 17, 17},  {"zeqsExp_32f_A11", -104.5, 17, 17}, {"zeqsLn_64f_A53", 0.0, 18, 18},
        {"zeqsLn_32f_A21", -1.0, 19, 19},    {"zeqsLog10_64f_A50", 0.0, 18, 18},  {"zeqsLog1p_64f_A53", -1.0, 18, 18},
        {"zeqsLog1p_32f_A11", -2.0, 19, 19}, {"zeqsLn_64f_A53", 1e-310, 0, 18},   {"zeqsLog10_64f_A26", 1e-310, 0, 18},
        {"zeqsLn_32f_A24", 1e-40, 0, 18},    {"zeqsLog10_32f_A21", 1e-40, 0, 18},
    };
    for (const Case& c : cases)
        for (const rig::Mode& m : rig::modes()) {
            const bool daz = (m.mxcsr & rig::denormals_are_zero) != 0;
            const rig::Outcome o = rig::call_one(c.name, {c.x}, {}, m.mxcsr, 3);
            EXPECT_EQ(o.status, daz ? c.daz_status : c.status) << c.name << "(" << c.x << ") " << m.name;
            if (o.status == 18) {
                EXPECT_EQ(o.first[0], -inf) << c.name << " " << m.name;
            }
        }
}

// Arguments where the sum with a shifter, rounded in the caller's direction, took the neighbouring integer:
// tiny arguments (n = -1 or 1 in place of 0) and arguments beyond the vector range.
TEST(ExplogEnvironment, WorstArgumentsWithinTwiceTheLimit) {
    struct Case {
        const char* name;
        double x;
    };
    const Case cases[] = {
        {"zeqsExp_32f_A21", 0x1.f827ep-25},
        {"zeqsExp_32f_A21", -0x1.c0581ap-22},
        {"zeqsExp_32f_A21", 0x1.5d58b6p+6},
        {"zeqsExp_32f_A11", 0x1.365d3cp-22},
        {"zeqsExp_32f_A11", -0x1.bb9d48p+5},
        {"zeqsExp_32f_A24", 0x1.f827ep-25},
        {"zeqsExp_64f_A50", -0x1.1514ae8244162p-27},
        {"zeqsExp_64f_A53", -0x1.1514ae8244162p-27},
        {"zeqsExp_64f_A53", -0x1.a02fe89097bb4p-55},
        {"zeqsExp_64f_A53", 0x1.362ef37518472p+3},
        {"zeqsExp_64f_A53", 709.5},
        {"zeqsExp_32f_A24", 88.5},
        {"zeqsExpm1_32f_A21", 0x1.5d5856p+6},
        {"zeqsExpm1_32f_A21", 0x1.5d5946p+6},
        {"zeqsExpm1_32f_A11", 88.0},
    };
    for (const Case& c : cases) {
        const std::string name = c.name;
        const bool single = is_float(name);
        const bool m1 = name.find("Expm1") != std::string::npos;
        const __float128 ref = m1 ? expm1q(c.x) : expq(c.x);
        const rig::Level level =
            name.find("A24") != std::string::npos || name.find("A53") != std::string::npos   ? rig::Level::ha
            : name.find("A21") != std::string::npos || name.find("A50") != std::string::npos ? rig::Level::la
                                                                                             : rig::Level::ep;
        const double limit = 2 * (single ? rig::ulp_limit<float>(level) : rig::ulp_limit<double>(level));
        for (const rig::Mode& m : rig::modes()) {
            const rig::Outcome o = rig::call_one(name, {c.x}, {}, m.mxcsr, 5);
            const double err = single ? rig::ulp_error(float(o.first[0]), ref) : rig::ulp_error(o.first[0], ref);
            EXPECT_LE(err, limit) << name << "(" << c.x << ") " << m.name;
        }
    }
}

// Calls whose results are exact raise no flag in any mode.
TEST(ExplogEnvironment, ExactCallsRaiseNoFlag) {
    struct Case {
        const char* name;
        double x, want;
    };
    const Case cases[] = {
        {"zeqsExp_64f_A53", 0.0, 1.0},   {"zeqsExp_32f_A24", 0.0, 1.0},   {"zeqsExp_32f_A21", 0.0, 1.0},
        {"zeqsExp_32f_A11", 0.0, 1.0},   {"zeqsExpm1_64f_A53", 0.0, 0.0}, {"zeqsExpm1_32f_A24", 0.0, 0.0},
        {"zeqsLn_64f_A53", 1.0, 0.0},    {"zeqsLn_32f_A24", 1.0, 0.0},    {"zeqsLog10_32f_A21", 1.0, 0.0},
        {"zeqsLog1p_64f_A53", 0.0, 0.0}, {"zeqsLog1p_32f_A24", 0.0, 0.0},
    };
    for (const Case& c : cases)
        for (const rig::Mode& m : rig::modes())
            for (const int copies : {1, 3, 7}) {
                const rig::Outcome o = rig::call_one(c.name, {c.x}, {}, m.mxcsr, copies);
                EXPECT_EQ(o.first[0], c.want) << c.name << " " << m.name;
                EXPECT_EQ(o.flags, 0u) << c.name << " " << m.name << " x" << copies;
            }
}

}  // namespace
