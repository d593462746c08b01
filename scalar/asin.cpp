// asin x and acos x of extended numbers.
//
// Up to 1/2 an odd polynomial, asin t = t + t (a1 z + ... + a18 z^18), z = t^2, in two coefficient sets
// split at 1/4, with the leading coefficients as short heads plus tails so that their products with the
// exact head of z are exact. From 1/2 to 1, asin|x| = pi/2 - 2 asin sqrt((1 - |x|)/2), the root refined
// once; acos is pi/2 - asin, or 2 asin of the reduced root, or pi minus that.
#include "scalar/extended.h"

namespace zeq {

namespace {

// d1 ... d18 for 1/4 <= |t| <= 1/2, then the heads h1, h2: a1 = h1 + d1, a2 = h2 + d2.
constexpr ld _P[20] = {
    ext(0x3FF0, 0xAAAAAAAAAAAAA6C3), ext(0xBFEE, 0xCCCCCCCCCCB010DD), ext(0x3FFA, 0xB6DB6DB6DB6C665E),
    ext(0x3FF9, 0xF8E38E38E4928D22), ext(0x3FF9, 0xB745D1741FB15458), ext(0x3FF9, 0x8E27627FC31E0C15),
    ext(0x3FF8, 0xE4CCCAB15F6C53FB), ext(0x3FF8, 0xBD43EEC0A130D62C), ext(0x3FF8, 0x9FEC9B2505D12803),
    ext(0x3FF8, 0x8994F84CB3D7C8E9), ext(0x3FF7, 0xED9A644B9976EBF2), ext(0x3FF7, 0xE0CBAF278FE185AB),
    ext(0x3FF6, 0xEDA04D0965EB32D5), ext(0x3FF8, 0xD9B7D893A2485751), ext(0xBFF9, 0x95C394CB1B7E3A64),
    ext(0x3FFA, 0xCAD73E22F028F11F), ext(0xBFFA, 0xDA62FBBB5A2C344A), ext(0x3FFA, 0xA709ABAB5C15445B),
    ext(0x3FFC, 0xAAA0000000000000),  // h1 = 0.1666259765625
    ext(0x3FFB, 0x99A0000000000000),  // h2 = 0.07501220703125
};
// d1 ... d12 for |t| < 1/4 (a1 = h1 + d1, a2 = d2), then h1.
constexpr ld _P1[13] = {
    ext(0x3FF0, 0xAAAAAAAAAAAAAA45), ext(0x3FFB, 0x99999999999999C4), ext(0x3FFA, 0xB6DB6DB6DB6D44C2),
    ext(0x3FF9, 0xF8E38E38E42EB98D), ext(0x3FF9, 0xB745D17419B769C6), ext(0x3FF9, 0x8E276288523D9B65),
    ext(0x3FF8, 0xE4CCC63D185BB5E8), ext(0x3FF8, 0xBD4492FCC966A166), ext(0x3FF8, 0x9FDDAB5A1ED5D6F2),
    ext(0x3FF8, 0x8A750B5F4DEFA97B), ext(0x3FF7, 0xDD5A2BEBE7917F3C), ext(0x3FF8, 0x9910A6D3C4A1C288),
    ext(0x3FFC, 0xAAA0000000000000),
};
constexpr ld _P2[4] = {ext(0x3FFC, 0xAAAAAAAAAAAAAAA8), ext(0x3FFB, 0x9999999999A35123),
                       ext(0x3FFA, 0xB6DB6DA9D2265CFF), ext(0x3FF9, 0xF8EAD3BC1D5C897E)};
constexpr ld _P3[2] = {ext(0x3FFC, 0xAAAAAAAAAAAA8F9B), ext(0x3FFB, 0x99999A24E2BE9F00)};
constexpr ld _P4 = ext(0x3FFC, 0xAAAAAAAAAF8AAAAB);  // 0.16666666666777511334
constexpr ld pi2_head = ext(0x3FFF, 0xC90FDAA200000000), pi2_tail = ext(0x3FDD, 0x85A308D313198A2E);
constexpr ld pi_head = ext(0x4000, 0xC90FDAA200000000), pi_tail = ext(0x3FDE, 0x85A308D313198A2E);
constexpr ld _pi_2l[2] = {ext(0x3FFF, 0xC90FDAA22168C235), ext(0xBFFF, 0xC90FDAA22168C235)};
constexpr ld _pi_0l = ext(0x4000, 0xC90FDAA22168C235);
constexpr double _TWO_32H = 0x1.8p32, _TWO_52H = 0x1.8p52;

// asin t - t = t (eta + tau) for t = th + tl, th short: eta the exact head products, tau the rest.
struct Kernel {
    ld eta, tau;
};
[[gnu::always_inline]] inline Kernel kernel(ld t, ld th, ld tl, bool wide) {
    const ld zh = th * th, wh = zh * zh;
    const ld zl = (t + th) * tl;
    const ld z = zl + zh;
    const ld wl = (z + zh) * zl;
    const ld w = wh + wl;
    if (wide) {
        const auto& d = _P;
        ld odd = d[16], even = d[17];
        for (int i = 14; i >= 0; i -= 2) odd = d[i] + w * odd;
        for (int i = 15; i >= 1; i -= 2) even = d[i] + w * even;
        const ld eta = d[18] * zh + d[19] * wh;
        const ld tau = ((z * odd + w * even) + d[19] * wl) + d[18] * zl;
        return {eta, (tau + eta) - eta};
    }
    const auto& d = _P1;
    ld odd = d[10], even = d[11];
    for (int i = 8; i >= 0; i -= 2) odd = d[i] + w * odd;
    for (int i = 9; i >= 1; i -= 2) even = d[i] + w * even;
    return {d[12] * zh, (z * odd + w * even) + d[12] * zl};
}

[[gnu::always_inline]] inline ld head52(ld v) {
    return (v + _TWO_52H * v) - _TWO_52H * v;
}

// For 1/2 <= a < 1: sigma = sqrt((1 - a)/2) = rh + sl, and asin sigma = H + L.
struct Reduced {
    ld rh, sl, H, L, eta;
};
[[gnu::always_inline]] inline Reduced reduce(ld a) {
    const ld v = 0.5L * (1 - a);
    const ld r = own_zeqs_sqrtl_scalar(v);
    const ld rh = head52(r), rl = r - rh;
    const ld num = ((0 - rh) - rl) * rh + v;
    const ld sl = (num / r + rl) * 0.5L;
    const ld sigma = rh + sl;
    const Kernel k = kernel(sigma, rh, sl, sigma >= 0.25L);
    return {rh, sl, rh + rh * k.eta, sl + (sigma * k.tau + sl * k.eta), k.eta};
}

// The short series of both routines: asin x - x for 2^-18 <= |x| < 2^-7.
[[gnu::always_inline]] inline ld series(ld x, int e) {
    const ld z = x * x;
    if (e >= 0x3FF3) {
        const ld w = z * z;
        return x * (z * (_P2[0] + _P2[2] * w) + (_P2[1] + _P2[3] * w) * w);
    }
    if (e >= 0x3FED) return (z * x) * (_P3[0] + _P3[1] * z);
    return _P4 * (z * x);
}

}  // namespace

ld own_zeqs_asinl_scalar(ld x) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (is_nan(x)) return x * 1.0L;
    if (e >= 0x3FFF) {
        if (e == 0x3FFF && significand(x) == 0x8000000000000000) return _pi_2l[s] + small_value_80[s];
        return sse_invalid();
    }
    if (e == 0x3FFE) {
        const Reduced t = reduce(x * ones[s]);
        const ld T = pi2_head + (-2 * t.H);
        return ones[s] * (T + ((((-2 * t.H) + pi2_tail) - (T - pi2_head)) + (-2 * t.L)));
    }
    if (e >= 0x3FF8) {
        const ld th = head52(x), tl = x - th;
        const Kernel k = kernel(x, th, tl, e >= 0x3FFD);
        return x * k.eta + ((tl + x * k.tau) + th);
    }
    if (e >= 0x3FB4) return x + series(x, e);
    if (e == 0) return significand(x) == 0 ? x : x + small_value_80[s] * hidden(small_value_80[0]);
    return (two_75[0] * x + x) * two_75[1];
}

ld own_zeqs_acosl_scalar(ld x) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (is_nan(x)) return x * 1.0L;
    if (e >= 0x3FFF) {
        if (e == 0x3FFF && significand(x) == 0x8000000000000000) return s ? _pi_0l - small_value_80[0] : +0.0L;
        return sse_invalid();
    }
    if (e == 0x3FFE) {
        const Reduced t = reduce(x * ones[s]);
        if (!s) return 2 * (t.H + ((t.rh * t.eta + t.L) - (t.H - t.rh)));
        const ld T = pi_head + (-2 * t.H);
        return (T + (-2 * t.L)) + ((pi_tail + (-2 * t.H)) - (T - pi_head));
    }
    if (e >= 0x3FF8) {
        const ld th = head52(x), tl = x - th;
        const Kernel k = kernel(x, th, tl, e >= 0x3FFD);
        const ld H = th + th * k.eta, L = tl + (x * k.tau + tl * k.eta);
        const ld T = pi2_head - H;
        return T + (((pi2_tail - H) - (T - pi2_head)) - L);
    }
    if (e >= 0x3FF3) {
        const ld xh = (x + _TWO_32H * x) - _TWO_32H * x;
        return (pi2_head - xh) + (pi2_tail - (series(x, e) + (x - xh)));
    }
    if (e >= 0x3FB4) return pi2_head + (pi2_tail - (x + series(x, e)));
    return pi2_head + (pi2_tail - x);
}

}  // namespace zeq
