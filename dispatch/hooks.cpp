// The error hooks: one per element type code, called once for each element whose special-case path gives a
// warning. In this library they do nothing; they live in an object of their own so that a program linking
// the library's objects can put hooks of its own in their place.
#include "kernels/frame/protocol.h"

extern "C" {
void own_zeqs_sError(int, int, const void*, const void*, const void*, const void*, const void*) {}
void own_zeqs_dError(int, int, const void*, const void*, const void*, const void*, const void*) {}
void own_zeqs_cError(int, int, const void*, const void*, const void*, const void*, const void*) {}
void own_zeqs_zError(int, int, const void*, const void*, const void*, const void*, const void*) {}
}
