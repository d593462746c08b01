// The inverse trigonometric and hyperbolic functions of complex arrays: accuracy part by part on both sides
// of the cuts and near the branch points, and special values.
#include "tests/complex/accuracy.h"

namespace {

using namespace complex_test;

const double inf = INFINITY, nan = NAN;

// The rows' boxes: both sides of the cuts and near the branch points.
TEST(ComplexInverse, EachPartWithinHalfAnUlpAndABit) {
    for (const char* f : {"Asinh", "Acosh", "Atanh", "Asin", "Acos", "Atan"}) {
        // Only the most accurate level of each precision is held to this bound; of the other
        // levels, a few are called below, for special values alone.
        for (const char* code : {"_64fc_A53", "_32fc_A24"}) {
            const std::string name = std::string("zeqs") + f + code;
            const rig::ComplexRow& row = rig::find_complex_row(name);
            const Worst w = measure(name, points(row.boxes, 1500, 3), row.reference);
            print(name, w);
            // The bound is fixed here, not taken from the row. Rounding an exact result to nearest
            // already costs up to 0.5 ulp, so a kernel has about 0.01 ulp left for its own error.
            EXPECT_LT(w.error, 0.51);
        }
    }
}

TEST(ComplexInverse, SpecialValues) {
    // Worked out in quad and rounded once to double. Despite its name, ln3 holds half of ln 3,
    // about 0.5493, the real part of atanh 2.
    const double pi = double(acosq(-1)), acosh2 = double(acoshq(2)), ln3 = double(logq(3) / 2);
    // The imaginary part takes the sign opposite to y's, zeros included, so the sign of a zero y
    // picks the side of the cut: 2 + 0i gives -acosh 2, -2 - 0i gives +acosh 2.
    check_cases("zeqsAcos_64fc_A53", {
                                         {{0, 0}, {pi / 2, -0.0}},
                                         {{-0.0, -0.0}, {pi / 2, 0}},
                                         {{0, nan}, {pi / 2, nan}},
                                         {{-inf, inf}, {3 * pi / 4, -inf}},
                                         {{2, 0}, {0, -acosh2}},
                                         {{-2, -0.0}, {pi, acosh2}},
                                         {{inf, nan}, {nan, inf}},
                                     });
    check_cases("zeqsAcosh_64fc_A50", {
                                          {{-2, 0}, {acosh2, pi}},
                                          {{0, -0.0}, {0, -pi / 2}},
                                          {{-inf, -inf}, {inf, -3 * pi / 4}},
                                      });
    // On the imaginary axis beyond i the sign of a zero x picks the side: -0 + 2i gives -acosh 2
    // as its real part.
    check_cases("zeqsAsinh_64fc_A26", {
                                          {{nan, 0}, {nan, 0}},
                                          {{-0.0, 2}, {-acosh2, pi / 2}},
                                          {{inf, -inf}, {inf, -pi / 4}},
                                          {{nan, -inf}, {inf, nan}},
                                      });
    // The points 1 and -1 are poles. Beyond them the real part is the same on both sides of the
    // cut, and the sign of a zero y decides between pi/2 and -pi/2.
    check_cases("zeqsAtanh_64fc_A53", {
                                          {{1, 0}, {inf, 0}},
                                          {{-1, -0.0}, {-inf, -0.0}},
                                          {{2, 0}, {ln3, pi / 2}},
                                          {{2, -0.0}, {ln3, -pi / 2}},
                                          {{nan, inf}, {0, pi / 2}},
                                          {{0, nan}, {0, nan}},
                                      });
    // The pole of atanh turned a quarter: atan z = -i atanh(iz), and z = i makes iz = -1.
    check_cases("zeqsAtan_64fc_A53", {{{0, 1}, {0, inf}}});
    check_cases("zeqsAsin_64fc_A53", {{{0, nan}, {0, nan}}, {{-0.0, nan}, {-0.0, nan}}});
    check_cases("zeqsAsin_32fc_A21", {{{-0.0, nan}, {-0.0, nan}}, {{0, 0}, {0, 0}}});
}

// The main path keeps huge and tiny arguments without overflow or loss of the small parts.
TEST(ComplexInverse, ExtremeArgumentsOnTheMainPath) {
    // Squaring 1e300 overflows and squaring 1e-300 gives zero. For x = 1.7e308 even 2x overflows,
    // though the imaginary part, -ln 2x, is only about -710.4. 4e-320 is subnormal.
    const std::vector<Zeq64fc> z = {{1e300, 1e300}, {1e-300, 1e-300}, {1.7e308, 1e-300}, {4e-320, 1}};
    const Worst w = measure("zeqsAcos_64fc_A53", z, reference_of("zeqsAcos_64fc_A53"));
    EXPECT_LT(w.error, 0.51);
}

}  // namespace
