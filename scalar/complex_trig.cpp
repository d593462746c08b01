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

Zeq64fc csinh(double x, double y) {
    if (finite_nonzero(x)) {
        if (!finite(y)) {
            const double s = double(own_zeqs_sinl_scalar(y));
            return {x * s, s};
        }
        if (zero(y)) return {double(own_zeqs_sinhl_scalar(x)), y};
        if (exponent(x) < 0x40A) {
            ld sh, ch, s, c;
            own_zeqs_sinhcoshl_scalar(x, &sh, &ch);
            own_zeqs_sincosl_scalar(y, &s, &c);
            return {double(sh * c), double(ch * s)};
        }
        const double H = huge();
        const double im = subnormal(y) ? H * y : double(own_zeqs_sinl_scalar(y) * H);
        return {double((own_zeqs_cosl_scalar(y) * H) * x), im};
    }
    if (zero(y)) return {double(own_zeqs_sinhl_scalar(x)), y};
    if (!finite(y)) return {double(own_zeqs_sinhl_scalar(x)), double(own_zeqs_sinl_scalar(y))};
    if (nan(x)) return {x * x, x * x};
    if (inf(x)) {
        if (below_one(y)) return {x, (x * x) * y};
        ld s, c;
        own_zeqs_sincosl_scalar(y, &s, &c);
        return {double(x * c), double((x * x) * s)};
    }
    raise_inexact();
    return {double(x * own_zeqs_cosl_scalar(y)), subnormal(y) ? y : double(own_zeqs_sinl_scalar(y))};
}

Zeq64fc ccosh(double x, double y) {
    const double signed_zero = zero_with_sign(negative(x) != negative(y));
    if (finite_nonzero(x)) {
        if (!finite(y)) return {double(own_zeqs_cosl_scalar(y)), double(own_zeqs_sinl_scalar(y))};
        if (zero(y)) return {double(own_zeqs_coshl_scalar(x)), signed_zero};
        if (exponent(x) < 0x40A) {
            ld sh, ch, s, c;
            own_zeqs_sinhcoshl_scalar(x, &sh, &ch);
            own_zeqs_sincosl_scalar(y, &s, &c);
            return {double(c * ch), double(s * sh)};
        }
        const double H = huge(), Hx = H * x;
        const double im = subnormal(y) ? Hx * y : double(own_zeqs_sinl_scalar(y) * Hx);
        return {double(own_zeqs_cosl_scalar(y) * H), im};
    }
    if (zero(y)) return {double(own_zeqs_coshl_scalar(x)), nan(x) ? y : signed_zero};
    if (!finite(y)) {
        if (!zero(x)) return {double(own_zeqs_coshl_scalar(x)), double(own_zeqs_sinl_scalar(y))};
        const double c = double(own_zeqs_cosl_scalar(y));
        return {c, inf(y) ? signed_zero : f64(bits_of(x) ^ 0x8000000000000000)};
    }
    if (nan(x)) return {x * x, x * x};
    if (inf(x)) {
        if (below_one(y)) return {x * x, x * y};
        ld s, c;
        own_zeqs_sincosl_scalar(y, &s, &c);
        return {double(c * (x * x)), double(s * x)};
    }
    raise_inexact();
    return {double(own_zeqs_cosl_scalar(y)), subnormal(y) ? x * y : double(own_zeqs_sinl_scalar(y) * x)};
}

Zeq64fc ctanh(double x, double y) {
    constexpr double ones_d[2] = {1.0, -1.0};
    const double one = ones_d[negative(x)];
    if (finite(x)) {
        if (inf(y)) {
            const double t = double(own_zeqs_tanl_scalar(y));
            return {t, t};
        }
        if (nan(y)) return {y * y, y * y};
        if (!zero(x)) {
            if (exponent(x) < 0x408) {
                ld sh, ch, s, c;
                own_zeqs_sinhcoshl_scalar(x, &sh, &ch);
                own_zeqs_sincosl_scalar(y, &s, &c);
                const ld D = sh * sh + c * c;
                return {double((sh * ch) / D), double((s * c) / D)};
            }
            // tanh x is 1 to double precision; the imaginary part 4 e^-2|x| sin y cos y underflows.
            const double re = one - hidden(min_normal);
            if (zero(y)) return {re, y};
            double im = copysign(0.0, y);
            if (!subnormal(y)) {
                ld s, c;
                own_zeqs_sincosl_scalar(y, &s, &c);
                im = copysign(0.0, double(s * c));
            }
            consume(hidden(min_normal) * min_normal);
            return {re, im};
        }
        return {x, zero(y) ? y : double(own_zeqs_tanl_scalar(y))};
    }
    if (inf(x)) {
        if (nan(y)) return {one, 0.0};
        if (inf(y) || below_one(y)) return {one, copysign(0.0, y)};
        ld s, c;
        own_zeqs_sincosl_scalar(y, &s, &c);
        return {one, copysign(0.0, double(s * c))};
    }
    if (zero(y)) return {x * x, copysign(0.0, y)};
    return {x * x, nan(y) ? y * y : x * x};
}

// iz = -y + ix, the sign of a NaN y kept.
[[gnu::always_inline]] inline Zeq64fc times_i(Zeq64fc z) {
    return {negated_unless_nan(z.im), z.re};
}
// -i w = Im w - i Re w, the sign of a NaN part kept.
[[gnu::always_inline]] inline Zeq64fc times_minus_i(Zeq64fc w) {
    return {w.im, negated_unless_nan(w.re)};
}

}  // namespace

Zeq64fc own_zeqs_csinh_scalar(Zeq64fc z) {
    return signal_underflow(csinh(z.re, z.im));
}

Zeq64fc own_zeqs_ccosh_scalar(Zeq64fc z) {
    const Zeq64fc r = ccosh(z.re, z.im);
    if (subnormal(r.im)) consume(hidden(min_normal) * min_normal);
    return r;
}

Zeq64fc own_zeqs_ctanh_scalar(Zeq64fc z) {
    return signal_underflow(ctanh(z.re, z.im));
}

Zeq64fc own_zeqs_ctan_scalar(Zeq64fc z) {
    return times_minus_i(own_zeqs_ctanh_scalar(times_i(z)));
}

Zeq64fc own_zeqs_csin_scalar(Zeq64fc z) {
    return times_minus_i(own_zeqs_csinh_scalar(times_i(z)));
}

Zeq64fc own_zeqs_ccos_scalar(Zeq64fc z) {
    return own_zeqs_ccosh_scalar(times_i(z));
}

}  // namespace zeq
