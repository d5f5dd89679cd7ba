// The first process of a PID namespace, as a container starts its entry
// point: the signals and the orphans that the kernel treats otherwise
// there.  Included by before_wait.h alone.

#ifndef QUOLM_LINUX_FIRST_PROCESS_H
#define QUOLM_LINUX_FIRST_PROCESS_H

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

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

}  // namespace

#endif
