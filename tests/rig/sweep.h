// A fixed set of calls of every export: ordinary arguments over every binade, special values and random bit
// patterns, in one long call and in short ones, under one floating-point environment. The results, statuses
// and hook calls of each call are handed on, to be hashed or compared between environments.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace rig {

// What one call of a sweep gave.
struct SweepCall {
    const void* src;     // the first source's elements
    const void* scalar;  // the scalar of Powx
    int len;             // elements
    ZeqStatus status;
    const unsigned char* first;   // the destinations' bytes
    const unsigned char* second;  // (two_destinations only)
    int out_bytes;                // bytes of each destination
    const std::vector<HookCall>* hooks;
    std::uint16_t x87_after;  // the x87 control word the call left
};

// The x87 control word of the default environment with the direction of `mxcsr`, as fesetround sets both,
// and the given precision (64 or 53 bits).
std::uint16_t x87_word(std::uint32_t mxcsr, int precision = 64);

// Calls `e` on the fixed inputs with the SSE register at `mxcsr` and the x87 control word at `x87`, and
// hands each call to `each`; Powx is called with the first `scalars` of its list of scalars (12: all). The
// inputs depend on nothing but the element type, and are made before the environment is set, so that they
// are the same in every environment and on both targets.
void sweep(const Export& e, std::uint32_t mxcsr, std::uint16_t x87, const std::function<void(const SweepCall&)>& each,
           int scalars = 12);

}  // namespace rig
