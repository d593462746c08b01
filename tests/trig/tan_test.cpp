// tan x of floats: results pinned to the bit on the paths that do not pass through the reciprocal estimate,
// the block decisions, and special values and statuses.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/trig/trig_test.h"

namespace {

using rig::from_bits;
using trig_test::check_pins;

constexpr float inff = std::numeric_limits<float>::infinity();

TEST(Tan, FloatPinned) {
    // {x, alone, in a block of 16 with 20000}
    check_pins<float>("zeqsTan_32f_A21",
                      {{0x3E800000, 0x3E82BC2E, 0x3E82BC2D},
                       {0x3F000000, 0x3F0BDA7B, 0x3F0BDA7B},
                       {0x40490FDB, 0x33BBBD2E, 0x33BBBD2E},
                       {0x46010000, 0xBDD8DB24, 0xBDD8DB24},
                       {0xC6010000, 0x3DD8DB24, 0x3DD8DB24},
                       {0x3A800000, 0x3A800003, 0x3A800003},
                       {0x00000001, 0x00000001, 0x00000001},
                       {0x80000000, 0x80000000, 0x00000000},
                       {0x7FC00001, 0xFFC00001, 0x7FC00001},
                       {0x7F800001, 0xFFC00001, 0x7FC00001},
                       {0x461C4000, 0x3EA45654, 0x3EA45654},
                       {0xC61C4000, 0xBEA45654, 0xBEA45654},
                       {0x469C4000, 0x3F373652, 0x3F373652},
                       {0x501502F9, 0xBF0EF000, 0xBF0EF000},
                       {0x3F800000, 0x3FC75924, 0},
                       {0x3FC90FDB, 0xCBAE8A4B, 0}},
                      16, 20000.0f);
    // Enhanced performance: the large path outside the pole rows needs no reciprocal.
    check_pins<float>("zeqsTan_32f_A11",
                      {{0x3E800000, 0, 0x3E82BC2D},
                       {0x46010000, 0, 0xBDD8DB23},
                       {0x501502F9, 0xBF0EF000, 0xBF0EF000},
                       {0x80000000, 0x80000000, 0x00000000},
                       {0x00000001, 0x00000001, 0x00000001},
                       {0x7FC00001, 0xFFC00001, 0x7FC00001}},
                      16, 20000.0f);
    // High accuracy: blocks of four; one element beyond 10000 sends its block to the double tangent.
    check_pins<float>("zeqsTan_32f_A24",
                      {{0x461C4000, 0x3EA45654, 0},
                       {0x461C4001, 0x3EA4E38F, 0x3EA4E38F},
                       {0x3FC00000, 0x41619F6A, 0x41619F6B},
                       {0x3FC90FDB, 0xCBAE8A4A, 0},
                       {0xBFC90FDB, 0x4BAE8A4A, 0},
                       {0x80000000, 0x80000000, 0x80000000},
                       {0x7FC00001, 0x7FC00001, 0x7FC00001},
                       {0x7F800001, 0x7FC00001, 0x7FC00001}},
                      4, 20000.0f);
}

// Near the poles the results stay finite and within the level's limit, through the explicit pole terms.
TEST(Tan, NearThePoles) {
    std::vector<float> x;
    for (int k = 1; k < 6000; k += 97) {
        const float pole = float((k + 0.5) * 3.14159265358979323846);
        float v = pole;
        for (int s = 0; s < 4; ++s, v = std::nextafter(v, 0.0f)) x.push_back(v);
    }
    const std::pair<const char*, double> levels[] = {
        {"zeqsTan_32f_A24", 1.0}, {"zeqsTan_32f_A21", 4.5}, {"zeqsTan_32f_A11", 8192}};
    for (const auto& [name, limit] : levels) {
        for (const bool large : {false, true}) {
            std::vector<float> in = x, y(x.size());
            if (large) in.push_back(1e30f), y.push_back(0);
            rig::call(rig::find_export(name), in.data(), nullptr, y.data(), nullptr, int(in.size()));
            for (std::size_t i = 0; i < x.size(); ++i)
                EXPECT_LE(rig::ulp_error(y[i], tanq(x[i])), limit) << name << " " << x[i] << " " << large;
        }
    }
}

// tan(-x) = -tan(x) bit for bit on the large path, whose rows of j pi/128 and (128 - j) pi/128 mirror each
// other, for every float from the threshold 8256 to 2^24 and for every 64th slab of 2^20 floats above.
// The pole row of pi/4 has no twin (the row of 3 pi/4 is plain): there, where |tan x| is within pi/256 of
// the angle pi/4, the two may differ. The 32-bit and instrumented builds sample every 61st float.
void check_odd_large_path(const char* name) {
#if defined(__i386__) || defined(__SANITIZE_ADDRESS__)
    constexpr std::uint32_t stride = 61;
#else
    constexpr std::uint32_t stride = 1;
#endif
    const rig::Export& e = rig::find_export(name);
    std::vector<float> x, minus, y, z;
    long compared = 0, outside = 0;
    const auto run = [&](std::uint32_t lo, std::uint32_t hi) {
        for (std::uint32_t b = lo; b < hi; b += 65536 * stride) {
            x.clear();
            for (std::uint32_t u = b; u < std::min(hi, b + 65536 * stride); u += stride)
                x.push_back(from_bits<float>(u));
            minus.resize(x.size()), y.resize(x.size()), z.resize(x.size());
            for (std::size_t i = 0; i < x.size(); ++i) minus[i] = -x[i];
            rig::call(e, x.data(), nullptr, y.data(), nullptr, int(x.size()));
            rig::call(e, minus.data(), nullptr, z.data(), nullptr, int(x.size()));
            for (std::size_t i = 0; i < x.size(); ++i) {
                ++compared;
                if (std::bit_cast<std::uint32_t>(y[i]) == (std::bit_cast<std::uint32_t>(z[i]) ^ 0x80000000u)) continue;
                const double t = std::fabs(std::tan(double(x[i])));
                if (t > 0.9757 && t < 1.0249) continue;  // tan(pi/4 -+ pi/256)
                if (++outside <= 5) ADD_FAILURE() << name << " " << rig::hex(x[i]) << ": " << y[i] << ", " << z[i];
            }
        }
    };
    run(0x46010000, 0x4B800000);
    for (std::uint32_t b = 0x4B800000; b < 0x7F800000; b += 64u << 20) run(b, b + (1u << 20));
    EXPECT_EQ(outside, 0) << name << ", of " << compared;
}

TEST(Tan, FloatLowAccuracyIsOdd) {
    check_odd_large_path("zeqsTan_32f_A21");
}
TEST(Tan, FloatEnhancedPerformanceIsOdd) {
    check_odd_large_path("zeqsTan_32f_A11");
}

TEST(Tan, SpecialValuesAndStatuses) {
    const float fnan = from_bits<float>(0xFFC00000);
    for (const char* name : {"zeqsTan_32f_A24", "zeqsTan_32f_A21", "zeqsTan_32f_A11"})
        rig::check_specials<float>(name, {{inff, fnan, 19, true}, {-inff, fnan, 19, true}, {0.0f, 0.0f, 0}});
    // The high-accuracy kernel reports with its name text and does not read the element back.
    const rig::Export& e = rig::find_export("zeqsTan_32f_A24");
    std::vector<float> x(5, 0.5f), y(5);
    x[2] = inff;
    rig::HookRecorder hooks;
    rig::hook_action() = [&](const rig::HookCall&) { y[2] = 7.0f; };
    EXPECT_EQ(rig::call(e, x.data(), nullptr, y.data(), nullptr, 5), 19);
    ASSERT_EQ(rig::hook_calls().size(), 1u);
    EXPECT_EQ(rig::hook_calls()[0].index, 2);
    EXPECT_STREQ(static_cast<const char*>(rig::hook_calls()[0].name), "sTan_HA");
    EXPECT_EQ(y[2], 7.0f);
}

TEST(Tan, DoublePinned) {
    const std::pair<double, double> high[] = {{-0.0, -0.0},
                                              {1e-300, 1e-300},
                                              {1.5707963267948966, 1.633123935319537e16},
                                              {3.141592653589793, -1.2246467991473532e-16},
                                              {100.0, -0.5872139151569291}};
    const std::pair<double, double> low[] = {
        {-0.0, -0.0}, {1e-300, 1e-300}, {1.5, 14.10141994717172}, {-2.0, 2.185039863261519}, {0.5, 0.5463024898437905}};
    for (const auto& [x, want] : high) EXPECT_EQ(rig::hex(trig_test::alone("zeqsTan_64f_A53", x)), rig::hex(want)) << x;
    for (const char* name : {"zeqsTan_64f_A50", "zeqsTan_64f_A26"})
        for (const auto& [x, want] : low) EXPECT_EQ(rig::hex(trig_test::alone(name, x)), rig::hex(want)) << x;
    // A block of four with large, infinite and NaN lanes: one report, the NaN quiet.
    for (const auto& [name, limit] : {std::pair{"zeqsTan_64f_A53", 1.0}, std::pair{"zeqsTan_64f_A50", 4.0}}) {
        std::vector<double> x = {1.0, 1e300, std::numeric_limits<double>::infinity(),
                                 from_bits<double>(0x7FF0000000000001)},
                            y(4);
        rig::HookRecorder hooks;
        EXPECT_EQ(rig::call(rig::find_export(name), x.data(), nullptr, y.data(), nullptr, 4), 19);
        ASSERT_EQ(rig::hook_calls().size(), 1u);
        EXPECT_EQ(rig::hook_calls()[0].index, 2);
        EXPECT_EQ(rig::hex(y[2]), "0xFFF8000000000000");
        EXPECT_EQ(rig::hex(y[3]), "0x7FF8000000000001");
        EXPECT_LE(rig::ulp_error(y[0], tanq(1.0)), limit);
        EXPECT_LE(rig::ulp_error(y[1], tanq(1e300)), 4.0);
    }
    // Next to the poles the relative accuracy holds, on both paths.
    std::vector<double> x;
    for (int k = 0; k < 2000; k += 37) {
        double v = double(__float128(k + 0.5) * acosq(-1));
        for (int s = 0; s < 3; ++s, v = std::nextafter(v, 0.0)) x.push_back(v);
    }
    const std::pair<const char*, double> levels[] = {{"zeqsTan_64f_A53", 1.0}, {"zeqsTan_64f_A50", 4.0}};
    for (const auto& [name, limit] : levels)
        for (const bool large : {false, true}) {
            std::vector<double> in = x, y(x.size() + 1);
            if (large) in.push_back(1e30);
            rig::call(rig::find_export(name), in.data(), nullptr, y.data(), nullptr, int(in.size()));
            for (std::size_t i = 0; i < x.size(); ++i)
                EXPECT_LE(rig::ulp_error(y[i], tanq(x[i])), limit) << name << " " << x[i] << " " << large;
        }
}

}  // namespace
