// Complex hyperbolic sine, cosine and tangent, and the circular ones by rotation.
//
// sinh(x + iy) = sinh x cos y + i cosh x sin y and cosh(x + iy) = cosh x cos y + i sinh x sin y, the products
// formed in extended precision, whose range holds e^|x| for |x| < 2048; beyond, the result is infinite (or
// NaN-free zero) with the signs of cos y and sin y. tanh z = (sinh 2x + i sin 2y)/(cosh 2x + cos 2y), written
// with half-angle products over sinh^2 x + cos^2 y. sin z = -i sinh(iz), cos z = cosh(iz), tan z = -i tanh(iz).
#include "scalar/complex.h"

namespace zeq {

namespace {

using namespace part;

// +inf, the overflow value of the results beyond the extended range: the square of the largest double
// raises overflow and inexact, and its value is replaced by the infinity that round-to-nearest gives, as the
// rest of the routine rounds to nearest in the x87. The caller gives an overflowing part the value of its
// own direction.
[[gnu::always_inline]] inline double huge() {
    consume(hidden(max_normal) * max_normal);
    return f64(0x7FF0000000000000);
}
[[gnu::always_inline]] inline void raise_inexact() {
    consume(hidden(max_normal) - min_normal);
}
[[gnu::always_inline]] inline double zero_with_sign(bool negative) {
    return negative ? -0.0 : 0.0;
}
[[gnu::always_inline]] inline bool below_one(double y) {
    return exponent(y) < 0x3FF;
}

[[gnu::always_inline]] inline Parts csinh(double x, double y) {
    if (finite_nonzero(x)) {
        if (!finite(y)) {
            const double s = double(own_zeqs_sinl_scalar(y));
            return {x * s, s};
        }
        if (zero(y)) return {own_zeqs_sinhl_scalar(x), y};
        if (exponent(x) < 0x40A) {
            ld sh, ch, s, c;
            own_zeqs_sinhcoshl_scalar(x, &sh, &ch);
            own_zeqs_sincosl_scalar(y, &s, &c);
            return {sh * c, ch * s};
        }
        const double H = huge();
        const ld im = subnormal(y) ? ld(H * y) : own_zeqs_sinl_scalar(y) * H;
        return {(own_zeqs_cosl_scalar(y) * H) * x, im};
    }
    if (zero(y)) return {own_zeqs_sinhl_scalar(x), y};
    if (!finite(y)) return {own_zeqs_sinhl_scalar(x), own_zeqs_sinl_scalar(y)};
    if (nan(x)) return {x * x, x * x};
    if (inf(x)) {
        if (below_one(y)) return {x, (x * x) * y};
        ld s, c;
        own_zeqs_sincosl_scalar(y, &s, &c);
        return {x * c, (x * x) * s};
    }
    raise_inexact();
    return {x * own_zeqs_cosl_scalar(y), subnormal(y) ? ld(y) : own_zeqs_sinl_scalar(y)};
}

[[gnu::always_inline]] inline Parts ccosh(double x, double y) {
    const double signed_zero = zero_with_sign(negative(x) != negative(y));
    if (finite_nonzero(x)) {
        if (!finite(y)) return {own_zeqs_cosl_scalar(y), own_zeqs_sinl_scalar(y)};
        if (zero(y)) return {own_zeqs_coshl_scalar(x), signed_zero};
        if (exponent(x) < 0x40A) {
            ld sh, ch, s, c;
            own_zeqs_sinhcoshl_scalar(x, &sh, &ch);
            own_zeqs_sincosl_scalar(y, &s, &c);
            return {c * ch, s * sh};
        }
        const double H = huge(), Hx = H * x;
        const ld im = subnormal(y) ? ld(Hx * y) : own_zeqs_sinl_scalar(y) * Hx;
        return {own_zeqs_cosl_scalar(y) * H, im};
    }
    if (zero(y)) return {own_zeqs_coshl_scalar(x), nan(x) ? y : signed_zero};
    if (!finite(y)) {
        if (!zero(x)) return {own_zeqs_coshl_scalar(x), own_zeqs_sinl_scalar(y)};
        return {own_zeqs_cosl_scalar(y), inf(y) ? signed_zero : f64(bits_of(x) ^ 0x8000000000000000)};
    }
    if (nan(x)) return {x * x, x * x};
    if (inf(x)) {
        if (below_one(y)) return {x * x, x * y};
        ld s, c;
        own_zeqs_sincosl_scalar(y, &s, &c);
        return {c * (x * x), s * x};
    }
    raise_inexact();
    return {own_zeqs_cosl_scalar(y), subnormal(y) ? ld(x * y) : own_zeqs_sinl_scalar(y) * x};
}

[[gnu::always_inline]] inline Parts ctanh(double x, double y) {
    constexpr double ones_d[2] = {1.0, -1.0};
    const double one = ones_d[negative(x)];
    if (finite(x)) {
        if (inf(y)) {
            const ld t = own_zeqs_tanl_scalar(y);
            return {t, t};
        }
        if (nan(y)) return {y * y, y * y};
        if (!zero(x)) {
            if (exponent(x) < 0x408) {
                ld sh, ch, s, c;
                own_zeqs_sinhcoshl_scalar(x, &sh, &ch);
                own_zeqs_sincosl_scalar(y, &s, &c);
                const ld D = sh * sh + c * c;
                return {(sh * ch) / D, (s * c) / D};
            }
            // tanh x is 1 to double precision; the imaginary part 4 e^-2|x| sin y cos y, below 2^-1477, is
            // held as 2^-10000 of its sign (the sign of sin 2y), which rounds to the zero of that sign.
            const double re = one - hidden(min_normal);
            if (zero(y)) return {re, y};
            int sign = negative(y);
            if (!subnormal(y)) {
                ld s, c;
                own_zeqs_sincosl_scalar(y, &s, &c);
                sign = sign_bit(s * c);
            }
            consume(hidden(min_normal) * min_normal);
            return {re, small_value_80[sign]};
        }
        return {x, zero(y) ? ld(y) : own_zeqs_tanl_scalar(y)};
    }
    if (inf(x)) {
        if (nan(y)) return {one, 0.0};
        if (inf(y) || below_one(y)) return {one, copysign(0.0, y)};
        ld s, c;
        own_zeqs_sincosl_scalar(y, &s, &c);
        return {one, zero_with_sign(sign_bit(s * c))};
    }
    if (zero(y)) return {x * x, copysign(0.0, y)};
    return {x * x, nan(y) ? y * y : x * x};
}

// iz = -y + ix, the sign of a NaN y kept.
[[gnu::always_inline]] inline Zeq64fc times_i(Zeq64fc z) {
    return {negated_unless_nan(z.im), z.re};
}
// -i w = Im w - i Re w, the sign of a NaN part kept; before the rounding, so that each part is rounded with
// the sign it is given.
[[gnu::always_inline]] inline Parts times_minus_i(Parts w) {
    return {w.im, negated_unless_nan(w.re)};
}

// Each part rounded once, and the underflow signal on the imaginary part only: the real part, cosh x cos y
// or a special value, is never subnormal.
[[gnu::always_inline]] inline Zeq64fc finished_cosh(Parts p) {
    const Zeq64fc r = narrowed(p);
    if (subnormal(r.im)) consume(hidden(min_normal) * min_normal);
    return r;
}

}  // namespace

Zeq64fc own_zeqs_csinh_scalar(Zeq64fc z) {
    return finished(csinh(z.re, z.im));
}

Zeq64fc own_zeqs_ccosh_scalar(Zeq64fc z) {
    return finished_cosh(ccosh(z.re, z.im));
}

Zeq64fc own_zeqs_ctanh_scalar(Zeq64fc z) {
    return finished(ctanh(z.re, z.im));
}

Zeq64fc own_zeqs_ctan_scalar(Zeq64fc z) {
    const Zeq64fc w = times_i(z);
    return finished(times_minus_i(ctanh(w.re, w.im)));
}

Zeq64fc own_zeqs_csin_scalar(Zeq64fc z) {
    const Zeq64fc w = times_i(z);
    return finished(times_minus_i(csinh(w.re, w.im)));
}

Zeq64fc own_zeqs_ccos_scalar(Zeq64fc z) {
    return own_zeqs_ccosh_scalar(times_i(z));
}

}  // namespace zeq
