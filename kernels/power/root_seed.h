// The seed of the double square-root kernels: 1/sqrt(x) to about 12 bits from the processor's float
// estimate, with no table and no division.
//
// x = 2^E (1 + f) with p = E & 1 is w 2^(E - p), where w = 2^p (1 + f) lies in [1, 4). The float image of w
// keeps the top 23 bits of f; its estimate r, times the exact scale 2^(-(E - p)/2), approximates 1/sqrt(x).
#pragma once

#include "kernels/frame/simd.h"

namespace zeq {

constexpr struct {
    std::uint64_t image_mask, exponent_mask, exponent_unit, image_bias, scale_bias;
} root_seed_data = {
    .image_mask = 0x001FFFFFFFFFFFFF,     // the lowest exponent bit and the fraction
    .exponent_mask = 0x7FF0000000000000,  //
    .exponent_unit = 0x0010000000000000,  // the lowest exponent bit: clear in X exactly when p = 1
    .image_bias = 0x07F0000000000000,     // shifted down 29 bits, the float exponent 127 (128 with the unit)
    .scale_bias = 0xBFD0000000000000,     // the bits of -0.25: builds the exponent of 2^(-(E - p)/2)
};

// y close to 1/sqrt(x) for a positive normal x: e = 1 - x y^2 is below about 2^-10 in magnitude. y has at
// most 24 significant bits.
[[gnu::always_inline]] inline f64x4 root_seed(f64x4 x) {
    constexpr auto& c = root_seed_data;
    const f64x4 image = on_halves(
        x, [](u64x2 X) { return ((X & c.image_mask) >> 29) | (((~X & c.exponent_unit) + c.image_bias) >> 29); });
    const f64x4 r = widen(approx_rsqrt(as<f32x4>(low_words(image))));
    const f64x4 scale =
        on_halves(x, [](u64x2 X) { return ((c.scale_bias + (~X & c.exponent_unit)) - (X & c.exponent_mask)) >> 1; });
    return r * scale;
}

}  // namespace zeq
