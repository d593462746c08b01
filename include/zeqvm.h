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

/* ==== end of special functions ==== */

/* ==== Arithmetic and rounding ==== */

/* ---- Sum, difference, product, square ------------------------------------------------------------------
 * a + b, a - b, a x b, x x x: one IEEE operation an element, in the caller's rounding direction and flush
 * modes, with no warning (overflow gives +-inf, invalid operations the default NaN, whose sign bit is set).
 * Of two NaNs the first operand's survives, made quiet. The destination may be a source. The double
 * functions and both squares also accept a destination that partly overlaps a source: they then give what
 * computing and storing the elements one by one in index order gives. For the float sum, difference and
 * product such a destination is not allowed. */
ZEQ_API ZeqStatus zeqsAdd_32f_A24(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSub_32f_A24(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsMul_32f_A24(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSqr_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAdd_64f_A53(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsSub_64f_A53(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsMul_64f_A53(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsSqr_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Absolute value ---------------------------------------------------------------------------------------
 * |x| as x times +-1, so it follows the caller's flush modes (a subnormal may become +0) and quiets a
 * signalling NaN; a NaN keeps its sign bit. These two run under the caller's exception masks: an unmasked
 * invalid or denormal exception traps; the sticky flags but inexact are cleared on return. */
ZEQ_API ZeqStatus zeqsAbs_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAbs_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Quotient and reciprocal ------------------------------------------------------------------------------
 * a / b and 1 / x. A zero divisor gives the IEEE quotient and reports 18, whatever the dividend, except in
 * Div_64f_A53, which reports it only for a finite dividend (inf / 0 and NaN / 0 return 0 there); the
 * name argument of its hook call is "vdDiv". Overflowing and underflowing quotients give no warning.
 * A21: the processor's reciprocal estimate and one Newton step (results differ slightly between
 * processors); A11: the estimate alone, without any warning: a zero or subnormal divisor gives +-inf, one
 * above about 8.5e37 a signed zero.
 * A50 and A26 run the same computation, which shares one division among four elements: an element's last
 * bit may depend on its neighbours in the array and on the length of the call. */
ZEQ_API ZeqStatus zeqsDiv_32f_A24(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsDiv_32f_A21(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsDiv_32f_A11(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsDiv_64f_A53(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsDiv_64f_A50(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsDiv_64f_A26(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsInv_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsInv_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsInv_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsInv_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsInv_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsInv_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Rounding to integral values --------------------------------------------------------------------------
 * Floor (toward -inf), Ceil (toward +inf), Trunc (toward zero), Round (to nearest, halfway cases away from
 * zero), Rint (the caller's rounding direction), NearbyInt (the same, without raising inexact). Zeros keep
 * their sign (Round(-0.4) is -0), infinities and integral values come out unchanged, a NaN comes out quiet
 * (Round keeps its sign). No warning. All but NearbyInt may leave the inexact flag set, even for integral
 * input. */
ZEQ_API ZeqStatus zeqsFloor_32f(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsFloor_64f(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCeil_32f(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCeil_64f(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsTrunc_32f(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsTrunc_64f(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsRound_32f(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsRound_64f(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsRint_32f(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsRint_64f(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsNearbyInt_32f(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsNearbyInt_64f(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Integral and fractional parts ------------------------------------------------------------------------
 * Trunc(x) to `integral`, x - Trunc(x) to `fraction`; the fraction always has the sign of x (that of -3 is
 * -0). +-inf gives (+-inf, +-0); a NaN its quiet form in both. No warning. When both destinations are the
 * same array it receives the fractions. */
ZEQ_API ZeqStatus zeqsModf_32f(const Zeq32f* src, Zeq32f* integral, Zeq32f* fraction, int len);
ZEQ_API ZeqStatus zeqsModf_64f(const Zeq64f* src, Zeq64f* integral, Zeq64f* fraction, int len);

/* ---- Complex conjugate ------------------------------------------------------------------------------------
 * (re, -im) by inverting the sign bit of the imaginary part: every other bit passes unchanged (NaN payloads,
 * signalling NaNs, subnormals under flush-to-zero), nothing is raised, no warning. Run under the caller's
 * exception masks. */
ZEQ_API ZeqStatus zeqsConj_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsConj_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);

/* ---- Complex sum and difference ---------------------------------------------------------------------------
 * Part by part, one IEEE operation each, of two NaNs the first operand's. An element whose result has an
 * infinite part although none of its four operand parts is infinite reports 12 (overflow); infinite
 * operands, NaNs and invalid parts (the default NaN) report nothing. */
ZEQ_API ZeqStatus zeqsAdd_32fc_A24(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsSub_32fc_A24(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAdd_64fc_A53(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsSub_64fc_A53(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);

/* ---- Complex product ----------------------------------------------------------------------------------------
 * a b (Mul) and a conj(b) (MulByConj). A24 and A21 compute in double and round each part to float once
 * more; overflow from finite operands reports 12. Infinite operands give infinities in the directions of
 * the products (a zero times an infinity gives the default NaN), NaN operands NaN parts; no warning for
 * either. A11 computes in float and reports nothing. */
ZEQ_API ZeqStatus zeqsMul_32fc_A24(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsMul_32fc_A21(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsMul_32fc_A11(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsMulByConj_32fc_A24(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsMulByConj_32fc_A21(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsMulByConj_32fc_A11(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);

/* ==== end of arithmetic and rounding ==== */

/* ==== Complex functions ==== */

/* ==== end of complex functions ==== */

#ifdef __cplusplus
}
#endif

#endif /* ZEQVM_H */
