// Helpers of the trigonometric tests: results of one element alone (the tail, which decides by itself) and
// of an element among a block whose other lanes lie beyond the main path's range (the large path).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tests/rig/special.h"

namespace trig_test {

// The result of x as a one-element call.
template <class T>
T alone(const std::string& name, T x, int destination = 0) {
    const rig::Export& e = rig::find_export(name);
    T y[2] = {}, z[2] = {};
    rig::call(e, &x, nullptr, y, z, 1);
    return destination == 0 ? y[0] : z[0];
}

// The result of x as element 0 of a block of `E` whose last lane is `large`.
template <class T>
T in_large_block(const std::string& name, T x, int E, T large, int destination = 0) {
    const rig::Export& e = rig::find_export(name);
    const std::size_t n = std::size_t(E);
    std::vector<T> v(n, T(0.5)), y(n), z(n);
    v[0] = x;
    v[n - 1] = large;
    rig::call(e, v.data(), nullptr, y.data(), z.data(), E);
    return destination == 0 ? y[0] : z[0];
}

// Bit patterns of results: {argument, result alone, result in a large block}.
template <class T>
struct Pin {
    rig::bits_t<T> x, alone, large;
};

template <class T>
void check_pins(const std::string& name, const std::vector<Pin<T>>& pins, int E, T large, int destination = 0) {
    for (const auto& p : pins) {
        const T x = rig::from_bits<T>(p.x);
        SCOPED_TRACE(name + " of " + rig::hex(x));
        if (p.alone) {
            EXPECT_EQ(rig::hex(alone(name, x, destination)), rig::hex(rig::from_bits<T>(p.alone)));
        }
        if (p.large) {
            EXPECT_EQ(rig::hex(in_large_block(name, x, E, large, destination)), rig::hex(rig::from_bits<T>(p.large)));
        }
    }
}

}  // namespace trig_test
