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
Real tanh(const Real& x) {
    Real r;
    mpfr_tanh(r.get(), x.get(), MPFR_RNDN);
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

// ---- tanh --------------------------------------------------------------------------------------------

// A fit of f on [a, b] at Chebyshev extrema whose low coefficients are given: the rest fit (f(x) - fixed
// part) / x^m, m the number given. Returns all coefficients. `at_zero` stands in for that quotient at x = 0.
std::vector<Real> fit_rest(const std::function<Real(const Real&)>& f, const Real& a, const Real& b, int degree,
                           const std::vector<Real>& fixed, const Real& at_zero = Real(0)) {
    const int m = int(fixed.size());
    const auto rest = [&](const Real& x) {
        if (mpfr_zero_p(x.get())) return at_zero;
        Real v = f(x), p = 1;
        for (int k = 0; k < m; ++k) {
            v = v - fixed[std::size_t(k)] * p;
            p = p * x;
        }
        return v / p;
    };
    std::vector<Real> c = fixed;
    for (const Real& r : fit(rest, a, b, degree - m, false, 0)) c.push_back(r);
    return c;
}

// Double: row r serves [B(r), B(r+1)), B(r) the double of high word 0x3FBE0000 + r 2^17, as a degree-10
// polynomial in t = |x| - c around the row's centre c, its constant term split d1 + d0 with d1 + d0 at
// tanh(c) and its linear term d2 the double nearest 1 - tanh(c)^2. The higher terms fit what the exact
// constant and linear terms leave, so that the rounding of those two does not leak into them. Row 0 (c = 0)
// and row 59 (exactly 1) are given, and so are the constant and linear terms and the centres of rows 1 and
// 58.
void tanh_64(Output& out) {
    const auto B = [](int r) { return Real(bits_to_double(std::uint64_t(0x3FBE0000 + r * 0x20000) << 32)); };
    std::ostringstream s;
    std::vector<std::vector<double>> rows;
    for (int r = 0; r < 60; ++r) {
        std::vector<double> d(16, 0.0);
        if (r == 0) {
            const std::uint64_t given[] = {
                0x3FF0000000000000, 0xBD197DEAD79668D3, 0xBFD555555553AF3C, 0xBE052F7CCA134846, 0x3FC11111563849D6,
                0xBEB038623673FFB2, 0xBFAB9F685E64022E, 0xBF2A54E2B28F2207, 0x3F97CFB9328A230E, 0xBF75CA6D61723E02};
            for (int k = 0; k < 10; ++k) d[std::size_t(k + 2)] = bits_to_double(given[k]);
            d[13] = 1.0;
        } else if (r == 59) {
            d[1] = 1.0;
        } else {
            Real c = r == 58 ? Real(bits_to_double(0x403287E0C98F84E5)) : (B(r) + B(r + 1)) / Real(2);
            const Real tc = tanh(c), slope = Real(1) - tc * tc;
            if (r == 1) {
                d[0] = bits_to_double(0x3C3708A564FAD29A), d[1] = bits_to_double(0x3FC0E6973998DA48);
                d[2] = bits_to_double(0x3FEF712EB25C0888);
            } else if (r == 58) {
                d[0] = bits_to_double(0x3C91BF1D80474F0F), d[1] = bits_to_double(0x3FEFFFFFFFFFFFFE);
                d[2] = bits_to_double(0x3CB72071400E6275);
            } else {
                d[1] = to_double(tc), d[0] = to_double(tc - Real(d[1])), d[2] = to_double(slope);
            }
            const auto p = fit_rest([&](const Real& t) { return tanh(c + t); }, B(r) - c, B(r + 1) - c, 10, {tc, slope},
                                    -tc * slope);
            for (int k = 2; k <= 10; ++k) d[std::size_t(k + 1)] = to_double(p[std::size_t(k)]);
            d[12] = to_double(-c);
            d[13] = 1.0;
        }
        rows.push_back(d);
        s << f64s(d);
    }
    out.expect(hex(rows[1][12]) == "0xBFC1000000000000" && hex(rows[58][12]) == "0xC03287E0C98F84E5", "tanh centres");
    out.expect(rows[57][12] == -17.0, "tanh row 57 centre");
    out.emit("kernels/hyperbolic/tables/tanh_60.inc",
             "Row r: {d0, ..., d15}: tanh(c + t) for |x| = c + t in [B(r), B(r+1)), B(r) of high word 0x3FBE0000 + "
             "r 2^17, as (d1 + d0) + d2 t + ... + d11 t^10 with d12 = -c and d13 = 1 (0 in row 59); d1 + d0 at "
             "tanh(c), d2 nearest 1 - tanh(c)^2, the rest fitted at Chebyshev extrema; rows 0 and 59, and d0 to d2 "
             "and c of rows 1 and 58, as given.",
             s.str());
}

// Float: polynomials in |x| itself over rows of a quarter (high accuracy, degree 6) or a sixteenth
// (otherwise, cubics) of a binade from 1/8 or 1/32 to 8, then up to 10; the last row is 1.
struct TanhForm {
    const char* path;
    std::uint32_t first;  // the float pattern of B(0)
    int shift, rows, degree, width;
    std::vector<std::uint64_t> row0;  // the first row, given
    int partial;                      // the row whose c0 and c1 are given
    std::uint64_t partial_c0, partial_c1;
    std::vector<double> top;  // B of the rows above the one that starts at 8
};

void tanh_32(Output& out, const TanhForm& form) {
    const int last_pattern = form.rows - 1 - int(form.top.size());  // B of this row is 8
    const auto B = [&](int r) {
        if (r > last_pattern) return Real(form.top[std::size_t(r - last_pattern - 1)]);
        return Real(double(bits_to_float(form.first + std::uint32_t(r) * (1u << form.shift))));
    };
    out.expect(double(bits_to_float(form.first + std::uint32_t(last_pattern) * (1u << form.shift))) == 8.0,
               std::string(form.path) + ": rows up to 8");
    std::ostringstream s;
    for (int r = 0; r < form.rows; ++r) {
        std::vector<double> c(std::size_t(form.width), 0.0);
        if (r == 0) {
            for (std::size_t k = 0; k < form.row0.size(); ++k) c[k] = bits_to_double(form.row0[k]);
        } else if (r == form.rows - 1) {
            c[0] = 1.0;
        } else {
            std::vector<Real> fixed;
            if (r == form.partial)
                fixed = {Real(bits_to_double(form.partial_c0)), Real(bits_to_double(form.partial_c1))};
            const auto p = fit_rest([](const Real& a) { return tanh(a); }, B(r), B(r + 1), form.degree, fixed);
            for (int k = 0; k <= form.degree; ++k) c[std::size_t(k)] = to_double(p[std::size_t(k)]);
        }
        s << f64s(c);
    }
    out.emit(form.path,
             std::string("Row r: tanh(a) for a in [B(r), B(r+1)) as a polynomial of degree ") +
                 std::to_string(form.degree) + " in a fitted at Chebyshev extrema, B(r) the float of pattern " +
                 hex(bits_to_float(form.first)) + " + r 2^" + std::to_string(form.shift) +
                 " up to 8, then 10; the first row, and c0 and c1 of row " + std::to_string(form.partial) +
                 ", as given; the last row is 1.",
             s.str());
}

// ---- inverse functions --------------------------------------------------------------------------------

// 256 cubics in m of ln m on [1 + j/256, 1 + (j + 1)/256), minimax; rows 0 and 255 are the Taylor cubics at
// 1 and 2, and rows 1 and 128 are given.
void log_cubics(Output& out) {
    std::ostringstream s;
    const std::vector<std::pair<int, std::vector<std::uint64_t>>> given = {
        {0, {0xBFFD555555555555, 0x4008000000000000, 0xBFF8000000000000, 0x3FD5555555555555}},
        {1, {0xBFFD3DC088C7CBF6, 0x4007DCBA530B9FE1, 0xBFF7B9A781B77A52, 0x3FD4F7CD91E2CBC0}},
        {128, {0xBFF6D3396D535C6F, 0x3FFFF55BA01CE59E, 0xBFE54726CCE4EAAB, 0x3FB92F7E336F2DBA}},
        {255, {0xBFF23E33D5D8385E, 0x3FF8000000000000, 0xBFD8000000000000, 0x3FA5555555555555}},
    };
    for (int j = 0; j < 256; ++j) {
        std::vector<double> row;
        for (const auto& [k, bits] : given)
            if (k == j)
                for (const std::uint64_t b : bits) row.push_back(bits_to_double(b));
        if (row.empty()) {
            const auto c = fit([](const Real& m) { return log(m); }, Real(1) + Real(j) / Real(256),
                               Real(1) + Real(j + 1) / Real(256), 3, false);
            for (const Real& v : c) row.push_back(to_double(v));
        }
        s << f64s(row);
    }
    out.expect(hex(to_double(ln2() - Real(11) / Real(6))) == "0xBFF23E33D5D8385E", "ln2 - 11/6");
    out.emit("kernels/hyperbolic/tables/log_cubics.inc",
             "Row j: {c0, c1, c2, c3}, ln m ~ c0 + c1 m + c2 m^2 + c3 m^3 on [1 + j/256, 1 + (j+1)/256), the minimax "
             "cubic; rows 0 and 255 the Taylor cubics at 1 and 2, rows 1 and 128 as given.",
             s.str());
}

}  // namespace

void generate_hyperbolic(Output& out) {
    sinh_cosh_64(out);
    sinh_cosh_32(out);
    tanh_64(out);
    log_cubics(out);
    tanh_32(out, {.path = "kernels/hyperbolic/tables/tanh_27.inc",
                  .first = 0x3DE00000,
                  .shift = 21,
                  .rows = 27,
                  .degree = 6,
                  .width = 8,
                  .row0 = {0x0000000000000000, 0x3FF000000006A31D, 0xBE6DEFDE92C4F79B, 0xBFD5553F7294F0DD,
                           0xBF276CBDCCCDB701, 0x3FC16BE24561FB19, 0xBF945BC4A4EAA3AF},
                  .partial = 25,
                  .partial_c0 = 0x3FEFEC312764AA67,
                  .partial_c1 = 0x3F58B44A9F798B0E,
                  .top = {10.0}});
    tanh_32(out, {.path = "kernels/hyperbolic/tables/tanh_134.inc",
                  .first = 0x3CF80000,
                  .shift = 19,
                  .rows = 134,
                  .degree = 3,
                  .width = 4,
                  .row0 = {0x0000000000000000, 0x3FF00000022C70EB, 0xBED00E878CFFA194, 0xBFD551766D0607A9},
                  .partial = 132,
                  .partial_c0 = 0x3FEFFFEAFE70FCFC,
                  .partial_c1 = 0x3EC879175E3549F5,
                  .top = {8.5, 9.0, 9.5, 10.0}});
}

}  // namespace tablegen
