// cos x + i sin x of real arrays, into complex arrays: the arithmetic of the sine-and-cosine kernels of the
// same level, the cosine as the real part. Infinities give NaN in both parts without a report.
#include "kernels/trig/sincos32.h"

namespace zeq {

namespace {

// Infinities and NaNs: the small handlers' values in both parts, never a status.
ZeqStatus vccis_cout_rare(const float* x, float* pair) {
    return rare<ok>(x, &pair[1], &pair[0]);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_cCIS_J7HAynn(const Zeq32f* src, Zeq32fc* dst, int len) {
    return trig_loop<Cis<SinCosHigh32>, vccis_cout_rare>(real_to_complex(src, dst), len);
}
ZeqStatus own_zeqs_cCIS_J7LAynn(const Zeq32f* src, Zeq32fc* dst, int len) {
    return trig_loop<Cis<SinCosSingle32<single_la, Grouping::two_outputs>>, vccis_cout_rare>(real_to_complex(src, dst),
                                                                                             len);
}
ZeqStatus own_zeqs_cCIS_J7EPnnn(const Zeq32f* src, Zeq32fc* dst, int len) {
    return trig_loop<Cis<SinCosSingle32<single_ep, Grouping::one_output>>, vccis_cout_rare>(real_to_complex(src, dst),
                                                                                            len);
}
}

}  // namespace zeq
