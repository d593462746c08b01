// x^y: the special pairs and their statuses, the bounds between the vector paths and the scalar procedure,
// results pinned to the bit, and the shortcuts of Powx.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/rig/special.h"

namespace {

using rig::from_bits;

// Aggregate rows may stop after `want`, which leaves status 0 and the loose NaN comparison. A row
// that needs the exact NaN must therefore spell out its status too, as in `0, true`.
template <class T>
struct Case {
    T x, y, want;  // bit for bit; any NaN matches a NaN unless `exact_nan`
    int status = 0;
    bool exact_nan = false;
};

// The hex forms are compared because == would take -0 for +0 and would reject even two identical
// NaNs.
template <class T>
void expect_result(T got, const Case<T>& c) {
    // Only a NaN differs from itself, so this branch is for rows that expect some NaN and do not
    // care about its sign or payload.
    if (c.want != c.want && !c.exact_nan)
        EXPECT_TRUE(got != got) << rig::hex(got);
    else
        EXPECT_EQ(rig::hex(got), rig::hex(c.want));
}

// Each pair alone and as element 6 of 13 ordinary pairs, through Pow; the status and hook call it makes.
template <class T>
void check_pow(const std::string& name, const std::vector<Case<T>>& cases) {
    const rig::Export& e = rig::find_export(name);
    for (const auto& c : cases) {
        SCOPED_TRACE(name + " of " + rig::hex(c.x) + ", " + rig::hex(c.y));
        // A single pair has no neighbours, while in the longer call the pair sits among elements
        // computing 0.5^0.25. The filler pairs raise no status, so whatever is returned or
        // reported comes from the pair under test.
        for (const int len : {1, 13}) {
            const std::size_t at = len == 1 ? 0 : 6;
            std::vector<T> a(std::size_t(len), T(0.5)), b(std::size_t(len), T(0.25)), r(std::size_t(len), T(0));
            a[at] = c.x;
            b[at] = c.y;
            rig::HookRecorder hooks;
            EXPECT_EQ(rig::call(e, a.data(), b.data(), r.data(), nullptr, len), c.status);
            expect_result(r[at], c);
            // A nonzero status must come with exactly one hook call, and status 0 with none. The
            // assertion also stops the test before the indexing below could read an empty list.
            ASSERT_EQ(rig::hook_calls().size(), c.status ? 1u : 0u);
            if (c.status) {
                EXPECT_EQ(rig::hook_calls()[0].index, int(at));
                // The hook gets the starts of the arrays, not the address of the failing element;
                // only the index tells which element it was.
                EXPECT_EQ(rig::hook_calls()[0].src1, a.data());
                EXPECT_EQ(rig::hook_calls()[0].src2, b.data());
            }
        }
    }
}

// The same through Powx, with the pair's exponent as the scalar and 13 elements: every element is x.
template <class T>
void check_powx(const std::string& name, const std::vector<Case<T>>& cases) {
    const rig::Export& e = rig::find_export(name);
    for (const auto& c : cases) {
        SCOPED_TRACE(name + " of " + rig::hex(c.x) + ", " + rig::hex(c.y));
        std::vector<T> a(13, c.x), r(13);
        rig::HookRecorder hooks;
        // The exponent goes in by address as the last argument, and the slot that holds Pow's
        // second array stays null.
        EXPECT_EQ(rig::call(e, a.data(), nullptr, r.data(), nullptr, 13, &c.y), c.status);
        for (const T got : r) expect_result(got, c);
        // As all 13 elements are equal, a failing pair must be reported 13 times, once for each
        // element, and the last report must have index 12.
        ASSERT_EQ(rig::hook_calls().size(), c.status ? 13u : 0u);
        if (c.status) {
            EXPECT_EQ(rig::hook_calls()[12].index, 12);
            EXPECT_EQ(rig::hook_calls()[0].src2, a.data());  // the bases twice
        }
    }
}

constexpr double inf = std::numeric_limits<double>::infinity();
// This is the NaN x86 itself produces for an invalid operation: quiet, sign bit set, no payload.
// Rows that pair it with `true` pin all of its bits.
const double dnan = from_bits<double>(0xFFF8000000000000);

const char* const pow64[] = {"zeqsPow_64f_A53", "zeqsPow_64f_A50", "zeqsPow_64f_A26"};
const char* const powx64[] = {"zeqsPowx_64f_A53", "zeqsPowx_64f_A50", "zeqsPowx_64f_A26"};

// Pairs that every level computes in the scalar procedure, exactly.
const std::vector<Case<double>> special64 = {
    {1.0, from_bits<double>(0x7FF8000000000001), 1.0},
    {from_bits<double>(0x7FF0000000000001), -0.0, 1.0},  // even a signalling NaN to the power 0
    {from_bits<double>(0xFFF8000000000042), 1.0, from_bits<double>(0xFFF8000000000042), 0, true},
    {2.0, from_bits<double>(0x7FF0000000000005), from_bits<double>(0x7FF8000000000005), 0, true},
    {from_bits<double>(0x7FF8000000000007), from_bits<double>(0xFFF8000000000009),
     from_bits<double>(0x7FF8000000000007), 0, true},  // two NaNs: the base's
    {-1.0, from_bits<double>(0x7FF8000000000003), from_bits<double>(0x7FF8000000000003), 0, true},
    {0.0, -1.0, inf, 19},
    {-0.0, -1.0, -inf, 19},
    {-0.0, -2.0, inf, 19},
    {-0.0, -0.5, inf, 19},
    {0.0, -inf, inf, 19},
    {-0.0, 3.0, -0.0},
    {-0.0, 2.0, 0.0},
    {-0.0, inf, 0.0},
    {-0.0, 4503599627370497.0, -0.0},
    {-1.0, inf, 1.0},
    {-1.0, -inf, 1.0},
    {-1.0, -3.0, -1.0},
    {-1.0, 2.0, 1.0},
    {-1.0, 0.5, dnan, 19, true},
    {-1.0, 1e-300, dnan, 19, true},
    {-2.0, 0.5, dnan, 19, true},
    {-8.0, 0.3333333333333333, dnan, 19, true},
    {0.5, inf, 0.0},
    {0.5, -inf, inf},
    {2.0, -inf, 0.0},
    {-0.5, -inf, inf},
    {-2.0, inf, inf},
    {-inf, 3.0, -inf},
    {-inf, 2.0, inf},
    {-inf, -3.0, -0.0},
    {-inf, -2.0, 0.0},
    {-inf, 0.5, inf},
    {inf, -0.5, 0.0},
    {-2.0, 9007199254740992.0, inf},
    {-2.0, 4503599627370497.0, -inf},
    {-3.0, 3.0, -27.0},
    // Underflow keeps the sign of an odd power; the subnormal range is rounded once.
    {-0.5, 1075.0, -0.0},
    {-0.5, 1085.0, -0.0},
    {-0.5, 1073.0, -from_bits<double>(2)},
    {2.0, -1074.0, from_bits<double>(1)},
    {2.0, -1075.0, 0.0},
    {2.0, -1040.0, from_bits<double>(0x0000000400000000)},
    {2.0, -1030.0, from_bits<double>(0x0000100000000000)},
    {10.0, -320.0, from_bits<double>(0x00000000000007E8)},
    {2.0, 1024.0, inf},
    {10.0, 400.0, inf},
    {DBL_MAX, 1.0, DBL_MAX},
    {from_bits<double>(1), 1.0, from_bits<double>(1)},
    {-from_bits<double>(1), 1.0, -from_bits<double>(1)},
    {from_bits<double>(1), 0.5, 0x1p-537},
    {from_bits<double>(1), -1.0, inf},
    {0x1p-1070, 0.5, 0x1p-535},
    {1.0000000000000002, 4e18, inf},
    {0.9999999999999999, 1e19, 0.0},
    {1.0000000000000002, 1e20, inf},
    {0.9999999999999999, -1e20, inf},
    {1.0, 0x1p1017, 1.0},
};

// Status 19 belongs to zero to a negative power and to a negative finite base with a fractional
// exponent. Overflow and underflow of finite operands stay at 0: 10^400 gives inf and 2^-1075
// gives 0, both silently. That last one lies halfway between 0 and the smallest subnormal,
// 2^-1074, and goes to the even side.
TEST(Pow, DoubleSpecialPairsAndStatuses) {
    for (const char* name : pow64) check_pow(name, special64);
    // The table also holds exponents that Powx multiplies out, such as 1 and 2, so the shortcuts
    // must give the same bits as the general computation for these pairs.
    for (const char* name : powx64) check_powx(name, special64);
}

TEST(Pow, DoubleResultsToTheBit) {
    // Exact and correctly rounded powers through the vector paths of both levels of the pair scheme, and
    // through the scalar procedure beyond the bounds on t.
    const std::vector<Case<double>> both = {
        {2.0, 0.5, from_bits<double>(0x3FF6A09E667F3BCD)},
        {10.0, 2.0, 100.0},
        {10.0, -2.0, from_bits<double>(0x3F847AE147AE147B)},
        {9.0, 0.5, 3.0},
        {100.0, 0.25, 3.1622776601683795},
        {2.0, 10.0, 1024.0},
        {4.0, 0.5, 2.0},
        {5.0, 0.0, 1.0},
        {1.0, 1e300, 1.0},
        {2.0, 1023.0, 0x1p1023},
        {2.0, -1022.0, 0x1p-1022},
        {10.0, 308.0, 1e308},
        {1.0000000000000002, 1e10, 1.0000022204485144},
        {1.0000000000000002, 1e-10, 1.0},
        {2.0, 999.9995117187499, std::pow(2.0, 999.9995117187499)},
        {2.0, 999.99951171875, std::pow(2.0, 999.99951171875)},
    };
    // The last two rows use adjacent doubles, 1000 - 2^-11 and the one just below it, so a change
    // in where the paths meet shows up here. Their expected values come from the C library's pow,
    // unlike the literal values of the other rows.
    for (const char* name : {"zeqsPow_64f_A53", "zeqsPow_64f_A50"}) check_pow(name, both);
    check_pow<double>("zeqsPow_64f_A53", {{3.0, -1.0, from_bits<double>(0x3FD5555555555555)},
                                          {7.0, 0.3333333333333333, from_bits<double>(0x3FFE9B5DBA58189D)},
                                          {1.1, 10.0, from_bits<double>(0x4004BFFC0C03023E)}});
    // Each result here is one unit in the last place away from its A53 counterpart: higher for
    // 3^-1 and 7^(1/3), lower for 1.1^10. These rows tell the two levels apart, so they cannot
    // move into the shared table.
    check_pow<double>("zeqsPow_64f_A50", {{3.0, -1.0, from_bits<double>(0x3FD5555555555556)},
                                          {7.0, 0.3333333333333333, from_bits<double>(0x3FFE9B5DBA58189E)},
                                          {1.1, 10.0, from_bits<double>(0x4004BFFC0C03023D)}});
    // Powx reaches 2^1021 in the vector path, where Pow's narrower bound sends it to the procedure.
    for (const char* name : {"zeqsPowx_64f_A53", "zeqsPowx_64f_A50"})
        check_powx<double>(name, {{2.0, 1021.0, 0x1p1021},
                                  {2.0, 1022.0, 0x1p1022},
                                  {2.0, -1022.0, 0x1p-1022},
                                  {0.5, -1021.0, 0x1p1021},
                                  {2.0, 0x1p1017, inf},
                                  {0.5, 0x1p1017, 0.0},
                                  {-4.0, 0.5, dnan, 19, true}});
}

TEST(Pow, DoubleEnhancedPerformanceCarriesTheTableScale) {
    // The rows carry K = 0x3FEFFFFFFC27DD9E: x^0 and 1^y come out as K. Powers of two and of 10 get the
    // same reciprocal estimate on every processor.
    const double K = from_bits<double>(0x3FEFFFFFFC27DD9E);
    // Multiplying K by a power of two changes only the exponent field, which is 0x3FE in K. For
    // 2^10 it becomes 0x408, for 4^-1 it becomes 0x3FC, and for 2^-1021 it becomes 0x001, the
    // lowest normal exponent, while the low digits stay FC27DD9E.
    const std::vector<Case<double>> cases = {
        {1.0, 5.0, K},
        {3.0, 0.0, K},
        {2.0, 10.0, from_bits<double>(0x408FFFFFFC27DD9E)},
        {2.0, 0.5, from_bits<double>(0x3FF6A09E63C75876)},
        {4.0, -1.0, from_bits<double>(0x3FCFFFFFFC27DD9E)},
        {2.0, -1021.0, from_bits<double>(0x001FFFFFFC27DD9E)},
        {2.0, 1022.0, 0x1p1022},  // beyond the bound on t: the procedure, exact
    };
    check_pow("zeqsPow_64f_A26", cases);
    check_powx("zeqsPowx_64f_A26", cases);
    // With exponents 2 and 3 Powx would return exactly 100 and 0.125, so these rows can only be
    // pinned for Pow. The result for 0.5^3 ends three units above the digits of K.
    check_pow<double>("zeqsPow_64f_A26", {{0.5, 3.0, from_bits<double>(0x3FBFFFFFFC27DDA1)},
                                          {10.0, 2.0, from_bits<double>(0x4059000002ABAF35)}});  // Powx multiplies
}

TEST(Pow, PowxShortcutsMultiplyOut) {
    const double snan = from_bits<double>(0x7FF0000000000001);
    // An exponent of 1 returns the signalling NaN with its bits unchanged, whereas the special
    // pairs above expect a signalling exponent to come back quieted. Squaring 1e200 overflows to
    // inf and still returns status 0.
    const std::vector<Case<double>> common = {
        {snan, 1.0, snan, 0, true},  // copied, not quieted
        {-0.0, 1.0, -0.0},          {-3.0, 2.0, 9.0}, {-0.0, 2.0, 0.0}, {1e200, 2.0, inf},
    };
    for (const char* name : powx64) check_powx(name, common);
    // Negative bases show that the odd power keeps the sign and the even one drops it; -0 cubed
    // must stay -0.
    for (const char* name : {"zeqsPowx_64f_A50", "zeqsPowx_64f_A26"})
        check_powx<double>(name, {{-0.0, 3.0, -0.0}, {-2.0, 3.0, -8.0}, {-2.0, 4.0, 16.0}, {-3.0, 4.0, 81.0}});
    // -1 is no shortcut; at high accuracy neither are 3 and 4.
    for (const char* name : powx64) check_powx<double>(name, {{0.0, -1.0, inf, 19}, {-0.0, -1.0, -inf, 19}});
    // The same values as for the lower levels are required although they are reached without the
    // shortcut.
    check_powx<double>("zeqsPowx_64f_A53", {{-2.0, 3.0, -8.0}, {-2.0, 4.0, 16.0}, {4.0, -1.0, 0.25}});
}

// Low accuracy scales the power of two in last: results near 2^-1000 (Pow) and 2^-1022 (Powx) keep their
// small terms under flush-to-zero, which the scaled table row would push below the normal range.
TEST(Pow, DoubleLowAccuracyNearTheBottomUnderFlushToZero) {
    // The first exponent is -1000 + 2^-7 + 1e-9, for a result near 2^-1000. The other two pairs
    // give results near 2^-1020, so all three are still normal numbers, and flushing must not
    // change them beyond the error allowed below.
    const double x[3] = {2.0, 0x1.c14adc2a326bap+54, 0x1.96e81a5b86a5cp-6};
    const double y[3] = {-999.9921875 + 1e-9, -0x1.299d2de543781p+4, 0x1.7ea9dc669c70bp+7};
    for (const std::uint32_t mode : {0u, rig::flush_to_zero, rig::flush_to_zero | rig::denormals_are_zero}) {
        rig::ScopedEnvironment env(rig::mxcsr_default | mode);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(rig::hex(x[i]) + ", " + rig::hex(y[i]) + " in mode " + std::to_string(mode));
            // The reference is computed in quad precision, whose own error is negligible against
            // the ulp limits tested here.
            const __float128 want = powq(x[i], y[i]);
            double z = 0;
            // Only the first pair goes through Pow as well; the two lower results are there for
            // Powx, whose vector path reaches further down.
            if (i == 0) {
                ASSERT_EQ(rig::call(rig::find_export("zeqsPow_64f_A50"), &x[i], &y[i], &z, nullptr, 1), 0);
                EXPECT_LE(rig::ulp_error(z, want), 1.0);
            }
            ASSERT_EQ(rig::call(rig::find_export("zeqsPowx_64f_A50"), &x[i], nullptr, &z, nullptr, 1, &y[i]), 0);
            // Powx is allowed half an ulp more than Pow.
            EXPECT_LE(rig::ulp_error(z, want), 1.5);
        }
    }
}

TEST(Pow, SpecialLanesAtEveryAlignment) {
    // Three domain errors in a 21-element call, for every offset of the arrays from a 32-byte boundary.
    for (const char* name : pow64) {
        const rig::Export& e = rig::find_export(name);
        // Offsets of 0 to 3 doubles put the data 0, 8, 16 and 24 bytes past the boundary. All
        // three arrays move together, so their alignment relative to each other does not vary.
        for (int offset = 0; offset < 4; ++offset) {
            SCOPED_TRACE(std::string(name) + " at offset " + std::to_string(offset));
            // 21 elements plus the largest offset need 24 slots, so 25 are enough.
            alignas(32) double a[25], b[25], r[25];
            double *x = a + offset, *y = b + offset, *z = r + offset;
            for (int i = 0; i < 21; ++i) x[i] = 2.0, y[i] = 2.0;
            // The three failures differ in result: the default NaN, +inf, and -inf because -3 is
            // odd and the base is -0.
            x[1] = -2.0, y[1] = 0.5;
            x[9] = 0.0, y[9] = -1.0;
            x[18] = -0.0, y[18] = -3.0;
            rig::HookRecorder hooks;
            EXPECT_EQ(rig::call(e, x, y, z, nullptr, 21), 19);
            EXPECT_EQ(rig::hex(z[1]), rig::hex(dnan));
            EXPECT_EQ(z[9], inf);
            EXPECT_EQ(z[18], -inf);
            // Reports must come in index order, and the index counts from the pointer passed in,
            // not from the aligned boundary.
            ASSERT_EQ(rig::hook_calls().size(), 3u);
            EXPECT_EQ(rig::hook_calls()[0].index, 1);
            EXPECT_EQ(rig::hook_calls()[1].index, 9);
            EXPECT_EQ(rig::hook_calls()[2].index, 18);
            // These are the first and last elements and the neighbours of the failing ones, which
            // must not be disturbed. The tolerance leaves room for A26: 4 * K is already 2.9e-8
            // below 4.
            for (int i : {0, 2, 8, 10, 17, 19, 20}) EXPECT_NEAR(z[i], 4.0, 1e-7);
        }
    }
}

constexpr float inff = std::numeric_limits<float>::infinity();
// The float form of the default x86 NaN, again with the sign bit set.
const float fnan = from_bits<float>(0xFFC00000);
const char* const pow32[] = {"zeqsPow_32f_A24", "zeqsPow_32f_A21", "zeqsPow_32f_A11"};
const char* const powx32[] = {"zeqsPowx_32f_A24", "zeqsPowx_32f_A21", "zeqsPowx_32f_A11"};

TEST(Pow, FloatSpecialPairsAndStatuses) {
    // Pow takes these to the float procedure, Powx to the double one on widened operands: the same values.
    const std::vector<Case<float>> cases = {
        {1.0f, from_bits<float>(0x7FC00001), 1.0f},
        {from_bits<float>(0x7FC00001), -0.0f, 1.0f},
        {from_bits<float>(0xFFC00042), 1.0f, from_bits<float>(0xFFC00042), 0, true},
        {2.0f, from_bits<float>(0x7F800005), from_bits<float>(0x7FC00005), 0, true},
        {from_bits<float>(0x7FC00007), from_bits<float>(0xFFC00009), from_bits<float>(0x7FC00007), 0, true},
        {0.0f, -1.0f, inff, 19},
        {-0.0f, -1.0f, -inff, 19},
        {-0.0f, -2.0f, inff, 19},
        {0.0f, -inff, inff, 19},
        {-0.0f, 3.0f, -0.0f},
        {-0.0f, 2.0f, 0.0f},
        {0.0f, 3.0f, 0.0f},
        {-0.0f, inff, 0.0f},
        {-1.0f, inff, 1.0f},
        {-1.0f, -inff, 1.0f},
        {-1.0f, 3.0f, -1.0f},
        {-1.0f, 2.0f, 1.0f},
        {-1.0f, 0.5f, fnan, 19, true},
        {-2.0f, 0.5f, fnan, 19, true},
        {0.5f, inff, 0.0f},
        {0.5f, -inff, inff},
        {2.0f, inff, inff},
        {2.0f, -inff, 0.0f},
        {-2.0f, -inff, 0.0f},
        {-inff, 3.0f, -inff},
        {-inff, 2.0f, inff},
        {-inff, -3.0f, -0.0f},
        {-inff, -2.0f, 0.0f},
        {-inff, 0.5f, inff},
        {-2.0f, 16777216.0f, inff},  // 2^24: even
        {-2.0f, 3.0f, -8.0f},
        {-0.5f, 151.0f, -0.0f},
        {-0.5f, 149.0f, -from_bits<float>(1)},
        {FLT_MAX, 0.5f, from_bits<float>(0x5F7FFFFF)},
        {0x1p-126f, 1.0f, 0x1p-126f},
        {from_bits<float>(1), 1.0f, from_bits<float>(1)},
        {from_bits<float>(1), 0.5f, 0x1p-75f * from_bits<float>(0x3FB504F3)},
        {2.0f, 126.0f, 0x1p126f},
        {2.0f, 151.0f, inff},
        {2.0f, -151.0f, 0.0f},
        {0.75f, 304.0f, from_bits<float>(0x0071A95A)},
    };
    // FLT_MAX^0.5 is a close rounding case. The root is 2^64 * (1 - 2^-25 - 2^-51), a hair below
    // the midpoint between 2^64 and the float before it, so it must round down to 0x5F7FFFFF.
    for (const char* name : pow32) check_pow(name, cases);
    // Widened to double, that root still shows its 2^-51 term, so rounding it to float goes the
    // same way. Subnormal results such as 0.75^304 must match to the bit as well.
    for (const char* name : powx32) check_powx(name, cases);
}

TEST(Pow, FloatResultsToTheBit) {
    // Through the vector paths: powers of two and of 10 get the same reciprocal estimate everywhere.
    const std::vector<Case<float>> high = {
        {1.0f, 5.0f, 1.0f},
        {2.0f, 10.0f, 1024.0f},
        {2.0f, 0.5f, from_bits<float>(0x3FB504F3)},
        {10.0f, 2.0f, 100.0f},
        {0.5f, 3.0f, 0.125f},
        {2.0f, 127.0f, 0x1p127f},
        {2.0f, -126.0f, 0x1p-126f},
        {2.0f, -149.0f, from_bits<float>(1)},
        {2.0f, -150.0f, 0.0f},
        {2.0f, 128.0f, inff},
        {2.0f, 130.0f, inff},
        {2.0f, 150.0f, inff},
    };
    // The rows walk across both ends of the float range. 2^-149 is the smallest subnormal, 2^-150
    // lies halfway to zero and goes to the even side, and 2^127 is the last finite power of two.
    // None of them changes the status.
    for (const char* name : {"zeqsPow_32f_A24", "zeqsPow_32f_A21"}) check_pow(name, high);
    for (const char* name : {"zeqsPowx_32f_A24", "zeqsPowx_32f_A21"}) check_powx(name, high);
    // Powers of two come out exact here, but 3^2 is about 9.00044, so only pinned bits will do.
    check_pow<float>("zeqsPow_32f_A11", {{1.0f, 5.0f, 1.0f},
                                         {3.0f, 0.0f, 1.0f},
                                         {2.0f, 10.0f, 1024.0f},
                                         {0.5f, 3.0f, 0.125f},
                                         {2.0f, -1.0f, 0.5f},
                                         {3.0f, 2.0f, from_bits<float>(0x411001CE)},
                                         {3.0f, 2.5f, from_bits<float>(0x41796A4A)}});
    // Powx's balanced polynomial: x^0 and 1^s are 0x3F7FFB0D.
    check_powx<float>("zeqsPowx_32f_A11", {{1.0f, 0.5f, from_bits<float>(0x3F7FFB0D)},
                                           {5.0f, 0.0f, from_bits<float>(0x3F7FFB0D)},
                                           {2.0f, 10.0f, from_bits<float>(0x447FFB0D)},
                                           {2.0f, -1.0f, from_bits<float>(0x3EFFFB0D)},
                                           {3.0f, 2.5f, from_bits<float>(0x417965B3)}});
}

TEST(Pow, FloatPowxShortcuts) {
    const float snan = from_bits<float>(0x7F800001);
    // 2^64 squared is 2^128, just past the float range, so it becomes inf without a status.
    for (const char* name : powx32)
        check_powx<float>(
            name, {{snan, 1.0f, snan, 0, true}, {-0.0f, 1.0f, -0.0f}, {-3.0f, 2.0f, 9.0f}, {0x1p64f, 2.0f, inff}});
    check_powx<float>("zeqsPowx_32f_A11", {{-0.0f, 3.0f, -0.0f}, {-3.0f, 3.0f, -27.0f}, {-3.0f, 4.0f, 81.0f}});
    // At this level the odd cube and the reciprocal of a negative base must be exact and keep the
    // sign.
    check_powx<float>("zeqsPowx_32f_A24", {{-2.0f, 3.0f, -8.0f}, {-2.0f, -1.0f, -0.5f}});
}

}  // namespace
