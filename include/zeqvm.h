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

/* ---- Sine -------------------------------------------------------------------------------------------------
 * sin x, for arguments of any size. +-inf gives the default NaN (sign bit set) with status 19 (domain);
 * NaN gives a quiet NaN without a warning; its sign may flip on the main path, as for an odd multiple of pi.
 * Elements are computed in blocks: when one element of a block lies beyond the main path's range, the whole
 * block takes the exact large-argument reduction, so an element's last bit can depend on its neighbours,
 * and -0 gives +0 there in float. Blocks and ranges: float 16 elements, 10000; A53 8 doubles, 65536; A50 8
 * doubles, 2^24. A26 computes elements beyond 2^24 alone, in full double precision. */
ZEQ_API ZeqStatus zeqsSin_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSin_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSin_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSin_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsSin_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsSin_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Cosine -----------------------------------------------------------------------------------------------
 * cos x, for arguments of any size, with the special values, statuses and blocks of the sine. A53: 8
 * doubles, 65536. A50: 16 doubles, tested on x + pi/2 against 2^23. A26 computes elements where
 * |x + pi/2| exceeds 2^23 alone, in full double precision; its cos 0 is 1.0000000060538703. Float: 16
 * elements, 10000; A11 is not clamped (cos 0 is 1.00013578 outside the large path). */
ZEQ_API ZeqStatus zeqsCos_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCos_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCos_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCos_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCos_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCos_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Sine and cosine --------------------------------------------------------------------------------------
 * sin x to `sin` and cos x to `cos`, from one reduction; the special values, statuses and blocks of the sine
 * (A53: 4 doubles, 65536; A50: 8 doubles, 2^23; A26: elements beyond 2^23 alone), +-inf giving the default
 * NaN in both with one report. A NaN's cosine sign may differ from its sine's on the main path. Float: 16
 * elements, 10000, the sine of -0 being -0 on both paths; A11 results may exceed 1 in magnitude. */

ZEQ_API ZeqStatus zeqsSinCos_32f_A24(const Zeq32f* src, Zeq32f* sin, Zeq32f* cos, int len);
ZEQ_API ZeqStatus zeqsSinCos_32f_A21(const Zeq32f* src, Zeq32f* sin, Zeq32f* cos, int len);
ZEQ_API ZeqStatus zeqsSinCos_32f_A11(const Zeq32f* src, Zeq32f* sin, Zeq32f* cos, int len);
ZEQ_API ZeqStatus zeqsSinCos_64f_A53(const Zeq64f* src, Zeq64f* sin, Zeq64f* cos, int len);
ZEQ_API ZeqStatus zeqsSinCos_64f_A50(const Zeq64f* src, Zeq64f* sin, Zeq64f* cos, int len);
ZEQ_API ZeqStatus zeqsSinCos_64f_A26(const Zeq64f* src, Zeq64f* sin, Zeq64f* cos, int len);

/* ---- Tangent ----------------------------------------------------------------------------------------------
 * tan x, for arguments of any size; finite arguments always give finite results, near the poles too.
 * +-inf gives the default NaN with status 19; NaN gives a quiet NaN without a warning. A24 works in blocks
 * of 4: a block with an element beyond 10000 (or not finite) is computed element by element in double, so
 * an element's last bit can depend on its neighbours. A21 and A11 work in blocks of 16, beyond 8256 by the
 * exact reduction; A21 may reach 4.4 ulp; A11 and the poles of A21 use the processor's reciprocal estimate,
 * whose last bits vary between processors. */
ZEQ_API ZeqStatus zeqsTan_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsTan_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsTan_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
/* Double: blocks of 4; beyond 65536 (A53) or 128000 (A50) the whole block takes the exact reduction. A26 is
 * A50. Near the poles the reciprocal estimate enters the last bits. */
ZEQ_API ZeqStatus zeqsTan_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsTan_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsTan_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- CIS --------------------------------------------------------------------------------------------------
 * cos x + i sin x of real elements into complex ones, by the sine-and-cosine method of the same level.
 * +-inf gives NaN in both parts with status 0 (no report); NaN gives a quiet NaN in both parts. `dst` must not
 * overlap `src`. */
ZEQ_API ZeqStatus zeqsCIS_32fc_A24(const Zeq32f* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsCIS_32fc_A21(const Zeq32f* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsCIS_32fc_A11(const Zeq32f* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsCIS_64fc_A53(const Zeq64f* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsCIS_64fc_A50(const Zeq64f* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsCIS_64fc_A26(const Zeq64f* src, Zeq64fc* dst, int len);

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
