// Complex functions of one complex double (two for the power), computed in x87 extended precision, each
// part rounded to double once. They treat every zero, infinite and NaN part themselves, need a caller's x87
// control word of 64-bit precision with round to nearest, and never change it. None reports a status; a
// result with a subnormal part raises the SSE underflow flag.
#pragma once

#include "include/zeqvm.h"

namespace zeq {

Zeq64fc own_zeqs_cexp_scalar(Zeq64fc z);
Zeq64fc own_zeqs_clog_scalar(Zeq64fc z);             // imaginary part in [-pi, pi]
Zeq64fc own_zeqs_clog10_scalar(Zeq64fc z);           // ln z / ln 10
Zeq64fc own_zeqs_cpow_scalar(Zeq64fc a, Zeq64fc b);  // e^(b ln a), b ln a rounded to double on the way
Zeq64fc own_zeqs_csqrt_scalar(Zeq64fc z);            // real part never negative

Zeq64fc own_zeqs_csinh_scalar(Zeq64fc z);
Zeq64fc own_zeqs_ccosh_scalar(Zeq64fc z);
Zeq64fc own_zeqs_ctanh_scalar(Zeq64fc z);
Zeq64fc own_zeqs_csin_scalar(Zeq64fc z);  // -i sinh(iz)
Zeq64fc own_zeqs_ccos_scalar(Zeq64fc z);  // cosh(iz)
Zeq64fc own_zeqs_ctan_scalar(Zeq64fc z);  // -i tanh(iz)

Zeq64fc own_zeqs_cacos_scalar(Zeq64fc z);   // real part in [0, pi]
Zeq64fc own_zeqs_cacosh_scalar(Zeq64fc z);  // real part >= 0, imaginary part in [-pi, pi]
Zeq64fc own_zeqs_casinh_scalar(Zeq64fc z);
Zeq64fc own_zeqs_catanh_scalar(Zeq64fc z);
Zeq64fc own_zeqs_casin_scalar(Zeq64fc z);  // -i asinh(iz)
Zeq64fc own_zeqs_catan_scalar(Zeq64fc z);  // -i atanh(iz)

}  // namespace zeq
