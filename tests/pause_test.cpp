// The real program's pause: never shorter than asked, not far longer,
// silent, and without end for the all-ones value.

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "child.h"

namespace quolm_test {
namespace {

// Never early, and not far too late.
void expect_pause(const Ending& e, milliseconds delay)
{
    ASSERT_TRUE(e.exited);
    EXPECT_EQ(e.code, 0);
    EXPECT_GE(e.elapsed, delay);
    EXPECT_LE(e.elapsed, delay + late);
}

TEST(Pause, LastsTheDelayThenStatus0)
{
    for (const int delay : {250, 1000}) {
        SCOPED_TRACE(std::to_string(delay) + " ms");
        const Ending e = run(program("Quolm"), {std::to_string(delay)});
        expect_pause(e, milliseconds(delay));
        EXPECT_EQ(e.output, "");
        EXPECT_EQ(e.errors, "");
    }
}

TEST(Pause, NoDelayEndsAtOnceWithStatus0)
{
    for (const std::string argument : {"0", "-0", "", "x", "4294967296"}) {
        SCOPED_TRACE("argument \"" + argument + "\"");
        const Ending e = run(program("Quolm"), {argument});
        ASSERT_TRUE(e.exited);
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.output, "");
        EXPECT_EQ(e.errors, "");
    }
}

TEST(Pause, AllOnesWaitsUntilEndedFromOutside)
{
    for (const std::string argument : {"-1", "4294967295"}) {
        SCOPED_TRACE("argument " + argument);
        Child child(program("Quolm"), {argument});
        EXPECT_FALSE(child.ended_within(milliseconds(1000)));
        child.signal(SIGTERM);
        const Ending e = child.ending();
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
    expect_pause(run(program("Quolm"), {"250"}, closed), milliseconds(250));
}

}  // namespace
}  // namespace quolm_test
