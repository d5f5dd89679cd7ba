// The real program under a seccomp filter that answers each of its waits
// with an errno at once, as a sandbox can (seccomp_answers.c): whatever the
// errno, the run ends there and then with status 2, idle.  A Quolm that
// tried the wait again would spin a core for the whole pause, or for ever
// in the pause without end.

#include <gtest/gtest.h>

#include <string>

#include "child.h"
#include "expect.h"

namespace quolm_test {
namespace {

class AnsweredWaits : public testing::TestWithParam<const char*> {};

TEST_P(AnsweredWaits, EndTheRunWithStatus2WithoutASpin)
{
    if (emulated())
        GTEST_SKIP() << "under an emulator the filter would answer the emulator's own waits";
    for (const std::string argument : {"500", "-1"}) {
        SCOPED_TRACE("argument " + argument);
        const Ending e = run(built("seccomp_answers"), {GetParam(), "all", program("Quolm"), argument}, bounds().prompt);
        if (e.exited && e.code == 125)
            GTEST_SKIP() << "no seccomp filter here: " << e.errors;
        expect_prompt(e, 2);
    }
}

TEST(AnsweredWaits, RefusedPauseWithoutEndEndsAtOnceWithStatus2)
{
    // The pause without end refused, the timed waits allowed: a Quolm that
    // went on to a timed wait for the longest delay would wait 49 days.
    if (emulated())
        GTEST_SKIP() << "under an emulator the filter would answer the emulator's own waits";
    const Ending e = run(built("seccomp_answers"), {"EPERM", "pause", program("Quolm"), "-1"}, bounds().prompt);
    if (e.exited && e.code == 125)
        GTEST_SKIP() << "no seccomp filter here: " << e.errors;
    expect_prompt(e, 2);
}

INSTANTIATE_TEST_SUITE_P(Seccomp, AnsweredWaits,
    testing::Values("EINTR", "EPERM", "ENOSYS", "EAGAIN", "EINVAL", "EFAULT"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace quolm_test
