// One call of one exported function of each loop shape on arrays of more than 4 GiB: a 32-bit element
// count reaches byte offsets past 2^31 and 2^32 (and element offsets past 2^30, where a doubled index
// would overflow), so an index or size kept in 32 bits shows up as wrong or missing results there. Each
// call's results in windows at the start, around those offsets and at the end must equal, bit for bit, a
// small call on the same values, and its status that of the last window.
//
// Not a unit test: it needs up to 12 GiB and some minutes. Usage: huge_arrays [substring of a shape or name]
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "include/zeqvm.h"

namespace {

enum class Kind { f32, f64, c32, c64 };

int size_of(Kind k) {
    return k == Kind::f32 ? 4 : k == Kind::c64 ? 16 : 8;
}
bool is_complex(Kind k) {
    return k == Kind::c32 || k == Kind::c64;
}

// The call of a case: sources, destinations, length. Unused pointers are null.
using Call = std::function<ZeqStatus(const void*, const void*, void*, void*, int)>;

struct Case {
    const char* shape;
    const char* function;
    Kind in, out;
    int sources, destinations;
    bool in_place;  // the first destination is the first source
    long long len;  // elements
    double lo, hi;  // the range of the source values (of each part of a complex value)
    Call call;
    // If not NaN: the value of every part of the first source's element len - 5, one that the kernel
    // reports, so that the special-case path runs near the end and the call's status is not 0.
    double special = NAN;
};

// Element i of source s, part p: a well-spread value of [lo, hi), a function of its place only.
double value(const Case& c, long long i, int s, int p) {
    if (s == 0 && i == c.len - 5 && c.special == c.special) return c.special;
    const double lo = c.lo, hi = c.hi;
    std::uint64_t z = std::uint64_t(i) * 4 + std::uint64_t(s) * 2 + std::uint64_t(p) + 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return lo + (hi - lo) * double(z >> 11) * 0x1p-53;
}

// Writes elements [from, to) of source s of a case, the first of them at `at`.
void fill(const Case& c, int s, unsigned char* at, long long from, long long to) {
    const int parts = is_complex(c.in) ? 2 : 1;
    const bool single = c.in == Kind::f32 || c.in == Kind::c32;
    for (long long i = from; i < to; ++i)
        for (int p = 0; p < parts; ++p) {
            const double v = value(c, i, s, p);
            if (single) {
                const float f = float(v);
                std::memcpy(at + ((i - from) * parts + p) * 4, &f, 4);
            } else {
                std::memcpy(at + ((i - from) * parts + p) * 8, &v, 8);
            }
        }
}

void fill_parallel(const Case& c, int s, unsigned char* at) {
    const int threads = 6;
    std::vector<std::thread> pool;
    const long long step = (c.len + threads - 1) / threads;
    for (int t = 0; t < threads; ++t) {
        const long long from = std::min(c.len, t * step), to = std::min(c.len, from + step);
        pool.emplace_back([&c, s, at, from, to] { fill(c, s, at + from * size_of(c.in), from, to); });
    }
    for (auto& t : pool) t.join();
}

unsigned char* map(std::size_t bytes) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) {
        std::perror("mmap");
        std::exit(2);
    }
    return static_cast<unsigned char*>(p);
}

struct Window {
    long long start, count;
};

// Windows of elements: the start, around each byte offset 2^31, 2^32, 2^33 of every array and element
// offset 2^30, and the end. Windows start at multiples of 256 elements, so a window falls into the same
// passes and blocks as in the large call; the end window ends with the large call's tail.
std::vector<Window> windows(const Case& c) {
    std::vector<long long> centres = {1ll << 30};
    for (const int size : {size_of(c.in), size_of(c.out)})
        for (const int e : {31, 32, 33}) centres.push_back((1ll << e) / size);
    std::vector<Window> w = {{0, 1024}};
    std::sort(centres.begin(), centres.end());
    centres.erase(std::unique(centres.begin(), centres.end()), centres.end());
    for (const long long m : centres)
        if (m + 512 < c.len - 2048) w.push_back({(m - 512) / 256 * 256, 1024});
    const long long end = (c.len - 1024) / 256 * 256;
    w.push_back({end, c.len - end});
    return w;
}

// The memory the system can still hand out without swapping or killing anything, in bytes.
std::size_t available_memory() {
    std::FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f) return 0;
    char line[128];
    unsigned long long kib = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) break;
    std::fclose(f);
    return std::size_t(kib) * 1024;
}

bool run(const Case& c) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::size_t in_bytes = std::size_t(c.len) * size_of(c.in), out_bytes = std::size_t(c.len) * size_of(c.out);
    // A case runs only with room to spare, so that it never crowds out other work on the machine.
    const std::size_t needed = out_bytes * c.destinations + in_bytes * (c.sources - (c.in_place ? 1 : 0));
    const std::size_t spare = std::size_t(2) << 30, available = available_memory();
    if (needed + spare > available) {
        std::printf("skip  %-44s %-24s needs %.1f GiB and %.1f GiB to spare; %.1f GiB available\n", c.shape, c.function,
                    double(needed) / double(1ll << 30), double(spare) / double(1ll << 30),
                    double(available) / double(1ll << 30));
        std::fflush(stdout);
        return false;
    }
    unsigned char* src[2] = {nullptr, nullptr};
    unsigned char* dst[2] = {nullptr, nullptr};
    for (int d = 0; d < c.destinations; ++d) dst[d] = map(out_bytes);
    for (int s = 0; s < c.sources; ++s) src[s] = s == 0 && c.in_place ? dst[0] : map(in_bytes);
    for (int s = 0; s < c.sources; ++s) fill_parallel(c, s, src[s]);

    const ZeqStatus status = c.call(src[0], src[1], dst[0], dst[1], int(c.len));

    int matching = 0, last_status = 0;
    const auto w = windows(c);
    std::string wrong;
    for (const auto& win : w) {
        // Small arrays at the big arrays' alignment to 64 bytes (both are page-aligned).
        std::vector<unsigned char> small_src[2], small_dst[2];
        void* s_at[2] = {nullptr, nullptr};
        void* d_at[2] = {nullptr, nullptr};
        auto aligned = [](std::vector<unsigned char>& v, std::size_t bytes) {
            v.assign(bytes + 64, 0);
            const auto a = reinterpret_cast<std::uintptr_t>(v.data());
            return v.data() + (64 - a % 64) % 64;
        };
        for (int s = 0; s < c.sources; ++s) {
            auto* at = aligned(small_src[s], std::size_t(win.count) * size_of(c.in));
            fill(c, s, at, win.start, win.start + win.count);
            s_at[s] = at;
        }
        for (int d = 0; d < c.destinations; ++d)
            d_at[d] = aligned(small_dst[d], std::size_t(win.count) * size_of(c.out));
        last_status = c.call(s_at[0], s_at[1], d_at[0], d_at[1], int(win.count));
        bool same = true;
        for (int d = 0; d < c.destinations; ++d) {
            const unsigned char* big = dst[d] + std::size_t(win.start) * size_of(c.out);
            const unsigned char* small = static_cast<unsigned char*>(d_at[d]);
            for (long long i = 0; i < win.count && same; ++i)
                if (std::memcmp(big + i * size_of(c.out), small + i * size_of(c.out), size_of(c.out)) != 0) {
                    same = false;
                    char text[80];
                    std::snprintf(text, sizeof text, " first difference: destination %d element %lld;", d,
                                  win.start + i);
                    wrong += text;
                }
        }
        matching += same;
    }
    for (int s = 0; s < c.sources; ++s)
        if (!(s == 0 && c.in_place)) munmap(src[s], in_bytes);
    for (int d = 0; d < c.destinations; ++d) munmap(dst[d], out_bytes);

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double gib = double(std::max(in_bytes, out_bytes)) / double(1ll << 30);
    const bool reports = c.special == c.special;
    const bool good = matching == int(w.size()) && status == last_status && (status != 0) == reports;
    std::printf("%-5s %-44s %-24s len %10lld (%6.3f GiB)  status %d  windows %d/%zu  %5.1f s%s\n",
                good ? "ok" : "WRONG", c.shape, c.function, c.len, gib, status, matching, w.size(), seconds,
                wrong.c_str());
    std::fflush(stdout);
    return good;
}

// Lengths: a little over 4 GiB in the largest array, odd so that every tail runs.
constexpr long long over_4gib(int bytes) {
    return (1ll << 32) / bytes + (1 << 20) + 77;
}

template <class T>
const T* as(const void* p) {
    return static_cast<const T*>(p);
}
template <class T>
T* as(void* p) {
    return static_cast<T*>(p);
}

}  // namespace

int main(int argc, char** argv) {
    using K = Kind;
    const std::vector<Case> cases = {
        {"masked-edge loop, one source", "zeqsExp_32f_A24", K::f32, K::f32, 1, 1, true, over_4gib(4), -10, 10,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsExp_32f_A24(as<Zeq32f>(a), as<Zeq32f>(r), n);
         },
         1000},
        {"masked-edge loop, two sources", "zeqsHypot_32f_A24", K::f32, K::f32, 2, 1, true, over_4gib(4), -3, 3,
         [](const void* a, const void* b, void* r, void*, int n) {
             return zeqsHypot_32f_A24(as<Zeq32f>(a), as<Zeq32f>(b), as<Zeq32f>(r), n);
         }},
        {"masked-edge loop, with scalar", "zeqsPowx_32f_A24 (0.75)", K::f32, K::f32, 1, 1, true, over_4gib(4), 0.1, 4,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsPowx_32f_A24(as<Zeq32f>(a), 0.75f, as<Zeq32f>(r), n);
         },
         -1},
        {"masked-edge loop, two destinations", "zeqsModf_32f", K::f32, K::f32, 1, 2, true, over_4gib(4), -100, 100,
         [](const void* a, const void*, void* r, void* q, int n) {
             return zeqsModf_32f(as<Zeq32f>(a), as<Zeq32f>(r), as<Zeq32f>(q), n);
         }},
        {"plain loop, single-element tail", "zeqsSin_64f_A26", K::f64, K::f64, 1, 1, true, over_4gib(8), -10, 10,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsSin_64f_A26(as<Zeq64f>(a), as<Zeq64f>(r), n);
         },
         INFINITY},
        {"plain loop, halving tail", "zeqsCdfNormInv_32f_A24", K::f32, K::f32, 1, 1, true, over_4gib(4), 0.01, 0.99,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsCdfNormInv_32f_A24(as<Zeq32f>(a), as<Zeq32f>(r), n);
         },
         0},
        {"plain loop, padded tail", "zeqsAbs_32f_A24", K::f32, K::f32, 1, 1, true, over_4gib(4), -5, 5,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsAbs_32f_A24(as<Zeq32f>(a), as<Zeq32f>(r), n);
         }},
        {"plain loop, with scalar", "zeqsPowx_32f_A24 (2)", K::f32, K::f32, 1, 1, true, over_4gib(4), -4, 4,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsPowx_32f_A24(as<Zeq32f>(a), 2.0f, as<Zeq32f>(r), n);
         }},
        {"plain loop, two destinations", "zeqsSinCos_32f_A11", K::f32, K::f32, 1, 2, true, over_4gib(4), -10, 10,
         [](const void* a, const void*, void* r, void* q, int n) {
             return zeqsSinCos_32f_A11(as<Zeq32f>(a), as<Zeq32f>(r), as<Zeq32f>(q), n);
         },
         INFINITY},
        // More than 2^30 elements: the index of a real or imaginary part passes 2^31.
        {"plain loop, real to complex", "zeqsCIS_32fc_A11", K::f32, K::c32, 1, 1, false, (1ll << 30) + (1 << 16) + 77,
         -10, 10,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsCIS_32fc_A11(as<Zeq32f>(a), as<Zeq32fc>(r), n);
         }},
        {"destination-aligned loop, two sources", "zeqsAdd_64f_A53", K::f64, K::f64, 2, 1, true, over_4gib(8), -1e3,
         1e3,
         [](const void* a, const void* b, void* r, void*, int n) {
             return zeqsAdd_64f_A53(as<Zeq64f>(a), as<Zeq64f>(b), as<Zeq64f>(r), n);
         }},
        {"destination-aligned loop, square", "zeqsSqr_32f_A24", K::f32, K::f32, 1, 1, true, over_4gib(4), -1e3, 1e3,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsSqr_32f_A24(as<Zeq32f>(a), as<Zeq32f>(r), n);
         }},
        {"blocked loop, two sources", "zeqsAdd_32f_A24", K::f32, K::f32, 2, 1, true, over_4gib(4), -1e3, 1e3,
         [](const void* a, const void* b, void* r, void*, int n) {
             return zeqsAdd_32f_A24(as<Zeq32f>(a), as<Zeq32f>(b), as<Zeq32f>(r), n);
         }},
        {"blocks of sixteen, single elements", "zeqsDiv_64f_A50", K::f64, K::f64, 2, 1, true, over_4gib(8), 0.5, 8,
         [](const void* a, const void* b, void* r, void*, int n) {
             return zeqsDiv_64f_A50(as<Zeq64f>(a), as<Zeq64f>(b), as<Zeq64f>(r), n);
         }},
        {"SSE2 frame", "zeqsErfc_32f_A24", K::f32, K::f32, 1, 1, true, over_4gib(4), -3, 9,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsErfc_32f_A24(as<Zeq32f>(a), as<Zeq32f>(r), n);
         },
         20},
        {"element loop", "zeqsSin_32fc_A24", K::c32, K::c32, 1, 1, true, over_4gib(8), -2, 2,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsSin_32fc_A24(as<Zeq32fc>(a), as<Zeq32fc>(r), n);
         },
         1000},
        {"complex loop, two sources", "zeqsMul_32fc_A24", K::c32, K::c32, 2, 1, true, over_4gib(8), -1e3, 1e3,
         [](const void* a, const void* b, void* r, void*, int n) {
             return zeqsMul_32fc_A24(as<Zeq32fc>(a), as<Zeq32fc>(b), as<Zeq32fc>(r), n);
         },
         1e38},
        {"complex loop, real result", "zeqsAbs_32fc_A24", K::c32, K::f32, 1, 1, false, over_4gib(8), -1e3, 1e3,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsAbs_32fc_A24(as<Zeq32fc>(a), as<Zeq32f>(r), n);
         }},
        {"complex loop, padded tail", "zeqsConj_32fc_A24", K::c32, K::c32, 1, 1, true, over_4gib(8), -1e3, 1e3,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsConj_32fc_A24(as<Zeq32fc>(a), as<Zeq32fc>(r), n);
         }},
        {"complex loop, storing handler", "zeqsExp_32fc_A24", K::c32, K::c32, 1, 1, true, over_4gib(8), -3, 3,
         [](const void* a, const void*, void* r, void*, int n) {
             return zeqsExp_32fc_A24(as<Zeq32fc>(a), as<Zeq32fc>(r), n);
         },
         800},
    };
    const std::string filter = argc > 1 ? argv[1] : "";
    bool good = true;
    for (const auto& c : cases)
        if (filter.empty() || std::string(c.shape).find(filter) != std::string::npos ||
            std::string(c.function).find(filter) != std::string::npos)
            good &= run(c);
    return good ? 0 : 1;
}
