// The delay that the program's own reading hands to Sleep, for every row of
// the table, each row a test of its own: the program's source built with a
// Sleep that only prints it, started as Quolm is, and run as a real process
// so that the platform's start-up delivers the argument.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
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
    const Ending e = run(program("reading_probe"), {GetParam().argument}, bounds().prompt);
    expect_ended_in_time(e, bounds().prompt);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.output, std::to_string(GetParam().delay));
    EXPECT_EQ(e.errors, "");
}

// Each row's name: its argument in letters, digits and words, as "plus_7"
// for "+7", "xEF_xBC_x91" for a fullwidth 1 and "200_times_0_5" for 200
// zeros and a 5, never its place, so that a row put in anywhere renames no
// other.  ctest lists one test for each; GoogleTest refuses two of one name.
std::string row_name(const testing::TestParamInfo<ReadingCase>& info)
{
    static const char hex[] = "0123456789ABCDEF";
    const std::pair<char, const char*> words[] = {
        {'+', "plus"}, {'-', "minus"}, {' ', "space"}, {'\t', "tab"}, {'\n', "newline"},
        {'\v', "vtab"}, {'\f', "formfeed"}, {'\r', "return"}, {'.', "dot"},
    };
    const std::string& argument = info.param.argument;
    std::string text;
    for (std::size_t at = 0; at < argument.size();) {
        const char byte = argument[at];
        std::size_t run = 1;
        while (at + run < argument.size() && argument[at + run] == byte)
            ++run;
        const auto c = static_cast<unsigned char>(byte);
        std::string word(1, byte);
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            word = std::string("x") + hex[c >> 4] + hex[c & 0xF];
            for (const auto& [b, w] : words)
                if (b == byte)
                    word = w;
        }
        // A long run of one byte is counted, not written out.
        const std::size_t each = run >= 5 ? run : 1;
        const std::string token = run >= 5 ? std::to_string(run) + "_times_" + word : word;
        const bool alone = word.size() > 1 || run >= 5;
        text += alone ? "_" + token + "_" : token;
        at += each;
    }
    std::string name;
    for (char c : text)
        if (c != '_' || (!name.empty() && name.back() != '_'))
            name += c;
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "empty" : name;
}

INSTANTIATE_TEST_SUITE_P(Table, Reading, testing::ValuesIn(reading_cases()), row_name);

TEST(ReadingCount, TakesNothingButTheOneArgument)
{
    for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"5", "6"}, {"5", "6", "7"}}) {
        SCOPED_TRACE(std::to_string(arguments.size()) + " arguments");
        const Ending e = run(program("reading_probe"), arguments, bounds().prompt);
        expect_ended_in_time(e, bounds().prompt);
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(e.output, "") << "Sleep was called";
    }
}

}  // namespace
}  // namespace quolm_test
