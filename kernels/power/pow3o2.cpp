// x^(3/2) of real arrays.
//
// Double: x = 2^(E - 1023) m with E - 1023 = 2 (K - 511) + g, g in {0, 1}; then x^(3/2) = 2^(3K - 1533)
// (2^g c_j)^(3/2) (1 + r)^(3/2) with the 32-interval reduction of cube_root.h, the middle factor from a
// table of rows 32g + j and the last from a series in r: degree 7 with the row's low part (high accuracy),
// degree 6, or degree 3. The vector path takes 2^-644 <= x < 2^682, where every scale is a normal number
// and every term of the sum is normal or below a tenth of the result's last place, so that flush-to-zero
// costs nothing. The handler reports negative arguments (19) and computes the rest with a degree-8 series,
// scaling tiny and huge arguments by 2^60 and 2^-60.
//
// Float, in blocks of 16 (enhanced performance) or 8: the processor's estimate r of 1/sqrt(x), refined by
// a Newton step and cubed (enhanced performance), or shortened to 8 or 9 bits and corrected by the series of
// (1 + e)^(-1/2) in e = x r^2 - 1, then x^2 / sqrt(x) from the split significand (high accuracy) or
// sqrt(x) x (low accuracy). A block holding a special element is computed element by element; negative
// elements report 19.
#include "kernels/frame/sse2_frame.h"
#include "kernels/frame/vector_frame.h"
#include "kernels/power/cube_root.h"

namespace zeq {

namespace {

constinit const double pow3o2_powers[64][2] = {
#include "kernels/power/tables/pow3o2_powers.inc"
};

// ---- double -------------------------------------------------------------------------------------------

// Close to 3/2, 3/8, -1/16, 3/128, -3/256, 7/1024, -9/2048: the series of (1 + r)^(3/2).
constexpr IntervalSeries vdpow3o2_data = {
    .c1 = f64(0x3FF8000000000000),
    .c2 = f64(0x3FD80000000000C6),
    .c3 = f64(0xBFB00000000004D4),
    .c4 = f64(0x3F97FFFFFC21E7D7),
    .c5 = f64(0xBF87FFFFF677FFEA),
    .c6 = f64(0x3F7C018C0C6839E2),
    .c7 = f64(0xBF720173E4F13A7F),
};
constexpr IntervalSeries vdpow3o2_la_data = {
    .c1 = f64(0x3FF7FFFFFFFFFFE0),
    .c2 = f64(0x3FD8000000000315),
    .c3 = f64(0xBFAFFFFFFE04C0D7),
    .c4 = f64(0x3F97FFFFF5FD643E),
    .c5 = f64(0xBF8800FC9963DE13),
    .c6 = f64(0x3F7C0291E2C63691),
    .c7 = 0.0,
};
constexpr IntervalSeries vdpow3o2_ep_data = {
    .c1 = f64(0x3FF80000004E0418),
    .c2 = f64(0x3FD80017FFFDFA3F),
    .c3 = f64(0xBFB000900694230E),
    .c4 = 0.0,
    .c5 = 0.0,
    .c6 = 0.0,
    .c7 = 0.0,
};

constexpr struct {
    std::int32_t scale_bias, exponent_field, lower_bound, upper_bound;
} vdpow3o2_range = {
    .scale_bias = 0x1FE,           // 510: (3K - 510) << 20 is the high word of 2^(3K - 1533)
    .exponent_field = 0x7FF00000,  //
    .lower_bound = 0x17B00000,     // the high word of 2^-644: results from 2^-966
    .upper_bound = 0x6A800000,     // the high word of 2^681: above it, x >= 2^682
};

// Negative numbers (and -0), |x| < 2^-644 and |x| >= 2^682, infinities and NaNs.
[[gnu::always_inline]] inline unsigned dpow3o2_special(i32x4 h) {
    constexpr auto& c = vdpow3o2_range;
    const i32x4 e = h & c.exponent_field;
    return lane_bits(h | (e < c.lower_bound) | (e > c.upper_bound));
}

template <int degree, bool with_low_part>
[[gnu::always_inline]] inline Lanes<f64x4> dpow3o2(f64x4 x) {
    constexpr auto& c = degree == 7 ? vdpow3o2_data : degree == 6 ? vdpow3o2_la_data : vdpow3o2_ep_data;
    const i32x4 h = high_words(x);
    const i32x4 j = interval_index(h);
    const i32x4 E = (h >> 20) & 0x7FF;
    const i32x4 g = 1 - (E & 1);
    const i32x4 K = (E - g) >> 1;
    const f64x4 s = from_high_words((K * 3 - vdpow3o2_range.scale_bias) << 20);  // 2^(3K - 1533)
    const i32x4 row = g * 32 + j;
    const f64x4 r = interval_reduce(x, j);
    const f64x4 Q = [&] {
        if constexpr (degree == 7) return horner(r, c.c1, c.c2, c.c3, c.c4, c.c5, c.c6, c.c7);
        if constexpr (degree == 6) return horner(r, c.c1, c.c2, c.c3, c.c4, c.c5, c.c6);
        if constexpr (degree == 3) return horner(r, c.c1, c.c2, c.c3);
    }();
    f64x4 y;
    if constexpr (with_low_part) {
        const auto [hi, lo] = gather_pairs(pow3o2_powers, row);
        const f64x4 H = hi * s, L = lo * s;
        y = ((Q * (H * r)) + L) + H;
    } else {
        const f64x4 t = gather(&pow3o2_powers[0][0], row * 2) * s;
        y = (Q * (t * r)) + t;
    }
    return {.value = y, .special = dpow3o2_special(h)};
}

// Close to the binomial coefficients of (1 + r)^(3/2), 3/2 ... 99/32768.
constexpr struct {
    double b1, b2, b3, b4, b5, b6, b7, b8;
    double tiny_scale, tiny_unscale, huge_scale, huge_unscale, zero;
} _jolsPow3o2HATab = {
    .b1 = f64(0x3FF8000000000000),
    .b2 = f64(0x3FD8000000000000),
    .b3 = f64(0xBFB000000000024E),
    .b4 = f64(0x3F980000000016F2),
    .b5 = f64(0xBF87FFFFFA12D892),
    .b6 = f64(0x3F7BFFFFED69DBFD),
    .b7 = f64(0xBF720126FDB2336D),
    .b8 = f64(0x3F68C275DDE58DDE),
    .tiny_scale = f64(0x43B0000000000000),    // 2^60
    .tiny_unscale = f64(0x3A50000000000000),  // 2^-90 = (2^60)^(-3/2)
    .huge_scale = f64(0x3C30000000000000),    // 2^-60
    .huge_unscale = f64(0x4590000000000000),  // 2^90
    .zero = f64(0x0000000000000000),
};

// x^(3/2) for a positive normal x by the degree-8 series, in scalar arithmetic, and the rounding error of
// its last sum (exact to nearest), whose sign tells on which side of the result the series lies.
struct SeriesValue {
    double value, error;
};
[[gnu::always_inline]] inline SeriesValue pow3o2_scalar(double x) {
    constexpr auto& t = _jolsPow3o2HATab;
    const std::uint64_t X = bits_of(x);
    const int j = int((X >> 47) & 31);
    const double m = f64((X & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
    const double c = f64((X & 0x000F800000000000) | 0x3FF0400000000000);
    const double r = (m - c) * -cbrt_reciprocals[j];  // the positive reciprocal 1/c_j
    const int E = int(X >> 52);
    const int K = (E - 1) >> 1, g = (E - 1) & 1;
    const double s = f64(std::uint64_t(std::uint32_t(3 * K - 510) << 20) << 32);
    const double hs = pow3o2_powers[32 * g + j][0] * s, ls = pow3o2_powers[32 * g + j][1] * s;
    const double Q = horner(r, t.b1, t.b2, t.b3, t.b4, t.b5, t.b6, t.b7, t.b8);
    const double tail = ls + hs * (r * Q);
    const double v = hs + tail;
    return {v, tail - (v - hs)};
}

ZeqStatus vdpow3o2_cout_rare(const double* px, double* result) {
    constexpr auto& t = _jolsPow3o2HATab;
    const double x = *px;
    const std::uint64_t X = bits_of(x);
    const std::uint32_t a = std::uint32_t(X >> 32) & 0x7FFFFFFF;
    const int E = int((X >> 52) & 0x7FF);
    if (E == 0x7FF && (X & 0x000FFFFFFFFFFFFF) != 0) {
        *result = x;  // a NaN as it is, a signalling one too
        return ok;
    }
    if (x == t.zero) {  // a subnormal too under denormals-are-zero
        *result = t.zero;
        return ok;
    }
    if (X >> 63) {
        *result = opaque(t.zero) / t.zero;
        return domain;
    }
    if (E > 0x6A9) {
        *result = x * x;  // +inf
        return ok;
    }
    // The series to nearest, so that an exact power stays exact; the scaling back then rounds (an overflow,
    // a subnormal) in the caller's direction.
    const auto series = [](double v) { return pow3o2_scalar(v); };
    if (E == 0x6A9) {
        // 2^682 <= x < 2^683: x^(3/2) is finite below 2^(2048/3); scaled so that the series' scale stays
        // finite. A power that lands on the largest finite number takes the caller's direction where the
        // series lies beyond it.
        const SeriesValue p = computed_to_nearest(series, x * t.huge_scale);
        *result = directed_at_ends(p.value * t.huge_unscale, p.error);
        return ok;
    }
    if (a < 0x132FF000) {
        *result = x * x;  // x^(3/2) below about 2^-1074
        return ok;
    }
    // Below 2^-644 the terms of the series' sum would fall below the normal range: they are formed 2^90
    // higher, and the power scaled back once.
    *result = std::int32_t(a) < vdpow3o2_range.lower_bound
                  ? computed_to_nearest(series, x * t.tiny_scale).value * t.tiny_unscale
                  : computed_to_nearest(series, x).value;
    return ok;
}

// ---- float --------------------------------------------------------------------------------------------

constexpr struct {
    float one, subnormal_scale, root_unscale, minus_half, three;
    std::int32_t largest_finite;
} vspow3o2_ep_data = {
    .one = f32(0x3F800000),
    .subnormal_scale = f32(0x4C800000),  // 2^26
    .root_unscale = f32(0x39000000),     // 2^-13, the square root of 2^-26
    .minus_half = f32(0xBF000000),
    .three = f32(0x40400000),
    .largest_finite = 0x7F7FFFFF,
};

constexpr struct {
    double largest_squared;
    float one, minus_one, zero, tiny;
    std::uint32_t largest;
} vspow3o2_ends = {
    .largest_squared = f64(0x4FEFFFFFC0000020),  // FLT_MAX^2 = (2^48 - 2^25 + 1) 2^208, exact
    .one = f32(0x3F800000),
    .minus_one = f32(0xBF800000),
    .zero = f32(0x00000000),
    .tiny = f32(0x0E000000),  // 2^-99: below it the power lies below 2^-148.5, and may round to zero
    .largest = 0x7F7FFFFF,
};

// y, x^(3/2) of a positive normal x rounded to nearest, with the value of the caller's direction at the ends
// of the range (for a handler in that direction). x^(3/2) is positive and finite, so it lies above a zero
// and below an infinity; at the largest float it lies beyond it where x^3 > FLT_MAX^2, which x^2 x, formed
// exactly from x^2 (48 bits) split into halves, decides: the difference of the high product and FLT_MAX^2
// is exact, and a rounded sum keeps the sign of the exact one.
[[gnu::always_inline]] inline float pow3o2_at_ends(float x, float y) {
    constexpr auto& c = vspow3o2_ends;
    const std::uint32_t magnitude = bits_of(y) & 0x7FFFFFFF;
    float e = c.minus_one;
    if (magnitude == 0) {
        e = c.one;
    } else if (magnitude == c.largest) {
        const double xd = x;
        const auto [hi, lo] = split(xd * xd);
        const double d = (hi * xd - c.largest_squared) + lo * xd;
        e = d > 0 ? c.one : d < 0 ? c.minus_one : c.zero;
    }
    return directed_at_ends(y, e);
}

// -1/2, 3/8, -5/16: (1 + e)^(-1/2) = 1 + e (c1 + e (c2 + e c3)) + ...
struct FloatPow3o2Data {
    std::int32_t split_mask;
    float c3, one, c2, c1;
    std::int32_t fraction_mask, exponent_mask, largest_finite;
};
constexpr FloatPow3o2Data vspow3o2_data = {
    .split_mask = std::int32_t(0xFFFF0000),  // 7 fraction bits
    .c3 = f32(0xBEA00000),
    .one = f32(0x3F800000),
    .c2 = f32(0x3EC00000),
    .c1 = f32(0xBF000000),
    .fraction_mask = 0x007FFFFF,
    .exponent_mask = 0x7F800000,
    .largest_finite = 0x7F7FFFFF,
};
constexpr FloatPow3o2Data vspow3o2_la_data = [] {
    FloatPow3o2Data d = vspow3o2_data;
    d.split_mask = std::int32_t(0xFFFF8000);  // 8 fraction bits
    return d;
}();

[[gnu::always_inline]] inline f32x8 mask_bits(f32x8 v, std::int32_t mask) {
    return as<f32x8>(as<i32x8>(v) & mask);
}
// Lanes whose value, sign cleared, is infinite or NaN.
[[gnu::always_inline]] inline unsigned not_finite(f32x8 v) {
    return high_word_outside(abs(v), 0, vspow3o2_data.largest_finite);
}

// One Newton step s = (x r^2 - 3)(x r (-1/2)) for sqrt(x), times S, cubed. The special bits: x r not finite.
[[gnu::always_inline]] inline Lanes<f32x8> spow3o2_fast(f32x8 x, f32x8 r, float S) {
    constexpr auto& c = vspow3o2_ep_data;
    const f32x8 x1 = x * r;
    const f32x8 t = r * x1;
    const f32x8 s = ((t - c.three) * (x1 * c.minus_half)) * S;
    return {.value = (s * s) * s, .special = not_finite(x1)};
}

// The estimate shortened by `mask`, zero where x is zero, and the series' correction p of 1/sqrt(x) with
// e = x r_hi^2 - 1 from the split x.
struct ShortRoot {
    f32x8 r_hi, x_hi, x_lo, p, B;
};
[[gnu::always_inline]] inline ShortRoot short_root(f32x8 x, const FloatPow3o2Data& c, bool mask_zeros) {
    f32x8 r_hi = mask_bits(approx_rsqrt(x), c.split_mask);
    if (mask_zeros) r_hi = bandnot(r_hi, compare<Cmp::eq_oq>(x, f32x8{}));
    const f32x8 x_hi = mask_bits(x, c.split_mask);
    const f32x8 x_lo = x - x_hi;
    const f32x8 R2 = r_hi * r_hi;
    const f32x8 A = x_hi * R2;
    const f32x8 B = R2 * x_lo;
    const f32x8 e = B + (A - c.one);
    const f32x8 q = (c.c3 * e + c.c2) * e + c.c1;
    return {r_hi, x_hi, x_lo, e * q, B};
}

// x^2 / sqrt(x) = 2^(2(E - 127)) m^2 r (1 + p), with m^2 r summed from the split significand.
[[gnu::always_inline]] inline Lanes<f32x8> spow3o2_high(f32x8 x, bool mask_zeros) {
    constexpr auto& c = vspow3o2_data;
    const ShortRoot v = short_root(x, c, mask_zeros);
    const f32x8 m = as<f32x8>((as<i32x8>(x) & c.fraction_mask) | as<i32x8>(splat<f32x8>(c.one)));
    const f32x8 P = mask_bits(x, c.exponent_mask);
    const f32x8 m_hi = mask_bits(m, c.split_mask);
    const f32x8 m_lo = m - m_hi;
    f32x8 acc = ((v.p * v.r_hi) * m) * m;
    acc = acc + (v.r_hi * m) * m_lo;
    acc = acc + (m_lo * m_hi) * v.r_hi;
    acc = acc + v.r_hi * (m_hi * m_hi);
    // The terms of a zero x are zeros, and rounding down sums +0 and -0 to -0: the result's sign is cleared
    // (every other lane it keeps is positive).
    return {.value = abs((acc * P) * P), .special = not_finite(v.B)};
}

// sqrt(x) = x r_hi (1 + p) from the exact x_hi r_hi, then times x.
[[gnu::always_inline]] inline Lanes<f32x8> spow3o2_low(f32x8 x, bool mask_zeros) {
    constexpr auto& c = vspow3o2_la_data;
    const ShortRoot v = short_root(x, c, mask_zeros);
    const f32x8 H = v.x_hi * v.r_hi;
    const f32x8 L = v.x_lo * v.r_hi;
    const f32x8 s = copy_sign((((v.p * v.r_hi) * x) + L) + H, x);  // by replacement: a zero sum may be -0
    return {.value = s * x, .special = not_finite(H)};
}

enum class Pow3o2Level { high, low, fast };

template <Pow3o2Level level>
[[gnu::always_inline]] inline Lanes<f32x8> spow3o2_vector(f32x8 x, bool mask_zeros) {
    if constexpr (level == Pow3o2Level::high) return spow3o2_high(x, mask_zeros);
    if constexpr (level == Pow3o2Level::low) return spow3o2_low(x, mask_zeros);
    if constexpr (level == Pow3o2Level::fast) {
        f32x8 r = approx_rsqrt(x);
        if (mask_zeros) r = bandnot(r, compare<Cmp::eq_oq>(x, f32x8{}));
        return spow3o2_fast(x, r, 1.0f);
    }
}

using FloatOne = Arrays<Zeq32f, 1, false, 1>;

// One element: positive normals by the vector steps; the others by their class.
template <Pow3o2Level level>
void sqrt_scalar(Sse2Call<FloatOne>& call, int i) {
    constexpr auto& c = vspow3o2_ep_data;
    const float x = call.io.src[0][i];
    float& y = call.io.dst[0][i];
    const std::uint32_t b = bits_of(x);
    if (std::int32_t(b - 0x80800000u) <= std::int32_t(0xFEFFFFFF)) {
        // To nearest where the call rounds so; a result at an end of the range (an overflow, the largest
        // float, a zero) then takes the value of the caller's direction.
        y = spow3o2_vector<level>(splat<f32x8>(x), false).value[0];
        const std::uint32_t magnitude = bits_of(y) & 0x7FFFFFFF;
        if (call.direction && (magnitude == 0 || magnitude >= vspow3o2_ends.largest))
            y = computed_in(
                call.direction, [](float u, float v) { return pow3o2_at_ends(u, v); }, x, y);
        return;
    }
    const std::uint32_t a = b & 0x7FFFFFFF;
    if (a == 0 || b == 0x7F800000) {
        y = x;
    } else if (a > 0x7F800000) {
        y = x * c.one;  // the NaN made quiet
    } else if (x == 0) {
        // A subnormal under denormals-are-zero, which the vector steps read as its zero: the zero's result
        // there, +0, or at enhanced performance the zero itself.
        y = f32(level == Pow3o2Level::fast ? b & 0x80000000 : 0);
    } else if (b >> 31) {
        y = f32(0xFFC00000);
        call.warn(domain, i);
    } else if constexpr (level == Pow3o2Level::fast) {
        const f32x8 xs = splat<f32x8>(x * c.subnormal_scale);
        y = spow3o2_fast(xs, approx_rsqrt(xs), c.root_unscale).value[0];
    } else {
        // Below 2^-189, far from 0 and from the least subnormal: narrowed in the caller's direction, 0 or
        // the least subnormal as IEEE rounding gives the exact power.
        const double xd = x;
        y = computed_in(
            call.direction, [](double v) { return float(v); }, xd * square_root(xd));
    }
}

template <Pow3o2Level level>
void spow3o2_block(Sse2Call<FloatOne>& call, int i) {
    constexpr int vectors = level == Pow3o2Level::fast ? 2 : 1;
    Lanes<f32x8> r[vectors];
    unsigned special = 0;
    for (int k = 0; k < vectors; ++k) {
        const f32x8 x = load<f32x8>(call.io.src[0] + i + 8 * k);
        r[k] = spow3o2_vector<level>(x, true);
        special |= r[k].special;
        // From 2^85 on the power may overflow, which the element takes in the caller's direction; in a
        // directed call, so may a positive x below 2^-99 give a power that rounds to zero.
        if constexpr (level != Pow3o2Level::fast) {
            special |= lane_bits(compare<Cmp::ge_oq>(x, splat_bits<f32x8>(0x6A000000)));
            if (call.direction)
                special |= lane_bits(
                    band(compare<Cmp::gt_oq>(x, f32x8{}), compare<Cmp::lt_oq>(x, splat<f32x8>(vspow3o2_ends.tiny))));
        }
    }
    if (special) {
        for (int k = 0; k < 8 * vectors; ++k) sqrt_scalar<level>(call, i + k);
        return;
    }
    for (int k = 0; k < vectors; ++k) store(call.io.dst[0] + i + 8 * k, r[k].value);
}

constexpr char vsPow3o2_name[] = "vsPow3o2";

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dPow3o2_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dpow3o2<7, true>, vdpow3o2_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dPow3o2_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dpow3o2<6, false>, vdpow3o2_cout_rare,
                            {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dPow3o2_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dpow3o2<3, false>, vdpow3o2_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sPow3o2_J2HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    constexpr auto level = Pow3o2Level::high;
    return sse2_loop<spow3o2_block<level>, sqrt_scalar<level>, {.per_block = 8, .rounding = Rounding::nearest_lanes},
                     vsPow3o2_name>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sPow3o2_J2LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    constexpr auto level = Pow3o2Level::low;
    return sse2_loop<spow3o2_block<level>, sqrt_scalar<level>, {.per_block = 8, .rounding = Rounding::nearest_lanes},
                     vsPow3o2_name>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sPow3o2_J2EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    constexpr auto level = Pow3o2Level::fast;
    return sse2_loop<spow3o2_block<level>, sqrt_scalar<level>, {.per_block = 16}, vsPow3o2_name>(one_source(src, dst),
                                                                                                 len);
}
}

}  // namespace zeq
