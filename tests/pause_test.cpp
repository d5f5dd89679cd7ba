// The real program's pause: never early, silent, and without end for the
// all-ones value; ended, with status 0, where the argument has no number.
// The delay that each asks of the kernel, exactly, is system_calls_test's.

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "child.h"
#include "expect.h"

namespace quolm_test {
namespace {

TEST(Pause, LastsTheDelayThenStatus0)
{
    for (const int delay : {250, 1000}) {
        SCOPED_TRACE(std::to_string(delay) + " ms");
        const milliseconds d(delay);
        expect_pause(run(program("Quolm"), {std::to_string(delay)}, pause_limit(d)), d);
    }
}

TEST(Pause, NoDelayEndsAtOnceWithStatus0)
{
    for (const std::string argument : {"0", "-0", "", "x", "--help", "4294967296"}) {
        SCOPED_TRACE("argument \"" + argument + "\"");
        expect_prompt(run(program("Quolm"), {argument}, bounds().live), 0);
    }
}

TEST(Pause, AllOnesWaitsUntilEndedFromOutside)
{
    for (const std::string argument : {"-1", "4294967295"}) {
        SCOPED_TRACE("argument " + argument);
        Child child(program("Quolm"), {argument});
        EXPECT_FALSE(child.ended_within(milliseconds(1000)));
        child.signal(SIGTERM);
        const Ending e = child.ending(bounds().live);
        EXPECT_TRUE(e.in_time) << "SIGTERM did not end it";
#ifndef _WIN32
        EXPECT_FALSE(e.exited);
        EXPECT_EQ(e.code, SIGTERM);
#endif
        EXPECT_EQ(e.output, "");
        EXPECT_EQ(e.errors, "");
    }
}

// With standard input, output and error closed, every kind of run goes as
// it does with them open: a Quolm that wrote, read or merely checked a
// stream would fail, or end differently, here and only here.
struct ClosedRun {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    milliseconds delay;  // 0: a run that makes no pause
};

class ClosedStreams : public testing::TestWithParam<ClosedRun> {};

TEST_P(ClosedStreams, ChangeNothing)
{
    const ClosedRun& row = GetParam();
    Options closed;
    closed.closed_streams = true;
    if (row.delay == milliseconds(0)) {
        expect_prompt(run(program("Quolm"), row.arguments, bounds().live, closed), row.status);
    } else {
        expect_pause(run(program("Quolm"), row.arguments, pause_limit(row.delay), closed), row.delay);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ClosedStreams,
    testing::Values(ClosedRun{"pause", {"250"}, 0, milliseconds(250)},
                    ClosedRun{"no_pause", {"0"}, 0, milliseconds(0)},
                    ClosedRun{"wrong_count", {"-1", "-1"}, 1, milliseconds(0)}),
    [](const testing::TestParamInfo<ClosedRun>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quolm_test
