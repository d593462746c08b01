// Hypot of real arrays: the kernels, one frame call each, over the lane arithmetic and procedures of
// hypot.h.
#include "kernels/power/hypot.h"

namespace zeq {

extern "C" {

// The sum of squares is carried as a high and a low part, so its rounding error still reaches the
// root through the degree-5 series.
ZeqStatus own_zeqs_dHypot_J7HAynn(const Zeq64f* x, const Zeq64f* y, Zeq64f* dst, int len) {
    return masked_edge_loop<dhypot_high, vdhypot_cout_rare, {.per_pass = 4, .rounding = Rounding::nearest_lanes}>(
        two_sources(x, y, dst), len);
}
// The sum is a single rounded double and the series stops at degree 4. A lane with x = 2^40, y = 0
// has s = 2^80, past the 2^66 limit, so the scalar procedure rescales it.
ZeqStatus own_zeqs_dHypot_J7LAynn(const Zeq64f* x, const Zeq64f* y, Zeq64f* dst, int len) {
    return masked_edge_loop<dhypot_low, vdhypot_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        two_sources(x, y, dst), len);
}
// The series stops at degree 2. Two zeros give s = 0, below the range, and the procedure returns
// 0.
ZeqStatus own_zeqs_dHypot_J7EPnnn(const Zeq64f* x, const Zeq64f* y, Zeq64f* dst, int len) {
    return masked_edge_loop<dhypot_fast, vdhypot_cout_rare, {.per_pass = 8}>(two_sources(x, y, dst), len);
}
ZeqStatus own_zeqs_sHypot_J7HAynn(const Zeq32f* x, const Zeq32f* y, Zeq32f* dst, int len) {
    return masked_edge_loop<shypot_high, vshypot_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        two_sources(x, y, dst), len);
}
ZeqStatus own_zeqs_sHypot_J7LAynn(const Zeq32f* x, const Zeq32f* y, Zeq32f* dst, int len) {
    return masked_edge_loop<shypot_low, vshypot_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        two_sources(x, y, dst), len);
}
ZeqStatus own_zeqs_sHypot_J7EPnnn(const Zeq32f* x, const Zeq32f* y, Zeq32f* dst, int len) {
    // The kernel sets no special lanes, so no scalar procedure is needed: x = 2^64 already
    // overflows s and yields NaN.
    return masked_edge_loop<shypot_fast, no_handler, {.per_pass = 8}>(two_sources(x, y, dst), len);
}
}

}  // namespace zeq
