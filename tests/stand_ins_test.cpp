// The shipped POSIX Sleep, built into programs of the program's own sources
// with stand-ins for the calls that it makes (stand_ins.c).  It reads the
// monotonic clock and no other.  Where the system fails it, a clock that
// cannot be read still gives a pause of the right length, and a wait that
// the system refuses ends the run at once, with status 2, instead of
// spinning or reporting a pause that never was.

#include <gtest/gtest.h>

#include <string>

#include "child.h"
#include "expect.h"

namespace quolm_test {
namespace {

TEST(StandIns, OnlyTheMonotonicClockIsRead)
{
    const milliseconds d(100);
    expect_pause(run(program("clock_watched"), {"100"}, pause_limit(d)), d);
}

TEST(StandIns, ClockThatCannotBeReadStillPausesTheDelay)
{
    // The second also has every wait cut short: what is left must be
    // counted down, neither started over nor given up.
    for (const char* name : {"clock_fails", "clock_fails_waits_cut_short"}) {
        SCOPED_TRACE(name);
        const milliseconds d(300);
        expect_pause(run(program(name), {"300"}, pause_limit(d)), d);
    }
}

TEST(StandIns, WaitsCutShortStillEndAtTheDeadline)
{
    const milliseconds d(300);
    expect_pause(run(program("waits_cut_short"), {"300"}, pause_limit(d)), d);
}

TEST(StandIns, RefusedWaitEndsAtOnceWithStatus2)
{
    for (const std::string argument : {"300", "-2", "-1"}) {
        SCOPED_TRACE("argument " + argument);
        expect_prompt(run(program("wait_refused"), {argument}, bounds().prompt), 2);
    }
}

TEST(StandIns, NoPauseNeedsNoWait)
{
    expect_prompt(run(program("wait_refused"), {"0"}, bounds().prompt), 0);
    expect_prompt(run(program("wait_refused"), {}, bounds().prompt), 1);
}

}  // namespace
}  // namespace quolm_test
