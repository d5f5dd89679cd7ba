// Sleep for POSIX systems, with the Windows contract described in Sleep.h.
// Only POSIX calls that every such system has, and on Linux the timer slack
// and what the first process of a PID namespace needs.

#include "Sleep.h"

#include <stdint.h>
#include <time.h>

#include <sched.h>
#include <unistd.h>

#if defined(__linux__)
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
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

#if defined(__linux__)

// Whether this is the first process of its PID namespace, asked of the C
// library, not of the kernel: a thread's CPU clock is its id in the kernel's
// encoding, ~id << 3 | per thread (4) | scheduler time (2), which glibc and
// musl both compute from the id that they keep, with no system call.  Only
// the first process's only thread has the id 1.
bool first_of_namespace()
{
    constexpr clockid_t thread_one = static_cast<clockid_t>(~1 * 8 | 4 | 2);
    clockid_t clock;
    return pthread_getcpuclockid(pthread_self(), &clock) == 0 && clock == thread_one;
}

bool ends_by_default(int number)
{
    switch (number) {
    case SIGKILL: case SIGSTOP:                                    // cannot be caught
    case SIGCHLD: case SIGCONT: case SIGURG: case SIGWINCH:        // ignored
    case SIGTSTP: case SIGTTIN: case SIGTTOU:                      // stop
        return false;
    default:
        return true;
    }
}

[[noreturn]] void ended(int number)
{
    _exit(128 + number);
}

// The kernel sends the first process of a PID namespace only the signals
// that it has a handler for, and makes it the parent of every orphan there.
// So there each signal that would end a process gets a handler that ends
// Quolm with the status a shell gives a process ended by it, one ignored on
// arrival stays so, and the kernel reaps the children once SIGCHLD is
// ignored; any that had ended before that are reaped here.
void behave_as_anywhere_else()
{
    struct sigaction end = {};
    end.sa_handler = ended;
    for (int number = 1; number <= SIGRTMAX; ++number) {
        struct sigaction was;
        // (The C library refuses, without a call, the numbers it keeps.)
        if (ends_by_default(number) && sigaction(number, &end, &was) == 0 && was.sa_handler == SIG_IGN)
            sigaction(number, &was, nullptr);
    }
    struct sigaction reap = {};
    reap.sa_handler = SIG_IGN;
    sigaction(SIGCHLD, &reap, nullptr);
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

#endif

}  // namespace

void Sleep(uint32_t milliseconds)
{
    if (milliseconds == 0) {
        sched_yield();
        return;
    }

#if defined(__linux__)
    if (first_of_namespace())
        behave_as_anywhere_else();
#endif

    // Neither wait below ever comes back early from the kernel itself.
    // Linux restarts a wait that a stop and continue cut short, with its
    // first deadline (restart_syscall), and a signal cuts one short only to
    // run a handler that returns, and Quolm's never do.  Whatever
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
