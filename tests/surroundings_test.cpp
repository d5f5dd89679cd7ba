// The real program in starved and poisoned surroundings: no terminal, no
// environment, a preloaded library, the longest argument Linux passes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child.h"

namespace quolm_test {
namespace {

// A pause long enough to be told from none, and no longer than it should be.
void expect_plain_pause(const Ending& e)
{
    ASSERT_TRUE(e.exited);
    EXPECT_EQ(e.code, 0);
    EXPECT_GE(e.elapsed, milliseconds(100));
    EXPECT_LE(e.elapsed, milliseconds(100) + late);
    EXPECT_EQ(e.output, "");
    EXPECT_EQ(e.errors, "");
}

TEST(Surroundings, NoControllingTerminal)
{
    Options o;
    o.new_session = true;
    expect_plain_pause(run(program("Quolm"), {"100"}, o));
}

TEST(Surroundings, EmptyEnvironment)
{
    Options o;
    o.own_environment = true;
    expect_plain_pause(run(program("Quolm"), {"100"}, o));
}

TEST(Surroundings, NoStreamsNoTerminalNoEnvironment)
{
    Options o;
    o.closed_streams = true;
    o.new_session = true;
    o.own_environment = true;
    const Ending e = run(program("Quolm"), {"100"}, o);
    ASSERT_TRUE(e.exited);
    EXPECT_EQ(e.code, 0);
    EXPECT_GE(e.elapsed, milliseconds(100));
    EXPECT_LE(e.elapsed, milliseconds(100) + late);
}

TEST(Surroundings, PreloadedLibraryNeverRuns)
{
    if (std::string(QUOLM_LIBC) == "dynamic")
        GTEST_SKIP() << "a dynamically linked Quolm runs what LD_PRELOAD names";
    Options o;
    o.own_environment = true;
    o.environment = {std::string("LD_PRELOAD=") + LEAVE_MARK};

    // The library does leave its mark on a dynamically linked program.
    const Ending control = run(program("reading_probe"), {"5"}, o);
    ASSERT_EQ(control.errors, "preloaded\n");

    expect_plain_pause(run(program("Quolm"), {"100"}, o));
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
        const Ending e = run(program("reading_probe"), {row.argument});
        ASSERT_TRUE(e.exited);
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.output, row.delay);
    }
    const Ending e = run(program("Quolm"), {std::string(longest, '0')});
    ASSERT_TRUE(e.exited);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.errors, "");
}

TEST(Surroundings, BytesAbove127AnywhereChangeNothing)
{
    for (const std::string argument : {"\xFF\xFE\x80", "\xC2\xA0" "5", "1\x80\xFF" "00"}) {
        const Ending e = run(program("Quolm"), {argument});
        ASSERT_TRUE(e.exited);
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.output, "");
        EXPECT_EQ(e.errors, "");
    }
    expect_plain_pause(run(program("Quolm"), {"100\xFF\x80"}));
}

}  // namespace
}  // namespace quolm_test
