// atanh, asinh and acosh of extended numbers.
//
// Away from their zero or singular points all three are logarithms, ln(A + B) of an argument formed as a
// short leading part A and a small trailing part B: atanh x = ln((1 + x)/(1 - x))/2, asinh x =
// ln(x + sqrt(x^2 + 1)), acosh x = ln(x + sqrt(x^2 - 1)), with the reciprocal table of the logarithm. Near
// 0 atanh and asinh are odd polynomials on a short head of x; near 1 acosh is sqrt(2t) (1 + P(t)), t = x - 1.
#include "scalar/extended.h"

namespace zeq {

// Row i holds minus the logarithm of reciprocal entry i as a head [0] and a tail [1]. The index
// must match wob_jol_core_rcp_table_256, since log_of_sum reads both with the same i.
constinit const double wob_jol_core_log_table_256[256][2] = {
#include "scalar/tables/log_256.inc"
};

namespace {

constexpr double _TWO_53H = 0x1.8p53, _TWO_52H = 0x1.8p52, _TWO_48H = 0x1.8p48, _TWO_32H = 0x1.8p32;
// Indexed by the sign bit, this applies the 1/2 in front of the atanh logarithm and the sign of x
// in one product.
constexpr double _halfs[2] = {0.5, -0.5};

// Selects the table of logarithms added to the reduced value: atanh and acosh use logl, asinh uses
// log.
enum class Table { logl, log };

// ln(A + B) for a leading part A and a small trailing part B, or, with `k` given, ln(2^k (mh + ml)).
template <Table table>
[[gnu::always_inline]] inline ld log_of_sum(ld A, ld B, bool scaled = true, int k = 0) {
    int i;
    ld a = A, b = B;
    if (scaled) {
        const ld y = hidden(A + B);
        const int ey = exponent_field(y);
        k = ey - 16383;
        // The shift leaves the leading 1 and eight fraction bits, and the mask drops the 1. A sum
        // of 5 gives k = 2 and 5/4 = 1.25, so i = 64.
        i = int(significand(y) >> 55) & 0xFF;
        // 0x7FFE - ey is the exponent field of 2^-k. Both parts get the same factor, so the split
        // between them survives the scaling.
        const ld scale = power_of_two_ext(0x7FFE - ey);
        a = A * scale;
        b = B * scale;
    } else {
        i = int(significand(A + B) >> 55) & 0xFF;
    }
    const ld c = wob_jol_core_rcp_table_256[i];
    // c is close to 1/(a + b), so r is small and ln(a + b) = ln(1 + r) - ln c. The 1 is taken from
    // the leading part only; b would lose bits if added to a first.
    const ld rh = c * a - 1, rl = c * b;
    const ld r = rh + rl, r2 = r * r;
    const auto& p = log_poly;
    // Q is ln(1 + r) - r, starting at r^2. The term r itself stays as rh and rl, which join the
    // head and tail of the table row separately.
    const ld Q = ((p[1] + (p[3] + p[5] * r2) * r2) * r + (p[0] + (p[2] + p[4] * r2) * r2)) * r2;
    ld sum;
    if constexpr (table == Table::logl) {
        sum = (rl + wob_jol_core_logl_table_256[i][1]) + (rh + wob_jol_core_logl_table_256[i][0]);
    } else {
        sum = (rl + wob_jol_core_log_table_256[i][1]) + (rh + wob_jol_core_log_table_256[i][0]);
    }
    return (sum + Q) + ld(k) * ln2;
}

// ln(2x) for huge x: (k + 1) ln2 + ln m, m the significand of x in [1, 2).
template <Table table>
[[gnu::always_inline]] inline ld log_of_double(ld x) {
    // 2x is never formed, as it could overflow near the top of the range. The doubling is in the
    // exponent instead: subtracting 16382 rather than 16383 makes k one larger.
    const ld m = with_se(x, 0x3FFF);
    const ld mh = (m + _TWO_52H) - _TWO_52H, ml = m - mh;
    return log_of_sum<table>(mh, ml, false, exponent_field(x) - 16382);
}

// The odd polynomial x + (t + k0) x^3 + (t5 + k1) x^5 + k2 x^7 + ..., on a head of 10 or 11 bits.
template <int n>
[[gnu::always_inline]] inline ld split_polynomial(ld x, double S, const ld (&k)[n], ld t, ld t5) {
    // S * x scales with x, so the head keeps a fixed number of leading bits at each size of x, and
    // xl is the exact rest.
    const ld xh = (x + S * x) - S * x, xl = x - xh;
    const ld D = (x + xh) * xl;
    const ld xh2 = xh * xh;
    const ld u = D + xh2;
    // u is x^2, so (u + xh2) * D is x^4 - xh^4, the correction that t5 needs alongside t * D.
    const ld D4 = (u + xh2) * D;
    const ld X4 = xh2 * xh2 + D4;
    // These pick the highest odd and even index below n for either parity. For n = 12 they are 11
    // and 10, and each loop then steps down by two in powers of x^4.
    constexpr int last_odd = (n - 1) % 2 == 1 ? n - 1 : n - 2, last_even = (n - 1) % 2 == 0 ? n - 1 : n - 2;
    ld Od = k[last_odd], Ev = k[last_even];
    for (int i = last_odd - 2; i >= 1; i -= 2) Od = k[i] + X4 * Od;
    for (int i = last_even - 2; i >= 0; i -= 2) Ev = k[i] + X4 * Ev;
    Od = Od * X4;
    const ld Z = t * D + (t5 * D4 + (Od + Ev * u));
    const ld G = t * xh2 + t5 * (xh2 * xh2);
    // Adding and subtracting G rounds Z to the bits that fit beside G. The head and tail of x then
    // multiply G, while the small products are summed first.
    const ld Zr = (Z + G) - G;
    return ((x * Zr + xl) + xh) + (xl + xh) * G;
}

// One Heron step: sqrt w = h + delta.
[[gnu::always_inline]] inline ld heron(ld w, ld h) {
    // The result is delta alone, (w - h^2)/(2h), which callers put with their small part. With w =
    // 2 and h = 1.5 it is -0.0833, giving 1.4167 for the root. h must not be zero.
    return 0.5L * ((w - h * h) / h);
}

// 2x as a head of about 31 bits and its tail.
struct Pieces {
    ld h, l;
};
[[gnu::always_inline]] inline Pieces doubled(ld a) {
    const ld t = 2 * a;
    // The head is kept short for the product with the reciprocal in log_of_sum; the tail goes
    // there as part of B.
    const ld h = (t + _TWO_32H * t) - _TWO_32H * t;
    return {h, t - h};
}

// t + k[0] is 1/3 and t5 + k[1] is 1/5, then k goes on with 1/7, 1/9. c, q0, q1 and q are unsplit
// coefficients for the shorter series.
constexpr struct {
    ld q, q0, q1, c[4], k[12], t, t5;
} atanh_c = {
    .q = ext(0x3FFD, 0xAAAAAAAAB112AAAB),
    .q0 = ext(0x3FFD, 0xAAAAAAAAAAAA8164),
    .q1 = ext(0x3FFC, 0xCCCCCDA8715FE46E),
    .c = {ext(0x3FFD, 0xAAAAAAAAAAAAAAA6), ext(0x3FFC, 0xCCCCCCCCCCDF148A), ext(0x3FFC, 0x92492485866528C7),
          ext(0x3FFB, 0xE39580AFC2E762A5)},
    .k = {ext(0x3FF1, 0xAAAAAAAAAAAAA85D), ext(0x3FF0, 0xCCCCCCCCCCD91231), ext(0x3FFC, 0x924924924923A689),
          ext(0x3FFB, 0xE38E38E38F6F2BD7), ext(0x3FFB, 0xBA2E8BA26C10FBD1), ext(0x3FFB, 0x9D89D8BE20131B39),
          ext(0x3FFB, 0x888882C89F673CA2), ext(0x3FFA, 0xF0F2559E1C27AC5C), ext(0x3FFA, 0xD7768B6EF27933B4),
          ext(0x3FFA, 0xC4B4D8B7D8AC035B), ext(0x3FFA, 0xA2F3033683474AF2), ext(0x3FFA, 0xF19FC1302505C9A7)},
    .t = ext(0x3FFD, 0xAAA0000000000000),   // 0.333251953125
    .t5 = ext(0x3FFC, 0xCCC0000000000000),  // 0.199951171875
};

// Here t + k[0] is -1/6 and t5 + k[1] is 3/40. t5 lies slightly above 3/40, which is why k[1] is
// negative.
constexpr struct {
    ld q, q0, q1, c[4], k[20], t, t5;
} asinh_c = {
    .q = ext(0xBFFC, 0xAAAAAAAAA4E81B4F),
    .q0 = ext(0xBFFC, 0xAAAAAAAAAAAA81F4),
    .q1 = ext(0x3FFB, 0x999998F9999A2624),
    .c = {ext(0xBFFC, 0xAAAAAAAAAAAAAAA2), ext(0x3FFB, 0x9999999999873740), ext(0xBFFA, 0xB6DB6DA49D1129BE),
          ext(0x3FF9, 0xF8DB343A637318E8)},
    .k = {ext(0xBFF0, 0xAAAAAAAAAAAAA4F4), ext(0xBFEE, 0xCCCCCCCCCCDA1199), ext(0xBFFA, 0xB6DB6DB6DB6D7CDF),
          ext(0x3FF9, 0xF8E38E38E37A660C), ext(0xBFF9, 0xB745D1745AB65679), ext(0x3FF9, 0x8E276275F0D8B153),
          ext(0xBFF8, 0xE4CCCCC53B2B6DAD), ext(0x3FF8, 0xBD43C3590B394CC2), ext(0xBFF8, 0x9FEF23ADFCD5B9B2),
          ext(0x3FF8, 0x89777282FB20A5DC), ext(0xBFF7, 0xEF9B4CAC46A5D68C), ext(0x3FF7, 0xD332BF3BF70C20A7),
          ext(0xBFF7, 0xBBC27127575F33F5), ext(0x3FF7, 0xA776D37FA072B97F), ext(0xBFF7, 0x93D963226E9D4700),
          ext(0x3FF6, 0xFA949A9EE7D10B83), ext(0xBFF6, 0xC050EAC5B7611B9F), ext(0x3FF5, 0xF35A46E95BC481A0),
          ext(0xBFF4, 0xDA3C78A1EE10AEEB), ext(0x3FF2, 0xC9FD6FAFCA065956)},
    .t = ext(0xBFFC, 0xAAA0000000000000),   // -0.1666259765625
    .t5 = ext(0x3FFB, 0x99A0000000000000),  // 0.07501220703125
};

// c0h + k[0] is -1/12 and c1h + k[1] is 3/160, the first coefficients of P(t). c has the same
// series unsplit for x close to 1.
constexpr struct {
    ld c[6], k[14], c0h, c1h;
} acosh_c = {
    .c = {ext(0xBFFB, 0xAAAAAAAAAAAAAAAB), ext(0x3FF9, 0x99999999999991FC), ext(0xBFF7, 0xB6DB6DB6DAA3489A),
          ext(0x3FF5, 0xF8E38E2CE9BD3DC5), ext(0xBFF4, 0xB7459D8AB016D1DF), ext(0x3FF3, 0x8DAF81641FDBBD0C)},
    .k = {ext(0x3FEE, 0xAAAAAAAAAAAABBE2), ext(0xBFEC, 0xCCCCCCCCCCEE51BB), ext(0xBFF7, 0xB6DB6DB6DB6C967F),
          ext(0x3FF5, 0xF8E38E38E2CCB7CA), ext(0xBFF4, 0xB745D17431B06DD9), ext(0x3FF3, 0x8E27626F5B60166A),
          ext(0xBFF1, 0xE4CCCB455FF1265E), ext(0x3FF0, 0xBD43A3967B917D2D), ext(0xBFEF, 0x9FED354B60B23F86),
          ext(0x3FEE, 0x896152B0B2798ECD), ext(0xBFEC, 0xEE295C159CA77461), ext(0x3FEB, 0xCA8F37D942DDC7F5),
          ext(0xBFEA, 0x982DD8FF30AF193D), ext(0x3FE8, 0x91554E2C4D5A887B)},
    .c0h = ext(0xBFFB, 0xAAB0000000000000),  // -0.083343505859375
    .c1h = ext(0x3FF9, 0x99A0000000000000),  // 0.0187530517578125
};

// The odd series shared by the ladders of atanh and asinh below 2^-7.
template <class C>
[[gnu::always_inline]] inline ld odd_series(ld x, int e, const C& c) {
    // The cuts at 2^-12 and 2^-18 choose four, two or one correction term. The caller must have
    // handled exponents below 0x3FB4 already.
    const ld x2 = x * x;
    if (e >= 0x3FF3) {
        const ld x4 = x2 * x2;
        return x + x * (x2 * (c.c[0] + c.c[2] * x4) + (c.c[1] + c.c[3] * x4) * x4);
    }
    if (e >= 0x3FED) return x + (c.q0 + c.q1 * x2) * x2 * x;
    return x + c.q * (x2 * x);
}

}  // namespace

ld own_zeqs_atanhl_scalar(ld x) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (e >= 0x3FFF) {
        if (is_nan(x)) return x * 1.0L;
        // Exactly 1 in magnitude is the pole: the division by zero gives an infinity with the sign
        // of x. Anything larger, infinities included, goes to sse_invalid.
        if (e == 0x3FFF && significand(x) == 0x8000000000000000) return ld(hidden(ones[s]) / hidden(0.0));
        return sse_invalid();
    }
    if (e >= 0x3FFD) {
        const ld a = x * ones[s];
        const ld P = 1 + a, M = 1 - a;
        const ld q = 1 / M;
        const ld qh = (q + _TWO_48H * q) - _TWO_48H * q, ql = q - qh;
        // The bracket is 1 - M q formed with the two pieces of q, so ql1 corrects the rounded
        // reciprocal. (1 + a)/(1 - a) is then P * qh plus the small P * ql1.
        const ld ql1 = ql + q * ((1 - M * ql) - M * qh);
        return log_of_sum<Table::logl>(qh * P, P * ql1) * _halfs[s];
    }
    if (e >= 0x3FF8) return split_polynomial(x, _TWO_52H, atanh_c.k, atanh_c.t, atanh_c.t5);
    if (e >= 0x3FB4) return odd_series(x, e, atanh_c);
    if (e == 0) return significand(x) == 0 ? x : x + hidden(small_value_80[0]) * small_value_80[s];
    return (two_75[0] * x + x) * two_75[1];
}

ld own_zeqs_asinhl_scalar(ld x) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (e == 0x7FFF) return x;
    if (e >= 0x3FFE) {
        const ld a = x * ones[s];
        ld r;
        if (e < 0x4004) {
            // For a below 32, ah is a multiple of 2^-11, so ah * ah + 1 fits easily in 64 bits and
            // is exact. w is a^2 + 1 with only the part from al rounded.
            const ld ah = (a + _TWO_52H) - _TWO_52H, al = a - ah;
            const ld w = (a + ah) * al + (ah * ah + 1);
            const ld h = own_zeqs_sqrtl_scalar(w);
            r = log_of_sum<Table::log>(h + ah, al + heron(w, h));
        } else if (e < 0x4025) {
            // ln(2a + g) with g = sqrt(a^2 + 1) - a, written as 1/(a + sqrt(a^2 + 1)) to avoid the
            // cancellation. From 2^11 the root is replaced by a + 1/(2a), and from 2^18 by a.
            const auto [th, tl] = doubled(a);
            ld g;
            if (e < 0x400A)
                g = 1 / (a + own_zeqs_sqrtl_scalar(a * a + 1));
            else if (e < 0x4011)
                g = 1 / (2 * a + 1 / (2 * a));
            else
                g = 1 / (2 * a);
            r = log_of_sum<Table::log>(th, tl + g);
        } else {
            // From 2^38 on, g is at most 2^-78 of 2a, so it is dropped.
            r = log_of_double<Table::log>(a);
        }
        return r * ones[s];
    }
    if (e >= 0x3FF8) return split_polynomial(x, _TWO_53H, asinh_c.k, asinh_c.t, asinh_c.t5);
    if (e >= 0x3FB4) return odd_series(x, e, asinh_c);
    if (e == 0) return significand(x) == 0 ? x : x - hidden(small_value_80[0]) * small_value_80[s];
    // asinh x lies slightly inside x, so the tiny term is subtracted, where atanh adds it.
    return (two_75[0] * x - x) * two_75[1];
}

ld own_zeqs_acoshl_scalar(ld x) {
    // The unsigned subtraction makes one comparison enough. Values below 1 and negative values
    // wrap to large K, and infinity gives exactly 0x40000000, so the main path sees finite x >= 1
    // alone.
    const std::uint32_t K = key(x) - 0x3FFF8000u;
    if (K >= 0x40000000) {
        if (is_nan(x) || (exponent_field(x) == 0x7FFF && !sign_bit(x))) return x * 1.0L;
        return sse_invalid();
    }
    const auto& c = acosh_c;
    // K counts steps of 2^-15 above 1, so 0x2000 means x < 1.25 and 0x40 below means x < 1 + 2^-9.
    if (K < 0x2000) {
        // Besides giving the exact zero, this keeps t positive, so heron does not divide by a zero
        // root. x - 1 is exact on this range.
        if (x == 1) return +0.0L;
        const ld t = x - 1;
        ld P;
        ld w;
        if (K < 0x40) {
            const ld t2 = t * t;
            P = (c.c[0] + (c.c[2] + c.c[4] * t2) * t2) * t + (c.c[1] + (c.c[3] + c.c[5] * t2) * t2) * t2;
            w = 2 * t;
            const ld h = own_zeqs_sqrtl_scalar(w), d = heron(w, h);
            return h + (P * (h + d) + d);
        }
        const auto& k = c.k;
        const ld th = (t + _TWO_52H * t) - _TWO_52H * t, tl = t - th;
        const ld D = (th + t) * tl;
        const ld u = D + th * th;
        ld Od = k[13], Ev = k[12];
        for (int i = 11; i >= 1; i -= 2) Od = k[i] + u * Od;
        for (int i = 10; i >= 0; i -= 2) Ev = k[i] + u * Ev;
        Od = Od * u;
        // With t = th + tl, c0h * tl and c1h * D supply what G leaves out by using th; D is t^2 -
        // th^2.
        const ld Z = (((Od + t * Ev) + c.c1h * D) + c.c0h * tl);
        const ld G = c.c0h * th + c.c1h * (th * th);
        P = G + ((Z + G) - G);
        w = 2 * (th + tl);
        const ld h = own_zeqs_sqrtl_scalar(w), d = heron(w, h);
        return (h + d) + P * (h + d);
    }
    const int e = exponent_field(x);
    if (e < 0x4004) {
        const ld xh = (x + _TWO_52H) - _TWO_52H, xl = x - xh;
        // The same split as in asinh with -1 in place of +1: w is x^2 - 1, and xh * xh - 1 is
        // exact for x below 32.
        const ld w = (x + xh) * xl + (xh * xh - 1);
        const ld h = own_zeqs_sqrtl_scalar(w);
        return log_of_sum<Table::logl>(xh + h, xl + heron(w, h));
    }
    if (e < 0x4021) {
        const auto [th, tl] = doubled(x);
        ld g;
        if (e < 0x400A)
            g = 1 / (x + own_zeqs_sqrtl_scalar((x - 1) * (x + 1)));
        else if (e < 0x4011)
            g = 1 / (2 * x - 1 / (2 * x));
        else
            g = 1 / (2 * x);
        return log_of_sum<Table::logl>(th, tl - g);
    }
    // From 2^34 on, g is about 2^-70 of 2x or less, and ln(2x) alone is used.
    return log_of_double<Table::logl>(x);
}

}  // namespace zeq
