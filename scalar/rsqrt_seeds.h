// Seeds of 1/sqrt: the scalar square roots of the root and power handlers and of the extended-precision
// core reduce their operand to a in [1, 4), look 1/sqrt(a) up here and refine it by Newton steps.
#pragma once

namespace zeq {

// Row 256p + j (p = 0, 1; j = 0..255) is 1/sqrt(2^p (1 + j/256)), the reciprocal root at the lower end of
// the row's interval [2^p (1 + j/256), 2^p (1 + (j+1)/256)), rounded to the nearest multiple of 2^-11. Every
// entry has at most 11 significant bits (exact in single precision, the low 32 bits zero); over its interval
// a row's e = 1 - a T^2 lies in [-0.00453, 0.00094].
//
// Row 512 continues the same rule with p = 2, j = 0: 1/sqrt(4) = 0.5. Readers whose constants begin with
// a 0.5 right after the 512 seeds read it as that entry; the square-root and hypot procedures never index it.
extern const double rsqrt_seeds[513];

}  // namespace zeq
