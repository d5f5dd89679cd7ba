/* Link-time stand-ins for the calls that the POSIX Sleep makes: one that
 * watches which clock is read, and others failing as a sandbox (a seccomp
 * policy that answers with an error) or a signal can make them fail.  Linked
 * into the program's own sources, they take the place of the C library's;
 * each test program is built with the macros of its own. */

#define _GNU_SOURCE  /* clock_nanosleep and syscall, beside strict C11 */

#include <errno.h>
#include <stddef.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#ifdef QUOLM_CLOCK_WATCHED
/* The kernel's clock, but only the monotonic one: any other ends the run
 * with status 3.  (musl's 32-bit time_t is 64 bits wide, as the kernel's
 * clock_gettime64 has it.) */
int clock_gettime(clockid_t clock, struct timespec* now)
{
    if (clock != CLOCK_MONOTONIC)
        _exit(3);
#ifdef SYS_clock_gettime64
    return (int)syscall(SYS_clock_gettime64, clock, now);
#else
    return (int)syscall(SYS_clock_gettime, clock, now);
#endif
}
#endif

#ifdef QUOLM_CLOCK_FAILS
int clock_gettime(clockid_t clock, struct timespec* now)
{
    (void)clock;
    (void)now;
    errno = EPERM;
    return -1;
}
#endif

#ifdef QUOLM_WAIT_REFUSED
int nanosleep(const struct timespec* request, struct timespec* left)
{
    (void)request;
    (void)left;
    errno = EPERM;
    return -1;
}

int pause(void)
{
    errno = EPERM;
    return -1;
}
#endif

#ifdef QUOLM_WAIT_CUT_SHORT
/* Every wait longer than a slice ends after one, as a signal with a handler
 * would end it, and says what was left of it. */
int nanosleep(const struct timespec* request, struct timespec* left)
{
    const long long slice = 20000000LL;
    long long wanted = (long long)request->tv_sec * 1000000000LL + request->tv_nsec;
    struct timespec part = {0, (long)(wanted < slice ? wanted : slice)};
    clock_nanosleep(CLOCK_MONOTONIC, 0, &part, NULL);
    if (wanted <= slice)
        return 0;
    wanted -= slice;
    if (left != NULL) {
        left->tv_sec = (time_t)(wanted / 1000000000LL);
        left->tv_nsec = (long)(wanted % 1000000000LL);
    }
    errno = EINTR;
    return -1;
}
#endif
