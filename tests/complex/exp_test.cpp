// The complex exponential: accuracy part by part against cexpq, special values and the overflow status, the
// imaginary part of a zero y, and the x87 precision that the extended-precision paths need.
#include <cfenv>

#include "tests/complex/accuracy.h"

namespace {

using namespace complex_test;

const double inf = INFINITY, nan = NAN;

TEST(ComplexExp, EachPartWithinTheLevel) {
    for (const char* name : {"zeqsExp_64fc_A53", "zeqsExp_64fc_A50", "zeqsExp_64fc_A26", "zeqsExp_32fc_A24",
                             "zeqsExp_32fc_A21", "zeqsExp_32fc_A11"}) {
        const rig::ComplexRow& row = rig::find_complex_row(name);
        const Worst w = measure(name, points(row.boxes, 4000, 11), row.reference);
        print(name, w);
        EXPECT_LT(w.error, row.limit) << name;
    }
}

// Each part against its own reference: NaNs, infinities and zeros bit for bit (any NaN matches), finite
// nonzero parts within an ulp; the status, and one hook call for a reporting element.
struct ExpCase {
    Zeq64fc z;
    Zeq64fc want;  // a part given as 1 is taken from the reference
    int status = 0;
};

void check(const std::string& name, const std::vector<ExpCase>& cases) {
    const rig::Export& e = rig::find_export(name);
    const bool single = e.in == rig::Elem::c32;
    for (const ExpCase& c : cases) {
        SCOPED_TRACE(name + " of " + rig::hex(c.z.re) + " " + rig::hex(c.z.im));
        for (const int len : {1, 9}) {
            const int at = len == 1 ? 0 : 5;
            const std::size_t n = std::size_t(len);
            std::vector<Zeq64fc> a(n, Zeq64fc{0.5, 0.25}), out(n);
            a[std::size_t(at)] = c.z;
            rig::HookRecorder hooks;
            ZeqStatus st;
            if (single) {
                std::vector<Zeq32fc> fa(n), fo(n);
                for (std::size_t i = 0; i < n; ++i) fa[i] = {float(a[i].re), float(a[i].im)};
                st = rig::call(e, fa.data(), nullptr, fo.data(), nullptr, len);
                for (std::size_t i = 0; i < n; ++i) out[i] = {fo[i].re, fo[i].im};
            } else {
                st = rig::call(e, a.data(), nullptr, out.data(), nullptr, len);
            }
            const Quad r = reference_of(name)(quad(c.z), {});
            const Zeq64fc got = out[std::size_t(at)];
            const double want[2] = {c.want.re, c.want.im}, have[2] = {got.re, got.im};
            const __float128 ref[2] = {__real__ r, __imag__ r};
            for (int p = 0; p < 2; ++p) {
                if (want[p] == 1) {
                    const double err =
                        single ? rig::ulp_error(float(have[p]), ref[p]) : rig::ulp_error(have[p], ref[p]);
                    EXPECT_LE(err, 1.0) << "part " << p << ": " << rig::hex(have[p]);
                } else {
                    EXPECT_TRUE(same(have[p], want[p])) << "part " << p << ": " << rig::hex(have[p]);
                }
            }
            EXPECT_EQ(st, c.status);
            ASSERT_EQ(rig::hook_calls().size(), c.status ? 1u : 0u);
            if (c.status) {
                EXPECT_EQ(rig::hook_calls()[0].index, at);
                EXPECT_EQ(rig::hook_calls()[0].type, e.hook);
            }
        }
    }
}

// Overflow reports only from parts that are both finite and nonzero.
const std::vector<ExpCase> common_cases = {
    {{0, 0}, {1, 0}},           {{0, -0.0}, {1, -0.0}},   {{-inf, 2}, {-0.0, 0}},   {{-inf, inf}, {0, 0}},
    {{-inf, -inf}, {0, -0.0}},  {{inf, inf}, {inf, nan}}, {{inf, nan}, {inf, nan}}, {{inf, 0}, {inf, 0}},
    {{inf, -2}, {-inf, -inf}},  {{1, inf}, {nan, nan}},   {{0, nan}, {nan, nan}},   {{nan, 0}, {nan, 0}},
    {{nan, -0.0}, {nan, -0.0}}, {{nan, 1}, {nan, nan}},   {{-3, 1e-310}, {1, 1}},
};

TEST(ComplexExp, DoubleSpecialValuesAndOverflow) {
    std::vector<ExpCase> cases = common_cases;
    cases.insert(cases.end(), {
                                  {{710, 1}, {1, inf}, 12},
                                  {{709.9, 1}, {1, 1}},
                                  {{800, 0}, {inf, 0}},
                                  {{800, -2}, {-inf, -inf}, 12},
                                  {{3000, 1}, {inf, inf}, 12},
                                  {{-1000, 1}, {0, 0}},
                                  {{-740, 1}, {1, 1}},
                                  {{-745, 1}, {0, 0}},
                                  {{512, 1}, {1, 1}},
                                  {{1, 512}, {1, 1}},
                                  {{708.3959960937499, 1}, {1, 1}},
                                  {{708.39599609375, 1}, {1, 1}},
                                  {{-708.39599609375, 1}, {1, 1}},
                                  {{1, 65536.00000000001}, {1, 1}},
                                  {{1, -1e300}, {1, 1}},
                              });
    for (const char* name : {"zeqsExp_64fc_A53", "zeqsExp_64fc_A50"}) check(name, cases);
}

TEST(ComplexExp, FloatSpecialValuesAndOverflow) {
    std::vector<ExpCase> cases = common_cases;
    cases.insert(cases.end(), {
                                  {{89, 0}, {inf, 0}},
                                  {{88.5, 1}, {1, 1}},
                                  {{100, 600}, {-inf, inf}, 12},
                                  {{-100, 1}, {1, 1}},
                                  {{-120, 1}, {0, 0}},
                                  {{87.3365478515625, 1}, {1, 1}},
                                  {{87.33655548095703, 1}, {1, 1}},
                                  {{1, 10000.0}, {1, 1}},
                                  {{1, 10000.0009765625}, {1, 1}},
                              });
    for (const char* name : {"zeqsExp_32fc_A24", "zeqsExp_32fc_A21"}) check(name, cases);
    // Below 512 the high-accuracy kernel overflows the float range in its vector path, without a report.
    check("zeqsExp_32fc_A24", {{{100, 1}, {inf, inf}}, {{89, 1}, {1, inf}}});
    check("zeqsExp_32fc_A21", {{{100, 1}, {inf, inf}, 12}, {{89, 1}, {1, inf}, 12}});
}

// Where y is zero the imaginary part is y, of either sign, whatever x (ln 2 - 0i once gave +0).
TEST(ComplexExp, ZeroImaginaryPartKeepsItsSign) {
    std::vector<Zeq64fc> z;
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> u(-80, 80);
    for (int i = 0; i < 2000; ++i) z.push_back({u(g), i % 2 ? -0.0 : 0.0});
    z.push_back({0.6931471805599453, -0.0});
    z.push_back({-0.6931471805599453, -0.0});
    for (const char* name : {"zeqsExp_64fc_A53", "zeqsExp_64fc_A50", "zeqsExp_32fc_A24", "zeqsExp_32fc_A21"}) {
        const rig::Export& e = rig::find_export(name);
        const int n = int(z.size());
        std::vector<double> im(z.size());
        if (e.in == rig::Elem::c32) {
            std::vector<Zeq32fc> in(z.size()), out(z.size());
            for (std::size_t i = 0; i < z.size(); ++i) in[i] = {float(z[i].re), float(z[i].im)};
            rig::call(e, in.data(), nullptr, out.data(), nullptr, n);
            for (std::size_t i = 0; i < z.size(); ++i) im[i] = out[i].im;
        } else {
            std::vector<Zeq64fc> out(z.size());
            rig::call(e, z.data(), nullptr, out.data(), nullptr, n);
            for (std::size_t i = 0; i < z.size(); ++i) im[i] = out[i].im;
        }
        for (std::size_t i = 0; i < z.size(); ++i)
            ASSERT_TRUE(same(im[i], z[i].im))
                << name << " of " << z[i].re << (z[i].im == 0 && std::signbit(z[i].im) ? " - 0i" : " + 0i");
    }
}

// The extended-precision paths set 64-bit precision for themselves and give the caller's word back: under a
// 53-bit caller the results are those of a 64-bit one.
TEST(ComplexExp, ExtendedPathsIndependentOfTheCallersPrecision) {
    const std::vector<Zeq64fc> z = {{-740, 1},  {-700.5, -3}, {1000, 1}, {2.5, 1e300}, {-3000, 0.7},
                                    {0.5, 0.0}, {-inf, 3},    {710, 1},  {1, 2}};
    for (const char* name : {"zeqsExp_64fc_A53", "zeqsExp_64fc_A50"}) {
        const rig::Export& e = rig::find_export(name);
        std::vector<Zeq64fc> want(z.size()), got(z.size());
        rig::call(e, z.data(), nullptr, want.data(), nullptr, int(z.size()));
        std::uint16_t w53 = 0x27F, after = 0;
        std::uint16_t saved;
        asm volatile("fnstcw %0" : "=m"(saved));
        asm volatile("fldcw %0" ::"m"(w53));
        rig::call(e, z.data(), nullptr, got.data(), nullptr, int(z.size()));
        asm volatile("fnstcw %0" : "=m"(after));
        asm volatile("fldcw %0" ::"m"(saved));
        EXPECT_EQ(after, w53) << name;
        for (std::size_t i = 0; i < z.size(); ++i)
            EXPECT_TRUE(same(got[i].re, want[i].re) && same(got[i].im, want[i].im)) << name << " element " << i;
    }
}

}  // namespace

namespace {

// Reporting elements in whole passes and in the last one, in place: one hook call each, in index order, with
// the results of a call out of place.
TEST(ComplexExp, ReportsInIndexOrderInPlace) {
    for (const char* name : {"zeqsExp_64fc_A53", "zeqsExp_64fc_A50", "zeqsExp_32fc_A24", "zeqsExp_32fc_A21"}) {
        SCOPED_TRACE(name);
        const rig::Export& e = rig::find_export(name);
        const bool single = e.in == rig::Elem::c32;
        std::vector<Zeq64fc> z(11, Zeq64fc{0.5, -1.25});
        z[1] = z[10] = single ? Zeq64fc{100, 600} : Zeq64fc{710, 1};
        z[4] = {nan, 2};
        z[8] = {3, 1e300};
        std::vector<Zeq64fc> want(z.size()), got = z;
        std::vector<Zeq32fc> fz(z.size()), fwant(z.size()), fgot(z.size());
        for (std::size_t i = 0; i < z.size(); ++i) fz[i] = fgot[i] = {float(z[i].re), float(z[i].im)};
        const int n = int(z.size());
        if (single) {
            rig::call(e, fz.data(), nullptr, fwant.data(), nullptr, n);
        } else {
            rig::call(e, z.data(), nullptr, want.data(), nullptr, n);
        }
        rig::HookRecorder hooks;
        const ZeqStatus st = single ? rig::call(e, fgot.data(), nullptr, fgot.data(), nullptr, n)
                                    : rig::call(e, got.data(), nullptr, got.data(), nullptr, n);
        EXPECT_EQ(st, 12);
        ASSERT_EQ(rig::hook_calls().size(), 2u);
        EXPECT_EQ(rig::hook_calls()[0].index, 1);
        EXPECT_EQ(rig::hook_calls()[1].index, 10);
        for (std::size_t i = 0; i < z.size(); ++i) {
            if (single)
                EXPECT_TRUE(same(fgot[i].re, fwant[i].re) && same(fgot[i].im, fwant[i].im)) << "element " << i;
            else
                EXPECT_TRUE(same(got[i].re, want[i].re) && same(got[i].im, want[i].im)) << "element " << i;
        }
    }
}

// Two NaN parts: the low-accuracy double kernel gives x's NaN, made quiet, in both parts (the imaginary
// part is (x x) y, whose first operand's NaN survives), on either target.
TEST(ComplexExp, NanOfTheRealPartSurvivesInBothParts) {
    const double x = rig::from_bits<double>(0x7FF0000000012345), y = rig::from_bits<double>(0xFFF8000000000000);
    for (const auto& [re, im] : {std::pair{x, y}, std::pair{y, x}}) {
        const Zeq64fc z = {re, im};
        Zeq64fc r;
        ASSERT_EQ(zeqsExp_64fc_A50(&z, &r, 1), 0);
        const std::uint64_t quiet = rig::bits(re) | 0x0008000000000000;
        EXPECT_EQ(rig::bits(r.re), quiet);
        EXPECT_EQ(rig::bits(r.im), quiet);
    }
}

}  // namespace
