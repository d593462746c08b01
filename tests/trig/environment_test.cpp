// Signs of zero, statuses and flags of the trigonometric functions in every floating-point environment.
// Rounding down, an exact zero sum is -0, so the arithmetic of a zero argument may end in -0 there; the
// sines and tangents must still give sin(+-0) = +-0 on their main paths, and on their large paths whatever
// they give in round-to-nearest.
#include "tests/rig/environment.h"

#include <cmath>
#include <limits>

#include "tests/trig/trig_test.h"

namespace {

// The exports with an odd result, and which part of it is the sine or the tangent.
struct Odd {
    const char* name;
    int part;  // 0: the first destination; 1: the imaginary part of CIS
};
const Odd odd_exports[] = {
    {"zeqsSin_32f_A24", 0},    {"zeqsSin_32f_A21", 0},    {"zeqsSin_32f_A11", 0},    {"zeqsSin_64f_A53", 0},
    {"zeqsSin_64f_A50", 0},    {"zeqsSin_64f_A26", 0},    {"zeqsTan_32f_A24", 0},    {"zeqsTan_32f_A21", 0},
    {"zeqsTan_32f_A11", 0},    {"zeqsTan_64f_A53", 0},    {"zeqsTan_64f_A50", 0},    {"zeqsTan_64f_A26", 0},
    {"zeqsSinCos_32f_A24", 0}, {"zeqsSinCos_32f_A21", 0}, {"zeqsSinCos_32f_A11", 0}, {"zeqsSinCos_64f_A53", 0},
    {"zeqsSinCos_64f_A50", 0}, {"zeqsSinCos_64f_A26", 0}, {"zeqsCIS_32fc_A24", 1},   {"zeqsCIS_32fc_A21", 1},
    {"zeqsCIS_32fc_A11", 1},   {"zeqsCIS_64fc_A53", 1},   {"zeqsCIS_64fc_A50", 1},   {"zeqsCIS_64fc_A26", 1},
};

// The odd part of element 0 of a call of 16 elements (a whole block of every kernel) holding z first and
// then 0.5 or, with `large`, a huge argument that sends the block to the large path.
double zero_result(const Odd& o, double z, bool large, std::uint32_t mxcsr) {
    const rig::Export& e = rig::find_export(o.name);
    std::vector<double> x(16, 0.5), y(32), c(16);
    x[0] = z;
    if (large) x[1] = 1e30;
    std::vector<float> xf(x.begin(), x.end()), yf(32), cf(16);
    rig::ScopedEnvironment env(mxcsr);
    if (e.in == rig::Elem::r32) {
        rig::call(e, xf.data(), nullptr, yf.data(), cf.data(), 16);
        return yf[std::size_t(o.part)];
    }
    rig::call(e, x.data(), nullptr, y.data(), c.data(), 16);
    return y[std::size_t(o.part)];
}

TEST(TrigEnvironment, SignsOfZero) {
    for (const Odd& o : odd_exports)
        for (const rig::Mode& m : rig::modes())
            for (const double z : {0.0, -0.0}) {
                SCOPED_TRACE(std::string(o.name) + " " + m.name + " of " + rig::hex(z));
                // Alone (the tail) and in a block on the main path: the sign of the argument.
                const rig::Outcome alone = rig::call_one(o.name, {z}, {}, m.mxcsr);
                const double a = o.part ? alone.first[1] : alone.first[0];
                EXPECT_EQ(rig::hex(a), rig::hex(z));
                EXPECT_EQ(rig::hex(zero_result(o, z, false, m.mxcsr)), rig::hex(z));
                // On the large path, as round-to-nearest has it there.
                EXPECT_EQ(rig::hex(zero_result(o, z, true, m.mxcsr)),
                          rig::hex(zero_result(o, z, true, rig::modes()[0].mxcsr)));
            }
}

// Infinities are domain errors (CIS reports nothing), NaNs are not, in every environment; and a call on
// zeros, whose sines and tangents are exact, raises no flag, in a whole pass or a partial one.
TEST(TrigEnvironment, StatusesAndFlags) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const char* exact_at_zero[] = {"zeqsSin_32f_A24", "zeqsSin_32f_A21", "zeqsSin_32f_A11", "zeqsSin_64f_A53",
                                   "zeqsSin_64f_A50", "zeqsSin_64f_A26", "zeqsTan_32f_A24", "zeqsTan_32f_A21",
                                   "zeqsTan_32f_A11", "zeqsTan_64f_A50", "zeqsTan_64f_A26"};
    for (const rig::Mode& m : rig::modes()) {
        for (const Odd& o : odd_exports) {
            SCOPED_TRACE(std::string(o.name) + " " + m.name);
            const ZeqStatus domain = std::string(o.name).find("CIS") != std::string::npos ? 0 : 19;
            for (const double x : {inf, -inf}) {
                const rig::Outcome r = rig::call_one(o.name, {x}, {}, m.mxcsr, 3);
                EXPECT_EQ(r.status, domain);
                EXPECT_TRUE(std::isnan(r.first[0]));
            }
            EXPECT_EQ(rig::call_one(o.name, {nan}, {}, m.mxcsr, 3).status, 0);
        }
        for (const char* name : exact_at_zero)
            for (const int copies : {1, 5, 16})
                for (const double z : {0.0, -0.0})
                    EXPECT_EQ(rig::call_one(name, {z}, {}, m.mxcsr, copies).flags, 0u)
                        << name << " " << m.name << " " << copies << " of " << z;
    }
}

}  // namespace
