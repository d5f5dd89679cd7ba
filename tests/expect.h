// What a test of the real program expects of one run: ended by itself, in
// time, silent, idle; promptly when it makes no pause, and otherwise neither
// early nor far late.

#ifndef QUOLM_TESTS_EXPECT_H
#define QUOLM_TESTS_EXPECT_H

#include <gtest/gtest.h>

#include "child.h"

namespace quolm_test {

// The latest that a run pausing `delay` may end: the limit to run it with.
inline milliseconds pause_limit(milliseconds delay)
{
    return delay + bounds().late;
}

inline long long ms(Clock::duration d)
{
    return std::chrono::duration_cast<milliseconds>(d).count();
}

inline void expect_ended_in_time(const Ending& e, Clock::duration limit)
{
    ASSERT_TRUE(e.in_time) << "still running after " << ms(limit) << " ms (" << bounds().where << ")";
    ASSERT_TRUE(e.exited) << "ended by signal " << e.code;
}

// A run of the real program waits; it never works for its time.  A virtual
// machine charges a run for the time that the host took from it while it
// ran, so the bound grows with the run: a tenth of its length beyond
// bounds().cpu, which a spin shows past even with every core busy three
// times over, once its pause is long enough (a third of a core for a
// second is 333 ms).
inline void expect_idle(const Ending& e)
{
    EXPECT_LE(ms(e.cpu), ms(bounds().cpu) + ms(e.elapsed) / 10)
        << "processor time spent in " << ms(e.elapsed) << " ms (" << bounds().where << ")";
}

// A run that makes no pause: ended within bounds().prompt with `status`.
inline void expect_prompt(const Ending& e, int status)
{
    expect_ended_in_time(e, bounds().prompt);
    EXPECT_EQ(e.code, status);
    EXPECT_EQ(e.output, "");
    EXPECT_EQ(e.errors, "");
    expect_idle(e);
}

// A pause of `delay`: status 0, not before the delay (less what the
// platform's Sleep may take off it) and not more than bounds().late after.
inline void expect_pause(const Ending& e, milliseconds delay)
{
    expect_ended_in_time(e, pause_limit(delay));
    EXPECT_EQ(e.code, 0);
    EXPECT_GE(ms(e.elapsed), ms(delay - bounds().early)) << "ended early (" << bounds().where << ")";
    EXPECT_LE(ms(e.elapsed), ms(pause_limit(delay))) << "ended late (" << bounds().where << ")";
    EXPECT_EQ(e.output, "");
    EXPECT_EQ(e.errors, "");
    expect_idle(e);
}

}  // namespace quolm_test

#endif
