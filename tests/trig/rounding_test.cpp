// Every trigonometric function in every floating-point environment: each reduction rounds its integers to
// nearest whatever the caller's mode, so the results stay within twice the level's limit, on the main paths,
// the large paths and the scalar routes alike.
#include <cmath>

#include "tests/rig/environment.h"
#include "tests/trig/trig_test.h"

namespace {

// sin, cos, or tan of x by the export's family name.
__float128 reference(const std::string& family, int destination, double x) {
    if (family.find("Tan") != std::string::npos) return tanq(x);
    if (family.find("SinCos") != std::string::npos) return destination == 0 ? sinq(x) : cosq(x);
    if (family.find("CIS") != std::string::npos) return destination == 0 ? cosq(x) : sinq(x);
    if (family.find("Sin") != std::string::npos) return sinq(x);
    return cosq(x);
}

TEST(Trig, DirectedRounding) {
    // Among them the worst found: where the double polynomial of the float sines passes 1 near a peak, and
    // where the double low-accuracy tangent's rational function rounds toward zero.
    const std::vector<double> args = {1e-10,
                                      -3e-7,
                                      9e-7,
                                      0.3,
                                      1.0,
                                      -2.0,
                                      23.5,
                                      1000.25,
                                      -9999.5,
                                      20000.5,
                                      65536.5,
                                      -2903288.25,
                                      1e7 + 0.5,
                                      3.0e9,
                                      -1e22,
                                      1e30,
                                      0x1.cb967cp-14,
                                      0x1.203dbep+9,
                                      -0x1.cbc336p-14,
                                      0x1.389ce21cbbc66p+13};
    for (const rig::Export& e : rig::exports()) {
        const std::string f = e.family.substr(1);
        if (f != "Sin" && f != "Cos" && f != "SinCos" && f != "Tan" && f != "CIS") continue;
        if (e.in == rig::Elem::c32 || e.in == rig::Elem::c64) continue;  // functions of complex arguments
        const bool single = e.in == rig::Elem::r32;
        const bool complex = e.out == rig::Elem::c32 || e.out == rig::Elem::c64;
        // Twice the round-to-nearest limit: 1 ulp at high accuracy, 4 at low (4.6 for the float tangent's
        // method), 11 and 26 correct bits at enhanced performance less one.
        const double limit = e.slot == 1   ? 2.0
                             : e.slot == 0 ? (e.name == "zeqsTan_32f_A21" ? 9.2 : 8.0)
                                           : std::ldexp(1.0, single ? 24 - 10 : 53 - 25);
        // As they come, and with a huge neighbour after each, so that every block takes the large path: a
        // tiny argument there is its own remainder only if its row is 0 in every mode.
        for (const bool crowded : {false, true}) {
            std::vector<double> in;
            for (double a : args) {
                in.push_back(a);
                if (crowded) in.push_back(1e22);
            }
            const std::size_t n = in.size(), step = crowded ? 2 : 1;
            for (const rig::Mode& mode : rig::other_modes()) {
                SCOPED_TRACE(e.name + " " + mode.name + (crowded ? ", crowded" : ""));
                std::vector<float> xf, yf(2 * n), zf(n);
                std::vector<double> yd(2 * n), zd(n);
                for (double a : in) xf.push_back(float(a));
                {
                    rig::ScopedEnvironment scope(mode.mxcsr);
                    if (single)
                        rig::call(e, xf.data(), nullptr, yf.data(), zf.data(), int(n));
                    else
                        rig::call(e, in.data(), nullptr, yd.data(), zd.data(), int(n));
                }
                for (std::size_t i = 0; i < n; i += step) {
                    const double x = single ? double(xf[i]) : in[i];
                    for (int d = 0; d < (complex || f == "SinCos" ? 2 : 1); ++d) {
                        double y;
                        if (complex)
                            y = single ? yf[2 * i + std::size_t(d)] : yd[2 * i + std::size_t(d)];
                        else
                            y = d == 0 ? (single ? yf[i] : yd[i]) : (single ? zf[i] : zd[i]);
                        const __float128 want = reference(e.family, d, x);
                        if (single)
                            EXPECT_LE(rig::ulp_error(float(y), want), limit) << x << " part " << d;
                        else
                            EXPECT_LE(rig::ulp_error(y, want), limit) << x << " part " << d;
                    }
                }
            }
        }
    }
}

}  // namespace
