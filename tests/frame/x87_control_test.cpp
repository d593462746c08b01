// The x87 control word is the caller's, not the library's: whatever its rounding and precision fields hold,
// every export gives the results, statuses and hook calls it gives with the fields at round-to-nearest and
// 64-bit precision, in each SSE environment; the kernels that compute on the x87 load a word of their own for
// the call and leave the caller's exactly as it was.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/rig/catalogue.h"
#include "tests/rig/environment.h"
#include "tests/rig/exports.h"
#include "tests/rig/sweep.h"

namespace {

using rig::Export;

// The four directions of the x87 rounding field, at each precision, as x87 words with every exception masked.
std::vector<std::uint16_t> x87_words() {
    std::vector<std::uint16_t> words;
    for (const std::uint32_t direction : {0u, rig::round_down, rig::round_up, rig::round_zero})
        for (const int precision : {64, 53}) words.push_back(rig::x87_word(direction, precision));
    return words;
}

// What a call of a sweep gave, kept.
struct Call {
    ZeqStatus status;
    std::vector<unsigned char> first, second;
    std::vector<int> hooks;  // type, status and index of each hook call

    Call(const Export& e, const rig::SweepCall& c) : status(c.status), first(c.first, c.first + c.out_bytes) {
        if (e.shape == rig::Shape::two_destinations) second.assign(c.second, c.second + c.out_bytes);
        for (const rig::HookCall& h : *c.hooks) hooks.insert(hooks.end(), {h.type, h.status, h.index});
    }
    bool operator==(const Call&) const = default;
};

// Element i of an array of type t, as hexadecimal floats.
std::string element(const void* p, rig::Elem t, std::size_t i) {
    const bool single = t == rig::Elem::r32 || t == rig::Elem::c32;
    const std::size_t n = (t == rig::Elem::c32 || t == rig::Elem::c64) ? 2 : 1;
    std::string s;
    for (std::size_t j = 0; j < n; ++j) {
        double v;
        const auto* at = static_cast<const unsigned char*>(p) + (i * n + j) * (single ? 4 : 8);
        if (single) {
            float f;
            std::memcpy(&f, at, 4);
            v = f;
        } else {
            std::memcpy(&v, at, 8);
        }
        char buf[40];
        std::snprintf(buf, sizeof buf, "%s%a", j ? ", " : "", v);
        s += buf;
    }
    return "(" + s + ")";
}

// Where two results of one call differ: the first element whose result differs, or the rest.
std::string difference(const Export& e, const rig::SweepCall& c, const Call& got, const Call& want) {
    const std::size_t size = std::size_t(rig::size_of(e.out));
    for (std::size_t i = 0; i < std::size_t(c.len); ++i)
        if (std::memcmp(&got.first[i * size], &want.first[i * size], size) != 0)
            return "element " + std::to_string(i) + " " + element(c.src, e.in, i) + " gives " +
                   element(got.first.data(), e.out, i) + " for " + element(want.first.data(), e.out, i);
    return "statuses, hook calls or second results";
}

class X87Control : public testing::TestWithParam<Export> {};

INSTANTIATE_TEST_SUITE_P(Exports, X87Control, testing::ValuesIn(rig::exports()),
                         [](const testing::TestParamInfo<Export>& info) { return info.param.name; });

// The sweep of every export's inputs: Powx takes four of its scalars, as the complex Pow of two arrays
// already meets every pair of operands.
TEST_P(X87Control, NoExportDependsOnTheRoundingOrPrecisionField) {
    const Export& e = GetParam();
    const std::uint16_t nearest64 = rig::x87_word(rig::mxcsr_default);
    for (const rig::Mode& m : rig::modes()) {
        std::vector<Call> want;
        rig::sweep(
            e, m.mxcsr, nearest64, [&](const rig::SweepCall& c) { want.emplace_back(e, c); }, 4);
        for (const std::uint16_t x87 : x87_words()) {
            if (x87 == nearest64) continue;
            std::size_t k = 0;
            bool differed = false, word_kept = true;
            rig::sweep(
                e, m.mxcsr, x87,
                [&](const rig::SweepCall& c) {
                    word_kept = word_kept && c.x87_after == x87;
                    const Call got(e, c), &w = want[k++];
                    if (differed || got == w) return;
                    differed = true;
                    ADD_FAILURE() << m.name << ", x87 word 0x" << std::hex << x87 << std::dec << ", a call of " << c.len
                                  << " (status " << got.status << " for " << w.status
                                  << "): " << difference(e, c, got, w);
                },
                4);
            EXPECT_TRUE(word_kept) << m.name << ": a call changed the x87 control word 0x" << std::hex << x87;
        }
    }
}

// The extended-precision path of the low-accuracy double complex exponential (real parts beyond 708) under
// every x87 direction and SSE environment: an overflow from finite parts reports 12 and gives +inf, or in a
// directed SSE mode the largest finite number, never the finite product of an infinity rounded down in the
// x87; a finite result is within twice the limit of the level.
TEST(X87Control, ComplexExponentialOfLargeRealParts) {
    struct Case {
        Zeq64fc z;
        bool overflows;
    };
    const Case cases[] = {
        {{0x1.62e48p+13, 0.75}, true}, {{0x1.6328p+14, 0x1p-149}, true}, {{709.5, 0.75}, false},
        {{709.5, 0x1p-149}, false},    {{-740.0, 3.0}, false},           {{0x1.62e48p+13, -3.0}, true},
    };
    for (const char* name : {"zeqsExp_64fc_A50", "zeqsExp_64fc_A26"}) {
        const rig::ComplexRow& row = rig::find_complex_row(name);
        for (const Case& c : cases)
            for (const rig::Mode& m : rig::modes())
                for (const std::uint16_t x87 : x87_words()) {
                    Zeq64fc r{0, 0};
                    ZeqStatus status;
                    {
                        const rig::ScopedEnvironment env(m.mxcsr);
                        rig::set_x87_control(x87);
                        status = rig::call(rig::find_export(name), &c.z, nullptr, &r, nullptr, 1);
                    }
                    SCOPED_TRACE(testing::Message() << name << "(" << std::hexfloat << c.z.re << ", " << c.z.im
                                                    << ") in " << m.name << ", x87 word 0x" << std::hex << x87);
                    const bool directed = (m.mxcsr & rig::round_zero) != 0;
                    const rig::Quad want = row.reference(rig::quad(c.z), 0);
                    if (c.overflows) {
                        EXPECT_EQ(status, 12);
                        for (const double part : {r.re, r.im}) {
                            EXPECT_TRUE(std::isinf(part) || (directed && std::fabs(part) == DBL_MAX)) << part;
                        }
                        EXPECT_EQ(std::signbit(r.im), c.z.im < 0);
                    } else {
                        EXPECT_EQ(status, 0);
                        EXPECT_LE(rig::ulp_error(r.re, crealq(want)), 2 * row.limit) << r.re;
                        EXPECT_LE(rig::ulp_error(r.im, cimagq(want)), 2 * row.limit) << r.im;
                    }
                }
    }
}

}  // namespace
