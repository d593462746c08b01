// Tables of the trigonometric functions: the windows of the bits of 1/pi that the large-argument reductions
// multiply by, and the rows of sine and cosine at multiples of a 256th of a turn (float) and of pi/256
// (double) that rebuild a result from a small remainder.
#include <gmp.h>

#include <array>
#include <cmath>
#include <sstream>

#include "tools/tablegen/tablegen.h"

namespace tablegen {

namespace {

// Enough for the 1,170 bits of 1/(2 pi) that the double windows reach, with room to spare.
constexpr mpfr_prec_t window_precision = 1600;

// floor(2^shift / (divisor pi)) modulo 2^bits: a window of the binary expansion of 1/pi.
void window(mpz_t out, long shift, int divisor, int bits) {
    mpfr_t p, q;
    mpfr_inits2(window_precision, p, q, nullptr);
    mpfr_const_pi(p, MPFR_RNDN);
    mpfr_mul_si(p, p, divisor, MPFR_RNDN);
    mpfr_ui_div(q, 1, p, MPFR_RNDN);
    mpfr_mul_2si(q, q, shift, MPFR_RNDN);
    mpfr_get_z(out, q, MPFR_RNDD);
    mpz_fdiv_r_2exp(out, out, mp_bitcnt_t(bits));
    mpfr_clears(p, q, nullptr);
}

std::uint64_t word(const mpz_t w, int index, int size) {
    mpz_t t;
    mpz_init(t);
    mpz_fdiv_q_2exp(t, w, mp_bitcnt_t(index * size));
    mpz_fdiv_r_2exp(t, t, mp_bitcnt_t(size));
    const std::uint64_t v = mpz_get_ui(t);  // 64 bits wide on the build host
    mpz_clear(t);
    return v;
}

std::string hex32(std::uint64_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", unsigned(v));
    return buf;
}
std::string hex64(std::uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%016llX", static_cast<unsigned long long>(v));
    return buf;
}

Real sin_of(const Real& x) {
    Real r;
    mpfr_sin(r.get(), x.get(), MPFR_RNDN);
    return r;
}
Real cos_of(const Real& x) {
    Real r;
    mpfr_cos(r.get(), x.get(), MPFR_RNDN);
    return r;
}

// Float windows: row e holds floor(2^(e-55) / pi) mod 2^96 as three words, most significant first.
void float_windows(Output& out) {
    std::ostringstream s;
    std::vector<std::array<std::uint64_t, 3>> rows;
    mpz_t w;
    mpz_init(w);
    for (int e = 0; e < 256; ++e) {
        window(w, e - 55, 1, 96);
        rows.push_back({word(w, 2, 32), word(w, 1, 32), word(w, 0, 32)});
        s << "{" << hex32(rows.back()[0]) << ", " << hex32(rows.back()[1]) << ", " << hex32(rows.back()[2]) << "},\n";
    }
    mpz_clear(w);
    const auto is = [&](int e, std::uint64_t a, std::uint64_t b, std::uint64_t c) {
        out.expect(rows[e][0] == a && rows[e][1] == b && rows[e][2] == c, "float window row " + std::to_string(e));
    };
    is(56, 0, 0, 0);
    is(57, 0, 0, 1);
    is(64, 0, 0, 0xA2);
    is(127, 0x51, 0x7CC1B727, 0x220A94FE);
    is(150, 0x28BE60DB, 0x9391054A, 0x7F09D5F4);
    is(200, 0x1529FC27, 0x57D1F534, 0xDDC0DB62);
    is(254, 0x4D377036, 0xD8A5664F, 0x10E4107F);
    is(255, 0x9A6EE06D, 0xB14ACC9E, 0x21C820FF);
    out.emit("kernels/trig/tables/pi_windows_96.inc",
             "Row e: floor(2^(e-55) / pi) mod 2^96, as three 32-bit words, most significant first.", s.str());
}

// Double windows: row e holds floor(2^192 frac(2^(e-1075) / (2 pi))) as three words.
void double_windows(Output& out) {
    std::ostringstream s;
    std::vector<std::array<std::uint64_t, 3>> rows;
    mpz_t w;
    mpz_init(w);
    for (int e = 0; e < 2048; ++e) {
        window(w, e - 1075 + 192, 2, 192);
        rows.push_back({word(w, 2, 64), word(w, 1, 64), word(w, 0, 64)});
        s << "{" << hex64(rows.back()[0]) << ", " << hex64(rows.back()[1]) << ", " << hex64(rows.back()[2]) << "},\n";
    }
    mpz_clear(w);
    const auto is = [&](int e, std::uint64_t a, std::uint64_t b, std::uint64_t c) {
        out.expect(rows[e][0] == a && rows[e][1] == b && rows[e][2] == c, "double window row " + std::to_string(e));
    };
    is(885, 0, 0, 0);
    is(886, 0, 0, 1);
    is(1023, 0x000000000000028B, 0xE60DB9391054A7F0, 0x9D5F47D4D377036D);
    is(1075, 0x28BE60DB9391054A, 0x7F09D5F47D4D3770, 0x36D8A5664F10E410);
    is(1076, 0x517CC1B727220A94, 0xFE13ABE8FA9A6EE0, 0x6DB14ACC9E21C820);
    is(2047, 0x9EEB1FAF97C5ECF4, 0x1CE7DE294A4BA9AF, 0xED7EC47E35742158);
    out.emit("kernels/trig/tables/pi_windows_192.inc",
             "Row e: floor(2^192 frac(2^(e-1075) / (2 pi))), as three 64-bit words, most significant first.", s.str());
}

// Float rows j = 0..255 of the angle 2 pi j / 256: {C_lo, S_hi, S_lo, C_hi}. S_hi is S rounded to nearest,
// S_lo the rest rounded; C_hi is sign(C) 2^k with k the integer nearest log2|C| (0 where |C| = sqrt(2)/2,
// halfway on the log scale), C_lo the rest rounded.
void float_rows(Output& out) {
    std::ostringstream s;
    std::vector<std::array<float, 4>> rows;
    for (int j = 0; j < 256; ++j) {
        const Real a = Real(2) * pi() * Real(j) / Real(256);
        Real S = sin_of(a), C = cos_of(a);
        if (j % 128 == 0) S = Real(0);
        if (j % 128 == 64) C = Real(0);
        float c_hi = 0;
        if (j % 128 != 64) {
            int k;
            if (j % 64 == 32) {
                k = 0;  // log2|C| = -1/2: the tie goes up
            } else {
                Real l;
                mpfr_log2(l.get(), abs(C).get(), MPFR_RNDN);
                k = int(std::floor(to_double(l) + 0.5));
            }
            c_hi = std::ldexp(C < Real(0) ? -1.0f : 1.0f, k);
        }
        const float s_hi = to_float(S);
        const float s_lo = to_float(S - Real(double(s_hi)));
        const float c_lo = to_float(C - Real(double(c_hi)));
        rows.push_back({c_lo, s_hi, s_lo, c_hi});
        s << "{f32(" << hex(c_lo) << "), f32(" << hex(s_hi) << "), f32(" << hex(s_lo) << "), f32(" << hex(c_hi)
          << ")},\n";
    }
    const auto is = [&](int j, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        const auto& r = rows[std::size_t(j)];
        out.expect(float_bits(r[0]) == a && float_bits(r[1]) == b && float_bits(r[2]) == c && float_bits(r[3]) == d,
                   "float sine-cosine row " + std::to_string(j));
    };
    is(0, 0, 0, 0, 0x3F800000);
    is(1, 0xB99DE7DF, 0x3CC90AB0, 0xB005C998, 0x3F800000);
    is(32, 0xBE95F61A, 0x3F3504F3, 0x324FE77A, 0x3F800000);
    is(33, 0x3E4216EB, 0x3F396842, 0xB2810007, 0x3F000000);
    is(64, 0, 0x3F800000, 0, 0);
    is(65, 0x3BDBD541, 0x3F7FEC43, 0x3084CD0D, 0xBD000000);
    is(128, 0, 0, 0, 0xBF800000);
    is(192, 0, 0xBF800000, 0, 0);
    is(255, 0xB99DE7DF, 0xBCC90AB0, 0x3005C998, 0x3F800000);
    out.emit("kernels/trig/tables/sincos_256.inc",
             "Row j, angle 2 pi j/256: {C_lo, S_hi, S_lo, C_hi}; S_hi = S to nearest, C_hi = sign(C) 2^round(log2|C|) "
             "(+-1 at |C| = sqrt(2)/2, 0 at C = 0), C_lo and S_lo the rests to nearest.",
             s.str());
}

// Double rows j = 0..511 of the angle pi j / 256: {C_lo, C_hi, S_hi, S_lo}. C_hi is the power of two nearest
// |C| in absolute difference, with the sign of C (0 where C = 0); C_lo = C - C_hi to nearest; S_hi = S to
// nearest; S_lo = S - S_hi truncated toward zero to 24 significant bits.
void double_rows(Output& out) {
    std::ostringstream s;
    std::vector<std::array<double, 4>> rows;
    for (int j = 0; j < 512; ++j) {
        const Real a = pi() * Real(j) / Real(256);
        Real S = sin_of(a), C = cos_of(a);
        if (j % 256 == 0) S = Real(0);
        if (j % 256 == 128) C = Real(0);
        double c_hi = 0;
        if (j % 256 != 128) {
            int k;
            std::frexp(to_double(abs(C)), &k);  // |C| in [2^(k-1), 2^k)
            const double low = std::ldexp(1.0, k - 1);
            const bool up = Real(1.5 * low) < abs(C);
            c_hi = (C < Real(0) ? -1.0 : 1.0) * (up ? 2 * low : low);
        }
        const double c_lo = to_double(C - Real(c_hi));
        const double s_hi = to_double(S);
        Real rest = S - Real(s_hi);
        mpfr_t t;
        mpfr_init2(t, 24);
        mpfr_set(t, rest.get(), MPFR_RNDZ);
        const double s_lo = mpfr_get_d(t, MPFR_RNDN);
        mpfr_clear(t);
        rows.push_back({c_lo + 0.0, c_hi + 0.0, s_hi + 0.0, s_lo + 0.0});
        s << "{f64(" << hex(rows.back()[0]) << "), f64(" << hex(rows.back()[1]) << "), f64(" << hex(rows.back()[2])
          << "), f64(" << hex(rows.back()[3]) << ")},\n";
    }
    const auto is = [&](int j, std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
        const auto& r = rows[std::size_t(j)];
        out.expect(double_bits(r[0]) == a && double_bits(r[1]) == b && double_bits(r[2]) == c && double_bits(r[3]) == d,
                   "double sine-cosine row " + std::to_string(j));
    };
    is(0, 0, 0x3FF0000000000000, 0, 0);
    is(1, 0xBF13BD2C8DA49511, 0x3FF0000000000000, 0x3F8921D1FCDEC784, 0x3C29878EA0000000);
    is(127, 0xBF6B78B80C84E1EE, 0x3F90000000000000, 0x3FEFFF62169B92DB, 0x3C85DDA3C0000000);
    is(128, 0, 0, 0x3FF0000000000000, 0);
    is(256, 0, 0xBFF0000000000000, 0, 0);
    is(511, 0xBF13BD2C8DA49511, 0x3FF0000000000000, 0xBF8921D1FCDEC784, 0xBC29878EA0000000);
    out.expect(rows[59][1] == 0.5 && rows[64][1] == 0.5 && rows[97][1] == 0.25 && rows[98][1] == 0.25,
               "double rows of C_hi below the geometric midpoint");
    out.emit("kernels/trig/tables/sincos_512.inc",
             "Row j, angle pi j/256: {C_lo, C_hi, S_hi, S_lo}; C_hi = the power of two nearest |C| with its sign "
             "(0 at C = 0), C_lo = C - C_hi to nearest, S_hi = S to nearest, S_lo = S - S_hi cut to 24 bits.",
             s.str());
}

// The scalar routines' rows j = 0..63 of the angle pi j/32: {F0, F1, F2, F3}; F3 the power of two nearest
// cos in absolute difference with its sign (-0 where cos is 0), F0 = cos - F3 to nearest, F1 = sin to
// nearest, F2 = sin - F1 to nearest at 24 bits. The zero rows are set by hand, with their signed zeros.
void scalar_rows(Output& out) {
    std::ostringstream s;
    std::vector<std::array<double, 4>> rows;
    for (int j = 0; j < 64; ++j) {
        const Real a = pi() * Real(j) / Real(32);
        const Real S = sin_of(a), C = cos_of(a);
        std::array<double, 4> r{};
        if (j == 0) {
            r = {0.0, 0.0, 0.0, 1.0};
        } else if (j == 16) {
            r = {0.0, 1.0, 0.0, -0.0};
        } else if (j == 32) {
            r = {0.0, 0.0, 0.0, -1.0};
        } else if (j == 48) {
            r = {-0.0, -1.0, 0.0, -0.0};
        } else {
            int k;
            std::frexp(to_double(abs(C)), &k);
            const double low = std::ldexp(1.0, k - 1);
            const double c = (C < Real(0) ? -1.0 : 1.0) * (Real(1.5 * low) < abs(C) ? 2 * low : low);
            const double sin_hi = to_double(S);
            const Real rest = S - Real(sin_hi);
            mpfr_t t;
            mpfr_init2(t, 24);
            mpfr_set(t, rest.get(), MPFR_RNDN);
            r = {to_double(C - Real(c)), sin_hi, mpfr_get_d(t, MPFR_RNDN), c};
            mpfr_clear(t);
        }
        rows.push_back(r);
        s << "{f64(" << hex(r[0]) << "), f64(" << hex(r[1]) << "), f64(" << hex(r[2]) << "), f64(" << hex(r[3])
          << ")},\n";
    }
    const double lows[15] = {-1.6345824060817233e-18, -7.991079223603255e-18,  -1.8927978564718132e-17,
                             -1.0050773010930708e-17, 6.516678171793318e-18,   4.709410873377549e-17,
                             1.042090159346246e-17,   -4.833646783938113e-17,  -3.256590550158814e-17,
                             1.4073856703154585e-18,  -1.9843248949424382e-17, 1.7645047904427988e-17,
                             4.055386956300452e-17,   1.8546939469906805e-17,  -4.248691455392459e-17};
    for (int j = 1; j < 16; ++j)
        out.expect(rows[std::size_t(j)][2] == lows[j - 1], "scalar row low part " + std::to_string(j));
    out.expect(rows[1][0] == -0.004815273327803114 && rows[1][1] == 0.0980171403295606 && rows[1][3] == 1.0,
               "scalar row 1");
    out.expect(rows[8][0] == 0.20710678118654752 && rows[8][1] == 0.7071067811865476 && rows[8][3] == 0.5,
               "scalar row 8");
    out.expect(rows[15][0] == -0.026982859670439396 && rows[15][1] == 0.9951847266721969 && rows[15][3] == 0.125,
               "scalar row 15");
    out.expect(rows[17][3] == -0.125 && rows[25][3] == -1.0 && rows[49][3] == 0.125 && rows[45][3] == -0.25,
               "scalar rows' powers of two");
    out.emit("kernels/trig/tables/sincos_64.inc",
             "Row j, angle pi j/32: {cos - F3, sin to nearest, sin - F1 to nearest at 24 bits, F3 = the power of two "
             "nearest cos with its sign}; rows 0, 16, 32, 48 set by hand.",
             s.str());
}

// Chunks k = 1..49 of 4/pi: (floor(2^(25k-1) 4/pi) mod 2^25) 2^(201-25k); chunk 0 is zero.
void four_over_pi_chunks(Output& out) {
    std::ostringstream s;
    std::vector<double> chunks{0.0};
    s << "f64(" << hex(0.0) << "),\n";
    mpz_t w;
    mpz_init(w);
    for (int k = 1; k < 50; ++k) {
        // floor(2^(25k-1) 4/pi) = floor(2^(25k+1) / pi)
        window(w, 25 * k + 1, 1, 25);
        const double c = std::ldexp(double(mpz_get_ui(w)), 201 - 25 * k);
        chunks.push_back(c);
        s << "f64(" << hex(c) << "),\n";
    }
    mpz_clear(w);
    out.expect(double_bits(chunks[1]) == 0x4C745F3060000000 && double_bits(chunks[2]) == 0x4AEB939100000000 &&
                   double_bits(chunks[3]) == 0x494529FC20000000 && double_bits(chunks[49]) == 0x016AEAFC20000000,
               "chunks of 4/pi");
    out.emit("kernels/trig/tables/four_over_pi_chunks.inc",
             "T_k = (floor(2^(25k-1) 4/pi) mod 2^25) 2^(201-25k) for k = 0..49: 25 bits of 4/pi each, summing to "
             "2^200 4/pi.",
             s.str());
}

}  // namespace

void generate_trig(Output& out) {
    scalar_rows(out);
    four_over_pi_chunks(out);
    float_windows(out);
    double_windows(out);
    float_rows(out);
    double_rows(out);
}

}  // namespace tablegen
