#include "tests/rig/catalogue.h"

#include <cmath>

namespace rig {

namespace {
// The rows of each area.
#include "tests/catalogue/arith.inc"
#include "tests/catalogue/complex.inc"
#include "tests/catalogue/explog.inc"
#include "tests/catalogue/hyperbolic.inc"
#include "tests/catalogue/invtrig.inc"
#include "tests/catalogue/power.inc"
#include "tests/catalogue/special.inc"
#include "tests/catalogue/trig.inc"
}  // namespace

const std::vector<Row>& catalogue() {
    static const std::vector<Row> all = [] {
        std::vector<Row> rows;
        for (auto* area : {&explog_rows, &power_rows, &trig_rows, &invtrig_rows, &hyperbolic_rows, &special_rows,
                           &arith_rows, &complex_rows})
            rows.insert(rows.end(), area->begin(), area->end());
        return rows;
    }();
    return all;
}

const Row* find_row(const std::string& name) {
    for (const Row& r : catalogue())
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace rig
