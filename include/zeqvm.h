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

/* ---- Exponential minus one ---------------------------------------------------------------------------------
 * e^x - 1, accurate for small x: -0 gives -0 and subnormals give themselves. Above 88.7228317 (float) or
 * 709.782712893384 (double) the result is +inf with status 12. Negative x beyond -86.6433945 (float) or
 * -707.70327135170407 (double) and -inf give exactly -1; NaN gives a quiet NaN and +inf gives +inf, without
 * a warning. */
ZEQ_API ZeqStatus zeqsExpm1_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsExpm1_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsExpm1_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsExpm1_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsExpm1_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsExpm1_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Natural logarithm -------------------------------------------------------------------------------------
 * ln x. +0 and -0 give -inf with status 18; negative numbers and -inf give the default NaN with status 19.
 * NaN gives the same NaN, quieted, and +inf gives +inf, without a warning; positive subnormals give their
 * logarithm. The double functions take a table row from the processor's reciprocal estimate, so their
 * results may differ in the last bit between processors. */
ZEQ_API ZeqStatus zeqsLn_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsLn_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsLn_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsLn_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsLn_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsLn_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Base-10 logarithm -------------------------------------------------------------------------------------
 * log10 x. +0 and -0 give -inf with status 18; negative numbers and -inf give the default NaN with status 19.
 * NaN gives the same NaN, quieted, and +inf gives +inf, without a warning; positive subnormals give their
 * logarithm. A53, A24 and A21 give exactly k for the value nearest 10^k. A50 and A26 run the same
 * computation. Log10_32f_A11 of 10 is 0.9999947. All but A21 and A11 take a table row from the processor's
 * reciprocal estimate, so their results may differ in the last bit between processors. */
ZEQ_API ZeqStatus zeqsLog10_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsLog10_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsLog10_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsLog10_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsLog10_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsLog10_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Logarithm of one plus x -------------------------------------------------------------------------------
 * ln(1 + x), accurate for small x: subnormals and other x too small to change 1 + x give x. x = -1 gives
 * -inf with status 18; x < -1 and -inf give the default NaN with status 19. NaN gives a quiet NaN and +inf
 * gives +inf, without a warning. -0 gives -0, except from Log1p_64f_A26, which gives +0 for it. The
 * functions but Log1p_32f_A21 and A11 take a table row from the processor's reciprocal estimate, so their
 * results may differ in the last bit between processors. */
ZEQ_API ZeqStatus zeqsLog1p_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsLog1p_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsLog1p_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsLog1p_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsLog1p_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsLog1p_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ==== end of exponential and logarithmic functions ==== */

/* ==== Powers and roots ==== */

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
