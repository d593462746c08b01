// Accuracy of the complex functions, part by part, against the catalogue's references: samples over the
// rows' boxes of the plane, each part's error in ulps of its own value.
#pragma once

#include <gtest/gtest.h>
#include <immintrin.h>
#include <quadmath.h>

#include <complex>
#include <random>
#include <string>
#include <vector>

#include "tests/rig/catalogue.h"
#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

// A double rounded to float as the processor does it, beyond the float range too (an out-of-range value
// converted by the language is undefined, and the compiler may drop the conversion).
inline float to_float(double v) {
    return _mm_cvtss_f32(_mm_cvtsd_ss(_mm_setzero_ps(), _mm_set_sd(v)));
}

namespace complex_test {

using rig::Box;
using rig::near_circle;
using rig::points;
using rig::Quad;
using rig::quad;

// The reference of a catalogue row.
inline Quad (*reference_of(const std::string& name))(Quad, Quad) {
    return rig::find_complex_row(name).reference;
}

struct Worst {
    double error = 0;
    Zeq64fc at{0, 0}, b{0, 0};
    int part = 0;
};

inline void print(const std::string& name, const Worst& w) {
    std::printf("%s max %.3g ulp at %.17g%+.17gi (%s part)\n", name.c_str(), w.error, w.at.re, w.at.im,
                w.part ? "imaginary" : "real");
}

// Calls the export on all points (in the element type of its name) and returns the worst part error.
// `second` holds b for Pow, or the one scalar of Powx.
template <class R>
Worst measure(const std::string& name, const std::vector<Zeq64fc>& z, R reference,
              const std::vector<Zeq64fc>& second = {}) {
    const rig::Export& e = rig::find_export(name);
    const bool single = e.in == rig::Elem::c32;
    std::vector<Zeq64fc> a, b = second;
    for (const Zeq64fc& v : z) {  // the float arguments, widened back, are what the reference sees
        const Zeq64fc f = {double(to_float(v.re)), double(to_float(v.im))};
        if (!single)
            a.push_back(v);
        else if (std::isfinite(f.re) && std::isfinite(f.im))
            a.push_back(f);
    }
    const int n = int(a.size());
    if (single) {
        for (auto& v : b) v = {double(to_float(v.re)), double(to_float(v.im))};
    }
    std::vector<Zeq64fc> out64(std::size_t(n), Zeq64fc{0, 0});
    if (single) {
        const std::size_t count = std::size_t(n);
        std::vector<Zeq32fc> in(count), in2(b.size()), out(count);
        for (int i = 0; i < n; ++i)
            in[std::size_t(i)] = {to_float(a[std::size_t(i)].re), to_float(a[std::size_t(i)].im)};
        for (std::size_t i = 0; i < b.size(); ++i) in2[i] = {to_float(b[i].re), to_float(b[i].im)};
        rig::call(e, in.data(), in2.data(), out.data(), nullptr, n, in2.data());
        for (int i = 0; i < n; ++i) out64[std::size_t(i)] = {out[std::size_t(i)].re, out[std::size_t(i)].im};
    } else {
        rig::call(e, a.data(), b.data(), out64.data(), nullptr, n, b.data());
    }
    Worst w;
    for (int i = 0; i < n; ++i) {
        const Zeq64fc x = a[std::size_t(i)];
        const Zeq64fc y = b.empty() ? Zeq64fc{0, 0} : b[b.size() == 1 ? 0 : std::size_t(i)];
        const Quad r = reference(quad(x), quad(y));
        const Zeq64fc got = out64[std::size_t(i)];
        const double parts[2] = {
            single ? rig::ulp_error(float(got.re), __real__ r) : rig::ulp_error(got.re, __real__ r),
            single ? rig::ulp_error(float(got.im), __imag__ r) : rig::ulp_error(got.im, __imag__ r)};
        for (int p = 0; p < 2; ++p)
            if (!(parts[p] <= w.error)) w = {parts[p], x, y, p};
    }
    return w;
}

}  // namespace complex_test

namespace complex_test {

// One case of a special value: the parts compared bit for bit (any NaN matches a NaN), and the status.
struct Case {
    Zeq64fc z;
    Zeq64fc want;
    int status = 0;
    Zeq64fc b{0, 0};  // the second operand of Pow and Powx
};

inline bool same(double a, double b) {
    return rig::same(a, b);
}

// Runs each case alone and as element 3 of 7 ordinary elements, checking the result, the status and the
// hook call.
inline void check_cases(const std::string& name, const std::vector<Case>& cases) {
    const rig::Export& e = rig::find_export(name);
    const bool single = e.in == rig::Elem::c32;
    for (const Case& c : cases) {
        SCOPED_TRACE(name + " of " + rig::hex(c.z.re) + " " + rig::hex(c.z.im));
        for (const int len : {1, 7}) {
            const int at = len == 1 ? 0 : 3;
            const std::size_t n = std::size_t(len);
            std::vector<Zeq64fc> a(n, Zeq64fc{0.5, 0.25}), b(n, c.b), out(n);
            a[std::size_t(at)] = c.z;
            rig::HookRecorder hooks;
            ZeqStatus st;
            if (single) {
                std::vector<Zeq32fc> fa(n), fb(n), fo(n);
                for (std::size_t i = 0; i < n; ++i) {
                    fa[i] = {to_float(a[i].re), to_float(a[i].im)};
                    fb[i] = {to_float(b[i].re), to_float(b[i].im)};
                }
                st = rig::call(e, fa.data(), fb.data(), fo.data(), nullptr, len, fb.data());
                for (std::size_t i = 0; i < n; ++i) out[i] = {fo[i].re, fo[i].im};
            } else {
                st = rig::call(e, a.data(), b.data(), out.data(), nullptr, len, b.data());
            }
            const Zeq64fc got = out[std::size_t(at)];
            EXPECT_TRUE(same(got.re, c.want.re) && same(got.im, c.want.im))
                << rig::hex(got.re) << " " << rig::hex(got.im) << " want " << rig::hex(c.want.re) << " "
                << rig::hex(c.want.im);
            EXPECT_EQ(st, c.status);
            ASSERT_EQ(rig::hook_calls().size(), c.status ? 1u : 0u);
            if (c.status) {
                EXPECT_EQ(rig::hook_calls()[0].index, at);
                EXPECT_EQ(rig::hook_calls()[0].type, e.hook);
            }
        }
    }
}

}  // namespace complex_test
