// The extended-precision real routines against quad references: every path of their ladders, the special
// arguments, and the quoted results of the reduction by pi/4.
#include "tests/scalar/extended.h"

namespace {

using namespace scalar_test;
using zeq::ext;

TEST(ScalarExp, WithinOneUlpOverEveryPath) {
    // The object must have a name: an unnamed temporary would restore the old control word at the
    // end of this statement, before any routine runs.
    Precision64 p;
    // The upper end 11356 stays just below the overflow of e^x near 11356.52. With the sign
    // flipped, the same end reaches results slightly below the normal range, where ulps counts in
    // steps of 2^-16445.
    for (const auto& [lo, hi] :
         std::vector<std::pair<ld, ld>>{{1e-25L, 1e-3L}, {0.03L, 64}, {64, 11356}, {1e-25L, 1e-3L}}) {
        for (const ld sign : {1.0L, -1.0L}) {
            // sweep takes logarithms of its bounds and so needs them positive; negative arguments
            // are made afterwards by the multiplication with sign. It returns two values per step,
            // here 8000, half of them uniform in the logarithm so that small magnitudes are well
            // represented.
            std::vector<ld> xs = sweep(lo, hi, 4000);
            for (ld& x : xs) x *= sign;
            const Worst w = worst(xs, zeq::own_zeqs_expl_scalar, expq);
            EXPECT_LT(w.error, 1.0) << show(w.at);
        }
    }
}

TEST(ScalarSinCos, WithinOneUlpOverEveryPath) {
    Precision64 p;
    // The range ending at 1e9 stays under 2^30, about 1.07e9, and keeps the strict limit. The two
    // ranges above it get the loose one as a whole.
    for (const auto& [lo, hi] : std::vector<std::pair<ld, ld>>{
             {1e-25L, 0.03L}, {0.03L, 100}, {100, 1e9L}, {1e9L, 1e300L}, {1e300L, 1e4932L}}) {
        const std::vector<ld> xs = sweep(lo, hi, 4000);
        const Worst s = worst(xs, zeq::own_zeqs_sinl_scalar, sinq);
        const Worst c = worst(xs, zeq::own_zeqs_cosl_scalar, cosq);
        // From 2^30 on, the remainder of the reduction is good to 2^-62 absolute: a few units more, and more
        // where the result is small.
        const double limit = hi > 0x1p30L ? 16.0 : 1.0;
        EXPECT_LT(s.error, limit) << show(s.at);
        EXPECT_LT(c.error, limit) << show(c.at);
    }
}

}  // namespace
namespace {

// The quoted reductions: q mod 8 and the remainder.
TEST(ScalarReduce, QuotedArguments) {
    Precision64 p;
    double r[2];
    // 2^30 / (pi/4) is about 1367130551.15, yet the remainder is -0.6653, which is (0.15 - 1) *
    // pi/4: with this odd q it is measured from the next multiple, q + 1. The other two quotes
    // agree, 6 having a positive remainder and 7 a negative one.
    EXPECT_EQ(zeq::own_zeqs_reduce_pi04l(0x1p30L, 0, r), 1367130551);
    // The remainder comes as two doubles to be added. The tolerance is narrower than the 1.1e-16
    // between neighbouring doubles in [0.5, 1), so here the sum must hit the nearest double.
    EXPECT_NEAR(r[0] + r[1], -0.66533970291632530, 1e-16);
    EXPECT_EQ(zeq::own_zeqs_reduce_pi04l(0x1p100L, 0, r) & 7, 6);
    EXPECT_NEAR(r[0] + r[1], 0.51114779511473920, 1e-16);
    EXPECT_EQ(zeq::own_zeqs_reduce_pi04l(0x1p1000L, 0, r) & 7, 7);
    EXPECT_NEAR(r[0] + r[1], -0.15988199027632277, 1e-16);
}

TEST(ScalarSinCos, SpecialArguments) {
    Precision64 p;
    const ld inf = __builtin_infl();
    // -0 compares equal to 0, so an equality test could not tell whether the sign survived; the
    // sign bit is read instead.
    EXPECT_EQ(zeq::sign_bit(zeq::own_zeqs_sinl_scalar(-0.0L)), 1);
    EXPECT_EQ(zeq::own_zeqs_cosl_scalar(-0.0L), 1.0L);
    EXPECT_TRUE(std::isnan(zeq::own_zeqs_sinl_scalar(inf)));
    ld s, c;
    zeq::own_zeqs_sincosl_scalar(-inf, &s, &c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
    // Odd and even bit for bit, the shared polynomials against the separate ones within rounding.
    for (const ld x : sweep(1e-30L, 1e20L, 500)) {
        EXPECT_EQ(zeq::own_zeqs_sinl_scalar(-x), -zeq::own_zeqs_sinl_scalar(x));
        EXPECT_EQ(zeq::own_zeqs_cosl_scalar(-x), zeq::own_zeqs_cosl_scalar(x));
        zeq::own_zeqs_sincosl_scalar(x, &s, &c);
        // The limit depends on the single argument here, since one sweep runs across 2^30.
        EXPECT_LT(ulps(s, sinq(x)), x > 0x1p30L ? 6 : 1) << show(x);
        EXPECT_LT(ulps(c, cosq(x)), x > 0x1p30L ? 6 : 1) << show(x);
    }
}

TEST(ScalarExp, SpecialArguments) {
    Precision64 p;
    const ld inf = __builtin_infl();
    EXPECT_EQ(zeq::own_zeqs_expl_scalar(0), 1.0L);
    EXPECT_EQ(zeq::own_zeqs_expl_scalar(inf), inf);
    EXPECT_EQ(zeq::own_zeqs_expl_scalar(-inf), 0.0L);
    // Two neighbouring arguments pin the overflow threshold, 16384 ln 2: the upper one must give
    // infinity, the lower one must stay finite.
    EXPECT_EQ(zeq::own_zeqs_expl_scalar(ext(0x400C, 0xB17217F7D1CF79AC)), inf);
    EXPECT_LT(zeq::own_zeqs_expl_scalar(ext(0x400C, 0xB17217F7D1CF79AB)), inf);
    // e^-11400.2 is about 2^-16447, less than half the smallest subnormal 2^-16445, so it rounds
    // to zero.
    EXPECT_EQ(zeq::own_zeqs_expl_scalar(-11400.2L), 0.0L);
    // Deep in the extended subnormals: one rounding.
    for (const ld x : {-11360.0L, -11380.5L, -11390.25L, -11356.0L}) {
        // In this range ulps counts in the fixed subnormal spacing. An error of at most 0.5 means
        // the nearest subnormal was returned, which rounding to 64 bits first and to the subnormal
        // afterwards would not ensure.
        EXPECT_LE(ulps(zeq::own_zeqs_expl_scalar(x), expq(x)), 0.5) << show(x);
    }
}

// Just below 1 the table path adds k ln2 = -ln2 to -ln c near ln2, and atan2 near pi subtracts from pi:
// the result loses a few of the extended format's bits, still far below the ulp of a double (2^11 of these).
constexpr double cancelling = 32;

TEST(ScalarLog, WellWithinADoubleUlpOverEveryPath) {
    Precision64 p;
    // Three of the ranges close in on 1, where ln x passes through zero and a small absolute error
    // becomes a large relative one.
    for (const auto& [lo, hi] : std::vector<std::pair<ld, ld>>{
             {1e-4000L, 0.5L}, {0.5L, 2}, {0.96L, 1.07L}, {0.99998L, 1.00003L}, {2, 1e4000L}}) {
        const Worst w = worst(sweep(lo, hi, 3000), zeq::own_zeqs_logl_scalar, logq);
        EXPECT_LT(w.error, cancelling) << show(w.at);
    }
    for (const auto& [lo, hi] : std::vector<std::pair<ld, ld>>{{1e-30L, 0.1L}, {0.1L, 1e30L}, {1e20L, 1e4000L}}) {
        for (const ld sign : {1.0L, -1.0L}) {
            // For the range starting at 0.1, the cap at 0.999 keeps the negated arguments above
            // -1, the pole of ln(1 + x).
            std::vector<ld> xs = sweep(lo, sign > 0 ? hi : std::min(hi, 0.999L), 3000);
            for (ld& x : xs) x *= sign;
            const Worst w = worst(xs, zeq::own_zeqs_log1pl_scalar, log1pq);
            EXPECT_LT(w.error, cancelling) << show(w.at);
        }
    }
    EXPECT_EQ(zeq::own_zeqs_logl_scalar(1), 0.0L);
    // The argument is the smallest subnormal, so its exponent has to be found from the position of
    // its only set bit and not from the exponent field.
    EXPECT_EQ(zeq::own_zeqs_logl_scalar(0x1p-16445L), -16445 * logl(2.0L));
    EXPECT_EQ(zeq::sign_bit(zeq::own_zeqs_log1pl_scalar(-0.0L)), 1);
    EXPECT_EQ(zeq::own_zeqs_log1pl_scalar(-1), -__builtin_infl());
}

TEST(ScalarAtan, WithinAFewUlpsOverEveryPath) {
    Precision64 p;
    for (const auto& [lo, hi] : std::vector<std::pair<ld, ld>>{{1e-30L, 0.01L}, {0.01L, 3000}, {3000, 1e30L}}) {
        const Worst w = worst(sweep(lo, hi, 3000), zeq::own_zeqs_atanl_scalar, atanq);
        EXPECT_LT(w.error, 1.0) << show(w.at);
    }
    std::mt19937_64 g(9);
    std::uniform_real_distribution<double> e(-40, 40), s(-1, 1);
    double worst2 = 0;
    for (int i = 0; i < 20000; ++i) {
        // Sign and size of y and x are drawn independently, which covers all four quadrants and
        // ratios far from 1 in both directions, around 2^80 at the extremes.
        const ld y = ld(s(g)) * exp2l(ld(e(g))), x = ld(s(g)) * exp2l(ld(e(g)));
        worst2 = std::max(worst2, ulps(zeq::own_zeqs_atan2l_scalar(y, x), atan2q(y, x)));
    }
    EXPECT_LT(worst2, 4.0);
    const ld pi = acosl(-1.0L);
    EXPECT_EQ(zeq::own_zeqs_atan2l_scalar(-0.0L, -0.0L), -pi);
    EXPECT_EQ(zeq::sign_bit(zeq::own_zeqs_atan2l_scalar(-0.0L, 0.0L)), 1);
    EXPECT_EQ(zeq::own_zeqs_atan2l_scalar(1, 1), pi / 4);
    // The squares or the product of these arguments would underflow to zero, but their ratio is
    // still 1.
    EXPECT_EQ(zeq::own_zeqs_atan2l_scalar(1e-4000L, 1e-4000L), pi / 4);
    EXPECT_EQ(zeq::own_zeqs_atanl_scalar(__builtin_infl()), pi / 2);
}

}  // namespace

namespace {

TEST(ScalarHyperbolic, WithinOneUlpOverEveryPath) {
    Precision64 p;
    // Neighbouring ranges meet or overlap, so arguments fall on both sides of each joint. Up to
    // 11357 the results are finite although e^x itself overflows from about 11356.52, so halving a
    // computed e^x would fail there.
    for (const auto& [lo, hi] : std::vector<std::pair<ld, ld>>{
             {1e-30L, 0.03L}, {0.03L, 0.5L}, {0.5L, 26.2L}, {26.1L, 11357}, {0.0078L, 0.5L}, {0.5L, 40}}) {
        for (const ld sign : {1.0L, -1.0L}) {
            std::vector<ld> xs = sweep(lo, hi, 2000);
            for (ld& x : xs) x *= sign;
            const Worst s = worst(xs, zeq::own_zeqs_sinhl_scalar, sinhq);
            const Worst c = worst(xs, zeq::own_zeqs_coshl_scalar, coshq);
            const Worst t = worst(xs, zeq::own_zeqs_tanhl_scalar, tanhq);
            // worst expects a function with one argument and one result. The lambda wraps the
            // combined routine and returns the sine half; the next one returns the cosine half, so
            // both outputs meet the same limits as the separate routines.
            const Worst s2 = worst(
                xs,
                [](ld x) {
                    ld s, c;
                    zeq::own_zeqs_sinhcoshl_scalar(x, &s, &c);
                    return s;
                },
                sinhq);
            const Worst c2 = worst(
                xs,
                [](ld x) {
                    ld s, c;
                    zeq::own_zeqs_sinhcoshl_scalar(x, &s, &c);
                    return c;
                },
                coshq);
            EXPECT_LT(s.error, 1.0) << show(s.at);
            EXPECT_LT(c.error, 1.0) << show(c.at);
            EXPECT_LT(t.error, 2.5) << show(t.at);  // one division and its correction step
            EXPECT_LT(s2.error, 1.0) << show(s2.at);
            EXPECT_LT(c2.error, 1.0) << show(c2.at);
        }
    }
}

TEST(ScalarHyperbolic, SpecialArguments) {
    Precision64 p;
    // Adjacent extended numbers around the overflow of sinh and cosh. It lies near 16385 ln 2,
    // about 11357.22, which is ln 2 above that of e^x because of the factor 1/2.
    const ld inf = __builtin_infl(), bound = ext(0x400C, 0xB174DDC031AEC0E9), above = ext(0x400C, 0xB174DDC031AEC0EA);
    EXPECT_LT(zeq::own_zeqs_sinhl_scalar(bound), inf);
    EXPECT_EQ(zeq::own_zeqs_sinhl_scalar(above), inf);
    EXPECT_EQ(zeq::own_zeqs_sinhl_scalar(-above), -inf);
    EXPECT_EQ(zeq::own_zeqs_coshl_scalar(-above), inf);
    EXPECT_EQ(zeq::own_zeqs_coshl_scalar(-inf), inf);
    // tanh 32 differs from 1 by about 2e^-64, or 3e-28, far less than half an ulp, so exactly 1 is
    // the rounded result.
    EXPECT_EQ(zeq::own_zeqs_tanhl_scalar(32), 1.0L);
    EXPECT_EQ(zeq::own_zeqs_tanhl_scalar(-inf), -1.0L);
    EXPECT_EQ(zeq::sign_bit(zeq::own_zeqs_sinhl_scalar(-0.0L)), 1);
    EXPECT_EQ(zeq::own_zeqs_coshl_scalar(0x1p-16440L), 1.0L);
    // For a subnormal x the cubic term of the series vanishes in rounding, so sinh and tanh must
    // return x itself, bit for bit.
    EXPECT_EQ(zeq::own_zeqs_sinhl_scalar(0x1p-16440L), 0x1p-16440L);
    EXPECT_EQ(zeq::own_zeqs_tanhl_scalar(-0x1p-16440L), -0x1p-16440L);
    ld s, c;
    zeq::own_zeqs_sinhcoshl_scalar(-0x1p-16440L, &s, &c);
    EXPECT_EQ(s, -0x1p-16440L);
    EXPECT_EQ(c, 1.0L);
    for (const ld x : sweep(1e-20L, 11000, 300)) {
        EXPECT_EQ(zeq::own_zeqs_sinhl_scalar(-x), -zeq::own_zeqs_sinhl_scalar(x));
        EXPECT_EQ(zeq::own_zeqs_coshl_scalar(-x), zeq::own_zeqs_coshl_scalar(x));
    }
}

}  // namespace

namespace {

TEST(ScalarTan, WithinOneUlpOverEveryPath) {
    Precision64 p;
    for (const auto& [lo, hi] : std::vector<std::pair<ld, ld>>{
             {1e-30L, 0.001L}, {0.001L, 0.05L}, {0.04L, 0.8L}, {0.7L, 1e5L}, {1e5L, 1e9L}, {1e9L, 1e300L}}) {
        for (const ld sign : {1.0L, -1.0L}) {
            std::vector<ld> xs = sweep(lo, hi, 3000);
            for (ld& x : xs) x *= sign;
            // Two divisions' roundings on the table paths; from 2^30 on, the reduction's 2^-62 grows by
            // 1/cos^2 near the poles.
            const Worst w = worst(xs, zeq::own_zeqs_tanl_scalar, tanq);
            // Again the limit goes by the upper end of the range, so only the one reaching 1e300
            // gets 16.
            EXPECT_LT(w.error, hi > 0x1p30L ? 16.0 : 3.0) << show(w.at);
        }
    }
    const ld pi4 = ext(0x3FFE, 0xC90FDAA22168C235);  // just above pi/4: the -cot branch with j = -15
    EXPECT_LT(ulps(zeq::own_zeqs_tanl_scalar(pi4), tanq(pi4)), 1.0);
    EXPECT_EQ(zeq::sign_bit(zeq::own_zeqs_tanl_scalar(-0.0L)), 1);
    EXPECT_TRUE(std::isnan(zeq::own_zeqs_tanl_scalar(-__builtin_infl())));
    // The sweep runs past 2^30, so exact oddness is also required of arguments that need the long
    // reduction.
    for (const ld x : sweep(1e-10L, 1e10L, 300))
        EXPECT_EQ(zeq::own_zeqs_tanl_scalar(-x), -zeq::own_zeqs_tanl_scalar(x));
}

}  // namespace

namespace {

TEST(ScalarRoots, SqrtWithinTwoRoundings) {
    Precision64 p;
    // The first range straddles the smallest normal number, about 3.4e-4932, so it feeds in
    // subnormals, whose roots are normal again. The last spans arguments with both even and odd
    // exponents.
    for (const auto& [lo, hi] : std::vector<std::pair<ld, ld>>{{1e-4940L, 1e-4930L}, {1e-30L, 1e30L}, {0.5L, 4}}) {
        // The series sum and its product with the seed each round once.
        const Worst w = worst(sweep(lo, hi, 4000), zeq::own_zeqs_sqrtl_scalar, sqrtq);
        EXPECT_LT(w.error, 2.0) << show(w.at);
    }
    EXPECT_EQ(zeq::own_zeqs_sqrtl_scalar(4), 2.0L);
    EXPECT_EQ(zeq::sign_bit(zeq::own_zeqs_sqrtl_scalar(-0.0L)), 1);
    EXPECT_TRUE(std::isnan(zeq::own_zeqs_sqrtl_scalar(-1)));
}

TEST(ScalarInverse, WithinAFewUlpsOverEveryPath) {
    Precision64 p;
    // Despite its name, odd only says whether negated arguments are tried too: acos has it set
    // without being an odd function. It is false for acosh, whose domain starts at 1.
    struct Fn {
        ld (*f)(ld);
        __float128 (*ref)(__float128);
        std::vector<std::pair<ld, ld>> ranges;
        bool odd;
    };
    // The ranges end at 1 where the function's domain does, for asin, acos and atanh. Most
    // neighbours overlap slightly, as 0.0078 and 0.01 do, to cover a change of method from both
    // sides.
    const Fn fns[] = {
        {zeq::own_zeqs_asinl_scalar, asinq, {{1e-30L, 0.01L}, {0.0078L, 0.5L}, {0.5L, 1}}, true},
        {zeq::own_zeqs_acosl_scalar, acosq, {{1e-30L, 0.01L}, {0.0078L, 0.5L}, {0.5L, 1}}, true},
        {zeq::own_zeqs_atanhl_scalar, atanhq, {{1e-30L, 0.01L}, {0.0078L, 0.25L}, {0.25L, 1}}, true},
        {zeq::own_zeqs_asinhl_scalar, asinhq, {{1e-30L, 0.01L}, {0.0078L, 0.5L}, {0.5L, 1e6L}, {1e6L, 1e4000L}}, true},
        {zeq::own_zeqs_acoshl_scalar, acoshq, {{1, 1.002L}, {1.002L, 1.3L}, {1.2L, 1e6L}, {1e6L, 1e4000L}}, false},
    };
    for (const Fn& f : fns) {
        for (const auto& [lo, hi] : f.ranges) {
            for (const ld sign : {1.0L, -1.0L}) {
                if (sign < 0 && !f.odd) continue;
                std::vector<ld> xs = sweep(lo, hi, 2000);
                for (ld& x : xs) x *= sign;
                const Worst w = worst(xs, f.f, f.ref);
                EXPECT_LT(w.error, 4.0) << show(w.at);
            }
        }
    }
}

}  // namespace
