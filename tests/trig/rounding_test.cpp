// Every trigonometric function in the directed rounding modes: each reduction rounds its integers to nearest
// whatever the caller's mode, so the results stay close to the round-to-nearest ones, on the main paths, the
// large paths and the scalar routes alike.
#include <cmath>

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
    const std::vector<double> args = {1e-10,   -3e-7,   9e-7,    0.3,         1.0,       -2.0,  23.5,  1000.25,
                                      -9999.5, 20000.5, 65536.5, -2903288.25, 1e7 + 0.5, 3.0e9, -1e22, 1e30};
    for (const rig::Export& e : rig::exports()) {
        const std::string f = e.family.substr(1);
        if (f != "Sin" && f != "Cos" && f != "SinCos" && f != "Tan" && f != "CIS") continue;
        if (e.in == rig::Elem::c32 || e.in == rig::Elem::c64) continue;  // functions of complex arguments
        const bool single = e.in == rig::Elem::r32;
        const bool complex = e.out == rig::Elem::c32 || e.out == rig::Elem::c64;
        // As they come, and with a huge neighbour after each, so that every block takes the large path: a
        // tiny argument there is its own remainder only if its row is 0 in every mode.
        for (const bool crowded : {false, true}) {
            std::vector<double> in;
            for (double a : args) {
                in.push_back(a);
                if (crowded) in.push_back(1e22);
            }
            const std::size_t n = in.size(), step = crowded ? 2 : 1;
            for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
                SCOPED_TRACE(e.name + " in mode " + std::to_string(mode) + (crowded ? ", crowded" : ""));
                std::vector<float> xf, yf(2 * n), zf(n);
                std::vector<double> yd(2 * n), zd(n);
                for (double a : in) xf.push_back(float(a));
                {
                    rig::ScopedMxcsr scope(rig::mxcsr_default | mode);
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
                        const double want = double(reference(e.family, d, x));
                        EXPECT_LE(std::fabs(y - want), 1e-3 * std::max(std::fabs(want), 1e-7)) << x << " part " << d;
                    }
                }
            }
        }
    }
}

}  // namespace
