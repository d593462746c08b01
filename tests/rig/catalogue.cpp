#include "tests/rig/catalogue.h"

#include <cmath>
#include <random>
#include <stdexcept>

namespace rig {

namespace {
// The rows of each area.
#include "tests/catalogue/arith.inc"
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
        for (auto* area :
             {&explog_rows, &power_rows, &trig_rows, &invtrig_rows, &hyperbolic_rows, &special_rows, &arith_rows})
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

void set_double_references(std::vector<Row>& rows, const std::vector<DoubleReference>& references) {
    for (Row& r : rows)
        for (const DoubleReference& d : references) {
            const std::string stem = std::string("zeqs") + d.family + "_32f";
            if (r.name.compare(0, stem.size(), stem) == 0 && r.name.size() > stem.size() &&
                (r.name[stem.size()] == '_' || r.name[stem.size()] == 'c')) {
                r.reference64 = d.first;
                r.second_reference64 = d.second;
            }
        }
}

void by_design(std::vector<Row>& rows, const std::string& name, const std::string& why) {
    for (Row& r : rows)
        if (r.name == name) r.why = why;
}

namespace {

double sample(std::mt19937_64& g, double lo, double hi, bool logarithmic) {
    std::uniform_real_distribution<double> u(0, 1);
    if (!logarithmic || lo == hi) return lo + (hi - lo) * u(g);
    const double sign = hi < 0 ? -1 : 1;
    const double a = std::log(std::fabs(lo)), b = std::log(std::fabs(hi));
    return sign * std::exp(a + (b - a) * u(g));
}

}  // namespace

std::vector<Zeq64fc> points(const std::vector<Box>& boxes, int per_box, std::uint64_t seed) {
    std::mt19937_64 g(seed);
    std::vector<Zeq64fc> z;
    for (const Box& b : boxes)
        for (int i = 0; i < per_box; ++i) {
            Zeq64fc v = {sample(g, b.re_lo, b.re_hi, b.logarithmic), sample(g, b.im_lo, b.im_hi, b.logarithmic)};
            if (b.either_sign) {
                const std::uint64_t s = g();
                if (s & 1) v.re = -v.re;
                if (s & 2) v.im = -v.im;
            }
            z.push_back(v);
        }
    return z;
}

std::vector<Zeq64fc> near_circle(double d, int n, std::uint64_t seed) {
    std::vector<Zeq64fc> z;
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(-3.2, 3.2), r(-d, d);
    for (int i = 0; i < n; ++i) {
        const double t = u(g), m = 1 + r(g);
        z.push_back({m * std::cos(t), m * std::sin(t)});
    }
    return z;
}

std::vector<Box> turned(const std::vector<Box>& boxes) {
    std::vector<Box> t = boxes;
    for (Box& b : t) b = {b.im_lo, b.im_hi, b.re_lo, b.re_hi, b.logarithmic, b.either_sign};
    return t;
}

namespace {
#include "tests/catalogue/complex.inc"
}  // namespace

const std::vector<ComplexRow>& complex_catalogue() {
    return complex_rows;
}

const ComplexRow& find_complex_row(const std::string& name) {
    for (const ComplexRow& r : complex_catalogue())
        if (r.name == name) return r;
    throw std::invalid_argument("no complex row " + name);
}

}  // namespace rig
