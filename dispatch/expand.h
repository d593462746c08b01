// Declarations shared by the files that expand the family list.
#pragma once

#define ZEQ_BUILDING_LIBRARY
#include <cstdint>

#include "dispatch/families.h"
#include "include/zeqvm.h"

// The kernel type of a family, and its variant table: the kernels of the LA, HA and EP slots.
#define ZEQ_DECLARE_FAMILY(l, F, code, shape, In, Out, names, la, ha, ep) \
    typedef ZeqStatus ZEQ_KERNEL_TYPE(l, F)(ZEQ_PARAMS_##shape(In, Out)); \
    extern ZEQ_KERNEL_TYPE(l, F)* const ZEQ_TABLE(l, F)[3];

// The wrapper of an exported name: j7_ + the name.
#define ZEQ_DECLARE_WRAPPER(name, slot, l, F, code, shape, In, Out) \
    ZeqStatus ZEQ_CAT(j7_, name)(ZEQ_PARAMS_##shape(In, Out));
#define ZEQ_DECLARE_WRAPPERS(l, F, code, shape, In, Out, names, la, ha, ep) \
    ZEQ_NAMES_##names(ZEQ_DECLARE_WRAPPER, F, code, l, F, code, shape, In, Out)

// Four pointer-sized words: the address of the wrapper that the exported entry jumps to, then three zeros.
template <class Wrapper>
struct DispatchRecord {
    Wrapper* wrapper;
    std::uintptr_t unused[3];
};

#define ZEQ_DECLARE_RECORD(name, slot, l, F, code, shape, In, Out) \
    extern const DispatchRecord<ZEQ_KERNEL_TYPE(l, F)> ZEQ_CAT(name, _arraddr);
#define ZEQ_DECLARE_RECORDS(l, F, code, shape, In, Out, names, la, ha, ep) \
    ZEQ_NAMES_##names(ZEQ_DECLARE_RECORD, F, code, l, F, code, shape, In, Out)

extern "C" {
ZEQ_FAMILIES(ZEQ_DECLARE_FAMILY)
ZEQ_FAMILIES(ZEQ_DECLARE_WRAPPERS)
ZEQ_FAMILIES(ZEQ_DECLARE_RECORDS)
const ZeqLibraryVersion* j7_zeqvmGetLibVersion(void);
extern const DispatchRecord<const ZeqLibraryVersion*()> zeqvmGetLibVersion_arraddr;
}
