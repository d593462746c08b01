// asinh, acosh and atanh: special values, domain errors and singularities with their reports, the bounds
// of the series, large-argument and tiny paths, and the directed rounding modes, in which the logarithm's
// head once swallowed tiny arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;
using rig::Special;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double dmax = std::numeric_limits<double>::max();
// The exponent field is all ones and bit 51, the quiet bit, is clear, so this NaN is signalling
// with payload 1. Setting that bit alone gives 0x7FF8000000000001, the constant below, which is
// what the double routines here must return for it.
const double snan = from_bits<double>(0x7FF0000000000001);
const double quieted = from_bits<double>(0x7FF8000000000001);
const double qnan_neg = from_bits<double>(0xFFF8000000000123);
// The NaN an x86 processor produces itself for an invalid operation: sign set, quiet bit set,
// payload zero. It is the expected result of the double domain errors.
const double default_nan = from_bits<double>(0xFFF8000000000000);

// Ordered A53, A50, A26. DoubleDirectedRounding indexes these three arrays with levels 0 to 2, so
// each must keep exactly three entries.
const char* const asinh64[] = {"zeqsAsinh_64f_A53", "zeqsAsinh_64f_A50", "zeqsAsinh_64f_A26"};
const char* const acosh64[] = {"zeqsAcosh_64f_A53", "zeqsAcosh_64f_A50", "zeqsAcosh_64f_A26"};
const char* const atanh64[] = {"zeqsAtanh_64f_A53", "zeqsAtanh_64f_A50", "zeqsAtanh_64f_A26"};

// One element's result against a value quoted with the function, within `ulps`.
template <class T>
void expect_near(const char* name, T x, double want, double ulps) {
    // The reference is a double widened to __float128, so its own rounding, up to half an ulp,
    // counts against a double result. A bound of 1 therefore leaves about half an ulp for the
    // routine. For float results the rounding of the reference is negligible.
    T y;
    rig::call(rig::find_export(name), &x, nullptr, &y, nullptr, 1);
    EXPECT_LE(rig::ulp_error(y, __float128(want)), ulps) << name << " of " << rig::hex(x) << " gave " << rig::hex(y);
}

TEST(InverseHyperbolic, DoubleAsinh) {
    // The exponent field is zero, so this is a subnormal. asinh(x) is x - x^3/6 + ..., and the
    // cubic term vanishes here, so the exact answer is x itself and a result flushed to zero would
    // fail.
    const double sub = from_bits<double>(0x0001234567890ABC);
    for (const char* name : asinh64) {
        // Each row gives the argument, the expected result and the expected status. 1e-10 must
        // come back unchanged because x^3/6 is about 1.7e-31 while an ulp there is about 1.3e-26.
        // The last row is ln(2^31) = 31 ln2 = 21.4875...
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
        // Here 2a is already 2^1025 and overflows, as does a^2, so the result has to be reached
        // without forming either: ln2 + ln(dmax) = 1025 ln2 = 710.4758...
        expect_near<double>(name, dmax, 710.4758600739439, 1);
        expect_near<double>(name, -dmax, -710.4758600739439, 1);
        // At 2^-9 the cubic term can no longer be dropped: x^3/6 is about 1.24e-9, which turns
        // 0.001953125 into 0.00195312375... Returning x here would miss by billions of ulps.
        expect_near<double>(name, 0x1p-9, 0.0019531237582386988, 1);
    }
}

TEST(InverseHyperbolic, DoubleAcosh) {
    const double sub = from_bits<double>(0x0001234567890ABC);
    for (const char* name : acosh64) {
        // The domain starts at exactly 1, which gives +0 with status 0. Everything below it, down
        // to the neighbouring double 1 - 2^-53 and including both zeros, a subnormal and -inf,
        // must give the default NaN with status 19. A NaN argument is no domain error: it is
        // returned quieted with status 0.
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
        // The same value as asinh at this argument, since for large x both functions approach
        // ln(2x), and again 2x itself would overflow.
        expect_near<double>(name, dmax, 710.4758600739439, 1);
    }
    // The first double above 1, on the vector path: within each level's bound.
    expect_near<double>("zeqsAcosh_64f_A53", 1.0000000000000002, 2.1073424255447017e-08, 1);
    // For x = 1 + d with tiny d, acosh(x) is close to sqrt(2d). With d = 2^-52 that is 2^-25.5 =
    // 2.107e-8, so the result depends entirely on the last bit of the argument.
    expect_near<double>("zeqsAcosh_64f_A50", 1.0000000000000002, 2.1073424255447017e-08, 4);
    // An allowance of 2^27 ulps out of 53 bits still asks for about 26 correct bits.
    expect_near<double>("zeqsAcosh_64f_A26", 1.0000000000000002, 2.1073424255447017e-08, 0x1p27);
}

TEST(InverseHyperbolic, DoubleAtanh) {
    const double sub = from_bits<double>(0x0001234567890ABC);
    for (const char* name : atanh64) {
        // The poles and the domain errors are told apart by status: exactly 1 or -1 gives the
        // infinity of the same sign with 18, and anything beyond gives the default NaN with 19,
        // from 1 + 2^-52, the first double above 1, up to the infinities. Arguments below 2^-970
        // must come back bit for bit, whereas 2^-970 itself, checked after the table, may be one
        // ulp off.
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
        // The last double below 1 is 1 - 2^-53. atanh is half of ln((1 + x) / (1 - x)), here about
        // ln(2^54) / 2 = 27 ln2 = 18.7149..., the largest finite magnitude the function reaches in
        // double.
        expect_near<double>(name, 0.9999999999999999, 18.714973875118524, 4);
        expect_near<double>(name, -0.9999999999999999, -18.714973875118524, 4);
        // The status of the last element reported.
        const rig::Export& e = rig::find_export(name);
        // Both elements are errors, a pole (18) and a domain error (19), so the returned status
        // shows which of them wins. With 2.0 last it is 19, and after the swap it is 18, so
        // neither code takes priority by its value.
        double x[2] = {1.0, 2.0}, y[2];
        // The recorder spans both calls, and each call reports two elements, which makes the four
        // entries expected at the end.
        rig::HookRecorder hooks;
        EXPECT_EQ(rig::call(e, x, nullptr, y, nullptr, 2), 19);
        std::swap(x[0], x[1]);
        EXPECT_EQ(rig::call(e, x, nullptr, y, nullptr, 2), 18);
        EXPECT_EQ(rig::hook_calls().size(), 4u);
    }
    expect_near<double>("zeqsAtanh_64f_A53", 0.5, 0.5493061443340548, 1);
    // The reference here is not the true atanh(0.5) used for A53 just above. It lies about 7.2e-15
    // higher, some 65 ulps, so the bound of 8 ties this level to its own quoted result and would
    // reject the correctly rounded one.
    expect_near<double>("zeqsAtanh_64f_A26", 0.5, 0.549306144334062, 8);
}

// Odd functions to the bit, on every path.
TEST(InverseHyperbolic, DoubleOddSymmetry) {
    std::vector<double> x;
    // About 700 magnitudes spread over the whole exponent range, so that tiny, ordinary and huge
    // arguments are mixed in one array.
    for (double v = 1e-300; v < 1e300; v *= 7.3) x.push_back(v);
    // The geometric steps put only a few points between 0.001 and 1, where atanh does most of its
    // work, so 73 evenly spaced ones are added.
    for (double v = 1e-3; v < 1.0; v += 0.0137) x.push_back(v);
    std::vector<double> minus(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) minus[i] = -x[i];
    for (const char* name : {"zeqsAsinh_64f_A53", "zeqsAsinh_64f_A50", "zeqsAsinh_64f_A26", "zeqsAtanh_64f_A53",
                             "zeqsAtanh_64f_A50", "zeqsAtanh_64f_A26"}) {
        const rig::Export& e = rig::find_export(name);
        std::vector<double> a(x.size()), b(x.size());
        // The status is ignored because atanh reports a domain error for the many magnitudes above
        // 1. Both calls use the same length and order, so element i sits at the same position in
        // each and the two results can be compared bit for bit.
        rig::call(e, x.data(), nullptr, a.data(), nullptr, int(x.size()));
        rig::call(e, minus.data(), nullptr, b.data(), nullptr, int(x.size()));
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!std::isnan(a[i])) {
                // Comparing bits also catches a wrong sign on a zero, which a comparison of values
                // would miss. NaN results are skipped because negating one flips its sign bit, so
                // two identical NaNs from atanh beyond 1 would look different.
                ASSERT_EQ(rig::bits(-a[i]), rig::bits(b[i])) << name << " " << x[i];
            }
    }
}

// Every level in every rounding mode keeps close to the function, tiny arguments included.
TEST(InverseHyperbolic, DoubleDirectedRounding) {
    // None of the three lists holds a pole or a domain error, which is why every call below must
    // return 0. A value added here has to stay inside its family's domain: at least 1 for acosh,
    // strictly between -1 and 1 for atanh.
    const std::vector<double> as = {1e-300, 1e-100, 1e-20, 1e-10, 1e-5, 0x1p-9, 0.1, 1.0, 3.0, 1e6, 0x1p30, 1e300};
    const std::vector<double> ac = {1.0000000000000002, 1.0 + 1e-10, 1.001, 1.5, 3.0, 1e6, 0x1p30, 1e300};
    const std::vector<double> at = {1e-300, 1e-100, 1e-20, 1e-10, 1e-5, 0.1, 0.5, 0.9, 0.999999};
    // Each entry pairs the export names with the quad-precision reference function and its
    // arguments. The vectors are held by reference, so they must outlive this table.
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
                    // The inner block confines the changed rounding mode to the call, so the
                    // reference values and the comparison are not computed under it.
                    rig::ScopedEnvironment env(rig::mxcsr_default | mode);
                    EXPECT_EQ(rig::call(e, fam.x.data(), nullptr, y.data(), nullptr, int(y.size())), 0);
                }
                for (std::size_t i = 0; i < y.size(); ++i) {
                    const double want = double(fam.f(__float128(fam.x[i])));
                    // The tolerance is relative, so tiny arguments are held to the same standard
                    // as large ones. If the routine returned 0 for 1e-300, the difference of
                    // 1e-300 would far exceed the permitted 1e-308. One tolerance serves all three
                    // levels and is set by the coarsest.
                    EXPECT_LE(std::fabs(y[i] - want), 1e-8 * std::fabs(want))
                        << fam.names[level] << " mode " << mode << " at " << fam.x[i] << " gave " << y[i];
                }
            }
        }
    }
}

}  // namespace

namespace {

constexpr float inff = std::numeric_limits<float>::infinity();
// Bit 22, the quiet bit of a float, is clear, so this NaN is signalling. Quieted it becomes
// 0x7FE00001, which some tables below expect, while others expect it back untouched.
const float snan_f = from_bits<float>(0x7FA00001);
const float nnan_f = from_bits<float>(0xFFC00123);
const float default_nan_f = from_bits<float>(0xFFC00000);

template <class T>
void expect_near_f(const char* name, T x, double want, double ulps) {
    expect_near<T>(name, x, want, ulps);
}

TEST(InverseHyperbolic, FloatAsinh) {
    const float sub = from_bits<float>(0x00012345);
    for (const char* name : {"zeqsAsinh_32f_A24", "zeqsAsinh_32f_A21", "zeqsAsinh_32f_A11"}) {
        rig::check_specials<float>(name, {
                                             {0.0f, 0.0f, 0},
                                             {-0.0f, -0.0f, 0},
                                             {sub, sub, 0},
                                             {-1e-30f, -1e-30f, 0},
                                             {inff, inff, 0},
                                             {-inff, -inff, 0},
                                             // NaNs come back as they are, a signalling one too
                                             {snan_f, snan_f, 0, true},
                                             {nnan_f, nnan_f, 0, true},
                                         });
        // Character 15 is the first digit after the A: '2' in A24 and A21, '1' in A11. This works
        // only while the names keep their length. The wider bound of 8192 = 2^13 ulps leaves about
        // 11 of the 24 bits.
        const double ulps = name[15] == '1' ? 8192 : 4;
        // The largest float, where asinh is ln2 + 128 ln2 = 129 ln2 = 89.4159... Neither 2a nor
        // a^2 fits in a float here.
        expect_near_f<float>(name, 3.4028234663852886e38f, 89.41598629223294, ulps);
        expect_near_f<float>(name, -3.4028234663852886e38f, -89.41598629223294, ulps);
    }
    // Up to 2^-27 the high-accuracy routine gives x itself, from there its double path.
    rig::check_specials<float>("zeqsAsinh_32f_A24", {{7.4e-9f, 7.4e-9f, 0}, {0x1p-27f, 0x1p-27f, 0}});
    expect_near_f<float>("zeqsAsinh_32f_A21", 1.0f, 0.881373587019543, 4);
}

// An argument of 4 takes the single-precision path in a block of eight that all pass, the double path in a
// block with a smaller one; 1.8446743e19 takes ln(2a) in a block of eight and the logarithm of a + sqrt(a^2
// + 1) alone (whether the two differ depends on the processor's estimate). Both are within the level's bound.
TEST(InverseHyperbolic, FloatAsinhDependsOnTheBlock) {
    // Both tuples must have the same type for the braced list to deduce, so the bounds are written
    // as doubles. 0x5F7FFFFF is the last float below 2^64.
    for (const auto& [name, x, ulps] : {std::tuple{"zeqsAsinh_32f_A24", 4.0f, 1.0},
                                        std::tuple{"zeqsAsinh_32f_A11", from_bits<float>(0x5F7FFFFF), 8192.0}}) {
        const rig::Export& e = rig::find_export(name);
        std::vector<float> in(9, 5.0f), out(9);
        // The argument under test sits at index 0, inside the block of eight, and at index 8,
        // alone after it. For A24 the neighbour 1.0 is the smaller element that sends the block
        // down the double path. For A11 the neighbour is 100, so the whole block stays large.
        in[0] = x, in[8] = x, in[1] = name[15] == '2' ? 1.0f : 100.0f;
        rig::call(e, in.data(), nullptr, out.data(), nullptr, 9);
        for (const int i : {0, 8}) EXPECT_LE(rig::ulp_error(out[std::size_t(i)], asinhq(x)), ulps) << name << " " << i;
    }
}

TEST(InverseHyperbolic, FloatAcosh) {
    for (const char* name : {"zeqsAcosh_32f_A21", "zeqsAcosh_32f_A11"}) {
        // These two levels return the signalling NaN with its quiet bit set and use the default
        // NaN for domain errors. A24 does neither, so it has a table of its own below.
        rig::check_specials<float>(name,
                                   {
                                       {1.0f, 0.0f, 0},
                                       {inff, inff, 0},
                                       {snan_f, from_bits<float>(0x7FE00001), 0, true},
                                       {0.5f, default_nan_f, 19, true},
                                       {0.0f, default_nan_f, 19, true},
                                       {-0.0f, default_nan_f, 19, true},
                                       {-1.0f, default_nan_f, 19, true},
                                       {-inff, default_nan_f, 19, true},
                                   },
                                   2.5f);
        expect_near_f<float>(name, 3.4028234663852886e38f, 89.41598629223294, 4);
        // 2^30, where the result is ln(2^31) = 31 ln2.
        expect_near_f<float>(name, 1073741824.0f, 21.487562597358306, 4);
    }
    // This level hands NaNs back unchanged, signalling ones included, and marks a domain error
    // with the positive NaN whose payload bits are all set instead of the default NaN.
    rig::check_specials<float>("zeqsAcosh_32f_A24",
                               {
                                   {1.0f, 0.0f, 0},
                                   {inff, inff, 0},
                                   {snan_f, snan_f, 0, true},
                                   {nnan_f, nnan_f, 0, true},
                                   {0.5f, from_bits<float>(0x7FFFFFFF), 19, true},
                                   {-0.0f, from_bits<float>(0x7FFFFFFF), 19, true},
                                   {-inff, from_bits<float>(0x7FFFFFFF), 19, true},
                               },
                               2.5f);
    expect_near_f<float>("zeqsAcosh_32f_A24", 3.4028234663852886e38f, 89.41598629223294, 1);
    // Its reports carry the name text and are not read back.
    const rig::Export& e = rig::find_export("zeqsAcosh_32f_A24");
    // Ten elements put one error, index 2, among the first eight and the other, index 9, in the
    // remainder, so both parts of the array have to report with the right index.
    std::vector<float> x(10, 2.0f), y(10);
    x[2] = 0.0f, x[9] = -3.0f;
    rig::HookRecorder hooks;
    // The hook overwrites the reported element's result. Finding 7 in y[2] after the call shows
    // that the routine does not store to that element again once it has reported it.
    rig::hook_action() = [&](const rig::HookCall& c) { y[std::size_t(c.index)] = 7.0f; };
    EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 10), 19);
    ASSERT_EQ(rig::hook_calls().size(), 2u);
    EXPECT_STREQ(static_cast<const char*>(rig::hook_calls()[0].name), "vsAcosh");
    EXPECT_EQ(rig::hook_calls()[1].index, 9);
    EXPECT_EQ(y[2], 7.0f);
    // acosh(1) is +0 in every rounding mode.
    for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
        // When rounding down, a difference of equal numbers is -0, so an acosh(1) reached by
        // subtraction could come out with the wrong sign. The check compares bits because -0 == 0
        // holds for values, and r starts at -1 so that an unwritten result fails.
        rig::ScopedEnvironment env(rig::mxcsr_default | mode);
        const float one = 1.0f;
        float r = -1.0f;
        rig::call(e, &one, nullptr, &r, nullptr, 1);
        EXPECT_EQ(rig::bits(r), 0u) << mode;
    }
}

TEST(InverseHyperbolic, FloatAtanh) {
    const float sub = from_bits<float>(0x00012345);
    for (const char* name : {"zeqsAtanh_32f_A24", "zeqsAtanh_32f_A21"}) {
        // At these two levels -0 becomes +0 and the signalling NaN is quieted. A11 keeps both as
        // they are, hence its separate table. 1.0000001f is 1 + 2^-23, the first float above 1.
        rig::check_specials<float>(name, {
                                             {0.0f, 0.0f, 0},
                                             {-0.0f, 0.0f, 0},
                                             {sub, sub, 0},
                                             {-1e-32f, -1e-32f, 0},
                                             {snan_f, from_bits<float>(0x7FE00001), 0, true},
                                             {1.0f, inff, 18},
                                             {-1.0f, -inff, 18},
                                             {1.0000001f, default_nan_f, 19, true},
                                             {inff, default_nan_f, 19, true},
                                             {-inff, default_nan_f, 19, true},
                                         });
        // The last float below 1 is 1 - 2^-24, which gives ln(2^25) / 2 = 12.5 ln2 = 8.6643...
        expect_near_f<float>(name, 0.99999994f, 8.664339742098154, 4);
    }
    rig::check_specials<float>("zeqsAtanh_32f_A11", {
                                                        {0.0f, 0.0f, 0},
                                                        {-0.0f, -0.0f, 0},
                                                        {snan_f, snan_f, 0, true},
                                                        {1.0f, inff, 18},
                                                        {-1.0f, -inff, 18},
                                                        {2.0f, default_nan_f, 19, true},
                                                        {inff, default_nan_f, 19, true},
                                                        {-inff, default_nan_f, 19, true},
                                                    });
    // Within a block of eight the enhanced-performance kernel reports the domain errors first.
    const rig::Export& e = rig::find_export("zeqsAtanh_32f_A11");
    // In the second pass the results overwrite the arguments, and the reports must not change. The
    // vectors are rebuilt on each pass, so the first one leaves nothing behind.
    for (const bool in_place : {false, true}) {
        std::vector<float> x(8, 0.25f), y(8);
        x[1] = 1.0f, x[3] = -2.0f;
        rig::HookRecorder hooks;
        // The pole at index 1 is reported after the domain error at index 3, so the returned
        // status is 18, that of the last report. Reports in index order would have given 19.
        EXPECT_EQ(rig::call(e, x.data(), nullptr, in_place ? x.data() : y.data(), nullptr, 8), 18);
        ASSERT_EQ(rig::hook_calls().size(), 2u);
        EXPECT_EQ(rig::hook_calls()[0].index, 3);
        EXPECT_EQ(rig::hook_calls()[0].status, 19);
        EXPECT_EQ(rig::hook_calls()[1].index, 1);
        EXPECT_STREQ(static_cast<const char*>(rig::hook_calls()[0].name), "vsAtanh");
    }
}

TEST(InverseHyperbolic, FloatDirectedRounding) {
    // From 1e20 on, the square of the argument overflows a float, so these values exercise the
    // large-argument handling. 3.9 and 4.0 lie on either side of the bound of 4 described for the
    // block test.
    const std::vector<float> as = {1e-30f, 1e-10f, 1e-3f, 0.5f, 1.0f, 1.5f, 3.9f, 4.0f, 50.0f, 1e10f, 1e20f, 3e38f};
    const std::vector<float> ac = {1.0000001f, 1.001f, 1.5f, 3.9f, 4.0f, 50.0f, 1e10f, 1e20f, 3e38f};
    // Exactly eight values, all below 1, so every call returns 0. 0.4999 and 0.5 sit on either
    // side of one half.
    const std::vector<float> at = {1e-30f, 1e-10f, 1e-5f, 0.1f, 0.4999f, 0.5f, 0.9f, 0.999f};
    const struct {
        const char* name;
        __float128 (*f)(__float128);
        const std::vector<float>& x;
        double tolerance;
    } cases[] = {
        {"zeqsAsinh_32f_A24", asinhq, as, 1e-6}, {"zeqsAsinh_32f_A21", asinhq, as, 1e-6},
        {"zeqsAsinh_32f_A11", asinhq, as, 1e-3}, {"zeqsAcosh_32f_A24", acoshq, ac, 1e-6},
        {"zeqsAcosh_32f_A21", acoshq, ac, 1e-6}, {"zeqsAcosh_32f_A11", acoshq, ac, 1e-3},
        {"zeqsAtanh_32f_A24", atanhq, at, 1e-6}, {"zeqsAtanh_32f_A21", atanhq, at, 1e-6},
        {"zeqsAtanh_32f_A11", atanhq, at, 1e-3},
    };
    for (const auto& c : cases) {
        const rig::Export& e = rig::find_export(c.name);
        for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
            std::vector<float> y(c.x.size());
            {
                // As in the double test, the mode ends with the inner block, before the
                // quad-precision reference is evaluated.
                rig::ScopedEnvironment env(rig::mxcsr_default | mode);
                EXPECT_EQ(rig::call(e, c.x.data(), nullptr, y.data(), nullptr, int(y.size())), 0);
            }
            for (std::size_t i = 0; i < y.size(); ++i) {
                const double want = double(c.f(__float128(c.x[i])));
                // The difference is taken in double, so it adds no float rounding of its own. The
                // bound is relative to the result, 1e-3 for A11 and 1e-6 for the finer levels.
                EXPECT_LE(std::fabs(y[i] - want), c.tolerance * std::fabs(want))
                    << c.name << " mode " << mode << " at " << c.x[i] << " gave " << y[i];
            }
        }
    }
}

}  // namespace
