// Sleep for POSIX systems, with the Windows contract described in Sleep.h.
// Only POSIX calls that every such system has (clock_nanosleep, for one, is
// missing on macOS), and one Linux call where Linux has it.

#include "Sleep.h"

#include <errno.h>
#include <stdint.h>
#include <time.h>

#include <sched.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace {

constexpr uint32_t infinite = 0xFFFFFFFF;  // INFINITE on Windows
constexpr long nanoseconds_per_second = 1000000000L;

// Windows' Sleep cannot fail; a wait can, where a sandbox answers the call
// with an error.  Going on would end the pause early and report success,
// and trying again would spin a core for as long as the pause lasts: the
// process ends instead, with a status of its own (Quolm.1, EXIT STATUS).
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

    if (milliseconds == infinite) {
        // pause() returns only after a signal handler has run, and Quolm
        // installs none; the loop makes "never" not depend on that.
        for (;;)
            if (pause() != 0 && errno != EINTR)
                refused();
    }

#if defined(PR_SET_TIMERSLACK)
    // Linux lets each timed wait end up to the thread's timer slack late,
    // 50 us unless asked otherwise; the least slack ends the pause measurably
    // nearer its deadline (bench/run shows by how much).
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif

    // The deadline is fixed once, on the monotonic clock, and each wait is
    // for what is left of it.  A signal that cuts a wait short, or a stop
    // and continue, then neither ends the pause early nor starts it over,
    // and setting the wall clock does not move it.  Where the clock cannot
    // be read, what is left is what the last wait said was left.
    timespec left{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    timespec deadline{};
    const bool clocked = clock_gettime(CLOCK_MONOTONIC, &deadline) == 0;
    deadline.tv_sec += left.tv_sec;
    deadline.tv_nsec += left.tv_nsec;
    if (deadline.tv_nsec >= nanoseconds_per_second) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= nanoseconds_per_second;
    }

    for (;;) {
        // A relative wait: nanosleep's clock is the realtime one, but Linux
        // and POSIX do not let setting that clock change a relative wait, and
        // the look at the monotonic clock below holds the line anyway.
        const bool whole = nanosleep(&left, &left) == 0;
        if (!whole && errno != EINTR)
            refused();
        timespec now{};
        if (!clocked || clock_gettime(CLOCK_MONOTONIC, &now) != 0) {
            if (whole)
                return;
            continue;
        }
        left = {deadline.tv_sec - now.tv_sec, deadline.tv_nsec - now.tv_nsec};
        if (left.tv_nsec < 0) {
            left.tv_sec -= 1;
            left.tv_nsec += nanoseconds_per_second;
        }
        if (left.tv_sec < 0 || (left.tv_sec == 0 && left.tv_nsec == 0))
            return;
    }
}
