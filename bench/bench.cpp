// Nanoseconds an element for every export at 16, 1,024 and 4M elements, beside a plain loop over the C
// library's scalar function where there is one. At 1,024 elements the counter "vs_libm" is the scalar
// loop's time divided by the export's: the speed-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "tests/rig/catalogue.h"
#include "tests/rig/exports.h"

namespace {

using rig::Elem;
using rig::Export;

// Arguments spread over the first domain of the function's row, else within every function's domain.
std::vector<double> arguments(const Export& e, int n) {
    const rig::Row* row = rig::find_row(e.name);
    const double lo = row ? row->domains[0].lo : 0.3, hi = row ? row->domains[0].hi : 0.9;
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> d(lo, hi);
    const int parts = (e.in == Elem::c32 || e.in == Elem::c64) ? 2 * n : n;
    std::vector<double> v(static_cast<std::size_t>(parts));
    for (auto& x : v) x = d(rng);
    return v;
}

struct Buffers {
    std::vector<unsigned char> a, b, d1, d2;
};
Buffers buffers(const Export& e, int n) {
    const int in = rig::size_of(e.in), out = rig::size_of(e.out);
    Buffers b{std::vector<unsigned char>(std::size_t(n) * in), std::vector<unsigned char>(std::size_t(n) * in),
              std::vector<unsigned char>(std::size_t(n) * out), std::vector<unsigned char>(std::size_t(n) * out)};
    const auto v = arguments(e, n);
    const bool single = e.in == Elem::r32 || e.in == Elem::c32;
    for (std::size_t k = 0; k < v.size(); ++k) {
        if (single) {
            reinterpret_cast<float*>(b.a.data())[k] = float(v[k]);
            reinterpret_cast<float*>(b.b.data())[k] = float(v[(k + 1) % v.size()]);
        } else {
            reinterpret_cast<double*>(b.a.data())[k] = v[k];
            reinterpret_cast<double*>(b.b.data())[k] = v[(k + 1) % v.size()];
        }
    }
    return b;
}

const unsigned char scalar_arg[16] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};  // 1.5 as a double
const float scalar_arg_f[2] = {1.5f, 0.0f};
const void* scalar_for(const Export& e) {
    return e.in == Elem::r32 || e.in == Elem::c32 ? static_cast<const void*>(scalar_arg_f) : scalar_arg;
}

// ns an element of the C library's scalar loop on the same arguments, the best of several runs.
double libm_ns(const Export& e, const rig::Row& row, Buffers& b, int n) {
    double best = 1e30;
    for (int run = 0; run < 20; ++run) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int rep = 0; rep < 50; ++rep) {
            if (e.in == Elem::r32) {
                const float* x = reinterpret_cast<const float*>(b.a.data());
                const float* x2 = reinterpret_cast<const float*>(b.b.data());
                float* y = reinterpret_cast<float*>(b.d1.data());
                if (row.scalar32_2) {
                    for (int i = 0; i < n; ++i)
                        y[i] = row.scalar32_2(x[i], e.shape == rig::Shape::with_scalar ? 1.5f : x2[i]);
                } else {
                    for (int i = 0; i < n; ++i) y[i] = row.scalar32(x[i]);
                }
            } else {
                const double* x = reinterpret_cast<const double*>(b.a.data());
                const double* x2 = reinterpret_cast<const double*>(b.b.data());
                double* y = reinterpret_cast<double*>(b.d1.data());
                if (row.scalar64_2) {
                    for (int i = 0; i < n; ++i)
                        y[i] = row.scalar64_2(x[i], e.shape == rig::Shape::with_scalar ? 1.5 : x2[i]);
                } else {
                    for (int i = 0; i < n; ++i) y[i] = row.scalar64(x[i]);
                }
            }
            benchmark::ClobberMemory();
        }
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count() / (50.0 * n));
    }
    return best;
}

void run_export(benchmark::State& state, const Export* e) {
    const int n = int(state.range(0));
    Buffers b = buffers(*e, n);
    const void* s = scalar_for(*e);
    for (auto _ : state) {
        rig::call(*e, b.a.data(), b.b.data(), b.d1.data(), b.d2.data(), n, s);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_element"] =
        benchmark::Counter(double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    const rig::Row* row = rig::find_row(e->name);
    if (n == 1024 && row && (row->scalar32 || row->scalar64 || row->scalar32_2 || row->scalar64_2)) {
        // Our own time, measured the same way as the scalar loop's, for the ratio.
        double ours = 1e30;
        for (int run = 0; run < 20; ++run) {
            const auto t0 = std::chrono::steady_clock::now();
            for (int rep = 0; rep < 50; ++rep) {
                rig::call(*e, b.a.data(), b.b.data(), b.d1.data(), b.d2.data(), n, s);
                benchmark::ClobberMemory();
            }
            const auto t1 = std::chrono::steady_clock::now();
            ours = std::min(ours, std::chrono::duration<double, std::nano>(t1 - t0).count() / (50.0 * n));
        }
        state.counters["vs_libm"] = libm_ns(*e, *row, b, n) / ours;
    }
}

const bool registered = [] {
    for (const Export& e : rig::exports())
        benchmark::RegisterBenchmark(e.name.c_str(), run_export, &e)->Arg(16)->Arg(1024)->Arg(4 << 20);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
