// sinh and cosh: special values and statuses at every level, the handlers' bounds, results that the
// description quotes to the bit, the forms of the double high-accuracy sinh, and the directed rounding
// modes, in which the reductions once went one step off.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();
const double nan64 = from_bits<double>(0x7FF4000000000001);  // signalling
const float nan32 = from_bits<float>(0x7FA00001);            // signalling
// For large x both functions equal e^x / 2 to double precision, and at 1025 ln2 that is 2^1024,
// just past the largest double.
const double top64 = 710.475860073944;                       // 1025 ln2 rounded: the first overflow
// The float counterpart is 129 ln2, where e^x / 2 reaches 2^128.
const float top32 = from_bits<float>(0x42B2D4FD);            // 89.4159927: the first overflow

const char* const sinh64[] = {"zeqsSinh_64f_A53", "zeqsSinh_64f_A50", "zeqsSinh_64f_A26"};
const char* const cosh64[] = {"zeqsCosh_64f_A53", "zeqsCosh_64f_A50", "zeqsCosh_64f_A26"};
const char* const sinh32[] = {"zeqsSinh_32f_A24", "zeqsSinh_32f_A21", "zeqsSinh_32f_A11"};
const char* const cosh32[] = {"zeqsCosh_32f_A24", "zeqsCosh_32f_A21", "zeqsCosh_32f_A11"};

TEST(SinhCosh, DoubleSpecialValuesAndStatuses) {
    // below is the last double with a finite result. Together with top64 it pins the overflow
    // bound to a single step: status 0 on one side, 12 on the other.
    const double sub = from_bits<double>(0x000FEDCBA9876543), below = std::nextafter(top64, 0.0);
    for (const char* name : sinh64) {
        // Overflow gives an infinity with the sign of the argument and status 12, while an
        // infinite argument gives the same infinity with status 0. The NaN row carries no fourth
        // value and so does not pin the NaN's bits: A53 passes it although its exact NaN, checked
        // at the end of this test, is a different one.
        rig::check_specials<double>(name, {
                                              {0.0, 0.0, 0},
                                              {-0.0, -0.0, 0},
                                              {sub, sub, 0},
                                              {-sub, -sub, 0},
                                              {inf, inf, 0},
                                              {-inf, -inf, 0},
                                              {nan64, nan64, 0},
                                              {top64, inf, 12},
                                              {-top64, -inf, 12},
                                              {-800.0, -inf, 12},
                                              {1e300, inf, 12},
                                          });
        const rig::Export& e = rig::find_export(name);
        // These arguments are close to overflow but must still return finite results and status 0.
        // Above 1024 ln2 = 709.78 e^x alone overflows although e^x / 2 does not, so for below the
        // halving has to be part of the scaling.
        for (const double x : {707.7001953125, std::nextafter(707.7001953125, 0.0), below, -below, 708.0}) {
            double y;
            EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0) << name << " " << x;
            EXPECT_LE(rig::ulp_error(y, sinhq(x)), 4.0) << name << " " << x;
        }
    }
    for (const char* name : cosh64) {
        // cosh is even, so both signs give the same positive result, overflow included. For a
        // subnormal, x^2 / 2 is far below the last bit of 1 and the result is exactly 1.
        rig::check_specials<double>(name, {
                                              {0.0, 1.0, 0},
                                              {-0.0, 1.0, 0},
                                              {sub, 1.0, 0},
                                              {inf, inf, 0},
                                              {-inf, inf, 0},
                                              {nan64, nan64, 0},
                                              {top64, inf, 12},
                                              {-top64, inf, 12},
                                              {-800.0, inf, 12},
                                          });
        const rig::Export& e = rig::find_export(name);
        for (const double x : {707.7001953125, std::nextafter(707.7001953125, 0.0), below, -below, 708.0}) {
            double y;
            EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0) << name << " " << x;
            EXPECT_LE(rig::ulp_error(y, coshq(x)), 4.0) << name << " " << x;
        }
    }
    // The high-accuracy sinh gives every NaN as the NaN with all bits set.
    rig::check_specials<double>("zeqsSinh_64f_A53", {{nan64, from_bits<double>(0xFFFFFFFFFFFFFFFF), 0, true},
                                                     {-std::nan(""), from_bits<double>(0xFFFFFFFFFFFFFFFF), 0, true}});
}

TEST(SinhCosh, FloatSpecialValuesAndStatuses) {
    const float sub = from_bits<float>(0x00345678), below = std::nextafter(top32, 0.0f);
    for (const char* name : sinh32) {
        // A vector and not a braced list, because the subnormal row is added only for the levels
        // that return tiny arguments unchanged.
        std::vector<Special<float>> cases = {
            {0.0f, 0.0f, 0},   {-0.0f, -0.0f, 0},   {inff, inff, 0},   {-inff, -inff, 0},    {nan32, nan32, 0},
            {top32, inff, 12}, {-top32, -inff, 12}, {1e30f, inff, 12}, {-100.0f, -inff, 12},
        };
        // Near zero the enhanced-performance sinh is 0.99993569 x.
        if (std::strcmp(name, "zeqsSinh_32f_A11") != 0) cases.push_back({sub, sub, 0});
        rig::check_specials(name, cases);
        const rig::Export& e = rig::find_export(name);
        // Between 128 ln2 = 88.72 and top32, e^x exceeds the float range while the result still
        // fits. -88.75 and both signs of below lie there, so they fail if the exponential is
        // formed before it is halved.
        for (const float x : {87.33653259277344f, std::nextafter(87.33653259277344f, 100.0f), 88.701171875f,
                              std::nextafter(88.701171875f, 100.0f), below, -below, -88.75f}) {
            float y;
            EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0) << name << " " << x;
            EXPECT_LE(rig::ulp_error(y, sinhq(x)), 4.0) << name << " " << x;
        }
    }
    for (const char* name : cosh32) {
        rig::check_specials<float>(name, {
                                             {0.0f, 1.0f, 0},
                                             {-0.0f, 1.0f, 0},
                                             {sub, 1.0f, 0},
                                             {inff, inff, 0},
                                             {-inff, inff, 0},
                                             {nan32, nan32, 0},
                                             {top32, inff, 12},
                                             {-top32, inff, 12},
                                             {-1e30f, inff, 12},
                                         });
        const rig::Export& e = rig::find_export(name);
        for (const float x : {87.33653259277344f, std::nextafter(87.33653259277344f, 100.0f), 88.701171875f,
                              std::nextafter(88.701171875f, 100.0f), below, -below}) {
            float y;
            EXPECT_EQ(rig::call(e, &x, nullptr, &y, nullptr, 1), 0) << name << " " << x;
            EXPECT_LE(rig::ulp_error(y, coshq(x)), 4.0) << name << " " << x;
        }
    }
}

// Results quoted with the description, which fix the order of the operations.
TEST(SinhCosh, QuotedResults) {
    // The zero in the third column is the status. One step of an argument near 710 is 2^-43 and
    // moves the result by about 1024 ulps, so exact bits just below overflow leave no room for a
    // different reduction. 0x7FEFFFFFFFFFFD3B is 708 steps under the largest double.
    rig::check_specials<double>("zeqsSinh_64f_A53",
                                {
                                    // the first magnitude recomputed from N past the table's reach
                                    {708.4018337446123, from_bits<double>(0x7FC0163DA9FB3482), 0},
                                    // just below overflow, through the two-step scale
                                    {std::nextafter(top64, 0.0), from_bits<double>(0x7FEFFFFFFFFFFD3B), 0},
                                });
    // These bits belong to this level's approximation and are not the rounded sinh(1) =
    // 1.17520119. They lie about 184 float ulps above it, so a more accurate kernel would fail
    // here.
    rig::check_specials<float>("zeqsSinh_32f_A11", {
                                                       {1.0f, from_bits<float>(0x3F966DB6), 0},  // 1.17522311
                                                       {-1.0f, from_bits<float>(0xBF966DB6), 0},
                                                   });
    // sinh of EP float near zero: 0.99993569 x, rounded.
    const rig::Export& e = rig::find_export("zeqsSinh_32f_A11");
    const float x = 1e-30f;
    float y;
    rig::call(e, &x, nullptr, &y, nullptr, 1);
    // The constant is 1 - 1079 / 2^24 = 0.99993569. Equality is meant exactly: the routine's
    // result must be the single rounded product.
    EXPECT_EQ(y, x * from_bits<float>(0x3F7FFBC9));
}

// The error hook gets the element's index and the name text of the SSE2 kernel; in place, the statuses
// come from the operands as loaded.
TEST(SinhCosh, DoubleHighAccuracySinhReports) {
    const rig::Export& e = rig::find_export("zeqsSinh_64f_A53");
    // Eleven elements make two blocks of four and a tail of three, so the two overflows at 2 and 9
    // come from different code paths. 709 at index 5 is finite and must not add a third report.
    std::vector<double> x(11, 0.5), y(11);
    x[2] = 720.0;   // in a block of four
    x[9] = -top64;  // in the one-at-a-time tail
    x[5] = 709.0;   // recomputed, no report
    for (const bool in_place : {false, true}) {
        // A fresh copy for each pass, because the in-place call overwrites its arguments. If the
        // status were worked out from memory after the result was stored, element 2 would already
        // read as infinity, which counts as a valid argument with status 0, and its report would
        // be lost.
        std::vector<double> io = x;
        rig::HookRecorder hooks;
        EXPECT_EQ(rig::call(e, io.data(), nullptr, in_place ? io.data() : y.data(), nullptr, 11), 12);
        const std::vector<double>& out = in_place ? io : y;
        ASSERT_EQ(rig::hook_calls().size(), 2u);
        EXPECT_EQ(rig::hook_calls()[0].index, 2);
        EXPECT_EQ(rig::hook_calls()[1].index, 9);
        EXPECT_STREQ(static_cast<const char*>(rig::hook_calls()[0].name), "vdSinh");
        EXPECT_EQ(out[2], inf);
        EXPECT_EQ(out[9], -inf);
        EXPECT_LE(rig::ulp_error(out[5], sinhq(709.0)), 1.0);
    }
}

// Every level in every rounding mode, over magnitudes from the tiny to the overflow bound: the results
// stay close and keep their statuses.
template <class T>
void check_directed(const char* name, __float128 (*f)(__float128), const std::vector<T>& xs, double tolerance) {
    const rig::Export& e = rig::find_export(name);
    for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
        std::vector<T> y(xs.size());
        {
            rig::ScopedEnvironment env(rig::mxcsr_default | mode);
            // Status 0 is required for the whole array, so every argument passed in must stay
            // strictly inside the overflow bound, in whichever direction the mode rounds.
            EXPECT_EQ(rig::call(e, xs.data(), nullptr, y.data(), nullptr, int(xs.size())), 0) << name;
        }
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double want = double(f(__float128(xs[i])));
            // A result that wrongly became infinite or NaN fails this comparison too, so a finite
            // argument that spills over near the bound is caught here even if its status was 0.
            EXPECT_LE(std::fabs(double(y[i]) - want), tolerance * std::fabs(want))
                << name << " mode " << mode << " at " << rig::hex(xs[i]) << " gave " << rig::hex(y[i]);
        }
    }
}

TEST(SinhCosh, DirectedRounding) {
    std::vector<double> x64 = {1e-300, 1e-10, 0.01, 0.03, 0.2474665641784668, 0.5, 1.0, 3.0, 20.0, 100.0, 707.0};
    // Steps of 1/16 are exact in binary, giving 40 arguments from 708 to 710.4375, all below the
    // overflow bound.
    for (double x = 708.0; x < top64; x += 0.0625) x64.push_back(x);
    for (const double x : {708.4018337446123, 710.47044486159575})
        for (const double v : rig::neighbours(x, 3)) x64.push_back(v);
    // Walks through every double in the last 4.4e-11 before overflow. They are 1.14e-13 apart, so
    // this adds close to 390 arguments where a scale that is one step off would overflow.
    for (double x = std::nextafter(top64, 0.0); x > 710.4758600739; x = std::nextafter(x, 0.0)) x64.push_back(x);
    // The size is fixed before the loop because each push_back makes the vector longer. Testing
    // against x64.size() directly would never end.
    const std::size_t n64 = x64.size();
    for (std::size_t i = 0; i < n64; ++i) x64.push_back(-x64[i]);
    // 1e-38 is below the smallest normal float, 1.18e-38, so the subnormal range is covered too.
    // 89.4 stays just under the first overflow at 89.416.
    std::vector<float> x32 = {1e-38f, 1e-10f, 0.01f, 0.5f, 1.0f, 3.0f, 11.0f, 11.2f, 50.0f, 87.3f, 88.7f, 89.0f, 89.4f};
    const std::size_t n32 = x32.size();
    for (std::size_t i = 0; i < n32; ++i) x32.push_back(-x32[i]);
    for (const char* name : {"zeqsSinh_64f_A53", "zeqsSinh_64f_A50"}) check_directed(name, sinhq, x64, 1e-13);
    for (const char* name : {"zeqsCosh_64f_A53", "zeqsCosh_64f_A50"}) check_directed(name, coshq, x64, 1e-13);
    for (const char* name : {"zeqsSinh_32f_A24", "zeqsSinh_32f_A21"}) check_directed(name, sinhq, x32, 1e-6);
    for (const char* name : {"zeqsCosh_32f_A24", "zeqsCosh_32f_A21"}) check_directed(name, coshq, x32, 1e-6);
    // The tolerance has to admit this level's factor of 0.99993569 near zero, a relative error of
    // 6.4e-5, so 1e-6 could not be used.
    check_directed("zeqsSinh_32f_A11", sinhq, x32, 2e-4);
    check_directed("zeqsCosh_32f_A11", coshq, x32, 2e-4);
}

}  // namespace
