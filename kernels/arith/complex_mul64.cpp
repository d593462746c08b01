// Products a b and a conj(b) of double complex arrays.
//
// High accuracy forms the four products exactly, each as the unevaluated sum P + E of two doubles (the
// parts split three ways, so that no partial product rounds), and combines the two of each result part with
// error-free additions before the one last rounding: cancellation loses nothing. Elements with a part
// below 2^-459 or from about 1.4142 2^510 up (zeros, subnormals, infinities and NaNs among them) go to the
// handler: infinite and NaN operands by the case table, a zero part through the single product left, and
// everything else on the parts' significands with the exponents kept apart, delivered with one careful
// rounding into the subnormal range or a detected overflow (12). Underflow is never reported. The
// low-accuracy slot holds the same kernel; the enhanced-performance one uses the plain formula.
#include "kernels/arith/complex_mul.h"
#include "kernels/frame/complex_frame.h"

namespace zeq {

namespace {

using namespace complex_mul;

constexpr struct {
    std::uint32_t magnitude, offset;
    std::int32_t bound;
} vzmul_data_zMul = {
    .magnitude = 0x7FFFFFFF,
    .offset = 0xA3400000,               // high words below 0x23400000 wrap to the top
    .bound = std::int32_t(0xBC96A09D),  // high words above 0x5FD6A09D, and the wrapped ones
};

// Parts of magnitude below 2^-459 or from 0x5FD6A09E00000000 up: their products could leave the range.
[[gnu::always_inline]] inline unsigned out_of_range(f64x4 v) {
    constexpr auto& c = vzmul_data_zMul;
    const u32x4 h = as<u32x4>(high_words(v)) & c.magnitude;
    return lane_bits(as<i32x4>(h - c.offset) > c.bound);
}

template <bool conj>
[[gnu::always_inline]] inline Lanes2<f64x4> zmul_high(f64x4 ar, f64x4 ai, f64x4 br, f64x4 bi) {
    const auto re = exact_combination<!conj>(ar, br, ai, bi);
    const auto im = exact_combination<conj>(ai, br, ar, bi);
    const unsigned special = out_of_range(ar) | out_of_range(ai) | out_of_range(br) | out_of_range(bi);
    return {.first = re.hi + re.lo, .second = im.hi + im.lo, .special = special};
}

template <bool conj>
[[gnu::always_inline]] inline Lanes2<f64x4> zmul_fast(f64x4 ar, f64x4 ai, f64x4 br, f64x4 bi) {
    const auto r = formula<conj>(ar, ai, br, bi);
    return {.first = r.re, .second = r.im};
}

// ---- the handler ---------------------------------------------------------------------------------------

constexpr struct {
    double one, splitter, zero, minus_one, two53, two_m53, two1023, two_m1022;
} _jolzMulHATab = {
    .one = f64(0x3FF0000000000000),
    .splitter = f64(0x41A0000002000000),  // 2^27 + 1
    .zero = f64(0x0000000000000000),
    .minus_one = f64(0xBFF0000000000000),
    .two53 = f64(0x4340000000000000),
    .two_m53 = f64(0x3CA0000000000000),
    .two1023 = f64(0x7FE0000000000000),
    .two_m1022 = f64(0x0010000000000000),
};

[[gnu::always_inline]] inline int exponent_field(double x) {
    return int((bits_of(x) >> 52) & 0x7FF);
}
[[gnu::always_inline]] inline double with_exponent(double x, int field) {
    return f64((bits_of(x) & 0x800FFFFFFFFFFFFF) | std::uint64_t(field) << 52);
}
// 2^n for a normal result, -1022 <= n <= 1023.
[[gnu::always_inline]] inline double power_of_two(int n) {
    return f64(std::uint64_t(n + 1023) << 52);
}

// x = m 2^e with 1 <= |m| < 2, for finite nonzero x (subnormals through a factor 2^53).
struct Decomposed {
    double m;
    int e;
};
[[gnu::always_inline]] inline Decomposed decompose(double x) {
    if (exponent_field(x) == 0) {
        const double y = x * _jolzMulHATab.two53;
        return {with_exponent(y, 1023), exponent_field(y) - 1076};
    }
    return {with_exponent(x, 1023), exponent_field(x) - 1023};
}

// One result part of two products of significands, (x1 y1) -+ (x2 y2) 2^(e2 - e1), at exponent E: the
// term more than 79 binades below the other is left out, the second one's y scaled otherwise.
struct Scaled {
    double U, L;
    int E;
};
template <bool minus>
Scaled scaled_part(Decomposed x1, Decomposed y1, Decomposed x2, Decomposed y2) {
    const int e1 = x1.e + y1.e, e2 = x2.e + y2.e;
    double a = x1.m, b = y1.m, c = x2.m, d = y2.m;
    int E = e1;
    if (e1 > e2 + 79) {
        c = d = 0;
    } else if (e2 <= e1 + 79) {
        d = d * power_of_two(e2 - e1);
    } else {
        a = b = 0;
        E = e2;
    }
    const auto [U, L] = exact_combination<minus>(a, b, c, d);
    if (U == 0) return {U, L, E};
    const int k = exponent_field(U);
    const double f = power_of_two(1023 - k);
    return {U * f, L * f, E + k - 1023};
}

// U + L times 2^E, rounded once: to the subnormal grid below the normal range, an infinity above it.
double deliver(const Scaled& p, bool& overflowed) {
    constexpr auto& t = _jolzMulHATab;
    if (p.U == 0) return p.U;
    const double c = p.U * t.splitter;
    const double tt = p.U - c;
    const double Uh = c - f64(bits_of(tt) ^ 0x8000000000000000);
    const double L2 = (p.U - Uh) + p.L;
    const double s = Uh + L2;
    const int k = exponent_field(s);
    const double F = power_of_two(1023 - k);
    const int E2 = p.E + k - 1023;
    const double Fs = F * s, Fh = F * Uh, Fl = F * L2;
    if (E2 >= 1024) {
        overflowed = true;
        return (Fs * t.two1023) * t.two1023;
    }
    if (E2 >= -1022) return with_exponent(Fs, E2 + 1023);
    if (E2 >= -1035) {
        const double g = power_of_two(E2 + 53);
        return ((g * Fh) * t.two_m53) + ((g * Fl) * t.two_m53);
    }
    if (E2 >= -1075) return with_exponent(Fs, E2 + 1076) * t.two_m53;
    return (Fs * t.two_m1022) * t.two_m1022;
}

template <bool conj>
ZeqStatus product(const Zeq64fc* pa, const Zeq64fc* pb, Zeq64fc* r) {
    constexpr auto& t = _jolzMulHATab;
    const double ar = pinned_mul(t.one, pa->re), ai = pinned_mul(t.one, pa->im);
    const double br = pinned_mul(t.one, pb->re), bi = pinned_mul(t.one, pb->im);
    if (!is_finite(ar) || !is_finite(ai) || !is_finite(br) || !is_finite(bi)) {
        const auto p = nonfinite<conj>(ar, ai, br, bi);
        r->re = p.re;
        r->im = p.im;
        return ok;
    }
    if (ar == t.zero || ai == t.zero || br == t.zero || bi == t.zero) {
        // Each part from the one product without a zero factor, rounded once.
        const bool z1 = ar == t.zero || br == t.zero, z2 = ai == t.zero || bi == t.zero;  // ar br, ai bi
        const bool z3 = ai == t.zero || br == t.zero, z4 = ar == t.zero || bi == t.zero;  // ai br, ar bi
        const double re = z1 && z2 ? combine<!conj>(mul(br, ar), mul(ai, bi))
                          : z1     ? (conj ? mul(ai, bi) : mul(mul(ai, t.minus_one), bi))
                                   : mul(br, ar);
        const double im = z3 && z4 ? combine<conj>(mul(ai, br), mul(ar, bi))
                          : z3     ? (conj ? mul(mul(ar, t.minus_one), bi) : mul(ar, bi))
                                   : mul(ai, br);
        r->re = re;
        r->im = im;
        // A part overflows only through its one product without a zero factor.
        const bool re_over = !z1 ? product_overflows(br, ar) : !z2 && product_overflows(ai, bi);
        const bool im_over = !z3 ? product_overflows(ai, br) : !z4 && product_overflows(ar, bi);
        return re_over || im_over ? overflow : ok;
    }
    const Decomposed mar = decompose(ar), mai = decompose(ai), mbr = decompose(br), mbi = decompose(bi);
    bool overflowed = false;
    r->re = deliver(scaled_part<!conj>(mar, mbr, mai, mbi), overflowed);
    r->im = deliver(scaled_part<conj>(mai, mbr, mar, mbi), overflowed);
    return overflowed ? overflow : ok;
}

// The product in the caller's direction, with the status of round-to-nearest. The direction moves the
// last rounding of a part at the top of the range across the overflow bound: an exact part within half an
// ulp above the largest finite number is that number to nearest (no status) and an infinity rounding up,
// and one that round-to-nearest takes as an overflow (12) is the largest number rounding down. Where a
// part lies in the top binade of a directed call, the status comes from the same product computed to
// nearest.
template <bool conj>
ZeqStatus product_in_direction(const Zeq64fc* pa, const Zeq64fc* pb, Zeq64fc* r) {
    const double ar = pa->re, ai = pa->im, br = pb->re, bi = pb->im;  // the call may be in place
    const ZeqStatus status = product<conj>(pa, pb, r);
    if (exponent_field(r->re) < 2046 && exponent_field(r->im) < 2046) return status;
    if (!rounding_directed()) return status;
    return computed_to_nearest(
        [](double xr, double xi, double yr, double yi) {
            const Zeq64fc x{xr, xi}, y{yr, yi};
            Zeq64fc z;
            return product<conj>(&x, &y, &z);
        },
        ar, ai, br, bi);
}

ZeqStatus vzmul_cout_rare(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r) {
    return product_in_direction<false>(a, b, r);
}
ZeqStatus vzmulbyconj_cout_rare(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r) {
    return product_in_direction<true>(a, b, r);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_zMul_J7HAynn(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r, int n) {
    return complex_loop<zmul_high<false>, vzmul_cout_rare, {.per_pass = 4}>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_zMulByConj_J7HAynn(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r, int n) {
    return complex_loop<zmul_high<true>, vzmulbyconj_cout_rare, {.per_pass = 4}>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_zMul_J7EPnnn(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r, int n) {
    return complex_loop<zmul_fast<false>, no_handler, {.per_pass = 4}>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_zMulByConj_J7EPnnn(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* r, int n) {
    return complex_loop<zmul_fast<true>, no_handler, {.per_pass = 4}>(complex_sources(a, b, r), n);
}
}

}  // namespace zeq
