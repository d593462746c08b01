// The scalar exponential of the exp and exp(x)-1 handlers, with its table and constants: e^x for a finite x
// within the zero and overflow bounds.
#pragma once

#include "kernels/explog/exp_tables.h"
#include "kernels/frame/simd.h"

namespace zeq {

// The constants of the scalar procedure that follow the rows of its table.
struct ExpRare {
    const double (*rows)[2];  // 2^(j/64) with relative low parts
    double inverse_step, shifter, A2, A3, A4, A5, A6;
    double overflow_bound, subnormal_bound, zero_bound;
    double L1, L2, tiny, huge, zero, one, two, unscale, split;
};

inline constexpr ExpRare _hovdExpHATab = {
    .rows = exp2_64_relative,
    .inverse_step = f64(0x40571547652B82FE),     // 64/ln2
    .shifter = f64(0x4338000000000000),          // 1.5 x 2^52
    .A2 = f64(0x3FE0000000000000),               // 0.5
    .A3 = f64(0x3FC55555555548F8),               // 0.1666666666665788
    .A4 = f64(0x3FA5555555558FCC),               // 0.04166666666677052
    .A5 = f64(0x3F8111123AAF20D3),               // 0.008333341995140497
    .A6 = f64(0x3F56C16A1C2A3FFD),               // 0.0013888870459233254
    .overflow_bound = f64(0x40862E42FEFA39EF),   // 709.782712893384, below ln of the largest double
    .subnormal_bound = f64(0xC086232BDD7ABCD2),  // -708.3964185322641, close to -1022 ln2
    .zero_bound = f64(0xC0874910D52D3051),       // -745.1332191019411, close to -1075 ln2
    .L1 = f64(0x3F862E42FEFA0000),               // ln2/64, high part
    .L2 = f64(0x3D1CF79ABC9E3B3A),               // ln2/64, low part
    .tiny = f64(0x0010000000000001),             // its square underflows to 0
    .huge = f64(0x7FEFFFFFFFFFFFFF),             // its square overflows
    .zero = f64(0x0000000000000000),
    .one = f64(0x3FF0000000000000),
    .two = f64(0x4000000000000000),      // second factor of the top scale
    .unscale = f64(0x3C30000000000000),  // 2^-60
    .split = f64(0x41F8000000000000),    // 1.5 x 2^32
};

// The float procedure's table: the same rows and constants, with the float bounds.
inline constexpr ExpRare _joldExpHATab = [] {
    ExpRare t = _hovdExpHATab;
    t.overflow_bound = f64(0x40562E42E0000000);   // 88.72283172607422, the float 0x42B17217
    t.subnormal_bound = f64(0xC055D589E0000000);  // -87.33654022216797, the float 0xC2AEAC4F
    t.zero_bound = f64(0xC059FE3680000000);       // -103.97207641601562, the float 0xC2CFF1B4
    return t;
}();

[[gnu::always_inline]] inline double power_of_two(int e) {
    return f64(std::uint64_t(e + 1023) << 52);
}

enum class Order { high_part_first, low_part_first };

// e^x for a finite x within the zero and overflow bounds: the reduction of the vector path, a degree-6
// polynomial, then the scale, in two steps at the top, and with a single final rounding for subnormal
// results.
template <Order order>
[[gnu::always_inline]] inline double exp_scaled(double x, const ExpRare& t) {
    const double nd = round_nearest(x * t.inverse_step);  // ties to even, in every rounding direction
    const double s = nd + t.shifter;                      // exact: n = 64k + j in the low bits
    const std::int64_t n = std::int64_t(bits_of(s) - bits_of(t.shifter));
    const int j = int(n & 63), k = int(n >> 6);
    const double r = order == Order::high_part_first ? (x - nd * t.L1) - nd * t.L2 : (x - nd * t.L2) - nd * t.L1;
    const double p = ((((t.A6 * r + t.A5) * r + t.A4) * r + t.A3) * r + t.A2) * r * r + r;
    const double hi = t.rows[j][0], lo = t.rows[j][1];
    const double q = hi * (p + lo);
    if (x >= t.subnormal_bound) {
        const double v = q + hi;
        if (k + 1023 <= 2046) return v * power_of_two(k);
        return (v * power_of_two(1023)) * t.two;
    }
    const double S = power_of_two(k + 60);
    const double v = q * S + hi * S;
    if (k + 1083 <= 50) return v * t.unscale;
    const double e = q * S + (hi * S - v);  // the rounding error of v
    const double w = v * t.split;
    const double vh = (v + w) - w;
    const double vl = e + (v - vh);
    return vh * t.unscale + vl * t.unscale;  // rounded once, here
}

}  // namespace zeq
