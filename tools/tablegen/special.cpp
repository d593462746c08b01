// Tables of the special functions.
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "tools/tablegen/tablegen.h"

namespace tablegen {

namespace {

// The value comes from MPFR's own erf, rounded to nearest at whatever precision a
// default-constructed Real carries. The rounding to double or float happens later, in the callers,
// so a table entry is rounded from a far finer value rather than from a libm result.
Real erf(const Real& x) {
    Real r;
    mpfr_erf(r.get(), x.get(), MPFR_RNDN);
    return r;
}

// The Gaussian e^(-x^2).
Real gaussian(const Real& x) {
    return exp(-(x * x));
}

// MPFR's erfc is called directly instead of forming 1 - erf(x), which would cancel: at x = 5, erfc
// is about 1.5e-12, so the subtraction would lose some 39 leading bits.
Real erfc(const Real& x) {
    Real r;
    mpfr_erfc(r.get(), x.get(), MPFR_RNDN);
    return r;
}

// erfc(a) e^(a^2): smooth and slowly varying, the factor that the complementary kernels fit.
Real scaled_erfc(const Real& a) {
    // The two factors run to opposite extremes while the product stays moderate: it is 1 at a = 0
    // and still about 0.056 at a = 10, where erfc alone is near 2e-45. That is what lets one
    // low-degree polynomial per segment reach a small relative error.
    return erfc(a) * exp(a * a);
}

// The derivative of erf at 0, about 1.128379. Multiplied by gaussian(x) it gives the derivative of
// erf at x, which is how the tables below use it.
Real two_over_root_pi() {
    return Real(2) / sqrt(pi());
}

// erf(x0) as hi + lo in one word: hi rounded toward zero, scaled by 2^-`unscale` so that its pattern fits
// the low `field` bits (hi lies in [2^-6, 1)), and above it the correction floor((erf - hi) / hi 2^`shift`).
template <class T, class U>
U packed_erf(const Real& x0, int unscale, int field, int shift, int correction_bits) {
    // The steps depend on one another: hi is taken from e first, the correction is measured
    // against that same hi, and only then are the two joined. x0 must be positive, since the
    // correction divides by hi and erf(0) is 0.
    const Real e = erf(x0);
    T hi, scaled;
    if constexpr (sizeof(T) == 8) {
        // Rounding toward zero makes e - hi zero or positive, so the correction can be stored as
        // an unsigned field. Rounding to nearest would make it negative for about half the rows.
        hi = mpfr_get_d(e.get(), MPFR_RNDZ);
        // Scaling by a power of two changes only the exponent field. For double, hi in [2^-6, 1)
        // has fields 1017 to 1022, and 2^-1016 brings them to 1 to 6: three bits above the 52 of
        // the mantissa, hence 55. The result is still a normal number, so no mantissa bit is lost.
        scaled = to_double(Real(hi) * exp2(Real(-unscale)));
    } else {
        hi = mpfr_get_flt(e.get(), MPFR_RNDZ);
        // The float case works the same way: exponent fields 121 to 126 less 120 give 1 to 6, and
        // 23 + 3 bits make the field of 26.
        scaled = to_float(Real(double(hi)) * exp2(Real(-unscale)));
    }
    // The remainder is below one unit in the last place of hi, so the ratio is below 2^-52 for
    // double and 2^-23 for float. Times 2^61 or 2^29 it stays below 2^9 or 2^6, which is where the
    // 9 and 6 correction bits come from.
    Real t = (e - Real(double(hi))) / Real(double(hi)) * exp2(Real(shift));
    mpfr_floor(t.get(), t.get());
    // The floor has already made t an integer, so the rounding mode given here has no effect.
    const auto correction = U(mpfr_get_ui(t.get(), MPFR_RNDN));
    U pattern;
    if constexpr (sizeof(T) == 8)
        pattern = double_bits(scaled);
    else
        pattern = float_bits(scaled);
    // Both halves are checked before they are joined: an oversized pattern would run into the
    // correction, and an oversized correction would lose its top bits in the shift. Stopping the
    // generator keeps such a row out of the table.
    if (pattern >> field != 0 || correction >> correction_bits != 0) std::abort();  // the row must fit its word
    return pattern | correction << field;
}

// Four independent tables, one per block: a packed and a plain one for double, then the same pair
// for float. The packed rows carry erf(x0) beyond the working precision, while the plain rows hold
// only rounded values. Row counts and spacings are part of each layout, so a change here changes
// what a row index means.
void erf_tables(Output& out) {
    // Double, high accuracy: x0 = j/128, A = erf(x0) packed, B = 2^32 e^(-x0^2); rows 0 to 3 hold x0 = 0.
    {
        std::ostringstream s;
        std::vector<std::uint64_t> a;
        for (int j = 0; j < 768; ++j) {
            // The first rows are pinned to 0 because the packing needs hi >= 2^-6. At j = 1,
            // erf(1/128) is about 0.0088, whose scaled exponent field would be 0, a subnormal. At
            // j = 4, erf(1/32) is about 0.035 and fits.
            const Real x0 = j < 4 ? Real(0) : Real(j) / Real(128);
            // Pinned rows get a zero word directly, because packed_erf would divide by hi = 0.
            // Their second entry is still 2^32, as the Gaussian of 0 is 1.
            a.push_back(j < 4 ? 0 : packed_erf<double, std::uint64_t>(x0, 1016, 55, 61, 9));
            const double b = to_double(gaussian(x0) * exp2(Real(32)));
            // The word is printed as a double only by its bit pattern; as a number it means
            // nothing. Bits 52 to 54 are 1 to 6 in packed rows and 0 in pinned ones, so the
            // exponent field can't be all ones and no entry reads as infinity or NaN.
            s << "{f64(" << hex(bits_to_double(a.back())) << "), f64(" << hex(b) << ")},\n";
        }
        out.emit("kernels/special/tables/erf_128_packed.inc",
                 "Row j, x0 = j/128 (0 in rows 0 to 3): {erf(x0) as a pair: bits 0-54 the pattern of hi 2^-1016, hi "
                 "erf(x0) rounded toward zero, bits 55-63 floor((erf(x0) - hi) / hi 2^61); 2^32 e^(-x0^2) rounded to "
                 "nearest}.",
                 s.str());
    }
    // Double, low accuracy and enhanced performance: erf(j/128) and its derivative, each rounded to nearest.
    {
        std::ostringstream s;
        // Here j = 0 needs no special treatment: the row is simply {0, 2/sqrt(pi)}, since nothing
        // is divided or packed. The last node is 767/128, just below 6.
        for (int j = 0; j < 768; ++j) {
            const Real x0 = Real(j) / Real(128);
            s << "{f64(" << hex(to_double(erf(x0))) << "), f64(" << hex(to_double(two_over_root_pi() * gaussian(x0)))
              << ")},\n";
        }
        out.emit("kernels/special/tables/erf_128.inc",
                 "Row j: {erf(j/128), (2/sqrt(pi)) e^(-(j/128)^2)}, each rounded to nearest.", s.str());
    }
    // Float, high accuracy: x0 = j/256, A = erf(x0) packed, B = 64 e^(-x0^2); rows 0 to 3 hold x0 = 0.
    {
        std::ostringstream s;
        for (int j = 0; j < 1008; ++j) {
            const Real x0 = j < 4 ? Real(0) : Real(j) / Real(256);
            // At this spacing the pinning ends exactly where packing becomes possible: erf(3/256)
            // is about 0.0132, below 2^-6 = 0.015625, while erf(4/256) is about 0.0176 and takes
            // the lowest allowed exponent field, 1.
            const std::uint32_t a = j < 4 ? 0 : packed_erf<float, std::uint32_t>(x0, 120, 26, 29, 6);
            const float b = to_float(gaussian(x0) * Real(64));
            // Two rows share a line, with the break after odd j. The row count is even, so the
            // text ends with a line break.
            s << "{f32(" << hex(bits_to_float(a)) << "), f32(" << hex(b) << ")}," << (j % 2 ? "\n" : " ");
        }
        out.emit("kernels/special/tables/erf_256_packed_f.inc",
                 "Row j, x0 = j/256 (0 in rows 0 to 3): {erf(x0) as a pair: bits 0-25 the pattern of hi 2^-120, hi "
                 "erf(x0) rounded toward zero, bits 26-31 floor((erf(x0) - hi) / hi 2^29); 64 e^(-x0^2) rounded to "
                 "nearest}.",
                 s.str());
    }
    // Float, low accuracy and enhanced performance: erf(j/128) and its derivative, each rounded to nearest.
    {
        std::ostringstream s;
        // The rounded pairs are kept beside the text so that the checks after the loop can look at
        // single rows by index.
        std::vector<std::pair<float, float>> rows;
        for (int j = 0; j < 504; ++j) {
            const Real x0 = Real(j) / Real(128);
            rows.emplace_back(to_float(erf(x0)), to_float(two_over_root_pi() * gaussian(x0)));
            s << "{f32(" << hex(rows.back().first) << "), f32(" << hex(rows.back().second) << ")},"
              << (j % 2 ? "\n" : " ");
        }
        // The expected patterns pin known points: row 0 is {0, 2/sqrt(pi)}, and row 128 is x0 = 1
        // with erf(1) = 0.8427008 and slope 0.4151075. They catch a wrong spacing, a wrong
        // rounding or a swapped column.
        out.expect(hex(rows[0].first) == "0x00000000" && hex(rows[0].second) == "0x3F906EBB", "float erf row 0");
        out.expect(hex(rows[128].first) == "0x3F57BB3D" && hex(rows[128].second) == "0x3ED488F8", "float erf row 128");
        // These rows mark where erf saturates in float: at 501/128 it still rounds to 1 - 2^-24,
        // and from 502/128 on it rounds to 1, while the derivative remains nonzero.
        out.expect(hex(rows[501].first) == "0x3F7FFFFF" && hex(rows[502].first) == "0x3F800000" &&
                       hex(rows[503].first) == "0x3F800000" && hex(rows[503].second) == "0x346E1D72",
                   "float erf rows 501 to 503");
        out.emit("kernels/special/tables/erf_128_f.inc",
                 "Row j: {erf(j/128), (2/sqrt(pi)) e^(-(j/128)^2)}, each rounded to nearest float.", s.str());
    }
}

// Each block builds one table and shares nothing with the others but the output. The double table
// carries erfc with extra bits and needs 2^(j/128) scaling to stay in range; the two float tables
// instead hold polynomials for erfc with its decay factored out.
void erfc_tables(Output& out) {
    // Double: x0 = j/128, S0 = 2^128 erfc(x0) rounded toward zero, F = 2^128 (2/sqrt(pi)) e^(-x0^2) rounded to
    // nearest, k = 2^61 (2^128 erfc(x0) - S0) / F rounded to nearest; W = k in bits 55-63 over F's pattern
    // less S0's exponent field. The last row is zero: the clamp's node, where only -inf and NaN arrive.
    {
        std::ostringstream s;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> rows;
        // The scale keeps the far rows normal. At x0 = 3486/128, about 27.23, erfc is near
        // 1.6e-324, below the least subnormal double; times 2^128 it is near 5e-286 and keeps all
        // 53 bits.
        const Real scale = exp2(Real(128));
        for (int j = 0; j < 3488; ++j) {
            if (j == 3487) {
                rows.emplace_back(0, 0);
            } else {
                const Real x0 = Real(j) / Real(128);
                const Real e = scale * erfc(x0);
                // Truncation leaves a remainder e - s0 >= 0, so k fits an unsigned field.
                const double s0 = mpfr_get_d(e.get(), MPFR_RNDZ);
                const double f = to_double(scale * two_over_root_pi() * gaussian(x0));
                // The remainder is measured in units of F 2^-61. It is below 2^-52 S0, and F / S0
                // is at least 2/sqrt(pi) for x0 >= 0, so k stays below 512 / 1.128, about 454,
                // inside nine bits.
                Real k = (e - Real(s0)) / Real(f) * exp2(Real(61));
                mpfr_rint(k.get(), k.get(), MPFR_RNDN);
                const auto kk = std::uint64_t(mpfr_get_ui(k.get(), MPFR_RNDN));
                // Subtracting the exponent field of S0 leaves F's mantissa with a small exponent
                // difference above it. In row 0, F is 0x47F20DD750429B6D and S0 is
                // 0x47F0000000000000, which gives 0x00020DD750429B6D. Adding the field of S0 back
                // restores F exactly.
                const std::uint64_t field = double_bits(f) - (double_bits(s0) & 0x7FF0000000000000);
                // The difference may use bits 52 to 54 only. If F had the smaller exponent the
                // unsigned subtraction would wrap and set high bits, so the same test catches that
                // case too.
                if (kk > 511 || field >> 55 != 0) std::abort();  // the row must fit its word
                rows.emplace_back(double_bits(s0), kk << 55 | field);
            }
            s << "{f64(" << hex(bits_to_double(rows.back().first)) << "), f64("
              << hex(bits_to_double(rows.back().second)) << ")},\n";
        }
        // Row 0 is exact: S0 = 2^128 and k = 0. Row 1 exercises every field: its second word
        // splits into k = 226, an exponent difference of 1 and the mantissa of F.
        out.expect(rows[0].first == 0x47F0000000000000 && rows[0].second == 0x00020DD750429B6D, "erfc row 0");
        out.expect(rows[1].first == 0x47EFB7C9030853B2 && rows[1].second == 0x71120D8F1975C85D, "erfc row 1");
        out.emit("kernels/special/tables/erfc_128_scaled.inc",
                 "Row j, x0 = j/128: {S0 = 2^128 erfc(x0) rounded toward zero; W: bits 55-63 k = 2^61 (2^128 "
                 "erfc(x0) - S0) / F rounded to nearest, bits 0-54 the pattern of F = 2^128 (2/sqrt(pi)) e^(-x0^2) "
                 "rounded to nearest, less S0's exponent field}; row 3487 zero.",
                 s.str());
    }
    // 2^(j/128), rounded to nearest.
    {
        std::ostringstream s;
        // One full octave in steps of 1/128: entry 0 is exactly 1 and the last is 2^(127/128), so
        // all entries lie in [1, 2). Four go on a line.
        for (int j = 0; j < 128; ++j)
            s << "f64(" << hex(to_double(exp2(Real(j) / Real(128)))) << ")," << (j % 4 == 3 ? "\n" : " ");
        out.emit("kernels/special/tables/exp2_128.inc", "T[j] = 2^(j/128) rounded to nearest.", s.str());
    }
    // Float, high accuracy: degree-6 polynomials in z = |x| - c of erfc(|x|) e^(x^2), relative minimax on the
    // segments [0, 0.25) and the quarters of each binade from 0.25 on (the last one up to 10.0541954, where
    // erfc rounds to 0). Rows 0 and 9 are as quoted.
    {
        // These are left ends of segments, not midpoints: row k covers centres[k] to centres[k +
        // 1], so z = |x| - c is never negative. There are 24 entries for 23 rows because the last
        // value only closes row 22. Row 9, for example, serves [1, 1.25).
        const double centres[24] = {0,    0.25, 0.3125, 0.375, 0.4375, 0.5, 0.625, 0.75, 0.875, 1, 1.25, 1.5,
                                    1.75, 2,    2.5,    3,     3.5,    4,   5,     6,    7,     8, 10,   10.0541954};
        const double quoted[2][7] = {
            {0.99999999955889074, -1.1283789930172006, 0.99998889771846433, -0.75198540420074267, 0.4968991641778856,
             -0.28207350807512149, 0.10736701048921128},
            {0.42758357614094039, -0.27321200884618263, 0.15437117989869964, -0.079217747167687355,
             0.037465331175270872, -0.016015642863413719, 0.0049660637322976172}};
        std::ostringstream s;
        for (int k = 0; k < 23; ++k) {
            const Real c = centres[k];
            std::vector<double> row;
            if (k == 0 || k == 9) {
                // The comparison k == 9 serves as the index, 0 for row 0 and 1 for row 9, and the
                // seven values are copied unchanged. A further quoted row would need both this
                // index and the condition above it extended.
                row.assign(quoted[k == 9], quoted[k == 9] + 7);
            } else {
                const auto f = [&](const Real& z) { return scaled_erfc(c + z); };
                // The fit runs in z from 0 to the segment's width, with the function shifted by c
                // to match. Coefficients come back from the constant term upward, the order in
                // which the row stores them.
                for (const Real& a : fit(f, Real(0), Real(centres[k + 1]) - c, 6, true, 4)) row.push_back(to_double(a));
            }
            // The segment's left end is stored as the eighth entry, so a row carries all that is
            // needed to form z and evaluate the polynomial.
            row.push_back(centres[k]);
            s << "{";
            for (std::size_t i = 0; i < row.size(); ++i) s << (i ? ", " : "") << "f64(" << hex(row[i]) << ")";
            s << "},\n";
        }
        out.emit("kernels/special/tables/erfc_segments_f.inc",
                 "Row k: {a0 ... a6, c}: a relative minimax polynomial in z = |x| - c of erfc(|x|) e^(x^2) on the "
                 "k-th segment (rows 0 and 9 as quoted).",
                 s.str());
    }
    // Float, low accuracy: cubics in a = |x| of erfc(a) e^(a^2). Row 0 is the Taylor cubic at 0; row k >= 1
    // a relative minimax fit on [2^E (1 + m/16), 2^E (1 + (m + 1)/16)), k - 1 = 16 (E + 6) + m, row 149 on
    // the part [10, 10.0541954] that is reached. Rows 1, 100, 148 and 149 are as quoted.
    {
        std::ostringstream s;
        const Real rp = sqrt(pi());
        // Each entry is a row number with its coefficients. A row listed here bypasses the fit,
        // whatever the fit would have given.
        const std::vector<std::pair<int, std::vector<double>>> quoted = {
            {1, {0.99999996760245113, -1.1283711014034654, 0.9992458812535514, -0.72079376223925884}},
            {100, {0.89919343467830226, -0.72428878747024739, 0.30568928845502674, -0.053068313522790282}},
            {148, {0.22569915719662878, -0.034287680868763604, 0.0023267404449806369, -5.9355403089991693e-05}},
            {149, {0.2196924877116222, -0.032468309737283783, 0.0021430482996551941, -5.3173227560831067e-05}}};
        for (int k = 0; k < 150; ++k) {
            // An empty row is the signal that nothing was quoted for k. Row 0 is handled before
            // that test, and only rows still empty are fitted.
            std::vector<double> row;
            for (const auto& [at, values] : quoted)
                if (at == k) row = values;
            if (k == 0) {
                // The series of erfc(a) e^(a^2) at 0 begins 1 - 2a/sqrt(pi) + a^2 - 4a^3/(3
                // sqrt(pi)). Row 0 serves a below 2^-6, where the first dropped term, of order
                // a^4, is at most about 3e-8.
                row = {1.0, to_double(-Real(2) / rp), 1.0, to_double(-Real(4) / (Real(3) * rp))};
            } else if (row.empty()) {
                // This inverts the row numbering. For k = 99, k - 1 = 98 gives e = 6 - 6 = 0 and m
                // = 2, so the segment is [1.125, 1.1875). Row 1 starts at 2^-6, where row 0 stops.
                const int e = (k - 1) / 16 - 6, m = (k - 1) % 16;
                const Real lo = exp2(Real(e)) * (Real(1) + Real(m) / Real(16));
                const Real hi = exp2(Real(e)) * (Real(1) + Real(m + 1) / Real(16));
                // The cubic is fitted in a itself, not in an offset from the segment, so the row
                // needs no centre and has just four entries.
                for (const Real& a : fit(scaled_erfc, lo, hi, 3, true, 3)) row.push_back(to_double(a));
            }
            s << "{f64(" << hex(row[0]) << "), f64(" << hex(row[1]) << "), f64(" << hex(row[2]) << "), f64("
              << hex(row[3]) << ")},\n";
        }
        out.emit("kernels/special/tables/erfc_cubics_f.inc",
                 "Row k: {c0, c1, c2, c3} of a cubic in a = |x| close to erfc(a) e^(a^2): row 0 the Taylor cubic "
                 "at 0, row k >= 1 a relative minimax fit on the k-th sixteenth of a binade from 2^-6 (rows 1, 100, "
                 "148 and 149 as quoted).",
                 s.str());
    }
}

// The upper tail of the normal distribution, Q(x) = 1 - Phi(x) = erfc(x/sqrt 2)/2, and its density.
Real upper_tail(const Real& x) {
    // Going through erfc avoids 1 - Phi(x), which would cancel for large x. Q(0) is exactly 1/2,
    // and the value keeps full relative precision across the whole range of the nodes.
    return erfc(x / sqrt(Real(2))) / Real(2);
}
Real density(const Real& x) {
    return exp(-(x * x) / Real(2)) / sqrt(Real(2) * pi());
}

// The shift drops the mantissa and the mask drops the sign, so 1.0 gives 1023. The value is used
// only in differences between two numbers, where the bias cancels.
int biased_exponent(double x) {
    return int(double_bits(x) >> 52 & 0x7FF);
}
// The same for float, with 23 mantissa bits and an 8-bit field: 1.0f gives 127.
int biased_exponent(float x) {
    return int(float_bits(x) >> 23 & 0xFF);
}

// Q and phi at the nodes j/128, j = 0 to 4927, computed once: every grid of these tables is a subset.
struct TailNodes {
    // Both vectors are indexed by j for x = j/128 and always have equal length.
    std::vector<Real> q, phi;
    TailNodes() {
        // The last node is 4927/128, about 38.49. A grid that reached further would index past the
        // vectors, so this bound has to grow together with the row counts in cdfnorm_tables.
        for (int j = 0; j < 4928; ++j) {
            q.push_back(upper_tail(Real(j) / Real(128)));
            phi.push_back(density(Real(j) / Real(128)));
        }
    }
};

// Q(x0) scaled, as A truncated with a correction K in units of F 2^-shift: the word holds K, then the
// exponent of F above A's plus one, then F's mantissa.
template <class T, class U>
std::pair<U, U> packed_tail(const Real& tail, const Real& dens, int scale, int shift) {
    constexpr int mantissa = sizeof(T) == 8 ? 52 : 23;
    // The tail and the density get the same scale, so their ratio and the difference of their
    // exponents are unaffected. For double, Q near x = 38.48 is about 3e-324 and would be
    // hopelessly subnormal; times 2^128 it is a normal number.
    const Real q = tail * exp2(Real(scale));
    T a, f;
    if constexpr (sizeof(T) == 8) {
        // A is truncated so that q - A, and with it K, is never negative.
        a = mpfr_get_d(q.get(), MPFR_RNDZ);
        // F is rounded to nearest and plays two parts: it is the stored density, and it is the
        // unit in which K is counted. The reader of a row must therefore use this rounded F, not
        // the exact density, to rebuild the tail.
        f = to_double(dens * exp2(Real(scale)));
    } else {
        a = mpfr_get_flt(q.get(), MPFR_RNDZ);
        f = to_float(dens * exp2(Real(scale)));
    }
    // The remainder is divided by the rounded F, times 2^-shift, so A + K F 2^-shift reproduces
    // the scaled tail to within half a unit of K. The quotient is rounded to an integer on the
    // next line.
    Real k = (q - Real(double(a))) / (Real(double(f)) * exp2(Real(-shift)));
    mpfr_rint(k.get(), k.get(), MPFR_RNDN);
    const auto kk = U(mpfr_get_ui(k.get(), MPFR_RNDN));
    // The plus one keeps the field from going negative near x = 0, where the density is smaller
    // than the tail's power of two. In row 0, A = 2^127 and F is about 1.596 x 2^126, so e = -1 +
    // 1 = 0. Further out phi / Q grows roughly like x, and e with it.
    const int e = biased_exponent(f) - biased_exponent(a) + 1;
    // e is tested while it is still a signed int, since the later conversion to U would hide a
    // negative value. K has what the mantissa and the three exponent bits leave: 64 - 52 - 3 = 9
    // bits for double, 32 - 23 - 3 = 6 for float.
    if (e < 0 || e > 7 || kk >> (sizeof(T) * 8 - mantissa - 3) != 0) std::abort();  // the row must fit its word
    U fbits;
    // Only the mantissa of F is stored. Its exponent follows from A's exponent plus e minus one,
    // which is how three bits replace the full exponent field.
    if constexpr (sizeof(T) == 8)
        fbits = double_bits(f) & 0x000FFFFFFFFFFFFF;
    else
        fbits = float_bits(f) & 0x007FFFFF;
    U abits;
    if constexpr (sizeof(T) == 8)
        abits = double_bits(a);
    else
        abits = float_bits(a);
    // The three fields don't overlap, so OR joins them. Row 1 of the double table shows it:
    // 0x1A998812237CDF10 splits into K = 53, e = 1 and the mantissa 0x98812237CDF10.
    return {abits, U(kk << (mantissa + 3) | U(e) << mantissa | fbits)};
}

// Rows travel as bit patterns and become doubles only for printing, so packed words and ordinary
// values go through the same path.
std::string double_rows(const std::vector<std::pair<std::uint64_t, std::uint64_t>>& rows) {
    std::ostringstream s;
    for (const auto& [a, b] : rows)
        s << "{f64(" << hex(bits_to_double(a)) << "), f64(" << hex(bits_to_double(b)) << ")},\n";
    return s.str();
}
std::string float_rows(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& rows) {
    std::ostringstream s;
    for (std::size_t j = 0; j < rows.size(); ++j)
        s << "{f32(" << hex(bits_to_float(rows[j].first)) << "), f32(" << hex(bits_to_float(rows[j].second)) << ")},"
          << (j % 2 ? "\n" : " ");
    // An odd number of rows leaves the last line open after a space; this closes it. The 455-row
    // table at spacing 1/32 is such a case.
    if (rows.size() % 2) s << "\n";
    return s.str();
}

// Every block but the last two takes its values from one TailNodes, so no node is evaluated twice.
// The polynomial rows and the split powers of two don't lie on that grid and are computed on their
// own.
void cdfnorm_tables(Output& out) {
    // The scales differ because the ranges do. In float the last computed node is 906/64, about
    // 14.16, where Q is near 1e-45, less than the least subnormal; 2^48 lifts it to about 1e-31, a
    // normal float.
    const Real s128 = exp2(Real(128)), s48 = exp2(Real(48));
    const TailNodes nodes;
    // This maps row j of a grid with `per` nodes per unit to the shared index: stride 1 for 128, 2
    // for 64, 4 for 32. It relies on `per` dividing 128; otherwise the integer division would pick
    // wrong nodes without notice.
    const auto node = [&](int j, int per) { return std::size_t(j * (128 / per)); };
    // Double, high accuracy: x0 = j/128, packed; the last row A = 2^-1022 and a zero word.
    {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> rows;
        for (int j = 0; j < 4927; ++j)
            rows.push_back(packed_tail<double, std::uint64_t>(nodes.q[node(j, 128)], nodes.phi[node(j, 128)], 128, 61));
        // The closing row isn't computed: 0x0010000000000000 is the pattern of 2^-1022, the
        // smallest normal double. It brings the table to 4928 rows.
        rows.emplace_back(0x0010000000000000, 0);
        // Row 0 covers the exact tail 2^127 with K = 0 and e = 0, row 1 a row in which all three
        // fields are nonzero.
        out.expect(rows[0].first == 0x47E0000000000000 && rows[0].second == 0x0009884533D43651, "cdfnorm packed row 0");
        out.expect(rows[1].first == 0x47DFCCEF97A34A16 && rows[1].second == 0x1A998812237CDF10, "cdfnorm packed row 1");
        out.emit("kernels/special/tables/cdfnorm_128_packed.inc",
                 "Row j, x0 = j/128: {A = 2^128 Q(x0) rounded toward zero, Q(x) = 1 - Phi(x); W: bits 55-63 K = (2^128 "
                 "Q(x0) - A) / (2^-61 F) rounded to nearest, bits 52-54 the exponent of F less that of A plus one, "
                 "bits 0-51 the mantissa of F = 2^128 phi(x0) rounded to nearest}; the last row {2^-1022, 0}.",
                 double_rows(rows));
    }
    // Double, plain rows {2^128 Q(x0), 2^128 phi(x0)} rounded to nearest: x0 = j/128 and x0 = j/64, the last zero.
    for (const int per : {128, 64}) {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> rows;
        // n counts the closing row. Both grids end at nearly the same place, 4927/128 and 2464/64
        // = 38.5, so halving the density of nodes almost halves the rows.
        const int n = per == 128 ? 4928 : 2465;
        // The condition j + 1 < n leaves room for the closing row, which is appended after the
        // loop.
        for (int j = 0; j + 1 < n; ++j)
            rows.emplace_back(double_bits(to_double(s128 * nodes.q[node(j, per)])),
                              double_bits(to_double(s128 * nodes.phi[node(j, per)])));
        rows.emplace_back(0, 0);
        // The first value equals the one in the packed table's row 1, as rounding down and
        // rounding to nearest agree there. The second is the full density, whose mantissa is the
        // low 52 bits of the packed word.
        if (per == 128)
            out.expect(rows[1].first == 0x47DFCCEF97A34A16 && rows[1].second == 0x47D98812237CDF10, "cdfnorm row 1");
        else
            out.expect(rows[1].first == 0x47DF99DFFB865909 && rows[1].second == 0x47D98778F4DB97D3,
                       "cdfnorm 1/64 row 1");
        out.emit("kernels/special/tables/cdfnorm_" + std::to_string(per) + ".inc",
                 "Row j, x0 = j/" + std::to_string(per) +
                     ": {2^128 Q(x0), 2^128 phi(x0)}, Q(x) = 1 - Phi(x), each rounded to nearest; the last row zero.",
                 double_rows(rows));
    }
    // Float, high accuracy: x0 = j/64, packed at 2^64; the last row A = 2^-126 and a zero word.
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> rows;
        // The 907 computed rows end at 906/64; with the closing row, 2^-126 or the smallest normal
        // float, the table has 908. The shift of 29 is the float counterpart of 61: six bits
        // beyond the 23 of the mantissa.
        for (int j = 0; j < 907; ++j)
            rows.push_back(packed_tail<float, std::uint32_t>(nodes.q[node(j, 64)], nodes.phi[node(j, 64)], 64, 29));
        rows.emplace_back(0x00800000, 0);
        out.expect(rows[0].first == 0x5F000000 && rows[0].second == 0x004C422A, "float cdfnorm packed row 0");
        out.expect(rows[1].first == 0x5EFCCEFF && rows[1].second == 0x8CCC3BC8, "float cdfnorm packed row 1");
        out.emit("kernels/special/tables/cdfnorm_64_packed_f.inc",
                 "Row j, x0 = j/64: {A = 2^64 Q(x0) rounded toward zero, Q(x) = 1 - Phi(x); W: bits 26-31 K = (2^64 "
                 "Q(x0) - A) / (2^-29 F) rounded to nearest, bits 23-25 the exponent of F less that of A plus one, "
                 "bits 0-22 the mantissa of F = 2^64 phi(x0) rounded to nearest}; the last row {2^-126, 0}.",
                 float_rows(rows));
    }
    // Float, plain rows {2^48 Q(x0), 2^48 phi(x0)} rounded to nearest: x0 = j/64 and x0 = j/32. The last row
    // is the clamp's node. At x0 = j/32 only the handler's arguments (x <= -14.1701851) and positive x from
    // 14.171875 on reach it, and it is zero. At x0 = j/64 negative x between -14.1640625 and the handler's
    // bound reach it too, with d < 0: its row {0, 2^-100} gives them V = -d 2^-100 (1 + z), positive and below
    // 2^-106, so that Phi = V 2^-48 is +0 to nearest but the least subnormal rounding up, while d = 0 (+inf
    // and the node itself) keeps V = 0 and Phi = 1 exactly.
    for (const int per : {64, 32}) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> rows;
        // 907 and 454 computed rows both end at the same point, 906/64 = 453/32 = 14.15625, before
        // the closing row.
        const int n = per == 64 ? 908 : 455;
        for (int j = 0; j + 1 < n; ++j)
            rows.emplace_back(float_bits(to_float(s48 * nodes.q[node(j, per)])),
                              float_bits(to_float(s48 * nodes.phi[node(j, per)])));
        // 0x0D800000 has the exponent field 27, and 27 - 127 = -100, so it is the pattern of
        // 2^-100. Setting it to zero in the 1/64 table would lose the sign of the rounding for the
        // arguments described above.
        rows.emplace_back(0, per == 64 ? 0x0D800000 : 0);
        if (per == 64)
            out.expect(rows[0].first == 0x57000000 && rows[0].second == 0x56CC422A && rows[1].first == 0x56FCCF00 &&
                           rows[1].second == 0x56CC3BC8,
                       "float cdfnorm rows 0 and 1");
        else
            out.expect(rows[0].first == 0x57000000 && rows[0].second == 0x56CC422A && rows[453].first == 0x0C9C14C9 &&
                           rows[453].second == 0x0E8AC715,
                       "float cdfnorm 1/32 rows 0 and 453");
        out.emit("kernels/special/tables/cdfnorm_" + std::to_string(per) + "_f.inc",
                 "Row j, x0 = j/" + std::to_string(per) +
                     ": {2^48 Q(x0), 2^48 phi(x0)}, Q(x) = 1 - Phi(x), each rounded to nearest float; the last row " +
                     (per == 64 ? std::string("{0, 2^-100}.") : std::string("zero.")),
                 float_rows(rows));
    }
    // The scalar procedure: row k serves 2^(k/4) - 1 <= a < 2^((k+1)/4) - 1 with a degree-15 polynomial in
    // z = a - c_k of Q(a) (rows 0 to 5) or Q(a) e^(a^2/2) (rows 6 to 21), levelled on Chebyshev extrema;
    // entry 0 is -c_k, the coefficients of z^0 to z^5 are pairs (nearest double, rest rounded).
    {
        // These are expansion points and need not lie inside their segment. Row 3 serves 0.682 <=
        // a < 1 about c = 1.25, so z runs from about -0.568 to -0.25 and never reaches 0. All of
        // them are exact doubles, so -c_k is stored without rounding.
        const double centres[22] = {0.125, 0.3125, 0.625, 1.25, 1.5, 1.5, 2.5, 3,  3,  5,  6,
                                    6,     10,     12,    12,   12,  20,  24,  24, 24, 40, 48};
        std::ostringstream s;
        std::vector<std::vector<double>> rows;
        for (int k = 0; k < 22; ++k) {
            const Real c = centres[k];
            // The bounds are uniform in log2(1 + a): row 0 starts at a = 0 and row 21 ends at
            // 2^5.5 - 1, about 44.25. Segments therefore widen with a, from 0.19 in row 0 to about
            // 7.2 in row 21.
            const Real lo = exp2(Real(k) / Real(4)) - Real(1), hi = exp2(Real(k + 1) / Real(4)) - Real(1);
            const auto f = [&](const Real& z) {
                const Real a = c + z;
                // From row 6 on, a is at least 2^1.5 - 1, about 1.83, and the factor e^(a^2/2)
                // takes out the decay of the tail. What remains varies slowly enough for one
                // degree-15 polynomial per row; the first rows can fit Q directly.
                return k < 6 ? upper_tail(a) : upper_tail(a) * exp(a * a / Real(2));
            };
            const std::vector<Real> p = fit(f, lo - c, hi - c, 15, true, 0);
            std::vector<double> row = {to_double(-c)};
            for (int i = 0; i < 16; ++i) {
                // h is the nearest double, and the rest p - h is formed in Real before it is
                // rounded, so the pair carries about twice the precision of a double. Only the
                // first six coefficients are split.
                const double h = to_double(p[std::size_t(i)]);
                row.push_back(h);
                // The low part goes right behind its high part. A row thus has 1 + 6 x 2 + 10 = 23
                // entries: c0 at 1 and 2, c1 at 3 and 4, and z^6 at 13.
                if (i < 6) row.push_back(to_double(p[std::size_t(i)] - Real(h)));
            }
            rows.push_back(row);
            s << "{";
            for (std::size_t i = 0; i < row.size(); ++i)
                s << (i ? "," : "") << (i % 4 == 0 && i ? "\n " : i ? " " : "") << "f64(" << hex(row[i]) << ")";
            s << "},\n";
        }
        // Comparing the hex texts makes the check exact to the bit. Entries 1 and 2 are the pair
        // for Q(0.125), entry 3 is the slope there, -phi(0.125), and row 6 starts with Q(2.5)
        // e^(3.125).
        out.expect(hex(rows[0][1]) == hex(0.4502617751698871) && hex(rows[0][2]) == hex(2.7414491960092207e-17) &&
                       hex(rows[0][3]) == hex(-0.39583768694474947) && hex(rows[6][1]) == hex(0.1413313313805753),
                   "cdfnorm polynomial rows 0 and 6");
        out.emit("kernels/special/tables/cdfnorm_rows.inc",
                 "Row k: {-c_k, then the coefficients of z^0 to z^5 as pairs (hi, lo) and of z^6 to z^15}: a degree-15 "
                 "polynomial in z = |x| - c_k, levelled on Chebyshev extrema over 2^(k/4) - 1 <= |x| < 2^((k+1)/4) - "
                 "1, of Q(|x|) = 1 - Phi(|x|) in rows 0 to 5 and of Q(|x|) e^(x^2/2) in rows 6 to 21.",
                 s.str());
    }
    // 2^(j/64) as hi, truncated to 26 significant bits, and lo = 2^(j/64) - hi rounded to nearest.
    {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> rows;
        for (int j = 0; j < 64; ++j) {
            const Real e = exp2(Real(j) / Real(64));
            // Clearing 27 of the 53 significant bits leaves 26, so the product of two such numbers
            // is exact in a double. Truncating first and then masking keeps h at or below the true
            // power, so lo is never negative.
            const double h =
                bits_to_double(double_bits(mpfr_get_d(e.get(), MPFR_RNDZ)) & ~((std::uint64_t{1} << 27) - 1));
            // lo is taken from the unrounded power less h, not from the difference of two doubles.
            // It stays below 2^-25; in row 1 it is about 2.41e-8. Row 0 is {1, 0}.
            rows.emplace_back(double_bits(h), double_bits(to_double(e - Real(h))));
        }
        out.expect(hex(bits_to_double(rows[1].first)) == hex(1.0108892619609833) &&
                       hex(bits_to_double(rows[1].second)) == hex(2.4090717183653223e-08),
                   "2^(1/64) split row");
        out.emit("kernels/special/tables/exp2_64_split.inc",
                 "Row j: {2^(j/64) truncated to 26 significant bits (hi), 2^(j/64) - hi rounded to nearest}.",
                 double_rows(rows));
    }
}

// R(w) = erfcinv(w)/(1 - w) = erfinv(1 - w)/(1 - w), for 0 < w < 1: the function that the inverse
// kernels fit. The inverse by Newton's method on erfc at 160 bits, from the double solution.
Real inverse_ratio(const Real& w) {
    // Works in two stages: a double iteration finds y with erfc(y) = w to nearly double precision,
    // then MPFR steps refine it. The residual of the second stage uses w itself, not wd, so the
    // rounding to double affects only the starting point.
    const double wd = to_double(w);
    // Near w = 1 the inverse is almost linear, (1 - w) sqrt(pi)/2. Below 1/2 the start is the
    // leading tail estimate sqrt(-ln w), which lies above the root: for w = 0.25 it gives 1.177,
    // one step takes it to about 0.631, and the next ones climb to 0.8134.
    double y = wd > 0.5 ? (1 - wd) * 0.886 : std::sqrt(-std::log(wd));
    for (int i = 0; i < 60; ++i) {
        // The derivative of erfc is -(2/sqrt(pi)) e^(-y^2), so Newton's correction is (erfc(y) -
        // w) (sqrt(pi)/2) e^(y^2), added rather than subtracted. The constant is sqrt(pi)/2.
        const double step = (std::erfc(y) - wd) * 0.886226925452758 * std::exp(y * y);
        y += step;
        // The tolerance is finer than the spacing of doubles, so it is met only when the step
        // practically vanishes. The limit of 60 passes ends the loop if y keeps moving in its last
        // bit.
        if (std::abs(step) <= 1e-17 * std::abs(y)) break;
    }
    mpfr_t Y, e, g, r;
    for (auto* v : {&Y, &e, &g, &r}) mpfr_init2(*v, 160);
    mpfr_set_d(Y, y, MPFR_RNDN);
    // Each step roughly doubles the number of correct bits, so from close to 50 the three passes
    // go beyond what 160 bits can hold. Fewer would leave the result short of the working
    // precision.
    for (int i = 0; i < 3; ++i) {
        mpfr_erfc(e, Y, MPFR_RNDN);
        mpfr_sub(e, e, w.get(), MPFR_RNDN);
        mpfr_sqr(g, Y, MPFR_RNDN);
        mpfr_exp(g, g, MPFR_RNDN);
        mpfr_mul(e, e, g, MPFR_RNDN);
        // g is reused: it held e^(y^2), which has already gone into e, and now takes sqrt(pi).
        // Moving this above the multiplication would lose the exponential.
        mpfr_const_pi(g, MPFR_RNDN);
        mpfr_sqrt(g, g, MPFR_RNDN);
        mpfr_mul(e, e, g, MPFR_RNDN);
        // Dividing by 2 turns the factor sqrt(pi) into sqrt(pi)/2 and is exact.
        mpfr_div_2ui(e, e, 1, MPFR_RNDN);
        mpfr_add(Y, Y, e, MPFR_RNDN);
    }
    Real out;
    // The result is rounded to the precision of Real here, before the MPFR variables are cleared.
    // Every mpfr_init2 above needs its mpfr_clear, and nothing between them returns early.
    mpfr_set(out.get(), Y, MPFR_RNDN);
    for (auto* v : {&Y, &e, &g, &r}) mpfr_clear(*v);
    // w must be below 1, or this divides by zero. The limit there is sqrt(pi)/2, which the
    // enhanced-performance table stores as a row of its own.
    return out / (Real(1) - w);
}

// The polynomial in s of R(centre + scale s) for |s| <= half, levelled on Chebyshev extrema, relative.
std::vector<Real> ratio_fit(const Real& centre, const Real& scale, const Real& half, int degree) {
    // Fitting in s instead of w keeps the coefficients of moderate size in every binade, even
    // where w is near 2^-53. In each table the segment that ends at w = 1 is a quoted row, so this
    // isn't called for it and inverse_ratio isn't asked for its value at 1.
    return fit([&](const Real& s) { return inverse_ratio(centre + scale * s); }, -half, half, degree, true, 0);
}

// Writes a row of any length as one brace-enclosed line, each value by its bit pattern, so no
// digits are lost on the way into the table.
std::string row_text(const std::vector<double>& row) {
    std::ostringstream s;
    s << "{";
    for (std::size_t i = 0; i < row.size(); ++i) s << (i ? ", " : "") << "f64(" << hex(row[i]) << ")";
    s << "},\n";
    return s.str();
}
// The float overload. The element type of the vector picks the f32 spelling, so a row must already
// be rounded to float when it gets here.
std::string row_text(const std::vector<float>& row) {
    std::ostringstream s;
    s << "{";
    for (std::size_t i = 0; i < row.size(); ++i) s << (i ? ", " : "") << "f32(" << hex(row[i]) << ")";
    s << "},\n";
    return s.str();
}

// All tables here fit the same R(w), differing in segment width, degree, coefficient order and the
// way the leading terms are split. The double rows cover 53 binades, w from 2^-53 up to 1, the
// float rows 24 binades from 2^-24.
void erfinv_tables(Output& out) {
    // Double, low and high accuracy: segment r = 4091 - (4 (E + 1023) + b) for w = 2^E (1 + b/4 + 1/8 + t),
    // |t| <= 1/8; polynomials in t of degree 11, and of degree 14 with the constant and linear terms split
    // at 26 bits. Row 0 of each as quoted.
    {
        const std::vector<double> la0 = {0.8871351803645123,     -0.014563386046519754,   0.05875579589031904,
                                         -0.004039394265801877,  0.008293601623110823,    -0.0010424290017610736,
                                         0.0014660194260780902,  -0.00026584536765322537, 0.00029054778489063756,
                                         -6.777580081609877e-05, 6.251631156832607e-05,   -1.7579552134666725e-05};
        // The layout puts the two small parts first and their 26-bit partners last. The sum of
        // entries 0 and 15, 0.8871351778507233 + 2.5137890581822675e-09, is the constant term
        // 0.8871351803645123 seen in the degree-11 row.
        const std::vector<double> ha0 = {2.5137890581822675e-09, 4.916799275721886e-11,   0.05875579589031858,
                                         -0.004039394265801299,  0.008293601623453061,    -0.00104242900202547,
                                         0.0014660193326892063,  -0.00026584531496444283, 0.00029055929841974586,
                                         -6.778096635098589e-05, 6.186283353845844e-05,   -1.7334120581320147e-05,
                                         1.3844056455575122e-05, -4.5205975460772585e-06, 3.2670847279364366e-06,
                                         0.8871351778507233,     -0.014563386095687747};
        std::ostringstream la, ha;
        std::vector<double> ha211;
        for (int r = 0; r < 212; ++r) {
            // The code is the exponent field of w followed by its top two mantissa bits. Row 0 has
            // code 4091, so E = 1022 - 1023 = -1 and b = 3, the segment [0.875, 1). Row 211 has
            // code 3880, so E = -53 and b = 0.
            const int code = 4091 - r, E = (code >> 2) - 1023, b = code & 3;
            const Real binade = exp2(Real(E));
            // The midpoint of the quarter: for row 0 it is 0.5 (1.125 + 0.75) = 0.9375. The
            // half-width 0.125 passed to the fits is in units of the binade.
            const Real centre = binade * (Real(1.125) + Real(b) / Real(4));
            if (r == 0) {
                la << row_text(la0);
                ha << row_text(ha0);
                continue;
            }
            const auto p11 = ratio_fit(centre, binade, Real(0.125), 11);
            std::vector<double> row;
            for (const Real& c : p11) row.push_back(to_double(c));
            la << row_text(row);
            // The degree-14 polynomial is a separate fit, not an extension of the degree-11 one,
            // since a fit of another degree changes all coefficients.
            const auto p14 = ratio_fit(centre, binade, Real(0.125), 14);
            const double c15 = rounded_to_bits(p14[0], 26), c16 = rounded_to_bits(p14[1], 26);
            // The small parts are what the 26-bit values leave of the unrounded coefficients, so
            // each pair together is more precise than one double. They go to the front of the row,
            // while c15 and c16 are appended last.
            row = {to_double(p14[0] - Real(c15)), to_double(p14[1] - Real(c16))};
            for (int k = 2; k <= 14; ++k) row.push_back(to_double(p14[std::size_t(k)]));
            row.push_back(c15);
            row.push_back(c16);
            if (r == 211) ha211 = row;
            ha << row_text(row);
        }
        // Entries 15 and 16 are the 26-bit parts. Their zero low digits show the short rounding at
        // work, and row 211 is the segment with the smallest w.
        out.expect(hex(ha211[15]) == "0x40176A2948000000" && hex(ha211[16]) == "0xBFB32A3AA0000000",
                   "erfinv high-accuracy row 211");
        out.emit("kernels/special/tables/erfinv_quarters_11.inc",
                 "Row r = 4091 - (4 (E + 1023) + b), w = 2^E (1 + b/4 + 1/8 + t): {c0 ... c11} of a polynomial in t, "
                 "|t| <= 1/8, of erfcinv(w)/(1 - w), levelled on Chebyshev extrema; row 0 as quoted.",
                 la.str());
        out.emit("kernels/special/tables/erfinv_quarters_14.inc",
                 "Row r as for the degree-11 rows: {c0, c1, c2 ... c14, c15, c16} of a degree-14 polynomial in t of "
                 "erfcinv(w)/(1 - w), levelled on Chebyshev extrema, with the constant term c15 + c0 and the linear "
                 "c16 + c1, c15 and c16 rounded to 26 bits; row 0 as quoted.",
                 ha.str());
    }
    // Double, enhanced performance: row r = 16 (E - 970) + M for w in [2^(E-1023) (1 + M/16), ...
    // + 2^(E-1023)/16), a cubic in d = w - c about the midpoint c, highest degree first; row 848 serves w = 1.
    {
        std::ostringstream s, reversed;
        // The rows are kept as rounded doubles because the second table is made from these very
        // numbers and not from a new fit.
        std::vector<std::vector<double>> rows;
        // Quoted rows are already in the table's order, highest degree first. The huge leading
        // values of row 0 are natural: its d is at most 2^-58, so d^3 needs a coefficient near
        // 1e46.
        const std::vector<std::pair<int, std::vector<double>>> quoted = {
            {0, {-1.8312137186349692e46, 3.1652257258618396e30, -734713380073534.5, 5.860996832724438}},
            {832, {-0.6006156295078334, 0.5165779016512837, -0.30083438020788966, 0.9490435994471584}},
            {847, {-0.007981717513428648, 0.232231817839884, -0.007252373696804739, 0.8862835760655767}}};
        for (int r = 0; r < 848; ++r) {
            std::vector<double> row;
            for (const auto& [at, values] : quoted)
                if (at == r) row = values;
            if (row.empty()) {
                // Row 0 gives E = -53 and M = 0; row 847 gives 52 + 970 - 1023 = -1 and M = 15,
                // the segment [0.96875, 1).
                const int E = r / 16 + 970 - 1023, M = r % 16;
                const Real binade = exp2(Real(E));
                const Real centre = binade * (Real(1) + Real(M) / Real(16) + Real(1) / Real(32));
                const auto p = ratio_fit(centre, binade, Real(1) / Real(32), 3);
                // The fit is in s = d / binade, so the coefficient of d^k is p[k] / binade^k. The
                // loop runs downward to put the highest degree first. In the lowest binade the
                // cubic term is multiplied by 2^159.
                for (int k = 3; k >= 0; --k) row.push_back(to_double(p[std::size_t(k)] / pow(binade, Real(k))));
            }
            rows.push_back(row);
            s << row_text(row);
        }
        // The same cubics for erfcinv(w)/(w - 1) = -R: rows in decreasing w, in y = d 2^-e, lowest degree first.
        for (int r = 847; r >= 0; --r) {
            // r / 16 - 53 is the same exponent as in the loop above, so multiplying by binade^k
            // exactly undoes the division made there.
            const Real binade = exp2(Real(r / 16 - 53));
            std::vector<double> row;
            for (int k = 0; k < 4; ++k)
                row.push_back(to_double(-Real(rows[std::size_t(r)][std::size_t(3 - k)]) * pow(binade, Real(k))));
            reversed << row_text(row);
        }
        out.emit("kernels/special/tables/erfcinv_sixteenths.inc",
                 "Row 847 - r for the row r of the erfinv cubics: {c0, c1, c2, c3} of -R in y = d 2^-e, w in [2^e, "
                 "2^(e+1)), lowest degree first: the same cubics, negated and rescaled exactly.",
                 reversed.str());
        // Added after the reversed table was built from the 848 fitted rows, so it appears in the
        // forward table only. With three zero coefficients the cubic returns the constant
        // sqrt(pi)/2 whatever d is.
        s << row_text(std::vector<double>{0.0, 0.0, 0.0, bits_to_double(0x3FEC5BF891B4EF6B)});
        out.emit("kernels/special/tables/erfinv_sixteenths.inc",
                 "Row r = 16 (E - 970) + M, w in [2^(E-1023) (1 + M/16), 2^(E-1023) (1 + (M+1)/16)): {A0, A1, A2, A3} "
                 "of a cubic in d = w - c about the midpoint c, highest degree first, of erfcinv(w)/(1 - w), levelled "
                 "on Chebyshev extrema; rows 0, 832 and 847 as quoted; row 848 sqrt(pi)/2 for w = 1.",
                 s.str());
    }
    // Float: row r = B - (E 2^k + M), w in [s (1 + M/2^k), s (1 + (M+1)/2^k)), s = 2^(E-127), polynomials in
    // d = (w - c)/s about the midpoint c: lines (k = 4), cubics and degree-5 polynomials (k = 3), the last
    // with the constant term C6 + C0 and the linear C7 + C1, C7 at 12 bits.
    {
        std::ostringstream ep, la, ha;
        // Two coefficients per quoted row, already rounded to float, in the order constant then
        // slope.
        const std::vector<std::pair<int, std::vector<float>>> quoted_ep = {{0, {0.886311948f, -0.00362704508f}},
                                                                           {15, {0.949106634f, -0.150480509f}},
                                                                           {16, {0.956403196f, -0.0815284923f}},
                                                                           {383, {3.82864356f, -0.122733742f}}};
        for (int r = 0; r < 384; ++r) {
            std::vector<float> row;
            for (const auto& [at, values] : quoted_ep)
                if (at == r) row = values;
            if (row.empty()) {
                // With four mantissa bits in the code, row 0 has 2031 = 16 x 126 + 15, so E = -1
                // and M = 15, the segment [0.96875, 1). Row 383 has 1648 = 16 x 103, so E = -24
                // and M = 0.
                const int code = 2031 - r, E = (code >> 4) - 127, M = code & 15;
                const Real binade = exp2(Real(E));
                const Real centre = binade * (Real(1) + (Real(M) + Real(0.5)) / Real(16));
                for (const Real& c : ratio_fit(centre, binade, Real(1) / Real(32), 1)) row.push_back(to_float(c));
            }
            ep << row_text(row);
        }
        for (int r = 0; r < 192; ++r) {
            // Three mantissa bits here: row 0 has 1015 = 8 x 126 + 7, the segment [0.9375, 1), and
            // row 191 has 824 = 8 x 103, the start of the lowest binade.
            const int code = 1015 - r, E = (code >> 3) - 127, M = code & 7;
            const Real binade = exp2(Real(E));
            const Real centre = binade * (Real(1) + (Real(M) + Real(0.5)) / Real(8));
            // One vector serves both tables: it is filled and written as the cubic, then assigned
            // anew as the degree-5 row. The cubic has to be written before that.
            std::vector<float> row;
            if (r == 0)
                row = {0.886453629f, -0.00725821685f, 0.058222048f, -0.00200254866f};
            else if (r == 191)
                row = {3.82483602f, -0.11920058f, 0.0544385351f, -0.033703573f};
            else
                for (const Real& c : ratio_fit(centre, binade, Real(1) / Real(16), 3)) row.push_back(to_float(c));
            la << row_text(row);
            if (r == 0) {
                row = {-5.51076607e-09f, 1.14865895e-06f,  0.0581905656f, -0.00199967995f,
                       0.00805986859f,   -0.000511604885f, 0.886453629f,  -0.0072593689f};
            } else if (r == 191) {
                row = {-8.42255403e-08f, 9.47524256e-07f, 0.0543464459f, -0.0336015783f,
                       0.0235751159f,    -0.0176523477f,  3.82483625f,   -0.11920166f};
            } else {
                const auto p = ratio_fit(centre, binade, Real(1) / Real(16), 5);
                // C7 is cut to 12 bits and C6 keeps all 24 of a float. Both remainders are formed
                // in Real, so C6 + C0 and C7 + C1 hold more than a float can.
                const float c6 = to_float(p[0]), c7 = float(rounded_to_bits(p[1], 12));
                row = {to_float(p[0] - Real(double(c6))), to_float(p[1] - Real(double(c7)))};
                for (int k = 2; k <= 5; ++k) row.push_back(to_float(p[std::size_t(k)]));
                row.push_back(c6);
                row.push_back(c7);
            }
            ha << row_text(row);
        }
        out.emit("kernels/special/tables/erfinv_lines_f.inc",
                 "Row r = 2031 - (16 E + M): {R0, R1} of a line in d = (w - c)/2^(E-127) about the midpoint of the "
                 "sixteenth of a binade, of erfcinv(w)/(1 - w), levelled on Chebyshev extrema; rows 0, 15, 16 and 383 "
                 "as quoted.",
                 ep.str());
        out.emit("kernels/special/tables/erfinv_cubics_f.inc",
                 "Row r = 1015 - (8 E + M): {C0 ... C3} of a cubic in d = (w - c)/2^(E-127) about the midpoint of the "
                 "eighth of a binade, of erfcinv(w)/(1 - w), levelled on Chebyshev extrema; rows 0 and 191 as quoted.",
                 la.str());
        out.emit("kernels/special/tables/erfinv_quintics_f.inc",
                 "Row r as for the cubics: {C0, C1, C2 ... C5, C6, C7} of a degree-5 polynomial in d, levelled on "
                 "Chebyshev extrema, with the constant term C6 + C0 (C6 rounded to nearest) and the linear C7 + C1 (C7 "
                 "rounded to 12 bits); rows 0 and 191 as quoted.",
                 ha.str());
    }
}

// erfcinv(e^-L) for L >= 16, by Newton's method on log erfc(y) + L at 160 bits, from the asymptotic
// y^2 = L - ln(y sqrt(pi)).
Real erfcinv_of_exp(const Real& L) {
    // The argument is L = -ln w and not w, because the tail tables go up to L = 1024 and e^-1024
    // is far below the range of double. MPFR's exponent range has room for erfc at that depth.
    const double l = to_double(L);
    double y = std::sqrt(l);
    // A fixed-point iteration on the asymptotic relation. Each pass shrinks the error by a factor
    // of about 2y^2, at least 28 for L >= 16, so eight passes are ample. For L = 16 the first
    // takes y from 4 to about 3.747.
    for (int i = 0; i < 8; ++i) y = std::sqrt(l - std::log(y * 1.7724538509055159));
    mpfr_t Y, e, g, c;
    for (auto* v : {&Y, &e, &g, &c}) mpfr_init2(*v, 160);
    mpfr_set_d(Y, y, MPFR_RNDN);
    mpfr_const_pi(c, MPFR_RNDN);
    mpfr_sqrt(c, c, MPFR_RNDN);
    mpfr_div_2ui(c, c, 1, MPFR_RNDN);  // sqrt(pi)/2
    // The start is good to only about three digits at L = 16, as the asymptotic form leaves out a
    // factor near 1 - 1/(2y^2). Five doublings of the correct bits bring it to about the 160 of
    // the variables.
    for (int i = 0; i < 5; ++i) {
        // y += (log erfc(y) + L) erfc(y) e^(y^2) sqrt(pi)/2
        mpfr_erfc(e, Y, MPFR_RNDN);
        mpfr_log(g, e, MPFR_RNDN);
        mpfr_add(g, g, L.get(), MPFR_RNDN);
        // erfc(y) in e is needed a second time here, before the next line overwrites e with y^2.
        // Changing the order of these two would multiply by the wrong quantity.
        mpfr_mul(g, g, e, MPFR_RNDN);
        mpfr_sqr(e, Y, MPFR_RNDN);
        mpfr_exp(e, e, MPFR_RNDN);
        mpfr_mul(g, g, e, MPFR_RNDN);
        mpfr_mul(g, g, c, MPFR_RNDN);
        mpfr_add(Y, Y, g, MPFR_RNDN);
    }
    Real out;
    mpfr_set(out.get(), Y, MPFR_RNDN);
    for (auto* v : {&Y, &e, &g, &c}) mpfr_clear(*v);
    return out;
}

// The first table serves a logarithm by reciprocals, the other two hold the far tail in s =
// 1/sqrt(L). Only the tail loop uses erfcinv_of_exp, with s in [1/32, 1/4], so its L runs from 16
// to 1024 and stays within that function's range.
void tail_tables(Output& out) {
    // _RT: r_j = round(2^19 / (256 + j + 0.5)) 2^-11; L_hi = -ln r_j truncated to 21 bits, L_lo the rest.
    // The first word packs the high words of r_j and L_hi.
    {
        std::ostringstream s;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> rows;
        for (int j = 0; j < 256; ++j) {
            // r_j approximates the reciprocal of 1 + (j + 0.5)/256, the midpoint of cell j, to a
            // multiple of 2^-11. For j = 0, 524288 / 256.5 is about 2044.008, which gives
            // 2044/2048 = 0.998046875.
            Real q = exp2(Real(19)) / (Real(256) + Real(j) + Real(0.5));
            mpfr_rint(q.get(), q.get(), MPFR_RNDN);
            const double r = to_double(q * exp2(Real(-11)));
            // The logarithm is taken of the rounded r, not of the exact reciprocal, so the table
            // is consistent with the r that is stored beside it. r is below 1 in every row, so L
            // is positive.
            const Real L = -log(Real(r));
            mpfr_t t;
            // 21 significant bits are the implicit one plus 20 stored ones, just what the high
            // word of a double holds. That is why L_hi can be packed into half a word.
            mpfr_init2(t, 21);
            mpfr_set(t, L.get(), MPFR_RNDZ);
            const double lhi = mpfr_get_d(t, MPFR_RNDN);
            mpfr_clear(t);
            // What truncation left over, taken from the unrounded L, so L_hi + L_lo gives -ln r_j
            // to well beyond double precision.
            const double llo = to_double(L - Real(lhi));
            if ((double_bits(r) | double_bits(lhi)) & 0xFFFFFFFF) std::abort();  // low words must be zero
            // The upper half is that of r_j, the lower half that of L_hi. In row 0 they are
            // 0x3FEFF000 and 0x3F600401; a zero low word completes each of them to a double.
            rows.emplace_back((double_bits(r) & 0xFFFFFFFF00000000) | double_bits(lhi) >> 32, double_bits(llo));
        }
        out.expect(
            rows[0].first == 0x3FEFF0003F600401 && hex(bits_to_double(rows[0].second)) == hex(6.245253888266704e-10),
            "reciprocal row 0");
        out.emit(
            "kernels/special/tables/log_reciprocals.inc",
            "Row j: {the high words of r_j = round(2^19 / (256 + j + 1/2)) 2^-11 and of L_hi = -ln r_j truncated to "
            "21 bits, packed; L_lo = -ln r_j - L_hi rounded to nearest}.",
            double_rows(rows));
    }
    // Rows k = 4 to 31 for s in [k/128, (k+1)/128): V(s) = -s erfcinv(e^(-1/s^2)) (times -sqrt 2 for the normal
    // quantile) as a degree-12 polynomial in d = s - k/128, levelled on Chebyshev extrema; {c0, c1, c2 ... c12,
    // c13, c14, 0} with the constant term c13 + c0 (c13 at 16 bits) and the linear c14 + c1 (c14 at 17 bits).
    for (const bool normal : {false, true}) {
        std::ostringstream s;
        for (int k = 0; k < 4; ++k) s << row_text(std::vector<double>(16, 0.0));  // s below 4/128 never occurs
        // Only the fitted rows are stored here, so index 0 is k = 4 and index 27 is k = 31. The
        // four zero rows go to the text alone.
        std::vector<std::vector<double>> rows;
        for (int k = 4; k < 32; ++k) {
            // The polynomial is expanded about the left end of the segment, so d runs from 0 to
            // 1/128 and the constant term is the value at s = k/128.
            const Real lo = Real(k) / Real(128);
            const auto f = [&](const Real& d) {
                const Real sv = lo + d;
                // Multiplying by s flattens the function: erfcinv grows like 1/s, so s
                // erfcinv(e^(-1/s^2)) tends to 1. At s = 1/32 the inverse is about 31.94 and the
                // product about 0.998, the size seen in the check on c13.
                const Real v = -sv * erfcinv_of_exp(Real(1) / (sv * sv));
                // v is already negative, so the factor -sqrt(2) makes the normal variant positive,
                // whereas the erfc variant stays negative.
                return normal ? -sqrt(Real(2)) * v : v;
            };
            const std::vector<Real> p = fit(f, Real(0), Real(1) / Real(128), 12, true, 0);
            const double c13 = rounded_to_bits(p[0], 16), c14 = rounded_to_bits(p[1], 17);
            // Two small parts, eleven coefficients from d^2 to d^12, two short leading parts and a
            // zero make 16 entries, the same width as the zero rows above.
            std::vector<double> row = {to_double(p[0] - Real(c13)), to_double(p[1] - Real(c14))};
            for (int i = 2; i <= 12; ++i) row.push_back(to_double(p[std::size_t(i)]));
            row.push_back(c13);
            row.push_back(c14);
            row.push_back(0.0);
            rows.push_back(row);
            s << row_text(row);
        }
        // The checks look at the short leading parts of the first and last fitted rows. The normal
        // values are about -sqrt(2) times the erfc ones: 1.4114 against -0.9980.
        if (!normal)
            out.expect(hex(rows[0][13]) == hex(-0.9980316162109375) && hex(rows[0][14]) == hex(0.11069869995117188) &&
                           hex(rows[27][13]) == hex(-0.940765380859375) && hex(rows[27][14]) == hex(0.3716583251953125),
                       "erfc tail rows 4 and 31");
        else
            out.expect(hex(rows[0][13]) == hex(1.41143798828125) && hex(rows[27][13]) == hex(1.3304443359375) &&
                           hex(rows[27][14]) == hex(-0.525604248046875),
                       "normal tail rows 4 and 31");
        out.emit(
            normal ? "kernels/special/tables/tail_normal.inc" : "kernels/special/tables/tail_erfc.inc",
            std::string("Row k, s in [k/128, (k+1)/128), zero for k = 0 to 3: {c0, c1, c2 ... c12, c13, c14, 0} of a "
                        "degree-12 polynomial in d = s - k/128 of ") +
                (normal ? "sqrt 2 s erfcinv(e^(-1/s^2))" : "-s erfcinv(e^(-1/s^2))") +
                ", levelled on Chebyshev extrema, with the constant term c13 + c0 (c13 at 16 bits) and the linear "
                "c14 + c1 (c14 at 17 bits).",
            s.str());
    }
}

// The normal quantile's F(w) = Phi^-1(w/2)/(w - 1) = sqrt 2 R(w): the fits of R scaled before rounding and
// splitting, in the layouts of the erfcinv rows (decreasing w, the offset in units of the binade).
void cdfnorminv_tables(Output& out) {
    // Every fitted coefficient is multiplied by this in Real and then rounded once. Scaling the
    // finished erfinv tables instead would round twice.
    const Real root2 = sqrt(Real(2));
    // Returns the quoted values for row r, or an empty vector if there are none. The loops below
    // take emptiness as the order to compute the row.
    const auto quoted = [](const std::vector<std::pair<int, std::vector<double>>>& rows, int r) {
        for (const auto& [at, values] : rows)
            if (at == r) return values;
        return std::vector<double>{};
    };
    // Double: quarters with degree 14 (split at 26 bits) and 11, sixteenths with cubics.
    {
        const std::vector<std::pair<int, std::vector<double>>> q14 = {
            {0,
             {-1.3823915760862766e-08, 1.375448334377981e-10, 0.08309324341611389, -0.0057125661544683085,
              0.01172892389680684, -0.0014742172324754702, 0.00207326442299023, -0.00037596204991606214,
              0.000410912900498816, -9.585676188431864e-05, 8.748725819691709e-05, -2.451414841791355e-05,
              1.9578452397733137e-05, -6.393090359692991e-06, 4.620355531669722e-06, 1.254598617553711,
              -0.02059573819860816}}};
        const std::vector<std::pair<int, std::vector<double>>> q11 = {
            {0,
             {1.2545986037297951, -0.020595738061063327, 0.08309324341611454, -0.0057125661544691255,
              0.011728923896322841, -0.0014742172321015573, 0.0020732645550620562, -0.00037596212442925306,
              0.00041089661790980026, -9.584945671482438e-05, 8.841141568946873e-05, -2.4861241049290576e-05}},
            {211,
             {8.27834389625991, -0.1058724316465187, 0.04639586157060509, -0.027306839224330737, 0.018123126534696683,
              -0.01284470311903563, 0.009489467279775192, -0.007214242610769807, 0.0055986070280152084,
              -0.004415666431923119, 0.0036401095533547916, -0.002954318087795162}}};
        const std::vector<std::pair<int, std::vector<double>>> q3 = {
            {0, {1.2533942533804652, -0.005128202620709582, 0.08210634660093051, -0.0014109816448152064}},
            {847, {8.288701209864653, -0.11535679373475227, 0.05517472081670363, -0.035439266167731215}}};
        std::ostringstream ha, la, ep;
        for (int r = 0; r < 212; ++r) {
            // The same row numbering as in erfinv_tables, so row r of both families covers the
            // same segment of w.
            const int code = 4091 - r, E = (code >> 2) - 1023, b = code & 3;
            const Real binade = exp2(Real(E));
            const Real centre = binade * (Real(1.125) + Real(b) / Real(4));
            std::vector<double> row = quoted(q11, r);
            if (row.empty())
                for (const Real& c : ratio_fit(centre, binade, Real(0.125), 11)) row.push_back(to_double(root2 * c));
            la << row_text(row);
            row = quoted(q14, r);
            if (row.empty()) {
                std::vector<Real> p = ratio_fit(centre, binade, Real(0.125), 14);
                // The scaling has to come before the split: multiplying an already shortened
                // 26-bit part by sqrt(2) would give a number that needs many more bits.
                for (Real& c : p) c = root2 * c;
                const double c0 = rounded_to_bits(p[0], 26), c1 = rounded_to_bits(p[1], 26);
                row = {to_double(p[0] - Real(c0)), to_double(p[1] - Real(c1))};
                for (int k = 2; k <= 14; ++k) row.push_back(to_double(p[std::size_t(k)]));
                row.push_back(c0);
                row.push_back(c1);
            }
            ha << row_text(row);
        }
        for (int j = 0; j < 848; ++j) {
            std::vector<double> row = quoted(q3, j);
            if (row.empty()) {
                // Rows run in decreasing w: k counts binades down from [1/2, 1) and m counts
                // sixteenths down from 15. For j = 0 the centre is 0.5 (1 + 31/32) = 0.984375.
                // Unlike the erfinv sixteenths, coefficients stay in t and go from the lowest
                // degree up.
                const int k = j / 16, m = 15 - j % 16;
                const Real binade = exp2(Real(-(k + 1)));
                const Real centre = binade * (Real(1) + Real(2 * m + 1) / Real(32));
                for (const Real& c : ratio_fit(centre, binade, Real(1) / Real(32), 3))
                    row.push_back(to_double(root2 * c));
            }
            ep << row_text(row);
        }
        // The wording common to the three double tables, each of which adds its own degree and
        // quoted rows around it.
        const std::string rule =
            " of F(w) = Phi^-1(w/2)/(w - 1) = sqrt 2 erfcinv(w)/(1 - w), in t = (w - c) 2^(k+1) about the "
            "midpoint c of the segment, rows in decreasing w, levelled on Chebyshev extrema and scaled "
            "before rounding";
        out.emit("kernels/special/tables/cdfnorminv_quarters_14.inc",
                 "Row j: {c0lo, c1lo, c2 ... c14, c0hi, c1hi} of a degree-14 polynomial" + rule +
                     ", c0hi and c1hi with 26 bits; row 0 as quoted.",
                 ha.str());
        out.emit("kernels/special/tables/cdfnorminv_quarters_11.inc",
                 "Row j: {c0 ... c11} of a degree-11 polynomial" + rule + "; rows 0 and 211 as quoted.", la.str());
        out.emit("kernels/special/tables/cdfnorminv_sixteenths.inc",
                 "Row j: {c0 ... c3} of a cubic" + rule + " (sixteenths of binades); rows 0 and 847 as quoted.",
                 ep.str());
    }
    // Float: eighths with degree 5 (c1hi at 12 bits) and cubics, sixteenths with lines.
    {
        const std::vector<std::pair<int, std::vector<double>>> q5 = {
            {0,
             {4.48643611e-08, 6.76843172e-07, 0.082293883, -0.0028279745, 0.011398375, -0.000723518548, 1.25363469,
              -0.0102653503}},
            {191,
             {-1.5632456e-07, 3.83711358e-06, 0.0768574774, -0.0475198105, 0.0333402492, -0.0249641892, 5.40913534,
              -0.168579102}}};
        const std::vector<std::pair<int, std::vector<double>>> q3 = {
            {0, {1.25363469, -0.0102646686, 0.0823384076, -0.00283203158}},
            {7, {1.33567774, -0.201612934, 0.173359439, -0.0967145413}},
            {191, {5.40913534, -0.168575078, 0.0769877136, -0.04766405}}};
        const std::vector<std::pair<int, std::vector<double>>> q1 = {{0, {1.2534343, -0.00512941647}},
                                                                     {383, {5.41451931, -0.173571721}}};
        // Quoted values are written as decimals in double and rounded to float here. An empty
        // vector stays empty, so the test for a missing quoted row still works after the
        // conversion.
        const auto floats = [](const std::vector<double>& v) {
            std::vector<float> f;
            for (const double d : v) f.push_back(float(d));
            return f;
        };
        std::ostringstream ha, la, ep;
        for (int r = 0; r < 192; ++r) {
            // The numbering of the erfinv cubics: row 0 is [0.9375, 1) and row 191 starts at
            // 2^-24. The half-width is 1/16 of the binade for both fits in this loop.
            const int code = 1015 - r, E = (code >> 3) - 127, M = code & 7;
            const Real binade = exp2(Real(E));
            const Real centre = binade * (Real(1) + (Real(M) + Real(0.5)) / Real(8));
            std::vector<float> row = floats(quoted(q3, r));
            if (row.empty())
                for (const Real& c : ratio_fit(centre, binade, Real(1) / Real(16), 3))
                    row.push_back(to_float(root2 * c));
            la << row_text(row);
            row = floats(quoted(q5, r));
            if (row.empty()) {
                std::vector<Real> p = ratio_fit(centre, binade, Real(1) / Real(16), 5);
                for (Real& c : p) c = root2 * c;
                // As in the double case the split is applied to coefficients already scaled by
                // sqrt(2), here with a full float for the constant term and 12 bits for the linear
                // one.
                const float c0 = to_float(p[0]), c1 = float(rounded_to_bits(p[1], 12));
                row = {to_float(p[0] - Real(double(c0))), to_float(p[1] - Real(double(c1)))};
                for (int k = 2; k <= 5; ++k) row.push_back(to_float(p[std::size_t(k)]));
                row.push_back(c0);
                row.push_back(c1);
            }
            ha << row_text(row);
        }
        for (int r = 0; r < 384; ++r) {
            // Sixteenths again, numbered like the erfinv lines, from [0.96875, 1) in row 0 down to
            // the binade of 2^-24 in the last 16 rows.
            const int code = 2031 - r, E = (code >> 4) - 127, M = code & 15;
            const Real binade = exp2(Real(E));
            const Real centre = binade * (Real(1) + (Real(M) + Real(0.5)) / Real(16));
            std::vector<float> row = floats(quoted(q1, r));
            if (row.empty())
                for (const Real& c : ratio_fit(centre, binade, Real(1) / Real(32), 1))
                    row.push_back(to_float(root2 * c));
            ep << row_text(row);
        }
        const std::string rule =
            " of F(w) = sqrt 2 erfcinv(w)/(1 - w), in t = (w - c) 2^(k+1), rows in decreasing w, "
            "levelled on Chebyshev extrema and scaled before rounding";
        out.emit("kernels/special/tables/cdfnorminv_quintics_f.inc",
                 "Row j: {c0lo, c1lo, c2 ... c5, c0hi, c1hi} of a degree-5 polynomial" + rule +
                     ", c0hi to nearest and c1hi with 12 bits; rows 0 and 191 as quoted.",
                 ha.str());
        out.emit("kernels/special/tables/cdfnorminv_cubics_f.inc",
                 "Row j: {a0 ... a3} of a cubic" + rule + "; rows 0, 7 and 191 as quoted.", la.str());
        out.emit("kernels/special/tables/cdfnorminv_lines_f.inc",
                 "Row j: {c0, c1} of a line" + rule + " (sixteenths of binades); rows 0 and 383 as quoted.", ep.str());
    }
}

}  // namespace

// The single entry point outside the unnamed namespace. The six functions hand nothing to each
// other and share only `out`, so their order fixes just the order in which tables are checked and
// emitted.
void generate_special(Output& out) {
    cdfnorminv_tables(out);
    tail_tables(out);
    erfinv_tables(out);
    erf_tables(out);
    erfc_tables(out);
    cdfnorm_tables(out);
}

}  // namespace tablegen
