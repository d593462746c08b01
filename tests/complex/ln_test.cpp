// Ln of complex arrays: each part against libquadmath's clogq at every level, close to |z| = 1 too; the
// elements the vector methods hand on; the paths of a pass; the caller's rounding direction.
#include "tests/complex/accuracy.h"

namespace {

using namespace complex_test;

Quad ln_ref(Quad z, Quad) {
    return clogq(z);
}

// Both sides of the cut, the unit circle and its neighbourhood, the axes' neighbourhoods, huge and tiny
// moduli (within the float range for 32fc, whose conversion drops what lies beyond).
const std::vector<Box> boxes = {
    {-4, 4, -4, 4},
    {-1.5, -0.5, 1e-30, 1e-20, true},
    {-1.5, -0.5, -1e-20, -1e-30, true},
    {0.6, 1.05, -0.8, 0.8},
    {0.9, 1.1, -0.3, 0.3},
    {1e-30, 1e30, 1e-30, 1e30, true},
    {-1e30, -1e-30, -1e30, -1e-30, true},
    {1e-150, 1e150, 1e-150, 1e150, true},
    {1e-300, 1e300, 1e-300, 1e300, true},
    {1e-37, 1e-36, 1e-37, 1e-36, true},
};

// Points at distances of up to `d` from the unit circle, at every angle.
std::vector<Zeq64fc> near_circle(double d, int n, unsigned seed) {
    std::vector<Zeq64fc> z;
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(-3.2, 3.2), r(-d, d);
    for (int i = 0; i < n; ++i) {
        const double t = u(g), m = 1 + r(g);
        z.push_back({m * std::cos(t), m * std::sin(t)});
    }
    return z;
}

// Ulps a part: 1 and 4 at the high and low levels, 26 and 11 correct bits at the enhanced-performance ones.
struct Limit {
    const char* name;
    double ulps;
};
const Limit limits[] = {
    {"zeqsLn_64fc_A53", 1.0}, {"zeqsLn_64fc_A50", 4.0}, {"zeqsLn_64fc_A26", 0x1p27},
    {"zeqsLn_32fc_A24", 1.0}, {"zeqsLn_32fc_A21", 4.0}, {"zeqsLn_32fc_A11", 0x1p13},
};

TEST(ComplexLn, EachPartWithinTheLevel) {
    std::vector<Zeq64fc> z = points(boxes, 4000, 1);
    for (double d : {1e-3, 1e-8, 1e-15}) {
        const auto c = near_circle(d, 3000, 2);
        z.insert(z.end(), c.begin(), c.end());
    }
    for (const Limit& l : limits) {
        const Worst w = measure(l.name, z, ln_ref);
        print(l.name, w);
        EXPECT_LE(w.error, l.ulps);
    }
}

}  // namespace

namespace {

const char* const all_levels[] = {"zeqsLn_64fc_A53", "zeqsLn_64fc_A50", "zeqsLn_64fc_A26",
                                  "zeqsLn_32fc_A24", "zeqsLn_32fc_A21", "zeqsLn_32fc_A11"};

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
    std::vector<Zeq64fc> z = points(boxes, 400, 7);
    const auto c = near_circle(1e-6, 1000, 8);
    z.insert(z.end(), c.begin(), c.end());
    z.push_back({3, 4});
    for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
        const rig::ScopedMxcsr direction(rig::mxcsr_default | mode);
        for (const Limit& l : limits) {
            const Worst w = measure(l.name, z, ln_ref);
            print(std::string(l.name) + " rounding " + std::to_string(mode >> 13), w);
            EXPECT_LE(w.error, 2 * l.ulps);
        }
    }
}

}  // namespace
