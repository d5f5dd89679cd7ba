// The first process of a PID namespace, as a container starts its entry
// point: the signals and the orphans that the kernel treats otherwise
// there.  Included by before_wait.h alone.

#ifndef QUOLM_LINUX_FIRST_PROCESS_H
#define QUOLM_LINUX_FIRST_PROCESS_H

#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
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

// Every action here is set by the kernel's own call, rt_sigaction, not by
// the C library's sigaction, which refuses the few real-time numbers that
// the library keeps for its own threads (glibc 32 and 33, musl 34 too: for
// cancelling a thread, a timer's thread, changing ids across threads),
// where a container's runtime does send them (34 is podman's and Docker's
// RTMIN).  Quolm has one thread and does none of those things, so nothing
// of the library's ever sends or handles them.
//
// The kernel's action, as rt_sigaction takes it on each processor of
// project/targets: on MIPS the flags come first, as an int, and there are
// 128 signals; everywhere else 64, and a restorer after the flags (on a
// processor that has none, the kernel reads the mask there, and it is
// empty either way).  Alpha's and SPARC's are laid out otherwise, and
// their rt_sigaction takes more.
#if defined(__alpha__) || defined(__sparc__)
#error "the kernel's action is not laid out here for this processor"
#endif
struct kernel_action {
#if defined(__mips__)
    unsigned int flags;
    void (*handler)(int);
    unsigned long mask[128 / (8 * sizeof(unsigned long))];
#else
    void (*handler)(int);
    unsigned long flags;
    void (*restorer)();
    unsigned long mask[64 / (8 * sizeof(unsigned long))];
#endif
};

#if defined(__x86_64__) || defined(__i386__)
// On x86 the kernel builds a handler's frame only with a way back that the
// caller gives (SA_RESTORER): rt_sigreturn.  x86-64 ends the process with
// SIGSEGV without one.  Quolm's handler never returns, but the frame must
// still be built.  The C library's own is not to be had.
#define QUOLM_NUMBER(n) QUOLM_TEXT(n)
#define QUOLM_TEXT(n) #n
extern "C" void quolm_rt_sigreturn();
asm(".pushsection .text.quolm_rt_sigreturn,\"ax\",@progbits\n"
    "quolm_rt_sigreturn:\n"
    "    movl $" QUOLM_NUMBER(SYS_rt_sigreturn) ", %eax\n"
#if defined(__x86_64__)
    "    syscall\n"
#else
    "    int $0x80\n"
#endif
    ".popsection\n");
constexpr unsigned long restorer_given = 0x04000000;  // SA_RESTORER
#endif

// The number's action, set through the kernel's own call; the one that it
// replaced in `was`, unless that is null.
bool act(int number, const kernel_action& action, kernel_action* was)
{
    return syscall(SYS_rt_sigaction, number, &action, was, sizeof action.mask) == 0;
}

// The kernel sends the first process of a PID namespace only the signals
// that it has a handler for, and makes it the parent of every orphan there.
// So there each signal that would end a process gets a handler that ends
// Quolm with the status a shell gives a process ended by it, one ignored on
// arrival stays so, and the kernel reaps the children once SIGCHLD is
// ignored; any that had ended before that are reaped here.
void behave_as_anywhere_else()
{
    kernel_action end = {};
    end.handler = ended;
#if defined(__x86_64__) || defined(__i386__)
    end.flags = restorer_given;
    end.restorer = quolm_rt_sigreturn;
#endif
    for (int number = 1; number <= SIGRTMAX; ++number) {
        kernel_action was;
        if (ends_by_default(number) && act(number, end, &was) && was.handler == SIG_IGN)
            act(number, was, nullptr);
    }
    kernel_action reap = {};
    reap.handler = SIG_IGN;
    act(SIGCHLD, reap, nullptr);
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

}  // namespace

#endif
