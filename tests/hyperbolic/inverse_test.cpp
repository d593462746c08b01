// asinh, acosh and atanh: special values, domain errors and singularities with their reports, the bounds
// of the series, large-argument and tiny paths, and the directed rounding modes, in which the logarithm's
// head once swallowed tiny arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double dmax = std::numeric_limits<double>::max();
const double snan = from_bits<double>(0x7FF0000000000001);
const double quieted = from_bits<double>(0x7FF8000000000001);
const double qnan_neg = from_bits<double>(0xFFF8000000000123);
const double default_nan = from_bits<double>(0xFFF8000000000000);

const char* const asinh64[] = {"zeqsAsinh_64f_A53", "zeqsAsinh_64f_A50", "zeqsAsinh_64f_A26"};
const char* const acosh64[] = {"zeqsAcosh_64f_A53", "zeqsAcosh_64f_A50", "zeqsAcosh_64f_A26"};
const char* const atanh64[] = {"zeqsAtanh_64f_A53", "zeqsAtanh_64f_A50", "zeqsAtanh_64f_A26"};

// One element's result against a value quoted with the function, within `ulps`.
template <class T>
void expect_near(const char* name, T x, double want, double ulps) {
    T y;
    rig::call(rig::find_export(name), &x, nullptr, &y, nullptr, 1);
    EXPECT_LE(rig::ulp_error(y, __float128(want)), ulps) << name << " of " << rig::hex(x) << " gave " << rig::hex(y);
}

TEST(InverseHyperbolic, DoubleAsinh) {
    const double sub = from_bits<double>(0x0001234567890ABC);
    for (const char* name : asinh64) {
        rig::check_specials<double>(name, {
                                              {0.0, 0.0, 0},
                                              {-0.0, -0.0, 0},
                                              {sub, sub, 0},
                                              {-sub, -sub, 0},
                                              {1e-10, 1e-10, 0},
                                              {inf, inf, 0},
                                              {-inf, -inf, 0},
                                              {snan, quieted, 0, true},
                                              {qnan_neg, qnan_neg, 0, true},
                                              // 2^30 and above: ln(2a), with the core's estimate exact at 1
                                              {0x1p30, 21.487562597358306, 0},
                                          });
        expect_near<double>(name, dmax, 710.4758600739439, 1);
        expect_near<double>(name, -dmax, -710.4758600739439, 1);
        expect_near<double>(name, 0x1p-9, 0.0019531237582386988, 1);
    }
}

TEST(InverseHyperbolic, DoubleAcosh) {
    const double sub = from_bits<double>(0x0001234567890ABC);
    for (const char* name : acosh64) {
        rig::check_specials<double>(name,
                                    {
                                        {1.0, 0.0, 0},
                                        {inf, inf, 0},
                                        {snan, quieted, 0, true},
                                        {qnan_neg, qnan_neg, 0, true},
                                        {0.5, default_nan, 19, true},
                                        {0.0, default_nan, 19, true},
                                        {-0.0, default_nan, 19, true},
                                        {-1.0, default_nan, 19, true},
                                        {-inf, default_nan, 19, true},
                                        {sub, default_nan, 19, true},
                                        {std::nextafter(1.0, 0.0), default_nan, 19, true},
                                    },
                                    2.5);
        expect_near<double>(name, dmax, 710.4758600739439, 1);
    }
    // The first double above 1, on the vector path: within each level's bound.
    expect_near<double>("zeqsAcosh_64f_A53", 1.0000000000000002, 2.1073424255447017e-08, 1);
    expect_near<double>("zeqsAcosh_64f_A50", 1.0000000000000002, 2.1073424255447017e-08, 4);
    expect_near<double>("zeqsAcosh_64f_A26", 1.0000000000000002, 2.1073424255447017e-08, 0x1p27);
}

TEST(InverseHyperbolic, DoubleAtanh) {
    const double sub = from_bits<double>(0x0001234567890ABC);
    for (const char* name : atanh64) {
        rig::check_specials<double>(name, {
                                              {0.0, 0.0, 0},
                                              {-0.0, 0.0, 0},  // x^2 + x
                                              {sub, sub, 0},
                                              {-sub, -sub, 0},
                                              {1e-300, 1e-300, 0},
                                              {std::nextafter(0x1p-970, 0.0), std::nextafter(0x1p-970, 0.0), 0},
                                              {snan, quieted, 0, true},
                                              {1.0, inf, 18},
                                              {-1.0, -inf, 18},
                                              {2.0, default_nan, 19, true},
                                              {-2.0, default_nan, 19, true},
                                              {1.0000000000000002, default_nan, 19, true},
                                              {inf, default_nan, 19, true},
                                              {-inf, default_nan, 19, true},
                                          });
        expect_near<double>(name, 0x1p-970, 0x1p-970, 1);
        expect_near<double>(name, 0.9999999999999999, 18.714973875118524, 4);
        expect_near<double>(name, -0.9999999999999999, -18.714973875118524, 4);
        // The status of the last element reported.
        const rig::Export& e = rig::find_export(name);
        double x[2] = {1.0, 2.0}, y[2];
        rig::HookRecorder hooks;
        EXPECT_EQ(rig::call(e, x, nullptr, y, nullptr, 2), 19);
        std::swap(x[0], x[1]);
        EXPECT_EQ(rig::call(e, x, nullptr, y, nullptr, 2), 18);
        EXPECT_EQ(rig::hook_calls().size(), 4u);
    }
    expect_near<double>("zeqsAtanh_64f_A53", 0.5, 0.5493061443340548, 1);
    expect_near<double>("zeqsAtanh_64f_A26", 0.5, 0.549306144334062, 8);
}

// Odd functions to the bit, on every path.
TEST(InverseHyperbolic, DoubleOddSymmetry) {
    std::vector<double> x;
    for (double v = 1e-300; v < 1e300; v *= 7.3) x.push_back(v);
    for (double v = 1e-3; v < 1.0; v += 0.0137) x.push_back(v);
    std::vector<double> minus(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) minus[i] = -x[i];
    for (const char* name : {"zeqsAsinh_64f_A53", "zeqsAsinh_64f_A50", "zeqsAsinh_64f_A26", "zeqsAtanh_64f_A53",
                             "zeqsAtanh_64f_A50", "zeqsAtanh_64f_A26"}) {
        const rig::Export& e = rig::find_export(name);
        std::vector<double> a(x.size()), b(x.size());
        rig::call(e, x.data(), nullptr, a.data(), nullptr, int(x.size()));
        rig::call(e, minus.data(), nullptr, b.data(), nullptr, int(x.size()));
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!std::isnan(a[i])) {
                ASSERT_EQ(rig::bits(-a[i]), rig::bits(b[i])) << name << " " << x[i];
            }
    }
}

// Every level in every rounding mode keeps close to the function, tiny arguments included.
TEST(InverseHyperbolic, DoubleDirectedRounding) {
    const std::vector<double> as = {1e-300, 1e-100, 1e-20, 1e-10, 1e-5, 0x1p-9, 0.1, 1.0, 3.0, 1e6, 0x1p30, 1e300};
    const std::vector<double> ac = {1.0000000000000002, 1.0 + 1e-10, 1.001, 1.5, 3.0, 1e6, 0x1p30, 1e300};
    const std::vector<double> at = {1e-300, 1e-100, 1e-20, 1e-10, 1e-5, 0.1, 0.5, 0.9, 0.999999};
    const struct {
        const char* const* names;
        __float128 (*f)(__float128);
        const std::vector<double>& x;
    } families[] = {{asinh64, asinhq, as}, {acosh64, acoshq, ac}, {atanh64, atanhq, at}};
    for (const auto& fam : families) {
        for (int level = 0; level < 3; ++level) {
            const rig::Export& e = rig::find_export(fam.names[level]);
            for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
                std::vector<double> y(fam.x.size());
                {
                    rig::ScopedMxcsr env(rig::mxcsr_default | mode);
                    EXPECT_EQ(rig::call(e, fam.x.data(), nullptr, y.data(), nullptr, int(y.size())), 0);
                }
                for (std::size_t i = 0; i < y.size(); ++i) {
                    const double want = double(fam.f(__float128(fam.x[i])));
                    EXPECT_LE(std::fabs(y[i] - want), 1e-8 * std::fabs(want))
                        << fam.names[level] << " mode " << mode << " at " << fam.x[i] << " gave " << y[i];
                }
            }
        }
    }
}

}  // namespace
