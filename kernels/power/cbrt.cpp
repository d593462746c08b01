// Cube root of real arrays.
//
// Double: the 32-interval reduction of cube_root.h, a table row (2^t c_j)^(1/3) and the binomial series of
// (1 + r)^(1/3) to degree 8 with the row's low part (high accuracy), degree 7 or degree 3.
//
// Zeros, subnormals, infinities and NaNs go to the handler, which takes cbrt(m) = A (1 - d)^(-2/3) from an
// 8-bit seed tau with A = m tau^2 and d = 1 - m tau^3, in double-double arithmetic.
//
// Float, high accuracy: the same reduction in single precision with a degree-4 series and the row's low
// part; the handler scales subnormals by 2^126 first. Low accuracy and enhanced performance, eight elements
// a block: cbrt(x) = 2^((E - 127)/3) m^(1/3) with the exponent divided by 3 by a 16-bit multiply-high, the
// factor 2^(k/3) from a register, and m^(1/3) from a polynomial in single precision; a block holding a
// zero, subnormal, infinity or NaN takes a double-precision polynomial for all of its elements, which treats
// the special ones through its factors. Nothing is reported.
#include "kernels/frame/sse2_frame.h"
#include "kernels/frame/vector_frame.h"
#include "kernels/power/cube_root.h"
#include "kernels/power/rsqrt_seeds.h"

namespace zeq {

namespace {

// ---- double -------------------------------------------------------------------------------------------

// C(1/3, n), n = 1..8: 1/3, -1/9, 5/81, -10/243, 22/729, -154/6561, 374/19683, -935/59049.
constexpr struct {
    double c1, c2, c3, c4, c5, c6, c7, c8;
    std::int32_t scale_bias;
} vdcbrt_data = {
    .c1 = f64(0x3FD5555555555555),
    .c2 = f64(0xBFBC71C71C71C71C),
    .c3 = f64(0x3FAF9ADD3C0CA458),
    .c4 = f64(0xBFA511E8D2B3183B),
    .c5 = f64(0x3F9EE7113506AC12),
    .c6 = f64(0xBF98090D6221A247),
    .c7 = f64(0x3F93750AD588F115),
    .c8 = f64(0xBF9036DE5C9CC8E7),
    .scale_bias = 0x2AA,  // 682: with q, the exponent of 2^(q - 341)
};

template <bool with_low_part, int degree>
[[gnu::always_inline]] inline Lanes<f64x4> dcbrt(f64x4 x) {
    constexpr auto& c = vdcbrt_data;
    const CubeReduction d = cube_reduce(x);
    const f64x4 S = from_high_words(((d.sign | c.scale_bias) + d.q) << 20);  // +-2^(q - 341)
    return {.value = cube_result<with_low_part, degree>(cbrt_roots, d, S, c), .special = cube_special(x)};
}

constinit const double cbrt_seeds[32] = {
#include "kernels/power/tables/cbrt_seeds.inc"
};

// a1..a12: (1 - d)^(-2/3) = 1 + a1 d + a2 d^2 + ..., a_n = (2/3)(5/3)...((3n - 1)/3)/n!; a1 in two parts.
constexpr struct {
    double a1_hi, a1_lo, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12;
    double subnormal_scale, split, fraction_split;
    double cube_roots_of_two[3][2];  // 2^(t/3): 26 bits toward zero, and the rest
    double zero, one, signs[2];
} _joldCbrtHATab = {
    .a1_hi = f64(0x3FE5555555555555),
    .a1_lo = f64(0x3C85555555555555),
    .a2 = f64(0x3FE1C71C71C71C72),
    .a3 = f64(0x3FDF9ADD3C0CA458),
    .a4 = f64(0x3FDCF8A021B64151),
    .a5 = f64(0x3FDB0A2F0E65D690),
    .a6 = f64(0x3FD9899E3843BC6C),
    .a7 = f64(0x3FD8524D8AEB2D5A),
    .a8 = f64(0x3FD74EDFA52160CC),
    .a9 = f64(0x3FD671E0D7E740C4),
    .a10 = f64(0x3FD5B259593D6946),
    .a11 = f64(0x3FD50A0910B7ABE7),
    .a12 = f64(0x3FD4746C5E79AE3D),
    .subnormal_scale = f64(0x52B0000000000000),  // 2^300
    .split = f64(0x41A0000002000000),            // 2^27 + 1
    .fraction_split = f64(0x42A0000000000200),   // 2^43 + 1: a 10-bit high part
    .cube_roots_of_two = {{f64(0x3FF0000000000000), f64(0x0000000000000000)},
                          {f64(0x3FF428A2F8000000), f64(0x3E38D728AE223DDB)},
                          {f64(0x3FF965FEA0000000), f64(0x3E54F5B8F20AC166)}},
    .zero = f64(0x0000000000000000),
    .one = f64(0x3FF0000000000000),
    .signs = {f64(0x3FF0000000000000), f64(0xBFF0000000000000)},
};

// a + b as a pair: the sum and its rounding error.
struct Sum {
    double sum, error;
};
[[gnu::always_inline]] inline Sum sum_with_error(double a, double b) {
    const double s = a + b;
    return {s, ((a - s) + b) + (a - (s + (a - s)))};
}

ZeqStatus vdcbrt_cout_rare(const double* px, double* result) {
    constexpr auto& t = _joldCbrtHATab;
    const double x = *px;
    const std::uint64_t X = bits_of(x);
    const int eb = int((X >> 52) & 0x7FF);
    if (eb == 0x7FF) {
        *result = x + x;
        return ok;
    }
    if (x == t.zero) {
        *result = x * t.one;
        return ok;
    }
    const double sigma = t.signs[X >> 63];
    const double z = eb == 0 ? f64(X & 0x7FFFFFFFFFFFFFFF) * t.subnormal_scale : f64(X & 0x7FFFFFFFFFFFFFFF);
    const int kappa = eb == 0 ? 100 : 0;
    const std::uint64_t Z = bits_of(z);
    const int Ez = int(Z >> 52);
    const int q = int((std::int64_t(Ez) * 0x55555556) >> 32);  // floor(Ez / 3)
    const int r3 = Ez - 3 * q;
    const double Sigma = power_of_two(q - 341 - kappa);
    const double m = f64((Z & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
    const auto [m_hi, m_lo] = split(m, t.fraction_split);
    const double tau = cbrt_seeds[(Z >> 47) & 31];
    const double tau2 = tau * tau;
    const double A_hi = m_hi * tau2, B_hi = tau * A_hi;  // exact
    const double A_lo = tau2 * m_lo, B_lo = tau * A_lo;
    // d = 1 - m tau^3, cbrt(m) = A (1 - d)^(-2/3).
    const double d1 = t.one - B_hi;
    const Split dh = split(d1, t.split);
    const double d_hi = dh.hi, d_lo = (t.zero - B_lo) + (d1 - d_hi);
    const double d = d_hi + d_lo;
    const double w = horner(d, t.a2, t.a3, t.a4, t.a5, t.a6, t.a7, t.a8, t.a9, t.a10, t.a11, t.a12) * d;
    const auto [S1, e1] = sum_with_error(t.a1_hi, w);
    const Split s1 = split(S1, t.split);
    const double S1_hi = s1.hi, S1_lo = s1.lo + (e1 + t.a1_lo);
    // P = d S1 = (1 - d)^(-2/3) - 1 as a pair.
    const double P1 = d_hi * S1_hi;
    const double P_rest = ((d_lo * S1_hi) + (d_lo * S1_lo)) + (d_hi * S1_lo);
    const Split p1 = split(P1, t.split);
    const double P_hi = p1.hi, P_lo = p1.lo + P_rest;
    // R = A (1 + P).
    const auto [Sm, e2] = sum_with_error(A_hi, A_hi * P_hi);
    const double V = (A_hi * P_lo) + ((A_lo * P_lo) + (A_lo * P_hi));
    const Split sm = split(Sm, t.split);
    const double R_hi = sm.hi, R_lo = ((sm.lo + V) + e2) + A_lo;
    const double C_hi = t.cube_roots_of_two[r3][0], C_lo = t.cube_roots_of_two[r3][1];
    const double Y = (R_hi * C_hi) + (((R_lo * C_lo) + (R_hi * C_lo)) + (R_lo * C_hi));
    *result = (Y * Sigma) * sigma;
    return ok;
}

// ---- float, high accuracy ------------------------------------------------------------------------------

constinit const float cbrt_roots_f[96][2] = {
#include "kernels/power/tables/cbrt_roots_f.inc"
};

// C(1/3, n), n = 1..4, rounded to float.
constexpr struct {
    float c4, c3, c2, c1;
    std::int32_t fraction_mask, interval_mask, minus_one, minus_first_midpoint, third_multiplier, scale_bias;
    std::uint32_t special_offset;
    std::int32_t special_limit;
    float subnormal_scale, subnormal_unscale;
} vscbrt_data = {
    .c4 = f32(0xBD288F47),  // -10/243
    .c3 = f32(0x3D7CD6EA),  // 5/81
    .c2 = f32(0xBDE38E39),  // -1/9
    .c1 = f32(0x3EAAAAAB),  // 1/3
    .fraction_mask = 0x007FFFFF,
    .interval_mask = 0x007E0000,                       // the six leading fraction bits
    .minus_one = std::int32_t(0xBF800000),             // with the fraction: -m
    .minus_first_midpoint = std::int32_t(0xBF820000),  // with the interval bits: -c_j
    .third_multiplier = 1365,                          // (E 1365) >> 12 = floor((E - 1)/3) for 1 <= E <= 255
    .scale_bias = 85,                                  // with q: the exponent of 2^(q - 42)
    .special_offset = 0x80800000,
    .special_limit = std::int32_t(0xFEFFFFFF),
    .subnormal_scale = f32(0x7E800000),    // 2^126
    .subnormal_unscale = f32(0x2A800000),  // 2^-42, the cube root of 2^-126
};

[[gnu::always_inline]] inline Lanes<f32x8> scbrt_high(f32x8 x) {
    constexpr auto& c = vscbrt_data;
    const unsigned special = wrapped_above(abs(x), c.special_offset, c.special_limit);
    struct Half {
        i32x4 j, row, S;
    };
    const auto half = [](i32x4 X, i32x4 special_lanes) {
        const i32x4 E = (X >> 23) & 0xFF;
        const i32x4 j = (X >> 18) & 31;
        const i32x4 q = (E * c.third_multiplier) >> 12;
        const i32x4 k = (E - 1) - q * 3;
        const i32x4 S = ((q + c.scale_bias) | (as<i32x4>(as<u32x4>(X) >> 31) << 8)) << 23;  // +-2^(q - 42)
        return Half{j, (k * 32 + j) & ~special_lanes, S};  // a special lane reads row 0
    };
    const auto lanes = [&](unsigned bits) {
        return i32x4{-int(bits & 1), -int((bits >> 1) & 1), -int((bits >> 2) & 1), -int((bits >> 3) & 1)};
    };
    const Half l = half(lo_as<i32x4>(x), lanes(special)), h = half(hi_as<i32x4>(x), lanes(special >> 4));
    const f32x8 minus_m = as<f32x8>((as<i32x8>(x) & c.fraction_mask) | c.minus_one);
    const f32x8 minus_c = as<f32x8>((as<i32x8>(x) & c.interval_mask) | c.minus_first_midpoint);
    const f32x8 r = (minus_m - minus_c) * gather(cbrt_reciprocals_f, l.j, h.j);
    const f32x8 H = gather(&cbrt_roots_f[0][0], l.row * 2, h.row * 2);
    const f32x8 L = gather(&cbrt_roots_f[0][0], l.row * 2 + 1, h.row * 2 + 1);
    const f32x8 S = join_as<f32x8>(l.S, h.S);
    const f32x8 Sh = H * S, Sl = L * S;
    const f32x8 p = ((c.c4 * r + c.c3) * r + c.c2) * r + c.c1;
    return {.value = (p * (Sh * r) + Sl) + Sh, .special = special};
}

ZeqStatus vscbrt_cout_rare(const float* px, float* result) {
    constexpr auto& c = vscbrt_data;
    const float x = *px;
    if ((bits_of(x) & 0x7F800000) == 0x7F800000) {
        *result = x + x;
        return ok;
    }
    // A subnormal compares equal to zero under denormals-are-zero, and x 1 is then its signed zero. Elsewhere
    // it is scaled at once: x 1 would be a subnormal result, which flush-to-zero drops.
    if (x == 0.0f) {
        *result = x * 1.0f;
        return ok;
    }
    *result = scbrt_high(splat<f32x8>(x * c.subnormal_scale)).value[0] * c.subnormal_unscale;
    return ok;
}

// ---- float, low accuracy and enhanced performance --------------------------------------------------------

constexpr struct {
    std::int32_t smallest_normal, largest_finite, exponent_mask, fraction_mask, one_bits;
    std::int32_t third_multiplier, scale_bias;
    float one;
    float e3, e2, e1, e0;                   // m^(1/3) on [1, 2), relative error 8.0e-5
    float t7, t6, t5, t4, t3, t2, t1, t0;   // (1 + t)^(1/3) on [0, 1), relative error 3.3e-8
    double P7, P6, P5, P4, P3, P2, P1, P0;  // m^(1/3) on [1, 2) in double, relative error 2.5e-8
    f32x8 factors;                          // F[k] by the remainder digit k, twice
    double factors64[4];
    float subnormal_scale, subnormal_unscale;
} vscbrt_sse2_data = {
    .smallest_normal = 0x00800000,
    .largest_finite = 0x7F7FFFFF,
    .exponent_mask = 0x7F800000,
    .fraction_mask = 0x007FFFFF,
    .one_bits = 0x3F800000,
    .third_multiplier = 0xAAAB,  // (W 0xAAAB) >> 16 = 256q + 85k for W = 128 E'
    .scale_bias = 0x2A600000,    // with (h << 15): the exponent q + 84, or q + 85 for k > 0
    .one = f32(0x3F800000),
    .e3 = f32(0x3CBE124C),
    .e2 = f32(0xBE276FE8),
    .e1 = f32(0x3F168BB1),
    .e0 = f32(0x3F0D6308),
    .t7 = f32(0x3AD27EA7),
    .t6 = f32(0xBC0990E4),
    .t5 = f32(0x3CADDCF2),
    .t4 = f32(0xBD1AF70E),
    .t3 = f32(0x3D79FAB0),
    .t2 = f32(0xBDE368D2),
    .t1 = f32(0x3EAAAA59),
    .t0 = f32(0x3F800000),
    .P7 = f64(0x3F5A10607D4457D4),
    .P6 = f64(0xBF93ED90F77A7B1E),
    .P5 = f64(0x3FBABD8E9D19E871),
    .P4 = f64(0xBFD4B881FC1AEEB2),
    .P3 = f64(0x3FE4A3F9820694DC),
    .P2 = f64(0xBFEC7734539D8F25),
    .P1 = f64(0x3FF0E47E0EAE9FA1),
    .P0 = f64(0x3FDB42648692AF71),
    // F[0] = 2^(2/3), F[1] = 1, F[2] = 2^(1/3): the scale of the remainder k is 2^(q - 43) for k = 0.
    .factors = {f32(0x3FCB2FF5), f32(0x3F800000), f32(0x3FA14518), 0.0f, f32(0x3FCB2FF5), f32(0x3F800000),
                f32(0x3FA14518), 0.0f},
    .factors64 = {f64(0x3FF965FEA53D6E3D), f64(0x3FF0000000000000), f64(0x3FF428A2F98D728B), 0.0},
    .subnormal_scale = f32(0x7E800000),    // 2^126
    .subnormal_unscale = f32(0x2A800000),  // 2^-42
};

// The power of two and the remainder digit of E' = 128 W: 2^(q - 43) for k = 0, 2^(q - 42) otherwise, with
// 2^((E' - 127)/3) = scale F[k].
struct CubeScale {
    f32x8 scale, digit;  // digit: k in the low bits of each lane, for `permute`
};
[[gnu::always_inline]] inline CubeScale cube_scale(f32x8 W) {
    constexpr auto& c = vscbrt_sse2_data;
    const auto half = [](i32x4 w, i32x4& k) {
        const i32x4 h = as<i32x4>((as<u32x4>(w & 0xFFFF) * std::uint32_t(c.third_multiplier)) >> 16);
        k = (h >> 4) & 3;
        return ((h << 15) + c.scale_bias) & c.exponent_mask;
    };
    i32x4 kl, kh;
    const i32x4 sl = half(lo_as<i32x4>(W), kl), sh = half(hi_as<i32x4>(W), kh);
    return {join_as<f32x8>(sl, sh), join_as<f32x8>(kl, kh)};
}

[[gnu::always_inline]] inline f32x8 upper_exponent(f32x8 a) {
    return as<f32x8>(as<i32x8>(a) >> 16 & (vscbrt_sse2_data.exponent_mask >> 16));
}

template <bool low_accuracy>
[[gnu::always_inline]] inline f32x8 scbrt_sse2(f32x8 x) {
    constexpr auto& c = vscbrt_sse2_data;
    const f32x8 ax = abs(x);
    const f32x8 sign = bandnot(x, ax);
    if (!high_word_outside(ax, c.smallest_normal, c.largest_finite)) {
        const f32x8 m = as<f32x8>((as<i32x8>(x) & c.fraction_mask) | c.one_bits);
        const CubeScale s = cube_scale(upper_exponent(ax));
        f32x8 p;
        if constexpr (low_accuracy) {
            p = horner(m - c.one, c.t0, c.t1, c.t2, c.t3, c.t4, c.t5, c.t6, c.t7);
        } else {
            p = horner(m, c.e0, c.e1, c.e2, c.e3);
        }
        return (p * permute(c.factors, s.digit)) * bor(s.scale, sign);
    }
    // The double path, for every element of the block: the special ones through their factors.
    const f32x8 big =
        as<f32x8>(join_as<f32x8>(lo_as<i32x4>(ax) > c.largest_finite, hi_as<i32x4>(ax) > c.largest_finite));
    const f32x8 small =
        as<f32x8>(join_as<f32x8>(lo_as<i32x4>(ax) < c.smallest_normal, hi_as<i32x4>(ax) < c.smallest_normal));
    const f32x8 nonzero = compare<Cmp::neq_uq>(f32x8{}, ax);
    const f32x8 one = splat<f32x8>(c.one);
    const f32x8 w = select(
        big, x, select(small, bor(select(nonzero, splat<f32x8>(c.subnormal_unscale), f32x8{}), sign), bor(one, sign)));
    f32x8 a = select(big, one, ax);
    a = select(band(small, nonzero), a * c.subnormal_scale, a);
    const f32x8 m = as<f32x8>((as<i32x8>(a) & c.fraction_mask) | c.one_bits);
    const CubeScale s = cube_scale(upper_exponent(a));
    const auto poly = [&](f32x4 m4, i32x4 k) {
        const f64x4 md = widen(m4);
        const f64x4 P = horner(md, c.P0, c.P1, c.P2, c.P3, c.P4, c.P5, c.P6, c.P7);
        return narrow(P * gather(c.factors64, k));
    };
    const f32x8 root = join(poly(lo(m), lo_as<i32x4>(s.digit)), poly(hi(m), hi_as<i32x4>(s.digit)));
    return root * (s.scale * w);
}

using FloatOne = Arrays<Zeq32f, 1, false, 1>;

template <bool low_accuracy>
void scbrt_block(Sse2Call<FloatOne>& call, int i) {
    store(call.io.dst[0] + i, scbrt_sse2<low_accuracy>(load<f32x8>(call.io.src[0] + i)));
}
template <bool low_accuracy>
void scbrt_element(Sse2Call<FloatOne>& call, int i) {
    call.io.dst[0][i] = scbrt_sse2<low_accuracy>(splat<f32x8>(call.io.src[0][i]))[0];
}

constexpr char vsCbrt_name[] = "vsCbrt";

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dCbrt_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dcbrt<true, 8>, vdcbrt_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dCbrt_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dcbrt<false, 7>, vdcbrt_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dCbrt_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dcbrt<false, 3>, vdcbrt_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCbrt_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<scbrt_high, vscbrt_cout_rare, {.per_pass = 16, .rounding = Rounding::nearest}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCbrt_J2LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return sse2_loop<scbrt_block<true>, scbrt_element<true>, {.per_block = 8, .rounding = Rounding::nearest},
                     vsCbrt_name>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCbrt_J2EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return sse2_loop<scbrt_block<false>, scbrt_element<false>, {.per_block = 8, .rounding = Rounding::nearest},
                     vsCbrt_name>(one_source(src, dst), len);
}
}

}  // namespace zeq
