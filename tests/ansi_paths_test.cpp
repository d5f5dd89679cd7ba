// Quolm.exe's other way to its arguments: msvcrt.dll's ANSI vector, which
// it takes on Windows 95, 98 and Me, and where msvcrt.dll is older than
// __wgetmainargs.  Each way is a pair of copies of Quolm.exe and the reading
// probe that the test prefix sets up (tests/CMakeLists.txt): run as on
// Windows 98, or beside a stand-in msvcrt.dll that has no __wgetmainargs,
// or one whose __wgetmainargs gives no vector.
// Either way, every row of the reading table in plain ASCII is read as on
// the NT way, the count of arguments still counts, and wildcards stay as
// they stand.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "child.h"
#include "expect.h"
#include "reading_cases.h"

namespace quolm_test {
namespace {

struct Way {
    const char* name;
    const char* quolm;
    const char* probe;
};

const Way ways[] = {
    {"windows_98", "Quolm98", "reading_probe98"},
    {"old_msvcrt", "old-msvcrt/QuolmOld", "old-msvcrt/reading_probe_old"},
    {"failing_wgetmainargs", "failing-msvcrt/QuolmFail", "failing-msvcrt/reading_probe_fail"},
};

std::vector<ReadingCase> ascii_rows()
{
    std::vector<ReadingCase> rows;
    for (const ReadingCase& row : reading_cases()) {
        bool ascii = true;
        for (char c : row.argument)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (ascii)
            rows.push_back(row);
    }
    // And the row that tells the ways apart: the ANSI vector is the Unicode
    // command line converted with best fit, which makes a fullwidth 5 a 5.
    // The NT way reads it as no digit, and stops after the 2.
    rows.push_back({"2\xEF\xBC\x95" "0", 250});
    return rows;
}

class AnsiWay : public testing::TestWithParam<std::tuple<Way, ReadingCase>> {};

TEST_P(AnsiWay, HandsSleepTheExactDelay)
{
    const auto& [way, row] = GetParam();
    const Ending e = run(program(way.probe), {row.argument}, bounds().live);
    expect_ended_in_time(e, bounds().live);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.output, std::to_string(row.delay));
    EXPECT_EQ(e.errors, "");
}

INSTANTIATE_TEST_SUITE_P(Reading, AnsiWay, testing::Combine(testing::ValuesIn(ways), testing::ValuesIn(ascii_rows())),
    [](const testing::TestParamInfo<std::tuple<Way, ReadingCase>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + row_name(std::get<1>(info.param).argument);
    });

class AnsiWayOfQuolm : public testing::TestWithParam<Way> {};

TEST_P(AnsiWayOfQuolm, AnythingButOneArgumentEndsAtOnceWithStatus1)
{
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{}, {"-1", "-1"}, {"1000", "1000", "1000"}}) {
        SCOPED_TRACE(std::to_string(arguments.size()) + " arguments");
        expect_prompt(run(program(GetParam().quolm), arguments, bounds().live), 1);
    }
}

TEST_P(AnsiWayOfQuolm, WildcardsReachQuolmAsTheyStand)
{
    // Expanded in a folder that holds the files 1 and 2, each of these
    // would become two arguments, and status 1.
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() /
        ("quolm-ansi-wildcards-" + std::to_string(GetCurrentProcessId()));
    fs::create_directories(folder);
    for (const char* name : {"1", "2"})
        std::ofstream(folder / name) << "x";
    Options o;
    o.unquoted = true;
    o.directory = folder.u8string();
    for (const std::string wildcard : {"*", "?", "?*"}) {
        SCOPED_TRACE("argument " + wildcard);
        expect_prompt(run(program(GetParam().quolm), {wildcard}, bounds().live, o), 0);
    }
    fs::remove_all(folder);
}

TEST_P(AnsiWayOfQuolm, LastsTheDelayThenStatus0)
{
    const milliseconds d(250);
    expect_pause(run(program(GetParam().quolm), {"250"}, pause_limit(d)), d);
}

INSTANTIATE_TEST_SUITE_P(Ways, AnsiWayOfQuolm, testing::ValuesIn(ways),
    [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quolm_test
