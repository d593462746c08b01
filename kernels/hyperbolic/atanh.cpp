// atanh x of real arrays.
//
// Double: atanh|x| = ln(1 + Q)/2 with Q = 2|x|/(1 - |x|), the quotient from the processor's reciprocal
// estimate of 1 - |x| cut to 12 bits and refined by the geometric series of its error, the logarithm from
// the core shared with asinh and acosh; high accuracy keeps the quotient's low part. Below 2^-970
// atanh x = x, computed as x^2 + x (so -0 gives +0).
//
// |x| = 1 gives an infinity with the sign of x and status 18, |x| > 1 the default NaN and status 19, NaNs
// come back quiet without a status.
#include "kernels/hyperbolic/log_core.h"

namespace zeq::hyperbolic {

namespace {

// ---- double -------------------------------------------------------------------------------------------

ZeqStatus vdatanh_cout_rare(const double* px, double* result) {
    const double x = *px;
    const std::uint64_t b = bits_of(x);
    if ((b & 0x7FF0000000000000) == 0x7FF0000000000000 && (b & 0x000FFFFFFFFFFFFF)) {
        *result = x * x;
        return ok;
    }
    if ((b & 0x7FFFFFFFFFFFFFFF) == 0x3FF0000000000000) {
        *result = hyp_special_values[b >> 63 ? 3 : 2];
        return singularity;
    }
    *result = hyp_special_values[1] * opaque(hyp_special_values[2]);  // the default NaN
    return domain;
}

// 2a/(1 - a) = Q + Q_lo: c0 (1 - a) = 1 - e with c0 of 12 bits, 1/(1 - a) = c0 (1 + e + e^2 + ... + e^5).
struct Quotient {
    f64x4 Q, Q_lo;
};
[[gnu::always_inline]] inline Quotient quotient(f64x4 a) {
    constexpr auto& c = inverse_data;
    const f64x4 D = c.one - a;
    const f64x4 Dl = (c.one - D) - a;
    const f64x4 Dh = masked(D, c.q_split), Dlo = (D - Dh) + Dl;
    const f64x4 y = masked(widen(approx_reciprocal(narrow(Dh))), c.seed_mask);
    const f64x4 e = (c.one - y * Dh) - y * Dlo;
    const f64x4 N = a + a;
    const f64x4 Nh = masked(N, c.q_split), Nl = N - Nh;
    const f64x4 e2 = e * e, e3 = e * e2;
    const f64x4 g = e + (e + e3) * (e + e2);
    const f64x4 corr = g * (y * Nh) + (g * (y * Nl) + y * Nl);
    const f64x4 Q = y * Nh + corr;
    return {Q, (y * Nh - Q) + corr};
}

template <Level level>
[[gnu::always_inline]] inline Lanes<f64x4> datanh(f64x4 x) {
    constexpr auto& c = inverse_data;
    const f64x4 a = abs(x);
    const auto [Q, Q_lo] = quotient(a);
    const f64x4 L = log_core<level>(Q, Q_lo, f64x4{}, a);
    const f64x4 y = bxor(splat<f64x4>(c.half), sign_of(x)) * L;
    const f64x4 tiny = compare<Cmp::lt_oq>(a, splat<f64x4>(c.tiny));
    return {.value = choose(tiny, x * x + x, y), .special = lane_bits(compare<Cmp::nlt_uq>(a, splat<f64x4>(c.one)))};
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dAtanh_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<datanh<Level::high>, vdatanh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAtanh_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<datanh<Level::low>, vdatanh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dAtanh_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<datanh<Level::fast>, vdatanh_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
}

}  // namespace zeq::hyperbolic
