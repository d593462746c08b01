// Double quotients and reciprocals at low accuracy, one division shared by four elements.
//
// A divisor b = m 2^(e - 1023) with m in [1, 2) (the sign kept): 1/b = c/m with c = 2^(1023 - e) built from
// the exponent field alone. Of four mantissas m0..m3 (one lane of each of a block's four vectors), one
// division R = 1/((m0 m1)(m2 m3)) gives every 1/mk as R times the other three; so an element's last bits
// depend on the divisors beside it, and a single element (the tail) takes 1/m = m^3 / m^4 instead.
//
// Exponent fields 0 and 1 (zeros, subnormals, the least normal binade) and 2046, 2047 (the top binade,
// infinities and NaNs) are divided exactly, and for quotients also 2045: there the scaled reciprocal c/m
// is subnormal and would lose bits before the dividend scales it back. Zero divisors report 18.
#include "kernels/frame/vector_frame.h"

namespace zeq {

namespace {

struct SharedDivisionData {
    std::uint32_t offset, bound;  // the special test on high words
    double one;
    std::uint64_t mantissa, exponent, scale;  // the bit operations of m and c
};
constexpr SharedDivisionData vddiv_data = {
    .offset = 0x00200000,
    .bound = 0x7FA00000,  // exponent fields 0, 1, 2045, 2046, 2047
    .one = f64(0x3FF0000000000000),
    .mantissa = 0x800FFFFFFFFFFFFF,  // sign and fraction
    .exponent = 0x7FF0000000000000,
    .scale = 0x7FE0000000000000,  // c = 2^(1023 - e) from 2046 - e in the exponent field
};
constexpr SharedDivisionData vdinv_data = {
    .offset = 0x00200000,
    .bound = 0x7FB00000,  // exponent fields 0, 1, 2046, 2047
    .one = f64(0x3FF0000000000000),
    .mantissa = 0x800FFFFFFFFFFFFF,
    .exponent = 0x7FF0000000000000,
    .scale = 0x7FE0000000000000,
};

template <bool quotient>
constexpr const SharedDivisionData& data() {
    return quotient ? vddiv_data : vdinv_data;
}

// m: the divisor with exponent field 1023; c: the exponent field (2046 - e) mod 2048.
template <bool quotient>
[[gnu::always_inline]] inline f64x4 mantissa(f64x4 b) {
    constexpr auto& c = data<quotient>();
    return bor(band(b, as<f64x4>(i64x4{} + std::int64_t(c.mantissa))), splat<f64x4>(c.one));
}
template <bool quotient>
[[gnu::always_inline]] inline f64x4 scale(f64x4 b) {
    constexpr auto& c = data<quotient>();
    // Only the subtraction needs integer halves: both masks are one 256-bit operation each.
    const f64x4 exponent = splat_bits<f64x4>(c.exponent);
    const f64x4 e = band(b, exponent);
    return band(join_as<f64x4>(c.scale - lo_as<u64x2>(e), c.scale - hi_as<u64x2>(e)), exponent);
}
template <bool quotient>
[[gnu::always_inline]] inline unsigned special_bits(f64x4 b) {
    constexpr auto& c = data<quotient>();
    const u32x4 h = as<u32x4>(high_words(b));
    return lane_bits(as<i32x4>((h - c.offset) & std::uint32_t(c.exponent >> 32)) > std::int32_t(c.bound));
}

template <bool quotient>
using SharedArrays = Arrays<double, quotient ? 2 : 1, false, 1>;

// A block of sixteen: lane j of the four vectors is one lane group, and its four results are R times the
// cofactors t[k] of P, then scaled. The divisors come from b(k), the dividends from a(k).
struct SharedDivision {
    f64x4 R, t[4];
    unsigned special;
};
template <bool quotient, class Divisors>
[[gnu::always_inline]] inline SharedDivision shared_division(Divisors b) {
    f64x4 m[4];
    unsigned special = 0;
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {  // a divisor's mantissa and test together, so that it is then dead
        const f64x4 bk = b(k);
        m[k] = mantissa<quotient>(bk);
        special |= special_bits<quotient>(bk) << (4 * k);
    }
    const f64x4 p01 = m[0] * m[1], p23 = m[2] * m[3];
    // The cofactors before P: m0..m3 die here, so that the block fits i386's eight vector registers.
    const f64x4 t0 = p23 * m[1], t1 = p23 * m[0], t2 = p01 * m[3], t3 = p01 * m[2];
    const f64x4 P = p01 * p23;
    return {.R = data<quotient>().one / P, .t = {t0, t1, t2, t3}, .special = special};
}
template <bool quotient, class Divisors, class Dividends, class Out>
[[gnu::always_inline]] inline void shared_results(const SharedDivision& s, Divisors b, Dividends a, Out out) {
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {  // unrolled, so that the block stays in registers
        const f64x4 q = scale<quotient>(b(k)) * (s.R * s.t[k]);
        out(k, quotient ? q * a(k) : q);
    }
}

// The pass of a block with a special lane.
template <bool quotient>
[[gnu::always_inline]] inline unsigned shared_block(Pass<f64x4, 4, SharedArrays<quotient>>& p) {
    const auto b = [&](int k) { return p.in[quotient ? 1 : 0][k]; };
    const SharedDivision s = shared_division<quotient>(b);
    shared_results<quotient>(
        s, b, [&](int k) { return p.in[0][k]; }, [&](int k, f64x4 q) { p.out[0][k] = q; });
    return s.special;
}

// One element: 1/m = m^3 / m^4.
template <bool quotient>
[[gnu::always_inline]] inline Lanes<f64x4> shared_single(f64x4 a, f64x4 b) {
    const f64x4 m = mantissa<quotient>(b);
    const f64x4 w = m * m;
    const f64x4 m3 = w * m, m4 = w * w;
    const f64x4 r = (data<quotient>().one / m4) * m3;
    const f64x4 q = scale<quotient>(b) * r;
    return {.value = quotient ? q * a : q, .special = special_bits<quotient>(b)};
}

ZeqStatus vddiv_cout_rare(const double* a, const double* b, double* r) {
    *r = *a / *b;
    return *b == 0.0 ? singularity : ok;
}
ZeqStatus vdinv_cout_rare(const double* x, double* r) {
    *r = vdinv_data.one / *x;
    return *x == 0.0 ? singularity : ok;
}

[[gnu::always_inline]] inline Lanes<f64x4> div_single(f64x4 a, f64x4 b) {
    return shared_single<true>(a, b);
}
[[gnu::always_inline]] inline Lanes<f64x4> inv_single(f64x4 x) {
    return shared_single<false>(f64x4{}, x);
}

// A block with a special lane, through the frame's pass. Out of line, so that it loads the block afresh and
// the main loop keeps no copy of the vectors it loaded.
template <bool quotient, auto handler>
[[gnu::noinline]] void special_block(const SharedArrays<quotient>& io, const Reporter& report, int i,
                                     ZeqStatus& status) {
    Pass<f64x4, 4, SharedArrays<quotient>> pass;
    load_pass(io, i, pass);
    run_pass<shared_block<quotient>, handler>(io, report, i, ~0u, pass, status);
    store_pass(io, i, pass);
}

// Blocks of sixteen from element 0, then the rest one element at a time by the single-element method.
template <bool quotient, auto single, auto handler>
[[gnu::noinline]] ZeqStatus shared_worker(const SharedArrays<quotient>& io, int len) {
    using A = SharedArrays<quotient>;
    const Reporter report = io.reporter(&this_func_name<shared_block<quotient>>);
    ZeqStatus status = ok;
    const int m = len / 16 * 16;
    const A arrays = io;  // a copy no store can alias: the main loop keeps the array addresses in registers
    for (int i = 0; i < m; i += 16) {
        const auto at = [&](const Unaligned<double>* p) { return [=](int k) { return load<f64x4>(p + i + 4 * k); }; };
        const auto b = at(arrays.src[quotient ? 1 : 0]);
        const SharedDivision s = shared_division<quotient>(b);
        if (s.special) [[unlikely]] {
            special_block<quotient, handler>(io, report, i, status);
        } else {
            // No special lane: straight from the sources to the destination, no copy of the block on the stack.
            shared_results<quotient>(s, b, at(arrays.src[0]),
                                     [&](int k, f64x4 q) { store(arrays.dst[0] + i + 4 * k, q); });
        }
    }
    for (int i = m; i < len; ++i) {
        Pass<f64x4, 1, A> p;
        load_partial(io, i, 1, p);
        run_pass<single, handler>(io, report, i, 1u, p, status);
        store_partial(io, i, 1, p);
    }
    return status;
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_dDiv_J7LAynn(const Zeq64f* a, const Zeq64f* b, Zeq64f* r, int n) {
    return run_frame<Sse::masked, X87::untouched, shared_worker<true, div_single, vddiv_cout_rare>>(
        two_sources(a, b, r), n);
}
ZeqStatus own_zeqs_dInv_J7LAynn(const Zeq64f* x, Zeq64f* r, int n) {
    return run_frame<Sse::masked, X87::untouched, shared_worker<false, inv_single, vdinv_cout_rare>>(one_source(x, r),
                                                                                                     n);
}
}

}  // namespace zeq
