// sinh, cosh and tanh of extended numbers, and sinh and cosh together.
//
// From 1/2 on, e^|x| = 2^m 2^(j/256) e^r as in the exponential; e^-|x| reuses the reduction with the table
// row -j and the polynomial's odd part negated, so both exponentials cost one reduction. Past 26.17 e^-|x|
// no longer matters and sinh and cosh are e^|x|/2. Below 1/2 odd and even polynomials are evaluated on a
// 16-bit head of x, whose leading products are exact; tiny arguments take one or two terms.
#include "scalar/extended.h"

namespace zeq {

namespace {

// p0 to p4 are close to 1/2, 1/6, 1/24, 1/120 and 1/720, the coefficients of e^r - 1 - r. L1 + L2
// is ln2/256 in two pieces. L1 has only 29 significant bits, so n * L1 is exact for the n formed
// here, which reach about 2^22; a fuller L1 would spoil the subtraction in reduce.
constexpr struct {
    ld p0, p1, p2, p3, p4;
    double K;
    ld L1, L2;
} _P = {
    .p0 = ext(0x3FFE, 0x8000000000000000),
    .p1 = ext(0x3FFC, 0xAAAAAAAAAAA0293E),
    .p2 = ext(0x3FFA, 0xAAAAAAAAAAA0E910),
    .p3 = ext(0x3FF8, 0x88888B443E6BDC82),
    .p4 = ext(0x3FF5, 0xB60B6439B9331BC1),
    .K = double(ext(0x4007, 0xB8AA3B295C17F000)),  // 256/ln2
    .L1 = ext(0x3FF6, 0xB17217F800000000),
    .L2 = ext(0xBFD4, 0xB8C21950D8713000),
};

// The odd series of sinh: one, two and four terms, and the split polynomial's k0 ... k7 and head t.
constexpr ld sinh_q = ext(0x3FFC, 0xAAAAAAAAAD555555);
constexpr ld sinh_q2[2] = {ext(0x3FFC, 0xAAAAAAAAAAAA7333), ext(0x3FF8, 0x888888EA0EA1072E)};
constexpr ld sinh_c[4] = {ext(0x3FFC, 0xAAAAAAAAAAAAAAAB), ext(0x3FF8, 0x888888888888DC98),
                          ext(0x3FF2, 0xD00D00CF21A11946), ext(0x3FEC, 0xB8F02A2A23C7C93B)};
// k[0] is not a coefficient by itself: sinh_t + k[0] is 1/6, and the other entries continue with
// 1/120, 1/5040 and so on. Changing sinh_t means recomputing k[0].
constexpr ld sinh_k[8] = {
    ext(0x3FEC, 0xAAAAAAAAAAAAAA64),  // 2.5431315104166666521e-6: with t, 1/6
    ext(0x3FF8, 0x8888888888888889), ext(0x3FF2, 0xD00D00D00D00CC9E), ext(0x3FEC, 0xB8EF1D2AB642AE79),
    ext(0x3FE5, 0xD7322B3F8C663D3E), ext(0x3FDE, 0xB09230DB5A5128AC), ext(0x3FD6, 0xD73EFE3CA397915D),
    ext(0x3FCE, 0xCB834B6DA4A406B9),
};
constexpr ld sinh_t = ext(0x3FFC, 0xAAAA000000000000);  // 0.16666412353515625

// The even series of cosh; k[0] is unused, h = 1/2 and u, 1/24 cut short, are the split heads.
constexpr ld cosh_q = ext(0x3FFE, 0x8000000000D55555);
constexpr ld cosh_q2[2] = {ext(0x3FFD, 0xFFFFFFFFFFFFF3DE), ext(0x3FFA, 0xAAAAAAD55555596E)};
constexpr ld cosh_c[4] = {ext(0x3FFD, 0xFFFFFFFFFFFFFFFB), ext(0x3FFA, 0xAAAAAAAAAAAD1B8E),
                          ext(0x3FF5, 0xB60B60B3E37461B8), ext(0x3FEF, 0xD00ECF278BD8E035)};
constexpr ld cosh_k[8] = {
    0,
    ext(0x3FEA, 0xAAAAAAAAAAAB3FAE),  // 6.3578287760416863884e-7: with u, 1/24
    ext(0x3FF5, 0xB60B60B60B60B42D),
    ext(0x3FEF, 0xD00D00D00D07750D),
    ext(0x3FE9, 0x93F27DBBB69FD6A6),
    ext(0x3FE2, 0x8F76C7A664AF780D),
    ext(0x3FDA, 0xC9CB26C901C2C2BA),
    ext(0x3FD2, 0xD8269151B0870AD8),
};
constexpr ld cosh_h = ext(0x3FFE, 0x8000000000000000);  // 0.5
constexpr ld cosh_u = ext(0x3FFA, 0xAAAA000000000000);  // 0.0416660308837890625

// The odd series of tanh, with the split heads w (-1/3) and v (2/15).
constexpr ld tanh_q = ext(0xBFFD, 0xAAAAAAAAA5555555);
constexpr ld tanh_q2[2] = {ext(0xBFFD, 0xAAAAAAAAAAAA8D33), ext(0x3FFC, 0x88888820EA0ED956)};
constexpr ld tanh_c[4] = {ext(0xBFFD, 0xAAAAAAAAAAAAAAA8), ext(0x3FFC, 0x888888888883BDF3),
                          ext(0xBFFA, 0xDD0DD0D497125D40), ext(0x3FF9, 0xB32418B434548180)};
constexpr ld tanh_k[16] = {
    ext(0xBFF1, 0xAAAAAAAAAAAAA9F1), ext(0x3FF0, 0x888888888887CA38), ext(0xBFFA, 0xDD0DD0DD0DD0D1D3),
    ext(0x3FF9, 0xB327A4416084919A), ext(0xBFF8, 0x91371AAF356DC816), ext(0x3FF6, 0xEB69E8707CC9B389),
    ext(0xBFF5, 0xBED1B22444291754), ext(0x3FF4, 0x9AAC11D40B828030), ext(0xBFF2, 0xFABEADB1084039C2),
    ext(0x3FF1, 0xCB3E598441CC0BD7), ext(0xBFF0, 0xA4B7C8EC7E0EB97D), ext(0x3FEF, 0x855375E938080BFF),
    ext(0xBFED, 0xD5FDCFF2D4B661A4), ext(0x3FEC, 0xA493946060059919), ext(0xBFEA, 0xD863BAF96DDF1719),
    ext(0x3FE8, 0xAF03544ED6A66560),
};
// tanh_w + tanh_k[0] is -1/3 and tanh_v + tanh_k[1] is 2/15, so the heads and these two entries
// must change together.
constexpr ld tanh_w = ext(0xBFFD, 0xAAA0000000000000);  // -0.333251953125
constexpr ld tanh_v = ext(0x3FFC, 0x8880000000000000);  // 0.13330078125

// Adding and then subtracting 1.5 * 2^n rounds a smaller operand to a multiple of 2^(n-63),
// because ld carries 64 significant bits: multiples of 1, 2^-11, 2^-15 and 2^-31 here. The factor
// 1.5 keeps the sum in the same binade for negative operands as well. The additions must not be
// reassociated or the rounding vanishes. _TWO_32 is a plain scale factor.
constexpr double _TWO_63H = 0x1.8p63, _TWO_52H = 0x1.8p52, _TWO_48H = 0x1.8p48, _TWO_32H = 0x1.8p32, _TWO_32 = 0x1p32;

// The key without the sign: exponent field and the top 16 significand bits.
[[gnu::always_inline]] inline std::uint32_t magnitude_key(ld x) {
    return key(x) & 0x7FFFFFFF;
}
// a above the overflow bound ext(0x400C, 0xB174DDC031AEC0E9), 11357.216553474703894, compared by its fields.
[[gnu::always_inline]] inline bool above_overflow_bound(ld a) {
    const int e = exponent_field(a);
    if (e != 0x400C) return e > 0x400C;
    const std::uint32_t h = std::uint32_t(significand(a) >> 32), l = std::uint32_t(significand(a));
    // The high words decide unless they are equal. A value equal to the bound is not above it, so
    // the last argument with a finite result is still computed. The test expects a without its
    // sign.
    return h != 0xB174DDC0 ? h > 0xB174DDC0 : l > 0x31AEC0E9;
}

// y = n ln2/256 + r (r with its rounding residue rl), n = 256 m + j; the polynomial of e^r - 1 - r split
// into even and odd parts, and the one-exponential form c.
struct Reduced {
    int j, m;
    ld r, rl, Pe, Po, c;
};
[[gnu::always_inline]] inline Reduced reduce(ld y) {
    const auto& p = _P;
    // T holds the nearest integer to 256 y/ln2 in its low significand bits, in two's complement,
    // so low_word reads n without a conversion. For y = 2 the product is about 738.7 and n = 739.
    const ld T = y * p.K + _TWO_63H;
    const ld n = T - _TWO_63H;
    const std::int32_t ni = low_word(T);
    // The low byte is taken as signed, which puts j in -128 ... 127 and keeps 2^(j/256) near 1. n
    // = 739 has low byte 227, hence j = -29 and m = (739 + 29) / 256 = 3.
    const int j = std::int8_t(ni & 0xFF);
    const ld r1 = y - n * p.L1;
    const ld r = r1 - n * p.L2;
    // r1 - r is what the subtraction really removed, so rl is the part of n * L2 that rounding r
    // lost. For y = 2, r is about -0.00092.
    const ld rl = (r1 - r) - n * p.L2;
    const ld R = rl + r, R2 = R * R;
    const ld even = p.p0 + (p.p2 + p.p4 * R2) * R2, odd = p.p1 + p.p3 * R2;
    // Po carries rl along with the odd powers, since both change sign with r: Pe + Po completes
    // e^r - 1 - r and Pe - Po completes e^-r - 1 + r. c is the same sum as Pe + Po, for callers
    // that need one exponential.
    return {j, (ni - j) >> 8, r, rl, even * R2, (odd * R2) * R + rl, rl + R2 * (even + R * odd)};
}
[[gnu::always_inline]] inline const double* row(int j) {
    // The offset admits negative j. Since callers also ask for row(-j), j = -128 reads index 256,
    // and the table must have 257 rows.
    return wob_jol_core_expl_table_256[128 + j];
}

// 2^(j/256) e^r and 2^(-j/256) e^-r as heads and tails.
struct Pair {
    ld Hp, Lp, Hm, Lm;
};
// The two orders add the same terms with different grouping, so last bits may differ. The single
// functions use separate and the joint one uses combined; swapping them can change results.
enum class Order { separate, combined };
template <Order order>
[[gnu::always_inline]] inline Pair two_exponentials(const Reduced& t) {
    const ld Th = row(t.j)[0], Tl = row(t.j)[1], Th1 = row(-t.j)[0], Tl1 = row(-t.j)[1];
    const ld r = t.r;
    // The heads are rounded sums. (Th - Hp) + Th * r below recovers what the addition dropped, and
    // the table tail and polynomial join it in Lp; Lm does the same with r negated.
    const ld Hp = Th * r + Th, Hm = Th1 - Th1 * r;
    if constexpr (order == Order::separate) {
        const ld Lp = ((Tl + (Th - Hp)) + (r * Tl + (Th + Tl) * (t.Pe + t.Po))) + Th * r;
        const ld Lm = (((Th1 - Hm) + Tl1) + ((Th1 + Tl1) * (t.Pe - t.Po) - Tl1 * r)) - Th1 * r;
        return {Hp, Lp, Hm, Lm};
    } else {
        const ld Lp = ((Tl + (Th - Hp)) + Th * r) + (r * Tl + (Th + Tl) * (t.Pe + t.Po));
        const ld Lm = (((Th1 - Hm) + Tl1) - Th1 * r) + ((Th1 + Tl1) * (t.Pe - t.Po) - Tl1 * r);
        return {Hp, Lp, Hm, Lm};
    }
}

// e^a / 2 for 26.17 <= a <= the overflow bound, with the sign given.
template <Order order>
[[gnu::always_inline]] inline ld half_exponential(ld a, int sign) {
    const Reduced t = reduce(a);
    const ld Th = row(t.j)[0], Tl = row(t.j)[1];
    const ld H = Th * t.r + Th;
    const ld V = order == Order::separate ? H + ((((Th - H) + Th * t.r) + Tl) + (Th * t.c + (t.r + t.c) * Tl))
                                          : H + (((Th - H) + Th * t.r) + ((Th * t.c + (t.r + t.c) * Tl) + Tl));
    // The scale 2^(m-1) is applied as 2^32 and 2^(m-33), as 0x3FDE is the exponent field of 2^-33.
    // At the overflow bound m is 16385, and 2^(m-1) alone would need the field 0x7FFF, which
    // encodes infinity, although the product with V is still finite.
    return (V * _TWO_32) * power_of_two_ext(t.m + 0x3FDE, sign);
}

[[gnu::always_inline]] inline ld overflow(int sign) {
    // Only the first factor takes the sign; the second is the positive entry, so the product keeps
    // the sign asked for.
    return large_value_80[sign] * hidden(large_value_80[0]);
}
[[gnu::always_inline]] inline ld away_from_zero(ld x) {
    // Used where x is the answer except for a far smaller term of the same sign. To nearest this
    // gives back x, while a directed rounding mode can step outward. Working on the scaled value
    // keeps the addition at full precision even when x is subnormal.
    return (two_75[0] * x + x) * two_75[1];
}
[[gnu::always_inline]] inline ld toward_zero(ld x) {
    // The counterpart for tanh, whose next term, -x^3/3, pulls the result toward zero.
    return (two_75[0] * x - x) * two_75[1];
}

struct Head {
    ld h, l, D;  // x = h + l, h a multiple of 2^-15; x^2 = h^2 + D
};
[[gnu::always_inline]] inline Head head_of(ld a) {
    // For a = 0.3, a * 2^15 is 9830.4, so h = 9830/32768 and l is about 1.22e-5. D comes from the
    // product (a + h) * l because a * a - h * h would cancel.
    const ld h = (a + _TWO_48H) - _TWO_48H, l = a - h;
    return {h, l, (a + h) * l};
}

// sinh a for 2^-5 <= a < 1/2: a + (t + k0) a^3 + k1 a^5 + ... + k7 a^17, led by t ah^3 exactly.
[[gnu::always_inline]] inline ld sinh_split(ld a) {
    const auto& k = sinh_k;
    const auto [ah, al, D] = head_of(a);
    const ld a2 = a * a, a4 = a2 * a2;
    const ld Odd = (k[1] + (k[3] + (k[5] + k[7] * a4) * a4) * a4) * a4;
    const ld Ev = k[0] + (k[2] + (k[4] + k[6] * a4) * a4) * a4;
    const ld W = Odd + Ev * a2;
    const ld tah2 = sinh_t * (ah * ah);
    // ah is a multiple of 2^-15 and sinh_t of 2^-17, so ah * tah2 is a multiple of 2^-62. Y stays
    // below 1, hence this sum is exact as well, and rounding enters only through the small terms
    // added next.
    const ld Y = ah + ah * tah2;
    return Y + (al + (a * (sinh_t * D + W) + tah2 * al));
}

// cosh a for 2^-5 <= a < 1/2: 1 + a^2/2 + (u + k1) a^4 + k2 a^6 + ... + k7 a^16.
[[gnu::always_inline]] inline ld cosh_split(ld a) {
    const auto& k = cosh_k;
    const auto [ah, al, D] = head_of(a);
    const ld a2 = a * a, a4 = a2 * a2;
    const ld Ev = k[2] + (k[4] + k[6] * a4) * a4;
    const ld Od = a2 * (k[1] + (k[3] + (k[5] + k[7] * a4) * a4) * a4);
    const ld W = a4 * Ev + Od;
    const ld ah2 = ah * ah, uah4 = ah2 * (cosh_u * ah2);
    const ld B = uah4 + cosh_h * ah2;
    // Bh is B cut to a multiple of 2^-15, which makes Bh + 1 exact. What was cut off returns as
    // (cosh_h * ah2 - Bh) + uah4.
    const ld Bh = (B + _TWO_48H) - _TWO_48H;
    // The terms in D make up for using ah in place of a: a^2/2 needs cosh_h * D, while u a^4 needs
    // both cosh_u * ah2 * D and a2 * cosh_u * D.
    return (cosh_h + cosh_u * ah2) * D + ((a2 * (cosh_u * D + W) + ((cosh_h * ah2 - Bh) + uah4)) + (Bh + 1));
}

}  // namespace

ld own_zeqs_sinhl_scalar(ld x) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (e == 0x7FFF) return x;
    const ld a = x * ones[s];
    if (e >= 0x3FFE) {
        // The key stands for about 26.166, where e^-2|x| is about 2^-75.5, below the last of 64
        // bits.
        if (magnitude_key(x) >= 0x4003D154)
            return above_overflow_bound(a) ? overflow(s) : half_exponential<Order::separate>(a, s);
        const Reduced t = reduce(a);
        const Pair p = two_exponentials<Order::separate>(t);
        // Each factor holds the half of the definition and the sign of x. m is at most 38 on this
        // path, so both powers are well inside the range of float.
        const ld Sp = ones[s] * power_of_two_f(t.m - 1), Sm = ones[s] * power_of_two_f(-t.m - 1);
        const ld D1 = Sp * p.Hp - Sm * p.Hm;
        // Sp * Hp is the larger product, so (Sp * Hp - D1) - Sm * Hm is the rounding error of D1.
        // It is added with the tails before D1, to be rounded once at the end.
        return D1 + ((Sp * p.Lp - Sm * p.Lm) + ((Sp * p.Hp - D1) - Sm * p.Hm));
    }
    if (e >= 0x3FFA) return ones[s] * sinh_split(a);
    const ld x2 = x * x;
    // The cuts at 2^-10, 2^-17 and 2^-75 choose four terms, two, one, or x itself. At 2^-17 the
    // first omitted term, x^4/120 relative to x, is already near 2^-75.
    if (e >= 0x3FF5) {
        const ld x4 = x2 * x2;
        const auto& c = sinh_c;
        return x + x * (x2 * (c[0] + c[2] * x4) + (c[1] + c[3] * x4) * x4);
    }
    if (e >= 0x3FEE) return x + (sinh_q2[0] + sinh_q2[1] * x2) * (x2 * x);
    if (e >= 0x3FB4) return x + sinh_q * (x2 * x);
    if (e == 0) {
        // Zero returns here so that its sign survives and the product of small values below is
        // formed for subnormal x alone.
        if (significand(x) == 0) return x;
        consume(hidden(small_value_80[0]) * small_value_80[s]);
    }
    return away_from_zero(x);
}

ld own_zeqs_coshl_scalar(ld x) {
    const int e = exponent_field(x), s = sign_bit(x);
    // Multiplying by the sign turns either infinity into plus infinity.
    if (e == 0x7FFF) return x * ones[s];
    const ld a = x * ones[s];
    if (e >= 0x3FFE) {
        if (magnitude_key(x) >= 0x4003D154)
            return above_overflow_bound(a) ? overflow(0) : half_exponential<Order::separate>(a, 0);
        const Reduced t = reduce(a);
        const Pair p = two_exponentials<Order::separate>(t);
        const float Sp = power_of_two_f(t.m - 1), Sm = power_of_two_f(-t.m - 1);
        const ld D2 = Sm * p.Hm + Sp * p.Hp;
        return D2 + (((Sp * p.Hp - D2) + Sm * p.Hm) + (Sm * p.Lm + Sp * p.Lp));
    }
    if (e >= 0x3FFA) return cosh_split(a);
    const ld x2 = x * x;
    if (e >= 0x3FF4) {
        const ld x4 = x2 * x2;
        const auto& c = cosh_c;
        return (1 + (c[1] + c[3] * x4) * x4) + (c[0] + c[2] * x4) * x2;
    }
    if (e >= 0x3FED) return 1 + (cosh_q2[0] + cosh_q2[1] * x2) * x2;
    if (e >= 0x3FB4) return 1 + cosh_q * x2;
    // Adding a instead of returning 1 lets the rounding mode act on the sum, and x = 0 still gives
    // exactly 1.
    return 1 + a;
}

ld own_zeqs_tanhl_scalar(ld x) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (e == 0x7FFF) return is_nan(x) ? x : ld(ones[s]);
    const ld a = x * ones[s], sg = ones[s];
    // From 32 on, 1 - |tanh x| is below 2^-91. The small value has the sign of x, so directed
    // rounding can move the result only toward zero.
    if (e >= 0x4004) return sg - small_value_80[s];
    if (e >= 0x3FFE) {
        // tanh a = 1 - 2/(1 + e^(2a)), so the reduction runs on 2a and scale * (H + Tl + M) is
        // e^(2a).
        const Reduced t = reduce(2 * a);
        const ld Th = row(t.j)[0], Tl = row(t.j)[1];
        const ld M = (t.c + t.r) * Tl + t.c * Th;
        const ld H = Th + Th * t.r;
        const float scale = power_of_two_f(t.m);
        // The key is about 4.7, where 2/(1 + e^(2a)) is about 1.7e-4. The error of a plain
        // quotient then lies far below the last bit of the result, and no correction is needed.
        if (magnitude_key(x) >= 0x40019666) {
            const ld E = ((Th + Tl) + M) + Th * t.r;
            return sg - (2 * sg) / (1 + scale * E);
        }
        const ld Hh = (H + _TWO_32) - _TWO_32, Hl = H - Hh;
        // A takes the short head Hh, a multiple of 2^-31, so adding 1 loses nothing; the rest of
        // e^(2a) goes to Ls.
        const ld A = 1 + scale * Hh, Ls = scale * ((Tl + M) + Hl);
        const ld q = 1 / (A + Ls);
        const ld qh = (q + _TWO_32H) - _TWO_32H, ql = q - qh;
        // eps is the residual q (A + Ls) - 1, and q - eps * q is the corrected reciprocal. The
        // return subtracts twice that from 1, smallest piece first.
        const ld eps = A * (qh + ql) + (Ls * q - 1);
        return sg + 2 * sg * ((0 - (ql - eps * q)) - qh);
    }
    if (e >= 0x3FF8) {
        const auto& k = tanh_k;
        // C grows with a, so ah keeps 11 or 12 leading bits however small a is, unlike the fixed
        // grid of head_of.
        const ld C = _TWO_52H * a;
        const ld ah = (a + C) - C, al = a - ah, D = (a + ah) * al;
        const ld a2 = a * a, a4 = a2 * a2;
        ld B1 = k[15], B0 = k[14];
        for (int i = 13; i >= 1; i -= 2) B1 = k[i] + B1 * a4;
        for (int i = 12; i >= 0; i -= 2) B0 = k[i] + B0 * a4;
        const ld W = a2 * B0 + B1 * a4;
        const ld ah2 = ah * ah;
        const ld G = (tanh_w + tanh_v * ah2) * ah2;
        const ld Gh = (G + _TWO_48H) - _TWO_48H;
        // The factor of D is the change in w a^2 + v a^4 when ah is replaced by a, as a^4 - ah^4 =
        // (ah2 + a2) * D. G - Gh restores what rounding G to a multiple of 2^-15 removed.
        const ld X = ((W + (G - Gh)) + (tanh_w + tanh_v * (ah2 + a2)) * D);
        return sg * (((al + a * X) + ah) + (al + ah) * Gh);
    }
    const ld x2 = x * x;
    if (e >= 0x3FF3) {
        const ld x4 = x2 * x2;
        const auto& c = tanh_c;
        return x + x * (x2 * (c[0] + c[2] * x4) + (c[1] + c[3] * x4) * x4);
    }
    if (e >= 0x3FED) return x + (tanh_q2[0] + tanh_q2[1] * x2) * (x2 * x);
    if (e >= 0x3FB4) return x + tanh_q * (x2 * x);
    if (e == 0) {
        if (significand(x) == 0) return x;
        consume(hidden(small_value_80[0]) * small_value_80[s]);
    }
    return toward_zero(x);
}

void own_zeqs_sinhcoshl_scalar(ld x, ld* ps, ld* pc) {
    const int e = exponent_field(x), s = sign_bit(x);
    if (e == 0x7FFF) {
        *ps = x;
        *pc = x * ones[s];
        return;
    }
    const ld a = x * ones[s];
    if (e >= 0x3FFE) {
        if (magnitude_key(x) >= 0x4003D154) {
            if (above_overflow_bound(a)) {
                *ps = overflow(s);
                *pc = overflow(0);
                return;
            }
            // Here sinh and cosh agree to the last bit, so one value serves both and only sinh
            // takes the sign.
            const ld c = half_exponential<Order::combined>(a, 0);
            *ps = ones[s] * c;
            *pc = c;
            return;
        }
        const Reduced t = reduce(a);
        const Pair p = two_exponentials<Order::combined>(t);
        const float Sp = power_of_two_f(t.m - 1), Sm = power_of_two_f(-t.m - 1);
        const ld D1 = Sp * p.Hp - Sm * p.Hm, D2 = Sm * p.Hm + Sp * p.Hp;
        *ps = ones[s] * (D1 + ((((Sp * p.Hp - D1) + Sp * p.Lp) - Sm * p.Hm) - Sm * p.Lm));
        *pc = ((Sm * p.Lm + Sp * p.Lp) + (Sm * p.Hm + (Sp * p.Hp - D2))) + D2;
        return;
    }
    if (e >= 0x3FFA) {
        // The split of x with its sign is the mirror image of the split of |x|.
        const Head hd = head_of(a);
        // D needs no sign, being a difference of squares; the sinh part is then odd in x and the
        // cosh part even.
        const ld xh = ones[s] * hd.h, xl = ones[s] * hd.l, D = hd.D, x2 = x * x;
        const auto& k = sinh_k;
        const auto& kc = cosh_k;
        const ld Bs =
            k[0] + x2 * (k[1] + x2 * (k[2] + x2 * (k[3] + x2 * (k[4] + x2 * (k[5] + x2 * (k[6] + x2 * k[7]))))));
        const ld Bc = kc[1] + x2 * (kc[2] + x2 * (kc[3] + x2 * (kc[4] + x2 * (kc[5] + x2 * (kc[6] + x2 * kc[7])))));
        const ld xh2 = xh * xh, txh2 = sinh_t * xh2;
        const ld S = ((((x * (sinh_t * D + Bs * x2) + txh2 * xl) + xl) + xh * txh2) + xh);
        const ld Y = xh + xh * txh2;
        *ps = (S - Y) + Y;
        const ld uxh4 = xh2 * (cosh_u * xh2);
        const ld B = uxh4 + cosh_h * xh2;
        const ld Bh = (B + _TWO_48H) - _TWO_48H;
        *pc = ((1 + Bh) + (x2 * (cosh_u * D + Bc * x2) + ((cosh_h * xh2 - Bh) + uxh4))) + (cosh_h + cosh_u * xh2) * D;
        return;
    }
    const ld x2 = x * x;
    // The cuts are those of cosh, each half the matching one of sinh, so the shorter sinh series
    // stay inside the ranges they have in the single function.
    if (e >= 0x3FF4) {
        const auto& c = sinh_c;
        const auto& d = cosh_c;
        *ps = x + (((c[3] * x2 + c[2]) * x2 + c[1]) * x2 + c[0]) * x2 * x;
        *pc = 1 + (((d[3] * x2 + d[2]) * x2 + d[1]) * x2 + d[0]) * x2;
    } else if (e >= 0x3FED) {
        *ps = x + (sinh_q2[0] + sinh_q2[1] * x2) * (x2 * x);
        *pc = 1 + (cosh_q2[0] + cosh_q2[1] * x2) * x2;
    } else if (e >= 0x3FB4) {
        *ps = x + sinh_q * (x2 * x);
        *pc = 1 + cosh_q * x2;
    } else if (e == 0 && significand(x) == 0) {
        *ps = x;
        *pc = 1;
    } else if (e == 0) {
        *ps = x + hidden(small_value_80[s] * hidden(small_value_80[0]));
        *pc = 1 + a;
    } else {
        *ps = away_from_zero(x);
        *pc = 1 + a;
    }
}

}  // namespace zeq
