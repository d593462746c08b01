// sin x and cos x of real arrays, both from one reduction.
//
// Double, high accuracy: |x| reduced once by pi/256 (or exactly beyond 2^16), the sine from row j and the
// cosine from row j + 128, both summed in the order that keeps the low terms together longest.
// Double, low accuracy: one reduction of |x| by the nearest multiple of pi serves both, the cosine being the
// sine's polynomial a quarter period on.
// Double, enhanced performance: the same with three parts of pi and a polynomial of degree 9; lanes beyond
// 2^23 go to a full scalar sine and cosine (scalar.h).
// Float (sincos32.h): high accuracy reduces by pi in single precision and evaluates both polynomials in
// double; low accuracy and enhanced performance stay in single precision with pi in four or three parts.
// Beyond 10000, all levels reduce |x| exactly and read the rows j and j + 64.
#include "kernels/trig/scalar.h"
#include "kernels/trig/sincos32.h"

namespace zeq {

namespace {

// Infinities: the default NaN in both results, status 19; NaNs: x * x in both.
ZeqStatus vdsincos_cout_rare(const double* x, double* sine, double* cosine) {
    return rare<domain>(x, sine, cosine);
}

// ---- double, enhanced performance ---------------------------------------------------------------------

// The whole sine and cosine of any x; infinities and NaNs as the small handler.
ZeqStatus vdsincos_cout_rare_ep(const double* px, double* sine, double* cosine) {
    const double x = *px;
    const int e = int(bits_of(x) >> 52) & 0x7FF;
    if (e == 0x7FF) return rare<domain>(px, sine, cosine);
    if (e < 771) {  // below 2^-252: sin x = x, through a product that raises underflow for a subnormal
        constexpr double up = f64(0x4350000000000000), down = f64(0x3C90000000000000);  // 2^54, 2^-54
        *sine = x == 0 ? x : (x * up - x) * down;
        *cosine = 1.0 - f64(bits_of(x) & 0x7FFFFFFFFFFFFFFF);
        return ok;
    }
    const Split32 z = split_any(x);
    *sine = rows_sum_pair(z, z.row);
    *cosine = rows_sum_pair(z, (z.row + 16) & 63);
    return ok;
}

// ---- float ------------------------------------------------------------------------------------------

ZeqStatus vssincos_cout_rare(const float* x, float* sine, float* cosine) {
    return rare<domain>(x, sine, cosine);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_sSinCos_J7HAynn(const Zeq32f* src, Zeq32f* sine, Zeq32f* cosine, int len) {
    return trig_loop<SinCosHigh32, vssincos_cout_rare>(two_destinations(src, sine, cosine), len);
}
ZeqStatus own_zeqs_sSinCos_J7LAynn(const Zeq32f* src, Zeq32f* sine, Zeq32f* cosine, int len) {
    return trig_loop<SinCosSingle32<single_la, Grouping::one_output>, vssincos_cout_rare, Rounding::nearest_lanes>(
        two_destinations(src, sine, cosine), len);
}
ZeqStatus own_zeqs_sSinCos_J7EPnnn(const Zeq32f* src, Zeq32f* sine, Zeq32f* cosine, int len) {
    return trig_loop<SinCosSingle32<single_ep, Grouping::two_outputs>, vssincos_cout_rare>(
        two_destinations(src, sine, cosine), len);
}

ZeqStatus own_zeqs_dSinCos_J7HAynn(const Zeq64f* src, Zeq64f* sine, Zeq64f* cosine, int len) {
    return trig_loop<SinCosHigh64, vdsincos_cout_rare>(two_destinations(src, sine, cosine), len);
}
ZeqStatus own_zeqs_dSinCos_J7LAynn(const Zeq64f* src, Zeq64f* sine, Zeq64f* cosine, int len) {
    return trig_loop<SinCosLow64, vdsincos_cout_rare, Rounding::nearest_lanes>(two_destinations(src, sine, cosine),
                                                                               len);
}
ZeqStatus own_zeqs_dSinCos_J7EPnnn(const Zeq64f* src, Zeq64f* sine, Zeq64f* cosine, int len) {
    return plain_loop<sincos_fast, vdsincos_cout_rare_ep, {.per_pass = 8, .tail = Tail::single}>(
        two_destinations(src, sine, cosine), len);
}
}

}  // namespace zeq
