// sin x: results pinned to the bit on both paths, the block decision, special values and statuses, and the
// reductions in directed rounding.
#include <cmath>
#include <limits>

#include "tests/trig/trig_test.h"

namespace {

using rig::from_bits;
using rig::Special;
using trig_test::Pin;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float inff = std::numeric_limits<float>::infinity();

TEST(Sin, FloatHighPinned) {
    // {x, main path (alone), large path (in a block with 20000)}; 0 where no value is quoted.
    trig_test::check_pins<float>("zeqsSin_32f_A24",
                                 {
                                     {0x3F800000, 0x3F576AA4, 0x3F576AA4},  // 1
                                     {0xC0000000, 0xBF68C7B7, 0},           // -2
                                     {0x41B80000, 0xBF58A1E6, 0xBF58A1E7},  // 23: the large path is nearer
                                     {0x40490FDB, 0xB3BBBD2E, 0},           // pi
                                     {0x3FC90FDB, 0x3F800000, 0},           // pi/2
                                     {0x40C90FDB, 0x343BBD2E, 0},           // 2 pi
                                     {0x461C4000, 0xBE9C797D, 0},           // 10000, the last of the main path
                                     {0x457F8C87, 0xBF800000, 0},           // x/pi = 1301.5: N ties to even
                                     {0x00000001, 0x00000001, 0x00000001},
                                     {0x80000000, 0x80000000, 0x00000000},  // -0 turns +0 on the large path
                                     {0x35800000, 0, 0x35800000},           // 2^-20: the remainder is x
                                     {0x461C4001, 0xBE9CF359, 0xBE9CF359},  // beyond 10000
                                     {0x469C4000, 0x3F14FCF4, 0x3F14FCF4},
                                     {0x49742400, 0xBEB33259, 0xBEB33259},
                                     {0x7E967699, 0x3F7D39E2, 0x3F7D39E2},
                                     {0x7F7FFFFF, 0xBF0599B3, 0xBF0599B3},
                                     {0xFF7FFFFF, 0x3F0599B3, 0x3F0599B3},
                                 },
                                 16, 20000.0f);
}

TEST(Sin, DoubleHighPinned) {
    const std::string name = "zeqsSin_64f_A53";
    const auto alone = [&](double x) { return trig_test::alone(name, x); };
    EXPECT_EQ(alone(1e22), -0.8522008497671888);
    EXPECT_EQ(alone(1e300), -0.8178819121159085);
    EXPECT_EQ(alone(1.1188427518621368e+82), -0.3412122531749557);
    EXPECT_EQ(alone(3.141592653589793), 1.2246467991473532e-16);
    EXPECT_EQ(alone(1.5707963267948966), 1.0);
    EXPECT_EQ(alone(5e-324), 5e-324);
    EXPECT_EQ(alone(1e-300), 1e-300);
    // The main path ends at 2^16, where N pi/256 is still exact: 65537 is the large path's.
    EXPECT_EQ(alone(65537.0), -0.23347843820694436);
    EXPECT_EQ(trig_test::in_large_block(name, -0.0, 8, 1e10), -0.0);
    EXPECT_EQ(rig::hex(trig_test::in_large_block(name, -0.0, 8, 1e10)), rig::hex(-0.0));
    EXPECT_EQ(trig_test::in_large_block(name, 3e-9, 8, 1e10), 3e-9);
}

TEST(Sin, SpecialValuesAndStatuses) {
    const std::vector<Special<float>> f = {
        {inff, from_bits<float>(0xFFC00000), 19, true},
        {-inff, from_bits<float>(0xFFC00000), 19, true},
        // The main path flips the sign of a NaN by its lowest payload bit, as it does for odd multiples of pi.
        {from_bits<float>(0x7FC00001), from_bits<float>(0xFFC00001), 0, true},
        {from_bits<float>(0x7FC00000), from_bits<float>(0x7FC00000), 0, true},
        {from_bits<float>(0x7F800001), from_bits<float>(0xFFC00001), 0, true},
    };
    rig::check_specials("zeqsSin_32f_A24", f);
    // Among large lanes a NaN goes to the handler, which keeps its sign.
    EXPECT_EQ(rig::hex(trig_test::in_large_block("zeqsSin_32f_A24", from_bits<float>(0x7F800001), 16, 20000.0f)),
              "0x7FC00001");
    const std::vector<Special<double>> d = {
        {inf, from_bits<double>(0xFFF8000000000000), 19, true},
        {-inf, from_bits<double>(0xFFF8000000000000), 19, true},
        {from_bits<double>(0xFFF0000000000001), from_bits<double>(0xFFF8000000000001), 0, true},
    };
    rig::check_specials("zeqsSin_64f_A53", d);
}

// Infinities in a block and in the tail: one hook call each, in index order; the hook's value stays.
TEST(Sin, ReportsFromBlocksAndTail) {
    for (const char* name : {"zeqsSin_64f_A53"}) {
        const rig::Export& e = rig::find_export(name);
        std::vector<double> x(10, 0.5), y(10);
        x[1] = inf;
        x[9] = -inf;
        rig::HookRecorder hooks;
        rig::hook_action() = [&](const rig::HookCall& c) { y[std::size_t(c.index)] = 7.0; };
        EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 10), 19);
        ASSERT_EQ(rig::hook_calls().size(), 2u);
        EXPECT_EQ(rig::hook_calls()[0].index, 1);
        EXPECT_EQ(rig::hook_calls()[1].index, 9);
        EXPECT_EQ(y[1], 7.0);
        EXPECT_EQ(y[9], 7.0);
        EXPECT_EQ(y[0], std::sin(0.5));
    }
}

// Every reduction rounds its integers to nearest whatever the caller's rounding: results stay close.
TEST(Sin, DirectedRounding) {
    for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
        rig::ScopedEnvironment scope(rig::mxcsr_default | mode);
        EXPECT_NEAR(trig_test::alone("zeqsSin_32f_A24", 1e-10f), 1e-10f, 1e-16f);
        EXPECT_NEAR(trig_test::alone("zeqsSin_32f_A24", 4.5e6f), std::sin(4.5e6), 1e-6);
        EXPECT_NEAR(trig_test::alone("zeqsSin_64f_A53", 1e-10), 1e-10, 1e-25);
        EXPECT_NEAR(trig_test::alone("zeqsSin_64f_A53", 1e22), -0.8522008497671888, 1e-15);
        EXPECT_NEAR(trig_test::alone("zeqsSin_64f_A53", 1000.0), std::sin(1000.0), 1e-15);
    }
}

}  // namespace
