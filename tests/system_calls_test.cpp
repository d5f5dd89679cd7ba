// What the real program asks of the kernel during a pause, as strace sees
// it: nothing that opens, examines, reads or writes a file, and no mapping.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <unistd.h>

#include "child.h"

namespace quolm_test {
namespace {

TEST(SystemCalls, NoneOnFilesOrMappings)
{
    if (!QUOLM_STATIC)
        GTEST_SKIP() << "a dynamically linked Quolm opens the libraries it needs";
    if (std::string(QUOLM_STRACE).empty())
        GTEST_SKIP() << "strace is not installed";

    char log[] = "/tmp/quolm-strace-XXXXXX";
    const int fd = mkstemp(log);
    ASSERT_GE(fd, 0);
    close(fd);
    const Ending e = run(QUOLM_STRACE, {"-f", "-qq", "-o", log, program("Quolm"), "5"});
    ASSERT_TRUE(e.exited);
    ASSERT_EQ(e.code, 0);

    const std::set<std::string> forbidden = {
        "open", "openat", "openat2", "creat", "stat", "lstat", "fstat", "newfstatat", "statx",
        "access", "faccessat", "faccessat2", "read", "pread64", "readv", "write", "pwrite64",
        "writev", "ioctl", "getdents64", "mmap", "munmap", "mremap",
    };
    const std::regex call(R"(^(?:\d+\s+)?(\w+)\((.*))");
    std::ifstream trace(log);
    int calls = 0;
    for (std::string line; std::getline(trace, line);) {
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
    std::remove(log);
    EXPECT_GT(calls, 0) << "strace saw nothing";
    EXPECT_LE(calls, 20);
}

}  // namespace
}  // namespace quolm_test
