// log10 x of real arrays.
//
// Double: x = 2^(E-1023) 1024 m with m in [2^-10, 2^-9), reduced by the processor's reciprocal estimate of m
// rounded to an integer. High accuracy rounds the estimate times a = 111/256 (close to log10 e) to c in
// 222 .. 444, so that 1024 m = 444 (1 + r/a)/c and log10(1 + r/a) = r + r q(r) with q's constant term
// small: log10 x = (E - 1023) log10 2 + log10(444/c) + log10(1 + r/a), the large part exact in two pieces.
// Low accuracy (also the enhanced-performance slot) rounds the plain estimate to rcp in 512 .. 1024 and
// adds a degree-5 polynomial to one-piece table values.
// Float: high accuracy as the double, with c in 111 .. 222 and a cubic; low accuracy and enhanced
// performance split x = 2^k m, m in [2/3, 4/3], by integer operations and use a polynomial in m - 1.
//
// The vector lanes of the high- and low-accuracy kernels compute to nearest whatever the caller's direction:
// log10 10^k = k comes out of parts that cancel exactly only when rounded to nearest.
//
// Every lane that is not a positive normal finite number goes to the handlers, which give -inf for zeros
// (status 18), the default NaN for negative numbers and -inf (19), NaNs and +inf themselves, and the
// logarithm of positive subnormals.
#include "kernels/explog/log_tables.h"
#include "kernels/frame/vector_frame.h"

namespace zeq {

namespace {

// ---- double -------------------------------------------------------------------------------------------

constinit const double log10_table_a[257][2] = {
#include "kernels/explog/tables/log10_table_a.inc"
};
constinit const double log10_table_b[513] = {
#include "kernels/explog/tables/log10_table_b.inc"
};

constexpr struct {
    double K6, K5, K4, K3, K2, K1;
    double c5, c4, c3, c2, c1;
    std::uint64_t fraction_mask;
    double two_m10, smallest_normal, largest_finite;
    std::uint64_t split_mask;
    double a, one, L_hi, L_lo, LG2;
} vdlog10_data = {
    .K6 = f64(0xC025C91A15F7EB9F),  // -10.892777143968315
    .K5 = f64(0x4016ABA863A166DB),  // 5.6676345412504032
    .K4 = f64(0xC008930964D2FA9B),  // -3.0717952610860499
    .K3 = f64(0x3FFC6A02DC954978),  // 1.7758816353349101
    .K2 = f64(0xBFF27AF2DC77B115),  // -1.1550167667401798
    .K1 = f64(0x3F5A7A6CBF2E410C),  // 0.0016161024074997114: 1 + K1 is close to 1/(a ln10)
    .c5 = f64(0x3FB63C65231FBD16),  // 0.086859055590810946
    .c4 = f64(0xBFBBCB7D4EFBE80B),  // -0.10857375315018218
    .c3 = f64(0x3FC287A7636F341E),  // 0.14476482730097556
    .c2 = f64(0xBFCBCB7B1526DE36),  // -0.21714724095157728
    .c1 = f64(0x3FDBCB7B1526E50E),  // log10 e rounded to nearest
    .fraction_mask = 0x000FFFFFFFFFFFFF,
    .two_m10 = f64(0x3F50000000000000),          // 2^-10
    .smallest_normal = f64(0x0010000000000000),  // 2.2250738585072014e-308
    .largest_finite = f64(0x7FEFFFFFFFFFFFFF),
    .split_mask = 0xFFFFFFFFFC000000,  // clears the 26 lowest fraction bits
    .a = f64(0x3FDBC00000000000),      // 0.43359375 = 111/256
    .one = f64(0x3FF0000000000000),
    .L_hi = f64(0x3FD34413509F0000),  // log10 2, high part, a multiple of 2^-38
    .L_lo = f64(0x3D7E7FBCC47C0000),  // log10 2, low part
    .LG2 = f64(0x3FD34413509F79FF),   // log10 2 rounded to nearest
};

struct Log10Reduced {
    f64x4 estimate, E, m_hi, m_lo;
    unsigned special;
};

[[gnu::always_inline]] inline Log10Reduced log10_reduce(f64x4 x) {
    constexpr auto& c = vdlog10_data;
    const f64x4 m = bor(band(x, splat_bits<f64x4>(c.fraction_mask)), splat<f64x4>(c.two_m10));
    const f64x4 m_hi = band(m, splat_bits<f64x4>(c.split_mask));
    const f64x4 outside = bor(compare<Cmp::lt_oq>(x, splat<f64x4>(c.smallest_normal)),
                              compare<Cmp::nle_uq>(x, splat<f64x4>(c.largest_finite)));
    return {.estimate = widen(approx_reciprocal(narrow(m))),
            .E = to_f64x4(high_words(x) >> 20),
            .m_hi = m_hi,
            .m_lo = m - m_hi,
            .special = lane_bits(outside)};
}

[[gnu::always_inline]] inline Lanes<f64x4> log10_high(f64x4 x) {
    constexpr auto& c = vdlog10_data;
    const auto [estimate, E, m_hi, m_lo, special] = log10_reduce(x);
    const f64x4 k = round_nearest(estimate * c.a);  // 222 .. 444, whatever the caller's mode
    const f64x4 r = (m_hi * k - c.a) + m_lo * k;    // one rounding
    // The row of k: (bits >> 40) - 0x406BC0 is its byte offset in rows of 16 bytes, half steps below 256.
    const auto [hi, lo] = gather_pairs(log10_table_a, (high_words(k) >> 12) - 0x406BC);
    const f64x4 A = E * c.L_hi + hi;  // exact
    const f64x4 B = E * c.L_lo + lo;
    const f64x4 S = A + r;
    const f64x4 t = r - (S - A);
    const f64x4 r2 = r * r;
    const f64x4 q = ((c.K6 * r + c.K5) * r2 + (c.K4 * r + c.K3)) * r2 + (c.K2 * r + c.K1);
    return {.value = plus_zero(((B + t) + q * r) + S), .special = special};
}

[[gnu::always_inline]] inline Lanes<f64x4> log10_low(f64x4 x) {
    constexpr auto& c = vdlog10_data;
    const auto [estimate, E, m_hi, m_lo, special] = log10_reduce(x);
    const f64x4 rcp = round_nearest(estimate);  // 512 .. 1024
    const f64x4 r = (m_hi * rcp - c.one) + m_lo * rcp;
    const f64x4 bias = table_b_bias(rcp);
    const f64x4 r2 = r * r;
    const f64x4 p = (((c.c5 * r + c.c4) * r2 + (c.c3 * r + c.c2)) * r2) + c.c1 * r;
    const f64x4 T = gather(log10_table_b, (high_words(rcp) >> 11) - 0x81000);  // rcp - 512
    return {.value = plus_zero((p + T) + (E - bias) * c.LG2), .special = special};
}

constexpr struct {
    double rows[65][3];  // {rcp_j, hi_j, lo_j}: hi_j + lo_j = log10(a/rcp_j), rcp_j close to a/(1 + j/64)
    double GH, GL, index_shifter, split_shifter, scale, zero, one, a;
    double D1, D2, D3, D4, D5, D6, D7, D8;
} _joldLgHATab = {
    .rows =
        {
#include "kernels/explog/tables/log10_rare_rows.inc"
        },
    .GH = f64(0x3FD34413509F8000),             // log10 2, high part, a multiple of 2^-39
    .GL = f64(0xBD380433B83B532A),             // log10 2, low part
    .index_shifter = f64(0x42D0000000000040),  // 2^46 + 1
    .split_shifter = f64(0x4160000000000000),  // 2^23
    .scale = f64(0x43B0000000000000),          // 2^60
    .zero = f64(0x0000000000000000),
    .one = f64(0x3FF0000000000000),
    .a = f64(0x3FDBC00000000000),   // 0.43359375
    .D1 = f64(0x3F5A7A6CBF2E4107),  // 0.0016161024074997103
    .D2 = f64(0xBFF27AF2DC77B115),  // -1.1550167667401798
    .D3 = f64(0x3FFC6A02DC963A31),  // 1.7758816353485936
    .D4 = f64(0xC008930964D42479),  // -3.0717952611199135
    .D5 = f64(0x4016AB9F7B1EFE5C),  // 5.6676005590121257
    .D6 = f64(0xC025C90E698CFB68),  // -10.89268808217976
    .D7 = f64(0x40358992E1B1AA78),  // 21.537397485614264
    .D8 = f64(0xC045B3214E75EEA2),  // -43.399453933319151
};

ZeqStatus vdlog10_cout_rare(const double* px, double* result) {
    constexpr auto& t = _joldLgHATab;
    double x = *px;
    if ((bits_of(x) & 0x7FF0000000000000) == 0x7FF0000000000000) {
        if (bits_of(x) == 0xFFF0000000000000) {
            *result = opaque(t.zero) / t.zero;
            return domain;
        }
        *result = x * x;
        return ok;
    }
    int shift = 0;
    if ((bits_of(x) & 0x7FF0000000000000) == 0) {
        x = opaque(x) * t.scale;  // zero when the caller treats subnormals as zero
        shift = 60;
    }
    if (x == t.zero) {
        *result = (t.zero - t.one) / opaque(t.zero);
        return singularity;
    }
    if (x < t.zero) {
        *result = opaque(t.zero) / t.zero;
        return domain;
    }
    // y = 2^k z, z in [1, 2) rounded to 1 + j/64; log10 z = log10(a/rcp_j) + log10(1 + r/a), r = rcp_j z - a.
    const std::uint64_t b = bits_of(x);
    const int k = int(b >> 52) - 1023 - shift;
    const double z = f64((b & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
    const int j = int(bits_of(z + t.index_shifter) & 0x7F);
    const double z_hi = (z + t.split_shifter) - t.split_shifter;  // a multiple of 2^-29
    const double z_lo = z - z_hi;
    const double rcp = t.rows[j][0];
    const double A = k * t.GH + t.rows[j][1];
    const double B = k * t.GL + t.rows[j][2];
    const double r_hi = rcp * z_hi - t.a;
    const double r_lo = rcp * z_lo;
    const double r = r_hi + r_lo;
    const double P = t.D1 + r * (t.D2 + r * (t.D3 + r * (t.D4 + r * (t.D5 + r * (t.D6 + r * (t.D7 + r * t.D8))))));
    *result = (A + r_hi) + ((r_hi * P) + ((B + r_lo * P) + r_lo));
    return ok;
}

// ---- float --------------------------------------------------------------------------------------------

constinit const float log10_table_f[129][2] = {
#include "kernels/explog/tables/log10_table_f.inc"
};

constexpr struct {
    float h3, h2, h1;
    std::uint32_t fraction_mask;
    float two_m9, smallest_normal, largest_finite;
    std::uint32_t split_mask;
    float a, W_hi, W_lo, one;
    float q9, q8, q7, q6, q5, q4, q3, q2, q1;
    float e5, e4, e3, e2, e1;
    float LG2F;
} vslog10_data = {
    .h3 = f32(0x3FE35103),  // 1.77590978
    .h2 = f32(0xBF93D7E4),  // -1.15502596
    .h1 = f32(0x3AD3D366),  // 0.00161610241
    .fraction_mask = 0x007FFFFF,
    .two_m9 = f32(0x3B000000),           // 2^-9
    .smallest_normal = f32(0x00800000),  // 1.17549435e-38
    .largest_finite = f32(0x7F7FFFFF),
    .split_mask = 0xFFFFFF00,  // clears the 8 lowest fraction bits
    .a = f32(0x3EDE0000),      // 0.43359375
    .W_hi = f32(0x3E9A2100),   // log10 2, high part, a multiple of 2^-17
    .W_lo = f32(0xB64AF600),   // log10 2, low part
    .one = f32(0x3F800000),
    .q9 = f32(0x3D8063B4),    // 0.0626901686
    .q8 = f32(0xBD890073),    // -0.0668953881
    .q7 = f32(0x3D775317),    // 0.060381975
    .q6 = f32(0xBD91FB27),    // -0.0712798163
    .q5 = f32(0x3DB20B96),    // 0.0869361609
    .q4 = f32(0xBDDE6E20),    // -0.108608484
    .q3 = f32(0x3E143CE5),    // 0.144763544
    .q2 = f32(0xBE5E5BC5),    // -0.217146948
    .q1 = f32(0x3EDE5BD9),    // 0.434294492
    .e5 = f32(0x3DCDC127),    // 0.100466065
    .e4 = f32(0xBDF4ED71),    // -0.119593509
    .e3 = f32(0x3E137DBE),    // 0.144034356
    .e2 = f32(0xBE5E0922),    // -0.216831714
    .e1 = f32(0x3EDE5CAE),    // 0.43430084
    .LG2F = f32(0x3E9A209B),  // log10 2 rounded to nearest
};

[[gnu::always_inline]] inline unsigned outside_normal_range(f32x8 x) {
    constexpr auto& c = vslog10_data;
    return lane_bits(bor(compare<Cmp::lt_oq>(x, splat<f32x8>(c.smallest_normal)),
                         compare<Cmp::nle_uq>(x, splat<f32x8>(c.largest_finite))));
}

[[gnu::always_inline]] inline Lanes<f32x8> slog10_high(f32x8 x) {
    constexpr auto& c = vslog10_data;
    const f32x8 m = bor(band(x, splat_bits<f32x8>(c.fraction_mask)), splat<f32x8>(c.two_m9));
    const f32x8 E = join(to_f32x4(lo_as<i32x4>(x) >> 23), to_f32x4(hi_as<i32x4>(x) >> 23));
    const f32x8 k = round_nearest(approx_reciprocal(m) * c.a);  // 111 .. 222
    const f32x8 m_hi = band(m, splat_bits<f32x8>(c.split_mask));
    const f32x8 m_lo = m - m_hi;
    const f32x8 r = (m_hi * k - c.a) + m_lo * k;
    // The row of k: (bits >> 13) - 0x216F0 is its byte offset in rows of 8 bytes, half steps below 128.
    const auto [hi, lo] =
        gather_pairs(log10_table_f, (lo_as<i32x4>(k) >> 16) - 0x42DE, (hi_as<i32x4>(k) >> 16) - 0x42DE);
    const f32x8 A = E * c.W_hi + hi;  // exact
    const f32x8 B = E * c.W_lo + lo;
    const f32x8 S = A + r;
    const f32x8 t = r - (S - A);
    const f32x8 p = ((c.h3 * r + c.h2) * r + c.h1) * r;
    return {.value = plus_zero(((p + B) + t) + S), .special = outside_normal_range(x)};
}

constexpr std::int32_t two_thirds = 0x3F2AAAAB;  // the bits of 2/3 rounded to float

// x = 2^k m, m in [2/3, 4/3]: k and f = m - 1, exactly.
struct Split {
    f32x8 k, f;
};
[[gnu::always_inline]] inline Split split_two_thirds(f32x8 x) {
    // The differences wrap: they are taken unsigned, then shifted as signed.
    const i32x4 il = as<i32x4>(lo_as<u32x4>(x) - std::uint32_t(two_thirds));
    const i32x4 ih = as<i32x4>(hi_as<u32x4>(x) - std::uint32_t(two_thirds));
    const f32x8 m = join_as<f32x8>((il & 0x007FFFFF) + two_thirds, (ih & 0x007FFFFF) + two_thirds);
    return {join(to_f32x4(il >> 23), to_f32x4(ih >> 23)), m - 1.0f};
}

[[gnu::always_inline]] inline Lanes<f32x8> slog10_low(f32x8 x) {
    constexpr auto& c = vslog10_data;
    const auto [k, f] = split_two_thirds(x);
    const f32x8 f2 = f * f;
    const f32x8 u = (((c.q9 * f + c.q8) * f2 + (c.q7 * f + c.q6)) * f2 + (c.q5 * f + c.q4)) * f2 + (c.q3 * f + c.q2);
    const f32x8 P = (u * f + c.q1) * f;
    return {.value = plus_zero(k * c.W_hi + (P + k * c.W_lo)), .special = outside_normal_range(x)};
}

[[gnu::always_inline]] inline Lanes<f32x8> slog10_fast(f32x8 x) {
    constexpr auto& c = vslog10_data;
    const auto [k, f] = split_two_thirds(x);
    const f32x8 P = ((((c.e5 * f + c.e4) * f + c.e3) * f + c.e2) * f + c.e1) * f;
    return {.value = plus_zero(P + k * c.LG2F), .special = outside_normal_range(x)};
}

constexpr struct {
    float rows[65][3];  // {rcp_j, hi_j, lo_j}: hi_j + lo_j = log10(b/rcp_j), rcp_j close to b/(1 + j/64)
    float FH, FL, index_shifter, split_shifter, scale, zero, one, b;
    float F1, F2, F3, F4, F5, F6, F7, F8;
} _joldLgHATab_f = {
    .rows =
        {
#include "kernels/explog/tables/log10_rare_rows_f.inc"
        },
    .FH = f32(0x3E9A0000),             // log10 2, high part
    .FL = f32(0x39826A14),             // log10 2, low part
    .index_shifter = f32(0x48000040),  // 2^17 + 1
    .split_shifter = f32(0x46000000),  // 2^13
    .scale = f32(0x53800000),          // 2^40
    .zero = f32(0x00000000),
    .one = f32(0x3F800000),
    .b = f32(0x42DE5C00),   // 111.1796875
    .F1 = f32(0xBF7F0000),  // -0.99609375: 1 + F1 = 1/256 is close to 1/(b ln10)
    .F2 = f32(0xB7935D5A),  // -1.75672358e-05
    .F3 = f32(0x33E23666),  // 1.05338401e-07
    .F4 = f32(0xB04353B9),  // -7.10595638e-10
    .F5 = f32(0x2CB3E701),  // 5.11313257e-12
    .F6 = f32(0xA92C998B),  // -3.83248493e-14
    .F7 = f32(0x25AA5BFD),  // 2.95526328e-16
    .F8 = f32(0xA22B5DAE),  // -2.32244151e-18
};

ZeqStatus vslog10_cout_rare(const float* px, float* result) {
    constexpr auto& t = _joldLgHATab_f;
    float x = *px;
    if ((bits_of(x) & 0x7F800000) == 0x7F800000) {
        if (bits_of(x) == 0xFF800000) {
            *result = opaque(t.zero) / t.zero;
            return domain;
        }
        *result = x * x;
        return ok;
    }
    int shift = 0;
    if ((bits_of(x) & 0x7F800000) == 0) {
        x = opaque(x) * t.scale;  // zero when the caller treats subnormals as zero
        shift = 40;
    }
    if (x == t.zero) {
        *result = -t.one / opaque(t.zero);
        return singularity;
    }
    if (x < t.zero) {
        *result = opaque(t.zero) / t.zero;
        return domain;
    }
    const std::uint32_t b = bits_of(x);
    const int n = int(b >> 23) - 127 - shift;
    const float y = f32((b & 0x007FFFFF) | 0x3F800000);
    const int j = int(bits_of(y + t.index_shifter) & 0x7F);
    const float y_hi = (y + t.split_shifter) - t.split_shifter;  // a multiple of 2^-10
    const float y_lo = y - y_hi;
    const float rcp = t.rows[j][0];
    const float r_hi = rcp * y_hi - t.b;
    const float r_lo = rcp * y_lo;
    const float r = r_hi + r_lo;
    const float A = float(n) * t.FH + t.rows[j][1];  // exact
    const float B = float(n) * t.FL + t.rows[j][2];
    const float Q = t.F1 + r * (t.F2 + r * (t.F3 + r * (t.F4 + r * (t.F5 + r * (t.F6 + r * (t.F7 + r * t.F8))))));
    *result = (A + r_hi) + ((r_hi * Q) + ((B + r_lo * Q) + r_lo));
    return ok;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dLog10_J7HAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<log10_high, vdlog10_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_dLog10_J7LAynn(const Zeq64f* src, Zeq64f* dst, int len) {
    return masked_edge_loop<log10_low, vdlog10_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sLog10_J7HAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<slog10_high, vslog10_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sLog10_J7LAynn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<slog10_low, vslog10_cout_rare, {.per_pass = 8, .rounding = Rounding::nearest_lanes}>(
        one_source(src, dst), len);
}
ZeqStatus own_zeqs_sLog10_J7EPnnn(const Zeq32f* src, Zeq32f* dst, int len) {
    return masked_edge_loop<slog10_fast, vslog10_cout_rare, {.per_pass = 8}>(one_source(src, dst), len);
}
}

}  // namespace zeq
