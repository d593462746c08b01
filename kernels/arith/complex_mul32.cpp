// Products a b and a conj(b) of float complex arrays.
//
// High accuracy widens the parts to double, where the four products are exact, so each result part is
// rounded twice: once in the double sum, once to float. Elements whose double result has a NaN part or one
// that overflows a float (infinite and NaN operands, and overflows) go to the handler, which computes
// infinite and NaN operands by the case table and reports overflow: by the double's magnitude, so that a
// direction that rounds it to the largest float still reports it. The low-accuracy slot holds the same kernel; the
// enhanced-performance one computes in float.
#include "kernels/arith/complex_mul.h"
#include "kernels/frame/complex_frame.h"

namespace zeq {

namespace {

template <bool conj>
[[gnu::always_inline]] inline Lanes2<f32x8> cmul_high(f32x8 ar, f32x8 ai, f32x8 br, f32x8 bi) {
    const auto half = [](f64x4 ar, f64x4 ai, f64x4 br, f64x4 bi) { return complex_mul::formula<conj>(ar, ai, br, bi); };
    const auto l = half(widen_lo(ar), widen_lo(ai), widen_lo(br), widen_lo(bi));
    const auto h = half(widen_hi(ar), widen_hi(ai), widen_hi(br), widen_hi(bi));
    using complex_mul::beyond_float;
    const unsigned special = (beyond_float(l.re) | beyond_float(l.im)) | (beyond_float(h.re) | beyond_float(h.im)) << 4;
    return {.first = narrow(l.re, h.re), .second = narrow(l.im, h.im), .special = special};
}

template <bool conj>
[[gnu::always_inline]] inline Lanes2<f32x8> cmul_fast(f32x8 ar, f32x8 ai, f32x8 br, f32x8 bi) {
    const auto r = complex_mul::formula<conj>(ar, ai, br, bi);
    return {.first = r.re, .second = r.im};
}

template <bool conj>
ZeqStatus product(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r) {
    using complex_mul::is_finite;
    if (is_finite(a->re) && is_finite(a->im) && is_finite(b->re) && is_finite(b->im)) {
        // Exact products, one rounding in the double sum, one to float.
        const double ar = a->re, ai = a->im, br = b->re, bi = b->im;
        const double re = conj ? ar * br + ai * bi : ar * br - ai * bi;
        const double im = conj ? br * ai - ar * bi : br * ai + ar * bi;
        r->re = float(re);
        r->im = float(im);
        return overflows_float(re) || overflows_float(im) ? overflow : ok;
    }
    const auto p = complex_mul::nonfinite<conj>(a->re, a->im, b->re, b->im);
    r->re = p.re;
    r->im = p.im;
    return ok;
}

ZeqStatus vcmul_cout_rare(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r) {
    return product<false>(a, b, r);
}
ZeqStatus vcmulbyconj_cout_rare(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r) {
    return product<true>(a, b, r);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_cMul_J7HAynn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r, int n) {
    return complex_loop<cmul_high<false>, vcmul_cout_rare, {.per_pass = 8}>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_cMulByConj_J7HAynn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r, int n) {
    return complex_loop<cmul_high<true>, vcmulbyconj_cout_rare, {.per_pass = 8}>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_cMul_J7EPnnn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r, int n) {
    return complex_loop<cmul_fast<false>, no_handler, {.per_pass = 8}>(complex_sources(a, b, r), n);
}
ZeqStatus own_zeqs_cMulByConj_J7EPnnn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* r, int n) {
    return complex_loop<cmul_fast<true>, no_handler, {.per_pass = 8}>(complex_sources(a, b, r), n);
}
}

}  // namespace zeq
