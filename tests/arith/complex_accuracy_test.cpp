// Error of the complex arithmetic against quad precision: random operands over every binade of a wide
// range, each result part in ulps of that part (componentwise). The enhanced-performance level, whose
// parts may cancel, is measured in ulps of the modulus of the exact result (normwise). Prints
// "name max E ulp at (a), (b)" as the rig's accuracy test does.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <cstdio>
#include <random>

#include "tests/rig/catalogue.h"
#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace {

using rig::ComplexRow;

template <class C>
rig::Quad quad_of(C z) {
    return rig::quad({double(z.re), double(z.im)});
}

template <class P>
P magnitude_sample(std::mt19937_64& rng, double lo, double hi) {
    // Log-uniform over [lo, hi], either sign.
    std::uniform_real_distribution<double> u(std::log2(lo), std::log2(hi));
    const double v = std::exp2(u(rng));
    return P((rng() & 1) ? -v : v);
}

template <class C>
void run(const ComplexRow& row) {
    using P = decltype(C{}.re);
    const rig::Export& e = rig::find_export(row.name);
    const int n = rig::under_emulator() ? 4000 : 40000;
    std::mt19937_64 rng(2027);
    std::vector<C> a(static_cast<std::size_t>(n)), b(a.size()), r(a.size());
    const double lo = row.boxes[0].re_lo, hi = row.boxes[0].re_hi;
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = {magnitude_sample<P>(rng, lo, hi), magnitude_sample<P>(rng, lo, hi)};
        b[i] = {magnitude_sample<P>(rng, lo, hi), magnitude_sample<P>(rng, lo, hi)};
        if (i % 4 == 1) b[i].im = P(b[i].re * P(1 + (i % 7) * 0x1p-20));  // near-cancelling parts
        if (i % 4 == 2) a[i] = {P(0.75), P(-1.5)};                        // moderate ones
    }
    std::vector<P> real(a.size());
    ASSERT_GE(rig::call(e, a.data(), b.data(), row.real_reference ? (void*)real.data() : r.data(), nullptr, n), 0);
    double worst = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (row.real_reference) {
            const double err = rig::ulp_error(real[i], row.real_reference(quad_of(a[i])));
            if (err > worst || err != err) worst = err, at = i;
            continue;
        }
        const rig::Quad q = row.reference(quad_of(a[i]), quad_of(b[i]));
        double err;
        if (row.metric == rig::Metric::normwise) {
            const __float128 m = hypotq(crealq(q), cimagq(q));
            const __float128 d = hypotq(__float128(r[i].re) - crealq(q), __float128(r[i].im) - cimagq(q));
            const int ex = m == 0 ? 0 : ilogbq(m);
            err = double(d / scalbnq(1, ex - (sizeof(P) == 4 ? 23 : 52)));
        } else {
            err = std::max(rig::ulp_error(r[i].re, crealq(q)), rig::ulp_error(r[i].im, cimagq(q)));
        }
        if (err > worst || err != err) worst = err, at = i;
    }
    std::printf("%-24s max %.3g ulp at (%s, %s), (%s, %s)\n", row.name.c_str(), worst, rig::hex(a[at].re).c_str(),
                rig::hex(a[at].im).c_str(), rig::hex(b[at].re).c_str(), rig::hex(b[at].im).c_str());
    EXPECT_LE(worst, row.limit) << row.name;
}

class ComplexAccuracy : public testing::TestWithParam<ComplexRow> {};

std::string row_name(const testing::TestParamInfo<ComplexRow>& info) {
    return info.param.name;
}

// The catalogue's rows of the arithmetic: the operations, modulus and argument.
std::vector<ComplexRow> arithmetic_rows() {
    std::vector<ComplexRow> rows;
    for (const ComplexRow& r : rig::complex_catalogue())
        for (const char* f : {"Add_", "Sub_", "Mul_", "MulByConj_", "Div_", "Abs_", "Arg_", "Conj_"})
            if (r.name.rfind(std::string("zeqs") + f, 0) == 0) rows.push_back(r);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Complex, ComplexAccuracy, testing::ValuesIn(arithmetic_rows()), row_name);

TEST_P(ComplexAccuracy, WithinTheLevelsLimit) {
    const ComplexRow& row = GetParam();
    if (rig::find_export(row.name).in == rig::Elem::c32)
        run<Zeq32fc>(row);
    else
        run<Zeq64fc>(row);
}

}  // namespace
