// Cases of complex functions of two complex arguments in table form: each is checked as a one-element call
// and as element 9 of 13 ordinary ones (in a whole pass and in the tail of the call), with its status and
// hook call.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/rig/exports.h"
#include "tests/rig/rig.h"

namespace arith_test {

template <class C>
struct ComplexCase {
    C a, b, want;  // NaN parts of want match any NaN
    int status;
};

template <class P>
bool part_matches(P got, P want) {
    return want != want ? got != got : rig::bits(got) == rig::bits(want);
}

template <class C>
void check_complex(const std::string& name, const std::vector<ComplexCase<C>>& cases) {
    const rig::Export& e = rig::find_export(name);
    for (const auto& c : cases) {
        for (const int len : {1, 13}) {
            for (const int at : {0, 9}) {
                if (at >= len) continue;
                SCOPED_TRACE(testing::Message() << name << " of (" << c.a.re << ", " << c.a.im << ") and (" << c.b.re
                                                << ", " << c.b.im << "), element " << at << " of " << len);
                std::vector<C> a(static_cast<std::size_t>(len), C{0.75, -1.5}), b(a.size(), C{1.25, 0.5}), r(a.size());
                a[std::size_t(at)] = c.a;
                b[std::size_t(at)] = c.b;
                rig::HookRecorder hooks;
                EXPECT_EQ(rig::call(e, a.data(), b.data(), r.data(), nullptr, len), c.status);
                const C got = r[std::size_t(at)];
                EXPECT_TRUE(part_matches(got.re, c.want.re) && part_matches(got.im, c.want.im))
                    << "got (" << rig::hex(got.re) << ", " << rig::hex(got.im) << "), want (" << rig::hex(c.want.re)
                    << ", " << rig::hex(c.want.im) << ")";
                ASSERT_EQ(rig::hook_calls().size(), c.status ? 1u : 0u);
                if (c.status) {
                    EXPECT_EQ(rig::hook_calls()[0].index, at);
                    EXPECT_EQ(rig::hook_calls()[0].type, e.hook);
                    EXPECT_EQ(rig::hook_calls()[0].dst1, r.data());
                }
            }
        }
    }
}

}  // namespace arith_test
