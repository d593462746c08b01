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

/* ==== end of powers and roots ==== */

/* ==== Trigonometric functions ==== */

/* ==== end of trigonometric functions ==== */

/* ==== Inverse trigonometric functions ==== */

/* ==== end of inverse trigonometric functions ==== */

/* ==== Hyperbolic functions ==== */

/* ==== end of hyperbolic functions ==== */

/* ==== Special functions ==== */

/* ---- Error function ---------------------------------------------------------------------------------------
 * erf(x) = (2/sqrt(pi)) times the integral of e^(-t^2) over [0, x]. No element reports a status: +-inf and
 * every |x| from 5.9921875 (double) or 3.9296875 (float) on give +-1 exactly; a NaN gives a quiet NaN with its
 * payload (the sign bit cleared by zeqsErf_64f_A53 and zeqsErf_32f_A24, kept by the others); +-0 gives +-0,
 * except that zeqsErf_64f_A26 gives +0 for -0. Tiny arguments give 2/sqrt(pi) x rounded (once, or twice at
 * high accuracy). */
ZEQ_API ZeqStatus zeqsErf_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsErf_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsErf_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsErf_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsErf_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsErf_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Complementary error function -----------------------------------------------------------------------
 * erfc(x) = 1 - erf(x), from 2 down to 0. Float: finite x >= 9.19454956, whose erfc is below the least
 * normal float, reports 17 (the result, subnormal or 0, is written all the same); x >= 10.0541954 and +inf
 * give +0, x <= -3.83250666 and -inf give 2, tiny arguments give 1. A NaN gives a quiet NaN with its
 * payload, except in zeqsErfc_32f_A11, which returns it as it came (a signalling NaN stays signalling).
 * The high-accuracy and low-accuracy float results at x = -3.83250666 itself are 2 - 2^-23 in groups of four
 * elements without a special argument, and 2 elsewhere.
 * Double: all three names run the same computation, within about 0.6 ulp for x >= 0. Finite x at or above
 * 27.226017111108366 gives +0 with status 17; the subnormal results below that bound report nothing.
 * +inf gives +0 and -inf 2, without a warning. */
ZEQ_API ZeqStatus zeqsErfc_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsErfc_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsErfc_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsErfc_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsErfc_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsErfc_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Normal distribution function -------------------------------------------------------------------------
 * Phi(x) = (1/sqrt(2 pi)) times the integral of e^(-t^2/2) from -inf to x, = erfc(-x/sqrt 2)/2. Finite x below
 * -38.485408335567335 (double) or -14.1701851 (float), where Phi is below half the least subnormal, gives +0
 * with status 17; the bound itself gives the least subnormal. The subnormal results above the bound report
 * nothing. Float: arguments between the bound and -14.1640625, whose magnitude rounds to the last node of the
 * table, give +0 without a status. +inf gives 1 and -inf +0; a NaN gives a quiet NaN with its payload; +-0 and
 * tiny arguments give 0.5. */
ZEQ_API ZeqStatus zeqsCdfNorm_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCdfNorm_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCdfNorm_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCdfNorm_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCdfNorm_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCdfNorm_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Inverse error function -------------------------------------------------------------------------------
 * erfinv(x), the y with erf(y) = x, for -1 < x < 1. x = +-1 gives +-inf with status 18 (singularity); |x| > 1
 * and +-inf give a NaN with status 19 (domain). A NaN gives a quiet NaN with its payload, without a warning;
 * +-0 gives +-0, and the smallest magnitudes (sqrt(pi)/2) x rounded once, subnormal results included.
 * erfinv(-x) is -erfinv(x) to the bit. */
ZEQ_API ZeqStatus zeqsErfInv_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsErfInv_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsErfInv_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsErfInv_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsErfInv_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsErfInv_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ==== end of special functions ==== */

/* ==== Arithmetic and rounding ==== */

/* ==== end of arithmetic and rounding ==== */

/* ==== Complex functions ==== */

/* ==== end of complex functions ==== */

#ifdef __cplusplus
}
#endif

#endif /* ZEQVM_H */
