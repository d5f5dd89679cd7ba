/* Link-time stand-ins for the waits that the POSIX Sleep makes, answering
 * for the kernel as a sandbox can (a seccomp filter that returns an errno):
 * with the errno that QUOLM_WAIT_ANSWER names, after QUOLM_WAIT_AFTER_MS
 * milliseconds, none unless set.  Linked into the program's own sources,
 * they take the place of the C library's.  They keep the record of the
 * attempts: a second wait, which a Quolm that tried again (and so spun)
 * would make, ends the run there with status 4. */

#define _GNU_SOURCE  /* clock_nanosleep, beside strict C11 */

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static int answer(void)
{
    static int attempts = 0;
    if (++attempts > 1)
        _exit(4);
    static const struct {
        const char* name;
        int number;
    } errnos[] = {{"EINTR", EINTR},   {"EPERM", EPERM},   {"ENOSYS", ENOSYS},
                  {"EAGAIN", EAGAIN}, {"EINVAL", EINVAL}, {"EFAULT", EFAULT}};
    const char* name = getenv("QUOLM_WAIT_ANSWER");
    const char* after = getenv("QUOLM_WAIT_AFTER_MS");
    if (after != NULL) {
        const long ms = atol(after);
        struct timespec part = {ms / 1000, (ms % 1000) * 1000000L};
        clock_nanosleep(CLOCK_MONOTONIC, 0, &part, NULL);
    }
    for (size_t i = 0; name != NULL && i < sizeof errnos / sizeof errnos[0]; ++i) {
        if (strcmp(name, errnos[i].name) == 0) {
            errno = errnos[i].number;
            return -1;
        }
    }
    _exit(3); /* a row that names no errno of the table */
}

int nanosleep(const struct timespec* request, struct timespec* left)
{
    (void)request;
    (void)left;
    return answer();
}

int pause(void)
{
    return answer();
}
