// The kernel families, one row each. Everything that dispatches a call expands from this list: the
// variant tables, the wrappers, the dispatch records and the exported entries.
//
// A row: type letter, function, type code, argument shape, source and destination element types, the
// exported names (all: the three accuracy suffixes of the type's precision; ha: only the high-accuracy
// suffix; none: one name without a suffix), then the kernels of slots 0 (LA), 1 (HA) and 2 (EP), each
// named by its code and level: own_zeqs_<letter><function>_<kernel>.
//
// Shapes: one_source (src, dst, len), two_sources (a, b, dst, len), with_scalar (src, s, dst, len),
// two_destinations (src, first, second, len).
#pragma once

// clang-format off
#define ZEQ_FAMILIES(F) ZEQ_EXPLOG(F) ZEQ_POWER(F) ZEQ_TRIG(F) ZEQ_INVTRIG(F) ZEQ_HYPERBOLIC(F) ZEQ_SPECIAL(F) ZEQ_ARITH(F) ZEQ_COMPLEX(F)

// ---- Exponential and logarithmic functions

#define ZEQ_EXPLOG(F) \
    F(s, Exp, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Exp, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7LAynn) \
    F(s, Ln, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Ln, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Log10, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Log10, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7LAynn) \
    F(s, Expm1, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Expm1, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Log1p, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Log1p, 64f, one_source, Zeq64f, Zeq64f, all, J4LAynn, J4HAynn, J4EPnnn)

// ---- end of exponential and logarithmic functions

// ---- Powers and roots

#define ZEQ_POWER(F) \
    F(s, Sqrt, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Sqrt, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, InvSqrt, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, InvSqrt, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Hypot, 32f, two_sources, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Hypot, 64f, two_sources, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Cbrt, 32f, one_source, Zeq32f, Zeq32f, all, J2LAynn, J7HAynn, J2EPnnn) \
    F(d, Cbrt, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, InvCbrt, 32f, one_source, Zeq32f, Zeq32f, all, J2LAynn, J7HAynn, J2EPnnn) \
    F(d, InvCbrt, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Pow2o3, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Pow2o3, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Pow3o2, 32f, one_source, Zeq32f, Zeq32f, all, J2LAynn, J2HAynn, J2EPnnn) \
    F(d, Pow3o2, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Pow, 32f, two_sources, Zeq32f, Zeq32f, all, J7HAynn, J7HAynn, J7EPnnn) \
    F(s, Powx, 32f, with_scalar, Zeq32f, Zeq32f, all, J7HAynn, J7HAynn, J7EPnnn) \
    F(d, Pow, 64f, two_sources, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Powx, 64f, with_scalar, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn)

// ---- end of powers and roots

// ---- Trigonometric functions

#define ZEQ_TRIG(F) \
    F(s, Sin, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Cos, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, SinCos, 32f, two_destinations, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(c, CIS, 32fc, one_source, Zeq32f, Zeq32fc, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Tan, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J2HAynn, J7EPnnn) \
    F(d, Sin, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Cos, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, SinCos, 64f, two_destinations, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(z, CIS, 64fc, one_source, Zeq64f, Zeq64fc, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Tan, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7LAynn)

// ---- end of trigonometric functions

// ---- Inverse trigonometric functions

#define ZEQ_INVTRIG(F) \
    F(s, Asin, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Asin, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Acos, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Acos, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Atan, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Atan, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Atan2, 32f, two_sources, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Atan2, 64f, two_sources, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn)

// ---- end of inverse trigonometric functions

// ---- Hyperbolic functions

#define ZEQ_HYPERBOLIC(F) \
    F(s, Sinh, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Sinh, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J2HAynn, J7LAynn) \
    F(s, Cosh, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Cosh, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Tanh, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Tanh, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Asinh, 32f, one_source, Zeq32f, Zeq32f, all, J2LAynn, J3HAynn, J2EPnnn) \
    F(d, Asinh, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Acosh, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J3HAynn, J7EPnnn) \
    F(d, Acosh, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Atanh, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J2EPnnn) \
    F(d, Atanh, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn)

// ---- end of hyperbolic functions

// ---- Special functions

#define ZEQ_SPECIAL(F) \
    F(s, Erf, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Erf, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, Erfc, 32f, one_source, Zeq32f, Zeq32f, all, J2LAynn, J2HAynn, J2EPnnn) \
    F(d, Erfc, 64f, one_source, Zeq64f, Zeq64f, all, J7HAynn, J7HAynn, J7HAynn) \
    F(s, CdfNorm, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, CdfNorm, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, ErfInv, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, ErfInv, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, ErfcInv, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, ErfcInv, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(s, CdfNormInv, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, CdfNormInv, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn)

// ---- end of special functions

// ---- Arithmetic and rounding

#define ZEQ_ARITH(F) \
    F(s, Add, 32f, two_sources, Zeq32f, Zeq32f, ha, J7HAynn, J7HAynn, J7HAynn) \
    F(s, Sub, 32f, two_sources, Zeq32f, Zeq32f, ha, J7HAynn, J7HAynn, J7HAynn) \
    F(s, Mul, 32f, two_sources, Zeq32f, Zeq32f, ha, J7HAynn, J7HAynn, J7HAynn) \
    F(s, Sqr, 32f, one_source, Zeq32f, Zeq32f, ha, J7HAynn, J7HAynn, J7HAynn) \
    F(d, Add, 64f, two_sources, Zeq64f, Zeq64f, ha, J7HAynn, J7HAynn, J7HAynn) \
    F(d, Sub, 64f, two_sources, Zeq64f, Zeq64f, ha, J7HAynn, J7HAynn, J7HAynn) \
    F(d, Mul, 64f, two_sources, Zeq64f, Zeq64f, ha, J7HAynn, J7HAynn, J7HAynn) \
    F(d, Sqr, 64f, one_source, Zeq64f, Zeq64f, ha, J7HAynn, J7HAynn, J7HAynn) \
    F(s, Abs, 32f, one_source, Zeq32f, Zeq32f, ha, J7HAynn, J7HAynn, J7HAynn) \
    F(d, Abs, 64f, one_source, Zeq64f, Zeq64f, ha, J7HAynn, J7HAynn, J7HAynn) \
    F(s, Div, 32f, two_sources, Zeq32f, Zeq32f, all, J7LAynn, J4HAynn, J7EPnnn) \
    F(d, Div, 64f, two_sources, Zeq64f, Zeq64f, all, J7LAynn, J2HAynn, J7LAynn) \
    F(s, Inv, 32f, one_source, Zeq32f, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(d, Inv, 64f, one_source, Zeq64f, Zeq64f, all, J7LAynn, J7HAynn, J7LAynn) \
    F(s, Floor, 32f, one_source, Zeq32f, Zeq32f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(d, Floor, 64f, one_source, Zeq64f, Zeq64f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(s, Ceil, 32f, one_source, Zeq32f, Zeq32f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(d, Ceil, 64f, one_source, Zeq64f, Zeq64f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(s, Trunc, 32f, one_source, Zeq32f, Zeq32f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(d, Trunc, 64f, one_source, Zeq64f, Zeq64f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(s, Round, 32f, one_source, Zeq32f, Zeq32f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(d, Round, 64f, one_source, Zeq64f, Zeq64f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(s, Rint, 32f, one_source, Zeq32f, Zeq32f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(d, Rint, 64f, one_source, Zeq64f, Zeq64f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(s, NearbyInt, 32f, one_source, Zeq32f, Zeq32f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(d, NearbyInt, 64f, one_source, Zeq64f, Zeq64f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(s, Modf, 32f, two_destinations, Zeq32f, Zeq32f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(d, Modf, 64f, two_destinations, Zeq64f, Zeq64f, none, J7HAynn, J7HAynn, J7HAynn) \
    F(c, Conj, 32fc, one_source, Zeq32fc, Zeq32fc, ha, J2HAynn, J2HAynn, J2HAynn) \
    F(z, Conj, 64fc, one_source, Zeq64fc, Zeq64fc, ha, J2HAynn, J2HAynn, J2HAynn) \
    F(c, Add, 32fc, two_sources, Zeq32fc, Zeq32fc, ha, J7HAynn, J7HAynn, J7EPnnn) \
    F(c, Sub, 32fc, two_sources, Zeq32fc, Zeq32fc, ha, J7HAynn, J7HAynn, J7EPnnn) \
    F(z, Add, 64fc, two_sources, Zeq64fc, Zeq64fc, ha, J7HAynn, J7HAynn, J7EPnnn) \
    F(z, Sub, 64fc, two_sources, Zeq64fc, Zeq64fc, ha, J7HAynn, J7HAynn, J7EPnnn) \
    F(c, Mul, 32fc, two_sources, Zeq32fc, Zeq32fc, all, J7HAynn, J7HAynn, J7EPnnn) \
    F(c, MulByConj, 32fc, two_sources, Zeq32fc, Zeq32fc, all, J7HAynn, J7HAynn, J7EPnnn) \
    F(z, Mul, 64fc, two_sources, Zeq64fc, Zeq64fc, all, J7HAynn, J7HAynn, J7EPnnn) \
    F(z, MulByConj, 64fc, two_sources, Zeq64fc, Zeq64fc, all, J7HAynn, J7HAynn, J7EPnnn) \
    F(c, Div, 32fc, two_sources, Zeq32fc, Zeq32fc, all, J7HAynn, J7HAynn, J7EPnnn) \
    F(z, Div, 64fc, two_sources, Zeq64fc, Zeq64fc, all, J7HAynn, J7HAynn, J7EPnnn) \
    F(c, Abs, 32fc, one_source, Zeq32fc, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(z, Abs, 64fc, one_source, Zeq64fc, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(c, Arg, 32fc, one_source, Zeq32fc, Zeq32f, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(z, Arg, 64fc, one_source, Zeq64fc, Zeq64f, all, J7LAynn, J7HAynn, J7EPnnn)

// ---- end of arithmetic and rounding

// ---- Complex functions

#define ZEQ_COMPLEX(F) \
    F(z, Ln, 64fc, one_source, Zeq64fc, Zeq64fc, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(c, Ln, 32fc, one_source, Zeq32fc, Zeq32fc, all, J7LAynn, J7HAynn, J7EPnnn) \
    F(z, Exp, 64fc, one_source, Zeq64fc, Zeq64fc, all, J7LAynn, J7HAynn, J7LAynn) \
    F(c, Exp, 32fc, one_source, Zeq32fc, Zeq32fc, all, J7LAynn, J7HAynn, J7LAynn) \
    F(c, Sqrt, 32fc, one_source, Zeq32fc, Zeq32fc, all, J7LAynn, J7HAynn, J7LAynn) \
    F(z, Sqrt, 64fc, one_source, Zeq64fc, Zeq64fc, all, J7HAynn, J7HAynn, J7HAynn) \
    F(z, Sin, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Sin, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Cos, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Cos, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Sinh, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Sinh, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Cosh, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Cosh, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Tan, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Tan, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Tanh, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Tanh, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Asin, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Asin, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Acos, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Acos, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Atan, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Atan, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Asinh, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Asinh, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Acosh, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Acosh, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Atanh, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Atanh, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Log10, 64fc, one_source, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Log10, 32fc, one_source, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Pow, 64fc, two_sources, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Pow, 32fc, two_sources, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(z, Powx, 64fc, with_scalar, Zeq64fc, Zeq64fc, all, J0HAynn, J0HAynn, J0HAynn) \
    F(c, Powx, 32fc, with_scalar, Zeq32fc, Zeq32fc, all, J0HAynn, J0HAynn, J0HAynn)

// ---- end of complex functions

// clang-format on

// The accuracy suffixes of each type code's precision, by slot.
#define ZEQ_SUFFIX_0_32f _A21
// Slot 1 is the high-accuracy slot, and its suffix is the one that rows marked ha use alone. The
// benchmark report reads a name's level back from this spelling: level_of takes A24 and A53 as HA,
// A21 and A50 as LA, and whatever is left as EP. A suffix changed here must change there too, or
// its exports move to another level in the report.
#define ZEQ_SUFFIX_1_32f _A24
// The slot number in the macro's name is also the index into the row's variant table, so the order
// 0, 1, 2 must stay LA, HA, EP, as the last three fields of a row are.
#define ZEQ_SUFFIX_2_32f _A11
// The complex codes need definitions of their own because the lookup pastes the whole type code
// into the macro name: 32fc looks for ZEQ_SUFFIX_0_32fc and never falls back to 32f. Without this
// line the macro's own name would end up inside the exported name.
#define ZEQ_SUFFIX_0_32fc _A21
#define ZEQ_SUFFIX_1_32fc _A24
#define ZEQ_SUFFIX_2_32fc _A11
// Double precision has its own three suffixes. The row of Exp with code 64f gives zeqsExp_64f_A50,
// zeqsExp_64f_A53 and zeqsExp_64f_A26, for slots 0, 1 and 2 in that order.
#define ZEQ_SUFFIX_0_64f _A50
#define ZEQ_SUFFIX_1_64f _A53
#define ZEQ_SUFFIX_2_64f _A26
// These repeat the 64f suffixes, as 32fc repeats those of 32f. The two sets of exports still
// differ in name, since the type code stands before the suffix: zeqsLn_64f_A50 beside
// zeqsLn_64fc_A50.
#define ZEQ_SUFFIX_0_64fc _A50
#define ZEQ_SUFFIX_1_64fc _A53
#define ZEQ_SUFFIX_2_64fc _A26

// Pastes its arguments exactly as written, because the preprocessor does not expand a macro
// argument that stands next to ##. Use it through ZEQ_CAT whenever an argument may itself be a
// macro.
#define ZEQ_CAT_(a, b) a##b
// The extra step lets both arguments expand before they are pasted. ZEQ_CAT(zeqsExp_32f,
// ZEQ_SUFFIX_1_32f) first turns its second argument into _A24 and then gives zeqsExp_32f_A24;
// pasted directly it would give zeqsExp_32fZEQ_SUFFIX_1_32f.
#define ZEQ_CAT(a, b) ZEQ_CAT_(a, b)
// The inner ZEQ_CAT is an argument of the outer one, so it is expanded in full before the outer
// paste begins. With zeq_kernel_, s and Exp it makes zeq_kernel_s first and zeq_kernel_sExp after.
// Nesting ZEQ_CAT_ in the same way would try to paste a closing parenthesis to c, which is not a
// valid token.
#define ZEQ_CAT3(a, b, c) ZEQ_CAT(ZEQ_CAT(a, b), c)

// The exported names of a row: N(name, slot, row...) for each.
#define ZEQ_NAME_(F, code, slot) ZEQ_CAT(zeqs##F##_##code, ZEQ_SUFFIX_##slot##_##code)
// A row's names field picks this macro or one of the two after it, by pasting onto ZEQ_NAMES_. F
// and code arrive twice: once by name, to build the exported name, and again inside the variable
// arguments, which pass on to N untouched. For the single-precision Exp row the first call is
// N(zeqsExp_32f_A21, 0, s, Exp, 32f, one_source, Zeq32f, Zeq32f). Nothing separates the three
// calls, so N must end its own declaration or definition.
#define ZEQ_NAMES_all(N, F, code, ...)       \
    N(ZEQ_NAME_(F, code, 0), 0, __VA_ARGS__) \
    N(ZEQ_NAME_(F, code, 1), 1, __VA_ARGS__) N(ZEQ_NAME_(F, code, 2), 2, __VA_ARGS__)
// Gives one name, bound to slot 1: the 32f row of Add exports zeqsAdd_32f_A24 and nothing for
// slots 0 and 2. Such a row must still list three kernels, since a variant table has three
// elements whatever the names field says.
#define ZEQ_NAMES_ha(N, F, code, ...) N(ZEQ_NAME_(F, code, 1), 1, __VA_ARGS__)
// The name stops at the type code, as in zeqsFloor_32f, and no suffix macro is consulted. The slot
// is 1, as for ha; the rows marked none list the same kernel in all three places.
#define ZEQ_NAMES_none(N, F, code, ...) N(zeqs##F##_##code, 1, __VA_ARGS__)

// Parameters and arguments of each shape.
#define ZEQ_PARAMS_one_source(In, Out) const In *src, Out *dst, int len
// Both sources have the row's one source type, so the compiler cannot notice if a and b change
// places here but not in the matching argument list. Sub, Div, Pow and Atan2 would then quietly
// take their operands the wrong way round.
#define ZEQ_PARAMS_two_sources(In, Out) const In *a, const In *b, Out *dst, int len
// The scalar is passed by value and has the source's element type, so for the complex Powx rows it
// is a whole complex number. Only the Powx rows use this shape.
#define ZEQ_PARAMS_with_scalar(In, Out) const In *src, In s, Out *dst, int len
// Both destinations share the element type Out. SinCos and Modf are the functions with this shape.
#define ZEQ_PARAMS_two_destinations(In, Out) const In *src, Out *first, Out *second, int len
// The argument lists take no parameters: they name the variables that the parameter list of the
// same shape declares, and so expand correctly only inside a function declared with it. Rename a
// parameter in one and the other must follow.
#define ZEQ_ARGS_one_source src, dst, len
// The order must be that of the parameter list, because the entry hands these to the wrapper by
// position.
#define ZEQ_ARGS_two_sources a, b, dst, len
// In the entry zeqsPowx_32f_A24 this makes the call zeqsPowx_32f_A24_arraddr.wrapper(src, s, dst,
// len).
#define ZEQ_ARGS_with_scalar src, s, dst, len
// A new shape needs a pair of macros, ZEQ_PARAMS_ and ZEQ_ARGS_ followed by the shape's name,
// before a row can use it.
#define ZEQ_ARGS_two_destinations src, first, second, len

// For s, Exp and J7HAynn this is own_zeqs_sExp_J7HAynn. The type code is not part of it, so the
// letter alone keeps sLn, dLn, cLn and zLn apart. A row may name one kernel in several slots, as
// the 64f Exp row does in slots 0 and 2, so expanding every slot can produce the same symbol
// twice.
#define ZEQ_KERNEL(l, F, k) own_zeqs_##l##F##_##k
// The J7 here is a fixed part of the table's name and says nothing about the kernels in it: the
// sPow3o2 row lists only J2 kernels, and its table is still own_zeqs_sPow3o2_J7_ttab.
#define ZEQ_TABLE(l, F) own_zeqs_##l##F##_J7_ttab
// Names a function type, not a pointer to one, so its users add the star themselves: the variant
// table holds constant pointers to it, and DispatchRecord declares its wrapper as a pointer to its
// template argument. A row's wrappers have this same signature, which lets a record hold their
// address without a cast.
#define ZEQ_KERNEL_TYPE(l, F) ZEQ_CAT3(zeq_kernel_, l, F)
