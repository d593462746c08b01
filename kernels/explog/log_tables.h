// The logarithm tables that the power, hyperbolic and complex kernels read too.
//
// The vector kernels reduce x = 2^e 1024 m, m in [2^-10, 2^-9), by a reciprocal rcp of m rounded to an
// integer from 512 to 1024 (row j = rcp - 512), so that m rcp - 1 is small; the tables hold the logarithm of
// 1024/rcp with the exponent bias folded in. The scalar procedure reduces y in [1, 2) by a 65-row table at
// steps of 1/64.
#pragma once

#include "kernels/frame/simd.h"

namespace zeq {

// Log table A, row j = {hi, lo}, rcp = 512 + j: hi + lo is close to ln(1024/rcp) - 1023 (L_hi + L_lo), with
// hi a multiple of 2^-40 and L_hi = 0x3FE62E42FEFA0000, L_lo = 0x3D7CF79ABC9E0000 (ln 2 in two parts), so
// e L_hi + hi is exact for every exponent field e. Row 0 is exactly -1022 {L_hi, L_lo}, row 512 exactly
// -1023 {L_hi, L_lo}.
extern const double ln_table_a[513][2];

// Log table B, entry j, rcp = 512 + j: ln(512/rcp) up to rcp 724 and ln(1024/rcp) from 725, rounded to
// nearest, so that every entry lies within +-0.347 and the kernels add back 1022 or 1023 times ln 2.
// Entry 0 is -0, entry 512 is +0.
extern const double ln_table_b[513];

// 1022 or 1023: the multiple of ln2 (or log10 2) that a one-piece table B leaves out of the row of rcp, the
// lower one up to rcp = 724, close to 1024/sqrt2.
constexpr struct {
    double split, upper_bias, lower_bias;
} table_b_bias_data = {
    .split = f64(0x4086A00000000000),       // 724
    .upper_bias = f64(0x408FF80000000000),  // 1023
    .lower_bias = f64(0x408FF00000000000),  // 1022
};

template <class V>
[[gnu::always_inline]] inline V table_b_bias(V rcp) {
    constexpr auto& c = table_b_bias_data;
    return select(compare<Cmp::lt_oq>(splat<V>(c.split), rcp), splat<V>(c.upper_bias), splat<V>(c.lower_bias));
}

// The scalar procedure's table and constants (the rows and everything after them).
struct LnRare {
    // Row j = {rcp_j, hi_j, lo_j}: rcp_j = round(2^17/(64 + j))/2^11, close to 1/(1 + j/64) with at most 11
    // significant bits; hi_j + lo_j = -ln(rcp_j), hi_j a multiple of 2^-42. Row 64 is {0.5, LH, LL}.
    double rows[65][3];
    double LH, LL;                      // ln 2 in two parts, LH with 42 significant bits
    double index_shifter;               // 2^46 + 1: y + it rounds y to a multiple of 1/64 in the low 7 bits
    double split_shifter;               // 2^21: (y + it) - it rounds y to a multiple of 2^-31
    double scale, zero, one;            // 2^60 lifts subnormals into the normal range
    double B2, B3, B4, B5, B6, B7, B8;  // ln(1 + r) = r + r^2 (B2 + B3 r + ... + B8 r^6)
};
extern const LnRare ln_rare_table;

// Float rows of log(1+x), row j = {hi, lo}, rcp = 128 + j: hi + lo is -127 ln 2 + ln(256/rcp), with ln 2
// as ln2_hi = 0x3F317200 and ln2_lo = 0x35BFBE00 and hi a multiple of 2^-14 past -127 ln2_hi; rows 0 and
// 128 are exactly -126 and -127 {ln2_hi, ln2_lo}.
extern const float ln_table_f[129][2];

}  // namespace zeq
