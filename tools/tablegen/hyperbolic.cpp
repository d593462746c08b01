// Tables of the hyperbolic functions: powers of two for the reconstructions of sinh and cosh, and the
// piecewise cubics of the float sinh and cosh, fitted per row.
#include <sstream>

#include "tools/tablegen/tablegen.h"

namespace tablegen {

namespace {

Real sinh(const Real& x) {
    Real r;
    mpfr_sinh(r.get(), x.get(), MPFR_RNDN);
    return r;
}
Real cosh(const Real& x) {
    Real r;
    mpfr_cosh(r.get(), x.get(), MPFR_RNDN);
    return r;
}

// x chopped towards zero to a significand of `bits` bits.
double chopped(const Real& x, int bits) {
    mpfr_t t;
    mpfr_init2(t, bits);
    mpfr_set(t, x.get(), MPFR_RNDZ);
    const double d = mpfr_get_d(t, MPFR_RNDN);
    mpfr_clear(t);
    return d;
}

std::string f64s(const std::vector<double>& row) {
    std::ostringstream s;
    s << "{";
    for (std::size_t i = 0; i < row.size(); ++i) s << (i ? ", " : "") << "f64(" << hex(row[i]) << ")";
    s << "},\n";
    return s.str();
}
std::string f32s(const std::vector<float>& row) {
    std::ostringstream s;
    s << "{";
    for (std::size_t i = 0; i < row.size(); ++i) s << (i ? ", " : "") << "f32(" << hex(row[i]) << ")";
    s << "},\n";
    return s.str();
}

void sinh_cosh_64(Output& out) {
    // Sinh, 128 rows: sinh(j ln2/128) and 2^(-j/128)/2, each rounded to nearest.
    std::ostringstream sinh_rows, cosh_rows, half_powers, sinh_sse2;
    std::vector<std::vector<double>> sr, cr;
    for (int j = 0; j < 128; ++j) {
        const Real up = exp2(Real(j) / Real(128)) / Real(2), down = exp2(Real(-j) / Real(128)) / Real(2);
        sr.push_back({to_double(up - down), to_double(down)});
        const double h = to_double(up);
        cr.push_back({h, to_double(up - Real(h)), to_double(down)});
        sinh_rows << f64s(sr.back());
        cosh_rows << f64s(cr.back());
    }
    out.expect(hex(sr[1][0]) == "0x3F762E4A19BD1E74" && hex(sr[1][1]) == "0x3FDFD3C22B8F71F1", "sinh row 1");
    out.expect(hex(cr[1][1]) == "0x3C8B61299AB8CDB7", "cosh row 1, low part");
    out.emit("kernels/hyperbolic/tables/sinh_128.inc", "Row j: {sinh(j ln2/128), 2^(-j/128)/2}, rounded to nearest.",
             sinh_rows.str());
    out.emit("kernels/hyperbolic/tables/cosh_128.inc",
             "Row j: {2^(j/128)/2 rounded to nearest (h), 2^(j/128)/2 - h rounded, 2^(-j/128)/2 rounded}.",
             cosh_rows.str());

    // 257 halves of powers 2^(i/256)/2.
    std::vector<double> t;
    for (int i = 0; i <= 256; ++i) {
        t.push_back(to_double(exp2(Real(i) / Real(256)) / Real(2)));
        half_powers << "f64(" << hex(t.back()) << ")," << (i % 4 == 3 || i == 256 ? "\n" : " ");
    }
    out.expect(hex(t[128]) == hex(0.7071067811865476) && t[0] == 0.5 && t[256] == 1.0, "2^(i/256)/2 samples");
    out.emit("kernels/hyperbolic/tables/half_exp2_256.inc", "T[i] = 2^(i/256)/2 rounded to nearest, i = 0..256.",
             half_powers.str());

    // 65 rows of 2^(j/64) with the high part chopped to 44 fraction bits and the rest rounded; row 64 is 1.
    for (int j = 0; j <= 64; ++j) {
        const Real e = exp2(Real(j % 64) / Real(64));
        const double hi = chopped(e, 45);
        sinh_sse2 << f64s({hi, to_double(e - Real(hi))});
    }
    out.emit("kernels/hyperbolic/tables/exp2_64_chopped.inc",
             "Row j: {2^(j/64) chopped to 44 fraction bits (hi), 2^(j/64) - hi rounded}; row 64 is row 0.",
             sinh_sse2.str());
}

// Cubics in r on [-ln2/32, ln2/32] (row 0: [0, ln2/32]) around the nodes y_k = k ln2/16, fitted to f(y_k,
// r) and returned rounded to float, with a constant term carried as c0 + 2 c2 where `split` is set.
std::vector<float> cubic_row(int k, const std::function<Real(const Real&, const Real&)>& f, bool split) {
    const Real y = Real(k) * ln2() / Real(16), w = ln2() / Real(32);
    const auto c = fit([&](const Real& r) { return f(y, r); }, k == 0 ? Real(0) : -w, w, 3, false, 0);
    const float c2 = to_float(c[2]);
    const float c0 = split ? to_float(c[0] - Real(2) * Real(double(c2))) : to_float(c[0]);
    return {c0, to_float(c[1]), c2, to_float(c[3])};
}

using Rows4 = std::vector<std::vector<float>>;

// Rows given with the function's description, kept as they are.
void override_rows(Rows4& rows, const std::vector<std::pair<int, std::vector<std::uint32_t>>>& given) {
    for (const auto& [k, bits] : given) {
        rows[std::size_t(k)].clear();
        for (const std::uint32_t b : bits) rows[std::size_t(k)].push_back(bits_to_float(b));
    }
}

std::string rows_text(const Rows4& rows) {
    std::string s;
    for (const auto& r : rows) s += f32s(r);
    return s;
}

void sinh_cosh_32(Output& out) {
    // Sinh: rows below 32 fit sinh(y + r) - (y + r), the rest sinh(y + r) with the constant as c0 + 2 c2.
    Rows4 s(256), c(256);
    for (int k = 0; k < 256; ++k) {
        if (k < 32)
            s[std::size_t(k)] = cubic_row(
                k, [](const Real& y, const Real& r) { return sinh(y + r) - (y + r); }, false);
        else
            s[std::size_t(k)] = cubic_row(
                k, [](const Real& y, const Real& r) { return sinh(y + r); }, true);
        c[std::size_t(k)] = cubic_row(
            k, [](const Real& y, const Real& r) { return cosh(y + r); }, true);
    }
    override_rows(s, {
                         {0, {0x00000000, 0x2900542E, 0xADC1203E, 0x3E2AAB2E}},
                         {1, {0x37635DB6, 0x3A760862, 0x3CB181AA, 0x3E2ACD5A}},
                         {31, {0x3EE22676, 0x3F85DAD6, 0x3F6470AB, 0x3EAE7CC9}},
                         {32, {0xB899C128, 0x40080000, 0x3F700267, 0x3EB5560B}},
                         {240, {0xBF24023B, 0x46800000, 0x46000148, 0x452AABF5}},
                         {255, {0xBF9CFC27, 0x46F5257D, 0x467527F1, 0x45A3726D}},
                     });
    override_rows(c, {
                         {0, {0x384CFFEC, 0x33E35AA1, 0x3EFFFCCC, 0x3AEC9983}},
                         {1, {0xB82404A3, 0x3D31804E, 0x3F002009, 0x3BEC9E23}},
                         {16, {0xB84D018A, 0x3F400000, 0x3F20019A, 0x3E000080}},
                         {128, {0xBBA4013B, 0x42FFFF00, 0x428001C8, 0x41AAAAAB}},
                         {240, {0xBF24003B, 0x46800000, 0x46000148, 0x452AAAB5}},
                         {255, {0xBF9CFBA1, 0x46F5257D, 0x467527F1, 0x45A37219}},
                     });
    out.emit("kernels/hyperbolic/tables/sinh_cubics.inc",
             "Row k: {c0, c1, c2, c3}, a cubic in r fitted at Chebyshev extrema to sinh(k ln2/16 + r) - (k ln2/16 + r) "
             "below row 32 and to sinh(k ln2/16 + r) - 2 c2 from row 32 on (c2 rounded first); rows 0, 1, 31, 32, "
             "240 and 255 as given.",
             rows_text(s));
    out.emit("kernels/hyperbolic/tables/cosh_cubics.inc",
             "Row k: {e0, e1, e2, e3}, a cubic in r fitted at Chebyshev extrema to cosh(k ln2/16 + r) - 2 e2 (e2 "
             "rounded first); rows 0, 1, 16, 128, 240 and 255 as given.",
             rows_text(c));
}

}  // namespace

void generate_hyperbolic(Output& out) {
    sinh_cosh_64(out);
    sinh_cosh_32(out);
}

}  // namespace tablegen
