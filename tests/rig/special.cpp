/*
 * Finds an export by an exact-name scan of exports(), throwing when none matches.
 */
#include "tests/rig/special.h"

#include <stdexcept>

namespace rig {

const Export& find_export(const std::string& name) {
    for (const auto& e : exports())
        if (e.name == name) return e;
    throw std::invalid_argument("no export " + name);
}

}  // namespace rig
