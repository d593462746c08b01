// Sine, cosine, sine-and-cosine and CIS of floats: results pinned to the bit on both paths, the CIS parts
// against the sine-and-cosine kernels and the reference, and the special values of every level.
#include <cmath>
#include <limits>

#include "tests/trig/trig_test.h"

namespace {

using rig::from_bits;
using rig::Special;
using trig_test::check_pins;
using trig_test::Pin;

constexpr float inff = std::numeric_limits<float>::infinity();
// The quiet NaN with its sign bit set and no payload, which x86 arithmetic yields for an invalid
// operation. A NaN never compares equal to itself, so the tests match it through its hex text.
const float fnan = from_bits<float>(0xFFC00000);

// Arguments and results are float bits, so one differing last bit fails. A bare 0 among the
// results means that no value is quoted: the sine of 10000 (0x461C4000) is not zero. 0x461C4001,
// the next float, is already beyond the main path, so both of its columns agree.
TEST(Float, SinAndCosPinned) {
    // {x, alone, in a block with 20000}
    check_pins<float>("zeqsSin_32f_A21",
                      {{0x461C4000, 0xBE9C797D, 0},
                       {0x461C4001, 0xBE9CF359, 0xBE9CF359},
                       {0x3FC90FDB, 0x3F800000, 0},
                       {0x80000000, 0x80000000, 0x00000000}},
                      16, 20000.0f);
    // The two paths differ widely at this level: for 1 they are 0x3B2 = 946 ulps apart, and the
    // large path gives the high-accuracy bits. On the main path the sine of pi/2 comes out above
    // 1, at 1 + 1139 * 2^-23.
    check_pins<float>("zeqsSin_32f_A11",
                      {{0x461C4000, 0xBE9C7B5A, 0},
                       {0x3F800000, 0x3F576E56, 0x3F576AA4},
                       {0x3FC90FDB, 0x3F800473, 0},
                       {0x00000001, 0x00000001, 0x00000001}},
                      16, 20000.0f);
    // 0x44D40EB9 is about 1696.46, or 540 pi, an even multiple, so its cosine is 1. For the
    // argument 1 the two paths differ in the last bit.
    check_pins<float>("zeqsCos_32f_A24",
                      {{0x00000000, 0x3F800000, 0x3F800000},
                       {0x40490FDB, 0xBF800000, 0},
                       {0x3FC90FDB, 0xB33BBD2E, 0},
                       {0x461C4000, 0xBF73C074, 0},
                       {0xC61C4000, 0xBF73C074, 0},
                       {0x461C4001, 0xBF73ACDD, 0xBF73ACDD},
                       {0x3F800000, 0x3F0A5141, 0x3F0A5140},
                       {0x44D40EB9, 0x3F800000, 0},
                       {0x469C4000, 0x3F502DDB, 0x3F502DDB}},
                      16, 20000.0f);
    // The cosine of 0 is exactly 1 only on the large path. The main path is not even to the bit
    // either: 540 pi and its negative end in 474 and 472.
    check_pins<float>("zeqsCos_32f_A11",
                      {{0x00000000, 0x3F800473, 0x3F800000},
                       {0x40490FDB, 0xBF800474, 0},
                       {0x461C4000, 0xBF73BA2F, 0},
                       {0x3F800000, 0x3F0A555F, 0x3F0A5140},
                       {0x44D40EB9, 0x3F800474, 0},
                       {0xC4D40EB9, 0x3F800472, 0}},
                      16, 20000.0f);
    // 0x461C3C00 is 9999, still on the main path when alone, so its two columns can differ. NaNs
    // come back here with sign and payload unchanged.
    check_pins<float>("zeqsCos_32f_A21",
                      {{0x80000000, 0x3F800000, 0x3F800000},
                       {0x3F000000, 0x3F60A940, 0x3F60A940},
                       {0x40000000, 0xBED51132, 0xBED51133},
                       {0x461C3C00, 0xBF4588B8, 0xBF4588B7},
                       {0xBFC90FDB, 0xB33BBD2E, 0xB33BBD2E},
                       {0x7FC00001, 0x7FC00001, 0x7FC00001},
                       {0xFFC00002, 0xFFC00002, 0}},
                      16, 20000.0f);
}

// The last argument of each call picks the destination: 0 for the sines, 1 for the cosines.
TEST(Float, SinCosPinned) {
    // Sines and cosines of the three levels: {x, alone, in a block with 20000}.
    check_pins<float>("zeqsSinCos_32f_A24",
                      {{0x3F800000, 0x3F576AA4, 0},
                       {0x40000000, 0x3F68C7B7, 0},
                       {0xC61C4000, 0x3E9C797D, 0},
                       {0x80000000, 0x80000000, 0x80000000},
                       {0x7FC00001, 0xFFC00001, 0x7FC00001}},
                      16, 20000.0f, 0);
    // Alone, a NaN's cosine changes sign even with the lowest payload bit clear; in a block with a
    // large lane it keeps its sign.
    check_pins<float>("zeqsSinCos_32f_A24",
                      {{0x3F800000, 0x3F0A5141, 0x3F0A5140},
                       {0x40000000, 0xBED51133, 0},
                       {0x461C4000, 0xBF73C074, 0},
                       {0x7FC00000, 0xFFC00000, 0x7FC00000}},
                      16, 20000.0f, 1);
    // 0x461C4200 is 10000.5 and 0x7F7FFFFF the largest float, so both take the large path even
    // when alone.
    check_pins<float>("zeqsSinCos_32f_A21", {{0x461C4200, 0xBF398540, 0}, {0x7F7FFFFF, 0xBF0599B3, 0}}, 16, 20000.0f,
                      0);
    check_pins<float>("zeqsSinCos_32f_A21",
                      {{0x40000000, 0xBED51132, 0xBED51133}, {0x461C4200, 0xBF306742, 0}, {0x7F7FFFFF, 0x3F5A5F96, 0}},
                      16, 20000.0f, 1);
    check_pins<float>("zeqsSinCos_32f_A11", {{0x3F800000, 0x3F576E56, 0x3F576AA4}, {0x7FC00001, 0xFFC00001, 0}}, 16,
                      20000.0f, 0);
    check_pins<float>("zeqsSinCos_32f_A11", {{0x00000000, 0x3F800473, 0x3F800000}, {0x7FC00000, 0xFFC00000, 0}}, 16,
                      20000.0f, 1);
}

// The pairs of a CIS call, cosine first.
std::vector<float> cis(const std::string& name, const std::vector<float>& x) {
    // Each argument fills two neighbouring elements, so y[2 * i] is the cosine and y[2 * i + 1]
    // the sine of x[i]. Status 0 is expected for infinities too, as CIS does not report them.
    std::vector<float> y(2 * x.size());
    EXPECT_EQ(rig::call(rig::find_export(name), x.data(), nullptr, y.data(), nullptr, int(x.size())), 0);
    return y;
}

TEST(Float, CisParts) {
    // Both zeros, a subnormal (3e-39) and, in 1e5, a lane that sends its block to the large path.
    std::vector<float> x = {0.0f, -0.0f, 0.5f, 1.0f, -1.0f, 2.0f, 23.0f, 1000.0f, 9999.0f, 1e-30f, 3.0e-39f, 1e5f};
    // Magnitudes from 2^-20 to just under 2^20, with every odd k negative.
    for (int k = 0; k < 40; ++k) x.push_back(std::ldexp(1.0f + float(k) / 40, k - 20) * (k % 2 ? -1.0f : 1.0f));
    // Steps of 2^4 from 2^-2 up to 1.96875 * 2^122, so the huge arguments stay finite.
    for (int k = 0; k < 32; ++k) x.push_back(std::ldexp(1.0f + float(k) / 32, 4 * k - 2) * (k % 2 ? -1.0f : 1.0f));
    // The next three arrays run in parallel, and high accuracy stands at index 1, which the bit
    // comparison below relies on. Reorder them only together with that test.
    const char* sincos[] = {"zeqsSinCos_32f_A21", "zeqsSinCos_32f_A24", "zeqsSinCos_32f_A11"};
    const char* names[] = {"zeqsCIS_32fc_A21", "zeqsCIS_32fc_A24", "zeqsCIS_32fc_A11"};
    // Limits in ulps: 8192 is 2^13, which leaves 24 - 13 = 11 correct bits of a float.
    const double limit[] = {4, 1, 8192};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(names[level]);
        const auto y = cis(names[level], x);
        std::vector<float> s(x.size()), c(x.size());
        // Both kernels must get the same array: the path depends on the neighbours in a block, and
        // another grouping could change last bits.
        rig::call(rig::find_export(sincos[level]), x.data(), nullptr, s.data(), c.data(), int(x.size()));
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_LE(rig::ulp_error(y[2 * i], cosq(x[i])), limit[level]) << x[i];
            EXPECT_LE(rig::ulp_error(y[2 * i + 1], sinq(x[i])), limit[level]) << x[i];
            if (level == 1) {  // the same arithmetic as the sine-and-cosine kernel
                EXPECT_EQ(rig::hex(y[2 * i]), rig::hex(c[i]));
                EXPECT_EQ(rig::hex(y[2 * i + 1]), rig::hex(s[i]));
            }
        }
    }
    // The paths of the enhanced-performance CIS: 0.5 alone, and in a block with a large lane.
    EXPECT_EQ(rig::hex(cis("zeqsCIS_32fc_A11", {0.5f})[0]), "0x3F60AAB8");
    // One lane of 20000 is enough to move the 0.5 in element 0 to the large path, 0x178 = 376 ulps
    // away in the cosine.
    std::vector<float> block(16, 0.5f);
    block[15] = 20000.0f;
    EXPECT_EQ(rig::hex(cis("zeqsCIS_32fc_A11", block)[0]), "0x3F60A940");
    EXPECT_EQ(rig::hex(cis("zeqsCIS_32fc_A11", block)[1]), "0x3EF57744");
    // Low accuracy: the main path alone, and the large path's two-result grouping in a block with 20000.
    struct Pair {
        std::uint32_t x, main_cos, main_sin, large_cos, large_sin;
    };
    // The arguments are 23, 1000, 9999 and a NaN. At 23 and 1000 only the sine differs between the
    // paths, at 9999 only the cosine; the main path flips the NaN's sign in the sine alone.
    const Pair pairs[] = {{0x41B80000, 0xBF0867BF, 0xBF58A1E6, 0xBF0867BF, 0xBF58A1E7},
                          {0x447A0000, 0x3F0FF813, 0x3F53AE60, 0x3F0FF813, 0x3F53AE61},
                          {0x461C3C00, 0xBF4588B8, 0x3F22D698, 0xBF4588B7, 0x3F22D698},
                          {0x7FC00001, 0x7FC00001, 0xFFC00001, 0x7FC00001, 0x7FC00001}};
    for (const auto& p : pairs) {
        const float x = from_bits<float>(p.x);
        const auto y = cis("zeqsCIS_32fc_A21", {x});
        EXPECT_EQ(rig::hex(y[0]) + rig::hex(y[1]),
                  rig::hex(from_bits<float>(p.main_cos)) + rig::hex(from_bits<float>(p.main_sin)));
        std::vector<float> b(16, 0.5f);
        b[0] = x;
        b[15] = 20000.0f;
        const auto z = cis("zeqsCIS_32fc_A21", b);
        EXPECT_EQ(rig::hex(z[0]) + rig::hex(z[1]),
                  rig::hex(from_bits<float>(p.large_cos)) + rig::hex(from_bits<float>(p.large_sin)));
    }
    // Enhanced performance beyond 10000.
    EXPECT_EQ(rig::hex(cis("zeqsCIS_32fc_A11", {10000.5f})[0]), "0xBF306742");
    EXPECT_EQ(rig::hex(cis("zeqsCIS_32fc_A11", {10000.5f})[1]), "0xBF398540");
}

TEST(Float, SpecialValuesAndStatuses) {
    for (const char* name :
         {"zeqsSin_32f_A21", "zeqsSin_32f_A11", "zeqsCos_32f_A24", "zeqsCos_32f_A21", "zeqsCos_32f_A11"})
        rig::check_specials<float>(name, {{inff, fnan, 19, true}, {-inff, fnan, 19, true}});
    // 0x7F800001 is a signaling NaN: the result has the quiet bit set and keeps the payload, and
    // the status stays 0. This cosine also flips the sign, while the sine below keeps it.
    rig::check_specials<float>("zeqsCos_32f_A24",
                               {{from_bits<float>(0x7F800001), from_bits<float>(0xFFC00001), 0, true}});
    rig::check_specials<float>("zeqsSin_32f_A21",
                               {{from_bits<float>(0x7F800001), from_bits<float>(0x7FC00001), 0, true}});
    for (const char* name : {"zeqsSinCos_32f_A24", "zeqsSinCos_32f_A21", "zeqsSinCos_32f_A11"}) {
        SCOPED_TRACE(name);
        // Seventeen elements make a block of 16 and a tail of one, so the infinities at 3 and 16
        // test both routes.
        std::vector<float> x(17, 0.5f), s(17), c(17);
        x[3] = inff;
        x[16] = -inff;
        rig::HookRecorder hooks;
        EXPECT_EQ(rig::call(rig::find_export(name), x.data(), nullptr, s.data(), c.data(), 17), 19);
        // Fatal on a mismatch, because the lines below index the recorded calls. Each infinity
        // counts once although it spoils two results.
        ASSERT_EQ(rig::hook_calls().size(), 2u);
        EXPECT_EQ(rig::hook_calls()[0].index, 3);
        EXPECT_EQ(rig::hook_calls()[1].index, 16);
        EXPECT_EQ(rig::hook_calls()[0].dst2, c.data());
        for (const int i : {3, 16}) EXPECT_EQ(rig::hex(s[i]) + rig::hex(c[i]), rig::hex(fnan) + rig::hex(fnan));
    }
    // CIS of an infinity is NaN in both parts without a report.
    for (const char* name : {"zeqsCIS_32fc_A24", "zeqsCIS_32fc_A21", "zeqsCIS_32fc_A11"}) {
        // Recorded here because this file's cis checks only the status, not the hook.
        rig::HookRecorder hooks;
        std::vector<float> x(17, 0.5f);
        x[2] = -inff;
        x[16] = inff;
        const auto y = cis(name, x);
        for (const int i : {2, 16})
            EXPECT_EQ(rig::hex(y[2 * i]) + rig::hex(y[2 * i + 1]), rig::hex(fnan) + rig::hex(fnan));
        EXPECT_TRUE(rig::hook_calls().empty());
    }
}

}  // namespace
