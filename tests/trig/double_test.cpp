// Sine, cosine and sine-and-cosine of doubles: results pinned to the bit on the main and the large paths and
// in the full scalar routines, the block decisions, and the special values of the levels.
#include <cmath>
#include <limits>

#include "tests/trig/trig_test.h"

namespace {

using rig::from_bits;
using rig::Special;
using trig_test::alone;
using trig_test::in_large_block;

constexpr double inf = std::numeric_limits<double>::infinity();
const double dnan = from_bits<double>(0xFFF8000000000000);

struct Value {
    const char* name;
    double x, want;
    int destination = 0;  // 1: the cosine of SinCos
};

TEST(Double, PinnedAlone) {
    const std::vector<Value> values = {
        {"zeqsCos_64f_A53", 3.141592653589793, -1.0},
        {"zeqsCos_64f_A53", 1.5707963267948966, 6.123233995736766e-17},
        {"zeqsCos_64f_A53", 1e22, 0.523214785395139},
        {"zeqsCos_64f_A53", 1e300, -0.5753861119575491},
        {"zeqsCos_64f_A53", 0.3862147449684171, 0.9263415404194015},        // order A
        {"zeqsSinCos_64f_A53", 0.3862147449684171, 0.9263415404194016, 1},  // order B
        {"zeqsSinCos_64f_A53", 1.1188427518621368e+82, -0.3412122531749556},
        {"zeqsCos_64f_A53", -0.0, 1.0},
        {"zeqsCos_64f_A53", 5e-324, 1.0},
        // Low accuracy: the main path to 2^24 (sine) and 2^23 (cosine), the order-B large path beyond.
        {"zeqsSin_64f_A50", 0.5, from_bits<double>(0x3FDEAEE8744B05EF)},
        {"zeqsCos_64f_A50", 0.5, from_bits<double>(0x3FEC1528065B7D4E)},
        {"zeqsCos_64f_A50", 1.0, from_bits<double>(0x3FE14A280FB5068B)},
        {"zeqsCos_64f_A50", 0.0, 1.0},
        {"zeqsSinCos_64f_A50", 1.0, from_bits<double>(0x3FE14A280FB5068B), 1},
        {"zeqsSinCos_64f_A50", -1.2567343826393269e+191, from_bits<double>(0xBFC7D9462FD11071), 1},
        {"zeqsSinCos_64f_A50", 3.141592653589793, 1.2246467991473532e-16},
        {"zeqsSinCos_64f_A50", 3.141592653589793, -1.0, 1},
        // Enhanced performance: the vector paths, and beyond their thresholds the full scalar routines.
        {"zeqsSin_64f_A26", 16777216.0, -0.7795636686401467},
        {"zeqsSin_64f_A26", 16777216.000000004, from_bits<double>(0xBFE8F22F82F32986)},
        {"zeqsSin_64f_A26", 1e22, from_bits<double>(0xBFEB453AB76BF397)},
        {"zeqsSin_64f_A26", 1.7976931348623157e308, 0.004961954789184062},
        {"zeqsSin_64f_A26", 1073741824.0, -0.6173264150460421},
        {"zeqsSin_64f_A26", 123456789.0, 0.9901147518020355},
        {"zeqsSin_64f_A26", 1.0, 0.8414709804934235},
        {"zeqsSin_64f_A26", 3.141592653589793, 1.2246467991473515e-16},
        {"zeqsCos_64f_A26", 0.0, 1.0000000060538703},
        {"zeqsCos_64f_A26", 2.0, -0.4161468390613196},
        {"zeqsCos_64f_A26", 8388606.5, 0.3673778125073041},
        {"zeqsCos_64f_A26", -8388610.0, -0.017779823235824894},
        {"zeqsCos_64f_A26", 1073741824.0, 0.786707122941188},
        {"zeqsCos_64f_A26", -1e22, 0.5232147853951389},
        {"zeqsCos_64f_A26", 1.7976931348623157e308, -0.9999876894265599},
        {"zeqsSinCos_64f_A26", 1073741824.0, -0.6173264150460421},
        {"zeqsSinCos_64f_A26", 1073741824.0, 0.7867071229411882, 1},
        {"zeqsSinCos_64f_A26", 1e300, -0.8178819121159085},
        {"zeqsSinCos_64f_A26", 1e300, -0.5753861119575491, 1},
        {"zeqsSinCos_64f_A26", -1e22, 0.8522008497671888},
        {"zeqsSinCos_64f_A26", -1e22, 0.523214785395139, 1},
    };
    for (const auto& v : values)
        EXPECT_EQ(rig::hex(alone(v.name, v.x, v.destination)), rig::hex(v.want)) << v.name << " of " << v.x;
}

// One lane beyond the threshold sends its whole block down the large path, where the last bit may differ.
TEST(Double, BlocksDecideTogether) {
    EXPECT_EQ(alone("zeqsSin_64f_A53", 65536.0), std::sin(65536.0));
    EXPECT_EQ(in_large_block("zeqsCos_64f_A53", 0.3862147449684171, 8, 1e10), 0.9263415404194015);
    EXPECT_EQ(rig::hex(in_large_block("zeqsSin_64f_A50", 0.5, 8, 16777218.0)), "0x3FDEAEE8744B05F0");
    EXPECT_EQ(rig::hex(in_large_block("zeqsCos_64f_A50", 0.5, 16, 1e10)), "0x3FEC1528065B7D50");
    EXPECT_EQ(rig::hex(in_large_block("zeqsSinCos_64f_A50", 1.0, 8, 1e10, 1)), "0x3FE14A280FB5068C");
    // The low-accuracy cosine tests x + pi/2: 2^23 - 1 is beyond 2^23, -2^23 is not.
    EXPECT_EQ(rig::hex(in_large_block("zeqsCos_64f_A50", 0.5, 16, 8388607.0)), "0x3FEC1528065B7D50");
    EXPECT_EQ(rig::hex(in_large_block("zeqsCos_64f_A50", 0.5, 16, -8388608.0)), "0x3FEC1528065B7D4E");
    // Enhanced performance: neighbours of a large lane keep their own results.
    EXPECT_EQ(in_large_block("zeqsSin_64f_A26", 1.0, 8, 1e22), 0.8414709804934235);
}

// Above 2^16 the multiple of pi/256 has more than 23 bits and N P1 is no longer exact: every high-accuracy
// kernel that reduces by pi/256 must hand such arguments to the exact reduction, even alone in the tail.
TEST(Double, HighAccuracyBeyondTwoToSixteen) {
    struct Case {
        const char* name;
        int destination;
        __float128 (*reference)(__float128);
    };
    const Case cases[] = {{"zeqsSin_64f_A53", 0, sinq},    {"zeqsCos_64f_A53", 0, cosq},
                          {"zeqsSinCos_64f_A53", 0, sinq}, {"zeqsSinCos_64f_A53", 1, cosq},
                          {"zeqsCIS_64fc_A53", 0, cosq},   {"zeqsTan_64f_A53", 0, tanq}};
    for (const Case& c : cases)
        for (const double x : {65536.0, 65537.0, -65550.25, 65567.9, 65568.0})
            EXPECT_LE(rig::ulp_error(alone(c.name, x, c.destination), c.reference(x)), 1.0)
                << c.name << " " << c.destination << " of " << x;
}

TEST(Double, SpecialValuesAndStatuses) {
    const double qnan = from_bits<double>(0x7FF8000000000000), qnan1 = from_bits<double>(0x7FF8000000000001);
    for (const char* name : {"zeqsSin_64f_A53", "zeqsSin_64f_A50", "zeqsSin_64f_A26", "zeqsCos_64f_A53",
                             "zeqsCos_64f_A50", "zeqsCos_64f_A26"}) {
        rig::check_specials<double>(name, {{inf, dnan, 19, true}, {-inf, dnan, 19, true}, {qnan, qnan, 0}});
    }
    for (const char* name : {"zeqsCos_64f_A53", "zeqsCos_64f_A50"})
        rig::check_specials<double>(name, {{0.0, 1.0, 0}, {-0.0, 1.0, 0}, {5e-324, 1.0, 0}});
    rig::check_specials<double>("zeqsSin_64f_A26", {{qnan1, qnan1, 0, true}, {-0.0, -0.0, 0}, {1e-300, 1e-300, 0}});
    // The cosine's main path flips a NaN's sign by its lowest bit, as it would for an odd multiple of pi.
    rig::check_specials<double>("zeqsCos_64f_A50", {{qnan1, from_bits<double>(0xFFF8000000000001), 0, true}});
    EXPECT_EQ(rig::hex(in_large_block("zeqsCos_64f_A50", qnan1, 16, 1e10)), rig::hex(qnan1));
    // Sine and cosine: both destinations, one report.
    for (const char* name : {"zeqsSinCos_64f_A53", "zeqsSinCos_64f_A50", "zeqsSinCos_64f_A26"}) {
        SCOPED_TRACE(name);
        const rig::Export& e = rig::find_export(name);
        std::vector<double> x(11, 0.5), s(11), c(11);
        x[5] = -inf;
        x[7] = qnan;
        rig::HookRecorder hooks;
        EXPECT_EQ(rig::call(e, x.data(), nullptr, s.data(), c.data(), 11), 19);
        ASSERT_EQ(rig::hook_calls().size(), 1u);
        EXPECT_EQ(rig::hook_calls()[0].index, 5);
        EXPECT_EQ(rig::hook_calls()[0].dst1, s.data());
        EXPECT_EQ(rig::hook_calls()[0].dst2, c.data());
        EXPECT_EQ(rig::hex(s[5]), rig::hex(dnan));
        EXPECT_EQ(rig::hex(c[5]), rig::hex(dnan));
        EXPECT_TRUE(std::isnan(s[7]) && std::isnan(c[7]));
    }
    // The main path gives the quiet NaN a negative cosine; the handler keeps it positive.
    EXPECT_EQ(rig::hex(alone("zeqsSinCos_64f_A50", qnan, 1)), rig::hex(dnan));
    EXPECT_EQ(rig::hex(in_large_block("zeqsSinCos_64f_A50", qnan, 8, 1e10, 1)), rig::hex(qnan));
}

// The pairs of a CIS call, cosine first.
std::vector<double> cis(const std::string& name, const std::vector<double>& x) {
    std::vector<double> y(2 * x.size());
    rig::HookRecorder hooks;
    EXPECT_EQ(rig::call(rig::find_export(name), x.data(), nullptr, y.data(), nullptr, int(x.size())), 0);
    EXPECT_TRUE(rig::hook_calls().empty());
    return y;
}

TEST(Double, CisParts) {
    // The arithmetic of the sine-and-cosine kernel of the same level, on every path.
    std::vector<double> x = {
        0.0, -0.0, 5e-324, 0.5, 1.0, -4.0, 1e5, 65536.0, 8388608.0, 8388608.000000002, 1e22, -1.7976931348623157e308};
    for (int k = 0; k < 60; ++k) x.push_back(std::ldexp(1.0 + k / 60.0, k - 30) * (k % 2 ? -1 : 1));
    const char* levels[][2] = {{"zeqsCIS_64fc_A53", "zeqsSinCos_64f_A53"},
                               {"zeqsCIS_64fc_A50", "zeqsSinCos_64f_A50"},
                               {"zeqsCIS_64fc_A26", "zeqsSinCos_64f_A26"}};
    for (const auto& [name, sincos] : levels) {
        SCOPED_TRACE(name);
        const auto y = cis(name, x);
        std::vector<double> s(x.size()), c(x.size());
        rig::call(rig::find_export(sincos), x.data(), nullptr, s.data(), c.data(), int(x.size()));
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_EQ(rig::hex(y[2 * i]), rig::hex(c[i])) << x[i];
            EXPECT_EQ(rig::hex(y[2 * i + 1]), rig::hex(s[i])) << x[i];
        }
    }
    EXPECT_EQ(cis("zeqsCIS_64fc_A53", {1.0}), (std::vector<double>{0.5403023058681398, 0.8414709848078965}));
    EXPECT_EQ(cis("zeqsCIS_64fc_A53", {-1e5}), (std::vector<double>{-0.9993608074382124, -0.03574879797201651}));
    EXPECT_EQ(cis("zeqsCIS_64fc_A50", {1.0}), (std::vector<double>{0.5403023058681397, 0.8414709848078965}));
    EXPECT_EQ(cis("zeqsCIS_64fc_A50", {4.0}), (std::vector<double>{-0.6536436208636119, -0.7568024953079284}));
    EXPECT_EQ(cis("zeqsCIS_64fc_A26", {8388608.0}), (std::vector<double>{-0.9017546738989135, 0.43224820487205357}));
    EXPECT_EQ(cis("zeqsCIS_64fc_A26", {8388608.000000002}),
              (std::vector<double>{-0.9017546745638844, 0.4322482005771488}));
    EXPECT_EQ(cis("zeqsCIS_64fc_A26", {123456789.0}), (std::vector<double>{0.1402596815339096, 0.9901147518020355}));
    EXPECT_EQ(cis("zeqsCIS_64fc_A26", {1.7976931348623157e308}),
              (std::vector<double>{-0.9999876894265599, 0.004961954789184061}));
    EXPECT_EQ(rig::hex(cis("zeqsCIS_64fc_A26", {0.0})[0]), "0x3FF0000001A004D0");
    // Infinities: NaN in both parts, no report.
    for (const char* name : {"zeqsCIS_64fc_A53", "zeqsCIS_64fc_A50", "zeqsCIS_64fc_A26"}) {
        const auto y = cis(name, {0.5, inf, -inf, 0.5, 0.5});
        for (const int i : {1, 2})
            EXPECT_EQ(rig::hex(y[2 * i]) + rig::hex(y[2 * i + 1]), rig::hex(dnan) + rig::hex(dnan));
    }
    const double qnan = from_bits<double>(0x7FF8000000000000);
    const auto y = cis("zeqsCIS_64fc_A26", {qnan});
    EXPECT_EQ(rig::hex(y[0]) + rig::hex(y[1]), "0xFFF80000000000000x7FF8000000000000");
}

}  // namespace
