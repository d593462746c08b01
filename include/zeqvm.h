/* zeqvm: vectorised elementary functions over arrays, for x86 processors with AVX.
 *
 * Every elementwise function reads its source array(s), computes one result per element and writes it to
 * the destination array(s), and returns a ZeqStatus:
 *   - negative: the call was refused before anything was read or written
 *     (ZEQ_STS_SIZE_ERR: the length is zero or negative, checked first;
 *      ZEQ_STS_NULL_PTR_ERR: an array pointer is null, checked in argument order);
 *   - 0: every element was computed without a warning;
 *   - positive: a warning about at least one special element, whose result is still written; the value is
 *     the warning of the highest-index element that had one (12 overflow, 17 underflow, 18 singularity,
 *     19 domain).
 *
 * Names: zeqs + function + _ + type code (32f, 64f, 32fc, 64fc) + _ + accuracy suffix. The suffixes select
 * an accuracy level:
 *   A24 / A53  high accuracy (HA): within 1 unit in the last place (ulp);
 *   A21 / A50  low accuracy (LA): within 4 ulp;
 *   A11 / A26  enhanced performance (EP): at least 11 (float) or 26 (double) correct bits.
 * The accuracy holds in round-to-nearest without flush-to-zero. The functions compute in the caller's SSE
 * rounding direction and flush modes; other modes lose some accuracy, as each function's note says.
 *
 * Arrays need no alignment and may be the same array (in-place calls). Lengths count elements (complex
 * elements for complex arrays). The floating-point exceptions are masked for the duration of a call; the
 * caller's control settings are left as they were, and the sticky flags raised inside a call are cleared.
 * All functions may be called from several threads at once; they keep no state and allocate nothing.
 */
#ifndef ZEQVM_H
#define ZEQVM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(ZEQ_BUILDING_LIBRARY)
#define ZEQ_API __attribute__((visibility("default")))
#else
#define ZEQ_API
#endif

typedef float Zeq32f;
typedef double Zeq64f;
typedef struct {
    Zeq32f re;
    Zeq32f im;
} Zeq32fc;
typedef struct {
    Zeq64f re;
    Zeq64f im;
} Zeq64fc;

typedef int32_t ZeqStatus;

enum {
    ZEQ_STS_NO_ERR = 0,
    ZEQ_STS_SIZE_ERR = -6,     /* length zero or negative */
    ZEQ_STS_NULL_PTR_ERR = -8, /* a null array pointer */
    ZEQ_STS_OVERFLOW = 12,     /* a finite argument gave an infinite or out-of-range result */
    ZEQ_STS_UNDERFLOW = 17,    /* a result is subnormal or zero through underflow */
    ZEQ_STS_SINGULARITY = 18,  /* a pole: the result is an infinity from a finite argument */
    ZEQ_STS_DOMAIN = 19        /* an argument outside the function's domain: the result is a NaN */
};

/* The build of the library that is loaded. */
typedef struct {
    int32_t major; /* the three numbers of the version, major first */
    int32_t minor;
    int32_t update;
    int32_t build;       /* the build number */
    char processor[4];   /* instruction-set generation: two lower-case letters, then two zero bytes */
    const char* name;    /* "zeqVM AVX (j7)" */
    const char* version; /* "major.minor.update (rbuild)" */
    const char* date;    /* date of the build, as "Dec 28 2026" */
} ZeqLibraryVersion;

/* The address of the static version record; every call returns the same address. */
ZEQ_API const ZeqLibraryVersion* zeqvmGetLibVersion(void);

/* ==== Exponential and logarithmic functions ==== */

/* ---- Exponential ------------------------------------------------------------------------------------------
 * e^x. Overflow gives +inf with status 12 (above 88.7228317 in float, 709.782712893384 in double); results
 * that are subnormal or zero through underflow report 17 (below -87.3365402 in float, -708.3964185322641 in
 * double). NaN gives a quiet NaN, +inf gives +inf and -inf gives +0, without a warning.
 * A50 and A26 run the same computation; its e^0 is 1 - 2^-53. */
ZEQ_API ZeqStatus zeqsExp_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsExp_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsExp_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsExp_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsExp_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsExp_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ==== end of exponential and logarithmic functions ==== */

/* ==== Powers and roots ==== */

/* ---- Square root ------------------------------------------------------------------------------------------
 * sqrt(x). Negative arguments and -inf give the default NaN (sign bit set) with status 19; -0 gives -0 and
 * +0 gives +0, +inf gives +inf and a NaN comes back quiet, without a warning. Under denormals-are-zero a
 * subnormal argument comes back unchanged. A11 and A26 follow the processor's reciprocal-square-root
 * estimate in their last bits, and so may A21 and A50. */
ZEQ_API ZeqStatus zeqsSqrt_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSqrt_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSqrt_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSqrt_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsSqrt_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsSqrt_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Reciprocal square root -------------------------------------------------------------------------------
 * 1/sqrt(x). +0 gives +inf and -0 gives -inf with status 18; negative arguments and -inf give the default
 * NaN with status 19; +inf gives +0 and a NaN comes back quiet, without a warning. Under denormals-are-zero
 * a subnormal argument counts as a zero (status 18). A11 returns the processor's reciprocal-square-root
 * estimate itself; the other levels may follow it in their last bit. */
ZEQ_API ZeqStatus zeqsInvSqrt_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsInvSqrt_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsInvSqrt_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsInvSqrt_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsInvSqrt_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsInvSqrt_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Hypot --------------------------------------------------------------------------------------------
 * sqrt(a^2 + b^2), without overflow or underflow in between: +inf only when the result overflows. An
 * infinity in either argument gives +inf, even beside a NaN; otherwise a NaN argument gives a quiet NaN,
 * a's when both are NaNs. Zeros of any sign give +0. No status is ever reported.
 * zeqsHypot_32f_A11 does not treat special sums: where a^2 + b^2 overflows or an argument is infinite it
 * gives the default NaN, and where the sum is subnormal it gives +inf. Results may follow the processor's
 * reciprocal-square-root estimate in their last bits. */
ZEQ_API ZeqStatus zeqsHypot_32f_A24(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsHypot_32f_A21(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsHypot_32f_A11(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsHypot_64f_A53(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsHypot_64f_A50(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsHypot_64f_A26(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len);

/* ---- Cube root ----------------------------------------------------------------------------------------
 * The real cube root, odd in x: zeros keep their sign, infinities stay infinite, a NaN comes back quiet and
 * subnormals are computed, all without a warning. Under denormals-are-zero zeqsCbrt_32f_A24 gives a
 * subnormal argument's zero of the same sign. zeqsCbrt_32f_A21 and zeqsCbrt_32f_A11 compute eight elements at
 * a time: where one of the eight is a zero, subnormal, infinity or NaN, all eight take a double-precision
 * path, so an element's last bits can depend on its neighbours (1.0, 8.0 and -27.0 come out exact there). */
ZEQ_API ZeqStatus zeqsCbrt_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCbrt_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCbrt_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCbrt_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCbrt_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCbrt_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Reciprocal cube root -----------------------------------------------------------------------------
 * 1/cbrt(x), odd in x. +0 gives +inf and -0 gives -inf with status 18; +inf gives +0, -inf gives -0 and a
 * NaN comes back quiet, without a warning. Under denormals-are-zero the float functions take a subnormal
 * argument as a zero of its sign (status 18). zeqsInvCbrt_32f_A21 and zeqsInvCbrt_32f_A11 return a
 * signalling NaN unquieted. */
ZEQ_API ZeqStatus zeqsInvCbrt_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsInvCbrt_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsInvCbrt_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsInvCbrt_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsInvCbrt_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsInvCbrt_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Power 2/3 ----------------------------------------------------------------------------------------
 * x^(2/3) = (x^2)^(1/3), even in x and never negative: zeros give +0, infinities +inf and a NaN comes back
 * quiet; subnormals are computed (+0 under denormals-are-zero). No status is ever reported. */
ZEQ_API ZeqStatus zeqsPow2o3_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPow2o3_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPow2o3_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPow2o3_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsPow2o3_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsPow2o3_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Power 3/2 ----------------------------------------------------------------------------------------
 * x^(3/2). Negative arguments, -inf and negative subnormals give the default NaN with status 19; -0 and +0
 * give +0, +inf gives +inf; overflow and underflow are not reported. The double functions return a NaN as
 * it is, a signalling one unquieted; the float functions return it quiet. The float functions compute
 * blocks of 16 (A11) or 8 elements: -0 gives -0 at A11, and at A24 and A21 +0 in a block of ordinary
 * elements but -0 in a block holding a special element or among the last elements. A11 and the last bits of
 * the float results follow the processor's reciprocal-square-root estimate. */
ZEQ_API ZeqStatus zeqsPow3o2_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPow3o2_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPow3o2_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPow3o2_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsPow3o2_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsPow3o2_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ==== end of powers and roots ==== */

/* ==== Trigonometric functions ==== */

/* ==== end of trigonometric functions ==== */

/* ==== Inverse trigonometric functions ==== */

/* ==== end of inverse trigonometric functions ==== */

/* ==== Hyperbolic functions ==== */

/* ==== end of hyperbolic functions ==== */

/* ==== Special functions ==== */

/* ==== end of special functions ==== */

/* ==== Arithmetic and rounding ==== */

/* ==== end of arithmetic and rounding ==== */

/* ==== Complex functions ==== */

/* ==== end of complex functions ==== */

#ifdef __cplusplus
}
#endif

#endif /* ZEQVM_H */
