// Error of the complex arithmetic against quad precision: random operands over every binade of a wide
// range, each result part in ulps of that part (componentwise). The enhanced-performance level, whose
// parts may cancel, is measured in ulps of the modulus of the exact result (normwise). Prints
// "name max E ulp at (a), (b)" as the rig's accuracy test does.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <cstdio>
#include <random>

#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace {

struct Q {
    __float128 re, im;
};
using Reference = Q (*)(Q, Q);

Q mul(Q a, Q b) {
    return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
}
Q mul_by_conj(Q a, Q b) {
    return {a.re * b.re + a.im * b.im, a.im * b.re - a.re * b.im};
}
Q add(Q a, Q b) {
    return {a.re + b.re, a.im + b.im};
}
Q sub(Q a, Q b) {
    return {a.re - b.re, a.im - b.im};
}
__float128 modulus(Q z, Q) {
    return hypotq(z.re, z.im);
}
__float128 argument(Q z, Q) {
    return atan2q(z.im, z.re);
}

Q div(Q a, Q b) {
    // Scaled so that the quad denominator neither overflows nor underflows.
    const int e = ilogbq(fmaxq(fabsq(b.re), fabsq(b.im)));
    const Q s = {scalbnq(b.re, -e), scalbnq(b.im, -e)};
    const __float128 d = s.re * s.re + s.im * s.im;
    return {scalbnq((a.re * s.re + a.im * s.im) / d, -e), scalbnq((a.im * s.re - a.re * s.im) / d, -e)};
}

struct ComplexRow {
    const char* name;
    Reference reference;
    __float128 (*real_reference)(Q, Q);  // for a real result, in place of `reference`
    double limit;                        // ulps
    bool normwise;
    double lo, hi;  // magnitudes of the parts
};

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
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = {magnitude_sample<P>(rng, row.lo, row.hi), magnitude_sample<P>(rng, row.lo, row.hi)};
        b[i] = {magnitude_sample<P>(rng, row.lo, row.hi), magnitude_sample<P>(rng, row.lo, row.hi)};
        if (i % 4 == 1) b[i].im = P(b[i].re * P(1 + (i % 7) * 0x1p-20));  // near-cancelling parts
        if (i % 4 == 2) a[i] = {P(0.75), P(-1.5)};                        // moderate ones
    }
    std::vector<P> real(a.size());
    ASSERT_GE(rig::call(e, a.data(), b.data(), row.real_reference ? (void*)real.data() : r.data(), nullptr, n), 0);
    double worst = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (row.real_reference) {
            const double err = rig::ulp_error(real[i], row.real_reference({a[i].re, a[i].im}, {}));
            if (err > worst || err != err) worst = err, at = i;
            continue;
        }
        const Q q = row.reference({a[i].re, a[i].im}, {b[i].re, b[i].im});
        double err;
        if (row.normwise) {
            const __float128 m = hypotq(q.re, q.im);
            const __float128 d = hypotq(__float128(r[i].re) - q.re, __float128(r[i].im) - q.im);
            const int ex = m == 0 ? 0 : ilogbq(m);
            err = double(d / scalbnq(1, ex - (sizeof(P) == 4 ? 23 : 52)));
        } else {
            err = std::max(rig::ulp_error(r[i].re, q.re), rig::ulp_error(r[i].im, q.im));
        }
        if (err > worst || err != err) worst = err, at = i;
    }
    std::printf("%-24s max %.3g ulp at (%s, %s), (%s, %s)\n", row.name, worst, rig::hex(a[at].re).c_str(),
                rig::hex(a[at].im).c_str(), rig::hex(b[at].re).c_str(), rig::hex(b[at].im).c_str());
    EXPECT_LE(worst, row.limit) << row.name;
}

class ComplexAccuracy : public testing::TestWithParam<ComplexRow> {};

std::string row_name(const testing::TestParamInfo<ComplexRow>& info) {
    return info.param.name;
}

// The float products round twice (in double, then to float): a little over half an ulp; the sums once.
const ComplexRow rows[] = {
    {"zeqsAdd_32fc_A24", add, nullptr, 0.5, false, 1e-30, 1e30},
    {"zeqsSub_32fc_A24", sub, nullptr, 0.5, false, 1e-30, 1e30},
    {"zeqsAdd_64fc_A53", add, nullptr, 0.5, false, 1e-300, 1e300},
    {"zeqsSub_64fc_A53", sub, nullptr, 0.5, false, 1e-300, 1e300},
    {"zeqsMul_32fc_A24", mul, nullptr, 1.0, false, 1e-15, 1e15},
    {"zeqsMul_32fc_A21", mul, nullptr, 1.0, false, 1e-15, 1e15},
    {"zeqsMul_32fc_A11", mul, nullptr, 8192.0, true, 1e-15, 1e15},
    {"zeqsMulByConj_32fc_A24", mul_by_conj, nullptr, 1.0, false, 1e-15, 1e15},
    {"zeqsMulByConj_32fc_A21", mul_by_conj, nullptr, 1.0, false, 1e-15, 1e15},
    {"zeqsMulByConj_32fc_A11", mul_by_conj, nullptr, 8192.0, true, 1e-15, 1e15},
    // The double products' low part L carries the roundings of its own last additions: a hair over half an
    // ulp where U + L lies next to a midpoint.
    {"zeqsMul_64fc_A53", mul, nullptr, 0.501, false, 1e-300, 1e300},
    {"zeqsMul_64fc_A50", mul, nullptr, 0.501, false, 1e-300, 1e300},
    {"zeqsMul_64fc_A26", mul, nullptr, 134217728.0, true, 1e-150, 1e150},
    {"zeqsMulByConj_64fc_A53", mul_by_conj, nullptr, 0.501, false, 1e-300, 1e300},
    {"zeqsMulByConj_64fc_A50", mul_by_conj, nullptr, 0.501, false, 1e-300, 1e300},
    {"zeqsMulByConj_64fc_A26", mul_by_conj, nullptr, 134217728.0, true, 1e-150, 1e150},
    {"zeqsDiv_32fc_A24", div, nullptr, 1.0, false, 1e-15, 1e15},
    {"zeqsDiv_32fc_A21", div, nullptr, 1.0, false, 1e-15, 1e15},
    {"zeqsDiv_32fc_A11", div, nullptr, 8192.0, true, 1e-15, 1e15},
    {"zeqsDiv_64fc_A53", div, nullptr, 0.501, false, 1e-300, 1e300},
    {"zeqsDiv_64fc_A50", div, nullptr, 0.501, false, 1e-300, 1e300},
    {"zeqsDiv_64fc_A26", div, nullptr, 134217728.0, true, 1e-150, 1e150},
    // Modulus and argument of one operand, real results. The double high-accuracy argument reaches 1.5 ulp
    // where the result is subnormal (the quotient's rounding is then a larger share of it).
    {"zeqsAbs_32fc_A24", nullptr, modulus, 1.0, false, 1e-44, 3e38},
    {"zeqsAbs_32fc_A21", nullptr, modulus, 4.0, false, 1e-44, 3e38},
    {"zeqsAbs_32fc_A11", nullptr, modulus, 8192.0, false, 1e-9, 1e9},
    {"zeqsAbs_64fc_A53", nullptr, modulus, 1.0, false, 1e-320, 1e308},
    {"zeqsAbs_64fc_A50", nullptr, modulus, 4.0, false, 1e-320, 1e308},
    {"zeqsAbs_64fc_A26", nullptr, modulus, 134217728.0, false, 1e-320, 1e308},
    {"zeqsArg_32fc_A24", nullptr, argument, 1.0, false, 1e-44, 3e38},
    {"zeqsArg_32fc_A21", nullptr, argument, 4.0, false, 1e-44, 3e38},
    {"zeqsArg_32fc_A11", nullptr, argument, 8192.0, false, 1e-44, 3e38},
    {"zeqsArg_64fc_A53", nullptr, argument, 1.5, false, 1e-320, 1e308},
    {"zeqsArg_64fc_A50", nullptr, argument, 4.0, false, 1e-320, 1e308},
    {"zeqsArg_64fc_A26", nullptr, argument, 134217728.0, false, 1e-320, 1e308},
};

INSTANTIATE_TEST_SUITE_P(Complex, ComplexAccuracy, testing::ValuesIn(rows), row_name);

TEST_P(ComplexAccuracy, WithinTheLevelsLimit) {
    const ComplexRow& row = GetParam();
    if (rig::find_export(row.name).in == rig::Elem::c32)
        run<Zeq32fc>(row);
    else
        run<Zeq64fc>(row);
}

}  // namespace
