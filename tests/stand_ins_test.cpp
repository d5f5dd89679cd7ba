// The shipped POSIX Sleep, built into a program of the program's own sources
// with stand-ins for its waits (stand_ins.c) that answer for the kernel as a
// sandbox can.  Whatever the answer, the run ends there and then with status
// 2: it neither spins, as trying the wait again would (the stand-ins end a
// second attempt with status 4), nor reports a pause that never was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child.h"
#include "expect.h"

namespace quolm_test {
namespace {

Options answering(const std::string& error, const std::string& after_ms = "")
{
    Options o;
    o.own_environment = true;
    o.environment = {"QUOLM_WAIT_ANSWER=" + error};
    if (!after_ms.empty())
        o.environment.push_back("QUOLM_WAIT_AFTER_MS=" + after_ms);
    return o;
}

class AnsweredWait : public testing::TestWithParam<const char*> {};

TEST_P(AnsweredWait, EndsAtOnceWithStatus2)
{
    // A timed pause, the longest one and the pause without end.
    for (const std::string argument : {"300", "-2", "-1"}) {
        SCOPED_TRACE("argument " + argument);
        expect_prompt(run(program("quolm_with_stand_ins"), {argument}, bounds().live, answering(GetParam())), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(StandIns, AnsweredWait,
    testing::Values("EINTR", "EPERM", "ENOSYS", "EAGAIN", "EINVAL", "EFAULT"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(StandIns, WaitCutShortEndsThereWithStatus2)
{
    // Cut short 100 ms into a 1500 ms pause: ended then, not reported as
    // the whole pause and not waited out by trying again.
    const Ending e = run(program("quolm_with_stand_ins"), {"1500"}, pause_limit(milliseconds(100)),
                         answering("EINTR", "100"));
    expect_ended_in_time(e, pause_limit(milliseconds(100)));
    EXPECT_EQ(e.code, 2);
    EXPECT_GE(ms(e.elapsed), 100);
}

TEST(StandIns, NoPauseNeedsNoWait)
{
    expect_prompt(run(program("quolm_with_stand_ins"), {"0"}, bounds().live, answering("EPERM")), 0);
    expect_prompt(run(program("quolm_with_stand_ins"), {}, bounds().live, answering("EPERM")), 1);
}

}  // namespace
}  // namespace quolm_test
