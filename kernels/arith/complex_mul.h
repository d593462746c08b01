// What the complex product handlers of both widths share: the results of infinite and NaN operands, by a
// fixed case table on the four parts, for a b (Mul) and a conj(b) (MulByConj).
//
// Boxing keeps only the direction of an infinite part: 1 for an infinity, 0 otherwise, with the part's
// sign bit. Infinite operands then give their products' directions times +inf; the NaN rule replaces every
// part that is not a NaN by +1, so that each result part carries the first NaN of its formula.
#pragma once

#include "kernels/frame/fenv.h"
#include "kernels/frame/simd.h"

namespace zeq::complex_mul {

[[gnu::always_inline]] inline bool is_inf(float x) {
    return (bits_of(x) & 0x7FFFFFFF) == 0x7F800000;
}
[[gnu::always_inline]] inline bool is_inf(double x) {
    return (bits_of(x) & 0x7FFFFFFFFFFFFFFF) == 0x7FF0000000000000;
}
template <class T>
[[gnu::always_inline]] inline bool is_nan(T x) {
    return x != x;
}
template <class T>
[[gnu::always_inline]] inline bool is_finite(T x) {
    return !is_inf(x) && !is_nan(x);
}

// |v| with the sign bit of x.
template <class T>
[[gnu::always_inline]] inline T with_sign_of(T v, T x) {
    constexpr auto sign = decltype(bits_of(x))(1) << (8 * sizeof(T) - 1);
    return std::bit_cast<T>((bits_of(v) & ~sign) | (bits_of(x) & sign));
}
template <class T>
[[gnu::always_inline]] inline T box(T x) {
    return with_sign_of(is_inf(x) ? T(1) : T(0), x);
}

constexpr float infinity_of(float) {
    return f32(0x7F800000);
}
constexpr double infinity_of(double) {
    return f64(0x7FF0000000000000);
}

template <class T>
struct Parts {
    T re, im;
};

template <class T>
[[gnu::always_inline]] inline T mul(T a, T b) {
    return pinned_mul(a, b);
}
// a + b (conj false) or a - b: the sign of the second term of a part.
template <bool minus, class T>
[[gnu::always_inline]] inline T combine(T a, T b) {
    if constexpr (minus)
        return a - b;
    else
        return pinned_add(a, b);
}

// The element formula on the four parts in the written order: re = ar br -+ ai bi, im = ai br +- ar bi.
template <bool conj, class T>
[[gnu::always_inline]] inline Parts<T> formula(T ar, T ai, T br, T bi) {
    return {combine<!conj>(mul(ar, br), mul(ai, bi)), combine<conj>(mul(ai, br), mul(ar, bi))};
}

// Each NaN part kept, every other part +1; re carries the first NaN of br, ar, ai, bi, im of ai, br, ar, bi.
template <bool conj, class T>
[[gnu::always_inline]] inline Parts<T> nan_rule(T ar, T ai, T br, T bi) {
    const auto keep = [](T x) { return is_nan(x) ? x : T(1); };
    const T A = keep(ar), B = keep(ai), C = keep(br), D = keep(bi);
    return {combine<!conj>(mul(C, A), mul(B, D)), combine<conj>(mul(B, C), mul(A, D))};
}

// The directions times +inf: a bracket that is zero gives the default NaN.
template <bool conj, class T>
[[gnu::always_inline]] inline Parts<T> scaled(T A, T B, T C, T D) {
    const T infinity = infinity_of(T{});
    return {mul(combine<!conj>(mul(C, A), mul(B, D)), infinity), mul(combine<conj>(mul(C, B), mul(A, D)), infinity)};
}

// The product of operands of which some part is infinite or NaN.
template <bool conj, class T>
inline Parts<T> nonfinite(T ar, T ai, T br, T bi) {
    const bool a_zero = ar == T(0) && ai == T(0), b_zero = br == T(0) && bi == T(0);
    const bool some_nan = is_nan(ar) || is_nan(ai) || is_nan(br) || is_nan(bi);
    const bool a_inf = is_inf(ar) || is_inf(ai), b_inf = is_inf(br) || is_inf(bi);
    if (a_zero || b_zero) {
        if (some_nan) return nan_rule<conj>(ar, ai, br, bi);
        // Each part holds a zero times an infinity: the default NaN.
        const auto unit = [](T x) { return is_finite(x) && x != T(0) ? with_sign_of(T(1), x) : x; };
        return formula<conj>(unit(ar), unit(ai), unit(br), unit(bi));
    }
    if (a_inf && b_inf) return scaled<conj>(box(ar), box(ai), box(br), box(bi));
    if (a_inf && is_finite(br) && is_finite(bi)) return scaled<conj>(box(ar), box(ai), br, bi);
    if (a_inf) return nan_rule<conj>(ar, ai, br, bi);
    if (b_inf && (is_nan(ar) || is_nan(ai))) return nan_rule<conj>(ar, ai, br, bi);
    if (b_inf) return scaled<conj>(ar, ai, box(br), box(bi));
    return nan_rule<conj>(ar, ai, br, bi);
}

// ---- overflow, found by magnitude ------------------------------------------------------------------------
//
// A result overflows as round-to-nearest has it when its exact value reaches halfway from the largest
// finite number to the next power of two (the tie goes to the even power, an infinity). A direction that
// rounds it to the largest finite number does not make it less of an overflow, so these tests look at
// magnitudes or at the part as round-to-nearest gives it, never for the infinities of the caller's
// direction.

// Lanes that overflow a float or are NaN: the lanes of finite operands whose part overflows, and those
// that an infinite or NaN operand part reaches.
[[gnu::always_inline]] inline unsigned beyond_float(f64x4 v) {
    return lane_bits(compare<Cmp::nlt_uq>(abs(v), splat<f64x4>(float_overflow)));
}

// A double part of one operation: computed again to nearest, where it overflows exactly when it is an
// infinity, so that the decision is that of round-to-nearest to the last bit.
template <class Op>
[[gnu::always_inline]] inline bool overflows_to_nearest(Op op, double x, double y) {
    return is_inf(rounded_to_nearest(op, x, y));
}
[[gnu::always_inline]] inline bool product_overflows(double x, double y) {
    return overflows_to_nearest([](double u, double v) { return pinned_mul(u, v); }, x, y);
}
[[gnu::always_inline]] inline bool quotient_overflows(double x, double y) {
    return overflows_to_nearest([](double u, double v) { return u / v; }, x, y);
}

// ---- error-free double operations, in the orders of the double products and quotients --------------------

// x with its bits and-ed with m, for doubles and for vectors of them.
[[gnu::always_inline]] inline double masked(double x, std::uint64_t m) {
    return std::bit_cast<double>(bits_of(x) & m);
}
[[gnu::always_inline]] inline f64x4 masked(f64x4 x, std::uint64_t m) {
    return band(x, splat<f64x4>(f64(m)));
}

inline constexpr std::uint64_t split_mask = 0xFFFFFFFFF8000000;  // sign, exponent, 25 fraction bits

// x = h + m + l with h and m of at most 26 significant bits and l of at most one: every product of two
// pieces is exact.
template <class T>
struct Split3 {
    T h, m, l;
};
template <class T>
[[gnu::always_inline]] inline Split3<T> split3(T x) {
    const T h = masked(x, split_mask);
    const T r = x - h;
    const T m = masked(r, split_mask);
    return {h, m, r - m};
}

// E with P + E = x y exactly, P = x y rounded, while no partial product overflows or underflows.
template <class T>
[[gnu::always_inline]] inline T product_error(const Split3<T>& x, const Split3<T>& y, T P) {
    T E = x.h * y.h - P;
    E = E + x.h * y.m;
    E = E + x.m * y.h;
    E = E + x.h * y.l;
    E = E + x.m * y.m;
    E = E + x.l * y.h;
    E = E + x.m * y.l;
    E = E + x.l * y.m;
    return E + x.l * y.l;
}

template <class T>
struct Pair {
    T hi, lo;
};
// s + e = x + y exactly (round to nearest); the difference form computes x - y. In a directed rounding
// the error of a sum need not be a double (1 + 2^-298 rounded up leaves 2^-298 - 2^-52) and s is not the
// nearest sum: where a part's accuracy depends on them, they run under to_nearest.
template <class T>
[[gnu::always_inline]] inline Pair<T> two_sum(T x, T y) {
    const T s = x + y;
    const T d = x - s;
    return {s, (y + d) + (x - (s + d))};
}
template <class T>
[[gnu::always_inline]] inline Pair<T> two_difference(T x, T y) {
    const T s = x - y;
    const T d = x - s;
    return {s, (d - y) + (x - (s + d))};
}

// (P + E) + sigma (Q + F) as U + L, without adding them: sigma = -1 when `minus`.
template <bool minus, class T>
[[gnu::always_inline]] inline Pair<T> combine_parts(T P, T E, T Q, T F) {
    const auto [S, eS] = minus ? two_difference(P, Q) : two_sum(P, Q);
    const auto [T1, eT] = minus ? two_difference(E, F) : two_sum(E, F);
    const T U = S + T1;
    return {U, ((S - U) + T1) + (eS + eT)};
}

// x y -+ z w from the exact products, as U + L.
template <bool minus, class T>
[[gnu::always_inline]] inline Pair<T> exact_combination(T x, T y, T z, T w) {
    const auto xs = split3(x), ys = split3(y), zs = split3(z), ws = split3(w);
    const T P = x * y, Q = z * w;
    return combine_parts<minus>(P, product_error(xs, ys, P), Q, product_error(zs, ws, Q));
}

}  // namespace zeq::complex_mul
