// The exponential tables that the hyperbolic and complex kernels read too.
#pragma once

namespace zeq {

// Row j = {hi, lo}: hi is 2^(j/64) rounded to nearest, lo the absolute error (2^(j/64) - hi) rounded.
extern const double exp2_64_absolute[64][2];
// Row j = {hi, lo}: the same hi, lo the relative error ((2^(j/64) - hi) / hi) rounded, so that 2^(j/64) is
// close to hi (1 + lo).
extern const double exp2_64_relative[64][2];

}  // namespace zeq
