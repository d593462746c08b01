// The inverse trigonometric and hyperbolic functions of complex arrays: accuracy part by part on both sides
// of the cuts and near the branch points, and special values.
#include "tests/complex/accuracy.h"

namespace {

using namespace complex_test;

const double inf = INFINITY, nan = NAN;

// Boxes in the plane of the hyperbolic function's argument; the circular functions see them turned by i.
// The cuts of acosh lie on the real axis left of 1, those of asinh and atanh on the axes beyond +-i and
// +-1.
const std::vector<Box> inverse_boxes = {
    {-3, 3, -3, 3},
    {-1e-3, 1e-3, -1e-3, 1e-3},
    {-5, 5, 0, 1e-300},
    {-5, 5, -1e-300, -0.0},
    {0, 1e-300, -5, 5},
    {-1e-300, -0.0, -5, 5},
    {0.999, 1.001, -1e-3, 1e-3},
    {-1.001, -0.999, -1e-3, 1e-3},
    {-1e-3, 1e-3, 0.999, 1.001},
    {1e-300, 1e300, 1e-300, 1e300, true},
    {-1e300, -1e-300, -1e300, -1e-300, true},
    {1e-320, 1e-305, 1e-320, 1e-305, true},
};

TEST(ComplexInverse, EachPartWithinHalfAnUlpAndABit) {
    struct Fn {
        const char* name;
        Quad (*ref)(Quad, Quad);
        bool hyperbolic;
    };
    const Fn fns[] = {
        {"Asinh", [](Quad z, Quad) { return casinhq(z); }, true},
        {"Acosh", [](Quad z, Quad) { return cacoshq(z); }, true},
        {"Atanh", [](Quad z, Quad) { return catanhq(z); }, true},
        {"Asin", [](Quad z, Quad) { return casinq(z); }, false},
        {"Acos", [](Quad z, Quad) { return cacosq(z); }, false},
        {"Atan", [](Quad z, Quad) { return catanq(z); }, false},
    };
    for (const Fn& f : fns) {
        std::vector<Box> boxes = inverse_boxes;
        if (!f.hyperbolic)
            for (Box& b : boxes) b = {b.im_lo, b.im_hi, b.re_lo, b.re_hi, b.logarithmic};
        for (const char* code : {"_64fc_A53", "_32fc_A24"}) {
            const std::string name = std::string("zeqs") + f.name + code;
            const Worst w = measure(name, points(boxes, 1500, 3), f.ref);
            print(name, w);
            EXPECT_LT(w.error, 0.51);
        }
    }
}

TEST(ComplexInverse, SpecialValues) {
    const double pi = double(acosq(-1)), acosh2 = double(acoshq(2)), ln3 = double(logq(3) / 2);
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
    check_cases("zeqsAsinh_64fc_A26", {
                                          {{nan, 0}, {nan, 0}},
                                          {{-0.0, 2}, {-acosh2, pi / 2}},
                                          {{inf, -inf}, {inf, -pi / 4}},
                                          {{nan, -inf}, {inf, nan}},
                                      });
    check_cases("zeqsAtanh_64fc_A53", {
                                          {{1, 0}, {inf, 0}},
                                          {{-1, -0.0}, {-inf, -0.0}},
                                          {{2, 0}, {ln3, pi / 2}},
                                          {{2, -0.0}, {ln3, -pi / 2}},
                                          {{nan, inf}, {0, pi / 2}},
                                          {{0, nan}, {0, nan}},
                                      });
    check_cases("zeqsAtan_64fc_A53", {{{0, 1}, {0, inf}}});
    check_cases("zeqsAsin_64fc_A53", {{{0, nan}, {0, nan}}, {{-0.0, nan}, {-0.0, nan}}});
    check_cases("zeqsAsin_32fc_A21", {{{-0.0, nan}, {-0.0, nan}}, {{0, 0}, {0, 0}}});
}

// The main path keeps huge and tiny arguments without overflow or loss of the small parts.
TEST(ComplexInverse, ExtremeArgumentsOnTheMainPath) {
    const std::vector<Zeq64fc> z = {{1e300, 1e300}, {1e-300, 1e-300}, {1.7e308, 1e-300}, {4e-320, 1}};
    const Worst w = measure("zeqsAcos_64fc_A53", z, [](Quad q, Quad) { return cacosq(q); });
    EXPECT_LT(w.error, 0.51);
}

}  // namespace
