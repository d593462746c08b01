// Hypot: infinities over NaNs, zeros, and the scalar procedures' results to the bit at the edges of the
// range, where the vector paths hand over; no input is ever reported.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;

template <class T>
struct Pair {
    T x, y, want;  // bit for bit; a NaN `want` matches its bits exactly
};

// Each case alone and as element 6 of 13 ordinary pairs, in both argument orders where `symmetric`.
template <class T>
void check_pairs(const std::string& name, const std::vector<Pair<T>>& cases, bool symmetric = true) {
    const rig::Export& e = rig::find_export(name);
    for (const auto& c : cases) {
        for (const bool swap : {false, true}) {
            if (swap && !symmetric) continue;
            const T x = swap ? c.y : c.x, y = swap ? c.x : c.y;
            SCOPED_TRACE(name + " of " + rig::hex(x) + ", " + rig::hex(y));
            for (const int len : {1, 13}) {
                const std::size_t at = len == 1 ? 0 : 6;
                std::vector<T> a(std::size_t(len), T(0.5)), b(std::size_t(len), T(0.25)), r(std::size_t(len), T(0));
                a[at] = x;
                b[at] = y;
                rig::HookRecorder hooks;
                EXPECT_EQ(rig::call(e, a.data(), b.data(), r.data(), nullptr, len), 0);
                EXPECT_EQ(rig::hex(r[at]), rig::hex(c.want));
                EXPECT_TRUE(rig::hook_calls().empty());
            }
        }
    }
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

TEST(Hypot, DoubleSpecialAndEdgeValues) {
    const double qnan = from_bits<double>(0x7FF8000000000123), snan = from_bits<double>(0xFFF0000000000042);
    const std::vector<Pair<double>> cases = {
        {0.0, 0.0, 0.0},
        {-0.0, -0.0, 0.0},
        {-0.0, 0.0, 0.0},
        {inf, qnan, inf},
        {-inf, snan, inf},
        {-inf, 1.0, inf},
        {qnan, 1.0, qnan},
        {snan, -2.0, from_bits<double>(0xFFF8000000000042)},
        {from_bits<double>(1), from_bits<double>(1), from_bits<double>(1)},
        {from_bits<double>(1), 0.0, from_bits<double>(1)},
        {DBL_MIN, DBL_MIN, from_bits<double>(0x0016A09E667F3BCD)},
        {1e308, 1e308, from_bits<double>(0x7FE92C80954C51F5)},
        {DBL_MAX, 1.0, DBL_MAX},
        {DBL_MAX, DBL_MAX, inf},
        {1e200, 1.0, 1e200},
        {1e-200, 0.0, 1e-200},
        {0x1.004p33, 0.0, 0x1.004p33},  // s just above the vector range
        {0x1p-34, 0.0, 0x1p-34},        // s just below it
    };
    for (const char* name : {"zeqsHypot_64f_A53", "zeqsHypot_64f_A50", "zeqsHypot_64f_A26"}) check_pairs(name, cases);
    // Two NaNs give the first one's, made quiet.
    for (const char* name : {"zeqsHypot_64f_A53", "zeqsHypot_64f_A50", "zeqsHypot_64f_A26"})
        check_pairs<double>(name, {{snan, qnan, from_bits<double>(0xFFF8000000000042)}, {qnan, snan, qnan}}, false);
    for (const char* name : {"zeqsHypot_64f_A53", "zeqsHypot_64f_A50"}) check_pairs<double>(name, {{3.0, 4.0, 5.0}});
}

TEST(Hypot, FloatSpecialAndEdgeValues) {
    const float qnan = from_bits<float>(0x7FC00001), other = from_bits<float>(0xFFC00002);
    const std::vector<Pair<float>> cases = {
        {0.0f, 0.0f, 0.0f},
        {-0.0f, -0.0f, 0.0f},
        {0.0f, -0.0f, 0.0f},
        {inff, qnan, inff},
        {-inff, 1.0f, inff},
        {qnan, 1.0f, qnan},
        {from_bits<float>(0x7F800005), 2.0f, from_bits<float>(0x7FC00005)},
        {1e-30f, 0.0f, 1e-30f},
        {FLT_MAX, 0.0f, FLT_MAX},
        {FLT_MAX, FLT_MAX, inff},
        {0.0f, from_bits<float>(1), from_bits<float>(1)},
        {from_bits<float>(1), from_bits<float>(1), from_bits<float>(1)},
        {from_bits<float>(0x1E000000), from_bits<float>(0x1E000000), from_bits<float>(0x1E3504F3)},
        {0x1p64f, 1.0f, 0x1p64f},
    };
    for (const char* name : {"zeqsHypot_32f_A24", "zeqsHypot_32f_A21"}) {
        check_pairs(name, cases);
        check_pairs<float>(name, {{qnan, other, qnan}, {other, qnan, other}, {3.0f, 4.0f, 5.0f}}, false);
    }
    // Enhanced performance treats no sum specially.
    const float nan = from_bits<float>(0xFFC00000);
    check_pairs<float>("zeqsHypot_32f_A11",
                       {{0.0f, 0.0f, 0.0f}, {inff, 1.0f, nan}, {0x1p64f, 0.0f, nan}, {0x1p-80f, 0x1p-80f, 0.0f}});
    // A subnormal sum: the processor's estimate takes it as zero. The emulator's does not.
    if (!rig::under_emulator()) check_pairs<float>("zeqsHypot_32f_A11", {{0x1p-70f, 0.0f, inff}});
}

// The vector range's edges, on either side, and both branches of the double high-accuracy split
// ((1, 2^-7) leaves the smaller operand whole, (1, 0.5) splits it): all within an ulp.
TEST(Hypot, RangeEdges) {
    for (const char* name : {"zeqsHypot_64f_A53", "zeqsHypot_64f_A50"}) {
        const rig::Export& e = rig::find_export(name);
        const double x[] = {0x1p33, 0x1p-34, 0x1p33, 0x1.004p33, 1.0, 1.0},
                     y[] = {0.0, 0x1p-34, 0x1p-20, 0.0, 0x1p-7, 0.5};
        double r[6];
        ASSERT_EQ(rig::call(e, x, y, r, nullptr, 6), 0);
        for (int i = 0; i < 6; ++i)
            EXPECT_LE(rig::ulp_error(r[i], hypotq(__float128(x[i]), __float128(y[i]))), 1.0) << name << " " << i;
    }
    for (const char* name : {"zeqsHypot_32f_A24", "zeqsHypot_32f_A21"}) {
        const rig::Export& e = rig::find_export(name);
        for (const std::uint32_t s : {0x1E300000u, 0x1E2FFFFFu, 0x60A00000u, 0x60A00001u}) {
            float x = float(std::sqrt(double(from_bits<float>(s)))), y = 0.0f, r;
            ASSERT_EQ(rig::call(e, &x, &y, &r, nullptr, 1), 0);
            EXPECT_LE(rig::ulp_error(r, __float128(x)), 1.0) << name << " " << rig::hex(x);
        }
    }
}

}  // namespace
