// The version record and its query.
#include "dispatch/expand.h"

namespace {

// The compiler's date of the build ("Dec  8 2026", honouring SOURCE_DATE_EPOCH) with the day's padding
// removed: "Dec 8 2026".
struct DateText {
    char text[12];
};
constexpr DateText build_date() {
    constexpr char date[] = __DATE__;
    DateText d{};
    int n = 0;
    for (int i = 0; date[i] != '\0'; ++i) {
        if (i == 4 && date[i] == ' ') continue;
        d.text[n++] = date[i];
    }
    return d;
}
constexpr DateText date = build_date();

}  // namespace

extern "C" {

const ZeqLibraryVersion s_libVer = {
    1, 0, 0, 0, {'j', '7', '\0', '\0'}, "zeqVM AVX (j7)", "1.0.0 (r0)", date.text,
};

const ZeqLibraryVersion* j7_zeqvmGetLibVersion(void) {
    return &s_libVer;
}
}
