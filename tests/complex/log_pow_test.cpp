// Log10, Pow and Powx of complex arrays: accuracy part by part, special values, statuses.
#include "tests/complex/accuracy.h"

namespace {

using namespace complex_test;

// The rows' boxes: both sides of the cut along the negative real axis, the unit circle, huge and tiny moduli.
TEST(ComplexLog10, EachPartWithinHalfAnUlpAndABit) {
    for (const char* name : {"zeqsLog10_64fc_A53", "zeqsLog10_32fc_A24"}) {
        const rig::ComplexRow& row = rig::find_complex_row(name);
        const Worst w = measure(name, points(row.boxes, 3000, 1), row.reference);
        print(name, w);
        EXPECT_LT(w.error, 0.51);
    }
}

// Near |z| = 1 the real part is small and must keep its relative accuracy.
TEST(ComplexLog10, NearTheUnitCircle) {
    std::vector<Zeq64fc> z;
    std::mt19937_64 g(3);
    std::uniform_real_distribution<double> u(-3.2, 3.2), d(-1e-6, 1e-6);
    for (int i = 0; i < 3000; ++i) {
        const double t = u(g), r = 1 + d(g);
        z.push_back({r * std::cos(t), r * std::sin(t)});
    }
    const rig::ComplexRow& row = rig::find_complex_row("zeqsLog10_64fc_A53");
    const Worst w = measure(row.name, z, row.reference);
    print("zeqsLog10_64fc_A53 near |z| = 1", w);
    EXPECT_LT(w.error, 0.51);
}

}  // namespace

namespace {

const double inf = INFINITY, nan = NAN;
// The doubles of pi/ln 10 multiples, rounded from the quad values.
const double pi_ln10 = double(acosq(-1) / logq(10)), quarter3 = double(3 * acosq(-1) / 4 / logq(10));

TEST(ComplexLog10, SpecialValuesHaveNoStatus) {
    for (const char* name : {"zeqsLog10_64fc_A53", "zeqsLog10_32fc_A11"}) {
        const bool single = std::string(name).find("32fc") != std::string::npos;
        const auto narrow = [&](double v) { return single ? double(float(v)) : v; };
        check_cases(name, {
                              {{-0.0, 0.0}, {-inf, narrow(pi_ln10)}},
                              {{0.0, -0.0}, {-inf, -0.0}},
                              {{-inf, -inf}, {inf, narrow(-quarter3)}},
                              {{inf, nan}, {inf, nan}},
                              {{nan, -inf}, {inf, nan}},
                              {{1, 0}, {0, 0}},
                              {{-inf, 2}, {inf, narrow(pi_ln10)}},
                          });
    }
}

// a^b through ln a and b ln a rounded to double: the error grows with |b ln a|.
TEST(ComplexPow, WithinAFewUnitsOfTheRoundedProduct) {
    for (const char* name : {"zeqsPow_64fc_A53", "zeqsPow_64fc_A26"}) {
        const rig::ComplexRow& row = rig::find_complex_row(name);
        const std::vector<Zeq64fc> a = points(row.boxes, 3000, 5), b = points(row.second_boxes, 3000, 6);
        const rig::Export& e = rig::find_export(name);
        std::vector<Zeq64fc> out(a.size());
        rig::call(e, a.data(), b.data(), out.data(), nullptr, int(a.size()));
        double worst = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const Quad r = row.reference(quad(a[i]), quad(b[i]));
            const Quad bl = quad(b[i]) * clogq(quad(a[i]));
            const double scale = ldexp(1.0, -53) * (1 + double(cabsq(bl)));
            const double err = double(cabsq(quad(out[i]) - r) / cabsq(r)) / scale;
            worst = std::max(worst, err);
        }
        std::printf("%s max %.3g units of 2^-53 (1 + |b ln a|)\n", name, worst);
        EXPECT_LT(worst, row.limit);
    }
}

TEST(ComplexPow, SpecialValuesAndOverflow) {
    const double eight = 7.9999999999999982;  // 2^3: ln 2 and 3 ln 2 rounded to double first
    for (const char* name : {"zeqsPow_64fc_A50", "zeqsPowx_64fc_A53"}) {
        check_cases(name, {
                              {{2, 0}, {eight, 0}, 0, {3, 0}},
                              {{0, 0}, {0, 0}, 0, {2, 0}},
                              {{0, 0}, {nan, nan}, 0, {0, 0}},
                              {{1e300, 1e300}, {inf, inf}, 12, {2, 1e-300}},
                              {{10, 0}, {inf, 0}, 0, {400, 0}},  // a zero part: no report
                              {{10, 1}, {0, 0}, 0, {-400, 1}},
                          });
    }
    // Beyond the float range is an overflow of the 32-bit functions; a zero part never reports.
    check_cases("zeqsPow_32fc_A24", {{{100, 1}, {inf, inf}, 12, {20, 1e-4}}, {{0, 0}, {0, 0}, 0, {2, 0}}});
    check_cases("zeqsPowx_32fc_A11", {{{100, 1}, {inf, inf}, 12, {20, 1e-4}}});
}

// Each reporting kernel passes the hook the address of a name slot of its own: Pow and Powx of one type,
// which compute with the same routine, included.
TEST(ComplexPow, EachReportingKernelHasItsOwnName) {
    const Zeq64fc z = {100, 1}, b = {200, 1e-4};  // overflows in both widths, with parts finite and nonzero
    std::vector<const void*> names;
    for (const char* name : {"zeqsPow_64fc_A53", "zeqsPowx_64fc_A53", "zeqsPow_32fc_A24", "zeqsPowx_32fc_A24",
                             "zeqsSinh_64fc_A53", "zeqsCosh_64fc_A53", "zeqsSin_64fc_A53", "zeqsCos_64fc_A53"}) {
        const rig::Export& e = rig::find_export(name);
        const bool single = e.in == rig::Elem::c32;
        const Zeq64fc a = std::string(name).find("Pow") != std::string::npos ? z : Zeq64fc{800, 1};
        const Zeq64fc w =
            std::string(name).find("Sin_") != std::string::npos || std::string(name).find("Cos_") != std::string::npos
                ? Zeq64fc{a.im, a.re}
                : a;
        rig::HookRecorder hooks;
        if (single) {
            Zeq32fc fa = {to_float(w.re), to_float(w.im)}, fb = {to_float(b.re), to_float(b.im)}, out;
            EXPECT_EQ(rig::call(e, &fa, &fb, &out, nullptr, 1, &fb), 12) << name;
        } else {
            Zeq64fc fb = b, out;
            EXPECT_EQ(rig::call(e, &w, &fb, &out, nullptr, 1, &fb), 12) << name;
        }
        ASSERT_EQ(rig::hook_calls().size(), 1u) << name;
        names.push_back(rig::hook_calls()[0].name);
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]) << i << " and " << j;
}

}  // namespace
