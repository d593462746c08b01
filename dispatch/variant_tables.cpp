// The variant tables: for each family, the kernels of the LA, HA and EP slots.
#include "dispatch/expand.h"

#define ZEQ_DECLARE_KERNELS(l, F, code, shape, In, Out, names, la, ha, ep) \
    ZEQ_KERNEL_TYPE(l, F) ZEQ_KERNEL(l, F, la), ZEQ_KERNEL(l, F, ha), ZEQ_KERNEL(l, F, ep);
#define ZEQ_DEFINE_TABLE(l, F, code, shape, In, Out, names, la, ha, ep)                            \
    ZEQ_KERNEL_TYPE(l, F)* const ZEQ_TABLE(l, F)[3] = {ZEQ_KERNEL(l, F, la), ZEQ_KERNEL(l, F, ha), \
                                                       ZEQ_KERNEL(l, F, ep)};

extern "C" {
ZEQ_FAMILIES(ZEQ_DECLARE_KERNELS)
ZEQ_FAMILIES(ZEQ_DEFINE_TABLE)
}
