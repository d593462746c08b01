// The version record, and the road from an exported name through its wrapper to a slot of its family's
// variant table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "include/zeqvm.h"
#include "tests/rig/exports.h"

extern "C" const void* const own_zeqs_dExp_J7_ttab[3];
extern "C" const void* const own_zeqs_sExp_J7_ttab[3];

// Every variant table and every kernel the statement of slots names, reached by its symbol.
#define ZEQ_SLOTS(l, F, la, ha, ep)                            \
    extern "C" const void* const own_zeqs_##l##F##_J7_ttab[3]; \
    extern "C" void own_zeqs_##l##F##_##la();                  \
    extern "C" void own_zeqs_##l##F##_##ha();                  \
    extern "C" void own_zeqs_##l##F##_##ep();
#define ZEQ_OWN(l, F) ZEQ_SLOTS(l, F, J7LAynn, J7HAynn, J7EPnnn)
#include "tests/dispatch/variant_slots.inc"
#undef ZEQ_SLOTS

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

struct StatedFamily {
    const char* family;
    const void* const* table;
    const char* kernel_names[3];
    const void* kernels[3];
};

#define ZEQ_SLOTS(l, F, la, ha, ep)                                                                                 \
    {#l #F,                                                                                                         \
     own_zeqs_##l##F##_J7_ttab,                                                                                     \
     {#l #F "_" #la, #l #F "_" #ha, #l #F "_" #ep},                                                                 \
     {reinterpret_cast<const void*>(own_zeqs_##l##F##_##la), reinterpret_cast<const void*>(own_zeqs_##l##F##_##ha), \
      reinterpret_cast<const void*>(own_zeqs_##l##F##_##ep)}},
const StatedFamily stated[] = {
#include "tests/dispatch/variant_slots.inc"
};
#undef ZEQ_SLOTS

TEST(Dispatch, VariantTablesHoldTheStatedKernels) {
    std::set<std::string> families, kernel_names;
    std::set<const void*> tables, kernels;
    for (const auto& f : stated) {
        families.insert(f.family);
        tables.insert(f.table);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(f.table[slot], f.kernels[slot])
                << f.family << " slot " << slot << " should hold own_zeqs_" << f.kernel_names[slot];
            kernel_names.insert(f.kernel_names[slot]);
            kernels.insert(f.kernels[slot]);
        }
    }
    EXPECT_EQ(families.size(), 150u);
    EXPECT_EQ(tables.size(), 150u);
    EXPECT_EQ(kernel_names.size(), 313u);
    // Distinct kernels stay distinct in the library: no two names fold into one body.
    EXPECT_EQ(kernels.size(), 313u);

    // The families the exported names reach are exactly the stated ones, each through its own table.
    std::map<std::string, const void* const*> table_of;
    for (const auto& f : stated) table_of[f.family] = f.table;
    std::set<std::string> reached;
    for (const auto& e : rig::exports()) {
        auto it = table_of.find(e.family);
        ASSERT_NE(it, table_of.end()) << e.name << " reaches a family the statement lacks: " << e.family;
        EXPECT_EQ(e.table, it->second) << e.name;
        reached.insert(e.family);
    }
    EXPECT_EQ(reached, families);
}

}  // namespace
