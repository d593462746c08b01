// Complex exponential, logarithms, power and square root.
//
// e^(x + iy) = e^x cos y + i e^x sin y and ln z = ln|z| + i arg z, computed in extended precision: its
// exponent range holds e^x for |x| < 2048 and |z|^2 of any two doubles, so nothing is scaled. Near |z| = 1
// the real part ln|z| = log1p(|z|^2 - 1)/2 takes |z|^2 - 1 from exact squares of Dekker-split parts.
// a^b = e^(b ln a), with ln a and b ln a rounded to double on the way. The square root takes the larger
// part sqrt((|z| + |x|)/2) and the other as y over twice that.
#include "scalar/complex.h"

namespace zeq {

namespace {

using namespace part;

constexpr ld near_one_bound = ext(0x3FF9, 0xF5C28F5C28F5C000);  // the double 0.03
constexpr ld dekker = ext(0x4020, 0x8000000040000000);          // 2^33 + 1
constexpr ld CLOG10RECA = ext(0x3FFE, 0xAEA3E26597DD0587);      // pi/(2 ln 10)
constexpr ld INVLN10A = ext(0x3FFD, 0xDE5BD8A937287195);        // 1/ln 10

[[gnu::always_inline]] inline double sine(double y) {
    return double(own_zeqs_sinl_scalar(y));
}

// 2 ln|z| for finite x, y: ln(x^2 + y^2), or log1p of the exactly formed x^2 + y^2 - 1 near |z| = 1.
ld log_norm_squared(double x, double y) {
    const ld a = own_zeqs__dabs_scalar(x), b = own_zeqs__dabs_scalar(y);
    const ld M = a > b ? a : b, m = a > b ? b : a;
    const ld M2 = M * M, m2 = m * m, S = M2 + m2;
    if (own_zeqs_fabsl_scalar(S - 1) > near_one_bound) return own_zeqs_logl_scalar(S);
    const auto square_error = [](ld v, ld v2) {
        const ld t = dekker * v;
        const ld vh = t - (t - v), vl = v - vh;
        return ((vh * vh - v2) + (2 * vl) * vh) + vl * vl;
    };
    const ld eM = square_error(M, M2), em = square_error(m, m2);
    const ld s = M2 + m2, bv = s - M2, av = s - bv;
    const ld es = (M2 - av) + (m2 - bv);
    return own_zeqs_log1pl_scalar((s - 1) + ((eM + em) + es));
}

[[gnu::always_inline]] inline Parts cexp(double x, double y) {
    if (finite_nonzero(x)) {
        if (!finite(y)) {
            const double s = sine(y);
            return {s, s};
        }
        if (zero(y)) return {own_zeqs_expl_scalar(x), y};
        if (exponent(x) < 0x40A) {
            const ld e = own_zeqs_expl_scalar(x);
            ld s, c;
            own_zeqs_sincosl_scalar(y, &s, &c);
            return {e * c, e * s};
        }
        // e^x beyond the extended exponential, |x| >= 2048: cos y and sin y times 2^10000 or 2^-10000, which
        // round to infinities or zeros of their signs (at the ends, the values of the caller's direction).
        const ld S = negative(x) ? small_value_80[0] : large_value_80[0];
        const ld s = subnormal(y) ? ld(y) : own_zeqs_sinl_scalar(y);
        return {own_zeqs_cosl_scalar(y) * S, s * S};
    }
    if (zero(y)) return {own_zeqs_expl_scalar(x), y};
    if (finite(y)) {
        const double e = double(own_zeqs_expl_scalar(x));
        const double im = (subnormal(y) && !finite(x)) ? e * y : e * sine(y);
        return {e * double(own_zeqs_cosl_scalar(y)), im};
    }
    if (zero(x)) {
        const double s = sine(y);
        return {s, s};
    }
    if (nan(x)) {
        const double n = x * x;
        return {n, y * n};
    }
    if (!negative(x)) return {__builtin_inf(), sine(y)};
    if (inf(y)) return {0.0, copysign(0.0, y)};
    return {0.0, 0.0};
}

// The special values of the natural logarithm with an infinite or NaN part; false for finite parts.
bool clog_special(double x, double y, Parts& r) {
    if (!finite(x)) {
        if (nan(x)) {
            r = {inf(y) ? y * y : y * x, x * x};
        } else if (nan(y)) {
            r = {x * x, y * y};
        } else {
            r = {__builtin_inf(), own_zeqs_atan2l_scalar(y, x)};
        }
        return true;
    }
    if (!finite(y)) {
        r = nan(y) ? Parts{y * y, y * y} : Parts{__builtin_inf(), own_zeqs_atan2l_scalar(y, x)};
        return true;
    }
    return false;
}

[[gnu::always_inline]] inline Parts csqrt(double x, double y) {
    const double infinity = __builtin_inf();
    if (nan(x) || nan(y)) {
        if (inf(y)) return {infinity, y};
        if (nan(y) && inf(x)) return negative(x) ? Parts{y * y, infinity} : Parts{infinity, y * y};
        return {x * y, x * y};
    }
    if (inf(y)) return {infinity, y};
    if (inf(x)) return negative(x) ? Parts{0.0, copysign(infinity, y)} : Parts{infinity, copysign(0.0, y)};
    if (zero(x)) {
        const ld t = own_zeqs_sqrtl_scalar(0.5L * own_zeqs__dabs_scalar(y));
        return {t, copysign(t, y)};
    }
    if (zero(y)) {
        if (negative(x)) return {0.0, copysign(own_zeqs_sqrtl_scalar(0 - ld(x)), y)};
        return {own_zeqs_sqrtl_scalar(x), y};
    }
    const ld xl = x, yl = y;
    const ld r = own_zeqs_sqrtl_scalar(xl * xl + yl * yl);
    ld re, im;
    if (!negative(x)) {
        const ld t = own_zeqs_sqrtl_scalar(0.5L * (r + xl));
        re = t;
        im = (0.5L * yl) / t;
    } else {
        const ld t = own_zeqs_sqrtl_scalar(0.5L * (r - xl));
        // The real part is never negative, also where the quotient rounds to a zero.
        re = copysign((0.5L * yl) / t, 0.0);
        im = t;
    }
    if ((negative(y) && im > 0) || (!negative(y) && im < 0)) im = 0 - im;
    return {re, im};
}

}  // namespace

Zeq64fc own_zeqs_csqrt_scalar(Zeq64fc z) {
    return finished(csqrt(z.re, z.im));
}

Zeq64fc own_zeqs_cexp_scalar(Zeq64fc z) {
    return finished(cexp(z.re, z.im));
}

Zeq64fc own_zeqs_clog_scalar(Zeq64fc z) {
    Parts r;
    if (!clog_special(z.re, z.im, r)) r = {0.5L * log_norm_squared(z.re, z.im), own_zeqs_atan2l_scalar(z.im, z.re)};
    return finished(r);
}

Zeq64fc own_zeqs_clog10_scalar(Zeq64fc z) {
    const double x = z.re, y = z.im;
    Parts r;
    if (nan(x)) {
        r = inf(y) ? Parts{y * y, x * x} : Parts{x * y, x * y};
    } else if (nan(y)) {
        r = inf(x) ? Parts{x * x, y * y} : Parts{y * y, y * y};
    } else if (inf(y)) {
        const ld k = inf(x) ? (negative(x) ? 1.5L : 0.5L) * CLOG10RECA : CLOG10RECA;
        r = {y * y + copysign(1.0, x) * x, copysign(k, y)};
    } else if (inf(x)) {
        r = {x * x + y, negative(x) ? copysign(2 * CLOG10RECA, y) : ld(copysign(0.0, y))};
    } else if (zero(x) && zero(y)) {
        r = {hidden(-1.0) / hidden(0.0), negative(x) ? copysign(2 * CLOG10RECA, y) : ld(y)};
    } else {
        r = {(0.5L * log_norm_squared(x, y)) * INVLN10A, own_zeqs_atan2l_scalar(y, x) * INVLN10A};
    }
    return finished(r);
}

Zeq64fc own_zeqs_cpow_scalar(Zeq64fc a, Zeq64fc b) {
    const Zeq64fc L = own_zeqs_clog_scalar(a);
    // The operand orders decide which of two NaNs survives.
    const double p1 = pinned_mul(b.re, L.re), p2 = pinned_mul(L.im, b.im), p3 = pinned_mul(b.re, L.im),
                 p4 = pinned_mul(L.re, b.im);
    return own_zeqs_cexp_scalar({difference_signed_as_nearest(p1, p2), sum_signed_as_nearest(p3, p4)});
}

}  // namespace zeq
