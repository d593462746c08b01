// The seed of the double square-root kernels: 1/sqrt(x) to about 12 bits from the processor's float
// estimate, with no table and no division.
//
// x = 2^E (1 + f) with p = E & 1 is w 2^(E - p), where w = 2^p (1 + f) lies in [1, 4). The float image of w
// keeps the top 23 bits of f; its estimate r, times the exact scale 2^(-(E - p)/2), approximates 1/sqrt(x).
#pragma once

#include "kernels/frame/simd.h"

namespace zeq {

// The 64-bit rules, worked on the four high words (h) and low words (l) at once, since none of their
// carries crosses between the words: the image is the low word of ((X AND 0x001FFFFFFFFFFFFF) >> 29) OR
// (((NOT X AND 0x0010000000000000) + 0x07F0000000000000) >> 29), and the scale has the bits
// ((0xBFD0000000000000 + (NOT X AND 0x0010000000000000)) - (X AND 0x7FF0000000000000)) >> 1, whose low word
// is zero because the difference of the high words is even.
constexpr struct {
    std::int32_t image_mask, exponent_mask, exponent_unit, image_bias, scale_bias;
} root_seed_data = {
    .image_mask = 0x001FFFFF,                // the lowest exponent bit and the top 20 fraction bits
    .exponent_mask = 0x7FF00000,             //
    .exponent_unit = 0x00100000,             // the lowest exponent bit: clear in X exactly when p = 1
    .image_bias = 0x07F00000,                // shifted down 29 bits, the float exponent 127 (128 with the unit)
    .scale_bias = std::int32_t(0xBFD00000),  // the high word of -0.25: the exponent of 2^(-(E - p)/2)
};

// y close to 1/sqrt(x) for a positive normal x: e = 1 - x y^2 is below about 2^-10 in magnitude. y has at
// most 24 significant bits.
[[gnu::always_inline]] inline f64x4 root_seed(f64x4 x) {
    constexpr auto& c = root_seed_data;
    const u32x4 h = as<u32x4>(high_words(x)), l = as<u32x4>(low_words(x));
    const u32x4 image = (((h & c.image_mask) | ((~h & c.exponent_unit) + c.image_bias)) << 3) | (l >> 29);
    const f64x4 r = widen(approx_rsqrt(as<f32x4>(image)));
    const u32x4 scale = ((c.scale_bias + (~h & c.exponent_unit)) - (h & c.exponent_mask)) >> 1;
    return r * from_high_words(as<i32x4>(scale));
}

}  // namespace zeq
