// Sleep for POSIX systems, with the Windows contract described in Sleep.h.
// Only POSIX calls that every such system has, and one Linux call where
// Linux has it.

#include "Sleep.h"

#include <stdint.h>
#include <time.h>

#include <sched.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace {

constexpr uint32_t infinite = 0xFFFFFFFF;  // INFINITE on Windows

// Windows' Sleep cannot fail; a wait can, where a sandbox answers the call
// for the kernel.  Going on would end the pause early and report success,
// and trying again would spin a core: the process ends instead, with a
// status of its own (Quolm.1, EXIT STATUS).
[[noreturn]] void refused()
{
    _exit(2);
}

}  // namespace

void Sleep(uint32_t milliseconds)
{
    if (milliseconds == 0) {
        sched_yield();
        return;
    }

    // Neither wait below ever comes back early from the kernel itself.
    // Linux restarts a wait that a stop and continue cut short, with its
    // first deadline (restart_syscall), and a signal cuts one short only to
    // run a handler that returns, which Quolm never installs.  Whatever
    // answer does come back early is not the kernel's.
    if (milliseconds == infinite) {
        pause();
        refused();
    }

#if defined(PR_SET_TIMERSLACK)
    // Linux lets each timed wait end up to the thread's timer slack late,
    // 50 us unless asked otherwise; the least slack ends the pause measurably
    // nearer its deadline (bench/run shows by how much).
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif

    const timespec delay{static_cast<time_t>(milliseconds / 1000),
                         static_cast<long>(milliseconds % 1000) * 1000000L};
    if (nanosleep(&delay, nullptr) != 0)
        refused();
}
