// Sums, differences, products, squares and absolute values: the operand order of NaNs in every loop, the
// overlapping destinations of the aligned loop, the caller's rounding and flush modes, and the frame of Abs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;

template <class T>
using Binary = ZeqStatus (*)(const T*, const T*, T*, int);

// Two NaNs with different payloads: a's survives, made quiet, in every path of both loop forms: short and
// long arrays, in place on either source, and misaligned destinations. The emulator picks the larger
// payload instead.
template <class T>
void first_nan_wins(Binary<T> f, const char* name) {
    if (rig::under_emulator()) GTEST_SKIP() << "the emulator orders NaN operands by payload";
    using B = rig::bits_t<T>;
    const bool single = sizeof(T) == 4;
    const T qa = from_bits<T>(single ? B(0x7FC00001) : B(0x7FF8000000000001));
    const T sb = from_bits<T>(single ? B(0xFF800777) : B(0xFFF0000000000777));  // signalling, larger payload
    const B want = single ? B(0x7FC00001) : B(0x7FF8000000000001);
    for (const int n : {1, 5, 7, 16, 33, 100}) {
        for (const int shift : {0, 1}) {
            SCOPED_TRACE(testing::Message() << name << ", n = " << n << ", shift " << shift);
            std::vector<T> a(static_cast<std::size_t>(n + 1), qa), b(static_cast<std::size_t>(n + 1), sb),
                r(static_cast<std::size_t>(n + 1));
            ASSERT_EQ(f(a.data(), b.data(), r.data() + shift, n), 0);
            EXPECT_EQ(rig::bits(r[std::size_t(shift)]), want);
            EXPECT_EQ(rig::bits(r[static_cast<std::size_t>(n - 1 + shift)]), want);
            ASSERT_EQ(f(a.data(), b.data(), a.data(), n), 0);  // r = a
            EXPECT_EQ(rig::bits(a[static_cast<std::size_t>(n - 1)]), want);
            std::fill(a.begin(), a.end(), qa);
            ASSERT_EQ(f(a.data(), b.data(), b.data(), n), 0);  // r = b
            EXPECT_EQ(rig::bits(b[static_cast<std::size_t>(n - 1)]), want);
        }
    }
}

TEST(Arithmetic, OfTwoNansTheFirstSurvives) {
    first_nan_wins<float>(zeqsAdd_32f_A24, "Add_32f");
    first_nan_wins<float>(zeqsSub_32f_A24, "Sub_32f");
    first_nan_wins<float>(zeqsMul_32f_A24, "Mul_32f");
    first_nan_wins<double>(zeqsAdd_64f_A53, "Add_64f");
    first_nan_wins<double>(zeqsSub_64f_A53, "Sub_64f");
    first_nan_wins<double>(zeqsMul_64f_A53, "Mul_64f");
}

TEST(Arithmetic, InvalidOperationsGiveTheDefaultNan) {
    const float inff = std::numeric_limits<float>::infinity();
    const double inf = std::numeric_limits<double>::infinity();
    for (const int n : {1, 40}) {
        const std::size_t len = static_cast<std::size_t>(n);
        std::vector<float> fa(len, inff), fb(len, inff), fz(len, 0.0f), fr(len);
        std::vector<double> da(len, inf), db(len, -inf), dz(len, 0.0), dr(len);
        zeqsSub_32f_A24(fa.data(), fb.data(), fr.data(), n);
        EXPECT_EQ(rig::bits(fr[static_cast<std::size_t>(n - 1)]), 0xFFC00000u);
        zeqsMul_32f_A24(fz.data(), fa.data(), fr.data(), n);
        EXPECT_EQ(rig::bits(fr[0]), 0xFFC00000u);
        zeqsAdd_64f_A53(da.data(), db.data(), dr.data(), n);
        EXPECT_EQ(rig::bits(dr[static_cast<std::size_t>(n - 1)]), 0xFFF8000000000000u);
        zeqsMul_64f_A53(dz.data(), db.data(), dr.data(), n);
        EXPECT_EQ(rig::bits(dr[0]), 0xFFF8000000000000u);
    }
}

// A destination one element after the first source: each element reads the result stored for the one
// before it, a running sum. With a = b = r every element doubles, for every length.
TEST(Arithmetic, OverlappingDestinationsRunInIndexOrder) {
    std::vector<double> v(101), b(100);
    std::iota(b.begin(), b.end(), 1.0);
    v[0] = 0.5;
    ASSERT_EQ(zeqsAdd_64f_A53(v.data(), b.data(), v.data() + 1, 100), 0);
    double sum = 0.5;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(v[std::size_t(i + 1)], sum += b[std::size_t(i)]) << i;

    std::vector<float> s(64), x(65);
    std::iota(x.begin(), x.end(), 1.0f);
    ASSERT_EQ(zeqsSqr_32f_A24(x.data() + 1, x.data(), 64), 0);  // the destination leads the source
    for (int i = 0; i < 64; ++i) EXPECT_EQ(x[std::size_t(i)], float((i + 2) * (i + 2))) << i;

    for (const int n : {1, 6, 7, 16, 40}) {
        std::vector<double> w(static_cast<std::size_t>(n));
        std::iota(w.begin(), w.end(), 1.0);
        ASSERT_EQ(zeqsAdd_64f_A53(w.data(), w.data(), w.data(), n), 0);
        for (int i = 0; i < n; ++i) EXPECT_EQ(w[std::size_t(i)], 2.0 * (i + 1)) << n;
    }
}

// A destination at 4 modulo 8 takes the one-at-a-time path, with the vector path's values.
TEST(Arithmetic, MisalignedDestinationGivesTheSameValues) {
    std::vector<double> a(100), b(100), want(100);
    for (int i = 0; i < 100; ++i) a[std::size_t(i)] = 1.0 / (i + 3), b[std::size_t(i)] = std::sqrt(i + 2.0);
    ASSERT_EQ(zeqsMul_64f_A53(a.data(), b.data(), want.data(), 100), 0);
    std::vector<unsigned char> raw(100 * 8 + 12);
    double* r = reinterpret_cast<double*>(raw.data() + 4 + (8 - reinterpret_cast<std::uintptr_t>(raw.data()) % 8));
    ASSERT_EQ(zeqsMul_64f_A53(a.data(), b.data(), r, 100), 0);
    EXPECT_EQ(std::memcmp(r, want.data(), 800), 0);
}

TEST(Arithmetic, TheCallersRoundingAndFlushModes) {
    const double tiny = std::ldexp(1.0, -60), big = std::numeric_limits<double>::max();
    const struct {
        std::uint32_t mode;
        double sum, doubled;
    } cases[] = {
        {0, 1.0, std::numeric_limits<double>::infinity()},
        {rig::round_up, 1.0 + std::ldexp(1.0, -52), std::numeric_limits<double>::infinity()},
        {rig::round_zero, 1.0, big},
    };
    for (const auto& c : cases) {
        for (const int n : {1, 40}) {
            const std::size_t len = static_cast<std::size_t>(n);
            std::vector<double> one(len, 1.0), t(len, tiny), m(len, big), r(len);
            rig::ScopedEnvironment env(rig::mxcsr_default | c.mode);
            zeqsAdd_64f_A53(one.data(), t.data(), r.data(), n);
            EXPECT_EQ(r[static_cast<std::size_t>(n - 1)], c.sum) << std::hex << c.mode;
            zeqsAdd_64f_A53(m.data(), m.data(), r.data(), n);
            EXPECT_EQ(r[0], c.doubled) << std::hex << c.mode;
        }
    }
    // Flush-to-zero: a subnormal product becomes a zero of its sign; the overflow flag is clear after.
    std::vector<float> a(40, -1e-20f), b(40, 1e-20f), r(40);
    {
        rig::ScopedEnvironment env(rig::mxcsr_default | rig::flush_to_zero);
        zeqsMul_32f_A24(a.data(), b.data(), r.data(), 40);
        EXPECT_EQ(rig::bits(r[39]), 0x80000000u);
        std::vector<float> m(40, 3e38f);
        zeqsAdd_32f_A24(m.data(), m.data(), r.data(), 40);
        EXPECT_EQ(rig::get_mxcsr() & 0x1F, 0u);
    }
}

TEST(Abs, SpecialValues) {
    using rig::Special;
    const float inff = std::numeric_limits<float>::infinity();
    rig::check_specials<float>("zeqsAbs_32f_A24",
                               {
                                   {-0.0f, 0.0f, 0},
                                   {0.0f, 0.0f, 0},
                                   {-inff, inff, 0},
                                   {-1.5f, 1.5f, 0},
                                   // A NaN keeps its sign bit; a signalling one comes out quiet.
                                   {from_bits<float>(0xFFC00001), from_bits<float>(0xFFC00001), 0, true},
                                   {from_bits<float>(0xFF800001), from_bits<float>(0xFFC00001), 0, true},
                               });
    rig::check_specials<double>(
        "zeqsAbs_64f_A53", {
                               {-0.0, 0.0, 0},
                               {-1e-310, 1e-310, 0},
                               {from_bits<double>(0xFFF0000000000001), from_bits<double>(0xFFF8000000000001), 0, true},
                           });
}

// The multiplication follows the caller's flush modes and runs under the caller's masks: the flags it
// raises are cleared on return, inexact excepted.
TEST(Abs, FollowsTheCallersFlushModes) {
    const float least = from_bits<float>(0x00000001);
    for (const int n : {1, 9}) {
        std::vector<float> x(static_cast<std::size_t>(n), -least), y(static_cast<std::size_t>(n));
        {
            rig::ScopedEnvironment env(rig::mxcsr_default | rig::denormals_are_zero);
            zeqsAbs_32f_A24(x.data(), y.data(), n);
            EXPECT_EQ(rig::bits(y[static_cast<std::size_t>(n - 1)]), 0u);
        }
        {
            rig::ScopedEnvironment env(rig::mxcsr_default | 0x20 | 0x08);
            zeqsAbs_32f_A24(x.data(), y.data(), n);
            EXPECT_EQ(rig::get_mxcsr() & 0x3F, 0x20u);  // overflow and denormal cleared, inexact kept
            EXPECT_EQ(y[0], least);
        }
    }
}

}  // namespace
