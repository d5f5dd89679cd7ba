// The real program's pause: never shorter than asked, ended in time, silent,
// and without end for the all-ones value.

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "child.h"

namespace quolm_test {
namespace {

TEST(Pause, LastsAtLeastTheDelayThenStatus0)
{
    const Ending e = run(program("Quolm"), {"250"});
    ASSERT_TRUE(e.exited);
    EXPECT_EQ(e.code, 0);
    EXPECT_GE(e.elapsed, milliseconds(250));
    EXPECT_EQ(e.output, "");
    EXPECT_EQ(e.errors, "");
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
    const Ending e = run(program("Quolm"), {"250"}, closed);
    ASSERT_TRUE(e.exited);
    EXPECT_EQ(e.code, 0);
    EXPECT_GE(e.elapsed, milliseconds(250));
}

}  // namespace
}  // namespace quolm_test
