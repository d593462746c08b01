// The tables of the trigonometric functions, generated (tools/tablegen/trig.cpp); every kernel reads these.
#include "kernels/trig/reduction.h"
#include "kernels/trig/scalar.h"

namespace zeq {

// Gives the shared tables constant-initialized storage, so a kernel can read them even during
// another file's dynamic initialization.
constinit const std::uint32_t pi_windows_96[256][3] = {
#include "kernels/trig/tables/pi_windows_96.inc"
};
constinit const std::uint64_t pi_windows_192[2048][3] = {
#include "kernels/trig/tables/pi_windows_192.inc"
};
constinit const float sincos_256[256][4] = {
#include "kernels/trig/tables/sincos_256.inc"
};
// Rows unpack as C_lo, C_hi, S_hi, S_lo, and the index wraps at 512: the cosine for row 400 reads
// (400 + 128) & 511 = 16.
constinit const double sincos_512[512][4] = {
#include "kernels/trig/tables/sincos_512.inc"
};

constinit const double sincos_64[64][4] = {
#include "kernels/trig/tables/sincos_64.inc"
};
constinit const double four_over_pi_chunks[50] = {
#include "kernels/trig/tables/four_over_pi_chunks.inc"
};

}  // namespace zeq
