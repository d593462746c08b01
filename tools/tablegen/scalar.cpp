// Tables of the extended-precision scalar routines: powers 2^(j/256), reciprocals and logarithms at steps
// of 1/256, the 31-bit chunks of 4/pi, arctangents at slopes i/128, and tangents at multiples of pi/64.
#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "tools/tablegen/tablegen.h"

namespace tablegen {

namespace {

// x rounded to the nearest multiple of 2^-scale.
double nearest_multiple(const Real& x, int scale) {
    Real t;
    // Scaling by a power of two changes only the exponent, so the one rounding to an integer
    // happens in mpfr_rint, where ties go to even.
    mpfr_mul_2si(t.get(), x.get(), scale, MPFR_RNDN);
    mpfr_rint(t.get(), t.get(), MPFR_RNDN);
    mpfr_mul_2si(t.get(), t.get(), -scale, MPFR_RNDN);
    return to_double(t);
}

std::string row(double a, double b) {
    return "{f64(" + hex(a) + "), f64(" + hex(b) + ")},\n";
}

// Each row splits 2^(j/256) into a short head and a tail. The tail is the difference taken in Real
// before it is rounded to double, so hi + lo carries far more digits than one double. It is
// negative wherever the head was rounded up, as in row j = 1.
void expl_table(Output& out) {
    std::ostringstream s;
    std::vector<std::pair<double, double>> rows;
    for (int k = 0; k <= 256; ++k) {
        const Real v = exp2(Real(k - 128) / Real(256));
        // v runs from 2^(-1/2) to 2^(1/2), both ends included, so a head that is a multiple of
        // 2^-31 needs at most 32 significant bits and leaves the low bits of the double zero.
        const double hi = nearest_multiple(v, 31);
        rows.emplace_back(hi, to_double(v - Real(hi)));
        s << row(rows.back().first, rows.back().second);
    }
    // Looks rows up by the signed exponent j, stored at index j + 128, and compares bit patterns,
    // so a tail of -0 would not pass for +0.
    const auto is = [&](int j, std::uint64_t hi, std::uint64_t lo) {
        const auto& r = rows[std::size_t(j + 128)];
        return double_bits(r.first) == hi && double_bits(r.second) == lo;
    };
    out.expect(is(-128, 0x3FE6A09E66800000, 0xBD98866DEE9A09D9), "2^(-128/256) row");
    out.expect(is(-1, 0x3FEFE9D96B400000, 0xBDE5DC26EB59FC8C), "2^(-1/256) row");
    out.expect(is(0, 0x3FF0000000000000, 0), "2^0 row");
    out.expect(is(1, 0x3FF00B1AFA600000, 0xBDD50D04A7B5953B), "2^(1/256) row");
    out.expect(is(128, 0x3FF6A09E66800000, 0xBDA8866DEE9A09D9), "2^(128/256) row");
    out.emit("scalar/tables/expl_256.inc",
             "Row k, j = k - 128: {2^(j/256) rounded to the nearest multiple of 2^-31 (hi), 2^(j/256) - hi rounded "
             "to nearest}.",
             s.str());
}

// 256/(256 + i + 1/2) to 11 bits: the reciprocals that the logarithms reduce by.
std::vector<float> reciprocals() {
    std::vector<float> r;
    // 512/(513 + 2i) is 256/(256 + i + 1/2) with both terms doubled, which keeps them integers.
    // For i = 0, 512/513 lies near 2044.008/2048 and becomes 2044/2048 = 0.998046875. Eleven bits
    // fit a float's 24, so the cast loses nothing.
    for (int i = 0; i < 256; ++i) r.push_back(float(rounded_to_bits(Real(512) / Real(513 + 2 * i), 11)));
    return r;
}

void log_tables(Output& out) {
    const std::vector<float> rcp = reciprocals();
    std::ostringstream s, l40, l21;
    for (int i = 0; i < 256; ++i) s << "f32(" << hex(rcp[std::size_t(i)]) << ")," << (i % 4 == 3 ? "\n" : " ");
    out.expect(rcp[0] == 0.998046875f && rcp[128] == 0.666015625f && rcp[255] == 0.50048828125f,
               "reciprocal entries 0, 128, 255");
    out.emit("scalar/tables/rcp_256.inc", "Entry i: 256/(256 + i + 0.5) rounded to nearest with 11 significant bits.",
             s.str());

    std::vector<Real> minus_log;
    // The logarithm is taken of the rounded reciprocal, not of the ideal 256/(256 + i + 1/2), so
    // it belongs to the factor stored in the reciprocal table. Every entry is below 1, which makes
    // these values positive.
    for (const float c : rcp) minus_log.push_back(-log(Real(double(c))));
    std::vector<std::pair<double, double>> r40, r21;
    for (const Real& v : minus_log) {
        const double hi40 = rounded_to_bits(v, 40), hi21 = rounded_to_bits(v, 21, MPFR_RNDZ);
        r40.emplace_back(hi40, to_double(v - Real(hi40)));
        // The 21-bit pairs are stored tail first, the reverse of the 40-bit pairs above. Since v
        // is positive and its head is cut toward zero, this tail is not negative.
        r21.emplace_back(to_double(v - Real(hi21)), hi21);
        l40 << row(r40.back().first, r40.back().second);
        l21 << row(r21.back().first, r21.back().second);
    }
    // Compares the sums hi + lo, not the two words one by one, with an absolute tolerance.
    const auto close = [](double hi, double lo, double want_hi, double want_lo) {
        const Real d = abs((Real(hi) + Real(lo)) - (Real(want_hi) + Real(want_lo)));
        return d < Real(1e-28);
    };
    out.expect(close(r40[0].first, r40[0].second, 0x1.0040155D5Ap-9, -0x1.76218F98E1114p-49) &&
                   close(r40[255].first, r40[255].second, 0x1.62643FECFCp-1, -0x1.45E873AE25ED1p-40),
               "40-bit logarithm rows 0 and 255");
    out.expect(r21[0].first == 0x1.575622779C19Cp-31 && r21[0].second == 0x1.00401p-9 &&
                   r21[255].first == 0x1.FD9F2E85E3147p-22 && r21[255].second == 0x1.62643p-1,
               "21-bit logarithm rows 0 and 255");
    out.emit("scalar/tables/logl_256.inc",
             "Row i: {-ln(rcp[i]) rounded to nearest with 40 significant bits (hi), -ln(rcp[i]) - hi rounded to "
             "nearest}.",
             l40.str());
    out.emit("scalar/tables/log_256.inc",
             "Row i: {-ln(rcp[i]) - hi rounded to nearest, hi = -ln(rcp[i]) truncated to 21 significant bits}.",
             l21.str());
}

// Row i: the i-th 31-bit chunk of 4/pi at its own weight times 2^217, as an extended number.
void four_over_pi(Output& out) {
    constexpr int rows = 544, chunks = 536;
    mpfr_t v, t;
    // The last chunk ends 31 * 536 - 1 = 16615 bits below the binary point. The precision of 31 *
    // 544 = 16864 bits leaves about 248 guard bits beyond it, so raising the chunk count must
    // raise the precision too.
    mpfr_init2(v, 31 * (chunks + 8));
    mpfr_init2(t, 31 * (chunks + 8));
    mpfr_const_pi(v, MPFR_RNDN);
    mpfr_ui_div(v, 4, v, MPFR_RNDN);
    std::ostringstream s;
    std::vector<std::pair<unsigned, std::uint64_t>> ext(rows, {0u, 0u});
    for (int i = 1; i <= chunks; ++i) {
        // The shift puts the lowest bit of chunk i at the units place; floor drops what lies below
        // and the remainder mod 2^31 drops the earlier chunks. Chunk 1 holds the integer bit of
        // 4/pi and 30 fraction bits: floor(2^30 4/pi) = 0x517CC1B7.
        mpfr_mul_2si(t, v, 31 * i - 1, MPFR_RNDN);
        mpfr_floor(t, t);
        mpfr_fmod_ui(t, t, 1u << 31, MPFR_RNDN);
        const std::uint64_t c = mpfr_get_ui(t, MPFR_RNDN);
        int length = 0;
        while ((c >> length) != 0) ++length;
        // The significand has an explicit leading bit, so c is shifted until its top bit is bit
        // 63, and the exponent (bias 16383) follows the bit length. Chunk 1 has length 31, giving
        // 16383 + 218 - 31 + 30 = 0x40D8; chunk 2 has length 29, giving 0x40B7. The factor 2^217
        // keeps the exponent of chunk 536 positive, at 14; a chunk 537 would get -16 at most.
        ext[std::size_t(i)] = {unsigned(16383 + 218 - 31 * i + length - 1), c << (64 - length)};
    }
    mpfr_clear(v);
    mpfr_clear(t);
    for (const auto& [se, m] : ext) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "ext(0x%04X, 0x%016" PRIX64 "),\n", se, m);
        s << buf;
    }
    const auto is = [&](int i, unsigned se, std::uint64_t m) {
        return ext[std::size_t(i)].first == se && ext[std::size_t(i)].second == m;
    };
    out.expect(is(1, 0x40D8, 0xA2F9836E00000000) && is(2, 0x40B7, 0x9C882A5000000000) &&
                   is(3, 0x4099, 0xFE13ABE800000000) && is(535, 0x002E, 0x8384FE2600000000) &&
                   is(536, 0x000E, 0xCA57CD9000000000),
               "4/pi chunk rows 1, 2, 3, 535, 536");
    out.emit("scalar/tables/four_over_pi_31.inc",
             "Row i (1..536): c_i 2^(218 - 31 i), c_i = floor(2^(31 i - 1) 4/pi) mod 2^31; rows 0 and 537..543 zero.",
             s.str());
}

void atanl_table(Output& out) {
    std::ostringstream s;
    std::vector<std::pair<double, double>> rows;
    const Real half_pi = pi() / Real(2);
    for (int i = 0; i <= 513; ++i) {
        // Row 513 enters none of the branches below, so it is zero only if a default-constructed
        // Real is zero.
        Real a;
        // The arctangent's argument stays within [0, 1] in all four quarters, and the angle grows
        // with i from 0 to pi. The quarters meet at pi/4, pi/2 and 3 pi/4 (i = 128, 256, 384).
        if (i <= 128) {
            mpfr_atan(a.get(), (Real(i) / Real(128)).get(), MPFR_RNDN);
        } else if (i <= 256) {
            mpfr_atan(a.get(), (Real(256 - i) / Real(128)).get(), MPFR_RNDN);
            a = half_pi - a;
        } else if (i <= 384) {
            mpfr_atan(a.get(), (Real(i - 256) / Real(128)).get(), MPFR_RNDN);
            a = half_pi + a;
        } else if (i <= 512) {
            mpfr_atan(a.get(), (Real(512 - i) / Real(128)).get(), MPFR_RNDN);
            a = pi() - a;
        }
        const double hi = rounded_to_bits(a, 32);
        rows.emplace_back(hi, to_double(a - Real(hi)));
        s << row(rows.back().first, rows.back().second);
    }
    out.expect(double_bits(rows[1].first) == 0x3F7FFFD555C00000 && rows[1].second == -2.427856736894631e-13 &&
                   double_bits(rows[128].first) == 0x3FE921FB54400000 && rows[128].second == 3.038550253253096e-11 &&
                   double_bits(rows[256].first) == 0x3FF921FB54400000 && rows[256].second == 6.077100506506192e-11 &&
                   double_bits(rows[512].first) == 0x400921FB54400000 && rows[512].second == 1.2154201013012384e-10,
               "arctangent rows 1, 128, 256, 512");
    out.emit("scalar/tables/atanl_128.inc",
             "Row i: the angle atan(i/128), pi/2 - atan((256 - i)/128), pi/2 + atan((i - 256)/128) or "
             "pi - atan((512 - i)/128) over the four quarters, as {rounded to 32 significant bits (hi), rest rounded "
             "to nearest}; row 513 zero.",
             s.str());
}

// Rows j = -17..18 of tan(j pi/64), -cot(j pi/64) and their difference 2/sin(j pi/32), as a 23-bit head and
// a tail; zero for j = 0 and j = 18.
void tangent_tables(Output& out) {
    std::ostringstream tt, gg, tg;
    std::vector<double> heads[3], tails[3];
    for (int j = -17; j <= 18; ++j) {
        Real t = 0, g = 0, d = 0;
        // Set by hand because the tangent of a rounded pi/4 need not be exactly 1, while the check
        // on row 16 wants a tail of zero. The integer division j / 16 gives 1 or -1.
        if (j == 16 || j == -16) {
            t = j / 16;  // tan(pi/4) exactly
            g = -t;
            // g holds minus the cotangent, so t - g is the sum tan + cot that the third table is
            // named for.
            d = t - g;
        } else if (j != 0 && j != 18) {
            const Real a = pi() * Real(j) / Real(64);
            mpfr_tan(t.get(), a.get(), MPFR_RNDN);
            g = -(Real(1) / t);
            d = t - g;
        }
        // v, o, heads and tails share the index k: 0 tangent, 1 minus cotangent, 2 their
        // difference.
        const Real* v[3] = {&t, &g, &d};
        std::ostringstream* o[3] = {&tt, &gg, &tg};
        for (int k = 0; k < 3; ++k) {
            // The difference is split from its own full-precision value, so its head need not
            // equal the difference of the other two heads.
            const double h = rounded_to_bits(*v[k], 23);
            heads[k].push_back(h);
            tails[k].push_back(to_double(*v[k] - Real(h)));
            *o[k] << row(h, tails[k].back());
        }
    }
    const auto is = [&](int k, int j, std::uint64_t hi, std::uint64_t lo) {
        return double_bits(heads[k][std::size_t(j + 17)]) == hi && double_bits(tails[k][std::size_t(j + 17)]) == lo;
    };
    out.expect(is(0, 1, 0x3FA9272780000000, 0x3E147622C406B685) && is(0, 8, 0x3FDA827980000000, 0x3E59FCEF32422CBF) &&
                   is(0, 16, 0x3FF0000000000000, 0),
               "tangent rows 1, 8, 16");
    out.expect(is(1, 1, 0xC0345B0000000000, 0x3EB2DFE4AB01B6E7) && is(1, 8, 0xC003504F40000000, 0x3E7980C4336F74D0),
               "cotangent rows 1, 8");
    out.expect(is(2, 1, 0x4034679380000000, 0x3E6CA71BB5E958DE) && is(2, 16, 0x4000000000000000, 0),
               "tangent-plus-cotangent rows 1, 16");
    const std::string rule =
        " for j = -17..18 (row j + 17), as {rounded to 23 significant bits (hi), rest rounded to "
        "nearest}; rows j = 0 and 18 zero.";
    out.emit("scalar/tables/tan_pi64.inc", "tan(j pi/64)" + rule, tt.str());
    out.emit("scalar/tables/cot_pi64.inc", "-cot(j pi/64)" + rule, gg.str());
    out.emit("scalar/tables/tan_cot_pi64.inc", "tan(j pi/64) + cot(j pi/64)" + rule, tg.str());
}

}  // namespace

// Each call builds its rows in local variables and shares only out, so the order here decides just
// the order of the checks and emitted tables.
void generate_scalar(Output& out) {
    expl_table(out);
    log_tables(out);
    four_over_pi(out);
    atanl_table(out);
    tangent_tables(out);
}

}  // namespace tablegen
