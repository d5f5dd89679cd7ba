/* seccomp_answers ERRNO WAITS PROGRAM [ARG...]: runs PROGRAM under a seccomp
 * filter that answers its waits with ERRNO at once, as a sandbox can, and
 * lets every other call through.  WAITS is "all" (nanosleep,
 * clock_nanosleep, pause, ppoll) or "pause" (pause and ppoll alone).
 * Exits 125 where it has no filter for this processor. */

#define _GNU_SOURCE /* syscall numbers beside strict C11 */

#include <errno.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>

#if defined(__x86_64__) && !defined(__ILP32__)
#define ARCH AUDIT_ARCH_X86_64
#elif defined(__i386__)
#define ARCH AUDIT_ARCH_I386
#endif

int main(int argc, char* argv[])
{
    if (argc < 4)
        return 124;
#ifndef ARCH
    (void)argv;
    return 125;
#else
    static const struct {
        const char* name;
        int number;
    } errnos[] = {{"EINTR", EINTR},   {"EPERM", EPERM},   {"ENOSYS", ENOSYS},
                  {"EAGAIN", EAGAIN}, {"EINVAL", EINVAL}, {"EFAULT", EFAULT}};
    int error = -1;
    for (size_t i = 0; i < sizeof errnos / sizeof errnos[0]; ++i)
        if (strcmp(argv[1], errnos[i].name) == 0)
            error = errnos[i].number;
    const int all = strcmp(argv[2], "all") == 0;
    if (error < 0 || (!all && strcmp(argv[2], "pause") != 0))
        return 124;

    /* The endless waits first, then the timed ones. */
    const unsigned waits[] = {
        __NR_pause,
#ifdef __NR_ppoll
        __NR_ppoll,
#endif
        __NR_nanosleep, __NR_clock_nanosleep,
#ifdef __NR_clock_nanosleep_time64
        __NR_clock_nanosleep_time64,
#endif
    };
#ifdef __NR_ppoll
    const size_t endless = 2;
#else
    const size_t endless = 1;
#endif
    enum { most = sizeof waits / sizeof waits[0] };
    const size_t count = all ? most : endless;
    struct sock_filter program[5 + 2 * most];
    size_t n = 0;
    program[n++] = (struct sock_filter)BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch));
    program[n++] = (struct sock_filter)BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ARCH, 1, 0);
    program[n++] = (struct sock_filter)BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    program[n++] = (struct sock_filter)BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr));
    for (size_t i = 0; i < count; ++i) {
        program[n++] = (struct sock_filter)BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, waits[i], 0, 1);
        program[n++] = (struct sock_filter)BPF_STMT(BPF_RET | BPF_K,
                                                    SECCOMP_RET_ERRNO | ((unsigned)error & SECCOMP_RET_DATA));
    }
    program[n++] = (struct sock_filter)BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    struct sock_fprog filter = {(unsigned short)n, program};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) != 0) {
        perror("seccomp_answers: seccomp");
        return 125;
    }
    execv(argv[3], argv + 3);
    perror("seccomp_answers: execv");
    return 127;
#endif
}
