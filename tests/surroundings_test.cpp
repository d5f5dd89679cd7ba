// The real program in starved and poisoned surroundings: no terminal, no
// environment, a preloaded library, the longest argument Linux passes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "child.h"
#include "expect.h"

namespace quolm_test {
namespace {

// A pause long enough to be told from none.
const milliseconds plain(100);

void expect_plain_pause(const std::vector<std::string>& arguments, const Options& o = {})
{
    expect_pause(run(program("Quolm"), arguments, pause_limit(plain), o), plain);
}

// Starved of what a process usually starts with, the pause is the same: a
// Quolm that needed a controlling terminal, or any variable at all, would
// fail here.  (Closed streams: pause_test.)
struct Starved {
    const char* without;
    bool new_session;
    bool own_environment;
};

class StartsWithout : public testing::TestWithParam<Starved> {};

TEST_P(StartsWithout, StillPauses)
{
    Options o;
    o.new_session = GetParam().new_session;
    o.own_environment = GetParam().own_environment;
    expect_plain_pause({"100"}, o);
}

INSTANTIATE_TEST_SUITE_P(Surroundings, StartsWithout,
    testing::Values(Starved{"terminal", true, false}, Starved{"environment", false, true},
                    Starved{"terminal_or_environment", true, true}),
    [](const testing::TestParamInfo<Starved>& info) { return std::string(info.param.without); });

// LD_PRELOAD naming the library that leaves a mark.  The loader splits
// LD_PRELOAD at spaces and colons, which the build folder may hold: the
// library is named through a link in a folder that has neither.
class Preloaded : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(mkdtemp(folder_), nullptr);
        library_ = std::string(folder_) + "/leave_mark.so";
        ASSERT_EQ(symlink(LEAVE_MARK, library_.c_str()), 0);
        options.own_environment = true;
        options.environment = {"LD_PRELOAD=" + library_};
    }
    void TearDown() override
    {
        unlink(library_.c_str());
        rmdir(folder_);
    }
    Options options;

private:
    char folder_[32] = "/tmp/quolm-preload-XXXXXX";
    std::string library_;
};

// The control: the library does leave its mark where a loader runs.
TEST_F(Preloaded, MarksADynamicProgram)
{
#ifdef QUOLM_EMULATOR_CPU
    if (emulated())
        GTEST_SKIP() << "the dynamic program needs Debian's C library, which needs more than the "
                     << QUOLM_EMULATOR_CPU << " that the project's programs run on here";
#endif
    const Ending e = run(program("dynamic_program"), {}, bounds().live, options);
    expect_ended_in_time(e, bounds().live);
    // Run natively, a cross-built one needs the target's loader on this machine.
    if (e.code == 127 && e.errors.empty())
        GTEST_SKIP() << "this machine has no dynamic loader for the target's programs";
    EXPECT_EQ(e.errors, "preloaded\n");
}

TEST_F(Preloaded, NeverRunsInQuolm)
{
    if (std::string(QUOLM_LIBC) == "dynamic")
        GTEST_SKIP() << "a dynamically linked Quolm runs what LD_PRELOAD names";
    expect_plain_pause({"100"}, options);
}

TEST(Surroundings, LongestArgumentIsReadWhole)
{
    // 131072 bytes with its NUL: the most that Linux passes in one argument.
    const std::size_t longest = 131071;
    struct Row {
        std::string argument;
        std::string delay;
    };
    const std::vector<Row> rows = {
        {std::string(longest - 1, '0') + "7", "7"},
        {"1" + std::string(longest - 1, '0'), "0"},  // 10^131070 is a multiple of 2^32
        {std::string(longest - 2, ' ') + "-1", "4294967295"},
        {"25" + std::string(longest - 2, '\xFF'), "25"},
    };
    for (const Row& row : rows) {
        const Ending e = run(program("reading_probe"), {row.argument}, bounds().live);
        expect_ended_in_time(e, bounds().live);
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.output, row.delay);
    }
    expect_prompt(run(program("Quolm"), {std::string(longest, '0')}, bounds().live), 0);
}

TEST(Surroundings, BytesAbove127AnywhereChangeNothing)
{
    for (const std::string argument : {"\xFF\xFE\x80", "\xC2\xA0" "5", "1\x80\xFF" "00"})
        expect_prompt(run(program("Quolm"), {argument}, bounds().live), 0);
    expect_plain_pause({"100\xFF\x80"});
}

}  // namespace
}  // namespace quolm_test
