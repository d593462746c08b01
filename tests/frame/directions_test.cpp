// Two promises of the rounding directions, checked on every export:
//   - an overflowing result or part is what IEEE arithmetic gives in the caller's direction: an infinity
//     rounding to nearest and away from zero, the largest finite number of its sign rounding toward zero or
//     against its sign; the status is the round-to-nearest one. Swept over a broad set of arguments (zeros,
//     subnormals, the ends of both ranges, the thresholds of overflow, and pairs of them): a part overflows
//     where round-to-nearest gives an infinity from finite arguments and the mathematics is finite, that is
//     where the quad reference's value lies beyond the range or its own computation overflowed. Poles (an
//     exact infinity: status 18, or the reference's division by zero) are left out;
//   - an exact result stays exact: at arguments where the mathematics gives a representable value (x^1,
//     sqrt(4^k), cbrt(-27), hypot(x, 0), ln 1, cos 0, ...) and round-to-nearest gives it, every other
//     environment gives the same bits and status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <sstream>
#include <tuple>

#include "tests/rig/catalogue.h"
#include "tests/rig/environment.h"

namespace {

using rig::Elem;
using rig::Export;
using rig::Shape;

bool single(Elem e) {
    return e == Elem::r32 || e == Elem::c32;
}
bool complex(Elem e) {
    return e == Elem::c32 || e == Elem::c64;
}

// One element of each source: its parts (one or two); `b` is empty for one source.
struct Args {
    std::vector<double> a, b;
};

// Part values, with their negatives, in the part format of the export (a double beyond the float range
// becomes an infinity, which the sweep passes over).
std::vector<double> part_values(bool single_part, bool few) {
    const std::vector<double> tiny = {0.0, 0x1p-1074, 0x1p-1060, 0x1p-1022, 1e-300, 0x1p-149, 1e-40, 0x1p-126, 1e-30};
    const std::vector<double> ordinary = {1e-10, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 8.0, 10.0, 27.0};
    // Where e^x, sinh x and cosh x overflow the float, double and extended ranges.
    const std::vector<double> thresholds = {88.75, 89.5, 100.0, 709.75, 710.5, 1000.0, 11357.25};
    // Odd and even integral powers, the square roots of both ranges' ends, both ranges' ends.
    const std::vector<double> huge = {16777215, 0x1p53, 1e20,  1e30,  1e38,     FLT_MAX,
                                      1e100,    1e154,  1e200, 1e300, 0x1p1023, DBL_MAX};
    // For complex pairs, whose four parts multiply the count.
    const std::vector<double> narrow = {0.0, 1e-300, 1e-40, 0.75, 1.0, 2.0, 1e20, 1e38, 1e154, FLT_MAX, DBL_MAX};
    std::vector<double> v;
    const auto add = [&](double x) {
        const double y = single_part ? double(float(x)) : x;
        for (const double w : v)
            if (rig::same(w, y)) return;
        v.push_back(y);
    };
    const auto groups = few ? std::vector{&narrow} : std::vector{&tiny, &ordinary, &thresholds, &huge};
    for (const auto* g : groups)
        for (const double x : *g) {
            add(x);
            add(-x);
        }
    return v;
}

// Every argument of the sweep for an export: each value, or each pair of values, as the shape asks.
std::vector<Args> arguments(const Export& e) {
    const bool pairs = e.shape == Shape::two_sources || e.shape == Shape::with_scalar;
    const bool cplx = complex(e.in);
    const std::vector<double> v = part_values(single(e.in), cplx && pairs);
    std::vector<std::vector<double>> elements;
    for (const double x : v) {
        if (!cplx) {
            elements.push_back({x});
            continue;
        }
        for (const double y : v) elements.push_back({x, y});
    }
    std::vector<Args> list;
    for (const auto& a : elements) {
        if (!pairs) {
            list.push_back({a, {}});
            continue;
        }
        for (const auto& b : elements) list.push_back({a, b});
    }
    return list;
}

rig::Outcome call(const Export& e, const Args& x, std::uint32_t mxcsr) {
    const auto list = [](const std::vector<double>& p, const auto& f) {
        return p.size() == 2 ? f({p[0], p[1]}) : p.size() == 1 ? f({p[0]}) : f({});
    };
    return list(x.a, [&](std::initializer_list<double> a) {
        return list(x.b, [&](std::initializer_list<double> b) { return rig::call_one(e, a, b, mxcsr); });
    });
}

// The parts of a result: the first destination's (one or two), then the second destination's.
std::vector<double> parts(const Export& e, const rig::Outcome& o) {
    if (complex(e.out)) return {o.first[0], o.first[1]};
    if (e.shape == Shape::two_destinations) return {o.first[0], o.second[0]};
    return {o.first[0]};
}

// The reference's parts, and whether its own computation overflowed or divided by zero.
struct Reference {
    std::vector<__float128> v;
    bool overflow = false, pole = false;
};

Reference reference(const Export& e, const Args& x) {
    Reference r;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (const rig::Row* row = rig::find_row(e.name)) {
        const __float128 a = x.a[0];
        if (row->reference2) {
            r.v = {row->reference2(a, x.b[0])};
        } else if (row->complex_result || row->second_reference) {
            r.v = {row->reference(a), row->second_reference(a)};
        } else {
            r.v = {row->reference(a)};
        }
    } else {
        const rig::ComplexRow& c = rig::find_complex_row(e.name);
        const rig::Quad a = rig::quad({x.a[0], x.a[1]});
        const rig::Quad b = x.b.empty() ? rig::Quad{} : rig::quad({x.b[0], x.b[1]});
        if (c.real_reference) {
            r.v = {c.real_reference(a)};
        } else {
            const rig::Quad z = c.reference(a, b);
            r.v = {crealq(z), cimagq(z)};
        }
    }
    r.overflow = std::fetestexcept(FE_OVERFLOW);
    r.pole = std::fetestexcept(FE_DIVBYZERO);
    std::feclearexcept(FE_ALL_EXCEPT);
    return r;
}

bool finite(const Args& x) {
    for (const auto* p : {&x.a, &x.b})
        for (const double v : *p)
            if (!std::isfinite(v)) return false;
    return true;
}

bool subnormal(double v, bool single_part) {
    return v != 0 && std::fabs(v) < (single_part ? double(FLT_MIN) : DBL_MIN);
}

// Flush-to-zero and denormals-are-zero may change a subnormal argument or result: those cases are the
// concern of other tests.
bool flushes(const rig::Mode& m) {
    return (m.mxcsr & (rig::flush_to_zero | rig::denormals_are_zero)) != 0;
}
bool touches_subnormals(const Export& e, const Args& x, const std::vector<double>& result) {
    for (const auto* p : {&x.a, &x.b})
        for (const double v : *p)
            if (subnormal(v, single(e.in))) return true;
    for (const double v : result)
        if (subnormal(v, single(e.out))) return true;
    return false;
}

std::string describe(const Export& e, const Args& x) {
    std::ostringstream s;
    s << e.name << "(";
    const auto element = [&](const std::vector<double>& p) {
        for (std::size_t k = 0; k < p.size(); ++k)
            s << (k ? " + i " : "") << (single(e.in) ? rig::hex(float(p[k])) : rig::hex(p[k]));
    };
    element(x.a);
    if (!x.b.empty()) {
        s << ", ";
        element(x.b);
    }
    s << ")";
    return s.str();
}

std::string show(const Export& e, double v) {
    return single(e.out) ? rig::hex(float(v)) : rig::hex(v);
}

// The value IEEE gives an overflowing result of that sign in the mode's direction.
double overflow_value(const rig::Mode& m, bool negative, bool single_part) {
    const double largest = single_part ? double(FLT_MAX) : DBL_MAX;
    const std::uint32_t direction = m.mxcsr & rig::round_zero;
    const bool to_largest = direction == rig::round_zero || (direction == rig::round_down && !negative) ||
                            (direction == rig::round_up && negative);
    const double magnitude = to_largest ? largest : INFINITY;
    return negative ? -magnitude : magnitude;
}

// Failures of one export, the first few shown in full.
struct Failures {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    ~Failures() {
        if (lines.empty()) return;
        std::string shown;
        for (std::size_t k = 0; k < lines.size() && k < 6; ++k) shown += "\n  " + lines[k];
        ADD_FAILURE() << lines.size() << " cases, among them:" << shown;
    }
};

// Exports left out of a check, by export or family name, with the reason. "mended separately": another
// change mends the fault, and the entry goes when it is in. "to mend": a fault of the export's own method,
// not yet mended. "kept": what the export's note says it does.
struct LeftOut {
    std::vector<std::string> names;
    const char* why;
};
const std::vector<LeftOut> overflow_left_out = {
    // The estimate alone: a subnormal divisor gives an infinity.
    {{"zeqsDiv_32f_A11", "zeqsInv_32f_A11"}, "kept"},
    // The plain formula, whose products and |b|^2 overflow and underflow in the caller's direction.
    {{"zeqsMul_32fc_A11", "zeqsMul_64fc_A26", "zeqsMulByConj_32fc_A11", "zeqsMulByConj_64fc_A26", "zeqsDiv_32fc_A11",
      "zeqsDiv_64fc_A26"},
     "kept"},
};
const std::vector<LeftOut> exact_left_out = {
    // Pow(x, 1), Pow(x, 2), Pow(x, 0.5) and their like are not exact in the directed modes.
    {{"cPow", "zPow", "cPowx", "zPowx"}, "to mend"},
    // The estimate and one Newton step make 1/1 the float below 1: x/1 rounding down is x less an ulp.
    {{"zeqsDiv_32f_A21"}, "kept"},
};
const char* left_out(const std::vector<LeftOut>& list, const Export& e) {
    for (const LeftOut& l : list)
        for (const std::string& n : l.names)
            if (n == e.name || n == e.family) return l.why;
    return nullptr;
}

bool signs_of_its_own(const Export& e) {
    const std::string f = e.family.substr(1);
    return complex(e.in) && (f == "Pow" || f == "Powx");
}
// A complex power's angle, the imaginary part of w ln z, comes from rounded logarithms. Beyond 2^50 the
// rounding leaves nothing of it, and the parts' signs and sizes are noise in every direction (round-to-nearest
// too): such cases are not judged. Within a rounding of a multiple of pi/2 only the signs are noise: a part
// is then judged by the magnitude that the direction gives the sign the call chose.
bool angle_lost(const Export& e, const Args& x) {
    if (!signs_of_its_own(e)) return false;
    const __float128 log_modulus = logq(hypotq(x.a[0], x.a[1])), argument = atan2q(x.a[1], x.a[0]);
    return fabsq(x.b[0] * argument) + fabsq(x.b[1] * log_modulus) > 0x1p50;
}

class Directions : public testing::TestWithParam<Export> {};

std::string export_name(const testing::TestParamInfo<Export>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Exports, Directions, testing::ValuesIn(rig::exports()), export_name);

TEST_P(Directions, OverflowIsTheValueOfTheDirection) {
    const Export& e = GetParam();
    if (const char* why = left_out(overflow_left_out, e)) GTEST_SKIP() << why;
    const double largest = single(e.out) ? double(FLT_MAX) : DBL_MAX;
    Failures failures;
    for (const Args& x : arguments(e)) {
        if (!finite(x) || angle_lost(e, x)) continue;
        const rig::Outcome nearest = call(e, x, rig::mxcsr_default);
        if (nearest.status == ZEQ_STS_SINGULARITY) continue;
        const std::vector<double> p = parts(e, nearest);
        if (std::none_of(p.begin(), p.end(), [](double v) { return std::isinf(v); })) continue;
        const Reference r = reference(e, x);
        std::vector<bool> overflowed(p.size(), false);
        bool any = false;
        for (std::size_t k = 0; k < p.size(); ++k) {
            if (!std::isinf(p[k])) continue;
            const __float128 v = r.v[k];
            overflowed[k] = finiteq(v) ? fabsq(v) > largest
                                       : !isnanq(v) && !r.pole && (r.overflow || nearest.status == ZEQ_STS_OVERFLOW);
            any = any || overflowed[k];
        }
        if (!any) continue;
        for (const rig::Mode& m : rig::other_modes()) {
            if (flushes(m) && touches_subnormals(e, x, {})) continue;
            // A complex power's angle w arg z may fall below the normal range, where the flush modes lose it.
            if (flushes(m) && signs_of_its_own(e)) continue;
            const rig::Outcome o = call(e, x, m.mxcsr);
            const std::vector<double> q = parts(e, o);
            std::string wrong;
            for (std::size_t k = 0; k < p.size(); ++k) {
                const double sign_of = signs_of_its_own(e) ? q[k] : p[k];
                const double want = overflow_value(m, std::signbit(sign_of), single(e.out));
                if (overflowed[k] && !rig::same(q[k], want))
                    wrong += " part " + std::to_string(k) + " " + show(e, q[k]) + " want " + show(e, want);
            }
            if (o.status != nearest.status)
                wrong += " status " + std::to_string(o.status) + " want " + std::to_string(nearest.status);
            if (!wrong.empty()) failures.add(describe(e, x) + " " + m.name + ":" + wrong);
        }
    }
}

// Zeros whose sign IEEE ties to the direction: sums, and the sums inside complex products and quotients.
bool zero_sign_follows_direction(const Export& e) {
    const std::string f = e.family.substr(1);
    return f == "Add" || f == "Sub" || (complex(e.in) && (f == "Mul" || f == "MulByConj" || f == "Div"));
}

// Arguments whose result the mathematics gives exactly, with that result's parts.
struct Exact {
    Args x;
    std::vector<double> want;
};

// Whether the quad value is a number of the format, subnormals included.
bool representable(__float128 v, bool single_part) {
    if (isnanq(v) || isinfq(v)) return false;
    return single_part ? __float128(float(v)) == v : __float128(double(v)) == v;
}

// The exact cases of an export's family: identities (x^1 = x, sqrt(4^k) = 2^k, ln 1 = 0, ...) at powers of
// two across the whole range, small integers and the largest finite numbers, both signs where they apply.
// Arguments and results are formed in quad precision; a case whose arguments or result the format cannot
// hold is left out.
std::vector<Exact> exact_cases(const Export& e) {
    using Q = __float128;
    const bool in32 = single(e.in), out32 = single(e.out);
    const Q largest = in32 ? Q(FLT_MAX) : Q(DBL_MAX);
    std::vector<Q> powers;  // 2^k over the format's range, the subnormal ends among them
    for (const int k : {-1074, -1073, -1060, -1022, -1021, -600, -149, -148, -140, -126, -125, -60,
                        -2,    -1,    0,     1,     2,     10,   60,   126,  127,  500,  1022, 1023})
        if (representable(scalbnq(1, k), in32)) powers.push_back(scalbnq(1, k));
    std::vector<Q> values = powers;  // and odd integers, the largest number, with their negatives
    for (const Q v : {Q(3), Q(27), in32 ? Q(16777215) : Q(9007199254740991.0), largest}) values.push_back(v);
    for (std::size_t k = 0, n = values.size(); k < n; ++k) values.push_back(-values[k]);

    const std::string f = e.family.substr(1);
    const bool cplx = complex(e.in) || complex(e.out);
    std::vector<Exact> cases;
    const auto add = [&](std::vector<Q> a, std::vector<Q> b, std::vector<Q> want) {
        Exact c;
        for (const auto& [from, to, narrow] :
             {std::tuple{&a, &c.x.a, in32}, {&b, &c.x.b, in32}, {&want, &c.want, out32}})
            for (const Q v : *from) {
                if (!representable(v, narrow)) return;
                to->push_back(double(v));
            }
        cases.push_back(c);
    };
    const auto at = [&](Q x, Q y) { add({x}, {}, {y}); };
    const auto each = [&](const auto& g) {
        for (const Q x : values) g(x);
    };
    if (!cplx) {
        if (f == "Pow" || f == "Powx") {
            each([&](Q x) {
                add({x}, {1}, {x});
                add({x}, {0}, {1});
                add({x}, {2}, {x * x});
                add({1}, {x}, {1});
            });
            for (const Q x : powers) {
                add({x}, {-1}, {1 / x});
                add({x * x}, {0.5}, {x});
            }
            add({-2}, {3}, {-8});
            add({2}, {10}, {1024});
        } else if (f == "Hypot") {
            each([&](Q x) {
                add({x}, {0}, {fabsq(x)});
                add({0}, {x}, {fabsq(x)});
            });
            for (const Q s : powers) add({3 * s}, {-4 * s}, {5 * s});
        } else if (f == "Add" || f == "Sub") {
            each([&](Q x) { add({x}, {0}, {x}); });
        } else if (f == "Mul" || f == "Div") {
            each([&](Q x) {
                add({x}, {1}, {x});
                add({x}, {-1}, {-x});
                for (const Q s : {Q(0.5), Q(2), Q(0x1p-60), Q(0x1p60)}) add({x}, {s}, {f == "Mul" ? x * s : x / s});
            });
        } else if (f == "Atan2") {
            // atan2(+-0, x) = +-0 for x > 0.
            for (const Q x : powers) add({0}, {x}, {0}), add({-0.0}, {x}, {-0.0});
        } else if (f == "Sqr") {
            each([&](Q x) { at(x, x * x); });
        } else if (f == "Inv") {
            for (const Q x : values) at(x, 1 / x);
        } else if (f == "Abs") {
            each([&](Q x) { at(x, fabsq(x)); });
        } else if (f == "Sqrt") {
            for (const Q x : powers) at(x * x, x), at(9 * x * x, 3 * x);
        } else if (f == "InvSqrt") {
            for (const Q x : powers) at(x * x, 1 / x);
        } else if (f == "Cbrt") {
            for (const Q x : values) at(x * x * x, x);
        } else if (f == "InvCbrt") {
            for (const Q x : values) at(x * x * x, 1 / x);
        } else if (f == "Pow2o3") {
            for (const Q x : values) at(x * x * x, x * x);
        } else if (f == "Pow3o2") {
            for (const Q x : powers) at(x * x, x * x * x);
        } else if (f == "Floor" || f == "Ceil" || f == "Trunc" || f == "Round" || f == "Rint" || f == "NearbyInt" ||
                   f == "Modf") {
            // Integral values come out unchanged; the others only for the functions of one direction.
            each([&](Q x) {
                if (truncq(x) != x) return;
                if (f == "Modf")
                    add({x}, {}, {x, copysignq(0, x)});
                else
                    at(x, x);
            });
            for (const Q x : {Q(2.5), Q(-2.5), Q(0.5), Q(-0.5)}) {
                if (f == "Floor") at(x, floorq(x));
                if (f == "Ceil") at(x, ceilq(x));
                if (f == "Trunc") at(x, truncq(x));
                if (f == "Round") at(x, roundq(x));
                if (f == "Modf") add({x}, {}, {truncq(x), x - truncq(x)});
            }
        } else if (f == "Log10") {
            Q p = 1;
            for (int k = 0; k <= 22; ++k, p *= 10) at(p, k);
        } else if (f == "Ln") {
            at(1, 0);
        } else if (f == "Exp" || f == "Cos" || f == "Cosh" || f == "Erfc") {
            at(0, 1), at(-0.0, 1);
        } else if (f == "SinCos") {
            add({0}, {}, {0, 1});
            add({-0.0}, {}, {-0.0, 1});
        } else if (f == "Acos" || f == "Acosh") {
            at(1, 0);
        } else if (f == "ErfcInv") {
            at(1, 0);
        } else if (f == "CdfNorm") {
            at(0, 0.5), at(-0.0, 0.5);
        } else if (f == "CdfNormInv") {
            at(0.5, 0);
        } else {
            // Sin, Tan, Sinh, Tanh, their inverses, Erf, ErfInv, Expm1 and Log1p: zero at zero.
            at(0, 0), at(-0.0, -0.0);
        }
        return cases;
    }
    // Complex functions: the same identities on the parts.
    const auto at_z = [&](Q re, Q im, std::vector<Q> want) { add({re, im}, {}, want); };
    if (f == "Conj") {
        for (const Q x : values) at_z(x, -x, {x, x}), at_z(x, 3, {x, -3});
    } else if (f == "Add" || f == "Sub") {
        for (const Q x : values) add({x, -x}, {0, 0}, {x, -x});
    } else if (f == "Mul" || f == "MulByConj" || f == "Div") {
        for (const Q x : values) {
            add({x, 3}, {1, 0}, {x, 3});
            add({x, -x}, {2, 0}, {f == "Div" ? x / 2 : 2 * x, f == "Div" ? -x / 2 : -2 * x});
        }
    } else if (f == "Abs") {
        for (const Q x : values) at_z(x, 0, {fabsq(x)}), at_z(0, x, {fabsq(x)});
        for (const Q s : powers) at_z(3 * s, -4 * s, {5 * s});
    } else if (f == "Arg") {
        for (const Q x : powers) at_z(x, 0, {0}), at_z(x, -0.0, {-0.0});
    } else if (f == "CIS") {
        add({0}, {}, {1, 0});
    } else if (f == "Sqrt") {
        for (const Q s : powers) {
            at_z(s * s, 0, {s, 0});
            at_z(-s * s, 0, {0, s});
            at_z(0, 2 * s * s, {s, s});
            at_z(3 * s * s, 4 * s * s, {2 * s, s});
        }
    } else if (f == "Exp" || f == "Cos" || f == "Cosh") {
        at_z(0, 0, {1, 0});
    } else if (f == "Ln") {
        at_z(1, 0, {0, 0});
    } else if (f == "Log10") {
        at_z(1, 0, {0, 0}), at_z(10, 0, {1, 0}), at_z(100, 0, {2, 0});
    } else if (f == "Acosh") {
        at_z(1, 0, {0, 0});
    } else if (f == "Acos") {
        at_z(1, 0, {0, -0.0});
    } else if (f == "Pow" || f == "Powx") {
        for (const Q x : values) add({x, 3}, {1, 0}, {x, 3});
        add({2, 0}, {2, 0}, {4, 0});
    } else {
        // Sin, Tan, Sinh, Tanh and their inverses: zero at zero.
        at_z(0, 0, {0, 0});
    }
    return cases;
}

TEST_P(Directions, ExactResultsStayExact) {
    const Export& e = GetParam();
    if (const char* why = left_out(exact_left_out, e)) GTEST_SKIP() << why;
    // The enhanced-performance levels promise correct bits, not exact results, even to nearest.
    if (e.slot == 2) GTEST_SKIP() << "no exact results promised";
    Failures failures;
    for (const Exact& c : exact_cases(e)) {
        const rig::Outcome nearest = call(e, c.x, rig::mxcsr_default);
        const std::vector<double> p = parts(e, nearest);
        // Where round-to-nearest misses the value, that is the concern of the accuracy tests.
        bool exact = true;
        for (std::size_t k = 0; k < p.size(); ++k) exact = exact && p[k] == c.want[k];
        if (!exact) continue;
        for (const rig::Mode& m : rig::other_modes()) {
            if (flushes(m) && touches_subnormals(e, c.x, p)) continue;
            const rig::Outcome o = call(e, c.x, m.mxcsr);
            const std::vector<double> q = parts(e, o);
            std::string wrong;
            for (std::size_t k = 0; k < p.size(); ++k) {
                const bool zeros = p[k] == 0 && q[k] == 0 && zero_sign_follows_direction(e);
                if (!rig::same(q[k], p[k]) && !zeros)
                    wrong += " part " + std::to_string(k) + " " + show(e, q[k]) + " want " + show(e, p[k]);
            }
            if (o.status != nearest.status)
                wrong += " status " + std::to_string(o.status) + " want " + std::to_string(nearest.status);
            if (!wrong.empty()) failures.add(describe(e, c.x) + " " + m.name + ":" + wrong);
        }
    }
}

}  // namespace
