/*
 * Implements the rig's access to the SSE and x87 state, its guarded mappings, the error measure
 * and the input generators. Sample generation is driven by the caller's seed or generator, so the
 * order of random draws is part of the result: reordering them changes the inputs of existing
 * tests. spread() builds on neighbours(), and around() on near().
 */
#include "tests/rig/rig.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace rig {

std::string hex(float x) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08" PRIX32, bits(x));
    return buf;
}
std::string hex(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%016" PRIX64, bits(x));
    return buf;
}

std::uint32_t get_mxcsr() {
    std::uint32_t v;
    asm volatile("stmxcsr %0" : "=m"(v)::"memory");
    return v;
}
void set_mxcsr(std::uint32_t v) {
    asm volatile("ldmxcsr %0" ::"m"(v) : "memory");
}
std::uint16_t get_x87_control() {
    std::uint16_t w;
    asm volatile("fnstcw %0" : "=m"(w)::"memory");
    return w;
}
void set_x87_control(std::uint16_t w) {
    asm volatile("fldcw %0" ::"m"(w) : "memory");
}
void set_environment(std::uint32_t v) {
    set_mxcsr(v);
    // The two registers encode the four directions alike: SSE bits 13-14, x87 bits 10-11.
    set_x87_control(std::uint16_t((get_x87_control() & ~0x0C00u) | ((v >> 3) & 0x0C00u)));
}
std::uint16_t x87_status() {
    std::uint16_t w;
    asm volatile("fnstsw %0" : "=m"(w)::"memory");
    return w;
}
std::uint16_t x87_tags() {
    // The environment image: control, status and tag words first, each in a 32-bit slot.
    std::uint32_t env[7];
    // fnstenv masks all x87 exceptions after storing, so fldenv reloads the image to leave the
    // caller's state as it was.
    asm volatile("fnstenv %0\n\tfldenv %0" : "+m"(env)::"memory");
    return std::uint16_t(env[2]);
}

bool under_emulator() {
    const char* e = std::getenv("ZEQ_UNDER_EMULATOR");
    return e != nullptr && e[0] == '1';
}

Guarded::Guarded(std::size_t bytes) {
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: 5000 bytes with 4096-byte pages give 8192 of room and 16384 in
    // total. All of it is mapped without access, and then only the middle is opened.
    room_ = (bytes + page - 1) / page * page;
    total_ = room_ + 2 * page;
    void* m = mmap(nullptr, total_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::runtime_error("mmap");
    map_ = static_cast<unsigned char*>(m);
    base_ = map_ + page;
    if (mprotect(base_, room_, PROT_READ | PROT_WRITE) != 0) throw std::runtime_error("mprotect");
}
Guarded::~Guarded() {
    munmap(map_, total_);
}

namespace {

template <class T>
double ulp_error_of(T y, __float128 ref) {
    constexpr int digits = std::numeric_limits<T>::digits;
    constexpr int min_exp = std::numeric_limits<T>::min_exponent - 1;  // exponent of the smallest normal
    if (std::isnan(y) || isnanq(ref)) return (std::isnan(y) && isnanq(ref)) ? 0.0 : INFINITY;
    // A reference beyond the format's range rounds to infinity.
    const __float128 max = __float128(std::numeric_limits<T>::max());
    const __float128 ulp_max = ldexpq(1, std::numeric_limits<T>::max_exponent - digits);
    // The threshold is halfway between max and the next power of two, for float 2^128 - 2^103; a
    // tie goes to infinity, as in round-to-nearest.
    if (fabsq(ref) >= max + ulp_max / 2) ref = ref > 0 ? INFINITY : -INFINITY;
    if (std::isinf(y) || isinfq(ref)) return (__float128(y) == ref) ? 0.0 : INFINITY;
    int e = ref == 0 ? min_exp : ilogbq(ref);
    // Below the normal range the spacing stops shrinking, so the exponent is held at min_exp: for
    // float the unit stays 2^(-126-23) = 2^-149.
    if (e < min_exp) e = min_exp;
    const __float128 ulp = ldexpq(1, e - digits + 1);
    return double(fabsq(__float128(y) - ref) / ulp);
}

}  // namespace

double ulp_error(float y, __float128 ref) {
    return ulp_error_of(y, ref);
}
double ulp_error(double y, __float128 ref) {
    return ulp_error_of(y, ref);
}

template <class T>
T next_up(T x) {
    return std::nextafter(x, std::numeric_limits<T>::infinity());
}
template <class T>
T next_down(T x) {
    return std::nextafter(x, -std::numeric_limits<T>::infinity());
}

// The result holds 2n + 1 values, ordered x, first up, first down, second up and so on. Past an
// infinity the same value repeats.
template <class T>
std::vector<T> neighbours(T x, int n) {
    std::vector<T> v{x};
    T up = x, down = x;
    for (int i = 0; i < n; ++i) {
        up = next_up(up);
        down = next_down(down);
        v.push_back(up);
        v.push_back(down);
    }
    return v;
}

template <class T>
T near(T x, std::mt19937_64& rng) {
    constexpr int digits = std::numeric_limits<T>::digits;
    // The top 53 bits of a draw, scaled by 2^-53, give a value in [0, 1), so u lies in [1,
    // digits). For float, u = 1 moves x by half of itself, while u near 24 moves it by about one
    // step or less.
    const double u = 1 + double(digits - 1) * std::ldexp(double(rng() >> 11), -53);
    const double scale = x == 0 ? double(std::numeric_limits<T>::min()) : std::fabs(double(x));
    const double d = std::exp2(-u) * scale;
    const T v = T(double(x) + ((rng() & 1) ? d : -d));
    // Near the largest finite value the step can overflow; x itself is returned then.
    return std::isfinite(v) ? v : x;
}

template <class T>
std::vector<T> around(T x, int count, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<T> v;
    // A negative count would become a huge size; clamped, it gives an empty vector.
    v.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) v.push_back(near(x, rng));
    return v;
}

// Needs lo <= hi, with hi - lo representable in double, as the uniform distribution requires. The
// size only approximates count, since samples outside the range are dropped and the ends are
// added.
template <class T>
std::vector<T> spread(T lo, T hi, int count, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<T> v;
    std::uniform_real_distribution<double> uniform{double(lo), double(hi)};
    for (int i = 0; i < count / 2; ++i) {
        const T x = T(uniform(rng));
        if (x >= lo && x <= hi) v.push_back(x);
    }
    // Every binade within the range, each sign separately: random mantissas, exponents spread evenly.
    constexpr int digits = std::numeric_limits<T>::digits;
    const auto binades = [&](T a, T b, T sign) {  // 0 <= a < b
        // For a zero bound this is the exponent of the least subnormal, -149 for float, since
        // ilogb(0) is no usable exponent.
        const int e0 = a == 0 ? std::numeric_limits<T>::min_exponent - digits : std::ilogb(a);
        const int e1 = std::ilogb(b);
        // Half of count is shared among the binades, and halved again when both signs occur. For
        // float over [-1, 1] with count 3000: 1500 / 150 binades / 2 = 5 each. The minimum of 1
        // can push the total above count.
        const int per = std::max(1, (count / 2) / std::max(1, (e1 - e0 + 1)) / (lo < 0 && hi > 0 ? 2 : 1));
        for (int e = e0; e <= e1; ++e)
            for (int i = 0; i < per; ++i) {
                const T m = T(1 + std::ldexp(static_cast<double>(rng() >> 11), -53));
                const T x = std::ldexp(m, e);
                // The first and last binades may lie only partly in the range, so their samples
                // can fall outside it.
                if (x >= a && x <= b) v.push_back(sign * x);
            }
    };
    if (hi > 0) binades(lo > 0 ? lo : T(0), hi, T(1));
    // Negative values are drawn as magnitudes from the mirrored range [-hi, -lo], then given their
    // sign.
    if (lo < 0) binades(hi < 0 ? -hi : T(0), -lo, T(-1));
    for (const T e : {lo, hi})
        for (const T x : neighbours(e, 2))
            if (x >= lo && x <= hi) v.push_back(x);
    return v;
}

// The templates are defined only in this source file, so other files can link just the types
// instantiated here.
template float next_up(float);
template double next_up(double);
template float next_down(float);
template double next_down(double);
template std::vector<float> neighbours(float, int);
template std::vector<double> neighbours(double, int);
template float near(float, std::mt19937_64&);
template double near(double, std::mt19937_64&);
template std::vector<float> around(float, int, std::uint64_t);
template std::vector<double> around(double, int, std::uint64_t);
template std::vector<float> spread(float, float, int, std::uint64_t);
template std::vector<double> spread(double, double, int, std::uint64_t);

}  // namespace rig
