// The complex functions in every rounding direction and flush mode: zero results keep the signs of
// round-to-nearest, an element whose exact result overflows reports 12 also where the direction rounds it
// to the largest finite number, the kernels under the caller's exception masks trap only on an element
// whose exact result raises the exception, and the worst inputs of the directed roundings stay within
// twice their limits.
#include "tests/rig/environment.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <span>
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

// The value IEEE arithmetic gives an overflowing part of sign `negative` under mode m: +-inf rounding to
// nearest and away from zero, the largest finite number of its sign toward zero and against its sign.
double overflow_value(const rig::Mode& m, bool negative, bool single) {
    const std::uint32_t direction = m.mxcsr & rig::round_zero;
    const bool finite = direction == rig::round_zero || direction == (negative ? rig::round_up : rig::round_down);
    const double v = finite ? (single ? FLT_MAX : DBL_MAX) : INFINITY;
    return negative ? -v : v;
}

TEST(ComplexEnvironment, AnOverflowingPartTakesTheValueOfTheCallersDirection) {
    // Each part whose exact value overflows its format (by the quad reference; e^x beyond 11356.5 is
    // infinite there too, with the sign of the factor it multiplies) is checked in every mode; the status
    // is the one of round-to-nearest. The magnitudes take each way an overflow is made: a double finite
    // but beyond the floats (100), a product rounded to double (710) and the range beyond the extended
    // exponentials (0x1.62eap+13); the angles give each pair of signs, and a zero part reports nothing.
    struct Case {
        std::string name;
        Operands z;
    };
    std::vector<Case> cases;
    const char* types[] = {"_64fc_A53", "_64fc_A50", "_64fc_A26", "_32fc_A24", "_32fc_A21", "_32fc_A11"};
    for (const char* type : types) {
        const bool single = type[1] == '3';
        for (const double big : {100.0, 710.0, 0x1.62eap+13}) {
            if (!single && big == 100.0) continue;
            for (const double sign : {1.0, -1.0})
                for (const double angle : {0.75, 2.5, -2.5, -0.75, 0.0, -0.0}) {
                    const double large = sign * big;
                    for (const char* f : {"Exp", "Sinh", "Cosh"})
                        if (!(f[0] == 'E' && sign < 0))
                            cases.push_back({std::string("zeqs") + f + type, {{large, angle}}});
                    for (const char* f : {"Sin", "Cos"})
                        cases.push_back({std::string("zeqs") + f + type, {{angle, large}}});
                }
        }
        // a^b with |a| = 14.1 and b ln a = 106 + 11i (float) or 1060 + 33i (double).
        const double b = single ? 40 : 400;
        for (const char* f : {"zeqsPow", "zeqsPowx"}) {
            cases.push_back({std::string(f) + type, {{10, 10}, {b, 3}}});
            cases.push_back({std::string(f) + type, {{-10, 10}, {b, -3}}});
        }
    }
    // The examples of the report: (DBL_MAX, DBL_MAX) and (FLT_MAX, -inf) rounding down.
    cases.push_back({"zeqsSinh_64fc_A53", {{0x1.62eap+13, 0.75}}});
    cases.push_back({"zeqsCos_32fc_A24", {{0.75, 0x1.62eap+13}}});

    for (const Case& c : cases) {
        const rig::Export& e = rig::find_export(c.name);
        const bool single = e.in == rig::Elem::c32;
        const double largest = single ? FLT_MAX : DBL_MAX;
        const double ulp = single ? 0x1p104 : 0x1p971;  // half the last unit of the largest: nearest overflows beyond
        const rig::Quad r =
            complex_test::reference_of(c.name)(rig::quad({c.z.a[0], c.z.a[1]}), rig::quad({c.z.b[0], c.z.b[1]}));
        const __float128 want[2] = {__real__ r, __imag__ r};
        const int status = call(c.name, c.z, rig::mode("nearest").mxcsr).status;
        for (const rig::Mode& m : rig::modes()) {
            const rig::Outcome o = call(c.name, c.z, m.mxcsr);
            EXPECT_EQ(o.status, status) << c.name << " " << m.name;
            for (int p = 0; p < 2; ++p) {
                if (!(fabsq(want[p]) >= __float128(largest) + __float128(ulp))) continue;  // NaN too
                const double v = overflow_value(m, want[p] < 0, single);
                EXPECT_TRUE(rig::same(o.first[p], v)) << c.name << "(" << c.z.a[0] << ", " << c.z.a[1] << ") " << m.name
                                                      << " part " << p << ": " << rig::hex(o.first[p]);
            }
        }
    }
}

// The value IEEE arithmetic gives an exact part v of sign `negative` under mode m where v lies beyond the
// largest finite number: past half its last unit the overflow value, within it the largest number itself
// to nearest (its sign's infinity where the direction rounds away from zero).
double beyond_largest_value(const rig::Mode& m, bool negative, bool past_half) {
    const std::uint32_t direction = m.mxcsr & rig::round_zero;
    const bool away = direction == (negative ? rig::round_down : rig::round_up);
    const double v = away || (direction == 0 && past_half) ? INFINITY : DBL_MAX;
    return negative ? -v : v;
}

TEST(ComplexEnvironment, APartJustBeyondTheLargestDoubleTakesTheCallersDirection) {
    // Parts whose exact values lie within half an ulp above DBL_MAX (to nearest DBL_MAX, status 0; rounding
    // away from zero an infinity) and just past the half (to nearest an infinity with 12; toward zero DBL_MAX
    // with 12), found by a search against the quad reference: the extended parts are rounded to double
    // once, and the status stays the one of round-to-nearest. Each case is also taken at -z for the odd
    // functions and at the conjugate for the others, which gives parts of the other sign. The first is the
    // example of the report.
    struct Case {
        const char* function;
        double z[2];
    };
    const Case cases[] = {
        {"Exp", {0x1.62e42fefa39fp+9, 0x1.c79bc30f4ef55p-22}},
        {"Exp", {0x1.62e42fefa3d5fp+9, 0x1.da94a0181d52p-17}},
        {"Exp", {0x1.62e42fefa3d5fp+9, 0x1.da949b4a3a7a6p-17}},
        {"Exp", {0x1.62e42fefa3d5fp+9, 0x1.921ec7f9f2c56p+0}},
        {"Exp", {0x1.62e42fefa3d5fp+9, 0x1.921ec7f9f52c5p+0}},
        {"Sinh", {0x1.633ce8fb9fbeep+9, 0x1.dab846838624dp-17}},
        {"Sinh", {0x1.633ce8fb9fbeep+9, 0x1.dab841b5ffa99p-17}},
        {"Sinh", {0x1.633ce8fb9fbeep+9, 0x1.921ec7e81f8fbp+0}},
        {"Sinh", {0x1.633ce8fb9fbeep+9, 0x1.921ec7e821f67p+0}},
        {"Cosh", {0x1.633ce8fb9fbeep+9, 0x1.dab846838624dp-17}},
        {"Cosh", {0x1.633ce8fb9fbeep+9, 0x1.dab841b5ffa99p-17}},
        {"Cosh", {0x1.633ce8fb9fbeep+9, 0x1.921ec7e81f8fbp+0}},
        {"Cosh", {0x1.633ce8fb9fbeep+9, 0x1.921ec7e821f67p+0}},
        {"Sin", {0x1.921ec7e81f8fbp+0, 0x1.633ce8fb9fbeep+9}},
        {"Sin", {0x1.921ec7e821f67p+0, 0x1.633ce8fb9fbeep+9}},
        {"Sin", {0x1.dab846838624dp-17, 0x1.633ce8fb9fbeep+9}},
        {"Sin", {0x1.dab841b5ffa99p-17, 0x1.633ce8fb9fbeep+9}},
        {"Cos", {0x1.dab846838624dp-17, 0x1.633ce8fb9fbeep+9}},
        {"Cos", {0x1.dab841b5ffa99p-17, 0x1.633ce8fb9fbeep+9}},
        {"Cos", {0x1.921ec7e81f8fbp+0, 0x1.633ce8fb9fbeep+9}},
        {"Cos", {0x1.921ec7e821f67p+0, 0x1.633ce8fb9fbeep+9}},
    };
    const __float128 largest = DBL_MAX, half = largest + __float128(0x1p970);
    for (const Case& c : cases)
        for (const char* level : {"_64fc_A53", "_64fc_A50", "_64fc_A26"})
            for (const double sign : {1.0, -1.0}) {
                const std::string name = std::string("zeqs") + c.function + level;
                const bool odd = c.function[1] == 'i';  // sin(-z) = -sin z, sinh alike; the others take conj z
                const Operands z = {{odd ? sign * c.z[0] : c.z[0], sign * c.z[1]}};
                const rig::Quad r = complex_test::reference_of(name)(rig::quad({z.a[0], z.a[1]}), rig::quad({0, 0}));
                const __float128 want[2] = {__real__ r, __imag__ r};
                bool in_band = false, overflows = false;
                for (const __float128 v : want) {
                    in_band = in_band || fabsq(v) > largest;
                    overflows = overflows || fabsq(v) >= half;
                }
                ASSERT_TRUE(in_band) << name;
                for (const rig::Mode& m : rig::modes()) {
                    const rig::Outcome o = call(name, z, m.mxcsr);
                    EXPECT_EQ(o.status, overflows ? 12 : 0) << name << " " << m.name;
                    for (int p = 0; p < 2; ++p) {
                        if (!(fabsq(want[p]) > largest)) continue;
                        const double v = beyond_largest_value(m, want[p] < 0, fabsq(want[p]) >= half);
                        EXPECT_TRUE(rig::same(o.first[p], v))
                            << name << "(" << rig::hex(z.a[0]) << ", " << rig::hex(z.a[1]) << ") " << m.name << " part "
                            << p << ": " << rig::hex(o.first[p]);
                    }
                }
            }
}

// The value IEEE arithmetic gives a nonzero exact part of sign `negative` below half the least subnormal
// number under mode m: the least subnormal of its sign where the direction rounds away from zero, the zero
// of its sign otherwise.
double vanished_value(const rig::Mode& m, bool negative, bool single) {
    const std::uint32_t direction = m.mxcsr & rig::round_zero;
    const double v = direction == (negative ? rig::round_down : rig::round_up) ? (single ? 0x1p-149 : 0x1p-1074) : 0.0;
    return negative ? -v : v;
}

TEST(ComplexEnvironment, APartThatVanishesTakesTheCallersDirection) {
    // Over a grid of operands from the least subnormal to the largest numbers, every part whose exact value
    // (the quad reference) is nonzero but below a quarter of the least subnormal of its format is checked in
    // every mode, alone and in a block, at every level of every function whose extended-precision parts can
    // give one, and of the float logarithm, whose vector lanes' angles can: the zero of its sign, or the least
    // subnormal of its sign where the direction rounds away from zero; the status is the one of
    // round-to-nearest. Operands with a subnormal part are left out under denormals-are-zero, which reads
    // them as other numbers. The powers take a few bases whose angle times b is far from a multiple of
    // pi/2, where the sign of a vanishing part would be the noise of rounding b ln a.
    const std::vector<double> grid64 = {0x1p-1074, 0x1p-1060, 0x1p-600, 0x1p-30,  0.75, 1.0,
                                        1.5,       400.0,     745.2,    0x1p+600, 1e300};
    const std::vector<double> grid32 = {0x1p-149, 0x1p-140, 0x1p-60, 0x1p-20, 0.75,     1.0, 1.5,
                                        60.0,     104.0,    400.0,   800.0,   0x1p+100, 3e38};
    struct Power {
        double a[2], b[2];
    };
    const Power powers64[] = {{{0x1p-600, 0}, {2, 0}},
                              {{0x1p-300, 0x1p-1000}, {2, 0}},
                              {{0x1p-400, 0x1p-400}, {3, 0}},
                              {{0.5, 0x1p-1073}, {3, 0}}};
    const Power powers32[] = {{{0x1p-100, 0}, {2, 0}},
                              {{0x1p-50, 0x1p-120}, {2, 0}},
                              {{0x1p-60, 0x1p-60}, {3, 0}},
                              {{0.5, 0x1p-148}, {3, 0}}};
    const char* functions[] = {"Exp",  "Ln",   "Log10", "Sin",   "Cos",   "Tan",   "Sinh", "Cosh", "Tanh",
                               "Asin", "Acos", "Atan",  "Asinh", "Acosh", "Atanh", "Pow",  "Powx"};
    for (const char* type : {"_64fc_A53", "_64fc_A50", "_64fc_A26", "_32fc_A24", "_32fc_A21", "_32fc_A11"}) {
        const bool single = type[1] == '3';
        const __float128 quarter = single ? __float128(0x1p-151) : __float128(0x1p-1074) / 4;
        const std::vector<double>& grid = single ? grid32 : grid64;
        for (const char* f : functions) {
            const std::string name = std::string("zeqs") + f + type;
            std::vector<Operands> operands;
            if (f[0] == 'P') {
                for (const Power& p : single ? std::span<const Power>(powers32) : std::span<const Power>(powers64))
                    operands.push_back({{p.a[0], p.a[1]}, {p.b[0], p.b[1]}});
            } else {
                for (const double x : grid)
                    for (const double y : grid)
                        for (const double sx : {1.0, -1.0})
                            for (const double sy : {1.0, -1.0}) operands.push_back({{sx * x, sy * y}});
            }
            if (single)  // the operands as the float elements hold them
                for (Operands& z : operands)
                    for (double* v : {&z.a[0], &z.a[1], &z.b[0], &z.b[1]}) *v = double(to_float(*v));
            bool met = false;
            for (const Operands& z : operands) {
                const rig::Quad r =
                    complex_test::reference_of(name)(rig::quad({z.a[0], z.a[1]}), rig::quad({z.b[0], z.b[1]}));
                const __float128 want[2] = {__real__ r, __imag__ r};
                const bool vanishes[2] = {want[0] != 0 && fabsq(want[0]) < quarter,
                                          want[1] != 0 && fabsq(want[1]) < quarter};
                if (!vanishes[0] && !vanishes[1]) continue;
                met = true;
                const bool subnormal_part = std::fabs(z.a[0]) < (single ? 0x1p-126 : 0x1p-1022) ||
                                            std::fabs(z.a[1]) < (single ? 0x1p-126 : 0x1p-1022);
                const int status = call(name, z, rig::mode("nearest").mxcsr).status;
                for (const rig::Mode& m : rig::modes()) {
                    if ((m.mxcsr & rig::denormals_are_zero) && subnormal_part) continue;
                    for (const int copies : {1, 11}) {  // alone, and in a pass with a single element after it
                        const rig::Outcome o = call(name, z, m.mxcsr, copies);
                        EXPECT_EQ(o.status, status) << name << " " << m.name;
                        for (int p = 0; p < 2; ++p) {
                            if (!vanishes[p]) continue;
                            const double v = vanished_value(m, want[p] < 0, single);
                            EXPECT_TRUE(rig::same(o.first[p], v))
                                << name << "(" << rig::hex(z.a[0]) << ", " << rig::hex(z.a[1]) << ") " << m.name << " x"
                                << copies << " part " << p << ": " << rig::hex(o.first[p]);
                        }
                    }
                }
            }
            EXPECT_TRUE(met) << name << ": no vanishing part on the grid";
        }
    }
}

TEST(ComplexEnvironment, TheExponentialOfATinyImaginaryPartInEveryEnvironment) {
    // e^(x + iy) for y subnormal or just above the normal range, of both signs, x over the whole range of
    // the vector lanes, at every level in every mode, on a pass of elements and a tail: the imaginary part
    // e^x sin y runs from below half the least subnormal through the subnormals into the normal range. A
    // part below half the least subnormal is the zero or least subnormal that the direction gives; any
    // other part is within the level's limit rounding to nearest and twice it otherwise (subnormals in ulps
    // of the least subnormal), or under flush-to-zero a zero of its exact value's sign; the status is the
    // one of round-to-nearest. Where the last step forms the part as two products rounded apart, each
    // rounding up may add the least subnormal, and a flushed product and its correction sum to a zero of
    // either sign; flushed, the products of a subnormal y vanish where e^x sin y is far in the normal range.
    // Denormals-are-zero reads a subnormal y as a zero, which the test above checks.
    const double ys64[] = {0x1p-1074, 0x3p-1074,   0x1.8p-1073, 0x1.234p-1060, 0x1.fffp-1030,
                           0x1p-1022, 0x1.5p-1000, 0x1p-800,    0x1p-500,      0x1p-300};
    const double ys32[] = {0x1p-149, 0x3p-149, 0x1.8p-147, 0x1.234p-135, 0x1p-127, 0x1p-126, 0x1.5p-120, 0x1p-100};
    for (const char* name : {"zeqsExp_64fc_A53", "zeqsExp_64fc_A50", "zeqsExp_64fc_A26", "zeqsExp_32fc_A24",
                             "zeqsExp_32fc_A21", "zeqsExp_32fc_A11"}) {
        const bool single = rig::find_export(name).in == rig::Elem::c32;
        const double limit = rig::find_complex_row(name).limit;
        const double least_normal = single ? 0x1p-126 : 0x1p-1022;
        const __float128 half_least = single ? __float128(0x1p-150) : __float128(0x1p-1074) / 2;
        const double reach = single ? 87 : 700, step = single ? 1.03125 : 7.21875;  // e^x finite
        const std::span<const double> ys = single ? std::span<const double>(ys32) : std::span<const double>(ys64);
        for (double x = -reach; x <= reach; x += step)
            for (const double t : ys)
                for (const double y : {t, -t}) {
                    const Operands z = {{x, y}};
                    const rig::Quad r = complex_test::reference_of(name)(rig::quad({x, y}), rig::quad({0, 0}));
                    const __float128 want[2] = {__real__ r, __imag__ r};
                    const int status = call(name, z, rig::mode("nearest").mxcsr).status;
                    for (const rig::Mode& m : rig::modes()) {
                        if ((m.mxcsr & rig::denormals_are_zero) && std::fabs(y) < least_normal) continue;
                        const bool nearest = m.mxcsr == rig::mode("nearest").mxcsr;
                        const bool flushing = (m.mxcsr & rig::flush_to_zero) != 0;
                        for (const int copies : {1, 9}) {
                            const rig::Outcome o = call(name, z, m.mxcsr, copies);
                            EXPECT_EQ(o.status, status) << name << " " << m.name;
                            for (int p = 0; p < 2; ++p) {
                                const double v = o.first[p];
                                const auto where = [&] {
                                    return std::string(name) + "(" + rig::hex(x) + ", " + rig::hex(y) + ") " + m.name +
                                           " part " + std::to_string(p) + ": " + rig::hex(v);
                                };
                                if (fabsq(want[p]) < half_least) {
                                    EXPECT_TRUE(rig::same(v, vanished_value(m, want[p] < 0, single))) << where();
                                } else if (flushing && v == 0 && fabsq(want[p]) < least_normal) {
                                    EXPECT_EQ(std::signbit(v), want[p] < 0) << where();
                                } else {
                                    const double err =
                                        single ? rig::ulp_error(float(v), want[p]) : rig::ulp_error(v, want[p]);
                                    EXPECT_LE(err, nearest ? limit : 2 * limit) << where();
                                }
                            }
                        }
                    }
                }
    }
}

// Element p of a call on n elements, the others `filler`, under the SSE register value `mxcsr` with the
// x87 rounding field set alike; b is the second source's element (or the scalar of Powx) everywhere.
template <class P>
std::array<double, 2> at_place(const rig::Export& e, const Operands& filler, const Operands& z, int n, int p,
                               std::uint32_t mxcsr) {
    struct Element {
        P re, im;
    };
    const std::size_t count = std::size_t(n);
    std::vector<Element> a(count, Element{P(filler.a[0]), P(filler.a[1])});
    std::vector<Element> b(count, Element{P(z.b[0]), P(z.b[1])});
    std::vector<Element> out(count);
    a[std::size_t(p)] = {P(z.a[0]), P(z.a[1])};
    {
        const rig::ScopedEnvironment env(mxcsr);
        rig::call(e, a.data(), b.data(), out.data(), nullptr, n, b.data());
    }
    return {double(out[std::size_t(p)].re), double(out[std::size_t(p)].im)};
}

TEST(ComplexEnvironment, DenormalsAreZeroReadASubnormalPartAsTheZeroOfItsSign) {
    // Under denormals-are-zero a subnormal part gives the function's value at the zero of its sign,
    // wherever the element stands: the extended-precision paths no longer see the subnormal in one step and
    // a zero in the next (0 x inf). The fillers take the vector path and, with |y| beyond 2^16, the large
    // reduction of a whole block.
    const double inf = INFINITY, sub = 0x0.00000000002f3p-1022, subf = 0x1p-140;
    struct Case {
        const char* function;
        Operands z;
        double want[2];
    };
    const Case doubles[] = {
        {"Sin", {{sub, 0x1.3ac94ba574d3p+49}}, {0.0, inf}},  // sin iy = i sinh y
        {"Exp", {{DBL_MAX, -0x0.000000000001cp-1022}}, {inf, -0.0}},
        {"Exp", {{1000, sub}}, {inf, 0.0}},
        {"Exp", {{-1000, -sub}}, {0.0, -0.0}},
        {"Exp", {{0x1.62eap+13, -sub}}, {inf, -0.0}},
        {"Sinh", {{1e300, sub}}, {inf, 0.0}},
        {"Sinh", {{-1e300, -sub}}, {-inf, -0.0}},
        {"Cosh", {{-1e300, sub}}, {inf, -0.0}},  // sinh x sin 0 = -0
        {"Cos", {{sub, 1e300}}, {inf, -0.0}},    // -sin 0 sinh y = -0
        {"Cos", {{-sub, 1e300}}, {inf, 0.0}},
        // sin x cosh 0 = sin x, and cos x sinh -0 = +0, as cos 1e300 = -0.575 is negative.
        {"Sin", {{1e300, -sub}}, {NAN, 0.0}},
        // The other functions of the element loop alike: log10 0 = -inf + i0, tan(0 + i 1e300) = +0 + i.
        {"Log10", {{sub, 0.0}}, {-inf, 0.0}},
        {"Tan", {{sub, 1e300}}, {0.0, 1.0}},
    };
    const Case floats[] = {
        {"Sin", {{subf, 0x1.62eap+13}}, {0.0, inf}}, {"Exp", {{FLT_MAX, -subf}}, {inf, -0.0}},
        {"Exp", {{1000, subf}}, {inf, 0.0}},         {"Sinh", {{-1e30, -subf}}, {-inf, -0.0}},
        {"Cosh", {{-1e30, subf}}, {inf, -0.0}},      {"Cos", {{subf, 1e30}}, {inf, -0.0}},
        {"Log10", {{subf, 0.0}}, {-inf, 0.0}},  // the widening already reads it as a zero
    };
    const Operands fillers[] = {{{0.5, 0.5}}, {{0.5, 1e6}}};
    for (const char* type : {"_64fc_A53", "_64fc_A50", "_64fc_A26", "_32fc_A24", "_32fc_A21", "_32fc_A11"}) {
        const bool single = type[1] == '3';
        for (const Case& c : single ? std::span<const Case>(floats) : std::span<const Case>(doubles)) {
            const std::string name = std::string("zeqs") + c.function + type;
            const rig::Export& e = rig::find_export(name);
            for (const char* m : {"daz", "ftz+daz"})
                for (const Operands& filler : fillers)
                    for (const int n : {1, 3, 4, 5, 8, 9, 17})
                        for (int p = 0; p < n; ++p) {
                            const auto r = single ? at_place<float>(e, filler, c.z, n, p, rig::mode(m).mxcsr)
                                                  : at_place<double>(e, filler, c.z, n, p, rig::mode(m).mxcsr);
                            for (int q = 0; q < 2; ++q)
                                EXPECT_TRUE(std::isnan(c.want[q]) ? !std::isnan(r[q]) : rig::same(r[q], c.want[q]))
                                    << name << "(" << c.z.a[0] << ", " << c.z.a[1] << ") " << m << " at " << p << " of "
                                    << n << " part " << q << ": " << rig::hex(r[q]);
                        }
        }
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
        // An angle below the normal range, its head and rest rounded up apart before the sign went on.
        {"zeqsLn_32fc_A24", "up", {{0x1.641ddap+3, -0x1.2ac996p-125}}, 2},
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
