// Arithmetic and rounding outside round-to-nearest: zero signs as to nearest, overflow statuses found by
// magnitude (12 also where the direction rounds the part to the largest finite number, which is then the
// part), no trap from the kernels under the caller's masks, no flag from a call on exact inputs, and the
// worst quotients of the sweep within twice their level's limit. Each case runs on one element and on
// nine copies, so that both the vector passes and the single elements of a kernel are seen.
#include "tests/rig/environment.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

constexpr double fmax = FLT_MAX, dmax = DBL_MAX;

TEST(ArithEnvironment, ZerosKeepTheirSignInEveryMode) {
    struct Case {
        const char* name;
        double x;
        double first, second;  // the expected results (second: Modf's fraction)
    };
    const Case cases[] = {
        {"zeqsModf_64f", 3.0, 3.0, 0.0},          {"zeqsModf_64f", -3.0, -3.0, -0.0},
        {"zeqsModf_32f", 3.0, 3.0, 0.0},          {"zeqsModf_32f", -0.0, -0.0, -0.0},
        {"zeqsModf_64f", 0.0, 0.0, 0.0},          {"zeqsModf_64f", 0x1p60, 0x1p60, 0.0},
        {"zeqsModf_32f", -0x1p30, -0x1p30, -0.0}, {"zeqsRound_64f", -0.4, -0.0, 0},
        {"zeqsRound_32f", 0.4, 0.0, 0},           {"zeqsFloor_64f", 0.5, 0.0, 0},
        {"zeqsCeil_32f", -0.5, -0.0, 0},          {"zeqsTrunc_64f", -0.5, -0.0, 0},
        {"zeqsAbs_64f_A53", -0.0, 0.0, 0},        {"zeqsAbs_32f_A24", -0.0, 0.0, 0},
    };
    for (const rig::Mode& m : rig::modes())
        for (const Case& c : cases)
            for (const int copies : {1, 9}) {
                const rig::Outcome o = rig::call_one(c.name, {c.x}, {}, m.mxcsr, copies);
                const bool modf = std::string(c.name).find("Modf") != std::string::npos;
                EXPECT_EQ(o.first[0], c.first) << c.name << "(" << c.x << ") " << m.name;
                EXPECT_EQ(std::signbit(o.first[0]), std::signbit(c.first)) << c.name << "(" << c.x << ") " << m.name;
                if (modf) {
                    EXPECT_EQ(o.second[0], c.second) << c.name << "(" << c.x << ") " << m.name;
                    EXPECT_EQ(std::signbit(o.second[0]), std::signbit(c.second))
                        << c.name << "(" << c.x << ") fraction " << m.name;
                }
            }
}

TEST(ArithEnvironment, ComplexModulusOfZerosIsPlusZero) {
    for (const rig::Mode& m : rig::modes())
        for (const char* name : {"zeqsAbs_32fc_A24", "zeqsAbs_32fc_A21", "zeqsAbs_64fc_A53", "zeqsAbs_64fc_A50"})
            for (const double s : {0.0, -0.0}) {
                const rig::Outcome o = rig::call_one(name, {s, s}, {}, m.mxcsr, 9);
                EXPECT_EQ(o.first[0], 0.0) << name << " " << m.name;
                EXPECT_FALSE(std::signbit(o.first[0])) << name << " " << m.name;
            }
}

// Overflow by magnitude: the exact part is beyond halfway from the largest finite number to the next
// power of two. Rounding toward zero keeps the largest finite number as the part; the other directions
// of the same sign as the part give an infinity.
TEST(ArithEnvironment, OverflowsReportTwelveInEveryDirection) {
    struct Case {
        const char* name;
        double ar, ai, br, bi;
        bool float_parts;
        double re;     // the real part to nearest: +-inf, the largest finite number, or NaN: not checked
        ZeqStatus st;  // to nearest, and so in every mode
    };
    const double inf = INFINITY;
    const Case cases[] = {
        {"zeqsMul_32fc_A24", 3e38, 3e38, 2, 0, true, inf, 12},
        {"zeqsMul_32fc_A21", -3e38, 3e38, 2, 0, true, -inf, 12},
        {"zeqsMulByConj_32fc_A24", 3e38, 3e38, 2, 0, true, inf, 12},
        {"zeqsDiv_32fc_A24", 3e38, 0, 1e-3, 0, true, inf, 12},
        {"zeqsDiv_32fc_A21", -3e38, 0, 1e-3, 0, true, -inf, 12},
        {"zeqsAdd_32fc_A24", fmax, 0, fmax, 0, true, inf, 12},
        {"zeqsSub_32fc_A24", -fmax, 0, fmax, 0, true, -inf, 12},
        {"zeqsAdd_64fc_A53", dmax, 0, dmax, 0, false, inf, 12},
        {"zeqsSub_64fc_A53", -dmax, 1, dmax, 0, false, -inf, 12},
        {"zeqsDiv_64fc_A53", 1e300, 0, 1e-300, 0, false, inf, 12},                     // a part over a real divisor
        {"zeqsDiv_64fc_A50", 0, -1e300, 0, 1e-300, false, -inf, 12},                   // over an imaginary divisor
        {"zeqsDiv_64fc_A53", 0x1p1000, 0x1p1000, 0x1p-100, 0x1p-100, false, inf, 12},  // the scaled path
        {"zeqsMul_64fc_A53", 1e300, 0, 1e300, 0, false, inf, 12},                      // through the one product left
        {"zeqsMulByConj_64fc_A50", 1e300, 1e300, 1e300, 0, false, inf, 12},
        {"zeqsMul_64fc_A53", 0x1p500, 0x1p500, 0x1p500, 0x1p-600, false, 0x1p1000, 0},  // the scaled path, in range
        // Just past and just short of halfway from the largest finite number to the next power of two.
        {"zeqsAdd_64fc_A53", dmax, 0, 0x1p970, 0, false, inf, 12},
        {"zeqsAdd_64fc_A53", dmax, 0, 0x1p969, 0, false, NAN, 0},
        {"zeqsAdd_32fc_A24", fmax, 0, 0x1p103, 0, true, inf, 12},
        {"zeqsAdd_32fc_A24", fmax, 0, 0x1p102, 0, true, NAN, 0},
        {"zeqsMul_64fc_A50", 0, dmax, 0, 0x1.0000000000001p0, false, -inf, 12},
        // Parts at the largest finite number that do not overflow.
        {"zeqsAdd_32fc_A24", fmax, 0, 0, 0, true, fmax, 0},
        {"zeqsMul_32fc_A24", fmax, 0, 1, 0, true, fmax, 0},
        {"zeqsDiv_32fc_A24", fmax, 0, 1, 0, true, fmax, 0},
        {"zeqsSub_64fc_A53", dmax, 0, 0, 0, false, dmax, 0},
        {"zeqsDiv_64fc_A53", dmax, 0, 1, 0, false, dmax, 0},
        {"zeqsMul_64fc_A53", dmax, 0, 1, 0, false, dmax, 0},
    };
    const double top32 = fmax, top64 = dmax;
    for (const rig::Mode& m : rig::modes())
        for (const Case& c : cases)
            for (const int copies : {1, 9}) {
                const rig::Outcome o = rig::call_one(c.name, {c.ar, c.ai}, {c.br, c.bi}, m.mxcsr, copies);
                EXPECT_EQ(o.status, c.st) << c.name << " " << m.name << " x" << copies;
                const double top = c.float_parts ? top32 : top64;
                if (std::isinf(c.re)) {
                    // To nearest an infinity; rounding toward zero, and away from the part's sign, the
                    // largest finite number.
                    const bool toward_zero = std::string(m.name) == "toward-zero" ||
                                             (std::string(m.name) == "down" && c.re > 0) ||
                                             (std::string(m.name) == "up" && c.re < 0);
                    EXPECT_EQ(o.first[0], toward_zero ? std::copysign(top, c.re) : c.re) << c.name << " " << m.name;
                } else if (c.re == top) {
                    EXPECT_EQ(o.first[0], c.re) << c.name << " " << m.name;
                }
            }
}

// The kernels under the caller's masks raise invalid, division by zero and overflow only where the exact
// result does: Abs and Conj of ordinary values, zeros, infinities and quiet NaNs never trap.
TEST(ArithEnvironment, KernelsUnderTheCallersMasksDoNotTrap) {
    if (!rig::traps_observable()) GTEST_SKIP() << "the emulator takes no floating-point traps";
    const std::uint32_t unmasked = rig::mxcsr_default & ~(rig::mask_invalid | rig::mask_divide | rig::mask_overflow);
    const double inf = INFINITY, nan = NAN;
    for (const rig::Mode& m : rig::modes()) {
        const std::uint32_t mxcsr = (m.mxcsr & ~0x1F80u) | unmasked;
        for (const char* name : {"zeqsAbs_32f_A24", "zeqsAbs_64f_A53"})
            for (const double x : {0.0, -0.0, inf, -inf, -1.5, -fmax, nan})
                for (const int copies : {1, 5, 9}) {
                    const rig::Outcome o = rig::call_one(name, {x}, {}, mxcsr, copies);
                    EXPECT_FALSE(o.trapped) << name << "(" << x << ") " << m.name << " x" << copies;
                }
        for (const char* name : {"zeqsConj_32fc_A24", "zeqsConj_64fc_A53"})
            for (const double x : {0.0, -0.0, inf, -inf, nan, 1e-40})
                for (const int copies : {1, 3, 5}) {
                    const rig::Outcome o = rig::call_one(name, {x, -x}, {}, mxcsr, copies);
                    EXPECT_FALSE(o.trapped) << name << "(" << x << ") " << m.name << " x" << copies;
                }
    }
}

// A call on exact inputs leaves no flag, inexact included, in every mode: the partial passes hold live
// elements only.
TEST(ArithEnvironment, ExactCallsLeaveNoFlag) {
    struct Case {
        const char* name;
        double x;
    };
    const Case cases[] = {
        {"zeqsFloor_64f", -3}, {"zeqsCeil_32f", 5},     {"zeqsTrunc_64f", 7},      {"zeqsRound_32f", -2},
        {"zeqsRint_64f", 9},   {"zeqsModf_64f", -4},    {"zeqsModf_32f", 6},       {"zeqsNearbyInt_32f", 1},
        {"zeqsRound_64f", 0},  {"zeqsAbs_32f_A24", -2}, {"zeqsAbs_64f_A53", -0.0},
    };
    for (const rig::Mode& m : rig::modes())
        for (const Case& c : cases)
            for (const int copies : {1, 3, 7, 17}) {
                const rig::Outcome o = rig::call_one(c.name, {c.x}, {}, m.mxcsr, copies);
                EXPECT_EQ(o.flags, 0u) << c.name << "(" << c.x << ") " << m.name << " x" << copies;
            }
}

// The worst quotients and reciprocals the sweep found in the directed roundings, against a reference in
// quadruple precision, within twice the level's limit.
TEST(ArithEnvironment, WorstQuotientsStayWithinTwiceTheLimit) {
    struct Case {
        const char* name;
        const char* mode;
        double a, b;  // b unused by Inv
        bool inv, single;
        double limit;
    };
    const Case cases[] = {
        {"zeqsDiv_64f_A50", "down", 0x0.0037B6AB7B1ADp-1022, 0x1.C014025C912A0p-118, false, false, 8},
        {"zeqsDiv_64f_A50", "up", 0x0.0037B6AB7B1ADp-1022, 0x1.C014025C912A0p-118, false, false, 8},
        {"zeqsInv_64f_A50", "up", 0x1.12C841409E754p+996, 0, true, false, 8},
        {"zeqsDiv_32f_A21", "up", -3918.97144, -3.03998893e+26, false, true, 8},
        {"zeqsInv_32f_A21", "up", 0x1.01D3E0p-51, 0, true, true, 8},
    };
    for (const Case& c : cases)
        for (const int copies : {1, 16}) {
            const double a = c.single ? double(float(c.a)) : c.a, b = c.single ? double(float(c.b)) : c.b;
            const rig::Outcome o = c.inv ? rig::call_one(c.name, {a}, {}, rig::mode(c.mode).mxcsr, copies)
                                         : rig::call_one(c.name, {a}, {b}, rig::mode(c.mode).mxcsr, copies);
            const __float128 ref = c.inv ? 1 / __float128(a) : __float128(a) / __float128(b);
            const double err = c.single ? rig::ulp_error(float(o.first[0]), ref) : rig::ulp_error(o.first[0], ref);
            EXPECT_LE(err, c.limit) << c.name << " " << c.mode << " x" << copies;
        }
}

// Arguments of normal parts whose quotient falls below the normal range: under flushing the arctangent
// lanes once lost them whole (2.8e-38 + 3.8e-38i gave pi/4).
TEST(ArithEnvironment, ArgumentsOfTinyPartsUnderFlushing) {
    struct Case {
        const char* name;
        double re, im;
        bool single;
        double limit;  // twice the level's
    };
    const Case cases[] = {
        {"zeqsArg_32fc_A24", 2.80243158e-38, 3.83374633e-38, true, 2},
        {"zeqsArg_32fc_A21", 2.80243158e-38, 3.83374633e-38, true, 8},
        {"zeqsArg_64fc_A53", 0x1.B7CABF40B78B0p-964, 0x0.000036F919B09p-1022, false, 4},
        {"zeqsArg_64fc_A53", -0x1.227B376A09E88p-1015, 0x1.2488246E8400Ep-1016, false, 4},
        {"zeqsArg_64fc_A50", 0x1.B7CABF40B78B0p-964, 0x0.000036F919B09p-1022, false, 8},
    };
    for (const char* mode : {"ftz", "daz", "ftz+daz"})
        for (const Case& c : cases) {
            const double re = c.single ? double(float(c.re)) : c.re, im = c.single ? double(float(c.im)) : c.im;
            // Denormals-are-zero reads a subnormal part as zero: that is the mode, not judged here.
            const auto subnormal = [&](double v) {
                return c.single ? std::fpclassify(float(v)) == FP_SUBNORMAL : std::fpclassify(v) == FP_SUBNORMAL;
            };
            if (std::string(mode) != "ftz" && (subnormal(re) || subnormal(im))) continue;
            const rig::Outcome o = rig::call_one(c.name, {re, im}, {}, rig::mode(mode).mxcsr, 9);
            const __float128 ref = atan2q(__float128(im), __float128(re));
            const double err = c.single ? rig::ulp_error(float(o.first[0]), ref) : rig::ulp_error(o.first[0], ref);
            EXPECT_LE(err, c.limit) << c.name << "(" << re << ", " << im << ") " << mode;
        }
}

}  // namespace
