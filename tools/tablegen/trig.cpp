// Tables of the trigonometric functions: the windows of the bits of 1/pi that the large-argument reductions
// multiply by, and the rows of sine and cosine at multiples of a 256th of a turn (float) and of pi/256
// (double) that rebuild a result from a small remainder.
#include <gmp.h>

#include <array>
#include <cmath>
#include <functional>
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

Real tan_of(const Real& x) {
    Real r;
    mpfr_tan(r.get(), x.get(), MPFR_RNDN);
    return r;
}

// The polynomial of the given degree through f at degree + 1 Chebyshev nodes of [-h, h]: its coefficients, lowest
// first.
std::vector<Real> chebyshev_interpolation(const std::function<Real(const Real&)>& f, const Real& h, int degree) {
    const std::size_t n = std::size_t(degree) + 1;
    std::vector<std::vector<Real>> m(n, std::vector<Real>(n));
    std::vector<Real> v(n);
    for (std::size_t k = 0; k < n; ++k) {
        const Real x = h * cos_of(pi() * Real(int(2 * k + 1)) / Real(int(2 * n)));
        Real p = 1;
        for (std::size_t i = 0; i < n; ++i) {
            m[k][i] = p;
            p = p * x;
        }
        v[k] = f(x);
    }
    // Gaussian elimination with partial pivoting.
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t best = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (abs(m[best][c]) < abs(m[r][c])) best = r;
        std::swap(m[c], m[best]);
        std::swap(v[c], v[best]);
        for (std::size_t r = c + 1; r < n; ++r) {
            const Real q = m[r][c] / m[c][c];
            for (std::size_t i = c; i < n; ++i) m[r][i] = m[r][i] - q * m[c][i];
            v[r] = v[r] - q * v[c];
        }
    }
    std::vector<Real> x(n);
    for (std::size_t i = n; i-- > 0;) {
        Real sum = v[i];
        for (std::size_t k = i + 1; k < n; ++k) sum = sum - m[i][k] * x[k];
        x[i] = sum / m[i][i];
    }
    return x;
}

// The power of two p with 0.75 p <= v < 1.5 p, for v > 0.
double nearest_power_of_two(const Real& v) {
    int k;
    std::frexp(to_double(v), &k);  // v in [2^(k-1), 2^k)
    const double low = std::ldexp(1.0, k - 1);
    return Real(1.5 * low) < v ? 2 * low : low;
}

// The float tangent's rows j = 0..127 around a_j = j pi/128, |Y| <= pi/256: tan(a_j + Y) = f2/(f0 + f1 - Y) +
// (f3 + f4) + (f5 + f6) Y + f7 Y^2 + f8 Y^3 + f9 Y^4, with the pole 1/(d_j - Y), d_j = pi/2 - a_j, taken out in
// rows 32..95. f0, f1, f2, f3 and f5 by rule; the rest from the degree-4 interpolation of the regular part at
// Chebyshev nodes. Rows 0, 1, 31, 32, 64 and 96 are the given ones; rows 65 to 127 but 96 mirror rows 63 to 1.
void float_tangent_rows(Output& out) {
    std::ostringstream s;
    const Real h = pi() / Real(256);
    std::vector<std::array<std::uint32_t, 10>> rows;
    for (int j = 0; j < 128; ++j) {
        const Real a = pi() * Real(j) / Real(128);
        const Real d = pi() * Real(64 - j) / Real(128);
        const bool pole = j >= 32 && j <= 95;
        const auto g = [&](const Real& y) {
            return pole ? Real(1) / tan_of(d - y) - Real(1) / (d - y) : tan_of(a + y);
        };
        const auto dg = [&](const Real& y) {
            if (!pole) {
                const Real c = cos_of(a + y);
                return Real(1) / (c * c);
            }
            const Real sn = sin_of(d - y);
            return Real(1) / (sn * sn) - Real(1) / ((d - y) * (d - y));
        };
        std::array<float, 10> f{};
        if (j != 64) {
            const std::vector<Real> c = chebyshev_interpolation(g, h, 4);
            f[0] = to_float(d);
            f[1] = to_float(d - Real(double(f[0])));
            f[2] = pole ? 1.0f : 0.0f;
            f[3] = to_float(g(Real(0)));
            f[4] = to_float(c[0] - Real(double(f[3])));
            f[5] = float(nearest_power_of_two(dg(Real(0))));
            f[6] = to_float(c[1] - Real(double(f[5])));
            f[7] = to_float(c[2]);
            f[8] = to_float(c[3]);
            f[9] = to_float(c[4]);
        }
        std::array<std::uint32_t, 10> b{};
        for (int i = 0; i < 10; ++i) b[std::size_t(i)] = float_bits(f[std::size_t(i)] + 0.0f);
        rows.push_back(b);
    }
    const auto given = [&](int j, std::array<std::uint32_t, 10> b) {
        // The rule's fields must agree bit for bit; the fitted ones within the fit's tolerance.
        if (j != 64) {
            for (int i : {0, 1, 2, 3, 5})
                out.expect(rows[std::size_t(j)][std::size_t(i)] == b[std::size_t(i)],
                           "float tangent row " + std::to_string(j) + " field " + std::to_string(i));
            // Two fits good to 2.5e-10 on |Y| <= pi/256 differ in the coefficient of Y^k by about 5e-10 / h^k.
            const int power[10] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4};
            for (int i : {4, 6, 7, 8, 9}) {
                const double mine = bits_to_float(rows[std::size_t(j)][std::size_t(i)]);
                const double want = bits_to_float(b[std::size_t(i)]);
                const double tolerance = 1e-9 / std::pow(std::acos(-1.0) / 256, power[i]);
                out.expect(std::fabs(mine - want) <= tolerance,
                           "float tangent row " + std::to_string(j) + " fitted field " + std::to_string(i));
            }
        }
        rows[std::size_t(j)] = b;
    };
    given(0, {0x3FC90FDB, 0xB33BBD2E, 0, 0, 0, 0x3F800000, 0, 0, 0x3EAAACDD, 0});
    given(1, {0x3FC5EB9B, 0x32DE638C, 0, 0x3CC91A31, 0x2F8E8D1A, 0x3F800000, 0x3A1DFA00, 0x3CC9392D, 0x3EAB1889,
              0x3C885D3B});
    given(31, {0x3F4F5859, 0x32EE64E8, 0, 0x3F73BB75, 0x32FC908D, 0x40000000, 0xBDBF94B0, 0x3FE8550F, 0x40174F67,
               0x4036C608});
    given(32, {0x3F490FDB, 0xB2BBBD2E, 0x3F800000, 0xBE8BE60E, 0x320D8D84, 0x3F000000, 0xBDF817B1, 0xBD8345EB,
               0x3D1DFDAC, 0xBC52CF6F});
    given(64, {0, 0, 0x3F800000, 0, 0, 0x3E800000, 0x3DAAAAAB, 0, 0x3CB5E28B, 0});
    given(96, {0xBF490FDB, 0x32BBBD2E, 0, 0xBF800000, 0x2B410000, 0x40000000, 0xB3000000, 0xC0000000, 0x402AB7C8,
               0xC05561DB});
    // tan(pi - a_j - Y) = -tan(a_j + Y), and the pole part likewise: row 128 - j is row j with the fields of
    // even powers of Y (and the pole distance) negated, built from its twin so that tan stays odd bit for bit.
    // Row 96 is no twin of the pole row 32.
    for (int j = 1; j < 64; ++j) {
        if (j == 32) continue;
        auto& m = rows[std::size_t(128 - j)];
        m = rows[std::size_t(j)];
        for (int i : {0, 1, 3, 4, 7, 9}) m[std::size_t(i)] = float_bits(-bits_to_float(m[std::size_t(i)]) + 0.0f);
    }
    for (const auto& r : rows) {
        s << "{";
        for (int i = 0; i < 10; ++i) s << (i ? ", " : "") << "f32(" << hex(bits_to_float(r[std::size_t(i)])) << ")";
        s << "},\n";
    }
    out.emit("kernels/trig/tables/tan_128.inc",
             "Row j, a_j = j pi/128, d_j = pi/2 - a_j: {d_j hi, d_j lo, pole, g(0), c0 - g(0), p2, c1 - p2, c2, c3, "
             "c4}; g = tan(a_j + Y), less 1/(d_j - Y) in rows 32..95; c the degree-4 interpolation of g at Chebyshev "
             "nodes of |Y| <= pi/256; p2 the power of two nearest g'(0). Rows 0, 1, 31, 32, 64, 96 as given; row 128 - "
             "j (j = 1..63 "
             "but 32) is row j with d_j, g(0), c0 - g(0), c2 and c4 negated.",
             s.str());
}

// Taylor coefficients c_0..c_n of tan(a + t) at t = 0, from tan' = 1 + tan^2.
std::vector<Real> tan_series(const Real& a, int n) {
    std::vector<Real> c(std::size_t(n) + 1);
    c[0] = tan_of(a);
    for (int k = 0; k < n; ++k) {
        Real sum = k == 0 ? Real(1) : Real(0);
        for (int i = 0; i <= k; ++i) sum = sum + c[std::size_t(i)] * c[std::size_t(k - i)];
        c[std::size_t(k) + 1] = sum / Real(k + 1);
    }
    return c;
}

// Coefficients of -cot t + 1/t: those of tan t divided by 2^(2m) - 1 for t^(2m-1).
std::vector<Real> cot_pole_series(int n) {
    std::vector<Real> c = tan_series(Real(0), n);
    for (int k = 1; k <= n; k += 2) c[std::size_t(k)] = c[std::size_t(k)] / (exp2(Real(k + 1)) - Real(1));
    return c;
}

// The scalar double tangent's rows j = 0..31 at a_j = j pi/32: the Taylor coefficients of tan(a_j + t), and in
// the pole rows 9..23 of tan(a_j + t) + 1/(a_j + t - pi/2), laid out {c8, c9, c10, c2, c11, c3, c12, c4, c13,
// c5, c14, c6, c15, c7, c0 hi, c0 lo, c1 integer, c1 rest, pole weight, reciprocal mask}.
void scalar_tangent_rows(Output& out) {
    std::ostringstream s;
    std::vector<std::array<std::uint64_t, 20>> rows;
    for (int j = 0; j < 32; ++j) {
        const bool pole = j >= 9 && j <= 23;
        std::vector<Real> c;
        if (j == 16) {
            c = cot_pole_series(15);
        } else {
            c = tan_series(pi() * Real(j) / Real(32), 15);
            if (pole) {
                const Real d = pi() / Real(2) - pi() * Real(j) / Real(32);
                Real power = d;  // d^(n+1)
                for (int n = 0; n <= 15; ++n) {
                    c[std::size_t(n)] = c[std::size_t(n)] - Real(1) / power;
                    power = power * d;
                }
            }
        }
        std::array<double, 16> cd{};
        for (int n = 2; n <= 15; ++n) cd[std::size_t(n)] = to_double(c[std::size_t(n)]);
        // The stored exceptions to rounding the Taylor coefficients.
        if (j == 4 || j == 28) cd[15] = bits_to_double(0x3FB29910DA271794);
        if (j == 15 || j == 17) {
            cd[13] = bits_to_double(0x3E9041B9CB6DD43F);
            cd[15] = bits_to_double(0x3E5B1C2C110384DD);
            cd[14] = (j == 15 ? 1 : -1) * bits_to_double(0xBE625A8A576BF12B);
        }
        const double c0_hi = pole ? rounded_to_bits(c[0], 40) : to_double(c[0]);
        const double c1_int = std::nearbyint(to_double(c[1]));
        // At a_j = pi/4 and 3 pi/4, tan = +-1 and its slope 2 exactly: what the working precision leaves of
        // them beyond is noise, which would put a few units of 2^-256 in the low parts (and make rows 8 and
        // 24 differ from mirror images).
        const auto rest = [](const Real& v, double hi) {
            const Real r = v - Real(hi);
            return abs(r) < Real(std::ldexp(std::fabs(hi), -200)) ? 0.0 : to_double(r);
        };
        const double c0_lo = rest(c[0], c0_hi);
        const double c1_rest = rest(c[1], c1_int);
        const double f[19] = {cd[8],  cd[9], cd[10], cd[2], cd[11], cd[3], cd[12], cd[4],   cd[13],          cd[5],
                              cd[14], cd[6], cd[15], cd[7], c0_hi,  c0_lo, c1_int, c1_rest, pole ? 1.0 : 0.0};
        std::array<std::uint64_t, 20> b{};
        for (int i = 0; i < 19; ++i) b[std::size_t(i)] = double_bits(f[i] + 0.0);
        b[19] = pole ? 0xFFFFFFF800000000 : 0;
        rows.push_back(b);
        s << "{";
        for (int i = 0; i < 19; ++i) s << "f64(" << hex(bits_to_double(b[std::size_t(i)])) << "), ";
        s << "f64(" << hex(bits_to_double(b[19])) << ")},\n";
    }
    const auto field = [&](int j, int i) { return bits_to_double(rows[std::size_t(j)][std::size_t(i)]); };
    out.expect(field(1, 14) == 0.09849140335716425 && field(1, 17) == 0.009700556535263626 &&
                   field(1, 3) == 0.09944682478366788,
               "scalar tangent row 1");
    out.expect(rows[9][14] == 0xBFCE49CE5AF9E000 && field(9, 15) == 2.7285039308341238e-14 &&
                   field(9, 17) == 0.3673448816712694,
               "scalar tangent row 9");
    out.expect(field(0, 5) == to_double(Real(1) / Real(3)) && field(0, 12) == to_double(Real(929569) / Real(638512875)),
               "scalar tangent row 0");
    out.expect(field(7, 16) == 2.0 && field(25, 16) == 2.0 && field(26, 16) == 1.0 && field(12, 16) == 0.0,
               "scalar tangent rows' integer slopes");
    out.emit("kernels/trig/tables/tan_32.inc",
             "Row j, a_j = j pi/32: Taylor coefficients of tan(a_j + t) (+ 1/(a_j + t - pi/2) in rows 9..23) as "
             "{c8, c9, c10, c2, c11, c3, c12, c4, c13, c5, c14, c6, c15, c7, c0 hi, c0 lo, round(c1), c1 rest, pole, "
             "mask}; c0 hi to 40 bits in the pole rows; eight stored exceptions in rows 4, 15, 17, 28.",
             s.str());
}

// The double tangent's rows j = 0..255 at a = j pi/256: {pole_hi, pole_lo, recip_sel, base_hi, base_lo,
// slope_pow2, coef1, coef2..coef7} for g(x) = tan x - recip_sel/(pi/2 - x), recip_sel = 1 in rows 64..191.
// g(a) and g'(a) from the Taylor series; coef2..coef7 interpolate (g(a + r) - g(a) - g'(a) r)/r^2 at six
// Chebyshev nodes of |r| <= pi/512.
void double_tangent_rows(Output& out) {
    std::ostringstream s;
    std::vector<std::array<double, 13>> rows;
    const Real h = pi() / Real(512);
    for (int j = 0; j < 256; ++j) {
        const Real a = pi() * Real(j) / Real(256);
        const Real d = pi() / Real(2) - a;
        const bool sel = j >= 64 && j <= 191;
        std::vector<Real> c;
        if (j == 128) {
            c = cot_pole_series(2);
        } else {
            c = tan_series(a, 2);
            if (sel) {
                c[0] = c[0] - Real(1) / d;
                c[1] = c[1] - Real(1) / (d * d);
            }
        }
        const auto g = [&](const Real& r) {
            if (j == 128) return Real(1) / r - Real(1) / tan_of(r);
            return sel ? tan_of(a + r) - Real(1) / (d - r) : tan_of(a + r);
        };
        const std::vector<Real> q =
            chebyshev_interpolation([&](const Real& r) { return (g(r) - c[0] - c[1] * r) / (r * r); }, h, 5);
        std::array<double, 13> f{};
        f[0] = to_double(d);
        f[1] = to_double(d - Real(f[0]));
        f[2] = sel ? 1.0 : 0.0;
        f[3] = to_double(c[0]);
        f[4] = to_double(c[0] - Real(f[3]));
        f[5] = nearest_power_of_two(c[1]);
        f[6] = to_double(c[1] - Real(f[5]));
        for (int k = 0; k < 6; ++k) f[std::size_t(7 + k)] = to_double(q[std::size_t(k)]);
        if (j == 0 || j == 128) f[7] = f[9] = f[11] = 0.0;  // g is odd about these points: its even terms vanish
        for (auto& v : f) v = v + 0.0;
        rows.push_back(f);
        s << "{";
        for (int i = 0; i < 13; ++i) s << (i ? ", " : "") << "f64(" << hex(f[std::size_t(i)]) << ")";
        s << "},\n";
    }
    // Quoted rows: the fields of the rule exactly, the fitted ones within the fit's tolerance.
    const auto given = [&](int j, std::array<double, 13> want) {
        const auto& f = rows[std::size_t(j)];
        for (int i : {0, 1, 2, 3, 5})
            out.expect(f[std::size_t(i)] == want[std::size_t(i)],
                       "double tangent row " + std::to_string(j) + " field " + std::to_string(i));
        out.expect(std::fabs(f[4] - want[4]) <= 1e-19 * std::fabs(f[3]) + 1e-300,
                   "double tangent row " + std::to_string(j) + " base_lo");
        const double tolerance[13] = {0, 0, 0, 0, 0, 0, 1e-16, 1.2e-13, 4.4e-12, 1.6e-8, 2e-7, 7e-4, 3e-3};
        for (int i = 6; i < 13; ++i)
            out.expect(std::fabs(f[std::size_t(i)] - want[std::size_t(i)]) <= tolerance[i],
                       "double tangent row " + std::to_string(j) + " coefficient " + std::to_string(i));
    };
    given(0, {1.5707963267948966, 6.123233995736766e-17, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.33333333333333354, 0.0,
              0.13333333329957756, 0.0, 0.053969822841774005});
    given(1, {1.5585244804918115, 1.9120598878007353e-17, 0.0, 0.012272462379566276, -3.544069186326895e-19, 1.0,
              0.00015061333285787404, 0.012274310776027423, 0.3335341737941623, 0.008184722533427197,
              0.13350410436825297, 0.004639432392276455, 0.053676102064190545});
    given(64, {0.7853981633974483, 3.061616997868383e-17, 1.0, -0.2732395447351627, 2.3203535712732553e-17, 0.5,
               -0.12113893827740434, -0.06409820372476731, 0.03857520946653395, -0.012856637152844774,
               0.006165314895870964, -0.002416662675629179, 0.00048283642032612053});
    given(128, {0.0, 0.0, 1.0, 0.0, 0.0, 0.25, 0.08333333333333333, 0.0, 0.022222222222957992, 0.0,
                0.002116368680154209, 0.0, 0.0006712348454049272});
    given(255, {-1.5585244804918115, -1.9120598878007353e-17, 0.0, -0.012272462379566276, 3.5440691940629637e-19, 1.0,
                0.00015061333285787404, -0.012274310776027423, 0.3335341737941623, -0.0081847225334272,
                0.13350410436825327, -0.004639432392196555, 0.053676102055367665});
    out.emit(
        "kernels/trig/tables/tan_256.inc",
        "Row j, a = j pi/256, g = tan x - sel/(pi/2 - x) (sel = 1 in rows 64..191): {pi/2 - a hi, lo, sel, g(a) hi, "
        "lo, p = the power of two nearest g'(a), g'(a) - p, c2..c7}; c interpolates (g(a + r) - g(a) - g'(a) r)/r^2 "
        "at six Chebyshev nodes of |r| <= pi/512.",
        s.str());
}

}  // namespace

void generate_trig(Output& out) {
    double_tangent_rows(out);
    scalar_tangent_rows(out);
    float_tangent_rows(out);
    scalar_rows(out);
    four_over_pi_chunks(out);
    float_windows(out);
    double_windows(out);
    float_rows(out);
    double_rows(out);
}

}  // namespace tablegen
