// Sine and cosine of an extended number.
//
// |x| = N' pi/4 + r with N' even and |r| <= pi/4 about: in line by three or five pieces of pi/4 below 2^30
// (Cody-Waite), by the Payne-Hanek reduction above. r is held as a head of at most 12 bits and a tail, so
// that r^2 and r^4 have exact heads; the polynomials sin r = r + r (s1 z + ... + s9 z^9) and
// cos r = 1 + c1 z + ... + c9 z^9, z = r^2, carry their first two coefficients as short heads plus tails,
// and the result adds the rounded head products to one correction.
#include "scalar/extended.h"

namespace zeq {

namespace {

constexpr double _Pi4Inv = f64(0x3FF45F306DC9C883);  // 4/pi
constexpr double _Pi04x3[3] = {f64(0x3FE921FB54442D00), f64(0x3CE8469898CC5180), f64(0xB9DFC8F8CBB5BF6C)};
constexpr double _Pi04x5[5] = {f64(0x3FE921FB54400000), f64(0x3DC0B4611A600000), f64(0x3B93198A2E000000),
                               f64(0x396B839A25200000), f64(0x37027044533E63A0)};
constexpr double _TWO_32H = f64(0x41F8000000000000), _TWO_52H = f64(0x4338000000000000),
                 _TWO_53H = f64(0x4348000000000000);

// d1 ... d9, then the heads h1 and h2: s1 = h1 + d1, s2 = h2 + d2, s_k = d_k beyond.
constexpr ld _SP[11] = {
    ext(0xBFF0, 0xAAAAAAAAAAAAAAAB),  // -4.0690104166666666667e-5
    ext(0x3FF0, 0x8888888888888884),  // 3.2552083333333333332e-5
    ext(0xBFF2, 0xD00D00D00D00CFFB),  // -1.9841269841269841246e-4
    ext(0x3FEC, 0xB8EF1D2AB6397771),  // 2.7557319223985871039e-6
    ext(0xBFE5, 0xD7322B3FA9C82DF0),  // -2.5052108385431667472e-8
    ext(0x3FDE, 0xB092309CA8E0B798),  // 1.6059043833549322895e-10
    ext(0xBFD6, 0xD73F9DF8B7A1CEF7),  // -7.6471630522899363498e-13
    ext(0x3FCE, 0xCA949FED3A4F8A69),  // 2.8113700990447835828e-15
    ext(0xBFC6, 0x967BC63B3FE9053C),  // -8.1577265299765808768e-18
    ext(0xBFFC, 0xAAA0000000000000),  // -0.1666259765625
    ext(0x3FF8, 0x8800000000000000),  // 0.00830078125
};
constexpr ld _CP[11] = {
    ext(0x3FB2, 0xABEC40714050C9AF),  // 8.8882034531905546175e-24
    ext(0x3FF4, 0xAAAAAAAAAAAAAAA5),  // 6.5104166666666666637e-4
    ext(0xBFF5, 0xB60B60B60B60B5DD),  // -1.3888888888888888840e-3
    ext(0x3FEF, 0xD00D00D00D006EDC),  // 2.4801587301587260425e-5
    ext(0xBFE9, 0x93F27DBBC47E5D08),  // -2.7557319223964795191e-7
    ext(0x3FE2, 0x8F76C77EFC0FC2CA),  // 2.0876756981000120264e-9
    ext(0xBFDA, 0xC9CBA3A10E36FE20),  // -1.1470744171462833998e-11
    ext(0x3FD2, 0xD73D83472C35360A),  // 4.7792943912126053547e-14
    ext(0xBFCA, 0xB28DFB9BA5869F05),  // -1.5487144594826713588e-16
    ext(0xBFFE, 0x8000000000000000),  // -0.5
    ext(0x3FFA, 0xA800000000000000),  // 0.041015625
};
constexpr ld _SP1[4] = {
    ext(0xBFFC, 0xAAAAAAAAAAAAAAAA),  // -0.16666666666666666666
    ext(0x3FF8, 0x88888888888830E6),  // 8.3333333333333143305e-3
    ext(0xBFF2, 0xD00D00CF1CE4A850),  // -1.9841269835938328675e-4
    ext(0x3FEC, 0xB8EE0E12BDEADA13),  // 2.7556702828429500628e-6
};
constexpr ld _SP2[2] = {ext(0xBFFC, 0xAAAAAAAAAAAAA8CA), ext(0x3FF8, 0x88888874E04E0633)};
constexpr ld _SP3 = ext(0xBFFC, 0xAAAAAAAAAA884444);  // -0.16666666666663611333
constexpr ld _CP1[4] = {
    ext(0xBFFD, 0xFFFFFFFFFFFFFFFF),  // -0.49999999999999999997
    ext(0x3FFA, 0xAAAAAAAAAAA9B9AD),  // 0.041666666666666457640
    ext(0xBFF5, 0xB60B60B4C13A3733),  // -1.3888888883024240158e-3
    ext(0x3FEF, 0xD00B8C0F465D9116),  // 2.4800909267773826735e-5
};
constexpr ld _CP2[2] = {ext(0xBFFD, 0xFFFFFFFFFFFFF96F), ext(0x3FFA, 0xAAAAAA884444473E)};
constexpr ld _CP3 = ext(0xBFFD, 0xFFFFFFFFFFAA0000);  // -0.49999999999984723331

// |x| = 2 (N >> 1) pi/4 + r, r = hi + lo with hi of at most 12 bits; q = N - 1 counts the octants.
struct Octant {
    std::uint32_t q, N;
    ld hi, lo, r;
};

[[gnu::always_inline]] inline Octant reduce(ld a, int e) {
    if (e >= 0x401D) {
        double rho[2];
        const std::uint32_t q = std::uint32_t(own_zeqs_reduce_pi04l(a, 0, rho));
        const double g = _TWO_52H * rho[0];
        const ld hi = (g + ld(rho[0])) - g;
        const ld lo = (rho[0] - hi) + rho[1];
        return {q, q + 1, hi, lo, hi + lo};
    }
    const ld y = a * _Pi4Inv;
    if (exponent_field(y) < 0x3FFF) {
        const ld hi = (a + _TWO_52H * a) - _TWO_52H * a;
        return {0, 1, hi, a - hi, a};
    }
    const std::uint32_t q = std::uint32_t(significand(y) >> 32) >> (31 - (exponent_field(y) - 16383));
    const std::uint32_t N = q + 1;
    const ld n = ld(N & ~1u);
    const ld r0 = a - n * (e < 0x4010 ? _Pi04x3[0] : _Pi04x5[0]);
    const ld h = (r0 + _TWO_32H * r0) - _TWO_32H * r0;
    ld u, lo1;
    if (e < 0x4010) {
        const ld t = h - n * _Pi04x3[1];
        u = t - n * _Pi04x3[2];
        lo1 = ((r0 - h) + ((h - t) - n * _Pi04x3[1])) + ((t - u) - n * _Pi04x3[2]);
    } else {
        const ld t1 = h - n * _Pi04x5[1];
        const ld t2 = t1 - n * _Pi04x5[2];
        const ld t3 = t2 - n * _Pi04x5[3];
        u = t3 - n * _Pi04x5[4];
        lo1 =
            ((((r0 - h) + ((h - t1) - n * _Pi04x5[1])) + ((t1 - t2) - n * _Pi04x5[2])) + ((t2 - t3) - n * _Pi04x5[3])) +
            ((t3 - u) - n * _Pi04x5[4]);
    }
    const ld hi = (u + _TWO_52H * u) - _TWO_52H * u;
    const ld lo = (u - hi) + lo1;
    return {q, N, hi, lo, hi + lo};
}

// z = r^2 and w = r^4, each as an exact head and a tail.
struct Powers {
    ld zh, zl, z, wh, wl, w;
};
[[gnu::always_inline]] inline Powers powers(const Octant& o) {
    const ld zh = o.hi * o.hi, wh = zh * zh;
    const ld zl = o.hi * o.lo + o.lo * o.r;
    const ld z = zl + zh;
    const ld wl = zl * zh + zl * z;
    return {zh, zl, z, wh, wl, wl + wh};
}

enum class Eval { halves, horner };

// The tail d1 z + ... + d9 z^9 + h2 wl + h1 zl: in two halves in w, or by Horner's rule in z.
template <Eval how>
[[gnu::always_inline]] inline ld tail(const ld* d, const Powers& p) {
    ld t;
    if constexpr (how == Eval::halves) {
        const ld w = p.w;
        t = p.z * (d[0] + w * (d[2] + w * (d[4] + w * (d[6] + w * d[8])))) +
            w * (d[1] + w * (d[3] + w * (d[5] + w * d[7])));
    } else {
        const ld z = p.z;
        t = z * (d[0] +
                 z * (d[1] + z * (d[2] + z * (d[3] + z * (d[4] + z * (d[5] + z * (d[6] + z * (d[7] + z * d[8]))))))));
    }
    return (t + d[10] * p.wl) + d[9] * p.zl;
}

template <Eval how>
[[gnu::always_inline]] inline ld sine_poly(const Octant& o, const Powers& p, ld sgn) {
    const ld tau = tail<how>(_SP, p);
    const ld eta = _SP[10] * p.wh + _SP[9] * p.zh;
    const ld q = eta + tau;
    const ld ph = (q + _TWO_53H * q) - _TWO_53H * q;
    const ld head = o.hi + o.hi * ph;
    return sgn * head + sgn * ((o.lo + (o.lo * ph + ((eta - ph) + tau) * o.r)) + (o.hi * ph + (o.hi - head)));
}

template <Eval how>
[[gnu::always_inline]] inline ld cosine_poly(const Powers& p, ld sgn) {
    const ld tau = tail<how>(_CP, p);
    const ld eta = _CP[10] * p.wh + _CP[9] * p.zh;
    const ld q = eta + tau;
    const ld ph = (q + _TWO_53H * q) - _TWO_53H * q;
    return sgn * (1 + ph) + sgn * (((eta - ph) + tau) + (ph + (1 - (1 + ph))));
}

// (2^75 x - x) 2^-75: x moved toward zero before rounding.
[[gnu::always_inline]] inline ld tiny_sine(ld x) {
    return (two_75[0] * x - x) * two_75[1];
}
[[gnu::always_inline]] inline ld cosine_of_tiny() {
    return 1 - hidden(small_value_80[0]);
}
[[gnu::always_inline]] inline void subnormal_underflow(ld x) {
    consume(hidden(small_value_80[0]) * small_value_80[sign_bit(x)]);
}

}  // namespace

ld own_zeqs_sinl_scalar(ld x) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (e == 0x7FFF) return significand(x) == 0x8000000000000000 ? sse_invalid() : x * 1.0L;
    if (e >= 0x3FFA) {
        const Octant o = reduce(x * ones[s], e);
        const ld sgn = ones[(s ^ (o.N >> 2)) & 1];
        const Powers p = powers(o);
        return (o.N & 2) ? cosine_poly<Eval::halves>(p, sgn) : sine_poly<Eval::halves>(o, p, sgn);
    }
    const ld z = x * x;
    if (e >= 0x3FF4) {
        const ld w = z * z;
        return x + x * (z * (_SP1[0] + _SP1[2] * w) + (_SP1[1] + _SP1[3] * w) * w);
    }
    if (e >= 0x3FEC) return x + x * z * (_SP2[0] + _SP2[1] * z);
    if (e >= 0x3FB4) return x + _SP3 * (z * x);
    if (e == 0) {
        if (significand(x) == 0) return x;
        subnormal_underflow(x);
    }
    return tiny_sine(x);
}

ld own_zeqs_cosl_scalar(ld x) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (e == 0x7FFF) return significand(x) == 0x8000000000000000 ? sse_invalid() : x * 1.0L;
    if (e >= 0x3FFA) {
        const Octant o = reduce(x * ones[s], e);
        const ld sgn = ones[((o.q + 3) >> 2) & 1];
        const Powers p = powers(o);
        return (o.N & 2) ? sine_poly<Eval::halves>(o, p, sgn) : cosine_poly<Eval::halves>(p, sgn);
    }
    const ld z = x * x;
    if (e >= 0x3FF4) {
        const ld w = z * z;
        return 1 + (z * (_CP1[0] + _CP1[2] * w) + (_CP1[1] + _CP1[3] * w) * w);
    }
    if (e >= 0x3FEC) return 1 + z * (_CP2[0] + _CP2[1] * z);
    if (e >= 0x3FB4) return 1 + _CP3 * z;
    if (e == 0 && significand(x) == 0) return 1.0L;
    return cosine_of_tiny();
}

void own_zeqs_sincosl_scalar(ld x, ld* ps, ld* pc) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (e == 0x7FFF) {
        *ps = significand(x) == 0x8000000000000000 ? sse_invalid() : x * 1.0L;
        *pc = *ps;
        return;
    }
    if (e >= 0x3FFA) {
        const Octant o = reduce(x * ones[s], e);
        const Powers p = powers(o);
        const ld sp = sine_poly<Eval::horner>(o, p, 1), cp = cosine_poly<Eval::horner>(p, 1);
        const bool swap = o.N & 2;
        *ps = ones[(s ^ (o.N >> 2)) & 1] * (swap ? cp : sp);
        *pc = ones[((o.q + 3) >> 2) & 1] * (swap ? sp : cp);
        return;
    }
    const ld z = x * x;
    if (e >= 0x3FF4) {
        *ps = x + x * (z * (_SP1[0] + z * (_SP1[1] + z * (_SP1[2] + z * _SP1[3]))));
        *pc = 1 + z * (_CP1[0] + z * (_CP1[1] + z * (_CP1[2] + z * _CP1[3])));
    } else if (e >= 0x3FEC) {
        *ps = x + x * z * (_SP2[0] + _SP2[1] * z);
        *pc = 1 + z * (_CP2[0] + _CP2[1] * z);
    } else if (e >= 0x3FB4) {
        *ps = x + _SP3 * (z * x);
        *pc = 1 + _CP3 * z;
    } else if (e == 0 && significand(x) == 0) {
        *ps = x;
        *pc = 1.0L;
    } else {
        if (e == 0) subnormal_underflow(x);
        *ps = tiny_sine(x);
        *pc = cosine_of_tiny();
    }
}

}  // namespace zeq
