// e^x of an extended number.
//
// x = (256 m + j) ln2/256 + r with |r| <= ln2/512: e^x = 2^m 2^(j/256) e^r, with 2^(j/256) from a table of
// 32-bit heads and tails, and r split into a 31-bit head rh, whose products with the heads are exact, and a
// tail. Below 2^-5 a ladder of short Taylor-like polynomials needs no table. Beyond 64 the scale 2^m can
// leave the range of a float and is applied in two steps, so that a subnormal result is rounded once.
#include "scalar/extended.h"

namespace zeq {

constinit const double wob_jol_core_expl_table_256[257][2] = {
#include "scalar/tables/expl_256.inc"
};

namespace {

constexpr struct {
    ld p0, p1, p2, p3, p4;
    double K;
    ld L1, L2;
} _P = {
    .p0 = ext(0x3FFE, 0x8000000000000000),         // 0.5
    .p1 = ext(0x3FFC, 0xAAAAAAAAAAA0293E),         // 0.16666666666665733585
    .p2 = ext(0x3FFA, 0xAAAAAAAAAAA0E910),         // 0.041666666666664500340
    .p3 = ext(0x3FF8, 0x88888B443E6BDC82),         // 0.0083333358788653034343
    .p4 = ext(0x3FF5, 0xB60B6439B9331BC1),         // 0.0013888892980155269936
    .K = double(ext(0x4007, 0xB8AA3B295C17F000)),  // 256/ln2 rounded to double
    .L1 = ext(0x3FF6, 0xB17217F800000000),         // ln2/256, high part
    .L2 = ext(0xBFD4, 0xB8C21950D8713000),         // ln2/256 - L1, to 5e-30
};

constexpr ld _Q0[8] = {
    ext(0x3FFE, 0x8000000000000000),  // 0.5
    ext(0x3FFC, 0xAAAAAAAAAAAAAAAB),  // 0.16666666666666666667
    ext(0x3FFA, 0xAAAAAAAAAAAAF4A4),  // 0.041666666666666730829
    ext(0x3FF8, 0x888888888888D282),  // 0.0083333333333333493740
    ext(0x3FF5, 0xB60B60B55270F231),  // 0.0013888888885603755262
    ext(0x3FF2, 0xD00D00CF285A5521),  // 1.9841269836192784425e-4
    ext(0x3FEF, 0xD00E28B5D143466B),  // 2.4802125536051511191e-5
    ext(0x3FEC, 0xB8F02A2A5CBBD47A),  // 2.7557930856067978615e-6
};
constexpr ld _Q1[4] = {
    ext(0x3FFD, 0xFFFFFFFFFFFFFE94),  // 0.49999999999999999013
    ext(0x3FFC, 0xAAAAAAAAAAAAA90B),  // 0.16666666666666666103
    ext(0x3FFA, 0xAAAAAAC16C16C2EE),  // 0.041666666997803583393
    ext(0x3FF8, 0x8888889C09C09C28),  // 0.0083333334042912438058
};
constexpr ld _Q2[2] = {
    ext(0x3FFE, 0x8000000000555555),  // 0.50000000000030316488
    ext(0x3FFC, 0xAAAAAAAAAB333333),  // 0.16666666666678793262
};
constexpr ld _Q3 = ext(0x3FFE, 0x8000000000000001);  // 0.5 and one unit in the last place

constexpr ld _ranges[2] = {
    ext(0x400C, 0xB17217F7D1CF79AC),  // 11356.523406294143950 = 16384 ln2 rounded up: overflow
    ext(0x400C, 0xB220C44769C201E8),  // 11400.191678669420504 = 16447 ln2 rounded up: zero
};
constexpr ld _expbut = ext(0xC00C, 0xB16C8C671210EB2F);  // -11355.137111933024058 = -16382 ln2, toward zero
constexpr ld _SC2[2] = {ext(0x5FFF, 0x8000000000000000), ext(0x1FFF, 0x8000000000000000)};  // 2^8192, 2^-8192
constexpr int _SC2_BIAS[2] = {8191, 24575};
constexpr ld _minnorm = ext(0x0001, 0x8000000000000000);  // 2^-16382
constexpr double _inf_zeros[2] = {__builtin_inf(), 0.0};
constexpr double _TWO_63H = 0x1.8p63, _TWO_32H = 0x1.8p32, _TWO_12H = 0x1.8p12;

// |a| below b, compared on the patterns: exponent field, then the significand, unsigned.
[[gnu::always_inline]] inline bool pattern_below(ld a, ld b) {
    const int ea = exponent_field(a), eb = exponent_field(b);
    return ea != eb ? ea < eb : significand(a) < significand(b);
}

struct Reduced {
    std::int32_t n, j, m;
    ld H, Lo;  // 2^(j/256) e^r = H + Lo
};

// x = n ln2/256 + r, n = 256 m + j, and 2^(j/256) e^r as a head and a tail.
[[gnu::always_inline]] inline Reduced reduce(ld x) {
    const auto& c = _P;
    const ld T = x * c.K + _TWO_63H;
    const ld n = T - _TWO_63H;
    const std::int32_t ni = low_word(T);
    const std::int32_t j = std::int8_t(ni & 0xFF);
    const ld r1 = x - n * c.L1;
    const ld r = r1 - n * c.L2;
    const ld rh = (r + _TWO_32H) - _TWO_32H;  // a multiple of 2^-31
    const ld rl = (r1 - rh) - n * c.L2;
    const ld s = rl + rh;
    const ld s2 = s * s;
    const ld A = (((c.p1 + c.p3 * s2) * s) + ((c.p2 + c.p4 * s2) * s2)) + c.p0;
    const ld e = rl + s2 * A;  // e^r = 1 + rh + e
    const ld Th = wob_jol_core_expl_table_256[128 + j][0], Tl = wob_jol_core_expl_table_256[128 + j][1];
    const ld H = Th * rh + Th;
    const ld Lo = Tl + ((rh + e) * Tl + Th * e);
    return {ni, j, (ni - j) >> 8, H, Lo};
}

}  // namespace

ld own_zeqs_expl_scalar(ld x) {
    const int e = exponent_field(x);
    if (e >= 0x4005) {
        const int s = sign_bit(x);
        if (!pattern_below(x, _ranges[s])) {
            if (e == 0x7FFF) return significand(x) == 0x8000000000000000 ? ld(_inf_zeros[s]) : x;
            const ld v = s ? small_value_80[0] : large_value_80[0];
            return hidden(v) * v;
        }
        const Reduced t = reduce(x);
        const ld scale = power_of_two_ext(t.m + _SC2_BIAS[s]);
        ld y;
        if (t.n >= -4196735 && t.n <= -4193665 && x < _expbut) {
            const ld V = t.H + t.Lo;
            const ld Vh = (V + _TWO_12H * V) - _TWO_12H * V;
            const ld V1 = Vh + ((t.H - Vh) + t.Lo);
            y = (V1 * _SC2[s]) * scale;
        } else {
            y = ((t.H + t.Lo) * scale) * _SC2[s];
        }
        if (y < _minnorm) consume(hidden(small_value_80[0]) * small_value_80[0]);
        return y;
    }
    if (e < 0x3FBC) return 1 + x;
    if (e < 0x3FE5) return 1 + (x + _Q3 * (x * x));
    if (e < 0x3FED) return 1 + (x + (x * x) * (_Q2[0] + _Q2[1] * x));
    const ld x2 = x * x;
    if (e < 0x3FF4) {
        const auto& c = _Q1;
        return (1 + x) + x * ((c[0] + c[2] * x2) * x + (c[1] + c[3] * x2) * x2);
    }
    if (e < 0x3FFA) {
        const auto& c = _Q0;
        const ld E = ((c[6] * x2 + c[4]) * x2 + c[2]) * x2;
        const ld O = ((c[7] * x2 + c[5]) * x2 + c[3]) * x2;
        const ld Q = (c[0] + E) + (c[1] + O) * x;
        return (1 + x) + x2 * Q;
    }
    const Reduced t = reduce(x);
    return (t.H + t.Lo) * power_of_two_f(t.m);
}

}  // namespace zeq
