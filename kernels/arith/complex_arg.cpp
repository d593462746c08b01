// arg z = atan2(im, re) of complex arrays: the atan2 lanes and scalar procedures on the element's parts,
// in a loop over interleaved elements. Zero, tiny, huge, infinite and NaN parts take the scalar procedure;
// nothing reports.
#include "kernels/frame/complex_frame.h"
#include "kernels/invtrig/atan2.h"

namespace zeq {

namespace {

// The loop hands over the real part first while the arctangent wants the ordinate first, so the
// swap matters: for z = 0 + 1i, atan2(1, 0) is pi/2, and unswapped arguments would give 0.
[[gnu::always_inline]] inline Lanes<f64x4> zarg_high(f64x4 re, f64x4 im) {
    return atan2_high(im, re);
}
// The flag passes straight through to the lanes and is fixed at compile time; the entry points
// instantiate both values and leave the choice to the loop.
template <bool directed = false>
[[gnu::always_inline]] inline Lanes<f64x4> zarg_low(f64x4 re, f64x4 im) {
    return atan2_low<directed>(im, re);
}
template <bool directed = false>
[[gnu::always_inline]] inline Lanes<f64x4> zarg_fast(f64x4 re, f64x4 im) {
    return atan2_fast<directed>(im, re);
}
[[gnu::always_inline]] inline Lanes<f32x8> carg_high(f32x8 re, f32x8 im) {
    return satan2_high(im, re);
}
template <bool directed = false>
[[gnu::always_inline]] inline Lanes<f32x8> carg_low(f32x8 re, f32x8 im) {
    return satan2_low<directed>(im, re);
}
template <bool directed = false>
[[gnu::always_inline]] inline Lanes<f32x8> carg_fast(f32x8 re, f32x8 im) {
    return satan2_fast<directed>(im, re);
}

// Hands over pointers to the parts inside the interleaved element, imaginary part first as in the
// lanes, and passes the scalar procedure's status on unchanged.
ZeqStatus vzarg_cout_rare(const Zeq64fc* z, Zeq64f* r) {
    return vdatan2_cout_rare(&z->im, &z->re, r);
}
ZeqStatus vcarg_cout_rare(const Zeq32fc* z, Zeq32f* r) {
    return vsatan2_cout_rare(&z->im, &z->re, r);
}

}  // namespace

extern "C" {

// The high level has a single lane version, so no choice by mode is made here.
ZeqStatus own_zeqs_zArg_J7HAynn(const Zeq64fc* src, Zeq64f* dst, int len) {
    return complex_loop<zarg_high, vzarg_cout_rare, {.per_pass = 8}>(complex_source(src, dst), len);
}
// Both instances share one handler, so an element sent there gets the same scalar treatment
// whichever lanes flagged it.
ZeqStatus own_zeqs_zArg_J7LAynn(const Zeq64fc* src, Zeq64f* dst, int len) {
    return complex_loop_by_modes<zarg_low<>, zarg_low<true>, sse_rounding, vzarg_cout_rare, {.per_pass = 8}>(
        complex_source(src, dst), len);
}
ZeqStatus own_zeqs_zArg_J7EPnnn(const Zeq64fc* src, Zeq64f* dst, int len) {
    return complex_loop_by_modes<zarg_fast<>, zarg_fast<true>, sse_rounding, vzarg_cout_rare, {.per_pass = 8}>(
        complex_source(src, dst), len);
}
ZeqStatus own_zeqs_cArg_J7HAynn(const Zeq32fc* src, Zeq32f* dst, int len) {
    return complex_loop<carg_high, vcarg_cout_rare, {.per_pass = 8}>(complex_source(src, dst), len);
}
ZeqStatus own_zeqs_cArg_J7LAynn(const Zeq32fc* src, Zeq32f* dst, int len) {
    return complex_loop_by_modes<carg_low<>, carg_low<true>, sse_rounding, vcarg_cout_rare, {.per_pass = 8}>(
        complex_source(src, dst), len);
}
ZeqStatus own_zeqs_cArg_J7EPnnn(const Zeq32fc* src, Zeq32f* dst, int len) {
    return complex_loop_by_modes<carg_fast<>, carg_fast<true>, sse_rounding, vcarg_cout_rare, {.per_pass = 8}>(
        complex_source(src, dst), len);
}
}

}  // namespace zeq
