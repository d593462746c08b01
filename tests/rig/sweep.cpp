#include "tests/rig/sweep.h"

#include <algorithm>
#include <random>

#include "tests/rig/environment.h"

namespace rig {

namespace {

// Special values of each format, quiet and signalling NaNs with payloads among them.
template <class T>
std::vector<T> specials() {
    using B = bits_t<T>;
    std::vector<B> patterns;
    if constexpr (sizeof(T) == 4)
        patterns = {0x00000000, 0x00000001, 0x007FFFFF, 0x00800000, 0x3F800000, 0x7F7FFFFF, 0x7F800000,
                    0x7FC00000, 0x7FC12345, 0x7F812345, 0x3F000000, 0x40000000, 0x4B800000, 0x5F000000,
                    0x3A800000, 0x33800000, 0x42B17218, 0x42CF0000, 0x4F000000, 0x0C000000};
    else
        patterns = {0x0000000000000000, 0x0000000000000001, 0x000FFFFFFFFFFFFF, 0x0010000000000000, 0x3FF0000000000000,
                    0x7FEFFFFFFFFFFFFF, 0x7FF0000000000000, 0x7FF8000000000000, 0x7FF8000000012345, 0x7FF0000000012345,
                    0x3FE0000000000000, 0x4000000000000000, 0x4330000000000000, 0x43E0000000000000, 0x3E50000000000000,
                    0x3C90000000000000, 0x40862E42FEFA39EF, 0x4087400000000000, 0x41E0000000000000, 0x2000000000000000};
    std::vector<T> v;
    for (const B b : patterns) {
        v.push_back(from_bits<T>(b));
        v.push_back(from_bits<T>(B(b | (B(1) << (8 * sizeof(T) - 1)))));
    }
    return v;
}

// The arguments of a real function: every binade of two ranges that hold most functions' interesting
// arguments, the special values and random bit patterns. They depend on nothing else, so that a change of
// test data leaves the sweep alone.
template <class T>
std::vector<T> real_inputs() {
    std::vector<T> x = spread(T(-800), T(800), 1500, 1);
    const auto near_one = spread(T(-1.5), T(1.5), 500, 2);
    const auto s = specials<T>();
    x.insert(x.end(), near_one.begin(), near_one.end());
    x.insert(x.end(), s.begin(), s.end());
    std::mt19937_64 rng(7);
    for (int i = 0; i < 1000; ++i) x.push_back(from_bits<T>(bits_t<T>(rng())));
    return x;
}

// Complex arguments: every pair of special parts, and pairs of the real arguments.
template <class T>
std::vector<T> complex_parts() {
    const auto s = specials<T>();
    std::vector<T> parts;
    for (const T re : s)
        for (const T im : s) {
            parts.push_back(re);
            parts.push_back(im);
        }
    std::mt19937_64 rng(11);
    const auto ordinary = spread(T(-100), T(100), 600, 3);
    for (std::size_t i = 0; i < ordinary.size(); ++i) {
        parts.push_back(ordinary[i]);
        parts.push_back(ordinary[rng() % ordinary.size()]);
    }
    for (int i = 0; i < 1000; ++i) parts.push_back(from_bits<T>(bits_t<T>(rng())));
    return parts;
}

// The scalars of Powx.
template <class T>
std::vector<T> scalars_of() {
    return {T(2),
            T(0.5),
            T(-1),
            T(3),
            T(1.5),
            T(0),
            T(-0.0),
            T(1) / T(3),
            T(-2.5),
            T(1e10),
            from_bits<T>(bits_t<T>(~bits_t<T>(0) >> 1)),
            T(1) / T(0)};
}

// Calls the export on `x` (and on `y`, a shuffle of it, or with each scalar) whole and in short pieces.
template <class T>
void run(const Export& e, const std::vector<T>& x, std::uint32_t mxcsr, std::uint16_t x87,
         const std::function<void(const SweepCall&)>& each, int scalars) {
    const std::size_t per = (e.in == Elem::c32 || e.in == Elem::c64) ? 2 : 1;
    const std::size_t out_per = (e.out == Elem::c32 || e.out == Elem::c64) ? 2 : 1;
    const std::size_t n = x.size() / per;
    std::vector<T> y(x.size());
    std::mt19937_64 rng(13);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = rng() % n;
        for (std::size_t p = 0; p < per; ++p) y[i * per + p] = x[j * per + p];
    }
    const std::vector<T> scalar_list = e.shape == Shape::with_scalar ? scalars_of<T>() : std::vector<T>{T(0)};
    const std::size_t count = std::min(scalar_list.size(), std::size_t(scalars));
    const ScopedEnvironment scoped(mxcsr);
    set_x87_control(x87);
    for (std::size_t s = 0; s < count; ++s) {
        // The scalar of a complex Powx is a complex number: the list's value and the next one.
        const T scalar[2] = {scalar_list[s], scalar_list[(s + 1) % scalar_list.size()]};
        const auto call = [&](std::size_t from, std::size_t len) {
            std::vector<T> d1(len * out_per), d2(len * out_per);
            hook_calls().clear();
            SweepCall c{};
            c.src = &x[from * per];
            c.scalar = scalar;
            c.len = int(len);
            c.status = rig::call(e, &x[from * per], &y[from * per], d1.data(), d2.data(), int(len), scalar);
            c.x87_after = get_x87_control();
            set_x87_control(x87);
            // The hooks record into a vector of their own thread: a copy keeps it while the results are read.
            const std::vector<HookCall> hooks = hook_calls();
            c.first = reinterpret_cast<const unsigned char*>(d1.data());
            c.second = reinterpret_cast<const unsigned char*>(d2.data());
            c.out_bytes = int(d1.size() * sizeof(T));
            c.hooks = &hooks;
            each(c);
        };
        call(0, n);
        for (std::size_t len = 1; len <= 9 && len + 3 <= n; ++len) call(3, len);
    }
}

}  // namespace

std::uint16_t x87_word(std::uint32_t mxcsr, int precision) {
    // The two registers encode the four directions alike: SSE bits 13-14, x87 bits 10-11.
    return std::uint16_t(0x7F | (precision == 64 ? 0x300 : 0x200) | ((mxcsr >> 3) & 0x0C00u));
}

void sweep(const Export& e, std::uint32_t mxcsr, std::uint16_t x87, const std::function<void(const SweepCall&)>& each,
           int scalars) {
    switch (e.in) {
        case Elem::r32:
            run(e, real_inputs<float>(), mxcsr, x87, each, scalars);
            break;
        case Elem::r64:
            run(e, real_inputs<double>(), mxcsr, x87, each, scalars);
            break;
        case Elem::c32:
            run(e, complex_parts<float>(), mxcsr, x87, each, scalars);
            break;
        case Elem::c64:
            run(e, complex_parts<double>(), mxcsr, x87, each, scalars);
            break;
    }
}

}  // namespace rig
