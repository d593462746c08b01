// The loop that every vector trigonometric kernel shares, and its small special-case handlers.
//
// A block of E elements is tested as a whole: if any lane's test value lies beyond the threshold T (an
// ordered comparison, so infinities are beyond it and NaNs never are), every lane of the block takes the
// large-argument path, otherwise every lane takes the main path. Only a block that took the large path can
// have special lanes, those whose exponent field is all ones, and only they go to the handler. The elements
// after the last whole block are done one at a time and decide alone. A lane's last bit can therefore
// depend on its neighbours.
#pragma once

#include "kernels/frame/vector_frame.h"
#include "kernels/trig/reduction.h"

namespace zeq {

// A kernel's paths: `V` and `E` the vector and the elements per block; `threshold`; `test(x)` the value
// compared with it; `main(x)` and `large(x)` each returning Lanes or Lanes2 (special bits unused); and
// optionally `special(x)`, the special lanes of a block that took the large path (else those of x).
template <class Paths, class A>
[[gnu::always_inline]] inline unsigned trig_block(
    Pass<typename Paths::V, Paths::E / lanes_of<typename Paths::V>, A>& p) {
    using V = typename Paths::V;
    constexpr int L = lanes_of<V>, K = Paths::E / L;
    const V T = splat<V>(Paths::threshold);
    unsigned beyond = 0;
#pragma GCC unroll 4
    for (int k = 0; k < K; ++k) beyond |= lane_bits(compare<Cmp::gt_oq>(Paths::test(p.in[0][k]), T)) << (k * L);
    const auto put = [&](int k, const auto& r) {
        if constexpr (requires { r.value; }) {
            p.out[0][k] = r.value;
        } else {
            p.out[0][k] = r.first;
            p.out[1][k] = r.second;
        }
    };
    if (!beyond) [[likely]] {
#pragma GCC unroll 4
        for (int k = 0; k < K; ++k) put(k, Paths::main(p.in[0][k]));
        return 0;
    }
    unsigned special = 0;
#pragma GCC unroll 4
    for (int k = 0; k < K; ++k) {
        put(k, Paths::large(p.in[0][k]));
        if constexpr (requires { Paths::special(p.in[0][k]); })
            special |= Paths::special(p.in[0][k]) << (k * L);
        else
            special |= inf_or_nan(p.in[0][k]) << (k * L);
    }
    return special;
}

// Rounding::nearest_lanes is for the cosines taken as the sine a quarter turn on, with pi/2 rounded: at
// x = 0 that sine is 1 less a little, which round-to-nearest makes 1, the exact cos 0, and a rounding down
// the float below.
template <class Paths, auto handler, Rounding rounding = Rounding::caller, class A>
[[gnu::always_inline]] inline ZeqStatus trig_loop(const A& io, int len) {
    return plain_loop<trig_block<Paths, A>, handler,
                      {.per_pass = Paths::E, .tail = Tail::single, .rounding = rounding}>(io, len);
}

// Signs of zero in every rounding direction. An exact zero sum is -0 when rounding down (+0 in the other
// directions), so the arithmetic of a zero argument may end in -0 there. An odd function therefore takes its
// value at |x| with a zero made +0 and then puts on the sign bits `flip` (that of x, and the quadrant's
// parity where a path folds it in), so that f(+-0) = +-0; a path that reduces x with its sign and gives +0
// for both zeros makes its zero +0 likewise (plus_zero).
template <class V>
[[gnu::always_inline]] inline V odd_result(V y, V flip, V x) {
    return bxor(band(y, compare<Cmp::neq_uq>(x, V{})), flip);
}

// The lowest bit of a shifter sum, moved to the sign bit: the parity of an integer as a sign flip.
[[gnu::always_inline]] inline f64x4 parity_sign(f64x4 k) {
    return join_as<f64x4>(lo_as<u64x2>(k) << 63, hi_as<u64x2>(k) << 63);
}
[[gnu::always_inline]] inline f32x8 parity_sign(f32x8 k) {
    return join_as<f32x8>(lo_as<u32x4>(k) << 31, hi_as<u32x4>(k) << 31);
}

// Every sign bit set, nothing else (not -0.0 through splat, which adds it to +0).
template <class V>
[[gnu::always_inline]] inline V sign_bits() {
    using M = mask_of<V>;
    if constexpr (sizeof(element_of<V>) == 4)
        return as<V>(M{} + std::int32_t(0x80000000));
    else
        return as<V>(M{} + std::int64_t(0x8000000000000000));
}

// The small handlers: nothing for a finite element; for an infinity x * (+0), the default NaN, in every
// result slot with the status `on_infinity`; for a NaN x * x, the NaN made quiet, and status 0.
template <ZeqStatus on_infinity, class T, class... R>
[[gnu::always_inline]] inline ZeqStatus rare(const T* px, R*... slots) {
    const T x = *px;
    using B = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    constexpr B field = sizeof(T) == 4 ? B(0x7F800000) : B(0x7FF0000000000000);
    const B b = std::bit_cast<B>(x);
    if ((b & field) != field) return ok;
    if ((b & ~(B(1) << (8 * sizeof(T) - 1))) == field) {
        const T q = x * opaque(T(0));
        ((*slots = q), ...);
        return on_infinity;
    }
    const T q = x * x;
    ((*slots = q), ...);
    return ok;
}

}  // namespace zeq
