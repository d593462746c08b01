// Quotients of two real arrays and reciprocals of one.
//
// High accuracy divides. Float low accuracy takes the processor's reciprocal estimate r of the divisor and
// one Newton step r' = 2r - b r^2, which squares its relative error, then multiplies by the dividend; the
// enhanced-performance level uses the estimate alone. Divisors near the ends of the exponent range, where
// the estimate would flush or overflow, and zeros, infinities and NaNs are divided exactly in the handler.
//
// Only a zero divisor is an error (18); overflowing and underflowing quotients are stored as they come.
#include "kernels/frame/sse2_frame.h"
#include "kernels/frame/vector_frame.h"

namespace zeq {

namespace {

constexpr struct {
    std::int32_t magnitude, least_normal, bound;
    float zero;
} vsdiv_data = {
    .magnitude = 0x7FFFFFFF,
    .least_normal = 0x00800000,
    // Above 2^126 less a little the estimate of the reciprocal is subnormal on some processors and flushes:
    // the same bound as the reciprocal's (a magnitude above 0x7E7FE800).
    .bound = 0x7DFFE800,
    .zero = f32(0x00000000),
};
constexpr struct {
    std::int32_t magnitude, least_normal, bound;
    float zero, one;
} vsinv_data = {
    .magnitude = 0x7FFFFFFF,
    .least_normal = 0x00800000,
    .bound = 0x7DFFE800,  // a magnitude above 0x7E7FE800 = 1.999267578125 x 2^125
    .zero = f32(0x00000000),
    .one = f32(0x3F800000),
};

// Zeros, subnormals, and magnitudes above the bound's (infinities and NaNs among them): the subtraction
// wraps the patterns with a zero exponent field to the top.
[[gnu::always_inline]] inline unsigned outside_estimate(f32x8 b, std::int32_t bound) {
    const auto test = [bound](u32x4 u) {
        return lane_bits(as<i32x4>((u - std::uint32_t(vsdiv_data.least_normal)) & std::uint32_t(vsdiv_data.magnitude)) >
                         bound);
    };
    return test(lo_as<u32x4>(b)) | test(hi_as<u32x4>(b)) << 4;
}

template <class V>
[[gnu::always_inline]] inline unsigned zeros(V b) {
    return lane_bits(compare<Cmp::eq_oq>(b, V{}));
}

// ---- float ---------------------------------------------------------------------------------------------

[[gnu::always_inline]] inline Lanes<f32x4> div_high(f32x4 a, f32x4 b) {
    return {.value = a / b, .special = zeros(b)};
}
[[gnu::always_inline]] inline Lanes<f32x8> inv_high(f32x8 x) {
    return {.value = vsinv_data.one / x, .special = zeros(x)};
}

[[gnu::always_inline]] inline f32x8 newton(f32x8 b) {
    const f32x8 r = approx_reciprocal(b);
    return (r + r) - ((b * r) * r);
}
[[gnu::always_inline]] inline Lanes<f32x8> div_low(f32x8 a, f32x8 b) {
    return {.value = a * newton(b), .special = outside_estimate(b, vsdiv_data.bound)};
}
[[gnu::always_inline]] inline Lanes<f32x8> inv_low(f32x8 x) {
    return {.value = newton(x), .special = outside_estimate(x, vsinv_data.bound)};
}

[[gnu::always_inline]] inline Lanes<f32x8> div_fast(f32x8 a, f32x8 b) {
    return {.value = a * approx_reciprocal(b)};
}
[[gnu::always_inline]] inline Lanes<f32x8> inv_fast(f32x8 x) {
    return {.value = approx_reciprocal(x)};
}

ZeqStatus vsdiv_cout_rare(const float* a, const float* b, float* r) {
    *r = *a / *b;
    return *b == vsdiv_data.zero ? singularity : ok;
}
ZeqStatus vsinv_cout_rare(const float* x, float* r) {
    *r = vsinv_data.one / *x;
    return *x == vsinv_data.zero ? singularity : ok;
}

// ---- double --------------------------------------------------------------------------------------------

constexpr struct {
    double one, zero;
    std::int32_t exponent;
} vdinv_high = {
    .one = f64(0x3FF0000000000000),  // 1.0
    .zero = f64(0x0000000000000000),
    .exponent = 0x7FF00000,  // exponent field of the high word
};

// Zeros and subnormals go to the handler, which reports the zeros.
[[gnu::always_inline]] inline Lanes<f64x4> dinv_high(f64x4 x) {
    return {.value = vdinv_high.one / x, .special = lane_bits((high_words(x) & vdinv_high.exponent) == 0)};
}
ZeqStatus vdinv_cout_rare(const double* x, double* r) {
    *r = vdinv_high.one / *x;
    return *x == vdinv_high.zero ? singularity : ok;
}

// Double high-accuracy quotients on 128-bit vectors, two at a time. A zero divisor of a finite dividend is
// reported, with the operands as they were loaded (the call may be in place); the quotient stays as the
// hook leaves it.
constexpr char vdDiv_name[] = "vdDiv";
constexpr std::uint64_t exponent_field = 0x7FF0000000000000;

[[gnu::always_inline]] inline bool finite_over_zero(double a, double b) {
    return (bits_of(a) & exponent_field) != exponent_field && b == 0.0;
}
// A divisor is zero as the division sees it: compared with zero, so that under denormals-are-zero a
// subnormal divisor, which divides as a zero, is reported as one wherever it stands. Both lanes are tested
// at once: a's exponent field alone is +inf exactly where the field is all ones.
void div_pair(Sse2Call<Arrays<double, 2, false, 1>>& call, int i) {
    const auto& io = call.io;
    const f64x2 a = load<f64x2>(io.src[0] + i), b = load<f64x2>(io.src[1] + i);
    store(io.dst[0] + i, a / b);
    const f64x2 field = splat_bits<f64x2>(exponent_field);
    const f64x2 zero_divisor = compare<Cmp::eq_oq>(b, f64x2{});
    const unsigned bits = lane_bits(bandnot(zero_divisor, compare<Cmp::eq_oq>(band(a, field), field)));
    if (bits) [[unlikely]] {
        for (int k = 0; k < 2; ++k)
            if (bits >> k & 1) call.warn(singularity, i + k);
    }
}
void div_single(Sse2Call<Arrays<double, 2, false, 1>>& call, int i) {
    const auto& io = call.io;
    const double a = read(io.src[0] + i), b = read(io.src[1] + i);
    write(io.dst[0] + i, a / b);
    if (finite_over_zero(a, b)) call.warn(singularity, i);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_sDiv_J4HAynn(const Zeq32f* a, const Zeq32f* b, Zeq32f* r, int n) {
    return plain_loop<div_high, vsdiv_cout_rare, {.per_pass = 8}>(two_sources(a, b, r), n);
}
ZeqStatus own_zeqs_sDiv_J7LAynn(const Zeq32f* a, const Zeq32f* b, Zeq32f* r, int n) {
    return plain_loop<div_low, vsdiv_cout_rare, {.per_pass = 8}>(two_sources(a, b, r), n);
}
ZeqStatus own_zeqs_sDiv_J7EPnnn(const Zeq32f* a, const Zeq32f* b, Zeq32f* r, int n) {
    return plain_loop<div_fast, no_handler, {.per_pass = 8}>(two_sources(a, b, r), n);
}
ZeqStatus own_zeqs_sInv_J7HAynn(const Zeq32f* x, Zeq32f* r, int n) {
    return plain_loop<inv_high, vsinv_cout_rare, {.per_pass = 8}>(one_source(x, r), n);
}
ZeqStatus own_zeqs_sInv_J7LAynn(const Zeq32f* x, Zeq32f* r, int n) {
    return plain_loop<inv_low, vsinv_cout_rare, {.per_pass = 8}>(one_source(x, r), n);
}
ZeqStatus own_zeqs_sInv_J7EPnnn(const Zeq32f* x, Zeq32f* r, int n) {
    return plain_loop<inv_fast, no_handler, {.per_pass = 8}>(one_source(x, r), n);
}
ZeqStatus own_zeqs_dInv_J7HAynn(const Zeq64f* x, Zeq64f* r, int n) {
    return plain_loop<dinv_high, vdinv_cout_rare, {.per_pass = 16}>(one_source(x, r), n);
}
ZeqStatus own_zeqs_dDiv_J2HAynn(const Zeq64f* a, const Zeq64f* b, Zeq64f* r, int n) {
    return sse2_loop<div_pair, div_single, {.per_block = 2, .x87 = X87::untouched}, vdDiv_name>(two_sources(a, b, r),
                                                                                                n);
}
}

}  // namespace zeq
