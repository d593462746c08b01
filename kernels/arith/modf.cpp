// Integral and fractional parts: t = x truncated toward zero, f = x - t with the sign of x put on by
// replacement. The difference is exact, so the caller's rounding direction decides only the sign of a zero
// difference (-0 when rounding down), and the sign of x always wins: the fraction of 3 is +0 and that of
// -3 is -0 in every direction. Infinities and NaNs, found by their exponent field, take the scalar path
// below.
#include "kernels/frame/vector_frame.h"

namespace zeq {

namespace {

constexpr double _zeros[2] = {f64(0x0000000000000000), f64(0x8000000000000000)};  // by the sign bit of x

constexpr struct {
    std::uint32_t exponent;
} vsmodf_data = {
    .exponent = 0x7F800000,  // exponent field of the bit pattern
};
constexpr struct {
    std::uint64_t exponent;
} vdmodf_data = {
    .exponent = 0x7FF0000000000000,  // exponent field of the bit pattern
};

// Lanes whose exponent field is all ones. The field alone, the rest of the pattern cleared, is +inf exactly
// there and a zero or a normal power of two elsewhere, so that a floating comparison tests it on all lanes
// at once and raises nothing.
template <class V>
[[gnu::always_inline]] inline unsigned infinite_or_nan(V x) {
    const V field = splat_bits<V>(sizeof(element_of<V>) == 4 ? vsmodf_data.exponent : vdmodf_data.exponent);
    return lane_bits(compare<Cmp::eq_oq>(band(x, field), field));
}

template <class V>
[[gnu::always_inline]] inline Lanes2<V> split(V x) {
    constexpr int toward_zero = 3;
    const V t = round_to<toward_zero>(x);
    const V f = copy_sign(x - t, x);
    return {.first = t, .second = f, .special = infinite_or_nan(x)};
}

// An infinity splits into itself and a zero of its sign; a NaN into its quiet form twice. The float path
// works on the value widened to double.
[[gnu::always_inline]] inline void split_special(double x, double& t, double& f) {
    if (x != x) {
        t = f = x + x;
    } else {
        t = x;
        f = _zeros[bits_of(x) >> 63];
    }
}

ZeqStatus vsmodf_cout_rare(const float* x, float* t, float* f) {
    double dt, df;
    split_special(double(*x), dt, df);
    *t = float(dt);
    *f = float(df);
    return ok;
}
ZeqStatus vdmodf_cout_rare(const double* x, double* t, double* f) {
    split_special(*x, *t, *f);
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_sModf_J7HAynn(const Zeq32f* src, Zeq32f* integral, Zeq32f* fraction, int len) {
    return masked_edge_loop<split<f32x8>, vsmodf_cout_rare, {.per_pass = 8}>(two_destinations(src, integral, fraction),
                                                                             len);
}
ZeqStatus own_zeqs_dModf_J7HAynn(const Zeq64f* src, Zeq64f* integral, Zeq64f* fraction, int len) {
    return masked_edge_loop<split<f64x4>, vdmodf_cout_rare, {.per_pass = 8}>(two_destinations(src, integral, fraction),
                                                                             len);
}
}

}  // namespace zeq
