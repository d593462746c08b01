// Complex inverse cosine, sine and tangent, circular and hyperbolic.
//
// acos, acosh and asinh follow Hull, Fairgrieve and Tang: with R = |z + 1| and S = |z - 1| (on |x| and
// |y|), A = (R + S)/2, the angle is acos(a/A) or asin(a/A) unless a/A is near 1, where an atan2 form without
// cancellation takes over, and the logarithmic part is ln(A + sqrt(A^2 - 1)), or log1p of A - 1 formed
// without cancellation when A <= 1.5. Extended precision holds R and S for any two doubles, so nothing is
// scaled. atanh z = ln((1 + z)/(1 - z))/2 by parts, with forms free of cancellation near |z| = 1.
// asin z = -i asinh(iz), atan z = -i atanh(iz).
#include "scalar/complex.h"

namespace zeq {

namespace {

using namespace part;

constexpr ld bcross_acos = ext(0x3FFE, 0xA4467381D7DBF488);   // 0.6417
constexpr ld bcross_asinh = ext(0x3FFE, 0xE666666666666666);  // 0.9
constexpr ld across = 1.5L;
constexpr ld _LDBL_PPI = ext(0x4000, 0xC90FDAA22168C235);
constexpr double _DBL_PPI = f64(0x400921FB54442D18), _DBL_PPIBY2 = f64(0x3FF921FB54442D18),
                 _DBL_PPIBY4 = f64(0x3FE921FB54442D18), _DBL_P3PIBY4 = f64(0x4002D97C7F3321D2);
constexpr ld near_bound = ext(0x3FF9, 0xF5C28F5C28F5C000);  // the double 0.03

// A rounded multiple of pi as a result part: the SSE inexact flag is raised with it.
[[gnu::always_inline]] inline double angle(double v) {
    consume(hidden(v) + min_normal);
    return v;
}
[[gnu::always_inline]] inline bool below_one(double v) {
    return exponent(v) < 0x3FF;
}
[[gnu::always_inline]] inline bool unit(double v) {
    return magnitude(v) == 0x3FF0000000000000;
}

enum class Form { acos, asin };

// The angle U and the logarithmic part L for magnitudes a, b, both finite and nonzero.
template <Form form>
void hft_core(double ad, double bd, ld& U, ld& L) {
    const ld a = own_zeqs__dabs_scalar(ad), b = own_zeqs__dabs_scalar(bd);
    const ld b2 = b * b, am1 = a - 1, ap1 = a + 1;
    const ld R = own_zeqs_sqrtl_scalar(ap1 * ap1 + b2), S = own_zeqs_sqrtl_scalar(am1 * am1 + b2);
    const ld A = (R + S) * 0.5L, T = S - am1;
    const auto flat = [&] { return own_zeqs_sqrtl_scalar(0.5L * (A + a) * (b2 / (R + ap1) + T)); };
    const auto steep = [&] { return b * own_zeqs_sqrtl_scalar(0.5L * ((A + a) / (R + ap1) + (A + a) / (S + am1))); };
    if constexpr (form == Form::acos) {
        if (a < bcross_acos * A)
            U = own_zeqs_acosl_scalar(a / A);
        else
            U = own_zeqs_atan2l_scalar(a <= 1 ? flat() : steep(), a);
    } else {
        if (a <= bcross_asinh * A)
            U = own_zeqs_asinl_scalar(a / A);
        else
            U = own_zeqs_atan2l_scalar(a, a <= 1 ? flat() : steep());
    }
    if (!(A <= across)) {
        L = own_zeqs_logl_scalar(A + own_zeqs_sqrtl_scalar(A * A - 1));
    } else {
        const ld D = a < 1 ? b2 / T : S + am1;
        const ld Am1 = 0.5L * (b2 / (R + ap1) + D);
        L = own_zeqs_log1pl_scalar(Am1 + own_zeqs_sqrtl_scalar(Am1 * (A + 1)));
    }
}

[[gnu::always_inline]] inline Parts cacos(double x, double y) {
    if (zero(x)) return {angle(_DBL_PPIBY2), -1 * own_zeqs_asinhl_scalar(y)};
    if (finite(x)) {
        if (zero(y)) {
            if (below_one(x)) return {own_zeqs_acosl_scalar(x), oppositesign(0.0, y)};
            return {negative(x) ? angle(_DBL_PPI) : 0.0,
                    oppositesign(own_zeqs_acoshl_scalar(own_zeqs__dabs_scalar(x)), y)};
        }
        if (inf(y)) return {angle(_DBL_PPIBY2), 0 - y};
        if (nan(y)) return {y * y, y * y};
        ld U, L;
        hft_core<Form::acos>(x, y, U, L);
        return {negative(x) ? _LDBL_PPI - U : U, oppositesign(L, y)};
    }
    if (inf(x)) {
        if (nan(y)) return {y * y, x * x};
        if (inf(y)) return {angle(negative(x) ? _DBL_P3PIBY4 : _DBL_PPIBY4), oppositesign(__builtin_inf(), y)};
        return {negative(x) ? angle(_DBL_PPI) : 0.0, oppositesign(__builtin_inf(), y)};
    }
    if (finite(y)) return {x * x, x * x};
    if (inf(y)) return {x + 0, 0 - y};
    return {x * x, y * y};
}

[[gnu::always_inline]] inline Parts cacosh(double x, double y) {
    if (finite(x) && zero(y)) {
        if (below_one(x)) return {0.0, copysign(own_zeqs_acosl_scalar(x), y)};
        return {own_zeqs_acoshl_scalar(own_zeqs__dabs_scalar(x)), copysign(negative(x) ? angle(_DBL_PPI) : 0.0, y)};
    }
    if (zero(x)) {
        if (nan(y)) return {y * y, y * y};
        return {own_zeqs_asinhl_scalar(own_zeqs__dabs_scalar(y)), own_zeqs_atan2l_scalar(y, x)};
    }
    if (finite(x)) {
        if (inf(y)) return {__builtin_inf(), copysign(angle(_DBL_PPIBY2), y)};
        if (nan(y)) return {y * y, y * y};
        ld U, L;
        hft_core<Form::acos>(x, y, U, L);
        return {L, copysign(negative(x) ? _LDBL_PPI - U : U, y)};
    }
    if (inf(x)) {
        if (nan(y)) return {x * x, y * y};
        if (inf(y)) return {__builtin_inf(), copysign(angle(negative(x) ? _DBL_P3PIBY4 : _DBL_PPIBY4), y)};
        return {__builtin_inf(), copysign(negative(x) ? angle(_DBL_PPI) : 0.0, y)};
    }
    if (inf(y)) return {y * y, x * x};
    return {x * x, nan(y) ? y * y : x * x};
}

[[gnu::always_inline]] inline Parts casinh(double x, double y) {
    if (zero(y)) return {own_zeqs_asinhl_scalar(x), y};
    if (zero(x)) {
        if (nan(y)) return {y * y, y * y};
        if (finite(y) && below_one(y)) return {x, own_zeqs_asinl_scalar(y)};
        return {copysign(own_zeqs_acoshl_scalar(own_zeqs__dabs_scalar(y)), x), copysign(angle(_DBL_PPIBY2), y)};
    }
    if (finite(x)) {
        if (inf(y)) return {copysign(__builtin_inf(), x), copysign(angle(_DBL_PPIBY2), y)};
        if (nan(y)) return {y * y, y * y};
        ld U, L;
        hft_core<Form::asin>(y, x, U, L);
        return {copysign(L, x), copysign(U, y)};
    }
    if (inf(x)) {
        if (nan(y)) return {x, y * y};
        if (inf(y)) return {x, copysign(angle(_DBL_PPIBY4), y)};
        return {x, copysign(0.0, y)};
    }
    if (inf(y)) return {__builtin_inf(), x * x};
    return {x * x, nan(y) ? y * y : x * x};
}

// ln|(1 + z)/(1 - z)|/2 from P = |1 + z|^2 and Q = |1 - z|^2, or atanh(2x/(1 + |z|^2))/2 when P/Q is near 1.
ld atanh_real(ld x, ld Y2) {
    const ld X2 = x * x;
    const ld P = (1 + x) * (1 + x) + Y2, Q = (x - 1) * (x - 1) + Y2;
    if (own_zeqs_fabsl_scalar(P - Q) > near_bound * Q) return 0.25L * own_zeqs_logl_scalar(P / Q);
    return 0.5L * own_zeqs_atanhl_scalar(2 * x / ((1 + X2) + Y2));
}

[[gnu::always_inline]] inline Parts catanh(double x, double y) {
    if (zero(x)) return {x, own_zeqs_atanl_scalar(y)};
    if (finite(x)) {
        if (zero(y)) {
            if (below_one(x) || unit(x)) return {own_zeqs_atanhl_scalar(x), y};
            return {atanh_real(x, 0), copysign(angle(_DBL_PPIBY2), y)};
        }
        if (inf(y)) return {copysign(0.0, x), copysign(angle(_DBL_PPIBY2), y)};
        if (nan(y)) return {y * y, y * y};
        const ld xl = x, yl = y;
        const ld X2 = xl * xl, Y2 = yl * yl;
        const ld D = (1 - X2) - Y2;
        ld im;
        if (own_zeqs_fabsl_scalar(D) >= near_bound)
            im = 0.5L * own_zeqs_atan2l_scalar(2 * yl, D);
        else
            im = 0.5L * (own_zeqs_atan2l_scalar(yl, 1 + xl) - own_zeqs_atan2l_scalar(-yl, 1 - xl));
        return {atanh_real(xl, Y2), im};
    }
    if (inf(x)) {
        if (nan(y)) return {copysign(0.0, x), own_zeqs_atanl_scalar(y)};
        return {copysign(0.0, x), copysign(angle(_DBL_PPIBY2), y)};
    }
    if (inf(y)) return {0.0, copysign(angle(_DBL_PPIBY2), y)};
    return {x * x, nan(y) ? y * y : x * x};
}

[[gnu::always_inline]] inline Zeq64fc times_i(Zeq64fc z) {
    return {negated_unless_nan(z.im), z.re};
}
// Before the rounding, so that each part is rounded with the sign it is given.
[[gnu::always_inline]] inline Parts times_minus_i(Parts w) {
    return {w.im, negated_unless_nan(w.re)};
}

}  // namespace

Zeq64fc own_zeqs_cacos_scalar(Zeq64fc z) {
    return finished(cacos(z.re, z.im));
}
Zeq64fc own_zeqs_cacosh_scalar(Zeq64fc z) {
    return finished(cacosh(z.re, z.im));
}
Zeq64fc own_zeqs_casinh_scalar(Zeq64fc z) {
    return finished(casinh(z.re, z.im));
}
Zeq64fc own_zeqs_catanh_scalar(Zeq64fc z) {
    return finished(catanh(z.re, z.im));
}
Zeq64fc own_zeqs_casin_scalar(Zeq64fc z) {
    const Zeq64fc w = times_i(z);
    return finished(times_minus_i(casinh(w.re, w.im)));
}
Zeq64fc own_zeqs_catan_scalar(Zeq64fc z) {
    const Zeq64fc w = times_i(z);
    return finished(times_minus_i(catanh(w.re, w.im)));
}

}  // namespace zeq
