// The destination-aligned loop of the elementwise arithmetic: one IEEE operation per element, a scalar
// prologue up to the first 32-byte boundary of the alignment base, blocks of 16 elements with aligned
// accesses to the base, and a scalar tail. Where a source partly overlaps the destination, a sequential
// loop in index order gives each element the results already stored for the earlier ones.
#pragma once

#include <cstdint>

#include "kernels/frame/vector_frame.h"

namespace zeq {

namespace aligned {

// Whether the arrays at p and q, n elements of `size` bytes each, share any byte (equal starts included).
[[gnu::always_inline]] inline bool overlaps(const void* p, const void* q, int n, int size) {
    const auto a = reinterpret_cast<std::uintptr_t>(p), b = reinterpret_cast<std::uintptr_t>(q);
    const std::uintptr_t distance = a > b ? a - b : b - a;
    return distance < std::uintptr_t(n) * std::uintptr_t(size);
}

// Elements in increasing index order, two per iteration; each result is stored before a later operand
// that might lie at its address is read.
template <class T, class Op>
[[gnu::always_inline]] inline void sequential(const Unaligned<T>* a, const Unaligned<T>* b, Unaligned<T>* r, int n,
                                              Op op) {
    int i = 0;
    for (; i + 1 < n; i += 2) {
        write(r + i, op(read(a + i), read(b + i)));
        write(r + i + 1, op(read(a + i + 1), read(b + i + 1)));
    }
    if (i < n) write(r + i, op(read(a + i), read(b + i)));
}

template <class T, class Op>
[[gnu::always_inline]] inline void singles(const Unaligned<T>* a, const Unaligned<T>* b, Unaligned<T>* r, int from,
                                           int to, Op op) {
    for (int i = from; i < to; ++i) write(r + i, op(read(a + i), read(b + i)));
}

// The vector loop with `base` the array whose accesses are aligned.
template <class T, class Op>
[[gnu::always_inline]] inline void vector_loop(const Unaligned<T>* a, const Unaligned<T>* b, Unaligned<T>* r, int n,
                                               const void* base, Op op) {
    using V = std::conditional_t<sizeof(T) == 4, f32x8, f64x4>;
    constexpr int L = lanes_of<V>, z = int(sizeof(T));
    const int o = int(reinterpret_cast<std::uintptr_t>(base) % 32);
    if (n < 16 || (o != 0 && o % z != 0)) return singles<T>(a, b, r, 0, n, op);
    const int p = o == 0 ? 0 : (32 - o) / z;
    if (n < p + 16) return singles<T>(a, b, r, 0, n, op);
    singles<T>(a, b, r, 0, p, op);
    const int m = p + (n - p) / 16 * 16;
    for (int i = p; i < m; i += 16)
        for (int k = 0; k < 16; k += L) store(r + i + k, op(load<V>(a + i + k), load<V>(b + i + k)));
    singles<T>(a, b, r, m, n, op);
}

}  // namespace aligned

// r = op(a, b): with op a generic operation that is the same instruction on vectors and on scalars.
template <class T, class Op>
[[gnu::noinline]] ZeqStatus aligned_binary_worker(const Arrays<T, 2, false, 1>& io, int n) {
    const Unaligned<T>*a = io.src[0], *b = io.src[1];
    Unaligned<T>* r = io.dst[0];
    const Op op{};
    const int z = int(sizeof(T));
    bool sequential;
    if (r == a)
        sequential = n <= 6 || b == r || aligned::overlaps(b, r, n, z);
    else if (r == b)
        sequential = n <= 6 || aligned::overlaps(a, r, n, z);
    else
        sequential = n <= 6 || aligned::overlaps(b, r, n, z) || aligned::overlaps(a, r, n, z);
    if (sequential)
        aligned::sequential<T>(a, b, r, n, op);
    else
        aligned::vector_loop<T>(a, b, r, n, r, op);
    return ok;
}

template <class T, class Op>
[[gnu::always_inline]] inline ZeqStatus aligned_binary_loop(const Arrays<T, 2, false, 1>& io, int n) {
    return run_frame<Sse::masked, X87::untouched, aligned_binary_worker<T, Op>>(io, n);
}

// r = x x: the alignment base is the source.
template <class T, class Op>
[[gnu::noinline]] ZeqStatus aligned_square_worker(const Arrays<T, 1, false, 1>& io, int n) {
    const Unaligned<T>* x = io.src[0];
    Unaligned<T>* r = io.dst[0];
    const Op op{};
    if (r != x && (n <= 6 || aligned::overlaps(x, r, n, int(sizeof(T)))))
        aligned::sequential<T>(x, x, r, n, op);
    else
        aligned::vector_loop<T>(x, x, r, n, x, op);
    return ok;
}

template <class T, class Op>
[[gnu::always_inline]] inline ZeqStatus aligned_square_loop(const Arrays<T, 1, false, 1>& io, int n) {
    return run_frame<Sse::masked, X87::untouched, aligned_square_worker<T, Op>>(io, n);
}

// The blocked loop of the elementwise arithmetic: blocks of 32 elements as eight 128-bit vectors from
// element 0, with no alignment step and no overlap test, then single elements. A destination that is a
// source gives what separate arrays give (a block is loaded whole before it is stored); one that partly
// overlaps a source is the caller's fault.
template <class T, class Op>
[[gnu::noinline]] ZeqStatus blocked_binary_worker(const Arrays<T, 2, false, 1>& io, int n) {
    using V = std::conditional_t<sizeof(T) == 4, f32x4, f64x2>;
    constexpr int L = lanes_of<V>, B = 32, K = B / L;
    const Unaligned<T>*a = io.src[0], *b = io.src[1];
    Unaligned<T>* r = io.dst[0];
    const Op op{};
    const int m = n / B * B;
    for (int i = 0; i < m; i += B) {
        V v[K];
#pragma GCC unroll 8
        for (int k = 0; k < K; ++k) v[k] = op(load<V>(a + i + k * L), load<V>(b + i + k * L));
#pragma GCC unroll 8
        for (int k = 0; k < K; ++k) store(r + i + k * L, v[k]);
    }
    aligned::singles<T>(a, b, r, m, n, op);
    return ok;
}

template <class T, class Op>
[[gnu::always_inline]] inline ZeqStatus blocked_binary_loop(const Arrays<T, 2, false, 1>& io, int n) {
    return run_frame<Sse::masked, X87::untouched, blocked_binary_worker<T, Op>>(io, n);
}

}  // namespace zeq
