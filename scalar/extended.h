// The extended-precision scalar core: real functions of x87 80-bit numbers, and the tables they share.
//
// Every routine computes under the caller's x87 control word, which must hold 64-bit precision (the shifter
// sums 1.5 2^63 and 1.5 2^32, and the exact products of short heads, need 64-bit significands), and never
// changes it. Arguments are classified by the integer fields of their bit patterns; flags are raised only as
// side effects of arithmetic (overflow and underflow by squaring huge or tiny stored constants), and no
// routine reports a status.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "include/zeqvm.h"
#include "kernels/frame/simd.h"

namespace zeq {

using ld = long double;

// ---- bit patterns of extended numbers ----------------------------------------------------------------------

// The 64-bit significand with its explicit integer bit, then the sign and the 15-bit exponent field; the rest
// of the 12 (i386) or 16 (x86-64) bytes is padding.
struct ExtBits {
    std::uint64_t m;
    std::uint16_t se;
    std::uint16_t pad[(sizeof(ld) - 10) / 2];
} __attribute__((packed));
static_assert(sizeof(ExtBits) == sizeof(ld));

// An extended number from its sign-and-exponent word and its significand: ext(0x3FFF, 0x8000000000000000) = 1.
constexpr ld ext(std::uint16_t se, std::uint64_t m) {
    return std::bit_cast<ld>(ExtBits{m, se, {}});
}

// The fields are read with loads no wider than the 10 bytes that the x87 stores, so that they are forwarded
// from the store.
[[gnu::always_inline]] inline std::uint16_t sign_exponent(ld x) {
    std::uint16_t se;
    std::memcpy(&se, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
    return se;
}
[[gnu::always_inline]] inline int exponent_field(ld x) {
    return sign_exponent(x) & 0x7FFF;
}
[[gnu::always_inline]] inline int sign_bit(ld x) {
    return sign_exponent(x) >> 15;
}
[[gnu::always_inline]] inline std::uint64_t significand(ld x) {
    std::uint64_t m;
    std::memcpy(&m, &x, 8);
    return m;
}
// The low 32 bits of the significand as a signed integer: the integer n of a sum n + 1.5 2^63.
[[gnu::always_inline]] inline std::int32_t low_word(ld x) {
    std::uint32_t w;
    std::memcpy(&w, &x, 4);
    return std::int32_t(w);
}
// Sign, exponent field and the top 16 significand bits, compared as one unsigned key.
[[gnu::always_inline]] inline std::uint32_t key(ld x) {
    std::uint16_t top;
    std::memcpy(&top, reinterpret_cast<const unsigned char*>(&x) + 6, 2);
    return (std::uint32_t(sign_exponent(x)) << 16) | top;
}
[[gnu::always_inline]] inline bool is_nan(ld x) {
    return exponent_field(x) == 0x7FFF && significand(x) != 0x8000000000000000;
}
// x with its sign and exponent word replaced.
[[gnu::always_inline]] inline ld with_se(ld x, int se) {
    const std::uint16_t w = std::uint16_t(se);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &w, 2);
    return x;
}
// 2^(field - 16383) with the given sign, built from its pattern; the field wraps to 15 bits.
[[gnu::always_inline]] inline ld power_of_two_ext(int field, int sign = 0) {
    return with_se(1.0L, (field & 0x7FFF) | (sign << 15));
}
// 2^m as a single-precision number (m within -126 ... 127).
[[gnu::always_inline]] inline float power_of_two_f(int m) {
    return std::bit_cast<float>(std::uint32_t(m + 127) << 23);
}
// x with the low `n` bits of its significand cleared.
[[gnu::always_inline]] inline ld cleared(ld x, int n) {
    const std::uint64_t m = significand(x) & ~((std::uint64_t{1} << n) - 1);
    std::memcpy(&x, &m, 8);
    return x;
}

// The value unchanged, but opaque to the compiler: arithmetic on it is neither folded nor removed.
template <class T>
[[gnu::always_inline]] inline T hidden(T v) {
    asm volatile("" : "+m"(v));
    return v;
}
// Makes the compiler compute v, for the flags its computation raises.
template <class T>
[[gnu::always_inline]] inline void consume(T v) {
    asm volatile("" ::"m"(v));
}

// Constants that several routines square or combine for their flags.
inline constexpr ld small_value_80[2] = {ext(0x18EF, 0x8000000000000000), ext(0x98EF, 0x8000000000000000)};
inline constexpr ld large_value_80[2] = {ext(0x670F, 0x8000000000000000), ext(0xE70F, 0x8000000000000000)};
inline constexpr double ones[2] = {1.0, -1.0};
inline constexpr double two_75[2] = {0x1p75, 0x1p-75};

// The default NaN with the invalid flag in the SSE status register: +inf times 0 in double.
[[gnu::always_inline]] inline ld sse_invalid() {
    return ld(hidden(__builtin_inf()) * hidden(0.0));
}
// -inf with the divide-by-zero flag in the SSE status register: -1/0 in double.
[[gnu::always_inline]] inline ld sse_minus_infinity() {
    return ld(hidden(-1.0) / hidden(0.0));
}

// ln(1 + r) - r = r^2 (p0 + p1 r + ... + p5 r^5) for the reduced arguments of the table logarithms, and ln2.
inline constexpr ld log_poly[6] = {
    ext(0xBFFE, 0x8000000000000041),  // -0.50000000000000000352
    ext(0x3FFD, 0xAAAAAAAAAAAAABEA),  // 0.33333333333333334199
    ext(0xBFFC, 0xFFFFFFFFEFE6E52E),  // -0.24999999999633972368
    ext(0x3FFC, 0xCCCCCCCCB4796149),  // 0.19999999999446893996
    ext(0xBFFC, 0xAAAAFBDE6BC3DEDD),  // -0.16666787667321957983
    ext(0x3FFC, 0x92497ECBBF12A224),  // 0.14285848730630113700
};
inline constexpr ld ln2 = ext(0x3FFE, 0xB17217F7D1CF79AC);

// ---- absolute values ------------------------------------------------------------------------------------------

// Inline, because the callers' x87 values would otherwise pass through the stack both ways.
// |x| as x times +-1, a NaN with its sign cleared and its payload kept.
[[gnu::always_inline]] inline ld own_zeqs_fabsl_scalar(ld x) {
    if (is_nan(x)) return with_se(x, exponent_field(x));
    return x * ones[sign_bit(x)];
}
// |x| widened, the sign cleared by an SSE bit operation.
[[gnu::always_inline]] inline ld own_zeqs__dabs_scalar(double x) {
    return ld(__builtin_fabs(x));
}

// ---- shared tables -------------------------------------------------------------------------------------------

// Row j + 128 (j = -128 ... 128): 2^(j/256) as a 32-bit head and a tail.
extern const double wob_jol_core_expl_table_256[257][2];
// Entry i: 256/(256 + i + 1/2) to 11 bits, the reciprocal of y in [1 + i/256, 1 + (i + 1)/256).
extern const float wob_jol_core_rcp_table_256[256];
// Row i: -ln(rcp[i]) as {40-bit head, tail}.
extern const double wob_jol_core_logl_table_256[256][2];
// Row i: -ln(rcp[i]) as {tail, 21-bit head}.
extern const double wob_jol_core_log_table_256[256][2];
// Row i: the i-th 31-bit chunk of 4/pi at its own weight times 2^217.
extern const ld __4onpi_31l[544];
// Row i: atan(i/128) and its reflections up to pi, as {32-bit head, tail}.
extern const double wob_jol_core_atanl_table_128[514][2];

// ---- real routines -------------------------------------------------------------------------------------------

ld own_zeqs_expl_scalar(ld x);

ld own_zeqs_sinhl_scalar(ld x);
ld own_zeqs_coshl_scalar(ld x);
ld own_zeqs_tanhl_scalar(ld x);
void own_zeqs_sinhcoshl_scalar(ld x, ld* s, ld* c);

ld own_zeqs_logl_scalar(ld x);
ld own_zeqs_log1pl_scalar(ld x);
ld own_zeqs_sqrtl_scalar(ld x);

ld own_zeqs_atanhl_scalar(ld x);
ld own_zeqs_asinhl_scalar(ld x);
ld own_zeqs_acoshl_scalar(ld x);

// x = n pi/4 + r[0] + r[1] with n + k even, for a finite x >= 2^30; returns q + k, q = floor(4x/pi) mod 8 in
// its low bits.
std::int32_t own_zeqs_reduce_pi04l(ld x, std::int32_t k, double* r);

ld own_zeqs_sinl_scalar(ld x);
ld own_zeqs_cosl_scalar(ld x);
void own_zeqs_sincosl_scalar(ld x, ld* s, ld* c);
ld own_zeqs_tanl_scalar(ld x);

ld own_zeqs_atanl_scalar(ld x);
ld own_zeqs_atan2l_scalar(ld y, ld x);
ld own_zeqs_asinl_scalar(ld x);
ld own_zeqs_acosl_scalar(ld x);

}  // namespace zeq
