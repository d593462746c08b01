// The special functions outside round-to-nearest: accuracy near the inputs where a directed rounding once
// picked a node away from the nearest one or a flush mode zeroed an offset, the signs of zero results, the
// exact values, and the traps of the kernels that run under the caller's masks.
#include "tests/rig/environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/rig/catalogue.h"

namespace {

bool is_float(const std::string& name) {
    return name.find("_32f_") != std::string::npos;
}

// Each input and its neighbours, in every environment but round-to-nearest, against the quad reference
// within twice the level's limit: skipped where the mode changes the input (a subnormal under
// denormals-are-zero) or the exact result is not normal.
TEST(SpecialEnvironment, AccuracyWhereNodesAndOffsetsOnceMoved) {
    struct Case {
        const char* name;
        double x;
    };
    const Case cases[] = {
        // A node one step away: 33 ulp rounding down near -1/128, 646 ulp near 26.45, 134 ulp near -36.1.
        {"zeqsErf_64f_A53", -0x1.ff646dfa218p-8},
        {"zeqsErf_64f_A50", -0x1.ff646dfa218p-8},
        {"zeqsErf_64f_A50", 0x1.00f8f75bb34c4p-7},
        {"zeqsErf_32f_A24", 0x1.bffe98p-7},
        {"zeqsErf_32f_A21", 0x1.00f8f8p-7},
        {"zeqsErfc_64f_A53", 0x1.a73fcfd854aa8p+4},
        {"zeqsErfc_64f_A50", 0x1.a73fcfd854aa8p+4},
        {"zeqsErfc_64f_A53", 0x1.a7e014c15d4a2p+4},
        {"zeqsErfc_32f_A11", 0x1.2165fep+3},
        {"zeqsErfc_32f_A24", 0x1.17802ep+3},
        {"zeqsCdfNorm_64f_A53", -0x1.212ffc83dfe78p+5},
        {"zeqsCdfNorm_64f_A50", -0x1.212ffc83dfe78p+5},
        {"zeqsCdfNorm_64f_A53", -0x1.22dfe33c9667ap+5},
        {"zeqsCdfNorm_32f_A24", -0x1.fec456p-31},
        // Subnormal arguments whose erf is normal: under flush-to-zero y - 0 once made the offset zero.
        {"zeqsErf_64f_A53", 0x0.fe853d5a84252p-1022},
        {"zeqsErf_64f_A50", -0x0.fe853d5a84252p-1022},
        {"zeqsErf_64f_A26", 0x0.fe853d5a84252p-1022},
        {"zeqsErf_32f_A24", 0x1.ff6668p-127},
        {"zeqsErf_32f_A21", -0x1.ff6668p-127},
        {"zeqsErf_32f_A11", 0x1.ff6668p-127},
    };
    for (const Case& c : cases) {
        const rig::Row& row = *rig::find_row(c.name);
        const bool f32 = is_float(c.name);
        const double limit = 2 * (row.limit ? row.limit
                                  : f32     ? rig::ulp_limit<float>(row.level)
                                            : rig::ulp_limit<double>(row.level));
        const double least = f32 ? std::numeric_limits<float>::min() : std::numeric_limits<double>::min();
        std::vector<double> xs;
        if (f32)
            for (const float x : rig::neighbours(float(c.x), 8)) xs.push_back(x);
        else
            xs = rig::neighbours(c.x, 8);
        for (const rig::Mode& m : rig::other_modes())
            for (const double x : xs) {
                if ((m.mxcsr & rig::denormals_are_zero) && std::fabs(x) < least) continue;
                const __float128 want = row.reference(x);
                if (!(fabsq(want) >= least)) continue;
                const double got = rig::call_one(c.name, {x}, {}, m.mxcsr).first[0];
                const double error = f32 ? rig::ulp_error(float(got), want) : rig::ulp_error(got, want);
                EXPECT_LE(error, limit) << c.name << "(" << rig::hex(x) << ") " << m.name << ": " << rig::hex(got);
            }
    }
}

// A zero result keeps the sign it has to nearest, in every environment; exact results stay exact.
TEST(SpecialEnvironment, ZeroSignsAndExactValues) {
    struct Case {
        const char* name;
        double x, want;  // want compared with its sign
    };
    const Case cases[] = {
        {"zeqsErf_64f_A53", 0.0, 0.0},
        {"zeqsErf_64f_A53", -0.0, -0.0},
        {"zeqsErf_64f_A50", 0.0, 0.0},
        {"zeqsErf_64f_A50", -0.0, -0.0},
        {"zeqsErf_64f_A26", 0.0, 0.0},
        {"zeqsErf_64f_A26", -0.0, 0.0},  // its sum of two zeros of opposite signs is +0
        {"zeqsErf_32f_A24", 0.0, 0.0},
        {"zeqsErf_32f_A24", -0.0, -0.0},
        {"zeqsErf_32f_A21", 0.0, 0.0},
        {"zeqsErf_32f_A21", -0.0, -0.0},
        {"zeqsErf_32f_A11", 0.0, 0.0},
        {"zeqsErf_32f_A11", -0.0, -0.0},
        {"zeqsErfc_32f_A24", 0.0, 1.0},
        {"zeqsErfc_32f_A24", -0.0, 1.0},
        {"zeqsErfc_32f_A24", 0x1p-28, 1.0},
        {"zeqsErfc_32f_A21", 0.0, 1.0},
        {"zeqsErfc_32f_A21", -0.0, 1.0},
        {"zeqsErfcInv_64f_A53", 1.0, 0.0},
        {"zeqsErfcInv_32f_A11", 1.0, 0.0},
        {"zeqsCdfNormInv_64f_A50", 0.5, 0.0},
        {"zeqsCdfNormInv_32f_A24", 0.5, 0.0},
        {"zeqsErfInv_64f_A53", -0.0, -0.0},
        {"zeqsErfInv_32f_A21", 0.0, 0.0},
    };
    for (const Case& c : cases)
        for (const rig::Mode& m : rig::modes())
            for (const int copies : {1, 4, 5, 9}) {  // the groups, the tails and the single elements
                const double got = rig::call_one(c.name, {c.x}, {}, m.mxcsr, copies).first[0];
                EXPECT_EQ(rig::bits(got), rig::bits(c.want))
                    << c.name << "(" << c.x << ") " << m.name << " x" << copies << ": " << rig::hex(got);
            }
    // Phi just below half the least subnormal, from the last node's row, which is zero: V = +0 there, and
    // the offset of a negative x must add no -0. Rounding up gives the least subnormal.
    for (const char* name : {"zeqsCdfNorm_32f_A24", "zeqsCdfNorm_32f_A21"})
        for (const rig::Mode& m : rig::modes()) {
            const double got = rig::call_one(name, {-0x1.c56fccp+3}, {}, m.mxcsr, 5).first[0];
            EXPECT_TRUE(!std::signbit(got) && got <= 0x1p-149) << name << " " << m.name << ": " << rig::hex(got);
        }
}

// The float tails where erfc and Phi fall below the least subnormal or the least normal number, and where
// erfc reaches 2: every float within 3000 steps of each bound, in every environment, each alone (the single
// elements' path) and together (the groups), against the quad reference. An element gives the same
// wherever it stands (but the documented -3.83250666) with the status that it has to nearest, and a normal
// exact value is within the level's limit, doubled outside round-to-nearest. Below the least subnormal
// the direction decides: rounding up, a positive value is never zero and below 0.99 times the least
// subnormal it is the least subnormal; rounding down, below 0.49 times it the result is zero. (The margins
// leave room for the method's own error; the subnormal results' sweep bounds that.)
TEST(SpecialEnvironment, FloatTailsAtEveryFloatNearTheirBounds) {
    struct Case {
        const char* family;
        float bounds[3];
    };
    const Case cases[] = {
        // The zero bound (erfc just below 2^-150), the underflow bound, the bound where erfc rounds to 2.
        {"Erfc", {10.0541954f, 9.19454956f, -3.83250666f}},
        // The handlers' bound (Phi just above 2^-150), the reach of the last node of x0 = j/64, and the
        // point below which Phi is subnormal.
        {"CdfNorm", {-14.1701851f, -14.1640625f, -12.9499527f}},
    };
    const float inf = std::numeric_limits<float>::infinity(), least = std::numeric_limits<float>::denorm_min();
    for (const Case& c : cases)
        for (const char* level : {"A24", "A21", "A11"}) {
            const std::string name = std::string("zeqs") + c.family + "_32f_" + level;
            const rig::Row& row = *rig::find_row(name);
            const rig::Export& e = rig::find_export(name);
            const double limit = row.limit ? row.limit : rig::ulp_limit<float>(row.level);
            for (const float bound : c.bounds) {
                std::vector<float> xs{bound};
                for (float lo = bound, hi = bound; xs.size() < 6001;) {
                    xs.push_back(lo = std::nextafter(lo, -inf));
                    xs.push_back(hi = std::nextafter(hi, inf));
                }
                std::vector<__float128> want(xs.size());
                for (std::size_t i = 0; i < xs.size(); ++i) want[i] = row.reference(xs[i]);
                std::vector<ZeqStatus> status_to_nearest(xs.size());
                for (const rig::Mode& m : rig::modes()) {
                    const bool to_nearest = (m.mxcsr & rig::round_zero) == 0;
                    const bool up = (m.mxcsr & rig::round_zero) == rig::round_up;
                    const bool down = (m.mxcsr & rig::round_zero) == rig::round_down;
                    const bool flushing = (m.mxcsr & (rig::flush_to_zero | rig::denormals_are_zero)) != 0;
                    std::vector<float> together(xs.size()), alone(xs.size());
                    std::vector<ZeqStatus> status(xs.size());
                    {
                        const rig::HookRecorder hooks;
                        const rig::ScopedEnvironment env(m.mxcsr);
                        rig::call(e, xs.data(), nullptr, together.data(), nullptr, int(xs.size()));
                        for (std::size_t i = 0; i < xs.size(); ++i)
                            status[i] = rig::call(e, &xs[i], nullptr, &alone[i], nullptr, 1);
                    }
                    if (m.mxcsr == rig::mxcsr_default) status_to_nearest = status;
                    int faults = 0;
                    for (std::size_t i = 0; i < xs.size() && faults < 5; ++i) {
                        const float x = xs[i], got = alone[i];
                        const __float128 w = want[i];
                        std::string fault;
                        const bool kept = x == -3.83250666f && row.level != rig::Level::ep;
                        if (rig::bits(got) != rig::bits(together[i]) && !kept) fault = "differs among others";
                        if (status[i] != status_to_nearest[i]) fault = "status " + std::to_string(status[i]);
                        const double bound_ulps = (to_nearest && !flushing ? 1 : 2) * limit;
                        if (fabsq(w) >= __float128(std::numeric_limits<float>::min()) &&
                            rig::ulp_error(got, w) > bound_ulps)
                            fault = "beyond the limit";
                        if (up && !(got > 0)) fault = "zero rounding up";
                        if (up && w < __float128(0.99) * least && got != least) fault = "not the least subnormal";
                        if (down && w < __float128(0.49) * least && got != 0) fault = "not zero";
                        if (fault.empty()) continue;
                        ++faults;
                        ADD_FAILURE() << name << "(" << rig::hex(x) << ") " << m.name << ": " << rig::hex(got)
                                      << ", exact " << double(w) << ": " << fault;
                    }
                }
            }
        }
}

// Beyond the bounds of the tails, out to the largest finite arguments, the exact value lies below the least
// subnormal (erfc, Phi) or within 2^-24 below 2 (erfc of negative floats): rounding down, up or toward zero
// gives it as IEEE rounds it, and round-to-nearest where it is below half the least subnormal, on every
// path (the groups, a group with a special element, the single elements), with the status of
// round-to-nearest. The infinities give their exact values in every environment. Float and double alike.
TEST(SpecialEnvironment, TailsBeyondTheirBoundsTakeTheDirection) {
    enum Exact { below_half, below_least, below_two, zero, two };  // zero and two: exactly
    struct Case {
        const char* family;
        bool single;
        double x;
        Exact exact;
        ZeqStatus status;
    };
    const double inf = std::numeric_limits<double>::infinity(), fmax = std::numeric_limits<float>::max();
    const double dmax = std::numeric_limits<double>::max();
    const Case cases[] = {
        {"Erfc", true, 0x1.41bbfap+3, below_half, 17},  // the zero bound, 10.0541954, and a step
        {"Erfc", true, 11.0, below_half, 17},
        {"Erfc", true, fmax, below_half, 17},
        {"Erfc", true, inf, zero, 0},
        {"Erfc", true, -0x1.ea8f96p+1, below_two, 0},  // the bound of 2, -3.83250666, less a step
        {"Erfc", true, -5.0, below_two, 0},
        {"Erfc", true, -11.0, below_two, 0},
        {"Erfc", true, -fmax, below_two, 0},
        {"Erfc", true, -inf, two, 0},
        {"CdfNorm", true, -14.17, below_least, 0},          // between -14.1640625 and the handlers' bound
        {"CdfNorm", true, -0x1.c57226p+3, below_least, 0},  // the last of them
        {"CdfNorm", true, -0x1.c5722ap+3, below_half, 17},  // the handlers' bound, -14.1701851, less a step
        {"CdfNorm", true, -20.0, below_half, 17},
        {"CdfNorm", true, -fmax, below_half, 17},
        {"CdfNorm", true, -inf, zero, 0},
        {"Erfc", false, 27.226017111108366, below_half, 17},
        {"Erfc", false, 30.0, below_half, 17},
        {"Erfc", false, dmax, below_half, 17},
        {"Erfc", false, inf, zero, 0},
        {"Erfc", false, -inf, two, 0},
        {"CdfNorm", false, -38.48540833556734, below_half, 17},
        {"CdfNorm", false, -40.0, below_half, 17},
        {"CdfNorm", false, -dmax, below_half, 17},
        {"CdfNorm", false, -inf, zero, 0},
    };
    const char* float_levels[] = {"A24", "A21", "A11"};
    const char* double_levels[] = {"A53", "A50", "A26"};
    for (const Case& c : cases)
        for (int k = 0; k < 3; ++k) {
            const std::string name = std::string("zeqs") + c.family + (c.single ? "_32f_" : "_64f_") +
                                     (c.single ? float_levels : double_levels)[k];
            const double least =
                c.single ? double(std::numeric_limits<float>::denorm_min()) : std::numeric_limits<double>::denorm_min();
            for (const rig::Mode& m : rig::modes()) {
                const std::uint32_t direction = m.mxcsr & rig::round_zero;
                const bool up = direction == rig::round_up,
                           inward = direction == rig::round_down || direction == rig::round_zero;
                if (c.exact == below_least && direction == 0) continue;  // the method's own to nearest
                const double want = c.exact == zero        ? 0.0
                                    : c.exact == two       ? 2.0
                                    : c.exact != below_two ? (up ? least : 0.0)
                                                           : (inward ? double(std::nextafter(2.0f, 0.0f)) : 2.0);
                for (const int copies : {1, 4, 5, 9}) {
                    const rig::Outcome o = rig::call_one(name, {c.x}, {}, m.mxcsr, copies);
                    EXPECT_EQ(rig::bits(o.first[0]), rig::bits(want)) << name << "(" << rig::hex(c.x) << ") " << m.name
                                                                      << " x" << copies << ": " << rig::hex(o.first[0]);
                    EXPECT_EQ(o.status, c.status) << name << "(" << rig::hex(c.x) << ") " << m.name;
                }
            }
        }
}

// ErfcInv and CdfNormInv run under the caller's masks: with invalid, division by zero and overflow
// unmasked, only an element whose exact result raises one of them traps, in every environment and on
// every path of the loop.
TEST(SpecialEnvironment, InverseKernelsTrapOnlyForTheirOwnExceptions) {
    if (!rig::traps_observable()) GTEST_SKIP() << "the emulator takes no traps";
    constexpr std::uint32_t unmasked = rig::mask_invalid | rig::mask_divide | rig::mask_overflow;
    const double inf = std::numeric_limits<double>::infinity();
    // Ordinary elements, subnormals of both formats, zeros, the ends of the domains, outside them, a NaN.
    const double xs[] = {0.3, 1.0,  0.5, 1.7,  1e-30, 1e-40, 1e-300,      4.9e-324,
                         0.0, -0.0, 2.0, -1.0, inf,   -inf,  std::nan("")};
    for (const char* name :
         {"zeqsErfcInv_64f_A53", "zeqsErfcInv_64f_A50", "zeqsErfcInv_64f_A26", "zeqsErfcInv_32f_A24",
          "zeqsErfcInv_32f_A21", "zeqsErfcInv_32f_A11", "zeqsCdfNormInv_64f_A53", "zeqsCdfNormInv_64f_A50",
          "zeqsCdfNormInv_64f_A26", "zeqsCdfNormInv_32f_A24", "zeqsCdfNormInv_32f_A21", "zeqsCdfNormInv_32f_A11"}) {
        const double end = std::string(name).find("CdfNorm") != std::string::npos ? 1 : 2;
        for (const double x : xs) {
            // The element as the export sees it; inside the open domain the result is finite and raises none
            // of the three, at its ends it is infinite (division by zero), beyond them invalid.
            const double v = is_float(name) ? double(float(x)) : x;
            const bool traps = v == v && !(v > 0 && v < end);
            for (const rig::Mode& m : rig::modes())
                for (const int copies : {1, 5, 9}) {
                    const rig::Outcome o = rig::call_one(name, {v}, {}, m.mxcsr & ~unmasked, copies);
                    EXPECT_EQ(o.trapped, traps) << name << "(" << v << ") " << m.name << " x" << copies;
                }
        }
    }
}

}  // namespace
