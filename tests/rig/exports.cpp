/*
 * Builds a table of exports by expanding the library's family list, and calls its entries through
 * pointers whose types are erased. The list is expanded twice: first to declare the variant
 * tables, then, on the first use of exports(), to append the entries. Since an entry is stored as
 * void (*)(), call() picks the signature to cast back to from the recorded shape and, for scalars,
 * the input element type, so a wrong shape in a row is not caught by the compiler.
 */
#include "tests/rig/exports.h"

#include <cstring>
#include <stdexcept>

#include "dispatch/families.h"

namespace rig {

namespace {

// Declared without a body, so a family with an element type not specialized below fails the build.
template <class T>
constexpr Elem elem_of();
template <>
constexpr Elem elem_of<Zeq32f>() {
    return Elem::r32;
}
template <>
constexpr Elem elem_of<Zeq64f>() {
    return Elem::r64;
}
template <>
constexpr Elem elem_of<Zeq32fc>() {
    return Elem::c32;
}
template <>
constexpr Elem elem_of<Zeq64fc>() {
    return Elem::c64;
}

}  // namespace

}  // namespace rig

#define RIG_STR_(x) #x
// The extra level expands x before it is turned into a string; # alone would quote the macro's own
// name.
#define RIG_STR(x) RIG_STR_(x)
#define RIG_TABLE(l, F, code, shape, In, Out, names, la, ha, ep) extern "C" const void* const ZEQ_TABLE(l, F)[3];
ZEQ_FAMILIES(RIG_TABLE)

namespace rig {

const std::vector<Export>& exports() {
// A complex type on either side decides the hook, so a c32 source with an r32 result gets 'c'.
// Only all-real rows fall back to the first letter of l: d with Exp gives family "dExp" and hook
// 'd'.
#define RIG_EXPORT(name, slot, l, F, code, shape, In, Out)                                   \
    list.push_back({RIG_STR(name), #l #F, Shape::shape, elem_of<In>(), elem_of<Out>(), slot, \
                    reinterpret_cast<void (*)()>(&name), ZEQ_TABLE(l, F),                    \
                    elem_of<In>() == Elem::c32 || elem_of<Out>() == Elem::c32   ? 'c'        \
                    : elem_of<In>() == Elem::c64 || elem_of<Out>() == Elem::c64 ? 'z'        \
                                                                                : #l[0]});
#define RIG_EXPORTS(l, F, code, shape, In, Out, names, la, ha, ep) \
    ZEQ_NAMES_##names(RIG_EXPORT, F, code, l, F, code, shape, In, Out)
    // Initialized once, even with concurrent first callers, and const afterwards, so references to
    // its elements stay valid.
    static const std::vector<Export> all = [] {
        std::vector<Export> list;
        ZEQ_FAMILIES(RIG_EXPORTS)
        return list;
    }();
    return all;
}

const Export& find_export(const std::string& name) {
    for (const auto& e : exports())
        if (e.name == name) return e;
    throw std::invalid_argument("no export " + name);
}

// Arguments that the shape does not use are ignored. For with_scalar, `scalar` must point to a
// readable value of type e.in, as it is copied without a null check.
ZeqStatus call(const Export& e, const void* src1, const void* src2, void* dst1, void* dst2, int len,
               const void* scalar) {
    switch (e.shape) {
        case Shape::one_source:
            return reinterpret_cast<ZeqStatus (*)(const void*, void*, int)>(e.entry)(src1, dst1, len);
        case Shape::two_sources:
            return reinterpret_cast<ZeqStatus (*)(const void*, const void*, void*, int)>(e.entry)(src1, src2, dst1,
                                                                                                  len);
        case Shape::two_destinations:
            return reinterpret_cast<ZeqStatus (*)(const void*, void*, void*, int)>(e.entry)(src1, dst1, dst2, len);
        case Shape::with_scalar: {
            // The scalar travels by value, in the element type of the name.
            switch (e.in) {
                case Elem::r32: {
                    Zeq32f s;
                    std::memcpy(&s, scalar, sizeof s);
                    return reinterpret_cast<ZeqStatus (*)(const void*, Zeq32f, void*, int)>(e.entry)(src1, s, dst1,
                                                                                                     len);
                }
                case Elem::r64: {
                    Zeq64f s;
                    std::memcpy(&s, scalar, sizeof s);
                    return reinterpret_cast<ZeqStatus (*)(const void*, Zeq64f, void*, int)>(e.entry)(src1, s, dst1,
                                                                                                     len);
                }
                case Elem::c32: {
                    Zeq32fc s;
                    std::memcpy(&s, scalar, sizeof s);
                    return reinterpret_cast<ZeqStatus (*)(const void*, Zeq32fc, void*, int)>(e.entry)(src1, s, dst1,
                                                                                                      len);
                }
                case Elem::c64: {
                    Zeq64fc s;
                    std::memcpy(&s, scalar, sizeof s);
                    return reinterpret_cast<ZeqStatus (*)(const void*, Zeq64fc, void*, int)>(e.entry)(src1, s, dst1,
                                                                                                      len);
                }
            }
        }
    }
    // Reached only when shape or in holds a value outside its enumerators.
    return -1;
}

}  // namespace rig
