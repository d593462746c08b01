// A fingerprint of everything the library computes: for every export, one 64-bit hash of its results,
// statuses and hook calls over a fixed set of inputs (ordinary arguments over every binade, special values,
// random bit patterns), a line for each environment: round-to-nearest, the three directed roundings, and
// flush-to-zero and denormals-are-zero alone and together. Two builds that print the same lines compute the
// same bits; a change that is meant to keep results, such as tidying, is checked by comparing the output
// before and after it, and one meant for the other environments by the round-to-nearest lines.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/rig/environment.h"
#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace {

using rig::Elem;
using rig::Export;

struct Hash {
    std::uint64_t h = 0xCBF29CE484222325u;  // FNV-1a
    void add(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 0x100000001B3u;
    }
    template <class T>
    void add(const T& v) {
        add(&v, sizeof v);
    }
};

// Special values of each format, quiet and signalling NaNs with payloads among them.
template <class T>
std::vector<T> specials() {
    using B = rig::bits_t<T>;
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
        v.push_back(rig::from_bits<T>(b));
        v.push_back(rig::from_bits<T>(B(b | (B(1) << (8 * sizeof(T) - 1)))));
    }
    return v;
}

// The arguments of a real function: every binade of two ranges that hold most functions' interesting
// arguments, the special values and random bit patterns. They depend on nothing else, so that a change of
// test data leaves the fingerprint alone.
template <class T>
std::vector<T> real_inputs() {
    std::vector<T> x = rig::spread(T(-800), T(800), 1500, 1);
    const auto near_one = rig::spread(T(-1.5), T(1.5), 500, 2);
    const auto s = specials<T>();
    x.insert(x.end(), near_one.begin(), near_one.end());
    x.insert(x.end(), s.begin(), s.end());
    std::mt19937_64 rng(7);
    for (int i = 0; i < 1000; ++i) x.push_back(rig::from_bits<T>(rig::bits_t<T>(rng())));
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
    const auto ordinary = rig::spread(T(-100), T(100), 600, 3);
    for (std::size_t i = 0; i < ordinary.size(); ++i) {
        parts.push_back(ordinary[i]);
        parts.push_back(ordinary[rng() % ordinary.size()]);
    }
    for (int i = 0; i < 1000; ++i) parts.push_back(rig::from_bits<T>(rig::bits_t<T>(rng())));
    return parts;
}

// The scalars of Powx.
template <class T>
std::vector<T> scalars() {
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
            rig::from_bits<T>(rig::bits_t<T>(~rig::bits_t<T>(0) >> 1)),
            T(1) / T(0)};
}

// Calls the export on `x` (and `y`, or each scalar) whole and in short pieces under the SSE control word
// `mode`, hashing results, statuses and hook calls. The arguments are made before the mode is set, so
// that they are the same in every mode and on both targets (whose C libraries round differently there).
template <class T>
void run(const Export& e, const std::vector<T>& x, std::uint32_t mode, Hash& h) {
    const std::size_t per = (e.in == Elem::c32 || e.in == Elem::c64) ? 2 : 1;
    const std::size_t out_per = (e.out == Elem::c32 || e.out == Elem::c64) ? 2 : 1;
    const std::size_t n = x.size() / per;
    std::vector<T> y(x.size());
    std::mt19937_64 rng(13);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = rng() % n;
        for (std::size_t p = 0; p < per; ++p) y[i * per + p] = x[j * per + p];
    }
    const std::vector<T> scalar_list = e.shape == rig::Shape::with_scalar ? scalars<T>() : std::vector<T>{T(0)};
    const rig::ScopedEnvironment scoped(mode);
    for (std::size_t s = 0; s < scalar_list.size(); ++s) {
        // The scalar of a complex Powx is a complex number: the list's value and the next one.
        const T scalar[2] = {scalar_list[s], scalar_list[(s + 1) % scalar_list.size()]};
        const auto call = [&](std::size_t from, std::size_t len) {
            std::vector<T> d1(len * out_per), d2(len * out_per);
            rig::hook_calls().clear();
            const ZeqStatus st = rig::call(e, &x[from * per], &y[from * per], d1.data(), d2.data(), int(len), scalar);
            h.add(st);
            for (const T v : d1) h.add(rig::bits(v));
            if (e.shape == rig::Shape::two_destinations)
                for (const T v : d2) h.add(rig::bits(v));
            for (const rig::HookCall& c : rig::hook_calls()) {
                h.add(c.type);
                h.add(c.status);
                h.add(c.index);
            }
        };
        call(0, n);
        for (std::size_t len = 1; len <= 9 && len + 3 <= n; ++len) call(3, len);
    }
}

std::uint64_t fingerprint(const Export& e, std::uint32_t mode) {
    Hash h;
    switch (e.in) {
        case Elem::r32:
            run(e, real_inputs<float>(), mode, h);
            break;
        case Elem::r64:
            run(e, real_inputs<double>(), mode, h);
            break;
        case Elem::c32:
            run(e, complex_parts<float>(), mode, h);
            break;
        case Elem::c64:
            run(e, complex_parts<double>(), mode, h);
            break;
    }
    return h.h;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string filter = argc > 1 ? argv[1] : "";
    for (const Export& e : rig::exports())
        if (e.name.find(filter) != std::string::npos)
            for (const rig::Mode& m : rig::modes())
                std::printf("%s %s %016llx\n", e.name.c_str(), m.name,
                            static_cast<unsigned long long>(fingerprint(e, m.mxcsr)));
    return 0;
}
