// Rounding to integral values of the same type. Floor, Ceil, Trunc, Rint and NearbyInt are one rounding
// instruction each, with the direction fixed or the caller's, NearbyInt without the inexact signal. Round
// (halfway cases away from zero) rounds the magnitude to nearest even and adds one where exactly one half
// was dropped, then puts the sign back by a bit operation, so -0.4 gives -0 and a NaN keeps its sign.
//
// Integral values, zeros, infinities and magnitudes of 2^23 (float) or 2^52 (double) and above come out
// unchanged.
#include "kernels/frame/vector_frame.h"

namespace zeq {

namespace {

enum : int {
    nearest_even = 0,
    toward_minus = 1,
    toward_plus = 2,
    toward_zero = 3,
    callers = 4,
    callers_quiet = 0xC,  // no inexact signal
};

template <int mode, class V>
[[gnu::always_inline]] inline Lanes<V> rounded(V x) {
    return {.value = round_to<mode>(x)};
}

constexpr struct {
    float sign, half, one, two23;
} vsround_data = {
    .sign = f32(0x80000000),   // the sign bit
    .half = f32(0x3F000000),   // 0.5
    .one = f32(0x3F800000),    // 1.0
    .two23 = f32(0x4B000000),  // 2^23, above which every float is integral
};
constexpr struct {
    double sign, half, one, two52;
} vdround_data = {
    .sign = f64(0x8000000000000000),   // the sign bit
    .half = f64(0x3FE0000000000000),   // 0.5
    .one = f64(0x3FF0000000000000),    // 1.0
    .two52 = f64(0x4330000000000000),  // 2^52, above which every double is integral
};

template <class T>
constexpr auto& round_data() {
    if constexpr (sizeof(T) == 4)
        return vsround_data;
    else
        return vdround_data;
}

// The magnitude rounded to nearest even, plus one where the part dropped is exactly one half; the
// difference a - r is exact. An infinity gives a NaN difference, and the comparison fails.
template <class V>
[[gnu::always_inline]] inline Lanes<V> round_half_away(V x) {
    constexpr auto& c = round_data<element_of<V>>();
    const V sign = splat<V>(c.sign);
    const V s = band(x, sign);
    const V a = bandnot(x, sign);
    const V r = round_to<nearest_even>(a);
    const V d = a - r;
    const V up = r + band(compare<Cmp::eq_oq>(d, splat<V>(c.half)), splat<V>(c.one));  // r + 1 or r + 0
    return {.value = bor(up, s)};
}

template <auto lane, int per_pass, class T>
[[gnu::always_inline]] inline ZeqStatus round_kernel(const T* src, T* dst, int len) {
    return masked_edge_loop<lane, no_handler, {.per_pass = per_pass}>(one_source(src, dst), len);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_sFloor_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return round_kernel<rounded<toward_minus, f32x8>, 16>(src, dst, len);
}
ZeqStatus own_zeqs_dFloor_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return round_kernel<rounded<toward_minus, f64x4>, 16>(src, dst, len);
}
ZeqStatus own_zeqs_sCeil_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return round_kernel<rounded<toward_plus, f32x8>, 16>(src, dst, len);
}
ZeqStatus own_zeqs_dCeil_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return round_kernel<rounded<toward_plus, f64x4>, 16>(src, dst, len);
}
ZeqStatus own_zeqs_sTrunc_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return round_kernel<rounded<toward_zero, f32x8>, 16>(src, dst, len);
}
ZeqStatus own_zeqs_dTrunc_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return round_kernel<rounded<toward_zero, f64x4>, 16>(src, dst, len);
}
ZeqStatus own_zeqs_sRint_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return round_kernel<rounded<callers, f32x8>, 8>(src, dst, len);
}
ZeqStatus own_zeqs_dRint_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return round_kernel<rounded<callers, f64x4>, 8>(src, dst, len);
}
ZeqStatus own_zeqs_sNearbyInt_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return round_kernel<rounded<callers_quiet, f32x8>, 8>(src, dst, len);
}
ZeqStatus own_zeqs_dNearbyInt_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return round_kernel<rounded<callers_quiet, f64x4>, 8>(src, dst, len);
}
ZeqStatus own_zeqs_sRound_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return round_kernel<round_half_away<f32x8>, 16>(src, dst, len);
}
ZeqStatus own_zeqs_dRound_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return round_kernel<round_half_away<f64x4>, 16>(src, dst, len);
}
}

}  // namespace zeq
