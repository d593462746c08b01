// |x| of real arrays, as x times +-1 with the sign of x: the product follows the caller's rounding and
// flush modes, and a NaN comes out quiet with its sign kept. The kernels run under the caller's exception
// masks; the last partial pass runs whole over copies of its first element.
#include "kernels/frame/vector_frame.h"

namespace zeq {

namespace {

constexpr struct {
    float sign, one;  // flAbsMask, flOne
} vsabs_data = {
    .sign = f32(0x80000000),  // the sign bit
    .one = f32(0x3F800000),   // 1.0
};
constexpr struct {
    double sign, one;  // dbAbsMask, dbOne
} vdabs_data = {
    .sign = f64(0x8000000000000000),  // the sign bit
    .one = f64(0x3FF0000000000000),   // 1.0
};

template <class T>
constexpr auto& abs_data() {
    if constexpr (sizeof(T) == 4)
        return vsabs_data;
    else
        return vdabs_data;
}

template <class V>
[[gnu::always_inline]] inline Lanes<V> magnitude(V x) {
    constexpr auto& c = abs_data<element_of<V>>();
    const V m = bor(band(x, splat<V>(c.sign)), splat<V>(c.one));  // +-1 with the sign of x
    return {.value = pinned_mul(x, m)};
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_sAbs_J7HAynn(const Zeq32f* x, Zeq32f* r, int n) {
    return plain_loop<magnitude<f32x4>, no_handler, {.per_pass = 8, .tail = Tail::padded, .sse = Sse::unmasked}>(
        one_source(x, r), n);
}
ZeqStatus own_zeqs_dAbs_J7HAynn(const Zeq64f* x, Zeq64f* r, int n) {
    return plain_loop<magnitude<f64x2>, no_handler, {.per_pass = 4, .tail = Tail::padded, .sse = Sse::unmasked}>(
        one_source(x, r), n);
}
}

}  // namespace zeq
