// The dispatch records: one per exported function, holding the address of its wrapper.
#include "dispatch/expand.h"

#define ZEQ_DEFINE_RECORD(name, slot, l, F, code, shape, In, Out) \
    const DispatchRecord<ZEQ_KERNEL_TYPE(l, F)> ZEQ_CAT(name, _arraddr) = {ZEQ_CAT(j7_, name), {0, 0, 0}};
#define ZEQ_DEFINE_RECORDS(l, F, code, shape, In, Out, names, la, ha, ep) \
    ZEQ_NAMES_##names(ZEQ_DEFINE_RECORD, F, code, l, F, code, shape, In, Out)

extern "C" {
ZEQ_FAMILIES(ZEQ_DEFINE_RECORDS)
const DispatchRecord<const ZeqLibraryVersion*()> zeqvmGetLibVersion_arraddr = {j7_zeqvmGetLibVersion, {0, 0, 0}};
}
