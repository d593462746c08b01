// An element's result is its own: the same bits, status and hook call wherever it stands among ordinary
// elements, in every environment; among other special elements the same NaN-ness and statuses, and values
// that may differ in their last bits only, where a block of elements decides its path. Under
// denormals-are-zero a subnormal operand gives the function's value at the zero of its sign or, in the
// functions that the header names, its value at the subnormal itself, and a NaN only where one of the two
// is NaN. Checked on every export with ordinary, special, extreme and subnormal operands (for functions of
// two operands or complex elements, pairs of them, subnormal parts beside large ones): each alone, among
// ordinary elements at every place of calls of many lengths and starts (masked prologues, whole passes,
// tails of every size), and all together in long calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/rig/environment.h"
#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace {

using rig::Elem;
using rig::Export;
using rig::Shape;

bool single(Elem t) {
    return t == Elem::r32 || t == Elem::c32;
}
int parts(Elem t) {
    return t == Elem::c32 || t == Elem::c64 ? 2 : 1;
}

// The functions that under denormals-are-zero give a subnormal argument's own value rather than the
// zero's, as the header lists them: those computed from the argument's bits or in x87 precision.
bool gives_value_at_subnormal(const Export& e) {
    static const std::set<std::string> families = {"sLog1p",      "sErfcInv", "dErfcInv", "sCdfNormInv",
                                                   "dCdfNormInv", "cConj",    "zConj",    "zLn"};
    return families.count(e.family) || (e.family == "dLog1p" && e.slot != 2) || (e.family == "sAsinh" && e.slot == 1) ||
           (e.family == "dSinh" && e.slot == 1) || (e.family == "cSqrt" && e.slot != 1);
}

// The float atanh of enhanced performance reports, within each block of eight, the domain errors before
// the poles, and returns the status of the last report.
bool reports_by_status(const Export& e) {
    return e.family == "sAtanh" && e.slot == 2;
}

// Kernels that decide per block how to compute it (a block holding a large or special element takes a
// second path): among other special elements an element may differ from its value alone in its last
// bits, and in these families in the sign of a zero too. The float Pow3o2 gives -0 its sign one element at
// a time only: a whole vector makes it +0 beside ordinary elements as well.
bool block_decides_zero_sign(const Export& e, bool among_specials) {
    return ((e.family == "sSin" || e.family == "sTan") && among_specials) || e.family == "sPow3o2";
}

// Kernels that share one division among neighbouring elements: an element's last bits depend on the
// elements beside it, so there it is compared within its accuracy bound.
bool depends_on_neighbours(const Export& e) {
    return (e.family == "dDiv" || e.family == "dInv") && e.slot != 1;
}

// ---- operand values --------------------------------------------------------------------------------------

// Bit patterns of a part type, as 64-bit words (floats in the low half).
struct Values {
    std::uint64_t plus_zero, ordinary, other_ordinary;
    std::uint64_t large, largest, minus_infinity, nan, least_subnormal, negative_subnormal;
    std::vector<std::uint64_t> all;    // every operand tried alone
    std::vector<std::uint64_t> pairs;  // the parts paired with each other
};

std::uint64_t float_bits(float x) {
    return rig::bits(x);
}
std::uint64_t double_bits(double x) {
    return rig::bits(x);
}

const Values& values(bool single_part) {
    static const Values f = {
        .plus_zero = 0x00000000,
        .ordinary = float_bits(0.5f),
        .other_ordinary = float_bits(0.75f),
        .large = float_bits(1e30f),
        .largest = 0x7F7FFFFF,
        .minus_infinity = 0xFF800000,
        .nan = 0x7FC00000,
        .least_subnormal = 0x00000001,
        .negative_subnormal = 0x80000010,
        .all = {0x00000000,        0x80000000,  // +-0
                0x7F800000,        0xFF800000,  // +-inf
                0x7FC00000,        0xFFC12345,  // quiet NaNs, the second with a payload
                0x7FA00000,                     // a signalling NaN
                0x7F7FFFFF,        0xFF7FFFFF,  // +-largest finite
                0x00800000,        0x80800000,  // +-least normal
                0x00000001,        0x80000001,  // +-least subnormal
                0x007FFFFF,        0x807FFFFF,  // +-largest subnormal
                0x00000010,        0x80000010,  // +-2^-145
                0x00400000,        0x80400000,  // +-2^-127
                float_bits(0.5f),  float_bits(-0.5f),  float_bits(1.0f),   float_bits(-1.0f),
                float_bits(2.5f),  float_bits(-3.0f),  float_bits(100.0f), float_bits(-100.0f),
                float_bits(1e30f), float_bits(-1e30f), float_bits(1e-30f), float_bits(-1e-30f)},
        .pairs = {float_bits(0.5f), float_bits(-1.5f), float_bits(1e30f), 0x00000000, 0x80000000, 0x7F800000,
                  0xFF800000, 0x7FC00000, 0x7F7FFFFF, 0xFF7FFFFF, 0x00800000, 0x00000001, 0x80000001, 0x007FFFFF,
                  0x80000010},
    };
    static const Values d = {
        .plus_zero = 0,
        .ordinary = double_bits(0.5),
        .other_ordinary = double_bits(0.75),
        .large = double_bits(0x1.3ac94ba574d3p+49),
        .largest = 0x7FEFFFFFFFFFFFFF,
        .minus_infinity = 0xFFF0000000000000,
        .nan = 0x7FF8000000000000,
        .least_subnormal = 0x0000000000000001,
        .negative_subnormal = 0x80000000000002F3,
        // clang-format off
        .all = {0x0000000000000000, 0x8000000000000000,  // +-0
                0x7FF0000000000000, 0xFFF0000000000000,  // +-inf
                0x7FF8000000000000, 0xFFF8000000012345,  // quiet NaNs, the second with a payload
                0x7FF4000000000000,                      // a signalling NaN
                0x7FEFFFFFFFFFFFFF, 0xFFEFFFFFFFFFFFFF,  // +-largest finite
                0x0010000000000000, 0x8010000000000000,  // +-least normal
                0x0000000000000001, 0x8000000000000001,  // +-least subnormal
                0x000FFFFFFFFFFFFF, 0x800FFFFFFFFFFFFF,  // +-largest subnormal
                0x00000000000002F3, 0x80000000000002F3,  // +-0x0.00000000002f3p-1022
                0x0008000000000000, 0x8008000000000000,  // +-2^-1023
                double_bits(0.5), double_bits(-0.5), double_bits(1.0), double_bits(-1.0), double_bits(2.5),
                double_bits(-3.0), double_bits(100.0), double_bits(-100.0), double_bits(1e300), double_bits(-1e300),
                double_bits(1e-300), double_bits(-1e-300), double_bits(0x1.3ac94ba574d3p+49)},
        // clang-format on
        .pairs = {double_bits(0.5), double_bits(-1.5), double_bits(0x1.3ac94ba574d3p+49), 0, 0x8000000000000000,
                  0x7FF0000000000000, 0xFFF0000000000000, 0x7FF8000000000000, 0x7FEFFFFFFFFFFFFF, 0xFFEFFFFFFFFFFFFF,
                  0x0010000000000000, 0x0000000000000001, 0x8000000000000001, 0x000FFFFFFFFFFFFF, 0x80000000000002F3},
    };
    return single_part ? f : d;
}

bool is_subnormal(std::uint64_t b, bool single_part) {
    if (single_part) return (b & 0x7F800000) == 0 && (b & 0x007FFFFF) != 0;
    return (b & 0x7FF0000000000000) == 0 && (b & 0x000FFFFFFFFFFFFF) != 0;
}
bool is_nan(std::uint64_t b, bool single_part) {
    if (single_part) return (b & 0x7FFFFFFF) > 0x7F800000;
    return (b & 0x7FFFFFFFFFFFFFFF) > 0x7FF0000000000000;
}
std::string show(std::uint64_t b, bool single_part) {
    return single_part ? rig::hex(rig::from_bits<float>(std::uint32_t(b))) : rig::hex(rig::from_bits<double>(b));
}

// ---- calls -----------------------------------------------------------------------------------------------

// One element's operands: the first source's parts and the second source's (or the scalar's).
struct Operands {
    std::uint64_t a[2], b[2];
};

// What one element of a call gave: each destination's parts, and the hook calls at its index.
struct Element {
    std::uint64_t out[2][2] = {};
    std::vector<std::pair<char, int>> hooks;  // hook type, status
};
struct Seen {
    std::vector<Element> elements;
    ZeqStatus status = 0;
    ZeqStatus last_report = 0;  // the status of the last hook call, 0 without one
};

constexpr int room = 512;  // elements

class Caller {
  public:
    explicit Caller(const Export& e)
        : e_(e),
          in_(rig::size_of(e.in)),
          out_(rig::size_of(e.out)),
          src1_(buffer(in_)),
          src2_(buffer(in_)),
          dst1_(buffer(out_)),
          dst2_(buffer(out_)) {}

    // Calls the export on `ops` with the arrays starting `offset` bytes after a 64-byte boundary, under the
    // environment mxcsr; the scalar of a function that takes one is the first element's.
    Seen run(const std::vector<Operands>& ops, int offset, std::uint32_t mxcsr) {
        const int len = int(ops.size());
        unsigned char* a = start(src1_, offset);
        unsigned char* b = start(src2_, offset);
        unsigned char* d1 = start(dst1_, offset);
        unsigned char* d2 = start(dst2_, offset);
        for (int k = 0; k < len; ++k) {
            put(e_.in, a + k * in_, ops[std::size_t(k)].a);
            put(e_.in, b + k * in_, ops[std::size_t(k)].b);
        }
        unsigned char scalar[16];
        put(e_.in, scalar, ops[0].b);
        std::memset(d1, 0x5A, std::size_t(len * out_));
        std::memset(d2, 0x5A, std::size_t(len * out_));
        rig::hook_calls().clear();
        rig::set_environment(mxcsr);
        Seen s;
        s.status = rig::call(e_, a, b, d1, d2, len, scalar);
        rig::set_environment(rig::mxcsr_default);
        s.elements.resize(std::size_t(len));
        for (int k = 0; k < len; ++k) {
            take(d1 + k * out_, s.elements[std::size_t(k)].out[0]);
            if (e_.shape == Shape::two_destinations) take(d2 + k * out_, s.elements[std::size_t(k)].out[1]);
        }
        if (!rig::hook_calls().empty()) s.last_report = rig::hook_calls().back().status;
        for (const rig::HookCall& h : rig::hook_calls()) {
            if (h.index >= 0 && h.index < len) s.elements[std::size_t(h.index)].hooks.push_back({h.type, h.status});
        }
        return s;
    }

  private:
    static std::vector<unsigned char> buffer(int size) { return std::vector<unsigned char>(room * size + 128); }
    static unsigned char* start(std::vector<unsigned char>& v, int offset) {
        const auto address = reinterpret_cast<std::uintptr_t>(v.data());
        return v.data() + (64 - address % 64) % 64 + offset;
    }
    void put(Elem t, unsigned char* p, const std::uint64_t* v) const {
        for (int i = 0; i < parts(t); ++i) {
            if (single(t)) {
                const auto w = std::uint32_t(v[i]);
                std::memcpy(p + 4 * i, &w, 4);
            } else {
                std::memcpy(p + 8 * i, &v[i], 8);
            }
        }
    }
    void take(const unsigned char* p, std::uint64_t* v) const {
        for (int i = 0; i < parts(e_.out); ++i) {
            if (single(e_.out)) {
                std::uint32_t w;
                std::memcpy(&w, p + 4 * i, 4);
                v[i] = w;
            } else {
                std::memcpy(&v[i], p + 8 * i, 8);
            }
        }
    }

    const Export& e_;
    int in_, out_;
    std::vector<unsigned char> src1_, src2_, dst1_, dst2_;
};

// ---- comparisons -----------------------------------------------------------------------------------------

// The distance of two values of one part type in representable steps, across zero too (both zeros at one
// place), in unsigned arithmetic that cannot wrap.
std::uint64_t steps(std::uint64_t x, std::uint64_t y, bool single_part) {
    const std::uint64_t sign = single_part ? 0x80000000 : 0x8000000000000000;
    const auto ordered = [&](std::uint64_t b) { return (b & sign) ? sign - (b & ~sign) : sign + b; };
    const std::uint64_t p = ordered(x), q = ordered(y);
    return p > q ? p - q : q - p;
}

// The level's bound doubled, as it holds outside round-to-nearest, in steps of the result's format.
std::uint64_t doubled_bound(const Export& e) {
    const bool s = single(e.out);
    if (e.slot == 0) return 8;
    if (e.slot == 2) return s ? 2 * 8192 : 2 * 134217728;
    return 2;
}

// A value at a subnormal operand computed with subnormals read as zeros: within the doubled bound of the
// value computed without, or, where that is below the normal range, anything there of its sign or zero.
bool near_enough(const Export& e, std::uint64_t g, std::uint64_t b, bool s) {
    if (steps(g, b, s) <= doubled_bound(e)) return true;
    const std::uint64_t sign = s ? 0x80000000 : 0x8000000000000000, least_normal = s ? 0x00800000 : 0x0010000000000000;
    const auto tiny = [&](std::uint64_t x) { return (x & ~sign) < least_normal; };
    return tiny(g) && tiny(b) && ((g & ~sign) == 0 || (g & sign) == (b & sign));
}

struct Check {
    const Export& e;
    const char* mode;
    bool flushing;  // flush-to-zero set
    std::vector<std::string> failures;

    void fail(const std::string& what) { failures.push_back(what); }

    std::string operands(const Operands& op) const {
        const bool s = single(e.in);
        std::string t = show(op.a[0], s);
        if (parts(e.in) == 2) t += " + " + show(op.a[1], s) + " i";
        if (e.shape == Shape::two_sources || e.shape == Shape::with_scalar) {
            t += ", " + show(op.b[0], s);
            if (parts(e.in) == 2) t += " + " + show(op.b[1], s) + " i";
        }
        return t;
    }
    std::string result(const Element& r) const {
        const bool s = single(e.out);
        std::string t = show(r.out[0][0], s);
        if (parts(e.out) == 2) t += " + " + show(r.out[0][1], s) + " i";
        if (e.shape == Shape::two_destinations) t += " | " + show(r.out[1][0], s);
        t += " [";
        for (const auto& h : r.hooks) t += " " + std::to_string(h.second);
        return t + " ]";
    }

    // Equal, NaN matching NaN; `close`: within the doubled bound, and with `any_zero` a zero of either sign.
    bool same(const Element& x, const Element& y, bool close, bool any_zero = false) const {
        const bool s = single(e.out);
        const std::uint64_t sign = s ? 0x80000000 : 0x8000000000000000;
        const int destinations = e.shape == Shape::two_destinations ? 2 : 1;
        for (int d = 0; d < destinations; ++d)
            for (int i = 0; i < parts(e.out); ++i) {
                const std::uint64_t p = x.out[d][i], q = y.out[d][i];
                if (p == q || (is_nan(p, s) && is_nan(q, s))) continue;
                if ((p | q) == sign) {  // zeros of opposite signs
                    if (any_zero) continue;
                    return false;
                }
                // Under flush-to-zero a path whose value falls just below the least normal number flushes it.
                if (close && flushing && !is_nan(p, s) && !is_nan(q, s) && (p & sign) == (q & sign) &&
                    std::min(p & ~sign, q & ~sign) == 0 &&
                    steps(p & ~sign, q & ~sign, s) <= (s ? 0x00800000u : 0x0010000000000000u) + doubled_bound(e))
                    continue;
                if (close && !is_nan(p, s) && !is_nan(q, s) && steps(p, q, s) <= doubled_bound(e)) continue;
                return false;
            }
        return x.hooks == y.hooks;
    }

    // A call holding `ops`, against each element's outcome alone: the results and hook calls of the elements
    // from checked_from to checked_to, and the returned status, that of the last element that reports one.
    void against_alone(const std::vector<Operands>& ops, const std::vector<const Element*>& alone, const Seen& s,
                       const std::function<std::string()>& where, int checked_from, int checked_to,
                       bool among_specials) {
        ZeqStatus status = 0;
        for (std::size_t k = 0; k < ops.size(); ++k)
            for (const auto& h : alone[k]->hooks) status = h.second;
        if (reports_by_status(e)) status = s.last_report;
        for (int k = checked_from; k < checked_to; ++k) {
            const Element& got = s.elements[std::size_t(k)];
            const Element& want = *alone[std::size_t(k)];
            const bool close = depends_on_neighbours(e) || among_specials;
            if (!same(got, want, close, block_decides_zero_sign(e, among_specials)))
                fail(std::string(mode) + ": " + e.name + "(" + operands(ops[std::size_t(k)]) + ") gives " +
                     result(got) + " at " + std::to_string(k) + " of " + where() + ", " + result(want) + " alone");
        }
        if (s.status != status)
            fail(std::string(mode) + ": " + e.name + " returns " + std::to_string(s.status) + " for " + where() +
                 ", want " + std::to_string(status) + " (element " + std::to_string(checked_from) + ": " +
                 operands(ops[std::size_t(checked_from)]) + ")");
    }
};

// ---- the operands of an export ---------------------------------------------------------------------------

Operands ordinary(const Export& e) {
    const Values& v = values(single(e.in));
    std::uint64_t x = v.ordinary;
    // acosh is real from 1 on; every other real function is at 0.5.
    if (e.family == "sAcosh") x = float_bits(1.5f);
    if (e.family == "dAcosh") x = double_bits(1.5);
    return {{x, v.plus_zero}, {v.other_ordinary, v.plus_zero}};
}

// Every operand tried alone, and those also placed among ordinary elements.
struct Cases {
    std::vector<Operands> all, placed;
};

Cases cases(const Export& e) {
    const Values& v = values(single(e.in));
    const Operands o = ordinary(e);
    const bool complex = parts(e.in) == 2;
    const bool binary = e.shape == Shape::two_sources || e.shape == Shape::with_scalar;
    Cases c;
    if (!complex && !binary) {
        for (const std::uint64_t x : v.all) c.all.push_back({{x, 0}, {o.b[0], o.b[1]}});
        c.placed = c.all;
    } else if (!complex || !binary) {
        // Pairs of parts: real and imaginary, or first and second operand. Placed: each part beside an
        // ordinary one, and subnormals beside large, infinite and NaN parts.
        const auto pair = [&](std::uint64_t x, std::uint64_t y) {
            return complex ? Operands{{x, y}, {o.b[0], o.b[1]}} : Operands{{x, 0}, {y, 0}};
        };
        for (const std::uint64_t x : v.pairs)
            for (const std::uint64_t y : v.pairs) c.all.push_back(pair(x, y));
        for (const std::uint64_t x : v.pairs) {
            c.placed.push_back(pair(x, v.ordinary));
            if (x != v.ordinary) c.placed.push_back(pair(v.ordinary, x));
        }
        for (const std::uint64_t x : {v.least_subnormal, v.negative_subnormal})
            for (const std::uint64_t y : {v.large, v.largest, v.minus_infinity, v.nan}) {
                c.placed.push_back(pair(x, y));
                c.placed.push_back(pair(y, x));
            }
    } else {
        // Two complex operands: each complex pair beside an ordinary operand, and pairs of a few.
        std::vector<std::pair<std::uint64_t, std::uint64_t>> z;
        for (const std::uint64_t x : v.pairs) {
            z.push_back({x, v.ordinary});
            z.push_back({v.ordinary, x});
        }
        for (const auto& [x, y] : z) {
            c.all.push_back({{x, y}, {o.b[0], o.b[1]}});
            c.all.push_back({{o.a[0], o.a[1]}, {x, y}});
            if (x == v.ordinary || y == v.ordinary) {
                c.placed.push_back(c.all[c.all.size() - 2]);
                c.placed.push_back(c.all.back());
            }
        }
        const std::vector<std::uint64_t> few = {v.ordinary, v.large,   v.plus_zero,       v.minus_infinity,
                                                v.nan,      v.largest, v.least_subnormal, v.negative_subnormal};
        for (const std::uint64_t x : few)
            for (const std::uint64_t y : few) c.all.push_back({{x, y}, {y, x}});
    }
    return c;
}

// The operand with its subnormal parts replaced by zeros of their signs; false if it has none.
bool zeroed(const Export& e, const Operands& op, Operands& z) {
    const bool s = single(e.in);
    const std::uint64_t sign = s ? 0x80000000 : 0x8000000000000000;
    const bool second = e.shape == Shape::two_sources || e.shape == Shape::with_scalar;
    z = op;
    bool any = false;
    for (int i = 0; i < parts(e.in); ++i) {
        if (is_subnormal(op.a[i], s)) z.a[i] = op.a[i] & sign, any = true;
        if (second && is_subnormal(op.b[i], s)) z.b[i] = op.b[i] & sign, any = true;
    }
    return any;
}

// ---- the test --------------------------------------------------------------------------------------------

class Placement : public testing::TestWithParam<Export> {};

std::string export_name(const testing::TestParamInfo<Export>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Exports, Placement, testing::ValuesIn(rig::exports()), export_name);

TEST_P(Placement, AnElementsResultIsItsOwnAndASubnormalOperandIsItselfOrAZero) {
    const Export& e = GetParam();
    rig::ScopedEnvironment restore(rig::mxcsr_default);
    rig::HookRecorder hooks;
    Caller caller(e);
    const Cases c = cases(e);
    const Operands o = ordinary(e);
    const bool with_scalar = e.shape == Shape::with_scalar;
    const auto filler_for = [&](const Operands& op) {
        return with_scalar ? Operands{{o.a[0], o.a[1]}, {op.b[0], op.b[1]}} : o;
    };
    std::vector<std::string> failures;

    for (const rig::Mode& m : rig::modes()) {
        Check check{e, m.name, (m.mxcsr & rig::flush_to_zero) != 0, {}};
        const auto alone = [&](const Operands& op, std::uint32_t mxcsr) {
            return caller.run({op}, 0, mxcsr).elements[0];
        };
        std::vector<Element> by_itself;
        for (const Operands& op : c.all) by_itself.push_back(alone(op, m.mxcsr));

        // Among ordinary elements, at every place.
        for (std::size_t n = 0; n < c.placed.size(); ++n) {
            const Operands& op = c.placed[n];
            const Operands filler = filler_for(op);
            const Element filler_alone = alone(filler, m.mxcsr);
            const auto index =
                std::size_t(std::find_if(c.all.begin(), c.all.end(),
                                         [&](const Operands& x) { return std::memcmp(&x, &op, sizeof x) == 0; }) -
                            c.all.begin());
            const Element& want = by_itself[index];
            struct Layout {
                int offset, length;
            };
            std::vector<Layout> layouts;
            for (int len = 2; len <= 17; ++len) layouts.push_back({0, len});
            layouts.push_back({0, 33});
            for (const int offset : {4, 20}) layouts.push_back({offset, 19});
            for (const Layout& l : layouts) {
                for (int at = 0; at < l.length; ++at) {
                    std::vector<Operands> ops(std::size_t(l.length), filler);
                    ops[std::size_t(at)] = op;
                    std::vector<const Element*> wants(ops.size(), &filler_alone);
                    wants[std::size_t(at)] = &want;
                    const Seen s = caller.run(ops, l.offset, m.mxcsr);
                    const auto where = [&] {
                        return "a call of " + std::to_string(l.length) + " starting " + std::to_string(l.offset) +
                               " bytes past 64";
                    };
                    check.against_alone(ops, wants, s, where, at, at + 1, false);
                    if (check.failures.size() > 40) break;
                }
            }
        }

        // All together, behind 0 to 16 ordinary elements; with a scalar, one call per scalar.
        std::vector<std::vector<std::size_t>> groups;
        for (std::size_t n = 0; n < c.all.size(); ++n) {
            auto g = std::find_if(groups.begin(), groups.end(), [&](const std::vector<std::size_t>& x) {
                return !with_scalar || std::memcmp(c.all[x[0]].b, c.all[n].b, sizeof c.all[n].b) == 0;
            });
            if (g == groups.end())
                groups.push_back({n});
            else
                g->push_back(n);
        }
        for (const auto& g : groups) {
            const Operands filler = filler_for(c.all[g[0]]);
            const Element filler_alone = alone(filler, m.mxcsr);
            for (int lead = 0; lead <= 16; ++lead) {
                std::vector<Operands> ops(std::size_t(lead), filler);
                std::vector<const Element*> wants(ops.size(), &filler_alone);
                for (const std::size_t n : g) {
                    ops.push_back(c.all[n]);
                    wants.push_back(&by_itself[n]);
                }
                for (std::size_t start = 0; start < ops.size(); start += room) {
                    const std::size_t end = std::min(ops.size(), start + room);
                    const std::vector<Operands> part(ops.begin() + long(start), ops.begin() + long(end));
                    const std::vector<const Element*> part_wants(wants.begin() + long(start),
                                                                 wants.begin() + long(end));
                    const Seen s = caller.run(part, lead % 2 ? 8 : 0, m.mxcsr);
                    check.against_alone(
                        part, part_wants, s, [] { return std::string("a call of them all"); }, 0, int(part.size()),
                        true);
                }
            }
        }

        // Under denormals-are-zero, a subnormal operand gives the value at the zero of its sign or the value
        // at itself (as without denormals-are-zero, or within the doubled bound of it).
        if (m.mxcsr & rig::denormals_are_zero) {
            const std::uint32_t keeping = m.mxcsr & ~rig::denormals_are_zero;
            const bool s = single(e.out);
            for (std::size_t n = 0; n < c.all.size(); ++n) {
                Operands z;
                if (!zeroed(e, c.all[n], z)) continue;
                const Element& got = by_itself[n];
                const Element at_zero = alone(z, m.mxcsr), at_itself = alone(c.all[n], keeping);
                // Two zeros of either sign: the float Pow3o2 gives every subnormal +0, as its vectors give -0.
                const auto zeros = [s](std::uint64_t g, std::uint64_t a) {
                    return s ? ((g | a) & 0x7FFFFFFF) == 0 : ((g | a) << 1) == 0;
                };
                bool sound = true;
                const int destinations = e.shape == Shape::two_destinations ? 2 : 1;
                for (int d = 0; d < destinations; ++d)
                    for (int i = 0; i < parts(e.out); ++i) {
                        const std::uint64_t g = got.out[d][i], a = at_zero.out[d][i], b = at_itself.out[d][i];
                        if (is_nan(g, s)) {
                            sound = sound && (is_nan(a, s) || is_nan(b, s));
                        } else {
                            sound = sound && (g == a || g == b || (!is_nan(b, s) && near_enough(e, g, b, s)) ||
                                              (zeros(g, a) && block_decides_zero_sign(e, false)));
                        }
                    }
                // Which of the two values (the status may be either's): the header names the functions that take the
                // value at the subnormal.
                bool zero_like = true, itself_like = true;
                for (int d = 0; d < destinations; ++d)
                    for (int i = 0; i < parts(e.out); ++i) {
                        const std::uint64_t g = got.out[d][i], a = at_zero.out[d][i], b = at_itself.out[d][i];
                        zero_like = zero_like && (g == a || (is_nan(g, s) && is_nan(a, s)) ||
                                                  (zeros(g, a) && block_decides_zero_sign(e, false)));
                        itself_like = itself_like && (g == b || (is_nan(g, s) && is_nan(b, s)) ||
                                                      (!is_nan(b, s) && near_enough(e, g, b, s)));
                    }
                const bool status_sound = got.hooks == at_zero.hooks || got.hooks == at_itself.hooks;
                if (!sound || !status_sound || !(zero_like || (itself_like && gives_value_at_subnormal(e))))
                    check.fail(std::string(m.name) + ": " + e.name + "(" + check.operands(c.all[n]) + ") gives " +
                               check.result(got) + ", the zero " + check.result(at_zero) + ", without " +
                               "denormals-are-zero " + check.result(at_itself));
            }
        }

        failures.insert(failures.end(), check.failures.begin(), check.failures.end());
    }

    if (!failures.empty()) {
        std::ostringstream text;
        text << failures.size() << " faults, the first ones:";
        for (std::size_t k = 0; k < failures.size() && k < 8; ++k) text << "\n  " << failures[k];
        ADD_FAILURE() << text.str();
    }
}

}  // namespace
