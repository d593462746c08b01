// Principal square root of float and double complex arrays.
//
// sqrt(x + iy) = t + iu with t = sqrt((|z| + |x|)/2) and u = |y|/(2t) for x >= 0 (the parts trade places
// for x < 0, the imaginary part takes the sign of y). No intermediate may overflow or underflow for any
// finite input, so every part is taken apart into a mantissa m in [1, 4) and an even exponent E, with
// |v| = m 2^E; the arithmetic runs on mantissas in double-double form and the exponents as integers.
// Neither a division nor a square root: both roots come from the single-precision reciprocal square root
// estimate, cut to 11 bits so that its squares are exact, and refined by the binomial series of
// (1 + e)^(-1/2) to degree 7. Elements with an infinite or NaN part take their result from the bit
// patterns alone.
//
// Float, high accuracy: in double, |z| by the square-root instruction, then one seed of 1/sqrt((|z| + |x|)/2)
// refined to second order. Low accuracy (and enhanced performance): in single precision, both parts scaled
// by a common even power of two, a part more than 30 binades below the other dropped, both roots from the
// estimate refined by a cubic series. Elements the vector path does not take go through the extended
// precision core.
#include "kernels/frame/complex_frame.h"
#include "scalar/scalar.h"

namespace zeq {

namespace {

constexpr struct {
    std::uint64_t abs_mask, sign, exponent, one, mantissa, hi26, hi31;
    std::uint32_t hi11;
    double inf, two_52, two_200, two_m200;
    std::int64_t zero_offset, gap, subnormal_offset, normal_exponent, zero_exponent;
    double A0, A1, A2, A3, A4, A5, A6;
} zsqrt_data = {
    .abs_mask = 0x7FFFFFFFFFFFFFFF,
    .sign = 0x8000000000000000,
    .exponent = 0x7FF0000000000000,  // the exponent field
    .one = 0x3FF0000000000000,       // 1.0: also the exponent bias in the exponent field
    .mantissa = 0x000FFFFFFFFFFFFF,
    .hi26 = 0xFFFFFFFFF8000000,  // 26 significant bits: products of two such parts are exact
    .hi31 = 0xFFFFFFFFFFC00000,  // 31 significant bits: r r hi31(v) is exact for an 11-bit r
    .hi11 = 0x7FFFE000,          // of a float: 11 significant bits, no sign
    .inf = f64(0x7FF0000000000000),
    .two_52 = f64(0x4330000000000000),    // makes a subnormal normal
    .two_200 = f64(0x4C70000000000000),   // 2^200
    .two_m200 = f64(0x3370000000000000),  // 2^-200
    .zero_offset = 100,                   // lowered into the exponent of a zero part
    .gap = 70,                            // the largest exponent gap at which a smaller term still counts
    .subnormal_offset = 200,              // the exponent offset of the scaled products
    .normal_exponent = -1023,             // a result of a higher unbiased exponent is normal
    .zero_exponent = -1076,               // below it a result is +0
    .A0 = f64(0xBFE0000000000000),        // -1/2: the series of (1 + e)^(-1/2)
    .A1 = f64(0x3FD8000000000000),        // 3/8
    .A2 = f64(0xBFD4000000000000),        // -5/16
    .A3 = f64(0x3FD1800000000000),        // 35/128
    .A4 = f64(0xBFCF800000000000),        // -63/256
    .A5 = f64(0x3FCCE00000000000),        // 231/1024
    .A6 = f64(0xBFCAD00000000000),        // -429/2048
};

using I = i64x2;
using V = f64x2;

[[gnu::always_inline]] inline I bits(V v) {
    return as<I>(v);
}
[[gnu::always_inline]] inline V from(I i) {
    return as<V>(i);
}
[[gnu::always_inline]] inline V keep(V v, std::uint64_t mask) {
    return from(bits(v) & std::int64_t(mask));
}
[[gnu::always_inline]] inline V pick(I mask, V a, V b) {
    return select(from(mask), a, b);  // a where the mask is set
}
[[gnu::always_inline]] inline I pick(I mask, I a, I b) {
    return (mask & a) | (~mask & b);
}
// n in the exponent position, added to or taken from a pattern; the sums wrap (unsigned lanes).
[[gnu::always_inline]] inline u64x2 exponent_field(I n) {
    return as<u64x2>(n) << 52;
}
// v 2^n for a normal v and a result in the normal range: n added to the exponent field.
[[gnu::always_inline]] inline V with_exponent_added(V v, I n) {
    return as<V>(as<u64x2>(v) + exponent_field(n));
}
[[gnu::always_inline]] inline V with_exponent_taken(V v, I n) {
    return as<V>(as<u64x2>(v) - exponent_field(n));
}
// 2^n for -1022 <= n <= 1023.
[[gnu::always_inline]] inline V power_of_two(I n) {
    return as<V>(exponent_field(n + 1023));
}

// |v| = m 2^E, E even, m in [1, 4); a zero part gives m = 0 and E = -1176, below every nonzero part.
struct Split {
    V m;
    I E;
};
[[gnu::always_inline]] inline Split split(V v) {
    constexpr auto& c = zsqrt_data;
    const V av = keep(v, c.abs_mask);
    const I small = (bits(av) >> 52) == 0;                           // zero or subnormal
    const V a = pick(small, from(bits(av) & small) * c.two_52, av);  // scaled only where it is small
    const I e = (bits(a) >> 52) - 1023 - (small & 52);
    const V f = from((bits(a) & std::int64_t(c.mantissa)) | std::int64_t(c.one));
    const I E = e & -2;  // rounded down to even
    const V m = with_exponent_added(f, e & 1);
    const I zero = bits(a) == 0;
    return {pick(zero, V{}, m), pick(zero, E - c.zero_offset, E)};
}

// r (1 + p) close to 1/sqrt(H + Lo), for H = hi31 of the high part: r the estimate cut to 11 bits (0 where
// the element is zero), p the series in e = r^2 (H + Lo) - 1.
struct Seed {
    V r, p;
};
[[gnu::always_inline]] inline Seed seed(V H, V Lo, I zero) {
    constexpr auto& c = zsqrt_data;
    const f32x4 estimate = approx_rsqrt(narrow(H));
    const V r = pick(zero, V{}, widen_low(as<f32x4>(as<u32x4>(estimate) & c.hi11)));
    const V rr = r * r;
    const V e = (rr * H - 1.0) + rr * Lo;
    const V p = e * horner(e, c.A0, c.A1, c.A2, c.A3, c.A4, c.A5, c.A6);
    return {r, p};
}

// In a call that rounds other than to nearest (`directed`), the lanes whose u is +0 from a nonzero y (u
// below half the least subnormal) go to the handler too, where the direction decides it.
template <bool directed>
[[gnu::always_inline]] inline Lanes2<V> zsqrt_lanes(V x, V y) {
    constexpr auto& c = zsqrt_data;
    const auto [mx, Ex] = split(x);
    const auto [my, Ey] = split(y);
    const I both_zero = (bits(mx) == 0) & (bits(my) == 0);

    // The larger part b and the other s, s scaled to b's exponent (or dropped).
    const I x_larger = (Ex > Ey) | ((Ex == Ey) & as<I>(compare<Cmp::gt_oq>(mx, my)));
    const V b = pick(x_larger, mx, my), s = pick(x_larger, my, mx);
    const I Eb = pick(x_larger, Ex, Ey), Es = pick(x_larger, Ey, Ex);
    const I s_dropped = Eb > Es + c.gap;
    const V s1 = pick(s_dropped, V{}, s * power_of_two(pick(s_dropped, I{}, Es - Eb)));

    // N = b^2 + s'^2 as (T, Tl), in [1, 32).
    const V bh = keep(b, c.hi26), bl = b - bh, sh = keep(s1, c.hi26), sl = s1 - sh;
    const V S0 = bh * bh + sh * sh;
    const V e0 = sh * sh - (S0 - bh * bh);
    const V L = (e0 + (bh * bl + b * bl)) + (sh * sl + s1 * sl);
    const V T = S0 + L, Tl = L - (T - S0);

    // sqrt(N) as (S, Sl): |z| = sqrt(N) 2^Eb.
    const V H = keep(T, c.hi31), Lo = (T - H) + Tl;
    const auto [r, p] = seed(H, Lo, both_zero);
    const V q = (p * r) * (T + Tl) + Lo * r;
    const V S = H * r + q, Sl = q - (S - H * r);

    // W = |z| + |x| relative to the larger exponent EA, as (W, w) and as U + Lw.
    const I z_first = Eb >= Ex;
    const V Ah = pick(z_first, S, mx), Al = pick(z_first, Sl, V{});
    const V Bh0 = pick(z_first, mx, S), Bl0 = pick(z_first, V{}, Sl);
    const I EA = pick(z_first, Eb, Ex), EB = pick(z_first, Ex, Eb);
    const I dropped = EA > EB + c.gap;
    const V scale = power_of_two(pick(dropped, I{}, EB - EA));
    const V Bh = pick(dropped, V{}, Bh0 * scale), Bl = pick(dropped, V{}, Bl0 * scale);
    const V U = Ah + Bh;
    const V d = Ah - U;
    const V err = (Bh + d) + (Ah - (U + d));
    const V Lw = (err + Al) + Bl;
    const V W = U + Lw, w = Lw - (W - U);

    // 1/sqrt(2W) as (Q, ql).
    const V W2 = W + W, H2 = keep(W2, c.hi31), Lo2 = (W2 - H2) + (w + w);
    const auto [r2, p2] = seed(H2, Lo2, both_zero);
    const V Q = r2 + p2 * r2, ql = p2 * r2 - (Q - r2);

    // t = W Q 2^(EA/2) = sqrt((|z| + |x|)/2), always normal (or +0 for a zero element).
    const V Uh = keep(U, c.hi26), Ul = (U - Uh) + Lw, Qh = keep(Q, c.hi26), Ql = (Q - Qh) + ql;
    const V t1 = ((Uh * Ql + Ul * Qh) + Ul * Ql) + Uh * Qh;
    const I half = EA >> 1;
    const V t = pick(both_zero, V{}, with_exponent_added(t1, half));

    // u = |y|/(2t) = my Q 2^D, with a single rounding to the subnormal grid when it lands there.
    const I D = Ey - half;
    const V yh = keep(my, c.hi26), yl = my - yh;
    const V cy = (yh * Ql + yl * Qh) + yl * Ql;
    const V P = yh * Qh + cy, pl = cy - (P - yh * Qh);
    const I eR = ((bits(P) >> 52) & 0x7FF) - 1023 + D;
    // Where u is +0 the scalings run with D = 0, so that no exponent field wraps into an infinity or a NaN.
    const I Ds = pick(eR < c.zero_exponent, I{}, D);
    const auto scaled = [&](V v) { return with_exponent_added(v, Ds + c.subnormal_offset) * c.two_m200; };
    const V I0 = scaled(P);
    // I0 2^-D, exactly; an I0 rounded to zero counts as 0.
    const V P1 = pick(bits(I0) == 0, V{}, with_exponent_taken(I0 * c.two_200, Ds + c.subnormal_offset));
    const V R = pl + (P - P1);
    const I R_zero = (bits(R) & std::int64_t(c.abs_mask)) == 0;  // either zero counts as 0
    const V u_subnormal = I0 + pick(R_zero, V{}, scaled(R));
    const V u = pick(eR > c.normal_exponent, I0, pick(eR < c.zero_exponent, V{}, u_subnormal));

    // The parts trade places for a negative x (or -0); the imaginary part carries the sign of y.
    const I negative = bits(x) < 0;
    const V re = pick(negative, u, t);
    const V im = from(bits(pick(negative, t, u)) | (bits(y) & std::int64_t(c.sign)));
    const V finite = band(compare<Cmp::lt_oq>(keep(x, c.abs_mask), splat<V>(c.inf)),
                          compare<Cmp::lt_oq>(keep(y, c.abs_mask), splat<V>(c.inf)));
    if constexpr (directed) {
        const I vanished = (bits(u) == 0) & (bits(my) != 0);
        return {.first = re, .second = im, .special = (lane_bits(finite) ^ 3u) | lane_bits(from(vanished))};
    }
    return {.first = re, .second = im, .special = lane_bits(finite) ^ 3u};
}

// An element with an infinite or NaN part, from its bit patterns alone (no floating-point operation: a
// NaN passed on unchanged stays signalling).
Zeq64fc csqrt_spec(const Zeq64fc& z) {
    std::uint64_t x, y;
    __builtin_memcpy(&x, &z.re, 8);
    __builtin_memcpy(&y, &z.im, 8);
    const std::uint64_t ax = x & 0x7FFFFFFFFFFFFFFF, ay = y & 0x7FFFFFFFFFFFFFFF;
    const std::uint64_t inf = 0x7FF0000000000000, y_sign = y & 0x8000000000000000, quiet = 0x0008000000000000;
    const bool x_inf = ax == inf, x_negative = x >> 63, y_inf = ay == inf, x_finite = ax < inf, y_finite = ay < inf;
    std::uint64_t r[2];
    if (y_inf) {
        r[0] = inf, r[1] = inf | y_sign;
    } else if (x_inf && y_finite) {
        r[0] = x_negative ? 0 : inf, r[1] = x_negative ? inf | y_sign : y_sign;
    } else if (x_inf) {  // y NaN, passed on as it is
        r[0] = x_negative ? y : inf, r[1] = x_negative ? inf : y;
    } else if (!x_finite) {  // x NaN, y not infinite
        r[0] = x | quiet, r[1] = x | quiet | y_sign;
    } else {  // x finite, y NaN
        r[0] = y | quiet, r[1] = y | quiet;
    }
    Zeq64fc result;
    __builtin_memcpy(&result, r, sizeof result);
    return result;
}

// An element with an infinite or NaN part; in a directed call also a finite one whose u vanished to nearest
// in the lanes' result: u = |y|/(2t) is nonzero, the real part for a negative x (or -0), the imaginary part
// with the sign of y otherwise, and takes the value of the caller's direction, which the handler runs in.
ZeqStatus zsqrt_rare(const Zeq64fc* z, Zeq64fc* result) {
    std::uint64_t x, y;
    __builtin_memcpy(&x, &z->re, 8);
    __builtin_memcpy(&y, &z->im, 8);
    const std::uint64_t exponent = 0x7FF0000000000000;
    if ((x & exponent) == exponent || (y & exponent) == exponent) {
        *result = csqrt_spec(*z);
        return ok;
    }
    const bool negative = x >> 63;
    double& u = negative ? result->re : result->im;
    const double e = f64(0x3FF0000000000000 | (negative ? 0 : y & 0x8000000000000000));  // +-1
    u = directed_at_ends(u, e);
    return ok;
}

// ---- float ----------------------------------------------------------------------------------------------

// The root of one element through the extended-precision core, narrowed to nearest, so that an exact part
// stays exact; a part that vanishes there from a nonzero value takes the caller's direction, which the
// handler runs in; a subnormal part raises underflow.
ZeqStatus _jol_csqrtf_scalar(const Zeq32fc* z, Zeq32fc* result) {
    const Zeq64fc r = computed_to_nearest(
        [](float re, float im) {
            return own_zeqs_csqrt_scalar({re, im});
        },
        z->re, z->im);
    const Zeq32fc n = {narrowed_at_ends(r.re), narrowed_at_ends(r.im)};
    const auto subnormal = [](float v) { return (bits_of(v) & 0x7F800000) == 0 && (bits_of(v) & 0x007FFFFF) != 0; };
    if (subnormal(n.re) || subnormal(n.im)) {
        const float tiny = opaque(f32(0x00800000));
        asm volatile("" ::"x"(tiny * tiny));
    }
    *result = n;
    return ok;
}

constexpr struct {
    std::int32_t abs_mask, range_add, range_bound;
    std::uint64_t abs_mask_d, half_step, rcp_mask, rcp_half, bias, bias4inv;
    double A1, A2;
} csqrt_ha_data = {
    .abs_mask = 0x7FFFFFFF,
    .range_add = 0x00800000,  // |v| in (2^-126, inf) exactly when its pattern plus this is above the next
    .range_bound = 0x01000000,
    .abs_mask_d = 0x7FFFFFFFFFFFFFFF,
    .half_step = 0x0010000000000000,  // subtracted from a normal double's pattern: half the value
    .rcp_mask = 0x001FFFFFFFFFFFFF,   // the fraction and the lowest exponent bit
    .rcp_half = 0x07E0000000000000,   // exponent field 126 plus the kept bit
    .bias = 0x3FF0000000000000,
    .bias4inv = 0x57F0000000000000,  // exponent offset 1407 of the seed
    .A1 = f64(0xBFE000050002FB02),   // -0.500002384207477
    .A2 = f64(0x3FD80011800E700D),   // 0.3750041723776583
};

// The lanes where u, rounded to nearest, is zero although |y| is not.
template <class W>
[[gnu::always_inline]] inline i32x4 vanished(f32x4 u, W ay) {
    const i32x4 zero = as<i32x4>(compare<Cmp::eq_oq>(u, f32x4{}));
    if constexpr (std::is_same_v<W, f32x4>)
        return zero & as<i32x4>(compare<Cmp::gt_oq>(ay, f32x4{}));
    else
        return zero;  // the high-accuracy lanes hold normal parts only
}

// The lanes outside (2^-126, inf) in magnitude, of either part.
[[gnu::always_inline]] inline i32x4 outside_normal(f32x4 x, f32x4 y) {
    constexpr auto& c = csqrt_ha_data;
    const auto out = [](f32x4 v) {
        return as<i32x4>((as<u32x4>(v) & std::uint32_t(c.abs_mask)) + std::uint32_t(c.range_add)) <= c.range_bound;
    };
    return out(x) | out(y);
}

// In a call that rounds other than to nearest (`directed`), the lanes whose u vanishes to nearest go to the
// handler too, where the direction decides it: u = |y|/(2t) below 2^-150 from a normal y needs x above 2^46.
template <bool directed>
[[gnu::always_inline]] inline Lanes2<f32x4> csqrt_high(f32x4 x, f32x4 y) {
    constexpr auto& c = csqrt_ha_data;
    using D = f64x4;
    const i32x4 special = outside_normal(x, y);
    // A special element is computed by the fallback: its lanes compute 1 + i, which traps on nothing.
    const f32x4 xf = select(special, splat<f32x4>(1.0f), x), yf = select(special, splat<f32x4>(1.0f), y);
    const D X = widen(xf), Y = widen(yf);
    const D ax = abs(X), ay = abs(Y);
    const D R = square_root(X * X + Y * Y);
    const auto sub_bits = [](D v, std::uint64_t b) { return join_as<D>(lo_as<u64x2>(v) - b, hi_as<u64x2>(v) - b); };
    const D H = sub_bits(R + ax, c.half_step);  // (R + |X|)/2, the sum rounded first
    // The seed: the estimate of H's mantissa (with the exponent's parity) as a float, rescaled as a double.
    const auto seed_half = [&](u64x2 h) {
        const u64x2 hf = ((h & c.rcp_mask) + c.rcp_half) >> 29;  // the single (1.f) 2^(p-1) in the low half
        const u32x4 narrow_hf = as<u32x4>(f32x4(__builtin_shufflevector(as<f32x4>(hf), as<f32x4>(hf), 0, 2, 0, 2)));
        const f32x4 e = approx_rsqrt(as<f32x4>(narrow_hf));
        const u64x2 est = as<u64x2>(__builtin_shufflevector(e, f32x4{}, 0, 4, 1, 4)) << 29;
        return est - (((h >> 1) & c.bias) - c.bias4inv);
    };
    const D r = join_as<D>(seed_half(lo_as<u64x2>(H)), seed_half(hi_as<u64x2>(H)));
    const D e = (H * r) * r - 1.0;
    const D r1 = r + ((c.A2 * e + c.A1) * e) * r;
    const f32x4 t = narrow(r1 * H), u = narrow(r1 * (ay * 0.5));
    const f32x4 negative = as<f32x4>(as<i32x4>(xf) < 0);
    const f32x4 re = select(negative, u, t);
    const f32x4 im = bor(select(negative, t, u), sign_of(yf));
    if constexpr (directed) return {.first = re, .second = im, .special = lane_bits(special | vanished(u, ay))};
    return {.first = re, .second = im, .special = lane_bits(special)};
}

constexpr struct {
    std::uint32_t abs_mask, range_add;
    std::int32_t range_bound;
    std::uint32_t one, even_mask, inverse_sqrt2;
    std::int32_t gap;
    float C1, C2, C3;
} csqrt_la_data = {
    .abs_mask = 0x7FFFFFFF,
    .range_add = 0x01000000,  // |v| in (2^-126, 2^127) exactly when its pattern plus this is above the next
    .range_bound = 0x01800000,
    .one = 0x3F800000,            // 1.0, also the exponent bias
    .even_mask = 0xFF000000,      // an unbiased exponent in the exponent position, rounded down to even
    .inverse_sqrt2 = 0x3F3504F3,  // 1/sqrt(2)
    .gap = 30,                    // a part more than this many binades below the other is dropped
    .C1 = f32(0x3F000000),        // 1/2, 3/8, 5/16: (1 - e)^(-1/2) - 1 to the cube
    .C2 = f32(0x3EC00000),
    .C3 = f32(0x3EA00000),
};

// As csqrt_high: where `directed`, the lanes whose u vanishes to nearest go to the handler.
template <bool directed>
[[gnu::always_inline]] inline Lanes2<f32x4> csqrt_low(f32x4 re, f32x4 im) {
    constexpr auto& c = csqrt_la_data;
    // Special unless both parts are zero or in (2^-126, 2^127).
    const auto bad = [&](u32x4 v) { return (as<i32x4>(v) != 0) & (as<i32x4>(v + c.range_add) <= c.range_bound); };
    const i32x4 special = bad(as<u32x4>(re) & c.abs_mask) | bad(as<u32x4>(im) & c.abs_mask);
    // A special element is computed by the fallback: its lanes compute 1 + i, which traps on nothing.
    const f32x4 x = select(special, splat<f32x4>(1.0f), re), y = select(special, splat<f32x4>(1.0f), im);
    const u32x4 A = as<u32x4>(x) & c.abs_mask, B = as<u32x4>(y) & c.abs_mask;
    const f32x4 a = as<f32x4>(A), b = as<f32x4>(B);
    const i32x4 ex = as<i32x4>(A - c.one) >> 23, ey = as<i32x4>(B - c.one) >> 23;
    const i32x4 x_zero = as<i32x4>(A) == 0, both_zero = x_zero & (as<i32x4>(B) == 0);
    const f32x4 b1 = select(ex > ey + c.gap, f32x4{}, b);
    const i32x4 y_reference = (ey > ex + c.gap) | x_zero;
    const f32x4 a1 = select(y_reference, f32x4{}, a);
    const u32x4 reference = as<u32x4>(select(y_reference, B, A));
    const u32x4 S = as<u32x4>(select(both_zero, u32x4{}, (reference - c.one) & c.even_mask));
    const f32x4 F = as<f32x4>(c.one - S);  // 2^(-2k)
    const f32x4 xs = a1 * F, ys = b1 * F;
    const f32x4 N = xs * xs + ys * ys;
    const f32x4 r = select(both_zero, f32x4{}, approx_rsqrt(N));
    const f32x4 e = 1.0f - (r * r) * N;
    const f32x4 p = ((c.C3 * e + c.C2) * e + c.C1) * e;
    const f32x4 R = r * N + (p * r) * N;  // the scaled |z|
    const f32x4 V = R + xs;
    const f32x4 q = select(both_zero, f32x4{}, approx_rsqrt(V));
    const f32x4 f = 1.0f - (q * q) * V;
    const f32x4 p1 = ((c.C3 * f + c.C2) * f + c.C1) * f;
    const f32x4 Q = p1 * q + q;
    const f32x4 G = as<f32x4>(c.inverse_sqrt2 - as<u32x4>(as<i32x4>(S) >> 1));  // 2^(-k)/sqrt(2)
    const f32x4 W = Q * G;
    const f32x4 P = as<f32x4>(c.one + S);  // 2^(2k)
    const f32x4 t = (W * P) * V, u = W * b;
    const f32x4 negative = as<f32x4>(as<i32x4>(x) < 0);
    const f32x4 real = select(negative, u, t);
    const f32x4 imag = bor(select(negative, t, u), sign_of(y));
    if constexpr (directed) return {.first = real, .second = imag, .special = lane_bits(special | vanished(u, b))};
    return {.first = real, .second = imag, .special = lane_bits(special)};
}

// The frame of both float kernels: passes of sixteen under the caller's exception masks, the x87 word of the
// extended-precision core, the lanes to nearest and the handler in the caller's direction.
constexpr ComplexParams float_params = {.per_pass = 16,
                                        .tail = Tail::padded,
                                        .sse = Sse::unmasked,
                                        .x87 = X87::precision64,
                                        .rounding = Rounding::nearest_lanes};

}  // namespace

extern "C" {

ZeqStatus own_zeqs_cSqrt_J7HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return complex_loop_by_modes<csqrt_high<false>, csqrt_high<true>, sse_rounding, _jol_csqrtf_scalar, float_params>(
        complex_source(src, dst), len);
}
ZeqStatus own_zeqs_cSqrt_J7LAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return complex_loop_by_modes<csqrt_low<false>, csqrt_low<true>, sse_rounding, _jol_csqrtf_scalar, float_params>(
        complex_source(src, dst), len);
}
ZeqStatus own_zeqs_zSqrt_J7HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return complex_loop_by_modes<zsqrt_lanes<false>, zsqrt_lanes<true>, sse_rounding, zsqrt_rare,
                                 {.per_pass = 4,
                                  .tail = Tail::padded,
                                  .sse = Sse::unmasked,
                                  .x87 = X87::precision53,
                                  .rounding = Rounding::nearest_lanes}>(complex_source(src, dst), len);
}
}

}  // namespace zeq
