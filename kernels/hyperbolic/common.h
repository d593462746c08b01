// Small operations that the hyperbolic kernels share.
#pragma once

#include "kernels/frame/vector_frame.h"

namespace zeq::hyperbolic {

// Lanes of b where `mask` (all ones or all zeros a lane) is set, lanes of a elsewhere, by bit operations:
// GCC 12 turns a blend of a comparison's mask into a branch a lane.
template <class V, class M>
[[gnu::always_inline]] inline V choose(M mask, V b, V a) {
    const V m = as<V>(mask);
    return bor(band(m, b), bandnot(a, m));
}

}  // namespace zeq::hyperbolic
