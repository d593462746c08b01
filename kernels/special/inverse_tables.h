// The segment tables of R(w) = erfcinv(w)/(1 - w), which the inverse error function reads as they stand
// and the inverse complementary error function negated.
#pragma once

namespace zeq {

// Row r = 4091 - (4 (E + 1023) + b) for w = 2^E (1 + b/4 + 1/8 + t), |t| <= 1/8: a polynomial in t.
// Degree 11: {c0 ... c11}. Degree 14: {c0, c1, c2 ... c14, c15, c16}, constant term c15 + c0 and linear
// term c16 + c1, c15 and c16 with 26 significant bits.
extern const double erfinv_quarters_11[212][12];
extern const double erfinv_quarters_14[212][17];

// Row r = B - (2^k E + M), w in [s (1 + M/2^k), s (1 + (M+1)/2^k)), s = 2^(E-127): a polynomial in
// d = (w - c)/s about the midpoint c. Lines for k = 4 (B = 2031); cubics and degree-5 polynomials for k = 3
// (B = 1015), the latter with the constant term C6 + C0 and the linear term C7 + C1, C7 with 12 bits.
extern const float erfinv_lines_f[384][2];
extern const float erfinv_cubics_f[192][4];
extern const float erfinv_quintics_f[192][8];

}  // namespace zeq
