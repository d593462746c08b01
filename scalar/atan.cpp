// atan x and atan2(y, x) of extended numbers.
//
// The ratio r in [0, 1] is rounded to i/128; atan r = atan(i/128) + atan u with u = (r - b)/(1 + r b),
// b = i/128, from a table of 513 angles (atan(i/128) reflected up to pi) and an odd polynomial of degree 9
// in |u| <= 1/256. The quotient u is formed with a reciprocal refined by one Newton step from exact
// products of 16-bit heads. Far from the table (tiny or huge ratios) short series or constants serve.
#include "scalar/extended.h"

namespace zeq {

constinit const double wob_jol_core_atanl_table_128[514][2] = {
#include "scalar/tables/atanl_128.inc"
};

namespace {

constexpr ld _P[4] = {
    ext(0xBFFD, 0xAAAAAAAAAAAAAA90),  // -0.33333333333333333261
    ext(0x3FFC, 0xCCCCCCCCCC9BA8E3),  // 0.19999999999995635466
    ext(0xBFFC, 0x9249247C9586E873),  // -0.14285714159394205681
    ext(0x3FFB, 0xE38521D9D93223AC),  // 0.11109377332754728022
};
constexpr ld _P1[2] = {ext(0xBFFD, 0xAAAAAAAAAAAA5CAB), ext(0x3FFC, 0xCCCCCBBA83A9592E)};
constexpr ld _P2 = ext(0xBFFD, 0xAAAAAAAAA2AAAAAB);  // -0.33333333332969535454
// Magnitudes rounded up, so that subtracting 2^-10000 rounds correctly in every direction.
constexpr ld _pi_2l[2] = {ext(0x3FFF, 0xC90FDAA22168C235), ext(0xBFFF, 0xC90FDAA22168C235)};
constexpr ld _pi_04l[2] = {ext(0x3FFE, 0xC90FDAA22168C235), ext(0xBFFE, 0xC90FDAA22168C235)};
constexpr ld _pi_34l[2] = {ext(0x4000, 0x96CBE3F9990E91A8), ext(0xC000, 0x96CBE3F9990E91A8)};
constexpr ld _pi_00l[2] = {ext(0x4000, 0xC90FDAA22168C235), ext(0xC000, 0xC90FDAA22168C235)};
constexpr ld _TWO_8192[2] = {ext(0x5FFF, 0x8000000000000000), ext(0x1FFF, 0x8000000000000000)};
constexpr double _zeros[2] = {0.0, -0.0};
constexpr double _TWO_63H = 0x1.8p63, _TWO_48H = 0x1.8p48, _TWO_32H = 0x1.8p32;

using Row = const double (&)[2];
[[gnu::always_inline]] inline Row theta(int i) {
    return wob_jol_core_atanl_table_128[i];
}

// z (P0 + P2 w) + (P1 + P3 w) w, w = z^2: atan u = u + u poly(u^2).
[[gnu::always_inline]] inline ld poly(ld z) {
    const ld w = z * z;
    return z * (_P[0] + _P[2] * w) + (_P[1] + _P[3] * w) * w;
}

// The integer nearest to 128 r, ties to even.
[[gnu::always_inline]] inline int nearest_index(ld r) {
    return low_word(128 * r + _TWO_63H);
}

struct Split {
    ld h, l;
};
[[gnu::always_inline]] inline Split split(ld v, double C) {
    const ld h = (v + C * v) - C * v;
    return {h, v - h};
}

struct Quotient {
    ld uh, ul, u;
};
enum class Form { atan, atan2 };

// (nh + nl)/(dh + dl) as uh + ul, through a reciprocal refined once; ul then carries the polynomial.
template <Form form>
[[gnu::always_inline]] inline Quotient quotient(ld nh, ld nl, ld dh, ld dl) {
    const ld q = 1 / (dh + dl);
    const auto [qh, ql] = split(q, _TWO_48H);
    const ld eps = dh * (qh + ql) + (dl * q - 1);
    const ld ql1 = ql - q * eps;
    const ld uh = qh * nh;
    const ld ul = form == Form::atan ? nl * q + nh * ql1 : qh * nl + ql1 * (nl + nh);
    const ld u = ul + uh;
    return {uh, ul + u * poly(u * u), u};
}

}  // namespace

ld own_zeqs_atanl_scalar(ld x) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (is_nan(x)) return x;
    if (e >= 0x4040) return _pi_2l[s] - small_value_80[s];
    const ld sgn = ones[s];
    if (e >= 0x400A) {
        const ld v = -sgn / x, z = v * v;
        return sgn * (_pi_2l[0] + (v + v * z * (_P1[0] + _P1[1] * z)));
    }
    if (e >= 0x3FF8) {
        const ld a = x * sgn;
        const auto [ah, al] = split(a, _TWO_48H);
        int row;
        Quotient u;
        if (e < 0x3FFF) {
            const int i = nearest_index(a);
            const ld b = ld(i) / 128;
            const auto [nh, nl] = split(a - b, _TWO_48H);
            u = quotient<Form::atan>(nh, nl, ah * b + 1, al * b);
            row = i;
        } else {
            const int i = nearest_index(1 / a);
            const ld b = ld(i) / 128;
            const ld dh = split(ah + b, _TWO_48H).h;
            u = quotient<Form::atan>(ah * b - 1, al * b, dh, al + ((ah - dh) + b));
            row = 256 - i;
        }
        const ld S = u.uh + theta(row)[0];
        const ld Sh = (S + _TWO_32H * S) - _TWO_32H * S;
        return sgn * (((S - Sh) + (u.ul + theta(row)[1])) + Sh);
    }
    const ld z = x * x;
    if (e >= 0x3FF3) return x + x * poly(z);
    if (e >= 0x3FED) return x + x * z * (_P1[0] + _P1[1] * z);
    if (e >= 0x3FB4) return x + ((_P2 * x) * x) * x;
    if (e == 0) return significand(x) == 0 ? x : x - small_value_80[s] * hidden(small_value_80[0]);
    return (two_75[0] * x - x) * two_75[1];
}

ld own_zeqs_atan2l_scalar(ld y, ld x) {
    const int sy = sign_bit(y), sx = sign_bit(x);
    int ey = exponent_field(y), ex = exponent_field(x);
    const auto angle = [&](const ld(&c)[2]) { return c[sy] - small_value_80[sy]; };
    const bool x_zero = ex == 0 && significand(x) == 0, y_zero = ey == 0 && significand(y) == 0;
    if (is_nan(y)) return x * y;
    if (ey == 0x7FFF) {
        if (is_nan(x)) return x * y;
        if (ex == 0x7FFF) return angle(sx ? _pi_34l : _pi_04l);
        return angle(_pi_2l);
    }
    if (is_nan(x)) return x * y;
    if (ex == 0x7FFF) return sx ? angle(_pi_00l) : ld(_zeros[sy]);
    if (y_zero) return sx ? angle(_pi_00l) : ld(_zeros[sy]);
    if (x_zero) return angle(_pi_2l);

    if (ey <= 0x1FFF && ex <= 0x1FFF) {
        x *= _TWO_8192[0];
        y *= _TWO_8192[0];
    } else if (ey >= 0x5FFF && ex >= 0x5FFF) {
        x *= _TWO_8192[1];
        y *= _TWO_8192[1];
    }
    ey = exponent_field(y);
    ex = exponent_field(x);
    const ld X = x * ones[sx], Y = y * ones[sy], sgn = ones[sy];

    // Far from the table: atan r = r + r poly(r^2) about 0 or pi/2, pi.
    const auto series = [](ld r) { return r + r * poly(r * r); };
    // The table about i/128 of the ratio v/w (v <= w): the angle's row and its reduced tangent.
    const auto table = [](ld v, ld w, int& i) {
        i = nearest_index(v / w);
        const ld b = ld(i) / 128;
        const auto [vh, vl] = split(v, _TWO_48H);
        const auto [wh, wl] = split(w, _TWO_48H);
        return quotient<Form::atan2>(vh - b * wh, vl - b * wl, wh + b * vh, wl + b * vl);
    };
    const auto plus = [&](int row, const Quotient& u) {
        return sgn * (((u.ul + theta(row)[1]) + 0) + (u.uh + theta(row)[0]));
    };
    const auto minus = [&](int row, const Quotient& u) {
        return sgn * (((theta(row)[1] - u.ul) + 0) + (theta(row)[0] - u.uh));
    };
    if (X > Y) {
        if (ex <= ey + 12) {
            int i;
            const Quotient u = table(Y, X, i);
            return sx ? minus(512 - i, u) : plus(i, u);
        }
        if (ex <= ey + 75) {
            const ld r = Y / X;
            if (sx) return sgn * ((theta(512)[0] - series(r)) + theta(512)[1]);
            const auto [Xh, Xl] = split(X, _TWO_32H);
            const ld q = 1 / X;
            const auto [qh, ql] = split(q, _TWO_32H);
            const ld eps = Xh * q + (Xl * q - 1);
            const ld q1 = qh + (ql - q * eps);
            return sgn * (Y * q1 + r * poly(r * r));
        }
        if (sx) return angle(_pi_00l);
        const ld v = y / x;
        if (exponent_field(v) == 0)
            consume(hidden(small_value_80[0]) * small_value_80[0]);
        else
            consume(1 + hidden(small_value_80[0]));
        return v;
    }
    if (ey <= ex + 12) {
        int i;
        const Quotient u = table(X, Y, i);
        return sx ? plus(256 + i, u) : minus(256 - i, u);
    }
    if (ey <= ex + 75) {
        const ld r = X / Y;
        if (sx) return sgn * ((series(r) + theta(256)[0]) + theta(256)[1]);
        return sgn * ((theta(256)[0] - series(r)) + theta(256)[1]);
    }
    return angle(_pi_2l);
}

}  // namespace zeq
