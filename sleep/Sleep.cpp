// Sleep for POSIX systems, with the Windows contract described in Sleep.h.
// Only POSIX calls that every such system has (clock_nanosleep, for one, is
// missing on macOS), and one Linux call where Linux has it.

#include "Sleep.h"

#include <cstdint>
#include <ctime>

#include <sched.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace {

constexpr std::uint32_t infinite = 0xFFFFFFFF;  // INFINITE on Windows
constexpr long nanoseconds_per_second = 1000000000L;

}  // namespace

void Sleep(std::uint32_t milliseconds)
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

    // An absolute deadline on the monotonic clock.  A signal that cuts a
    // wait short, or a stop and continue, then neither ends the pause early
    // nor starts it over, and setting the wall clock does not move it.
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += static_cast<std::time_t>(milliseconds / 1000);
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
        // Measured on the monotonic clock on Linux; on a system that measures
        // it otherwise, the next look at the clock above still holds the line.
        nanosleep(&left, nullptr);
    }
}
