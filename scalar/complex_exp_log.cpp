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

constexpr ld _BIG_SMALL[2] = {ext(0x7FFE, 0x8000000000000000), ext(0x0001, 0x8000000000000000)};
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

Zeq64fc cexp(double x, double y) {
    if (finite_nonzero(x)) {
        if (!finite(y)) {
            const double s = sine(y);
            return {s, s};
        }
        if (zero(y)) return {double(own_zeqs_expl_scalar(x)), y};
        if (exponent(x) < 0x40A) {
            const ld e = own_zeqs_expl_scalar(x);
            ld s, c;
            own_zeqs_sincosl_scalar(y, &s, &c);
            return {double(e * c), double(e * s)};
        }
        const double v = double(hidden(_BIG_SMALL[negative(x)]));
        const double S = v * v;
        const double im = subnormal(y) ? y * S : sine(y) * S;
        return {double(own_zeqs_cosl_scalar(y)) * S, im};
    }
    if (zero(y)) return {double(own_zeqs_expl_scalar(x)), y};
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
bool clog_special(double x, double y, Zeq64fc& r) {
    if (!finite(x)) {
        if (nan(x)) {
            r = {inf(y) ? y * y : y * x, x * x};
        } else if (nan(y)) {
            r = {x * x, y * y};
        } else {
            r = {__builtin_inf(), double(own_zeqs_atan2l_scalar(y, x))};
        }
        return true;
    }
    if (!finite(y)) {
        r = nan(y) ? Zeq64fc{y * y, y * y} : Zeq64fc{__builtin_inf(), double(own_zeqs_atan2l_scalar(y, x))};
        return true;
    }
    return false;
}

Zeq64fc csqrt(double x, double y) {
    const double infinity = __builtin_inf();
    if (nan(x) || nan(y)) {
        if (inf(y)) return {infinity, y};
        if (nan(y) && inf(x)) return negative(x) ? Zeq64fc{y * y, infinity} : Zeq64fc{infinity, y * y};
        return {x * y, x * y};
    }
    if (inf(y)) return {infinity, y};
    if (inf(x)) return negative(x) ? Zeq64fc{0.0, copysign(infinity, y)} : Zeq64fc{infinity, copysign(0.0, y)};
    if (zero(x)) {
        const double t = double(own_zeqs_sqrtl_scalar(0.5L * own_zeqs__dabs_scalar(y)));
        return {t, copysign(t, y)};
    }
    if (zero(y)) {
        if (negative(x)) return {0.0, copysign(double(own_zeqs_sqrtl_scalar(0 - ld(x))), y)};
        return {double(own_zeqs_sqrtl_scalar(x)), y};
    }
    const ld xl = x, yl = y;
    const ld r = own_zeqs_sqrtl_scalar(xl * xl + yl * yl);
    double re, im;
    if (!negative(x)) {
        const ld t = own_zeqs_sqrtl_scalar(0.5L * (r + xl));
        re = double(t);
        im = double((0.5L * yl) / t);
    } else {
        const ld t = own_zeqs_sqrtl_scalar(0.5L * (r - xl));
        // The real part is never negative, also when the quotient rounds to -0.
        re = f64(bits_of(double((0.5L * yl) / t)) & 0x7FFFFFFFFFFFFFFF);
        im = double(t);
    }
    if ((negative(y) && im > 0) || (!negative(y) && im < 0)) im = 0 - im;
    return {re, im};
}

}  // namespace

Zeq64fc own_zeqs_csqrt_scalar(Zeq64fc z) {
    return signal_underflow(csqrt(z.re, z.im));
}

Zeq64fc own_zeqs_cexp_scalar(Zeq64fc z) {
    return signal_underflow(cexp(z.re, z.im));
}

Zeq64fc own_zeqs_clog_scalar(Zeq64fc z) {
    Zeq64fc r;
    if (!clog_special(z.re, z.im, r))
        r = {double(0.5L * log_norm_squared(z.re, z.im)), double(own_zeqs_atan2l_scalar(z.im, z.re))};
    return signal_underflow(r);
}

Zeq64fc own_zeqs_clog10_scalar(Zeq64fc z) {
    const double x = z.re, y = z.im;
    Zeq64fc r;
    if (nan(x)) {
        r = inf(y) ? Zeq64fc{y * y, x * x} : Zeq64fc{x * y, x * y};
    } else if (nan(y)) {
        r = inf(x) ? Zeq64fc{x * x, y * y} : Zeq64fc{y * y, y * y};
    } else if (inf(y)) {
        const double k = inf(x) ? double((negative(x) ? 1.5L : 0.5L) * CLOG10RECA) : double(CLOG10RECA);
        r = {y * y + copysign(1.0, x) * x, copysign(k, y)};
    } else if (inf(x)) {
        r = {x * x + y, negative(x) ? copysign(double(2 * CLOG10RECA), y) : copysign(0.0, y)};
    } else if (zero(x) && zero(y)) {
        r = {hidden(-1.0) / hidden(0.0), negative(x) ? copysign(double(2 * CLOG10RECA), y) : y};
    } else {
        r = {double((0.5L * log_norm_squared(x, y)) * INVLN10A), double(own_zeqs_atan2l_scalar(y, x) * INVLN10A)};
    }
    return signal_underflow(r);
}

Zeq64fc own_zeqs_cpow_scalar(Zeq64fc a, Zeq64fc b) {
    const Zeq64fc L = own_zeqs_clog_scalar(a);
    // The operand orders decide which of two NaNs survives.
    const double p1 = pinned_mul(b.re, L.re), p2 = pinned_mul(L.im, b.im), p3 = pinned_mul(b.re, L.im),
                 p4 = pinned_mul(L.re, b.im);
    return own_zeqs_cexp_scalar({difference_signed_as_nearest(p1, p2), sum_signed_as_nearest(p3, p4)});
}

}  // namespace zeq
