// Vector types and the operations that kernels compose formulas from.
//
// GCC's vector extensions give `+ - * /` and scalar broadcasts on the floating types, so formulas read as
// formulas. AVX has no 256-bit integer arithmetic: integer work on 256-bit values goes through explicit
// 128-bit halves here, and the bitwise operations on floating vectors use the floating-domain instructions.
// Every raw intrinsic of the library lives in this folder.
#pragma once

#include <immintrin.h>

#include <bit>
#include <cstdint>
#include <type_traits>

namespace zeq {

using f32x4 = float __attribute__((vector_size(16)));
using f64x2 = double __attribute__((vector_size(16)));
using i32x4 = std::int32_t __attribute__((vector_size(16)));
using u32x4 = std::uint32_t __attribute__((vector_size(16)));
using i64x2 = std::int64_t __attribute__((vector_size(16)));
using u64x2 = std::uint64_t __attribute__((vector_size(16)));
using f32x8 = float __attribute__((vector_size(32)));
using f64x4 = double __attribute__((vector_size(32)));
// 256-bit integer vectors carry bits between floating operations; their arithmetic goes through halves.
using i32x8 = std::int32_t __attribute__((vector_size(32)));
using i64x4 = std::int64_t __attribute__((vector_size(32)));

// ---- constants -------------------------------------------------------------------------------------------

// A double or float from its bit pattern: constants are written as patterns, their meaning beside them.
constexpr double f64(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}
constexpr float f32(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}
constexpr std::uint64_t bits_of(double x) {
    return std::bit_cast<std::uint64_t>(x);
}
constexpr std::uint32_t bits_of(float x) {
    return std::bit_cast<std::uint32_t>(x);
}
// The exponent field all ones: an infinity or a NaN.
[[gnu::always_inline]] constexpr bool is_inf_or_nan(double x) {
    return (bits_of(x) & 0x7FF0000000000000) == 0x7FF0000000000000;
}
[[gnu::always_inline]] constexpr bool is_inf_or_nan(float x) {
    return (bits_of(x) & 0x7F800000) == 0x7F800000;
}

// ---- element type and lane count of a vector -------------------------------------------------------------

template <class V>
using element_of = std::remove_cvref_t<decltype(V{}[0])>;
template <class V>
inline constexpr int lanes_of = int(sizeof(V) / sizeof(element_of<V>));
template <class V>
inline constexpr bool is_wide = sizeof(V) == 32;

// The integer vector of a floating vector's width, as comparisons return it.
template <class V>
using mask_of = std::conditional_t<sizeof(element_of<V>) == 4, std::conditional_t<is_wide<V>, i32x8, i32x4>,
                                   std::conditional_t<is_wide<V>, i64x4, i64x2>>;

// Every lane x. (Not V{} + x: under -frounding-math that adds at run time, and 0 + -0 is +0.)
template <class V>
[[gnu::always_inline]] inline V splat(element_of<V> x) {
    V v;
#pragma GCC unroll 8
    for (int i = 0; i < lanes_of<V>; ++i) v[i] = x;
    return v;
}

// Every lane holding the bit pattern `b` (masks, sign bits, patterns that are NaNs or subnormals as
// numbers): built in the integer domain, so that nothing rounds, quiets or flushes it.
template <class V>
[[gnu::always_inline]] inline V splat_bits(std::uint64_t b) {
    using M = mask_of<V>;
    return (V)(M{} + element_of<M>(b));
}

// Reinterprets the bits of one vector as another of the same size.
template <class To, class From>
[[gnu::always_inline]] inline To as(From v) {
    static_assert(sizeof(To) == sizeof(From));
    return (To)v;
}

// ---- loads and stores (no alignment needed) --------------------------------------------------------------

template <class V>
[[gnu::always_inline]] inline V load(const element_of<V>* p) {
    V v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

template <class V>
[[gnu::always_inline]] inline void store(element_of<V>* p, V v) {
    __builtin_memcpy(p, &v, sizeof v);
}

// One element of any type from an address that need not be aligned even to its size.
template <class T>
[[gnu::always_inline]] inline T read(const T* p) {
    T v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}
template <class T>
[[gnu::always_inline]] inline void write(T* p, T v) {
    __builtin_memcpy(p, &v, sizeof v);
}

// Lane-mask rows: row n has its first n lanes all ones. Masked loads and stores touch only those lanes.
struct LaneMasks {
    alignas(32) std::int32_t w32[9][8];
    alignas(32) std::int64_t w64[5][4];
};
extern const LaneMasks bm;

// The first n lanes all ones, the others zero: row n of the lane-mask table of the vector's element width.
template <class V>
[[gnu::always_inline]] inline V lane_mask(int n) {
    static_assert(is_wide<V>);
    if constexpr (sizeof(element_of<V>) == 4) {
        return (V)_mm256_load_si256((const __m256i*)bm.w32[n]);
    } else {
        return (V)_mm256_load_si256((const __m256i*)bm.w64[n]);
    }
}

// Reads the lanes that `mask` selects and nothing else; the other lanes are zero.
template <class V>
[[gnu::always_inline]] inline V masked_load(const element_of<V>* p, V mask) {
    if constexpr (sizeof(element_of<V>) == 4) {
        return (V)_mm256_maskload_ps(p, _mm256_castps_si256((__m256)mask));
    } else {
        return (V)_mm256_maskload_pd(p, _mm256_castpd_si256((__m256d)mask));
    }
}

template <class V>
[[gnu::always_inline]] inline void masked_store(element_of<V>* p, V mask, V v) {
    if constexpr (sizeof(element_of<V>) == 4) {
        _mm256_maskstore_ps(p, _mm256_castps_si256((__m256)mask), (__m256)v);
    } else {
        _mm256_maskstore_pd(p, _mm256_castpd_si256((__m256d)mask), (__m256d)v);
    }
}

// ---- halves of 256-bit vectors ---------------------------------------------------------------------------

template <class V>
using half_of = std::conditional_t<sizeof(element_of<V>) == 4, f32x4, f64x2>;

[[gnu::always_inline]] inline f64x2 lo(f64x4 v) {
    return (f64x2)_mm256_castpd256_pd128((__m256d)v);
}
[[gnu::always_inline]] inline f64x2 hi(f64x4 v) {
    return (f64x2)_mm256_extractf128_pd((__m256d)v, 1);
}
[[gnu::always_inline]] inline f32x4 lo(f32x8 v) {
    return (f32x4)_mm256_castps256_ps128((__m256)v);
}
[[gnu::always_inline]] inline f32x4 hi(f32x8 v) {
    return (f32x4)_mm256_extractf128_ps((__m256)v, 1);
}
[[gnu::always_inline]] inline f64x4 join(f64x2 l, f64x2 h) {
    return (f64x4)_mm256_insertf128_pd(_mm256_castpd128_pd256((__m128d)l), (__m128d)h, 1);
}
[[gnu::always_inline]] inline f32x8 join(f32x4 l, f32x4 h) {
    return (f32x8)_mm256_insertf128_ps(_mm256_castps128_ps256((__m128)l), (__m128)h, 1);
}
// Integer views of the halves of a 256-bit value.
template <class I, class V>
[[gnu::always_inline]] inline I lo_as(V v) {
    return as<I>(lo(v));
}
template <class I, class V>
[[gnu::always_inline]] inline I hi_as(V v) {
    return as<I>(hi(v));
}
template <class V, class I>
[[gnu::always_inline]] inline V join_as(I l, I h) {
    return join(as<half_of<V>>(l), as<half_of<V>>(h));
}

// Two vectors interleaved into pairs: {a0 b0 a1 b1 ...} in the first result, the upper halves' in the second.
template <class V>
struct Interleaved {
    V first, second;
};
[[gnu::always_inline]] inline Interleaved<f32x8> interleave(f32x8 a, f32x8 b) {
    const __m256 l = _mm256_unpacklo_ps((__m256)a, (__m256)b), h = _mm256_unpackhi_ps((__m256)a, (__m256)b);
    return {(f32x8)_mm256_permute2f128_ps(l, h, 0x20), (f32x8)_mm256_permute2f128_ps(l, h, 0x31)};
}
[[gnu::always_inline]] inline Interleaved<f64x4> interleave(f64x4 a, f64x4 b) {
    const __m256d l = _mm256_unpacklo_pd((__m256d)a, (__m256d)b), h = _mm256_unpackhi_pd((__m256d)a, (__m256d)b);
    return {(f64x4)_mm256_permute2f128_pd(l, h, 0x20), (f64x4)_mm256_permute2f128_pd(l, h, 0x31)};
}

// ---- bitwise operations on floating vectors --------------------------------------------------------------

// The floating types take the floating-domain instructions. On integer lanes GCC 12 without AVX2 builds
// every constant of 64-bit lanes in a general register and broadcasts it through the stack, inside loops
// too; as a floating constant it is one broadcast from memory. Integer vectors take the operators.
enum class Bitwise { and_, or_, xor_, andnot };

template <Bitwise op, class V>
[[gnu::always_inline]] inline V bitwise(V a, V b) {
    if constexpr (std::is_same_v<V, f64x4>) {
        const __m256d x = (__m256d)a, y = (__m256d)b;
        if constexpr (op == Bitwise::and_) return (V)_mm256_and_pd(x, y);
        if constexpr (op == Bitwise::or_) return (V)_mm256_or_pd(x, y);
        if constexpr (op == Bitwise::xor_) return (V)_mm256_xor_pd(x, y);
        if constexpr (op == Bitwise::andnot) return (V)_mm256_andnot_pd(y, x);
    } else if constexpr (std::is_same_v<V, f32x8>) {
        const __m256 x = (__m256)a, y = (__m256)b;
        if constexpr (op == Bitwise::and_) return (V)_mm256_and_ps(x, y);
        if constexpr (op == Bitwise::or_) return (V)_mm256_or_ps(x, y);
        if constexpr (op == Bitwise::xor_) return (V)_mm256_xor_ps(x, y);
        if constexpr (op == Bitwise::andnot) return (V)_mm256_andnot_ps(y, x);
    } else if constexpr (std::is_same_v<V, f64x2>) {
        const __m128d x = (__m128d)a, y = (__m128d)b;
        if constexpr (op == Bitwise::and_) return (V)_mm_and_pd(x, y);
        if constexpr (op == Bitwise::or_) return (V)_mm_or_pd(x, y);
        if constexpr (op == Bitwise::xor_) return (V)_mm_xor_pd(x, y);
        if constexpr (op == Bitwise::andnot) return (V)_mm_andnot_pd(y, x);
    } else if constexpr (std::is_same_v<V, f32x4>) {
        const __m128 x = (__m128)a, y = (__m128)b;
        if constexpr (op == Bitwise::and_) return (V)_mm_and_ps(x, y);
        if constexpr (op == Bitwise::or_) return (V)_mm_or_ps(x, y);
        if constexpr (op == Bitwise::xor_) return (V)_mm_xor_ps(x, y);
        if constexpr (op == Bitwise::andnot) return (V)_mm_andnot_ps(y, x);
    } else {
        using M = mask_of<V>;
        if constexpr (op == Bitwise::and_) return as<V>(as<M>(a) & as<M>(b));
        if constexpr (op == Bitwise::or_) return as<V>(as<M>(a) | as<M>(b));
        if constexpr (op == Bitwise::xor_) return as<V>(as<M>(a) ^ as<M>(b));
        if constexpr (op == Bitwise::andnot) return as<V>(as<M>(a) & ~as<M>(b));
    }
}

template <class V>
[[gnu::always_inline]] inline V band(V a, V b) {
    return bitwise<Bitwise::and_>(a, b);
}
template <class V>
[[gnu::always_inline]] inline V bor(V a, V b) {
    return bitwise<Bitwise::or_>(a, b);
}
template <class V>
[[gnu::always_inline]] inline V bxor(V a, V b) {
    return bitwise<Bitwise::xor_>(a, b);
}
// a AND NOT b
template <class V>
[[gnu::always_inline]] inline V bandnot(V a, V b) {
    return bitwise<Bitwise::andnot>(a, b);
}

template <class V>
[[gnu::always_inline]] inline V abs(V x) {
    constexpr auto magnitude = sizeof(element_of<V>) == 4 ? 0x7FFFFFFFULL : 0x7FFFFFFFFFFFFFFFULL;
    return band(x, splat_bits<V>(magnitude));
}

// The sign bit of each lane alone.
template <class V>
[[gnu::always_inline]] inline V sign_of(V x) {
    return bxor(x, abs(x));
}
// y, whose sign bit is clear, with the sign of x.
template <class V>
[[gnu::always_inline]] inline V with_sign_of(V y, V x) {
    return bor(y, band(x, splat_bits<V>(sizeof(element_of<V>) == 8 ? 0x8000000000000000 : 0x80000000)));
}
// The magnitude of y with the sign of x, whatever sign y had: a sign put on by replacement. (A zero made by
// x - x or p + r is -0 when rounding down, so a sign ORed onto it can be wrong.)
template <class V>
[[gnu::always_inline]] inline V copy_sign(V y, V x) {
    return with_sign_of(abs(y), x);
}

// ---- comparisons: masks with all lanes ones or zeros, in the type of the operands ------------------------

// The predicate is explicit so that the treatment of NaN is visible at the call: O = ordered (false for
// NaN), U = unordered (true for NaN); all are quiet.
enum class Cmp : int {
    eq_oq = _CMP_EQ_OQ,
    lt_oq = _CMP_LT_OQ,
    le_oq = _CMP_LE_OQ,
    gt_oq = _CMP_GT_OQ,
    ge_oq = _CMP_GE_OQ,
    neq_uq = _CMP_NEQ_UQ,
    nlt_uq = _CMP_NLT_UQ,
    nle_uq = _CMP_NLE_UQ,
    ngt_uq = _CMP_NGT_UQ,
    nge_uq = _CMP_NGE_UQ,
    unord_q = _CMP_UNORD_Q,
    ord_q = _CMP_ORD_Q,
};

template <Cmp P, class V>
[[gnu::always_inline]] inline V compare(V a, V b) {
    constexpr int p = int(P);
    if constexpr (std::is_same_v<V, f64x4>) return (V)_mm256_cmp_pd((__m256d)a, (__m256d)b, p);
    if constexpr (std::is_same_v<V, f32x8>) return (V)_mm256_cmp_ps((__m256)a, (__m256)b, p);
    if constexpr (std::is_same_v<V, f64x2>) return (V)_mm_cmp_pd((__m128d)a, (__m128d)b, p);
    if constexpr (std::is_same_v<V, f32x4>) return (V)_mm_cmp_ps((__m128)a, (__m128)b, p);
}

// One bit per lane from the sign bits, lane 0 in bit 0.
template <class V>
[[gnu::always_inline]] inline unsigned lane_bits(V m) {
    if constexpr (std::is_same_v<V, f64x4>)
        return unsigned(_mm256_movemask_pd((__m256d)m));
    else if constexpr (std::is_same_v<V, f32x8>)
        return unsigned(_mm256_movemask_ps((__m256)m));
    else if constexpr (std::is_same_v<V, f64x2>)
        return unsigned(_mm_movemask_pd((__m128d)m));
    else if constexpr (std::is_same_v<V, f32x4>)
        return unsigned(_mm_movemask_ps((__m128)m));
    else if constexpr (sizeof(V) == 16 && sizeof(V{}[0]) == 4)
        return unsigned(_mm_movemask_ps((__m128)m));
    else if constexpr (sizeof(V) == 16 && sizeof(V{}[0]) == 8)
        return unsigned(_mm_movemask_pd((__m128d)m));
    else if constexpr (sizeof(V{}[0]) == 4)
        return unsigned(_mm256_movemask_ps((__m256)m));
    else
        return unsigned(_mm256_movemask_pd((__m256d)m));
}

// Lanes of b where the mask is set, of a elsewhere (the mask's sign bits decide).
template <class V, class M>
[[gnu::always_inline]] inline V select(M mask, V b, V a) {
    static_assert(sizeof(M) == sizeof(V));
    // The 256-bit blends as instructions: GCC 12 folds the intrinsics into a conditional on the mask's sign,
    // which AVX cannot compare in 256 bits, and expands it lane by lane with branches.
    if constexpr (std::is_same_v<V, f64x4>) {
        V r;
        asm("vblendvpd %3, %2, %1, %0" : "=x"(r) : "x"(a), "x"(b), "x"(mask));
        return r;
    } else if constexpr (std::is_same_v<V, f32x8>) {
        V r;
        asm("vblendvps %3, %2, %1, %0" : "=x"(r) : "x"(a), "x"(b), "x"(mask));
        return r;
    } else if constexpr (std::is_same_v<V, f64x2>)
        return (V)_mm_blendv_pd((__m128d)a, (__m128d)b, (__m128d)mask);
    else if constexpr (std::is_same_v<V, f32x4>)
        return (V)_mm_blendv_ps((__m128)a, (__m128)b, (__m128)mask);
    else
        return (V)_mm_blendv_ps((__m128)a, (__m128)b, (__m128)mask);
}

// y, with a zero made +0: for functions whose zero is +0 (ln 1), where the zero is a sum of exact zeros
// that rounding down makes -0. Clearing every bit of a zero lane leaves +0.
template <class V>
[[gnu::always_inline]] inline V plus_zero(V y) {
    return bandnot(y, compare<Cmp::eq_oq>(y, V{}));
}

// ---- 32-bit words of 64-bit lanes ------------------------------------------------------------------------

// The high 32 bits of each double, lane order kept.
[[gnu::always_inline]] inline i32x4 high_words(f64x4 x) {
    const __m256 v = (__m256)x;
    return (i32x4)_mm_shuffle_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1), 0xDD);
}
[[gnu::always_inline]] inline i32x4 low_words(f64x4 x) {
    const __m256 v = (__m256)x;
    return (i32x4)_mm_shuffle_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1), 0x88);
}
[[gnu::always_inline]] inline i32x4 high_words(f64x2 a, f64x2 b) {
    return (i32x4)_mm_shuffle_ps((__m128)a, (__m128)b, 0xDD);
}

// Flags the lanes whose high word, as a signed integer, is above the limit after masking with `mask`.
template <class V>
[[gnu::always_inline]] inline unsigned high_word_above(V x, std::int32_t limit, std::int32_t mask = 0x7FFFFFFF) {
    // On magnitudes with a limit in the normal range the integer test is a floating comparison, true for
    // NaN: |x| > the float of that pattern, or |x| >= the double whose high word is one above it. The two
    // agree on every pattern, under denormals-are-zero too, and the comparison needs no integer halves.
    if constexpr (is_wide<V>) {
        if (mask == 0x7FFFFFFF) {
            if constexpr (sizeof(element_of<V>) == 4) {
                if (limit >= 0x00800000 && limit < 0x7F800000)
                    return lane_bits(compare<Cmp::nle_uq>(abs(x), splat<V>(f32(std::uint32_t(limit)))));
            } else {
                if (limit >= 0x000FFFFF && limit < 0x7FF00000)
                    return lane_bits(compare<Cmp::nlt_uq>(abs(x), splat<V>(f64(std::uint64_t(limit + 1) << 32))));
            }
        }
    }
    if constexpr (std::is_same_v<V, f64x4>) {
        return lane_bits((high_words(x) & mask) > limit);
    } else if constexpr (std::is_same_v<V, f32x8>) {
        const i32x4 l = (lo_as<i32x4>(x) & mask) > limit;
        const i32x4 h = (hi_as<i32x4>(x) & mask) > limit;
        return lane_bits(l) | lane_bits(h) << 4;
    } else if constexpr (std::is_same_v<V, f64x2>) {
        return lane_bits((high_words(x, x) & mask) > limit) & 3u;
    } else {
        return lane_bits((as<i32x4>(x) & mask) > limit);
    }
}

// ---- integer operations on 256-bit values, by halves -----------------------------------------------------

// A 64-bit integer operation on the bit patterns of one or two double vectors, applied half by half.
template <class F>
[[gnu::always_inline]] inline f64x4 on_halves(f64x4 x, F f) {
    return join_as<f64x4>(f(lo_as<u64x2>(x)), f(hi_as<u64x2>(x)));
}
template <class F>
[[gnu::always_inline]] inline f64x4 on_halves(f64x4 x, f64x4 y, F f) {
    return join_as<f64x4>(f(lo_as<u64x2>(x), lo_as<u64x2>(y)), f(hi_as<u64x2>(x), hi_as<u64x2>(y)));
}

// Adds 64-bit integers to the bit patterns of doubles (scaling by powers of two through the exponent field).
// The sums wrap: they are taken on unsigned lanes.
[[gnu::always_inline]] inline f64x4 add_bits(f64x4 x, u64x2 l, u64x2 h) {
    return join_as<f64x4>(lo_as<u64x2>(x) + l, hi_as<u64x2>(x) + h);
}
[[gnu::always_inline]] inline f32x8 add_bits(f32x8 x, u32x4 l, u32x4 h) {
    return join_as<f32x8>(lo_as<u32x4>(x) + l, hi_as<u32x4>(x) + h);
}

// y 2^floor(n / 2^b), where s = n + 1.5 x 2^52 holds the integer n in its low bits: the bits of s above
// the low b, moved up to the exponent field, are added to y's bit pattern (wrapping, so a negative quotient
// lowers the exponent).
template <int b>
[[gnu::always_inline]] inline f64x4 add_exponent(f64x4 y, f64x4 s) {
    constexpr std::uint64_t above = ~((std::uint64_t{1} << b) - 1);
    return add_bits(y, (lo_as<u64x2>(s) & above) << (52 - b), (hi_as<u64x2>(s) & above) << (52 - b));
}

// The float whose bit pattern is each 32-bit lane of (bits of x + add) << shift, masked: powers of two
// built from integers that a shifter sum holds in its low bits.
[[gnu::always_inline]] inline f32x8 shifted_bits(f32x8 x, std::uint32_t add, int shift, std::uint32_t mask = ~0u) {
    return join_as<f32x8>(((lo_as<u32x4>(x) + add) << shift) & mask, ((hi_as<u32x4>(x) + add) << shift) & mask);
}

// The low `n` bits of each lane's bit pattern, as 32-bit indices (of doubles: one index per lane).
template <int n>
[[gnu::always_inline]] inline i32x4 low_bits(f64x4 x) {
    return low_words(x) & ((1 << n) - 1);
}
template <int n>
[[gnu::always_inline]] inline i32x4 low_bits(f64x2 x) {
    return as<i32x4>(x) & (i32x4{(1 << n) - 1, 0, (1 << n) - 1, 0});
}

// ---- rounding --------------------------------------------------------------------------------------------

// To the nearest integral value, ties to even, whatever the caller's rounding direction; raises no inexact.
template <class V>
[[gnu::always_inline]] inline V round_nearest(V x) {
    constexpr int mode = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
    if constexpr (std::is_same_v<V, f64x4>) return (V)_mm256_round_pd((__m256d)x, mode);
    if constexpr (std::is_same_v<V, f32x8>) return (V)_mm256_round_ps((__m256)x, mode);
    if constexpr (std::is_same_v<V, f64x2>) return (V)_mm_round_pd((__m128d)x, mode);
    if constexpr (std::is_same_v<V, f32x4>) return (V)_mm_round_ps((__m128)x, mode);
}

// The same of one double or float.
[[gnu::always_inline]] inline double round_nearest(double x) {
    return _mm_cvtsd_f64(_mm_round_sd(_mm_setzero_pd(), _mm_set_sd(x), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
}
[[gnu::always_inline]] inline float round_nearest(float x) {
    return _mm_cvtss_f32(_mm_round_ss(_mm_setzero_ps(), _mm_set_ss(x), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
}

// t + shifter as round-to-nearest gives it, in every rounding direction. A shifter 1.5 x 2^m (or its
// negation) rounds t to a multiple of its ulp u = 2^(m - 52) (2^(m - 23) of a float) and leaves t/u in the
// low bits of the sum: here t/u is rounded to the nearest integer explicitly (ties to even, as the sum's
// last bit is) and the sum with the shifter is then exact. Bit for bit the sum in round-to-nearest while
// |t| < 2^(m - 1); scaling by u is exact for the shifters the kernels use.
template <class V, class E>
[[gnu::always_inline]] inline V shifted_nearest_of(V t, E shifter) {
    if constexpr (sizeof(E) == 8) {
        const std::uint64_t e = bits_of(shifter) & 0x7FF0000000000000;
        const E u = f64(e - (std::uint64_t(52) << 52)),
                inverse_u = f64((std::uint64_t(2046) << 52) - e + (std::uint64_t(52) << 52));
        if (u == 1) return round_nearest(t) + shifter;
        return round_nearest(t * inverse_u) * u + shifter;
    } else {
        const std::uint32_t e = bits_of(shifter) & 0x7F800000;
        const E u = f32(e - (23u << 23)), inverse_u = f32((254u << 23) - e + (23u << 23));
        if (u == 1) return round_nearest(t) + shifter;
        return round_nearest(t * inverse_u) * u + shifter;
    }
}
template <class V>
[[gnu::always_inline]] inline V shifted_nearest(V t, element_of<V> shifter) {
    return shifted_nearest_of(t, shifter);
}
// The same of one double or float.
[[gnu::always_inline]] inline double shifted_nearest(double t, double shifter) {
    return shifted_nearest_of(t, shifter);
}
[[gnu::always_inline]] inline float shifted_nearest(float t, float shifter) {
    return shifted_nearest_of(t, shifter);
}

// ---- estimates and conversions ---------------------------------------------------------------------------

// The processor's reciprocal estimate (relative error at most 1.5 x 2^-12; it differs between processors).
[[gnu::always_inline]] inline f32x4 approx_reciprocal(f32x4 x) {
    return (f32x4)_mm_rcp_ps((__m128)x);
}
[[gnu::always_inline]] inline f32x8 approx_reciprocal(f32x8 x) {
    return (f32x8)_mm256_rcp_ps((__m256)x);
}

// Doubles rounded to floats in the caller's rounding mode (of two doubles: the low two lanes, the others
// zero), and floats widened exactly (of four floats to two doubles: the low two).
[[gnu::always_inline]] inline f32x4 narrow(f64x4 x) {
    return (f32x4)_mm256_cvtpd_ps((__m256d)x);
}
[[gnu::always_inline]] inline f32x4 narrow(f64x2 x) {
    return (f32x4)_mm_cvtpd_ps((__m128d)x);
}
[[gnu::always_inline]] inline f64x4 widen(f32x4 x) {
    return (f64x4)_mm256_cvtps_pd((__m128)x);
}
[[gnu::always_inline]] inline f64x2 widen_low(f32x4 x) {
    return (f64x2)_mm_cvtps_pd((__m128)x);
}

// 32-bit integers as floating values: four to doubles, two (the low lanes) to doubles, eight or four to
// floats (rounded in the caller's mode beyond 2^24).
[[gnu::always_inline]] inline f64x4 to_f64x4(i32x4 i) {
    return (f64x4)_mm256_cvtepi32_pd((__m128i)i);
}
[[gnu::always_inline]] inline f64x2 to_f64x2(i32x4 i) {
    return (f64x2)_mm_cvtepi32_pd((__m128i)i);
}
[[gnu::always_inline]] inline f32x8 to_f32x8(i32x8 i) {
    return (f32x8)_mm256_cvtepi32_ps((__m256i)i);
}
[[gnu::always_inline]] inline f32x4 to_f32x4(i32x4 i) {
    return (f32x4)_mm_cvtepi32_ps((__m128i)i);
}

// ---- minimum and maximum ---------------------------------------------------------------------------------

// The instructions' rule, not std::min's: where either operand is a NaN, or both are zeros, the result is
// the second operand.
template <class V>
[[gnu::always_inline]] inline V minimum(V a, V b) {
    if constexpr (std::is_same_v<V, f64x4>) return (V)_mm256_min_pd((__m256d)a, (__m256d)b);
    if constexpr (std::is_same_v<V, f32x8>) return (V)_mm256_min_ps((__m256)a, (__m256)b);
    if constexpr (std::is_same_v<V, f64x2>) return (V)_mm_min_pd((__m128d)a, (__m128d)b);
    if constexpr (std::is_same_v<V, f32x4>) return (V)_mm_min_ps((__m128)a, (__m128)b);
}
template <class V>
[[gnu::always_inline]] inline V maximum(V a, V b) {
    if constexpr (std::is_same_v<V, f64x4>) return (V)_mm256_max_pd((__m256d)a, (__m256d)b);
    if constexpr (std::is_same_v<V, f32x8>) return (V)_mm256_max_ps((__m256)a, (__m256)b);
    if constexpr (std::is_same_v<V, f64x2>) return (V)_mm_max_pd((__m128d)a, (__m128d)b);
    if constexpr (std::is_same_v<V, f32x4>) return (V)_mm_max_ps((__m128)a, (__m128)b);
}

// Rounding to an integral value with an immediate: bits 1-0 the direction (0 nearest even, 1 down, 2 up,
// 3 toward zero) unless bit 2 selects the caller's direction; bit 3 suppresses the inexact signal.
template <int mode, class V>
[[gnu::always_inline]] inline V round_to(V x) {
    if constexpr (std::is_same_v<V, f64x4>) return (V)_mm256_round_pd((__m256d)x, mode);
    if constexpr (std::is_same_v<V, f32x8>) return (V)_mm256_round_ps((__m256)x, mode);
    if constexpr (std::is_same_v<V, f64x2>) return (V)_mm_round_pd((__m128d)x, mode);
    if constexpr (std::is_same_v<V, f32x4>) return (V)_mm_round_ps((__m128)x, mode);
}

// ---- approximations of the processor -------------------------------------------------------------------

// The reciprocal estimate of one float. Zeros and subnormals give infinities, infinities zeros; results below
// the normal range flush.
[[gnu::always_inline]] inline float approx_reciprocal(float x) {
    return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(x)));
}

// ---- operations with a pinned operand order ---------------------------------------------------------------

// a + b and a x b with a as the instruction's first operand, so that of two NaNs a's survives; the
// compiler would otherwise be free to commute them.
template <class V>
[[gnu::always_inline]] inline V pinned_add(V a, V b) {
    V r;
    if constexpr (std::is_same_v<V, float>)
        asm("vaddss %2, %1, %0" : "=x"(r) : "x"(a), "xm"(b));
    else if constexpr (std::is_same_v<V, double>)
        asm("vaddsd %2, %1, %0" : "=x"(r) : "x"(a), "xm"(b));
    else if constexpr (std::is_same_v<element_of<V>, float>)
        asm("vaddps %2, %1, %0" : "=x"(r) : "x"(a), "xm"(b));
    else
        asm("vaddpd %2, %1, %0" : "=x"(r) : "x"(a), "xm"(b));
    return r;
}
template <class V>
[[gnu::always_inline]] inline V pinned_mul(V a, V b) {
    V r;
    if constexpr (std::is_same_v<V, float>)
        asm("vmulss %2, %1, %0" : "=x"(r) : "x"(a), "xm"(b));
    else if constexpr (std::is_same_v<V, double>)
        asm("vmulsd %2, %1, %0" : "=x"(r) : "x"(a), "xm"(b));
    else if constexpr (std::is_same_v<element_of<V>, float>)
        asm("vmulps %2, %1, %0" : "=x"(r) : "x"(a), "xm"(b));
    else
        asm("vmulpd %2, %1, %0" : "=x"(r) : "x"(a), "xm"(b));
    return r;
}

// ---- complex elements: interleaved parts and planes -----------------------------------------------------

// Two vectors of interleaved parts (re0 im0 re1 im1 ...) into a plane of real parts and a plane of imaginary
// parts, element order kept, and back. Bits pass unchanged.
[[gnu::always_inline]] inline void deinterleave(f32x8 v0, f32x8 v1, f32x8& re, f32x8& im) {
    const __m256 t0 = _mm256_permute2f128_ps((__m256)v0, (__m256)v1, 0x20);  // r0 i0 r1 i1 | r4 i4 r5 i5
    const __m256 t1 = _mm256_permute2f128_ps((__m256)v0, (__m256)v1, 0x31);  // r2 i2 r3 i3 | r6 i6 r7 i7
    re = (f32x8)_mm256_shuffle_ps(t0, t1, 0x88);
    im = (f32x8)_mm256_shuffle_ps(t0, t1, 0xDD);
}
[[gnu::always_inline]] inline void interleave(f32x8 re, f32x8 im, f32x8& v0, f32x8& v1) {
    const __m256 l = _mm256_unpacklo_ps((__m256)re, (__m256)im);  // r0 i0 r1 i1 | r4 i4 r5 i5
    const __m256 h = _mm256_unpackhi_ps((__m256)re, (__m256)im);  // r2 i2 r3 i3 | r6 i6 r7 i7
    v0 = (f32x8)_mm256_permute2f128_ps(l, h, 0x20);
    v1 = (f32x8)_mm256_permute2f128_ps(l, h, 0x31);
}
[[gnu::always_inline]] inline void deinterleave(f64x4 v0, f64x4 v1, f64x4& re, f64x4& im) {
    const __m256d t0 = _mm256_permute2f128_pd((__m256d)v0, (__m256d)v1, 0x20);  // r0 i0 r2 i2
    const __m256d t1 = _mm256_permute2f128_pd((__m256d)v0, (__m256d)v1, 0x31);  // r1 i1 r3 i3
    re = (f64x4)_mm256_unpacklo_pd(t0, t1);
    im = (f64x4)_mm256_unpackhi_pd(t0, t1);
}
[[gnu::always_inline]] inline void interleave(f64x4 re, f64x4 im, f64x4& v0, f64x4& v1) {
    const __m256d l = _mm256_unpacklo_pd((__m256d)re, (__m256d)im);  // r0 i0 r2 i2
    const __m256d h = _mm256_unpackhi_pd((__m256d)re, (__m256d)im);  // r1 i1 r3 i3
    v0 = (f64x4)_mm256_permute2f128_pd(l, h, 0x20);
    v1 = (f64x4)_mm256_permute2f128_pd(l, h, 0x31);
}
[[gnu::always_inline]] inline void deinterleave(f32x4 v0, f32x4 v1, f32x4& re, f32x4& im) {
    re = (f32x4)_mm_shuffle_ps((__m128)v0, (__m128)v1, 0x88);
    im = (f32x4)_mm_shuffle_ps((__m128)v0, (__m128)v1, 0xDD);
}
[[gnu::always_inline]] inline void interleave(f32x4 re, f32x4 im, f32x4& v0, f32x4& v1) {
    v0 = (f32x4)_mm_unpacklo_ps((__m128)re, (__m128)im);
    v1 = (f32x4)_mm_unpackhi_ps((__m128)re, (__m128)im);
}
[[gnu::always_inline]] inline void deinterleave(f64x2 v0, f64x2 v1, f64x2& re, f64x2& im) {
    re = (f64x2)_mm_unpacklo_pd((__m128d)v0, (__m128d)v1);
    im = (f64x2)_mm_unpackhi_pd((__m128d)v0, (__m128d)v1);
}
[[gnu::always_inline]] inline void interleave(f64x2 re, f64x2 im, f64x2& v0, f64x2& v1) {
    v0 = (f64x2)_mm_unpacklo_pd((__m128d)re, (__m128d)im);
    v1 = (f64x2)_mm_unpackhi_pd((__m128d)re, (__m128d)im);
}

// ---- conversions between widths --------------------------------------------------------------------------

// Floats to doubles (exact) and doubles to floats (rounded in the caller's direction). The widening is the
// one 256-bit instruction: GCC 12 splits the generic conversion into 128-bit ones, the upper pair through
// the stack.
[[gnu::always_inline]] inline f64x4 widen_lo(f32x8 v) {
    return (f64x4)_mm256_cvtps_pd((__m128)lo(v));
}
[[gnu::always_inline]] inline f64x4 widen_hi(f32x8 v) {
    return (f64x4)_mm256_cvtps_pd((__m128)hi(v));
}
[[gnu::always_inline]] inline f32x8 narrow(f64x4 l, f64x4 h) {
    return join(__builtin_convertvector(l, f32x4), __builtin_convertvector(h, f32x4));
}

// Whether a double, narrowed to float, overflows as round-to-nearest has it: its magnitude reaches
// 2^128 - 2^103, halfway from the largest float to 2^128, where the tie goes to the even power, an infinity.
// A direction that rounds it to the largest float does not make it less of an overflow, so the test is on
// the double, not on the float it gives; the bound is a double and rounding is monotone, so the comparison
// decides alike in every direction. NaN does not overflow.
inline constexpr double float_overflow = f64(0x47EFFFFFF0000000);
[[gnu::always_inline]] inline bool overflows_float(double x) {
    return std::bit_cast<double>(bits_of(x) & 0x7FFFFFFFFFFFFFFF) >= float_overflow;
}

// ---- table lookups (AVX has no gather) -------------------------------------------------------------------

// Gathers four rows {first, second} of a two-column table into two vectors.
struct Pairs {
    f64x4 first, second;
};
[[gnu::always_inline]] inline Pairs gather_pairs(const double (*rows)[2], i32x4 index) {
    const f64x2 r0 = load<f64x2>(rows[index[0]]), r1 = load<f64x2>(rows[index[1]]);
    const f64x2 r2 = load<f64x2>(rows[index[2]]), r3 = load<f64x2>(rows[index[3]]);
    const f64x4 a = join(r0, r2), b = join(r1, r3);  // {f0 s0 f2 s2}, {f1 s1 f3 s3}
    return {(f64x4)_mm256_unpacklo_pd((__m256d)a, (__m256d)b), (f64x4)_mm256_unpackhi_pd((__m256d)a, (__m256d)b)};
}

// Gathers the pairs {table[o], table[o + 1]} at the four offsets o (in doubles) into two vectors: rows of a
// wider table, two fields at a time.
[[gnu::always_inline]] inline Pairs gather_pairs(const double* table, i32x4 offset) {
    const f64x2 r0 = load<f64x2>(table + offset[0]), r1 = load<f64x2>(table + offset[1]);
    const f64x2 r2 = load<f64x2>(table + offset[2]), r3 = load<f64x2>(table + offset[3]);
    const f64x4 a = join(r0, r2), b = join(r1, r3);
    return {(f64x4)_mm256_unpacklo_pd((__m256d)a, (__m256d)b), (f64x4)_mm256_unpackhi_pd((__m256d)a, (__m256d)b)};
}

// The same for 128-bit vectors: two rows, indexed by lanes 0 and 1 of `index`.
struct Pairs2 {
    f64x2 first, second;
};
[[gnu::always_inline]] inline Pairs2 gather_pairs_2(const double (*rows)[2], i32x4 index) {
    const __m128d r0 = (__m128d)load<f64x2>(rows[index[0]]), r1 = (__m128d)load<f64x2>(rows[index[1]]);
    return {(f64x2)_mm_unpacklo_pd(r0, r1), (f64x2)_mm_unpackhi_pd(r0, r1)};
}
[[gnu::always_inline]] inline f64x2 gather_2(const double* table, i32x4 index) {
    return f64x2{table[index[0]], table[index[1]]};
}

// Gathers eight rows {first, second} of a two-column float table, one 8-byte load a row; `low` indexes
// lanes 0 to 3, `high` lanes 4 to 7.
struct PairsF {
    f32x8 first, second;
};
[[gnu::always_inline]] inline PairsF gather_pairs(const float (*rows)[2], i32x4 low, i32x4 high) {
    const auto two = [&](int a, int b) {  // {first a, second a, first b, second b}
        return _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), (const __m64*)rows[a]), (const __m64*)rows[b]);
    };
    const __m128 a = two(low[0], low[1]), b = two(low[2], low[3]);
    const __m128 c = two(high[0], high[1]), d = two(high[2], high[3]);
    return {join((f32x4)_mm_shuffle_ps(a, b, 0x88), (f32x4)_mm_shuffle_ps(c, d, 0x88)),
            join((f32x4)_mm_shuffle_ps(a, b, 0xDD), (f32x4)_mm_shuffle_ps(c, d, 0xDD))};
}

[[gnu::always_inline]] inline PairsF gather_pairs(const float (*rows)[2], i32x8 index) {
    return gather_pairs(rows, lo_as<i32x4>(as<f32x8>(index)), hi_as<i32x4>(as<f32x8>(index)));
}

[[gnu::always_inline]] inline f32x8 gather(const float* table, i32x4 low, i32x4 high) {
    return f32x8{table[low[0]],  table[low[1]],  table[low[2]],  table[low[3]],
                 table[high[0]], table[high[1]], table[high[2]], table[high[3]]};
}

[[gnu::always_inline]] inline f64x4 gather(const double* table, i32x4 index) {
    return f64x4{table[index[0]], table[index[1]], table[index[2]], table[index[3]]};
}

[[gnu::always_inline]] inline f32x8 gather(const float* table, i32x8 index) {
    return f32x8{table[index[0]], table[index[1]], table[index[2]], table[index[3]],
                 table[index[4]], table[index[5]], table[index[6]], table[index[7]]};
}

// Gathers four rows of a four-column table into four vectors, one a column: two 128-bit loads a row, then
// a 4 x 4 transpose.
struct Columns4 {
    f64x4 c0, c1, c2, c3;
};
[[gnu::always_inline]] inline Columns4 gather_rows4(const double (*rows)[4], i32x4 index) {
    const __m256d a = _mm256_loadu_pd(rows[index[0]]), b = _mm256_loadu_pd(rows[index[1]]);
    const __m256d c = _mm256_loadu_pd(rows[index[2]]), d = _mm256_loadu_pd(rows[index[3]]);
    const __m256d ab0 = _mm256_unpacklo_pd(a, b), ab1 = _mm256_unpackhi_pd(a, b);  // {a0 b0 a2 b2}, {a1 b1 a3 b3}
    const __m256d cd0 = _mm256_unpacklo_pd(c, d), cd1 = _mm256_unpackhi_pd(c, d);
    return {(f64x4)_mm256_permute2f128_pd(ab0, cd0, 0x20), (f64x4)_mm256_permute2f128_pd(ab1, cd1, 0x20),
            (f64x4)_mm256_permute2f128_pd(ab0, cd0, 0x31), (f64x4)_mm256_permute2f128_pd(ab1, cd1, 0x31)};
}
// The four doubles at each of four addresses, transposed: lane l of column k is p[l][k].
[[gnu::always_inline]] inline Columns4 columns_at(const double* p0, const double* p1, const double* p2,
                                                  const double* p3) {
    const __m256d a = _mm256_loadu_pd(p0), b = _mm256_loadu_pd(p1), c = _mm256_loadu_pd(p2), d = _mm256_loadu_pd(p3);
    const __m256d ab0 = _mm256_unpacklo_pd(a, b), ab1 = _mm256_unpackhi_pd(a, b);
    const __m256d cd0 = _mm256_unpacklo_pd(c, d), cd1 = _mm256_unpackhi_pd(c, d);
    return {(f64x4)_mm256_permute2f128_pd(ab0, cd0, 0x20), (f64x4)_mm256_permute2f128_pd(ab1, cd1, 0x20),
            (f64x4)_mm256_permute2f128_pd(ab0, cd0, 0x31), (f64x4)_mm256_permute2f128_pd(ab1, cd1, 0x31)};
}
// The same for eight rows of four floats, lanes 0-3 indexed by `low` and 4-7 by `high`; of a wider table,
// the four columns from `first` on. Rows l and l + 4 share a 256-bit vector, so that one transpose of both
// halves at once keeps four vectors live, not eight halves: i386 has only eight vector registers.
struct Columns4f {
    f32x8 c0, c1, c2, c3;
};
template <int N>
[[gnu::always_inline]] inline Columns4f gather_rows4(const float (*rows)[N], i32x4 low, i32x4 high, int first = 0) {
    static_assert(N >= 4);
    const auto two = [&](int l) {
        const __m256 r = _mm256_castps128_ps256(_mm_loadu_ps(rows[low[l]] + first));
        return _mm256_insertf128_ps(r, _mm_loadu_ps(rows[high[l]] + first), 1);
    };
    const __m256 a = two(0), b = two(1), c = two(2), d = two(3);
    const __m256 ab0 = _mm256_unpacklo_ps(a, b), ab1 = _mm256_unpackhi_ps(a, b);  // {a0 b0 a1 b1}, {a2 b2 a3 b3}
    const __m256 cd0 = _mm256_unpacklo_ps(c, d), cd1 = _mm256_unpackhi_ps(c, d);
    return {(f32x8)_mm256_shuffle_ps(ab0, cd0, 0x44), (f32x8)_mm256_shuffle_ps(ab0, cd0, 0xEE),
            (f32x8)_mm256_shuffle_ps(ab1, cd1, 0x44), (f32x8)_mm256_shuffle_ps(ab1, cd1, 0xEE)};
}

// The full 64-bit products of the low 32 bits of each 64-bit lane.
[[gnu::always_inline]] inline u64x2 multiply_low_words(u64x2 a, u64x2 b) {
    return (u64x2)_mm_mul_epu32((__m128i)a, (__m128i)b);
}

// Looks up a four-entry table held in a register (the same entries in both halves) by the low two bits of
// each lane of `index`.
[[gnu::always_inline]] inline f32x8 permute(f32x8 table, f32x8 index) {
    return (f32x8)_mm256_permutevar_ps((__m256)table, _mm256_castps_si256((__m256)index));
}

// ---- range tests that wrap -------------------------------------------------------------------------------

// Flags the lanes whose high word b (all 32 bits of a float) has (b - offset) mod 2^32, taken as a signed
// integer, above `limit`: with offset = lo + 2^31 and limit = hi - lo - 2^31, the lanes whose b lies outside
// [lo, hi] as unsigned numbers. Subtract unsigned, compare signed.
template <class V>
[[gnu::always_inline]] inline unsigned wrapped_above(V x, std::uint32_t offset, std::int32_t limit) {
    const auto test = [&](u32x4 b) { return as<i32x4>(b - offset) > limit; };
    if constexpr (std::is_same_v<V, f64x4>) {
        return lane_bits(test(as<u32x4>(high_words(x))));
    } else if constexpr (std::is_same_v<V, f32x8>) {
        return lane_bits(test(lo_as<u32x4>(x))) | lane_bits(test(hi_as<u32x4>(x))) << 4;
    } else if constexpr (std::is_same_v<V, f64x2>) {
        return lane_bits(test(as<u32x4>(high_words(x, x)))) & 3u;
    } else {
        return lane_bits(test(as<u32x4>(x)));
    }
}

// Flags the lanes whose high word (all 32 bits of a float), as a signed integer, is below `lo` or above
// `hi`: two signed comparisons.
template <class V>
[[gnu::always_inline]] inline unsigned high_word_outside(V x, std::int32_t lo, std::int32_t hi) {
    const auto test = [&](i32x4 b) { return (b < lo) | (b > hi); };
    if constexpr (std::is_same_v<V, f64x4>) {
        return lane_bits(test(high_words(x)));
    } else {
        static_assert(std::is_same_v<V, f32x8>);
        return lane_bits(test(lo_as<i32x4>(x))) | lane_bits(test(hi_as<i32x4>(x))) << 4;
    }
}

// ---- the processor's estimates and conversions between widths -------------------------------------------

// Square roots, correctly rounded in the caller's rounding mode.
[[gnu::always_inline]] inline f32x4 square_root(f32x4 x) {
    return (f32x4)_mm_sqrt_ps((__m128)x);
}
[[gnu::always_inline]] inline f64x4 square_root(f64x4 x) {
    return (f64x4)_mm256_sqrt_pd((__m256d)x);
}
[[gnu::always_inline]] inline double square_root(double x) {
    return _mm_cvtsd_f64(_mm_sqrt_sd(_mm_set_sd(x), _mm_set_sd(x)));
}

// 1/sqrt(x) and 1/x of float lanes to a relative error of at most 1.5 x 2^-12. The bits differ between
// processors (and under emulators): results that pass through them are tested by tolerance.
[[gnu::always_inline]] inline f32x8 approx_rsqrt(f32x8 x) {
    return (f32x8)_mm256_rsqrt_ps((__m256)x);
}
[[gnu::always_inline]] inline f32x4 approx_rsqrt(f32x4 x) {
    return (f32x4)_mm_rsqrt_ps((__m128)x);
}

// The doubles whose high 32 bits are the lanes of `high` and whose low 32 bits are zero.
[[gnu::always_inline]] inline f64x4 from_high_words(i32x4 high) {
    const __m128i zero = _mm_setzero_si128();
    return join((f64x2)_mm_unpacklo_epi32(zero, (__m128i)high), (f64x2)_mm_unpackhi_epi32(zero, (__m128i)high));
}

// ---- keeping the compiler's hands off -------------------------------------------------------------------

// The value unchanged, but opaque to the compiler: an operation on it is neither folded nor removed, so the
// flags it raises (an overflow made on purpose, say) happen at run time in the caller's rounding mode.
template <class T>
[[gnu::always_inline]] inline T opaque(T v) {
    asm volatile("" : "+x"(v));
    return v;
}

// ---- overflow values -------------------------------------------------------------------------------------

// The result that IEEE arithmetic gives for an exact value of the sign of s (its sign bit alone decides)
// whose magnitude overflows, in the caller's rounding direction: +-inf to nearest and away from zero, the
// largest finite number of its sign toward zero and against its sign; overflow and inexact are raised.
// It is +-2^1023 x 2^1023 (2^127 x 2^127 of a float) computed at run time: the sign goes on before the
// rounding, so the direction sees the true sign. (A magnitude rounded first and negated after would round
// a negative result the wrong way.)
template <class V>
[[gnu::always_inline]] inline V overflowed(V s) {
    using E = element_of<V>;
    constexpr std::uint64_t big = std::is_same_v<E, float> ? 0x7F000000 : 0x7FE0000000000000;  // 2^127, 2^1023
    const V b = splat_bits<V>(big);
    return opaque(copy_sign(b, s)) * b;
}
[[gnu::always_inline]] inline double overflowed(double s) {
    const double b = std::bit_cast<double>(std::uint64_t{0x7FE0000000000000});  // 2^1023
    return opaque(std::bit_cast<double>((bits_of(s) & 0x8000000000000000) | bits_of(b))) * b;
}
[[gnu::always_inline]] inline float overflowed(float s) {
    const float b = std::bit_cast<float>(std::uint32_t{0x7F000000});  // 2^127
    return opaque(std::bit_cast<float>((bits_of(s) & 0x80000000) | bits_of(b))) * b;
}

// The same for an exact value of the sign of s whose magnitude lies below half the least subnormal
// number: +-0, or the least subnormal of its sign rounding away from zero; underflow and inexact are
// raised. It is +-2^-1022 x 2^-1022 (2^-126 x 2^-126), the sign on before the rounding.
[[gnu::always_inline]] inline double underflowed(double s) {
    const double b = std::bit_cast<double>(std::uint64_t{0x0010000000000000});  // 2^-1022
    return opaque(std::bit_cast<double>((bits_of(s) & 0x8000000000000000) | bits_of(b))) * b;
}
[[gnu::always_inline]] inline float underflowed(float s) {
    const float b = std::bit_cast<float>(std::uint32_t{0x00800000});  // 2^-126
    return opaque(std::bit_cast<float>((bits_of(s) & 0x80000000) | bits_of(b))) * b;
}

// A part that a routine rounded to nearest from operands that are all finite, so that an infinity in it
// can only be an overflow, given the value of the caller's direction: an infinity becomes overflowed() of
// its sign, anything else stays.
[[gnu::always_inline]] inline double overflow_in_direction(double v) {
    return (bits_of(v) & 0x7FFFFFFFFFFFFFFF) == 0x7FF0000000000000 ? overflowed(v) : v;
}
[[gnu::always_inline]] inline float overflow_in_direction(float v) {
    return (bits_of(v) & 0x7FFFFFFF) == 0x7F800000 ? overflowed(v) : v;
}
// Such a part narrowed to float in the caller's direction. The narrowing itself rounds a finite double
// beyond the float range as IEEE does; an infinite one takes overflowed() of a float of its sign.
[[gnu::always_inline]] inline float narrowed_in_direction(double v) {
    const std::uint64_t b = bits_of(v);
    if ((b & 0x7FFFFFFFFFFFFFFF) != 0x7FF0000000000000) return float(v);
    return overflowed(std::bit_cast<float>(std::uint32_t(b >> 32) & 0x80000000));
}

// ---- operands as the caller's modes read them -------------------------------------------------------------

// x as an SSE operation reads it: under denormals-are-zero (the caller's register bit, `zero_subnormals`) a
// subnormal is the zero of its sign. For scalar paths whose extended arithmetic would see the subnormal
// itself while their SSE steps see a zero, and so mix the two values (0 x inf, say).
[[gnu::always_inline]] inline double as_sse_reads(double x, bool zero_subnormals) {
    const std::uint64_t b = bits_of(x);
    const bool subnormal = (b & 0x7FF0000000000000) == 0 && (b & 0x000FFFFFFFFFFFFF) != 0;
    return zero_subnormals && subnormal ? std::bit_cast<double>(b & 0x8000000000000000) : x;
}

// ---- recurring numerics ----------------------------------------------------------------------------------

// Veltkamp's split of v into a high part of at most 26 significant bits (fewer with a splitter 2^k + 1,
// k > 27) and the exact rest, of at most 26 bits when rounding to nearest but 27 in a directed rounding:
// there a product of two rests is not exact, one of a rest and a high part still is.
struct Split {
    double hi, lo;
};

[[gnu::always_inline]] inline Split split(double v, double splitter = 134217729.0) {
    const double c = v * splitter;
    const double hi = c - (c - v);
    return {hi, v - hi};
}

// c0 + x (c1 + x (c2 + ...)), evaluated from the highest coefficient down: q = cn; q = q x + c(n-1); ...
// A vector cn (a table's coefficients) starts the chain as it is; a scalar one is broadcast by 0 + cn,
// which the loops hoist.
template <class V, class C, class... Cs>
[[gnu::always_inline]] inline V horner(V x, C c0, Cs... cs) {
    if constexpr (sizeof...(cs) == 0) {
        if constexpr (std::is_same_v<C, V>)
            return c0;
        else
            return V{} + c0;
    } else {
        return horner(x, cs...) * x + c0;
    }
}

}  // namespace zeq
