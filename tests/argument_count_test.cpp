// The real program, given anything but exactly one argument: status 1 at
// once, with no pause and nothing written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child.h"
#include "expect.h"

namespace quolm_test {
namespace {

TEST(ArgumentCount, AnythingButOneEndsAtOnceWithStatus1)
{
    // -1 as an argument would never end if it were read: ending at all
    // shows that nothing was waited for without end, and reading_test's
    // probe and system_calls_test's record that nothing was read or waited
    // for at all.
    const std::vector<std::vector<std::string>> counts = {
        {},
        {"100", "200"},
        {"1000", "1000"},
        {"-1", "-1"},
        {"-1", "-1", "-1"},
        {"4294967295", "", ""},
    };
    for (const auto& arguments : counts) {
        SCOPED_TRACE(std::to_string(arguments.size()) + " arguments");
        expect_prompt(run(program("Quolm"), arguments, bounds().live), 1);
    }
}

}  // namespace
}  // namespace quolm_test
