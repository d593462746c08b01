// Results below the normal range in every environment: for every export whose result or part can be
// subnormal, inputs whose exact results are, each error counted in units of the least subnormal. Rounding
// down, up or toward zero, each error is within twice the bound of round-to-nearest: the level's limit
// (for the enhanced-performance level its correct bits, and at least one unit), or the worst error
// measured in round-to-nearest where that is larger (the rows' wider limits are for such errors). Under flush-to-zero
// or denormals-are-zero a result is within the same, or a flushed zero.
#include <gtest/gtest.h>
#include <immintrin.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/rig/catalogue.h"
#include "tests/rig/environment.h"
#include "tests/rig/exports.h"

namespace {

using rig::Row;

// Where a family's exact results are subnormal. The bounds are for double, then for float: arguments
// (interval), or binary exponents of magnitudes (the others).
enum class Kind {
    tiny,        // f(x) close to a multiple of x: subnormal x of either sign, and the least normal ones
    interval,    // x uniform in [lo, hi]
    magnitudes,  // |x| over the binades [2^lo, 2^hi], either sign
    quotient,    // a over the binades [2^lo, 2^hi], either sign, and b = a / t, t subnormal (positive b)
    product,     // a over the binades [2^lo, 2^hi], either sign, and b = t / a
    both_tiny,   // both operands subnormal, either sign
    power,       // a^b with b = log t / log a, a below or above 1
};
struct Source {
    const char* family;
    Kind kind;
    double lo64 = 0, hi64 = 0, lo32 = 0, hi32 = 0;
};
const std::vector<Source> sources = {
    {"Atan", Kind::tiny},
    {"Asin", Kind::tiny},
    {"Sin", Kind::tiny},
    {"SinCos", Kind::tiny},
    {"Tan", Kind::tiny},
    {"Sinh", Kind::tiny},
    {"Tanh", Kind::tiny},
    {"Asinh", Kind::tiny},
    {"Atanh", Kind::tiny},
    {"Erf", Kind::tiny},
    {"ErfInv", Kind::tiny},
    {"Expm1", Kind::tiny},
    {"Log1p", Kind::tiny},
    {"Modf", Kind::tiny},
    {"Abs", Kind::tiny},
    {"Exp", Kind::interval, -746, -708, -104, -87},
    {"Erfc", Kind::interval, 26.5, 27.3, 9.1, 10.1},
    {"CdfNorm", Kind::interval, -38.5, -37.4, -14.2, -13.0},
    {"Sqr", Kind::magnitudes, -538, -511, -75, -63},
    {"Inv", Kind::magnitudes, 1022, 1023, 126, 127},
    {"Pow3o2", Kind::magnitudes, -717, -681, -100, -84},
    {"Atan2", Kind::quotient, -1074, -800, -149, -100},
    {"Div", Kind::quotient, -1074, -800, -149, -100},
    {"Mul", Kind::product, -600, -450, -80, -60},
    {"Hypot", Kind::both_tiny},
    {"Add", Kind::both_tiny},
    {"Sub", Kind::both_tiny},
    {"Pow", Kind::power},
    {"Powx", Kind::power},
};

// Exports whose subnormal results the header leaves to the hardware.
const std::vector<std::string> kept = {
    "zeqsHypot_32f_A11",  // a subnormal sum of squares gives +inf
    "zeqsAbs_32fc_A11",   // a modulus below about 2^-63 gives +inf
};
bool is_kept(const std::string& name) {
    for (const std::string& k : kept)
        if (name == k) return true;
    return false;
}

const Source* source_of(const std::string& name) {
    if (is_kept(name)) return nullptr;
    for (const Source& s : sources)
        if (name.rfind(std::string("zeqs") + s.family + "_", 0) == 0) return &s;
    return nullptr;
}

// The scalars of Powx that the sweep raises to: each gives its own call.
constexpr double powx_scalars[] = {1.5, 2.5, -3.0, 7.0};

template <class T>
struct Inputs {
    std::vector<T> a, b;
    T scalar = 0;  // Powx
};

template <class T>
std::vector<Inputs<T>> inputs(const Source& s, std::mt19937_64& rng) {
    constexpr bool single = sizeof(T) == 4;
    const double lo = single ? s.lo32 : s.lo64, hi = single ? s.hi32 : s.hi64;
    const T least = std::numeric_limits<T>::denorm_min(), normal = std::numeric_limits<T>::min();
    const int n = 3000;
    std::uniform_real_distribution<double> unit(0, 1);
    const auto sign = [&] { return rng() & 1 ? T(1) : T(-1); };
    const auto binade = [&](double e0, double e1) {  // a magnitude with a random exponent and significand
        return std::ldexp(1 + unit(rng), int(std::floor(e0 + (e1 - e0) * unit(rng))));
    };
    // An exact result's magnitude: every subnormal binade alike.
    const int sub_lo = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
    const int sub_hi = std::numeric_limits<T>::min_exponent - 2;
    const auto target = [&] { return binade(sub_lo, sub_hi + 1); };

    Inputs<T> in;
    std::vector<Inputs<T>> calls;
    switch (s.kind) {
        case Kind::tiny:
            in.a = rig::spread(-T(4) * normal, T(4) * normal, n, 3);
            break;
        case Kind::interval:
            in.a = rig::spread(T(lo), T(hi), n, 5);
            break;
        case Kind::magnitudes:
            for (int i = 0; i < n; ++i) in.a.push_back(sign() * T(binade(lo, hi)));
            break;
        case Kind::quotient:
        case Kind::product:
            for (int i = 0; i < n; ++i) {
                const T a = T(std::max(double(least), binade(lo, hi)));
                const double t = target();
                in.a.push_back(sign() * a);
                in.b.push_back(s.kind == Kind::quotient ? T(double(a) / t) : T(t / double(a)));
            }
            break;
        case Kind::both_tiny:
            in.a = rig::spread(-normal, normal, n, 7);
            in.b = rig::spread(-normal, normal, n, 11);
            in.b.resize(in.a.size(), least);
            break;
        case Kind::power: {
            const auto base = [&] {  // below 1 in half the cases, above in the other half
                return rng() & 1 ? T(0.5 + 0.49 * unit(rng)) : T(binade(1, 100));
            };
            if (std::string(s.family) == "Powx") {
                for (const double b : powx_scalars) {
                    Inputs<T> p;
                    p.scalar = T(b);
                    for (int i = 0; i < n; ++i) p.a.push_back(T(std::pow(target(), 1 / b)));
                    calls.push_back(p);
                }
                return calls;
            }
            for (int i = 0; i < n; ++i) {
                const T a = base();
                in.a.push_back(a);
                in.b.push_back(T(std::log(target()) / std::log(double(a))));
            }
            break;
        }
    }
    calls.push_back(in);
    return calls;
}

// The worst error, and the worst ratio of an error to its bound.
struct Worst {
    double err = 0, excess = 0;
    double a = 0, b = 0, got = 0, want = 0;
    std::string mode;
    void take(double e, double bound, double x, double y, double g, __float128 w, const char* m) {
        err = std::max(err, e);
        if (e / bound > excess || e != e) excess = e / bound, a = x, b = y, got = g, want = double(w), mode = m;
    }
};

// Rounding down, up or toward zero: the rounding field, all ones for toward zero, not clear.
bool directed_mode(const rig::Mode& m) {
    return (m.mxcsr & rig::round_zero) != 0;
}

template <class T>
bool is_subnormal(T v) {
    return v != 0 && std::fabs(v) < std::numeric_limits<T>::min();
}

class SubnormalResults : public testing::TestWithParam<Row> {};

std::vector<Row> rows_with_subnormal_results() {
    std::vector<Row> rows;
    for (const Row& r : rig::catalogue())
        if (source_of(r.name)) rows.push_back(r);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SubnormalResults, testing::ValuesIn(rows_with_subnormal_results()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

template <class T>
void check(const Row& row, const rig::Export& e) {
    constexpr bool single = sizeof(T) == 4;
    const __float128 least = std::numeric_limits<T>::denorm_min();
    std::mt19937_64 rng(2026);
    Worst nearest, directed, flushed;
    int count = 0;
    for (Inputs<T> in : inputs<T>(*source_of(row.name), rng)) {
        const bool two = !in.b.empty(), scalar = e.shape == rig::Shape::with_scalar;
        // The exact results of each destination; only the subnormal ones are judged.
        const std::size_t n = in.a.size();
        std::vector<__float128> ref1(n), ref2(n);
        const auto subnormal = [](__float128 r) {
            return r != 0 && fabsq(r) < __float128(std::numeric_limits<T>::min());
        };
        for (std::size_t i = 0; i < n; ++i) {
            const __float128 a = in.a[i];
            ref1[i] = scalar ? row.reference2(a, in.scalar) : two ? row.reference2(a, in.b[i]) : row.reference(a);
            ref2[i] = row.second_reference ? row.second_reference(a) : 0;
            if (subnormal(ref1[i]) || subnormal(ref2[i])) ++count;
        }
        for (const rig::Mode& m : rig::modes()) {
            std::vector<T> r1(n), r2(n);
            {
                const rig::ScopedEnvironment env(m.mxcsr);
                rig::call(e, in.a.data(), two ? in.b.data() : nullptr, r1.data(), r2.data(), int(n), &in.scalar);
            }
            const bool flushing = (m.mxcsr & (rig::flush_to_zero | rig::denormals_are_zero)) != 0;
            Worst& w = flushing ? flushed : directed_mode(m) ? directed : nearest;
            const auto judge = [&](T got, __float128 ref, std::size_t i) {
                if (!subnormal(ref)) return;
                const double relative = double(fabsq(ref) / least) * std::ldexp(1.0, single ? -11 : -26);
                const double limit =
                    row.level == rig::Level::ep ? std::max(1.0, relative) : rig::ulp_limit<T>(row.level);
                const double bound = 2 * std::max(limit, nearest.err);
                double err = rig::ulp_error(got, ref);
                // A flushed zero counts as no error: of the exact result's sign, or of either sign where
                // denormals-are-zero reads a subnormal operand as a zero (the function's value there).
                const bool read_as_zero =
                    (m.mxcsr & rig::denormals_are_zero) && (is_subnormal(in.a[i]) || (two && is_subnormal(in.b[i])));
                if (flushing && got == 0 && (read_as_zero || std::signbit(got) == (ref < 0))) err = 0;
                w.take(err, bound, double(in.a[i]), two ? double(in.b[i]) : double(in.scalar), double(got), ref,
                       m.name);
            };
            for (std::size_t i = 0; i < n; ++i) {
                judge(r1[i], ref1[i], i);
                if (row.second_reference) judge(r2[i], ref2[i], i);
            }
        }
    }
    ASSERT_GT(count, 100) << "too few inputs with subnormal results";
    std::printf("%-22s nearest %.3g, directed %.3g, flushing %.3g\n", row.name.c_str(), nearest.err, directed.err,
                flushed.err);
    for (const Worst* w : {&directed, &flushed})
        EXPECT_LE(w->excess, 1) << w->mode << " at " << rig::hex(T(w->a)) << ", " << rig::hex(T(w->b)) << ": "
                                << rig::hex(T(w->got)) << ", exact " << w->want;
}

TEST_P(SubnormalResults, DirectedWithinTwiceTheNearestError) {
    const Row& row = GetParam();
    const rig::Export& e = rig::find_export(row.name);
    if (e.in == rig::Elem::r32)
        check<float>(row, e);
    else
        check<double>(row, e);
}

// ---- complex functions -----------------------------------------------------------------------------------

// The parts of the arguments, over the binades [2^lo, 2^hi] of either sign.
struct Parts {
    double lo, hi;
};
// Points whose parts are drawn from `re` and `im`; each of a box's pairs also turned by i.
std::vector<Zeq64fc> plane(const std::vector<std::pair<Parts, Parts>>& boxes, std::mt19937_64& rng) {
    std::uniform_real_distribution<double> unit(0, 1);
    const auto draw = [&](Parts p) {
        const double m = std::ldexp(1 + unit(rng), int(std::floor(p.lo + (p.hi - p.lo) * unit(rng))));
        return rng() & 1 ? m : -m;
    };
    std::vector<Zeq64fc> z;
    for (const auto& [re, im] : boxes)
        for (int i = 0; i < 1500; ++i) {
            const double a = draw(re), b = draw(im);
            z.push_back({a, b});
            z.push_back({b, a});
        }
    return z;
}

// A double rounded to float as the processor does it, beyond the float range too.
float to_float(double v) {
    return _mm_cvtss_f32(_mm_cvtsd_ss(_mm_setzero_ps(), _mm_set_sd(v)));
}

class ComplexSubnormalResults : public testing::TestWithParam<rig::ComplexRow> {};

// The functions of one argument, and the products and quotients; the powers are left out, whose exponents
// would have to be aimed at a subnormal result.
std::vector<rig::ComplexRow> complex_rows() {
    std::vector<rig::ComplexRow> rows;
    for (const rig::ComplexRow& r : rig::complex_catalogue())
        if (r.scalars.empty() && r.name.find("Pow") == std::string::npos && !is_kept(r.name)) rows.push_back(r);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ComplexSubnormalResults, testing::ValuesIn(complex_rows()),
                         [](const testing::TestParamInfo<rig::ComplexRow>& info) { return info.param.name; });

template <class T>
void check_complex(const rig::ComplexRow& row, const rig::Export& e) {
    constexpr bool single = sizeof(T) == 4;
    const int sub = single ? -149 : -1074, normal = single ? -126 : -1022, top = single ? 127 : 1023;
    const double large = single ? 6.5 : 9.6;  // binary exponents of 90 and 780: e^-x subnormal beyond
    std::mt19937_64 rng(2026);
    // A tiny part beside an ordinary one, beside a large one (exponentials of large negatives, hyperbolic
    // tangents of large ones); for two arguments, small by small, and tiny over large.
    const Parts tiny{double(sub), double(normal + 2)}, ordinary{-4, 4}, big{large - 1.3, large};
    std::vector<Zeq64fc> z = plane({{tiny, ordinary}, {big, ordinary}, {tiny, tiny}}, rng), w;
    const bool two = !row.second_boxes.empty();
    if (two) {
        const bool quotient = row.name.find("Div") != std::string::npos;
        const bool sum = row.name.find("Add") != std::string::npos || row.name.find("Sub") != std::string::npos;
        const Parts half{sub / 2.0 - 8, sub / 2.0 + 20}, over{double(normal) + 10, 0.0}, under{50, top / 4.0};
        const Parts first = quotient ? over : sum ? tiny : half, second = quotient ? under : sum ? tiny : half;
        z = plane({{first, first}}, rng);
        w = plane({{second, second}}, rng);
    }
    if (single)
        for (auto* v : {&z, &w})
            for (Zeq64fc& p : *v) p = {double(to_float(p.re)), double(to_float(p.im))};

    const bool real_result = e.out == rig::Elem::r32 || e.out == rig::Elem::r64;
    const std::size_t n = z.size();
    std::vector<__float128> ref(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        if (real_result) {
            ref[2 * i] = row.real_reference(rig::quad(z[i])), ref[2 * i + 1] = 0;
        } else {
            const rig::Quad r = row.reference(rig::quad(z[i]), rig::quad(two ? w[i] : Zeq64fc{0, 0}));
            ref[2 * i] = __real__ r, ref[2 * i + 1] = __imag__ r;
        }
    }
    const auto subnormal = [](__float128 r) { return r != 0 && fabsq(r) < __float128(std::numeric_limits<T>::min()); };
    int count = 0;
    for (const __float128 r : ref) count += subnormal(r);
    ASSERT_GT(count, 100) << "too few inputs with subnormal parts";

    const __float128 least = std::numeric_limits<T>::denorm_min();
    Worst nearest, directed, flushed;
    for (const rig::Mode& m : rig::modes()) {
        // The arguments and results as the element type's parts, interleaved.
        std::vector<T> a(2 * n), b(2 * n), r(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            a[2 * i] = T(z[i].re), a[2 * i + 1] = T(z[i].im);
            if (two) b[2 * i] = T(w[i].re), b[2 * i + 1] = T(w[i].im);
        }
        {
            const rig::ScopedEnvironment env(m.mxcsr);
            rig::call(e, a.data(), two ? b.data() : nullptr, r.data(), nullptr, int(n));
        }
        const bool flushing = (m.mxcsr & (rig::flush_to_zero | rig::denormals_are_zero)) != 0;
        Worst& worst = flushing ? flushed : directed_mode(m) ? directed : nearest;
        for (std::size_t k = 0; k < 2 * n; ++k) {
            if (!subnormal(ref[k])) continue;
            const std::size_t i = k / 2;
            const T got = real_result ? r[i] : r[k];
            // The enhanced-performance level counts its correct bits, of the part or of the modulus.
            const __float128 size =
                row.metric == rig::Metric::normwise ? hypotq(ref[2 * i], ref[2 * i + 1]) : fabsq(ref[k]);
            const double relative = double(size / least) * std::ldexp(1.0, single ? -11 : -26);
            // Under the flush modes the enhanced-performance arithmetic of float parts may lose a product
            // below the normal range, as float arithmetic does.
            const bool ep = row.level == rig::Level::ep;
            const double flushed_product = ep && single && flushing ? 0x1p23 : 0;
            const double limit = ep ? std::max({1.0, relative, flushed_product}) : rig::ulp_limit<T>(row.level);
            const double bound = 2 * std::max(limit, nearest.err);
            // Under denormals-are-zero an element with a subnormal part is the function's value where
            // that part is zero, which other tests judge.
            if ((m.mxcsr & rig::denormals_are_zero) &&
                (is_subnormal(a[2 * i]) || is_subnormal(a[2 * i + 1]) ||
                 (two && (is_subnormal(b[2 * i]) || is_subnormal(b[2 * i + 1])))))
                continue;
            double err = rig::ulp_error(got, ref[k]);
            // A flushed zero of either sign: a part formed as a sum of products that flush is +0.
            if (flushing && got == 0) err = 0;
            worst.take(err, bound, z[i].re, z[i].im, double(got), ref[k], m.name);
        }
    }
    std::printf("%-22s nearest %.3g, directed %.3g, flushing %.3g\n", row.name.c_str(), nearest.err, directed.err,
                flushed.err);
    for (const Worst* v : {&directed, &flushed})
        EXPECT_LE(v->excess, 1) << v->mode << " at " << rig::hex(v->a) << " " << rig::hex(v->b) << ": "
                                << rig::hex(v->got) << ", exact " << v->want;
}

TEST_P(ComplexSubnormalResults, DirectedWithinTwiceTheNearestError) {
    const rig::ComplexRow& row = GetParam();
    const rig::Export& e = rig::find_export(row.name);
    if (e.in == rig::Elem::c32)
        check_complex<float>(row, e);
    else
        check_complex<double>(row, e);
}

}  // namespace
