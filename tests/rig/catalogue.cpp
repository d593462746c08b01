#include "tests/rig/catalogue.h"

#include <cmath>

namespace rig {

namespace {
// The rows of each area.
#include "tests/catalogue/explog.inc"
}  // namespace

const std::vector<Row>& catalogue() {
    static const std::vector<Row> all = [] {
        std::vector<Row> rows;
        for (auto* area : {&explog_rows}) rows.insert(rows.end(), area->begin(), area->end());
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
