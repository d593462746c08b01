// What the complex routines share: the classes of double parts, signs, the one rounding of each extended
// part to double, and the underflow signal.
#pragma once

#include "kernels/frame/fenv.h"
#include "scalar/extended.h"
#include "scalar/scalar.h"

namespace zeq::part {

[[gnu::always_inline]] inline std::uint64_t magnitude(double v) {
    return bits_of(v) & 0x7FFFFFFFFFFFFFFF;
}
[[gnu::always_inline]] inline int exponent(double v) {
    return int(magnitude(v) >> 52);
}
[[gnu::always_inline]] inline bool nan(double v) {
    return magnitude(v) > 0x7FF0000000000000;
}
[[gnu::always_inline]] inline bool inf(double v) {
    return magnitude(v) == 0x7FF0000000000000;
}
[[gnu::always_inline]] inline bool zero(double v) {
    return magnitude(v) == 0;
}
[[gnu::always_inline]] inline bool finite(double v) {
    return exponent(v) != 0x7FF;
}
[[gnu::always_inline]] inline bool finite_nonzero(double v) {
    return finite(v) && !zero(v);
}
[[gnu::always_inline]] inline bool subnormal(double v) {
    return exponent(v) == 0 && !zero(v);
}
[[gnu::always_inline]] inline bool negative(double v) {
    return bits_of(v) >> 63;
}
// v with the sign bit of s.
[[gnu::always_inline]] inline double copysign(double v, double s) {
    return f64((bits_of(v) & 0x7FFFFFFFFFFFFFFF) | (bits_of(s) & 0x8000000000000000));
}
// The two below are SSE bit operations: on i386 an integer form travels through memory in 32-bit halves, and
// a double reloaded from two 32-bit stores waits for both.
// v with the sign opposite to s.
[[gnu::always_inline]] inline double oppositesign(double v, double s) {
    return __builtin_copysign(v, -s);
}
// v with its sign bit inverted, unless v is a NaN.
[[gnu::always_inline]] inline double negated_unless_nan(double v) {
    return nan(v) ? v : -v;
}

// a + b and a - b with the sign that round-to-nearest gives an exact zero (-0 only from -0 + -0 and
// -0 - +0), in every rounding direction: rounding down would make x - x a -0. Of two NaNs, a's survives.
[[gnu::always_inline]] inline double sum_signed_as_nearest(double a, double b) {
    const double s = pinned_add(a, b);
    return zero(s) ? f64(bits_of(a) & bits_of(b) & 0x8000000000000000) : s;
}
[[gnu::always_inline]] inline double difference_signed_as_nearest(double a, double b) {
    const double d = a - b;
    return zero(d) ? f64(bits_of(a) & ~bits_of(b) & 0x8000000000000000) : d;
}

// copysign, oppositesign and negated_unless_nan of an extended value, by the x87's own absolute value and
// negation, which keep the value in its register.
[[gnu::always_inline]] inline ld copysign(ld v, double s) {
    return negative(s) ? -__builtin_fabsl(v) : __builtin_fabsl(v);
}
[[gnu::always_inline]] inline ld oppositesign(ld v, double s) {
    return negative(s) ? __builtin_fabsl(v) : -__builtin_fabsl(v);
}
[[gnu::always_inline]] inline ld negated_unless_nan(ld v) {
    return v != v ? v : -v;
}

inline constexpr double min_normal = f64(0x0010000000000000);  // 2^-1022
inline constexpr double max_normal = f64(0x7FEFFFFFFFFFFFFF);

// A result's two parts in extended precision, before each is rounded to double. A part that a routine
// forms in double (a special value, an SSE product) is held exactly.
struct Parts {
    ld re, im;
};

// An extended part rounded to double once: to nearest, as the x87 store under the routines' control word
// rounds it, but at the two ends of the range the value of the caller's SSE direction, as a double
// operation would give it: a nonzero v that rounds to a zero gives the least subnormal of its sign where
// the direction rounds away from zero, and a v beyond the largest double that rounds to it (or to an
// infinity) the infinity or the largest double as the direction has it. The sign of v - r, which that
// takes, is a comparison in extended precision, exact. Round-to-nearest keeps the store's bits.
[[gnu::always_inline]] inline double narrowed(ld v) {
    const double r = double(v);
    if (magnitude(r) - 1 < 0x7FEFFFFFFFFFFFFE) [[likely]]
        return r;  // nonzero, below the largest
    const ld d = r;
    return directed_at_ends(r, v > d ? 1.0 : v < d ? -1.0 : 0.0);
}

// The last steps of every complex routine: each part rounded once, and a subnormal part raises the SSE
// underflow flag by squaring the smallest normal double; the result is unchanged by it.
[[gnu::always_inline]] inline Zeq64fc signal_underflow(Zeq64fc r) {
    if (subnormal(r.re) || subnormal(r.im)) consume(hidden(min_normal) * min_normal);
    return r;
}
[[gnu::always_inline]] inline Zeq64fc narrowed(Parts p) {
    return {narrowed(p.re), narrowed(p.im)};
}
[[gnu::always_inline]] inline Zeq64fc finished(Parts p) {
    return signal_underflow(narrowed(p));
}

}  // namespace zeq::part
