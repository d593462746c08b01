// asinh x of real arrays.
//
// Double: asinh|x| = ln(1 + W) with W = |x| + (sqrt(1 + x^2) - 1), the square root from the processor's
// estimate refined by a binomial series (or, up to 2^-9, sqrt(1 + x^2) - 1 from its own series), the
// logarithm from the core shared with acosh and atanh; high accuracy carries W and 1 + x^2 in two parts.
// From 2^30 on asinh|x| = ln(2|x|) to double precision. The sign of x is put back last, so asinh is odd
// to the bit.
//
// Infinities and NaNs go to the special-case handler and come back as themselves (NaNs quieted); no
// element has a status.
#include "kernels/hyperbolic/log_core.h"

namespace zeq::hyperbolic {

namespace {

// ---- double -------------------------------------------------------------------------------------------

ZeqStatus vdasinh_cout_rare(const double* px, double* result) {
    const double x = *px;
    const std::uint64_t b = bits_of(x);
    const bool nan = (b & 0x7FF0000000000000) == 0x7FF0000000000000 && (b & 0x000FFFFFFFFFFFFF);
    *result = nan ? x * x : x;
    return ok;
}

// sqrt(1 + a^2) - 1 = R_hi + R_lo, and a^2 rounded.
struct RootLessOne {
    f64x4 hi, lo;
};
template <int terms>
[[gnu::always_inline]] inline RootLessOne root_less_one(f64x4 a) {
    constexpr auto& c = inverse_data;
    // 1 + a^2 = A_hi + A_lo exactly enough: a^2 = p + q with p = x_hi^2 exact.
    const f64x4 x_hi = masked(a, c.x_split), x_lo = a - x_hi;
    const f64x4 p = x_hi * x_hi, q = (a + x_hi) * x_lo;
    const f64x4 X2 = p + q;
    const f64x4 A0 = p + c.one;
    const f64x4 sigma = ((c.one - A0) + p) + q;
    const f64x4 A_hi = masked(A0, c.s_split), A_lo = (A0 - A_hi) + sigma;
    const auto [t_hi, t_lo, P] = root_step<terms>(A_hi, A_lo);
    const f64x4 d = t_hi - c.one;
    const f64x4 gamma = P * (t_hi + t_lo) + t_lo;
    const f64x4 R_hi = gamma + d, R_lo = (d - R_hi) + gamma;
    // Up to 2^-9: t - t^2/2 + t^3/2 with t = a^2/2.
    const f64x4 t = c.half * X2;
    const f64x4 g = c.half * (t * (t * t) - t * t);
    const f64x4 S_hi = t + g, S_lo = (t - S_hi) + g;
    const f64x4 series = compare<Cmp::le_oq>(a, splat<f64x4>(c.series_bound));
    return {choose(series, S_hi, R_hi), choose(series, S_lo, R_lo)};
}

[[gnu::always_inline]] inline Lanes<f64x4> dasinh_high(f64x4 x) {
    constexpr auto& c = inverse_data;
    const f64x4 a = abs(x);
    const auto [R_hi, R_lo] = root_less_one<5>(a);
    const f64x4 W = a + R_hi;
    const f64x4 W_lo = ((a - W) + R_hi) + R_lo;
    const f64x4 large = compare<Cmp::nlt_uq>(a, splat<f64x4>(c.large));
    const f64x4 L = log_core<Level::high>(W, W_lo, large, a);
    return {.value = bxor(L, sign_of(x)), .special = lane_bits(compare<Cmp::nle_uq>(a, splat<f64x4>(c.largest)))};
}

template <Level level>
[[gnu::always_inline]] inline Lanes<f64x4> dasinh_low(f64x4 x) {
    constexpr auto& c = inverse_data;
    const f64x4 a = abs(x);
    const f64x4 W = a + root_less_one<5>(a).hi;
    const f64x4 large = compare<Cmp::nlt_uq>(a, splat<f64x4>(c.large));
    const f64x4 L = log_core<level>(W, f64x4{}, large, a);
    return {.value = bxor(L, sign_of(x)), .special = lane_bits(compare<Cmp::nle_uq>(a, splat<f64x4>(c.largest)))};
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dAsinh_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dasinh_high, vdasinh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAsinh_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dasinh_low<Level::low>, vdasinh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAsinh_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dasinh_low<Level::fast>, vdasinh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
}

}  // namespace zeq::hyperbolic
