// The seed of the double square-root kernels, 1/sqrt(x) to about 12 bits from the processor's float
// estimate with no table and no division, and the series that refines it.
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

// The series of (1 - e)^(-1/2) in e = 1 - x y^2, which takes the seed y to 1/sqrt(x) and x y to sqrt(x).
// Enhanced performance sums a fit of degree 2.
constexpr struct {
    double one, c0, c1, c2;
} root_series_ep_data = {
    .one = f64(0x3FF0000000000000),
    .c0 = f64(0x3FEFFFFFFFFFFF4F),  // 0.9999999999999803
    .c1 = f64(0x3FE000004379ADB7),  // 0.5000001256825531
    .c2 = f64(0x3FD80000C4CD9197),  // 0.37500018328707924
};

// The other levels sum degree 4, close to 1, 1/2, 3/8, 5/16, 35/128; high accuracy splits x.
constexpr struct {
    double one, c1, c2, c3, c4;
    std::uint64_t split_mask;
} root_series_data = {
    .one = f64(0x3FF0000000000000),
    .c1 = f64(0x3FDFFFFFFFFFFE71),     // 0.49999999999997785
    .c2 = f64(0x3FD80000000000F6),     // 0.37500000000001366
    .c3 = f64(0x3FD40000B13001D9),     // 0.31250016501874495
    .c4 = f64(0x3FD1800032338CBB),     // 0.27343754675366555
    .split_mask = 0xFFFFFFFFF8000000,  // the top 26 significant bits
};

}  // namespace zeq
