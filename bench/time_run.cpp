// time_run COMMAND [ARG...]: runs the command once, all three standard
// streams on /dev/null, and prints the nanoseconds from just before it was
// started to just after it was reaped.  Timed here, not in the script that
// calls this, so that the script's own start of a process counts for no peer.

#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

long long now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd < 3; ++fd)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);

    const long long start = now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], &actions, nullptr, argv + 1, environ) != 0)
        return 1;
    int status = 0;
    waitpid(pid, &status, 0);
    const long long end = now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;
    std::printf("%lld\n", end - start);
    return 0;
}
