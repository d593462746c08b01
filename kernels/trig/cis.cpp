// cos x + i sin x of real arrays, into complex arrays: the arithmetic of the sine-and-cosine kernels of the
// same level, the cosine as the real part (the double enhanced-performance level computes elements beyond
// 2^23 alone, with the full scalar routine). Infinities give NaN in both parts without a report.
#include "kernels/trig/scalar.h"
#include "kernels/trig/sincos32.h"

namespace zeq {

namespace {

// Infinities and NaNs: the small handlers' values in both parts, never a status.
ZeqStatus vccis_cout_rare(const float* x, float* pair) {
    return rare<ok>(x, &pair[1], &pair[0]);
}

ZeqStatus vzcis_cout_rare(const double* x, double* pair) {
    return rare<ok>(x, &pair[1], &pair[0]);
}

// cos x + i sin x with the enhanced-performance sine-and-cosine arithmetic.
[[gnu::always_inline]] inline Lanes2<f64x4> cis_fast(f64x4 x) {
    const auto r = sincos_fast(x);
    return {r.second, r.first, r.special};
}

// The whole sine and cosine of an x beyond 2^23; NaN in both parts for an infinity; never a status.
ZeqStatus vzcis_cout_rare_ep(const double* px, double* pair) {
    const double x = *px;
    if ((bits_of(x) & 0x7FF0000000000000) == 0x7FF0000000000000) return rare<ok>(px, &pair[1], &pair[0]);
    const Split32 z = split_any(x);
    pair[1] = rows_sum_pair(z, z.row);
    pair[0] = rows_sum_pair(z, (z.row + 16) & 63);
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_zCIS_J7HAynn(const Zeq64f* src, Zeq64fc* dst, int len) {
    return trig_loop<Cis<SinCosHigh64>, vzcis_cout_rare>(real_to_complex(src, dst), len);
}
ZeqStatus own_zeqs_zCIS_J7LAynn(const Zeq64f* src, Zeq64fc* dst, int len) {
    return trig_loop<Cis<SinCosLow64>, vzcis_cout_rare, Rounding::nearest_lanes>(real_to_complex(src, dst), len);
}
ZeqStatus own_zeqs_zCIS_J7EPnnn(const Zeq64f* src, Zeq64fc* dst, int len) {
    return plain_loop<cis_fast, vzcis_cout_rare_ep, {.per_pass = 8, .tail = Tail::single}>(real_to_complex(src, dst),
                                                                                           len);
}

ZeqStatus own_zeqs_cCIS_J7HAynn(const Zeq32f* src, Zeq32fc* dst, int len) {
    return trig_loop<Cis<SinCosHigh32>, vccis_cout_rare>(real_to_complex(src, dst), len);
}
ZeqStatus own_zeqs_cCIS_J7LAynn(const Zeq32f* src, Zeq32fc* dst, int len) {
    return trig_loop<Cis<SinCosSingle32<single_la, Grouping::two_outputs>>, vccis_cout_rare, Rounding::nearest_lanes>(
        real_to_complex(src, dst), len);
}
ZeqStatus own_zeqs_cCIS_J7EPnnn(const Zeq32f* src, Zeq32fc* dst, int len) {
    return trig_loop<Cis<SinCosSingle32<single_ep, Grouping::one_output>>, vccis_cout_rare>(real_to_complex(src, dst),
                                                                                            len);
}
}

}  // namespace zeq
