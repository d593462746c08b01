// Both ends of the range in every environment, on every export whose result or a part of it can reach them.
// IEEE rounding of an exact value v decides there by the direction alone:
//   - beyond the largest finite number MAX: rounding away from zero (up for v > 0, down for v < 0) gives the
//     infinity, toward zero or against v's sign MAX, to nearest the infinity from half an ulp beyond;
//   - below half the least subnormal: rounding away from zero gives the least subnormal of v's sign; the
//     other directions give the zero of v's sign, or (a kept oddity within every bound) the least subnormal.
// Each export follows paths t -> arguments along which one part's exact value is monotonic and crosses an
// end; bisection against the quad reference finds the arguments whose exact part lies at chosen distances
// from the end (within half an ulp beyond MAX, where round-to-nearest keeps MAX, just below it, far beyond;
// a fraction of the least subnormal), and every part at an end is judged in all seven environments, for
// one element and for a block of them. A method whose error exceeds half an ulp may give either value
// where the exact one lies within its own error of the end: such parts are judged only beyond it. Each
// status is the round-to-nearest one.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/rig/catalogue.h"
#include "tests/rig/environment.h"

namespace {

using rig::Elem;
using rig::Export;
using Q = __float128;

enum class End { overflow, vanishing };

// One element of each source: its parts (one or two); `b` is the second source's or the scalar of Powx.
struct Args {
    std::vector<double> a, b;
};

// The formats an export's arguments have.
enum Formats : unsigned { r32 = 1, r64 = 2, c32 = 4, c64 = 8, real = r32 | r64 };

// A path through the arguments: t runs over [lo, hi] (positive, of the argument format, float or double),
// along which the exact value of the part `part` of the result is monotonic and crosses the end. `single`
// tells the path the part format, for the constants it holds (the largest number of that format).
struct Path {
    const char* family;
    unsigned formats;
    End end;
    int part;
    double lo32, hi32, lo64, hi64;
    Args (*args)(double t, bool single);
};

double largest(bool single) {
    return single ? double(FLT_MAX) : DBL_MAX;
}

// ---- the paths -------------------------------------------------------------------------------------------

// The float thresholds: e^88.72 and cosh 89.42 reach FLT_MAX, e^-103.97 half the least subnormal; the double
// ones 709.78, 710.48 and -745.13. Powers x^s reach MAX at x = MAX^(1/s), and vanish below (2^-1075)^(1/s).
const std::vector<Path>
    paths =
        {
            // Real functions of one argument.
            {"Exp", real, End::overflow, 0, 80, 100, 700, 720,
             [](double t, bool) {
                 return Args{{t}, {}};
             }},
            {"Exp", real, End::vanishing, 0, 100, 120, 740, 800,
             [](double t, bool) {
                 return Args{{-t}, {}};
             }},
            {"Expm1", real, End::overflow, 0, 80, 100, 700, 720,
             [](double t, bool) {
                 return Args{{t}, {}};
             }},
            {"Sinh", real, End::overflow, 0, 80, 100, 700, 720,
             [](double t, bool) {
                 return Args{{t}, {}};
             }},
            {"Sinh", real, End::overflow, 0, 80, 100, 700, 720,
             [](double t, bool) {
                 return Args{{-t}, {}};
             }},
            {"Cosh", real, End::overflow, 0, 80, 100, 700, 720,
             [](double t, bool) {
                 return Args{{t}, {}};
             }},
            {"Cosh", real, End::overflow, 0, 80, 100, 700, 720,
             [](double t, bool) {
                 return Args{{-t}, {}};
             }},
            {"Erfc", real, End::vanishing, 0, 9, 12, 26, 30,
             [](double t, bool) {
                 return Args{{t}, {}};
             }},
            {"CdfNorm", real, End::vanishing, 0, 13, 16, 37, 41,
             [](double t, bool) {
                 return Args{{-t}, {}};
             }},
            {"Pow3o2", real, End::overflow, 0, 0x1p80, 0x1p86, 0x1p680, 0x1p684,
             [](double t, bool) {
                 return Args{{t}, {}};
             }},
            {"Pow3o2", real, End::vanishing, 0, 0x1p-149, 0x1p-90, 0x1p-1074, 0x1p-700,
             [](double t, bool) {
                 return Args{{t}, {}};
             }},
            {"Sqr", real, End::overflow, 0, 0x1p60, 0x1p66, 0x1p508, 0x1p514,
             [](double t, bool) {
                 return Args{{t}, {}};
             }},
            {"Sqr", real, End::vanishing, 0, 0x1p-90, 0x1p-70, 0x1p-560, 0x1p-530,
             [](double t, bool) {
                 return Args{{-t}, {}};
             }},
            {"Inv", real, End::overflow, 0, 0x1p-129, 0x1p-127, 0x1p-1025, 0x1p-1023,
             [](double t, bool) {
                 return Args{{-t}, {}};
             }},
            // Real functions of two arguments, and powers with a scalar exponent.
            {"Pow", real, End::overflow, 0, 0x1p20, 0x1p30, 0x1p200, 0x1p210,
             [](double t, bool) {
                 return Args{{t}, {5}};
             }},
            {"Pow", real, End::overflow, 0, 0x1p20, 0x1p30, 0x1p200, 0x1p210,
             [](double t, bool) {
                 return Args{{-t}, {5}};
             }},
            {"Pow", real, End::overflow, 0, 32, 64, 0x1p40, 0x1p50,
             [](double t, bool) {
                 return Args{{t}, {23}};
             }},
            {"Pow", real, End::overflow, 0, 0x1p80, 0x1p90, 0x1p680, 0x1p690,
             [](double t, bool) {
                 return Args{{t}, {1.5}};
             }},
            {"Pow", real, End::overflow, 0, 200, 240, 1700, 1800,
             [](double t, bool) {
                 return Args{{1.5}, {t}};
             }},
            {"Pow", real, End::vanishing, 0, 0x1p-40, 0x1p-28, 0x1p-300, 0x1p-200,
             [](double t, bool) {
                 return Args{{-t}, {5}};
             }},
            {"Pow", real, End::vanishing, 0, 140, 160, 1060, 1100,
             [](double t, bool) {
                 return Args{{2}, {-t}};
             }},
            {"Pow", real, End::vanishing, 0, 0x1p-110, 0x1p-90, 0x1p-760, 0x1p-700,
             [](double t, bool) {
                 return Args{{t}, {1.5}};
             }},
            {"Powx", real, End::overflow, 0, 0x1p20, 0x1p30, 0x1p200, 0x1p210,
             [](double t, bool) {
                 return Args{{-t}, {5}};
             }},
            {"Powx", real, End::overflow, 0, 0x1p50, 0x1p70, 0x1p400, 0x1p520,
             [](double t, bool) {
                 return Args{{t}, {2}};
             }},
            {"Powx", real, End::overflow, 0, 0x1p30, 0x1p50, 0x1p300, 0x1p400,
             [](double t, bool) {
                 return Args{{t}, {3}};
             }},
            {"Powx", real, End::overflow, 0, 0x1p40, 0x1p60, 0x1p400, 0x1p420,
             [](double t, bool) {
                 return Args{{t}, {2.5}};
             }},
            {"Powx", real, End::vanishing, 0, 0x1p-40, 0x1p-28, 0x1p-300, 0x1p-200,
             [](double t, bool) {
                 return Args{{t}, {5}};
             }},
            {"Powx", real, End::vanishing, 0, 0x1p40, 0x1p80, 0x1p300, 0x1p400,
             [](double t, bool) {
                 return Args{{-t}, {-3}};
             }},
            {"Hypot", real, End::overflow, 0, 0x1p90, 0x1p127, 0x1p960, 0x1p1023,
             [](double t, bool s) {
                 return Args{{largest(s)}, {t}};
             }},
            {"Hypot", real, End::overflow, 0, 0x1p126, 0x1.fffffep127, 0x1p1022, 0x1.fffffffffffffp1023,
             [](double t, bool) {
                 return Args{{-t}, {t}};
             }},
            {"Mul", real, End::overflow, 0, 0x1p127, 0x1.fffffep127, 0x1p1023, 0x1.fffffffffffffp1023,
             [](double t, bool) {
                 return Args{{t}, {-1.25}};
             }},
            {"Mul", real, End::vanishing, 0, 0x1p-60, 0x1p-40, 0x1p-520, 0x1p-460,
             [](double t, bool s) { return Args{{t}, {s ? 0x1p-100 : 0x1p-600}}; }},
            {"Div", real, End::overflow, 0, 0x1p127, 0x1.fffffep127, 0x1p1023, 0x1.fffffffffffffp1023,
             [](double t, bool) {
                 return Args{{t}, {0.8}};
             }},
            {"Div", real, End::vanishing, 0, 0x1p-60, 0x1p-40, 0x1p-520, 0x1p-460,
             [](double t, bool s) { return Args{{-t}, {s ? 0x1p100 : 0x1p600}}; }},
            {"Add", real, End::overflow, 0, 0x1p90, 0x1p110, 0x1p960, 0x1p980,
             [](double t, bool s) { return Args{{largest(s)}, {t}}; }},
            {"Sub", real, End::overflow, 0, 0x1p90, 0x1p110, 0x1p960, 0x1p980,
             [](double t, bool s) { return Args{{-largest(s)}, {t}}; }},
            {"Atan2", real, End::vanishing, 0, 0x1p40, 0x1p60, 0x1p400, 0x1p600,
             [](double t, bool s) { return Args{{s ? -0x1p-100 : -0x1p-600}, {t}}; }},
            {"Atan2", real, End::vanishing, 0, 0x1p40, 0x1p60, 0x1p400, 0x1p600,
             [](double t, bool s) { return Args{{s ? 0x1p-100 : 0x1p-600}, {t}}; }},

            // Complex arithmetic, in both formats.
            {"Mul", c32 | c64, End::overflow, 0, 0x1p127, 0x1.fffffep127, 0x1p1023, 0x1.fffffffffffffp1023,
             [](double t, bool) {
                 return Args{{t, 1}, {1.25, 1}};
             }},
            {"Mul", c32 | c64, End::overflow, 0, 0x1p127, 0x1.fffffep127, 0x1p1023, 0x1.fffffffffffffp1023,
             [](double t, bool) {
                 return Args{{t, 1}, {1.5, 1}};
             }},
            {"Mul", c32 | c64, End::vanishing, 1, 0x1p-60, 0x1p-40, 0x1p-520, 0x1p-460,
             [](double t, bool s) { return Args{{1, t}, {s ? 0x1p-100 : 0x1p-600, 0}}; }},
            {"MulByConj", c32 | c64, End::overflow, 1, 0x1p127, 0x1.fffffep127, 0x1p1023, 0x1.fffffffffffffp1023,
             [](double t, bool) {
                 return Args{{1, t}, {1.25, 1}};
             }},
            {"MulByConj", c32 | c64, End::vanishing, 0, 0x1p-60, 0x1p-40, 0x1p-520, 0x1p-460,
             [](double t, bool s) { return Args{{-t, 1}, {s ? 0x1p-100 : 0x1p-600, 0}}; }},
            {"Div", c32 | c64, End::overflow, 0, 0x1p127, 0x1.fffffep127, 0x1p1023, 0x1.fffffffffffffp1023,
             [](double t, bool) {
                 return Args{{t, 1}, {0.8, 0}};
             }},
            {"Div", c32 | c64, End::vanishing, 1, 0x1p-60, 0x1p-40, 0x1p-520, 0x1p-460,
             [](double t, bool s) { return Args{{1, -t}, {s ? 0x1p100 : 0x1p600, 0}}; }},
            {"Add", c32 | c64, End::overflow, 1, 0x1p90, 0x1p110, 0x1p960, 0x1p980,
             [](double t, bool s) { return Args{{1, -largest(s)}, {1, -t}}; }},
            {"Sub", c32 | c64, End::overflow, 0, 0x1p90, 0x1p110, 0x1p960, 0x1p980,
             [](double t, bool s) { return Args{{largest(s), 1}, {-t, 1}}; }},
            {"Abs", c32 | c64, End::overflow, 0, 0x1p90, 0x1p127, 0x1p960, 0x1p1023,
             [](double t, bool s) { return Args{{-t, -largest(s)}, {}}; }},
            {"Arg", c32 | c64, End::vanishing, 0, 2, 0x1p30, 2, 0x1p30,
             [](double t, bool s) { return Args{{t, s ? 0x1p-149 : 0x1p-1074}, {}}; }},
            {"Arg", c32 | c64, End::vanishing, 0, 0x1p30, 0x1p50, 0x1p60, 0x1p90,
             [](double t, bool s) { return Args{{t, s ? -0x1p-110 : -0x1p-1000}, {}}; }},
            {"Sqrt", c32 | c64, End::vanishing, 1, 1, 0x1p60, 1, 0x1p60,
             [](double t, bool s) { return Args{{t, s ? 0x1p-149 : 0x1p-1074}, {}}; }},

            // Float complex functions: a part beside an end where its formula is e^x cos y, x y, y / x^2, ...
            {"Exp", c32, End::overflow, 0, 80, 100, 0, 0, [](double t, bool) { return Args{{t, 0x1p-12}, {}}; }},
            {"Exp", c32, End::vanishing, 0, 100, 120, 0, 0, [](double t, bool) { return Args{{-t, 1}, {}}; }},
            {"Sinh", c32, End::overflow, 0, 80, 100, 0, 0, [](double t, bool) { return Args{{-t, 0x1p-12}, {}}; }},
            {"Sinh", c32, End::vanishing, 0, 0x1p-149, 0x1p-110, 0, 0,
             [](double t, bool) { return Args{{t, 0x1.921fb6p+0}, {}}; }},
            {"Cosh", c32, End::overflow, 0, 80, 100, 0, 0, [](double t, bool) { return Args{{t, 0x1p-12}, {}}; }},
            {"Cosh", c32, End::vanishing, 1, 0x1p-60, 0x1p-30, 0, 0,
             [](double t, bool) { return Args{{0x1p-100, t}, {}}; }},
            {"Sin", c32, End::overflow, 0, 80, 100, 0, 0, [](double t, bool) { return Args{{0x1.921fb6p+0, t}, {}}; }},
            {"Sin", c32, End::vanishing, 1, 0x1p-149, 0x1p-110, 0, 0,
             [](double t, bool) { return Args{{0x1.921fb6p+0, t}, {}}; }},
            {"Cos", c32, End::overflow, 0, 80, 100, 0, 0, [](double t, bool) { return Args{{0x1p-12, -t}, {}}; }},
            {"Cos", c32, End::vanishing, 1, 0x1p-149, 0x1p-120, 0, 0,
             [](double t, bool) { return Args{{t, 0x1p-10}, {}}; }},
            {"Tan", c32, End::vanishing, 0, 40, 60, 0, 0, [](double t, bool) { return Args{{1, t}, {}}; }},
            {"Tanh", c32, End::vanishing, 1, 40, 60, 0, 0, [](double t, bool) { return Args{{-t, 1}, {}}; }},
            {"Ln", c32, End::vanishing, 0, 0x1p-90, 0x1p-70, 0, 0, [](double t, bool) { return Args{{1, t}, {}}; }},
            {"Log10", c32, End::vanishing, 0, 0x1p-90, 0x1p-70, 0, 0, [](double t, bool) { return Args{{-1, t}, {}}; }},
            {"Asin", c32, End::vanishing, 0, 0x1p-149, 0x1p-120, 0, 0,
             [](double t, bool) { return Args{{t, 0x1p20}, {}}; }},
            {"Acos", c32, End::vanishing, 0, 0x1p-149, 0x1p-120, 0, 0,
             [](double t, bool) { return Args{{0x1p20, t}, {}}; }},
            {"Atan", c32, End::vanishing, 1, 0x1p-149, 0x1p-100, 0, 0,
             [](double t, bool) { return Args{{0x1p20, t}, {}}; }},
            {"Asinh", c32, End::vanishing, 1, 0x1p-149, 0x1p-120, 0, 0,
             [](double t, bool) { return Args{{0x1p20, -t}, {}}; }},
            {"Acosh", c32, End::vanishing, 1, 0x1p-149, 0x1p-120, 0, 0,
             [](double t, bool) { return Args{{0x1p20, t}, {}}; }},
            {"Atanh", c32, End::vanishing, 0, 0x1p-149, 0x1p-100, 0, 0,
             [](double t, bool) { return Args{{t, 0x1p20}, {}}; }},
            {"Pow", c32, End::overflow, 0, 0x1p20, 0x1p30, 0, 0, [](double t, bool) { return Args{{t, 0}, {5, 0}}; }},
            {"Pow", c32, End::vanishing, 0, 0x1p-40, 0x1p-28, 0, 0,
             [](double t, bool) { return Args{{t, 0}, {5, 0}}; }},
            {"Powx", c32, End::overflow, 0, 0x1p20, 0x1p30, 0, 0, [](double t, bool) { return Args{{-t, 0}, {5, 0}}; }},
            {"Powx", c32, End::vanishing, 0, 0x1p-40, 0x1p-28, 0, 0,
             [](double t, bool) { return Args{{t, 0}, {5, 0}}; }},
};

// Exports whose ends the header leaves to the hardware or to the products of a plain formula.
struct Kept {
    const char* name;
    double scalar;  // Powx: the scalar it is kept for; 0 for every path
};
const std::vector<Kept> kept = {
    // The estimates alone, and the EP sum of squares: extreme operands are the hardware's.
    {"zeqsDiv_32f_A11", 0},
    {"zeqsInv_32f_A11", 0},
    {"zeqsHypot_32f_A11", 0},
    {"zeqsAbs_32fc_A11", 0},
    // The plain formula: its products and |b|^2 overflow and vanish in the caller's direction.
    {"zeqsMul_32fc_A11", 0},
    {"zeqsMul_64fc_A26", 0},
    {"zeqsMulByConj_32fc_A11", 0},
    {"zeqsMulByConj_64fc_A26", 0},
    {"zeqsDiv_32fc_A11", 0},
    {"zeqsDiv_64fc_A26", 0},
    // x^3 and x^4 multiplied out, with the ends of three or four IEEE products.
    {"zeqsPowx_64f_A50", 3},
    {"zeqsPowx_64f_A26", 3},
    {"zeqsPowx_32f_A11", 3},
};
bool is_kept(const Export& e, const Args& x) {
    for (const Kept& k : kept)
        if (e.name == k.name && (k.scalar == 0 || (e.shape == rig::Shape::with_scalar && x.b[0] == k.scalar)))
            return true;
    return false;
}

unsigned format_of(Elem e) {
    return e == Elem::r32 ? r32 : e == Elem::r64 ? r64 : e == Elem::c32 ? c32 : c64;
}
bool single_in(const Export& e) {
    return e.in == Elem::r32 || e.in == Elem::c32;
}
bool single_out(const Export& e) {
    return e.out == Elem::r32 || e.out == Elem::c32;
}
bool complex_out(const Export& e) {
    return e.out == Elem::c32 || e.out == Elem::c64;
}
bool matches(const Path& p, const Export& e) {
    return (p.formats & format_of(e.in)) && e.family.substr(1) == p.family;
}

// The exact parts of the result, from the catalogue's quad references.
std::vector<Q> exact(const Export& e, const Args& x) {
    if (const rig::Row* row = rig::find_row(e.name)) {
        const Q a = x.a[0];
        return {row->reference2 ? row->reference2(a, x.b[0]) : row->reference(a)};
    }
    const rig::ComplexRow& c = rig::find_complex_row(e.name);
    const rig::Quad a = rig::quad({x.a[0], x.a[1]});
    const rig::Quad b = x.b.empty() ? rig::Quad{} : rig::quad({x.b[0], x.b.size() > 1 ? x.b[1] : 0});
    if (c.real_reference) return {c.real_reference(a)};
    const rig::Quad z = c.reference(a, b);
    return {crealq(z), cimagq(z)};
}

// The path's arguments at t, rounded to the argument format.
Args at(const Path& p, const Export& e, double t) {
    Args x = p.args(t, single_out(e));
    if (single_in(e))
        for (auto* v : {&x.a, &x.b})
            for (double& d : *v) d = double(float(d));
    return x;
}

// The arguments where the followed part's exact value lies on either side of each target, found by
// bisection over the arguments t of the path's range in the argument format.
std::vector<Args> search(const Path& p, const Export& e, const std::vector<Q>& targets) {
    const bool single = single_in(e);
    const auto value = [&](double t) {
        const std::vector<Q> v = exact(e, at(p, e, t));
        return fabsq(v[std::min<std::size_t>(p.part, v.size() - 1)]);
    };
    // t as an ordered integer: the bits of a positive float or double.
    const auto to_t = [&](std::uint64_t k) {
        return single ? double(rig::from_bits<float>(std::uint32_t(k))) : rig::from_bits<double>(k);
    };
    const double lo = single ? p.lo32 : p.lo64, hi = single ? p.hi32 : p.hi64;
    const std::uint64_t klo = single ? rig::bits(float(lo)) : rig::bits(lo);
    const std::uint64_t khi = single ? rig::bits(float(hi)) : rig::bits(hi);
    const bool rising = value(hi) > value(lo);
    std::vector<Args> found;
    for (const Q target : targets) {
        // Invariant: the value at l is on the near side of the target (below it, for a rising path).
        std::uint64_t l = klo, h = khi;
        const auto below = [&](std::uint64_t k) { return (value(to_t(k)) <= target) == rising; };
        if (!below(l) || below(h)) continue;
        while (h - l > 1) {
            const std::uint64_t m = l + (h - l) / 2;
            (below(m) ? l : h) = m;
        }
        for (const std::uint64_t k : {l - 1, l, h, h + 1}) found.push_back(at(p, e, to_t(k)));
    }
    return found;
}

// Whether the mode's direction rounds a value of that sign away from zero.
bool rounds_away(const rig::Mode& m, bool negative) {
    const std::uint32_t d = m.mxcsr & rig::round_zero;
    return (d == rig::round_up && !negative) || (d == rig::round_down && negative);
}
bool to_nearest(const rig::Mode& m) {
    return (m.mxcsr & rig::round_zero) == 0;
}

rig::Outcome call(const Export& e, const Args& x, std::uint32_t mxcsr, int copies) {
    const auto list = [](const std::vector<double>& p, const auto& f) {
        return p.size() == 2 ? f({p[0], p[1]}) : p.size() == 1 ? f({p[0]}) : f({});
    };
    return list(x.a, [&](std::initializer_list<double> a) {
        return list(x.b, [&](std::initializer_list<double> b) { return rig::call_one(e, a, b, mxcsr, copies); });
    });
}

std::vector<double> parts(const Export& e, const rig::Outcome& o) {
    if (complex_out(e)) return {o.first[0], o.first[1]};
    return {o.first[0]};
}

bool subnormal(double v, bool single) {
    return v != 0 && std::fabs(v) < (single ? double(FLT_MIN) : DBL_MIN);
}

std::string describe(const Export& e, const Args& x) {
    std::string s = e.name + "(";
    const auto show = [&](const std::vector<double>& p) {
        for (std::size_t k = 0; k < p.size(); ++k)
            s += (k ? " + i " : "") + (single_in(e) ? rig::hex(float(p[k])) : rig::hex(p[k]));
    };
    show(x.a);
    if (!x.b.empty()) {
        s += ", ";
        show(x.b);
    }
    return s + ")";
}

std::string show(const Export& e, double v) {
    return single_out(e) ? rig::hex(float(v)) : rig::hex(v);
}

// The error of the method before its last rounding, in ulps of the end value: within it of MAX either
// value may come; beyond it the exact value decides alone. High and low accuracy: what the export's
// results err by at the path's arguments below MAX, beyond the last rounding's own half ulp (to nearest)
// or ulp (directed); enhanced performance: its correct bits. The complex powers count their error
// relative to 1 + |b ln a|.
double own_error(const Export& e, const Args& x, double measured) {
    const rig::ComplexRow* c = rig::find_row(e.name) ? nullptr : &rig::find_complex_row(e.name);
    const double digits = single_out(e) ? 24 : 53;
    if (c && c->metric == rig::Metric::power) {
        const double b = std::hypot(x.b[0], x.b.size() > 1 ? x.b[1] : 0);
        const double ln_a = std::log(std::hypot(x.a[0], x.a[1]));
        return c->limit * (1 + std::fabs(b * ln_a));
    }
    if (e.slot == 2) return std::ldexp(1.0, int(digits) - (single_out(e) ? 11 : 26));
    // The processor's reciprocal estimate and a Newton step: within twice the level's bound, whatever the
    // processor.
    if (e.name == "zeqsDiv_32f_A21" || e.name == "zeqsInv_32f_A21") return 2 * rig::ulp_limit<float>(rig::Level::la);
    return std::max(1.0 / 64, measured);
}

double ulp_limit_of(const Export& e) {
    const rig::Level level = e.slot == 0 ? rig::Level::la : e.slot == 1 ? rig::Level::ha : rig::Level::ep;
    return single_out(e) ? rig::ulp_limit<float>(level) : rig::ulp_limit<double>(level);
}

class Ends : public testing::TestWithParam<Export> {};

// The exports that some path reaches, those kept on every path left out. The double complex functions
// computed in extended precision have no paths here: the element loop narrows their parts to nearest,
// which is mended separately.
std::vector<Export> exports_at_ends() {
    std::vector<Export> list;
    for (const Export& e : rig::exports()) {
        bool whole = false;  // kept on every path
        for (const Kept& k : kept) whole = whole || (e.name == k.name && k.scalar == 0);
        if (whole) continue;
        for (const Path& p : paths)
            if (matches(p, e)) {
                list.push_back(e);
                break;
            }
    }
    return list;
}

INSTANTIATE_TEST_SUITE_P(Exports, Ends, testing::ValuesIn(exports_at_ends()),
                         [](const testing::TestParamInfo<Export>& info) { return info.param.name; });

TEST_P(Ends, EachEndTakesTheValueOfTheDirection) {
    const Export& e = GetParam();
    const bool single = single_out(e);
    const Q max = single ? Q(FLT_MAX) : Q(DBL_MAX);
    const Q ulp = scalbnq(1, single ? 104 : 971);  // of MAX
    const Q least = single ? Q(0x1p-149) : Q(0x1p-1074);
    std::vector<std::string> failures;
    int judged = 0, within = 0, beyond = 0, vanishing = 0;  // judged parts, by where they lie
    for (const Path& p : paths) {
        if (!matches(p, e)) continue;
        std::vector<Q> targets;
        if (p.end == End::overflow)
            for (const double f : {-4.0, -1.0, -0.25, 0.03, 0.1, 0.25, 0.4, 0.47, 0.53, 0.75, 2.0, 8.0, 0x1p20, 0x1p40})
                targets.push_back(max + f * ulp);
        else
            for (const double f : {0.49, 0.4, 0.25, 0.1, 0x1p-10, 0x1p-30}) targets.push_back(f * least);
        const std::vector<Args> points = search(p, e, targets);
        // The method's error at the end: its finite results in every environment at the exact values
        // below MAX.
        double measured = 0;
        for (const Args& x : points) {
            if (is_kept(e, x) || p.end != End::overflow) continue;
            const std::vector<Q> v = exact(e, x);
            for (const rig::Mode& m : rig::modes()) {
                const std::vector<double> r = parts(e, call(e, x, m.mxcsr, 1));
                const double last = (m.mxcsr & rig::round_zero) ? 1 : 0.5;
                for (std::size_t k = 0; k < v.size(); ++k)
                    if (fabsq(v[k]) <= max && std::isfinite(r[k]))
                        measured = std::max(
                            measured, (single ? rig::ulp_error(float(r[k]), v[k]) : rig::ulp_error(r[k], v[k])) - last);
            }
        }
        for (const Args& x : points) {
            if (is_kept(e, x)) continue;
            const std::vector<Q> v = exact(e, x);
            const double slack = own_error(e, x, measured);
            bool subnormal_argument = false;
            for (const auto* s : {&x.a, &x.b})
                for (const double d : *s) subnormal_argument = subnormal_argument || subnormal(d, single_in(e));
            for (const int copies : {1, 19}) {
                const rig::Outcome nearest = call(e, x, rig::mxcsr_default, copies);
                for (const rig::Mode& m : rig::modes()) {
                    if ((m.mxcsr & rig::denormals_are_zero) && subnormal_argument) continue;
                    const rig::Outcome o = call(e, x, m.mxcsr, copies);
                    const std::vector<double> r = parts(e, o);
                    std::string wrong;
                    for (std::size_t k = 0; k < v.size(); ++k) {
                        const bool negative = v[k] < 0;
                        const double got = r[k];
                        const Q size = fabsq(v[k]);
                        const double big = negative ? -double(max) : double(max);
                        const double inf = negative ? -INFINITY : INFINITY;
                        const double tiny = negative ? -double(least) : double(least);
                        std::string want;
                        if (size > max - 8 * ulp && !isinfq(v[k])) {
                            // Beyond MAX by d ulps, or below it.
                            const double d = double((size - max) / ulp);
                            within += d > slack && d < 0.5 - slack;
                            beyond += d > 0.5 + slack;
                            if (d < -slack) {
                                if (!std::isfinite(got)) want = "a finite number";
                            } else if (d > slack) {
                                const bool infinite = rounds_away(m, negative) || (to_nearest(m) && d > 0.5 + slack);
                                const bool largest =
                                    (!rounds_away(m, negative) && !to_nearest(m)) || (to_nearest(m) && d < 0.5 - slack);
                                if (infinite && !rig::same(got, inf)) want = show(e, inf);
                                // Rounded toward MAX: the largest number, or at low accuracy a finite
                                // number of its sign within twice the level's bound of it.
                                const double short_of = std::isfinite(got) && std::signbit(got) == negative
                                                            ? double((max - fabsq(Q(got))) / ulp)
                                                            : INFINITY;
                                const double allowed = e.slot == 0 ? 2 * ulp_limit_of(e) : 0;
                                if (largest && short_of > allowed) want = show(e, big);
                            }
                        } else if (size != 0 && size < least / 2) {
                            // Below half the least subnormal: never zero rounding away, never more than
                            // the least subnormal, never of the other sign.
                            const bool flushing = (m.mxcsr & rig::flush_to_zero) != 0;
                            ++vanishing;
                            if (rounds_away(m, negative) && !rig::same(got, tiny))
                                want = show(e, tiny);
                            else if (!(got == 0 && (flushing || std::signbit(got) == negative)) &&
                                     !rig::same(got, tiny))
                                want = "zero of its sign or " + show(e, tiny);
                        } else {
                            continue;
                        }
                        ++judged;
                        if (!want.empty()) wrong += " part " + std::to_string(k) + " " + show(e, got) + " want " + want;
                    }
                    if (o.status != nearest.status)
                        wrong += " status " + std::to_string(o.status) + " want " + std::to_string(nearest.status);
                    if (!wrong.empty())
                        failures.push_back(describe(e, x) + " " + m.name + " x" + std::to_string(copies) + ":" + wrong);
                }
            }
        }
    }
    std::printf("%-24s %5d parts judged: %4d within half an ulp beyond MAX, %4d farther, %4d vanishing\n",
                e.name.c_str(), judged, within, beyond, vanishing);
    EXPECT_GT(judged, 0) << "no argument found at an end";
    std::string shown;
    for (std::size_t k = 0; k < failures.size() && k < 8; ++k) shown += "\n  " + failures[k];
    EXPECT_TRUE(failures.empty()) << failures.size() << " cases, among them:" << shown;
}

}  // namespace
