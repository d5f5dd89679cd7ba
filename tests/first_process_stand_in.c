/* A stand-in for the C library's pthread_getcpuclockid that gives the
 * thread the CPU clock of the thread whose id is 1, in the kernel's
 * encoding (platform/linux/first_process.h says why Quolm asks it), so
 * that Quolm linked with it takes itself for the first process of its PID
 * namespace wherever it runs: under qemu, where the emulator is the first
 * process, too.  Linked into the program's own sources, it takes the place
 * of the C library's. */

#define _POSIX_C_SOURCE 200809L  /* clockid_t, beside strict C11 */

#include <pthread.h>
#include <time.h>

int pthread_getcpuclockid(pthread_t thread, clockid_t* clock)
{
    (void)thread;
    *clock = (clockid_t)(~1 * 8 | 4 | 2);
    return 0;
}
