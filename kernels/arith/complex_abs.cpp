// |z| of complex arrays: the hypot lanes and scalar procedures on the element's parts (imaginary part and
// real part as the lanes' two operands, real part first in the procedures), in a loop over interleaved
// elements. Nothing reports: zeros, tiny, huge, infinite and NaN parts take the scalar procedure, and an
// overflowing modulus is +inf with status 0. The float enhanced-performance level has no scalar path.
#include "kernels/frame/complex_frame.h"
#include "kernels/power/hypot.h"

namespace zeq {

namespace {

[[gnu::always_inline]] inline Lanes<f64x4> zabs_high(f64x4 re, f64x4 im) {
    return dhypot_high(im, re);
}
[[gnu::always_inline]] inline Lanes<f64x4> zabs_low(f64x4 re, f64x4 im) {
    return dhypot_low(im, re);
}
[[gnu::always_inline]] inline Lanes<f64x4> zabs_fast(f64x4 re, f64x4 im) {
    return dhypot_fast(im, re);
}
[[gnu::always_inline]] inline Lanes<f32x8> cabs_high(f32x8 re, f32x8 im) {
    return shypot_high(im, re);
}
[[gnu::always_inline]] inline Lanes<f32x8> cabs_low(f32x8 re, f32x8 im) {
    return shypot_low(im, re);
}
[[gnu::always_inline]] inline Lanes<f32x8> cabs_fast(f32x8 re, f32x8 im) {
    return shypot_fast(im, re);
}

ZeqStatus vzabs_cout_rare(const Zeq64fc* z, Zeq64f* r) {
    return vdhypot_cout_rare(&z->re, &z->im, r);
}
ZeqStatus vcabs_cout_rare(const Zeq32fc* z, Zeq32f* r) {
    return vshypot_cout_rare(&z->re, &z->im, r);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_zAbs_J7HAynn(const Zeq64fc* src, Zeq64f* dst, int len) {
    return complex_loop<zabs_high, vzabs_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        complex_source(src, dst), len);
}
ZeqStatus own_zeqs_zAbs_J7LAynn(const Zeq64fc* src, Zeq64f* dst, int len) {
    return complex_loop<zabs_low, vzabs_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        complex_source(src, dst), len);
}
ZeqStatus own_zeqs_zAbs_J7EPnnn(const Zeq64fc* src, Zeq64f* dst, int len) {
    return complex_loop<zabs_fast, vzabs_cout_rare, {.per_pass = 8}>(complex_source(src, dst), len);
}
ZeqStatus own_zeqs_cAbs_J7HAynn(const Zeq32fc* src, Zeq32f* dst, int len) {
    return complex_loop<cabs_high, vcabs_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        complex_source(src, dst), len);
}
ZeqStatus own_zeqs_cAbs_J7LAynn(const Zeq32fc* src, Zeq32f* dst, int len) {
    return complex_loop<cabs_low, vcabs_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        complex_source(src, dst), len);
}
ZeqStatus own_zeqs_cAbs_J7EPnnn(const Zeq32fc* src, Zeq32f* dst, int len) {
    return complex_loop<cabs_fast, no_handler, {.per_pass = 8}>(complex_source(src, dst), len);
}
}

}  // namespace zeq
