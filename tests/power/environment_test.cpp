// The power and root functions in every rounding direction and flush mode: the signs of zero, the
// infinities and the statuses of the special elements, exact roots, and the inputs whose grid points, seed
// rows or residuals once followed the caller's direction, against a quad-precision reference within twice
// the level's limit.
#include "tests/rig/environment.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// The six exports of a family: float high, low and enhanced, then double.
const char* const suffixes[] = {"_32f_A24", "_32f_A21", "_32f_A11", "_64f_A53", "_64f_A50", "_64f_A26"};

struct SpecialCase {
    const char* family;
    double x, y;  // y: the exponent of Pow, the scalar of Powx, the second operand of Hypot
    double want;  // bit for bit with its sign; a NaN matches any NaN
    int status;
};

// Elements whose results are exact and the same in every environment, zeros with the sign they have to
// nearest (zero to a negative power keeps its domain status).
TEST(PowerEnvironment, SpecialElementsKeepTheirSignsAndStatuses) {
    const SpecialCase cases[] = {
        {"Sqrt", 0.0, 0, 0.0, 0},      {"Sqrt", -0.0, 0, -0.0, 0},    {"Sqrt", -1.0, 0, nan, 19},
        {"Sqrt", inf, 0, inf, 0},      {"InvSqrt", 0.0, 0, inf, 18},  {"InvSqrt", -0.0, 0, -inf, 18},
        {"InvSqrt", inf, 0, 0.0, 0},   {"InvSqrt", -4.0, 0, nan, 19}, {"Cbrt", -0.0, 0, -0.0, 0},
        {"Cbrt", 0.0, 0, 0.0, 0},      {"Cbrt", -inf, 0, -inf, 0},    {"InvCbrt", -0.0, 0, -inf, 18},
        {"InvCbrt", 0.0, 0, inf, 18},  {"InvCbrt", -inf, 0, -0.0, 0}, {"InvCbrt", inf, 0, 0.0, 0},
        {"Pow2o3", -0.0, 0, 0.0, 0},   {"Pow2o3", 0.0, 0, 0.0, 0},    {"Pow2o3", -inf, 0, inf, 0},
        {"Pow3o2", 0.0, 0, 0.0, 0},    {"Pow3o2", inf, 0, inf, 0},    {"Pow3o2", -1.0, 0, nan, 19},
        {"Pow", -0.0, 0.0, 1.0, 0},    {"Pow", inf, -0.0, 1.0, 0},    {"Pow", nan, 0.0, 1.0, 0},
        {"Pow", 1.0, nan, 1.0, 0},     {"Pow", 1.0, -inf, 1.0, 0},    {"Pow", -0.0, 3.0, -0.0, 0},
        {"Pow", 0.0, 3.0, 0.0, 0},     {"Pow", -0.0, 2.0, 0.0, 0},    {"Pow", -0.0, 2.5, 0.0, 0},
        {"Pow", -0.0, -3.0, -inf, 19}, {"Pow", 0.0, -2.0, inf, 19},   {"Pow", -0.0, -inf, inf, 19},
        {"Pow", -2.0, 0.5, nan, 19},   {"Pow", -inf, 3.0, -inf, 0},   {"Pow", -inf, -3.0, -0.0, 0},
        {"Pow", 0.5, inf, 0.0, 0},     {"Pow", -1.0, inf, 1.0, 0},    {"Powx", -0.0, 3.0, -0.0, 0},
        {"Powx", -0.0, 5.0, -0.0, 0},  {"Powx", 0.0, 2.5, 0.0, 0},    {"Powx", -0.0, -3.0, -inf, 19},
        {"Powx", 0.0, -2.5, inf, 19},  {"Powx", -2.0, 1.5, nan, 19},  {"Powx", inf, 0.0, 1.0, 0},
        {"Powx", -inf, -5.0, -0.0, 0}, {"Hypot", 0.0, 0.0, 0.0, 0},   {"Hypot", -0.0, -0.0, 0.0, 0},
        {"Hypot", -0.0, 0.0, 0.0, 0},
    };
    for (const rig::Mode& m : rig::modes())
        for (const SpecialCase& c : cases)
            for (const char* suffix : suffixes) {
                const std::string name = std::string("zeqs") + c.family + suffix;
                for (const int copies : {1, 9}) {
                    const rig::Outcome o = rig::call_one(name, {c.x}, {c.y}, m.mxcsr, copies);
                    SCOPED_TRACE(name + " of " + std::to_string(c.x) + ", " + std::to_string(c.y) + " " + m.name);
                    if (c.want != c.want) {
                        EXPECT_TRUE(o.first[0] != o.first[0]) << o.first[0];
                    } else {
                        EXPECT_EQ(o.first[0], c.want);
                        EXPECT_EQ(std::signbit(o.first[0]), std::signbit(c.want));
                    }
                    EXPECT_EQ(o.status, c.status);
                }
            }
}

// x^y of a negative base to an odd power that underflows: -0 or the negative subnormal that the direction
// gives, never +0.
TEST(PowerEnvironment, UnderflowKeepsTheSignOfAnOddPower) {
    for (const rig::Mode& m : rig::modes())
        for (const char* suffix : suffixes) {
            const bool single = std::string(suffix).find("32f") != std::string::npos;
            const double y = single ? -201.0 : -1501.0;
            for (const char* family : {"Pow", "Powx"}) {
                const std::string name = std::string("zeqs") + family + suffix;
                const rig::Outcome o = rig::call_one(name, {-2.0}, {y}, m.mxcsr, 3);
                EXPECT_TRUE(std::signbit(o.first[0]) && std::fabs(o.first[0]) <= 0x1p-1074 * (single ? 0x1p925 : 1))
                    << name << " " << m.name << " " << o.first[0];
                EXPECT_EQ(o.status, 0) << name << " " << m.name;
            }
        }
}

// x^y within 2^-60 of 1 is 1 or the number next to it on the side of the exact result, as the direction
// has it: x^y < 1 here, so rounding up gives 1 and rounding down 1 - 2^-53 (1 - 2^-24 in float).
TEST(PowerEnvironment, PowersNextToOneRoundTowardTheExactSide) {
    struct Case {
        const char* name;
        double x, y, below;
    };
    const Case cases[] = {
        {"zeqsPow_64f_A53", 0x0.fffffffffffd6p-1022, 0x1.511a94778fd2p-72, 1 - 0x1p-53},
        {"zeqsPowx_64f_A53", 0x0.fffffffffffd6p-1022, 0x1.511a94778fd2p-72, 1 - 0x1p-53},
        {"zeqsPow_32f_A24", 0x1p-140, 0x1p-70, 1 - 0x1p-24},
        {"zeqsPow_64f_A53", 0x1.8p+1, -0x1p-70, 1 - 0x1p-53},
    };
    for (const Case& c : cases)
        for (const char* mode : {"nearest", "down", "up", "toward-zero"}) {
            const rig::Outcome o = rig::call_one(c.name, {c.x}, {c.y}, rig::mode(mode).mxcsr, 3);
            const bool toward_below = std::string(mode) == "down" || std::string(mode) == "toward-zero";
            EXPECT_EQ(o.first[0], toward_below ? c.below : 1.0) << c.name << " " << mode;
        }
}

// The result IEEE arithmetic gives an exact value of sign `negative` whose magnitude overflows (`huge`) or
// lies far below the least subnormal, in the mode's direction.
double rounded_beyond(bool huge, bool negative, bool single, std::uint32_t mxcsr) {
    const double largest = single ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
    const double least = single ? std::numeric_limits<float>::denorm_min() : std::numeric_limits<double>::denorm_min();
    const std::uint32_t direction = mxcsr & rig::round_zero;
    const bool away = direction == (negative ? rig::round_down : rig::round_up);
    double v;
    if (huge)
        v = direction == 0 || away ? inf : largest;
    else
        v = away && !(mxcsr & rig::flush_to_zero) ? least : 0.0;
    return negative ? -v : v;
}

// x^y that overflows or falls below the least subnormal, of either sign: +-inf or +-0 to nearest, and the
// largest finite number or the least subnormal where the direction rounds the exact value to it; the sign
// goes on before that rounding. Alone, and on the vector path with a tail; no status.
TEST(PowerEnvironment, OverflowAndUnderflowRoundTheExactValueInTheCallersDirection) {
    struct Case {
        double x, y;
        bool huge, single_only;  // single_only: beyond the float range only
    };
    const Case cases[] = {
        {-2, 16777215, true, false},  {2, 16777215, true, false},  {-2, -16777215, false, false},
        {2, -16777215, false, false}, {-3, 12345677, true, false}, {0.5, 16777215, false, false},
        {2, 200, true, true},         {-2, 201, true, true},       {0x1.8p+1, 111, true, true},
        {-2, -201, false, true},      {2, -200, false, true},
    };
    for (const rig::Mode& m : rig::modes())
        for (const char* suffix : suffixes) {
            const bool single = std::string(suffix).find("32f") != std::string::npos;
            for (const char* family : {"Pow", "Powx"}) {
                const std::string name = std::string("zeqs") + family + suffix;
                for (const Case& c : cases) {
                    if (c.single_only && !single) continue;
                    const bool negative = c.x < 0 && std::fmod(c.y, 2.0) != 0;
                    const double want = rounded_beyond(c.huge, negative, single, m.mxcsr);
                    for (const int copies : {1, 9}) {
                        const rig::Outcome o = rig::call_one(name, {c.x}, {c.y}, m.mxcsr, copies);
                        SCOPED_TRACE(name + " of " + std::to_string(c.x) + ", " + std::to_string(c.y) + " " + m.name);
                        EXPECT_EQ(o.first[0], want);
                        EXPECT_EQ(std::signbit(o.first[0]), negative);
                        EXPECT_EQ(o.status, 0);
                    }
                }
            }
        }
}

// The IEEE result of the exact value v in the format and the mode's direction, a subnormal one flushed to
// the zero of its sign under flush-to-zero.
double ieee_rounded(__float128 v, bool single, std::uint32_t mxcsr) {
    const __float128 largest =
        single ? __float128(std::numeric_limits<float>::max()) : std::numeric_limits<double>::max();
    const double near = single ? double(float(v)) : double(v);
    const std::uint32_t direction = mxcsr & rig::round_zero;
    double r = near;
    if (direction != 0 && __float128(near) != v) {
        const bool up = direction == rig::round_up || (direction == rig::round_zero && v < 0);
        if (fabsq(v) > largest) {
            const bool away = direction == (v < 0 ? rig::round_down : rig::round_up);
            r = copysign(away ? inf : double(largest), double(v));
        } else {
            const bool above = __float128(near) > v;  // near is the neighbour above v
            const auto step = [&](double u, bool upward) {
                return single ? double(std::nextafter(float(u), upward ? HUGE_VALF : -HUGE_VALF))
                              : std::nextafter(u, upward ? inf : -inf);
            };
            if (up != above) r = step(near, up);
        }
    }
    const double least_normal = single ? 0x1p-126 : 0x1p-1022;
    if ((mxcsr & rig::flush_to_zero) && std::fabs(r) < least_normal) r = copysign(0.0, r);
    return r;
}

// The 2 reach + 1 numbers of the format (float or double) nearest to v, widened to double: the candidates
// whose power may lie close to a threshold, beside the threshold's root v.
std::vector<double> beside(__float128 v, bool single, int reach) {
    const auto walk = [&](auto x) {
        using T = decltype(x);
        std::vector<double> list;
        for (int k = 0; k < reach; ++k) x = std::nextafter(x, T(0));
        for (int k = -reach; k <= reach; ++k, x = std::nextafter(x, std::numeric_limits<T>::infinity()))
            list.push_back(x);
        return list;
    };
    return single ? walk(float(v)) : walk(double(v));
}

struct EndCase {
    double x, y;
    __float128 exact;
};

// The pairs whose power lies within half an ulp of the largest finite number, on either side, found among
// the bases beside its y-th root for whole, fractional and negative-base exponents; and the pairs whose
// power lies near half the least subnormal or the least subnormal, positive or negative, found alike.
std::vector<EndCase> powers_at_the_ends(bool single, bool top) {
    using Q = __float128;
    const Q largest = single ? Q(std::numeric_limits<float>::max()) : Q(std::numeric_limits<double>::max());
    const Q half_ulp = largest * (single ? Q(0x1p-25) : Q(0x1p-54));
    const Q least = single ? Q(0x1p-149) : Q(0x1p-1074);
    std::vector<Q> exponents;
    for (int k = 5; k <= 60; ++k) exponents.push_back(k);
    for (int k = 9; k <= 120; ++k)
        if (k % 4) exponents.push_back(Q(k) / 4);
    std::vector<EndCase> list;
    for (const Q y : exponents)
        for (const Q target : top ? std::vector<Q>{largest} : std::vector<Q>{least / 2, least})
            for (const Q side : top ? std::vector<Q>{1} : std::vector<Q>{1, -1}) {  // below: y and -y
                const Q e = y * side;
                for (const double x : beside(powq(target, 1 / e), single, 3)) {
                    const Q p = powq(x, e);
                    const bool near = top ? fabsq(p - largest) < half_ulp : fabsq(p - target) < target / 64;
                    if (!near) continue;
                    list.push_back({x, double(e), p});
                    if (fmodq(e, 2) != 0 && fmodq(e, 1) == 0) list.push_back({-x, double(e), -p});  // an odd power
                }
            }
    return list;
}

// One element beside an end of the range in one environment, alone and in a full vector, against the IEEE
// rounding of its exact value: beside the largest finite number and beyond it, +-inf where the direction
// rounds away from zero and the largest number of the sign otherwise; below it, never an infinity, but
// within an ulp of the IEEE value. Below the least subnormal, the least subnormal of the sign wherever
// the direction rounds a nonzero value away from zero, a zero or the least subnormal otherwise; above it,
// within a unit of the least subnormal of the IEEE value. The exact value's sign throughout, and no status.
void expect_the_direction_at_an_end(const std::string& name, const EndCase& c, bool unary, const rig::Mode& m) {
    const bool single = name.find("32f") != std::string::npos;
    const double largest = single ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
    const double below_largest = single ? double(std::nextafter(float(largest), 0.0f)) : std::nextafter(largest, 0.0);
    const double least = single ? 0x1p-149 : 0x1p-1074;
    const double want = ieee_rounded(c.exact, single, m.mxcsr);
    const std::uint32_t direction = m.mxcsr & rig::round_zero;
    const bool away = direction == (c.exact < 0 ? rig::round_down : rig::round_up);
    for (const int copies : {1, 9, 19}) {
        const rig::Outcome o = unary ? rig::call_one(name, {c.x}, {}, m.mxcsr, copies)
                                     : rig::call_one(name, {c.x}, {c.y}, m.mxcsr, copies);
        const double got = o.first[0];
        SCOPED_TRACE(name + " of " + rig::hex(c.x) + (unary ? "" : ", " + rig::hex(c.y)) + " " + m.name + ", " +
                     std::to_string(copies) + " copies: " + rig::hex(got) + " want " + rig::hex(want));
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(std::signbit(got), c.exact < 0);
        if (fabsq(c.exact) > 1) {
            if (fabsq(c.exact) > largest)
                EXPECT_EQ(got, want);
            else
                EXPECT_LE(std::fabs(got - want), largest - below_largest);  // finite, an ulp from IEEE's
        } else if (fabsq(c.exact) >= least) {
            EXPECT_LE(std::fabs(got - want), least);
        } else if (away && !(m.mxcsr & rig::flush_to_zero)) {
            EXPECT_EQ(got, want);  // never a zero
        } else {
            EXPECT_TRUE(got == 0 || std::fabs(got) == least);
        }
    }
}

// Pow and Powx at both ends, every level (Powx's exponents here are not its multiplied shortcuts), in every
// environment: the pairs the search finds, and examples once reported.
TEST(PowerEnvironment, PowersAtTheEndsOfTheRangeTakeTheCallersDirection) {
    const std::pair<EndCase, bool> examples[] = {
        {{0x1.7ac7cp+5, 0x1.7p+4, powq(0x1.7ac7cp+5, 0x1.7p+4)}, true},
        {{0x1.bdb8cdadbe12p+204, 5, powq(0x1.bdb8cdadbe12p+204, 5)}, false},
        {{-0x1.bdb8cdadbe12p+204, 5, -powq(0x1.bdb8cdadbe12p+204, 5)}, false},
        {{2, -150, 0x1p-150}, true},
        {{-2, -1075, -ldexpq(1, -1075)}, false},
    };
    for (const bool single : {true, false})
        for (const bool top : {true, false}) {
            std::vector<EndCase> cases = powers_at_the_ends(single, top);
            ASSERT_FALSE(cases.empty());
            for (const auto& [c, in_single] : examples)
                if (in_single == single && (fabsq(c.exact) > 1) == top) cases.push_back(c);
            for (const rig::Mode& m : rig::modes())
                for (const EndCase& c : cases)
                    for (const char* family : {"Pow", "Powx"})
                        for (int level = 0; level < 3; ++level)
                            expect_the_direction_at_an_end(
                                std::string("zeqs") + family + suffixes[level + (single ? 0 : 3)], c, false, m);
        }
}

// x^(3/2) at both ends: the arguments whose power lies within two ulps of the largest finite number (no
// float's lies within half an ulp), found beside its 2/3rd power; and tiny ones, normal and subnormal,
// whose power lies near half the least subnormal, at the least subnormal, or far below it (2^-100 gives
// 2^-150 exactly). Every level, but the float one of enhanced performance at the top, which may round a
// power below the largest number to an infinity to nearest.
TEST(PowerEnvironment, Pow3o2AtTheEndsOfTheRangeTakesTheCallersDirection) {
    using Q = __float128;
    for (const bool single : {true, false}) {
        const Q largest = single ? Q(std::numeric_limits<float>::max()) : Q(std::numeric_limits<double>::max());
        const Q two_ulps = largest * (single ? Q(0x1p-22) : Q(0x1p-51));
        std::vector<EndCase> top, bottom;
        const auto add = [&](std::vector<EndCase>& to, double x) { to.push_back({x, 0, powq(x, 1.5)}); };
        const auto around = [&](Q target, int reach) { return beside(powq(target, Q(2) / 3), single, reach); };
        for (const double x : around(largest, single ? 30 : 300))
            if (fabsq(powq(x, 1.5) - largest) < two_ulps) add(top, x);
        ASSERT_FALSE(top.empty());
        const Q least = single ? Q(0x1p-149) : Q(0x1p-1074);
        for (const Q target : {least / 2, least})
            for (const double x : around(target, 3)) add(bottom, x);
        for (const double x : single ? std::vector<double>{0x1p-100, 0x1.8p-110, 0x1p-126, 0x1p-127, 0x1p-149}
                                     : std::vector<double>{0x1p-717, 0x1p-800, 0x1p-1022, 0x1p-1023, 0x1p-1074})
            add(bottom, x);
        for (const rig::Mode& m : rig::modes())
            for (int level = 0; level < 3; ++level) {
                const std::string name = std::string("zeqsPow3o2") + suffixes[level + (single ? 0 : 3)];
                // A flush mode reads a subnormal argument as zero.
                for (const EndCase& c : bottom)
                    if (!((m.mxcsr & rig::denormals_are_zero) && std::fabs(c.x) < (single ? 0x1p-126 : 0x1p-1022)))
                        expect_the_direction_at_an_end(name, c, true, m);
                if (!(single && level == 2))
                    for (const EndCase& c : top) expect_the_direction_at_an_end(name, c, true, m);
            }
    }
}

// x^y whose exact value is a number of the format comes out as that number in every environment, where
// round-to-nearest gives it: whole powers, roots of exact squares, x^1, powers of two up to the ends of the
// range. The enhanced-performance levels are not exact to nearest either and are left out.
TEST(PowerEnvironment, ExactPowersStayExactInEveryDirection) {
    struct Case {
        double x, y, exact;
    };
    const Case cases[] = {
        {0x1.fffffep+127, 1, 0x1.fffffep+127},
        {0x1.fffffffffffffp+1023, 1, 0x1.fffffffffffffp+1023},
        {3, 2, 9},
        {9, 0.5, 3},
        {16, 0.25, 2},
        {4, -0.5, 0.5},
        {0.5, -3, 8},
        {5, 3, 125},
        {7, 5, 16807},
        {10, 15, 1e15},
        {-3, 3, -27},
        {-2, -3, -0.125},
        {-7, 1, -7},
        {0.75, 1, 0.75},
        {1, 3.7, 1},
        {0x1.8p-1000, 1, 0x1.8p-1000},
        {-0x1.8p-1000, 1, -0x1.8p-1000},
        {2, 127, 0x1p127},
        {2, 1023, 0x1p1023},
        {2, -126, 0x1p-126},
        {2, -149, 0x1p-149},
        {2, -1022, 0x1p-1022},
        {2, -1074, 0x1p-1074},
        {0x1p-1060, 1, 0x1p-1060},
    };
    for (const rig::Mode& m : rig::modes())
        for (const char* suffix : {"_32f_A24", "_32f_A21", "_64f_A53", "_64f_A50"}) {
            const bool single = std::string(suffix).find("32f") != std::string::npos;
            const double least_normal = single ? 0x1p-126 : 0x1p-1022;
            for (const char* family : {"Pow", "Powx"}) {
                const std::string name = std::string("zeqs") + family + suffix;
                for (const Case& c : cases) {
                    if (single && (double(float(c.x)) != c.x || double(float(c.exact)) != c.exact)) continue;
                    // A flush mode makes a subnormal operand or result a zero.
                    const bool subnormal = std::fabs(c.x) < least_normal || std::fabs(c.exact) < least_normal;
                    if (subnormal && (m.mxcsr & (rig::flush_to_zero | rig::denormals_are_zero))) continue;
                    for (const int copies : {1, 9}) {
                        const rig::Outcome o = rig::call_one(name, {c.x}, {c.y}, m.mxcsr, copies);
                        EXPECT_EQ(o.first[0], c.exact) << name << " of " << c.x << ", " << c.y << " " << m.name;
                        EXPECT_EQ(o.status, 0) << name;
                    }
                }
            }
        }
}

// x^(3/2) of a subnormal under denormals-are-zero: the result of its zero, +0 (the zero itself at A11,
// where -0 keeps its sign), with no status, wherever the element stands: alone, in a whole block of
// ordinary elements, in a block with a special element, among the last elements.
TEST(PowerEnvironment, Pow3o2OfASubnormalUnderDenormalsAreZeroIsTheSameAtEveryPlace) {
    const std::uint32_t bits32[] = {0x00000001, 0x00000010, 0x007FFFFF, 0x80000001, 0x80000010, 0x807FFFFF};
    const std::uint64_t bits64[] = {0x0000000000000001, 0x000FFFFFFFFFFFFF, 0x8000000000000001, 0x800FFFFFFFFFFFFF};
    for (const char* mode : {"daz", "ftz+daz"})
        for (const char* suffix : suffixes) {
            const std::string name = std::string("zeqsPow3o2") + suffix;
            const rig::Export& e = rig::find_export(name);
            const bool single = std::string(suffix).find("32f") != std::string::npos;
            const bool keeps_sign = std::string(suffix) == "_32f_A11";
            const auto check = [&](auto x) {
                using T = decltype(x);
                const T zero = std::signbit(x) && keeps_sign ? T(-0.0) : T(0.0);
                for (int len = 1; len <= 33; ++len)
                    for (int at = 0; at < len; ++at)
                        for (const T other : {T(1.5), T(-1)}) {  // an ordinary neighbour, or a special one
                            const std::size_t n = std::size_t(len);
                            std::vector<T> src(n, T(2.25)), dst(n, T(7));
                            src[std::size_t(at)] = x;
                            if (len > 1) src[std::size_t(at == 0 ? 1 : 0)] = other;
                            ZeqStatus status;
                            {
                                const rig::ScopedEnvironment env(rig::mode(mode).mxcsr);
                                status = rig::call(e, src.data(), nullptr, dst.data(), nullptr, len);
                            }
                            ASSERT_TRUE(rig::same(dst[std::size_t(at)], zero))
                                << name << " " << mode << " of " << rig::hex(x) << " at " << at << " of " << len << ": "
                                << rig::hex(dst[std::size_t(at)]);
                            EXPECT_EQ(status, len > 1 && other < 0 ? 19 : 0) << name;
                        }
            };
            if (single)
                for (const std::uint32_t b : bits32) check(rig::from_bits<float>(b));
            else
                for (const std::uint64_t b : bits64) check(rig::from_bits<double>(b));
        }
}

// Roots that the mathematics gives exactly: sqrt(s^2) = s, s^(3/2) of s^2, cbrt(-s^3) = -s, |3s + 4s i| = 5s,
// sqrt(3s^2 + 4s^2 i) = 2s + s i, ..., for s = b 2^k with b of few bits and k across the whole range (the
// largest and least normal numbers, subnormal arguments and results among them). Every high-accuracy export
// gives them bit for bit in every environment, alone and in a full array; a low-accuracy one, whose bound is
// 4 ulp, wherever it gives them to nearest. Under flush modes the cases with a subnormal argument or result
// are left to the flush tests.
struct ExactRoot {
    std::string name;
    bool high;                       // high accuracy
    std::vector<double> x, y, want;  // the parts of the argument(s) and of the result
};

bool holds(__float128 v, bool single) {
    return single ? __float128(float(v)) == v : __float128(double(v)) == v;
}
bool below_normal(double v, bool single) {
    return v != 0 && std::fabs(v) < (single ? 0x1p-126 : 0x1p-1022);
}

std::vector<ExactRoot> exact_roots() {
    using Q = __float128;
    using Parts = std::vector<Q>;
    struct Family {
        const char* name;
        bool complex;
        Parts (*x)(Q s), (*y)(Q s), (*want)(Q s);
    };
    const auto none = [](Q) { return Parts{}; };
    const Family families[] = {
        {"Sqrt", false, [](Q s) { return Parts{s * s}; }, none, [](Q s) { return Parts{s}; }},
        {"InvSqrt", false, [](Q s) { return Parts{s * s}; }, none, [](Q s) { return Parts{1 / s}; }},
        {"Cbrt", false, [](Q s) { return Parts{s * s * s}; }, none, [](Q s) { return Parts{s}; }},
        {"Cbrt", false, [](Q s) { return Parts{-s * s * s}; }, none, [](Q s) { return Parts{-s}; }},
        {"InvCbrt", false, [](Q s) { return Parts{s * s * s}; }, none, [](Q s) { return Parts{1 / s}; }},
        {"InvCbrt", false, [](Q s) { return Parts{-s * s * s}; }, none, [](Q s) { return Parts{-1 / s}; }},
        {"Pow2o3", false, [](Q s) { return Parts{s * s * s}; }, none, [](Q s) { return Parts{s * s}; }},
        {"Pow2o3", false, [](Q s) { return Parts{-s * s * s}; }, none, [](Q s) { return Parts{s * s}; }},
        {"Pow3o2", false, [](Q s) { return Parts{s * s}; }, none, [](Q s) { return Parts{s * s * s}; }},
        {"Hypot", false, [](Q s) { return Parts{s}; }, [](Q) { return Parts{0}; }, [](Q s) { return Parts{s}; }},
        {"Hypot", false, [](Q) { return Parts{0}; }, [](Q s) { return Parts{-s}; }, [](Q s) { return Parts{s}; }},
        {"Hypot", false, [](Q s) { return Parts{3 * s}; }, [](Q s) { return Parts{-4 * s}; },
         [](Q s) { return Parts{5 * s}; }},
        {"Abs", true,
         [](Q s) {
             return Parts{s, 0};
         },
         none, [](Q s) { return Parts{s}; }},
        {"Abs", true,
         [](Q s) {
             return Parts{-3 * s, 4 * s};
         },
         none, [](Q s) { return Parts{5 * s}; }},
        {"Sqrt", true,
         [](Q s) {
             return Parts{s * s, 0};
         },
         none,
         [](Q s) {
             return Parts{s, 0};
         }},
        {"Sqrt", true,
         [](Q s) {
             return Parts{-s * s, 0};
         },
         none,
         [](Q s) {
             return Parts{0, s};
         }},
        {"Sqrt", true,
         [](Q s) {
             return Parts{0, 2 * s * s};
         },
         none,
         [](Q s) {
             return Parts{s, s};
         }},
        {"Sqrt", true,
         [](Q s) {
             return Parts{3 * s * s, 4 * s * s};
         },
         none,
         [](Q s) {
             return Parts{2 * s, s};
         }},
    };
    std::vector<ExactRoot> list;
    for (const Family& f : families)
        for (const bool single : {true, false})
            for (const bool high : {true, false}) {
                const char* level = single ? (high ? "A24" : "A21") : (high ? "A53" : "A50");
                const std::string name =
                    std::string("zeqs") + f.name + (single ? "_32f" : "_64f") + (f.complex ? "c_" : "_") + level;
                const int top = single ? 128 : 1024, bottom = single ? -150 : -1075;
                const Q least_normal = single ? 0x1p-126 : 0x1p-1022, huge = single ? 0x1p120 : 0x1p1016;
                for (const Q b : {Q(1), Q(3), Q(27), Q(255), Q(208063)})
                    for (int k = bottom; k < top; ++k) {
                        const Q s = ldexpq(b, k);
                        ExactRoot c{name, high, {}, {}, {}};
                        bool fits = true;
                        for (const auto& [parts, to] : {std::pair{f.x(s), &c.x}, {f.y(s), &c.y}, {f.want(s), &c.want}})
                            for (const Q v : parts) {
                                fits = fits && holds(v, single);
                                to->push_back(double(v));
                            }
                        // Every binade near the ends of the range, a sparse set in between, and the roots
                        // 2^-149, 2^-60 and 1/4 (3 and 27 among the multiples), which directed roundings once
                        // moved by an ulp or two.
                        bool edge = false;
                        for (const auto* parts : {&c.x, &c.y, &c.want})
                            for (const double v : *parts)
                                edge = edge || (v != 0 && (fabsq(v) < 256 * least_normal || fabsq(v) > huge));
                        if (fits && (edge || k % 17 == 0 || k == -149 || k == -60 || k == -2)) list.push_back(c);
                    }
            }
    return list;
}

rig::Outcome call(const ExactRoot& c, std::uint32_t mxcsr, int copies) {
    const auto& x = c.x;
    const auto& y = c.y;
    if (x.size() == 2) return rig::call_one(c.name, {x[0], x[1]}, {}, mxcsr, copies);
    if (y.empty()) return rig::call_one(c.name, {x[0]}, {}, mxcsr, copies);
    return rig::call_one(c.name, {x[0]}, {y[0]}, mxcsr, copies);
}

bool gives(const rig::Outcome& o, const ExactRoot& c) {
    for (std::size_t k = 0; k < c.want.size(); ++k)
        if (std::memcmp(&o.first[k], &c.want[k], sizeof(double)) != 0) return false;
    return true;
}

TEST(PowerEnvironment, ExactRootsStayExactInEveryEnvironment) {
    for (const ExactRoot& c : exact_roots()) {
        if (!c.high && !gives(call(c, rig::mxcsr_default, 1), c)) continue;
        for (const rig::Mode& m : rig::modes()) {
            const bool single = c.name.find("32f") != std::string::npos;
            bool subnormal = false;
            for (const auto* parts : {&c.x, &c.y, &c.want})
                for (const double v : *parts) subnormal = subnormal || below_normal(v, single);
            if (subnormal && (m.mxcsr & (rig::flush_to_zero | rig::denormals_are_zero))) continue;
            const auto hex = [&](double v) { return single ? rig::hex(float(v)) : rig::hex(v); };
            for (const int copies : {1, 19}) {
                const rig::Outcome o = call(c, m.mxcsr, copies);
                for (std::size_t k = 0; k < c.want.size(); ++k) {
                    const double got = o.first[k];
                    EXPECT_TRUE(std::memcmp(&got, &c.want[k], sizeof got) == 0)
                        << c.name << " of " << hex(c.x[0]) << (c.x.size() > 1 ? " + i " + hex(c.x[1]) : "")
                        << (c.y.empty() ? "" : ", " + hex(c.y[0])) << " " << m.name << ", " << copies
                        << " copies: part " << k << " " << hex(got) << " want " << hex(c.want[k]);
                }
                EXPECT_EQ(o.status, 0) << c.name << " " << m.name;
            }
        }
    }
}

using Reference = __float128 (*)(__float128, __float128);

struct WorstCase {
    const char* name;
    double x, y;
    const char* mode;
    Reference exact;
    double limit;  // twice the level's limit, in ulps
};

__float128 power(__float128 x, __float128 y) {
    return powq(x, y);
}
__float128 root(__float128 x, __float128) {
    return sqrtq(x);
}
__float128 inverse_root(__float128 x, __float128) {
    return 1 / sqrtq(x);
}
__float128 cube_root(__float128 x, __float128) {
    return cbrtq(x);
}
__float128 inverse_cube_root(__float128 x, __float128) {
    return 1 / cbrtq(x);
}

// The inputs that lost most of their accuracy: the power's grid point and the exponential's shifter sum
// rounded in the caller's direction; a base next to 1 whose m R rounds up to the scale of the power
// procedure's table stages, so that the leading part of its logarithm vanishes; a subnormal base, whose
// exponent and logarithm the power procedure splits into halves that a directed rounding left long; the
// handlers' seed rows
// taken from a shifter sum; the float root's residual flushed below 2^-100; a float subnormal flushed
// before its cube root was taken.
TEST(PowerEnvironment, WorstInputsStayWithinTwiceTheLimit) {
    const double ep_float = 16384, ep_double = 268435456;
    const WorstCase cases[] = {
        {"zeqsPow_32f_A11", 3, 2.5, "down", power, ep_float},
        {"zeqsPowx_32f_A11", 3, 2.5, "down", power, ep_float},
        {"zeqsPow_32f_A11", 0x1.62715ap+9, 0x1.2cc2p+3, "toward-zero", power, ep_float},
        {"zeqsPow_32f_A11", 0x1.ab133ep-1, 0x1.6ee5bep+3, "up", power, ep_float},
        {"zeqsPowx_32f_A11", 0x1.d0cc44p+9, -10.75, "up", power, ep_float},
        {"zeqsPow_64f_A26", 0x1.cbd9e0a54b09p-2, 0x1.bb6409efcf0ebp-13, "down", power, ep_double},
        {"zeqsPowx_64f_A26", 0x1.fec9d62db139p-1, 0.5, "down", power, ep_double},
        {"zeqsPowx_64f_A26", 0x1.ff226e9a55781p-1, 0.5, "up", power, ep_double},
        {"zeqsPow_32f_A24", 0x1.1bf9aap-9, 0x1.5beac6p-14, "down", power, 2},
        {"zeqsPow_64f_A53", 3, 2.5, "up", power, 2},
        {"zeqsPowx_64f_A50", 3, 2.5, "toward-zero", power, 8},
        {"zeqsPow_64f_A53", 0x1.fffffffffffffp-1, 0x1.6p+62, "up", power, 2},
        {"zeqsPowx_64f_A50", 0x1.fffffffffffffp-1, 0x1.6p+62, "up", power, 8},
        {"zeqsPow_32f_A24", -0x1.fffffep-1, 0x1.5adf5cp+30, "up", power, 2},
        {"zeqsPow_32f_A24", 0x1.8b3e4p-130, -0x1.d29f1cp-1, "down", power, 2},
        {"zeqsPow_32f_A21", 0x1.ad7cp-135, 0x1.b6c086p-1, "toward-zero", power, 8},
        {"zeqsInvSqrt_64f_A53", 0x1.07fffb33e696p-1008, 0, "down", inverse_root, 2},
        {"zeqsInvSqrt_64f_A53", 0x1.07fb0481cb3ecp+1022, 0, "toward-zero", inverse_root, 2},
        {"zeqsInvSqrt_64f_A50", 0x1.0000000000040p-1022, 0, "up", inverse_root, 8},
        {"zeqsInvCbrt_64f_A53", 0x0.47ffe3a97386p-1022, 0, "down", inverse_cube_root, 2},
        {"zeqsInvCbrt_64f_A53", -0x0.00080001e9d33p-1022, 0, "up", inverse_cube_root, 2},
        {"zeqsInvCbrt_64f_A50", 0x0.47ffe3a97386p-1022, 0, "toward-zero", inverse_cube_root, 8},
        {"zeqsSqrt_32f_A24", 0x1.df2ed8p-125, 0, "ftz", root, 2},
        {"zeqsSqrt_32f_A24", 0x1.df2ed8p-125, 0, "ftz+daz", root, 2},
        {"zeqsSqrt_32f_A24", 0x1.df2ed8p-125, 0, "daz", root, 2},
        {"zeqsCbrt_32f_A24", 0x1p-138, 0, "ftz", cube_root, 2},
        {"zeqsCbrt_32f_A24", -0x1.8p-140, 0, "ftz", cube_root, 2},
    };
    for (const WorstCase& c : cases) {
        const rig::Outcome o = rig::call_one(c.name, {c.x}, {c.y}, rig::mode(c.mode).mxcsr, 5);
        const __float128 exact = c.exact(c.x, c.y);
        const bool single = std::string(c.name).find("32f") != std::string::npos;
        const double error = single ? rig::ulp_error(float(o.first[0]), exact) : rig::ulp_error(o.first[0], exact);
        EXPECT_LE(error, c.limit) << c.name << " of " << c.x << ", " << c.y << " " << c.mode << ": " << o.first[0];
        EXPECT_EQ(o.status, 0) << c.name;
    }
}

}  // namespace

// ---- roots next to the largest number ---------------------------------------------------------------------

// The side of t on which sqrt(x^2 + y^2) lies, exactly, where the larger operand lies within a factor two
// of t: the squares of the format's numbers and of t (one bit longer) are exact in quad, and so is t^2
// less the larger square.
int side_of(__float128 x, __float128 y, __float128 t) {
    const __float128 a = fabsq(x) > fabsq(y) ? x : y, b = fabsq(x) > fabsq(y) ? y : x;
    const __float128 rest = t * t - a * a, b2 = b * b;
    return b2 > rest ? 1 : b2 < rest ? -1 : 0;
}

struct RootCase {
    double x, y;
};

// Operands whose root lies next to the largest number L of the format or next to L + ulp/2, where rounding
// to nearest turns to the infinity: for each x from L down, the y on either side of both, searched here,
// and a few of the pairs.
template <class T>
std::vector<RootCase> roots_next_to_largest(std::initializer_list<RootCase> extra) {
    using Q = __float128;
    const T L = std::numeric_limits<T>::max();
    const Q half = (Q(L) - Q(std::nextafter(L, T(0)))) / 2;
    std::vector<RootCase> list(extra);
    for (const double steps : {0.0, 1.0, 2.0, 3.0, 1000.0, 1048576.0, 0x1p40})
        for (const Q t : {Q(L), Q(L) + half}) {
            const T x = T(Q(L) - Q(steps) * 2 * half);
            if (Q(x) * Q(x) >= t * t) continue;
            T y = T(sqrtq(t * t - Q(x) * Q(x)));
            while (side_of(x, y, t) >= 0) y = std::nextafter(y, T(0));
            for (int k = 0; k < 3; ++k, y = std::nextafter(y, L)) list.push_back({x, y});  // below, then at or above
            while (side_of(x, y, t) <= 0) y = std::nextafter(y, L);
            list.push_back({x, y});
        }
    return list;
}

// Whether `got` is what the mode's direction gives the exact root of (x, y) near L: rounding up the
// infinity above L; down and toward zero L (or the number below, for a root below L); to nearest L or
// the infinity above L, as the method rounds next to L + ulp/2 within its bound. L for a root at or below
// L in every direction.
template <class T>
::testing::AssertionResult rounds_next_to_largest(double got, T x, T y, std::uint32_t mxcsr) {
    const T L = std::numeric_limits<T>::max();
    const int at_largest = side_of(x, y, L);
    const std::uint32_t direction = mxcsr & rig::round_zero;
    bool fine;
    if (at_largest <= 0)
        fine = got == L ||
               (at_largest < 0 && direction != 0 && direction != rig::round_up && got == std::nextafter(L, T(0)));
    else if (direction == rig::round_up)
        fine = got == inf;
    else if (direction != 0)
        fine = got == L;
    else
        fine = got == inf || got == L;
    if (fine) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "gives " << got << ", exact root "
                                         << (at_largest > 0   ? "above"
                                             : at_largest < 0 ? "below"
                                                              : "at")
                                         << " the largest number";
}

// hypot(x, y) and |x + iy| whose exact value lies within half an ulp above the largest number, or just
// below it, or just beyond the point where rounding to nearest overflows: at every level that rounds there,
// in every environment, alone and on the vector path, with status 0. Signs and order of the operands vary.
TEST(PowerEnvironment, RootsNextToTheLargestNumberRoundInTheCallersDirection) {
    const double M = std::numeric_limits<double>::max();
    const float F = std::numeric_limits<float>::max();
    const std::vector<RootCase> doubles = roots_next_to_largest<double>(
        {{M, 0x1.b7cdfd9d7bdbap+990}, {0x1.fffffep+127, M}, {M, 1.0}, {M, 0x1.6a09e667f3bccp+997}, {M, 0.0}});
    const std::vector<RootCase> floats =
        roots_next_to_largest<float>({{-0x1.133b84p+84, -F}, {F, 1.0f}, {F, 0x1.6a09e6p+115}, {F, 0.0f}});
    for (const rig::Mode& m : rig::modes())
        for (const bool single : {true, false})
            for (const char* level :
                 single ? std::vector<const char*>{"A24", "A21"} : std::vector<const char*>{"A53", "A50", "A26"})
                for (const bool modulus : {false, true}) {
                    const std::string name =
                        std::string(modulus ? "zeqsAbs" : "zeqsHypot") +
                        (single ? (modulus ? "_32fc_" : "_32f_") : (modulus ? "_64fc_" : "_64f_")) + level;
                    for (const RootCase& c : single ? floats : doubles)
                        for (const int variant : {0, 1, 2}) {
                            // As given, swapped, negated.
                            const double a = variant == 1 ? c.y : variant == 2 ? -c.x : c.x;
                            const double b = variant == 1 ? c.x : variant == 2 ? -c.y : c.y;
                            for (const int copies : {1, 9}) {
                                const rig::Outcome o = modulus ? rig::call_one(name, {a, b}, {}, m.mxcsr, copies)
                                                               : rig::call_one(name, {a}, {b}, m.mxcsr, copies);
                                SCOPED_TRACE(name + " of " +
                                             (single ? rig::hex(float(a)) + ", " + rig::hex(float(b))
                                                     : rig::hex(a) + ", " + rig::hex(b)) +
                                             " " + m.name);
                                EXPECT_TRUE(single
                                                ? rounds_next_to_largest<float>(o.first[0], float(a), float(b), m.mxcsr)
                                                : rounds_next_to_largest<double>(o.first[0], a, b, m.mxcsr));
                                EXPECT_EQ(o.status, 0);
                            }
                        }
                }
}
