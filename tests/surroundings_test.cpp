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

TEST(Surroundings, NoControllingTerminal)
{
    Options o;
    o.new_session = true;
    expect_plain_pause({"100"}, o);
}

TEST(Surroundings, EmptyEnvironment)
{
    Options o;
    o.own_environment = true;
    expect_plain_pause({"100"}, o);
}

TEST(Surroundings, NoStreamsNoTerminalNoEnvironment)
{
    Options o;
    o.closed_streams = true;
    o.new_session = true;
    o.own_environment = true;
    expect_plain_pause({"100"}, o);
}

TEST(Surroundings, PreloadedLibraryNeverRuns)
{
    if (std::string(QUOLM_LIBC) == "dynamic")
        GTEST_SKIP() << "a dynamically linked Quolm runs what LD_PRELOAD names";
    // The loader splits LD_PRELOAD at spaces and colons, which the build
    // folder may hold: the library is named through a link that has neither.
    char folder[] = "/tmp/quolm-preload-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string library = std::string(folder) + "/leave_mark.so";
    ASSERT_EQ(symlink(LEAVE_MARK, library.c_str()), 0);
    Options o;
    o.own_environment = true;
    o.environment = {"LD_PRELOAD=" + library};

    // The library does leave its mark on a dynamically linked program.
    const Ending control = run(program("dynamic_program"), {}, bounds().prompt, o);
    EXPECT_EQ(control.errors, "preloaded\n");

    expect_plain_pause({"100"}, o);
    unlink(library.c_str());
    rmdir(folder);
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
        const Ending e = run(program("reading_probe"), {row.argument}, bounds().prompt);
        expect_ended_in_time(e, bounds().prompt);
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.output, row.delay);
    }
    expect_prompt(run(program("Quolm"), {std::string(longest, '0')}, bounds().prompt), 0);
}

TEST(Surroundings, BytesAbove127AnywhereChangeNothing)
{
    for (const std::string argument : {"\xFF\xFE\x80", "\xC2\xA0" "5", "1\x80\xFF" "00"})
        expect_prompt(run(program("Quolm"), {argument}, bounds().prompt), 0);
    expect_plain_pause({"100\xFF\x80"});
}

}  // namespace
}  // namespace quolm_test
