// Ln of complex arrays: each part against the row's reference at every level, close to |z| = 1 too; the
// elements the vector methods hand on; the paths of a pass; the caller's rounding direction.
#include "tests/complex/accuracy.h"

namespace {

using namespace complex_test;

// Ulps a part: 1 and 4 at the high and low levels, 26 and 11 correct bits at the enhanced-performance ones.
const char* const all_levels[] = {"zeqsLn_64fc_A53", "zeqsLn_64fc_A50", "zeqsLn_64fc_A26",
                                  "zeqsLn_32fc_A24", "zeqsLn_32fc_A21", "zeqsLn_32fc_A11"};

// The row's boxes: both sides of the cut, the unit circle and its neighbourhood, the axes' neighbourhoods,
// huge and tiny moduli; and points close to |z| = 1.
TEST(ComplexLn, EachPartWithinTheLevel) {
    const rig::ComplexRow& first = rig::find_complex_row(all_levels[0]);
    std::vector<Zeq64fc> z = points(first.boxes, 4000, 1);
    for (double d : first.circle) {
        const auto c = near_circle(d, 3000, 2);
        z.insert(z.end(), c.begin(), c.end());
    }
    for (const char* name : all_levels) {
        const rig::ComplexRow& row = rig::find_complex_row(name);
        const Worst w = measure(name, z, row.reference);
        print(name, w);
        EXPECT_LE(w.error, row.limit);
    }
}

}  // namespace

namespace {

bool is_single(const std::string& name) {
    return name.find("32fc") != std::string::npos;
}

// Zero, infinite and NaN parts, and elements with a zero part, go to the extended-precision logarithm at
// every level; ln 0 has no status.
TEST(ComplexLn, SpecialValuesHaveNoStatus) {
    const double inf = INFINITY, nan = NAN;
    const double pi = double(acosq(-1)), ln5 = double(logq(5));
    for (const char* name : all_levels) {
        const auto narrow = [&](double v) { return is_single(name) ? double(float(v)) : v; };
        std::vector<Case> cases = {
            {{0.0, 0.0}, {-inf, 0.0}},           {{-0.0, 0.0}, {-inf, narrow(pi)}},
            {{-0.0, -0.0}, {-inf, narrow(-pi)}}, {{1, 0}, {0, 0}},
            {{5, -0.0}, {narrow(ln5), -0.0}},    {{-1, -0.0}, {0, narrow(-pi)}},
            {{-inf, 2}, {inf, narrow(pi)}},      {{inf, nan}, {inf, nan}},
            {{nan, -inf}, {inf, nan}},           {{nan, 1}, {nan, nan}},
        };
        // A subnormal part in, a subnormal part out.
        if (is_single(name)) cases.push_back({{1, double(0x1p-140f)}, {0, double(0x1p-140f)}});
        check_cases(name, cases);
    }
}

// Lanes of one pass take the regular path, the near-unit path or the handler, each as if alone: a pass
// of each mixture, then the tail, against the same elements one call each.
TEST(ComplexLn, EachLaneAsIfAlone) {
    const std::vector<Zeq64fc> kinds = {
        {0.6, 0.8}, {3, -4}, {0, 0}, {-0.7, 0.7}, {INFINITY, 1}, {1e-20, -2}, {1, 0.25}, {-1.5, 1e-30},
    };
    for (const char* name : all_levels) {
        SCOPED_TRACE(name);
        const rig::Export& e = rig::find_export(name);
        for (int shift = 0; shift < 8; ++shift) {
            std::vector<Zeq64fc> z(11);
            for (std::size_t i = 0; i < z.size(); ++i) z[i] = kinds[(i + std::size_t(shift)) % kinds.size()];
            const auto run = [&](const std::vector<Zeq64fc>& in) {
                std::vector<Zeq64fc> out(in.size());
                if (is_single(name)) {
                    std::vector<Zeq32fc> a(in.size()), r(in.size());
                    for (std::size_t i = 0; i < in.size(); ++i) a[i] = {float(in[i].re), float(in[i].im)};
                    EXPECT_EQ(rig::call(e, a.data(), nullptr, r.data(), nullptr, int(a.size())), 0);
                    for (std::size_t i = 0; i < in.size(); ++i) out[i] = {r[i].re, r[i].im};
                } else {
                    std::vector<Zeq64fc> r(in.size());
                    EXPECT_EQ(rig::call(e, in.data(), nullptr, out.data(), nullptr, int(in.size())), 0);
                }
                return out;
            };
            const std::vector<Zeq64fc> together = run(z);
            for (std::size_t i = 0; i < z.size(); ++i) {
                const Zeq64fc alone = run({z[i]})[0];
                EXPECT_TRUE(same(together[i].re, alone.re) && same(together[i].im, alone.im))
                    << "element " << i << " of shift " << shift;
            }
        }
    }
}

// In the directed rounding modes each level stays close to its limit; the enhanced-performance real part
// once lost its accuracy when rounding up (ln 5 came out as 1.608186).
TEST(ComplexLn, EveryRoundingDirection) {
    std::vector<Zeq64fc> z = points(rig::find_complex_row(all_levels[0]).boxes, 400, 7);
    const auto c = near_circle(1e-6, 1000, 8);
    z.insert(z.end(), c.begin(), c.end());
    z.push_back({3, 4});
    for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
        const rig::ScopedMxcsr direction(rig::mxcsr_default | mode);
        for (const char* name : all_levels) {
            const rig::ComplexRow& row = rig::find_complex_row(name);
            const Worst w = measure(name, z, row.reference);
            print(std::string(name) + " rounding " + std::to_string(mode >> 13), w);
            EXPECT_LE(w.error, 2 * row.limit);
        }
    }
}

}  // namespace
