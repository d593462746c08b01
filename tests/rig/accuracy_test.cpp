// Error against the quad-precision reference, for every row of the catalogue: ordinary ranges, every
// binade of each domain and the neighbours of the thresholds, with fixed seeds. A failure names the worst
// input in hex.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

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

// Keeps the largest error and where it occurred. If every error is zero, the index stays 0, so the
// report still names a valid input.
template <class T>
struct Worst {
    double err = 0;
    std::size_t at = 0;
    void take(double e, std::size_t i) {
        // The e != e test admits NaN, which every > comparison rejects. Once err is NaN no finite
        // error can displace it, and EXPECT_LE then fails.
        if (e > err || e != e) {
            err = e;
            at = i;
        }
    }
};

template <class T>
void check(const Row& row, const rig::Export& e) {
    const int per_domain = rig::under_emulator() ? 4000 : 30000;
    std::vector<T> x;
    // The seed advances with each domain, the second argument's included, so no two domains reuse
    // one and a rerun draws the same points.
    std::uint64_t seed = 1;
    for (const auto& d : row.domains) {
        const auto v = rig::spread(T(d.lo), T(d.hi), per_domain, seed++);
        x.insert(x.end(), v.begin(), v.end());
    }
    for (const double t : row.thresholds)
        for (const T v : rig::neighbours(T(t), 8)) x.push_back(v);
    const double limit = row.limit > 0 ? row.limit : rig::ulp_limit<T>(row.level);

    // The second argument: a second array drawn from its domains, or each scalar of Powx in turn.
    std::vector<std::vector<T>> seconds;
    if (row.reference2 && !row.scalars.empty()) {
        // The scalar is repeated to the length of x, so that b[i] serves the reference and b[0]
        // the call.
        for (const double s : row.scalars) seconds.push_back(std::vector<T>(x.size(), T(s)));
    } else if (row.reference2) {
        std::vector<T> y;
        for (const auto& d : row.second_domains) {
            const auto v = rig::spread(T(d.lo), T(d.hi), per_domain, seed++);
            y.insert(y.end(), v.begin(), v.end());
        }
        // Second arguments are drawn at random from all their domains; pairing by index would tie
        // each first domain to one second domain. A row with reference2 and no scalars needs at
        // least one second domain, since y.size() is the modulus.
        std::mt19937_64 rng(99);
        std::vector<T> paired(x.size());
        for (auto& v : paired) v = y[rng() % y.size()];
        seconds.push_back(paired);
    } else {
        // One empty vector makes the loop below run once; an empty b marks a function of one
        // argument.
        seconds.push_back({});
    }

    for (const auto& b : seconds) {
        std::vector<T> r1(x.size()), r2(x.size());
        const bool scalar = e.shape == rig::Shape::with_scalar;
        if (row.complex_result) {  // the parts interleaved in one destination
            std::vector<T> parts(2 * x.size());
            rig::call(e, x.data(), nullptr, parts.data(), nullptr, int(x.size()));
            for (std::size_t i = 0; i < x.size(); ++i) r1[i] = parts[2 * i], r2[i] = parts[2 * i + 1];
        } else {
            // For the scalar shape b goes in both as the second source and through the scalar
            // pointer.
            rig::call(e, x.data(), b.empty() ? nullptr : b.data(), r1.data(), r2.data(), int(x.size()),
                      scalar ? &b[0] : nullptr);
        }
        Worst<T> w1, w2;
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Widening to quad is exact, so the reference sees the very argument the function got.
            const __float128 q = __float128(x[i]);
            w1.take(rig::ulp_error(r1[i], row.reference2 ? row.reference2(q, __float128(b[i])) : row.reference(q)), i);
            if (row.second_reference) w2.take(rig::ulp_error(r2[i], row.second_reference(q)), i);
        }
        // Prints the worst case even when it passes, so that the log shows the margin to the
        // limit.
        const auto show = [&](const char* what, const Worst<T>& w, const std::vector<T>& r) {
            const std::string second = b.empty() ? "" : ", " + rig::hex(b[w.at]);
            std::printf("%-24s %smax %.3g ulp at %s%s (%.17g)\n", row.name.c_str(), what, w.err,
                        rig::hex(x[w.at]).c_str(), second.c_str(), double(x[w.at]));
            EXPECT_LE(w.err, limit) << what << "at x = " << rig::hex(x[w.at]) << second << " (" << double(x[w.at])
                                    << "), result " << rig::hex(r[w.at]);
        };
        show("", w1, r1);
        if (row.second_reference) show("second: ", w2, r2);
    }
}

TEST_P(Accuracy, WithinTheLevelsLimit) {
    const Row& row = GetParam();
    const rig::Export& e = rig::find_export(row.name);
    // The input's element type picks the instantiation; every type but r32 is checked as double.
    if (e.in == rig::Elem::r32)
        check<float>(row, e);
    else
        check<double>(row, e);
}

}  // namespace
