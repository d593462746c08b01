// tan x of real arrays.
//
// Float, low accuracy and enhanced performance: |x| = N pi/2 + r in single precision with pi/2 in four or
// three parts, tan r = P/Q with P = r (1 + c r^2), Q = 1 + q1 r^2 + q2 r^4, and -Q/P for odd N (a true
// division, or the processor's reciprocal estimate); beyond 8256 the exact reduction to a 128th of pi and a
// row of the interval table, whose pole rows carry 1/(pi/2 - x) explicitly.
// Float, high accuracy: blocks of four reduce |x| by pi/2 in double and evaluate the same kind of rational
// function in double; a block with an element beyond 10000 (or not finite) is done element by element by
// the scalar double tangent, rounded to float once.
// Double, high accuracy: x = N pi/256 + r, and a row of tangent expansions for each 256th of a period whose
// rows near the poles add the pole 1/(pi/2 - x) as a reciprocal without division; beyond 2^16 the exact
// reduction. Low accuracy (also the enhanced-performance slot): a rational function after a reduction by
// pi/2, and the same rows, shortened, beyond 128000.
#include "kernels/frame/sse2_frame.h"
#include "kernels/trig/scalar.h"
#include "kernels/trig/sincos64.h"

namespace zeq {

namespace {

// Row j around a_j = j pi/128: {d_j hi, d_j lo, pole weight, c0 hi, c0 lo, c1 power of two, c1 rest, c2, c3, c4}.
constinit const float tan_128[128][10] = {
#include "kernels/trig/tables/tan_128.inc"
};

// ---- float, low accuracy and enhanced performance ---------------------------------------------------

struct TanParts32 {
    float C1, C2, C3, C4;
    bool four, divide;
};
constexpr TanParts32 tan_la = {
    .C1 = f32(0x3FC90000),  // pi/2 cut to 8 bits
    .C2 = f32(0x39FD8000),  // the next 9 bits
    .C3 = f32(0x34A88000),  // the next 9 bits
    .C4 = f32(0x2E85A309),  // the rest
    .four = true,
    .divide = true,
};
constexpr TanParts32 tan_ep = {
    .C1 = f32(0x3FC90000),
    .C2 = f32(0x39FDA000),  // the next 11 bits
    .C3 = f32(0x33A22169),  // the rest
    .C4 = 0,
    .four = false,
    .divide = false,
};

constexpr struct {
    float threshold, shifter, two_over_pi, c, q1, q2;
    std::uint32_t split;
} vstan_data = {
    .threshold = f32(0x46010000),    // 8256: N below 2^13 keeps N C1, N C2 (and N C3) exact
    .shifter = f32(0x4B400000),      // 1.5 x 2^23
    .two_over_pi = f32(0x3F22F983),  // 2/pi
    .c = f32(0xBDC433B8),            // -0.09580177068710327
    .q1 = f32(0xBEDBB7AF),           // -0.4291357696056366
    .q2 = f32(0x3C1F3375),           // 0.00971685815602541
    .split = 0xFFFFF000,             // 12 significant bits
};

[[gnu::always_inline]] inline f32x8 cut12(f32x8 v) {
    return band(v, as<f32x8>(i32x8{} + std::int32_t(vstan_data.split)));
}

template <const TanParts32& p>
struct TanSingle32 {
    using V = f32x8;
    static constexpr int E = 16;
    static constexpr float threshold = vstan_data.threshold;
    [[gnu::always_inline]] static f32x8 test(f32x8 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes<f32x8> main(f32x8 x) {
        constexpr auto& c = vstan_data;
        const f32x8 a = abs(x);
        const f32x8 N = round_nearest(a * c.two_over_pi);
        const f32x8 u = N + c.shifter;
        f32x8 r = a - N * p.C1;
        r = r - N * p.C2;
        r = r - N * p.C3;
        if constexpr (p.four) r = r - N * p.C4;
        const f32x8 z = r * r;
        const f32x8 P = (z * c.c + 1.0f) * r;
        const f32x8 Q = (z * c.q2 + c.q1) * z + 1.0f;
        const f32x8 odd = parity_sign(u);
        const f32x8 odd_lanes = as<f32x8>(as<i32x8>(odd) != 0);
        const f32x8 num = select(odd_lanes, Q, P), den = select(odd_lanes, P, Q);
        f32x8 w;
        if constexpr (p.divide)
            w = num / den;
        else
            w = num * approx_reciprocal(den);
        return {odd_result(w, bxor(sign_of(x), odd), x)};
    }
    [[gnu::always_inline]] static Lanes<f32x8> large(f32x8 x) {
        const Reduced32 z = reduce_large(x);
        float F[10][8];
        for (int l = 0; l < 8; ++l) {
            const float* row = tan_128[(l < 4 ? z.j[0][l] : z.j[1][l - 4]) & 127];
            for (int f = 0; f < 10; ++f) F[f][l] = row[f];
        }
        const auto field = [&](int f) { return load<f32x8>(F[f]); };
        const f32x8 f0 = field(0), f2 = field(2), f3 = field(3), f5 = field(5);
        const f32x8 Y = z.r + z.rl;
        const f32x8 G = (Y * Y) * (field(9) * Y + field(8)) + (field(7) * Y + field(6));
        if constexpr (p.divide) {
            const f32x8 f1 = field(1), f4 = field(4);
            const f32x8 D = f0 - Y;
            const f32x8 Dh = cut12(D);
            const f32x8 t1 = f0 - D;
            const f32x8 t2 = t1 - Y;
            const f32x8 t3 = D - Dh;
            const f32x8 t4 = t3 + f1;
            const f32x8 Dl = t2 + t4;  // Dh + Dl = f0 + f1 - Y beyond single precision
            const f32x8 R = cut12(approx_reciprocal(Dh));
            const f32x8 e = 1.0f - Dh * R;  // exact
            const f32x8 Rinv = (R * e + R) * (e * e + 1.0f);
            const f32x8 Vd = Dl * Rinv;
            const f32x8 W = Vd * Vd - (Vd - e);
            const f32x8 A1 = R * f2;
            const f32x8 A2 = (W * Rinv) * f2;  // A1 + A2 = f2/(Dh + Dl)
            const f32x8 B1 = f5 * Y;
            const f32x8 H1 = f3 + B1;
            const f32x8 H = H1 + A1;
            const f32x8 L1 = ((f3 - H1) + B1) + A2;
            const f32x8 L2 = (A1 - H) + H1;
            const f32x8 L = L1 + L2;
            return {plus_zero(H + (G * Y + (f4 + L)))};
        } else {
            const f32x8 D = f0 - Y;
            const f32x8 R = approx_reciprocal(D);
            const f32x8 e = 1.0f - D * R;
            const f32x8 A1 = R * f2;
            const f32x8 A = A1 * e + A1;
            return {plus_zero((G * Y + (f5 * Y + f3)) + A)};
        }
    }
};

ZeqStatus vstan_cout_rare(const float* x, float* result) {
    return rare<domain>(x, result);
}

// ---- the scalar double tangent ------------------------------------------------------------------------

// Rows j = 0..31 at a_j = j pi/32: {c8, c9, c10, c2, c11, c3, c12, c4, c13, c5, c14, c6, c15, c7, c0 hi, c0 lo,
// round(c1), c1 rest, pole weight, reciprocal mask} of tan(a_j + t), the pole 1/(a_j + t - pi/2) added in rows
// 9..23.
constinit const double tan_32[32][20] = {
#include "kernels/trig/tables/tan_32.inc"
};

constexpr struct {
    double inverse_step, sixteen_steps, step_16, D1, D2, D3, A1, A2, A3, E;
    std::uint64_t cut18;
    double one, up, down, reduced;
} _dTanTab = {
    .inverse_step = f64(0x40245F306DC9C883),   // 32/pi
    .sixteen_steps = f64(0x3FB0000000000000),  // 1/16
    .step_16 = f64(0x4030000000000000),        // 16
    .D1 = f64(0x3FB921FB54444000),             // pi/32 to 39 bits, for multiples of 16
    .D2 = f64(0xBD32E7B967674000),
    .D3 = f64(0x3AA8A2E03707344A),
    .A1 = f64(0x3FB921FB54440000),  // pi/32 to 35 bits, for the interval number
    .A2 = f64(0x3D468C234C4C0000),
    .A3 = f64(0x3AE98A2E03707345),
    .E = f64(0x3D32E7B9676733AF),  // D1 - pi/32
    .cut18 = 0xFFFFFFFFFFFC0000,   // clears the low 18 bits
    .one = f64(0x3FF0000000000000),
    .up = f64(0x4360000000000000),       // 2^55
    .down = f64(0x3C80000000000000),     // 2^-55
    .reduced = f64(0x40C9000000000000),  // 12800: from here on the exact reduction
};

[[gnu::always_inline]] inline double nearest(double v) {
    return round_nearest(f64x2{v, 0})[0];
}

// tan x in double for any x, within about 0.52 ulp: x reduced to quarter periods beyond 12800, then split at
// the nearest multiple of pi/32, the Taylor polynomial of degree 15 of the interval's row, and in the pole
// rows -1/g with g the distance to the pole, as a reciprocal corrected to double-double.
[[gnu::noinline]] void _dTan(const double* px, double* result) {
    constexpr auto& c = _dTanTab;
    const double x = *px;
    const std::uint64_t bits = bits_of(x);
    const int e = int(bits >> 52) & 0x7FF;
    if (e == 0x7FF) {
        *result = (bits & 0x7FFFFFFFFFFFFFFF) == 0x7FF0000000000000 ? x * opaque(0.0) : x * x;
        return;
    }
    if (e < 771) {
        *result = x == 0 ? x : (x * c.up - x) * c.down;
        return;
    }
    int q = 0;
    double r = x, r_lo = 0.0;
    if (f64(bits & 0x7FFFFFFFFFFFFFFF) >= c.reduced) {
        const Quadrant z = reduce_pio2d(x);
        q = z.q, r = z.hi, r_lo = z.lo;
    }
    const double zz = r * c.inverse_step;
    const double k = nearest(zz);
    const double K16 = nearest(zz * c.sixteen_steps) * c.step_16;
    const int j = (16 * q + int(std::int64_t(k))) & 31;
    const double* F = tan_32[j];
    const double r1 = r - k * c.A1;
    const double pa = k * c.A2;
    const double t = r1 - pa;
    const double t_lo = (((r1 - t) - pa) - k * c.A3) + r_lo;
    const double rD = r - K16 * c.D1;
    const double g = K16 * c.E + rD;
    const double g_hi = f64(bits_of(g) & c.cut18);
    const double g2 = rD - K16 * c.D2;
    const double g_lo = (g2 - g_hi) + ((((rD - g2) - K16 * c.D2) - K16 * c.D3) + r_lo);
    const double rcp = c.one / g_hi;
    const double rcpm = f64(bits_of(rcp) & bits_of(F[19]));
    const double t2 = t * t, t4 = t2 * t2, t5 = t * t4, t8 = t4 * t4;
    // F: c8 c9 c10 c2 c11 c3 c12 c4 c13 c5 c14 c6 c15 c7
    const double c2 = F[3], c3 = F[5], c4 = F[7], c5 = F[9], c6 = F[11], c7 = F[13];
    const double c8 = F[0], c9 = F[1], c10 = F[2], c11 = F[4], c12 = F[6], c13 = F[8], c14 = F[10], c15 = F[12];
    const double PA = ((c3 * t + c2) * t2 + c4 * t4) + ((c6 * t + c5) + c7 * t2) * t5;
    const double PB = (((c9 * t + c8) + (c11 * t + c10) * t2) + c12 * t4) + ((c14 * t + c13) + c15 * t2) * t5;
    const double P = PA + t8 * PB;
    const double m = t * F[17] + t * F[16];
    const double m_lo = ((t * F[17] + (t * F[16] - m)) + (F[16] + F[17]) * t_lo) + F[15];
    const double P2 = P + m_lo;
    const double h = rcpm - F[14];
    const double s = m - h;
    const double s_err = m - (h + s);
    const double eps = (c.one - rcpm * g_hi) - rcp * g_lo;
    const double corr = (F[18] * rcp) * eps;
    *result = s + ((P2 + s_err) - corr);
}

// ---- float, high accuracy -----------------------------------------------------------------------------

constexpr struct {
    std::int32_t threshold;
    float two_over_pi;
    double PIO2_HI, PIO2_LO, a3, b0, b2, b4;
} static_const_table = {
    .threshold = 0x461C4000,             // 10000
    .two_over_pi = f32(0x3F22F983),      // 2/pi
    .PIO2_HI = f64(0x3FF921FB54440000),  // pi/2 to 35 bits: N PIO2_HI exact
    .PIO2_LO = f64(0x3D868C234C4C6629),  // pi/2 - PIO2_HI
    .a3 = f64(0xBFB8867706ED6612),       // P = r + a3 r^3
    .b0 = f64(0x3FF0000000000000),       // Q = b0 + b2 r^2 + b4 r^4
    .b2 = f64(0xBFDB76F5E7F08C11),
    .b4 = f64(0x3F83E66EA6AA37F2),
};

constexpr char sTan_HA[] = "sTan_HA";

using TanCall = Sse2Call<Arrays<float, 1, false, 1>>;

// One element by the scalar double tangent; an infinity is the default NaN with status 19.
void own_zeqs_sTan_SC_HA(TanCall& call, int i) {
    const float x = read(call.io.src[0] + i);
    if ((bits_of(x) & 0x7FFFFFFF) == 0x7F800000) {
        write(call.io.dst[0] + i, f32(0xFFC00000));
        call.warn(domain, i);
        return;
    }
    const double X = x;
    double t;
    _dTan(&X, &t);
    write(call.io.dst[0] + i, float(t));
}

// tan of four lanes within 10000: N = |x| 2/pi rounded in float, r = |x| - N pi/2 in double, P/Q or -Q/P.
[[gnu::always_inline]] inline f32x4 tan_main(f32x4 x) {
    constexpr auto& c = static_const_table;
    const f32x4 a = abs(x);
    const f32x4 N = round_nearest(a * c.two_over_pi);
    const f64x4 n = widen(N);
    const f64x4 r = (widen(a) - n * c.PIO2_HI) - n * c.PIO2_LO;
    const f64x4 r2 = r * r;
    const f64x4 P = (c.a3 * r) * r2 + r;
    const f64x4 Q = (c.b4 * r2 + c.b2) * r2 + c.b0;
    const f32x4 odd = as<f32x4>(as<i32x4>(N + f32(0x4B400000)) << 31);  // the parity of N as a sign
    const f64x4 odd_lanes = widen(as<f32x4>(as<i32x4>(odd) != 0));
    const f64x4 v = select(odd_lanes, Q, P) / select(odd_lanes, P, Q);
    return odd_result(narrow(v), bxor(odd, bandnot(x, a)), x);
}

void tan_block(TanCall& call, int i) {
    const f32x4 x = load<f32x4>(call.io.src[0] + i);
    if (lane_bits(as<i32x4>(abs(x)) > static_const_table.threshold)) {
        for (int k = 0; k < 4; ++k) own_zeqs_sTan_SC_HA(call, i + k);
        return;
    }
    store(call.io.dst[0] + i, tan_main(x));
}

void tan_element(TanCall& call, int i) {
    const float x = read(call.io.src[0] + i);
    if (std::int32_t(bits_of(x) & 0x7FFFFFFF) > static_const_table.threshold) {
        own_zeqs_sTan_SC_HA(call, i);
        return;
    }
    write(call.io.dst[0] + i, tan_main(f32x4{x, x, x, x})[0]);
}

// ---- double ---------------------------------------------------------------------------------------------

// Row j around a = j pi/256: {pi/2 - a hi, lo, pole weight, g(a) hi, lo, p, g'(a) - p, c2..c7} with
// g = tan x - weight/(pi/2 - x) and p the power of two nearest g'(a).
constinit const double tan_256[256][13] = {
#include "kernels/trig/tables/tan_256.inc"
};

struct TanRow {
    f64x4 pole_hi, pole_lo, sel, base_hi, base_lo, slope, c1, c2, c3, c4, c5, c6, c7;
};
[[gnu::always_inline]] inline TanRow tan_row(i32x4 j) {
    const double *r0 = tan_256[j[0]], *r1 = tan_256[j[1]], *r2 = tan_256[j[2]], *r3 = tan_256[j[3]];
    const Columns4 a = columns_at(r0, r1, r2, r3), b = columns_at(r0 + 4, r1 + 4, r2 + 4, r3 + 4),
                   c = columns_at(r0 + 8, r1 + 8, r2 + 8, r3 + 8);
    return {
        a.c0, a.c1, a.c2, a.c3, b.c0, b.c1, b.c2, b.c3, c.c0, c.c1, c.c2, c.c3, f64x4{r0[12], r1[12], r2[12], r3[12]}};
}

// (c1 + c2 r) + (c3 + c4 r) z + (c5 + c6 r + c7 z) z^2, z = r^2: g(a + r) - g(a) - p r, over r.
[[gnu::always_inline]] inline f64x4 tan_polynomial(const TanRow& w, f64x4 r) {
    const f64x4 z = r * r;
    return (w.c7 * z + (w.c5 + w.c6 * r)) * (z * z) + ((w.c3 + w.c4 * r) * z + (w.c1 + w.c2 * r));
}

// The single-precision reciprocal estimate of d, widened.
[[gnu::always_inline]] inline f64x4 estimate(f64x4 d) {
    return widen(approx_reciprocal(narrow(d)));
}

constexpr struct {
    double threshold, inverse_step, shifter, P1, P2, P3, one;
    std::uint64_t split;
} vdtan_data = {
    // Up to 2^16, N stays below 2^23 and N P1 is exact.
    .threshold = f64(0x40F0000000000000),     // 65536
    .inverse_step = f64(0x40545F306DC9C883),  // 256/pi
    .shifter = f64(0x4338000000000000),       // 1.5 x 2^52
    .P1 = f64(0x3F8921FB54400000),            // pi/256 to 31 bits
    .P2 = f64(0x3D60B4611A600000),
    .P3 = f64(0x3B33198A2E037073),
    .one = f64(0x3FF0000000000000),
    .split = 0xFFFFFFFFF8000000,  // clears the low 27 bits
};

// tan(j pi/256 + r + rl) for |x| from the row: the pole term as a reciprocal built from the estimate and
// corrected twice, the leading sum with its rounding errors, the polynomial of the regular part.
[[gnu::always_inline]] inline f64x4 tan_from_row(i32x4 j, f64x4 r, f64x4 rl) {
    constexpr auto& c = vdtan_data;
    const TanRow w = tan_row(j & 0xFF);
    const f64x4 d = w.pole_hi - r;
    const f64x4 dh = band(d, as<f64x4>(i64x4{} + std::int64_t(c.split)));
    const f64x4 dl = (((w.pole_hi - d) - r) - rl) + ((d - dh) + w.pole_lo);
    const f64x4 y0 = estimate(dh);
    const f64x4 e = c.one - dh * y0;
    const f64x4 R = (y0 * e + y0) * (e * e + c.one);
    const f64x4 u = dl * R;
    const f64x4 cc = (u * u - (u - e)) * R;
    const f64x4 v = w.sel * y0;  // exact
    const f64x4 A = w.base_hi + w.slope * r;
    const f64x4 S = A + v;
    const f64x4 low = (((w.base_hi - A) + w.slope * r) + w.sel * cc) + ((v - S) + A);
    const f64x4 P = tan_polynomial(w, r);
    return S + (P * r + ((((w.slope + w.c1) * rl) + low) + w.base_lo));
}

struct TanHigh64 {
    using V = f64x4;
    static constexpr int E = 4;
    static constexpr double threshold = vdtan_data.threshold;
    [[gnu::always_inline]] static f64x4 test(f64x4 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes<f64x4> main(f64x4 x) {
        constexpr auto& c = vdtan_data;
        const f64x4 a = abs(x);
        const f64x4 N = round_nearest(a * c.inverse_step);
        const f64x4 s = N + c.shifter;
        const f64x4 t = a - N * c.P1;
        const f64x4 h = t - N * c.P2;
        const f64x4 l = ((t - h) - N * c.P2) - N * c.P3;
        const f64x4 r = h + l;
        const f64x4 rl = (h - r) + l;
        return {odd_result(tan_from_row(low_bits<9>(s), r, rl), sign_of(x), x)};
    }
    [[gnu::always_inline]] static Lanes<f64x4> large(f64x4 x) {
        const Reduced64 z = reduce_large(abs(x));
        return {odd_result(tan_from_row(z.j, z.rh, z.rl), sign_of(x), x)};
    }
};

// Low accuracy: |x| = N pi/2 + r with pi/2 in four parts, tan r = r P/Q with P and Q of degree 3 in r^2,
// -Q/(r P) for odd N; beyond 128000 the exact reduction of x with its sign and a shortened row evaluation.
constexpr struct {
    double threshold, two_over_pi, shifter, L1, L2, L3, L4, p1, p2, p3, q1, q2, q3, one;
} vdtan_la_data = {
    .threshold = f64(0x40FF400000000000),    // 128000: N below 2^17 keeps N L1..N L3 exact
    .two_over_pi = f64(0x3FE45F306DC9C883),  // 2/pi
    .shifter = f64(0x4338000000000000),
    .L1 = f64(0x3FF921FB40000000),  // pi/2 to 23 bits
    .L2 = f64(0x3E74442D00000000),  // the next 21
    .L3 = f64(0x3CF8469880000000),  // the next 22
    .L4 = f64(0x3B78CC51701B839A),  // the rest
    .p1 = f64(0xBFC06B97BF03648A),  // -0.12828347040957438
    .p2 = f64(0x3F66FC6FE2982A7B),  // 0.0028059182411699891
    .p3 = f64(0xBEDF637DEA7C0B2C),  // -7.483634966612065e-06
    .q1 = f64(0xBFDD8B2134D70767),  // -0.46161680374290487
    .q2 = f64(0x3F97E7B68D9A55F3),  // 0.023344852822068728
    .q3 = f64(0xBF2B525B10D0A168),  // -0.00020844804422038708
    .one = f64(0x3FF0000000000000),
};

struct TanLow64 {
    using V = f64x4;
    static constexpr int E = 4;
    static constexpr double threshold = vdtan_la_data.threshold;
    [[gnu::always_inline]] static f64x4 test(f64x4 x) { return abs(x); }
    [[gnu::always_inline]] static Lanes<f64x4> main(f64x4 x) {
        constexpr auto& c = vdtan_la_data;
        const f64x4 a = abs(x);
        const f64x4 N = round_nearest(a * c.two_over_pi);
        const f64x4 odd = parity_sign(N + c.shifter);
        const f64x4 r = (((a - N * c.L1) - N * c.L2) - N * c.L3) - N * c.L4;
        const f64x4 z = r * r;
        const f64x4 P = ((c.p3 * z + c.p2) * z + c.p1) * z + c.one;
        const f64x4 Q = ((c.q3 * z + c.q2) * z + c.q1) * z + c.one;
        const f64x4 rP = r * P;
        const f64x4 y = select(odd, Q, rP) / select(odd, rP, Q);  // the sign bit of odd lanes chooses
        return {odd_result(y, bxor(sign_of(x), odd), x)};
    }
    [[gnu::always_inline]] static Lanes<f64x4> large(f64x4 x) {
        constexpr auto& c = vdtan_la_data;
        const Reduced64 z = reduce_large(x);
        const f64x4 r = z.rh + z.rl;
        const TanRow w = tan_row(z.j & 0xFF);
        const f64x4 D = w.pole_hi - r;
        const f64x4 y0 = estimate(D);
        const f64x4 e = c.one - D * y0;
        const f64x4 e2 = e * e;
        const f64x4 R = ((y0 * e2 + y0) * (e2 + e)) + y0;
        const f64x4 y = plus_zero(tan_polynomial(w, r) * r + (w.sel * R + (w.base_hi + w.slope * r)));
        // tan is odd: a zero argument (a subnormal one under denormals-are-zero) gives the zero of its sign,
        // as on the main path.
        return {select(compare<Cmp::eq_oq>(x, f64x4{}), band(x, sign_bits<f64x4>()), y)};
    }
};

ZeqStatus vdtan_cout_rare(const double* x, double* result) {
    return rare<domain>(x, result);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dTan_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return trig_loop<TanHigh64, vdtan_cout_rare>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_dTan_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return trig_loop<TanLow64, vdtan_cout_rare>(one_source(src, dst), len);
}

ZeqStatus own_zeqs_sTan_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return trig_loop<TanSingle32<tan_la>, vstan_cout_rare>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sTan_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return trig_loop<TanSingle32<tan_ep>, vstan_cout_rare>(one_source(src, dst), len);
}
ZeqStatus own_zeqs_sTan_J2HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return sse2_loop<tan_block, tan_element, {.per_block = 4, .x87 = X87::precision53}, sTan_HA>(one_source(src, dst),
                                                                                                 len);
}
}

}  // namespace zeq
