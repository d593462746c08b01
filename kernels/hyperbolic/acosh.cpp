// acosh x of real arrays.
//
// Double: acosh x = ln(1 + W) with W = (x - 1) + sqrt(x^2 - 1), x^2 - 1 formed as (x - 1)(x + 1), the square
// root from the processor's estimate refined by a binomial series and the logarithm from the core shared
// with asinh and atanh. High accuracy carries x^2 - 1 and W in two parts; the levels differ in the length
// of the series and the form of the core. From 2^30 on acosh x = ln(2x) to double precision.
//
// Every element not above 1, +inf and NaNs are special: 1 gives +0, +inf itself, NaNs come back quiet and
// every element below 1 (-inf and zeros too) is a domain error, with the default NaN and status 19.
#include "kernels/hyperbolic/log_core.h"

namespace zeq::hyperbolic {

namespace {

// ---- double -------------------------------------------------------------------------------------------

ZeqStatus vdacosh_cout_rare(const double* px, double* result) {
    const double x = *px;
    const std::uint64_t b = bits_of(x);
    if ((b & 0x7FF0000000000000) == 0x7FF0000000000000 && (b & 0x000FFFFFFFFFFFFF)) {
        *result = x * x;
        return ok;
    }
    if (b == 0x3FF0000000000000) {
        *result = hyp_special_values[1];
        return ok;
    }
    if (b == 0x7FF0000000000000) {
        *result = x;
        return ok;
    }
    *result = opaque(hyp_special_values[2]) * hyp_special_values[1];  // the default NaN
    return domain;
}

[[gnu::always_inline]] inline unsigned dacosh_special(f64x4 x) {
    constexpr auto& c = inverse_data;
    return lane_bits(
        bor(compare<Cmp::nle_uq>(x, splat<f64x4>(c.largest)), compare<Cmp::ngt_uq>(x, splat<f64x4>(c.one))));
}

[[gnu::always_inline]] inline Lanes<f64x4> dacosh_high(f64x4 x) {
    constexpr auto& c = inverse_data;
    // x^2 - 1 = (x - 1)(x + 1) in two parts, from halves whose products are exact.
    const f64x4 p1 = x + c.one, d1 = x - c.one;
    const f64x4 eps = (x - p1) + c.one;
    const f64x4 d1_hi = masked(d1, c.x_split), d1_lo = d1 - d1_hi;
    const f64x4 p1_hi = masked(p1, c.x_split), p1_lo = (p1 - p1_hi) + eps;
    const f64x4 Z = d1_hi * p1_hi;
    const f64x4 X = d1 * p1_lo + d1_lo * p1_hi;
    const f64x4 A = Z + X;
    const f64x4 A_lo0 = (Z - A) + X;
    const f64x4 A_hi = masked(A, c.s_split), A_lo = (A - A_hi) + A_lo0;
    const auto [t_hi, t_lo, P] = root_step<5>(A_hi, A_lo);
    const f64x4 W0 = d1 + t_hi;
    const f64x4 gamma = (t_hi + t_lo) * P + t_lo;
    const f64x4 W = gamma + W0, W_lo = (W0 - W) + gamma;
    const f64x4 large = compare<Cmp::nlt_uq>(x, splat<f64x4>(c.large));
    return {.value = log_core<Level::high>(W, W_lo, large, x), .special = dacosh_special(x)};
}

template <Level level, int terms>
[[gnu::always_inline]] inline Lanes<f64x4> dacosh_low(f64x4 x) {
    constexpr auto& c = inverse_data;
    const f64x4 d1 = x - c.one;
    const f64x4 A = d1 * (x + c.one);
    const f64x4 A_hi = masked(A, c.s_split), A_lo = A - A_hi;
    const auto [t_hi, t_lo, P] = root_step<terms>(A_hi, A_lo);
    const f64x4 S = t_hi + t_lo;
    const f64x4 W = d1 + (S * P + S);
    const f64x4 large = compare<Cmp::nlt_uq>(x, splat<f64x4>(c.large));
    return {.value = log_core<level>(W, f64x4{}, large, x), .special = dacosh_special(x)};
}

// Idle lanes hold 2.5: 0.75 would be a domain error here.
constexpr EdgeParams acosh_edges = {.per_pass = 8, .idle = 2.5};

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dAcosh_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dacosh_high, vdacosh_cout_rare, acosh_edges>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAcosh_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dacosh_low<Level::low, 4>, vdacosh_cout_rare, acosh_edges>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAcosh_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dacosh_low<Level::fast, 2>, vdacosh_cout_rare, acosh_edges>(one_source(src, dst), len);
}
}

}  // namespace zeq::hyperbolic
