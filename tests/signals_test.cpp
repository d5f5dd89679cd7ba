// Signals during a pause, sent to the real program: those that are ignored by
// default change nothing, a stop and continue never restarts the pause, those
// that the caller left blocked wait for its end, and those that end a process
// end it the default way, with nothing written.

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include "child.h"
#include "expect.h"
#ifdef __linux__
#include "process_state.h"
#endif

namespace quolm_test {
namespace {

TEST(Signals, IgnoredOnesNeitherEndNorStretchThePause)
{
    for (int number : {SIGCHLD, SIGWINCH, SIGURG, SIGCONT}) {
        SCOPED_TRACE(strsignal(number));
        // Two seconds, so that the wait is seen before it ends however the
        // machine is loaded: a loaded virtual machine's host can hold the
        // test for most of a second.
        const milliseconds delay(2000);
        Child child(program("Quolm"), {"2000"});
#ifdef __linux__
        // From its wait on, so that each signal meets the wait itself.
        await_wait(static_cast<pid_t>(child.id()), "");
#endif
        // Signals all the way through, until it ends: a pause that gave up
        // the rest of its wait at one would end early, and one that started
        // over at each would never end (the waits that it makes are
        // system_calls_test's record).
        const auto stop_at = Clock::now() + pause_limit(delay);
        int sent = 0;
        while (!child.ended_within(milliseconds(2)) && Clock::now() < stop_at) {
            child.signal(number);
            ++sent;
        }
        expect_pause(child.ending(milliseconds(0)), delay);
        EXPECT_GT(sent, 0);
    }
}

// A pause stopped 300 ms in and continued a while later ends, and never
// before its first deadline; it does not end while it is stopped.  That the
// kernel goes on with the first deadline, neither starting the pause over
// nor going on with what was left at the stop, is system_calls_test's
// record (restart_syscall); the clock cannot tell it on a loaded machine.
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
    child.signal(SIGCONT);
    const Ending e = child.ending(pause_limit(delay));
    expect_pause(e, delay);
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
        const Ending e = child.ending(bounds().live);
        EXPECT_TRUE(e.in_time) << "the signal did not end it";
        EXPECT_FALSE(e.exited);
        EXPECT_EQ(e.code, number);
        EXPECT_EQ(e.output, "");
        EXPECT_EQ(e.errors, "");
    }
}

}  // namespace
}  // namespace quolm_test
