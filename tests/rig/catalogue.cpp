/*
 * Merges the row lists of the areas into one catalogue, finds rows by name, draws complex sample
 * points and wraps the C library's complex functions in loops for the benchmark. The setters edit
 * the vector they are given, while the real catalogue copies its areas' rows on first use. Changes
 * to an area's list after that don't reach the copy. The complex catalogue is its list itself,
 * with no copy between.
 */
#include "tests/rig/catalogue.h"

#include <cmath>
#include <random>
#include <stdexcept>

namespace rig {

namespace {
// The rows of each area.
#include "tests/catalogue/arith.inc"
#include "tests/catalogue/explog.inc"
#include "tests/catalogue/hyperbolic.inc"
#include "tests/catalogue/invtrig.inc"
#include "tests/catalogue/power.inc"
#include "tests/catalogue/special.inc"
#include "tests/catalogue/trig.inc"
}  // namespace

// The merged vector is built once, on the first call, and doesn't change afterwards, so pointers
// from find_row stay valid.
const std::vector<Row>& catalogue() {
    static const std::vector<Row> all = [] {
        std::vector<Row> rows;
        for (auto* area :
             {&explog_rows, &power_rows, &trig_rows, &invtrig_rows, &hyperbolic_rows, &special_rows, &arith_rows})
            rows.insert(rows.end(), area->begin(), area->end());
        return rows;
    }();
    return all;
}

// Gives null for an unknown name, where find_complex_row throws.
const Row* find_row(const std::string& name) {
    for (const Row& r : catalogue())
        if (r.name == name) return &r;
    return nullptr;
}

void set_double_references(std::vector<Row>& rows, const std::vector<DoubleReference>& references) {
    for (Row& r : rows)
        for (const DoubleReference& d : references) {
            // The stem runs through the type, so "Exp" gives zeqsExp_32f: it takes zeqsExp_32f_A24
            // but not zeqsExpm1_32f_A24. The next character must be an underscore, or the c of a
            // complex result. With no break, a later matching reference overrides an earlier one.
            const std::string stem = std::string("zeqs") + d.family + "_32f";
            if (r.name.compare(0, stem.size(), stem) == 0 && r.name.size() > stem.size() &&
                (r.name[stem.size()] == '_' || r.name[stem.size()] == 'c')) {
                r.reference64 = d.first;
                r.second_reference64 = d.second;
            }
        }
}

// Replaces the grids of each matching row rather than adding to them, so the last call for a row
// wins.
void set_grids(std::vector<Row>& rows, const std::string& prefix, const std::vector<Grid>& grids) {
    for (Row& r : rows)
        if (r.name.compare(0, prefix.size(), prefix) == 0) r.grids = grids;
}

// Needs the whole name to match; a name that no row has changes nothing.
void by_design(std::vector<Row>& rows, const std::string& name, const std::string& why) {
    for (Row& r : rows)
        if (r.name == name) r.why = why;
}

namespace {

// The logarithmic case is uniform in the log of the magnitude: from 1 to 10000, u = 0.5 gives 100,
// where the linear case gives about 5000. Bounds must be nonzero and of one sign, taken from hi:
// from -8 to -2 the middle is -4. Equal bounds go the linear way, which returns lo exactly and
// allows zero.
double sample(std::mt19937_64& g, double lo, double hi, bool logarithmic) {
    std::uniform_real_distribution<double> u(0, 1);
    if (!logarithmic || lo == hi) return lo + (hi - lo) * u(g);
    const double sign = hi < 0 ? -1 : 1;
    const double a = std::log(std::fabs(lo)), b = std::log(std::fabs(hi));
    return sign * std::exp(a + (b - a) * u(g));
}

}  // namespace

std::vector<Zeq64fc> points(const std::vector<Box>& boxes, int per_box, std::uint64_t seed) {
    std::mt19937_64 g(seed);
    std::vector<Zeq64fc> z;
    for (const Box& b : boxes)
        for (int i = 0; i < per_box; ++i) {
            // Braces evaluate left to right, so the real part always takes its random number first
            // and a seed gives the same points; function arguments would leave that order open.
            Zeq64fc v = {sample(g, b.re_lo, b.re_hi, b.logarithmic), sample(g, b.im_lo, b.im_hi, b.logarithmic)};
            if (b.either_sign) {
                // One draw decides both signs, by its two lowest bits. It is made only for boxes
                // that ask for it.
                const std::uint64_t s = g();
                if (s & 1) v.re = -v.re;
                if (s & 2) v.im = -v.im;
            }
            z.push_back(v);
        }
    return z;
}

std::vector<Zeq64fc> near_circle(double d, int n, std::uint64_t seed) {
    std::vector<Zeq64fc> z;
    std::mt19937_64 g(seed);
    // 3.2 is just over pi, so the angles cover the whole circle with a small overlap.
    std::uniform_real_distribution<double> u(-3.2, 3.2), r(-d, d);
    for (int i = 0; i < n; ++i) {
        const double t = u(g), m = 1 + r(g);
        z.push_back({m * std::cos(t), m * std::sin(t)});
    }
    return z;
}

std::vector<Box> turned(const std::vector<Box>& boxes) {
    std::vector<Box> t = boxes;
    // The braced value is complete before it is assigned, so the swap reads the old bounds.
    for (Box& b : t) b = {b.im_lo, b.im_hi, b.re_lo, b.re_hi, b.logarithmic, b.either_sign};
    return t;
}

// ---- the C library's complex functions, for the benchmark ----------------------------------------------

}  // namespace rig

// The base-10 logarithms are an extension of the C library that the C++ headers don't declare.
extern "C" __complex__ long double clog10l(__complex__ long double);

namespace rig {

namespace {

// Goes part by part, since the library's struct and the compiler's complex type don't convert to
// each other.
template <class P, class C>
C to_c(const P& z) {
    C c;
    __real__ c = z.re;
    __imag__ c = z.im;
    return c;
}
// Rounds each part to the width of Z, which is where a long double result loses its extra
// precision.
template <class Z, class C>
Z from_c(C c) {
    using Part = decltype(Z{}.re);
    return {Part(__real__ c), Part(__imag__ c)};
}

// y[i] = f(x[i]) in the C type C; two: f(x[i], b[i]); scalar: f(x[i], b[0]); real: a real result.
enum class Kind { one, two, scalar, real };
// The function is a template argument, so each instantiation is a plain loop with a fixed callee.
// b is read only for two and scalar and may be null otherwise.
template <class Z, class C, Kind kind, auto f>
void scalar_loop(const void* a, const void* b, void* out, int n) {
    const Z* x = static_cast<const Z*>(a);
    const Z* y = static_cast<const Z*>(b);
    if constexpr (kind == Kind::real) {
        auto* r = static_cast<decltype(Z{}.re)*>(out);
        for (int i = 0; i < n; ++i) r[i] = decltype(Z{}.re)(f(to_c<Z, C>(x[i])));
    } else {
        Z* r = static_cast<Z*>(out);
        for (int i = 0; i < n; ++i) {
            // if constexpr discards the other call, which wouldn't compile: f takes either one
            // argument or two.
            if constexpr (kind == Kind::one)
                r[i] = from_c<Z>(f(to_c<Z, C>(x[i])));
            else
                r[i] = from_c<Z>(f(to_c<Z, C>(x[i]), to_c<Z, C>(y[kind == Kind::two ? i : 0])));
        }
    }
}

using Cf = __complex__ float;
using Cd = __complex__ double;
using Cl = __complex__ long double;

// The loops of one function: for 32fc and for 64fc.
struct Loops {
    // The part of the exported name between "zeqs" and the next underscore.
    const char* function;
    void (*single)(const void*, const void*, void*, int);
    void (*twice)(const void*, const void*, void*, int);
};

// Both widths through the long double function.
template <Kind kind, auto f>
constexpr Loops extended(const char* function) {
    return {function, scalar_loop<Zeq32fc, Cl, kind, f>, scalar_loop<Zeq64fc, Cl, kind, f>};
}

// The unary plus turns each lambda into a plain function pointer, which can be a template
// argument.
const Loops c_library_loops[] = {
    {"Exp", scalar_loop<Zeq32fc, Cf, Kind::one, +[](Cf z) { return __builtin_cexpf(z); }>,
     scalar_loop<Zeq64fc, Cd, Kind::one, +[](Cd z) { return __builtin_cexp(z); }>},
    {"Ln", scalar_loop<Zeq32fc, Cf, Kind::one, +[](Cf z) { return __builtin_clogf(z); }>,
     scalar_loop<Zeq64fc, Cd, Kind::one, +[](Cd z) { return __builtin_clog(z); }>},
    {"Sqrt", scalar_loop<Zeq32fc, Cf, Kind::one, +[](Cf z) { return __builtin_csqrtf(z); }>,
     scalar_loop<Zeq64fc, Cd, Kind::one, +[](Cd z) { return __builtin_csqrt(z); }>},
    {"Abs", scalar_loop<Zeq32fc, Cf, Kind::real, +[](Cf z) { return __builtin_cabsf(z); }>,
     scalar_loop<Zeq64fc, Cd, Kind::real, +[](Cd z) { return __builtin_cabs(z); }>},
    {"Arg", scalar_loop<Zeq32fc, Cf, Kind::real, +[](Cf z) { return __builtin_cargf(z); }>,
     scalar_loop<Zeq64fc, Cd, Kind::real, +[](Cd z) { return __builtin_carg(z); }>},
    extended<Kind::one, +[](Cl z) { return __builtin_csinl(z); }>("Sin"),
    extended<Kind::one, +[](Cl z) { return __builtin_ccosl(z); }>("Cos"),
    extended<Kind::one, +[](Cl z) { return __builtin_ctanl(z); }>("Tan"),
    extended<Kind::one, +[](Cl z) { return __builtin_csinhl(z); }>("Sinh"),
    extended<Kind::one, +[](Cl z) { return __builtin_ccoshl(z); }>("Cosh"),
    extended<Kind::one, +[](Cl z) { return __builtin_ctanhl(z); }>("Tanh"),
    extended<Kind::one, +[](Cl z) { return __builtin_casinl(z); }>("Asin"),
    extended<Kind::one, +[](Cl z) { return __builtin_cacosl(z); }>("Acos"),
    extended<Kind::one, +[](Cl z) { return __builtin_catanl(z); }>("Atan"),
    extended<Kind::one, +[](Cl z) { return __builtin_casinhl(z); }>("Asinh"),
    extended<Kind::one, +[](Cl z) { return __builtin_cacoshl(z); }>("Acosh"),
    extended<Kind::one, +[](Cl z) { return __builtin_catanhl(z); }>("Atanh"),
    extended<Kind::one, +[](Cl z) { return clog10l(z); }>("Log10"),
    extended<Kind::two, +[](Cl a, Cl b) { return __builtin_cpowl(a, b); }>("Pow"),
    extended<Kind::scalar, +[](Cl a, Cl b) { return __builtin_cpowl(a, b); }>("Powx"),
};

}  // namespace

void set_complex_scalar_loops(std::vector<ComplexRow>& rows) {
    for (ComplexRow& r : rows)
        for (const Loops& l : c_library_loops) {
            // The closing underscore keeps "Sin" from matching zeqsSinh_ and "Pow" from matching
            // zeqsPowx_.
            const std::string stem = std::string("zeqs") + l.function + "_";
            if (r.name.compare(0, stem.size(), stem) != 0) continue;
            // A name without _32fc gets the double loop. Rows that match no entry keep the pointer
            // they had.
            r.scalar_loop = r.name.find("_32fc") != std::string::npos ? l.single : l.twice;
        }
}

namespace {
#include "tests/catalogue/complex.inc"
}  // namespace

const std::vector<ComplexRow>& complex_catalogue() {
    return complex_rows;
}

// Returns a reference into the catalogue, not a copy.
const ComplexRow& find_complex_row(const std::string& name) {
    for (const ComplexRow& r : complex_catalogue())
        if (r.name == name) return r;
    throw std::invalid_argument("no complex row " + name);
}

}  // namespace rig
