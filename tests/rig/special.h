// Special values and statuses in table form: each case is checked alone and among ordinary elements, with
// its status and the hook call it makes (or does not make).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace rig {

template <class T>
struct Special {
    T x;
    T want;      // compared bit for bit; any NaN matches a NaN unless `exact_nan`
    int status;  // 0: no hook call
    bool exact_nan = false;
};

// Runs each case as a one-element call and as element 5 of 11 ordinary elements (`filler`), checks the
// result, the returned status and the hook call.
template <class T>
void check_specials(const std::string& name, const std::vector<Special<T>>& cases, T filler = T(0.5)) {
    const Export& e = find_export(name);
    for (const auto& c : cases) {
        SCOPED_TRACE(name + " of " + hex(c.x));
        for (const int len : {1, 11}) {
            const int at = len == 1 ? 0 : 5;
            std::vector<T> x(static_cast<std::size_t>(len), filler), y(static_cast<std::size_t>(len));
            x[std::size_t(at)] = c.x;
            HookRecorder hooks;
            const ZeqStatus st = call(e, x.data(), nullptr, y.data(), nullptr, len);
            const T got = y[std::size_t(at)];
            if (c.want != c.want && !c.exact_nan) {
                EXPECT_TRUE(got != got) << hex(got);
            } else {
                EXPECT_EQ(hex(got), hex(c.want));
            }
            EXPECT_EQ(st, c.status);
            if (c.status == 0) {
                EXPECT_TRUE(hook_calls().empty());
            } else {
                ASSERT_EQ(hook_calls().size(), 1u);
                EXPECT_EQ(hook_calls()[0].status, c.status);
                EXPECT_EQ(hook_calls()[0].index, at);
                EXPECT_EQ(hook_calls()[0].type, e.hook);
                EXPECT_EQ(hook_calls()[0].src1, x.data());
                EXPECT_EQ(hook_calls()[0].dst1, y.data());
            }
        }
    }
}

}  // namespace rig
