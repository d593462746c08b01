// The complex routines that no element-loop kernel of theirs calls, e^z, ln z and sqrt z (the vector
// kernels hand them their special lanes): accuracy part by part and the special values, called directly
// under 64-bit precision.
#include "scalar/scalar.h"
#include "tests/complex/accuracy.h"
#include "tests/scalar/extended.h"

namespace {

using complex_test::Box;
using complex_test::Quad;
using complex_test::quad;
using scalar_test::Precision64;

// Short names for the tables of special values below; the logarithm and root cases use them for
// both arguments and expected results.
const double inf = INFINITY, nan = NAN;

// Takes the worst error over both parts, each measured in ulps of its own reference. A tiny
// imaginary part beside a huge real one therefore has to be accurate by itself and cannot hide
// behind the size of the whole number.
double worst_part(Zeq64fc (*f)(Zeq64fc), Quad (*ref)(Quad), const std::vector<Zeq64fc>& zs) {
    double w = 0;
    for (const Zeq64fc z : zs) {
        const Zeq64fc r = f(z);
        const Quad q = ref(quad(z));
        w = std::max({w, rig::ulp_error(r.re, __real__ q), rig::ulp_error(r.im, __imag__ q)});
    }
    return w;
}

// The limit 0.51 is the half ulp of the final rounding to double plus 0.01 for what happens before
// it. One extended ulp is 2^-11, about 0.0005, of a double ulp, so the allowance is roughly 20
// extended ulps.
TEST(ComplexRoutines, EachPartWithinHalfAnUlpAndABit) {
    Precision64 p;
    // The boxes with imaginary parts up to 1e-300 lie on both sides of the real axis, and so of
    // the cut of ln and sqrt along its negative half. The box around 1 holds points with |z| near
    // 1, and the last two reach sizes whose squares leave the range of a double.
    const std::vector<Box> boxes = {{-4, 4, -4, 4},
                                    {-700, 700, -1e5, 1e5},
                                    {-5, 5, 0, 1e-300},
                                    {-5, 5, -1e-300, 0},
                                    {0.9, 1.1, -0.3, 0.3},
                                    {1e-300, 1e300, 1e-300, 1e300, true},
                                    {-1e300, -1e-300, -1e300, -1e-300, true}};
    const auto z = complex_test::points(boxes, 3000, 8);
    std::vector<Zeq64fc> ez;  // e^z only where e^|x| stays finite, as cexpq has it
    for (const Zeq64fc v : z)
        if (std::fabs(v.re) < 700 && std::fabs(v.im) < 1e6) ez.push_back(v);
    EXPECT_LT(worst_part(zeq::own_zeqs_cexp_scalar, cexpq, ez), 0.51);
    EXPECT_LT(worst_part(zeq::own_zeqs_clog_scalar, clogq, z), 0.51);
    EXPECT_LT(worst_part(zeq::own_zeqs_csqrt_scalar, csqrtq, z), 0.51);
}

struct Case {
    Zeq64fc z, want;
};
void check(Zeq64fc (*f)(Zeq64fc), const std::vector<Case>& cases) {
    Precision64 p;
    for (const Case& c : cases) {
        const Zeq64fc r = f(c.z);
        EXPECT_TRUE(rig::same(r.re, c.want.re) && rig::same(r.im, c.want.im))
            << c.z.re << " " << c.z.im << ": " << rig::hex(r.re) << " " << rig::hex(r.im);
    }
}

TEST(ComplexRoutines, ExponentialSpecialValues) {
    // e^710 is about 2.2e308, beyond the largest double, yet its product with sin(1e-300) is only
    // about 2.2e8. The imaginary part must come out finite although the real part overflows.
    const double e710_sin = double(expq(710) * sinq(1e-300));
    // In the last case e^-745 is about 2.82e-324, and its products with cos 1 and sin 1 are about
    // 1.5e-324 and 2.4e-324. Both are under half the smallest subnormal, 2.47e-324, and give 0.
    // Rounding e^-745 to a double first would wrongly leave a subnormal.
    check(zeq::own_zeqs_cexp_scalar, {
                                         {{710, 1e-300}, {inf, e710_sin}},
                                         {{3000, M_PI}, {-inf, inf}},
                                         {{-3000, 2}, {-0.0, 0}},
                                         {{-inf, inf}, {0, 0}},
                                         {{-inf, -inf}, {0, -0.0}},
                                         {{-inf, nan}, {0, 0}},
                                         {{inf, inf}, {inf, nan}},
                                         {{nan, 0}, {nan, 0}},
                                         {{2, -0.0}, {double(expq(2)), -0.0}},
                                         {{-745, 1}, {0, 0}},
                                     });
}

TEST(ComplexRoutines, LogarithmAndRootSpecialValues) {
    const double pi = double(acosq(-1));
    check(zeq::own_zeqs_clog_scalar, {
                                         {{-0.0, 0}, {-inf, pi}},
                                         {{0, -0.0}, {-inf, -0.0}},
                                         {{-inf, inf}, {inf, 3 * pi / 4}},
                                         {{nan, inf}, {inf, nan}},
                                         {{1, 0}, {0, 0}},
                                         {{0, 1}, {0, pi / 2}},
                                         {{-1, 0}, {0, pi}},
                                     });
    // The sign of a zero imaginary part picks the side of the cut: -4 + 0i gives 2i and -4 - 0i
    // gives -2i.
    check(zeq::own_zeqs_csqrt_scalar, {
                                          {{-4, 0}, {0, 2}},
                                          {{-4, -0.0}, {0, -2}},
                                          {{inf, nan}, {inf, nan}},
                                          {{nan, inf}, {inf, inf}},
                                          {{-inf, nan}, {nan, inf}},
                                          {{-inf, -1}, {0, -inf}},
                                          {{inf, -0.0}, {inf, -0.0}},
                                          {{0, -8}, {2, -2}},
                                          {{-1e300, -1e-300}, {0, -1e150}},  // the real part is +0, not -0
                                      });
}

// Near |z| = 1 the real part of ln z keeps its relative accuracy.
TEST(ComplexRoutines, LogarithmNearTheUnitCircle) {
    Precision64 p;
    const double t = 0.7, r = 1 - 0x1p-40;
    const Zeq64fc z = {r * std::cos(t), r * std::sin(t)};
    const Zeq64fc got = zeq::own_zeqs_clog_scalar(z);
    // ln|z| is about -2^-40, so forming |z|^2 - 1 plainly would cancel some 40 leading bits. The
    // reference starts from the already rounded z, so the rounding of its two products does not
    // count as error.
    EXPECT_LT(rig::ulp_error(got.re, __real__ clogq(quad(z))), 0.51);
}

}  // namespace
