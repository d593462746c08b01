// What the complex routines share: the classes of double parts, signs, and the underflow signal.
#pragma once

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

inline constexpr double min_normal = f64(0x0010000000000000);  // 2^-1022
inline constexpr double max_normal = f64(0x7FEFFFFFFFFFFFFF);

// The last step of every complex routine: a subnormal part raises the SSE underflow flag by squaring the
// smallest normal double; the result is unchanged.
[[gnu::always_inline]] inline Zeq64fc signal_underflow(Zeq64fc r) {
    if (subnormal(r.re) || subnormal(r.im)) consume(hidden(min_normal) * min_normal);
    return r;
}

}  // namespace zeq::part
