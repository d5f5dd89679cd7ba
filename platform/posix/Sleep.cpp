// Sleep for POSIX systems, with the Windows contract described in Sleep.h.
// Only POSIX calls that every such system has; what a system adds before
// the waits is its own (before_wait.h).

#include "Sleep.h"

#include <stdint.h>
#include <time.h>

#include <sched.h>
#include <unistd.h>

// From the system's own folder, which its platform.cmake puts on the
// include path (Linux's: platform/linux/before_wait.h): before_wait(),
// called before the wait of every Sleep but Sleep(0), and
// before_timed_wait(), before a wait that has an end.
#include "before_wait.h"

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

    before_wait();

    // Neither wait below ever comes back early from the kernel itself.
    // Linux restarts a wait that a stop and continue cut short, with its
    // first deadline (restart_syscall), and a signal cuts one short only to
    // run a handler that returns, and Quolm's never do.  Whatever
    // answer does come back early is not the kernel's.
    if (milliseconds == infinite) {
        pause();
        refused();
    }

    before_timed_wait();

    const timespec delay{static_cast<time_t>(milliseconds / 1000),
                         static_cast<long>(milliseconds % 1000) * 1000000L};
    if (nanosleep(&delay, nullptr) != 0)
        refused();
}
