// The normal quantile Phi^-1(p) = -sqrt 2 erfcinv(2p) of real arrays.
//
// With q = 2p and w = min(q, 2 - q), Phi^-1(p) = (q - 1) F(w), F(w) = Phi^-1(w/2)/(w - 1) = sqrt 2 R(w)
// positive and slowly varying: the lanes of the inverse complementary error function on q, with the segment
// tables of F. Arguments below 2^-54 (2^-25 for float) go to the far-tail routine, which doubles p by its
// exponent; +-0 give -inf and 1 gives +inf with status 18, p < 0 and p > 1 the default NaN with status 19.
// The kernels run under the caller's exception masks and rounding, and their special-case routines read
// the element in the source array itself.
#include <limits>

#include "kernels/frame/vector_frame.h"
#include "kernels/special/inverse_lanes.h"
#include "kernels/special/tails.h"

namespace zeq {

namespace {

constexpr char vdCdfNormInv_name[] = "vdCdfNormInv";
constexpr char vsCdfNormInv_name[] = "vsCdfNormInv";

// Rows j in decreasing w, of F in t = (w - c) 2^(k+1) about the segment's midpoint c: quarters of binades with
// {c0lo, c1lo, c2 ... c14, c0hi, c1hi} (the hi parts with 26 bits) and {c0 ... c11}, sixteenths with cubics;
// for float, eighths with {c0lo, c1lo, c2 ... c5, c0hi, c1hi} (c1hi with 12 bits) and cubics, sixteenths
// with lines.
constexpr double cdfnorminv_quarters_14[212][17] = {
#include "kernels/special/tables/cdfnorminv_quarters_14.inc"
};
constexpr double cdfnorminv_quarters_11[212][12] = {
#include "kernels/special/tables/cdfnorminv_quarters_11.inc"
};
constexpr double cdfnorminv_sixteenths[848][4] = {
#include "kernels/special/tables/cdfnorminv_sixteenths.inc"
};
constexpr float cdfnorminv_quintics_f[192][8] = {
#include "kernels/special/tables/cdfnorminv_quintics_f.inc"
};
constexpr float cdfnorminv_cubics_f[192][4] = {
#include "kernels/special/tables/cdfnorminv_cubics_f.inc"
};
constexpr float cdfnorminv_lines_f[384][2] = {
#include "kernels/special/tables/cdfnorminv_lines_f.inc"
};

// The element's address in the source array, which may be unaligned.
ZeqStatus dCdfNormInv_SC(const void* pp, double* result) {
    double p;
    __builtin_memcpy(&p, pp, sizeof p);
    const std::uint32_t high = std::uint32_t(bits_of(p) >> 32), z = std::uint32_t(bits_of(p)) != 0;
    const std::uint32_t H = high | z, A = (high & 0x7FFFFFFF) | z;
    if (H - 1 < 0x3FEFFFFF) {  // 0 < p < 1
        dCdfNormInv_Tail(&p, result);
        return ok;
    }
    if (A == 0 || H == 0x3FF00000) {  // +-0, 1
        *result = ((high >> 31) | (high < 0x3FE00000) ? -1.0 : 1.0) / opaque(0.0);
        return singularity;
    }
    if (A > 0x7FF00000) {
        *result = p * p;
        return ok;
    }
    *result = opaque(std::numeric_limits<double>::infinity()) * 0.0;  // the default NaN
    return domain;
}

ZeqStatus sCdfNormInv_SC(const void* pp, float* result) {
    float p;
    __builtin_memcpy(&p, pp, sizeof p);
    const std::uint32_t b = bits_of(p), A = b & 0x7FFFFFFF;
    if (b - 1 < 0x3F7FFFFF) {  // 0 < p < 1
        const double P = widened(b);
        double y;
        dCdfNormInv_Tail(&P, &y);
        *result = float(y);
        return ok;
    }
    if (A == 0 || b == 0x3F800000) {
        *result = ((b >> 31) | (b < 0x3F000000) ? -1.0f : 1.0f) / opaque(0.0f);
        return singularity;
    }
    if (A > 0x7F800000) {
        *result = p * p;
        return ok;
    }
    *result = opaque(std::numeric_limits<float>::infinity()) * 0.0f;
    return domain;
}

constexpr PlainParams double_passes = {
    .per_pass = 4, .tail = Tail::halving, .sse = Sse::unmasked, .name = vdCdfNormInv_name, .source_in_place = true};
constexpr PlainParams float_passes = {
    .per_pass = 8, .tail = Tail::halving, .sse = Sse::unmasked, .name = vsCdfNormInv_name, .source_in_place = true};

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dCdfNormInv_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return plain_loop<inverse_lane<Level::high, true, &cdfnorminv_quarters_14, false>, dCdfNormInv_SC, double_passes>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dCdfNormInv_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return plain_loop<inverse_lane<Level::low, true, &cdfnorminv_quarters_11, false>, dCdfNormInv_SC, double_passes>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dCdfNormInv_J7EPnnn(const Zeq64f* src, Zeq64f* dst, int len) {
    return plain_loop<inverse_lane<Level::fast, true, &cdfnorminv_sixteenths, false>, dCdfNormInv_SC, double_passes>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCdfNormInv_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return plain_loop<sinverse_lane<Level::high, true, &cdfnorminv_quintics_f, false>, sCdfNormInv_SC, float_passes>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCdfNormInv_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return plain_loop<sinverse_lane<Level::low, true, &cdfnorminv_cubics_f, false>, sCdfNormInv_SC, float_passes>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sCdfNormInv_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return plain_loop<sinverse_lane<Level::fast, true, &cdfnorminv_lines_f, false>, sCdfNormInv_SC, float_passes>(
        one_source(src, dst), len);
}
}

}  // namespace zeq
