// tan x of an extended number.
//
// |x| = N' pi/4 + r with N' even, r kept signed as a head and a tail; tan x = tan r or -cot r by the parity
// of the octant. Below pi/64 an odd polynomial of degree 13 (or, for the cotangent, 1/r and a polynomial)
// gives the result; above, r = j pi/64 + s and tan(a + s) = tan a + (tan a + cot a) tan s/(cot a - tan s),
// -cot(a + s) = -cot a + (tan a + cot a) tan s/(tan a + tan s), a = j pi/64, from tables of tan a, -cot a and
// their sum, with one division refined by a Newton step.
#include "scalar/extended.h"

namespace zeq {

namespace {

// Rows j + 17 for j = -17 ... 18, each {head, tail}.
constexpr double _TT[36][2] = {
#include "scalar/tables/tan_pi64.inc"
};
constexpr double _GG[36][2] = {
#include "scalar/tables/cot_pi64.inc"
};
constexpr double _TG[36][2] = {
#include "scalar/tables/tan_cot_pi64.inc"
};

constexpr ld _PT[6] = {
    ext(0x3FFD, 0xAAAAAAAAAAAAAAAB), ext(0x3FFC, 0x88888888888889BC), ext(0x3FFA, 0xDD0DD0DD0D75E827),
    ext(0x3FF9, 0xB327A4464A5BED85), ext(0x3FF8, 0x9136FBF9450380C3), ext(0x3FF6, 0xEC1ACDFA377C81F7),
};
constexpr ld _PG[6] = {
    ext(0x3FFD, 0xAAAAAAAAAAAAAAAB), ext(0x3FF9, 0xB60B60B60B60B60C), ext(0x3FF6, 0x8AB355E008AAFD63),
    ext(0x3FF2, 0xDDEBBC99BFAA9234), ext(0x3FEF, 0xB35477029EF47093), ext(0x3FEC, 0x915B6CEADEC1E375),
};
constexpr ld _P1[4] = {ext(0x3FFD, 0xAAAAAAAAAAAAAAAB), ext(0x3FFC, 0x8888888888888889),
                       ext(0x3FFA, 0xDD0DD0DD0DA37AD5), ext(0x3FF9, 0xB327AD54E4AE415D)};
constexpr ld _P2[2] = {ext(0x3FFD, 0xAAAAAAAAAAAAA736), ext(0x3FFC, 0x888888BFCC6B5D1A)};
constexpr ld _P3 = ext(0x3FFD, 0xAAAAAAAAAB333444);     // 0.33333333333357587265
constexpr ld _KPi04 = ext(0x4003, 0xA2F9836E4E44152A);  // 64/pi
constexpr double _TWO_48H = 0x1.8p48;
constexpr double Ch = f64(0x3FA921FB54400000), Cl = f64(0x3D80B4611A626331);  // pi/64, 31-bit head and tail
constexpr double _Pi4Inv = f64(0x3FF45F306DC9C883);
constexpr double _Pi04x3[3] = {f64(0x3FE921FB54442D00), f64(0x3CE8469898CC5180), f64(0xB9DFC8F8CBB5BF6C)};
constexpr double _Pi04x5[5] = {f64(0x3FE921FB54400000), f64(0x3DC0B4611A600000), f64(0x3B93198A2E000000),
                               f64(0x396B839A25200000), f64(0x37027044533E63A0)};

// tan s = s + s P(s^2) for |s| <= pi/64.
[[gnu::always_inline]] inline ld tan_poly(ld z) {
    const ld w = z * z;
    return z * (_PT[0] + _PT[2] * w + _PT[4] * (w * w)) + w * (_PT[1] + _PT[3] * w + _PT[5] * (w * w));
}

}  // namespace

ld own_zeqs_tanl_scalar(ld x) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (e == 0x7FFF) return significand(x) == 0x8000000000000000 ? sse_invalid() : x * 1.0L;
    if (e < 0x3FF5) {
        const ld z = x * x;
        if (e >= 0x3FF3) {
            const ld w = z * z;
            return x + x * (z * (_P1[0] + _P1[2] * w) + (_P1[1] + _P1[3] * w) * w);
        }
        if (e >= 0x3FEC) return x + x * z * (_P2[0] + _P2[1] * z);
        if (e >= 0x3FB4) return x + (_P3 * z) * x;
        if (e == 0) {
            if (significand(x) == 0) return x;
            consume(hidden(small_value_80[0]) * small_value_80[s]);
        }
        return (two_75[0] * x + x) * two_75[1];
    }

    const ld sgn = ones[s], a = sgn * x;
    std::uint32_t N;
    ld rh, rl;
    if (e < 0x401D) {
        const ld y = a * _Pi4Inv;
        if (exponent_field(y) < 0x3FFF) {
            N = 1;
            rh = (x + _TWO_48H * x) - _TWO_48H * x;
            rl = x - rh;
        } else {
            const std::uint32_t q = std::uint32_t(significand(y) >> 32) >> (31 - (exponent_field(y) - 16383));
            N = q + 1;
            const ld n = ld(N & ~1u);
            const double* P = e < 0x4010 ? _Pi04x3 : _Pi04x5;
            const int pieces = e < 0x4010 ? 3 : 5;
            const ld r0 = 0 + (a - n * P[0]);
            ld t = r0 - n * P[1];
            ld err = (r0 - t) - n * P[1];
            for (int i = 2; i < pieces; ++i) {
                const ld t1 = t - n * P[i];
                err = ((t - t1) - n * P[i]) + err;
                t = t1;
            }
            const ld u = 0 + t;
            rh = sgn * u;
            rl = sgn * (err + (t - u));
        }
    } else {
        double rho[2];
        N = std::uint32_t(own_zeqs_reduce_pi04l(a, 0, rho)) + 1;
        const double g = _TWO_48H * rho[0];
        const ld h = (rho[0] + ld(g)) - g;
        rh = sgn * h;
        rl = sgn * ((rho[0] - h) + rho[1]);
    }
    const ld r = rl + rh;
    const bool cotangent = N & 2;
    const ld t = _KPi04 * r;
    if (exponent_field(t) < 0x3FFF) {
        if (!cotangent) {
            const ld P = tan_poly(r * r);
            const ld H = rh + rh * P;
            return H + ((rh * P + (rh - H)) + (rl + rl * P));
        }
        const ld g = -1 / r;
        const ld z = (rh + r) * rl + rh * rh, w = z * z;
        const ld c = r * (_PG[0] + _PG[2] * w + _PG[4] * (w * w)) + r * z * (_PG[1] + _PG[3] * w + _PG[5] * (w * w));
        const ld eps = g * rh + (g * rl + 1);
        return (c + g * eps) + g;
    }
    const int ji = int(std::uint32_t(significand(t) >> 32) >> (31 - (exponent_field(t) - 16383)));
    const int j = sign_bit(r) ? -ji : ji;
    const double* TT = _TT[j + 17];
    const double* GG = _GG[j + 17];
    const double* TG = _TG[j + 17];
    const ld sh = rh - ld(j * Ch);
    const ld sl = rl - ld(double(j * Cl));
    const ld sv = sl + sh;
    if (!cotangent) {
        const ld P = tan_poly(sv * sv);
        const ld th = sh + P * sh, tl = sl + sl * P, tau = th + tl;
        const ld uh = (tau + _TWO_48H * tau) - _TWO_48H * tau;
        const ld ul = tl + (th - uh), u = ul + uh;
        const ld m1 = TG[0] * uh, m2 = TG[0] * ul + u * TG[1], m = m1 + m2;
        const ld d = (ul + GG[1]) + (uh + GG[0]);
        const ld q = -1 / d;
        const ld eps = ((ul + GG[1]) * q + 1) + (uh + GG[0]) * q;
        return (((m * (q * eps)) + q * m2) + TT[1]) + (q * m1 + TT[0]);
    }
    const ld z = (sh + sv) * sl + sh * sh;
    const ld P = tan_poly(z);
    const ld tl = sl + P * sv, tau = sh + tl;
    const ld m = (TG[0] * tl + tau * TG[1]) + TG[0] * sh;
    const ld d = (tl + TT[1]) + (sh + TT[0]);
    const ld q = 1 / d;
    const ld eps = (sh + TT[0]) * q + ((tl + TT[1]) * q - 1);
    return (q - q * eps) * m + (ld(GG[1]) + GG[0]);
}

}  // namespace zeq
