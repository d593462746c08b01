// The vector frame: a kernel supplies a lane function and a special-case handler; the frame checks the
// arguments, sets the environment up, runs the loop, hands special lanes to the handler, reports warnings
// through the hook and restores the environment.
//
// A lane function takes one vector per source (and the scalar of Powx) and returns the vector of results
// (two for two destinations) with one bit per lane that needs the handler. A pass function takes the whole
// pass, all vectors of every source, and returns the same for the whole pass; kernels whose path depends
// on every lane of a block use one.
//
// Special-lane sequence, for a pass with flagged lanes: the pass's inputs and results go to scratch; each
// flagged lane, in increasing order, is given to the handler with the addresses of its scratch slots; a
// nonzero status writes the lane's results to the destinations, calls the hook, becomes the running status
// and the destinations are read back; then the whole pass is stored. Idle lanes are never flagged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "kernels/frame/fenv.h"
#include "kernels/frame/protocol.h"
#include "kernels/frame/simd.h"

namespace zeq {

template <class V>
struct Lanes {
    V value;
    unsigned special = 0;
};

template <class V>
struct Lanes2 {
    V first, second;
    unsigned special = 0;
};

// ---- the arrays of a call --------------------------------------------------------------------------------

// Element types whose alignment is one byte: arrays may be unaligned even to their element size, and an
// element read or written through these pointers makes no claim about its address.
typedef float unaligned_f32 __attribute__((aligned(1)));
typedef double unaligned_f64 __attribute__((aligned(1)));
typedef Zeq32fc unaligned_c32 __attribute__((aligned(1)));
typedef Zeq64fc unaligned_c64 __attribute__((aligned(1)));
template <class T>
struct unaligned_of;
template <>
struct unaligned_of<float> {
    using type = unaligned_f32;
};
template <>
struct unaligned_of<double> {
    using type = unaligned_f64;
};
template <>
struct unaligned_of<Zeq32fc> {
    using type = unaligned_c32;
};
template <>
struct unaligned_of<Zeq64fc> {
    using type = unaligned_c64;
};
template <class T>
using Unaligned = typename unaligned_of<T>::type;

// S source arrays (or one array and the scalar of Powx) and D destination arrays, all of elements T.
template <class T, int S, bool Scalar, int D>
struct Arrays {
    using Element = T;
    static constexpr int sources = S;
    static constexpr bool scalar = Scalar;
    static constexpr int destinations = D;
    const Unaligned<T>* src[S];
    T s;  // the scalar exponent of Powx; unused otherwise
    Unaligned<T>* dst[D];

    ZeqStatus check(int len) const {
        if constexpr (S == 1 && D == 1) return check_arguments(len, src[0], dst[0]);
        if constexpr (S == 2 && D == 1) return check_arguments(len, src[0], src[1], dst[0]);
        if constexpr (S == 1 && D == 2) return check_arguments(len, src[0], dst[0], dst[1]);
    }
    Reporter reporter(const void* name) const { return {src[0], src[S - 1], dst[0], dst[D - 1], hook_of<T>(), name}; }
};

template <class T>
inline Arrays<T, 1, false, 1> one_source(const T* src, T* dst) {
    return {{src}, T{}, {dst}};
}
template <class T>
inline Arrays<T, 2, false, 1> two_sources(const T* a, const T* b, T* dst) {
    return {{a, b}, T{}, {dst}};
}
template <class T>
inline Arrays<T, 1, true, 1> with_scalar(const T* src, T s, T* dst) {
    return {{src}, s, {dst}};
}
template <class T>
inline Arrays<T, 1, false, 2> two_destinations(const T* src, T* first, T* second) {
    return {{src}, T{}, {first, second}};
}

// Real elements in, complex elements out: the two destination planes of a pass are the real and the
// imaginary parts, interleaved into pairs on store and in the handlers' result slots (a handler takes the
// element and its result pair, real part first). The hook is the complex type's.
template <class T, class C>
struct RealToComplex {
    using Element = T;
    static constexpr int sources = 1;
    static constexpr bool scalar = false;
    static constexpr int destinations = 2;
    const Unaligned<T>* src[1];
    C* dst;

    ZeqStatus check(int len) const { return check_arguments(len, src[0], dst); }
    Reporter reporter(const void* name) const { return {src[0], src[0], dst, dst, hook_of<C>(), name}; }
    Unaligned<T>* parts() const { return reinterpret_cast<Unaligned<T>*>(dst); }
};

template <class T, class C>
inline RealToComplex<T, C> real_to_complex(const T* src, C* dst) {
    return {{reinterpret_cast<const Unaligned<T>*>(src)}, dst};
}

// ---- one pass: K vectors of every source and destination -------------------------------------------------

// Runs body(k) for k = 0 .. K-1 with k a constant, so that the vectors of a pass stay in registers.
template <int K, class F>
[[gnu::always_inline]] inline void for_each_vector(F body) {
    [&]<int... k>(std::integer_sequence<int, k...>) __attribute__((always_inline)) {
        (body(std::integral_constant<int, k>{}), ...);
    }
    (std::make_integer_sequence<int, K>{});
}

template <class V, int K, class A>
struct Pass {
    static constexpr int lanes = lanes_of<V> * K;
    V in[A::sources + A::scalar][K];
    V out[A::destinations][K];
};

// Whether `fn` is a lane function (one vector per operand) rather than a pass function.
template <auto fn, class V, class A>
inline constexpr bool is_lane_function =
    A::sources + A::scalar == 1 ? std::is_invocable_v<decltype(fn), V> : std::is_invocable_v<decltype(fn), V, V>;

template <auto fn, class V, int K, class A>
[[gnu::always_inline]] inline unsigned compute(Pass<V, K, A>& p) {
    constexpr int D = A::destinations;
    constexpr int ops = A::sources + A::scalar;
    if constexpr (is_lane_function<fn, V, A>) {
        unsigned special = 0;
        for_each_vector<K>([&](auto k) __attribute__((always_inline)) {
            const auto r = [&]() __attribute__((always_inline)) {
                if constexpr (ops == 1)
                    return fn(p.in[0][k]);
                else
                    return fn(p.in[0][k], p.in[1][k]);
            }
            ();
            if constexpr (D == 1) {
                p.out[0][k] = r.value;
            } else {
                p.out[0][k] = r.first;
                p.out[1][k] = r.second;
            }
            special |= r.special << (k * lanes_of<V>);
        });
        return special;
    } else {
        return fn(p);  // writes p.out itself
    }
}

// The special-lane sequence over the flagged lanes of a pass whose inputs and results are in scratch: lane l
// goes to handle(l); a nonzero status writes the lane's results to the destinations (write_lane(l)), calls the
// hook, becomes the running status, and the results are read back (read_lane(l)), so that the pass stores
// what the hook left there.
template <class Handle, class Write, class Read>
[[gnu::always_inline]] inline ZeqStatus special_lane_sequence(const Reporter& report, int base, unsigned bits,
                                                              Handle handle, Write write_lane, Read read_lane) {
    ZeqStatus status = ok;
    for (; bits; bits &= bits - 1) {
        const int l = __builtin_ctz(bits);
        const ZeqStatus st = handle(l);
        if (st != ok) {
            write_lane(l);
            report(st, base + l);
            status = st;
            read_lane(l);
        }
    }
    return status;
}

// Calls the handler on lanes of the pass's scratch copies and reports. Kept out of line: it runs only for
// passes with special lanes. With `in_place` a one-source handler is given the address of the element in the
// source array itself rather than of its copy, as a const void* (the element may be unaligned).
template <auto handler, bool in_place, class V, int K, class A>
[[gnu::noinline]] ZeqStatus handle_special(const A& io, const Reporter& report, int base, unsigned bits,
                                           Pass<V, K, A>& p, std::uint32_t direction) {
    using T = typename A::Element;
    if (direction) set_direction(direction);
    constexpr int L = Pass<V, K, A>::lanes;
    constexpr int D = A::destinations;
    constexpr int ops = A::sources + A::scalar;
    T in[ops][L], out[D][L];
    for (int s = 0; s < ops; ++s)
        for (int k = 0; k < K; ++k) store(&in[s][k * lanes_of<V>], p.in[s][k]);
    for (int d = 0; d < D; ++d)
        for (int k = 0; k < K; ++k) store(&out[d][k * lanes_of<V>], p.out[d][k]);
    const ZeqStatus status = special_lane_sequence(
        report, base, bits,
        [&](int l) __attribute__((always_inline)) {
            if constexpr (ops == 1 && D == 1 && in_place)
                return handler(static_cast<const void*>(io.src[0] + base + l), &out[0][l]);
            if constexpr (ops == 1 && D == 1 && !in_place) return handler(&in[0][l], &out[0][l]);
            if constexpr (ops == 2 && D == 1) return handler(&in[0][l], &in[1][l], &out[0][l]);
            if constexpr (ops == 1 && D == 2) return handler(&in[0][l], &out[0][l], &out[1][l]);
        },
        [&](int l) __attribute__((always_inline)) {
            for (int d = 0; d < D; ++d) write(io.dst[d] + base + l, out[d][l]);
        },
        [&](int l) __attribute__((always_inline)) {
            for (int d = 0; d < D; ++d) out[d][l] = read(io.dst[d] + base + l);
        });
    for (int d = 0; d < D; ++d)
        for (int k = 0; k < K; ++k) p.out[d][k] = load<V>(&out[d][k * lanes_of<V>]);
    if (direction) set_direction(0);
    return status;
}

// Loads a whole pass from element i.
template <class V, int K, class A>
[[gnu::always_inline]] inline void load_pass(const A& io, int i, Pass<V, K, A>& p) {
    for_each_vector<A::sources>([&](auto s) __attribute__((always_inline)) {
        for_each_vector<K>([&](auto k) __attribute__((always_inline)) {
            p.in[s][k] = load<V>(io.src[s] + i + k * lanes_of<V>);
        });
    });
    if constexpr (A::scalar) {
        for_each_vector<K>([&](auto k) __attribute__((always_inline)) { p.in[1][k] = splat<V>(io.s); });
    }
}
template <class V, int K, class A>
[[gnu::always_inline]] inline void store_pass(const A& io, int i, const Pass<V, K, A>& p) {
    for_each_vector<A::destinations>([&](auto d) __attribute__((always_inline)) {
        for_each_vector<K>([&](auto k)
                               __attribute__((always_inline)) { store(io.dst[d] + i + k * lanes_of<V>, p.out[d][k]); });
    });
}

// A pass over n < lanes elements from i, through scratch: the missing lanes hold copies of the first
// element of the pass, so that they compute what a live lane computes and raise no flag of their own;
// nothing outside the arrays is read or written.
template <class V, int K, class A>
[[gnu::always_inline]] inline void load_partial(const A& io, int i, int n, Pass<V, K, A>& p) {
    using T = typename A::Element;
    constexpr int L = Pass<V, K, A>::lanes;
    for (int s = 0; s < A::sources; ++s) {
        const T fill = read(io.src[s] + i);
        T buf[L];
        for (int l = 0; l < L; ++l) buf[l] = l < n ? read(io.src[s] + i + l) : fill;
        for (int k = 0; k < K; ++k) p.in[s][k] = load<V>(&buf[k * lanes_of<V>]);
    }
    if constexpr (A::scalar)
        for (int k = 0; k < K; ++k) p.in[1][k] = splat<V>(io.s);
}
template <class V, int K, class A>
[[gnu::always_inline]] inline void store_partial(const A& io, int i, int n, const Pass<V, K, A>& p) {
    using T = typename A::Element;
    constexpr int L = Pass<V, K, A>::lanes;
    for (int d = 0; d < A::destinations; ++d) {
        T buf[L];
        for (int k = 0; k < K; ++k) store(&buf[k * lanes_of<V>], p.out[d][k]);
        for (int l = 0; l < n; ++l) write(io.dst[d] + i + l, buf[l]);
    }
}

// ---- real to complex: pairs on store and in the handlers' slots ----------------------------------------

template <class V, int K, class T, class C>
[[gnu::always_inline]] inline void store_pass(const RealToComplex<T, C>& io, int i,
                                              const Pass<V, K, RealToComplex<T, C>>& p) {
#pragma GCC unroll 4
    for (int k = 0; k < K; ++k) {
        const auto [first, second] = interleave(p.out[0][k], p.out[1][k]);
        Unaligned<T>* at = io.parts() + 2 * std::ptrdiff_t(i + k * lanes_of<V>);
        store(at, first);
        store(at + lanes_of<V>, second);
    }
}
template <class V, int K, class T, class C>
[[gnu::always_inline]] inline void store_partial(const RealToComplex<T, C>& io, int i, int n,
                                                 const Pass<V, K, RealToComplex<T, C>>& p) {
    constexpr int L = Pass<V, K, RealToComplex<T, C>>::lanes;
    T re[L], im[L];
    for (int k = 0; k < K; ++k) {
        store(&re[k * lanes_of<V>], p.out[0][k]);
        store(&im[k * lanes_of<V>], p.out[1][k]);
    }
    Unaligned<T>* at = io.parts() + 2 * std::ptrdiff_t(i);
    for (int l = 0; l < n; ++l) {
        write(at + 2 * l, re[l]);
        write(at + 2 * l + 1, im[l]);
    }
}

template <auto handler, bool in_place, class V, int K, class T, class C>
[[gnu::noinline]] ZeqStatus handle_special(const RealToComplex<T, C>& io, const Reporter& report, int base,
                                           unsigned bits, Pass<V, K, RealToComplex<T, C>>& p, std::uint32_t direction) {
    if (direction) set_direction(direction);
    constexpr int L = Pass<V, K, RealToComplex<T, C>>::lanes;
    T in[L], pairs[L][2], re[L], im[L];
    for (int k = 0; k < K; ++k) {
        store(&in[k * lanes_of<V>], p.in[0][k]);
        store(&re[k * lanes_of<V>], p.out[0][k]);
        store(&im[k * lanes_of<V>], p.out[1][k]);
    }
    for (int l = 0; l < L; ++l) pairs[l][0] = re[l], pairs[l][1] = im[l];
    Unaligned<T>* parts = io.parts();
    const auto at = [&](int l) __attribute__((always_inline)) {
        return parts + 2 * std::ptrdiff_t(base + l);
    };
    const ZeqStatus status = special_lane_sequence(
        report, base, bits, [&](int l) __attribute__((always_inline)) { return handler(&in[l], pairs[l]); },
        [&](int l) __attribute__((always_inline)) {
            write(at(l), pairs[l][0]);
            write(at(l) + 1, pairs[l][1]);
        },
        [&](int l) __attribute__((always_inline)) {
            pairs[l][0] = read(at(l));
            pairs[l][1] = read(at(l) + 1);
        });
    for (int l = 0; l < L; ++l) re[l] = pairs[l][0], im[l] = pairs[l][1];
    for (int k = 0; k < K; ++k) {
        p.out[0][k] = load<V>(&re[k * lanes_of<V>]);
        p.out[1][k] = load<V>(&im[k * lanes_of<V>]);
    }
    if (direction) set_direction(0);
    return status;
}

// Computes a loaded pass and runs the special-lane sequence on its flagged live lanes, in the caller's
// direction `direction` where the pass itself rounds to nearest (see Rounding::nearest_lanes).
template <auto fn, auto handler, bool in_place = false, class V, int K, class A>
[[gnu::always_inline]] inline void run_pass(const A& io, const Reporter& report, int i, unsigned live, Pass<V, K, A>& p,
                                            ZeqStatus& status, std::uint32_t direction = 0) {
    const unsigned bits = compute<fn>(p) & live;
    if (bits) [[unlikely]] {
        if constexpr (!std::is_same_v<decltype(handler), std::nullptr_t>) {
            // A copy goes to the handlers, so that the pass itself can stay in registers.
            Pass<V, K, A> scratch = p;
            const ZeqStatus st = handle_special<handler, in_place>(io, report, i, bits, scratch, direction);
            if (st != ok) status = st;
            p = scratch;
        }
    }
}

// ---- function traits: the vector type a lane or pass function works on -----------------------------------

template <class F>
struct first_parameter;
template <class R, class P, class... Ps>
struct first_parameter<R (*)(P, Ps...)> {
    using type = std::remove_cvref_t<P>;
};
template <class P>
struct vector_of_parameter {
    using type = P;
};
template <class V, int K, class A>
struct vector_of_parameter<Pass<V, K, A>> {
    using type = V;
};
template <auto fn>
using vector_of = typename vector_of_parameter<typename first_parameter<decltype(fn)>::type>::type;

// ---- entry and exit around a worker ----------------------------------------------------------------------

template <Sse sse, X87 x87, auto worker, class A, Rounding rounding = Rounding::caller>
[[gnu::always_inline]] inline ZeqStatus run_frame(const A& io, int len) {
    if (const ZeqStatus st = io.check(len); st != ok) return st;
    const Environment env = enter<sse, x87, rounding>();
    ZeqStatus status;
    if constexpr (std::is_invocable_v<decltype(worker), const A&, int, std::uint32_t>)
        status = worker(io, len, switched_direction<rounding>(env));  // the direction its handlers take
    else if constexpr (std::is_invocable_v<decltype(worker), const A&, int, const Environment&>)
        status = worker(io, len, env);  // the caller's modes as the entry read them
    else
        status = worker(io, len);
    leave<sse, x87, rounding>(env);
    return status;
}

// A worker that runs `modal` in place of `plain` where the caller's SSE register holds any of the bits
// `modes` (a directed rounding, say): `modal` flags as special the lanes whose results only such modes get
// wrong (a sign put on after a rounding, a part that vanishes to nearest), so that a call without them does
// no work for them. The choice is made once a call, from the register value that the entry read (the
// masked frame and the rules other than `Rounding::caller` read it anyway), or else from one read here.
template <auto plain, auto modal, std::uint32_t modes, Sse sse, Rounding rounding, class A>
[[gnu::always_inline]] inline ZeqStatus worker_by_modes(const A& io, int len, const Environment& caller) {
    constexpr bool entry_read = sse == Sse::masked || (sse == Sse::unmasked && rounding != Rounding::caller);
    const std::uint32_t mxcsr = entry_read ? caller.mxcsr : read_mxcsr();
    const std::uint32_t direction = switched_direction<rounding>(caller);
    if (mxcsr & modes) [[unlikely]]
        return modal(io, len, direction);
    return plain(io, len, direction);
}

// ---- masked-edge loop ------------------------------------------------------------------------------------

struct EdgeParams {
    int per_pass;       // elements per main-loop pass: one, two or four vectors
    int boundary = 32;  // the prologue runs up to this boundary of the first source
    X87 x87 = X87::untouched;
    Rounding rounding = Rounding::caller;
};

// Prologue of masked vectors up to the first boundary of the first source, main loop of whole passes, tail
// of masked vectors. 256-bit vectors use masked loads and stores; 128-bit ones move live lanes singly. The
// idle lanes of a masked vector hold its first element.
template <auto lane, auto handler, EdgeParams P, class A>
[[gnu::noinline]] ZeqStatus masked_edge_worker(const A& io, int len, std::uint32_t direction) {
    using V = vector_of<lane>;
    using T = typename A::Element;
    static_assert(std::is_same_v<element_of<V>, T>);
    static_assert(is_lane_function<lane, V, A>, "the masked-edge loop takes a lane function");
    constexpr int L = lanes_of<V>;
    constexpr int E = P.per_pass;
    constexpr int K = E / L;
    static_assert(K == 1 || K == 2 || K == 4);
    const Reporter report = io.reporter(&this_func_name<lane>);

    const auto masked = [&](int i, int n, ZeqStatus& status) {
        Pass<V, 1, A> p;
        [[maybe_unused]] V keep;
        if constexpr (is_wide<V>) {
            keep = lane_mask<V>(n);
            for (int s = 0; s < A::sources; ++s)
                p.in[s][0] = select(keep, masked_load(io.src[s] + i, keep), splat<V>(read(io.src[s] + i)));
            if constexpr (A::scalar) p.in[1][0] = splat<V>(io.s);
        } else {
            load_partial(io, i, n, p);
        }
        run_pass<lane, handler>(io, report, i, (1u << n) - 1, p, status, direction);
        if constexpr (is_wide<V>) {
            for (int d = 0; d < A::destinations; ++d) masked_store(io.dst[d] + i, keep, p.out[d][0]);
        } else {
            store_partial(io, i, n, p);
        }
    };

    ZeqStatus status = ok;
    const auto address = reinterpret_cast<std::uintptr_t>(io.src[0]);
    int p = int(((P.boundary - address % P.boundary) % P.boundary) / sizeof(T));
    if (p > len) p = len;
    const int m = p + (len - p) / E * E;
    if (p > 0) masked(0, p, status);
    const A arrays = io;  // a copy no store can alias: the main loop keeps the array addresses in registers
    for (int i = p; i < m; i += E) {
        Pass<V, K, A> pass;
        load_pass(arrays, i, pass);
        run_pass<lane, handler>(io, report, i, ~0u, pass, status, direction);
        store_pass(arrays, i, pass);
    }
    for (int i = m; i < len; i += L) masked(i, len - i < L ? len - i : L, status);
    return status;
}

template <auto lane, auto handler, EdgeParams P, class A>
[[gnu::always_inline]] inline ZeqStatus masked_edge_loop(const A& io, int len) {
    return run_frame<Sse::masked, P.x87, masked_edge_worker<lane, handler, P, A>, A, P.rounding>(io, len);
}

// The loop with `modal_lane` in place of `lane` where the caller's register holds any of `modes` (see
// worker_by_modes).
template <auto lane, auto modal_lane, std::uint32_t modes, auto handler, EdgeParams P, class A>
[[gnu::always_inline]] inline ZeqStatus masked_edge_loop_by_modes(const A& io, int len) {
    return run_frame<Sse::masked, P.x87,
                     worker_by_modes<masked_edge_worker<lane, handler, P, A>,
                                     masked_edge_worker<modal_lane, handler, P, A>, modes, Sse::masked, P.rounding, A>,
                     A, P.rounding>(io, len);
}

// ---- plain loop ------------------------------------------------------------------------------------------

// What follows the main loop's whole passes.
enum class Tail {
    single,   // one element at a time
    halving,  // by the bits of the remainder: half a pass, a quarter, ..., one element
    padded,   // one partial pass
};

struct PlainParams {
    int per_pass;
    Tail tail = Tail::single;
    Sse sse = Sse::masked;
    X87 x87 = X87::untouched;
    const char* name = nullptr;    // the name text that reports carry; by default the kernel's own name slot
    bool source_in_place = false;  // the handler reads the element in the source array (see handle_special)
    Rounding rounding = Rounding::caller;
};

// Whole passes from element 0, then the tail. Partial passes go through scratch (see load_partial).
template <auto fn, auto handler, PlainParams P, class A>
[[gnu::noinline]] ZeqStatus plain_worker(const A& io, int len, std::uint32_t direction) {
    using V = vector_of<fn>;
    constexpr int L = lanes_of<V>;
    constexpr int E = P.per_pass;
    constexpr int K = E / L;
    static_assert(K * L == E);
    const Reporter report = [&] {
        if constexpr (P.name == nullptr)
            return io.reporter(&this_func_name<fn>);
        else
            return io.reporter(P.name);
    }();
    ZeqStatus status = ok;
    const A arrays = io;  // a copy no store can alias: the main loop keeps the array addresses in registers
    // Without a handler the tail too reads the copy, so that io takes no register through the main loop: on
    // i386 a two-source loop would otherwise reload its array addresses from the stack on every pass.
    const A& tail = std::is_same_v<decltype(handler), std::nullptr_t> ? arrays : io;

    const auto partial = [&](int i, int n) {
        // A lane function computes only the vectors that hold live lanes; a pass function the whole pass.
        Pass<V, K, A> p;
        load_partial(tail, i, n, p);
        run_pass<fn, handler, P.source_in_place>(io, report, i, (1u << n) - 1, p, status, direction);
        store_partial(tail, i, n, p);
    };

    const int m = len / E * E;
    for (int i = 0; i < m; i += E) {
        Pass<V, K, A> pass;
        load_pass(arrays, i, pass);
        run_pass<fn, handler, P.source_in_place>(io, report, i, ~0u, pass, status, direction);
        store_pass(arrays, i, pass);
    }
    const int rest = len - m;
    if constexpr (P.tail == Tail::single) {
        for (int i = m; i < len; ++i) partial(i, 1);
    } else if constexpr (P.tail == Tail::halving) {
        int i = m;
        for (int size = E / 2; size >= 1; size /= 2) {
            if (rest & size) {
                partial(i, size);
                i += size;
            }
        }
    } else {
        if (rest > 0) partial(m, rest);
    }
    return status;
}

template <auto fn, auto handler, PlainParams P, class A>
[[gnu::always_inline]] inline ZeqStatus plain_loop(const A& io, int len) {
    return run_frame<P.sse, P.x87, plain_worker<fn, handler, P, A>, A, P.rounding>(io, len);
}

// Marks a kernel without special lanes.
inline constexpr std::nullptr_t no_handler = nullptr;

}  // namespace zeq
