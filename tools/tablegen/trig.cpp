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

}  // namespace

void generate_trig(Output& out) {
    float_windows(out);
    double_windows(out);
    float_rows(out);
    double_rows(out);
}

}  // namespace tablegen
