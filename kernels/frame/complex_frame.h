// The vector frame for complex arrays: the kernel supplies a lane function on planes of real and
// imaginary parts and a special-case handler on whole elements; the frame deinterleaves the parts on load,
// interleaves them again on store, and otherwise follows the vector frame's protocol (argument checks,
// environment, special-lane sequence, hooks of the complex type, read-back).
//
// A lane function takes (re, im) of one source, or (re, im) of each of two, and returns Lanes2 (the real
// and imaginary planes of a complex result) or Lanes (a real result, for modulus and argument). A handler
// takes the addresses of copies of the source elements and of the result slot, which holds the lane
// function's result on entry. A pass function takes the whole pass (every vector of every plane), writes its
// results and returns the special bits: for methods whose path depends on every lane of a block.
//
// A storing handler (`.handler_stores`) instead computes its element from the source array itself, stores
// it and reports it: it is given the running status, the element index, the arrays and the reporter. A pass
// with special lanes is then stored element by element in index order, each special element by the handler.
#pragma once

#include <type_traits>

#include "kernels/frame/vector_frame.h"

namespace zeq {

template <class C>
using part_of = std::remove_cvref_t<decltype(C{}.re)>;

// S source arrays of complex elements C and one destination of elements R (C, or its part type).
template <class C, int S, class R>
struct ComplexArrays {
    using Element = C;
    using Result = R;
    static constexpr int sources = S;
    static constexpr bool complex_result = std::is_same_v<R, C>;
    const Unaligned<C>* src[S];
    Unaligned<R>* dst;

    ZeqStatus check(int len) const {
        if constexpr (S == 1)
            return check_arguments(len, src[0], dst);
        else
            return check_arguments(len, src[0], src[1], dst);
    }
    // The hook of the complex type, also for real results.
    Reporter reporter(const void* name) const { return {src[0], src[S - 1], dst, dst, hook_of<C>(), name}; }
};

template <class C, class R>
inline ComplexArrays<C, 1, R> complex_source(const C* src, R* dst) {
    return {{src}, dst};
}
template <class C>
inline ComplexArrays<C, 2, C> complex_sources(const C* a, const C* b, C* dst) {
    return {{a, b}, dst};
}

// One pass: K vectors of each plane of every source, and of the result (one plane for a real result).
template <class V, int K, class A>
struct ComplexPass {
    static constexpr int lanes = lanes_of<V> * K;
    static constexpr int planes = A::complex_result ? 2 : 1;
    V re[A::sources][K], im[A::sources][K];
    V out[planes][K];
};

namespace complex_frame {

template <class V, class C>
[[gnu::always_inline]] inline void load_planes(const C* p, V& re, V& im) {
    using P = element_of<V>;
    const P* q = reinterpret_cast<const P*>(p);
    deinterleave(load<V>(q), load<V>(q + lanes_of<V>), re, im);
}
template <class V, class C>
[[gnu::always_inline]] inline void store_planes(C* p, V re, V im) {
    using P = element_of<V>;
    P* q = reinterpret_cast<P*>(p);
    V v0, v1;
    interleave(re, im, v0, v1);
    store(q, v0);
    store(q + lanes_of<V>, v1);
}

// Loads L K elements from each source at `from[s]`.
template <class V, int K, class A>
[[gnu::always_inline]] inline void load_pass(const typename A::Element* const* from, ComplexPass<V, K, A>& p) {
#pragma GCC unroll 2
    for (int s = 0; s < A::sources; ++s)
#pragma GCC unroll 4
        for (int k = 0; k < K; ++k) load_planes(from[s] + k * lanes_of<V>, p.re[s][k], p.im[s][k]);
}
template <class V, int K, class A>
[[gnu::always_inline]] inline void store_pass(typename A::Result* to, const ComplexPass<V, K, A>& p) {
#pragma GCC unroll 4
    for (int k = 0; k < K; ++k) {
        if constexpr (A::complex_result)
            store_planes(to + k * lanes_of<V>, p.out[0][k], p.out[1][k]);
        else
            store(to + k * lanes_of<V>, p.out[0][k]);
    }
}

template <auto fn, class V, int K, class A>
[[gnu::always_inline]] inline unsigned compute_lanes(ComplexPass<V, K, A>& p) {
    unsigned special = 0;
#pragma GCC unroll 4
    for (int k = 0; k < K; ++k) {
        const auto r = [&]() __attribute__((always_inline)) {
            if constexpr (A::sources == 1)
                return fn(p.re[0][k], p.im[0][k]);
            else
                return fn(p.re[0][k], p.im[0][k], p.re[1][k], p.im[1][k]);
        }
        ();
        if constexpr (A::complex_result) {
            p.out[0][k] = r.first;
            p.out[1][k] = r.second;
        } else {
            p.out[0][k] = r.value;
        }
        special |= r.special << (k * lanes_of<V>);
    }
    return special;
}

template <auto fn, class V, int K, class A>
[[gnu::always_inline]] inline unsigned compute(ComplexPass<V, K, A>& p) {
    if constexpr (std::is_invocable_v<decltype(fn), ComplexPass<V, K, A>&>) {
        return fn(p);
    } else {
        return compute_lanes<fn>(p);
    }
}

// The special-lane sequence on copies of the pass's elements. Kept out of line.
template <auto handler, class V, int K, class A>
[[gnu::noinline]] ZeqStatus handle_special(const A& io, const Reporter& report, int base, unsigned bits,
                                           ComplexPass<V, K, A>& p, std::uint32_t direction) {
    using C = typename A::Element;
    using R = typename A::Result;
    if (direction) set_direction(direction);
    constexpr int L = ComplexPass<V, K, A>::lanes;
    C in[A::sources][L];
    R out[L];
    for (int s = 0; s < A::sources; ++s)
        for (int k = 0; k < K; ++k) store_planes(&in[s][k * lanes_of<V>], p.re[s][k], p.im[s][k]);
    store_pass(out, p);
    const ZeqStatus status = special_lane_sequence(
        report, base, bits,
        [&](int l) __attribute__((always_inline)) {
            if constexpr (A::sources == 1)
                return handler(&in[0][l], &out[l]);
            else
                return handler(&in[0][l], &in[1][l], &out[l]);
        },
        [&](int l) __attribute__((always_inline)) { write(io.dst + base + l, out[l]); },
        [&](int l) __attribute__((always_inline)) { out[l] = read(io.dst + base + l); });
    for (int k = 0; k < K; ++k) {
        if constexpr (A::complex_result)
            load_planes(&out[k * lanes_of<V>], p.out[0][k], p.out[1][k]);
        else
            p.out[0][k] = load<V>(&out[k * lanes_of<V>]);
    }
    if (direction) set_direction(0);
    return status;
}

// Computes the pass loaded from `from`, which nothing has stored over yet, and runs the special-lane
// sequence on its flagged live lanes. The handler's copy of the operands is loaded from `from` again,
// through addresses that the compiler cannot equate with the first loads', so that the operands are dead
// once computed: with eight vector registers, keeping them for the rare special pass spilled them on
// every pass. The handler runs in the caller's direction `direction` where the pass rounds to nearest.
template <auto fn, auto handler, class V, int K, class A>
[[gnu::always_inline]] inline void run_pass(const A& io, const Reporter& report, int i, unsigned live,
                                            const typename A::Element* const* from, ComplexPass<V, K, A>& p,
                                            ZeqStatus& status, std::uint32_t direction = 0) {
    const unsigned bits = compute<fn>(p) & live;
    if (bits) [[unlikely]] {
        if constexpr (!std::is_same_v<decltype(handler), std::nullptr_t>) {
            const typename A::Element* again[A::sources];
            for (int s = 0; s < A::sources; ++s) {
                again[s] = from[s];
                asm("" : "+r"(again[s]));
            }
            ComplexPass<V, K, A> scratch;
            load_pass(again, scratch);
            for (int q = 0; q < ComplexPass<V, K, A>::planes; ++q)
                for (int k = 0; k < K; ++k) scratch.out[q][k] = p.out[q][k];
            const ZeqStatus st = handle_special<handler>(io, report, i, bits, scratch, direction);
            if (st != ok) status = st;
            p = scratch;
        }
    }
}

template <class F>
struct lane_vector;
template <class R, class V, class... Vs>
struct lane_vector<R (*)(V, Vs...)> {
    using type = std::remove_cvref_t<V>;
};
template <class R, class V, int K, class A>
struct lane_vector<R (*)(ComplexPass<V, K, A>&)> {
    using type = V;
};

// A pass with special lanes for a storing handler: the first n elements from index i in index order, each
// special one by the handler, the others from the pass. Kept out of line.
template <auto handler, class V, int K, class A>
[[gnu::noinline]] void store_in_order(const A& io, const Reporter& report, int i, int n, unsigned bits,
                                      const ComplexPass<V, K, A>& p, ZeqStatus& status) {
    typename A::Result out[ComplexPass<V, K, A>::lanes];
    store_pass(out, p);
    for (int l = 0; l < n; ++l) {
        if (bits >> l & 1)
            handler(status, io, i + l, report);
        else
            write(io.dst + i + l, out[l]);
    }
}

}  // namespace complex_frame

struct ComplexParams {
    int per_pass;
    Tail tail = Tail::single;  // single: one element at a time; padded: one partial pass over copies
    Sse sse = Sse::masked;
    X87 x87 = X87::untouched;
    bool handler_stores = false;  // the handler stores and reports its element itself (see above)
    Rounding rounding = Rounding::caller;
};

// Whole passes from element 0, then the rest as the tail says. A partial pass holds copies of its first
// element in its missing lanes, so they compute what a live lane computes. Reports carry the name slot of
// `owner`.
template <auto fn, auto handler, ComplexParams P, class A, auto owner = fn>
[[gnu::noinline]] ZeqStatus complex_worker(const A& io, int len, std::uint32_t direction) {
    using V = typename complex_frame::lane_vector<decltype(fn)>::type;
    using C = typename A::Element;
    using R = typename A::Result;
    static_assert(std::is_same_v<element_of<V>, part_of<C>>);
    constexpr int L = lanes_of<V>;
    constexpr int E = P.per_pass;
    constexpr int K = E / L;
    static_assert(K * L == E && (P.tail == Tail::single || P.tail == Tail::padded));
    const Reporter report = io.reporter(&this_func_name<owner>);
    static_assert(P.rounding != Rounding::nearest_lanes || !P.handler_stores);
    ZeqStatus status = ok;

    const auto partial = [&](int i, int n) {
        C buf[A::sources][E];
        const C* from[A::sources];
        for (int s = 0; s < A::sources; ++s) {
            for (int l = 0; l < E; ++l) buf[s][l] = read(io.src[s] + i + (l < n ? l : 0));
            from[s] = buf[s];
        }
        ComplexPass<V, K, A> p;
        complex_frame::load_pass(from, p);
        if constexpr (P.handler_stores) {
            const unsigned bits = complex_frame::compute<fn>(p) & ((1u << n) - 1);
            complex_frame::store_in_order<handler>(io, report, i, n, bits, p, status);
        } else {
            complex_frame::run_pass<fn, handler>(io, report, i, (1u << n) - 1, from, p, status, direction);
            R out[E];
            complex_frame::store_pass(out, p);
            for (int l = 0; l < n; ++l) write(io.dst + i + l, out[l]);
        }
    };

    const A arrays = io;  // a copy no store can alias: the main loop keeps the array addresses in registers
    const int m = len / E * E;
    for (int i = 0; i < m; i += E) {
        const C* from[A::sources];
        for (int s = 0; s < A::sources; ++s) from[s] = arrays.src[s] + i;
        ComplexPass<V, K, A> pass;
        complex_frame::load_pass(from, pass);
        if constexpr (P.handler_stores) {
            if (const unsigned bits = complex_frame::compute<fn>(pass)) [[unlikely]] {
                complex_frame::store_in_order<handler>(io, report, i, E, bits, pass, status);
                continue;
            }
        } else {
            complex_frame::run_pass<fn, handler>(io, report, i, ~0u, from, pass, status, direction);
        }
        complex_frame::store_pass(arrays.dst + i, pass);
    }
    if constexpr (P.tail == Tail::single) {
        for (int i = m; i < len; ++i) partial(i, 1);
    } else {
        if (len > m) partial(m, len - m);
    }
    return status;
}

template <auto fn, auto handler, ComplexParams P, class A>
[[gnu::always_inline]] inline ZeqStatus complex_loop(const A& io, int len) {
    return run_frame<P.sse, P.x87, complex_worker<fn, handler, P, A>, A, P.rounding>(io, len);
}

// The same with `modal_fn` in place of `fn` where the caller's register holds any of `modes` (see
// worker_by_modes): for kernels whose handler must take some elements only in such modes, a part that
// vanishes to nearest, say, which a directed rounding may round to the least subnormal. Reports carry the
// name slot of `fn` either way.
template <auto fn, auto modal_fn, std::uint32_t modes, auto handler, ComplexParams P, class A>
[[gnu::always_inline]] inline ZeqStatus complex_loop_by_modes(const A& io, int len) {
    return run_frame<P.sse, P.x87,
                     worker_by_modes<complex_worker<fn, handler, P, A>, complex_worker<modal_fn, handler, P, A, fn>,
                                     modes, P.sse, P.rounding, A>,
                     A, P.rounding>(io, len);
}

}  // namespace zeq
