// x^y of doubles: the tables that the vector kernels share with the scalar procedure, and the procedure,
// which computes every pair, special or not, for the lanes that the vector paths leave.
#pragma once

#include "kernels/frame/protocol.h"
#include "kernels/frame/simd.h"

namespace zeq {

// T1[j] close to c_hi/(1 + j/1024), c_hi = 0x3FF7154740000000 (log2 e cut to 23 bits), with 23 significant
// bits; {hi, lo} of log2(c_hi/T1[j]), less 1 from row 512 on, hi with 21 significant bits.
extern const double pow_reciprocals[1025];
extern const double pow_logarithms[1025][2];
// {hi, lo} of 2^(k/128), lo truncated toward zero.
extern const double pow_exp2[128][2];
// K 2^(j/2048), K = 0x3FEFFFFFFC27DD9E, for the first-degree exponential of enhanced performance.
extern const double pow_scaled_exp2[2048];

// x^y for any pair: status 19 for zero to a negative power and a negative finite x to a finite non-integer
// power, else 0; overflow and underflow are not reported.
ZeqStatus vdpow_cout_rare(const double* x, const double* y, double* result);

// The same for floats: in float arithmetic throughout (for Pow), or by the double procedure on the widened
// operands (for Powx).
ZeqStatus vspow_cout_rare(const float* x, const float* y, float* result);
ZeqStatus vspowx_cout_rare(const float* x, const float* y, float* result);

}  // namespace zeq
