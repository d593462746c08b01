// Tables of the exponential and logarithmic functions.
#include <array>
#include <cmath>
#include <sstream>

#include "tools/tablegen/tablegen.h"

namespace tablegen {

namespace {

// Writes one braced row per pair in vector order, so a row's place in the generated text is its
// table index. hex gives the bit pattern, as the checks below show, so no digits are lost to
// decimal printing.
std::string pair_rows(const std::vector<std::pair<double, double>>& rows) {
    std::ostringstream s;
    for (const auto& [a, b] : rows) s << "{f64(" << hex(a) << "), f64(" << hex(b) << ")},\n";
    return s.str();
}

// Builds both tables from the same hi, so they differ only in the low part. Row 32, for example,
// has the low part 0xBC9BDD3413B26456 in the absolute table and, after division by hi = 1.414..,
// 0xBC93B3EFBF5E2228 in the relative one.
void exp_tables(Output& out) {
    // Rows j = 0..63 of 2^(j/64): the nearest double hi, with a low part either absolute, (2^(j/64) - hi),
    // or relative, (2^(j/64) - hi) / hi, each rounded to the nearest double.
    std::vector<std::pair<double, double>> absolute, relative;
    for (int j = 0; j < 64; ++j) {
        const Real e = exp2(Real(j) / Real(64));
        const double hi = to_double(e);
        // The difference is taken in Real and only then rounded. Had e been rounded to double
        // first, it would equal hi and the low part would vanish. A negative low part, as in rows
        // 1 and 32, means that hi was rounded up.
        absolute.emplace_back(hi, to_double(e - Real(hi)));
        relative.emplace_back(hi, to_double((e - Real(hi)) / Real(hi)));
    }
    // Comparing hex strings pins the bits themselves, including the sign of a zero, which == on
    // doubles would not tell apart.
    out.expect(hex(absolute[1].first) == "0x3FF02C9A3E778061" && hex(absolute[1].second) == "0xBC719083535B085D",
               "2^(1/64) absolute row");
    out.expect(hex(absolute[32].first) == "0x3FF6A09E667F3BCD" && hex(absolute[32].second) == "0xBC9BDD3413B26456",
               "2^(32/64) absolute row");
    out.expect(hex(absolute[63].first) == "0x3FFFA7C1819E90D8" && hex(absolute[63].second) == "0x3C874853F3A5931E",
               "2^(63/64) absolute row");
    out.expect(hex(relative[1].second) == "0xBC7160139CD8DC5D", "2^(1/64) relative row");
    out.expect(hex(relative[32].second) == "0xBC93B3EFBF5E2228", "2^(32/64) relative row");
    out.emit("kernels/explog/tables/exp2_64_absolute.inc",
             "Row j: {2^(j/64) rounded to nearest (hi), (2^(j/64) - hi) rounded to nearest}.", pair_rows(absolute));
    out.emit("kernels/explog/tables/exp2_64_relative.inc",
             "Row j: {2^(j/64) rounded to nearest (hi), ((2^(j/64) - hi) / hi) rounded to nearest}.",
             pair_rows(relative));

    // T[j] = 2^(j/1024) T[0], rounded to nearest, with T[0] = 0x3FC5555556E68764 (near 1/6).
    const double t0 = bits_to_double(0x3FC5555556E68764);
    std::ostringstream s;
    std::vector<double> t;
    for (int j = 0; j < 1024; ++j) {
        // The product is formed in Real and rounded once; multiplying two doubles would round
        // twice and could change the last bit. Entry 512 is about 1.41421 * 0.166667 = 0.235702,
        // and entry 1023 stays just below 2 T[0].
        t.push_back(to_double(exp2(Real(j) / Real(1024)) * Real(t0)));
        // Four entries go on a line; 1024 is a multiple of four, so the last entry also ends its
        // line.
        s << "f64(" << hex(t.back()) << ")," << ((j % 4 == 3) ? "\n" : " ");
    }
    out.expect(hex(t[1]) == "0x3FC55908096AAE03" && hex(t[512]) == "0x3FCE2B7DE0365AB3" &&
                   hex(t[1023]) == "0x3FD551A348610137",
               "2^(j/1024) T[0] samples");
    out.emit("kernels/explog/tables/exp2_1024_scaled.inc",
             "T[j] = 2^(j/1024) * T[0] rounded to nearest, T[0] = 0x3FC5555556E68764.", s.str());
}

// Rows j = 0..127 of 2^(j/128) in floats for the complex exponential: hi toward zero, and the relative
// remainder (2^(j/128) - hi) / hi to nearest.
void exp2_128_float(Output& out) {
    std::ostringstream s;
    std::vector<std::pair<float, float>> rows;
    for (int j = 0; j < 128; ++j) {
        const Real e = exp2(Real(j) / Real(128));
        // Rounding toward zero keeps hi at or below 2^(j/128), so the remainder is not negative.
        // In row 64, hi = 1.41421353.. lies about 2.42e-8 under the square root of 2, and dividing
        // by hi gives the stored 1.71e-8. Rounding to nearest here would give some rows a negative
        // remainder.
        const float hi = mpfr_get_flt(e.get(), MPFR_RNDZ);
        rows.emplace_back(hi, to_float((e - Real(double(hi))) / Real(double(hi))));
        s << "{f32(" << hex(rows.back().first) << "), f32(" << hex(rows.back().second) << ")},\n";
    }
    out.expect(rows[0].first == 1.0f && rows[0].second == 0.0f, "2^(0/128) float row");
    out.expect(rows[1].first == 1.0054298639297485f && rows[1].second == 3.698224659842708e-08f, "2^(1/128) float row");
    out.expect(rows[64].first == 1.4142135381698608f && rows[64].second == 1.7114270889351246e-08f,
               "2^(64/128) float row");
    out.emit("kernels/complex/tables/exp2_128_f.inc",
             "Row j: {2^(j/128) rounded toward zero to float (hi), ((2^(j/128) - hi) / hi) to the nearest float}.",
             s.str());
}

// x rounded to the nearest multiple of 2^-bits.
Real nearest_multiple(const Real& x, int bits) {
    Real r;
    // Multiplying by a power of two moves only the exponent, so the rounding to a multiple happens
    // in mpfr_rint alone, with halfway cases going to the even integer. With x = 0.3 and bits = 2:
    // 1.2 becomes 1, then 0.25. A negative bits gives multiples of a power of two above 1.
    mpfr_mul_2si(r.get(), x.get(), bits, MPFR_RNDN);
    mpfr_rint(r.get(), r.get(), MPFR_RNDN);
    mpfr_mul_2si(r.get(), r.get(), -bits, MPFR_RNDN);
    return r;
}

// The e with 2^(e-1) <= |x| < 2^e.
int binade(const Real& x) {
    // MPFR keeps the significand in [1/2, 1), so its exponent is this e directly: 0.693 gives 0,
    // and 1.0 gives 1. The argument must be an ordinary nonzero number, since zero has no such
    // exponent; callers handle a row whose logarithm is 0 before they get here.
    return int(mpfr_get_exp(x.get()));
}

// A line ends after per_line entries and also after the last entry, so a list that does not divide
// evenly still ends in a newline: 513 entries at four a line leave one on the final line. per_line
// must not be 0, as it is the divisor of the index.
std::string double_list(const std::vector<double>& v, int per_line) {
    std::ostringstream s;
    for (std::size_t i = 0; i < v.size(); ++i)
        s << "f64(" << hex(v[i]) << ")," << ((int(i) % per_line == per_line - 1 || i + 1 == v.size()) ? "\n" : " ");
    return s.str();
}

// The float counterpart of pair_rows. The values must reach hex as floats to print as 8-digit
// patterns that fit f32; widened to double they would print as 16 digits.
std::string float_pair_rows(const std::vector<std::pair<float, float>>& rows) {
    std::ostringstream s;
    for (const auto& [a, b] : rows) s << "{f32(" << hex(a) << "), f32(" << hex(b) << ")},\n";
    return s.str();
}

// Serves double and float rows. The wrapper is chosen by the size of T alone, so an instantiation
// with another type of 4 or 8 bytes would be labelled as one of these two.
template <class T>
std::string triple_rows(const std::vector<std::array<T, 3>>& rows) {
    const char* f = sizeof(T) == 8 ? "f64(" : "f32(";
    std::ostringstream s;
    for (const auto& r : rows)
        s << "{" << f << hex(r[0]) << "), " << f << hex(r[1]) << "), " << f << hex(r[2]) << ")},\n";
    return s.str();
}

// The natural-logarithm tables, indexed by a rounded reciprocal rcp = 512 + j of the fraction scaled into
// [512, 1024), and the 65 rows of the scalar procedure.
void ln_tables(Output& out) {
    // Both constants end in 17 zero bits, which leaves 36 significant bits. A product with 1022 or
    // 1023, which need 10 bits, therefore fits in a double's 53 and is exact; the replaced row 0
    // and the check on row 512 depend on that.
    const double L_hi = bits_to_double(0x3FE62E42FEFA0000), L_lo = bits_to_double(0x3D7CF79ABC9E0000);
    // Table A: {hi, lo} with hi + lo close to ln(1024/rcp) - 1023 (L_hi + L_lo); hi is a multiple of 2^-40.
    std::vector<std::pair<double, double>> a;
    // The upper bound is included: rcp runs from 512 to 1024, both ends reachable by rounding,
    // which makes 513 rows.
    for (int j = 0; j <= 512; ++j) {
        const Real v = log(Real(1024) / Real(512 + j));
        const Real H = nearest_multiple(v, 40);
        // This conversion loses nothing: H is a multiple of 2^-40, 1023 L_hi is a multiple of
        // 2^-36, and the result is below 1024 in size, so 50 bits are enough. For j = 1,
        // ln(1024/513) = 0.6912 less 709.0896 gives about -708.3984.
        const double hi = to_double(H - Real(1023) * Real(L_hi));
        // Collects what hi leaves out: the error of rounding v to H, at most 2^-41, and the share
        // of 1023 L_lo, about 1.68e-9. Changing how H is rounded changes both columns together.
        a.emplace_back(hi, to_double(v - H - Real(1023) * Real(L_lo)));
    }
    // The loop's own row 0 splits differently: there H is ln 2 rounded to a multiple of 2^-40,
    // 0x3FE62E42FEFA4000, which is not L_hi. This must come after the loop, which would otherwise
    // overwrite it.
    a[0] = {-1022 * L_hi, -1022 * L_lo};  // rcp 512: the factor 2 goes into the exponent, exactly
    out.expect(hex(a[1].first) == "0xC086232FDC7AD828" && hex(a[1].second) == "0xBE1CEFCFFDA73B6A",
               "log table A row 1");
    out.expect(a[0].first == -708.3964185305813 && a[0].second == -1.6828200473689525e-09, "log table A row 0");
    // Row 512 needs no replacement: with rcp = 1024 the logarithm and H are 0, and the loop
    // already gives -1023 times the two constants.
    out.expect(a[512].first == -1023 * L_hi && a[512].second == -1023 * L_lo && a[512].first == -709.0895657111396 &&
                   a[512].second == -1.6844666423272392e-09,
               "log table A row 512");
    out.emit("kernels/explog/tables/ln_table_a.inc",
             "Row j, rcp = 512 + j: {hi, lo}, hi = H - 1023 L_hi with H = ln(1024/rcp) rounded to a multiple of "
             "2^-40, lo = ln(1024/rcp) - H - 1023 L_lo rounded to nearest; row 0 = -1022 {L_hi, L_lo}.",
             pair_rows(a));

    // Table B: ln(512/rcp) up to rcp 724, ln(1024/rcp) from 725, rounded to nearest; entry 0 is -0.
    std::vector<double> b;
    for (int j = 0; j <= 512; ++j) {
        const int rcp = 512 + j;
        // The numerator changes near 512 * sqrt(2) = 724.08, which keeps the entries within about
        // ln(2)/2 of zero: entry 212 is -0.3465 and entry 213 is +0.3453. A kernel using the table
        // must switch at the same rcp, or its result is off by ln 2.
        b.push_back(to_double(log(Real(rcp <= 724 ? 512 : 1024) / Real(rcp))));
    }
    b[0] = -0.0;
    // Entry 512 is compared by bits because it must be +0, and == would also accept -0.
    out.expect(b[212] == -0.34646676734620857 && b[213] == 0.3453001507447783 && double_bits(b[512]) == 0,
               "log table B entries 212, 213 and 512");
    out.emit("kernels/explog/tables/ln_table_b.inc",
             "Entry j, rcp = 512 + j: ln(512/rcp) for rcp <= 724, ln(1024/rcp) above, rounded to nearest; entry 0 "
             "is -0.",
             double_list(b, 4));

    // The scalar procedure's rows: rcp_j = round(2^17/(64 + j))/2^11, -ln(rcp_j) = hi_j + lo_j with hi_j a
    // multiple of 2^-(42 + e), 2^(e-1) <= -ln(rcp_j) < 2^e.
    std::vector<std::array<double, 3>> h;
    for (int j = 0; j <= 64; ++j) {
        // The quotient is rounded to a whole number of 1/2048 steps, so rcp is short and exact.
        // For j = 1, 131072/65 = 2016.49 becomes 2016, and 2016/2048 = 0.984375.
        const double rcp = std::nearbyint(131072.0 / (64 + j)) / 2048.0;
        // At j = 0 the reciprocal is 1 and its logarithm 0, for which binade has no meaning. The
        // row is written out, which also keeps the zeros positive.
        if (j == 0) {
            h.push_back({1.0, 0.0, 0.0});
            continue;
        }
        const Real v = -log(Real(rcp));
        // The step grows as v shrinks, the opposite of nearest_with_bits, which subtracts the
        // binade. Row 1 has v = 0.01575, so e = -5 and hi is a multiple of 2^-37; row 64 has v =
        // ln 2, so e = 0 and the step is 2^-42.
        const Real hi = nearest_multiple(v, 42 + binade(v));
        h.push_back({rcp, to_double(hi), to_double(v - hi)});
    }
    out.expect(h[1][0] == 0.984375 && h[1][1] == 0.01574835697101662 && h[1][2] == -2.877450746936954e-12,
               "ln handler row 1");
    out.expect(h[64][0] == 0.5 && hex(h[64][1]) == "0x3FE62E42FEFA3800" && hex(h[64][2]) == "0x3D2EF35793C76730",
               "ln handler row 64 (LH, LL)");
    out.emit("kernels/explog/tables/ln_rare_rows.inc",
             "Row j: {rcp_j, hi_j, lo_j}, rcp_j = round(2^17/(64 + j))/2^11, hi_j = -ln(rcp_j) rounded to a "
             "multiple of 2^-(42 + e) where 2^(e-1) <= -ln(rcp_j) < 2^e, lo_j the rest rounded to nearest.",
             triple_rows(h));

    // Float rows by rcp = 128 + j: -127 ln2 + ln(256/rcp) as hi + lo, ln2 = ln2_hi + ln2_lo (the float
    // pair 0x3F317200, 0x35BFBE00); hi = -127 ln2_hi + a multiple of 2^-14.
    const float ln2_hi = bits_to_float(0x3F317200), ln2_lo = bits_to_float(0x35BFBE00);
    std::vector<std::pair<float, float>> f;
    for (int j = 0; j <= 128; ++j) {
        const Real v = log(Real(256) / Real(128 + j));
        // hi is exact in float: 127 ln2_hi is a multiple of 2^-15, the second term a multiple of
        // 2^-14, and the sum is under 128 in size, so 22 bits suffice. Row 64 gives -127 ln2_hi +
        // 0.2877, about -87.742.
        const float hi = to_float(Real(-127) * Real(ln2_hi) + nearest_multiple(v, 14));
        f.emplace_back(hi, to_float(Real(-127) * (Real(ln2_hi) + Real(ln2_lo)) + v - Real(hi)));
    }
    // ln2_hi is an odd multiple of 2^-15, so rounding ln 2 to a multiple of 2^-14 in the loop
    // cannot give it, and row 0 has to be set here. ln2_hi and ln2_lo have 15 significant bits, so
    // the products with 126 and 127 are exact in float.
    f[0] = {-126 * ln2_hi, -126 * ln2_lo};
    f[128] = {-127 * ln2_hi, -127 * ln2_lo};
    out.expect(hex(f[0].first) == "0xC2AEAC38" && hex(f[0].second) == "0xB93CBF08", "float log row 0");
    out.expect(hex(f[64].first) == "0xC2AF7BD4" && hex(f[64].second) == "0xB925BA37", "float log row 64");
    out.expect(hex(f[128].first) == "0xC2B00F1C" && hex(f[128].second) == "0xB93E3E84", "float log row 128");
    out.emit("kernels/explog/tables/ln_table_f.inc",
             "Row j, rcp = 128 + j: {hi, lo}, hi = -127 ln2_hi + ln(256/rcp) rounded to a multiple of 2^-14, lo = "
             "-127 (ln2_hi + ln2_lo) + ln(256/rcp) - hi rounded to nearest; rows 0 and 128 are -126 and -127 "
             "{ln2_hi, ln2_lo}.",
             float_pair_rows(f));
}

// Gives Real the base-10 counterpart of log. For x = 1 the result is exactly +0, which the bit
// check on entry 0 of table B needs.
Real log10(const Real& x) {
    Real r;
    mpfr_log10(r.get(), x.get(), MPFR_RNDN);
    return r;
}

// The base-10 logarithm tables: the double kernel's, by c = 222 .. 444 in rows of 16 bytes addressed by the
// bits of c (half steps below 256), the one-piece table by rcp = 512 + j, and the handlers' 65 rows.
void log10_tables(Output& out) {
    const double L_hi = bits_to_double(0x3FD34413509F0000), L_lo = bits_to_double(0x3D7E7FBCC47C0000);
    std::vector<std::pair<double, double>> a;
    // These two loops only set the size, 68 + 189 = 257 rows; the values are filled in by index
    // below.
    for (int h = 444; h <= 511; ++h) a.emplace_back();  // c = h/2 = 222 .. 255 in half steps
    for (int c = 256; c <= 444; ++c) a.emplace_back();
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The first 68 indices step by a half and the rest by one: i = 67 is c = 255.5, i = 68 is
        // 256, and i = 256 is 444. The constant 68 must agree with the number of half steps added
        // above.
        const Real c = i < 68 ? Real(222) + Real(int(i)) / Real(2) : Real(int(i) - 68 + 256);
        const Real v = log10(Real(444) / c);
        const Real H = nearest_multiple(v, 40);
        a[i] = {to_double(H - Real(1023) * Real(L_hi)), to_double(v - H - Real(1023) * Real(L_lo))};
    }
    // At c = 222 the ratio is 2, so the row becomes -1022 times the split constants instead of the
    // loop's split of log10 2 at 2^-40.
    a[0] = {-1022 * L_hi, to_double(Real(-1022) * Real(L_lo))};  // c = 222: log10 2 goes into the exponent
    out.expect(hex(a[0].first) == "0xC0733A7146F6B080" && hex(a[0].second) == "0xBE1E707CE619C200",
               "log10 table A, c = 222");
    out.expect(hex(a[68].first) == "0xC0733B6EC42D4D20" && hex(a[68].second) == "0xBE1E785C9C4620D4",
               "log10 table A, c = 256");
    out.expect(hex(a[256].first) == "0xC0733F424BCAD840" && hex(a[256].second) == "0xBE1E781CD54AE100",
               "log10 table A, c = 444");
    out.emit("kernels/explog/tables/log10_table_a.inc",
             "Rows for c = 222, 222.5, .., 255.5, 256, 257, .., 444: {hi, lo}, hi = H - 1023 L_hi with H = "
             "log10(444/c) rounded to a multiple of 2^-40, lo = log10(444/c) - H - 1023 L_lo rounded to nearest; "
             "the first row is -1022 {L_hi, L_lo}.",
             pair_rows(a));

    std::vector<double> b;
    for (int j = 0; j <= 512; ++j) {
        const int rcp = 512 + j;
        b.push_back(to_double(log10(Real(rcp <= 724 ? 512 : 1024) / Real(rcp))));
    }
    // The signed zero sits at the opposite end from the natural-logarithm table B: here entry 512
    // is -0 and entry 0 stays +0.
    b[512] = -0.0;
    out.expect(hex(b[212]) == "0xBFC3428E2540096D" && hex(b[213]) == "0x3FC331F403985097" && double_bits(b[0]) == 0,
               "log10 table B entries 212, 213 and 0");
    out.emit("kernels/explog/tables/log10_table_b.inc",
             "Entry j, rcp = 512 + j: log10(512/rcp) for rcp <= 724, log10(1024/rcp) above, rounded to nearest; "
             "entry 512 is -0.",
             double_list(b, 4));

    // The handlers' rows: k_j = round(8192/(64 + j)), rcp_j = a k_j/128, hi_j + lo_j = log10(128/k_j) with
    // hi_j a multiple of 2^-(44 + e) (double) or 2^-(20 + e) (float), 2^e <= log10(128/k_j) < 2^(e+1).
    const double a64 = 0.43359375;
    const float b32 = 111.1796875f;
    std::vector<std::array<double, 3>> h;
    std::vector<std::array<float, 3>> g;
    for (int j = 0; j <= 64; ++j) {
        // k runs from 128 down to 64, and neighbouring j can share one: j = 62 and 63 both give
        // 65, so their rows are equal.
        const int k = int(std::lround(8192.0 / (64 + j)));
        if (j == 0) {
            h.push_back({a64, 0.0, 0.0});
            g.push_back({b32, 0.0f, 0.0f});
            continue;
        }
        const Real v = log10(Real(128) / Real(k));
        // binade returns the exponent of the power above v, while the e in the comment above is
        // that of the power at or below it, hence the - 1. For k = 126, v = 0.00684 lies in [2^-8,
        // 2^-7), so hi is a multiple of 2^-36 and hf of 2^-12.
        const Real hi = nearest_multiple(v, 44 + binade(v) - 1);
        const Real hf = nearest_multiple(v, 20 + binade(v) - 1);
        // The scaled reciprocals are exact: a64 is 111/256 and b32 is 14231/128, so their products
        // with k, at most 128, fit in double and float. Row 1 is 0.43359375 * 126/128 =
        // 0.42681884765625.
        h.push_back({a64 * k / 128, to_double(hi), to_double(v - hi)});
        g.push_back({b32 * float(k) / 128.0f, to_float(hf), to_float(v - hf)});
    }
    // Row 64 holds the split of log10 2 that the exponent uses (GH, GL), a multiple of 2^-39.
    const Real lg2 = log10(Real(2));
    const double GH = bits_to_double(0x3FD34413509F8000);
    // Replaces the loop's row, whose hi would be a multiple of 2^-42, by the coarser GH. The low
    // part is taken again from log10 2, so the two still add up to it. Only the double rows
    // change; float row 64 keeps the loop's split.
    h[64] = {a64 * 64 / 128, GH, to_double(lg2 - Real(GH))};
    out.expect(hex(h[64][2]) == "0xBD380433B83B532A", "log10 handler row 64 (GL)");
    out.expect(
        h[1][0] == 0.42681884765625 && hex(h[1][1]) == "0x3F7C03A80B000000" && hex(h[1][2]) == "0xBD7A1FAC7D2AE08E",
        "log10 handler row 1");
    out.expect(
        h[32][0] == 0.287933349609375 && hex(h[32][1]) == "0x3FC6C1DB5F9BC000" && hex(h[32][2]) == "0xBD3994B8986FE812",
        "log10 handler row 32");
    out.expect(g[1][0] == 109.4425048828125f && hex(g[1][1]) == "0x3BE00000" && hex(g[1][2]) == "0x366A02B9",
               "float log10 handler row 1");
    out.expect(g[32][0] == 73.83026123046875f && hex(g[32][1]) == "0x3E360E00" && hex(g[32][2]) == "0x365AFCDE",
               "float log10 handler row 32");
    out.expect(g[64][0] == 55.58984375f && hex(g[64][1]) == "0x3E9A2080" && hex(g[64][2]) == "0x355427DE",
               "float log10 handler row 64");
    out.emit("kernels/explog/tables/log10_rare_rows.inc",
             "Row j: {rcp_j, hi_j, lo_j}, k_j = round(8192/(64 + j)), rcp_j = 0.43359375 k_j/128, hi_j = "
             "log10(128/k_j) rounded to a multiple of 2^-(44 + e), 2^e <= log10(128/k_j) < 2^(e+1), lo_j the rest "
             "rounded to nearest; row 64 holds 0x3FD34413509F8000 and the rest of log10 2.",
             triple_rows(h));
    out.emit("kernels/explog/tables/log10_rare_rows_f.inc",
             "Row j: {rcp_j, hi_j, lo_j}, k_j = round(8192/(64 + j)), rcp_j = 111.1796875 k_j/128, hi_j = "
             "log10(128/k_j) rounded to a multiple of 2^-(20 + e), 2^e <= log10(128/k_j) < 2^(e+1), lo_j the rest "
             "rounded to nearest.",
             triple_rows(g));

    // The float kernel's rows for c = 111, 111.5, .., 127.5, 128, .., 222: hi = H - 127 W_hi with H =
    // log10(222/c) rounded to a multiple of 2^-14 (W_hi for c = 111), lo = log10(222/c) - H - 127 W_lo.
    const float W_hi = bits_to_float(0x3E9A2100), W_lo = bits_to_float(0xB64AF600);
    std::vector<std::pair<float, float>> f;
    for (int i = 0; i < 129; ++i) {
        // 34 half steps and then 95 whole ones: i = 33 is c = 127.5, i = 34 is 128, and i = 128 is
        // 222.
        const Real c = i < 34 ? Real(111) + Real(i) / Real(2) : Real(i - 34 + 128);
        const Real v = log10(Real(222) / c);
        // At c = 111 the logarithm is log10 2, and taking H = W_hi makes hi exactly -126 W_hi.
        // W_hi is a multiple of 2^-17 but not of 2^-14, so the general rounding would not give it.
        const Real H = i == 0 ? Real(W_hi) : nearest_multiple(v, 14);
        const float hi = to_float(H - Real(127) * Real(W_hi));
        // W_lo is negative because W_hi lies above log10 2, so -127 W_lo is positive and dominates
        // this column: the checked rows are all near 0x39C9....
        f.emplace_back(hi, to_float(v - H - Real(127) * Real(W_lo)));
    }
    out.expect(hex(f[0].first) == "0xC217B87C" && hex(f[0].second) == "0x39C7CA28", "float log10 row c = 111");
    out.expect(hex(f[34].first) == "0xC217F7DE" && hex(f[34].second) == "0x39CD2EDA", "float log10 row c = 128");
    out.expect(hex(f[128].first) == "0xC218ECBE" && hex(f[128].second) == "0x39C96014", "float log10 row c = 222");
    out.emit("kernels/explog/tables/log10_table_f.inc",
             "Rows for c = 111, 111.5, .., 127.5, 128, .., 222: {hi, lo}, hi = H - 127 W_hi with H = log10(222/c) "
             "rounded to a multiple of 2^-14 (W_hi for c = 111), lo = log10(222/c) - H - 127 W_lo rounded to "
             "nearest.",
             float_pair_rows(f));
}

// x rounded to nearest with `bits` significant bits.
Real nearest_with_bits(const Real& x, int bits) {
    // With |x| < 2^e, a multiple of 2^(e - bits) has at most that many significant bits. For x in
    // [1, 2), e is 1, so 26 bits means multiples of 2^-25. As with binade, x must not be 0.
    return nearest_multiple(x, bits - binade(x));
}

// The exp(x)-1 tables: 2^(j/128) (double) and 2^(j/64) (float) as a short high part, stored as its fraction
// bits only so that the scale can be ORed in, and the rest; and the enhanced-performance rows of one part.
void expm1_tables(Output& out) {
    std::vector<std::pair<double, double>> d;
    std::vector<double> de;
    for (int j = 0; j < 128; ++j) {
        const Real v = exp2(Real(j) / Real(128));
        const double hi = to_double(nearest_with_bits(v, 26));
        // Subtracting the bits of 1.0 clears the exponent field, which works only because hi stays
        // in [1, 2): 0x3FF6A09E68000000 becomes 0x0006A09E68000000. The stored value is a bit
        // pattern to be combined with a scale, not a number to calculate with. The low part must
        // use hi before the stripping.
        d.emplace_back(bits_to_double(double_bits(hi) - 0x3FF0000000000000), to_double(v - Real(hi)));
        // Rounds v to the full 53 bits with no low part to correct it, so these fractions differ
        // from the short ones: row 1 ends in A9FB3335 here and in A8000000 above.
        de.push_back(bits_to_double(double_bits(to_double(v)) - 0x3FF0000000000000));
    }
    out.expect(hex(d[1].first) == "0x0000163DA8000000" && d[1].second == 7.380731898499822e-09, "expm1 row 1");
    out.expect(hex(d[64].first) == "0x0006A09E68000000" && d[64].second == -5.599088178737374e-09, "expm1 row 64");
    out.expect(hex(d[127].first) == "0x000FD3C228000000" && d[127].second == 1.3263271600328392e-08, "expm1 row 127");
    out.expect(hex(de[1]) == "0x0000163DA9FB3335" && hex(de[64]) == "0x0006A09E667F3BCD" &&
                   hex(de[127]) == "0x000FD3C22B8F71F1",
               "expm1 one-part rows");
    out.emit("kernels/explog/tables/expm1_128.inc",
             "Row j: {fraction bits of hi, 2^(j/128) - hi rounded to nearest}, hi = 2^(j/128) rounded to nearest "
             "with 26 significant bits.",
             pair_rows(d));
    out.emit("kernels/explog/tables/expm1_128_one_part.inc",
             "Entry j: the fraction bits of 2^(j/128) rounded to nearest.", double_list(de, 4));

    std::vector<std::pair<float, float>> f;
    for (int j = 0; j < 64; ++j) {
        const Real v = exp2(Real(j) / Real(64));
        const float hi = to_float(nearest_with_bits(v, 12));
        // The same scheme in float: 12 bits make hi a multiple of 2^-11, so the rest is at most
        // 2^-12. In row 1 the fraction 0x00016000 stands for 0.010742, and 0.000147 is left of
        // 2^(1/64) = 1.010889.
        f.emplace_back(bits_to_float(float_bits(hi) - 0x3F800000), to_float(v - Real(hi)));
    }
    std::vector<float> fe;
    std::ostringstream se;
    // This table has 32 steps, not the 64 of the two-part rows, so an index j means 2^(j/32) here
    // and 2^(j/64) there.
    for (int j = 0; j < 32; ++j) {
        fe.push_back(bits_to_float(float_bits(to_float(exp2(Real(j) / Real(32)))) - 0x3F800000));
        se << "f32(" << hex(fe.back()) << ")," << (j % 8 == 7 ? "\n" : " ");
    }
    out.expect(hex(f[1].first) == "0x00016000" && f[1].second == 0.00014709855895489454f, "float expm1 row 1");
    out.expect(hex(f[32].first) == "0x00350000" && f[32].second == 0.00015106236969586462f, "float expm1 row 32");
    out.expect(hex(f[63].first) == "0x007D4000" && f[63].second == -5.959861300652847e-05f, "float expm1 row 63");
    out.expect(hex(fe[1]) == "0x0002CD87" && hex(fe[16]) == "0x003504F3" && hex(fe[31]) == "0x007A83B3",
               "float expm1 one-part rows");
    out.emit("kernels/explog/tables/expm1_64_f.inc",
             "Row j: {fraction bits of hi, 2^(j/64) - hi rounded to nearest}, hi = 2^(j/64) rounded to nearest "
             "with 12 significant bits.",
             float_pair_rows(f));
    out.emit("kernels/explog/tables/expm1_32_one_part_f.inc",
             "Entry j: the fraction bits of 2^(j/32) rounded to nearest.", se.str());
}

// The float log(1+x) handler's rows: rcp_j = round(8192/(64 + j))/128, T_hi_j a short approximation of
// -ln(rcp_j) set by hand, T_lo_j the rest rounded to nearest.
void log1p_tables(Output& out) {
    // Entry j belongs to row j, so the order must follow the reciprocals below; where two rows
    // share a reciprocal, as 62 and 63 do, the entry is repeated.
    static const std::uint32_t t_hi[65] = {
        0x00000000, 0x3C810000, 0x3D020000, 0x3D44C000, 0x3D843000, 0x3D955000, 0x3DB80000, 0x3DDB5000, 0x3DED4000,
        0x3E08BC00, 0x3E11EC00, 0x3E248800, 0x3E2DFC00, 0x3E412000, 0x3E4AD400, 0x3E54A000, 0x3E688000, 0x3E729800,
        0x3E7CC800, 0x3E838A00, 0x3E88BC00, 0x3E934B00, 0x3E98A800, 0x3E9E1300, 0x3EA38C00, 0x3EA91500, 0x3EAEAE00,
        0x3EB45600, 0x3EBA0F00, 0x3EBFD800, 0x3EC5B200, 0x3ECB9D00, 0x3ED19A00, 0x3ED7A900, 0x3ED7A900, 0x3EDDCB00,
        0x3EE40000, 0x3EEA4800, 0x3EF0A400, 0x3EF0A400, 0x3EF71500, 0x3EFD9B00, 0x3F021B00, 0x3F021B00, 0x3F0573C0,
        0x3F08D7C0, 0x3F0C4780, 0x3F0C4780, 0x3F0FC300, 0x3F134B00, 0x3F134B00, 0x3F16DFC0, 0x3F16DFC0, 0x3F1A8140,
        0x3F1E3040, 0x3F1E3040, 0x3F21ED00, 0x3F21ED00, 0x3F25B800, 0x3F25B800, 0x3F299180, 0x3F299180, 0x3F2D7A00,
        0x3F2D7A00, 0x3F317200,
    };
    std::vector<std::array<float, 3>> rows;
    for (int j = 0; j <= 64; ++j) {
        const float rcp = float(std::nearbyint(8192.0 / (64 + j)) / 128.0);
        const float hi = bits_to_float(t_hi[j]);
        // The low part is computed from the hand-set hi, so a different entry in t_hi moves the
        // difference into this column and the pair still adds up to -ln(rcp), within the rounding
        // of the low part.
        rows.push_back({rcp, hi, to_float(-log(Real(rcp)) - Real(hi))});
    }
    out.expect(rows[0][0] == 1.0f && rows[0][2] == 0.0f && rows[1][0] == 0.984375f && rows[62][0] == 0.5078125f &&
                   rows[63][0] == 0.5078125f && rows[64][0] == 0.5f,
               "float log1p handler reciprocals");
    out.expect(hex(rows[64][2]) == "0x35BFBE8E", "float log1p handler row 64");
    out.emit("kernels/explog/tables/log1p_rare_rows_f.inc",
             "Row j: {rcp_j, T_hi_j, T_lo_j}, rcp_j = round(8192/(64 + j))/128, T_hi_j set by hand, T_lo_j = "
             "-ln(rcp_j) - T_hi_j rounded to nearest.",
             triple_rows(rows));
}

}  // namespace

// The steps share nothing but out: each one computes its rows, checks samples of them and emits
// its own tables, so their order affects only the order of the calls on out.
void generate_explog(Output& out) {
    log1p_tables(out);
    exp_tables(out);
    exp2_128_float(out);
    ln_tables(out);
    log10_tables(out);
    expm1_tables(out);
}

}  // namespace tablegen
