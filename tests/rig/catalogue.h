// One row a function: its accuracy limit, reference, input domains and thresholds, and the C library's
// scalar function that the benchmark compares it with. The accuracy tests, the sweep and the benchmark are
// driven by these rows.
#pragma once

#include <quadmath.h>

#include <string>
#include <vector>

#include "tests/rig/rig.h"

namespace rig {

struct Domain {
    double lo, hi;
};

// Real functions of one or two real arguments (two sources, or a source and the scalar of Powx), with
// one or two destinations.
struct Row {
    std::string name;  // the exported name
    Level level;
    __float128 (*reference)(__float128);  // one argument; the first destination
    std::vector<Domain> domains;          // of the first argument; the first one, with no special element,
                                          // is what the benchmark feeds
    std::vector<double> thresholds;       // of the first argument, checked with their neighbours
    double (*scalar64)(double) = nullptr;
    float (*scalar32)(float) = nullptr;
    double limit = 0;  // ulps; 0 means the level's limit
    // Two arguments: the reference, and the second argument's domains, sampled independently. For Powx the
    // second argument is the scalar: each of `scalars` is checked over all first arguments.
    __float128 (*reference2)(__float128, __float128) = nullptr;
    std::vector<Domain> second_domains = {};
    std::vector<double> scalars = {};
    // Two destinations: the reference of the second one.
    __float128 (*second_reference)(__float128) = nullptr;
    double (*scalar64_2)(double, double) = nullptr;
    float (*scalar32_2)(float, float) = nullptr;
};

const std::vector<Row>& catalogue();
const Row* find_row(const std::string& name);

}  // namespace rig
