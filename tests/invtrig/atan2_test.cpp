// atan2: the rules for zeros, infinities and NaNs at every level, the scalar procedure's main method on
// the pairs that are special only by their size, results pinned where no estimate enters them, and
// denormals-are-zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace {

using rig::from_bits;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

template <class T>
struct Pair {
    T y, x, want;  // compared bit for bit; any NaN matches a NaN
};

// Each pair alone and as element 5 of 11 ordinary pairs: the result, status 0 and no hook call.
template <class T>
void check_pairs(const std::string& name, const std::vector<Pair<T>>& cases) {
    const rig::Export& e = rig::find_export(name);
    for (const auto& c : cases) {
        SCOPED_TRACE(name + " of " + rig::hex(c.y) + ", " + rig::hex(c.x));
        for (const int len : {1, 11}) {
            const int at = len == 1 ? 0 : 5;
            const std::size_t n = std::size_t(len);
            std::vector<T> y(n, T(0.5)), x(n, T(0.75)), r(n);
            y[std::size_t(at)] = c.y;
            x[std::size_t(at)] = c.x;
            rig::HookRecorder hooks;
            EXPECT_EQ(rig::call(e, y.data(), x.data(), r.data(), nullptr, len), 0);
            EXPECT_TRUE(rig::hook_calls().empty());
            const T got = r[std::size_t(at)];
            if (c.want != c.want)
                EXPECT_TRUE(got != got) << rig::hex(got);
            else
                EXPECT_EQ(rig::hex(got), rig::hex(c.want));
        }
    }
}

const char* const doubles[] = {"zeqsAtan2_64f_A53", "zeqsAtan2_64f_A50", "zeqsAtan2_64f_A26"};
const char* const floats[] = {"zeqsAtan2_32f_A24", "zeqsAtan2_32f_A21", "zeqsAtan2_32f_A11"};

TEST(Atan2, ZerosInfinitiesAndNaNs) {
    const double pi = from_bits<double>(0x400921FB54442D18), pi_2 = from_bits<double>(0x3FF921FB54442D18);
    const double pi_4 = from_bits<double>(0x3FE921FB54442D18), pi3_4 = from_bits<double>(0x4002D97C7F3321D2);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Pair<double>> d = {
        {0.0, 1.0, 0.0},
        {-0.0, 1.0, -0.0},
        {0.0, -1.0, pi},
        {-0.0, -1.0, -pi},
        {0.0, 0.0, 0.0},
        {-0.0, 0.0, -0.0},
        {0.0, -0.0, pi},
        {-0.0, -0.0, -pi},
        {1.0, 0.0, pi_2},
        {-1.0, -0.0, -pi_2},
        {inf, 1.0, pi_2},
        {-inf, -1.0, -pi_2},
        {inf, inf, pi_4},
        {inf, -inf, pi3_4},
        {-inf, -inf, -pi3_4},
        {1.0, inf, 0.0},
        {-1.0, inf, -0.0},
        {-1.0, -inf, -pi},
        {nan, 1.0, nan},
        {1.0, nan, nan},
        {inf, nan, nan},
        // Extreme ratios, decided without the table.
        {1e-300, 1e300, 0.0},
        {-1e-300, 1e300, -0.0},
        {-1e-300, -1e300, -pi},
        {1e300, 1e-300, pi_2},
        {from_bits<double>(1), 1.0, from_bits<double>(1)},
    };
    for (const char* name : doubles) check_pairs(name, d);

    const float pif = from_bits<float>(0x40490FDB), pi_2f = from_bits<float>(0x3FC90FDB);
    const float pi_4f = from_bits<float>(0x3F490FDB), pi3_4f = from_bits<float>(0x4016CBE4);
    const float nanf = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Pair<float>> f = {
        {0.0f, 1.0f, 0.0f},      {-0.0f, 0.0f, -0.0f},  {0.0f, -0.0f, pif},
        {-0.0f, -0.0f, -pif},    {-0.0f, -1.0f, -pif},  {1.0f, 0.0f, pi_2f},
        {-1.0f, -0.0f, -pi_2f},  {inff, 5.0f, pi_2f},   {inff, inff, pi_4f},
        {-inff, -inff, -pi3_4f}, {1.0f, inff, 0.0f},    {-1.0f, inff, -0.0f},
        {-1.0f, -inff, -pif},    {nanf, 1.0f, nanf},    {1.0f, nanf, nanf},
        {1e-40f, 1.0f, 1e-40f},  // the subnormal quotient, rounded once
        {1e-40f, -1.0f, pif},    {1.0f, 1e-40f, pi_2f}, {3e38f, 1e-30f, pi_2f},
    };
    for (const char* name : floats) check_pairs(name, f);
}

// Pairs whose operands are both tiny or both huge go to the handler whatever their ratio: its main method
// (the table from the ratio 1/8 up, the series below) is as accurate as the high-accuracy kernels.
template <class T>
void handler_sweep(const char* name, int tiny_exponent, int huge_exponent) {
    std::vector<T> y, x;
    std::mt19937_64 rng(3);
    for (const int e : {tiny_exponent, huge_exponent})
        for (int k = -60; k <= 60; ++k)
            for (int i = 0; i < 20; ++i) {
                const T m = T(1 + std::ldexp(double(rng() >> 11), -53)),
                        n = T(1 + std::ldexp(double(rng() >> 11), -53));
                const T sy = (i & 1) ? T(-1) : T(1), sx = (i & 2) ? T(-1) : T(1);
                y.push_back(sy * std::ldexp(m, e + k / 2));
                x.push_back(sx * std::ldexp(n, e - (k - k / 2)));
            }
    std::vector<T> r(y.size());
    ASSERT_EQ(rig::call(rig::find_export(name), y.data(), x.data(), r.data(), nullptr, int(y.size())), 0);
    double worst = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        const double err = rig::ulp_error(r[i], atan2q(__float128(y[i]), __float128(x[i])));
        if (err > worst) worst = err, at = i;
    }
    EXPECT_LE(worst, 1.0) << name << " at " << rig::hex(y[at]) << ", " << rig::hex(x[at]);
}

TEST(Atan2, HandlersMainMethod) {
    for (const char* name : doubles) handler_sweep<double>(name, -1040, 1000);
    for (const char* name : floats) handler_sweep<float>(name, -140, 124);
}

// Results that no estimate reaches: the numerator is zero on the centres of the high-accuracy intervals,
// and the low-accuracy kernels divide.
TEST(Atan2, Pinned) {
    check_pairs<double>("zeqsAtan2_64f_A53", {{1.0, 1.0, from_bits<double>(0x3FE921FB54442D18)},
                                              {-1.0, -1.0, from_bits<double>(0xC002D97C7F3321D2)}});
    check_pairs<double>("zeqsAtan2_64f_A50", {{1.0, 1.0, from_bits<double>(0x3FE921FB54442D18)},
                                              {-1.0, -1.0, from_bits<double>(0xC002D97C7F3321D2)}});
    check_pairs<float>("zeqsAtan2_32f_A24", {{1.0f, 1.0f, from_bits<float>(0x3F490FDB)},
                                             {1.0f, 2.0f, from_bits<float>(0x3EED6338)},
                                             {2.0f, 1.0f, 1.10714877f},
                                             {1.0f, -1.0f, 2.3561945f}});
    // One ulp above pi/4.
    check_pairs<float>("zeqsAtan2_32f_A21", {{1.0f, 1.0f, 0.785398245f}, {1.0f, -1.0f, 2.3561945f}});
    // Enhanced performance: a tiny ratio leaves the base exact.
    check_pairs<float>("zeqsAtan2_32f_A11", {{0x1p-100f, -1.0f, from_bits<float>(0x40490FDB)},
                                             {-0x1p-100f, -1.0f, from_bits<float>(0xC0490FDB)},
                                             {1.0f, 0x1p-100f, from_bits<float>(0x3FC90FDB)}});
    const rig::Export& ep = rig::find_export("zeqsAtan2_32f_A11");
    float y[3] = {1.0f, 1.0f, -1.0f}, x[3] = {1.0f, -1.0f, -1.0f}, r[3];
    EXPECT_EQ(rig::call(ep, y, x, r, nullptr, 3), 0);
    EXPECT_NEAR(r[0], 0.785316, 1e-5);
    EXPECT_NEAR(r[1], 2.356277, 1e-5);
    EXPECT_NEAR(r[2], -2.356277, 1e-5);
}

// Under denormals-are-zero the subnormal operands read as zeros: the zero rules apply, and every result is
// an angle.
TEST(Atan2, DenormalsAreZero) {
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::denormals_are_zero | rig::flush_to_zero);
    const double sub = from_bits<double>(0x000FFFFFFFFFFFFF);
    for (const char* name : doubles) {
        double y[6] = {sub, -sub, sub, 1.0, sub, 0x1p-1000}, x[6] = {sub, -sub, -1.0, sub, 0x1p-1060, -sub}, r[6];
        EXPECT_EQ(rig::call(rig::find_export(name), y, x, r, nullptr, 6), 0);
        for (const double v : r) EXPECT_TRUE(std::fabs(v) <= 3.1415926535897936) << name << " " << v;
    }
    const float subf = from_bits<float>(0x007FFFFF);
    for (const char* name : floats) {
        float y[4] = {subf, -subf, subf, 1.0f}, x[4] = {subf, -subf, -1.0f, subf}, r[4];
        EXPECT_EQ(rig::call(rig::find_export(name), y, x, r, nullptr, 4), 0);
        for (const float v : r) EXPECT_TRUE(std::fabs(v) <= 3.1415928f) << name << " " << v;
    }
}

}  // namespace
