// The frames, through toy kernels: the plain loop and its tails, whole-pass functions, the frame under the
// caller's masks, the SSE2 frame, the element loop and the destination-aligned loop.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernels/frame/aligned_loop.h"
#include "kernels/frame/element_frame.h"
#include "kernels/frame/sse2_frame.h"
#include "kernels/frame/vector_frame.h"
#include "tests/rig/environment.h"
#include "tests/rig/rig.h"

namespace {

using namespace zeq;

// ---- plain loop with a whole-pass function ---------------------------------------------------------------

// y = x + 1, or x + 2 for every lane of a pass that holds a lane above 100; negative lanes are special.
using Pass8 = Pass<f32x8, 2, Arrays<float, 1, false, 1>>;
unsigned whole_pass(Pass8& p) {
    const f32x8 limit = splat<f32x8>(100.0f);
    const unsigned large =
        lane_bits(compare<Cmp::gt_oq>(p.in[0][0], limit)) | lane_bits(compare<Cmp::gt_oq>(p.in[0][1], limit)) << 8;
    const float add = large ? 2.0f : 1.0f;
    unsigned special = 0;
    for (int k = 0; k < 2; ++k) {
        p.out[0][k] = p.in[0][k] + add;
        special |= lane_bits(compare<Cmp::lt_oq>(p.in[0][k], splat<f32x8>(0.0f))) << (8 * k);
    }
    return special;
}
ZeqStatus negative_is_domain_error(const float* x, float* r) {
    *r = -*x;
    return *x < -10.0f ? domain : ok;
}
ZeqStatus toy_whole_pass(const float* src, float* dst, int len) {
    return plain_loop<whole_pass, negative_is_domain_error, {.per_pass = 16}>(one_source(src, dst), len);
}

TEST(PlainLoop, BlocksDecideTogetherAndTailElementsAlone) {
    std::vector<float> x(19, 1.0f), y(19);
    x[3] = 500.0f;   // in the first block: the whole block takes the other path
    x[17] = 500.0f;  // in the tail: only itself
    EXPECT_EQ(toy_whole_pass(x.data(), y.data(), 19), 0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(y[i], x[i] + 2.0f) << i;
    EXPECT_EQ(y[16], 2.0f);
    EXPECT_EQ(y[17], 502.0f);
    EXPECT_EQ(y[18], 2.0f);
}

TEST(PlainLoop, ReportsInOrderAndReadsBack) {
    std::vector<float> x(21, 1.0f), y(21);
    x[2] = -20.0f;   // reported
    x[5] = -1.0f;    // special, handler status 0: not reported
    x[20] = -30.0f;  // reported, in the tail
    rig::HookRecorder hooks;
    rig::hook_action() = [&](const rig::HookCall& c) { y[std::size_t(c.index)] = 77.0f; };
    EXPECT_EQ(toy_whole_pass(x.data(), y.data(), 21), domain);
    ASSERT_EQ(rig::hook_calls().size(), 2u);
    EXPECT_EQ(rig::hook_calls()[0].index, 2);
    EXPECT_EQ(rig::hook_calls()[1].index, 20);
    EXPECT_EQ(rig::hook_calls()[0].type, 's');
    EXPECT_EQ(y[2], 77.0f);
    EXPECT_EQ(y[5], 1.0f);
    EXPECT_EQ(y[20], 77.0f);
}

// The tails: which lanes a partial pass holds shows through a lane function that adds the pass's sum of
// its other lanes.
template <Tail tail>
unsigned pass_sum(Pass<f32x4, 2, Arrays<float, 1, false, 1>>& p) {
    float sum = 0;
    for (int k = 0; k < 2; ++k)
        for (int l = 0; l < 4; ++l) sum += p.in[0][k][l];
    for (int k = 0; k < 2; ++k) p.out[0][k] = splat<f32x4>(sum);
    return 0;
}
template <Tail tail>
ZeqStatus toy_tail(const float* src, float* dst, int len) {
    return plain_loop<pass_sum<tail>, no_handler, {.per_pass = 8, .tail = tail}>(one_source(src, dst), len);
}

TEST(PlainLoop, Tails) {
    std::vector<float> x = {1, 1, 1, 1, 1, 1, 1, 1, 4, 2, 2, 2, 2, 2, 2}, y(15);  // 8 + 7
    // single: each tail element alone, its seven idle lanes copies of it
    toy_tail<Tail::single>(x.data(), y.data(), 15);
    EXPECT_EQ(y[0], 8.0f);
    EXPECT_EQ(y[8], 8 * 4.0f);
    EXPECT_EQ(y[9], 8 * 2.0f);
    // halving: passes of 4, 2 and 1 as the bits of 7 say, the idle lanes repeating each pass's first element
    toy_tail<Tail::halving>(x.data(), y.data(), 15);
    EXPECT_EQ(y[8], 4 + 2 + 2 + 2 + 4 * 4.0f);
    EXPECT_EQ(y[12], 2 + 2 + 6 * 2.0f);
    EXPECT_EQ(y[14], 8 * 2.0f);
    // padded: one pass, the missing lane repeating the first remaining element
    toy_tail<Tail::padded>(x.data(), y.data(), 15);
    EXPECT_EQ(y[8], 4 + 6 * 2 + 4.0f);
}

// ---- the frame under the caller's masks ------------------------------------------------------------------

Lanes<f64x4> record_mxcsr(f64x4 x) {
    return {.value = x, .special = 0xF};
}
ZeqStatus store_mxcsr(const double*, double* r) {
    *r = double(rig::get_mxcsr() & ~0x3Fu);
    return ok;
}
ZeqStatus toy_unmasked(const double* src, double* dst, int len) {
    return plain_loop<record_mxcsr, store_mxcsr, {.per_pass = 4, .sse = Sse::unmasked}>(one_source(src, dst), len);
}
ZeqStatus toy_masked(const double* src, double* dst, int len) {
    return plain_loop<record_mxcsr, store_mxcsr, {.per_pass = 4}>(one_source(src, dst), len);
}

TEST(Frames, MaskedOrUnderTheCallersMasks) {
    const std::uint32_t caller = 0x1F80 & ~0x0800u;  // underflow unmasked
    double x[5] = {1, 2, 3, 4, 5}, y[5];
    {
        rig::ScopedEnvironment env(caller | 0x10);  // and the underflow flag set
        toy_unmasked(x, y, 5);
        EXPECT_EQ(std::uint32_t(y[0]), caller);
        EXPECT_EQ(std::uint32_t(y[4]), caller);
        EXPECT_EQ(rig::get_mxcsr(), caller);  // the flags cleared, the masks kept
        toy_masked(x, y, 5);
        EXPECT_EQ(std::uint32_t(y[0]), 0x1F80u);
        EXPECT_EQ(rig::get_mxcsr(), caller);  // restored exactly
    }
}

// ---- SSE2 frame --------------------------------------------------------------------------------------------

constexpr char toy_name[] = "vsToy";
using Io1 = Arrays<float, 1, false, 1>;
void toy_element(Sse2Call<Io1>& call, int i) {
    const float x = call.io.src[0][i];
    call.io.dst[0][i] = x < 0 ? NAN : x * 2;
    if (x < 0) call.warn(domain, i);
}
// Blends its special lanes: computes the block, stores it, then reports its negative lanes in order.
void toy_block(Sse2Call<Io1>& call, int i) {
    const f32x4 x = load<f32x4>(call.io.src[0] + i);
    const f32x4 negative = compare<Cmp::lt_oq>(x, splat<f32x4>(0));
    store(call.io.dst[0] + i, select(negative, splat<f32x4>(NAN), x * 2));
    float cw_seen = float(rig::get_x87_control());
    if (i == 0) call.io.dst[0][3] = cw_seen;
    for (unsigned bits = lane_bits(negative); bits; bits &= bits - 1) call.warn(domain, i + __builtin_ctz(bits));
}
ZeqStatus toy_sse2(const float* src, float* dst, int len) {
    return sse2_loop<toy_block, toy_element, {.per_block = 4}, toy_name>(one_source(src, dst), len);
}

TEST(Sse2Frame, ReportsWithTheNameTextWithoutReadingBack) {
    std::vector<float> x = {1, -1, 2, 3, 4, 5, 6, 7, -8}, y(9);
    rig::HookRecorder hooks;
    rig::hook_action() = [&](const rig::HookCall& c) { y[std::size_t(c.index)] = 9.0f; };
    const std::uint16_t cw = rig::get_x87_control();
    rig::set_x87_control(0x0272);
    EXPECT_EQ(toy_sse2(x.data(), y.data(), 9), domain);
    EXPECT_EQ(rig::get_x87_control(), 0x0272);
    rig::set_x87_control(cw);
    ASSERT_EQ(rig::hook_calls().size(), 2u);
    EXPECT_EQ(rig::hook_calls()[0].index, 1);
    EXPECT_EQ(rig::hook_calls()[1].index, 8);
    EXPECT_STREQ(static_cast<const char*>(rig::hook_calls()[0].name), "vsToy");
    EXPECT_EQ(y[1], 9.0f);  // what the hook left
    EXPECT_EQ(y[8], 9.0f);
    EXPECT_EQ(y[3], float(0x027F));  // the masks rule during the call
    EXPECT_EQ(y[7], 14.0f);
}

// ---- element loop --------------------------------------------------------------------------------------

Zeq64fc doubled(Zeq64f re, Zeq64f im) {
    long double r = re, i = im;
    return {double(r * 1e300L * 1e300L / 1e300L / 1e300L * 2), double(i * 2)};  // 80-bit range keeps r finite
}
Zeq64fc product(Zeq64f re, Zeq64f im, Zeq64f sre, Zeq64f sim) {
    return {re * sre, im * sim};
}
ZeqStatus toy_element_loop(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return element_loop<doubled, true>(one_source(src, dst), len);
}
ZeqStatus toy_element_loop32(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return element_loop<doubled, false>(one_source(src, dst), len);
}
ZeqStatus toy_powx(const Zeq64fc* src, Zeq64fc s, Zeq64fc* dst, int len) {
    return element_loop<product, true>(with_scalar(src, s, dst), len);
}

TEST(ElementLoop, OverflowFromFiniteNonzeroPartsOnly) {
    std::vector<Zeq64fc> x = {{1, 2}, {1e308, 1}, {1e308, 0}, {INFINITY, 1}}, y(4);
    rig::HookRecorder hooks;
    EXPECT_EQ(toy_element_loop(x.data(), y.data(), 4), overflow);
    ASSERT_EQ(rig::hook_calls().size(), 1u);
    EXPECT_EQ(rig::hook_calls()[0].index, 1);
    EXPECT_EQ(rig::hook_calls()[0].type, 'z');
    EXPECT_EQ(y[0].re, 2.0);
    EXPECT_EQ(y[0].im, 4.0);
    EXPECT_TRUE(std::isinf(y[2].re));  // overflowed, but a zero part: no report
    // The scalar takes part in the test.
    rig::hook_calls().clear();
    std::vector<Zeq64fc> big = {{1e200, 1e200}};
    EXPECT_EQ(toy_powx(big.data(), {1e200, 0}, y.data(), 1), ok);
    EXPECT_EQ(toy_powx(big.data(), {1e200, 1}, y.data(), 1), overflow);
}

TEST(ElementLoop, ControlWordAndSubnormalNarrowing) {
    const std::uint16_t cw = rig::get_x87_control();
    rig::set_x87_control(0x027F);
    std::vector<Zeq32fc> x = {{1e-39f, 1}}, y(1);
    {
        rig::ScopedEnvironment env(rig::mxcsr_default | 0x01);  // a flag set before the call stays set
        EXPECT_EQ(toy_element_loop32(x.data(), y.data(), 1), ok);
        EXPECT_EQ(rig::get_mxcsr() & 0x11, 0x11u);  // the underflow of the subnormal part is raised
    }
    EXPECT_EQ(rig::get_x87_control(), 0x027F);
    rig::set_x87_control(cw);
    EXPECT_EQ(y[0].re, 2e-39f);
}

// ---- destination-aligned loop ----------------------------------------------------------------------------

struct Plus {
    template <class V>
    V operator()(V a, V b) const {
        return a + b;
    }
};
struct Times {
    template <class V>
    V operator()(V a, V b) const {
        return a * b;
    }
};
[[gnu::noipa]] ZeqStatus toy_add(const double* a, const double* b, double* r, int n) {
    return aligned_binary_loop<double, Plus>(two_sources(a, b, r), n);
}
[[gnu::noipa]] ZeqStatus toy_square(const float* x, float* r, int n) {
    return aligned_square_loop<float, Times>(one_source(x, r), n);
}

TEST(AlignedLoop, OverlapGivesTheIndexOrderResult) {
    std::vector<double> a(101), b(100, 1.0);
    for (int i = 0; i < 101; ++i) a[i] = i;
    // The destination one element after the first source: a running sum.
    EXPECT_EQ(toy_add(a.data(), b.data(), a.data() + 1, 100), 0);
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(a[i], double(i)) << i;  // a[i] = a[i-1] + 1 with a[0] = 0
    // Every length and alignment, in place and apart, against the plain sum.
    alignas(32) double buf[80], other[80], out[80];
    for (int off = 0; off < 8; ++off)
        for (int n = 1; n < 60; ++n) {
            for (int i = 0; i < 80; ++i) buf[i] = other[i] = 0.5 + i;
            toy_add(buf + off, other, out, n);
            for (int i = 0; i < n; ++i) ASSERT_EQ(out[i], buf[off + i] + other[i]);
            toy_add(buf + off, other, buf + off, n);
            for (int i = 0; i < n; ++i) ASSERT_EQ(buf[off + i], 1.0 + off + 2 * i) << n;
        }
}

TEST(AlignedLoop, SquareInPlaceAtEveryAlignment) {
    alignas(32) float buf[64];
    for (int off = 0; off < 8; ++off) {
        for (int i = 0; i < 64; ++i) buf[i] = float(i);
        EXPECT_EQ(toy_square(buf + off, buf + off, 23), 0);
        for (int i = 0; i < 23; ++i) ASSERT_EQ(buf[off + i], float((off + i) * (off + i)));
    }
}

}  // namespace

// ---- recurring numerics in every rounding direction ----------------------------------------------------

// A shifter sum gives round-to-nearest's integer (or grid point) in every direction, and a sign is put on
// by replacement.
TEST(Numerics, ShifterSumsAndSignsInEveryDirection) {
    volatile double dv[] = {2.5, -2.5, 3.5, 0.4999999, -7.75, 1234.5};
    volatile float fv[] = {2.5f, -2.5f, 3.5f, 0.4999999f, -7.75f, 1234.5f};
    const double shifter = 0x1.8p52, grid = 0x1.8p45;  // integers; multiples of 2^-7
    const float fshifter = 0x1.8p23f;
    for (const std::uint32_t mode : {rig::mxcsr_default, rig::mxcsr_default | rig::round_down,
                                     rig::mxcsr_default | rig::round_up, rig::mxcsr_default | rig::round_zero}) {
        for (int i = 0; i < 6; ++i) {
            const double t = dv[i];
            const float tf = fv[i];
            const f64x4 want = {std::nearbyint(t) + shifter, std::nearbyint(t * 128) / 128 + grid, 0, 0};
            const f32x8 wantf = {std::nearbyint(tf) + fshifter};
            rig::ScopedEnvironment env(mode);
            const f64x4 s = shifted_nearest(f64x4{t, t, t, t}, shifter);
            const f64x4 g = shifted_nearest(f64x4{t, t, t, t}, grid);
            const f32x8 sf = shifted_nearest(splat<f32x8>(tf), fshifter);
            const f64x4 z = copy_sign(f64x4{t, t, t, t} - t, f64x4{1.0, -1.0, 1.0, -1.0});
            EXPECT_EQ(s[0], want[0]) << t << " mode " << std::hex << mode;
            EXPECT_EQ(g[0], want[1]) << t << " mode " << std::hex << mode;
            EXPECT_EQ(sf[0], wantf[0]) << tf << " mode " << std::hex << mode;
            EXPECT_FALSE(std::signbit(z[0]));
            EXPECT_TRUE(std::signbit(z[1]));
        }
    }
}

namespace {

using namespace zeq;

// A two-sum run to nearest is exact in every environment, where rounding 1 + 2^-298 up would leave an
// error of 2^-298 - 2^-52 that no double holds, and the caller's register comes back as it was.
struct Sum {
    f64x4 s, e;
};
Sum two_sum(f64x4 x, f64x4 y) {
    const f64x4 s = x + y, d = x - s;
    return {s, (y + d) + (x - (s + d))};
}

TEST(Numerics, ErrorFreeStepsToNearestInEveryDirection) {
    volatile double x[] = {1.0, -1.0, 0x1p52, 3.0}, y[] = {0x1p-298, 0x1p-298, 0.75, -0x1p-60};
    const f64x4 want_s = {1.0, -1.0, 0x1p52 + 1, 3.0}, want_e = {0x1p-298, 0x1p-298, -0.25, -0x1p-60};
    for (const rig::Mode& m : rig::modes()) {
        const rig::ScopedEnvironment env(m.mxcsr);
        const Sum r = to_nearest<two_sum>(f64x4{x[0], x[1], x[2], x[3]}, f64x4{y[0], y[1], y[2], y[3]});
        EXPECT_EQ(rig::get_mxcsr() & ~0x3Fu, m.mxcsr) << m.name;
        for (int l = 0; l < 4; ++l) {
            EXPECT_EQ(r.s[l], want_s[l]) << m.name << " lane " << l;
            EXPECT_EQ(r.e[l], want_e[l]) << m.name << " lane " << l;
        }
    }
}

}  // namespace
