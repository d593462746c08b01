// Sums, differences and products of two real arrays, and squares of one: one IEEE operation an element, in
// the caller's rounding and flush modes, the first operand first (of two NaNs, a's survives).
//
// Float sums, differences and products run in blocks of 32 from the first element. The double ones and
// both squares align their 256-bit accesses on the destination (the source for squares) and fall back to
// one element at a time, in index order, where a source partly overlaps the destination: each element then
// reads the results already stored for the earlier ones.
#include "kernels/frame/aligned_loop.h"

namespace zeq {

namespace {

// Each is the same instruction on vectors and on scalars.
struct Plus {
    template <class X>
    [[gnu::always_inline]] X operator()(X a, X b) const {
        return pinned_add(a, b);
    }
};
struct Minus {
    template <class X>
    [[gnu::always_inline]] X operator()(X a, X b) const {
        return a - b;
    }
};
struct Times {
    template <class X>
    [[gnu::always_inline]] X operator()(X a, X b) const {
        return pinned_mul(a, b);
    }
};

}  // namespace

extern "C" {

ZeqStatus own_zeqs_sAdd_J7HAynn(const Zeq32f* a, const Zeq32f* b, Zeq32f* r, int n) {
    return blocked_binary_loop<float, Plus>(two_sources(a, b, r), n);
}
ZeqStatus own_zeqs_sSub_J7HAynn(const Zeq32f* a, const Zeq32f* b, Zeq32f* r, int n) {
    return blocked_binary_loop<float, Minus>(two_sources(a, b, r), n);
}
ZeqStatus own_zeqs_sMul_J7HAynn(const Zeq32f* a, const Zeq32f* b, Zeq32f* r, int n) {
    return blocked_binary_loop<float, Times>(two_sources(a, b, r), n);
}
ZeqStatus own_zeqs_dAdd_J7HAynn(const Zeq64f* a, const Zeq64f* b, Zeq64f* r, int n) {
    return aligned_binary_loop<double, Plus>(two_sources(a, b, r), n);
}
ZeqStatus own_zeqs_dSub_J7HAynn(const Zeq64f* a, const Zeq64f* b, Zeq64f* r, int n) {
    return aligned_binary_loop<double, Minus>(two_sources(a, b, r), n);
}
ZeqStatus own_zeqs_dMul_J7HAynn(const Zeq64f* a, const Zeq64f* b, Zeq64f* r, int n) {
    return aligned_binary_loop<double, Times>(two_sources(a, b, r), n);
}
ZeqStatus own_zeqs_sSqr_J7HAynn(const Zeq32f* x, Zeq32f* r, int n) {
    return aligned_square_loop<float, Times>(one_source(x, r), n);
}
ZeqStatus own_zeqs_dSqr_J7HAynn(const Zeq64f* x, Zeq64f* r, int n) {
    return aligned_square_loop<double, Times>(one_source(x, r), n);
}
}

}  // namespace zeq
