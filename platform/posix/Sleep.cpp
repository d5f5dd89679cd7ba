// Sleep for POSIX systems, with the Windows contract described in Sleep.h.
// Only POSIX calls that every such system has (clock_nanosleep, for one, is
// missing on macOS), and one Linux call where Linux has it.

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
constexpr long nanoseconds_per_second = 1000000000L;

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
            pause();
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
    // and setting the wall clock does not move it.
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += static_cast<time_t>(milliseconds / 1000);
    deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
    if (deadline.tv_nsec >= nanoseconds_per_second) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= nanoseconds_per_second;
    }

    for (;;) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        timespec left{deadline.tv_sec - now.tv_sec, deadline.tv_nsec - now.tv_nsec};
        if (left.tv_nsec < 0) {
            left.tv_sec -= 1;
            left.tv_nsec += nanoseconds_per_second;
        }
        if (left.tv_sec < 0 || (left.tv_sec == 0 && left.tv_nsec == 0))
            return;
        // A relative wait: nanosleep's clock is the realtime one, but Linux
        // and POSIX do not let setting that clock change a relative wait, and
        // the next look at the monotonic clock above holds the line anyway.
        nanosleep(&left, nullptr);
    }
}
