// The element loop: complex functions computed one element at a time by an extended-precision routine,
// under an x87 control word of 64-bit precision and rounding to nearest; the SSE register is left alone.
//
// The routine sees each operand as the caller's SSE modes read it (under denormals-are-zero a subnormal
// part is the zero of its sign, as the widening of a float part already makes it), so that its extended
// steps and its SSE steps see one value; it rounds a part at the ends of the range as the caller's
// direction does. A function that can overflow gets the value of the caller's direction for an infinite
// part from finite operands, which can only be an overflow (of a power, one with a nonzero base: zero to a
// negative power is a pole): +-inf, or the largest finite number of its sign. The only warning is an
// overflow: an infinite part, as rounding to nearest has it, from operands whose parts are all finite and
// nonzero (of a float result, a part that overflows on narrowing).
#pragma once

#include "kernels/frame/vector_frame.h"

namespace zeq {

namespace element {

[[gnu::always_inline]] inline bool finite_nonzero(float x) {
    const std::uint32_t b = bits_of(x);
    return (b & 0x7F800000) != 0x7F800000 && (b & 0x7FFFFFFF) != 0;
}
[[gnu::always_inline]] inline bool finite_nonzero(double x) {
    const std::uint64_t b = bits_of(x);
    return (b & 0x7FF0000000000000) != 0x7FF0000000000000 && (b & 0x7FFFFFFFFFFFFFFF) != 0;
}
[[gnu::always_inline]] inline bool is_infinite(float x) {
    return (bits_of(x) & 0x7FFFFFFF) == 0x7F800000;
}
[[gnu::always_inline]] inline bool is_infinite(double x) {
    return (bits_of(x) & 0x7FFFFFFFFFFFFFFF) == 0x7FF0000000000000;
}
template <class C>
[[gnu::always_inline]] inline bool finite_nonzero(const C& z) {
    return finite_nonzero(z.re) && finite_nonzero(z.im);
}
[[gnu::always_inline]] inline bool finite(const Zeq64fc& z) {
    return !is_inf_or_nan(z.re) && !is_inf_or_nan(z.im);
}
[[gnu::always_inline]] inline bool zero(const Zeq64fc& z) {
    return ((bits_of(z.re) | bits_of(z.im)) & 0x7FFFFFFFFFFFFFFF) == 0;
}
[[gnu::always_inline]] inline Zeq64fc as_sse_reads(const Zeq64fc& z, bool zero_subnormals) {
    return {zeq::as_sse_reads(z.re, zero_subnormals), zeq::as_sse_reads(z.im, zero_subnormals)};
}

// Narrows a result part to float in the caller's SSE rounding direction.
[[gnu::always_inline]] inline float narrow(double x) {
    return float(x);
}
[[gnu::always_inline]] inline bool is_subnormal(float x) {
    const std::uint32_t b = bits_of(x);
    return (b & 0x7F800000) == 0 && (b & 0x007FFFFF) != 0;
}

// Whether a part of r, a result computed in the caller's direction from operands whose parts are all finite
// and nonzero, is infinite as rounding to nearest has it (of a float result, overflows on narrowing). A
// direction moves a part off its round-to-nearest value at the ends of the range, and a power's by the
// rounding of b ln a, a relative 2^-40 at most: a part within a factor of two of the overflow is computed
// again to nearest by `again` where the caller rounds otherwise, a rare element; the others decide as they
// are.
template <class P, class F>
[[gnu::always_inline]] inline bool overflows_to_nearest(const Zeq64fc& r, F again) {
    const auto overflows = [](const Zeq64fc& v) {
        if constexpr (std::is_same_v<P, float>)
            return overflows_float(v.re) || overflows_float(v.im);
        else
            return is_infinite(v.re) || is_infinite(v.im);
    };
    constexpr double half = std::is_same_v<P, float> ? 0x1p127 : 0x1p1023;
    if ((__builtin_fabs(r.re) >= half || __builtin_fabs(r.im) >= half) && rounding_directed()) [[unlikely]]
        return overflows(again());
    return overflows(r);
}

// Raises the SSE underflow flag: the smallest normal float squared.
[[gnu::always_inline]] inline void signal_underflow() {
    float tiny = f32(0x00800000);
    tiny = opaque(tiny) * tiny;
    asm volatile("" ::"x"(tiny));
}

}  // namespace element

// One complex operand, widened to double parts.
[[gnu::always_inline]] inline Zeq64fc widen(const Zeq32fc& z) {
    return {z.re, z.im};
}
[[gnu::always_inline]] inline Zeq64fc widen(const Zeq64fc& z) {
    return z;
}

// `routine` takes each operand's two parts (Zeq64f) and returns a Zeq64fc. Powx passes the scalar as its
// second operand; Pow the second source.
template <auto routine, bool reports_overflow, class A>
[[gnu::noinline]] ZeqStatus element_worker(const A& io, int len) {
    using C = typename A::Element;
    constexpr bool binary = A::sources == 2 || A::scalar;
    const Reporter report = io.reporter(&this_func_name<routine>);
    const bool zero_subnormals = reading_subnormals_as_zero();
    ZeqStatus status = ok;
    for (int i = 0; i < len; ++i) {
        const C a = read(io.src[0] + i);
        const C b = A::sources == 2 ? read(io.src[A::sources - 1] + i) : io.s;
        bool candidate = false;
        if constexpr (reports_overflow) {
            candidate = element::finite_nonzero(a) && (!binary || element::finite_nonzero(b));
        }
        const Zeq64fc wa = element::as_sse_reads(widen(a), zero_subnormals);
        bool in_direction = reports_overflow && element::finite(wa);
        Zeq64fc wb{0, 0};
        if constexpr (binary) {
            wb = element::as_sse_reads(widen(b), zero_subnormals);
            in_direction = in_direction && element::finite(wb) && !element::zero(wa);
        }
        const auto compute = [](double re, double im, double bre, double bim) {
            if constexpr (binary)
                return routine(re, im, bre, bim);
            else
                return routine(re, im);
        };
        const Zeq64fc r = compute(wa.re, wa.im, wb.re, wb.im);
        C out;
        if constexpr (std::is_same_v<C, Zeq32fc>) {
            out = in_direction ? C{narrowed_in_direction(r.re), narrowed_in_direction(r.im)}
                               : C{element::narrow(r.re), element::narrow(r.im)};
            if (element::is_subnormal(out.re) || element::is_subnormal(out.im)) element::signal_underflow();
        } else {
            out = in_direction ? C{overflow_in_direction(r.re), overflow_in_direction(r.im)} : r;
        }
        write(io.dst[0] + i, out);
        if (reports_overflow && candidate &&
            element::overflows_to_nearest<std::conditional_t<std::is_same_v<C, Zeq32fc>, float, double>>(
                r, [&] { return computed_to_nearest(compute, wa.re, wa.im, wb.re, wb.im); })) {
            status = overflow;
            report(overflow, i);
        }
    }
    return status;
}

template <auto routine, bool reports_overflow, class A>
[[gnu::always_inline]] inline ZeqStatus element_loop(const A& io, int len) {
    return run_frame<Sse::untouched, X87::precision64, element_worker<routine, reports_overflow, A>>(io, len);
}

}  // namespace zeq
