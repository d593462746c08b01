// The floating-point environment of a call: the SSE control and status register and the x87 control word.
//
// Every access is an asm statement with a memory clobber, and the arithmetic of a call runs in a worker
// that is not inlined into its kernel, so the compiler cannot move it across these accesses.
#pragma once

#include <cstdint>
#include <type_traits>

#include "kernels/frame/simd.h"

namespace zeq {

inline constexpr std::uint32_t sse_exception_masks = 0x1F80;
inline constexpr std::uint32_t sse_sticky_flags = 0x1F;   // invalid, denormal, divide, overflow, underflow
inline constexpr std::uint32_t sse_flush_modes = 0x8040;  // flush-to-zero, denormals-are-zero
inline constexpr std::uint32_t sse_rounding = 0x6000;     // the rounding direction
inline constexpr std::uint32_t sse_denormals_are_zero = 0x0040;

[[gnu::always_inline]] inline std::uint32_t read_mxcsr() {
    std::uint32_t v;
    asm volatile("vstmxcsr %0" : "=m"(v)::"memory");
    return v;
}
[[gnu::always_inline]] inline void write_mxcsr(std::uint32_t v) {
    asm volatile("vldmxcsr %0" ::"m"(v) : "memory");
}

[[gnu::always_inline]] inline std::uint16_t read_x87_control() {
    std::uint16_t w;
    asm volatile("fnstcw %0" : "=m"(w)::"memory");
    return w;
}
[[gnu::always_inline]] inline void write_x87_control(std::uint16_t w) {
    asm volatile("fldcw %0" ::"m"(w) : "memory");
}

// Whether the caller's SSE modes flush subnormal results to zero or read subnormal operands as zero: for
// the rare lanes whose exact parts would fall below the normal range and are then better computed apart.
[[gnu::always_inline]] inline bool flushing_subnormals() {
    return (read_mxcsr() & sse_flush_modes) != 0;
}

// Whether the caller rounds other than to nearest: for the rare lanes whose results fall below the normal
// range, where a sum of parts each rounded in that direction errs by a unit of the least subnormal a part.
[[gnu::always_inline]] inline bool rounding_directed() {
    return (read_mxcsr() & sse_rounding) != 0;
}

// The value that the caller's rounding direction gives an exact result v at the two ends of the range,
// from r, v rounded to nearest, and e, nonzero with the sign of v - r (zero where v = r): there round-to-
// nearest keeps what a direction decides. Beyond the largest finite number (r the largest of its sign with v
// beyond it, or an infinity from a finite v) it is overflowed(r): the infinity rounding away from zero, the
// largest number otherwise. Below half the least subnormal (r a zero, v not) it is underflowed(e): the least
// subnormal of v's sign rounding away from zero, the zero otherwise. Anything else, and every result of a
// caller who rounds to nearest, stays r. The register is read only for a result at an end.
template <class T>
[[gnu::always_inline]] inline T directed_at_ends(T r, T e) {
    using U = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    constexpr U sign = U{1} << (8 * sizeof(T) - 1);
    constexpr U infinity = sizeof(T) == 4 ? U(0x7F800000) : U(0x7FF0000000000000);
    const U rb = bits_of(r), eb = bits_of(e);
    const U magnitude = rb & ~sign;
    const bool outward = ((rb ^ eb) & sign) == 0;  // v lies farther from zero than r
    const bool beyond = (magnitude == infinity - 1 && outward) || (magnitude == infinity && !outward);
    const bool vanished = magnitude == 0;
    if (!(beyond || vanished) || (eb & ~sign) == 0 || !rounding_directed()) return r;
    return beyond ? overflowed(r) : underflowed(e);
}

// Whether the caller's SSE modes read subnormal operands as zero (denormals-are-zero).
[[gnu::always_inline]] inline bool reading_subnormals_as_zero() {
    return (read_mxcsr() & sse_denormals_are_zero) != 0;
}

// op(x, y) rounded to nearest whatever the caller's direction (its flush modes kept), for a scalar path that
// must decide as round-to-nearest does: whether a part overflows, say, where the direction would round it
// to the largest finite number. The operands pass through empty asm statements after the switch and the
// result before the switch back and after it, so that neither the operation nor what is computed from its
// result crosses a switch.
template <class T, class Op>
[[gnu::always_inline]] inline T rounded_to_nearest(Op op, T x, T y) {
    const std::uint32_t caller = read_mxcsr();
    write_mxcsr(caller & ~sse_rounding);
    asm volatile("" : "+x"(x), "+x"(y));
    T r = op(x, y);
    asm volatile("" : "+x"(r));
    write_mxcsr(caller);
    asm volatile("" : "+x"(r));
    return r;
}

// Waits for pending x87 work, then clears its exception flags. Reading the status word first avoids the
// slow clear when no flag is set.
[[gnu::always_inline]] inline void clear_x87_flags() {
    std::uint16_t sw;
    asm volatile("fwait\n\tfnstsw %0" : "=m"(sw)::"memory");
    if (sw & 0xFF) asm volatile("fnclex" ::: "memory");
}

// How a kernel treats the x87 control word for the duration of a call.
enum class X87 {
    untouched,
    masks,        // all six exceptions masked; precision and rounding kept
    precision53,  // masked, 53-bit precision, round to nearest
    precision64,  // masked, 64-bit precision, round to nearest
    extend64,     // 64-bit precision, round to nearest; the caller's masks kept
};

// How a kernel treats the SSE register on entry.
enum class Sse {
    masked,    // all six exceptions masked for the call; the entry value restored if it was changed
    unmasked,  // the caller's masks; only the five sticky flags are cleared on exit
    untouched  // neither read nor written
};

// Which rounding direction a kernel computes in. The methods whose last rounding lands an exact value (a
// root of a perfect square, x^1, cos 0, log10 10^k) within a small fraction of its last place round to
// nearest (their flush modes kept): rounding to nearest takes that value exactly, and a directed rounding
// moves it by an ulp whenever the fraction falls on its side.
enum class Rounding {
    caller,         // the caller's direction
    nearest,        // to nearest for the whole call
    nearest_lanes,  // to nearest for the vector lanes; the handlers run in the caller's direction, where
                    // an overflowing result takes the direction's value (the SSE2 frame's block and element
                    // functions round to nearest and are given the caller's direction)
};

// Puts the rounding bits `direction` into the SSE register, the rest of it kept.
[[gnu::always_inline]] inline void set_direction(std::uint32_t direction) {
    write_mxcsr((read_mxcsr() & ~sse_rounding) | direction);
}

// A value the compiler must take as made here: nothing computed from it moves above this point.
template <class T>
[[gnu::always_inline]] inline void pin(T& v) {
    asm volatile("" : "+x"(v));
}

// f(operands...) computed in the rounding direction `direction` (rounding bits of the SSE register; its flush
// modes kept), the register's own direction put back after, with the flags that f raised. The operands are
// pinned after the switch, and the result, in memory, before the switch back and again after it, so that
// neither f nor what the caller computes from its result crosses a switch; f reads nothing else that the
// switch must precede.
template <class F, class... T>
[[gnu::always_inline]] inline auto computed_in(std::uint32_t direction, F f, T... operands) {
    const std::uint32_t current = read_mxcsr() & sse_rounding;
    if (current != direction) set_direction(direction);
    (pin(operands), ...);
    auto r = f(operands...);
    asm volatile("" : "+m"(r));
    if (current != direction) set_direction(current);
    asm volatile("" : "+m"(r));
    return r;
}

// The same to nearest, for a method whose last rounding must be to nearest, so that the values it can give
// exactly come out exact (a root, a power), in a handler that runs in the caller's direction: the direction
// then decides only what follows (an overflow's value, an underflow's).
template <class F, class... T>
[[gnu::always_inline]] inline auto computed_to_nearest(F f, T... operands) {
    return computed_in(0, f, operands...);
}

// v as a float rounded to nearest, so that a value the float format holds stays exact, but at the two ends
// of the float range the value of the caller's direction (directed_at_ends): the largest float with v beyond
// it, an infinity from a finite v, a zero from a nonzero v. The side of v is read from the bits alone (f has
// v's sign, so their magnitudes compare as integers): no comparison that a NaN would make raise invalid
// under the caller's masks, or that denormals-are-zero would make read a subnormal v as zero.
[[gnu::always_inline]] inline float narrowed_at_ends(double v) {
    const float f = computed_to_nearest([](double u) { return float(u); }, v);
    constexpr std::uint64_t magnitude = 0x7FFFFFFFFFFFFFFF;
    const std::uint64_t V = bits_of(v) & magnitude;
    const std::uint64_t F = (bits_of(f) & 0x7FFFFFFF) == 0 ? 0 : bits_of(double(f)) & magnitude;
    const std::uint32_t sign = std::uint32_t(bits_of(v) >> 32) & 0x80000000;
    const std::uint32_t e = V > F ? 0x3F800000 | sign : V < F ? 0x3F800000 | (sign ^ 0x80000000) : 0;  // +-1 or 0
    return directed_at_ends(f, std::bit_cast<float>(e));
}

// Whether the SSE operations round to nearest, by two sums rather than by reading the register, which
// takes a dozen cycles: 1 + 3/4 ulp rounds up and 1 + 1/4 ulp down only to nearest. The sums raise the
// inexact flag: for paths whose results are never exact.
[[gnu::always_inline]] inline bool rounding_to_nearest() {
    double one = 1.0;
    asm("" : "+x"(one));
    return one + 0x1.8p-53 == 0x1.0000000000001p0 && one + 0x1p-54 == 1.0;
}

// f(v...) rounded to nearest whatever the caller's direction (its flush modes kept), for the error-free
// steps of a method: the two-sum and split forms find the rounding error of a sum or product only where
// the operation rounds to nearest (rounding 1 + 2^-298 up leaves an error of 2^-298 - 2^-52, which no
// double holds), and only then is the high part of their result the rounded sum. Under round-to-nearest f
// runs inline as it is; otherwise out of line, through computed_to_nearest.
template <auto f, class... V>
[[gnu::noinline, gnu::cold]] auto apart_to_nearest(V... v) {
    return computed_to_nearest(f, v...);
}
template <auto f, class... V>
[[gnu::always_inline]] inline auto to_nearest(V... v) {
    if (rounding_to_nearest()) [[likely]]
        return f(v...);
    return apart_to_nearest<f>(v...);
}

struct Environment {
    std::uint32_t mxcsr;
    std::uint16_t x87;
    std::uint8_t changed;  // bit 0: x87 control word loaded; bit 1: SSE register loaded; bit 2: its direction
};

// The caller's direction that a worker of the rule `nearest_lanes` gives back to its handlers: its rounding
// bits where the call switched to nearest, 0 where it did not.
template <Rounding rounding>
[[gnu::always_inline]] inline std::uint32_t switched_direction(const Environment& e) {
    return rounding == Rounding::nearest_lanes && (e.changed & 6) ? e.mxcsr & sse_rounding : 0;
}

template <X87 rule>
[[gnu::always_inline]] inline bool x87_needs(std::uint16_t w, std::uint16_t& to) {
    switch (rule) {
        case X87::untouched:
            return false;
        case X87::masks:
            to = std::uint16_t(w | 0x3F);
            return (w & 0x3F) != 0x3F;
        case X87::precision53:
            to = std::uint16_t((w & 0xF0C0) | 0x23F);
            return (w & 0xF3F) != 0x23F;
        case X87::precision64:
            to = std::uint16_t((w & 0xF0C0) | 0x33F);
            return (w & 0xF3F) != 0x33F;
        case X87::extend64:
            to = std::uint16_t((w & 0xF3FF) | 0x300);
            return (w & 0xF00) != 0x300;
    }
    return false;
}

template <Sse sse, X87 x87, Rounding rounding = Rounding::caller>
[[gnu::always_inline]] inline Environment enter() {
    Environment e{0, 0, 0};
    if constexpr (x87 != X87::untouched) {
        e.x87 = read_x87_control();
        std::uint16_t w;
        if (x87_needs<x87>(e.x87, w)) {
            write_x87_control(w);
            e.changed |= 1;
        }
    }
    if constexpr (sse == Sse::masked) {
        e.mxcsr = read_mxcsr();
        const std::uint32_t direction = rounding != Rounding::caller ? e.mxcsr & sse_rounding : 0;
        if ((e.mxcsr & sse_exception_masks) != sse_exception_masks) {
            write_mxcsr((e.mxcsr | sse_exception_masks) & ~direction);
            e.changed |= 2;
        } else if (direction) {
            write_mxcsr(e.mxcsr & ~direction);
            e.changed |= 4;
        }
    } else if constexpr (sse == Sse::unmasked && rounding != Rounding::caller) {
        e.mxcsr = read_mxcsr();
        if (e.mxcsr & sse_rounding) {
            write_mxcsr(e.mxcsr & ~sse_rounding);
            e.changed |= 4;
        }
    }
    return e;
}

template <Sse sse, X87 x87, Rounding rounding = Rounding::caller>
[[gnu::always_inline]] inline void leave(const Environment& e) {
    clear_x87_flags();
    if constexpr (x87 != X87::untouched) {
        if (e.changed & 1) write_x87_control(e.x87);
    }
    if constexpr (sse == Sse::untouched) return;
    if (sse == Sse::masked && (e.changed & 2)) {
        write_mxcsr(e.mxcsr);
    } else if (rounding != Rounding::caller && (e.changed & 4)) {
        // The caller's direction back, and the flags as the caller's masks have them.
        write_mxcsr(((read_mxcsr() & ~sse_rounding) | (e.mxcsr & sse_rounding)) & ~sse_sticky_flags);
    } else {
        const std::uint32_t v = read_mxcsr();
        if (v & sse_sticky_flags) write_mxcsr(v & ~sse_sticky_flags);
    }
}

}  // namespace zeq
