// Quotients and reciprocals: zero divisors and their reports, the bounds of the reciprocal estimate's
// path, the shared division's exact lanes, and the mended cases (2^126 / 2^126, 6e307 / 6e307 under
// flush-to-zero, an in-place quotient into the divisor's array).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Quotient {
    double a, b, want;  // want NaN: any NaN
    int status;
};

// Each case as a one-element call and as element 9 of 21 ordinary ones (a block and the tail both).
template <class T>
void check_quotients(const char* name, const std::vector<Quotient>& cases) {
    const rig::Export& e = rig::find_export(name);
    for (const auto& c : cases) {
        for (const int n : {1, 21}) {
            SCOPED_TRACE(testing::Message() << name << ": " << c.a << " / " << c.b << ", n = " << n);
            const std::size_t at = n == 1 ? 0 : 9;
            std::vector<T> a(static_cast<std::size_t>(n), T(1.5)), b(a.size(), T(0.75)), r(a.size());
            a[at] = T(c.a);
            b[at] = T(c.b);
            rig::HookRecorder hooks;
            EXPECT_EQ(rig::call(e, a.data(), b.data(), r.data(), nullptr, n), c.status);
            if (c.want != c.want)
                EXPECT_TRUE(r[at] != r[at]) << rig::hex(r[at]);
            else
                EXPECT_EQ(rig::hex(r[at]), rig::hex(T(c.want)));
            ASSERT_EQ(rig::hook_calls().size(), c.status ? 1u : 0u);
            if (c.status) {
                EXPECT_EQ(rig::hook_calls()[0].index, int(at));
                EXPECT_EQ(rig::hook_calls()[0].type, e.hook);
                EXPECT_EQ(rig::hook_calls()[0].src2, b.data());
            }
        }
    }
}

TEST(Div, ZeroDivisors) {
    const std::vector<Quotient> reported = {
        {1, -0.0, -inf, 18}, {0, 0, nan, 18}, {inf, 0, inf, 18}, {nan, 0, nan, 18}, {-2, 0, -inf, 18}};
    for (const char* name : {"zeqsDiv_32f_A24", "zeqsDiv_32f_A21"}) check_quotients<float>(name, reported);
    for (const char* name : {"zeqsDiv_64f_A50", "zeqsDiv_64f_A26"}) check_quotients<double>(name, reported);
    // The double high-accuracy kernel reports only finite dividends.
    check_quotients<double>("zeqsDiv_64f_A53",
                            {{0, 0, nan, 18}, {inf, 0, inf, 0}, {nan, 0, nan, 0}, {1e-310, -0.0, -inf, 18}});
    // The estimate alone: no reports, and what the estimate gives at the ends of the range (the emulator's
    // estimate does not flush).
    check_quotients<float>("zeqsDiv_32f_A11", {{5, 0, inf, 0}, {1, 1e-40, inf, 0}});
    if (!rig::under_emulator()) check_quotients<float>("zeqsDiv_32f_A11", {{1, -3e38, -0.0, 0}});
}

TEST(Div, DoubleHighAccuracyReportsCarryTheName) {
    double a[3] = {1, 2, 3}, b[3] = {0, 4, 0}, r[3];
    rig::HookRecorder hooks;
    EXPECT_EQ(zeqsDiv_64f_A53(a, b, r, 3), 18);
    ASSERT_EQ(rig::hook_calls().size(), 2u);
    EXPECT_EQ(rig::hook_calls()[1].index, 2);
    EXPECT_STREQ(static_cast<const char*>(rig::hook_calls()[0].name), "vdDiv");
    // In place on the divisor: 0 / 5 stores 0 over the 5, and the report looks at the loaded operands.
    for (const int n : {2, 3}) {
        double x[3] = {0, 0, 0}, y[3] = {5, 5, 5};
        rig::HookRecorder again;
        EXPECT_EQ(zeqsDiv_64f_A53(x, y, y, n), 0);
        EXPECT_TRUE(rig::hook_calls().empty());
    }
    // Under denormals-are-zero a subnormal divisor divides as a zero and is reported as one, in the pairs
    // as in the odd last element.
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::denormals_are_zero);
    double p[3] = {1, 1, 1}, q[3] = {1e-310, -1e-310, 1e-310}, s[3];
    rig::HookRecorder flushed;
    EXPECT_EQ(zeqsDiv_64f_A53(p, q, s, 3), 18);
    ASSERT_EQ(rig::hook_calls().size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(rig::hook_calls()[std::size_t(k)].index, k);
    EXPECT_EQ(s[0], inf);
    EXPECT_EQ(s[1], -inf);
    EXPECT_EQ(s[2], inf);
}

// Several zero divisors in one block: one call each in index order, and what the hook leaves is kept.
TEST(Div, ReportsInOrderAndReadsBack) {
    for (const char* name : {"zeqsDiv_32f_A24", "zeqsDiv_64f_A50", "zeqsInv_64f_A53"}) {
        const rig::Export& e = rig::find_export(name);
        const bool single = e.in == rig::Elem::r32;
        std::vector<double> a(20, 1.0), b(20, 2.0), r(20);
        std::vector<float> af(20, 1.0f), bf(20, 2.0f), rf(20);
        for (const std::size_t k : {1u, 3u, 17u}) b[k] = bf[k] = 0;
        const void* x = e.shape == rig::Shape::one_source ? (void*)b.data() : a.data();
        rig::HookRecorder hooks;
        rig::hook_action() = [&](const rig::HookCall& c) {
            if (single)
                rf[std::size_t(c.index)] = 7.0f;
            else
                r[std::size_t(c.index)] = 7.0;
        };
        EXPECT_EQ(single ? rig::call(e, af.data(), bf.data(), rf.data(), nullptr, 20)
                         : rig::call(e, x, b.data(), r.data(), nullptr, 20),
                  18);
        ASSERT_EQ(rig::hook_calls().size(), 3u) << name;
        const int zeros[3] = {1, 3, 17};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rig::hook_calls()[std::size_t(i)].index, zeros[i]);
        EXPECT_EQ(single ? double(rf[3]) : r[3], 7.0) << name;
        EXPECT_EQ(single ? double(rf[17]) : r[17], 7.0) << name;
    }
}

TEST(Div, FloatEstimateBounds) {
    const float two126 = from_bits<float>(0x7E800000);
    const float above = from_bits<float>(0x7E800001);
    // 2^126 / 2^126 is 1: the divisor is divided exactly, where the estimate may flush.
    // The next larger divisor and subnormal divisors are divided exactly; infinite divisors give zeros.
    check_quotients<float>("zeqsDiv_32f_A21", {{two126, two126, 1.0, 0},
                                               {3.0, above, 3.0f / above, 0},
                                               {1.0, 1e-40, 1.0f / 1e-40f, 0},
                                               {-2.0, inf, -0.0, 0},
                                               {inf, inf, nan, 0},
                                               {1.0, -0.0, -inf, 18}});
    // The reciprocal's bound: 0x7E7FE801 on is divided exactly.
    for (const std::uint32_t u : {0x7E7FE801u, 0x7F000000u, 0x00000003u}) {
        const float x = from_bits<float>(u);
        float y;
        EXPECT_EQ(zeqsInv_32f_A21(&x, &y, 1), 0);
        EXPECT_EQ(y, 1.0f / x) << std::hex << u;
    }
    const float edge = from_bits<float>(0x7E7FE800), y_want = 1.0f / edge;
    float y;
    EXPECT_EQ(zeqsInv_32f_A21(&edge, &y, 1), 0);
    EXPECT_LE(std::fabs(y - y_want) / y_want, 4 * 0x1p-24f);
}

TEST(Inv, SpecialValues) {
    const double least = from_bits<double>(1);
    rig::check_specials<double>("zeqsInv_64f_A53",
                                {{least, inf, 0}, {0.0, inf, 18}, {-0.0, -inf, 18}, {-4.0, -0.25, 0}});
    for (const char* name : {"zeqsInv_64f_A50", "zeqsInv_64f_A26"})
        rig::check_specials<double>(name, {{0.0, inf, 18}, {-0.0, -inf, 18}, {least, inf, 0}, {-inf, -0.0, 0}});
    for (const char* name : {"zeqsInv_32f_A24", "zeqsInv_32f_A21"})
        rig::check_specials<float>(name, {{0.0f, float(inf), 18}, {-0.0f, -float(inf), 18}});
}

// The shared division divides exactly at exponent fields 0, 1, 2046, 2047 (and 2045 for quotients);
// 2^-1021 takes the shared path, within the level.
TEST(Div, SharedDivisionExactLanes) {
    const double exact_divisors[] = {std::ldexp(1.0, -1022), 3e-320, std::ldexp(1.0, 1023), 6e307, 1.7e308};
    for (const char* name : {"zeqsDiv_64f_A50", "zeqsInv_64f_A50"}) {
        const rig::Export& e = rig::find_export(name);
        const bool inv = e.shape == rig::Shape::one_source;
        for (const double d : exact_divisors) {
            if (inv && d == 6e307) continue;  // 2045: the reciprocal's scale stays exact
            for (const int n : {1, 16}) {
                std::vector<double> a(static_cast<std::size_t>(n), 0.8125), b(a.size(), d), r(a.size());
                rig::call(e, inv ? (void*)b.data() : a.data(), b.data(), r.data(), nullptr, n);
                EXPECT_EQ(r[a.size() - 1], inv ? 1.0 / d : 0.8125 / d) << name << " " << d << " " << n;
            }
        }
        std::vector<double> b(16, std::ldexp(1.0, -1021) * 1.375), r(16);
        rig::call(e, b.data(), b.data(), r.data(), nullptr, 16);
        EXPECT_LE(rig::ulp_error(r[5], inv ? 1 / __float128(b[5]) : __float128(1)), 4.0);
    }
    // 6e307 / 6e307 under flush-to-zero: the scaled reciprocal would flush to zero.
    rig::ScopedEnvironment env(rig::mxcsr_default | rig::flush_to_zero | rig::denormals_are_zero);
    std::vector<double> x(16, 6e307), r(16);
    zeqsDiv_64f_A50(x.data(), x.data(), r.data(), 16);
    EXPECT_EQ(r[0], 1.0);
    zeqsDiv_64f_A50(x.data(), x.data(), r.data(), 1);
    EXPECT_EQ(r[0], 1.0);
}

// The two slots hold one kernel; its results depend on the neighbours of an element.
TEST(Div, SharedDivisionSlotsAgree) {
    std::vector<double> a(37), b(37), r50(37), r26(37);
    for (int i = 0; i < 37; ++i) a[std::size_t(i)] = 1.0 + i / 7.0, b[std::size_t(i)] = 3.0 + i * 1.3;
    zeqsDiv_64f_A50(a.data(), b.data(), r50.data(), 37);
    zeqsDiv_64f_A26(a.data(), b.data(), r26.data(), 37);
    EXPECT_EQ(r50, r26);
    zeqsInv_64f_A50(b.data(), r50.data(), 37);
    zeqsInv_64f_A26(b.data(), r26.data(), 37);
    EXPECT_EQ(r50, r26);
}

}  // namespace
