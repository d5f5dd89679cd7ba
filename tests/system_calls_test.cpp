// What the real program asks of the kernel, as strace sees it.  Linked
// against musl: exactly the start-up's calls, the timer slack, the sleep and
// the exit, in that order.  On the static glibc build, whose start-up does
// more: at least nothing that opens, examines, reads or writes a file, and no
// mapping.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "child.h"
#include "expect.h"

namespace quolm_test {
namespace {

const std::string libc = QUOLM_LIBC;

// Each system call that the program made, as strace wrote it.
std::vector<std::string> traced(const std::vector<std::string>& arguments, int status)
{
    char log[] = "/tmp/quolm-strace-XXXXXX";
    const int fd = mkstemp(log);
    EXPECT_GE(fd, 0);
    close(fd);
    std::vector<std::string> argv = {"-f", "-qq", "-o", log, program("Quolm")};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // In a session of its own, so that the program goes with strace if it
    // has to be killed.
    Options o;
    o.new_session = true;
    const Ending e = run(QUOLM_STRACE, argv, pause_limit(milliseconds(5)), o);
    expect_ended_in_time(e, pause_limit(milliseconds(5)));
    EXPECT_EQ(e.code, status);
    std::vector<std::string> lines;
    std::ifstream trace(log);
    for (std::string line; std::getline(trace, line);)
        lines.push_back(line);
    std::remove(log);
    return lines;
}

const std::regex call(R"(^(?:\d+\s+)?(\w+)\((.*))");

// The names alone, in order; a run of sleeping calls counts as one "sleep",
// since a wait that ends early is waited again for what is left.
std::vector<std::string> names(const std::vector<std::string>& lines)
{
    std::vector<std::string> got;
    for (const std::string& line : lines) {
        std::smatch m;
        if (!std::regex_match(line, m, call))
            continue;
        std::string name = m[1];
        if (name == "nanosleep" || name == "clock_nanosleep")
            name = "sleep";
        if (name != "sleep" || got.empty() || got.back() != "sleep")
            got.push_back(name);
    }
    return got;
}

// On musl, exactly these calls for each kind of run.
void expect_exact_calls()
{
    // musl's start-up sets the thread pointer and the thread's id address;
    // x86-64 sets the pointer through arch_prctl, i386 through
    // set_thread_area, and ARM and the others need no call for it.
    std::vector<std::string> start = {"execve"};
#if defined(__x86_64__)
    start.push_back("arch_prctl");
#elif defined(__i386__)
    start.push_back("set_thread_area");
#endif
    start.push_back("set_tid_address");
    auto then = [&](std::vector<std::string> rest) {
        std::vector<std::string> all = start;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };

    struct Row {
        std::vector<std::string> arguments;
        int status;
        std::vector<std::string> calls;
    };
    const std::vector<Row> rows = {
        {{"5"}, 0, then({"prctl", "sleep", "exit_group"})},  // prctl: the least timer slack
        {{"0"}, 0, then({"sched_yield", "exit_group"})},
        {{}, 1, then({"exit_group"})},
        {{"5", "5"}, 1, then({"exit_group"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.arguments.size()) + " arguments" +
                     (row.arguments.empty() ? "" : ", first " + row.arguments[0]));
        EXPECT_EQ(names(traced(row.arguments, row.status)), row.calls);
    }
}

// On glibc, whose static start-up does more: nothing on files, no mapping.
void expect_no_file_calls()
{
    const std::set<std::string> forbidden = {
        "open", "openat", "openat2", "creat", "stat", "lstat", "fstat", "newfstatat", "statx",
        "access", "faccessat", "faccessat2", "read", "pread64", "readv", "write", "pwrite64",
        "writev", "ioctl", "getdents64", "mmap", "munmap", "mremap",
    };
    int calls = 0;
    for (const std::string& line : traced({"5"}, 0)) {
        std::smatch m;
        if (!std::regex_match(line, m, call))
            continue;
        ++calls;
        const std::string name = m[1];
        EXPECT_EQ(forbidden.count(name), 0u) << line;
        // glibc's static start-up finds the program's own folder, for a
        // dlopen that never comes; that, and nothing else, it may look up.
        if (name == "readlink" || name == "readlinkat") {
            EXPECT_NE(line.find("\"/proc/self/exe\""), std::string::npos) << line;
        }
    }
    EXPECT_GT(calls, 0) << "strace saw nothing";
    EXPECT_LE(calls, 20);
}

TEST(SystemCalls, OnlyWhatEachRunNeeds)
{
#ifdef QUOLM_EMULATOR
    GTEST_SKIP() << "under an emulator strace sees the emulator's calls, not Quolm's";
#endif
    if (libc == "dynamic")
        GTEST_SKIP() << "a dynamically linked Quolm opens the libraries it needs";
    if (std::string(QUOLM_STRACE).empty())
        GTEST_SKIP() << "strace is not installed";
    if (libc == "musl")
        expect_exact_calls();
    else
        expect_no_file_calls();
}

}  // namespace
}  // namespace quolm_test
