// Signals during a pause, sent to the real program: those that are ignored by
// default change nothing, a stop and continue never restarts the pause, those
// that the caller left blocked wait for its end, and those that end a process
// end it the default way, with nothing written.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include "child.h"
#include "expect.h"

namespace quolm_test {
namespace {

TEST(Signals, IgnoredOnesNeitherEndNorStretchThePause)
{
    for (int number : {SIGCHLD, SIGWINCH, SIGURG, SIGCONT}) {
        SCOPED_TRACE(strsignal(number));
        const milliseconds delay(500);
        Child child(program("Quolm"), {"500"});
        // Signals all the way through: a pause that started over, or gave
        // up the rest of its wait, at each of them would show.
        const auto stop_at = Clock::now() + pause_limit(delay);
        int sent = 0;
        while (!child.ended_within(milliseconds(2)) && Clock::now() < stop_at) {
            child.signal(number);
            ++sent;
        }
        expect_pause(child.ending(milliseconds(0)), delay);
        EXPECT_GT(sent, 10);
    }
}

// A pause stopped 300 ms in and continued a while later ends at its first
// deadline, or at once where that has passed while it was stopped: a pause
// that started over on continuing, or went on with what was left at the
// stop, would end at least that much after the continue.  Where the
// deadline has passed, what is left at the stop is more than a late run's
// bound under an emulator, so that a slow one is not taken for that fault.
struct StopRow {
    const char* name;
    milliseconds delay;
    milliseconds stopped;
};

class StopAndContinue : public testing::TestWithParam<StopRow> {};

TEST_P(StopAndContinue, KeepTheFirstDeadline)
{
    const milliseconds delay = GetParam().delay, stop_at(300);
    Child child(program("Quolm"), {std::to_string(delay.count())});
    std::this_thread::sleep_for(stop_at);
    child.signal(SIGSTOP);
    std::this_thread::sleep_for(GetParam().stopped);
    EXPECT_FALSE(child.ended_within(milliseconds(0))) << "it ended while stopped";
    const auto continued = Clock::now();
    child.signal(SIGCONT);
    const milliseconds deadline_left = std::max(milliseconds(0), delay - stop_at - GetParam().stopped);
    const milliseconds left_at_stop = delay - stop_at;
    const Ending e = child.ending(deadline_left + bounds().late);
    expect_ended_in_time(e, deadline_left + bounds().late);
    EXPECT_EQ(e.code, 0);
    EXPECT_GE(ms(e.elapsed), ms(delay - bounds().early)) << "ended early";
    EXPECT_LT(ms(Clock::now() - continued), ms(left_at_stop)) << "the pause went on after the continue";
    EXPECT_EQ(e.output, "");
    EXPECT_EQ(e.errors, "");
}

INSTANTIATE_TEST_SUITE_P(Signals, StopAndContinue,
    testing::Values(StopRow{"before_the_deadline", milliseconds(2000), milliseconds(700)},
                    StopRow{"past_the_deadline", milliseconds(3000), milliseconds(3000)}),
    [](const testing::TestParamInfo<StopRow>& info) { return std::string(info.param.name); });

TEST(Signals, BlockedOnesWaitUntilThePauseHasEnded)
{
    // A caller may leave signals blocked, and exec keeps them so: they stay
    // pending, the pause runs to its end, and they end with the process.
    Options o;
    o.blocked = {SIGINT, SIGTERM, SIGHUP};
    const milliseconds delay(500);
    Child child(program("Quolm"), {"500"}, o);
    std::this_thread::sleep_for(milliseconds(100));
    for (int number : o.blocked)
        child.signal(number);
    expect_pause(child.ending(pause_limit(delay)), delay);
}

TEST(Signals, EndingOnesEndItTheDefaultWay)
{
    for (int number : {SIGINT, SIGTERM, SIGHUP, SIGALRM}) {
        SCOPED_TRACE(strsignal(number));
        Child child(program("Quolm"), {"-1"});
        EXPECT_FALSE(child.ended_within(milliseconds(200)));
        child.signal(number);
        const Ending e = child.ending(bounds().prompt);
        EXPECT_TRUE(e.in_time) << "the signal did not end it";
        EXPECT_FALSE(e.exited);
        EXPECT_EQ(e.code, number);
        EXPECT_EQ(e.output, "");
        EXPECT_EQ(e.errors, "");
    }
}

}  // namespace
}  // namespace quolm_test
