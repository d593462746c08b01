// Rows of the lane-mask tables: row n has its first n lanes all ones.
#include "kernels/frame/simd.h"

namespace zeq {

namespace {
constexpr LaneMasks make_lane_masks() {
    LaneMasks t{};
    for (int n = 0; n <= 8; ++n)
        for (int l = 0; l < 8; ++l) t.w32[n][l] = l < n ? -1 : 0;
    for (int n = 0; n <= 4; ++n)
        for (int l = 0; l < 4; ++l) t.w64[n][l] = l < n ? -1 : 0;
    return t;
}
}  // namespace

constinit const LaneMasks bm = make_lane_masks();

}  // namespace zeq
