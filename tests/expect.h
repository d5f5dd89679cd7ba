// What a test of the real program expects of one run: ended by itself, at
// all, with its status, silent; a pause never early.  How long past its
// delay a run takes says nothing here: the exact facts (what Sleep was
// handed, the waits made, how many) are the record's, in the tests that
// keep one (reading_test, system_calls_test, answered_waits_test,
// stand_ins_test).

#ifndef QUOLM_TESTS_EXPECT_H
#define QUOLM_TESTS_EXPECT_H

#include <gtest/gtest.h>

#include "child.h"

namespace quolm_test {

// The latest that a run pausing `delay` may end before it is taken for a
// hang: the limit to run it with.
inline milliseconds pause_limit(milliseconds delay)
{
    return delay + bounds().live;
}

inline long long ms(Clock::duration d)
{
    return std::chrono::duration_cast<milliseconds>(d).count();
}

inline void expect_ended_in_time(const Ending& e, Clock::duration limit)
{
    ASSERT_TRUE(e.in_time) << "still running after " << ms(limit) << " ms, taken for a hang ("
                           << bounds().where << ")";
    ASSERT_TRUE(e.exited) << "ended by signal " << e.code;
}

// A run that makes no pause: it ended, with `status`, silent.  That it
// waited for nothing is the record's: a run that waits without end (-1
// read) fails here, and the waits of one that would wait for a while are
// system_calls_test's.
inline void expect_prompt(const Ending& e, int status)
{
    expect_ended_in_time(e, bounds().live);
    EXPECT_EQ(e.code, status);
    EXPECT_EQ(e.output, "");
    EXPECT_EQ(e.errors, "");
}

// A pause of `delay`: status 0, never before the delay (less what the
// platform's Sleep may take off it), silent, and ended at all.
inline void expect_pause(const Ending& e, milliseconds delay)
{
    expect_ended_in_time(e, pause_limit(delay));
    EXPECT_EQ(e.code, 0);
    EXPECT_GE(ms(e.elapsed), ms(delay - bounds().early)) << "ended early (" << bounds().where << ")";
    EXPECT_EQ(e.output, "");
    EXPECT_EQ(e.errors, "");
}

}  // namespace quolm_test

#endif
