// The real program under a seccomp filter that answers each of its waits
// with an errno at once, as a sandbox can (seccomp_answers.c): whatever the
// errno, the run ends there and then with status 2, after one attempt to
// wait.  A Quolm that tried the wait again would spin a core for the whole
// pause, or for ever in the pause without end: strace, where it is, counts
// the attempts that the filter answered.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "child.h"
#include "expect.h"

namespace quolm_test {
namespace {

// The run, and how many waits it asked the kernel for, or -1 uncounted
// (no strace here).
struct Counted {
    Ending ending;
    int waits = -1;
};

Counted run_answered(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv = {built("seccomp_answers")};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::string strace = QUOLM_STRACE;
    if (strace.empty())
        return {run(argv[0], {argv.begin() + 1, argv.end()}, bounds().live), -1};

    char log[] = "/tmp/quolm-waits-XXXXXX";
    const int fd = mkstemp(log);
    EXPECT_GE(fd, 0);
    close(fd);
    // strace ends with the status of the program that it traced.
    std::vector<std::string> traced = {"-f", "-qq", "-o", log,
                                       "-e", "trace=pause,ppoll,nanosleep,clock_nanosleep,clock_nanosleep_time64"};
    traced.insert(traced.end(), argv.begin(), argv.end());
    Options o;
    o.new_session = true;  // the program goes with strace if it has to be killed
    Counted c{run(strace, traced, bounds().live, o), 0};
    const std::regex wait(R"(^\d+ +(pause|ppoll|nanosleep|clock_nanosleep|clock_nanosleep_time64)\(.*)");
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        c.waits += std::regex_match(line, wait) ? 1 : 0;
    std::remove(log);
    return c;
}

class AnsweredWaits : public testing::TestWithParam<const char*> {};

TEST_P(AnsweredWaits, EndTheRunWithStatus2WithoutASpin)
{
    if (emulated())
        GTEST_SKIP() << "under an emulator the filter would answer the emulator's own waits";
    for (const std::string argument : {"500", "-1"}) {
        SCOPED_TRACE("argument " + argument);
        const Counted c = run_answered({GetParam(), "all", program("Quolm"), argument});
        if (c.ending.exited && c.ending.code == 125)
            GTEST_SKIP() << "no seccomp filter here: " << c.ending.errors;
        expect_prompt(c.ending, 2);
        if (c.waits >= 0) {
            EXPECT_EQ(c.waits, 1) << "attempts to wait";
        }
    }
}

TEST(AnsweredWaits, RefusedPauseWithoutEndEndsAtOnceWithStatus2)
{
    // The pause without end refused, the timed waits allowed: a Quolm that
    // went on to a timed wait for the longest delay would wait 49 days.
    if (emulated())
        GTEST_SKIP() << "under an emulator the filter would answer the emulator's own waits";
    const Counted c = run_answered({"EPERM", "pause", program("Quolm"), "-1"});
    if (c.ending.exited && c.ending.code == 125)
        GTEST_SKIP() << "no seccomp filter here: " << c.ending.errors;
    expect_prompt(c.ending, 2);
    if (c.waits >= 0) {
        EXPECT_EQ(c.waits, 1) << "attempts to wait";
    }
}

INSTANTIATE_TEST_SUITE_P(Seccomp, AnsweredWaits,
    testing::Values("EINTR", "EPERM", "ENOSYS", "EAGAIN", "EINVAL", "EFAULT"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace quolm_test
