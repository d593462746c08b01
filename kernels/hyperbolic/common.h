// Small operations that the hyperbolic kernels share.
#pragma once

#include "kernels/frame/vector_frame.h"

namespace zeq::hyperbolic {

inline constexpr double shifter = f64(0x4338000000000000);  // 1.5 x 2^52: N in the low bits of N + shifter
inline constexpr float shifter_f = f32(0x4B400000);         // 1.5 x 2^23

// The special results: 1.0, 0.0, +inf, -inf (+inf times 0 makes the default NaN).
inline constexpr double hyp_special_values[4] = {f64(0x3FF0000000000000), f64(0x0000000000000000),
                                                 f64(0x7FF0000000000000), f64(0xFFF0000000000000)};
// The same for the float kernels, whose last entry is 0.
inline constexpr double hyp_special_values_f[4] = {f64(0x3FF0000000000000), f64(0x0000000000000000),
                                                   f64(0x7FF0000000000000), f64(0x0000000000000000)};

// x with the bits of `mask` kept (float lanes).
template <class V>
[[gnu::always_inline]] inline V cut(V x, std::uint32_t mask) {
    return band(x, as<V>(mask_of<V>{} + std::int32_t(mask)));
}

// y = 2^k w with w in [2/3, 4/3), from y's pattern less that of 2/3 (wrapping, so that any lane is
// defined), with 2^-k and k as a float.
struct TwoThirds {
    f32x8 w, scale, k;
};
[[gnu::always_inline]] inline TwoThirds reduce_two_thirds(f32x8 y) {
    constexpr std::uint32_t pivot = 0x3F2AAAAB;  // 2/3
    const u32x4 d_lo = lo_as<u32x4>(y) - pivot, d_hi = hi_as<u32x4>(y) - pivot;
    const i32x4 k_lo = as<i32x4>(d_lo) >> 23, k_hi = as<i32x4>(d_hi) >> 23;
    const auto scale = [](i32x4 k) { return 0x3F800000u - (as<u32x4>(k) << 23); };
    return {join_as<f32x8>((d_lo & 0x007FFFFF) + pivot, (d_hi & 0x007FFFFF) + pivot),
            join_as<f32x8>(scale(k_lo), scale(k_hi)), join(to_f32x4(k_lo), to_f32x4(k_hi))};
}

}  // namespace zeq::hyperbolic
