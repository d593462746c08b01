// A fingerprint of everything the library computes: for every export, one 64-bit hash of its results,
// statuses and hook calls over a fixed set of inputs (ordinary arguments over every binade, special values,
// random bit patterns), a line for each environment: round-to-nearest, the three directed roundings, and
// flush-to-zero and denormals-are-zero alone and together. Two builds that print the same lines compute the
// same bits; a change that is meant to keep results, such as tidying, is checked by comparing the output
// before and after it, and one meant for the other environments by the round-to-nearest lines.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/rig/environment.h"
#include "tests/rig/exports.h"
#include "tests/rig/sweep.h"

namespace {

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

std::uint64_t fingerprint(const Export& e, std::uint32_t mode) {
    Hash h;
    rig::sweep(e, mode, rig::x87_word(mode), [&](const rig::SweepCall& c) {
        h.add(c.status);
        h.add(c.first, std::size_t(c.out_bytes));
        if (e.shape == rig::Shape::two_destinations) h.add(c.second, std::size_t(c.out_bytes));
        for (const rig::HookCall& k : *c.hooks) {
            h.add(k.type);
            h.add(k.status);
            h.add(k.index);
        }
    });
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
