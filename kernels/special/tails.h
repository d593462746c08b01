// The far tails of the inverse functions: erfcinv(p) and the normal quantile for the tiniest p, below the
// segment tables of the vector paths.
#pragma once

namespace zeq {

// erfcinv(p) for 0 < p < e^-16, subnormals included.
void dErfcInv_Tail(const double* p, double* result);
// The normal quantile -sqrt 2 erfcinv(2p) for 0 < 2p < e^-16, subnormals included.
void dCdfNormInv_Tail(const double* p, double* result);

}  // namespace zeq
