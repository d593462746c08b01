// ln x and ln(1 + x) of extended numbers.
//
// x = 2^k y with 1 <= y < 2; y is multiplied by a reciprocal c of 11 bits from a table of 256, so that
// r = c y - 1 is formed with one rounding and ln y = -ln c + ln(1 + r), with -ln c as a 40-bit head and a
// tail and ln(1 + r) a degree-7 polynomial. Near the singular point (x near 1, or 1 + x near 1) a polynomial
// of degree 15 on a short head of f = x - 1 or f = x replaces the table.
#include "scalar/extended.h"
#include "scalar/rsqrt_seeds.h"

namespace zeq {

constinit const float wob_jol_core_rcp_table_256[256] = {
#include "scalar/tables/rcp_256.inc"
};
constinit const double wob_jol_core_logl_table_256[256][2] = {
#include "scalar/tables/logl_256.inc"
};

namespace {

constexpr const ld (&_P)[6] = log_poly;

// b0, a1, b2, a3, ..., b12, a13 of the near-singularity polynomials; then m = -0.5 and t, 1/3 cut to 14 bits.
struct Near {
    ld c[14];
};
constexpr Near _Q2 = {{
    ext(0xBFB4, 0x9F28EA2D2DF7E646),  // -3.2913480022349109473e-23
    ext(0x3FF1, 0xAAAAAAAAAAAAADC6),  // 8.1380208333333338596e-5
    ext(0xBFFC, 0xFFFFFFFFFFFFFFEA),  // -0.24999999999999999970
    ext(0x3FFC, 0xCCCCCCCCCCCCC236),  // 0.19999999999999996326
    ext(0xBFFC, 0xAAAAAAAAAAAB8F55),  // -0.16666666666666746001
    ext(0x3FFC, 0x9249249249A4A0C4),  // 0.14285714285725659422
    ext(0xBFFB, 0xFFFFFFFFFF0A3715),  // -0.12499999999989084961
    ext(0x3FFB, 0xE38E38DDBC1754F0),  // 0.11111111094170282056
    ext(0xBFFB, 0xCCCCCC8103D7E06E),  // -0.099999997794366580396
    ext(0x3FFB, 0xBA2E9A1CE811D305),  // 0.090909198767811815987
    ext(0xBFFB, 0xAAAC2BCE12338B18),  // -0.083336202837267744730
    ext(0x3FFB, 0x9D86222D7A648AC4),  // 0.076915995610123984806
    ext(0xBFFB, 0x9033450A5189D630),  // -0.070410289170642775445
    ext(0x3FFA, 0xDA3EB73F2509BDB7),  // 0.053282466704617834868
}};
constexpr Near _Q = {{
    ext(0xBFB8, 0xF3556BEDF347381B),  // -8.0512360369949218565e-22
    ext(0x3FF1, 0xAAAAAAAAAAAAAE0B),  // 8.1380208333333339053e-5
    ext(0xBFFC, 0xFFFFFFFFFFFFFDC8),  // -0.24999999999999999230
    ext(0x3FFC, 0xCCCCCCCCCCCCC4DB),  // 0.19999999999999997244
    ext(0xBFFC, 0xAAAAAAAAAAC29AA6),  // -0.16666666666668792737
    ext(0x3FFC, 0x92492492495E3D85),  // 0.14285714285719407740
    ext(0xBFFB, 0xFFFFFFFF1C24EE70),  // -0.12499999997409580183
    ext(0x3FFB, 0xE38E38E1EEF728D6),  // 0.11111111106390188375
    ext(0xBFFB, 0xCCCCCEF9579EE1AB),  // -0.10000001619751181248
    ext(0x3FFB, 0xBA2E8ED53DD41B7C),  // 0.090909114725699117159
    ext(0xBFFB, 0xAAA7D30EB78F432A),  // -0.083327912222507577393
    ext(0x3FFB, 0x9D8655962E9BF835),  // 0.076916378637021040969
    ext(0xBFFB, 0x942CF1C706A18E69),  // -0.072351349722183735964
    ext(0x3FFB, 0x8A8D17883EEBFFAE),  // 0.067651923985854622300
}};
constexpr ld near_m = ext(0xBFFE, 0x8000000000000000);  // -0.5
constexpr ld near_t = ext(0x3FFD, 0xAAA0000000000000);  // 0.333251953125

constexpr ld _Q1_logl[4] = {
    ext(0xBFFE, 0x8000000000000000),  // -0.5
    ext(0x3FFD, 0xAAAAAAAAAAAC1552),  // 0.33333333333333584975
    ext(0xBFFC, 0xFFFFFFFFC004AE8A),  // -0.24999999998545224304
    ext(0x3FFC, 0xCCCACCD25F7EF9AA),  // 0.19999237092986186259
};
constexpr ld _Q3_log1p = ext(0xBFFE, 0x8000000000000000);                                        // -0.5
constexpr ld _Q2_log1p[2] = {ext(0xBFFE, 0x8000000000001000), ext(0x3FFD, 0xAAAAAAAAAAAAD111)};  // q0, q1
constexpr ld _Q1_log1p[4] = {
    ext(0xBFFD, 0xFFFFFFFFFFFFFFE5),  // -0.49999999999999999927
    ext(0x3FFD, 0xAAAAAAAAAAAAAA6F),  // 0.33333333333333333172
    ext(0xBFFD, 0x80000006AAAAAAA0),  // -0.25000000077610214522
    ext(0x3FFC, 0xCCCCCCDCCD38EDD5),  // 0.20000000093141861249
};

constexpr double _TWO_52H = 0x1.8p52, _TWO_32H = 0x1.8p32;
constexpr double _shifters[2] = {0x1.8p24, 0x1.8p48};
constexpr std::uint32_t _ranges[2] = {0x40498000, 0xBFFE8000};

enum class Form { logl, log1pl };

// ln(1 + f) for small f: f + m f^2 + (t + a1) f^3 + b2 f^4 + ... + a13 f^15 + b0 f^2, on an 11-bit head of f.
template <Form form>
[[gnu::always_inline]] inline ld near_singularity(ld f, const Near& q) {
    const ld* c = q.c;
    const ld fh = (f + _TWO_52H * f) - _TWO_52H * f;
    const ld fl = f - fh;
    const ld D = (fh + f) * fl;
    const ld u = D + fh * fh;
    const ld Bo = c[1] + u * (c[3] + u * (c[5] + u * (c[7] + u * (c[9] + u * (c[11] + u * c[13])))));
    const ld Be = c[0] + u * (c[2] + u * (c[4] + u * (c[6] + u * (c[8] + u * (c[10] + u * c[12])))));
    const ld G = near_m * fh + near_t * (fh * fh);
    const ld Y = fh + fh * G;
    if constexpr (form == Form::logl) {
        const ld Z = near_m * fl + (near_t * D + (Bo * u + Be * f));
        return Y + (((((G + Z) * fl + Z * fh) + fl) + fh * G) + (fh - Y));
    } else {
        const ld Z = ((near_m * fl + Bo * u) + Be * f) + near_t * D;
        return Y + ((((f * Z) + G * fl) + fl) + ((fh - Y) + fh * G));
    }
}

// k ln2 + (-ln rcp[i]) + ln(1 + r), r = rh + rl.
[[gnu::always_inline]] inline ld table_log(ld k, int i, ld rh, ld rl) {
    const ld r = rh + rl, r2 = r * r;
    const ld E = _P[0] + (_P[2] + _P[4] * r2) * r2;
    const ld O = _P[1] + (_P[3] + _P[5] * r2) * r2;
    const ld hi = wob_jol_core_logl_table_256[i][0], lo = wob_jol_core_logl_table_256[i][1];
    return k * ln2 + (((rl + lo) + (rh + hi)) + r2 * (O * r + E));
}

// The top 8 fraction bits of the significand.
[[gnu::always_inline]] inline int index_of(ld y) {
    return int(significand(y) >> 55) & 0xFF;
}

}  // namespace

ld own_zeqs_logl_scalar(ld x) {
    const std::uint32_t K = key(x);
    if (K >= 0x7FFF8000) {
        if (K < 0x80000000 || is_nan(x)) return x * 1.0L;
        if (exponent_field(x) == 0 && significand(x) == 0) return sse_minus_infinity();
        return sse_invalid();
    }
    if (K >= 0x3FFEF800 && K <= 0x3FFF8800) {
        if (K >= 0x3FFEFFFF && K <= 0x3FFF8000) {
            if (x == 1) return +0.0L;
            const ld f = x - 1, f2 = f * f;
            const auto& c = _Q1_logl;
            return f + f2 * ((c[0] + c[2] * f2) + (c[1] + c[3] * f2) * f);
        }
        return near_singularity<Form::logl>(x - 1, _Q2);
    }
    int k;
    if (exponent_field(x) == 0) {
        if (significand(x) == 0) return sse_minus_infinity();
        x = x * two_75[0];
        k = exponent_field(x) - 16458;
    } else {
        k = exponent_field(x) - 16383;
    }
    const ld y = with_se(x, 0x3FFF);
    const int i = index_of(y);
    const ld yh = (y + _TWO_32H) - _TWO_32H, yl = y - yh;
    const ld c = wob_jol_core_rcp_table_256[i];
    return table_log(k, i, c * yh - 1, c * yl);
}

ld own_zeqs_log1pl_scalar(ld x) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (e == 0x7FFF) return (s && !is_nan(x)) ? sse_invalid() : x * 1.0L;
    const std::uint32_t K = key(x);
    if (K >= 0xBFFF8000) return x == -1 ? sse_minus_infinity() : sse_invalid();
    if (e < 0x3FB4) {
        if (e == 0) {
            if (significand(x) == 0) return x;
            consume(hidden(small_value_80[0]) * small_value_80[0]);
        }
        return (two_75[0] * x - ones[s] * x) * two_75[1];  // moved toward -inf by |x| 2^-75
    }
    if (e < 0x3FD9) return x + _Q3_log1p * (x * x);
    if (e < 0x3FE6) return x + (_Q2_log1p[0] + _Q2_log1p[1] * x) * (x * x);
    if (e < 0x3FF1) {
        const ld x2 = x * x;
        const auto& c = _Q1_log1p;
        return x + x * ((c[0] + c[2] * x2) * x + (c[1] + c[3] * x2) * x2);
    }
    if (e < 0x3FFB) return near_singularity<Form::log1pl>(x, _Q);
    if (K < _ranges[s]) {
        const double S = _shifters[e < 0x401F];
        const ld xh = (x + S * x) - S * x, xl = x - xh;
        const bool small = e < 0x401F;
        const ld A = small ? xh + 1 : xh, B = small ? xl : xl + 1;
        const ld y = A + B;
        const int ey = exponent_field(y);
        const ld c = wob_jol_core_rcp_table_256[index_of(y)] * power_of_two_ext(0x7FFE - ey);
        return table_log(ey - 16383, index_of(y), A * c - 1, B * c);
    }
    const ld y = s ? x + 1 : x + 0;
    const ld z = with_se(y, 0x3FFF);
    const ld zh = (z + _TWO_32H) - _TWO_32H, zl = z - zh;
    const ld c = wob_jol_core_rcp_table_256[index_of(z)];
    return table_log(exponent_field(y) - 16383, index_of(z), c * zh - 1, c * zl);
}

namespace {

// The binomial series of (1 + d)^(-1/2) = 1 + d (A0 + A1 d + ... + A6 d^6).
constexpr double sqrt_A[7] = {-0.5, 0.375, -0.3125, 0.2734375, -0.24609375, 0.2255859375, -0.20947265625};
constexpr double _TWO_POW_200 = 0x1p200, _TMHI = 4194305.0;  // 2^22 + 1
constexpr ld _SQRT_RSJ = ext(0x4036, 0x8000000000000100);    // 2^55 + 1
constexpr double _onetwo[2] = {1.0, 2.0};

}  // namespace

// x = 2^(k - p) w with 1 <= w < 4: sqrt x = 2^((k - p)/2) w s (1 + d)^(-1/2), s a seed of 1/sqrt w to 11 bits
// and d = w s^2 - 1, the series in d of degree 7.
ld own_zeqs_sqrtl_scalar(ld x) {
    const int e = exponent_field(x);
    if (e == 0x7FFF) return x + __builtin_infl();
    if (e == 0 && significand(x) == 0) return x;
    if (sign_bit(x)) return hidden(__builtin_infl()) * 0.0L;
    int k;
    if (e == 0) {
        x = x * _TWO_POW_200;
        k = exponent_field(x) - 16583;
    } else {
        k = e - 16383;
    }
    const ld m = with_se(x, 0x3FFF);
    const int p = k & 1;
    const ld w = m * _onetwo[p];
    const ld W1 = _TMHI * w;
    const ld wh = W1 - (W1 - w), wl = w - wh;
    const int j = int(significand(m + _SQRT_RSJ) & 0x1FF);
    const ld s = rsqrt_seeds[256 * p + j];
    const ld d = (wh + wl) * (s * s) - 1;
    const auto& A = sqrt_A;
    const ld P = A[0] + d * (A[1] + d * (A[2] + d * (A[3] + d * (A[4] + d * (A[5] + d * A[6])))));
    return (s * (wh + (wl + w * (d * P)))) * power_of_two_ext(16383 + (k - p) / 2);
}

}  // namespace zeq
