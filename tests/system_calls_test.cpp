// What the real program asks of the kernel during a pause, as strace sees
// it.  Linked against musl: only what a pause needs, the start-up's three
// calls, the timer slack, the sleep and the exit.  On the static glibc
// build, whose start-up does more: at least nothing that opens, examines,
// reads or writes a file, and no mapping.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "child.h"

namespace quolm_test {
namespace {

const std::string libc = QUOLM_LIBC;

// Each system call that the program made for a 5 ms pause, as strace wrote it.
std::vector<std::string> traced_pause()
{
    char log[] = "/tmp/quolm-strace-XXXXXX";
    const int fd = mkstemp(log);
    EXPECT_GE(fd, 0);
    close(fd);
    const Ending e = run(QUOLM_STRACE, {"-f", "-qq", "-o", log, program("Quolm"), "5"});
    EXPECT_TRUE(e.exited);
    EXPECT_EQ(e.code, 0);
    std::vector<std::string> lines;
    std::ifstream trace(log);
    for (std::string line; std::getline(trace, line);)
        lines.push_back(line);
    std::remove(log);
    return lines;
}

TEST(SystemCalls, OnlyWhatAPauseNeeds)
{
#ifdef QUOLM_EMULATOR
    GTEST_SKIP() << "under an emulator strace sees the emulator's calls, not Quolm's";
#endif
    if (libc == "dynamic")
        GTEST_SKIP() << "a dynamically linked Quolm opens the libraries it needs";
    if (std::string(QUOLM_STRACE).empty())
        GTEST_SKIP() << "strace is not installed";

    // arch_prctl and set_tid_address set up the thread, prctl asks for the
    // least timer slack.
    const std::set<std::string> musl = {
        "execve", "arch_prctl", "set_tid_address", "prctl", "nanosleep", "clock_nanosleep",
        "exit_group",
    };
    const std::set<std::string> glibc_forbidden = {
        "open", "openat", "openat2", "creat", "stat", "lstat", "fstat", "newfstatat", "statx",
        "access", "faccessat", "faccessat2", "read", "pread64", "readv", "write", "pwrite64",
        "writev", "ioctl", "getdents64", "mmap", "munmap", "mremap",
    };
    const std::regex call(R"(^(?:\d+\s+)?(\w+)\((.*))");
    int calls = 0;
    for (const std::string& line : traced_pause()) {
        std::smatch m;
        if (!std::regex_match(line, m, call))
            continue;
        ++calls;
        const std::string name = m[1];
        if (libc == "musl") {
            EXPECT_EQ(musl.count(name), 1u) << line;
            continue;
        }
        EXPECT_EQ(glibc_forbidden.count(name), 0u) << line;
        // glibc's static start-up finds the program's own folder, for a
        // dlopen that never comes; that, and nothing else, it may look up.
        if (name == "readlink" || name == "readlinkat") {
            EXPECT_NE(line.find("\"/proc/self/exe\""), std::string::npos) << line;
        }
    }
    EXPECT_GT(calls, 0) << "strace saw nothing";
    EXPECT_LE(calls, libc == "musl" ? 7 : 20);
}

}  // namespace
}  // namespace quolm_test
