#include "tools/tablegen/tablegen.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tablegen {

namespace {
template <class F>
Real apply(const Real& a, const Real& b, F f) {
    Real r;
    f(r.get(), a.get(), b.get(), MPFR_RNDN);
    return r;
}
template <class F>
Real apply(const Real& a, F f) {
    Real r;
    f(r.get(), a.get(), MPFR_RNDN);
    return r;
}
}  // namespace

Real operator+(const Real& a, const Real& b) {
    return apply(a, b, mpfr_add);
}
Real operator-(const Real& a, const Real& b) {
    return apply(a, b, mpfr_sub);
}
Real operator*(const Real& a, const Real& b) {
    return apply(a, b, mpfr_mul);
}
Real operator/(const Real& a, const Real& b) {
    return apply(a, b, mpfr_div);
}
Real operator-(const Real& a) {
    return apply(a, mpfr_neg);
}
bool operator<(const Real& a, const Real& b) {
    return mpfr_less_p(a.get(), b.get());
}
Real exp(const Real& x) {
    return apply(x, mpfr_exp);
}
Real log(const Real& x) {
    return apply(x, mpfr_log);
}
Real exp2(const Real& x) {
    return apply(x, mpfr_exp2);
}
Real sqrt(const Real& x) {
    return apply(x, mpfr_sqrt);
}
Real abs(const Real& x) {
    return apply(x, mpfr_abs);
}
Real pow(const Real& x, const Real& y) {
    return apply(x, y, mpfr_pow);
}
Real ln2() {
    Real r;
    mpfr_const_log2(r.get(), MPFR_RNDN);
    return r;
}
Real pi() {
    Real r;
    mpfr_const_pi(r.get(), MPFR_RNDN);
    return r;
}

double bits_to_double(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, 8);
    return x;
}
std::uint64_t double_bits(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, 8);
    return b;
}
float bits_to_float(std::uint32_t bits) {
    float x;
    std::memcpy(&x, &bits, 4);
    return x;
}
std::uint32_t float_bits(float x) {
    std::uint32_t b;
    std::memcpy(&b, &x, 4);
    return b;
}

double to_double(const Real& x) {
    return mpfr_get_d(x.get(), MPFR_RNDN);
}
float to_float(const Real& x) {
    return mpfr_get_flt(x.get(), MPFR_RNDN);
}

double rounded_to_bits(const Real& x, int bits, mpfr_rnd_t rnd) {
    mpfr_t t;
    mpfr_init2(t, bits);
    mpfr_set(t, x.get(), rnd);
    const double d = mpfr_get_d(t, MPFR_RNDN);
    mpfr_clear(t);
    return d;
}

double truncated(double x, int zero_bits) {
    return bits_to_double(double_bits(x) & ~((std::uint64_t{1} << zero_bits) - 1));
}

std::string hex(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%016" PRIX64, double_bits(x));
    return buf;
}
std::string hex(float x) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08" PRIX32, float_bits(x));
    return buf;
}

// ---- polynomial fitting --------------------------------------------------------------------------------

namespace {

// Solves the square system m x = v by Gaussian elimination with partial pivoting.
std::vector<Real> solve(std::vector<std::vector<Real>> m, std::vector<Real> v) {
    const std::size_t n = v.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t p = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (abs(m[p][c]) < abs(m[r][c])) p = r;
        std::swap(m[c], m[p]);
        std::swap(v[c], v[p]);
        for (std::size_t r = c + 1; r < n; ++r) {
            const Real f = m[r][c] / m[c][c];
            for (std::size_t k = c; k < n; ++k) m[r][k] = m[r][k] - f * m[c][k];
            v[r] = v[r] - f * v[c];
        }
    }
    std::vector<Real> x(n);
    for (std::size_t i = n; i-- > 0;) {
        Real s = v[i];
        for (std::size_t k = i + 1; k < n; ++k) s = s - m[i][k] * x[k];
        x[i] = s / m[i][i];
    }
    return x;
}

Real evaluate(const std::vector<Real>& c, const Real& x) {
    Real s = c.back();
    for (std::size_t i = c.size() - 1; i-- > 0;) s = s * x + c[i];
    return s;
}

}  // namespace

std::vector<Real> fit(const std::function<Real(const Real&)>& f, const Real& a, const Real& b, int degree,
                      bool relative, int remez_steps) {
    const int n = degree + 1;
    const Real half_width = (b - a) / Real(2), mid = (a + b) / Real(2);
    // n + 1 reference points: Chebyshev extrema of degree n + 1 on [a, b].
    std::vector<Real> ref(n + 1);
    for (int i = 0; i <= n; ++i) {
        Real angle = pi() * Real(i) / Real(n);
        Real c;
        mpfr_cos(c.get(), angle.get(), MPFR_RNDN);
        ref[n - i] = mid - half_width * c;
    }
    std::vector<Real> coeffs;
    for (int step = 0; step <= remez_steps; ++step) {
        // Solve p(x_i) + (-1)^i e w(x_i) = f(x_i) for the coefficients and the levelled error e.
        std::vector<std::vector<Real>> m(n + 1, std::vector<Real>(n + 1));
        std::vector<Real> v(n + 1);
        for (int i = 0; i <= n; ++i) {
            Real p = 1;
            for (int k = 0; k < n; ++k) {
                m[i][k] = p;
                p = p * ref[i];
            }
            const Real fx = f(ref[i]);
            const Real w = relative ? abs(fx) : Real(1);
            m[i][n] = (i % 2 ? -w : w);
            v[i] = fx;
        }
        std::vector<Real> x = solve(m, v);
        coeffs.assign(x.begin(), x.end() - 1);
        if (step == remez_steps) break;
        // New references: the extrema of the error between sign changes, on a fine grid.
        const int grid = 64 * n;
        std::vector<Real> xs(grid + 1), es(grid + 1);
        for (int g = 0; g <= grid; ++g) {
            Real angle = pi() * Real(g) / Real(grid);
            Real c;
            mpfr_cos(c.get(), angle.get(), MPFR_RNDN);
            xs[g] = mid - half_width * c;
            const Real fx = f(xs[g]);
            es[g] = (evaluate(coeffs, xs[g]) - fx) / (relative ? abs(fx) : Real(1));
        }
        std::vector<Real> next;
        int g = 0;
        while (g <= grid) {
            const bool positive = !(es[g] < Real(0));
            int best = g;
            while (g <= grid && (!(es[g] < Real(0))) == positive) {
                if (abs(es[best]) < abs(es[g])) best = g;
                ++g;
            }
            next.push_back(xs[best]);
        }
        if (int(next.size()) != n + 1) break;  // not alternating yet: keep the current references
        ref = next;
    }
    return coeffs;
}

// ---- output ---------------------------------------------------------------------------------------------

void Output::emit(const std::string& relative_path, const std::string& rule, const std::string& body) {
    std::ostringstream text;
    text << "// Generated by tools/tablegen; do not edit. " << rule << "\n" << body;
    const std::string path = root_ + "/" + relative_path;
    if (check_) {
        std::ifstream in(path);
        std::stringstream old;
        old << in.rdbuf();
        if (!in || old.str() != text.str()) {
            std::cerr << "out of date: " << relative_path << "\n";
            ++failures_;
        }
        return;
    }
    std::ofstream(path) << text.str();
}

void Output::expect(bool ok, const std::string& what) {
    if (ok) return;
    std::cerr << "sample check failed: " << what << "\n";
    ++failures_;
}

}  // namespace tablegen

int main(int argc, char** argv) {
    bool check = false;
    std::string root;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else
            root = argv[i];
    }
    if (root.empty()) {
        std::cerr << "usage: tablegen [--check] <source root>\n";
        return 2;
    }
    tablegen::Output out(root, check);
    tablegen::generate_explog(out);
    tablegen::generate_scalar(out);
    tablegen::generate_power(out);
    tablegen::generate_trig(out);
    tablegen::generate_invtrig(out);
    tablegen::generate_special(out);
    tablegen::generate_hyperbolic(out);
    tablegen::generate_complex(out);
    return out.failures() == 0 ? 0 : 1;
}
