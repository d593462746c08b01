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

struct Row {
    std::string name;  // the exported name
    Level level;
    __float128 (*reference)(__float128);
    std::vector<Domain> domains;     // the first one, where no element is special, is the benchmark's
    std::vector<double> thresholds;  // checked with their neighbours
    double (*scalar64)(double) = nullptr;
    float (*scalar32)(float) = nullptr;
    double limit = 0;  // ulps; 0 means the level's limit
};

const std::vector<Row>& catalogue();
const Row* find_row(const std::string& name);

}  // namespace rig
