// What Linux's /proc tells of a running program of the tests: what it runs,
// and whether it has reached its wait.

#ifndef QUOLM_TESTS_PROCESS_STATE_H
#define QUOLM_TESTS_PROCESS_STATE_H

#include <gtest/gtest.h>

#include <dirent.h>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <sys/types.h>
#include <unistd.h>

#include "child.h"

namespace quolm_test {

// A file of /proc, whole, or empty where it has gone meanwhile (a stream
// would throw on the read that its process's end fails).
inline std::string proc_file(const std::string& path)
{
    std::string all;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    ssize_t n;
    while (fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0)
        all.append(buffer, static_cast<std::size_t>(n));
    if (fd >= 0)
        close(fd);
    return all;
}

// The process's state letter in /proc (S: asleep in a system call), or 0
// once it is gone.
inline char state_of(pid_t pid)
{
    const std::string all = proc_file("/proc/" + std::to_string(pid) + "/stat");
    const auto close = all.rfind(')');
    return close == std::string::npos || close + 2 >= all.size() ? 0 : all[close + 2];
}

// The processes whose parent it is, zombies included, as this test's /proc
// numbers them.
inline std::vector<pid_t> children_of(pid_t pid)
{
    std::vector<pid_t> children;
    DIR* proc = opendir("/proc");
    while (dirent* entry = proc ? readdir(proc) : nullptr) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        const std::string all = proc_file(std::string("/proc/") + entry->d_name + "/stat");
        // pid (name) state ppid ...: the name may hold anything, ')' too.
        const auto close = all.rfind(')');
        if (close != std::string::npos && close + 4 < all.size() && std::stol(all.substr(close + 4)) == pid)
            children.push_back(static_cast<pid_t>(std::stol(entry->d_name)));
    }
    if (proc)
        closedir(proc);
    return children;
}

// Why no PID namespace can be made here, as first_process says it with its
// status 125, or empty where one can.
inline std::string no_pid_namespace()
{
    const Ending e = run(built("first_process"), {"/bin/true"}, bounds().live);
    return e.exited && e.code == 125 ? e.errors : std::string();
}

// The program that the process runs, as /proc/PID/exe names it, or empty
// once it is gone.
inline std::string exe_of(pid_t pid)
{
    char path[PATH_MAX];
    const ssize_t n = readlink(("/proc/" + std::to_string(pid) + "/exe").c_str(), path, sizeof path);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

// Waits, within the limit of a run (or `limit`), until the process sleeps
// in the kernel: it has reached its wait.  Where `exe` is named, as that
// program, not as a fork still before its execve.
inline void await_wait(pid_t pid, const std::string& exe = "", milliseconds limit = bounds().live)
{
    const auto deadline = Clock::now() + limit;
    for (char s = state_of(pid); (!exe.empty() && exe_of(pid) != exe) || s != 'S'; s = state_of(pid)) {
        ASSERT_LT(Clock::now(), deadline) << "it never waited";
        ASSERT_TRUE(s != 0 && s != 'Z') << "it ended before its wait was seen";
        std::this_thread::sleep_for(milliseconds(1));
    }
}

// Waits until the process is stopped (T), or stopped under its tracer (t),
// within the limit of a run.
inline void await_stop(pid_t pid)
{
    const auto deadline = Clock::now() + bounds().live;
    for (char s = state_of(pid); s != 'T' && s != 't'; s = state_of(pid)) {
        ASSERT_LT(Clock::now(), deadline) << "it never stopped";
        ASSERT_NE(s, 0) << "it had ended";
        std::this_thread::sleep_for(milliseconds(1));
    }
}

}  // namespace quolm_test

#endif
