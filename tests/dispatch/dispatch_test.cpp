// The version record, and the road from an exported name through its wrapper to a slot of its family's
// variant table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "include/zeqvm.h"
#include "tests/rig/exports.h"

extern "C" const void* const own_zeqs_dExp_J7_ttab[3];
extern "C" const void* const own_zeqs_sExp_J7_ttab[3];

namespace {

TEST(Version, RecordAndTexts) {
    const ZeqLibraryVersion* v = zeqvmGetLibVersion();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(zeqvmGetLibVersion(), v);
    EXPECT_EQ(v->major, 1);
    EXPECT_EQ(v->minor, 0);
    EXPECT_EQ(v->update, 0);
    EXPECT_EQ(std::string(v->processor, 4), std::string("j7\0\0", 4));
    EXPECT_STREQ(v->name, "zeqVM AVX (j7)");
    // The version text is the decimal rendering of the four numbers.
    int major, minor, update, build;
    ASSERT_EQ(std::sscanf(v->version, "%d.%d.%d (r%d)", &major, &minor, &update, &build), 4);
    EXPECT_EQ(major, v->major);
    EXPECT_EQ(minor, v->minor);
    EXPECT_EQ(update, v->update);
    EXPECT_EQ(build, v->build);
    char text[64];
    std::snprintf(text, sizeof text, "%d.%d.%d (r%d)", v->major, v->minor, v->update, v->build);
    EXPECT_STREQ(v->version, text);
    // "Mon D YYYY": an English month, the day without padding, four digits of year.
    char month[4];
    int day, year;
    ASSERT_EQ(std::sscanf(v->date, "%3s %d %d", month, &day, &year), 3);
    EXPECT_NE(std::strstr("JanFebMarAprMayJunJulAugSepOctNovDec", month), nullptr);
    std::snprintf(text, sizeof text, "%s %d %d", month, day, year);
    EXPECT_STREQ(v->date, text);
    EXPECT_GE(year, 2000);
}

TEST(Dispatch, LevelsReachTheirSlots) {
    // The double exponential has no kernel of its own for the EP level: A26 runs the LA kernel.
    EXPECT_EQ(own_zeqs_dExp_J7_ttab[0], own_zeqs_dExp_J7_ttab[2]);
    EXPECT_NE(own_zeqs_dExp_J7_ttab[0], own_zeqs_dExp_J7_ttab[1]);
    EXPECT_NE(own_zeqs_sExp_J7_ttab[0], own_zeqs_sExp_J7_ttab[2]);
    const struct {
        const char* name;
        int slot;
    } cases[] = {{"zeqsExp_64f_A50", 0}, {"zeqsExp_64f_A53", 1}, {"zeqsExp_64f_A26", 2},
                 {"zeqsExp_32f_A21", 0}, {"zeqsExp_32f_A24", 1}, {"zeqsExp_32f_A11", 2}};
    for (const auto& c : cases) EXPECT_EQ(rig::find_export(c.name).slot, c.slot) << c.name;
    // Every name of the same family reads the same variant table.
    EXPECT_EQ(rig::find_export("zeqsExp_64f_A50").table, rig::find_export("zeqsExp_64f_A26").table);
}

}  // namespace
