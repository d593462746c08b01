// Hooks that record their calls, linked in place of the library's own.
#include "tests/rig/rig.h"

namespace rig {

// Each thread has its own record, so a test sees only hook calls made on the thread that reads it.
std::vector<HookCall>& hook_calls() {
    thread_local std::vector<HookCall> calls;
    return calls;
}
HookAction& hook_action() {
    thread_local HookAction action;
    return action;
}

namespace {
// The call is stored before the action runs, so the action already finds it in hook_calls(). The
// action gets a reference into that vector, which a further recorded call or a clear can
// invalidate.
void record(char type, int status, int index, const void* s1, const void* s2, const void* d1, const void* d2,
            const void* name) {
    hook_calls().push_back({type, status, index, s1, s2, d1, d2, name});
    if (hook_action()) hook_action()(hook_calls().back());
}
}  // namespace

}  // namespace rig

extern "C" {
// The four hooks differ only in the letter they record, which tests compare with Export::hook.
void own_zeqs_sError(int st, int i, const void* s1, const void* s2, const void* d1, const void* d2, const void* n) {
    rig::record('s', st, i, s1, s2, d1, d2, n);
}
void own_zeqs_dError(int st, int i, const void* s1, const void* s2, const void* d1, const void* d2, const void* n) {
    rig::record('d', st, i, s1, s2, d1, d2, n);
}
void own_zeqs_cError(int st, int i, const void* s1, const void* s2, const void* d1, const void* d2, const void* n) {
    rig::record('c', st, i, s1, s2, d1, d2, n);
}
void own_zeqs_zError(int st, int i, const void* s1, const void* s2, const void* d1, const void* d2, const void* n) {
    rig::record('z', st, i, s1, s2, d1, d2, n);
}
}
