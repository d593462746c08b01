// What the benchmark and the timing program share: the arguments of an export, its buffers, and the best of
// several timings.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "tests/rig/catalogue.h"
#include "tests/rig/exports.h"

namespace bench {

using rig::Elem;
using rig::Export;

// Tells the compiler that memory may have been read and written, so that calls are not merged or dropped.
inline void clobber_memory() {
    asm volatile("" ::: "memory");
}

// Arguments spread over the first domain of the function's row, else within every function's domain.
inline std::vector<double> arguments(const Export& e, int n) {
    const rig::Row* row = rig::find_row(e.name);
    const double lo = row ? row->domains[0].lo : 0.3, hi = row ? row->domains[0].hi : 0.9;
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> d(lo, hi);
    const int parts = (e.in == Elem::c32 || e.in == Elem::c64) ? 2 * n : n;
    std::vector<double> v(static_cast<std::size_t>(parts));
    for (auto& x : v) x = d(rng);
    return v;
}

// The arrays of a call, laid out alike on both builds: one block, each array 1 KiB past a multiple of 4 KiB
// from the one before (and so on a 64-byte boundary), so that neither the allocator's alignment nor loads
// that alias earlier stores by their low twelve address bits make one build look slower than the other.
struct Array {
    unsigned char* p;
    unsigned char* data() const { return p; }
};
struct Buffers {
    std::vector<unsigned char> block;  // moving it keeps its storage, and so the arrays' addresses
    Array a, b, d1, d2;
};
inline Buffers buffers(const Export& e, int n) {
    const std::size_t largest = std::size_t(n) * std::size_t(std::max(rig::size_of(e.in), rig::size_of(e.out)));
    const std::size_t stride = (largest + 4095) / 4096 * 4096 + 1024;
    Buffers b;
    b.block.resize(4 * stride + 4096);
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(b.block.data());
    unsigned char* base = b.block.data() + ((4096 - at % 4096) % 4096);
    b.a = {base};
    b.b = {base + stride};
    b.d1 = {base + 2 * stride};
    b.d2 = {base + 3 * stride};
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

inline const unsigned char scalar_arg[16] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};  // 1.5 as a double
inline const float scalar_arg_f[2] = {1.5f, 0.0f};
inline const void* scalar_for(const Export& e) {
    return e.in == Elem::r32 || e.in == Elem::c32 ? static_cast<const void*>(scalar_arg_f) : scalar_arg;
}

// The best of several timings of `run`, in ns an element. The calls first run for a few milliseconds, so
// that the core has left its idle clock and the caches and branch predictors hold the loop; each timing
// then lasts at least a tenth of a millisecond, so that the clock's resolution and a single interruption
// weigh little against it.
template <class F>
double best_ns(F run, int n) {
    using clock = std::chrono::steady_clock;
    const auto warm = clock::now();
    int calls = 0;
    do {
        run();
        clobber_memory();
        ++calls;
    } while (clock::now() - warm < std::chrono::milliseconds(5));
    const double per_call = std::chrono::duration<double, std::nano>(clock::now() - warm).count() / calls;
    const int reps = std::max(50, int(1e5 / per_call));
    double best = 1e30;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const auto t0 = clock::now();
        for (int rep = 0; rep < reps; ++rep) {
            run();
            clobber_memory();
        }
        const auto t1 = clock::now();
        best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count() / (double(reps) * n));
    }
    return best;
}

}  // namespace bench
