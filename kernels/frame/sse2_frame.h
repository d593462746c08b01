// The SSE2 frame: blocks of B elements from element 0 on 128-bit vectors, then single elements. A kernel
// supplies a block function and an element function; each computes and stores its elements and reports
// the ones with a warning itself. Reports carry the function's name text, and the reported element is not
// read back: it keeps what the hook left there.
#pragma once

#include "kernels/frame/vector_frame.h"

namespace zeq {

// What a block or element function is handed: the call's arrays, the reporter and the running status.
template <class A>
struct Sse2Call {
    const A& io;
    Reporter report;
    ZeqStatus status;
    std::uint32_t direction;  // the caller's direction where the call rounds to nearest for its lanes, or 0

    // Reports element i, whose result is already stored, with warning s.
    void warn(ZeqStatus s, int i) {
        status = s;
        report(s, i);
    }
};

struct Sse2Params {
    int per_block;
    X87 x87 = X87::masks;
    Rounding rounding = Rounding::caller;
};

template <auto block, auto element, Sse2Params P, const char* name, class A>
[[gnu::noinline]] ZeqStatus sse2_worker(const A& io, int len, std::uint32_t direction) {
    Sse2Call<A> call{io, io.reporter(name), ok, direction};
    const int m = len / P.per_block * P.per_block;
    for (int i = 0; i < m; i += P.per_block) block(call, i);
    for (int i = m; i < len; ++i) element(call, i);
    return call.status;
}

// A kernel of the frame: `name` is the text that its reports carry ("vsPow3o2").
template <auto block, auto element, Sse2Params P, const char* name, class A>
[[gnu::always_inline]] inline ZeqStatus sse2_loop(const A& io, int len) {
    return run_frame<Sse::masked, P.x87, sse2_worker<block, element, P, name, A>, A, P.rounding>(io, len);
}

}  // namespace zeq
