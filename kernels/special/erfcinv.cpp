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
#include "kernels/special/inverse_lanes.h"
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

constexpr PlainParams double_passes = {
    .per_pass = 4, .tail = Tail::halving, .sse = Sse::unmasked, .name = vdErfcInv_name, .source_in_place = true};
constexpr PlainParams float_passes = {
    .per_pass = 8, .tail = Tail::halving, .sse = Sse::unmasked, .name = vsErfcInv_name, .source_in_place = true};

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dErfcInv_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return plain_loop<inverse_lane<Level::high, false, &erfinv_quarters_14, true>, dErfcInv_SC, double_passes>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dErfcInv_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return plain_loop<inverse_lane<Level::low, false, &erfinv_quarters_11, true>, dErfcInv_SC, double_passes>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dErfcInv_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return plain_loop<inverse_lane<Level::fast, false, &erfcinv_sixteenths, false>, dErfcInv_SC, double_passes>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErfcInv_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return plain_loop<sinverse_lane<Level::high, false, &erfinv_quintics_f, true>, sErfcInv_SC, float_passes>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErfcInv_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return plain_loop<sinverse_lane<Level::low, false, &erfinv_cubics_f, true>, sErfcInv_SC, float_passes>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sErfcInv_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return plain_loop<sinverse_lane<Level::fast, false, &erfinv_lines_f, true>, sErfcInv_SC, float_passes>(
        one_source(src, dst), len);
}
}

}  // namespace zeq
