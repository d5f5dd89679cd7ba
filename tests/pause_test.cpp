// The real program's pause: neither early nor far late, silent, and without
// end for the all-ones value; no pause at all where the argument has no
// number.

#include <gtest/gtest.h>

#include <csignal>
#include <string>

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
        expect_prompt(run(program("Quolm"), {argument}, bounds().prompt), 0);
    }
}

TEST(Pause, AllOnesWaitsUntilEndedFromOutside)
{
    for (const std::string argument : {"-1", "4294967295"}) {
        SCOPED_TRACE("argument " + argument);
        Child child(program("Quolm"), {argument});
        EXPECT_FALSE(child.ended_within(milliseconds(1000)));
        child.signal(SIGTERM);
        const Ending e = child.ending(bounds().prompt);
        EXPECT_TRUE(e.in_time) << "SIGTERM did not end it";
#ifndef _WIN32
        EXPECT_FALSE(e.exited);
        EXPECT_EQ(e.code, SIGTERM);
#endif
        EXPECT_EQ(e.output, "");
        EXPECT_EQ(e.errors, "");
    }
}

TEST(Pause, ClosedStreamsChangeNothing)
{
    Options closed;
    closed.closed_streams = true;
    const milliseconds d(250);
    expect_pause(run(program("Quolm"), {"250"}, pause_limit(d), closed), d);
}

}  // namespace
}  // namespace quolm_test
