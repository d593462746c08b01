// Small operations that the hyperbolic kernels share.
#pragma once

#include "kernels/frame/vector_frame.h"

namespace zeq::hyperbolic {

// One element, at any alignment.
template <class T>
[[gnu::always_inline]] inline T load_one(const T* p) {
    T v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}
template <class T>
[[gnu::always_inline]] inline void store_one(T* p, T v) {
    __builtin_memcpy(p, &v, sizeof v);
}

// The sign bit of x alone.
template <class V>
[[gnu::always_inline]] inline V sign_of(V x) {
    return bxor(x, abs(x));
}

// Lanes of b where `mask` (all ones or all zeros a lane) is set, lanes of a elsewhere, by bit operations:
// GCC 12 turns a blend of a comparison's mask into a branch a lane.
template <class V, class M>
[[gnu::always_inline]] inline V choose(M mask, V b, V a) {
    const V m = as<V>(mask);
    return bor(band(m, b), bandnot(a, m));
}

}  // namespace zeq::hyperbolic
