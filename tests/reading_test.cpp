// The delay that the program's own reading hands to Sleep, for every row of
// the table: the program's source built with a Sleep that only prints it, run
// as a real process so that the platform's start-up delivers the argument.

#include <gtest/gtest.h>

#include <string>

#include "child.h"
#include "reading_cases.h"

namespace quolm_test {
namespace {

// Shows bytes that would print badly, so that a failing row can be found.
std::string visible(const std::string& s)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string v = "\"";
    for (char byte : s) {
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            v += static_cast<char>(c);
        } else {
            v += "\\x";
            v += hex[c >> 4];
            v += hex[c & 0xF];
        }
    }
    return v + "\"";
}

TEST(Reading, HandsSleepTheExactDelay)
{
    const std::string probe = program("reading_probe");
    for (const ReadingCase& row : reading_cases()) {
        SCOPED_TRACE("argument " + visible(row.argument));
        const Ending e = run(probe, {row.argument});
        ASSERT_TRUE(e.exited);
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.output, std::to_string(row.delay));
        EXPECT_EQ(e.errors, "");
    }
}

TEST(Reading, TakesNothingButTheOneArgument)
{
    const std::string probe = program("reading_probe");
    for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"5", "6"}, {"5", "6", "7"}}) {
        SCOPED_TRACE(std::to_string(arguments.size()) + " arguments");
        const Ending e = run(probe, arguments);
        ASSERT_TRUE(e.exited);
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(e.output, "") << "Sleep was called";
    }
}

}  // namespace
}  // namespace quolm_test
