// Error against the quad-precision reference, for every row of the catalogue: ordinary ranges, every
// binade of each domain and the neighbours of the thresholds, with fixed seeds. A failure names the worst
// input in hex.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/rig/catalogue.h"
#include "tests/rig/exports.h"
#include "tests/rig/special.h"

namespace {

using rig::Row;

class Accuracy : public testing::TestWithParam<Row> {};

std::string row_name(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Accuracy, testing::ValuesIn(rig::catalogue()), row_name);

template <class T>
void check(const Row& row, const rig::Export& e) {
    const int per_domain = rig::under_emulator() ? 4000 : 30000;
    std::vector<T> x;
    std::uint64_t seed = 1;
    for (const auto& d : row.domains) {
        const auto v = rig::spread(T(d.lo), T(d.hi), per_domain, seed++);
        x.insert(x.end(), v.begin(), v.end());
    }
    for (const double t : row.thresholds)
        for (const T v : rig::neighbours(T(t), 8)) x.push_back(v);
    std::vector<T> y(x.size());
    rig::call(e, x.data(), nullptr, y.data(), nullptr, int(x.size()));
    const double limit = row.limit > 0 ? row.limit : rig::ulp_limit<T>(row.level);
    double worst = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double err = rig::ulp_error(y[i], row.reference(__float128(x[i])));
        if (err > worst || err != err) {
            worst = err;
            at = i;
        }
    }
    std::printf("%-24s max %.3g ulp at %s (%.17g)\n", row.name.c_str(), worst, rig::hex(x[at]).c_str(), double(x[at]));
    EXPECT_LE(worst, limit) << "at x = " << rig::hex(x[at]) << " (" << double(x[at]) << "), result " << rig::hex(y[at]);
}

TEST_P(Accuracy, WithinTheLevelsLimit) {
    const Row& row = GetParam();
    const rig::Export& e = rig::find_export(row.name);
    if (e.in == rig::Elem::r32)
        check<float>(row, e);
    else
        check<double>(row, e);
}

}  // namespace
