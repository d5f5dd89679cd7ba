// The real program as the first process of a PID namespace, as a container
// starts it, with signals sent from outside as a runtime sends them: one
// that ends a process ends it, with the status that a shell shows for it;
// one ignored by default, or by the caller, changes nothing; the children
// that it inherits are reaped; a timed pause still ends at its deadline.

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <limits.h>
#include <stdlib.h>

#include "child.h"
#include "expect.h"
#include "process_state.h"

namespace quolm_test {
namespace {

// Why these tests cannot run here, or empty where they can.
std::string cannot_run()
{
    if (emulated())
        return "under an emulator, the emulator is the first process, and handles its signals itself";
    return no_pid_namespace();
}

#define SKIP_WHERE_NO_NAMESPACE()                           \
    do {                                                    \
        const std::string why = cannot_run();               \
        if (!why.empty())                                   \
            GTEST_SKIP() << why;                            \
    } while (0)

std::string quolm()
{
    char own[PATH_MAX];
    return realpath(program("Quolm").c_str(), own) ? own : program("Quolm");
}

// The namespace's first process, once it is Quolm and waits: first_process's
// child, as this test's /proc numbers it.
pid_t waiting_first(const Child& runner)
{
    const auto deadline = Clock::now() + bounds().live;
    std::vector<pid_t> first;
    while ((first = children_of(static_cast<pid_t>(runner.id()))).empty() && Clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(1));
    if (first.size() != 1) {
        ADD_FAILURE() << "first_process started " << first.size() << " processes";
        return 0;
    }
    await_wait(first[0], quolm());
    return first[0];
}

struct EndRow {
    const char* name;
    int number;
    const char* delay;
    int status;
};

class EndedBy : public testing::TestWithParam<EndRow> {};

TEST_P(EndedBy, TheStatusOfASignalsEnd)
{
    SKIP_WHERE_NO_NAMESPACE();
    Child runner(built("first_process"), {program("Quolm"), GetParam().delay});
    const pid_t first = waiting_first(runner);
    ASSERT_NE(first, 0);
    kill(first, GetParam().number);
    const Ending e = runner.ending(bounds().live);
    expect_ended_in_time(e, bounds().live);
    EXPECT_EQ(e.code, GetParam().status);
    EXPECT_EQ(e.output, "");
    EXPECT_EQ(e.errors, "");
}

INSTANTIATE_TEST_SUITE_P(FirstProcess, EndedBy,
    testing::Values(EndRow{"SIGTERM_endless", SIGTERM, "-1", 143},
                    EndRow{"SIGINT_endless", SIGINT, "-1", 130},
                    EndRow{"SIGHUP_endless", SIGHUP, "-1", 129},
                    EndRow{"SIGQUIT_endless", SIGQUIT, "-1", 131},
                    EndRow{"SIGTERM_timed", SIGTERM, "100000", 143},
                    EndRow{"SIGINT_timed", SIGINT, "100000", 130},
                    EndRow{"SIGHUP_timed", SIGHUP, "100000", 129},
                    EndRow{"SIGQUIT_timed", SIGQUIT, "100000", 131},
                    // The last real-time signal: the end of the range.
                    EndRow{"SIGRTMAX_endless", SIGRTMAX, "-1", 128 + SIGRTMAX},
                    // The numbers that the C library keeps for itself and
                    // gives no handler (34 is podman's and Docker's RTMIN).
                    EndRow{"number_32_endless", 32, "-1", 160},
                    EndRow{"number_33_endless", 33, "-1", 161},
                    EndRow{"number_34_endless", 34, "-1", 162},
                    EndRow{"number_34_timed", 34, "100000", 162}),
    [](const testing::TestParamInfo<EndRow>& info) { return std::string(info.param.name); });

// The handlers as the processor's kernel takes them, under qemu too, where
// the emulator is the first process and the tests above skip: Quolm built
// to take itself for the first process wherever it runs
// (first_process_stand_in.c).  A number that it gave no handler ends it by
// its default, with no status.
class Handled : public testing::TestWithParam<EndRow> {};

TEST_P(Handled, EndsWithTheStatusOfItsEnd)
{
    char own[PATH_MAX];
    const std::string probe = built("quolm_as_first");
    Child child(probe, {GetParam().delay});
    // (Under qemu, /proc names the emulator.)
    await_wait(static_cast<pid_t>(child.id()), emulated() || !realpath(probe.c_str(), own) ? "" : own);
    child.signal(GetParam().number);
    const Ending e = child.ending(bounds().live);
    expect_ended_in_time(e, bounds().live);
    EXPECT_TRUE(e.exited) << "ended by its signal's default";
    EXPECT_EQ(e.code, GetParam().status);
    EXPECT_EQ(e.output, "");
    EXPECT_EQ(e.errors, "");
}

INSTANTIATE_TEST_SUITE_P(AsIfFirst, Handled,
    testing::Values(EndRow{"SIGTERM_endless", SIGTERM, "-1", 143},
                    EndRow{"number_32_endless", 32, "-1", 160},
                    EndRow{"number_33_endless", 33, "-1", 161},
                    EndRow{"number_34_endless", 34, "-1", 162},
                    EndRow{"number_34_timed", 34, "100000", 162},
                    EndRow{"number_35_endless", 35, "-1", 163}),
    [](const testing::TestParamInfo<EndRow>& info) { return std::string(info.param.name); });

// Signals all the way through a pause, from its wait until it ends: one
// that ended it, or made it start over, would show.  Two seconds, so that
// the wait is seen before it ends however the machine is loaded: a loaded
// virtual machine's host can hold the test for most of a second.
struct KeepRow {
    const char* name;
    int number;
    bool ignored_by_caller;  // the caller ignores it, as `trap '' SIG` does
};

class Keep : public testing::TestWithParam<KeepRow> {};

TEST_P(Keep, ThePauseAsAsked)
{
    SKIP_WHERE_NO_NAMESPACE();
    const milliseconds delay(2000);
    std::vector<std::string> arguments = {program("Quolm"), "2000"};
    if (GetParam().ignored_by_caller)
        arguments = {"/bin/sh", "-c", "trap '' " + std::to_string(GetParam().number) + "; exec \"$0\" 2000",
                     program("Quolm")};
    Child runner(built("first_process"), arguments);
    const pid_t first = waiting_first(runner);
    ASSERT_NE(first, 0);
    const auto stop_at = Clock::now() + pause_limit(delay);
    int sent = 0;
    while (!runner.ended_within(milliseconds(2)) && Clock::now() < stop_at) {
        kill(first, GetParam().number);
        ++sent;
    }
    expect_pause(runner.ending(milliseconds(0)), delay);
    EXPECT_GT(sent, 0);
}

INSTANTIATE_TEST_SUITE_P(FirstProcess, Keep,
    testing::Values(KeepRow{"SIGCHLD", SIGCHLD, false}, KeepRow{"SIGWINCH", SIGWINCH, false},
                    KeepRow{"SIGURG", SIGURG, false}, KeepRow{"SIGCONT", SIGCONT, false},
                    KeepRow{"SIGTERM_ignored_by_the_caller", SIGTERM, true},
                    KeepRow{"SIGHUP_ignored_by_the_caller", SIGHUP, true},
                    // One that musl keeps, and the shell's glibc does not.
                    KeepRow{"number_34_ignored_by_the_caller", 34, true}),
    [](const testing::TestParamInfo<KeepRow>& info) { return std::string(info.param.name); });

TEST(FirstProcess, ATimedPauseEndsAtItsDeadline)
{
    SKIP_WHERE_NO_NAMESPACE();
    const milliseconds delay(300);
    const Ending e = run(built("first_process"), {program("Quolm"), "300"}, pause_limit(delay));
    expect_pause(e, delay);
}

// A child that lives on beside Quolm costs it nothing: it reaps what has
// ended, and waits.
TEST(FirstProcess, AChildThatLivesOnCostsNothing)
{
    SKIP_WHERE_NO_NAMESPACE();
    const milliseconds delay(1500);
    const Ending e = run(built("first_process"), {"--live", program("Quolm"), "1500"}, pause_limit(delay));
    expect_pause(e, delay);
}

// Children that Quolm inherits, ended before Quolm started or while it
// waits: none is left a zombie, in a timed pause or an endless one.
struct OrphanRow {
    const char* name;
    std::vector<std::string> arguments;  // to first_process, before the delay
};

class Orphans : public testing::TestWithParam<OrphanRow> {};

TEST_P(Orphans, AreReaped)
{
    SKIP_WHERE_NO_NAMESPACE();
    for (const char* delay : {"-1", "100000"}) {
        SCOPED_TRACE(std::string("Quolm ") + delay);
        std::vector<std::string> arguments = GetParam().arguments;
        arguments.push_back(delay);
        Child runner(built("first_process"), arguments);
        const pid_t first = waiting_first(runner);
        ASSERT_NE(first, 0);
        // `sleep 0.1` ends soon after its start; one left a zombie stays so
        // until the run is taken for a hang.
        const auto deadline = Clock::now() + milliseconds(100) + bounds().live;
        std::vector<pid_t> left;
        while (!(left = children_of(first)).empty() && Clock::now() < deadline)
            std::this_thread::sleep_for(milliseconds(5));
        EXPECT_TRUE(left.empty()) << left.size() << " children left, state " << state_of(left[0]);
        kill(first, SIGTERM);
        const Ending e = runner.ending(bounds().live);
        expect_ended_in_time(e, bounds().live);
        EXPECT_EQ(e.code, 143);
    }
}

INSTANTIATE_TEST_SUITE_P(FirstProcess, Orphans,
    testing::Values(OrphanRow{"ending_while_it_waits", {"/bin/sh", "-c", "sleep 0.1 & exec \"$0\" \"$1\"", quolm()}},
                    OrphanRow{"several_ended_before_it_started", {"--zombies", "3", quolm()}}),
    [](const testing::TestParamInfo<OrphanRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quolm_test
