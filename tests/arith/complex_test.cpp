// Complex conjugates, sums and differences: bits through the conjugate, the overflow reports of the sums,
// and the enhanced-performance kernels that only the variant tables reach.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/arith/complex_cases.h"

namespace {

using rig::from_bits;
using namespace arith_test;

TEST(Conj, FlipsTheImaginarySignBitAndNothingElse) {
    // The signalling NaN sits in the part whose sign flips: arithmetic on it would set the quiet
    // bit, and the bit comparison below would fail.
    const double snan = from_bits<double>(0x7FF0000000000123), qnan = from_bits<double>(0xFFF8000000000456);
    const std::vector<Zeq64fc> z = {{1, -0.0}, {qnan, snan}, {1e-310, -1e-310}, {-2, 3}, {5, 6}};
    for (const int n : {1, 2, 3, 5}) {
        std::vector<Zeq64fc> r(z.size());
        EXPECT_EQ(zeqsConj_64fc_A53(z.data(), r.data(), n), 0);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(rig::bits(r[std::size_t(i)].re), rig::bits(z[std::size_t(i)].re));
            EXPECT_EQ(rig::bits(r[std::size_t(i)].im), rig::bits(z[std::size_t(i)].im) ^ (1ull << 63));
        }
    }
    // Under flush-to-zero a subnormal part stays; with the invalid exception unmasked a signalling NaN does
    // not trap (the emulator takes no traps, so this shows only on hardware).
    const float tiny = from_bits<float>(0x00000005), fsnan = from_bits<float>(0x7F800001);
    std::vector<Zeq32fc> c(7, Zeq32fc{tiny, tiny}), r(7);
    c[6] = {fsnan, fsnan};
    // Bit 0x0080 of MXCSR masks the invalid exception, so clearing it turns an arithmetic use of
    // the signalling NaN into a trap. The mode holds until the end of the test, the comparisons
    // included.
    rig::ScopedEnvironment env((rig::mxcsr_default & ~0x0080u) | rig::flush_to_zero | rig::denormals_are_zero);
    EXPECT_EQ(zeqsConj_32fc_A24(c.data(), r.data(), 7), 0);
    // Both parts must still be signalling: 0x7F800001 with only its sign flipped is 0xFF800001,
    // while a quieted NaN would read 0xFFC00001.
    EXPECT_EQ(rig::bits(r[6].re), 0x7F800001u);
    EXPECT_EQ(rig::bits(r[6].im), 0xFF800001u);
    EXPECT_EQ(rig::bits(r[5].im), 0x80000005u);
}

TEST(ComplexAdd, OverflowFromFiniteOperandsIsReported) {
    const double m = std::numeric_limits<double>::max();
    const float mf = std::numeric_limits<float>::max();
    const double inf = std::numeric_limits<double>::infinity();
    // Status 12 needs a part that overflows and operands free of infinities. In the second row m +
    // m still gives inf, but a's infinite imaginary part suppresses the report; in the third a NaN
    // in the same place does not.
    check_complex<Zeq64fc>("zeqsAdd_64fc_A53", {
                                                   {{m, 0}, {m, 0}, {inf, 0}, 12},
                                                   {{m, inf}, {m, 0}, {inf, inf}, 0},  // an operand is infinite
                                                   {{m, NAN}, {m, 0}, {inf, NAN}, 12},
                                                   {{inf, 0}, {-inf, 0}, {NAN, 0}, 0},
                                                   {{1, 2}, {3, -4}, {4, -2}, 0},
                                               });
    // One overflowing part is enough for a report: in the second row the imaginary sum is mf + 0
    // and stays finite.
    check_complex<Zeq32fc>("zeqsAdd_32fc_A24",
                           {{{float(inf), 0}, {1, 0}, {float(inf), 0}, 0}, {{mf, mf}, {mf, 0}, {float(inf), mf}, 12}});
    check_complex<Zeq32fc>("zeqsSub_32fc_A24", {{{-mf, 0}, {mf, 0}, {-float(inf), 0}, 12}});
    check_complex<Zeq64fc>("zeqsSub_64fc_A53", {{{0, -m}, {0, m}, {0, -inf}, 12}, {{inf, 0}, {inf, 0}, {NAN, 0}, 0}});
}

// One call with two overflows must call the hook twice, lower index first, and return the status
// once. The 12 returned is the status; the 12 checked as an index is the element's position.
TEST(ComplexAdd, ReportsInIndexOrder) {
    const float mf = std::numeric_limits<float>::max();
    std::vector<Zeq32fc> a(16, Zeq32fc{1, 1}), b = a, r(16);
    a[3] = a[12] = {mf, 0};
    b[3] = b[12] = {mf, 0};
    rig::HookRecorder hooks;
    EXPECT_EQ(zeqsAdd_32fc_A24(a.data(), b.data(), r.data(), 16), 12);
    ASSERT_EQ(rig::hook_calls().size(), 2u);
    EXPECT_EQ(rig::hook_calls()[0].index, 3);
    EXPECT_EQ(rig::hook_calls()[1].index, 12);
    EXPECT_EQ(rig::hook_calls()[0].type, 'c');
}

TEST(ComplexAdd, OfTwoNansTheFirstSurvives) {
    if (rig::under_emulator()) GTEST_SKIP() << "the emulator orders NaN operands by payload";
    // The second NaN is signalling and has the larger payload, so a choice by payload, or a
    // preference for signalling NaNs, would show up as a wrong result.
    const double qa = from_bits<double>(0x7FF8000000000001), sb = from_bits<double>(0xFFF0000000000777);
    for (const char* name : {"zeqsAdd_64fc_A53", "zeqsSub_64fc_A53"}) {
        std::vector<Zeq64fc> a(11, Zeq64fc{qa, qa}), b(11, Zeq64fc{sb, sb}), r(11);
        rig::call(rig::find_export(name), a.data(), b.data(), r.data(), nullptr, 11);
        // The OR of the two parts exposes a stray bit in either one, such as b's sign or a bit of
        // its payload 0x777.
        for (const auto& z : r) EXPECT_EQ(rig::bits(z.re) | rig::bits(z.im), 0x7FF8000000000001u) << name;
    }
}

// Slot 2 of the sums' and differences' tables: the same values, no report, and the x87 control word the
// caller set.
TEST(ComplexAdd, EnhancedPerformanceKernelsThroughTheirTables) {
    const double m = std::numeric_limits<double>::max();
    for (const char* name : {"zeqsAdd_32fc_A24", "zeqsSub_32fc_A24", "zeqsAdd_64fc_A53", "zeqsSub_64fc_A53"}) {
        rig::Export ep = rig::find_export(name);
        // Only this local copy of the export is redirected to the table's kernel; looking the name
        // up again below still yields the regular entry, which supplies the reference values.
        ep.entry = reinterpret_cast<void (*)()>(const_cast<void*>(ep.table[2]));
        const bool single = ep.in == rig::Elem::c32;
        for (const int n : {1, 15, 16, 41}) {
            std::vector<Zeq64fc> a(static_cast<std::size_t>(n)), b(a.size()), want(a.size()), got(a.size());
            std::vector<Zeq32fc> af(a.size()), bf(a.size()), wantf(a.size()), gotf(a.size());
            for (int i = 0; i < n; ++i) {
                // Only the last element has a large imaginary part in a. In the additions it
                // overflows there (m + m, or 3e38f + 3e38f = 6e38), which the regular entry would
                // report and this kernel must not. In the subtractions the same element gives 0.
                a[std::size_t(i)] = {1.0 / (i + 1), m * (i == n - 1)};
                b[std::size_t(i)] = {std::sqrt(i + 2.0), m};
                af[std::size_t(i)] = {float(a[std::size_t(i)].re), i == n - 1 ? 3e38f : 0.0f};
                bf[std::size_t(i)] = {float(b[std::size_t(i)].re), 3e38f};
            }
            rig::HookRecorder hooks;
            // The control word is saved, set to a known value for the call and put back after the
            // check. That check is an EXPECT, which does not leave the function, so the restoring
            // line runs even when it fails.
            const std::uint16_t cw = rig::get_x87_control();
            rig::set_x87_control(0x037F);
            const ZeqStatus st = single ? rig::call(ep, af.data(), bf.data(), gotf.data(), nullptr, n)
                                        : rig::call(ep, a.data(), b.data(), got.data(), nullptr, n);
            EXPECT_EQ(rig::get_x87_control(), 0x037F);
            rig::set_x87_control(cw);
            EXPECT_EQ(st, 0);
            // This has to come before the reference call below: the regular entry reports the
            // overflow of the additions, and the recorder is still in place then.
            EXPECT_TRUE(rig::hook_calls().empty());
            if (single) {
                rig::call(rig::find_export(name), af.data(), bf.data(), wantf.data(), nullptr, n);
                EXPECT_EQ(std::memcmp(gotf.data(), wantf.data(), gotf.size() * sizeof(Zeq32fc)), 0) << name << n;
            } else {
                rig::call(rig::find_export(name), a.data(), b.data(), want.data(), nullptr, n);
                EXPECT_EQ(std::memcmp(got.data(), want.data(), got.size() * sizeof(Zeq64fc)), 0) << name << n;
            }
        }
    }
}

}  // namespace

namespace {

using rig::from_bits;
using namespace arith_test;

constexpr float inff = std::numeric_limits<float>::infinity();

TEST(ComplexMul, FloatCases) {
    const float big = 3e38f;
    for (const char* name : {"zeqsMul_32fc_A24", "zeqsMul_32fc_A21"}) {
        // For (inf, inf) times (2, -3) the plain formula gives inf * -3 + inf * 2 = NaN as the
        // imaginary part. The expected -inf is what remains when each infinity counts as 1: 1 * -3
        // + 1 * 2 = -1, times infinity. The real part is 1 * 2 + 1 * 3 = 5, hence +inf.
        check_complex<Zeq32fc>(name, {
                                         {{1, 2}, {3, 4}, {-5, 10}, 0},
                                         {{big, big}, {2, 0}, {inff, inff}, 12},
                                         {{inff, 0}, {2, 0}, {inff, NAN}, 0},
                                         {{inff, inff}, {2, -3}, {inff, -inff}, 0},
                                         {{2, -3}, {inff, 0}, {inff, -inff}, 0},
                                         {{inff, NAN}, {2, 0}, {inff, NAN}, 0},
                                         {{inff, 0}, {inff, NAN}, {inff, NAN}, 0},
                                     });
    }
    // The same overflow as above gives the same infinities at this level, but status 0 and no hook
    // call.
    check_complex<Zeq32fc>("zeqsMul_32fc_A11", {{{1, 2}, {3, 4}, {-5, 10}, 0}, {{big, big}, {2, 0}, {inff, inff}, 0}});
    for (const char* name : {"zeqsMulByConj_32fc_A24", "zeqsMulByConj_32fc_A21"}) {
        // The product is a times the conjugate of b: (1, 2) and (3, 4) give 1*3 + 2*4 = 11 and 2*3
        // - 1*4 = 2.
        check_complex<Zeq32fc>(name, {
                                         {{1, 2}, {3, 4}, {11, 2}, 0},
                                         {{2, -3}, {inff, 0}, {inff, -inff}, 0},
                                         {{2, -3}, {0, inff}, {-inff, -inff}, 0},
                                         {{big, big}, {2, 0}, {inff, inff}, 12},
                                     });
    }
    check_complex<Zeq32fc>("zeqsMulByConj_32fc_A11", {{{1, 2}, {3, 4}, {11, 2}, 0}});
}

// Which NaN a part carries, and the default NaN of a zero times an infinity.
TEST(ComplexMul, NanResults) {
    // These rows check payloads, which check_complex cannot do since it accepts any NaN. In the
    // third row inf * 0 in the imaginary part creates a default NaN, yet b's NaN must win; made
    // quiet, 0xFF800022 becomes 0xFFC00022.
    const float na = from_bits<float>(0x7FC00011), nb = from_bits<float>(0xFF800022);  // nb signalling
    const struct {
        Zeq32fc a, b;
        std::uint32_t re, im;
    } cases[] = {
        {{0, 0}, {inff, 2}, 0xFFC00000, 0xFFC00000},
        {{inff, 2}, {0, 0}, 0xFFC00000, 0xFFC00000},
        {{inff, 0}, {nb, 0}, 0xFFC00022, 0xFFC00022},  // b's NaN, quiet, in both parts
        {{na, 0}, {inff, 0}, 0x7FC00011, 0x7FC00011},  // a's NaN in both parts
    };
    for (const auto& c : cases) {
        for (const char* name : {"zeqsMul_32fc_A24", "zeqsMulByConj_32fc_A24"}) {
            Zeq32fc r;
            EXPECT_EQ(rig::call(rig::find_export(name), &c.a, &c.b, &r, nullptr, 1), 0);
            EXPECT_EQ(rig::bits(r.re), c.re) << name << " " << rig::hex(c.a.re);
            EXPECT_EQ(rig::bits(r.im), c.im) << name << " " << rig::hex(c.a.re);
        }
    }
}

}  // namespace

namespace {

using rig::from_bits;

// Runs a one-argument function on a single element and returns the result. Each use also asserts
// status 0 and no hook call, so the special values and overflows below are silent by requirement.
// The checks are EXPECTs because gtest's ASSERT macros need a function returning void.
template <class C, class R>
R one(const char* name, C z) {
    R r;
    rig::HookRecorder hooks;
    EXPECT_EQ(rig::call(rig::find_export(name), &z, nullptr, &r, nullptr, 1), 0) << name;
    EXPECT_TRUE(rig::hook_calls().empty());
    return r;
}

TEST(ComplexAbs, SpecialValues) {
    const double inf = std::numeric_limits<double>::infinity(), m = std::numeric_limits<double>::max();
    for (const char* name : {"zeqsAbs_64fc_A53", "zeqsAbs_64fc_A50", "zeqsAbs_64fc_A26"}) {
        const auto f = [&](double re, double im) { return one<Zeq64fc, double>(name, {re, im}); };
        EXPECT_EQ(rig::bits(f(0, 0)), 0u);
        EXPECT_EQ(rig::bits(f(-0.0, -0.0)), 0u);
        EXPECT_EQ(f(inf, NAN), inf);
        EXPECT_EQ(f(NAN, -inf), inf);
        EXPECT_TRUE(std::isnan(f(NAN, 1)));
        // Squaring 1e300 or 1e-300 directly would overflow to infinity or underflow to zero, so
        // these rows need a modulus computed with scaling. The last subnormal, 2^-1074, must come
        // back exact.
        EXPECT_NEAR(f(1e300, 1e300) / 1e300, std::sqrt(2.0), 1e-15);
        EXPECT_EQ(f(1e-300, 0), 1e-300);
        EXPECT_EQ(f(0, -0x1p-1074), 0x1p-1074);
        // The exact modulus, sqrt(2) * m, is above the largest double. The helper still demands
        // status 0, unlike the sums and products, where such an overflow is reported.
        EXPECT_EQ(f(m, m), inf);  // not reported
    }
    const float inff = std::numeric_limits<float>::infinity();
    for (const char* name : {"zeqsAbs_32fc_A24", "zeqsAbs_32fc_A21"}) {
        const auto f = [&](float re, float im) { return one<Zeq32fc, float>(name, {re, im}); };
        EXPECT_EQ(f(inff, NAN), inff);
        EXPECT_EQ(f(NAN, -inff), inff);
        EXPECT_EQ(f(-inff, 5), inff);
        EXPECT_EQ(f(3e38f, 3e38f), inff);
        EXPECT_EQ(f(1e10f, 0), 1e10f);
        EXPECT_EQ(f(1e-30f, 0), 1e-30f);
        EXPECT_EQ(rig::bits(f(-0.0f, 0)), 0u);
    }
    // No scalar path at the enhanced-performance level.
    const auto fast = [](float re, float im) { return one<Zeq32fc, float>("zeqsAbs_32fc_A11", {re, im}); };
    // Infinity does not win over NaN here, and large or small inputs lose their value: the square
    // of 3e38 is out of float range, and that of 1e-30 (1e-60) underflows to 0. The more accurate
    // levels above return inf and 1e-30 for the same inputs.
    EXPECT_TRUE(std::isnan(fast(inff, NAN)));
    EXPECT_TRUE(std::isnan(fast(3e38f, 3e38f)));
    EXPECT_EQ(rig::bits(fast(1e-30f, 0)), 0u);
    EXPECT_EQ(rig::bits(fast(0, 0)), 0u);
}

TEST(ComplexArg, PinnedValuesAndSpecials) {
    const auto s = [](const char* name, float re, float im) { return one<Zeq32fc, float>(name, {re, im}); };
    // The three bit patterns are pi/4, 3pi/4 and -3pi/4 rounded to float. The helper takes the
    // real part first, the reverse of atan2.
    EXPECT_EQ(rig::bits(s("zeqsArg_32fc_A24", 1, 1)), 0x3F490FDBu);
    EXPECT_EQ(rig::bits(s("zeqsArg_32fc_A24", -1, 1)), 0x4016CBE4u);
    EXPECT_EQ(rig::bits(s("zeqsArg_32fc_A24", -1, -1)), 0xC016CBE4u);
    const auto d = [](const char* name, double re, double im) { return one<Zeq64fc, double>(name, {re, im}); };
    EXPECT_EQ(d("zeqsArg_64fc_A50", 1, 1), 0.7853981633974483);
    EXPECT_EQ(d("zeqsArg_64fc_A50", -1, 1), 2.356194490192345);
    EXPECT_EQ(d("zeqsArg_64fc_A50", 3, 4), 0.9272952180016121);
    const double pi = 3.141592653589793, inf = std::numeric_limits<double>::infinity();
    for (const char* name : {"zeqsArg_64fc_A53", "zeqsArg_64fc_A50", "zeqsArg_64fc_A26"}) {
        // A bit comparison, since == would accept +0. The sign of a zero real part chooses between
        // 0 and pi, and the sign of a zero imaginary part passes to the result.
        EXPECT_EQ(rig::bits(d(name, 0, -0.0)), 0x8000000000000000u);
        EXPECT_EQ(d(name, -0.0, 0), pi);
        EXPECT_EQ(d(name, -0.0, -0.0), -pi);
        EXPECT_EQ(d(name, -inf, inf), 3 * pi / 4);
        EXPECT_EQ(d(name, 5, -inf), -pi / 2);
        EXPECT_TRUE(std::isnan(d(name, NAN, 1)));
        // The angle is 2^-1000 / 2 = 2^-1001. The tolerance is 2^-25 of that, wide enough to serve
        // the least accurate of the three levels too.
        EXPECT_NEAR(d(name, 2, 0x1p-1000), 0x1p-1001, 0x1p-1026);
    }
    for (const char* name : {"zeqsArg_32fc_A24", "zeqsArg_32fc_A21", "zeqsArg_32fc_A11"}) {
        // Unlike the modulus, the argument honours signed zeros at all three float levels.
        EXPECT_EQ(s(name, -0.0f, 0), float(pi));
        EXPECT_EQ(s(name, -1, 0), float(pi));
        EXPECT_EQ(rig::bits(s(name, 1e30f, -0.0f)), 0x80000000u);
    }
}

}  // namespace

namespace {

using namespace arith_test;

TEST(ComplexDiv, FloatCases) {
    const float inf = std::numeric_limits<float>::infinity();
    for (const char* name : {"zeqsDiv_32fc_A24", "zeqsDiv_32fc_A21"}) {
        // Only a finite quotient too large for float is reported: 3e38 / 1e-3 = 3e41 gives 12,
        // while a zero divisor gives infinity or NaN with status 0. The sign of the infinity
        // follows the divisor's zero real part. In the prescale row 3e38 + 3e38 would overflow,
        // and zero times that infinity would be NaN; scaled by 2^-48 the sum is about 2e24, and
        // the quotient is a clean zero.
        check_complex<Zeq32fc>(name, {
                                         {{1, 0}, {0, 0}, {inf, NAN}, 0},
                                         {{1, 0}, {-0.0f, 0}, {-inf, NAN}, 0},
                                         {{0, 0}, {0, 0}, {NAN, NAN}, 0},
                                         {{1, 1}, {inf, 0}, {0, 0}, 0},
                                         {{1, 1}, {inf, inf}, {0, 0}, 0},
                                         {{3e38f, 3e38f}, {inf, inf}, {0, 0}, 0},  // the 2^-48 prescale
                                         {{inf, 0}, {1, 0}, {inf, NAN}, 0},
                                         {{3e38f, 0}, {1e-3f, 0}, {inf, 0}, 12},
                                         {{1, 2}, {3, 4}, {0.44f, 0.08f}, 0},
                                         {{inf, 0}, {0, 0}, {inf, NAN}, 0},
                                         {{NAN, 1}, {0, 0}, {NAN, NAN}, 0},
                                     });
    }
    // No special cases at the enhanced-performance level, and no report.
    Zeq32fc a{3e38f, 0}, b{1e-3f, 0}, r;
    // Only the status is checked here: 0 for a quotient of 3e41, and 0 again for a zero divisor.
    EXPECT_EQ(zeqsDiv_32fc_A11(&a, &b, &r, 1), 0);
    b = {0, 0};
    EXPECT_EQ(zeqsDiv_32fc_A11(&a, &b, &r, 1), 0);
}

}  // namespace

namespace {

using namespace arith_test;

TEST(ComplexMul, DoubleCases) {
    const double inf = std::numeric_limits<double>::infinity();
    const double x = 1e-320;  // subnormal
    // Computed in quad from the stored doubles and rounded once. The subnormal x keeps only about
    // 11 significant bits, so the literal 2e-20 would not equal the product of the values really
    // used.
    const double cross = double(__float128(x) * __float128(1e300) * 2);
    // In the two 2^-79 and 2^-80 rows the first product is 1 + 2^-26 + 2^-27 + 2^-53, exactly
    // halfway between two doubles. Subtracting 2^391 * -2^-470 adds 2^-79, which tips it up to the
    // neighbour ending in 2^-52; with 2^390 the added 2^-80 is dropped and the tie goes to even,
    // downwards. In the 1e300 row both real products are 1e310, beyond double, yet their
    // difference must be 0.
    const std::vector<ComplexCase<Zeq64fc>> mul = {
        {{1, 2}, {3, 4}, {-5, 10}, 0},
        {{1 + 0x1p-30, 1}, {1 - 0x1p-30, 1}, {-0x1p-60, 2}, 0},  // the cancellation is exact
        {{1, 2}, {3, 0}, {3, 6}, 0},
        {{1e300, 1e300}, {1e10, 1e10}, {0, inf}, 12},
        {{0x1p-600, 0x1p-600}, {0x1p-460, -0x1p-460}, {0x1p-1059, 0}, 0},
        {{x, x}, {1e300, 1e300}, {0, cross}, 0},
        {{0x1p-600, 1}, {0x1p-600, 0}, {0, 0x1p-600}, 0},
        {{0, 1}, {2, 3}, {-3, 2}, 0},
        // The second product of the real part, 2^-79 below the first, counts; 2^-80 below it does not.
        {{1 + 0x1p-26, 0x1p391}, {1 + 0x1p-27, -0x1p-470}, {1 + 0x1p-26 + 0x1p-27 + 0x1p-52, 0x1p391 + 0x1p364}, 0},
        {{1 + 0x1p-26, 0x1p390}, {1 + 0x1p-27, -0x1p-470}, {1 + 0x1p-26 + 0x1p-27, 0x1p390 + 0x1p363}, 0},
        {{inf, 0}, {2, 0}, {inf, NAN}, 0},
        {{0, 0}, {inf, 2}, {NAN, NAN}, 0},
        {{inf, 0}, {NAN, 0}, {NAN, NAN}, 0},
    };
    for (const char* name : {"zeqsMul_64fc_A53", "zeqsMul_64fc_A50"}) check_complex<Zeq64fc>(name, mul);
    // The contrast with the table above: at this level 1 - 2^-60 rounds to 1 and the real part
    // cancels to 0 instead of -2^-60, and 1e310 - 1e310 becomes inf - inf = NaN, unreported.
    check_complex<Zeq64fc>("zeqsMul_64fc_A26", {{{1 + 0x1p-30, 1}, {1 - 0x1p-30, 1}, {0, 2}, 0},
                                                {{1e300, 1e300}, {1e10, 1e10}, {NAN, inf}, 0}});
    for (const char* name : {"zeqsMulByConj_64fc_A53", "zeqsMulByConj_64fc_A50"})
        check_complex<Zeq64fc>(name, {{{1, 2}, {3, 4}, {11, 2}, 0},
                                      {{1, 2}, {3, 0}, {3, 6}, 0},
                                      {{2, -3}, {0, inf}, {-inf, -inf}, 0},
                                      {{1e300, -1e300}, {1e10, 1e10}, {0, -inf}, 12}});
}

}  // namespace

namespace {

using namespace arith_test;

TEST(ComplexDiv, DoubleCases) {
    const double inf = std::numeric_limits<double>::infinity();
    // The divisor's square, 1e400, is out of double range, so the row using q and p needs scaling.
    // Both are formed from the stored double 1e200, as its decimal value is not exact.
    const double q = double(__float128(4) / __float128(1e200));  // 4e-200 as the quotient rounds it
    const double p = double(__float128(3) / __float128(1e200));
    for (const char* name : {"zeqsDiv_64fc_A53", "zeqsDiv_64fc_A50"}) {
        // The rows with powers of two have exact answers: 2^1000 (1 + i) over 2^-100 (1 + i) is
        // 2^1100, an overflow with a zero imaginary part, and 2^-1000 over 2^60 (1 + i) is 2^-1061
        // (1 - i), subnormal but exact.
        check_complex<Zeq64fc>(name, {
                                         {{1, 1}, {2, 0}, {0.5, 0.5}, 0},
                                         {{1, 0}, {0, 0}, {inf, NAN}, 0},
                                         {{1, 0}, {-0.0, 0}, {-inf, NAN}, 0},
                                         {{0, 0}, {0, 0}, {NAN, NAN}, 0},
                                         {{1e300, 0}, {1e-300, 0}, {inf, 0}, 12},
                                         {{0x1p1000, 0x1p1000}, {0x1p-100, 0x1p-100}, {inf, 0}, 12},
                                         {{0x1p-1000, 0}, {0x1p60, 0x1p60}, {0x1p-1061, -0x1p-1061}, 0},
                                         {{1.7e308, 1.7e308}, {inf, inf}, {0, 0}, 0},  // the 2^-106 prescale
                                         {{3, 4}, {1e-200, 1e200}, {q, -p}, 0},
                                         {{1, 0}, {1, 0x1p-600}, {1, -0x1p-600}, 0},
                                         {{1, 2}, {3, 4}, {0.44, 0.08}, 0},
                                         {{inf, 0}, {1, 0}, {inf, NAN}, 0},
                                         {{1, 1}, {inf, 0}, {0, 0}, 0},
                                     });
    }
    Zeq64fc a{1, 0}, b{0, 0}, r;
    EXPECT_EQ(zeqsDiv_64fc_A26(&a, &b, &r, 1), 0);
}

}  // namespace
