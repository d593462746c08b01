// The wrappers: each calls the kernel in its name's slot of its family's variant table, with the caller's
// arguments unchanged, and returns the kernel's status.
#include "dispatch/expand.h"

#define ZEQ_DEFINE_WRAPPER(name, slot, l, F, code, shape, In, Out) \
    ZeqStatus ZEQ_CAT(j7_, name)(ZEQ_PARAMS_##shape(In, Out)) {    \
        return ZEQ_TABLE(l, F)[slot](ZEQ_ARGS_##shape);            \
    }
#define ZEQ_DEFINE_WRAPPERS(l, F, code, shape, In, Out, names, la, ha, ep) \
    ZEQ_NAMES_##names(ZEQ_DEFINE_WRAPPER, F, code, l, F, code, shape, In, Out)

extern "C" {
ZEQ_FAMILIES(ZEQ_DEFINE_WRAPPERS)
}
