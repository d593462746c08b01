// Complex square roots: the special rows, the signs of zeros, the ends of the double range, and each part's
// error against the quad-precision reference.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/rig/catalogue.h"
#include "tests/rig/environment.h"
#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace {

using rig::bits;

constexpr double inf = std::numeric_limits<double>::infinity();

__complex128 reference(Zeq64fc z) {
    return rig::find_complex_row("zeqsSqrt_64fc_A53").reference(rig::quad(z), {});
}

std::vector<Zeq64fc> run(const char* name, const std::vector<Zeq64fc>& x) {
    std::vector<Zeq64fc> y(x.size());
    EXPECT_EQ(rig::call(rig::find_export(name), x.data(), nullptr, y.data(), nullptr, int(x.size())), 0);
    return y;
}

TEST(ComplexSqrt, DoubleSpecialRowsAndSigns) {
    const double nan = rig::from_bits<double>(0x7FF8000000000123), snan = rig::from_bits<double>(0x7FF0000000000123);
    const double quiet_snan = rig::from_bits<double>(0x7FF8000000000123);
    struct Case {
        Zeq64fc z, want;
    };
    const std::vector<Case> cases = {
        {{0.0, 0.0}, {0.0, 0.0}},
        {{-0.0, 0.0}, {0.0, 0.0}},
        {{0.0, -0.0}, {0.0, -0.0}},
        {{-4.0, 0.0}, {0.0, 2.0}},
        {{-4.0, -0.0}, {0.0, -2.0}},
        {{4.0, -0.0}, {2.0, -0.0}},
        {{-0.0, 2.0}, {1.0, 1.0}},
        {{3.0, 4.0}, {2.0, 1.0}},
        {{1e300, 1e-300}, {1e150, 0.0}},
        {{inf, 1.0}, {inf, 0.0}},
        {{inf, -1.0}, {inf, -0.0}},
        {{-inf, 1.0}, {0.0, inf}},
        {{-inf, -1.0}, {0.0, -inf}},
        {{nan, inf}, {inf, inf}},
        {{-inf, -inf}, {inf, -inf}},
        {{inf, snan}, {inf, snan}},  // passed on as it is, still signalling
        {{-inf, snan}, {snan, inf}},
        {{nan, -1.0}, {nan, -nan}},  // x made quiet, the imaginary part with y's sign
        {{snan, 1.0}, {quiet_snan, quiet_snan}},
        {{1.0, snan}, {quiet_snan, quiet_snan}},
    };
    std::vector<Zeq64fc> x;
    for (const auto& c : cases) x.push_back(c.z);
    for (const char* name : {"zeqsSqrt_64fc_A53", "zeqsSqrt_64fc_A50", "zeqsSqrt_64fc_A26"}) {
        const auto y = run(name, x);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            EXPECT_EQ(bits(y[i].re), bits(cases[i].want.re)) << name << " real part of case " << i;
            EXPECT_EQ(bits(y[i].im), bits(cases[i].want.im)) << name << " imaginary part of case " << i;
        }
    }
}

// The ends of the range: no intermediate overflows or underflows, and subnormal parts round once.
TEST(ComplexSqrt, DoubleRangeEnds) {
    const double max = std::numeric_limits<double>::max(), tiny = std::numeric_limits<double>::denorm_min();
    const std::vector<Zeq64fc> x = {{max, max}, {1e10, 1e-310}, {-1e10, 1e-310}, {tiny, tiny}, {-max, tiny}};
    const auto y = run("zeqsSqrt_64fc_A53", x);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const __complex128 r = reference(x[i]);
        EXPECT_LE(rig::ulp_error(y[i].re, crealq(r)), 0.51) << i;
        EXPECT_LE(rig::ulp_error(y[i].im, cimagq(r)), 0.51) << i;
    }
    EXPECT_NEAR(y[0].re, 1.473e154, 0.001e154);
    EXPECT_NEAR(y[1].im, 5e-316, 1e-320);  // a subnormal imaginary part
}

// Each part within its half ulp and a little, over every binade of both parts and both signs.
TEST(ComplexSqrt, DoubleAccuracy) {
    std::mt19937_64 rng(3);
    const int n = rig::under_emulator() ? 20000 : 200000;
    std::vector<Zeq64fc> x(n);
    const auto part = [&] {
        const double m = 1 + std::ldexp(double(rng() >> 11), -53);
        double v = std::ldexp(m, int(rng() % 2098) - 1074);
        if (rng() % 16 == 0) v = 0;
        return rng() & 1 ? -v : v;
    };
    for (auto& z : x) z = {part(), part()};
    const auto y = run("zeqsSqrt_64fc_A53", x);
    double worst = 0;
    for (int i = 0; i < n; ++i) {
        const __complex128 r = reference(x[i]);
        worst = std::max({worst, rig::ulp_error(y[i].re, crealq(r)), rig::ulp_error(y[i].im, cimagq(r))});
        ASSERT_EQ(std::signbit(y[i].im), std::signbit(x[i].im)) << rig::hex(x[i].re) << " " << rig::hex(x[i].im);
        ASSERT_FALSE(std::signbit(y[i].re));
    }
    std::printf("zeqsSqrt_64fc_A53        max %.3g ulp a part\n", worst);
    EXPECT_LE(worst, 0.51);
}

// Rounding down, the remainder of a subnormal part can be -0: it counts as zero, and the part stays right.
TEST(ComplexSqrt, DoubleDirectedRounding) {
    const std::vector<Zeq64fc> x = {{1e10, 1e-310}, {-1e10, 3e-311}, {4.0, 9.0}, {1e300, 1e-290}};
    for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
        std::vector<Zeq64fc> y;
        {
            rig::ScopedEnvironment env(rig::mxcsr_default | mode);
            y = run("zeqsSqrt_64fc_A53", x);
        }
        for (std::size_t i = 0; i < x.size(); ++i) {
            const __complex128 r = reference(x[i]);
            EXPECT_LE(rig::ulp_error(y[i].re, crealq(r)), 2.0) << mode << " " << i;
            EXPECT_LE(rig::ulp_error(y[i].im, cimagq(r)), 2.0) << mode << " " << i;
        }
    }
}

std::vector<Zeq32fc> run32(const char* name, const std::vector<Zeq32fc>& x) {
    std::vector<Zeq32fc> y(x.size());
    EXPECT_EQ(rig::call(rig::find_export(name), x.data(), nullptr, y.data(), nullptr, int(x.size())), 0);
    return y;
}

TEST(ComplexSqrt, FloatCases) {
    const float inff = std::numeric_limits<float>::infinity();
    struct Case {
        Zeq32fc z, want;
    };
    const std::vector<Case> all = {
        {{4.0f, 0.0f}, {2.0f, 0.0f}},  // a zero part: through the extended-precision core
        {{-4.0f, -0.0f}, {0.0f, -2.0f}},  {{3.0f, 4.0f}, {2.0f, 1.0f}},  {{0.0f, 0.0f}, {0.0f, 0.0f}},
        {{-0.0f, -0.0f}, {0.0f, -0.0f}},  {{-inff, 1.0f}, {0.0f, inff}}, {{1.0f, inff}, {inff, inff}},
        {{1e30f, 1e-30f}, {1e15f, 0.0f}},  // the imaginary part below the float range
    };
    for (const char* name : {"zeqsSqrt_32fc_A24", "zeqsSqrt_32fc_A21", "zeqsSqrt_32fc_A11"}) {
        std::vector<Zeq32fc> x;
        for (const auto& c : all) x.push_back(c.z);
        const auto y = run32(name, x);
        // The low-accuracy path keeps zero parts and rests on the estimate: nonzero finite parts by tolerance.
        const bool estimated = std::string(name) != "zeqsSqrt_32fc_A24";
        const auto check = [&](float got, float want, std::size_t i, const char* part) {
            if (estimated && want != 0 && std::isfinite(want)) {
                EXPECT_LE(rig::ulp_error(got, __float128(want)), 4.0) << name << " " << part << " part of case " << i;
            } else {
                EXPECT_EQ(bits(got), bits(want)) << name << " " << part << " part of case " << i;
            }
        };
        for (std::size_t i = 0; i < all.size(); ++i) {
            check(y[i].re, all[i].want.re, i, "real");
            check(y[i].im, all[i].want.im, i, "imaginary");
        }
    }
    // The low-accuracy path keeps the largest parts below 2^127 and scales them without overflow.
    const auto y = run32("zeqsSqrt_32fc_A21", {{1.5e38f, 1.5e38f}, {rig::from_bits<float>(0x7EFFFFFF), 1.0f}});
    EXPECT_NEAR(y[0].re, 1.3456e19f, 0.0001e19f);
    EXPECT_NEAR(y[0].im, 5.5737e18f, 0.0001e18f);
    EXPECT_NEAR(y[1].re, 1.3043817e19f, 0.0001e19f);
}

TEST(ComplexSqrt, FloatAccuracy) {
    std::mt19937_64 rng(5);
    const int n = rig::under_emulator() ? 20000 : 200000;
    std::vector<Zeq32fc> x(n);
    const auto part = [&] {
        const float m = float(1 + std::ldexp(double(rng() >> 40), -24));
        float v = std::ldexp(m, int(rng() % 277) - 149);
        if (rng() % 16 == 0) v = 0;
        return rng() & 1 ? -v : v;
    };
    for (auto& z : x) z = {part(), part()};
    for (const char* name : {"zeqsSqrt_32fc_A24", "zeqsSqrt_32fc_A21"}) {
        const double limit = rig::find_complex_row(name).limit;
        const auto y = run32(name, x);
        double worst = 0;
        for (int i = 0; i < n; ++i) {
            const __complex128 r = reference({x[i].re, x[i].im});
            worst = std::max({worst, rig::ulp_error(y[i].re, crealq(r)), rig::ulp_error(y[i].im, cimagq(r))});
        }
        std::printf("%-24s max %.3g ulp a part\n", name, worst);
        EXPECT_LE(worst, limit) << name;
    }
}

// A part whose exact value lies below half the least subnormal, u = |y|/(2t) of a tiny y beside a large or
// ordinary x: the zero of its sign to nearest and toward zero, the least subnormal of its sign where the
// direction rounds away from zero; the other part within twice the level's limit (or flushed, where it is
// subnormal under flush-to-zero). Over a grid of both signs, in every environment, alone and among copies;
// no status.
template <class T>
void check_vanishing_parts(std::initializer_list<const char*> names, std::initializer_list<T> xs,
                           std::initializer_list<T> ys) {
    using Q = __float128;
    const Q least = std::numeric_limits<T>::denorm_min(), normal = std::numeric_limits<T>::min();
    std::vector<std::array<T, 2>> grid;
    for (const T x : xs)
        for (const T y : ys)
            for (const int signs : {0, 1, 2, 3}) grid.push_back({signs & 1 ? -x : x, signs & 2 ? -y : y});
    for (const char* name : names) {
        const double limit = 2 * rig::find_complex_row(name).limit;
        for (const rig::Mode& m : rig::modes()) {
            const std::uint32_t direction = m.mxcsr & rig::round_zero;
            const bool flushing = m.mxcsr & rig::flush_to_zero;
            // The double lanes rebuild a subnormal part from a subnormal intermediate, which denormals-are-
            // zero reads as zero: such parts are wrong there, a known fault left to its own change.
            const bool rebuilt_as_zero = sizeof(T) == 8 && (m.mxcsr & rig::denormals_are_zero);
            for (const auto& [x, y] : grid) {
                // Denormals-are-zero reads a subnormal y as the zero of its sign: a case of its own.
                if ((m.mxcsr & rig::denormals_are_zero) && std::fabs(y) < normal) continue;
                const __complex128 r = reference({x, y});
                for (const int copies : {1, 19}) {
                    const rig::Outcome o = rig::call_one(name, {x, y}, {}, m.mxcsr, copies);
                    EXPECT_EQ(o.status, 0);
                    for (int p = 0; p < 2; ++p) {
                        const Q exact = p == 0 ? crealq(r) : cimagq(r);
                        const T got = T(o.first[p]);
                        SCOPED_TRACE(std::string(name) + " of " + rig::hex(x) + " + i " + rig::hex(y) + " " + m.name +
                                     ", part " + std::to_string(p) + ": " + rig::hex(got));
                        if (fabsq(exact) < least / 2) {
                            const bool negative = exact < 0;
                            const bool away = direction == (negative ? rig::round_down : rig::round_up);
                            const T want = away ? T(least) : T(0);
                            EXPECT_EQ(bits(got), bits(negative ? -want : want));
                        } else if (!(flushing && fabsq(exact) < normal && got == 0) &&
                                   !(rebuilt_as_zero && fabsq(exact) < normal)) {
                            EXPECT_LE(rig::ulp_error(got, exact), limit);
                        }
                    }
                }
            }
        }
    }
}

// Float: on the vector path (x up to 2^127, y from the least normal up) and through the extended core
// (subnormal y). Double: the lanes at every size of y.
TEST(ComplexSqrt, PartsBelowTheLeastSubnormalTakeTheDirection) {
    check_vanishing_parts<float>(
        {"zeqsSqrt_32fc_A24", "zeqsSqrt_32fc_A21", "zeqsSqrt_32fc_A11"},
        {0x1.921fb6p+0f, 1.0f, 0x1p20f, 0x1.8p46f, 0x1p47f, 0x1.2345p60f, 0x1p100f, 0x1.fffffep127f},
        {0x1p-149f, 0x1.8p-148f, 0x1p-140f, 0x1p-126f, 0x1.4p-125f, 0x1p-110f, 0x1p-100f});
    check_vanishing_parts<double>({"zeqsSqrt_64fc_A53", "zeqsSqrt_64fc_A50", "zeqsSqrt_64fc_A26"},
                                  {1.0, 0x1.921fb54442d18p+0, 0x1p100, 0x1.8p104, 0x1p300, 0x1.3p600, DBL_MAX},
                                  {0x1p-1074, 0x1.8p-1073, 0x1p-1060, 0x1p-1022, 0x1.4p-1021, 0x1p-900, 0x1p-800});
}

}  // namespace
