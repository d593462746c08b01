// Complex conjugates: the sign bit of each imaginary part inverted by one exclusive or, every other bit of
// both parts kept, so NaN payloads, signalling NaNs and subnormals pass unchanged and nothing is raised.
// The kernels run under the caller's exception masks.
#include "kernels/frame/complex_frame.h"

namespace zeq {

namespace {

constexpr float flImagPartSignXor = f32(0x80000000);  // the sign bit of an imaginary part
constexpr double dbImagPartSignXor = f64(0x8000000000000000);

[[gnu::always_inline]] inline Lanes2<f32x4> cconj(f32x4 re, f32x4 im) {
    return {.first = re, .second = bxor(im, splat<f32x4>(flImagPartSignXor))};
}
[[gnu::always_inline]] inline Lanes2<f64x2> zconj(f64x2 re, f64x2 im) {
    return {.first = re, .second = bxor(im, splat<f64x2>(dbImagPartSignXor))};
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_cConj_J2HAynn(const Zeq32fc* x, Zeq32fc* r, int n) {
    return complex_loop<cconj, no_handler, {.per_pass = 4, .tail = Tail::padded, .sse = Sse::unmasked}>(
        complex_source(x, r), n);
}
ZeqStatus own_zeqs_zConj_J2HAynn(const Zeq64fc* x, Zeq64fc* r, int n) {
    return complex_loop<zconj, no_handler, {.per_pass = 2, .sse = Sse::unmasked}>(complex_source(x, r), n);
}
}

}  // namespace zeq
