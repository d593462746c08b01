// Sin, Cos, Sinh and Cosh of complex arrays: accuracy part by part, special values, overflow statuses.
#include "tests/complex/accuracy.h"

namespace {

using namespace complex_test;

const double inf = INFINITY, nan = NAN;

// The rows' boxes: ordinary, tiny and huge parts, and the ranges where e^|x| leaves the double or the float
// range.
TEST(ComplexTrig, EachPartWithinHalfAnUlpAndABit) {
    for (const char* f : {"Sinh", "Cosh", "Sin", "Cos", "Tanh", "Tan"}) {
        // The inner loop pairs each function with both precisions, giving names such as
        // zeqsSinh_64fc_A53, and each row found by name supplies its own boxes and reference
        // function.
        for (const char* code : {"_64fc_A53", "_32fc_A24"}) {
            const std::string name = std::string("zeqs") + f + code;
            const rig::ComplexRow& row = rig::find_complex_row(name);
            const Worst w = measure(name, points(row.boxes, 2000, 2), row.reference);
            print(name, w);
            // A correctly rounded part is at most 0.5 ulp off, so the limit leaves only 0.01 ulp
            // for error made before the final rounding.
            EXPECT_LT(w.error, 0.51);
        }
    }
}

TEST(ComplexTrig, SpecialValuesAndOverflow) {
    // Rows give argument, expected value and, where one is reported, the status. sinh(x+iy) is
    // sinh x cos y + i cosh x sin y, so at (800, 1e-300) the real part overflows while the
    // imaginary part, about 1.4e347 * 1e-300 = 1.4e47, must stay finite. An infinite argument
    // gives infinities without status 12.
    check_cases("zeqsSinh_64fc_A53", {
                                         {{800, 1e-300}, {inf, double(coshq(800) * (__float128)1e-300)}, 12},
                                         {{800, 0}, {inf, 0}},
                                         {{3000, -2}, {-inf, -inf}, 12},
                                         {{0, inf}, {0, nan}},
                                         {{inf, inf}, {inf, nan}},
                                         {{inf, 0.5}, {inf, inf}},
                                         {{inf, 2}, {-inf, inf}},
                                         {{nan, 0}, {nan, 0}},
                                     });
    // cosh(x+iy) is cosh x cos y + i sinh x sin y: at (-3000, 0.5) sinh is negative and sin
    // positive, hence -inf in the imaginary part.
    check_cases("zeqsCosh_64fc_A26", {
                                         {{-3000, 0.5}, {inf, -inf}, 12},
                                         {{0, nan}, {nan, -0.0}},
                                         {{-0.0, nan}, {nan, 0}},
                                         {{0, -inf}, {nan, -0.0}},
                                         {{-inf, 0}, {inf, -0.0}},
                                         {{100, 0.5}, {double(coshq(100) * cosq(0.5)), double(sinhq(100) * sinq(0.5))}},
                                     });
    // cosh 100 is about 1.3e43, finite in double as in the last row above but beyond the float
    // maximum of 3.4e38.
    check_cases("zeqsCosh_32fc_A21", {{{100, 0.5}, {inf, inf}, 12}, {{100, 0}, {inf, 0}}});
    // sin(x+iy) is sin x cosh y + i cos x sinh y, so here the imaginary part of the argument
    // drives the overflow.
    check_cases("zeqsSin_64fc_A50", {{{0, nan}, {0, nan}},
                                     {{-1e-300, 800}, {double(-coshq(800) * (__float128)1e-300), inf}, 12},
                                     {{0, 800}, {0, inf}}});
    check_cases("zeqsCos_32fc_A11", {{{1, 100}, {inf, -inf}, 12}});
}

TEST(ComplexTrig, TangentSpecialValues) {
    // For large |x| the real part tends to the sign of x and the imaginary part to a zero with the
    // sign of sin 2y: y = 1 gives sin 2 > 0 and +0, y = 2 gives sin 4 < 0 and -0.
    check_cases("zeqsTanh_64fc_A53", {
                                         {{600, 1}, {1, 0}},
                                         {{600, 0}, {1, 0}},
                                         {{-600, -2}, {-1, 0}},
                                         {{600, 2}, {1, -0.0}},
                                         {{0, inf}, {nan, nan}},
                                         {{inf, nan}, {1, 0}},
                                         {{nan, 0}, {nan, 0}},
                                         {{-0.0, -0.0}, {-0.0, -0.0}},
                                     });
    // tan z = -i tanh(iz), bit for bit.
    const std::vector<Zeq64fc> z = points({{-3, 3, -3, 3}, {-1e-5, 1e-5, -700, 700}}, 500, 4);
    std::vector<Zeq64fc> iz(z.size()), t(z.size()), th(z.size());
    // i(a + ib) = -b + ia. Multiplying the result u + iv by -i gives v - iu, which is why the
    // check below swaps the parts and negates one.
    for (std::size_t i = 0; i < z.size(); ++i) iz[i] = {-z[i].im, z[i].re};
    rig::call(rig::find_export("zeqsTan_64fc_A53"), z.data(), nullptr, t.data(), nullptr, int(z.size()));
    rig::call(rig::find_export("zeqsTanh_64fc_A53"), iz.data(), nullptr, th.data(), nullptr, int(z.size()));
    for (std::size_t i = 0; i < z.size(); ++i) {
        EXPECT_TRUE(same(t[i].re, th[i].im) && same(t[i].im, -th[i].re)) << z[i].re << " " << z[i].im;
    }
}

// The underflow of |x| >= 512 raises the SSE flag; an exact zero does not.
TEST(ComplexTrig, TangentUnderflowFlag) {
    for (const auto& [z, raised] : std::vector<std::pair<Zeq64fc, bool>>{{{600, 1}, true}, {{600, 0}, false}}) {
        // The flag is sticky, so each row needs its own environment; otherwise the flag raised by
        // the first row would still be seen in the second.
        rig::ScopedEnvironment env(rig::mxcsr_default);
        Zeq64fc r;
        rig::call(rig::find_export("zeqsTanh_64fc_A53"), &z, nullptr, &r, nullptr, 1);
        EXPECT_EQ(bool(rig::get_mxcsr() & 0x10), raised);
    }
}

// A 32-bit result narrowed to a subnormal float raises the SSE underflow flag, which stays set.
TEST(ComplexTrig, SubnormalFloatPartsRaiseUnderflow) {
    rig::ScopedEnvironment env(rig::mxcsr_default);
    const Zeq32fc z = {1e-39f, 0};
    Zeq32fc r;
    EXPECT_EQ(rig::call(rig::find_export("zeqsSin_32fc_A24"), &z, nullptr, &r, nullptr, 1), 0);
    // The cubic term of the sine, near 1e-117, vanishes, so the argument itself comes back. The
    // status stays 0 although the flag is raised.
    EXPECT_EQ(r.re, 1e-39f);
    EXPECT_TRUE(rig::get_mxcsr() & 0x10);
}

}  // namespace
