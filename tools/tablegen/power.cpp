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
    // The table lies with the extended-precision core, which reads it beside the power handlers.
    out.emit("scalar/tables/rsqrt_seeds.inc",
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

Real cbrt(const Real& x) {
    Real r;
    mpfr_cbrt(r.get(), x.get(), MPFR_RNDN);
    return r;
}

double toward_zero(const Real& x) {
    return mpfr_get_d(x.get(), MPFR_RNDZ);
}

std::string pair_rows(const std::vector<std::pair<double, double>>& rows) {
    std::ostringstream s;
    for (const auto& [a, b] : rows) s << "{f64(" << hex(a) << "), f64(" << hex(b) << ")},\n";
    return s.str();
}

// The integer nearest v, or its floor: checked to be decided, v neither near a tie nor, for the floor, just
// below an integer (exact integers pass).
std::int64_t nearest_integer(const Real& v, bool floor, Output& out, const char* what) {
    Real f;
    mpfr_floor(f.get(), v.get());
    const Real frac = v - f, tiny = exp2(Real(-100));
    const bool decided =
        floor ? mpfr_zero_p(frac.get()) || (tiny < frac && frac < Real(1) - tiny) : !(abs(frac - Real(0.5)) < tiny);
    out.expect(decided, what);
    return std::int64_t(to_double(f)) + (!floor && !(frac < Real(0.5)) ? 1 : 0);
}

void cbrt_tables(Output& out) {
    // Interval j of the significand [1, 2): [1 + j/32, 1 + (j+1)/32), midpoint c_j = (65 + 2j)/64.
    const auto midpoint = [](int j) { return Real(65 + 2 * j) / Real(64); };
    std::vector<double> reciprocals;
    for (int j = 0; j < 32; ++j) reciprocals.push_back(to_double(-Real(1) / midpoint(j)));
    out.expect(hex(reciprocals[0]) == "0xBFEF81F81F81F820" && hex(reciprocals[16]) == "0xBFE51D07EAE2F815" &&
                   hex(reciprocals[31]) == "0xBFE0204081020408",
               "cube-root reciprocal rows");
    out.emit("kernels/power/tables/cbrt_reciprocals.inc", "T[j] = -1/c_j rounded to nearest, c_j = 1 + (2j + 1)/64.",
             double_rows(reciprocals, 4));

    // Rows 32t + j of v = (2^t c_j)^(1/3) and of its reciprocal: hi toward zero, lo = v - hi to nearest.
    std::vector<std::pair<double, double>> roots, inverse_roots;
    for (int t = 0; t < 3; ++t)
        for (int j = 0; j < 32; ++j) {
            const Real v = cbrt(midpoint(j) * Real(1 << t));
            const Real w = Real(1) / v;
            const double hi = toward_zero(v), ihi = toward_zero(w);
            roots.emplace_back(hi, to_double(v - Real(hi)));
            inverse_roots.emplace_back(ihi, to_double(w - Real(ihi)));
        }
    out.expect(hex(roots[0].first) == "0x3FF01539221D4C97" && hex(roots[0].second) == "0x3C76EA1C3189CBD5" &&
                   hex(roots[16].first) == "0x3FF260F9454BB99B" && hex(roots[16].second) == "0x3C9FAB0C13F469E1" &&
                   hex(roots[32].first) == "0x3FF443604B34D9B2" && hex(roots[32].second) == "0x3C89F0C106CB298F" &&
                   hex(roots[95].first) == "0x3FFFEA9C61E47CD3" && hex(roots[95].second) == "0x3C9F1C28650186E4",
               "cube-root rows");
    out.expect(hex(inverse_roots[0].first) == "0x3FEFD5C5BF0441DA" &&
                   hex(inverse_roots[0].second) == "0x3C5333601309B626" &&
                   hex(inverse_roots[16].first) == "0x3FEBDBB19ECA748C" &&
                   hex(inverse_roots[16].second) == "0x3C7421569D22157C" &&
                   hex(inverse_roots[32].first) == "0x3FE9447A8A9335E0" &&
                   hex(inverse_roots[32].second) == "0x3C9CE17FB3AF26C2" &&
                   hex(inverse_roots[95].first) == "0x3FE00AB8F9D2F374" &&
                   hex(inverse_roots[95].second) == "0x3C77DDD2BE3FA879",
               "reciprocal cube-root rows");
    out.emit("kernels/power/tables/cbrt_roots.inc",
             "Row 32t + j: v = (2^t c_j)^(1/3); {v toward zero (hi), v - hi to nearest}.", pair_rows(roots));
    out.emit("kernels/power/tables/inv_cbrt_roots.inc",
             "Row 32t + j: v = (2^t c_j)^(-1/3); {v toward zero (hi), v - hi to nearest}.", pair_rows(inverse_roots));

    // The same in single precision: -1/c_j to nearest, rows of hi toward zero and lo to nearest.
    std::vector<float> reciprocals_f;
    std::vector<std::pair<float, float>> roots_f, inverse_roots_f;
    for (int j = 0; j < 32; ++j) reciprocals_f.push_back(to_float(-Real(1) / midpoint(j)));
    for (int t = 0; t < 3; ++t)
        for (int j = 0; j < 32; ++j) {
            const Real v = cbrt(midpoint(j) * Real(1 << t));
            const Real w = Real(1) / v;
            const float hi = mpfr_get_flt(v.get(), MPFR_RNDZ), ihi = mpfr_get_flt(w.get(), MPFR_RNDZ);
            roots_f.emplace_back(hi, to_float(v - Real(double(hi))));
            inverse_roots_f.emplace_back(ihi, to_float(w - Real(double(ihi))));
        }
    out.expect(hex(reciprocals_f[0]) == "0xBF7C0FC1" && hex(reciprocals_f[16]) == "0xBF28E83F" &&
                   hex(reciprocals_f[31]) == "0xBF010204",
               "float cube-root reciprocal rows");
    out.expect(hex(roots_f[0].first) == "0x3F80A9C9" && hex(roots_f[0].second) == "0x32075326" &&
                   roots_f[30].first == 1.25f && roots_f[30].second == 0.0f && hex(roots_f[32].first) == "0x3FA21B02" &&
                   hex(roots_f[32].second) == "0x33334D9B" && hex(roots_f[64].first) == "0x3FCC3D79" &&
                   hex(roots_f[64].second) == "0x33A7C5D9",
               "float cube-root rows");
    out.expect(hex(inverse_roots_f[0].first) == "0x3F7EAE2D" && hex(inverse_roots_f[0].second) == "0x3378220F" &&
                   hex(inverse_roots_f[32].first) == "0x3F4A23D4" && hex(inverse_roots_f[32].second) == "0x32A9335E" &&
                   hex(inverse_roots_f[95].first) == "0x3F0055C7" && hex(inverse_roots_f[95].second) == "0x334E979C",
               "float reciprocal cube-root rows");
    std::ostringstream rf, rootsf, inverse_rootsf;
    for (int j = 0; j < 32; ++j) rf << "f32(" << hex(reciprocals_f[j]) << ")," << (j % 4 == 3 ? "\n" : " ");
    for (const auto& [a, b] : roots_f) rootsf << "{f32(" << hex(a) << "), f32(" << hex(b) << ")},\n";
    for (const auto& [a, b] : inverse_roots_f) inverse_rootsf << "{f32(" << hex(a) << "), f32(" << hex(b) << ")},\n";
    out.emit("kernels/power/tables/cbrt_reciprocals_f.inc",
             "T[j] = -1/c_j rounded to the nearest float, c_j = 1 + (2j + 1)/64.", rf.str());
    out.emit("kernels/power/tables/cbrt_roots_f.inc",
             "Row 32t + j: v = (2^t c_j)^(1/3); {v toward zero to float (hi), v - hi to the nearest float}.",
             rootsf.str());
    out.emit("kernels/power/tables/inv_cbrt_roots_f.inc",
             "Row 32t + j: v = (2^t c_j)^(-1/3); {v toward zero to float (hi), v - hi to the nearest float}.",
             inverse_rootsf.str());

    // Seeds of the scalar procedures, 8 significant bits: floor(256 (1 + j/32)^(-1/3)) / 256, and
    // (2^t (1 + j/32))^(-1/3) to the nearest multiple of 1/256 for 32t + j = 0..96.
    std::vector<double> seeds, inverse_seeds;
    for (int j = 0; j < 32; ++j) {
        const Real v = Real(256) / cbrt(Real(32 + j) / Real(32));
        seeds.push_back(double(nearest_integer(v, true, out, "cube-root seed")) / 256.0);
    }
    for (int i = 0; i <= 96; ++i) {
        const int t = i / 32, j = i % 32;
        const Real v = Real(256) / cbrt(Real(32 + j) / Real(32) * Real(1 << t));
        inverse_seeds.push_back(double(nearest_integer(v, false, out, "reciprocal cube-root seed")) / 256.0);
    }
    out.expect(seeds[0] == 1.0 && seeds[1] == 0.98828125 && seeds[16] == 0.87109375 && seeds[31] == 0.796875,
               "cube-root seeds");
    out.expect(inverse_seeds[0] == 1.0 && inverse_seeds[1] == 0.98828125 && inverse_seeds[32] == 0.79296875 &&
                   inverse_seeds[64] == 0.62890625 && inverse_seeds[96] == 0.5,
               "reciprocal cube-root seeds");
    out.emit("kernels/power/tables/cbrt_seeds.inc", "tau[j] = floor(256 (1 + j/32)^(-1/3)) / 256.",
             double_rows(seeds, 4));
    out.emit("kernels/power/tables/inv_cbrt_seeds.inc",
             "tau[32t + j] = (2^t (1 + j/32))^(-1/3) rounded to the nearest multiple of 1/256, 32t + j = 0..96.",
             double_rows(inverse_seeds, 4));
}

void pow3o2_tables(Output& out) {
    // Rows 32g + j of v = (2^g c_j)^(3/2) = w sqrt(w), w = 2^g c_j: hi to nearest, lo = v - hi to nearest;
    // exact rows such as 729/512 come out exact.
    std::vector<std::pair<double, double>> rows;
    for (int g = 0; g < 2; ++g)
        for (int j = 0; j < 32; ++j) {
            const Real w = Real(65 + 2 * j) / Real(64) * Real(1 << g);
            const Real v = w * sqrt(w);
            const double hi = to_double(v);
            rows.emplace_back(hi, to_double(v - Real(hi)));
        }
    // Hand-set: the low part of row 56 is one unit in its last place larger in magnitude than the rule's.
    out.expect(hex(rows[56].second) == "0xBCBB570206A812D5", "row 56 of the 3/2 powers before its override");
    rows[56].second = bits_to_double(0xBCBB570206A812D6);
    out.expect(hex(rows[0].first) == "0x3FF0605FC05F41BC" && hex(rows[0].second) == "0xBC9CF0D581DCD522" &&
                   rows[8].first == 1.423828125 && rows[8].second == 0.0 &&
                   hex(rows[32].first) == "0x400728E986A0DB37" && hex(rows[32].second) == "0x3C65B3F98F1A5162" &&
                   hex(rows[63].first) == "0x401FA030100C0C0E",
               "3/2 power rows");
    out.emit("kernels/power/tables/pow3o2_powers.inc",
             "Row 32g + j: v = (2^g c_j)^(3/2); {v to nearest (hi), v - hi to nearest}; row 56's low part hand-set "
             "one unit larger in magnitude.",
             pair_rows(rows));
}

void pow2o3_tables(Output& out) {
    // Rows 32t + j of v = (2^t c_j)^(2/3) = cbrt(w^2), w = 2^t c_j: hi and lo = v - hi, both to nearest, in
    // double and in single precision; exact rows such as 25/16 come out exact.
    std::vector<std::pair<double, double>> rows;
    std::vector<std::pair<float, float>> rows_f;
    for (int t = 0; t < 3; ++t)
        for (int j = 0; j < 32; ++j) {
            const Real w = Real(65 + 2 * j) / Real(64) * Real(1 << t);
            const Real v = cbrt(w * w);
            const double hi = to_double(v);
            const float hi_f = to_float(v);
            rows.emplace_back(hi, to_double(v - Real(hi)));
            rows_f.emplace_back(hi_f, to_float(v - Real(double(hi_f))));
        }
    out.expect(hex(rows[0].first) == "0x3FF02A8E6B002971" && hex(rows[0].second) == "0xBC91C7FD26CAA230" &&
                   rows[30].first == 1.5625 && rows[30].second == 0.0 && hex(rows[95].first) == "0x400FD5470FBE9B1B" &&
                   hex(rows[95].second) == "0xBCAC51E8E73CD6D8",
               "2/3 power rows");
    out.expect(hex(rows_f[0].first) == "0x3F815473" && hex(rows_f[0].second) == "0x33300297" &&
                   hex(rows_f[1].first) == "0x3F83F82A" && hex(rows_f[1].second) == "0xB36DF18A" &&
                   rows_f[30].first == 1.5625f && rows_f[30].second == 0.0f && hex(rows_f[95].first) == "0x407EAA38" &&
                   hex(rows_f[95].second) == "0x33FBE9B2",
               "float 2/3 power rows");
    out.emit("kernels/power/tables/pow2o3_powers.inc",
             "Row 32t + j: v = (2^t c_j)^(2/3); {v to nearest (hi), v - hi to nearest}.", pair_rows(rows));
    std::ostringstream f, r;
    for (const auto& [a, b] : rows_f) f << "{f32(" << hex(a) << "), f32(" << hex(b) << ")},\n";
    out.emit("kernels/power/tables/pow2o3_powers_f.inc",
             "Row 32t + j: v = (2^t c_j)^(2/3); {v to the nearest float (hi), v - hi to the nearest float}.", f.str());
    // The scalar path's positive reciprocals in single precision, rounded toward zero.
    std::vector<float> reciprocals;
    for (int j = 0; j < 32; ++j) {
        const Real v = Real(64) / Real(65 + 2 * j);
        reciprocals.push_back(mpfr_get_flt(v.get(), MPFR_RNDZ));
        r << "f32(" << hex(reciprocals.back()) << ")," << (j % 4 == 3 ? "\n" : " ");
    }
    out.expect(hex(reciprocals[0]) == "0x3F7C0FC0" && hex(reciprocals[31]) == "0x3F010204",
               "float reciprocals toward zero");
    out.emit("kernels/power/tables/reciprocals_toward_zero_f.inc",
             "R[j] = 1/c_j rounded toward zero to float, c_j = 1 + (2j + 1)/64.", r.str());
}

// ---- general powers ---------------------------------------------------------------------------------------

Real log2(const Real& x) {
    Real r;
    mpfr_log2(r.get(), x.get(), MPFR_RNDN);
    return r;
}

// A logarithm as {hi, lo}: hi truncated toward zero to a multiple of 2^-42 (or to `bits` significant bits),
// lo the rest to nearest.
std::pair<double, double> log_pair(const Real& v, int bits = 0) {
    double hi;
    if (bits > 0) {
        hi = rounded_to_bits(v, bits, MPFR_RNDZ);
    } else {
        Real t = v * exp2(Real(42));
        mpfr_trunc(t.get(), t.get());
        hi = to_double(t / exp2(Real(42)));
    }
    const double lo = to_double(v - Real(hi));
    return {hi == 0 ? 0.0 : hi, lo == 0 ? 0.0 : lo};  // rows of an exact 1 hold +0, not the -0 of -log2(1)
}

std::string triple_rows(const std::vector<double>& r, const std::vector<std::pair<double, double>>& l) {
    std::ostringstream s;
    for (std::size_t i = 0; i < r.size(); ++i)
        s << "{f64(" << hex(r[i]) << "), f64(" << hex(l[i].first) << "), f64(" << hex(l[i].second) << ")},\n";
    return s.str();
}

void pow_tables(Output& out) {
    const Real c_hi = Real(bits_to_double(0x3FF7154740000000));  // log2 e cut to 23 significant bits

    // The vector kernels: T1[j] = c_hi/(1 + j/1024) to nearest with 23 significant bits, and the logarithm
    // log2(c_hi/T1[j]), less 1 from row 512 on, as {hi to 21 bits toward zero, lo to nearest}.
    std::vector<double> t1;
    std::vector<std::pair<double, double>> t2;
    for (int j = 0; j <= 1024; ++j) {
        t1.push_back(rounded_to_bits(c_hi / (Real(1) + Real(j) / Real(1024)), 23, MPFR_RNDN));
        t2.push_back(log_pair(log2(c_hi / Real(t1.back())) - Real(j >= 512 ? 1 : 0), 21));
    }
    out.expect(hex(t1[0]) == "0x3FF7154740000000" && hex(t1[1]) == "0x3FF70F8340000000" &&
                   hex(t1[1024]) == "0x3FE7154740000000" && t1[512] == 0.9617966413497925,
               "power reciprocals");
    out.expect(t2[0].first == 0 && t2[0].second == 0 && t2[1024].first == 0 && t2[1024].second == 0 &&
                   hex(t2[1].first) == "0x3F5712E100000000" && hex(t2[1].second) == "0x3E0EE8A22F7C5987" &&
                   hex(t2[511].first) == "0x3FE2B05000000000" && hex(t2[511].second) == "0x3E9970145DF6A281" &&
                   hex(t2[512].first) == "0xBFDA8FF900000000" && hex(t2[512].second) == "0xBE86302155DF0DE3",
               "power logarithms");
    out.emit("kernels/power/tables/pow_reciprocals.inc",
             "T1[j] = c_hi/(1 + j/1024) to nearest with 23 significant bits, c_hi = 0x3FF7154740000000; j = 0..1024.",
             double_rows(t1, 4));
    out.emit("kernels/power/tables/pow_logarithms.inc",
             "Row j: v = log2(c_hi/T1[j]) (less 1 for j >= 512); {v toward zero to 21 significant bits, v - hi to "
             "nearest}.",
             pair_rows(t2));

    // 2^(k/128): hi to nearest, lo = 2^(k/128) - hi toward zero.
    std::vector<std::pair<double, double>> e;
    int short_rows = 0;
    for (int k = 0; k < 128; ++k) {
        const Real v = exp2(Real(k) / Real(128));
        const double hi = to_double(v);
        e.emplace_back(hi, toward_zero(v - Real(hi)));
        short_rows += e.back().second != to_double(v - Real(hi));
    }
    out.expect(short_rows == 59 && hex(e[1].first) == "0x3FF0163DA9FB3335" &&
                   hex(e[1].second) == "0x3C9B61299AB8CDB7" && hex(e[64].first) == "0x3FF6A09E667F3BCD" &&
                   hex(e[64].second) == "0xBC9BDD3413B26455",
               "powers of two for the general power");
    out.emit("kernels/power/tables/pow_exp2.inc",
             "Row k: v = 2^(k/128); {v to nearest (hi), v - hi toward zero}; k = 0..127.", pair_rows(e));

    // The enhanced-performance table: K 2^(j/2048), K = 0x3FEFFFFFFC27DD9E, each 2^(j/2048) rounded to
    // nearest before the product, which is rounded to nearest again. K (1 + c1 f) then stays within
    // 7.2e-9 of 2^(f/2048) on [0, 1], equal ripple.
    const Real K = Real(bits_to_double(0x3FEFFFFFFC27DD9E));
    std::vector<double> scaled;
    for (int j = 0; j < 2048; ++j) scaled.push_back(to_double(Real(to_double(exp2(Real(j) / Real(2048)))) * K));
    // Hand-set: row 1242 one unit in its last place above the rule.
    out.expect(hex(scaled[1242]) == "0x3FF85C2C5C967FB4", "row 1242 of the scaled powers before its override");
    scaled[1242] = bits_to_double(0x3FF85C2C5C967FB5);
    out.expect(hex(scaled[0]) == "0x3FEFFFFFFC27DD9E" && hex(scaled[1]) == "0x3FF00162F1A4047D" &&
                   hex(scaled[512]) == "0x3FF306FE07E88BA0" && hex(scaled[1024]) == "0x3FF6A09E63C75876" &&
                   hex(scaled[2047]) == "0x3FFFFD3A52872E44",
               "scaled powers of two");
    out.emit("kernels/power/tables/pow_scaled_exp2.inc",
             "Row j = K 2^(j/2048), K = 0x3FEFFFFFFC27DD9E, 2^(j/2048) to nearest first, then the product to nearest; "
             "row 1242 hand-set one unit larger.",
             double_rows(scaled, 4));

    // The scalar procedure's three stages, rows {r, hi, lo} with the logarithm pair of r by the 2^-42 rule:
    // r1[i] = 1/(1 + i/32) to 15 bits, -log2 r1 (less 1 from row 16); r2[j] = 1/u to 15 bits, u = 1 + j/512
    // (j <= 14) or 1 - (32 - j)/1024, -log2 r2; r3[l] = c_hi/u to 23 bits, u = 1 + l 2^-15 (l <= 60) or
    // 1 - (128 - l) 2^-16, log2(c_hi/r3).
    std::vector<double> r1, r2, r3;
    std::vector<std::pair<double, double>> l1, l2, l3;
    for (int i = 0; i <= 32; ++i) {
        r1.push_back(rounded_to_bits(Real(32) / Real(32 + i), 15, MPFR_RNDN));
        l1.push_back(log_pair(-log2(Real(r1.back())) - Real(i >= 16 ? 1 : 0)));
        const Real u = i <= 14 ? Real(1) + Real(i) / Real(512) : Real(1) - Real(32 - i) / Real(1024);
        r2.push_back(rounded_to_bits(Real(1) / u, 15, MPFR_RNDN));
        l2.push_back(log_pair(-log2(Real(r2.back()))));
    }
    for (int l = 0; l <= 128; ++l) {
        const Real u = l <= 60 ? Real(1) + Real(l) / exp2(Real(15)) : Real(1) - Real(128 - l) / exp2(Real(16));
        r3.push_back(rounded_to_bits(c_hi / u, 23, MPFR_RNDN));
        l3.push_back(log_pair(log2(c_hi / Real(r3.back()))));
    }
    out.expect(hex(r1[1]) == "0x3FEF07C000000000" && hex(r1[16]) == "0x3FE5554000000000" &&
                   hex(r1[31]) == "0x3FE0410000000000" && r1[32] == 0.5 && hex(l1[1].first) == "0x3FA6BB01A01F0000" &&
                   hex(l1[1].second) == "0x3D3C995E7439DB71" && hex(l1[16].first) == "0xBFDA8F9D1C354000" &&
                   hex(l1[16].second) == "0xBD4604F54F4F9854" && l1[32].first == 0 && l1[32].second == 0,
               "first stage of the scalar power");
    out.expect(hex(r2[1]) == "0x3FEFF00000000000" && hex(r2[15]) == "0x3FF0454000000000" &&
                   hex(r2[31]) == "0x3FF0040000000000" && r2[32] == 1.0 && hex(l2[1].first) == "0x3F671B0EA4280000" &&
                   hex(l2[1].second) == "0x3D497F689876EF47" && hex(l2[15].first) == "0xBF98C49331230000" &&
                   hex(l2[15].second) == "0xBD49AD075EFCABFA",
               "second stage of the scalar power");
    out.expect(hex(r3[1]) == "0x3FF7151900000000" && hex(r3[61]) == "0x3FF71B5380000000" && r3[128] == r3[0] &&
                   hex(l3[1].first) == "0x3F07201750000000" && hex(l3[1].second) == "0x3D099925641F4F36" &&
                   hex(l3[64].first) == "0xBF57181C89400000" && hex(l3[64].second) == "0xBD46A4555AF7807F",
               "third stage of the scalar power");
    out.emit("kernels/power/tables/pow_stage1.inc",
             "Row i: {r = 1/(1 + i/32) to 15 bits, -log2 r (less 1 for i >= 16) toward zero to 2^-42, rest}.",
             triple_rows(r1, l1));
    out.emit("kernels/power/tables/pow_stage2.inc",
             "Row j: {r = 1/u to 15 bits, u = 1 + j/512 (j <= 14) or 1 - (32 - j)/1024; -log2 r toward zero to "
             "2^-42, rest}.",
             triple_rows(r2, l2));
    out.emit("kernels/power/tables/pow_stage3.inc",
             "Row l: {r = c_hi/u to 23 bits, u = 1 + l/2^15 (l <= 60) or 1 - (128 - l)/2^16; log2(c_hi/r) toward "
             "zero to 2^-42, rest}.",
             triple_rows(r3, l3));
}

// The float scalar procedure: three stages of rows {r, hi, lo} and 2^(j/128) as {hi, lo}. Logarithm hi
// parts are truncated toward zero to multiples of 2^-17, lo parts rounded to the nearest float.
void float_pow_tables(Output& out) {
    const auto pair = [](const Real& v) {
        Real t = v * exp2(Real(17));
        mpfr_trunc(t.get(), t.get());
        const float hi = mpfr_zero_p(t.get()) ? 0.0f : to_float(t / exp2(Real(17)));
        const float lo = to_float(v - Real(double(hi)));
        return std::pair<float, float>(hi, lo == 0 ? 0.0f : lo);
    };
    std::ostringstream s;
    const auto row = [&](float r, const Real& log) {
        const auto [hi, lo] = pair(log);
        s << "{f32(" << hex(r) << "), f32(" << hex(hi) << "), f32(" << hex(lo) << ")},\n";
        return std::pair<float, float>(hi, lo);
    };
    const auto nearest = [&](const Real& v) { return double(nearest_integer(v, false, out, "float power rows")); };
    std::vector<std::pair<float, float>> l1;
    s << "{\n";
    for (int i = 0; i <= 8; ++i) {
        const float r = float(nearest(Real(1024) / Real(8 + i)) / 128);
        l1.push_back(row(r, -log2(Real(double(r))) - Real(i >= 4 ? 1 : 0)));
    }
    s << "},\n{\n";
    for (int j = 0; j <= 8; ++j) {
        const float r =
            j <= 2 ? float(nearest(Real(1024) / Real(32 + j)) / 32) : float(nearest(Real(4096) / Real(56 + j)) / 64);
        row(r, -log2(Real(double(r))));
    }
    s << "},\n{\n";
    const Real scale = Real(1.44140625);
    for (int l = 0; l <= 16; ++l) {
        const double k =
            l <= 4 ? nearest(Real(738) / (Real(1) + Real(l) / Real(256))) : nearest(Real(738 * 512) / Real(496 + l));
        const float r = float(k / 512);
        row(r, -log2(Real(double(r)) / scale));
    }
    s << "},\n{\n";
    std::vector<std::pair<float, float>> e;
    for (int j = 0; j < 128; ++j) {
        const Real v = exp2(Real(j) / Real(128));
        const float hi = float(nearest(v * exp2(Real(22))) / 4194304.0);
        e.emplace_back(hi, to_float(v - Real(double(hi))));
        s << "{f32(" << hex(hi) << "), f32(" << hex(e.back().second) << ")},\n";
    }
    s << "},\n";
    out.expect(hex(l1[1].first) == "0x3E2B1E00" && hex(l1[1].second) == "0x36614FFD" &&
                   hex(l1[4].first) == "0xBED19B00" && hex(l1[4].second) == "0xB6B053FB" && l1[8].first == 0.0f &&
                   hex(e[1].first) == "0x3F80B1EE" && hex(e[1].second) == "0xB3B02666",
               "float power rows");
    out.emit("kernels/power/tables/pow_rows_f.inc",
             "Rows {r, hi, lo}: r1 = round(1024/(8 + i))/128, L1 = -log2 r1 (less 1 for i >= 4); r2 = round(1024/(32 + "
             "j))/32 "
             "(j <= 2) or round(4096/(56 + j))/64, L2 = -log2 r2; r3 = round(738/(1 + l/256))/512 (l <= 4) or "
             "round(738 512/(496 + l))/512, L3 = -log2(r3/1.44140625); hi toward zero to 2^-17, lo to nearest. Then "
             "2^(j/128) as {to nearest 2^-22, rest to nearest}.",
             s.str());
}

}  // namespace

void generate_power(Output& out) {
    pow_tables(out);
    float_pow_tables(out);
    pow2o3_tables(out);
    rsqrt_seeds(out);
    cbrt_tables(out);
    pow3o2_tables(out);
}

}  // namespace tablegen
