// The delay that the program's own reading hands to Sleep, for every row of
// the table, each row a test of its own: the program's source built with a
// Sleep that only prints it, started as Quolm is, and run as a real process
// so that the platform's start-up delivers the argument.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "child.h"
#include "expect.h"
#include "reading_cases.h"

namespace quolm_test {

// Shows bytes that would print badly, so that a failing row can be found.
void PrintTo(const ReadingCase& row, std::ostream* out)
{
    static const char hex[] = "0123456789ABCDEF";
    *out << '"';
    for (char byte : row.argument) {
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x20 && c < 0x7F && c != '\\')
            *out << static_cast<char>(c);
        else
            *out << "\\x" << hex[c >> 4] << hex[c & 0xF];
    }
    *out << "\" -> " << row.delay;
}

namespace {

class Reading : public testing::TestWithParam<ReadingCase> {};

TEST_P(Reading, HandsSleepTheExactDelay)
{
    const Ending e = run(program("reading_probe"), {GetParam().argument}, bounds().live);
    expect_ended_in_time(e, bounds().live);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.output, std::to_string(GetParam().delay));
    EXPECT_EQ(e.errors, "");
}

INSTANTIATE_TEST_SUITE_P(Table, Reading, testing::ValuesIn(reading_cases()),
    [](const testing::TestParamInfo<ReadingCase>& info) { return row_name(info.param.argument); });

TEST(ReadingCount, TakesNothingButTheOneArgument)
{
    for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"5", "6"}, {"5", "6", "7"}}) {
        SCOPED_TRACE(std::to_string(arguments.size()) + " arguments");
        const Ending e = run(program("reading_probe"), arguments, bounds().live);
        expect_ended_in_time(e, bounds().live);
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(e.output, "") << "Sleep was called";
    }
}

}  // namespace
}  // namespace quolm_test
