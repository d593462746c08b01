// Rounding to integral values and Modf: the edge cases of each direction, halfway cases, the caller's
// rounding direction, the inexact flag, and the split into two destinations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;

constexpr double inf = std::numeric_limits<double>::infinity();

struct Case {
    double x, floor, ceil, trunc, round;
};

// Each case in both types, alone and among other elements (check_specials).
TEST(Rounding, EdgeCases) {
    const double big = 4503599627370497.0;  // 2^52 + 1: integral, unchanged
    const Case cases[] = {
        {-0.5, -1, -0.0, -0.0, -1},
        {0.5, 0, 1, 0, 1},
        {1.5, 1, 2, 1, 2},
        {2.5, 2, 3, 2, 3},
        {-2.5, -3, -2, -2, -3},
        {-0.4, -1, -0.0, -0.0, -0.0},
        {-0.0, -0.0, -0.0, -0.0, -0.0},
        {inf, inf, inf, inf, inf},
        {-inf, -inf, -inf, -inf, -inf},
        {big, big, big, big, big},
        {-7.0, -7, -7, -7, -7},
        {0.49999999999999994, 0, 1, 0, 0},  // its magnitude less its rounding is not one half
    };
    const struct {
        const char* name;
        double Case::*field;
    } functions[] = {{"Floor", &Case::floor}, {"Ceil", &Case::ceil}, {"Trunc", &Case::trunc}, {"Round", &Case::round}};
    for (const auto& f : functions) {
        std::vector<rig::Special<double>> d;
        std::vector<rig::Special<float>> s;
        for (const Case& c : cases) {
            d.push_back({c.x, c.*f.field, 0});
            if (float(c.x) == c.x) s.push_back({float(c.x), float(c.*f.field), 0});
        }
        rig::check_specials(std::string("zeqs") + f.name + "_64f", d);
        rig::check_specials(std::string("zeqs") + f.name + "_32f", s);
    }
    // The largest float below one half, and magnitudes from 2^23 on.
    rig::check_specials<float>("zeqsRound_32f", {{0.49999997f, 0.0f, 0}, {8388609.0f, 8388609.0f, 0}});
    // A NaN comes out quiet; Round keeps its sign.
    rig::check_specials<float>("zeqsRound_32f",
                               {{from_bits<float>(0xFF800001), from_bits<float>(0xFFC00001), 0, true}});
    rig::check_specials<double>(
        "zeqsFloor_64f", {{from_bits<double>(0x7FF0000000000002), from_bits<double>(0x7FF8000000000002), 0, true}});
}

// Rint and NearbyInt round in the caller's direction; only Rint raises inexact.
TEST(Rounding, TheCallersDirection) {
    const struct {
        std::uint32_t mode;
        double want;
    } modes[] = {{0, 2.0}, {rig::round_up, 3.0}, {rig::round_zero, 2.0}, {rig::round_down, 2.0}};
    for (const auto& m : modes) {
        for (const char* name : {"zeqsRint_64f", "zeqsNearbyInt_64f", "zeqsRint_32f", "zeqsNearbyInt_32f"}) {
            const rig::Export& e = rig::find_export(name);
            const bool single = e.in == rig::Elem::r32;
            for (const int n : {1, 20}) {
                std::vector<double> x(static_cast<std::size_t>(n), 2.5), y(x.size());
                std::vector<float> xf(x.size(), 2.5f), yf(x.size());
                std::uint32_t after;
                {
                    rig::ScopedEnvironment env(rig::mxcsr_default | m.mode);
                    rig::call(e, single ? (void*)xf.data() : x.data(), nullptr, single ? (void*)yf.data() : y.data(),
                              nullptr, n);
                    after = rig::get_mxcsr();
                }
                EXPECT_EQ(single ? double(yf[x.size() - 1]) : y[x.size() - 1], m.want) << name << std::hex << m.mode;
                EXPECT_EQ((after & 0x20) != 0, std::string(name).find("Rint") != std::string::npos) << name;
            }
        }
    }
}

// The idle lanes of a masked vector hold a live element, so integral input leaves inexact clear in every
// function; NearbyInt never sets it, and a caller with an unmasked exception gets its register back exactly.
TEST(Rounding, InexactFlag) {
    std::vector<double> x(5, 3.0), y(5);
    for (const char* name : {"zeqsFloor_64f", "zeqsCeil_64f", "zeqsTrunc_64f", "zeqsRound_64f", "zeqsRint_64f",
                             "zeqsNearbyInt_64f", "zeqsFloor_32f", "zeqsRound_32f", "zeqsRint_32f"}) {
        const rig::Export& e = rig::find_export(name);
        std::vector<float> xf(5, 3.0f), yf(5);
        const bool single = e.in == rig::Elem::r32;
        rig::ScopedEnvironment env(rig::mxcsr_default);
        rig::call(e, single ? (const void*)xf.data() : x.data(), nullptr, single ? (void*)yf.data() : y.data(), nullptr,
                  5);
        EXPECT_EQ(rig::get_mxcsr() & 0x3F, 0u) << name;
    }
    {
        const std::uint32_t caller = (rig::mxcsr_default & ~0x1000u) | 0x01;  // inexact unmasked, invalid set
        rig::ScopedEnvironment env(caller);
        std::vector<double> v(5, 2.5);
        zeqsFloor_64f(v.data(), y.data(), 5);
        EXPECT_EQ(rig::get_mxcsr(), caller);
    }
}

TEST(Modf, SplitsWithTheSignOfX) {
    const double nan = from_bits<double>(0x7FF0000000000005);
    const struct {
        double x, integral, fraction;
    } cases[] = {
        {2.75, 2, 0.75},
        {-2.75, -2, -0.75},
        {0.5, 0, 0.5},
        {-0.5, -0.0, -0.5},
        {3, 3, 0.0},
        {-3, -3, -0.0},
        {-0.0, -0.0, -0.0},
        {0.0, 0.0, 0.0},
        {inf, inf, 0.0},
        {-inf, -inf, -0.0},
        {4503599627370497.0, 4503599627370497.0, 0.0},
        {-1e300, -1e300, -0.0},
    };
    for (const bool single : {false, true}) {
        const rig::Export& e = rig::find_export(single ? "zeqsModf_32f" : "zeqsModf_64f");
        for (const auto& c : cases) {
            if (single && float(c.x) != c.x && !std::isinf(c.x)) continue;
            for (const int n : {1, 13}) {
                const std::size_t at = std::size_t(n / 2);
                std::vector<double> x(static_cast<std::size_t>(n), 1.25), t(x.size()), f(x.size());
                std::vector<float> xf(x.size(), 1.25f), tf(x.size()), ff(x.size());
                x[at] = c.x;
                xf[at] = float(c.x);
                const ZeqStatus st = single ? rig::call(e, xf.data(), nullptr, tf.data(), ff.data(), n)
                                            : rig::call(e, x.data(), nullptr, t.data(), f.data(), n);
                EXPECT_EQ(st, 0);
                if (single) {
                    EXPECT_EQ(rig::hex(tf[at]), rig::hex(float(c.integral))) << c.x;
                    EXPECT_EQ(rig::hex(ff[at]), rig::hex(float(c.fraction))) << c.x;
                } else {
                    EXPECT_EQ(rig::hex(t[at]), rig::hex(c.integral)) << c.x;
                    EXPECT_EQ(rig::hex(f[at]), rig::hex(c.fraction)) << c.x;
                }
            }
        }
    }
    // A NaN gives its quiet form in both; one array for both parts receives the fractions.
    double x[3] = {nan, 5.25, -1.5}, t[3], f[3];
    ASSERT_EQ(zeqsModf_64f(x, t, f, 3), 0);
    EXPECT_EQ(rig::bits(t[0]), 0x7FF8000000000005u);
    EXPECT_EQ(rig::bits(f[0]), 0x7FF8000000000005u);
    ASSERT_EQ(zeqsModf_64f(x, x, x, 3), 0);
    EXPECT_EQ(x[1], 0.25);
    EXPECT_EQ(x[2], -0.5);
}

}  // namespace
