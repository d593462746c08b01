// The logarithm tables, defined once for every kernel that reads them.
#include "kernels/explog/log_tables.h"

#include "kernels/frame/simd.h"

namespace zeq {

// Constant-initialized, so kernels can read it during static initialization; the header's extern
// declaration gives this const array external linkage. Both ends need a row, since a reciprocal
// may round to 512 or 1024.
constinit const double ln_table_a[513][2] = {
#include "kernels/explog/tables/ln_table_a.inc"
};

// The switch after row 212 (rcp 724) must match the split in table_b_bias, or results there are
// off by ln 2.
constinit const double ln_table_b[513] = {
#include "kernels/explog/tables/ln_table_b.inc"
};

// Adding index_shifter to y = 1.5 leaves 64 + 96 = 160 in the low bits, and 160 & 127 picks row
// 32; y just below 2 rounds up to row 64.
constinit const LnRare ln_rare_table = {
    .rows =
        {
#include "kernels/explog/tables/ln_rare_rows.inc"
        },
    .LH = f64(0x3FE62E42FEFA3800),             // 0.6931471805598903
    .LL = f64(0x3D2EF35793C76730),             // 5.497923018708371e-14
    .index_shifter = f64(0x42D0000000000040),  // 2^46 + 1
    .split_shifter = f64(0x4140000000000000),  // 2^21
    .scale = f64(0x43B0000000000000),          // 2^60
    .zero = f64(0x0000000000000000),
    .one = f64(0x3FF0000000000000),
    .B2 = f64(0xBFE0000000000000),  // -0.5
    .B3 = f64(0x3FD5555555555613),  // 0.33333333333334386
    .B4 = f64(0xBFD0000000000262),  // -0.25000000000003386
    .B5 = f64(0x3FC9999997B36C81),  // 0.19999999911565072
    .B6 = f64(0xBFC555555228B38F),  // -0.1666666651884978
    .B7 = f64(0x3FC249C02481059D),  // 0.1428756883852146
    .B8 = f64(0xBFC000B405A2836D),  // -0.1250214602960357
};

// For s = 1 the exponent field is 127 and rcp 256, so row 128 cancels 127 ln 2 exactly.
constinit const float ln_table_f[129][2] = {
#include "kernels/explog/tables/ln_table_f.inc"
};

}  // namespace zeq
