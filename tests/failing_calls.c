/* Link-time stand-ins for the calls that the POSIX Sleep makes, failing as a
 * sandbox (a seccomp policy that answers with an error) or a signal can make
 * them fail.  Linked into the program's own sources, they take the place of
 * the C library's; each test program is built with the macros of its fault. */

#define _POSIX_C_SOURCE 200809L  /* clock_nanosleep, beside strict C11 */

#include <errno.h>
#include <stddef.h>
#include <time.h>
#include <unistd.h>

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
