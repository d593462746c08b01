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
 * Add, Sub, Sqr, Conj, the real Mul and the real Abs have the high-accuracy suffix only; the rounding
 * functions and Modf have none. Some levels share one computation, as their notes say.
 * The accuracy holds in round-to-nearest. In the other rounding directions and under flush-to-zero and
 * denormals-are-zero (see Floating-point environment) it holds doubled.
 *
 * Arrays. Lengths count elements (complex elements for complex arrays). Arrays need no alignment, not even
 * to their element size. A destination may be a source (an in-place call gives what separate arrays give,
 * status included); where the destination's elements are smaller than the source's (complex Abs and Arg)
 * it may also start where the source starts, but CIS's destination must not overlap its source. The two
 * destinations of SinCos may be one array, which then receives the cosines, and those of Modf, which then
 * receives the fractions. Arrays must not overlap in any other way, except where the double Add, Sub and
 * Mul and both Sqr say so.
 *
 * Floating-point environment. The functions compute in the caller's SSE rounding direction and its
 * flush-to-zero and denormals-are-zero modes, but for those below, which round to nearest in every
 * direction (in the caller's flush modes), so that a value the mathematics gives exactly (Pow(DBL_MAX, 1),
 * sqrt(2^-298) = 2^-149, cbrt(-27) = -3, |3 + 4i| = 5, cos 0 = 1, log10 1000 = 3) is exact in every
 * environment: Pow and Powx (their notes say what the direction still decides), Sqrt, InvSqrt, Cbrt,
 * InvCbrt, Pow2o3 and the complex Sqrt at every level; Pow3o2, Hypot, the complex Abs and Log10 at high
 * and low accuracy; Cos, SinCos and CIS at low accuracy and zeqsCosh_32f_A24; and zeqsAsinh_32f_A24 and
 * zeqsAcosh_32f_A24, whose last sums would all lean a direction's way. At the two ends of the range
 * they too take the value of the caller's direction, as below. In round-to-nearest they give the results
 * documented here. The rounding
 * and precision fields of the x87 control word change nothing: every function gives the same results, statuses and
 * accuracy whatever they hold (fesetround sets the x87 direction with the SSE one). Rounding down, up or toward zero,
 * with flush-to-zero or denormals-are-zero, or both:
 *   - a result whose exact value is in the normal range, of an input the mode leaves as it is, is within
 *     twice the level's bound: HA 2 ulp, LA 8 ulp, EP one correct bit fewer (10 or 25 bits); the functions
 *     whose notes give a wider bound, within twice that. Three float high-accuracy methods, whose last
 *     roundings all lean the direction's way, reach a little more in a directed rounding: Ln_32f_A24
 *     2.25 ulp, Expm1_32f_A24 and Log1p_32f_A24 2.002 ulp;
 *   - at the two ends of the range a result or part is what IEEE rounding of its exact value gives in the
 *     caller's direction, also where a method rounds to nearest or computes in a wider format: beyond the
 *     largest finite number, also within half an ulp of it (where round-to-nearest keeps that number), it
 *     is +-inf where the direction rounds away from zero and the largest finite number of its sign
 *     otherwise; a nonzero exact value below half the least subnormal gives the least subnormal of its
 *     sign where the direction rounds away from zero and the zero of its sign otherwise (just below the
 *     least subnormal a result may be that number where IEEE rounding gives zero). A method whose error at
 *     an end exceeds half an ulp decides within its error. Their notes give the exceptions: the float Div,
 *     Inv, Hypot and complex Abs at A11, which leave extreme operands to the hardware; Powx's multiplied
 *     powers 3 and 4, whose ends are those of their products; the complex Mul, MulByConj and Div at
 *     enhanced performance (the plain formula);
 *   - a zero result has the sign that it has in round-to-nearest (sin +0 = +0, ln 1 = +0, Modf's fraction
 *     the sign of x), except the sums whose zero sign IEEE ties to the direction: Add, Sub and the sums
 *     inside complex Mul, MulByConj and Div;
 *   - each element reports the status that it reports in round-to-nearest; an element whose exact result
 *     overflows reports 12 also where the direction rounds it to the largest finite number, which is then
 *     its result;
 *   - under denormals-are-zero a subnormal input is a zero of its sign and gets the function's value
 *     there, with the status of either that zero or the subnormal. The functions that read the argument's
 *     bits or compute in x87 precision give the value at the subnormal itself instead (ErfcInv_32f_A24 of
 *     2^-145 is 9.88, not +inf): Log1p but zeqsLog1p_64f_A26, zeqsAsinh_32f_A24, ErfcInv, CdfNormInv,
 *     zeqsSinh_64f_A53, Conj, zeqsSqrt_32fc_A21 and A11 and the 64fc Ln. Either way a result is a NaN
 *     only where one of the two values is, and an element gives the same wherever it stands in the array;
 *     under
 *     flush-to-zero a subnormal result may be flushed, and so may a result just above the least normal
 *     number where the method's own value falls below it (Sinh_32f_A11 from 2^-126 to about
 *     1.0001 x 2^-126, CdfNorm_64f_A26 near -37.519, the argument of Ln_32fc_A11 just above 2^-126,
 *     Tan_32f_A11 of 2^-126 outside its large-argument path);
 *   - Rint and NearbyInt round in the caller's direction, as they always do.
 * The functions return with every control bit of the SSE register (modes and exception masks) and the x87
 * control word as the caller set them. On return:
 *   - the x87 exception flags are clear, also those that were set before the call, and the x87 stack is
 *     empty. Functions that compute on the x87 load a control word of their own for the call (53- or
 *     64-bit precision, rounding to nearest, all x87 exceptions masked but at 64fc complex Exp A50 and
 *     A26, which keep the caller's x87 masks) and load the caller's back before they return;
 *   - most functions mask all six SSE exceptions for the call, so that no element traps. If the caller had
 *     all six masked (the default), the invalid, denormal, divide-by-zero, overflow and underflow flags are
 *     clear on return, also those that were set before the call, and the inexact flag is set if it was set
 *     before or the call raised it. If the caller had unmasked any, the SSE register is put back as it was
 *     on entry, flags included;
 *   - real Abs, Conj, ErfcInv, CdfNormInv, the complex Sqrt, the 32fc complex Exp and zeqsExp_64fc_A53 run
 *     under the caller's exception masks. They raise invalid, divide-by-zero and overflow only for an
 *     element whose exact result raises it, so with those unmasked an ordinary element, a zero or an
 *     infinity whose result raises nothing never traps; on return the five flags but inexact are clear, as
 *     above;
 *   - the lanes of a partial vector that hold no element compute copies of a live one, so a call raises no
 *     flag that its elements do not raise;
 *   - the complex functions computed in x87 extended precision (Sin, Cos, Tan, Sinh, Cosh, Tanh, Asin,
 *     Acos, Atan, Asinh, Acosh, Atanh, Log10, Pow and Powx of 32fc and 64fc) neither read nor write the SSE
 *     register: they run under the caller's masks, and the flags that they raise stay set beside the
 *     caller's.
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

/* ---- Square root ------------------------------------------------------------------------------------------
 * sqrt(x). Negative arguments and -inf give the default NaN (sign bit set) with status 19; -0 gives -0 and
 * +0 gives +0, +inf gives +inf and a NaN comes back quiet, without a warning. Under denormals-are-zero a
 * subnormal argument gives the zero of its sign. A11 and A26 follow the processor's reciprocal-square-root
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
 * sqrt(a^2 + b^2), without overflow or underflow in between. A root above the largest finite number is
 * +inf to nearest from half an ulp above it on, rounding up from any distance above it, and that number
 * rounding down or toward zero. An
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
 * give +0, +inf gives +inf; overflow and underflow are not reported. In every rounding direction a power
 * beyond the largest finite number, also within half an ulp of it, gives +inf rounding up (and to nearest
 * from half an ulp on) and the largest number otherwise, and a nonzero power gives, below half of it, the
 * least subnormal rounding up and +0 otherwise; zeqsPow3o2_32f_A11, which computes in the caller's direction
 * from the processor's estimate, may give +inf for a power within its error of the largest float. Under
 * denormals-are-zero a subnormal argument of either sign is a zero and gives +0 (zeqsPow3o2_32f_A11: its
 * zero) without a warning, wherever it stands in the array. The double functions return a NaN as it is, a
 * signalling one unquieted; the float functions return it quiet. The float functions compute blocks of 16
 * (A11) or 8 elements: -0 gives -0 at A11, and at A24 and A21 +0 in a block of ordinary elements but -0 in a
 * block holding a special element or among the last elements. A11 and the last bits of the float results
 * follow the processor's reciprocal-square-root estimate. */
ZEQ_API ZeqStatus zeqsPow3o2_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPow3o2_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPow3o2_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPow3o2_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsPow3o2_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsPow3o2_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Power ---------------------------------------------------------------------------------------------
 * a[i]^b[i]. Zero to a negative power (-inf included) gives an infinity, of the zero's sign for an odd
 * integer power, and a negative finite base to a finite non-integer power the default NaN, both with status
 * 19; overflow and underflow are not reported. 1^b and a^0 are 1 even for a NaN; otherwise a NaN gives a
 * quiet NaN, a's when both are NaNs. (-1)^(+-inf) is 1. A26 gives 1^b and a^0 as 0x3FEFFFFFFC27DD9E, a little
 * below 1, and its last bits follow the processor's reciprocal estimate; for a near 1 with a huge b it keeps
 * about 22 bits. The float functions compute in double precision at A24 and A21 (which are the same function,
 * with last bits that follow the reciprocal estimate) and in float at A11. In every rounding direction the
 * functions compute to nearest, and the direction decides only the results that IEEE rounding of the exact
 * value decides, at both ends of the range: a result beyond the largest finite number, also within half an
 * ulp of it, gives +-inf where the direction rounds away from zero and the largest finite number of its sign
 * otherwise; a nonzero result below the least subnormal gives the least subnormal of its sign where the
 * direction rounds away from zero and +-0 otherwise (just below the least subnormal, it may be that number
 * where IEEE rounding gives zero); and one within 2^-60 of 1 gives 1 or the number next to it, the sign on
 * before the rounding. A result that the format holds exactly (a^1, 3^2, 9^0.5, 2^-1074) is that number in
 * every direction at A24, A21, A53 and A50. */
ZEQ_API ZeqStatus zeqsPow_32f_A24(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPow_32f_A21(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPow_32f_A11(const Zeq32f* a, const Zeq32f* b, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPow_64f_A53(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsPow_64f_A50(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsPow_64f_A26(const Zeq64f* a, const Zeq64f* b, Zeq64f* dst, int len);

/* ---- Power with a scalar exponent ----------------------------------------------------------------------
 * src[i]^s, as Pow with every b[i] = s, reporting with src in place of b. For s = 1 the elements are copied
 * bit for bit (a signalling NaN too), for s = 2 (and at A50, A26 and A11 also 3 and 4) they are multiplied
 * out, x x, (x x) x, ((x x) x) x, with IEEE products and no status (the ends of the range are those of the
 * products: of three or four factors a power within an ulp of the largest number may come out as the
 * infinity, or the number below it, where IEEE rounding of x^s gives the largest number). zeqsPowx_32f_A11
 * gives x^0 and 1^s as 0x3F7FFB0D, a little below 1. */
ZEQ_API ZeqStatus zeqsPowx_32f_A24(const Zeq32f* src, Zeq32f s, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPowx_32f_A21(const Zeq32f* src, Zeq32f s, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPowx_32f_A11(const Zeq32f* src, Zeq32f s, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsPowx_64f_A53(const Zeq64f* src, Zeq64f s, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsPowx_64f_A50(const Zeq64f* src, Zeq64f s, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsPowx_64f_A26(const Zeq64f* src, Zeq64f s, Zeq64f* dst, int len);

/* ==== end of powers and roots ==== */

/* ==== Trigonometric functions ==== */

/* ---- Sine -------------------------------------------------------------------------------------------------
 * sin x, for arguments of any size. +-inf gives the default NaN (sign bit set) with status 19 (domain);
 * NaN gives a quiet NaN without a warning; its sign may flip on the main path, as for an odd multiple of pi.
 * Elements are computed in blocks: when one element of a block lies beyond the main path's range, the whole
 * block takes the exact large-argument reduction, so an element's last bit can depend on its neighbours,
 * and -0 gives +0 there in float. Blocks and ranges: float 16 elements, 10000; A53 8 doubles, 65536; A50 8
 * doubles, 2^24. A26 computes elements beyond 2^24 alone, in full double precision. Float A11 is not
 * clamped: its sine of pi/2 is 1.00013578. */
ZEQ_API ZeqStatus zeqsSin_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSin_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSin_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSin_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsSin_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsSin_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Cosine -----------------------------------------------------------------------------------------------
 * cos x, for arguments of any size, with the special values, statuses and blocks of the sine. A53: 8
 * doubles, 65536. A50: 16 doubles, tested on x + pi/2 against 2^23. A26 computes elements where
 * |x + pi/2| exceeds 2^23 alone, in double precision within 2.9 ulp; its cos 0 is 1.0000000060538703.
 * Float: 16 elements, 10000; A11 is not clamped (cos 0 is 1.00013578 outside the large path). */
ZEQ_API ZeqStatus zeqsCos_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCos_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCos_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCos_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCos_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCos_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Sine and cosine --------------------------------------------------------------------------------------
 * sin x to `sin` and cos x to `cos`, from one reduction; the special values, statuses and blocks of the sine
 * (A53: 4 doubles, 65536; A50: 8 doubles, 2^23; A26: elements beyond 2^23 alone, within 1.5 ulp), +-inf
 * giving the default NaN in both with one report. A NaN's cosine sign may differ from its sine's on the
 * main path. Float: 16 elements, 10000, the sine of -0 being -0 on both paths; A11 results may exceed 1 in
 * magnitude. */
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
 * exact reduction, where tan(-x) = -tan(x) bit for bit but within pi/256 of pi/4 modulo pi/2 (|tan x| near 1,
 * where the pole term of one side has no twin on the other); A21 may reach 4.6 ulp; A11 and the poles of A21
 * use the processor's reciprocal estimate, whose last bits vary between processors. */
ZEQ_API ZeqStatus zeqsTan_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsTan_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsTan_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
/* Double: blocks of 4; beyond 65536 (A53) or 128000 (A50) the whole block takes the exact reduction. A26 is
 * A50. Near the poles the reciprocal estimate enters the last bits. A50 may reach 4.4 ulp from about 64000 up
 * to 128000, where the roundings of its reduction by pi/2 grow. */
ZEQ_API ZeqStatus zeqsTan_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsTan_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsTan_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- CIS --------------------------------------------------------------------------------------------------
 * cos x + i sin x of real elements into complex ones, by the sine-and-cosine arithmetic of the same level
 * (float A21 and A11 add the large path's last terms in the other order), with its blocks and ranges: an
 * element's last bits, and the sign of a NaN's real part, can depend on its neighbours, and a float A11
 * block that takes the large path gets the large path's accurate values (cos 0 is 1 there, 1.00013578
 * elsewhere). +-inf gives NaN in both parts with status 0 (no report); NaN gives a quiet NaN in both parts.
 * `dst` must not overlap `src`. */
ZEQ_API ZeqStatus zeqsCIS_32fc_A24(const Zeq32f* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsCIS_32fc_A21(const Zeq32f* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsCIS_32fc_A11(const Zeq32f* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsCIS_64fc_A53(const Zeq64f* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsCIS_64fc_A50(const Zeq64f* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsCIS_64fc_A26(const Zeq64f* src, Zeq64fc* dst, int len);

/* ==== end of trigonometric functions ==== */

/* ==== Inverse trigonometric functions ==== */

/* ---- Arcsine ----------------------------------------------------------------------------------------------
 * asin(x), in [-pi/2, pi/2]. |x| > 1 and +-inf are domain errors: the default NaN (sign bit set) with
 * status 19. +-1 give +-pi/2 rounded (0x3FC90FDB, 0x3FF921FB54442D18) without a warning. +-0 give +-0. A
 * NaN gives a quiet NaN with its sign, without a warning; A24 and A53 clear low bits of its payload.
 * A11 does not return a small x unchanged: it gives about x (1 + 3.2e-5). */
ZEQ_API ZeqStatus zeqsAsin_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAsin_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAsin_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAsin_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAsin_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAsin_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Arccosine --------------------------------------------------------------------------------------------
 * acos(x), in [0, pi]. |x| > 1 and +-inf are domain errors: the default NaN (sign bit set) with status 19.
 * 1 gives +0 and -1 pi rounded (0x40490FDB, 0x400921FB54442D18) without a warning; +-0 give pi/2 rounded.
 * A NaN gives a quiet NaN without a warning; A24 and A53 invert its sign bit, the other levels set it. */
ZEQ_API ZeqStatus zeqsAcos_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAcos_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAcos_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAcos_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAcos_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAcos_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Arctangent -------------------------------------------------------------------------------------------
 * atan(x), in [-pi/2, pi/2]. No element gives a warning. +-0 give +-0 and subnormals themselves; +-inf give
 * +-pi/2 rounded (0x3FC90FDB, 0x3FF921FB54442D18), and so does every magnitude from 2^54 (double) or 2^123
 * (float) up. A NaN gives a quiet NaN; A21 and A50 clear its sign bit, the others keep it.
 * A11 gives about 0.99978 x for small x; its atan(1) is about 0.785316. A50 may reach 4.72 ulp for
 * magnitudes near 1, where its one polynomial over [0, 1] errs most. */
ZEQ_API ZeqStatus zeqsAtan_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAtan_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAtan_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAtan_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAtan_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAtan_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Two-argument arctangent ------------------------------------------------------------------------------
 * atan2(y, x) with y from src1 and x from src2: the angle of the point (x, y), in [-pi, pi], with the sign
 * of y. No element gives a warning. atan2(+-0, x) is +-0 for x = +0 or x > 0 and +-pi for x = -0 or x < 0;
 * atan2(y, +-0) is +-pi/2 for y != 0; atan2(+-inf, finite) is +-pi/2, atan2(+-inf, +inf) +-pi/4 and
 * atan2(+-inf, -inf) +-3pi/4; atan2(finite, +inf) is +-0 and atan2(finite, -inf) +-pi. A NaN in either
 * argument gives a NaN (the sum y + x). The angles are rounded to the element type. Rounding down, up or
 * toward zero, an angle below the normal range is y/|x| rounded once in that direction, at every level:
 * rounding away from zero, one below half the least subnormal is the least subnormal of its sign.
 * A21 gives 0.785398245 for atan2(1, 1), one ulp above pi/4; A11 and A26 give q P(q) there, close to pi/4
 * (A11 about 0.785316). A50 may reach 5 ulp where |y| and |x| are close, as its quotient nears 1. */
ZEQ_API ZeqStatus zeqsAtan2_32f_A24(const Zeq32f* src1, const Zeq32f* src2, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAtan2_32f_A21(const Zeq32f* src1, const Zeq32f* src2, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAtan2_32f_A11(const Zeq32f* src1, const Zeq32f* src2, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAtan2_64f_A53(const Zeq64f* src1, const Zeq64f* src2, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAtan2_64f_A50(const Zeq64f* src1, const Zeq64f* src2, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAtan2_64f_A26(const Zeq64f* src1, const Zeq64f* src2, Zeq64f* dst, int len);

/* ==== end of inverse trigonometric functions ==== */

/* ==== Hyperbolic functions ==== */

/* ---- Hyperbolic sine -------------------------------------------------------------------------------------
 * sinh x. Finite magnitudes from 89.4159927 (float) or 710.475860073944 (double) on overflow to an infinity
 * with the sign of x and report 12; +-inf gives +-inf and NaN a quiet NaN, without a warning; sinh(-0) is -0.
 * zeqsSinh_64f_A53 returns the NaN with all bits set for every NaN.
 * zeqsSinh_32f_A11 returns 0.99993569 x near zero. A50 and A26 run the same computation. */
ZEQ_API ZeqStatus zeqsSinh_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSinh_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSinh_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsSinh_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsSinh_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsSinh_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Hyperbolic cosine -----------------------------------------------------------------------------------
 * cosh x. Finite magnitudes from 89.4159927 (float) or 710.475860073944 (double) on overflow to +inf and
 * report 12; +-inf gives +inf and NaN a quiet NaN, without a warning; cosh(+-0) is 1.
 * A50 and A26 run the same computation. */
ZEQ_API ZeqStatus zeqsCosh_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCosh_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCosh_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCosh_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCosh_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCosh_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Hyperbolic tangent ----------------------------------------------------------------------------------
 * tanh x. Never a warning: +-inf gives +-1 and NaN a quiet NaN; tanh(-0) is -0; magnitudes from 20 (double)
 * or 10 (float) give exactly +-1. A21 and A11 run the same computation, and so do A50 and A26. */
ZEQ_API ZeqStatus zeqsTanh_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsTanh_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsTanh_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsTanh_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsTanh_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsTanh_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Inverse hyperbolic sine -----------------------------------------------------------------------------
 * asinh x. Never a warning: +-inf gives +-inf and NaN a quiet NaN; asinh(-0) is -0 and asinh(-x) is
 * -asinh(x) to the bit. The float functions return every NaN as it is, a signalling one unquieted. They
 * compute blocks of eight, and an element's last bits can depend on its block: in zeqsAsinh_32f_A24, 4 takes
 * a single-precision path in a block of ordinary elements and a double one in a block with a smaller
 * element; in zeqsAsinh_32f_A11, 1.8446743e19 gives 45.0546 where its block of eight holds a larger
 * magnitude and 45.0543 among the last length mod 8 elements. zeqsAsinh_32f_A24 rounds to nearest in every
 * direction (the caller's flush modes kept), giving its round-to-nearest results: the last sums of its
 * single-precision logarithm all lean a direction's way, and rounding up took the ulp above a power of two
 * that the result crosses (2.61 ulp at 64). */
ZEQ_API ZeqStatus zeqsAsinh_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAsinh_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAsinh_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAsinh_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAsinh_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAsinh_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Inverse hyperbolic cosine ---------------------------------------------------------------------------
 * acosh x. acosh(1) is +0, +inf gives +inf and NaN a quiet NaN, without a warning; every x below 1 (zeros
 * and -inf included) gives the default NaN and reports 19. zeqsAcosh_32f_A24 gives the NaN 0x7FFFFFFF for
 * those instead, and returns every NaN as it is; it rounds to nearest in every direction, as
 * zeqsAsinh_32f_A24 does and for the same reason. */
ZEQ_API ZeqStatus zeqsAcosh_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAcosh_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAcosh_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAcosh_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAcosh_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAcosh_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Inverse hyperbolic tangent --------------------------------------------------------------------------
 * atanh x. +-1 give +-inf and report 18; |x| > 1 (+-inf included) gives the default NaN and reports 19;
 * NaN gives a quiet NaN without a warning. atanh(-0) is +0, but -0 in zeqsAtanh_32f_A11, which also returns
 * NaNs as they are and reports, within each block of eight elements, the 19s before the 18s. */
ZEQ_API ZeqStatus zeqsAtanh_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAtanh_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAtanh_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAtanh_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAtanh_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAtanh_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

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
 * give +0, x <= -3.83250666 and -inf give 2, tiny arguments give 1, except at A11: there +0 and tiny positive
 * x give 0.99979347, -0 and tiny negative x 1.00020647. Rounding up, finite x >= 10.0541954 give the least
 * subnormal; rounding down, finite x <= -3.83250666 give 2 - 2^-23, and so does rounding toward zero but at
 * A11 from -10.0389 to -10.0541954 (2); the infinities give +0 and 2 in every direction. A NaN gives a
 * quiet NaN with its payload, except in zeqsErfc_32f_A11, which returns it as it came (a signalling NaN
 * stays signalling).
 * The high-accuracy and low-accuracy float results at x = -3.83250666 itself are 2 - 2^-23 in groups of four
 * elements without a special argument, and 2 elsewhere.
 * Double: all three names run the same computation, within about 0.6 ulp for x >= 0. Finite x at or above
 * 27.226017111108366 gives +0 with status 17 (rounding up the least subnormal); the subnormal results below
 * that bound report nothing.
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
 * with status 17, rounding up the least subnormal; the bound itself gives the least subnormal. The subnormal
 * results above the bound report nothing. Float: arguments between the bound and -14.1640625, whose magnitude
 * rounds to the last node of the table, give +0 without a status (rounding up the least subnormal) at A24 and
 * A21. +inf gives 1 and -inf +0; a NaN gives a quiet NaN with its payload; +-0 and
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

/* ---- Inverse complementary error function -----------------------------------------------------------------
 * erfcinv(x), the y with erfc(y) = x, for 0 < x < 2, down to the subnormals (erfcinv(2^-1074) is 27.2).
 * +-0 give +inf and 2 gives -inf with status 18 (singularity); x < 0, x > 2 and +-inf give a NaN with status
 * 19 (domain). A NaN gives a quiet NaN with its payload, without a warning; erfcinv(1) is +0.
 * Unlike the other functions these run under the caller's exception masks: an unmasked divide-by-zero or
 * invalid exception of a special element traps. The sticky flags raised inside the call are cleared. */
ZEQ_API ZeqStatus zeqsErfcInv_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsErfcInv_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsErfcInv_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsErfcInv_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsErfcInv_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsErfcInv_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

/* ---- Normal quantile --------------------------------------------------------------------------------------
 * Phi^-1(p), the inverse of the normal distribution function, = -sqrt(2) erfcinv(2p), for 0 < p < 1, down to
 * the subnormals (Phi^-1(2^-1074) is -38.47). +-0 give -inf and 1 gives +inf with status 18 (singularity);
 * p < 0, p > 1 and +-inf give a NaN with status 19 (domain). A NaN gives a quiet NaN with its payload,
 * without a warning; Phi^-1(0.5) is +0. Like the inverse complementary error function these run under the
 * caller's exception masks, and clear the sticky flags raised inside the call. */
ZEQ_API ZeqStatus zeqsCdfNormInv_32f_A24(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCdfNormInv_32f_A21(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCdfNormInv_32f_A11(const Zeq32f* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsCdfNormInv_64f_A53(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCdfNormInv_64f_A50(const Zeq64f* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsCdfNormInv_64f_A26(const Zeq64f* src, Zeq64f* dst, int len);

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
 * above about 8.5e37 a signed zero, and of two NaN operands the one that survives depends on the element's
 * place in the array.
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
 * more; A53 and A50 form each part from exact products with one rounding, also where the two products
 * cancel and where the part is subnormal. Overflow from finite operands reports 12; underflow reports
 * nothing. Infinite operands give infinities in the directions of the products (a zero times an infinity
 * gives the default NaN), NaN operands NaN parts; no warning for either. A11 and A26 use the plain formula
 * in the element's precision and report nothing. */
ZEQ_API ZeqStatus zeqsMul_32fc_A24(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsMul_32fc_A21(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsMul_32fc_A11(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsMulByConj_32fc_A24(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsMulByConj_32fc_A21(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsMulByConj_32fc_A11(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsMul_64fc_A53(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsMul_64fc_A50(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsMul_64fc_A26(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsMulByConj_64fc_A53(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsMulByConj_64fc_A50(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsMulByConj_64fc_A26(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);

/* ---- Complex quotient -------------------------------------------------------------------------------------
 * a / b. A24 and A21 compute in double and round each part to float; A53 and A50 in double-double, with
 * operands of extreme exponents rescaled so that no intermediate overflows or underflows and subnormal
 * parts are rounded once. Overflow of a quotient of finite operands reports 12; underflow nothing. Division by zero
 * reports nothing: (x + yi) / 0 gives x and y times an infinity with the sign of the divisor's real part (a zero part
 * gives a NaN part), 0 / 0 NaN parts. A finite dividend over an infinite divisor gives zeros, an infinite dividend over
 * a finite divisor infinities, as in C's Annex G; NaNs give NaN parts. A11 multiplies by the processor's reciprocal
 * estimate of |b|^2, A26 by 1 / |b|^2; neither has special cases. */
ZEQ_API ZeqStatus zeqsDiv_32fc_A24(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsDiv_32fc_A21(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsDiv_32fc_A11(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsDiv_64fc_A53(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsDiv_64fc_A50(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsDiv_64fc_A26(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);

/* ---- Complex modulus --------------------------------------------------------------------------------------
 * sqrt(re^2 + im^2) into a real array, without intermediate overflow or underflow. An infinite part gives
 * +inf, also beside a NaN; otherwise a NaN part gives a NaN; (+-0, +-0) gives +0. A modulus beyond the range
 * takes the direction's value as Hypot's does (+inf rounding up from any distance above the largest finite
 * number), with status 0: nothing reports. Abs_32fc_A11 has no scalar path: a zero gives +0, an infinite
 * part or a modulus above about 1.8e19 the default NaN, one below about 2^-63 +inf (unless the squares
 * flush to zero). Results pass through the processor's reciprocal-square-root estimate. */
ZEQ_API ZeqStatus zeqsAbs_32fc_A24(const Zeq32fc* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAbs_32fc_A21(const Zeq32fc* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAbs_32fc_A11(const Zeq32fc* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsAbs_64fc_A53(const Zeq64fc* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAbs_64fc_A50(const Zeq64fc* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsAbs_64fc_A26(const Zeq64fc* src, Zeq64f* dst, int len);

/* ---- Complex argument -------------------------------------------------------------------------------------
 * atan2(im, re) in [-pi, pi] into a real array, with the sign of im: (+-0, +0) gives +-0, (+-0, -0) gives
 * +-pi, infinite parts the multiples of pi/4, a NaN part a NaN. No warning. An angle below the normal range
 * is rounded as in Atan2. */
ZEQ_API ZeqStatus zeqsArg_32fc_A24(const Zeq32fc* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsArg_32fc_A21(const Zeq32fc* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsArg_32fc_A11(const Zeq32fc* src, Zeq32f* dst, int len);
ZEQ_API ZeqStatus zeqsArg_64fc_A53(const Zeq64fc* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsArg_64fc_A50(const Zeq64fc* src, Zeq64f* dst, int len);
ZEQ_API ZeqStatus zeqsArg_64fc_A26(const Zeq64fc* src, Zeq64f* dst, int len);

/* ==== end of arithmetic and rounding ==== */

/* ==== Complex functions ==== */

/* The complex functions below compute each element in x87 extended precision and round each part once,
 * to double (and then, for 32fc, to float in the caller's rounding direction); all three accuracy suffixes
 * of a function run the same computation. That rounding is to nearest but at the two ends of the range,
 * where it takes the caller's direction: a nonzero part below half the least subnormal is the least
 * subnormal of its sign where the direction rounds away from zero (log10(1 + 2^-1074 i) rounding up is
 * 2^-1074 + i 2^-1074, cos(2^-1074 + 2^-10 i) rounding down has the imaginary part -2^-1074), the zero of
 * its sign otherwise; and a part beyond DBL_MAX, by less than half its last unit, is +-inf where the
 * direction rounds away from zero. They leave the SSE register alone: they run under the caller's SSE
 * exception masks, and the SSE flags that the computation raises (invalid, divide-by-zero, underflow for a
 * subnormal part, ...) stay set for the caller, while the x87 flags are cleared. A part of Sin, Cos, Sinh,
 * Cosh, Pow or Powx that overflows from an argument whose parts are all finite (of Pow and Powx, with a base
 * other than zero) is +-inf rounding to nearest and away from zero, and the largest finite number of its sign
 * rounding toward zero or against its sign (sinh(0x1.62eap+13 + 0.75i) rounding down is DBL_MAX + i DBL_MAX),
 * with the status that it has in round-to-nearest (12 only where a part is infinite to nearest). Under
 * denormals-are-zero every function computed so reads a subnormal part of an argument as the zero of its
 * sign, and so gives its value at that zero, wherever the element stands in the array (sin(2^-1060 +
 * 1e300i) = +0 + i inf, log10(2^-1060 + 0i) = -inf + i0). Exp, Ln and Sqrt are computed otherwise, as their
 * notes say. */

/* ---- Exponential ------------------------------------------------------------------------------------------
 * e^z = e^x cos y + i e^x sin y, by vector arithmetic rather than as above. The 32fc functions and
 * zeqsExp_64fc_A53 run under the caller's SSE exception masks, zeqsExp_64fc_A50 and A26 mask them for the
 * call; all clear the SSE flags invalid, denormal, divide-by-zero, overflow and underflow on return.
 * Elements with large or non-finite parts are computed in x87 extended precision (at 64fc A50 and A26
 * under the caller's x87 exception masks), each part rounded as above: e^(0x1.62e42fefa39fp+9 +
 * 0x1.c79bc30f4ef55p-22 i), whose real part lies within half an ulp above DBL_MAX, has the real part +inf
 * rounding up, DBL_MAX otherwise, status 0; e^(-745.2 + 1i) rounding up is 2^-1074 + i 2^-1074. In a
 * call that rounds otherwise than to nearest, flushes subnormals or reads them as zero, so are the elements
 * of 64fc A53 whose imaginary part falls below 2^-968 from a nonzero y, and those of a subnormal y at
 * 64fc A50 and A26 and 32fc A21 and A11: e^(-1.5 + 2^-1074 i) rounding up has the imaginary part
 * 2^-1074, and under flush-to-zero e^(-1.5 - 2^-1074 i) has -0 and e^(21.875 + 0x1.fffp-1030 i)
 * 1.47 x 2^-998. Where y is zero the imaginary part is y (e^(0 - 0i) = 1 - 0i). A part that overflows
 * from finite x and y is the value of the caller's direction, as above; under denormals-are-zero a
 * subnormal part is read as the zero of its sign at every level (e^(DBL_MAX - 2^-1070 i) = +inf - i0).
 * Status 12 when a part overflows to infinity, as rounding to nearest has it, from an element whose parts
 * are both finite and nonzero: e^(710 + 1i) = 1.2e308 + i inf reports, e^(800 + 0i) = +inf + 0i does not;
 * underflow reports nothing (e^(-1000 + 1i) = +0 + i0). In 32fc A24 an element with |x| and |y| below 512
 * overflows the float range without a report (e^(100 + 1i) = +inf + i inf, status 0), while A21 and A11
 * report it; beyond, all three report. e^(-inf + i inf) = +0 + i0, e^(+inf + i inf) = +inf + iNaN,
 * e^(x + i inf) = NaN + iNaN for finite x, e^(NaN + i0) = NaN + i0.
 * A50 and A26 are one computation, and so are A21 and A11. Accuracy, each part in ulps of its own value: A53
 * and A24 about 0.6, A50, A26, A21 and A11 about 3. */
ZEQ_API ZeqStatus zeqsExp_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsExp_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsExp_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsExp_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsExp_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsExp_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Sine ------------------------------------------------------------------------------------------------
 * sin z = -i sinh(iz) = sin x cosh y + i cos x sinh y. Status 12 when a part overflows to infinity from an
 * argument whose parts are both finite and nonzero (for 32fc: beyond the float range); an overflow from an
 * argument with a zero part (sin(0 + 800i) = 0 + i inf) has status 0. Special values follow sinh(iz). */
ZEQ_API ZeqStatus zeqsSin_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsSin_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsSin_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsSin_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsSin_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsSin_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Cosine ----------------------------------------------------------------------------------------------
 * cos z = cosh(iz) = cos x cosh y - i sin x sinh y. Overflow status and special values as for Sin, through
 * cosh(iz). */
ZEQ_API ZeqStatus zeqsCos_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsCos_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsCos_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsCos_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsCos_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsCos_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Hyperbolic sine -------------------------------------------------------------------------------------
 * sinh z = sinh x cos y + i cosh x sin y. Status 12 when a part overflows from finite nonzero parts
 * (sinh(800 + 1e-300i) = +inf + 1.4e47i reports; sinh(800 + 0i) = +inf + 0i does not). For |x| >= 2048
 * the parts are infinities with the signs of cos y and sin y. sinh(+0 + i inf) = +0 + iNaN,
 * sinh(+inf + i inf) = +inf + iNaN, sinh(+inf + iy) = inf (cos y + i sin y) for finite nonzero y,
 * sinh(NaN + i0) = NaN + i0. */
ZEQ_API ZeqStatus zeqsSinh_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsSinh_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsSinh_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsSinh_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsSinh_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsSinh_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Hyperbolic cosine -----------------------------------------------------------------------------------
 * cosh z = cosh x cos y + i sinh x sin y; status 12 as for Sinh (cCosh of 100 + 0.5i overflows the float
 * range and reports; zCosh of it is finite). cosh(+0 + iNaN) = NaN - i0, cosh(-0 + iNaN) = NaN + i0,
 * cosh(+0 - i inf) = NaN - i0, cosh(x + i0) = cosh x with a zero imaginary part of sign sign(x) xor sign(y). */
ZEQ_API ZeqStatus zeqsCosh_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsCosh_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsCosh_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsCosh_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsCosh_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsCosh_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Tangent ---------------------------------------------------------------------------------------------
 * tan z = -i tanh(iz), bit for bit, signed zeros and the signs of NaNs included. Never reports a status. */
ZEQ_API ZeqStatus zeqsTan_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsTan_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsTan_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsTan_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsTan_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsTan_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Hyperbolic tangent ----------------------------------------------------------------------------------
 * tanh z = (sinh 2x + i sin 2y)/(cosh 2x + cos 2y). For |x| >= 512 the result is +-1 + i0, the zero with the
 * sign of sin y cos y (tanh(-600 - 2i) = -1 + i0, tanh(600 + 2i) = 1 - i0) and the SSE underflow flag
 * raised unless y is 0. tanh(x + i inf) = NaN + iNaN for every finite x, zero included;
 * tanh(+inf + iNaN) = 1 + i0; tanh(NaN + i0) = NaN + i0. Never reports a status. */
ZEQ_API ZeqStatus zeqsTanh_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsTanh_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsTanh_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsTanh_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsTanh_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsTanh_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Inverse sine ----------------------------------------------------------------------------------------
 * asin z = -i asinh(iz), the real part in [-pi/2, pi/2]; the cuts are the real axis beyond +-1, where the
 * sign of the zero imaginary part chooses the side. asin(+-0 + iNaN) = +-0 + iNaN. No status. */
ZEQ_API ZeqStatus zeqsAsin_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAsin_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAsin_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAsin_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAsin_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAsin_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Inverse cosine --------------------------------------------------------------------------------------
 * acos z, the real part in [0, pi], the imaginary part of the sign opposite to Im z: acos(0 + i0) =
 * pi/2 - i0, acos(2 + i0) = +0 - i acosh 2, acos(-2 - i0) = pi + i acosh 2, acos(-inf + i inf) =
 * 3pi/4 - i inf, acos(+-inf + iNaN) = NaN + i inf. A part set to a rounded multiple of pi raises the SSE
 * inexact flag. No status. */
ZEQ_API ZeqStatus zeqsAcos_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAcos_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAcos_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAcos_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAcos_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAcos_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Inverse tangent -------------------------------------------------------------------------------------
 * atan z = -i atanh(iz), the real part in [-pi/2, pi/2]; atan(0 + i) = +0 + i inf without a status (the
 * SSE divide-by-zero flag is raised). */
ZEQ_API ZeqStatus zeqsAtan_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAtan_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAtan_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAtan_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAtan_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAtan_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Inverse hyperbolic sine -----------------------------------------------------------------------------
 * asinh z, the imaginary part in [-pi/2, pi/2]; asinh(NaN + i0) = NaN + i0, asinh(-0 + 2i) =
 * -acosh 2 + i pi/2, asinh(+inf - i inf) = +inf - i pi/4, asinh(NaN +- i inf) = +inf + iNaN. No status. */
ZEQ_API ZeqStatus zeqsAsinh_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAsinh_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAsinh_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAsinh_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAsinh_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAsinh_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Inverse hyperbolic cosine ---------------------------------------------------------------------------
 * acosh z, the real part >= 0, the imaginary part in [-pi, pi] with the sign of Im z: acosh(-2 + i0) =
 * acosh 2 + i pi, acosh(0 - i0) = +0 - i pi/2, acosh(-inf - i inf) = +inf - i 3pi/4. No status. */
ZEQ_API ZeqStatus zeqsAcosh_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAcosh_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAcosh_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAcosh_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAcosh_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAcosh_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Inverse hyperbolic tangent --------------------------------------------------------------------------
 * atanh z, the imaginary part in [-pi/2, pi/2]. atanh(+-1 + i0) = +-inf + i0 with no status (the SSE
 * divide-by-zero flag is raised); atanh(2 +- i0) = ln(3)/2 +- i pi/2; atanh(NaN + i inf) = +0 + i pi/2;
 * atanh(+0 + iNaN) = +0 + iNaN. */
ZEQ_API ZeqStatus zeqsAtanh_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAtanh_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAtanh_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsAtanh_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAtanh_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsAtanh_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Base-10 logarithm ----------------------------------------------------------------------------------
 * log10 z = (ln|z| + i arg z) / ln 10, the imaginary part in [-pi/ln 10, pi/ln 10], its sign that of Im z
 * (so -1 + i0 and -1 - i0 lie on either side of the cut). log10(+0 +- i0) = -inf +- i0 and
 * log10(-0 +- i0) = -inf +- i pi/ln 10 with no status (the SSE divide-by-zero flag is raised); an infinite part gives
 * +inf and the angle of the point at infinity over ln 10; a NaN part gives NaN, except that an infinite other part
 * still gives a real part of +inf. Never reports a status. */
ZEQ_API ZeqStatus zeqsLog10_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsLog10_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsLog10_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsLog10_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsLog10_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsLog10_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Power -----------------------------------------------------------------------------------------------
 * a^b = e^(b ln a), with ln a (as for Log10, in base e) and the product b ln a rounded to double before the
 * exponential: the error grows with |b ln a|, about a few 2^-53 (1 + |b ln a|) relative, so that 2^3 gives
 * 7.9999999999999982. There are no special cases of its own: 0^b is e^(b (-inf + i arg a)), so 0^2 = +0 + i0
 * but 0^0 is NaN + iNaN. Status 12 when a part of the result overflows to infinity from operands whose four
 * parts are all finite and nonzero (in the 32-bit functions: beyond the float range); otherwise 0. */
ZEQ_API ZeqStatus zeqsPow_64fc_A53(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsPow_64fc_A50(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsPow_64fc_A26(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsPow_32fc_A24(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsPow_32fc_A21(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsPow_32fc_A11(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len);

/* ---- Power with a scalar exponent ------------------------------------------------------------------------
 * src[i]^s, as Pow with every b[i] = s. */
ZEQ_API ZeqStatus zeqsPowx_64fc_A53(const Zeq64fc* src, Zeq64fc s, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsPowx_64fc_A50(const Zeq64fc* src, Zeq64fc s, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsPowx_64fc_A26(const Zeq64fc* src, Zeq64fc s, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsPowx_32fc_A24(const Zeq32fc* src, Zeq32fc s, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsPowx_32fc_A21(const Zeq32fc* src, Zeq32fc s, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsPowx_32fc_A11(const Zeq32fc* src, Zeq32fc s, Zeq32fc* dst, int len);

/* ---- Natural logarithm -----------------------------------------------------------------------------------
 * ln z = ln|z| + i arg z, the imaginary part in [-pi, pi] with the sign of Im z (so -1 + i0 and -1 - i0 lie on
 * either side of the cut). Unlike the functions above, each accuracy suffix has a vector method of its own:
 * A53/A24 within 1 ulp a part, A50/A21 within 4, A26 and A11 to about 26 and 11 bits; close to |z| = 1 the
 * real part keeps its relative accuracy, at 64fc while |x^2 + y^2 - 1| is above about 2^-92: the method
 * forms x^2 + y^2 - 1 to about 2^-130, and below that bound the real part keeps this absolute accuracy
 * (Ln_64fc_A53(0x1.fffffffffff7p-1 + 0x1.7ffffffffffe5p-23 i) has a real part of 0x1.6p-142 where ln|z| is
 * 0x1.6c8p-142). Elements with a zero, subnormal, infinite or NaN part, or a part
 * beyond 2^+-500 (64fc) or 2^-125 and 2^123 (32fc), are computed in x87 extended precision as by the other
 * complex functions: ln(+0 +- i0) = -inf +- i0 and ln(-0 +- i0) = -inf +- i pi, an infinite part gives +inf
 * and the angle of the point at infinity, a NaN part gives NaN, except that an infinite other part still gives
 * a real part of +inf. In the 32fc functions, rounding down, up or toward zero or under denormals-are-zero, an
 * angle below 2^-125 is also computed so: the exact angle rounded in the caller's direction, one below half
 * the least subnormal being the least subnormal of its sign where the direction rounds away from zero and the
 * zero of its sign otherwise (ln(2^100 - 2^-60 i) rounding down has the imaginary part -2^-149, rounding up -0).
 * Never reports a status, ln 0 included. The SSE exceptions are masked during the call
 * and their flags cleared after it (bar inexact where the caller had them masked already); the last bits of
 * the results may depend on the processor's reciprocal estimate. */
ZEQ_API ZeqStatus zeqsLn_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsLn_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsLn_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsLn_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsLn_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsLn_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);

/* ---- Complex square root --------------------------------------------------------------------------------
 * The principal square root: real part never negative, imaginary part with the sign of the argument's
 * imaginary part (-4 + 0i gives 0 + 2i, -4 - 0i gives 0 - 2i). A part whose exact value lies below half
 * the least subnormal is, in every direction, the least subnormal of its sign where the direction rounds
 * away from zero and the zero of its sign otherwise (1 + 2^-1074 i rounding up gives 1 + 2^-1074 i).
 * Double: one computation at all three levels, within about half an ulp a part, with no intermediate
 * overflow or underflow for any finite argument. Infinite and NaN parts follow the usual rules: an
 * infinite imaginary part gives +inf + inf i (with its sign); -inf + yi gives 0 + inf i, +inf + yi gives
 * inf + 0i; NaNs propagate. No status but the argument errors. Both widths run under the caller's SSE
 * exception masks.
 * Float: A24 within 1 ulp a part; A21 and A11 run the same single-precision computation, within 4 ulp a
 * part (both use the processor's reciprocal square root estimate, so the last bits differ between
 * processors). Zero, subnormal, infinite and NaN parts (and, at A21/A11, parts of 2^127 or more) are
 * computed through the extended-precision core, and so is, where the caller rounds other than to nearest,
 * an element with a part below half the least subnormal. */
ZEQ_API ZeqStatus zeqsSqrt_32fc_A24(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsSqrt_32fc_A21(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsSqrt_32fc_A11(const Zeq32fc* src, Zeq32fc* dst, int len);
ZEQ_API ZeqStatus zeqsSqrt_64fc_A53(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsSqrt_64fc_A50(const Zeq64fc* src, Zeq64fc* dst, int len);
ZEQ_API ZeqStatus zeqsSqrt_64fc_A26(const Zeq64fc* src, Zeq64fc* dst, int len);

/* ==== end of complex functions ==== */

#ifdef __cplusplus
}
#endif

#endif /* ZEQVM_H */
