// The protocol every kernel follows: argument checks, the error hooks, and the report of one element.
//
// A kernel checks its length, then each pointer in argument order; it computes every element; for each
// element whose special-case path gives a warning it calls the hook of its exported name's type code; it
// returns the warning of the last element reported, or 0.
#pragma once

#include <cstdint>
#include <type_traits>

#include "include/zeqvm.h"

namespace zeq {

enum : ZeqStatus {
    ok = ZEQ_STS_NO_ERR,
    bad_length = ZEQ_STS_SIZE_ERR,
    null_pointer = ZEQ_STS_NULL_PTR_ERR,
    overflow = ZEQ_STS_OVERFLOW,
    underflow = ZEQ_STS_UNDERFLOW,
    singularity = ZEQ_STS_SINGULARITY,
    domain = ZEQ_STS_DOMAIN,
};

// status, element index, first source, second source, first destination, second destination, name
using Hook = void(int, int, const void*, const void*, const void*, const void*, const void*);

extern "C" {
Hook own_zeqs_sError, own_zeqs_dError, own_zeqs_cError, own_zeqs_zError;
}

// The hook of a type code: the element type of the exported name (the complex type for the functions whose
// one side is complex).
template <class T>
[[gnu::always_inline]] inline Hook* hook_of() {
    if constexpr (std::is_same_v<T, Zeq32f>) return own_zeqs_sError;
    if constexpr (std::is_same_v<T, Zeq64f>) return own_zeqs_dError;
    if constexpr (std::is_same_v<T, Zeq32fc>) return own_zeqs_cError;
    if constexpr (std::is_same_v<T, Zeq64fc>) return own_zeqs_zError;
}

// A kernel's own name slot: a null pointer whose address identifies the caller to the hook. One slot per
// distinct `Owner` (a kernel's lane function or routine).
template <auto Owner>
inline constexpr const void* this_func_name = nullptr;

// -6 for a length of zero or less, then -8 for the first null pointer, in argument order; else 0.
template <class... P>
[[gnu::always_inline]] inline ZeqStatus check_arguments(int len, const P*... pointers) {
    if (len <= 0) return bad_length;
    const bool any_null = ((pointers == nullptr) || ...);
    return any_null ? null_pointer : ok;
}

// The arrays of a call as the caller passed them, the hook and the name argument: everything a report
// needs besides the status and the index.
struct Reporter {
    const void* src1;
    const void* src2;  // the first source again for one-source functions and for Powx
    const void* dst1;
    const void* dst2;  // the first destination again for one-destination functions
    Hook* hook;
    const void* name;

    [[gnu::noinline]] void operator()(int status, int index) const {
        hook(status, index, src1, src2, dst1, dst2, name);
    }
};

}  // namespace zeq
