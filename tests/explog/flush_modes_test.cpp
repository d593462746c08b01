// Flush-to-zero and denormals-are-zero change nothing for arguments and results far from the subnormal
// range: the kernels' masks and stored fraction bits, subnormal as numbers, are only ever used as bits.
#include <gtest/gtest.h>

#include <random>

#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace {

// Each real export of the four families evaluates the same 37 pseudo-random arguments twice, first
// in the environment the test starts in and then with both flush modes set, and the two result
// arrays must match bit for bit. The single and double precision branches do the same work on
// buffers of their own type.
TEST(ExplogFlushModes, OrdinaryResultsUnchanged) {
    for (const auto& e : rig::exports()) {
        const std::string f = e.family.substr(1);
        const bool real = e.in == rig::Elem::r32 || e.in == rig::Elem::r64;
        if (!real || (f != "Ln" && f != "Log10" && f != "Log1p" && f != "Expm1")) continue;
        SCOPED_TRACE(e.name);
        std::mt19937 rng(3);
        std::uniform_real_distribution<double> d(0.01, 3.0);
        std::vector<double> x(37), plain(37), flushed(37);
        // Log1p is scaled by 0.3: the largest magnitude becomes 3.0 * 0.3 = 0.9, so negative
        // arguments stay above the pole at -1.
        for (auto& v : x) v = (rng() & 1 ? 1 : -1) * d(rng) * (f == "Log1p" ? 0.3 : 1.0);
        if (f == "Ln" || f == "Log10")
            for (auto& v : x) v = std::fabs(v);
        if (e.in == rig::Elem::r32) {
            std::vector<float> xf(x.begin(), x.end()), a(37), b(37);
            rig::call(e, xf.data(), nullptr, a.data(), nullptr, 37);
            // Set only after the first call; any earlier, both runs would use the flush modes and
            // the comparison would prove nothing.
            rig::ScopedEnvironment env(rig::mxcsr_default | rig::flush_to_zero | rig::denormals_are_zero);
            rig::call(e, xf.data(), nullptr, b.data(), nullptr, 37);
            for (int i = 0; i < 37; ++i)
                EXPECT_EQ(rig::hex(a[std::size_t(i)]), rig::hex(b[std::size_t(i)])) << xf[std::size_t(i)];
        } else {
            rig::call(e, x.data(), nullptr, plain.data(), nullptr, 37);
            rig::ScopedEnvironment env(rig::mxcsr_default | rig::flush_to_zero | rig::denormals_are_zero);
            rig::call(e, x.data(), nullptr, flushed.data(), nullptr, 37);
            for (int i = 0; i < 37; ++i)
                EXPECT_EQ(rig::hex(plain[std::size_t(i)]), rig::hex(flushed[std::size_t(i)])) << x[std::size_t(i)];
        }
    }
}

}  // namespace
