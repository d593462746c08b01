// The complex functions in every rounding direction and flush mode: zero results keep the signs of
// round-to-nearest, an element whose exact result overflows reports 12 also where the direction rounds it
// to the largest finite number, the kernels under the caller's exception masks trap only on an element
// whose exact result raises the exception, and the worst inputs of the directed roundings stay within
// twice their limits.
#include "tests/rig/environment.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "tests/complex/accuracy.h"

namespace {

struct Operands {
    double a[2];
    double b[2] = {0, 0};  // b of Pow, the scalar of Powx
};

rig::Outcome call(const std::string& name, const Operands& z, std::uint32_t mxcsr, int copies = 1) {
    return rig::call_one(name, {z.a[0], z.a[1]}, {z.b[0], z.b[1]}, mxcsr, copies);
}

TEST(ComplexEnvironment, ZerosHaveTheSignsOfRoundToNearest) {
    struct Case {
        std::string name;
        Operands z;
        double want[2];  // exact in every mode
    };
    std::vector<Case> cases;
    for (const char* e : {"zeqsExp_64fc_A53", "zeqsExp_64fc_A50", "zeqsExp_64fc_A26", "zeqsExp_32fc_A24",
                          "zeqsExp_32fc_A21", "zeqsExp_32fc_A11"}) {
        cases.push_back({e, {{0.0, 0.0}}, {1.0, 0.0}});
        cases.push_back({e, {{-0.0, -0.0}}, {1.0, -0.0}});
    }
    for (const char* e : {"zeqsPow_64fc_A53", "zeqsPowx_64fc_A50", "zeqsPow_32fc_A24", "zeqsPowx_32fc_A11"}) {
        cases.push_back({e, {{0.5, 0.0}, {1.0, 0.0}}, {0.5, 0.0}});  // the parts of b ln a sum to -0 + +0
        cases.push_back({e, {{1.0, -0.0}, {2.0, 0.0}}, {1.0, 0.0}});
    }
    cases.push_back({"zeqsSqrt_32fc_A24", {{-4.0, -0.0}}, {0.0, -2.0}});
    for (const char* e : {"zeqsSqrt_64fc_A53", "zeqsSqrt_32fc_A24", "zeqsSqrt_32fc_A21"}) {
        cases.push_back({e, {{0.0, 0.0}}, {0.0, 0.0}});
        cases.push_back({e, {{-0.0, -0.0}}, {0.0, -0.0}});
    }
    cases.push_back({"zeqsLog10_64fc_A53", {{1.0, 0.0}}, {0.0, 0.0}});
    cases.push_back({"zeqsLog10_32fc_A24", {{1.0, 0.0}}, {0.0, 0.0}});
    for (const Case& c : cases)
        for (const rig::Mode& m : rig::modes()) {
            const rig::Outcome o = call(c.name, c.z, m.mxcsr);
            for (int p = 0; p < 2; ++p)
                EXPECT_TRUE(rig::same(o.first[p], c.want[p]))
                    << c.name << " " << m.name << " part " << p << ": " << rig::hex(o.first[p]);
        }

    // Denormals-are-zero reads a subnormal y as a zero: e^(x + iy) is then e^x with a zero of y's sign.
    for (const char* e : {"zeqsExp_64fc_A53", "zeqsExp_64fc_A50"})
        for (const char* m : {"daz", "ftz+daz"})
            for (const double y : {1e-310, -1e-310}) {
                const rig::Outcome o = call(e, {{2.0, y}}, rig::mode(m).mxcsr);
                EXPECT_TRUE(rig::same(o.first[1], std::copysign(0.0, y)))
                    << e << " " << m << ": " << rig::hex(o.first[1]);
            }

    // The argument of 1e30 + 1e-30 i, 1e-60, underflows to +0 (or a subnormal rounding up), not to a
    // -0 made by rounding down.
    for (const rig::Mode& m : rig::modes()) {
        const rig::Outcome o = call("zeqsLn_32fc_A24", {{1e30, 1e-30}}, m.mxcsr);
        EXPECT_FALSE(std::signbit(o.first[1])) << m.name << ": " << rig::hex(o.first[1]);
        EXPECT_LT(o.first[1], 0x1p-126) << m.name;
    }
}

TEST(ComplexEnvironment, AnOverflowReportsTwelveInEveryDirection) {
    struct Case {
        std::string name;
        Operands z;
        int status;
    };
    const double large = 0x1.d5fcaep+8, wide = 0x1.8c64c4p+18;
    const Case cases[] = {
        {"zeqsCos_64fc_A53", {{large, wide}}, 12},
        {"zeqsCos_32fc_A24", {{large, wide}}, 12},
        {"zeqsCosh_64fc_A50", {{1e300, 1e300}}, 12},
        {"zeqsSinh_32fc_A21", {{100, 0.5}}, 12},    // finite in double, beyond the float range
        {"zeqsCosh_32fc_A24", {{88, 0.5}}, 0},      // 7.2e37: below it
        {"zeqsCosh_64fc_A53", {{100, 0.5}}, 0},     //
        {"zeqsExp_32fc_A24", {{large, wide}}, 12},  // through the extended-precision fallback
        {"zeqsExp_32fc_A21", {{100, 0.5}}, 12},
        {"zeqsExp_64fc_A53", {{710, 1}}, 12},
        {"zeqsExp_64fc_A50", {{710, 1}}, 12},
        {"zeqsPow_32fc_A24", {{10, 10}, {40, 3}}, 12},
        {"zeqsPowx_32fc_A21", {{10, 10}, {40, 3}}, 12},
    };
    for (const Case& c : cases)
        for (const rig::Mode& m : rig::modes()) {
            const rig::Outcome o = call(c.name, c.z, m.mxcsr);
            EXPECT_EQ(o.status, c.status) << c.name << " " << m.name;
            const bool single = rig::find_export(c.name).in == rig::Elem::c32;
            const double largest = single ? FLT_MAX : DBL_MAX;
            const bool beyond = std::fabs(o.first[0]) >= largest || std::fabs(o.first[1]) >= largest;
            EXPECT_EQ(beyond, c.status == 12) << c.name << " " << m.name;
        }
}

TEST(ComplexEnvironment, KernelsUnderTheCallersMasksTrapOnNoOrdinaryElement) {
    if (!rig::traps_observable()) GTEST_SKIP() << "the emulator takes no floating-point traps";
    const double inf = INFINITY;
    struct Case {
        std::string name;
        Operands z;
    };
    std::vector<Case> cases;
    for (const char* e : {"zeqsSqrt_64fc_A53", "zeqsSqrt_64fc_A26"}) {
        // 2^52 is applied only to a subnormal part, and 2^(Es - Eb) only to a part that is not dropped;
        // a result below the subnormals is formed without scaling by a wrapped exponent.
        for (const Operands& z : {Operands{{1e300, 1e300}}, Operands{{0x1p-151, 0}}, Operands{{0, 0}},
                                  Operands{{inf, 0}}, Operands{{0x1p300, 0x1p-1074}}, Operands{{-4, 0}}})
            cases.push_back({e, z});
    }
    for (const char* e : {"zeqsSqrt_32fc_A24", "zeqsSqrt_32fc_A21", "zeqsSqrt_32fc_A11"})
        for (const Operands& z :
             {Operands{{0, 0}}, Operands{{inf, 0}}, Operands{{-inf, 1}}, Operands{{4, 0}}, Operands{{3e38, 3e38}}})
            cases.push_back({e, z});
    for (const char* e : {"zeqsExp_32fc_A24", "zeqsExp_32fc_A21", "zeqsExp_32fc_A11", "zeqsExp_64fc_A53"})
        for (const Operands& z :
             {Operands{{inf, 0}}, Operands{{-inf, 0}}, Operands{{-inf, 1}}, Operands{{0, 0}}, Operands{{-1e30, 1}}})
            cases.push_back({e, z});
    const std::uint32_t unmasked = rig::mask_invalid | rig::mask_divide | rig::mask_overflow;
    for (const Case& c : cases)
        for (const rig::Mode& m : rig::modes())
            for (const int copies : {1, 5}) {
                const rig::Outcome o = call(c.name, c.z, m.mxcsr & ~unmasked, copies);
                EXPECT_FALSE(o.trapped) << c.name << " of " << c.z.a[0] << " " << c.z.a[1] << " " << m.name << " x"
                                        << copies;
            }
}

TEST(ComplexEnvironment, ExactCallsRaiseNoFlag) {
    // The lanes of a partial pass that hold no element compute a live one: with inexact unmasked, a call
    // whose elements are exact neither traps nor leaves a flag.
    struct Case {
        const char* name;
        Operands z;
    };
    const Case cases[] = {
        {"zeqsExp_64fc_A53", {{0, 0}}},   {"zeqsExp_64fc_A50", {{0, 0}}},  {"zeqsExp_32fc_A24", {{0, 0}}},
        {"zeqsExp_32fc_A21", {{0, 0}}},   {"zeqsSqrt_64fc_A53", {{0, 0}}}, {"zeqsSqrt_32fc_A21", {{0, 0}}},
        {"zeqsLn_64fc_A53", {{1, 0}}},    {"zeqsLn_64fc_A50", {{1, 0}}},   {"zeqsLn_32fc_A24", {{1, 0}}},
        {"zeqsLog10_64fc_A53", {{1, 0}}}, {"zeqsSin_64fc_A53", {{0, 0}}},
    };
    for (const Case& c : cases)
        for (const int copies : {1, 3, 7, 17}) {
            const rig::Outcome o = call(c.name, c.z, rig::mxcsr_default & ~rig::mask_inexact, copies);
            EXPECT_FALSE(o.trapped) << c.name << " x" << copies;
            EXPECT_EQ(o.flags, 0u) << c.name << " x" << copies;
        }
}

TEST(ComplexEnvironment, WorstInputsStayWithinTwiceTheirLimits) {
    // Reductions that rounded to an integer in the caller's direction: a tiny x or y reduced by a whole
    // step of ln2/64 or pi/32 lost most of the result's bits. And logarithms whose intermediate low parts
    // flushed to zero.
    struct Case {
        std::string name;
        const char* mode;
        Operands z;
        double limit;
    };
    const Case cases[] = {
        {"zeqsExp_64fc_A53", "up", {{0x1.64d102572a53p-14, 0x1.b263f479ff8p-68}}, 2},
        {"zeqsExp_64fc_A53", "toward-zero", {{-0x1.d1db146479ef5p-28, -0x1.004dbab99fp-68}}, 2},
        {"zeqsExp_64fc_A50", "down", {{-0x1.1514ae8244162p-27, 1.0}}, 8},
        {"zeqsExp_64fc_A50", "down", {{0x1.93ad4bf5dbb6cp-29, 0x1.921f805973168p+0}}, 8},
        {"zeqsExp_32fc_A21", "up", {{0x1.64d102p-14, 0x1.b263f4p-68}}, 8},
        {"zeqsExp_32fc_A24", "down", {{-0x1.d1db14p-28, -0x1.004dbap-68}}, 2},
        {"zeqsLn_32fc_A24", "ftz", {{0x1.2e9f92p-124, 0x1.7582e2p-125}}, 2},
        {"zeqsLn_32fc_A24", "daz", {{0x1.2e9f92p-124, 0x1.7582e2p-125}}, 2},
        // Parts whose squares' low parts, or whose quotient's, lie below the normal range.
        {"zeqsLn_64fc_A53", "ftz", {{0x1.5e2f2c18004f7p+493, 0x1.d42f458aced12p-493}}, 2},
        {"zeqsLn_64fc_A50", "ftz+daz", {{0x1.44242ba8c2b43p-500, 0x1.37571f80a572fp-497}}, 10.2},
        // ln|z| far smaller than the terms of x^2 + y^2 - 1: 2^-299 came out as 2^-106 rounding up.
        {"zeqsLn_64fc_A53", "up", {{0x1p-149, 1.0}}, 2},
        {"zeqsLn_64fc_A50", "up", {{0x1p-149, 1.0}}, 8},
        {"zeqsLn_64fc_A26", "up", {{0x1p-149, 1.0}}, 0x1p28},
        {"zeqsLn_64fc_A53", "down", {{0x1.64c74eea876p-1, 0x1.6f393482f77p-1}}, 2},
        {"zeqsLn_64fc_A50", "down", {{0x1.64c74eea876p-1, 0x1.6f393482f77p-1}}, 8},
    };
    for (const Case& c : cases) {
        const bool single = rig::find_export(c.name).in == rig::Elem::c32;
        const rig::Outcome o = call(c.name, c.z, rig::mode(c.mode).mxcsr);
        const rig::Quad r = complex_test::reference_of(c.name)(rig::quad({c.z.a[0], c.z.a[1]}), rig::quad({0, 0}));
        const __float128 want[2] = {__real__ r, __imag__ r};
        for (int p = 0; p < 2; ++p) {
            const double err =
                single ? rig::ulp_error(float(o.first[p]), want[p]) : rig::ulp_error(o.first[p], want[p]);
            EXPECT_LE(err, c.limit) << c.name << " " << c.mode << " part " << p;
        }
    }
}

}  // namespace
