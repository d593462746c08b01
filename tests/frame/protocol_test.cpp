// The kernel protocol, checked on every exported function: argument checks, every length and alignment
// against unmapped pages, in-place calls, the floating-point environment after a call, random bit patterns
// and concurrent calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace {

using rig::Elem;
using rig::Export;
using rig::Shape;

// How a family's kernels treat the SSE register: most mask the exceptions for the call; a few run under
// the caller's masks and only clear the sticky flags; the element-loop kernels leave it alone.
enum class SseRule { masked, flags_cleared, untouched };

SseRule sse_rule(const Export& e) {
    static const std::set<std::string> element_loop = {"Acos",  "Acosh", "Asin", "Asinh", "Atan",
                                                       "Atanh", "Cos",   "Cosh", "Log10", "Pow",
                                                       "Powx",  "Sin",   "Sinh", "Tan",   "Tanh"};
    static const std::set<std::string> caller_masks = {"sAbs",     "dAbs",     "cConj",       "zConj",
                                                       "sErfcInv", "dErfcInv", "sCdfNormInv", "dCdfNormInv",
                                                       "cExp",     "cSqrt",    "zSqrt"};
    const bool complex = e.in == Elem::c32 || e.in == Elem::c64;
    if (complex && element_loop.count(e.family.substr(1))) return SseRule::untouched;
    if (caller_masks.count(e.family) || (e.family == "zExp" && e.slot == 1)) return SseRule::flags_cleared;
    return SseRule::masked;
}

// Kernels that share one division among neighbouring elements: an element's last bits depend on the
// elements beside it and on the length, not on where the arrays lie.
bool depends_on_neighbours(const Export& e) {
    return (e.family == "dDiv" || e.family == "dInv") && e.slot != 1;
}

struct Sizes {
    int in, out;
};
Sizes sizes(const Export& e) {
    return {rig::size_of(e.in), rig::size_of(e.out)};
}

// Writes n elements of type e whose parts are value(k), k counting parts.
template <class F>
void fill(Elem e, void* p, int n, F value) {
    const int parts = (e == Elem::c32 || e == Elem::c64) ? 2 * n : n;
    for (int k = 0; k < parts; ++k) {
        if (e == Elem::r32 || e == Elem::c32)
            static_cast<float*>(p)[k] = float(value(k));
        else
            static_cast<double*>(p)[k] = value(k);
    }
}

// Ordinary arguments of every function: within the domains of all of them.
double ordinary(std::mt19937& rng) {
    return std::uniform_real_distribution<double>(0.3, 0.9)(rng);
}

// Special values mixed among ordinary ones.
double mixed(std::mt19937& rng, int k) {
    static const double special[] = {NAN,   -NAN,   INFINITY, -INFINITY, 0.0,   -0.0,   1e-310, -1e-310, 1e-40,
                                     1e300, -1e300, 1e30,     -2.0,      800.0, -800.0, 1.0,    -1.0};
    if (k % 3 == 0) return special[(k / 3) % (sizeof special / sizeof special[0])];
    return ordinary(rng) * ((k % 5 == 1) ? -1 : 1);
}

// The operands and destinations of one call, in caller-chosen memory.
struct CallSite {
    void* src1;
    void* src2;
    void* dst1;
    void* dst2;
};

ZeqStatus invoke(const Export& e, const CallSite& c, int len) {
    const unsigned char scalar[16] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0};  // 1.5 as a double
    static const float scalar_f[2] = {1.5f, 0.0f};
    return rig::call(e, c.src1, c.src2, c.dst1, c.dst2, len,
                     e.in == Elem::r32 || e.in == Elem::c32 ? (const void*)scalar_f : scalar);
}

class Protocol : public testing::TestWithParam<Export> {};

std::string export_name(const testing::TestParamInfo<Export>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Exports, Protocol, testing::ValuesIn(rig::exports()), export_name);

TEST_P(Protocol, ArgumentsAreCheckedBeforeAnythingIsTouched) {
    const Export& e = GetParam();
    const auto [in, out] = sizes(e);
    std::vector<unsigned char> a(4 * in, 0x11), b(4 * in, 0x22), d1(4 * out, 0x33), d2(4 * out, 0x44);
    const auto untouched = [&] {
        return std::all_of(d1.begin(), d1.end(), [](unsigned char c) { return c == 0x33; }) &&
               std::all_of(d2.begin(), d2.end(), [](unsigned char c) { return c == 0x44; });
    };
    rig::HookRecorder hooks;
    const std::uint32_t mxcsr = rig::mxcsr_default | rig::round_up | 0x3;  // flags set, a mode chosen
    rig::ScopedEnvironment env(mxcsr);
    const std::uint16_t x87 = rig::get_x87_control();

    // The length comes first, even with null pointers.
    EXPECT_EQ(invoke(e, {nullptr, nullptr, nullptr, nullptr}, 0), ZEQ_STS_SIZE_ERR);
    EXPECT_EQ(invoke(e, {a.data(), b.data(), d1.data(), d2.data()}, -1), ZEQ_STS_SIZE_ERR);
    EXPECT_EQ(invoke(e, {a.data(), b.data(), d1.data(), d2.data()}, INT32_MIN), ZEQ_STS_SIZE_ERR);
    // Then each pointer, sources before destinations.
    const bool two_sources = e.shape == Shape::two_sources, two_destinations = e.shape == Shape::two_destinations;
    EXPECT_EQ(invoke(e, {nullptr, b.data(), d1.data(), d2.data()}, 4), ZEQ_STS_NULL_PTR_ERR);
    if (two_sources) {
        EXPECT_EQ(invoke(e, {a.data(), nullptr, d1.data(), d2.data()}, 4), ZEQ_STS_NULL_PTR_ERR);
    }
    EXPECT_EQ(invoke(e, {a.data(), b.data(), nullptr, d2.data()}, 4), ZEQ_STS_NULL_PTR_ERR);
    if (two_destinations) {
        EXPECT_EQ(invoke(e, {a.data(), b.data(), d1.data(), nullptr}, 4), ZEQ_STS_NULL_PTR_ERR);
    }

    EXPECT_TRUE(untouched());
    EXPECT_TRUE(rig::hook_calls().empty());
    EXPECT_EQ(rig::get_mxcsr(), mxcsr);
    EXPECT_EQ(rig::get_x87_control(), x87);
}

// Every length up to a few passes, every alignment, arrays against unmapped pages on either side: each
// element as the same call on aligned, separate arrays gives it (of the same length where results depend
// on the neighbours), and nothing outside the arrays touched.
// The emulator faults on masked loads beside unmapped pages, so there the arrays keep a margin of guard
// bytes from the pages instead.
TEST_P(Protocol, EveryLengthAndAlignmentAgainstUnmappedPages) {
    const Export& e = GetParam();
    const auto [in, out] = sizes(e);
    constexpr int max_len = 37;
    const int margin = rig::under_emulator() ? 64 : 0;
    std::mt19937 rng(7);
    std::vector<unsigned char> a(max_len * in), b(max_len * in);
    fill(e.in, a.data(), max_len, [&](int) { return ordinary(rng); });
    fill(e.in, b.data(), max_len, [&](int) { return ordinary(rng); });
    std::vector<unsigned char> want1(max_len * out), want2(max_len * out);
    ASSERT_GE(invoke(e, {a.data(), b.data(), want1.data(), want2.data()}, max_len), 0);

    rig::Guarded ga(4096), gb(4096), g1(4096), g2(4096);
    for (rig::Guarded* g : {&ga, &gb, &g1, &g2}) std::memset(g->at_start(0), 0x77, 4096);
    const auto margins_intact = [&](rig::Guarded& g) {
        const auto* start = static_cast<const unsigned char*>(g.at_start(0));
        const auto* end = static_cast<const unsigned char*>(g.at_end(std::size_t(margin)));
        for (int k = 0; k < margin; ++k)
            if (start[k] != 0x77 || end[k] != 0x77) return false;
        return true;
    };
    for (const bool at_end : {true, false}) {
        for (int offset = 0; offset < 32; offset += 4) {
            for (int len = 1; len <= max_len; ++len) {
                // Against the end, the arrays end `offset` bytes before the unmapped page; against the start,
                // they begin `offset` bytes after it.
                const auto place = [&](rig::Guarded& g, int size) {
                    return at_end ? static_cast<unsigned char*>(g.at_end(std::size_t(len * size + offset + margin)))
                                  : static_cast<unsigned char*>(g.at_start(std::size_t(offset + margin)));
                };
                unsigned char *pa = place(ga, in), *pb = place(gb, in), *p1 = place(g1, out), *p2 = place(g2, out);
                std::memcpy(pa, a.data(), std::size_t(len * in));
                std::memcpy(pb, b.data(), std::size_t(len * in));
                if (depends_on_neighbours(e)) {
                    ASSERT_GE(invoke(e, {a.data(), b.data(), want1.data(), want2.data()}, len), 0);
                }
                ASSERT_GE(invoke(e, {pa, pb, p1, p2}, len), 0);
                ASSERT_EQ(std::memcmp(p1, want1.data(), std::size_t(len * out)), 0)
                    << "length " << len << ", offset " << offset << (at_end ? ", against the end" : ", at the start");
                if (e.shape == Shape::two_destinations) {
                    ASSERT_EQ(std::memcmp(p2, want2.data(), std::size_t(len * out)), 0) << "length " << len;
                }
                ASSERT_TRUE(margins_intact(g1) && margins_intact(g2)) << "written outside, length " << len;
                std::memset(p1, 0x77, std::size_t(len * out));
                std::memset(p2, 0x77, std::size_t(len * out));
            }
        }
    }
}

// In place (the destination is a source) gives what separate arrays give, special elements included, and
// the same status.
TEST_P(Protocol, InPlaceEqualsOutOfPlace) {
    const Export& e = GetParam();
    const auto [in, out] = sizes(e);
    if (in != out) GTEST_SKIP() << "source and destination elements differ in size";
    constexpr int len = 53;
    std::mt19937 rng(11);
    std::vector<unsigned char> a(len * in), b(len * in);
    fill(e.in, a.data(), len, [&](int k) { return mixed(rng, k); });
    fill(e.in, b.data(), len, [&](int k) { return mixed(rng, k + 1); });
    std::vector<unsigned char> want1(len * out), want2(len * out);
    const ZeqStatus status = invoke(e, {a.data(), b.data(), want1.data(), want2.data()}, len);

    std::vector<unsigned char> x = a, y = b, other(len * out);
    EXPECT_EQ(invoke(e, {x.data(), y.data(), x.data(), other.data()}, len), status);
    EXPECT_EQ(x, want1);
    if (e.shape == Shape::two_sources) {
        x = a;
        EXPECT_EQ(invoke(e, {x.data(), y.data(), y.data(), other.data()}, len), status);
        EXPECT_EQ(y, want1);
    }
    if (e.shape == Shape::two_destinations) {
        x = a;
        EXPECT_EQ(invoke(e, {x.data(), nullptr, other.data(), x.data()}, len), status);
        EXPECT_EQ(x, want2);
    }
}

// After a call from any rounding, flush and mask setting: the SSE control bits as the caller set them, the
// sticky flags as the kernel's rule says, the x87 control word unchanged, its flags clear and its stack
// empty.
TEST_P(Protocol, EnvironmentAfterTheCall) {
    const Export& e = GetParam();
    const auto [in, out] = sizes(e);
    const SseRule rule = sse_rule(e);
    constexpr int len = 29;
    std::mt19937 rng(13);
    std::vector<unsigned char> a(len * in), b(len * in), d1(len * out), d2(len * out);
    fill(e.in, a.data(), len, [&](int k) { return mixed(rng, k); });
    fill(e.in, b.data(), len, [&](int k) { return mixed(rng, k + 2); });

    for (const std::uint32_t mode : {0u, rig::round_down, rig::round_up, rig::round_zero}) {
        for (const std::uint32_t flush : {0u, rig::flush_to_zero | rig::denormals_are_zero}) {
            for (const std::uint32_t masks : {0x1F80u, 0x1F80u & ~0x0200u, 0x0000u}) {
                if (rule != SseRule::masked && masks != 0x1F80) continue;  // the caller's masks stay on
                for (const std::uint32_t flags : {0x00u, 0x3Fu, 0x08u}) {
                    for (const std::uint16_t cw :
                         {std::uint16_t(0x037F), std::uint16_t(0x027F), std::uint16_t(0x0272)}) {
                        const std::uint32_t before = mode | flush | masks | flags;
                        std::uint32_t after;
                        std::uint16_t cw_after, sw_after, tags_after;
                        {
                            rig::ScopedEnvironment env(before);
                            const std::uint16_t saved_cw = rig::get_x87_control();
                            rig::set_x87_control(cw);
                            invoke(e, {a.data(), b.data(), d1.data(), d2.data()}, len);
                            after = rig::get_mxcsr();
                            cw_after = rig::get_x87_control();
                            sw_after = rig::x87_status();
                            tags_after = rig::x87_tags();
                            rig::set_x87_control(saved_cw);
                        }
                        SCOPED_TRACE(testing::Message() << std::hex << "MXCSR before " << before << ", after " << after
                                                        << ", x87 control " << cw);
                        EXPECT_EQ(after & ~0x3Fu, before & ~0x3Fu);  // modes and masks
                        if (rule == SseRule::untouched) {
                            EXPECT_EQ(after & before & 0x3F, before & 0x3F);  // flags only added
                        } else if (rule == SseRule::masked && masks != 0x1F80) {
                            EXPECT_EQ(after, before);
                        } else {
                            EXPECT_EQ(after & 0x1F, 0u);
                            if (before & 0x20) {
                                EXPECT_TRUE(after & 0x20);
                            }
                        }
                        EXPECT_EQ(cw_after, cw);
                        EXPECT_EQ(sw_after & 0x7F, 0) << "x87 exception flags";
                        EXPECT_EQ(tags_after, 0xFFFF) << "x87 stack";
                    }
                }
            }
        }
    }
}

// Random bit patterns, the scalar of Powx too: every call completes with a status of its kind.
TEST_P(Protocol, RandomBitPatterns) {
    const Export& e = GetParam();
    const auto [in, out] = sizes(e);
    constexpr int len = 2000;
    std::mt19937_64 rng(17);
    std::vector<unsigned char> a(len * in), b(len * in), d1(len * out), d2(len * out);
    for (auto* v : {&a, &b})
        for (auto& c : *v) c = (unsigned char)(rng());
    unsigned char scalar[16];
    for (int round = 0; round < 4; ++round) {
        for (auto& c : scalar) c = (unsigned char)(rng());
        const ZeqStatus st = rig::call(e, a.data(), b.data(), d1.data(), d2.data(), len, scalar);
        EXPECT_TRUE(st == 0 || st == 12 || st == 17 || st == 18 || st == 19) << st;
        // In place, where the source can hold the results.
        if (out <= in) rig::call(e, a.data(), b.data(), a.data(), d2.data(), len, scalar);
    }
}

// Calls on several threads at once give what one thread gives.
TEST_P(Protocol, ConcurrentCalls) {
    const Export& e = GetParam();
    const auto [in, out] = sizes(e);
    constexpr int len = 333, threads = 4;
    std::mt19937 rng(19);
    std::vector<unsigned char> a(len * in), b(len * in);
    fill(e.in, a.data(), len, [&](int k) { return mixed(rng, k); });
    fill(e.in, b.data(), len, [&](int k) { return mixed(rng, k + 1); });
    std::vector<unsigned char> want(len * out), want2(len * out);
    const ZeqStatus status = invoke(e, {a.data(), b.data(), want.data(), want2.data()}, len);
    std::vector<std::vector<unsigned char>> got(threads, std::vector<unsigned char>(len * out)), got2 = got;
    std::vector<ZeqStatus> statuses(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int r = 0; r < 20; ++r)
                statuses[t] = invoke(e, {a.data(), b.data(), got[t].data(), got2[t].data()}, len);
        });
    for (auto& t : pool) t.join();
    for (int t = 0; t < threads; ++t) {
        EXPECT_EQ(statuses[t], status);
        EXPECT_EQ(got[t], want);
    }
}

// The exported name reaches its slot of its family's variant table.
TEST_P(Protocol, NameReachesItsSlot) {
    const Export& e = GetParam();
    ASSERT_NE(e.table[e.slot], nullptr);
    const auto [in, out] = sizes(e);
    constexpr int len = 21;
    std::mt19937 rng(23);
    std::vector<unsigned char> a(len * in), b(len * in), via_name(len * out), via_slot(len * out), d2(len * out);
    fill(e.in, a.data(), len, [&](int k) { return mixed(rng, k); });
    fill(e.in, b.data(), len, [&](int k) { return mixed(rng, k + 1); });
    Export direct = e;
    direct.entry = reinterpret_cast<void (*)()>(const_cast<void*>(e.table[e.slot]));
    EXPECT_EQ(invoke(e, {a.data(), b.data(), via_name.data(), d2.data()}, len),
              invoke(direct, {a.data(), b.data(), via_slot.data(), d2.data()}, len));
    EXPECT_EQ(via_name, via_slot);
}

// A report's name argument is the address of the reporting kernel's own name slot (a null pointer whose
// address tells the hook which kernel called), or, in the frames that report with a text, of the
// function's name text. Every export is given elements built from special values (for two operands, every
// pair; for Powx, each value as the scalar) and the slots of its reports are gathered: no slot may serve
// two kernels.
TEST(NameSlots, NoTwoKernelsShareOne) {
    static const double values[] = {NAN,  -INFINITY, INFINITY, 0.0,   -0.0,   1e-310, 1e-40, 1e300, -1e300,
                                    1e30, -2.0,      3.0,      800.0, -800.0, 1e5,    1.0,   -1.0,  0.5};
    constexpr int n = sizeof values / sizeof values[0];
    std::map<const void*, std::map<const void*, std::string>> kernels_of;  // slot: kernel and one of its names
    std::set<std::string> reporting;
    for (const Export& e : rig::exports()) {
        const bool complex = e.in == Elem::c32 || e.in == Elem::c64;
        const bool pairs = complex || e.shape == Shape::two_sources;
        // Parts of the first operand, and of the second (the second source, or the imaginary parts).
        std::vector<double> first, second;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < (pairs ? n : 1); ++j) first.push_back(values[i]), second.push_back(values[j]);
        const int len = int(first.size());
        const auto [in, out] = sizes(e);
        std::vector<unsigned char> a(len * in), b(len * in), d1(len * out), d2(len * out);
        // Complex elements take (first, second) as (re, im), a second complex source (second, first).
        auto part = [&](int k, bool other) {
            if (!complex) return other ? second[k] : first[k];
            return (k % 2 == 1) != other ? second[k / 2] : first[k / 2];
        };
        fill(e.in, a.data(), len, [&](int k) { return part(k, false); });
        fill(e.in, b.data(), len, [&](int k) { return part(k, true); });
        for (int c = 0; c < (e.shape == Shape::with_scalar ? n : 1); ++c) {
            unsigned char scalar[16];
            fill(e.in, scalar, 1, [&](int k) { return k == 0 ? values[c] : 1.0; });
            rig::HookRecorder recorder;
            rig::call(e, a.data(), e.shape == Shape::two_sources ? b.data() : nullptr, d1.data(), d2.data(), len,
                      scalar);
            for (const auto& h : rig::hook_calls()) {
                reporting.insert(e.name);
                if (*static_cast<const unsigned char*>(h.name) == 0) kernels_of[h.name][e.table[e.slot]] = e.name;
            }
        }
    }
    for (const auto& [slot, kernels] : kernels_of) {
        if (kernels.size() < 2) continue;
        std::string names;
        for (const auto& [kernel, name] : kernels) names += " " + name;
        ADD_FAILURE() << "one name slot reports for the kernels of" << names;
    }
    // The complex Pow and Powx kernels, which compute through one routine, are among those that report.
    for (const char* name : {"zeqsPow_64fc_A53", "zeqsPowx_64fc_A53", "zeqsPow_32fc_A24", "zeqsPowx_32fc_A24"})
        EXPECT_TRUE(reporting.count(name)) << name << " reported nothing";
}

}  // namespace
