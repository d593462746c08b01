// Shared pieces of the table generator: multiple-precision numbers, rounding and splitting to the machine
// formats, a polynomial fitter, and the writer that emits or checks a generated table.
#pragma once

#include <mpfr.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tablegen {

inline constexpr mpfr_prec_t precision = 256;

// A multiple-precision number with value semantics.
class Real {
  public:
    Real() {
        mpfr_init2(v_, precision);
        mpfr_set_zero(v_, 1);
    }
    Real(double x) : Real() { mpfr_set_d(v_, x, MPFR_RNDN); }
    Real(int x) : Real() { mpfr_set_si(v_, x, MPFR_RNDN); }
    Real(const Real& o) : Real() { mpfr_set(v_, o.v_, MPFR_RNDN); }
    Real& operator=(const Real& o) {
        mpfr_set(v_, o.v_, MPFR_RNDN);
        return *this;
    }
    ~Real() { mpfr_clear(v_); }
    mpfr_ptr get() { return v_; }
    mpfr_srcptr get() const { return v_; }

  private:
    mpfr_t v_;
};

Real operator+(const Real& a, const Real& b);
Real operator-(const Real& a, const Real& b);
Real operator*(const Real& a, const Real& b);
Real operator/(const Real& a, const Real& b);
Real operator-(const Real& a);
bool operator<(const Real& a, const Real& b);
Real exp(const Real& x);
Real log(const Real& x);
Real pow(const Real& x, const Real& y);
Real exp2(const Real& x);
Real sqrt(const Real& x);
Real abs(const Real& x);
Real ln2();
Real pi();

double bits_to_double(std::uint64_t bits);
std::uint64_t double_bits(double x);
float bits_to_float(std::uint32_t bits);
std::uint32_t float_bits(float x);

// Rounded to the nearest double or float.
double to_double(const Real& x);
float to_float(const Real& x);
// x rounded to `bits` significant bits in direction `rnd`, as a double.
double rounded_to_bits(const Real& x, int bits, mpfr_rnd_t rnd = MPFR_RNDN);
// The double nearest x with its low `zero_bits` mantissa bits cleared (a high part for exact products).
double truncated(double x, int zero_bits);

// Hexadecimal patterns as the library writes its constants.
std::string hex(double x);
std::string hex(float x);

// Polynomial fit of f on [a, b]: interpolation at Chebyshev nodes, then Remez exchange steps for the
// minimax error, relative when `relative` is set. Returns the coefficients c0 ... cn.
std::vector<Real> fit(const std::function<Real(const Real&)>& f, const Real& a, const Real& b, int degree,
                      bool relative, int remez_steps = 8);

// A generated table file: lines of initialisers under a header that names the rule.
class Output {
  public:
    Output(std::string root, bool check) : root_(std::move(root)), check_(check) {}
    // Writes (or, in check mode, compares) `relative_path` with the given rule and body.
    void emit(const std::string& relative_path, const std::string& rule, const std::string& body);
    // Records a failed check of a quoted sample value.
    void expect(bool ok, const std::string& what);
    int failures() const { return failures_; }

  private:
    std::string root_;
    bool check_;
    int failures_ = 0;
};

// The generators, one an area.
void generate_explog(Output& out);
void generate_scalar(Output& out);
void generate_power(Output& out);
void generate_trig(Output& out);
void generate_invtrig(Output& out);
void generate_special(Output& out);
void generate_hyperbolic(Output& out);
void generate_complex(Output& out);

}  // namespace tablegen
