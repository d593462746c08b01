// Every exported elementwise function, from the library's family list: the protocol tests cover each
// new family as soon as its row is there.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "include/zeqvm.h"

namespace rig {

enum class Shape { one_source, two_sources, with_scalar, two_destinations };
enum class Elem { r32, r64, c32, c64 };

inline int size_of(Elem e) {
    return e == Elem::r32 ? 4 : e == Elem::c64 ? 16 : 8;
}
// The hook of a type code.
inline char hook_letter(Elem e) {
    return "sdcz"[int(e)];
}

struct Export {
    std::string name;    // zeqsExp_64f_A53
    std::string family;  // dExp
    Shape shape;
    Elem in, out;
    int slot;  // 0 LA, 1 HA, 2 EP
    void (*entry)();
    const void* const* table;  // the family's variant table
    char hook;                 // the hook of the name's type code
};

// Test messages name an export by its name.
inline void PrintTo(const Export& e, std::ostream* os) {
    *os << e.name;
}

const std::vector<Export>& exports();
// The export of that name; throws for an unknown one.
const Export& find_export(const std::string& name);

// Calls an export; `scalar` points to the scalar of Powx.
ZeqStatus call(const Export& e, const void* src1, const void* src2, void* dst1, void* dst2, int len,
               const void* scalar = nullptr);

}  // namespace rig
