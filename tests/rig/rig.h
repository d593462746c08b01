// The shared test rig: recording hooks, the floating-point environment, guarded memory, bit patterns and
// errors in units in the last place against a quad-precision reference.
#pragma once

#include <quadmath.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "include/zeqvm.h"

namespace rig {

// ---- hooks ---------------------------------------------------------------------------------------------

struct HookCall {
    char type;  // s, d, c or z: which hook
    int status, index;
    const void *src1, *src2, *dst1, *dst2, *name;
};
using HookAction = std::function<void(const HookCall&)>;
// This thread's hook calls, and an action run inside each one after it is recorded.
std::vector<HookCall>& hook_calls();
HookAction& hook_action();

// Clears the record for a test and removes any action at the end.
struct HookRecorder {
    HookRecorder() {
        hook_calls().clear();
        hook_action() = nullptr;
    }
    ~HookRecorder() { hook_action() = nullptr; }
};

// ---- bits ------------------------------------------------------------------------------------------------

template <class T>
using bits_t = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
template <class T>
bits_t<T> bits(T x) {
    bits_t<T> b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}
template <class T>
T from_bits(bits_t<T> b) {
    T x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}
std::string hex(float x);
std::string hex(double x);

// Same bits, or both NaN.
template <class T>
bool same(T a, T b) {
    return bits(a) == bits(b) || (a != a && b != b);
}

// ---- floating-point environment --------------------------------------------------------------------------

std::uint32_t get_mxcsr();
void set_mxcsr(std::uint32_t v);
std::uint16_t get_x87_control();
void set_x87_control(std::uint16_t w);
std::uint16_t x87_status();
std::uint16_t x87_tags();  // 0xFFFF: every register empty

// Sets the SSE register to v and the x87 rounding field to v's direction, as a caller's fesetround sets
// both alike; the x87 word keeps its other fields.
void set_environment(std::uint32_t v);

// The environment of set_environment for a scope; the SSE register and x87 control word restored after.
struct ScopedEnvironment {
    explicit ScopedEnvironment(std::uint32_t v) : saved(get_mxcsr()), saved_x87(get_x87_control()) {
        set_environment(v);
    }
    ~ScopedEnvironment() {
        set_mxcsr(saved);
        set_x87_control(saved_x87);
    }
    std::uint32_t saved;
    std::uint16_t saved_x87;
};

inline constexpr std::uint32_t mxcsr_default = 0x1F80;
inline constexpr std::uint32_t round_down = 0x2000, round_up = 0x4000, round_zero = 0x6000;
inline constexpr std::uint32_t flush_to_zero = 0x8000, denormals_are_zero = 0x0040;

// True when the tests run under an emulator, which differs from hardware in masked loads beside unmapped
// pages, unmasked exceptions, the denormal flag, NaN operand order and the reciprocal estimates.
bool under_emulator();

// ---- guarded memory --------------------------------------------------------------------------------------

// Room for `bytes` between two unmapped pages: arrays placed against either end fault on any access
// beyond them.
class Guarded {
  public:
    explicit Guarded(std::size_t bytes);
    ~Guarded();
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;
    // The address `bytes` before the end of the room, or `offset` bytes after its start.
    void* at_end(std::size_t bytes) const { return base_ + room_ - bytes; }
    void* at_start(std::size_t offset) const { return base_ + offset; }

  private:
    unsigned char* map_ = nullptr;
    unsigned char* base_ = nullptr;
    std::size_t room_ = 0, total_ = 0;
};

// ---- errors ----------------------------------------------------------------------------------------------

// |y - ref| in units in the last place of the format of T at ref (ulps of subnormals below the normal
// range). Infinities and NaNs: 0 when y matches the class of ref, else infinity.
double ulp_error(float y, __float128 ref);
double ulp_error(double y, __float128 ref);

// The limit of each level in ulps: HA 1, LA 4, EP 11 (float) or 26 (double) correct bits.
enum class Level { la, ha, ep };
template <class T>
constexpr double ulp_limit(Level level) {
    if (level == Level::ha) return 1.0;
    if (level == Level::la) return 4.0;
    return sizeof(T) == 4 ? 8192.0 : 134217728.0;  // 2^(24-11), 2^(53-26)
}

// ---- inputs ----------------------------------------------------------------------------------------------

// Inputs for an accuracy run over [lo, hi]: uniform samples, samples spread over every binade the range
// crosses (both signs as the range allows), and the range's ends with their neighbours.
template <class T>
std::vector<T> spread(T lo, T hi, int count, std::uint64_t seed);

// The neighbours of x: x itself and the n values on each side.
template <class T>
std::vector<T> neighbours(T x, int n);

// A value near x, at a distance of |x| 2^-u (2^-u times the least normal number for x = 0) on a random
// side, u uniform over [1, the format's precision]: every scale of closeness to a point where a method
// changes is met as often as every other.
template <class T>
T near(T x, std::mt19937_64& rng);
// `count` such values near x, from a fixed seed.
template <class T>
std::vector<T> around(T x, int count, std::uint64_t seed);

template <class T>
T next_up(T x);
template <class T>
T next_down(T x);

}  // namespace rig
