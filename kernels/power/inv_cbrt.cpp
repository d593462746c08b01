// Reciprocal cube root of real arrays.
//
// Double: the 32-interval reduction of cube_root.h, a table row (2^t c_j)^(-1/3) and a polynomial close to
// the series of (1 + r)^(-1/3), to degree 8 with the row's low part (high accuracy), degree 7 or degree 4.
//
// Zeros (status 18), subnormals, infinities and NaNs go to the handler, which refines an 8-bit seed by the
// series of (1 - e)^(-1/3) in double-double arithmetic (inv_cbrt_scalar.h).
#include "kernels/frame/vector_frame.h"
#include "kernels/power/cube_root.h"
#include "kernels/power/inv_cbrt_scalar.h"

namespace zeq {

constinit const double inv_cbrt_seeds[97] = {
#include "kernels/power/tables/inv_cbrt_seeds.inc"
};

namespace {

// ---- double -------------------------------------------------------------------------------------------

// Close to C(-1/3, n): -1/3, 2/9, -14/81, 35/243, -91/729, 728/6561, -1976/19683, 5434/59049.
constexpr struct {
    double c1, c2, c3, c4, c5, c6, c7, c8;
    std::int32_t scale_bias;
} vdinvcbrt_data = {
    .c1 = f64(0xBFD5555555555555),
    .c2 = f64(0x3FCC71C71C71C71C),
    .c3 = f64(0xBFC61F9ADD3C0CA3),
    .c4 = f64(0x3FC26FABB85D0196),
    .c5 = f64(0xBFBFF4C33F90EF5F),
    .c6 = f64(0x3FBC67C9DD3D11BB),
    .c7 = f64(0xBFB9B33CA7A65562),
    .c8 = f64(0x3FB791D4F50A7B47),
    .scale_bias = 0x554,  // 1364: less q, the exponent of 2^(341 - q)
};

template <bool with_low_part, int degree>
[[gnu::always_inline]] inline Lanes<f64x4> dinvcbrt(f64x4 x) {
    constexpr auto& c = vdinvcbrt_data;
    const CubeReduction d = cube_reduce(x);
    const f64x4 S = from_high_words(((d.sign | c.scale_bias) - d.q) << 20);  // +-2^(341 - q)
    return {.value = cube_result<with_low_part, degree>(inv_cbrt_roots, d, S, c), .special = cube_special(x)};
}

ZeqStatus vdinvcbrt_cout_rare(const double* px, double* result) {
    constexpr auto& c = _joldInvCbrtHATab;
    const double x = *px;
    const std::uint64_t X = bits_of(x);
    if ((X & 0x7FF0000000000000) == 0x7FF0000000000000) {
        *result = (X & 0x000FFFFFFFFFFFFF) == 0 ? opaque(c.zero) / x : opaque(x) / x;  // +-0, or the NaN quiet
        return ok;
    }
    const double sigma = f64((X & 0x8000000000000000) | bits_of(c.one));
    const bool subnormal = (X & 0x7FF0000000000000) == 0;
    const double z = subnormal ? f64(X & 0x7FFFFFFFFFFFFFFF) * c.subnormal_scale : f64(X & 0x7FFFFFFFFFFFFFFF);
    const int kappa = subnormal ? -30 : 0;
    if (!(z > c.zero)) {
        *result = opaque(c.one) / x;  // +-inf
        return singularity;
    }
    const auto [res, q] = inv_cbrt_scalar(z);
    const double scale =
        f64((bits_of(sigma) & 0x800FFFFFFFFFFFFF) | (std::uint64_t((1023 - (q + kappa)) & 0x7FF) << 52));
    *result = res * scale;
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dInvCbrt_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dinvcbrt<true, 8>, vdinvcbrt_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dInvCbrt_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dinvcbrt<false, 7>, vdinvcbrt_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dInvCbrt_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<dinvcbrt<false, 4>, vdinvcbrt_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
}

}  // namespace zeq
