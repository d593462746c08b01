// Ln of complex arrays: each part against the row's reference at every level, close to |z| = 1 too; the
// elements the vector methods hand on; the paths of a pass; the caller's rounding direction.
#include <bit>
#include <cmath>
#include <cstdint>

#include "tests/complex/accuracy.h"
#include "tests/rig/environment.h"

namespace {

using namespace complex_test;

// Ulps a part: 1 and 4 at the high and low levels, 26 and 11 correct bits at the enhanced-performance ones.
const char* const all_levels[] = {"zeqsLn_64fc_A53", "zeqsLn_64fc_A50", "zeqsLn_64fc_A26",
                                  "zeqsLn_32fc_A24", "zeqsLn_32fc_A21", "zeqsLn_32fc_A11"};

// The row's boxes: both sides of the cut, the unit circle and its neighbourhood, the axes' neighbourhoods,
// huge and tiny moduli; and points close to |z| = 1.
TEST(ComplexLn, EachPartWithinTheLevel) {
    const rig::ComplexRow& first = rig::find_complex_row(all_levels[0]);
    std::vector<Zeq64fc> z = points(first.boxes, 4000, 1);
    for (double d : first.circle) {
        const auto c = near_circle(d, 3000, 2);
        z.insert(z.end(), c.begin(), c.end());
    }
    for (const char* name : all_levels) {
        const rig::ComplexRow& row = rig::find_complex_row(name);
        const Worst w = measure(name, z, row.reference);
        print(name, w);
        EXPECT_LE(w.error, row.limit);
    }
}

}  // namespace

namespace {

bool is_single(const std::string& name) {
    return name.find("32fc") != std::string::npos;
}

// Zero, infinite and NaN parts, and elements with a zero part, go to the extended-precision logarithm at
// every level; ln 0 has no status.
TEST(ComplexLn, SpecialValuesHaveNoStatus) {
    const double inf = INFINITY, nan = NAN;
    const double pi = double(acosq(-1)), ln5 = double(logq(5));
    for (const char* name : all_levels) {
        const auto narrow = [&](double v) { return is_single(name) ? double(float(v)) : v; };
        std::vector<Case> cases = {
            {{0.0, 0.0}, {-inf, 0.0}},           {{-0.0, 0.0}, {-inf, narrow(pi)}},
            {{-0.0, -0.0}, {-inf, narrow(-pi)}}, {{1, 0}, {0, 0}},
            {{5, -0.0}, {narrow(ln5), -0.0}},    {{-1, -0.0}, {0, narrow(-pi)}},
            {{-inf, 2}, {inf, narrow(pi)}},      {{inf, nan}, {inf, nan}},
            {{nan, -inf}, {inf, nan}},           {{nan, 1}, {nan, nan}},
        };
        // A subnormal part in, a subnormal part out.
        if (is_single(name)) cases.push_back({{1, double(0x1p-140f)}, {0, double(0x1p-140f)}});
        check_cases(name, cases);
    }
}

// The 64fc high-accuracy level at the points its method was worked through: the range ends, both ways to
// ln|z|^2 and their bounds, each interval of the arctangent and the quadrants.
TEST(ComplexLn, HighAccuracyWorkedExamples) {
    check_cases("zeqsLn_64fc_A53",
                {
                    {{0x1p-500, 0x1p-500}, {-346.2270166896927, 0.7853981633974483}},
                    {{2.0, 3.0}, {1.2824746787307684, 0.982793723247329}},
                    {{-3.0, -4.0}, {1.6094379124341003, -2.214297435588181}},
                    {{-5.0, 0.5}, {1.6144130778606844, 3.0419240010986313}},
                    {{1e-100, 1e100}, {230.25850929940458, 1.5707963267948966}},
                    {{1e10, -1e-10}, {23.025850929940457, -1.0000000000000001e-20}},
                    {{0.6, 0.8}, {2.2204460492503132e-17, 0.9272952180016123}},
                    {{-0.7, 0.7}, {-0.010101353658759788, 2.356194490192345}},
                    {{0.6846531968814576, 0.6846531968814576}, {-0.032269260568785575, 0.7853981633974483}},
                    {{1.0307764064044151, 0x1p-400}, {0.03031231090821743, 3.756966002314516e-121}},
                });
}

// Lanes of one pass take the regular path, the near-unit path or the handler, each as if alone: a pass
// of each mixture, then the tail, against the same elements one call each.
TEST(ComplexLn, EachLaneAsIfAlone) {
    const std::vector<Zeq64fc> kinds = {
        {0.6, 0.8}, {3, -4}, {0, 0}, {-0.7, 0.7}, {INFINITY, 1}, {1e-20, -2}, {1, 0.25}, {-1.5, 1e-30},
    };
    for (const char* name : all_levels) {
        SCOPED_TRACE(name);
        const rig::Export& e = rig::find_export(name);
        for (int shift = 0; shift < 8; ++shift) {
            std::vector<Zeq64fc> z(11);
            for (std::size_t i = 0; i < z.size(); ++i) z[i] = kinds[(i + std::size_t(shift)) % kinds.size()];
            const auto run = [&](const std::vector<Zeq64fc>& in) {
                std::vector<Zeq64fc> out(in.size());
                if (is_single(name)) {
                    std::vector<Zeq32fc> a(in.size()), r(in.size());
                    for (std::size_t i = 0; i < in.size(); ++i) a[i] = {float(in[i].re), float(in[i].im)};
                    EXPECT_EQ(rig::call(e, a.data(), nullptr, r.data(), nullptr, int(a.size())), 0);
                    for (std::size_t i = 0; i < in.size(); ++i) out[i] = {r[i].re, r[i].im};
                } else {
                    std::vector<Zeq64fc> r(in.size());
                    EXPECT_EQ(rig::call(e, in.data(), nullptr, out.data(), nullptr, int(in.size())), 0);
                }
                return out;
            };
            const std::vector<Zeq64fc> together = run(z);
            for (std::size_t i = 0; i < z.size(); ++i) {
                const Zeq64fc alone = run({z[i]})[0];
                EXPECT_TRUE(same(together[i].re, alone.re) && same(together[i].im, alone.im))
                    << "element " << i << " of shift " << shift;
            }
        }
    }
}

// The argument of the 64fc enhanced-performance and high-accuracy levels and of the 32fc high-accuracy
// level, step by step in scalar form: a quotient from the processor's reciprocal estimate and its
// correction, then an odd polynomial, each operation in its prescribed order. The vector kernels must give
// the same bits on whatever processor runs them.
std::uint64_t bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}
double from_bits(std::uint64_t b) {
    return std::bit_cast<double>(b);
}
std::uint32_t high(double v) {
    return std::uint32_t(bits(v) >> 32);
}
double masked(double v, std::uint64_t m) {
    return from_bits(bits(v) & m);
}
double with_sign_of(double v, double s) {
    return from_bits(bits(v) | (bits(s) & 0x8000000000000000));
}
float estimate(float f) {
    return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(f)));
}
// 1/d to the float estimate's accuracy: its exponent and top 20 fraction bits moved into a double.
double seed(double d) {
    const std::uint32_t h = high(d);
    const std::uint32_t g =
        std::bit_cast<std::uint32_t>(estimate(std::bit_cast<float>(((h << 3) & 0x007FFFFF) | 0x3F800000)));
    return from_bits(std::uint64_t(((g >> 3) - 0x07F00000) + (0x7FE00000 - (h & 0xFFF00000))) << 32);
}
constexpr double pi = 3.141592653589793, pi_2 = 1.5707963267948966;

double argument_64_fast(double x, double y) {
    constexpr double a[10] = {0.9999999975964405,   -0.3333328302138168,  0.1999824773672677,  -0.14261727144416822,
                              0.1094087900142272,   -0.08373722167114864, 0.05748661919552888, -0.03073538896825735,
                              0.010687668252723471, -0.001744677935340833};
    const double ax = std::fabs(x), ay = std::fabs(y);
    const bool c = ay <= ax;
    const double den = c ? ax : ay, num = c ? ay : -ax;
    const double y0 = seed(den);
    const double d = den * y0 - 1.0;
    const double q = (y0 + ((d - 1.0) * d) * y0) * num;
    const double w = q * q, W = w * w;
    const double Pe = (((a[9] * W + a[7]) * W + a[5]) * W + a[3]) * W + a[1];
    const double Po = (((a[8] * W + a[6]) * W + a[4]) * W + a[2]) * W + a[0];
    double B = with_sign_of((Pe * w + Po) * q + (c ? 0.0 : pi_2), x);
    if (x <= 0) B = B + pi;
    return with_sign_of(B, y);
}

double argument_64_high(double x, double y) {
    constexpr std::uint64_t split = 0xFFFFFFFFF8000000;
    constexpr double A[12] = {-0.33333333333333315, 0.19999999999992654,  -0.1428571428479737,  0.11111111053617004,
                              -0.09090906973094913, 0.07692257854969578,  -0.06665880662004371, 0.05873828916435921,
                              -0.05199019199118939, 0.044291178811409156, -0.03183624515899973, 0.013620346040990536};
    struct Row {
        double c, hi, lo;
        bool mask;
    };
    constexpr Row rows[5] = {{1.0, pi_2, 6.123233995736766e-17, false},
                             {1.5, 0.982793723247329, 1.3903311031230998e-17, true},
                             {1.0, 0.7853981633974483, 3.061616997868383e-17, true},
                             {0.5, 0.4636476090008061, 2.2698777452961687e-17, true},
                             {0.0, 0.0, 0.0, true}};
    const double ax = std::fabs(x), ay = std::fabs(y);
    int k = 4;
    for (double b : {0.4375, 0.6875, 1.1875, 2.4375}) k -= std::int32_t(high(ay)) > std::int32_t(high(b * ax));
    const Row& row = rows[k];
    const auto m = [&](double v) { return row.mask ? v : 0.0; };
    const double yh = masked(ay, split), yl = ay - yh, xh = masked(ax, split), xl = ax - xh;
    const double A1 = m(yh) - row.c * xh, B1 = m(yl) - row.c * xl, S = A1 - B1;
    const double Nh = masked(S, split), Nl = (S - Nh) + (B1 - (S - A1));
    const double Da = m(xh) + row.c * yh, Db = m(xl) + row.c * yl, D = Da + Db;
    const double Dh = masked(D, split), Dl = (Db + (Da - D)) + (D - Dh);
    const double R0 = seed(Dh);
    const double e = (Dh * R0 - 1.0) + Dl * R0;
    const double t = (((((e - 1.0) * e + 1.0) * e - 1.0) * e + 1.0) * e - 1.0) * e;
    const double qh = R0 * Nh, tR = t * R0, ql = ((tR * Nh + tR * Nl) + R0 * Nl), q = ql + qh;
    const double q2 = q * q, q4 = q2 * q2;
    const double O = (((((A[11] * q4 + A[9]) * q4 + A[7]) * q4 + A[5]) * q4 + A[3]) * q4 + A[1]) * q4;
    const double V = (((((A[10] * q4 + A[8]) * q4 + A[6]) * q4 + A[4]) * q4 + A[2]) * q4 + A[0]) * q2;
    const double p = (O + V) * q;
    const bool negative = x < 0;
    const double PL = negative ? -1.2246741164581576e-16 : 0.0, PH = negative ? pi : 0.0;
    const double v = ((p + ((ql + row.lo) + PL)) + qh) + row.hi;
    return with_sign_of(from_bits(bits(v) ^ (bits(x) & 0x8000000000000000)) + PH, y);
}

float argument_32_high(float x, float y) {
    struct Interval {
        float c, head, tail;
    };
    constexpr Interval in[5] = {{0.0f, 0.0f, 0.0f},
                                {0.5f, 0.46364760398864746f, 5.01215779991071e-09f},
                                {1.0f, 0.785398006439209f, 1.569582082083798e-07f},
                                {2.0f, 1.1071491241455078f, -4.0635131881572306e-07f},
                                {0.0f, 1.570796012878418f, 3.139164164167596e-07f}};
    const float ax = std::fabs(x), ay = std::fabs(y);
    const int k = ay > 2.6875f * ax ? 4 : ay >= 1.75f * ax ? 3 : ay >= 0.72f * ax ? 2 : ay >= 0.375f * ax ? 1 : 0;
    const Interval& I = in[k];
    const float num = k == 4 ? -ax : ay - I.c * ax, den = k == 4 ? ay : ax + I.c * ay;
    const double e = estimate(den), d = e * double(den);
    const double q = double(num) * (e * ((2.0 - d) * (((2.0 - d) - d) + d * d)));
    const double qhd = masked(q, 0xFFFFFFFFE0000000);
    const float qh = float(qhd), ql = float(q - qhd);
    const float t2 = qh * qh, t4 = t2 * t2;
    const float Q = (0.08499748259782791f * t4 + 0.1998681277036667f) * t4 +
                    (-0.13994714617729187f * t4 + -0.33333146572113037f) * t2;
    const float lo0 = x < 0 ? 1.279515686292143e-06f : 0.0f;
    const float a = (((lo0 + (I.tail + ql)) + Q * qh) + qh) + I.head;
    const auto sign = [](float v) { return std::bit_cast<std::uint32_t>(v) & 0x80000000u; };
    const float s =
        std::bit_cast<float>(std::bit_cast<std::uint32_t>(a) | sign(x)) + (x < 0 ? 3.1415939331054688f : 0.0f);
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(s) | sign(y));
}

// The 32fc low-accuracy argument: the quotient by division, -|x|/|y| above the diagonal, so that a
// directed rounding rounds it as the negative number it is.
float argument_32_low(float x, float y) {
    constexpr float g[9] = {1.0f,           -0.333330423f, 0.199919209f,   -0.141975284f, 0.10614863f,
                            -0.0744441226f, 0.0419345051f, -0.0155730704f, 0.00271873176f};
    const float ax = std::fabs(x), ay = std::fabs(y);
    const bool c = ay <= ax;
    const float s = (c ? ay : -ax) / (c ? ax : ay);
    const float t = s * s, t2 = t * t;
    const float Go = g[1] + t2 * (g[3] + t2 * (g[5] + t2 * g[7]));
    const float Ge = g[0] + t2 * (g[2] + t2 * (g[4] + t2 * (g[6] + t2 * g[8])));
    const auto sign = [](float v) { return std::bit_cast<std::uint32_t>(v) & 0x80000000u; };
    float theta =
        std::bit_cast<float>(std::bit_cast<std::uint32_t>(s * (Go * t + Ge) + (c ? 0.0f : 1.57079637f)) | sign(x));
    theta = theta + (x <= 0 ? 3.14159274f : 0.0f);
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(theta) | sign(y));
}

TEST(ComplexLn, FloatLowArgumentInEveryRoundingDirection) {
    std::vector<Zeq32fc> z;
    for (const Zeq64fc& v : points(rig::find_complex_row("zeqsLn_64fc_A53").boxes, 2000, 13)) {
        const Zeq32fc f = {to_float(v.re), to_float(v.im)};
        if (std::fabs(f.re) >= 0x1p-125f && std::fabs(f.im) >= 0x1p-125f && std::fabs(f.re) < 0x1p123f &&
            std::fabs(f.im) < 0x1p123f)
            z.push_back(f);
    }
    for (const std::uint32_t mode : {0u, rig::round_down, rig::round_up, rig::round_zero}) {
        const rig::ScopedEnvironment direction(rig::mxcsr_default | mode);
        std::vector<Zeq32fc> out(z.size());
        EXPECT_EQ(rig::call(rig::find_export("zeqsLn_32fc_A21"), z.data(), nullptr, out.data(), nullptr, int(z.size())),
                  0);
        int wrong = 0;
        for (std::size_t i = 0; i < z.size(); ++i) {
            const float a = argument_32_low(z[i].re, z[i].im);
            // Rounding in a direction, an angle below the normal range goes to the extended-precision logarithm.
            if (mode != 0 && std::fabs(a) < 0x1p-125f) continue;
            wrong += !same(double(out[i].im), double(a));
        }
        EXPECT_EQ(wrong, 0) << "rounding " << (mode >> 13);
    }
}

TEST(ComplexLn, ArgumentFollowsItsMethodBitForBit) {
    std::vector<Zeq64fc> z = points(rig::find_complex_row("zeqsLn_64fc_A53").boxes, 3000, 11);
    const auto c = near_circle(1e-3, 3000, 12);
    z.insert(z.end(), c.begin(), c.end());
    for (double b : {0.4375, 0.6875, 1.1875, 2.4375, 0.375, 0.72, 1.75, 2.6875, 1.0})
        for (double x : {1.0, -3.0, 0.7}) z.push_back({x, b * x}), z.push_back({x, -b * x});
    const auto run64 = [&](const char* name) {
        std::vector<Zeq64fc> out(z.size());
        EXPECT_EQ(rig::call(rig::find_export(name), z.data(), nullptr, out.data(), nullptr, int(z.size())), 0);
        return out;
    };
    const std::vector<Zeq64fc> fast = run64("zeqsLn_64fc_A26"), high = run64("zeqsLn_64fc_A53");
    std::vector<Zeq32fc> zf(z.size()), high32(z.size());
    for (std::size_t i = 0; i < z.size(); ++i) zf[i] = {to_float(z[i].re), to_float(z[i].im)};
    EXPECT_EQ(
        rig::call(rig::find_export("zeqsLn_32fc_A24"), zf.data(), nullptr, high32.data(), nullptr, int(zf.size())), 0);
    int wrong[3] = {};
    for (std::size_t i = 0; i < z.size(); ++i) {
        const double x = z[i].re, y = z[i].im;
        if (std::fabs(x) < 0x1p-500 || std::fabs(y) < 0x1p-500 || std::fabs(x) >= 0x1p500 || std::fabs(y) >= 0x1p500)
            continue;  // handed to the extended-precision logarithm
        wrong[0] += !same(fast[i].im, argument_64_fast(x, y));
        wrong[1] += !same(high[i].im, argument_64_high(x, y));
        const float xf = zf[i].re, yf = zf[i].im;
        if (std::fabs(xf) >= 0x1p-125f && std::fabs(yf) >= 0x1p-125f && std::fabs(xf) < 0x1p123f &&
            std::fabs(yf) < 0x1p123f)
            wrong[2] += !same(double(high32[i].im), double(argument_32_high(xf, yf)));
    }
    EXPECT_EQ(wrong[0], 0) << "zeqsLn_64fc_A26";
    EXPECT_EQ(wrong[1], 0) << "zeqsLn_64fc_A53";
    EXPECT_EQ(wrong[2], 0) << "zeqsLn_32fc_A24";
}

// In the directed rounding modes each level stays close to its limit; the enhanced-performance real part
// once lost its accuracy when rounding up (ln 5 came out as 1.608186).
TEST(ComplexLn, EveryRoundingDirection) {
    std::vector<Zeq64fc> z = points(rig::find_complex_row(all_levels[0]).boxes, 400, 7);
    const auto c = near_circle(1e-6, 1000, 8);
    z.insert(z.end(), c.begin(), c.end());
    z.push_back({3, 4});
    for (const std::uint32_t mode : {rig::round_down, rig::round_up, rig::round_zero}) {
        const rig::ScopedEnvironment direction(rig::mxcsr_default | mode);
        for (const char* name : all_levels) {
            const rig::ComplexRow& row = rig::find_complex_row(name);
            const Worst w = measure(name, z, row.reference);
            print(std::string(name) + " rounding " + std::to_string(mode >> 13), w);
            EXPECT_LE(w.error, 2 * row.limit);
        }
    }
}

}  // namespace

namespace {

using namespace complex_test;

// Points where ln|z| is small and x^2 + y^2 - 1 cancels: unit-circle points rounded to doubles (|z|^2 - 1 near 2^-53)
// and moved a few ulps, M = 1 or just below it beside a small m at every scale, and M = sqrt(1 - m^2) rounded, each in
// a random quadrant and order of the parts.
std::vector<Zeq64fc> close_to_the_unit_circle() {
    std::vector<Zeq64fc> z;
    std::mt19937_64 g(21);
    std::uniform_real_distribution<double> turn(0, 1.5707963267948966), fraction(1, 2);
    const auto placed = [&](double M, double m) {
        const std::uint64_t r = g();
        Zeq64fc v = r & 1 ? Zeq64fc{M, m} : Zeq64fc{m, M};
        if (r & 2) v.re = -v.re;
        if (r & 4) v.im = -v.im;
        z.push_back(v);
    };
    for (int i = 0; i < 1500; ++i) {
        const double t = turn(g);
        double c = std::cos(t), s = std::sin(t);
        for (int k = 0; k < 3; ++k, c = std::nextafter(c, 2.0)) placed(c, s);
    }
    for (int e = 27; e <= 499; ++e)
        for (const double M : {1.0, std::nextafter(1.0, 0.0), 1 - 0x1p-52, 1 + 0x1p-52})
            placed(M, fraction(g) * std::ldexp(1.0, -e));
    for (int i = 0; i < 1500; ++i) {
        const double m = fraction(g) * std::ldexp(1.0, -int(g() % 40) - 1);
        double M = double(std::sqrt(1.0L - static_cast<long double>(m) * m));
        M = std::nextafter(M, 0.0);
        for (int k = 0; k < 3; ++k, M = std::nextafter(M, 2.0)) placed(M, m);
    }
    return z;
}

// ln|z| and log10|z| keep their relative accuracy however small they are, in every environment: twice
// the level's limit in ulps of their own value. The exact sums and products that form x^2 + y^2 - 1 must
// stay exact when the caller rounds in a direction.
TEST(ComplexLn, RealPartCloseToTheUnitCircleInEveryEnvironment) {
    const std::vector<Zeq64fc> z = close_to_the_unit_circle();
    std::vector<const char*> names(std::begin(all_levels), std::end(all_levels));
    for (const char* name : {"zeqsLog10_64fc_A53", "zeqsLog10_64fc_A50", "zeqsLog10_64fc_A26", "zeqsLog10_32fc_A24",
                             "zeqsLog10_32fc_A21", "zeqsLog10_32fc_A11"})
        names.push_back(name);
    for (const rig::Mode& m : rig::modes()) {
        // Flushing takes a float ln|z| below the normal range, which these points reach, to zero.
        const bool flushing = (m.mxcsr & (rig::flush_to_zero | rig::denormals_are_zero)) != 0;
        const rig::ScopedEnvironment environment(m.mxcsr);
        for (const char* name : names) {
            if (flushing && is_single(name)) continue;
            const rig::ComplexRow& row = rig::find_complex_row(name);
            const Worst w = measure(name, z, row.reference);
            print(std::string(name) + " " + m.name, w);
            EXPECT_LE(w.error, 2 * row.limit) << name << " " << m.name;
        }
    }
}

// Points whose x^2 + y^2 - 1 is a short number far below the sums that form it: x = 1 - 2^-(2p+1) beside
// y = 2^-p - 2^-(3p+3), whose squares add up to 1 + 2^-(6p+6) (2^-60 to 2^-150); pairs X 2^-53, Y 2^-53 with
// X^2 + Y^2 = 2^106 + s 2^(106-k) for small odd s of either sign and k from 60 to 106, found among the
// representations of that number as a sum of two squares; and two points whose real part a directed
// rounding once took millions of ulps off. Each in the four quadrants, the parts in both orders.
std::vector<Zeq64fc> squares_just_off_one() {
    std::vector<Zeq64fc> base = {
        {0x1.572db4320ebd4p-5, 0x1.ff8cf031f13a4p-1},
        {0x1.6c1ada03a8b3p-2, 0x1.de8a572cbb53ep-1},
        {0x1.ffc004p-1, 0x1.ffe001p-6},
        {0x1.c29a2cacp-1, 0x1.e6376b9p-2},
        {0x1.e26aa27p-1, 0x1.5709007cp-2},
        {0x1.f6c87b65p-1, 0x1.82d89d1p-3},
        {0x1.c3c3c3c4p-1, 0x1.e1e1e1e1p-2},
        {0x1.feb8f4e04p-1, 0x1.212b3f6p-4},
        {0x1.fffffcp-1, 0x1.ffffffp-12},
        {0x1.917c3587fp-1, 0x1.3dbb6619p-1},
        {0x1.c3c3c3c3cp-1, 0x1.e1e1e1e1fp-2},
        {0x1.efabb315d8p-1, 0x1.008cf5c2b8p-2},
        {0x1.f03293e14p-1, 0x1.f8e33e7008p-3},
        {0x1.ffccee6558p-1, 0x1.c9509d23ep-6},
        {0x1.ffb6979784p-1, 0x1.1221e62f08p-5},
        {0x1.c6b576d169cp-1, 0x1.d6acf07492p-2},
        {0x1.f897cf538fep-1, 0x1.5b199419a8p-3},
        {0x1.f32855f1b54p-1, 0x1.c7d1dc6a6c4p-3},
        {0x1.c3c3c3c3c3cp-1, 0x1.e1e1e1e1e1fp-2},
        {0x1.d4785ea84c28p-1, 0x1.9d2e636ff628p-2},
        {0x1.e6709fc0199p-1, 0x1.3f80331ec07cp-2},
        {0x1.999999999999p-1, 0x1.333333333334p-1},
        {0x1.acfac13160d8p-1, 0x1.178026a639c08p-1},
        {0x1.b56de1d238aep-1, 0x1.0a1502f4cd07cp-1},
        {0x1.fc03fc03fc04p-1, 0x1.fe01fe01fe01p-4},
        {0x1.e765388912fdcp-1, 0x1.399f4c390bcb2p-2},
    };
    for (int p = 9; p <= 24; ++p)
        base.push_back({1 - std::ldexp(1.0, -(2 * p + 1)), std::ldexp(1.0, -p) - std::ldexp(1.0, -(3 * p + 3))});
    std::vector<Zeq64fc> z;
    for (const Zeq64fc& v : base)  // z, iz, -z, -iz
        for (const Zeq64fc& w : {v, Zeq64fc{-v.im, v.re}, Zeq64fc{-v.re, -v.im}, Zeq64fc{v.im, -v.re}}) z.push_back(w);
    return z;
}

// The near-unit method keeps ln|z| to its level where x^2 + y^2 - 1 nearly cancels in the two doubles that
// carry it, in every environment: the sum of the polynomial's term and the low double, rounded in the
// caller's direction, once moved it by an ulp of that double (Ln_64fc_A53 of the first point, rounding
// down, gave -0x1.0e000004p-104 for -0x1.0ep-104).
TEST(ComplexLn, RealPartWhereTheSquaresLessOneCancelInEveryEnvironment) {
    const std::vector<Zeq64fc> z = squares_just_off_one();
    // ln|z| = log1p(x^2 + y^2 - 1) / 2 with the larger part as x: the squares of doubles are exact in quad,
    // and so is x^2 - 1, so that x^2 + y^2 - 1 is rounded once, to 113 bits.
    const auto modulus = [](Quad z) {
        __float128 x = fabsq(__real__ z), y = fabsq(__imag__ z);
        if (x < y) std::swap(x, y);
        return log1pq((x * x - 1) + y * y) / 2;
    };
    const auto ln = [&](Quad z, Quad) {
        Quad r;
        __real__ r = modulus(z);
        __imag__ r = atan2q(__imag__ z, __real__ z);
        return r;
    };
    const auto log10 = [&](Quad z, Quad) {
        Quad r;
        __real__ r = modulus(z) / logq(10);
        __imag__ r = atan2q(__imag__ z, __real__ z) / logq(10);
        return r;
    };
    for (const rig::Mode& m : rig::modes()) {
        const rig::ScopedEnvironment environment(m.mxcsr);
        for (const char* name : {"zeqsLn_64fc_A53", "zeqsLn_64fc_A50", "zeqsLn_64fc_A26", "zeqsLog10_64fc_A53",
                                 "zeqsLog10_64fc_A50", "zeqsLog10_64fc_A26"}) {
            const bool natural = std::string(name).find("Ln") != std::string::npos;
            const Worst w = natural ? measure(name, z, ln) : measure(name, z, log10);
            EXPECT_LE(w.error, 2 * rig::find_complex_row(name).limit)
                << name << " " << m.name << " at " << rig::hex(w.at.re) << " " << rig::hex(w.at.im)
                << (w.part ? " imaginary" : " real") << " part";
        }
    }
}

}  // namespace

namespace {

// The float angle where it falls below the normal range: operands x + yi, x > 0, whose exact angle
// atan2(y, x) lies below half the least subnormal float, about that half and a few units above it, both
// signs, alone and in a block, at every level and in every environment. Rounding in a direction the angle
// is the exact one rounded in it: below half a unit the zero of its sign, or the least subnormal of its
// sign rounding away from zero. To nearest, denormals-are-zero too, it lies within a unit of the exact
// angle or its level's relative bound; under flush-to-zero it may be the zero of its sign. No element
// reports a status.
TEST(ComplexLn, FloatAngleBelowTheNormalRangeInEveryEnvironment) {
    constexpr double unit = 0x1p-149;
    // Quotients y/x in units of the least subnormal; x from 2^25, where a normal |y| first gives an angle
    // below half a unit, to the largest float, whose element goes to the extended-precision logarithm.
    const double quotients[] = {0x1p-11, 0.25, 0.5 - 0x1p-20, 0.5,           0.5 + 0x1p-20,
                                0.75,    1,    1.5,           2.5 + 0x1p-18, 0x1p20 + 0.5};
    const double xs[] = {0x1p25, 0x1.8p40, 0x1.2p77, 0x1p100, 0x1.4p122, 0x1.fffffep127};
    // Each level's relative bound: 1 and 4 ulps, 11 correct bits.
    const struct {
        const char* level;
        double relative;
    } levels[] = {{"zeqsLn_32fc_A24", 0x1p-23}, {"zeqsLn_32fc_A21", 0x1p-21}, {"zeqsLn_32fc_A11", 0x1p-11}};
    for (const auto& [level, relative] : levels) {
        int vanishing = 0;
        for (const double x : xs)
            for (const double u : quotients)
                for (const double sign : {1.0, -1.0}) {
                    const double y = double(to_float(sign * u * unit * x));
                    if (std::fabs(y) < 0x1p-149) continue;
                    const __float128 exact = atan2q(__float128(y), __float128(x));
                    // |exact| in units. Where y/x is a multiple of the unit, atan(y/x) lies just below it in
                    // magnitude (atan t < t for t > 0), below quad precision; elsewhere the 24-bit parts keep
                    // y/x at least 2^-48 of itself off every multiple, and the quad value rounds as it does.
                    const __float128 n = fabsq(exact) / __float128(unit);
                    const bool on_grid = n == floorq(n);
                    const double away = double(on_grid ? n : ceilq(n)) * unit;
                    const double toward = double(on_grid ? n - 1 : floorq(n)) * unit;
                    // There the multiple itself is the exact angle but for a 2^-300 part of it: it may stand for
                    // the one below.
                    const double grid = double(n) * unit;
                    vanishing += n < 0.5;
                    const bool subnormal_operand = std::fabs(y) < 0x1p-126;
                    for (const rig::Mode& m : rig::modes()) {
                        if ((m.mxcsr & rig::denormals_are_zero) && subnormal_operand) continue;
                        const std::uint32_t direction = m.mxcsr & rig::round_zero;
                        for (const int copies : {1, 11}) {
                            const rig::Outcome o = rig::call_one(level, {x, y}, {0, 0}, m.mxcsr, copies);
                            const double a = o.first[1];
                            EXPECT_EQ(o.status, 0) << level << " " << m.name;
                            const auto where = [&] {
                                return std::string(level) + "(" + rig::hex(x) + ", " + rig::hex(y) + ") " + m.name +
                                       " x" + std::to_string(copies) + ": " + rig::hex(a);
                            };
                            if (direction != 0) {
                                const bool up_away = direction == (sign < 0 ? rig::round_down : rig::round_up);
                                const double want = sign * (up_away ? away : toward);
                                EXPECT_TRUE(rig::same(a, want) || (on_grid && rig::same(a, sign * grid)))
                                    << where() << ", want " << rig::hex(want);
                                continue;
                            }
                            const bool flushed = (m.mxcsr & rig::flush_to_zero) && rig::same(a, sign * 0.0);
                            EXPECT_TRUE(flushed ||
                                        (std::signbit(a) == (sign < 0) &&
                                         fabsq(__float128(a) - exact) <= fmaxq(unit, relative * fabsq(exact))))
                                << where();
                        }
                    }
                }
        EXPECT_GT(vanishing, 0) << level;
    }
}

}  // namespace
