// erfcinv(x), the y with erfc(y) = x, of real arrays.
//
// For 2^-53 <= x < 2 (2^-24 for float) the result is (x - 1) (-R(w)), w = min(x, 2 - x), with
// R(w) = erfcinv(w)/(1 - w) the function whose segment polynomials the inverse error function reads: since
// erfcinv(2 - w) = -erfcinv(w) and x - 1 = 1 - w above 1, one R serves both sides, and the factor x - 1
// keeps the relative accuracy where the result vanishes. The coefficients are those tables' negated (exact).
// High accuracy splits x - 1 and the polynomial's leading terms into halves whose product is exact.
//
// Every other element takes the scalar rules: 0 < x below the range through the far-tail routine, +-0 and 2
// give +inf and -inf with status 18, x < 0 and x > 2 the default NaN with status 19, a NaN comes back
// quieted. The kernels run under the caller's exception masks and rounding, and their special-case routines
// read the element in the source array itself.
#include <limits>

#include "kernels/frame/vector_frame.h"
#include "kernels/special/bits.h"
#include "kernels/special/inverse_tables.h"
#include "kernels/special/tails.h"

namespace zeq {

namespace {

constexpr char vdErfcInv_name[] = "vdErfcInv";
constexpr char vsErfcInv_name[] = "vsErfcInv";

// ---- special-case routines --------------------------------------------------------------------------------

// The element's address in the source array, which may be unaligned.
ZeqStatus dErfcInv_SC(const void* px, double* result) {
    double x;
    __builtin_memcpy(&x, px, sizeof x);
    // The low word folded into bit 0 of the high one: every test is a 32-bit comparison.
    const std::uint32_t high = std::uint32_t(bits_of(x) >> 32), z = std::uint32_t(bits_of(x)) != 0;
    const std::uint32_t H = high | z, A = (high & 0x7FFFFFFF) | z;
    if (H - 1 < 0x3FFFFFFF) {  // 0 < x < 2
        dErfcInv_Tail(&x, result);
        return ok;
    }
    if (A == 0 || H == 0x40000000) {  // +-0, 2
        *result = ((high & 0x7FFFFFFF) > 0x3FF00000 ? -1.0 : 1.0) / opaque(0.0);
        return singularity;
    }
    if (A > 0x7FF00000) {
        *result = x * x;
        return ok;
    }
    *result = opaque(std::numeric_limits<double>::infinity()) * 0.0;  // the default NaN
    return domain;
}

// A float widened from its bits, subnormals included whatever the denormals-are-zero setting.
[[gnu::always_inline]] inline double widened(std::uint32_t b) {
    const std::uint64_t sign = std::uint64_t(b >> 31) << 63;
    std::uint32_t exponent = b >> 23 & 0xFF, fraction = b & 0x7FFFFF;
    if (exponent == 0 && fraction != 0) {  // normalise: the top bit of the fraction becomes the implicit one
        const int shift = __builtin_clz(fraction) - 8;
        fraction = (fraction << shift) & 0x7FFFFF;
        exponent = std::uint32_t(1 - shift);
        return f64(sign | std::uint64_t(int(exponent) - 127 + 1023) << 52 | std::uint64_t(fraction) << 29);
    }
    if (exponent == 0) return f64(sign);
    return f64(sign | std::uint64_t(exponent - 127 + 1023) << 52 | std::uint64_t(fraction) << 29);
}

ZeqStatus sErfcInv_SC(const void* px, float* result) {
    float x;
    __builtin_memcpy(&x, px, sizeof x);
    const std::uint32_t b = bits_of(x), A = b & 0x7FFFFFFF;
    if (b - 1 < 0x3FFFFFFF) {  // 0 < x < 2
        const double X = widened(b);
        double y;
        dErfcInv_Tail(&X, &y);
        *result = float(y);
        return ok;
    }
    if (A == 0 || b == 0x40000000) {
        *result = (A > 0x3F800000 ? -1.0f : 1.0f) / opaque(0.0f);
        return singularity;
    }
    if (A > 0x7F800000) {
        *result = x * x;
        return ok;
    }
    *result = opaque(std::numeric_limits<float>::infinity()) * 0.0f;
    return domain;
}

// ---- double -----------------------------------------------------------------------------------------------

// Rows of erfcinv(w)/(w - 1) for the enhanced-performance kernel, in decreasing w: row 16 (-1 - e) + 15 - n
// for the n-th sixteenth of [2^e, 2^(e+1)), {c0, c1, c2, c3} in y = 2^-e w - (1 + (n + 1/2)/16).
constexpr double erfcinv_sixteenths[848][4] = {
#include "kernels/special/tables/erfcinv_sixteenths.inc"
};

enum class Level { low, high, fast };

template <Level level>
[[gnu::always_inline]] inline Lanes<f64x2> erfcinv_lane(f64x2 x) {
    const f64x2 in_range =
        band(compare<Cmp::ge_oq>(x, splat<f64x2>(0x1p-53)), compare<Cmp::lt_oq>(x, splat<f64x2>(2.0)));
    const f64x2 xs = band(x, in_range);  // special lanes go on as +0
    const f64x2 one = compare<Cmp::eq_oq>(xs, splat<f64x2>(1.0));
    const f64x2 w = select(compare<Cmp::lt_oq>(xs, splat<f64x2>(1.0)), xs, 2.0 - xs);
    const f64x2 t = xs - 1.0;
    const i32x4 keep = high_words(bandnot(in_range, one), bandnot(in_range, one));  // lanes 0 and 1
    const i32x4 segment = high_words(w, w) >> (level == Level::fast ? 16 : 18);
    const i32x4 row = ((level == Level::fast ? 0x3FEF : 0xFFB) - segment) & keep;
    const f64x2 fraction = splat<f64x2>(f64(level == Level::fast ? 0x0000FFFFFFFFFFFF : 0x0003FFFFFFFFFFFF));
    const double midpoint = level == Level::fast ? 1.03125 : 1.125;
    const f64x2 y = bandnot(bor(band(w, fraction), splat<f64x2>(1.0)) - midpoint, one);
    f64x2 v;
    if constexpr (level == Level::fast) {
        const double *r0 = erfcinv_sixteenths[row[0]], *r1 = erfcinv_sixteenths[row[1]];
        const auto C = [&](int k) { return f64x2{r0[k], r1[k]}; };
        v = horner(y, C(0), C(1), C(2), C(3)) * t;
    } else if constexpr (level == Level::low) {
        const double *r0 = erfinv_quarters_11[row[0]], *r1 = erfinv_quarters_11[row[1]];
        const auto C = [&](int k) { return -f64x2{r0[k], r1[k]}; };  // erfcinv(w)/(w - 1) = -R
        v = horner(y, C(0), C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), C(10), C(11)) * t;
    } else {
        const double *r0 = erfinv_quarters_14[row[0]], *r1 = erfinv_quarters_14[row[1]];
        const auto C = [&](int k) { return -f64x2{r0[k], r1[k]}; };
        const f64x2 M = splat<f64x2>(f64(0xFFFFFFFFF8000000));  // 26-bit halves
        const f64x2 t_hi = band(t, M);
        const f64x2 t_lo = xs - (t_hi + 1.0);  // x - 1 beyond double precision where t is rounded
        const f64x2 y_hi = band(y, M);
        const f64x2 y_lo = y - y_hi;
        const f64x2 H =
            horner(y, C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), C(10), C(11), C(12), C(13), C(14)) * y;
        const f64x2 P = H + C(0);
        const f64x2 c15 = C(15), c16 = C(16);
        const f64x2 S_hi = band(c16 * y_hi + c15, M);
        const f64x2 G = (((c15 - S_hi) + c16 * y_hi) + c16 * y_lo) + P;
        v = S_hi * t_hi + (S_hi * t_lo + G * t);
    }
    return {.value = bandnot(v, one), .special = lane_bits(~as<i64x2>(in_range)) & 3u};  // erfcinv(1) = +0
}

// ---- float ------------------------------------------------------------------------------------------------

template <Level level>
[[gnu::always_inline]] inline Lanes<f32x4> serfcinv_lane(f32x4 x) {
    const f32x4 in_range =
        band(compare<Cmp::ge_oq>(x, splat<f32x4>(0x1p-24f)), compare<Cmp::lt_oq>(x, splat<f32x4>(2.0f)));
    const f32x4 xs = band(x, in_range);
    const f32x4 one = compare<Cmp::eq_oq>(xs, splat<f32x4>(1.0f));
    const f32x4 w = select(compare<Cmp::lt_oq>(xs, splat<f32x4>(1.0f)), xs, 2.0f - xs);
    const f32x4 t = xs - 1.0f;
    const i32x4 segment = as<i32x4>(w) >> (level == Level::fast ? 19 : 20);
    const i32x4 row = ((level == Level::fast ? 0x7EF : 0x3F7) - segment) & as<i32x4>(bandnot(in_range, one));
    const f32x4 fraction = splat<f32x4>(f32(level == Level::fast ? 0x0007FFFF : 0x000FFFFF));
    const float midpoint = level == Level::fast ? 1.03125f : 1.0625f;
    const f32x4 y = bandnot(bor(band(w, fraction), splat<f32x4>(1.0f)) - midpoint, one);
    const auto gathered = [&](const auto& table, int k) {
        return -f32x4{table[row[0]][k], table[row[1]][k], table[row[2]][k], table[row[3]][k]};
    };
    f32x4 v;
    if constexpr (level == Level::fast) {
        const auto C = [&](int k) { return gathered(erfinv_lines_f, k); };
        v = (C(1) * y + C(0)) * t;
    } else if constexpr (level == Level::low) {
        const auto C = [&](int k) { return gathered(erfinv_cubics_f, k); };
        v = horner(y, C(0), C(1), C(2), C(3)) * t;
    } else {
        const auto C = [&](int k) { return gathered(erfinv_quintics_f, k); };
        const f32x4 M = splat<f32x4>(f32(0xFFFFF000));  // 12-bit halves
        const f32x4 t_hi = band(t, M);
        const f32x4 t_lo = xs - (t_hi + 1.0f);
        const f32x4 y_hi = band(y, M);
        const f32x4 y_lo = y - y_hi;
        const f32x4 C6 = C(6), C7 = C(7);
        const f32x4 P = horner(y, C(0), C(1), C(2), C(3), C(4), C(5));
        const f32x4 A = P + C7 * y_lo;
        const f32x4 S_hi = band((A + C7 * y_hi) + C6, M);
        const f32x4 G = ((C6 - S_hi) + C7 * y_hi) + A;
        v = S_hi * t_hi + (S_hi * t_lo + G * t);
    }
    return {.value = bandnot(v, one), .special = lane_bits(~as<i32x4>(in_range))};
}

constexpr PlainParams double_passes = {
    .per_pass = 4, .tail = Tail::halving, .sse = Sse::unmasked, .name = vdErfcInv_name, .source_in_place = true};
constexpr PlainParams float_passes = {
    .per_pass = 8, .tail = Tail::halving, .sse = Sse::unmasked, .name = vsErfcInv_name, .source_in_place = true};

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dErfcInv_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return plain_loop<erfcinv_lane<Level::high>, dErfcInv_SC, double_passes>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dErfcInv_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return plain_loop<erfcinv_lane<Level::low>, dErfcInv_SC, double_passes>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dErfcInv_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return plain_loop<erfcinv_lane<Level::fast>, dErfcInv_SC, double_passes>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErfcInv_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return plain_loop<serfcinv_lane<Level::high>, sErfcInv_SC, float_passes>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErfcInv_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return plain_loop<serfcinv_lane<Level::low>, sErfcInv_SC, float_passes>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErfcInv_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return plain_loop<serfcinv_lane<Level::fast>, sErfcInv_SC, float_passes>(one_source(src, dst), len);
}
}

}  // namespace zeq
