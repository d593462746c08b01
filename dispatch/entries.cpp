// The exported entries: each jumps through word 0 of its dispatch record, leaving the caller's arguments
// and return address as they are.
#include "dispatch/expand.h"

#define ZEQ_DEFINE_ENTRY(name, slot, l, F, code, shape, In, Out)  \
    ZEQ_API ZeqStatus name(ZEQ_PARAMS_##shape(In, Out)) {         \
        return ZEQ_CAT(name, _arraddr).wrapper(ZEQ_ARGS_##shape); \
    }
#define ZEQ_DEFINE_ENTRIES(l, F, code, shape, In, Out, names, la, ha, ep) \
    ZEQ_NAMES_##names(ZEQ_DEFINE_ENTRY, F, code, l, F, code, shape, In, Out)

extern "C" {
ZEQ_FAMILIES(ZEQ_DEFINE_ENTRIES)
ZEQ_API const ZeqLibraryVersion* zeqvmGetLibVersion(void) {
    return zeqvmGetLibVersion_arraddr.wrapper();
}
}
