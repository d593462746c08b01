// The accuracy sweep: every finite float through each float function of one argument, and at least ten
// million well-spread inputs of every other function, on all cores; then, in each of five other environments
// (the rounding directions and the flush modes), against doubled limits, every 16th float through each float
// function of one argument, a million inputs of every function, and the inputs where each was worst in
// round-to-nearest; writes docs/accuracy.md. --modes measures the other environments alone, taking the
// round-to-nearest worst inputs from the report (or from --nearest FILE), --mode one of them.
//
// The float functions of one argument take the C library's double function as the reference (its error, a
// few double ulps, is 2^-28 of a float ulp), and the quad reference wherever the double one leaves the
// result near its limit or above the worst seen, so that the limits are judged and the worst reported in
// quad precision. The levels of a function are measured in one pass, the reference computed once an input;
// levels that share a kernel are called once. The other functions are sampled from the rows' domains (every
// binade of each), thresholds and table row edges (at every scale of distance from them: a method's error
// peaks where its intervals end) for real functions, or boxes for complex ones, from fixed seeds, against quad
// references.
#include <immintrin.h>
#include <sys/utsname.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/rig/catalogue.h"
#include "tests/rig/environment.h"
#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace {

using rig::ComplexRow;
using rig::Elem;
using rig::Export;
using rig::Quad;
using rig::Row;

// ---- results ---------------------------------------------------------------------------------------------

// The worst error of one destination of one export, with its input.
struct Worst {
    double err = 0;
    double x = 0, y = 0, x2 = 0, y2 = 0;  // the input: x (+ y i), and the second argument
    bool single = false, complex_in = false, two_args = false;
    std::uint64_t beyond = 0;  // inputs whose error exceeds the limit
    std::uint64_t inputs = 0;  // judged, where counted
    void take(const Worst& o) {
        beyond += o.beyond;
        inputs += o.inputs;
        if (o.err > err || (o.err != o.err && err == err)) {
            const std::uint64_t b = beyond, n = inputs;
            *this = o;
            beyond = b;
            inputs = n;
        }
    }
};

struct Result {
    std::string name, area, what;  // what: "" or the destination or the metric
    rig::Level level;
    double limit;
    bool single;
    bool exhaustive;
    std::uint64_t inputs;
    Worst worst;
    double seconds;
    bool where_defined = false;  // every float where the level is defined
};

std::string hex_bits(double v, bool single) {
    return single ? rig::hex(float(v)) : rig::hex(v);
}
std::string decimal(double v, bool single) {
    char b[64];
    std::snprintf(b, sizeof b, single ? "%.9g" : "%.17g", v);
    return b;
}

// ---- progress -------------------------------------------------------------------------------------------

struct Progress {
    std::string label;
    std::uint64_t total = 1;
    std::atomic<std::uint64_t> done{0};
    std::chrono::steady_clock::time_point start;
    std::function<std::string()> worst;
};

void report_progress(const Progress& p, bool final) {
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - p.start).count();
    const std::uint64_t d = p.done.load();
    const double frac = double(d) / double(p.total);
    const double eta = frac > 0 ? t * (1 - frac) / frac : 0;
    std::fprintf(stderr, "\r\033[K%-22s %5.1f%% %s  %.0fs, %s", p.label.c_str(), 100 * frac,
                 p.worst ? p.worst().c_str() : "", t,
                 final ? "done" : ("ETA " + std::to_string(int(eta)) + "s").c_str());
    if (final) std::fprintf(stderr, "\n");
    std::fflush(stderr);
}

unsigned thread_count() {
    const char* e = std::getenv("ZEQ_SWEEP_THREADS");
    if (e) return unsigned(std::max(1, std::atoi(e)));
    return std::max(1u, std::thread::hardware_concurrency());
}

// Runs work(chunk) for chunks 0 .. n-1 on all cores, with the progress line.
void parallel(Progress& p, std::uint64_t chunks, std::uint64_t per_chunk,
              const std::function<void(std::uint64_t, unsigned)>& work, unsigned threads) {
    std::atomic<std::uint64_t> next{0};
    p.total = chunks * per_chunk;
    p.start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    std::atomic<unsigned> running{threads};
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (std::uint64_t c; (c = next.fetch_add(1)) < chunks;) {
                work(c, t);
                p.done += per_chunk;
            }
            --running;
        });
    for (int tick = 0; running.load() > 0; ++tick) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (tick % 10 == 9 && running.load() > 0) report_progress(p, false);
    }
    for (auto& th : pool) th.join();
    report_progress(p, true);
}

// ---- errors ---------------------------------------------------------------------------------------------

// The ulp error of a float against a double reference, as rig::ulp_error counts it against a quad one.
double float_error(float y, double ref) {
    // The common case from the bits: ref finite and below the rounding edge of the float range, y finite.
    const std::uint64_t rb = rig::bits(ref);
    const int biased = int((rb >> 52) & 0x7FF);
    if (std::fabs(ref) < 0x1.ffffffp127 && std::isfinite(y)) {
        const int e = std::max(biased - 1023, -126);
        const double inverse_ulp = rig::from_bits<double>(std::uint64_t(23 - e + 1023) << 52);
        return std::fabs(double(y) - ref) * inverse_ulp;
    }
    if (std::isnan(y) || std::isnan(ref)) return (std::isnan(y) && std::isnan(ref)) ? 0.0 : INFINITY;
    if (std::fabs(ref) >= 0x1.ffffffp127) ref = ref > 0 ? INFINITY : -INFINITY;  // rounds to infinity
    if (std::isinf(y) || std::isinf(ref)) return double(y) == ref ? 0.0 : INFINITY;
    int e = ref == 0 ? -126 : std::ilogb(ref);
    if (e < -126) e = -126;
    return std::fabs(double(y) - ref) / std::ldexp(1.0, e - 23);
}

// Exports of a row and the levels of a function that share a kernel.
const void* kernel_of(const Export& e) {
    return e.table[e.slot];
}

// ---- the environment the exports run in ------------------------------------------------------------------

// Round-to-nearest, or with --mode one of the other environments: the exports then run in it (the
// references in round-to-nearest), inputs that it changes (subnormals under denormals-are-zero) and exact
// results outside the normal range are not judged, and every limit is doubled.
const rig::Mode* sweep_mode = nullptr;

ZeqStatus call_export(const Export& e, const void* src1, const void* src2, void* dst1, void* dst2, int len,
                      const void* scalar = nullptr) {
    if (!sweep_mode) return rig::call(e, src1, src2, dst1, dst2, len, scalar);
    const rig::ScopedEnvironment env(sweep_mode->mxcsr);
    return rig::call(e, src1, src2, dst1, dst2, len, scalar);
}

double judged_limit(double limit) {
    return sweep_mode ? 2 * limit : limit;
}

bool flushes_inputs() {
    return sweep_mode && (sweep_mode->mxcsr & rig::denormals_are_zero);
}
template <class T>
bool subnormal(T x) {
    return x != 0 && std::fabs(x) < std::numeric_limits<T>::min();
}
// An input the mode judges: none of its operands subnormal where denormals-are-zero reads them as zeros.
template <class T>
bool judged_input(T a, T b = 0, T c = 0, T d = 0) {
    return !flushes_inputs() || !(subnormal(a) || subnormal(b) || subnormal(c) || subnormal(d));
}
// An exact result the mode judges: zero, or in the normal range. A reference of the largest finite
// magnitude is left out too: it may stand for an exact value just above it (a quad cannot hold DBL_MAX plus
// a tiny part), which rounding away from zero correctly takes to infinity.
template <class T>
bool judged_result(__float128 r) {
    if (!sweep_mode || isnanq(r) || r == 0) return true;
    const __float128 m = fabsq(r);
    return m >= __float128(std::numeric_limits<T>::min()) && m < __float128(std::numeric_limits<T>::max());
}

// In another environment, the inputs where each export's round-to-nearest error is worst, by name, join its
// sample: an export that rounds to nearest in every direction gives the same results there, so that its
// figure is not below its round-to-nearest one for want of the input that reaches it.
struct Input {
    double x = 0, y = 0, x2 = 0, y2 = 0;  // as in Worst
};
std::map<std::string, std::vector<Input>> nearest_worst;

// ---- the float functions of one argument, every finite input --------------------------------------------

struct Level {
    const Row* row;
    const Export* e;
    double limit;
    int same_as;  // an earlier level with the same kernel, or -1
};

// A trial run takes every stride-th block of 65536 floats only, and 1/stride of the samples.
unsigned stride = 1;

// In another environment the sweep takes every 16th float: those whose last four bits are zero.
constexpr std::uint32_t every = 16;
std::uint32_t float_bits(std::uint64_t k) {
    return std::uint32_t(sweep_mode ? k * every : k);
}

std::vector<Result> exhaustive(const std::vector<const Row*>& rows, unsigned threads, const std::string& area) {
    std::vector<Level> levels;
    for (const Row* r : rows) {
        const Export& e = rig::find_export(r->name);
        Level l{r, &e, judged_limit(r->limit > 0 ? r->limit : rig::ulp_limit<float>(r->level)), -1};
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (kernel_of(*levels[i].e) == kernel_of(e)) l.same_as = int(i);
        levels.push_back(l);
    }
    const Row& first = *rows[0];
    const bool two = first.second_reference != nullptr;
    // The high-accuracy level gives the start of the refined references.
    int ha = 0;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].row->level == rig::Level::ha) ha = int(i);

    constexpr std::uint64_t chunk = 1 << 16;
    const std::uint64_t chunks = (std::uint64_t(1) << 32) / chunk / stride / (sweep_mode ? every : 1);
    const std::size_t nl = levels.size();
    // Per thread and level, per destination.
    std::vector<std::vector<Worst>> worst(threads, std::vector<Worst>(2 * nl));
    std::mutex shown_mutex;
    Progress p;
    p.label = first.name.substr(0, first.name.rfind('_'));
    std::vector<double> shown(2 * nl, 0);
    p.worst = [&] {
        std::lock_guard<std::mutex> lock(shown_mutex);
        std::string s;
        char b[48];
        for (std::size_t i = 0; i < nl; ++i) {
            std::snprintf(b, sizeof b, " %s %.3g",
                          levels[i].row->name.substr(levels[i].row->name.rfind('_') + 1).c_str(),
                          std::max(shown[2 * i], shown[2 * i + 1]));
            s += b;
        }
        return s;
    };
    struct Buffers {
        std::vector<float> x, parts;
        std::vector<std::vector<float>> r1, r2;
    };
    std::vector<Buffers> buffers(threads);
    for (Buffers& b : buffers)
        b = {std::vector<float>(chunk), std::vector<float>(2 * chunk),
             std::vector<std::vector<float>>(nl, std::vector<float>(chunk)),
             std::vector<std::vector<float>>(nl, std::vector<float>(chunk))};
    const auto work = [&](std::uint64_t c, unsigned t) {
        auto& [x, parts, r1, r2] = buffers[t];
        for (std::uint64_t i = 0; i < chunk; ++i) x[i] = rig::from_bits<float>(float_bits(c * stride * chunk + i));
        for (std::size_t l = 0; l < nl; ++l) {
            if (levels[l].same_as >= 0) continue;
            const Row& row = *levels[l].row;
            if (row.complex_result) {
                call_export(*levels[l].e, x.data(), nullptr, parts.data(), nullptr, int(chunk));
                for (std::uint64_t i = 0; i < chunk; ++i) r1[l][i] = parts[2 * i], r2[l][i] = parts[2 * i + 1];
            } else {
                call_export(*levels[l].e, x.data(), nullptr, r1[l].data(), r2[l].data(), int(chunk));
            }
        }
        for (std::size_t l = 0; l < nl; ++l)
            if (levels[l].same_as >= 0) {
                r1[l] = r1[std::size_t(levels[l].same_as)];
                r2[l] = r2[std::size_t(levels[l].same_as)];
            }
        std::vector<Worst>& w = worst[t];
        for (std::uint64_t i = 0; i < chunk; ++i) {
            const float xi = x[i];
            if (!std::isfinite(xi) || !judged_input(xi)) continue;
            const double xd = xi;
            double ref[2];
            if (first.reference64) {
                ref[0] = first.reference64(xd);
                ref[1] = two ? first.second_reference64(xd) : 0;
            } else if (first.refine64) {
                ref[0] = first.refine64(xd, r1[std::size_t(ha)][i]);
            } else {
                ref[0] = NAN;  // none: quad below
            }
            bool have_quad = false;
            __float128 q[2];
            const auto quad_ref = [&] {
                if (!have_quad) {
                    q[0] = first.reference(__float128(xi));
                    q[1] = two ? first.second_reference(__float128(xi)) : 0;
                    have_quad = true;
                }
            };
            const bool usable = (first.reference64 || first.refine64) && !std::isnan(ref[0]);
            for (std::size_t l = 0; l < nl; ++l)
                for (int d = 0; d < (two ? 2 : 1); ++d) {
                    const float y = d ? r2[l][i] : r1[l][i];
                    Worst& k = w[2 * l + std::size_t(d)];
                    if (!levels[l].row->defined.empty() &&
                        std::none_of(levels[l].row->defined.begin(), levels[l].row->defined.end(),
                                     [&](const rig::Domain& v) { return xd >= v.lo && xd <= v.hi; }))
                        continue;
                    if (sweep_mode) {
                        if (!usable) quad_ref();
                        if (!judged_result<float>(usable ? __float128(ref[d]) : q[d])) continue;
                    }
                    ++k.inputs;
                    double e = usable ? float_error(y, ref[d]) : INFINITY;
                    // Errors near or beyond the limit are judged in quad precision (the first thousand
                    // beyond it, after which the double reference is trusted), and so is the worst at the end.
                    const double limit = levels[l].limit;
                    if (!usable || (e > limit - 0x1p-16 && (e <= limit + 0x1p-10 || k.beyond < 1000))) {
                        quad_ref();
                        e = rig::ulp_error(y, q[d]);
                    }
                    if (e > levels[l].limit) ++k.beyond;
                    if (e > k.err || (e != e && k.err == k.err)) {
                        k.err = e;
                        k.x = xd;
                        k.single = true;
                    }
                }
        }
        std::lock_guard<std::mutex> lock(shown_mutex);
        for (std::size_t j = 0; j < 2 * nl; ++j) shown[j] = std::max(shown[j], w[j].err);
    };
    const auto t0 = std::chrono::steady_clock::now();
    parallel(p, chunks, chunk, work, threads);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::vector<Result> out;
    const std::uint64_t finite = ((std::uint64_t(1) << 32) - (std::uint64_t(1) << 24) + 2) / stride;
    // Every float in round-to-nearest; in another environment, the judged inputs of its share.
    const bool all_floats = !sweep_mode;
    for (std::size_t l = 0; l < nl; ++l)
        for (int d = 0; d < (two ? 2 : 1); ++d) {
            Worst all;
            for (unsigned t = 0; t < threads; ++t) all.take(worst[t][2 * l + std::size_t(d)]);
            const Row& row = *levels[l].row;
            {  // the worst input again, in quad precision
                const float xw = float(all.x);
                float y[2] = {0, 0}, parts2[2];
                if (row.complex_result) {
                    call_export(*levels[l].e, &xw, nullptr, parts2, nullptr, 1);
                    y[0] = parts2[0], y[1] = parts2[1];
                } else {
                    call_export(*levels[l].e, &xw, nullptr, &y[0], &y[1], 1);
                }
                const __float128 qw = d ? row.second_reference(__float128(xw)) : row.reference(__float128(xw));
                all.err = rig::ulp_error(y[d], qw);
            }
            std::string what;
            if (two) what = row.complex_result ? (d ? "imaginary part" : "real part") : (d ? "second" : "first");
            out.push_back({row.name, area, what, row.level, levels[l].limit, true, all_floats && row.defined.empty(),
                           all_floats && row.defined.empty() ? finite : all.inputs, all, secs,
                           all_floats && !row.defined.empty()});
        }
    return out;
}

// ---- sampled real functions --------------------------------------------------------------------------------

template <class T>
std::vector<T> sample_domains(const std::vector<rig::Domain>& domains, std::size_t total, std::uint64_t& seed) {
    // The binades' shares round down and part binades keep only their part: more until there are enough.
    const std::uint64_t first_seed = seed;
    std::vector<T> v;
    for (double per = double((total + domains.size() - 1) / domains.size()); v.size() < total;
         per *= 1.05 * double(total) / double(std::max<std::size_t>(v.size(), 1))) {
        v.clear();
        seed = first_seed;
        for (const auto& d : domains) {
            const auto s = rig::spread(T(d.lo), T(d.hi), int(per), seed++);
            v.insert(v.end(), s.begin(), s.end());
        }
    }
    return v;
}

// The first arguments of a real function: half of them spread over its domains (every binade of each), the
// rest near its thresholds and the row edges of its tables, at every scale of distance, so that the narrow
// regions where a method changes are as well covered as the wide ones. In another environment the float
// functions of one argument are sampled so, and over every binade of the whole format too.
template <class T>
std::vector<T> first_arguments(const Row& row, std::size_t n, std::uint64_t& seed) {
    std::vector<rig::Domain> domains = row.domains;
    if (sweep_mode && sizeof(T) == 4 && !row.reference2) domains.push_back({-double(FLT_MAX), double(FLT_MAX)});
    const bool dense = !row.thresholds.empty() || !row.grids.empty();
    std::vector<T> x = sample_domains<T>(domains, dense ? n / 2 : n, seed);
    const auto within = [&](T v) {
        return std::any_of(domains.begin(), domains.end(),
                           [&](const rig::Domain& d) { return v >= d.lo && v <= d.hi; });
    };
    const std::size_t near_share = n - std::min(n, x.size());
    const std::size_t grid_share = row.grids.empty() ? 0 : row.thresholds.empty() ? near_share : near_share * 2 / 5;
    const std::size_t threshold_share = near_share - grid_share;
    for (const double t : row.thresholds) {
        for (const T v : rig::neighbours(T(t), 64)) x.push_back(v);
        for (const T v : rig::around(T(t), int(threshold_share / row.thresholds.size()), seed++))
            if (within(v)) x.push_back(v);
    }
    for (const rig::Grid& g : row.grids) {
        std::mt19937_64 rng(seed++);
        const auto integer = [&](double a, double b) {  // uniform over the integers of [a, b]
            const double lo = std::ceil(a), hi = std::floor(b);
            return lo + std::floor((hi - lo + 1) * std::ldexp(double(rng() >> 11), -53));
        };
        const int e0 = std::ilogb(g.lo), e1 = std::ilogb(g.hi);
        for (std::size_t i = 0; i < grid_share / row.grids.size(); ++i) {
            double edge;
            if (g.kind == rig::Grid::additive) {
                edge = g.offset + integer((g.lo - g.offset) / g.step, (g.hi - g.offset) / g.step) * g.step;
            } else {
                // A significand in [1, 2) of a binade taken evenly from those of [lo, hi].
                const double m =
                    g.kind == rig::Grid::significand
                        ? 1 + g.offset + integer(-g.offset / g.step, (1 - g.offset) / g.step) * g.step
                        : 1 / (g.offset + integer((0.5 - g.offset) / g.step, (1 - g.offset) / g.step) * g.step);
                edge = std::ldexp(m, int(integer(e0, e1)));
            }
            if (edge < g.lo || edge > g.hi) continue;
            const T v = rig::near(T(edge), rng);
            if (within(v)) x.push_back(v);
        }
    }
    return x;
}

template <class T>
std::vector<Result> sampled_real(const std::vector<const Row*>& rows, std::size_t n, unsigned threads,
                                 const std::string& area) {
    const Row& first = *rows[0];
    std::vector<Level> levels;
    for (const Row* r : rows) {
        const Export& e = rig::find_export(r->name);
        Level l{r, &e, judged_limit(r->limit > 0 ? r->limit : rig::ulp_limit<T>(r->level)), -1};
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (kernel_of(*levels[i].e) == kernel_of(e)) l.same_as = int(i);
        levels.push_back(l);
    }
    const std::size_t nl = levels.size();
    const bool binary = first.reference2 != nullptr, powx = binary && !first.scalars.empty();
    const bool two = first.second_reference != nullptr;
    std::uint64_t seed = 1;
    const std::size_t per_scalar = powx ? (n + first.scalars.size() - 1) / first.scalars.size() : n;
    std::vector<T> x = first_arguments<T>(first, per_scalar, seed);
    std::vector<T> y;  // the second arguments, paired at random; or the scalars of Powx in turn
    std::vector<T> xs = x;
    if (powx) {
        xs.clear();
        for (const double s : first.scalars) {
            xs.insert(xs.end(), x.begin(), x.end());
            y.insert(y.end(), x.size(), T(s));
        }
    } else if (binary) {
        const std::vector<T> pool = sample_domains<T>(first.second_domains, x.size(), seed);
        std::mt19937_64 rng(99);
        y.resize(x.size());
        for (auto& v : y) v = pool[rng() % pool.size()];
        const std::size_t ordinary = xs.size();
        for (std::size_t i = 0; !first.ratios.empty() && i < n / 3; ++i) {
            const T a = x[rng() % ordinary];
            const T b = T(double(a) / double(rig::near(T(first.ratios[i % first.ratios.size()]), rng)));
            if (std::isfinite(b) && b != 0) {
                xs.push_back(a);
                y.push_back((rng() & 1) ? -b : b);
            }
        }
    }
    for (const Row* r : rows) {
        const auto it = nearest_worst.find(r->name);
        if (it == nearest_worst.end()) continue;
        for (const Input& in : it->second) {
            xs.push_back(T(in.x));
            if (binary) y.push_back(T(in.x2));
        }
    }
    const std::size_t total = xs.size();
    constexpr std::size_t chunk = 4096;
    const std::size_t chunks = (total + chunk - 1) / chunk;
    std::vector<std::vector<Worst>> worst(threads, std::vector<Worst>(2 * nl));
    Progress p;
    p.label = first.name.substr(0, first.name.rfind('_'));
    const auto work = [&](std::uint64_t c, unsigned t) {
        const std::size_t b = c * chunk, len = std::min(chunk, total - b);
        std::vector<std::vector<T>> r1(nl, std::vector<T>(len)), r2(nl, std::vector<T>(len));
        std::vector<T> parts(2 * len);
        for (std::size_t l = 0; l < nl; ++l) {
            if (levels[l].same_as >= 0) {
                r1[l] = r1[std::size_t(levels[l].same_as)];
                r2[l] = r2[std::size_t(levels[l].same_as)];
                continue;
            }
            const Export& e = *levels[l].e;
            if (levels[l].row->complex_result) {
                call_export(e, xs.data() + b, nullptr, parts.data(), nullptr, int(len));
                for (std::size_t i = 0; i < len; ++i) r1[l][i] = parts[2 * i], r2[l][i] = parts[2 * i + 1];
            } else if (powx) {
                // One call a scalar: chunks never straddle two scalars' runs when the run is a multiple; else split.
                std::size_t i = 0;
                while (i < len) {
                    std::size_t j = i + 1;
                    while (j < len && rig::bits(y[b + j]) == rig::bits(y[b + i])) ++j;
                    call_export(e, xs.data() + b + i, nullptr, r1[l].data() + i, nullptr, int(j - i), &y[b + i]);
                    i = j;
                }
            } else {
                call_export(e, xs.data() + b, binary ? y.data() + b : nullptr, r1[l].data(), r2[l].data(), int(len));
            }
        }
        std::vector<Worst>& w = worst[t];
        for (std::size_t i = 0; i < len; ++i) {
            const T xi = xs[b + i];
            if (!std::isfinite(xi) || (binary && !std::isfinite(y[b + i]))) continue;
            if (!judged_input(xi, binary ? y[b + i] : T(0))) continue;
            const __float128 q0 =
                binary ? first.reference2(__float128(xi), __float128(y[b + i])) : first.reference(__float128(xi));
            const __float128 q1 = two ? first.second_reference(__float128(xi)) : 0;
            for (std::size_t l = 0; l < nl; ++l)
                for (int d = 0; d < (two ? 2 : 1); ++d) {
                    if (!judged_result<T>(d ? q1 : q0)) continue;
                    const std::vector<rig::Domain>& defined = levels[l].row->defined;
                    if (!defined.empty() && std::none_of(defined.begin(), defined.end(), [&](const rig::Domain& v) {
                            return double(xi) >= v.lo && double(xi) <= v.hi;
                        }))
                        continue;
                    const double e = rig::ulp_error(d ? r2[l][i] : r1[l][i], d ? q1 : q0);
                    Worst& k = w[2 * l + std::size_t(d)];
                    if (e > levels[l].limit) ++k.beyond;
                    if (e > k.err || (e != e && k.err == k.err)) {
                        k.err = e;
                        k.x = double(xi);
                        k.x2 = binary ? double(y[b + i]) : 0;
                        k.two_args = binary;
                        k.single = sizeof(T) == 4;
                    }
                }
        }
    };
    const auto t0 = std::chrono::steady_clock::now();
    parallel(p, chunks, chunk, work, threads);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::vector<Result> out;
    for (std::size_t l = 0; l < nl; ++l)
        for (int d = 0; d < (two ? 2 : 1); ++d) {
            Worst all;
            for (unsigned t = 0; t < threads; ++t) all.take(worst[t][2 * l + std::size_t(d)]);
            const Row& row = *levels[l].row;
            std::string what;
            if (two) what = row.complex_result ? (d ? "imaginary part" : "real part") : (d ? "second" : "first");
            out.push_back({row.name, area, what, row.level, levels[l].limit, sizeof(T) == 4, false, total, all, secs});
        }
    return out;
}

// ---- sampled complex functions -----------------------------------------------------------------------------

// A double rounded to float as the processor does it, beyond the float range too.
float to_float(double v) {
    return _mm_cvtss_f32(_mm_cvtsd_ss(_mm_setzero_ps(), _mm_set_sd(v)));
}

struct ComplexLevel {
    const ComplexRow* row;
    const Export* e;
    int same_as;
};

std::vector<Result> sampled_complex(const std::vector<const ComplexRow*>& rows, std::size_t n, unsigned threads,
                                    const std::string& area) {
    const ComplexRow& first = *rows[0];
    std::vector<ComplexLevel> levels;
    for (const ComplexRow* r : rows) {
        const Export& e = rig::find_export(r->name);
        ComplexLevel l{r, &e, -1};
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (kernel_of(*levels[i].e) == kernel_of(e)) l.same_as = int(i);
        levels.push_back(l);
    }
    const std::size_t nl = levels.size();
    const Export& e0 = *levels[0].e;
    const bool single = e0.in == Elem::c32;
    const bool binary = e0.shape == rig::Shape::two_sources, powx = e0.shape == rig::Shape::with_scalar;
    const bool real_out = first.real_reference != nullptr;
    const std::size_t per_scalar = powx ? (n + first.scalars.size() - 1) / first.scalars.size() : n;
    const std::size_t extra = first.circle.empty() ? 0 : per_scalar / 10;
    const std::size_t boxed = per_scalar - extra * first.circle.size();
    std::vector<Zeq64fc> z;
    std::uint64_t seed = 12;
    // The float arguments, widened back, are what the reference sees; those beyond the float range go.
    const auto narrow = [&](std::vector<Zeq64fc>& v) {
        if (!single) return;
        std::vector<Zeq64fc> kept;
        for (const Zeq64fc& a : v) {
            const Zeq64fc f = {double(to_float(a.re)), double(to_float(a.im))};
            if (std::isfinite(f.re) && std::isfinite(f.im)) kept.push_back(f);
        }
        v = kept;
    };
    // The float conversion drops what lies beyond the float range: more until there are enough.
    for (double per = double((boxed + first.boxes.size() - 1) / first.boxes.size()); z.size() < boxed;
         per *= 1.05 * double(boxed) / double(std::max<std::size_t>(z.size(), 1))) {
        z = rig::points(first.boxes, int(per), 11);
        narrow(z);
    }
    for (const double d : first.circle) {
        auto c = rig::near_circle(d, int(extra), seed++);
        narrow(c);
        z.insert(z.end(), c.begin(), c.end());
    }
    std::vector<Zeq64fc> a, b;
    if (powx) {
        for (const Zeq64fc& s : first.scalars) {
            a.insert(a.end(), z.begin(), z.end());
            b.insert(b.end(), z.size(), s);
        }
        narrow(b);
    } else {
        a = z;
        if (binary) {
            std::vector<Zeq64fc> pool = rig::points(
                first.second_boxes, int((a.size() + first.second_boxes.size() - 1) / first.second_boxes.size()), 13);
            narrow(pool);
            std::mt19937_64 rng(99);
            b.resize(a.size());
            for (auto& v : b) v = pool[rng() % pool.size()];
        }
    }
    for (const ComplexRow* r : rows) {
        const auto it = nearest_worst.find(r->name);
        if (it == nearest_worst.end()) continue;
        for (const Input& in : it->second) {
            a.push_back({in.x, in.y});
            if (binary || powx) b.push_back({in.x2, in.y2});
        }
    }
    const std::size_t total = a.size();
    constexpr std::size_t chunk = 2048;
    const std::size_t chunks = (total + chunk - 1) / chunk;
    std::vector<std::vector<Worst>> worst(threads, std::vector<Worst>(nl));
    Progress p;
    p.label = first.name.substr(0, first.name.rfind('_'));
    const int digits = single ? 24 : 53;
    const auto work = [&](std::uint64_t c, unsigned t) {
        const std::size_t base = c * chunk, len = std::min(chunk, total - base);
        std::vector<std::vector<Zeq64fc>> out(nl, std::vector<Zeq64fc>(len));
        std::vector<Zeq32fc> fa(len), fb(len), fo(len);
        std::vector<float> fr(len);
        std::vector<double> dr(len);
        if (single)
            for (std::size_t i = 0; i < len; ++i) {
                fa[i] = {float(a[base + i].re), float(a[base + i].im)};
                if (!b.empty()) fb[i] = {float(b[base + i].re), float(b[base + i].im)};
            }
        for (std::size_t l = 0; l < nl; ++l) {
            if (levels[l].same_as >= 0) {
                out[l] = out[std::size_t(levels[l].same_as)];
                continue;
            }
            const Export& e = *levels[l].e;
            const auto run = [&](std::size_t i, std::size_t m) {
                void* dst = real_out ? (single ? (void*)(fr.data() + i) : (void*)(dr.data() + i))
                                     : (single ? (void*)(fo.data() + i) : (void*)(out[l].data() + i));
                const void* src1 = single ? (const void*)(fa.data() + i) : (const void*)(a.data() + base + i);
                const void* src2 = b.empty() ? nullptr
                                   : single  ? (const void*)(fb.data() + i)
                                             : (const void*)(b.data() + base + i);
                call_export(e, src1, src2, dst, nullptr, int(m), src2);
            };
            if (powx) {
                std::size_t i = 0;
                while (i < len) {
                    std::size_t j = i + 1;
                    while (j < len && std::memcmp(&b[base + j], &b[base + i], sizeof(Zeq64fc)) == 0) ++j;
                    run(i, j - i);
                    i = j;
                }
            } else {
                run(0, len);
            }
            for (std::size_t i = 0; i < len; ++i) {
                if (real_out)
                    out[l][i] = {single ? double(fr[i]) : dr[i], 0};
                else if (single)
                    out[l][i] = {fo[i].re, fo[i].im};
            }
        }
        std::vector<Worst>& w = worst[t];
        for (std::size_t i = 0; i < len; ++i) {
            const Zeq64fc x = a[base + i];
            const Zeq64fc y = b.empty() ? Zeq64fc{0, 0} : b[base + i];
            if (single ? !judged_input(float(x.re), float(x.im), float(y.re), float(y.im))
                       : !judged_input(x.re, x.im, y.re, y.im))
                continue;
            Quad r{};
            __float128 rr = 0;
            if (real_out)
                rr = first.real_reference(rig::quad(x));
            else
                r = first.reference(rig::quad(x), rig::quad(y));
            const auto judged = [&](__float128 v) {
                return single ? judged_result<float>(v) : judged_result<double>(v);
            };
            if (real_out ? !judged(rr) : !(judged(crealq(r)) && judged(cimagq(r)))) continue;
            for (std::size_t l = 0; l < nl; ++l) {
                const Zeq64fc got = out[l][i];
                const ComplexRow& row = *levels[l].row;
                const auto part_error = [&](double v, __float128 ref) {
                    return single ? rig::ulp_error(float(v), ref) : rig::ulp_error(v, ref);
                };
                double err;
                if (real_out) {
                    err = part_error(got.re, rr);
                } else {
                    const double pe = std::max(part_error(got.re, crealq(r)), part_error(got.im, cimagq(r)));
                    err = pe;
                    const bool finite =
                        std::isfinite(got.re) && std::isfinite(got.im) && finiteq(crealq(r)) && finiteq(cimagq(r));
                    if (row.metric == rig::Metric::normwise && finite) {
                        const __float128 m = hypotq(crealq(r), cimagq(r));
                        const __float128 dd = hypotq(__float128(got.re) - crealq(r), __float128(got.im) - cimagq(r));
                        const int ex = m == 0 ? 0 : ilogbq(m);
                        err = double(dd / scalbnq(1, ex - (digits - 1)));
                    } else if (row.metric == rig::Metric::power && finite && cabsq(r) != 0) {
                        const Quad bl = rig::quad(y) * clogq(rig::quad(x));
                        const double scale = std::ldexp(1.0, -digits) * (1 + double(cabsq(bl)));
                        // Relative to the result, or below the normal range to its least normal number.
                        const __float128 least = single ? __float128(FLT_MIN) : __float128(DBL_MIN);
                        err = double(cabsq(rig::quad(got) - r) / fmaxq(cabsq(r), least)) / scale;
                    } else if (row.metric != rig::Metric::parts && !(pe == pe && pe < INFINITY)) {
                        err = pe;  // a result of the wrong class
                    } else if (row.metric != rig::Metric::parts) {
                        err = 0;
                    }
                }
                Worst& k = w[l];
                if (err > judged_limit(row.limit)) ++k.beyond;
                if (err > k.err || (err != err && k.err == k.err)) {
                    k.err = err;
                    k.x = x.re, k.y = x.im, k.x2 = y.re, k.y2 = y.im;
                    k.complex_in = true;
                    k.two_args = binary || powx;
                    k.single = single;
                }
            }
        }
    };
    const auto t0 = std::chrono::steady_clock::now();
    parallel(p, chunks, chunk, work, threads);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::vector<Result> res;
    for (std::size_t l = 0; l < nl; ++l) {
        Worst all;
        for (unsigned t = 0; t < threads; ++t) all.take(worst[t][l]);
        const ComplexRow& row = *levels[l].row;
        const std::string what = row.metric == rig::Metric::normwise ? "normwise"
                                 : row.metric == rig::Metric::power  ? "units of 2^-p (1 + |b ln a|)"
                                                                     : "";
        res.push_back({row.name, area, what, row.level, judged_limit(row.limit), single, false, total, all, secs});
    }
    return res;
}

struct Options {
    std::string filter, state;  // state: the folder of kept results, "" for none
    bool resume = false;
    unsigned threads = 1;
};

// What one environment's sweep measured.
struct Sweep {
    std::vector<Result> results;
    double seconds = 0;  // of measuring, over every run that the kept results come from
    std::time_t first = 0, last = 0;
    int runs = 0;
    std::size_t samples = 0;
};

// ---- the report -------------------------------------------------------------------------------------------

std::string processor() {
    std::ifstream f("/proc/cpuinfo");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown processor";
}

std::string level_name(rig::Level l) {
    return l == rig::Level::ha ? "HA" : l == rig::Level::la ? "LA" : "EP";
}

// Errors in ulps, as against the normwise and power metrics.
bool in_ulps(const Result& r) {
    return r.what != "normwise" && r.what.rfind("units", 0) != 0;
}

std::string show_error(const Result& r) {
    char b[96];
    const double e = r.worst.err;
    if (r.level == rig::Level::ep && in_ulps(r)) {
        const int p = r.single ? 24 : 53;
        const double bits = e <= 1 ? p : p - std::log2(e);
        std::snprintf(b, sizeof b, "%.1f bits (%.4g ulp)", bits, e);
    } else {
        std::snprintf(b, sizeof b, "%.6g", e);
    }
    return b;
}

std::string show_value(double re, double im, bool complex_in, bool single) {
    if (!complex_in) return "`" + hex_bits(re, single) + "` (" + decimal(re, single) + ")";
    return "`" + hex_bits(re, single) + " " + hex_bits(im, single) + "` (" + decimal(re, single) + " " +
           (std::signbit(im) ? "- " : "+ ") + decimal(std::fabs(im), single) + "i)";
}

std::string show_input(const Result& r) {
    const Worst& w = r.worst;
    if (w.err == 0) return "every input";
    std::string s = show_value(w.x, w.y, w.complex_in, w.single);
    if (w.two_args) s += ", " + show_value(w.x2, w.y2, w.complex_in, w.single);
    return s;
}

std::string show_limit(const Result& r) {
    char b[64];
    if (r.level == rig::Level::ep && in_ulps(r) && (r.limit == 8192 || r.limit == 134217728)) {
        std::snprintf(b, sizeof b, "%d bits", r.single ? 11 : 26);
        return b;
    }
    std::snprintf(b, sizeof b, "%.6g", r.limit);
    return b;
}

std::string count(std::uint64_t n) {
    std::string s = std::to_string(n);
    for (int i = int(s.size()) - 3; i > 0; i -= 3) s.insert(std::size_t(i), ",");
    return s;
}

// A function's results are kept in the state folder as soon as they are measured, a line each, so that a
// stopped run can go on where it stopped: "--resume" measures only the functions that have none.
void save(const std::string& path, const std::vector<Result>& results, std::time_t started, unsigned threads) {
    std::ofstream f(path);
    for (const Result& r : results) {
        const Worst& w = r.worst;
        char b[512];
        std::snprintf(b, sizeof b,
                      "%d\t%a\t%d\t%d\t%" PRIu64 "\t%a\t%a\t%a\t%a\t%a\t%d\t%d\t%d\t%" PRIu64 "\t%a\t%d\t%lld\t%u",
                      int(r.level), r.limit, int(r.single), int(r.exhaustive), r.inputs, w.err, w.x, w.y, w.x2, w.y2,
                      int(w.single), int(w.complex_in), int(w.two_args), w.beyond, r.seconds, int(r.where_defined),
                      static_cast<long long>(started), threads);
        f << r.name << '\t' << r.area << '\t' << r.what << '\t' << b << '\n';
    }
}

struct Kept {
    std::vector<Result> results;
    std::time_t started = 0;
    unsigned threads = 0;
};

bool load(const std::string& path, Kept& k) {
    std::ifstream f(path);
    if (!f) return false;
    std::string line;
    while (std::getline(f, line)) {
        std::vector<std::string> v;
        std::stringstream ss(line);
        for (std::string field; std::getline(ss, field, '\t');) v.push_back(field);
        if (v.size() != 21) return false;
        Result r;
        r.name = v[0], r.area = v[1], r.what = v[2];
        const auto num = [&](int i) { return std::strtod(v[std::size_t(i)].c_str(), nullptr); };
        const auto whole = [&](int i) { return std::strtoull(v[std::size_t(i)].c_str(), nullptr, 10); };
        r.level = rig::Level(whole(3));
        r.limit = num(4), r.single = whole(5), r.exhaustive = whole(6), r.inputs = whole(7);
        Worst& w = r.worst;
        w.err = num(8), w.x = num(9), w.y = num(10), w.x2 = num(11), w.y2 = num(12);
        w.single = whole(13), w.complex_in = whole(14), w.two_args = whole(15), w.beyond = whole(16);
        r.seconds = num(17), r.where_defined = whole(18);
        k.started = std::time_t(whole(19));
        k.threads = unsigned(whole(20));
        k.results.push_back(r);
    }
    return true;
}

std::string date_of(std::time_t t) {
    char date[64];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&t));
    return date;
}

// The heading of the other environments' part of the report.
const std::string environments_heading = "\n## In other environments\n";

// Round-to-nearest's part of the report.
std::string nearest_report(const std::vector<Result>& results, const std::string& command, double seconds,
                           unsigned threads, std::size_t samples, std::time_t first, std::time_t last, int runs) {
    std::ostringstream f;
    const std::string date =
        runs > 1 ? "in " + std::to_string(runs) + " runs from " + date_of(first) + " to " + date_of(last)
                 : "on " + date_of(last);
    std::size_t ex = 0, sampled = 0, beyond = 0;
    std::map<std::string, int> seen;
    for (const Result& r : results) {
        if (seen[r.name]++) continue;
        (r.exhaustive || r.where_defined ? ex : sampled) += 1;
    }
    for (const Result& r : results) beyond += r.worst.beyond ? 1 : 0;
    f << "# Accuracy\n\n";
    f << "Made by `" << command << "` " << date << ", " << processor() << ", " << threads << " threads, in "
      << int(seconds / 60) << " min of measuring: every finite float ("
      << count((std::uint64_t(1) << 32) - (1u << 24) + 2) << " inputs) through each of the " << ex
      << " float exports of one argument, and at least " << count(samples) << " inputs of each of the other " << sampled
      << " exports: for the real ones, half of them spread over every binade of their domains and half near "
         "the bounds of their methods' intervals and the row edges of their tables, at every scale of distance "
         "from them.\n\n";
    f << "The error is in ulps of the exact result (of each part, for complex results), against libquadmath; "
         "the float functions of one argument are measured against the C library's double functions (or, for "
         "the inverses of erf, the root refined from the high-accuracy result by Newton's method in double), "
         "and in quad precision wherever that leaves a result near or beyond its limit, and at the worst input. "
         "Enhanced-performance levels also show their correct bits, 24 or 53 less log2 of the error. "
         "Special inputs (NaN, infinities) are the special-value tests' part; a result of the wrong class "
         "(NaN or infinity for a finite result, or the other way) counts as an infinite error.\n\n";
    // Limits beyond the level's own, and errors beyond a limit, that the method gives by design, with their
    // reasons from the catalogue.
    std::map<std::string, std::string> why;
    for (const Row& r : rig::catalogue())
        if (!r.why.empty()) why[r.name] = r.why;
    for (const ComplexRow& r : rig::complex_catalogue())
        if (!r.why.empty()) why[r.name] = r.why;
    std::size_t unexplained = 0;
    for (const Result& r : results) unexplained += r.worst.beyond && !why.count(r.name) ? 1 : 0;
    f << "Results whose error exceeds the limit somewhere: " << beyond << ", " << beyond - unexplained
      << " of them by design (below).\n";
    bool any = false;
    for (const Result& r : results) {
        if (!why.count(r.name) || (!r.what.empty() && r.what != "first")) continue;
        if (!any) {
            f << "\n## By design\n\nLimits beyond the level's own, and errors beyond a limit, that the method "
                 "gives.\n\n| function | limit | why |\n|---|---|---|\n";
            any = true;
        }
        f << "| " << r.name << " | " << show_limit(r) << " | " << why[r.name] << " |\n";
    }
    std::string area;
    for (const Result& r : results) {
        if (r.area != area) {
            area = r.area;
            f << "\n## " << area << "\n\n";
            f << "| function | level | worst error | at | limit | inputs | beyond the limit |\n";
            f << "|---|---|---|---|---|---|---|\n";
        }
        f << "| " << r.name << (r.what.empty() ? "" : " (" + r.what + ")") << " | " << level_name(r.level) << " | "
          << show_error(r) << " | " << show_input(r) << " | " << show_limit(r) << " | "
          << (r.exhaustive      ? "all"
              : r.where_defined ? "all " + count(r.inputs) + " where defined"
                                : count(r.inputs))
          << " | " << (r.worst.beyond ? count(r.worst.beyond) : "") << " |\n";
    }
    return f.str();
}

// Round-to-nearest's part of a report written before, up to its other environments' part.
std::string report_head(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string text = ss.str();
    if (text.empty()) return "# Accuracy\n";
    return text.substr(0, std::min(text.size(), text.find(environments_heading)));
}

// The inputs where round-to-nearest is worst: from a sweep of this run, or from the tables of a report written
// before (each row's input in its column "at", the bits in backquotes: a real number, or the two parts of a
// complex one; a second argument after a comma).
std::map<std::string, std::vector<Input>> worst_inputs(const std::vector<Result>& results) {
    std::map<std::string, std::vector<Input>> m;
    for (const Result& r : results)
        if (r.worst.err > 0) m[r.name].push_back({r.worst.x, r.worst.y, r.worst.x2, r.worst.y2});
    return m;
}
std::map<std::string, std::vector<Input>> worst_inputs(const std::string& path) {
    std::map<std::string, std::vector<Input>> m;
    std::istringstream text(report_head(path));
    const auto value = [](const std::string& bits) {
        const std::uint64_t b = std::strtoull(bits.c_str(), nullptr, 16);
        return bits.size() == 10 ? double(rig::from_bits<float>(std::uint32_t(b))) : rig::from_bits<double>(b);
    };
    for (std::string line; std::getline(text, line);) {
        if (line.rfind("| zeqs", 0) != 0) continue;
        const std::string name = line.substr(2, line.find(' ', 2) - 2);
        std::vector<std::vector<double>> groups;
        for (std::size_t a = line.find('`'); a != std::string::npos; a = line.find('`', a + 1)) {
            const std::size_t b = line.find('`', a + 1);
            if (b == std::string::npos) break;
            std::istringstream parts(line.substr(a + 1, b - a - 1));
            std::vector<double> g;
            for (std::string bits; parts >> bits;) g.push_back(value(bits));
            groups.push_back(g);
            a = b;
        }
        if (groups.empty()) continue;
        Input in;
        const auto part = [&](std::size_t i, std::size_t j) {
            return i < groups.size() && j < groups[i].size() ? groups[i][j] : 0.0;
        };
        in.x = part(0, 0), in.y = part(0, 1), in.x2 = part(1, 0), in.y2 = part(1, 1);
        m[name].push_back(in);
    }
    return m;
}

// The other environments' part: the worst error of every export in each environment, a column each,
// against the doubled limits; then the inputs of the errors beyond them.
std::string environments_report(const std::vector<const Sweep*>& sweeps, const std::vector<std::string>& names,
                                const std::string& command, unsigned threads) {
    std::ostringstream f;
    std::time_t last = 0;
    double seconds = 0;
    std::uint64_t fewest = sweeps[0]->samples;
    for (const Sweep* s : sweeps) {
        last = std::max(last, s->last), seconds += s->seconds;
        for (const Result& r : s->results) fewest = std::min(fewest, r.inputs);
    }
    f << environments_heading << "\n";
    f << "Made by `" << command << "` on " << date_of(last) << ", " << processor() << ", " << threads << " threads, in "
      << int(seconds / 60)
      << " min of measuring, in each of rounding down, rounding up, rounding toward zero, flush-to-zero with "
         "denormals-are-zero, and flush-to-zero alone, each direction set in the SSE register and the x87 "
         "control word alike, as fesetround sets it. Each float export of one argument takes every 16th float ("
      << count((std::uint64_t(1) << 32) / every)
      << " inputs, those whose last four bits are zero), against the references of its round-to-nearest sweep. "
         "Every export takes at least "
      << count(fewest) << " inputs sampled as in round-to-nearest (" << count(sweeps[0]->samples)
      << " drawn, less those that fall outside its domains; the float functions of one argument over every "
         "binade of the whole format too), against libquadmath, and the inputs where its round-to-nearest error "
         "is worst (the tables above), so that an export which rounds to nearest in every direction (the header "
         "lists them) is measured at the input of its round-to-nearest figure. Inputs that the environment changes "
         "(subnormals under denormals-are-zero) and exact results outside the normal range are not judged (the "
         "tests judge the subnormal ones apart, in units of the least subnormal), and the limit is twice "
         "round-to-nearest's. An error beyond it is in bold; its input is listed below the table. Rint and "
         "NearbyInt, which round in the caller's direction by contract, are not measured here.\n\n";
    const auto key = [](const Result& r) { return r.name + "\t" + r.what; };
    std::vector<std::map<std::string, const Result*>> by(sweeps.size());
    for (std::size_t i = 0; i < sweeps.size(); ++i)
        for (const Result& r : sweeps[i]->results) by[i][key(r)] = &r;
    f << "| function | level | limit |";
    for (const std::string& n : names) f << " " << n << " |";
    f << "\n|---|---|---|";
    for (std::size_t i = 0; i < names.size(); ++i) f << "---|";
    f << "\n";
    std::vector<std::pair<std::string, const Result*>> beyond;
    for (const Result& r : sweeps[0]->results) {
        f << "| " << r.name << (r.what.empty() ? "" : " (" + r.what + ")") << " | " << level_name(r.level) << " | "
          << show_limit(r) << " |";
        for (std::size_t i = 0; i < sweeps.size(); ++i) {
            const auto it = by[i].find(key(r));
            if (it == by[i].end()) {
                f << " |";
                continue;
            }
            const Result& m = *it->second;
            const std::string e = show_error(m);
            f << " " << (m.worst.beyond ? "**" + e + "**" : e) << " |";
            if (m.worst.beyond) beyond.emplace_back(names[i], &m);
        }
        f << "\n";
    }
    if (!beyond.empty()) {
        f << "\nBeyond the doubled limit:\n\n| function | environment | worst error | at | inputs beyond |\n"
             "|---|---|---|---|---|\n";
        for (const auto& [env, m] : beyond)
            f << "| " << m->name << (m->what.empty() ? "" : " (" + m->what + ")") << " | " << env << " | "
              << show_error(*m) << " | " << show_input(*m) << " | " << count(m->worst.beyond) << " of "
              << count(m->inputs) << " |\n";
        // Those whose worst input is where their method exceeds its limit by design in round-to-nearest.
        std::set<std::string> by_design;
        for (const Row& r : rig::catalogue())
            if (!r.why.empty()) by_design.insert(r.name);
        for (const ComplexRow& r : rig::complex_catalogue())
            if (!r.why.empty()) by_design.insert(r.name);
        std::set<std::string> named;
        const auto nearest_worst_at = [](const Result& m) {
            const auto it = nearest_worst.find(m.name);
            const Worst& w = m.worst;
            return it != nearest_worst.end() && std::any_of(it->second.begin(), it->second.end(), [&](const Input& in) {
                       return in.x == w.x && in.y == w.y && in.x2 == w.x2 && in.y2 == w.y2;
                   });
        };
        for (const auto& [env, m] : beyond)
            if (by_design.count(m->name) && nearest_worst_at(*m)) named.insert(m->name);
        std::string list;
        for (const std::string& n : named) list += (list.empty() ? "" : n == *named.rbegin() ? " and " : ", ") + n;
        if (!named.empty())
            f << "\n"
              << list << (named.size() > 1 ? " exceed" : " exceeds")
              << " it by design, at the input where round-to-nearest does (above).\n";
    }
    return f.str();
}

// The area of each export, by family.
std::string area_of(const std::string& name, bool complex_row) {
    const std::string f = name.substr(4, name.find('_') - 4);
    static const std::map<std::string, std::string> areas = [] {
        std::map<std::string, std::string> m;
        for (const char* s : {"Exp", "Ln", "Log10", "Expm1", "Log1p"}) m[s] = "Exponential and logarithmic";
        for (const char* s : {"Sqrt", "InvSqrt", "Hypot", "Cbrt", "InvCbrt", "Pow2o3", "Pow3o2", "Pow", "Powx"})
            m[s] = "Powers and roots";
        for (const char* s : {"Sin", "Cos", "SinCos", "CIS", "Tan"}) m[s] = "Trigonometric";
        for (const char* s : {"Asin", "Acos", "Atan", "Atan2"}) m[s] = "Inverse trigonometric";
        for (const char* s : {"Sinh", "Cosh", "Tanh", "Asinh", "Acosh", "Atanh"}) m[s] = "Hyperbolic";
        for (const char* s : {"Erf", "Erfc", "CdfNorm", "ErfInv", "ErfcInv", "CdfNormInv"}) m[s] = "Special";
        return m;
    }();
    if (complex_row) {
        for (const char* s : {"Add", "Sub", "Mul", "MulByConj", "Div", "Conj", "Abs", "Arg"})
            if (f == s) return "Complex arithmetic";
        return "Complex elementary";
    }
    const auto it = areas.find(f);
    return it == areas.end() ? "Arithmetic and rounding" : it->second;
}

// ---- one sweep ------------------------------------------------------------------------------------------

// Measures every selected export in the environment of sweep_mode (round-to-nearest when null), taking
// the kept results of a function when resuming, and keeping each function's results as it is measured.
Sweep sweep(const Options& o) {
    Sweep out;
    // Ten million inputs an export in round-to-nearest, a million in another environment.
    out.samples = (sweep_mode ? 1000000 : 10000000) / stride;
    const std::size_t samples = out.samples;
    const std::regex re(o.filter.empty() ? "." : o.filter);
    const auto selected = [&](const std::string& name) {
        return o.filter.empty() || name.find(o.filter) != std::string::npos || std::regex_search(name, re);
    };
    const unsigned threads = o.threads;
    std::vector<Result>& results = out.results;
    std::time_t first_start = std::time(nullptr), last_start = 0;
    std::set<std::time_t> runs;
    const std::time_t this_run = std::time(nullptr);
    double measured = 0;
    if (!o.state.empty()) std::filesystem::create_directories(o.state);
    const auto print = [](const Result& r) {
        std::printf("%-26s %-16s %s %5.0fs max %-12.4g at %s  limit %s%s\n", r.name.c_str(), r.what.c_str(),
                    level_name(r.level).c_str(), r.seconds, r.worst.err, show_input(r).c_str(), show_limit(r).c_str(),
                    r.worst.beyond ? ("  BEYOND at " + count(r.worst.beyond) + " inputs").c_str() : "");
        std::fflush(stdout);
    };
    // Measures a function, or takes its kept results when resuming.
    // Kept results count only while each export's limit is still the catalogue's.
    std::map<std::string, double> limits;
    for (const Row& r : rig::catalogue())
        limits[r.name] = r.limit > 0 ? r.limit
                                     : (rig::find_export(r.name).in == Elem::r32 ? rig::ulp_limit<float>(r.level)
                                                                                 : rig::ulp_limit<double>(r.level));
    for (const ComplexRow& r : rig::complex_catalogue()) limits[r.name] = r.limit;
    // And while they come from as many inputs as a run gives now: in another environment, a float function
    // of one argument judges far more than 2^24 of its every 16th float (half of them where half of its
    // results overflow), where a run that sampled them judged a million.
    std::set<std::string> dense;
    for (const Row& r : rig::catalogue())
        if (sweep_mode && rig::find_export(r.name).in == Elem::r32 && !r.reference2) dense.insert(r.name);
    const std::uint64_t dense_inputs = (std::uint64_t(1) << 32) / every / stride / 16;
    const auto current = [&](const Kept& k) {
        return std::all_of(k.results.begin(), k.results.end(), [&](const Result& r) {
            return limits.count(r.name) && judged_limit(limits[r.name]) == r.limit &&
                   (r.exhaustive || r.where_defined || r.inputs >= (dense.count(r.name) ? dense_inputs : samples));
        });
    };
    const auto measure = [&](const std::string& first_name, const std::function<std::vector<Result>()>& run) {
        const std::string path = o.state.empty() ? "" : o.state + "/" + first_name + ".txt";
        Kept k;
        std::vector<Result> r;
        if (o.resume && !path.empty() && load(path, k) && current(k)) {
            r = k.results;
        } else {
            r = run();
            k.started = this_run;
            if (!path.empty() && stride == 1) save(path, r, this_run, threads);
        }
        first_start = std::min(first_start, k.started);
        last_start = std::max(last_start, k.started);
        runs.insert(k.started);
        for (const Result& x : r) print(x);
        if (!r.empty()) measured += r[0].seconds;  // the results of a function share one pass
        results.insert(results.end(), r.begin(), r.end());
    };
    // Functions: the rows of one name up to the level, with the same inputs.
    const auto family = [](const std::string& n) { return n.substr(0, n.rfind('_')); };
    std::vector<std::vector<const Row*>> groups;
    for (const Row& r : rig::catalogue()) {
        if (!selected(r.name)) continue;
        bool placed = false;
        for (auto& g : groups) {
            const Row& f = *g[0];
            const auto same_domains = [](const std::vector<rig::Domain>& a, const std::vector<rig::Domain>& b) {
                return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](auto& u, auto& v) {
                           return u.lo == v.lo && u.hi == v.hi;
                       });
            };
            const bool exhaustive_f = rig::find_export(f.name).in == Elem::r32 && !f.reference2;
            if (family(f.name) == family(r.name) &&
                (exhaustive_f || (same_domains(f.domains, r.domains) &&
                                  same_domains(f.second_domains, r.second_domains) && f.thresholds == r.thresholds))) {
                g.push_back(&r);
                placed = true;
                break;
            }
        }
        if (!placed) groups.push_back({&r});
    }
    // Rint and NearbyInt round in the caller's direction by contract: a round-to-nearest reference does not
    // judge them there (their tests check each direction).
    const auto follows_direction = [](const std::string& name) {
        return name.rfind("zeqsRint_", 0) == 0 || name.rfind("zeqsNearbyInt_", 0) == 0;
    };
    for (const auto& g : groups) {
        const Export& e = rig::find_export(g[0]->name);
        const std::string area = area_of(g[0]->name, false);
        if (sweep_mode && follows_direction(g[0]->name)) continue;
        measure(g[0]->name, [&] {
            // Every float in round-to-nearest; in another environment, every 16th float and the sample that
            // the other functions have there, dense near the thresholds.
            if (e.in == Elem::r32 && !g[0]->reference2 && !sweep_mode) return exhaustive(g, threads, area);
            if (e.in == Elem::r32 && !g[0]->reference2) {
                std::vector<Result> r = exhaustive(g, threads, area);
                const std::vector<Result> s = sampled_real<float>(g, samples, threads, area);
                for (std::size_t i = 0; i < r.size(); ++i) {
                    r[i].worst.take(s[i].worst);
                    r[i].inputs += s[i].inputs;
                    r[i].seconds += s[i].seconds;
                }
                return r;
            }
            if (e.in == Elem::r32) return sampled_real<float>(g, samples, threads, area);
            return sampled_real<double>(g, samples, threads, area);
        });
    }
    const auto same_boxes = [](const std::vector<rig::Box>& a, const std::vector<rig::Box>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](auto& u, auto& v) {
                   return u.re_lo == v.re_lo && u.re_hi == v.re_hi && u.im_lo == v.im_lo && u.im_hi == v.im_hi &&
                          u.logarithmic == v.logarithmic && u.either_sign == v.either_sign;
               });
    };
    std::vector<std::vector<const ComplexRow*>> cgroups;
    for (const ComplexRow& r : rig::complex_catalogue()) {
        if (!selected(r.name)) continue;
        bool placed = false;
        for (auto& g : cgroups)
            if (family(g[0]->name) == family(r.name) && same_boxes(g[0]->boxes, r.boxes)) {
                g.push_back(&r);
                placed = true;
                break;
            }
        if (!placed) cgroups.push_back({&r});
    }
    for (const auto& g : cgroups)
        measure(g[0]->name, [&] { return sampled_complex(g, samples, threads, area_of(g[0]->name, true)); });
    // The measuring time of every function, in whichever run it was measured.
    const double seconds = measured;

    // Sorted by area in the catalogue's order, then as listed.
    std::stable_sort(results.begin(), results.end(), [](const Result& a, const Result& b) {
        static const std::vector<std::string> order = {
            "Exponential and logarithmic", "Powers and roots",   "Trigonometric",
            "Inverse trigonometric",       "Hyperbolic",         "Special",
            "Arithmetic and rounding",     "Complex arithmetic", "Complex elementary"};
        return std::find(order.begin(), order.end(), a.area) < std::find(order.begin(), order.end(), b.area);
    });
    out.seconds = seconds;
    out.first = first_start;
    out.last = last_start;
    out.runs = int(runs.size());
    return out;
}

// The environments of a whole run besides round-to-nearest.
const std::vector<std::string> other_environments = {"down", "up", "toward-zero", "ftz+daz", "ftz"};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string out;
    std::vector<std::string> environments;  // "nearest" for round-to-nearest
    std::string nearest;                    // the report whose round-to-nearest worst inputs the others take
    bool modes = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--state" && i + 1 < argc)
            o.state = argv[++i];
        else if (a == "--resume")
            o.resume = true;
        else if (a == "--trial" && i + 1 < argc)
            stride = unsigned(std::max(1, std::atoi(argv[++i])));
        else if (a == "--mode" && i + 1 < argc)
            environments.push_back(rig::mode(argv[++i]).name);
        else if (a == "--modes")
            modes = true;
        else if (a == "--nearest" && i + 1 < argc)
            nearest = argv[++i];
        else
            o.filter = a;
    }
    // A whole run measures round-to-nearest and then the other environments; a filtered one round-to-nearest
    // alone, unless environments are named.
    const bool named = modes || !environments.empty();
    if (!named) environments.push_back("nearest");
    if (modes || (!named && o.filter.empty()))
        environments.insert(environments.end(), other_environments.begin(), other_environments.end());
    o.threads = thread_count();
    const std::string state = o.state;

    std::map<std::string, Sweep> swept;
    std::size_t beyond = 0;
    double seconds = 0;
    for (const std::string& env : environments) {
        sweep_mode = env == "nearest" ? nullptr : &rig::mode(env);
        // Each environment keeps its results in its own folder, so that a stopped run goes on in each.
        o.state = state.empty() || !sweep_mode ? state : state + "/" + env;
        if (sweep_mode) std::printf("==> %s\n", env.c_str());
        if (sweep_mode && nearest_worst.empty())
            nearest_worst = swept.count("nearest") ? worst_inputs(swept["nearest"].results)
                                                   : worst_inputs(nearest.empty() ? out : nearest);
        Sweep& s = swept[env] = sweep(o);
        std::size_t b = 0;
        for (const Result& r : s.results) b += r.worst.beyond ? 1 : 0;
        std::printf("%s: %zu results, %zu beyond their limit, %.0f s\n", env.c_str(), s.results.size(), b, s.seconds);
        beyond += b;
        seconds += s.seconds;
    }
    sweep_mode = nullptr;
    if (environments.size() > 1) std::printf("all environments: %.0f s\n", seconds);

    // The report: round-to-nearest's tables, then the other environments' table. A run of the other
    // environments alone replaces that table and keeps round-to-nearest's part as it was.
    const bool only_named = environments.size() == 1 && environments[0] != "nearest" && !modes;
    if (!out.empty() && stride == 1 && !only_named) {
        std::string command = "./run accuracy";
        if (modes) command += " --modes";
        if (!o.filter.empty()) command += " " + o.filter;
        std::string text;
        if (swept.count("nearest")) {
            const Sweep& s = swept["nearest"];
            text = nearest_report(s.results, command, s.seconds, o.threads, s.samples, s.first, s.last, s.runs);
        } else {
            text = report_head(out);
        }
        std::vector<const Sweep*> others;
        for (const std::string& env : other_environments)
            if (swept.count(env)) others.push_back(&swept[env]);
        if (!others.empty()) text += environments_report(others, other_environments, command, o.threads);
        std::ofstream(out) << text;
        std::printf("wrote %s\n", out.c_str());
    }
    return beyond ? 1 : 0;
}
