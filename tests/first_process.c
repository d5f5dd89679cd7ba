/* first_process [--zombies N] [--live] PROGRAM [ARGUMENT...]
 *
 * Runs PROGRAM as the first process of a new PID namespace, as a
 * container's runtime starts its entry point, and ends as it ended: with its
 * status, or by its signal.  With --zombies, PROGRAM starts with N children
 * that have already ended and that nobody has reaped, as a process that
 * execs it can leave them; with --live, with a child that lives on beside
 * it, until the namespace ends.  Signals are for the test to send to
 * PROGRAM itself, from outside the namespace, as a runtime sends them.
 *
 * Where no namespace can be made, it says why on standard error and exits
 * 125, before running anything. */

#define _GNU_SOURCE
#include <errno.h>
#include <sched.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    int first = 1;
    int zombies = 0;
    int live = 0;
    for (;;) {
        if (first + 1 < argc && strcmp(argv[first], "--zombies") == 0) {
            zombies = atoi(argv[first + 1]);
            first += 2;
        } else if (first < argc && strcmp(argv[first], "--live") == 0) {
            live = 1;
            ++first;
        } else {
            break;
        }
    }
    if (first >= argc) {
        fputs("usage: first_process [--zombies N] [--live] PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }

    /* A PID namespace needs CAP_SYS_ADMIN, or a user namespace of one's own
     * where those are allowed. */
    if (unshare(CLONE_NEWPID) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) {
        fprintf(stderr, "no PID namespace can be made here: %s\n", strerror(errno));
        return 125;
    }

    const pid_t child = fork();
    if (child < 0) {
        perror("fork");
        return 125;
    }
    if (child == 0) {
        /* Should the test die, the namespace goes with it. */
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (int i = 0; i < zombies; ++i) {
            const pid_t ended = fork();
            if (ended == 0)
                _exit(0);
            siginfo_t info;
            /* Waits for its end, and leaves it to be reaped. */
            if (ended < 0 || waitid(P_PID, (id_t)ended, &info, WEXITED | WNOWAIT) != 0) {
                perror("first_process: the ended child");
                _exit(125);
            }
        }
        if (live) {
            const pid_t living = fork();
            if (living == 0) {
                for (;;)
                    pause();
            }
            if (living < 0) {
                perror("first_process: the living child");
                _exit(125);
            }
        }
        execv(argv[first], argv + first);
        perror(argv[first]);
        _exit(127);
    }

    int status;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) {
            perror("waitpid");
            return 125;
        }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
    return 128 + WTERMSIG(status);
}
