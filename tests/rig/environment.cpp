/*
 * Lists the floating-point modes and runs an export on one element under a given mode. call_one
 * builds the buffers, catches SIGFPE, sets the environment, calls, then puts everything back
 * before widening the results. A trap leaves the call by a jump to the saved point, so the
 * restoring code sits where both paths meet.
 */
#include "tests/rig/environment.h"

#include <setjmp.h>
#include <signal.h>

#include <cstring>
#include <stdexcept>

namespace rig {

// Round-to-nearest must stay first, since other_modes drops the first entry.
const std::vector<Mode>& modes() {
    static const std::vector<Mode> list = {
        {"nearest", mxcsr_default},
        {"down", mxcsr_default | round_down},
        {"up", mxcsr_default | round_up},
        {"toward-zero", mxcsr_default | round_zero},
        {"ftz", mxcsr_default | flush_to_zero},
        {"daz", mxcsr_default | denormals_are_zero},
        {"ftz+daz", mxcsr_default | flush_to_zero | denormals_are_zero},
    };
    return list;
}

std::vector<Mode> other_modes() {
    return {modes().begin() + 1, modes().end()};
}

const Mode& mode(const std::string& name) {
    for (const Mode& m : modes())
        if (name == m.name) return m;
    throw std::invalid_argument("unknown mode " + name);
}

namespace {

// One per thread, as a trap's SIGFPE goes to the thread that caused it.
thread_local sigjmp_buf trap_return;

// Jumps out, because returning would run the faulting instruction again.
void on_trap(int) {
    siglongjmp(trap_return, 1);
}

// Missing parts become zero and values past the second are ignored: {1.5} for a complex element
// gives (1.5, 0), and an empty list gives zero.
template <class P>
void fill(std::vector<unsigned char>& bytes, std::initializer_list<double> v, int per, int copies) {
    bytes.assign(std::size_t(per) * sizeof(P) * std::size_t(copies), 0);
    P parts[2] = {0, 0};
    int i = 0;
    for (const double d : v)
        if (i < 2) parts[i++] = P(d);
    for (int c = 0; c < copies; ++c) std::memcpy(&bytes[std::size_t(c * per) * sizeof(P)], parts, per * sizeof(P));
}

// Reads only the first copy; a real element leaves out[1] at zero.
template <class P>
void take(const std::vector<unsigned char>& bytes, int per, double* out) {
    P parts[2] = {0, 0};
    std::memcpy(parts, bytes.data(), std::size_t(per) * sizeof(P));
    out[0] = double(parts[0]);
    out[1] = double(parts[1]);
}

}  // namespace

Outcome call_one(const Export& e, std::initializer_list<double> a, std::initializer_list<double> b, std::uint32_t mxcsr,
                 int copies) {
    const bool single_in = e.in == Elem::r32 || e.in == Elem::c32;
    const bool single_out = e.out == Elem::r32 || e.out == Elem::c32;
    const int per_in = (e.in == Elem::c32 || e.in == Elem::c64) ? 2 : 1;
    const int per_out = (e.out == Elem::c32 || e.out == Elem::c64) ? 2 : 1;
    std::vector<unsigned char> x, y, r1, r2;
    const auto fill_in = [&](std::vector<unsigned char>& v, std::initializer_list<double> d, int n) {
        single_in ? fill<float>(v, d, per_in, n) : fill<double>(v, d, per_in, n);
    };
    fill_in(x, a, copies);
    fill_in(y, b, e.shape == Shape::with_scalar ? 1 : copies);
    const std::size_t out_bytes = std::size_t(per_out) * (single_out ? 4 : 8) * std::size_t(copies);
    r1.assign(out_bytes, 0);
    r2.assign(out_bytes, 0);

    Outcome o;
    struct sigaction action {
    }, saved{};
    action.sa_handler = on_trap;
    sigemptyset(&action.sa_mask);
    sigaction(SIGFPE, &action, &saved);
    const std::uint32_t before = get_mxcsr();
    const std::uint16_t x87 = get_x87_control();
    // The 1 saves the signal mask. SIGFPE is blocked while its handler runs, and without the
    // restore it would stay blocked after the jump.
    if (sigsetjmp(trap_return, 1) == 0) {
        // The flags are sticky, so they are cleared to show only what this call raises.
        set_environment(mxcsr & ~0x3Fu);
        o.status = call(e, x.data(), y.data(), r1.data(), r2.data(), copies, y.data());
        o.flags = get_mxcsr() & 0x3F;
    } else {
        o.trapped = true;
    }
    set_mxcsr(before);
    set_x87_control(x87);
    // Drops any x87 exception flags the call left, so they don't carry into later code.
    asm volatile("fnclex" ::: "memory");
    sigaction(SIGFPE, &saved, nullptr);

    // After a trap these are whatever the call had stored by then, or the initial zeros.
    if (single_out) {
        take<float>(r1, per_out, o.first);
        take<float>(r2, per_out, o.second);
    } else {
        take<double>(r1, per_out, o.first);
        take<double>(r2, per_out, o.second);
    }
    return o;
}

}  // namespace rig
