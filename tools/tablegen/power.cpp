// Tables of the power and root functions.
#include <cstdint>
#include <sstream>

#include "tools/tablegen/tablegen.h"

namespace tablegen {

namespace {

// The integer k nearest to scale / sqrt(n / d), decided exactly: (2k - 1)^2 n < 4 scale^2 d < (2k + 1)^2 n.
// None of the rows below is a tie, which the check confirms.
std::int64_t nearest_root_multiple(std::int64_t scale, std::int64_t n, std::int64_t d, Output& out) {
    const std::int64_t target = 4 * scale * scale * d;
    std::int64_t k = 1;
    while ((2 * k + 1) * (2 * k + 1) * n < target) ++k;
    out.expect((2 * k + 1) * (2 * k + 1) * n != target && (2 * k - 1) * (2 * k - 1) * n < target,
               "no tie in the reciprocal-square-root seeds");
    return k;
}

std::string double_rows(const std::vector<double>& v, int per_line) {
    std::ostringstream s;
    for (std::size_t i = 0; i < v.size(); ++i)
        s << "f64(" << hex(v[i]) << "),"
          << ((i % per_line == std::size_t(per_line - 1) || i + 1 == v.size()) ? "\n" : " ");
    return s.str();
}

void rsqrt_seeds(Output& out) {
    // Row 256 p + j = k / 2048 with k the integer nearest 2048 / sqrt(2^p (1 + j/256)), for p = 0, 1, 2;
    // of p = 2 only row 512 (j = 0, the entry 0.5).
    std::vector<double> seeds;
    for (int row = 0; row <= 512; ++row) {
        const int p = row / 256, j = row % 256;
        const std::int64_t k = nearest_root_multiple(2048, std::int64_t(256 + j) << p, 256, out);
        seeds.push_back(double(k) / 2048.0);
    }
    out.expect(hex(seeds[0]) == "0x3FF0000000000000" && hex(seeds[1]) == "0x3FEFF00000000000" &&
                   hex(seeds[7]) == "0x3FEF940000000000" && hex(seeds[128]) == "0x3FEA200000000000" &&
                   hex(seeds[255]) == "0x3FE6A80000000000" && hex(seeds[256]) == "0x3FE6A00000000000" &&
                   hex(seeds[257]) == "0x3FE6940000000000" && hex(seeds[384]) == "0x3FE2780000000000" &&
                   hex(seeds[511]) == "0x3FE0040000000000" && hex(seeds[512]) == "0x3FE0000000000000",
               "reciprocal-square-root seed rows");
    out.emit("kernels/power/tables/rsqrt_seeds.inc",
             "Row 256p + j = k/2048, k the integer nearest 2048/sqrt(2^p (1 + j/256)); rows 0..512.",
             double_rows(seeds, 4));

    // Row i = k / 8192 with k nearest 8192 / sqrt(a_i), a_i = 1 + i/32 for i <= 32, 2 + (i - 32)/16 above.
    std::vector<double> short_seeds;
    for (int i = 0; i <= 64; ++i) {
        const std::int64_t k =
            i <= 32 ? nearest_root_multiple(8192, 32 + i, 32, out) : nearest_root_multiple(8192, i, 16, out);
        short_seeds.push_back(double(k) / 8192.0);
    }
    out.expect(short_seeds[0] == 1.0 && short_seeds[1] == 0.9847412109375 && short_seeds[8] == 0.8944091796875 &&
                   short_seeds[31] == 0.712646484375 && short_seeds[32] == 0.7071533203125 &&
                   short_seeds[33] == 0.6962890625 && short_seeds[64] == 0.5,
               "13-bit reciprocal-square-root seed rows");
    out.emit("kernels/power/tables/rsqrt_seeds_13bit.inc",
             "Row i = k/8192, k the integer nearest 8192/sqrt(a), a = 1 + i/32 (i <= 32) or 2 + (i - 32)/16.",
             double_rows(short_seeds, 4));
}

}  // namespace

void generate_power(Output& out) {
    rsqrt_seeds(out);
}

}  // namespace tablegen
