// One row a function: its accuracy limit, reference, input domains and thresholds, and the C library's
// scalar function that the benchmark compares it with. The accuracy tests, the sweep and the benchmark are
// driven by these rows.
#pragma once

#include <quadmath.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/rig/rig.h"

namespace rig {

struct Domain {
    double lo, hi;
};

// The points where the rows of a method's table meet, within [lo, hi]: offset + k step for every integer k
// (a table indexed by a multiple of step, rounded); or, for a table indexed by the leading bits of the
// significand, the significands 1 + offset + k step in every binade of [lo, hi]; or, for one indexed by a
// rounded reciprocal of the significand, the significands 1 / (offset + k step) in every binade (lo and hi
// positive in both). The sweep samples near them as near its thresholds.
struct Grid {
    enum Kind { additive, significand, reciprocal };
    double lo, hi, step, offset = 0;
    Kind kind = additive;
};

// Real functions of one or two real arguments (two sources, or a source and the scalar of Powx), with
// one or two destinations.
struct Row {
    std::string name;  // the exported name
    Level level;
    __float128 (*reference)(__float128);  // one argument; the first destination
    std::vector<Domain> domains;          // of the first argument; the first one, with no special element,
                                          // is what the benchmark feeds
    std::vector<double> thresholds;       // of the first argument: the bounds of the method's intervals and
                                          // ranges, sampled densely on both sides at every scale of distance
    double (*scalar64)(double) = nullptr;
    float (*scalar32)(float) = nullptr;
    double limit = 0;  // ulps; 0 means the level's limit
    // Two arguments: the reference, and the second argument's domains, sampled independently. For Powx the
    // second argument is the scalar: each of `scalars` is checked over all first arguments.
    __float128 (*reference2)(__float128, __float128) = nullptr;
    std::vector<Domain> second_domains = {};
    std::vector<double> scalars = {};
    // Bounds of the quotient |first / second| where the method changes (the reduction of the two-argument
    // arctangent): a third of the pairs then have quotients near them, at every scale of distance.
    std::vector<double> ratios = {};
    // Two destinations: the reference of the second one.
    __float128 (*second_reference)(__float128) = nullptr;
    double (*scalar64_2)(double, double) = nullptr;
    float (*scalar32_2)(float, float) = nullptr;
    // Float functions of one argument: the C library's double function of each destination, which the sweep
    // over every float takes as the reference (its error, under a few double ulps, is 2^-28 of a float ulp).
    // None: the quad reference alone.
    double (*reference64)(double) = nullptr;
    double (*second_reference64)(double) = nullptr;
    // Where the C library has no such function: the value refined in double by Newton's method from a start
    // near it (the high-accuracy level's result); NaN where the start is of no use.
    double (*refine64)(double x, double start) = nullptr;
    // A complex result (CIS): the first reference gives the real part, the second the imaginary part.
    bool complex_result = false;
    // Where the level is defined, when that is narrower than the format (an estimate alone, say): the sweep
    // over every float judges only these arguments.
    std::vector<Domain> defined = {};
    // Why the limit is beyond the level's own, where it is: the method's bound by design.
    std::string why = {};
    // The row edges of the method's tables, sampled as densely as the thresholds.
    std::vector<Grid> grids = {};
};

const std::vector<Row>& catalogue();
const Row* find_row(const std::string& name);

// Sets reference64 on the float rows of each family named, "Exp" for zeqsExp_32f_A24 and its levels.
struct DoubleReference {
    const char* family;
    double (*first)(double);
    double (*second)(double) = nullptr;
};
void set_double_references(std::vector<Row>& rows, const std::vector<DoubleReference>& references);
// Gives the rows whose names begin with `prefix` ("zeqsExp_64f_" for the double exponentials) the row edges
// of their tables.
void set_grids(std::vector<Row>& rows, const std::string& prefix, const std::vector<Grid>& grids);
// Gives the row of that name the reason for its limit.
void by_design(std::vector<Row>& rows, const std::string& name, const std::string& why);

// ---- complex functions -----------------------------------------------------------------------------------

using Quad = __complex128;

// Real parts in [re_lo, re_hi], imaginary parts in [im_lo, im_hi]; `logarithmic` spreads magnitudes over
// binades (the signs taken from the bounds, which then must not straddle zero), and `either_sign` then gives
// each part a random sign.
struct Box {
    double re_lo, re_hi, im_lo, im_hi;
    bool logarithmic = false;
    bool either_sign = false;
};
// `per_box` points from each box, from a fixed seed.
std::vector<Zeq64fc> points(const std::vector<Box>& boxes, int per_box, std::uint64_t seed);
// Points at distances of up to `d` from the unit circle, at every angle.
std::vector<Zeq64fc> near_circle(double d, int n, std::uint64_t seed);
// The boxes turned by i: the circular functions see the plane of the hyperbolic ones that way.
std::vector<Box> turned(const std::vector<Box>& boxes);

// How an error is counted: each part in ulps of its own value; in ulps of the modulus of the exact result
// (the enhanced-performance arithmetic, whose parts may cancel); or for powers, the relative error in units
// of 2^-p (1 + |b ln a|), p the format's precision, since b ln a is rounded before its exponential.
enum class Metric { parts, normwise, power };

// Complex functions, and the real functions of one complex argument (Abs, Arg).
struct ComplexRow {
    std::string name;
    Level level;
    Quad (*reference)(Quad, Quad);  // the second argument is b of Pow and the arithmetic, or the scalar of Powx
    double limit;                   // ulps, or units of the metric
    std::vector<Box> boxes;         // of the first argument
    std::vector<Box> second_boxes = {};
    std::vector<Zeq64fc> scalars = {};             // Powx
    std::vector<double> circle = {};               // distances from |z| = 1 sampled besides the boxes
    __float128 (*real_reference)(Quad) = nullptr;  // in place of `reference` for a real result
    Metric metric = Metric::parts;
    std::string why = {};  // as in Row
    // A plain loop over the C library's complex function that the benchmark compares with: n elements of
    // the export's types, the second source (or the scalar of Powx) at b.
    void (*scalar_loop)(const void* a, const void* b, void* out, int n) = nullptr;
};
// Gives the complex rows the C library's loops: the functions in double or float for Exp, Ln and Sqrt,
// in long double for those the library computes in extended precision, cabs and carg for Abs and Arg.
void set_complex_scalar_loops(std::vector<ComplexRow>& rows);

const std::vector<ComplexRow>& complex_catalogue();
// The row of that name; throws for an unknown one.
const ComplexRow& find_complex_row(const std::string& name);
inline Quad quad(Zeq64fc z) {
    Quad q;
    __real__ q = z.re;
    __imag__ q = z.im;
    return q;
}

}  // namespace rig
