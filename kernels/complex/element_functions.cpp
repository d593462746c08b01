// Complex functions computed one element at a time by the extended-precision routines: Sin, Cos, Tan, their
// hyperbolic counterparts, the six inverse functions, Log10, Pow and Powx, for Zeq64fc and Zeq32fc arrays.
//
// One kernel a function and type serves all three accuracy levels. A 32-bit element is widened to double
// parts, computed as a 64-bit one and narrowed in the caller's rounding direction. Sin, Cos, Sinh, Cosh, Pow
// and Powx can overflow: such a part takes the value of the caller's direction, and reports status 12 where
// it is infinite to nearest from operands whose parts are all finite and nonzero.
#include "kernels/frame/element_frame.h"
#include "scalar/scalar.h"

namespace zeq {

namespace {

// The routine of one complex argument, or of two, fed with the parts that the element loop passes. `Type`
// (and, for the power, the shape of the exponent) gives each kernel its own instance, and so its own name
// slot.
template <Zeq64fc (*routine)(Zeq64fc), class Type>
Zeq64fc one(Zeq64f re, Zeq64f im) {
    return routine({re, im});
}
enum class Exponent { array, scalar };
template <Zeq64fc (*routine)(Zeq64fc, Zeq64fc), class Type, Exponent>
Zeq64fc two(Zeq64f re, Zeq64f im, Zeq64f bre, Zeq64f bim) {
    return routine({re, im}, {bre, bim});
}

enum : bool { silent = false, reports_overflow = true };

template <Zeq64fc (*routine)(Zeq64fc), bool report, class T>
[[gnu::always_inline]] inline ZeqStatus unary(const T* src, T* dst, int len) {
    return element_loop<one<routine, T>, report>(one_source(src, dst), len);
}

}  // namespace

extern "C" {

ZeqStatus own_zeqs_zSin_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_csin_scalar, reports_overflow>(src, dst, len);
}
ZeqStatus own_zeqs_cSin_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_csin_scalar, reports_overflow>(src, dst, len);
}
ZeqStatus own_zeqs_zCos_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_ccos_scalar, reports_overflow>(src, dst, len);
}
ZeqStatus own_zeqs_cCos_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_ccos_scalar, reports_overflow>(src, dst, len);
}
ZeqStatus own_zeqs_zSinh_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_csinh_scalar, reports_overflow>(src, dst, len);
}
ZeqStatus own_zeqs_cSinh_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_csinh_scalar, reports_overflow>(src, dst, len);
}
ZeqStatus own_zeqs_zCosh_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_ccosh_scalar, reports_overflow>(src, dst, len);
}
ZeqStatus own_zeqs_cCosh_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_ccosh_scalar, reports_overflow>(src, dst, len);
}
ZeqStatus own_zeqs_zTan_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_ctan_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_cTan_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_ctan_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_zTanh_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_ctanh_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_cTanh_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_ctanh_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_zAsin_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_casin_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_cAsin_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_casin_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_zAcos_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_cacos_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_cAcos_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_cacos_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_zAtan_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_catan_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_cAtan_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_catan_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_zAsinh_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_casinh_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_cAsinh_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_casinh_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_zAcosh_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_cacosh_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_cAcosh_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_cacosh_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_zAtanh_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_catanh_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_cAtanh_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_catanh_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_zLog10_J0HAynn(const Zeq64fc* src, Zeq64fc* dst, int len) {
    return unary<own_zeqs_clog10_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_cLog10_J0HAynn(const Zeq32fc* src, Zeq32fc* dst, int len) {
    return unary<own_zeqs_clog10_scalar, silent>(src, dst, len);
}
ZeqStatus own_zeqs_zPow_J0HAynn(const Zeq64fc* a, const Zeq64fc* b, Zeq64fc* dst, int len) {
    return element_loop<two<own_zeqs_cpow_scalar, Zeq64fc, Exponent::array>, reports_overflow>(two_sources(a, b, dst),
                                                                                               len);
}
ZeqStatus own_zeqs_cPow_J0HAynn(const Zeq32fc* a, const Zeq32fc* b, Zeq32fc* dst, int len) {
    return element_loop<two<own_zeqs_cpow_scalar, Zeq32fc, Exponent::array>, reports_overflow>(two_sources(a, b, dst),
                                                                                               len);
}
ZeqStatus own_zeqs_zPowx_J0HAynn(const Zeq64fc* src, Zeq64fc s, Zeq64fc* dst, int len) {
    return element_loop<two<own_zeqs_cpow_scalar, Zeq64fc, Exponent::scalar>, reports_overflow>(
        with_scalar(src, s, dst), len);
}
ZeqStatus own_zeqs_cPowx_J0HAynn(const Zeq32fc* src, Zeq32fc s, Zeq32fc* dst, int len) {
    return element_loop<two<own_zeqs_cpow_scalar, Zeq32fc, Exponent::scalar>, reports_overflow>(
        with_scalar(src, s, dst), len);
}
}

}  // namespace zeq
