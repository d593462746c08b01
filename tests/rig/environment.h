// The floating-point environments a caller may set, and one-element calls under them: the result, the
// status, the flags the call leaves and whether it trapped. Tables of such cases check that a function
// keeps its signs of zero, statuses and accuracy outside round-to-nearest.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace rig {

struct Mode {
    const char* name;
    std::uint32_t mxcsr;  // with every exception masked
};
// Round-to-nearest first, then the three directed roundings, then flush-to-zero and denormals-are-zero
// alone and together.
const std::vector<Mode>& modes();
// The environments other than round-to-nearest.
std::vector<Mode> other_modes();
const Mode& mode(const std::string& name);

// The SSE exception mask bits, for unmasking: clear them from a mode's register value.
inline constexpr std::uint32_t mask_invalid = 0x0080, mask_denormal = 0x0100, mask_divide = 0x0200,
                               mask_overflow = 0x0400, mask_underflow = 0x0800, mask_inexact = 0x1000;
inline constexpr std::uint32_t flag_inexact = 0x20;

// What one call did. Parts are widened to double exactly (float results keep their value and sign).
struct Outcome {
    double first[2] = {0, 0};   // the first destination's element (real part, imaginary part)
    double second[2] = {0, 0};  // the second destination's, for SinCos and Modf
    ZeqStatus status = 0;
    std::uint32_t flags = 0;  // the SSE register's six flags after the call
    bool trapped = false;     // a floating-point exception was taken
};

// Calls the export on `copies` copies of one element under the SSE register value `mxcsr` (flags clear
// before the call), with the x87 rounding field set to its direction as fesetround sets it, and gives the
// first element's results. `a` holds the element (real part, imaginary part), `b` the second source's or
// the scalar of Powx. An exception that traps is caught and reported.
Outcome call_one(const Export& e, std::initializer_list<double> a, std::initializer_list<double> b, std::uint32_t mxcsr,
                 int copies = 1);
inline Outcome call_one(const std::string& name, std::initializer_list<double> a, std::initializer_list<double> b,
                        std::uint32_t mxcsr, int copies = 1) {
    return call_one(find_export(name), a, b, mxcsr, copies);
}

// Whether traps can be observed: the emulator takes none.
inline bool traps_observable() {
    return !under_emulator();
}

}  // namespace rig
