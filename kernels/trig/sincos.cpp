// sin x and cos x of real arrays, both from one reduction.
//
// Double, high accuracy: |x| reduced once by pi/256 (or exactly beyond 2^16), the sine from row j and the
// cosine from row j + 128, both summed in the order that keeps the low terms together longest.
// Double, low accuracy: one reduction of |x| by the nearest multiple of pi serves both, the cosine being the
// sine's polynomial a quarter period on.
// Double, enhanced performance: the same with three parts of pi and a polynomial of degree 9; lanes beyond
// 2^23 go to a full scalar sine and cosine (scalar.h).
#include "kernels/trig/scalar.h"
#include "kernels/trig/sincos64.h"

namespace zeq {

namespace {

// ---- double, high accuracy ----------------------------------------------------------------------------

[[gnu::always_inline]] inline Lanes2<f64x4> both(const Remainder64& z, f64x4 x) {
    return {bxor(rebuild<Order::B>(z, 0), sign_of(x)), rebuild<Order::B>(z, 128)};
}

struct SinCosHigh64 {
    using V = f64x4;
    static constexpr int E = 4;
    static constexpr double threshold = vdsin_data_ha.threshold;
    [[gnu::always_inline]] static f64x4 test(f64x4 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes2<f64x4> main(f64x4 x) { return both(reduce_main(abs(x)), x); }
    [[gnu::always_inline]] static Lanes2<f64x4> large(f64x4 x) { return both(reduce_any(abs(x)), x); }
};

// ---- double, low accuracy -----------------------------------------------------------------------------

// |x| = N pi + r: sin|x| = (-1)^N sin r and cos|x| = (-1)^N cos r, with cos r = -sin(r - pi/2) for r >= 0
// and sin(r + pi/2) for r < 0; the sign of the two-part remainder picks the direction of the shift.
// Q(z) = z + C1 z^3 + ... + C7 z^15, the signs applied to its result.
[[gnu::always_inline]] inline f64x4 odd_sine(f64x4 z) {
    const f64x4 z2 = z * z;
    return ((odd_part(cosine_set, z2) * z2) * z) + z;
}

struct SinCosLow64 {
    using V = f64x4;
    static constexpr int E = 8;
    static constexpr double threshold = f64(0x4160000000000000);  // 2^23
    [[gnu::always_inline]] static f64x4 test(f64x4 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes2<f64x4> main(f64x4 x) {
        constexpr auto& c = pi_parts;
        const f64x4 a = abs(x);
        const f64x4 N = round_nearest(a * c.inverse_pi);
        const f64x4 p = parity_sign(N + c.shifter);
        f64x4 q = a - N * c.P1;
        q = q - N * c.P2;
        const f64x4 sq = sign_of(q);
        const f64x4 M = N + bxor(splat<f64x4>(0.5), sq);
        f64x4 r = q - N * c.P3;
        r = r - N * c.P4;
        f64x4 cr = a - M * c.P1;
        cr = cr - M * c.P2;
        cr = cr - M * c.P3;
        cr = cr - M * c.P4;
        const f64x4 sine = bxor(bxor(odd_sine(r), p), sign_of(x));
        const f64x4 cosine = bxor(odd_sine(cr), bxor(p, bxor(sq, sign_bits<f64x4>())));
        return {sine, cosine};
    }
    [[gnu::always_inline]] static Lanes2<f64x4> large(f64x4 x) { return SinCosHigh64::large(x); }
};

// Infinities: the default NaN in both results, status 19; NaNs: x * x in both.
ZeqStatus vdsincos_cout_rare(const double* x, double* sine, double* cosine) {
    return rare<domain>(x, sine, cosine);
}

// ---- double, enhanced performance ---------------------------------------------------------------------

// The low-accuracy arrangement with three parts of pi and a polynomial of degree 9; lanes beyond 2^23 go
// alone to the full scalar routine.
[[gnu::always_inline]] inline Lanes2<f64x4> sincos_fast(f64x4 x) {
    constexpr auto& c = pi_three;
    const f64x4 a = abs(x);
    const f64x4 N = round_nearest(a * pi_parts.inverse_pi);
    const f64x4 p = parity_sign(N + pi_parts.shifter);
    const f64x4 t = (a - N * c.PI_1) - N * c.PI_2;
    const f64x4 rs = t - N * c.PI_3;
    const f64x4 st = sign_of(t);
    const f64x4 Nc = N + bxor(splat<f64x4>(0.5), st);
    const f64x4 rc = ((a - Nc * c.PI_1) - Nc * c.PI_2) - Nc * c.PI_3;
    const f64x4 T = splat<f64x4>(f64(0x4160000000000000));  // 2^23
    return {bxor(bxor(sine9_of(rs), p), sign_of(x)), bxor(sine9_of(rc), bxor(p, bxor(st, sign_bits<f64x4>()))),
            lane_bits(compare<Cmp::gt_oq>(a, T))};
}

// The whole sine and cosine of any x; infinities and NaNs as the small handler.
ZeqStatus vdsincos_cout_rare_ep(const double* px, double* sine, double* cosine) {
    const double x = *px;
    const int e = int(bits_of(x) >> 52) & 0x7FF;
    if (e == 0x7FF) return rare<domain>(px, sine, cosine);
    if (e < 771) {  // below 2^-252: sin x = x, through a product that raises underflow for a subnormal
        constexpr double up = f64(0x4350000000000000), down = f64(0x3C90000000000000);  // 2^54, 2^-54
        *sine = x == 0 ? x : (x * up - x) * down;
        *cosine = 1.0 - f64(bits_of(x) & 0x7FFFFFFFFFFFFFFF);
        return ok;
    }
    const Split32 z = split_any(x);
    *sine = rows_sum_pair(z, z.row);
    *cosine = rows_sum_pair(z, (z.row + 16) & 63);
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dSinCos_J7HAynn(const Zeq64f* src, Zeq64f* sine, Zeq64f* cosine, int len) {
    return trig_loop<SinCosHigh64, vdsincos_cout_rare>(two_destinations(src, sine, cosine), len);
}
ZeqStatus own_zeqs_dSinCos_J7LAynn(const Zeq64f* src, Zeq64f* sine, Zeq64f* cosine, int len) {
    return trig_loop<SinCosLow64, vdsincos_cout_rare>(two_destinations(src, sine, cosine), len);
}
ZeqStatus own_zeqs_dSinCos_J7EPnnn(const Zeq64f* src, Zeq64f* sine, Zeq64f* cosine, int len) {
    return plain_loop<sincos_fast, vdsincos_cout_rare_ep, {.per_pass = 8, .tail = Tail::single}>(
        two_destinations(src, sine, cosine), len);
}
}

}  // namespace zeq
