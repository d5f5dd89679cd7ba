// The real program, given anything but exactly one argument: status 1 at
// once, with no pause and nothing written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child.h"

namespace quolm_test {
namespace {

TEST(ArgumentCount, AnythingButOneEndsAtOnceWithStatus1)
{
    // -1 as an argument would never end if it were read: ending at all shows
    // that nothing was read and nothing waited for.
    const std::vector<std::vector<std::string>> counts = {
        {},
        {"100", "200"},
        {"-1", "-1"},
        {"-1", "-1", "-1"},
        {"4294967295", "", ""},
    };
    for (const auto& arguments : counts) {
        SCOPED_TRACE(std::to_string(arguments.size()) + " arguments");
        const Ending e = run(program("Quolm"), arguments);
        ASSERT_TRUE(e.exited) << "still waiting after " << generous.count() << " ms";
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(e.output, "");
        EXPECT_EQ(e.errors, "");
    }
}

TEST(ArgumentCount, ClosedStreamsChangeNothing)
{
    Options closed;
    closed.closed_streams = true;
    const Ending e = run(program("Quolm"), {"-1", "-1"}, closed);
    ASSERT_TRUE(e.exited);
    EXPECT_EQ(e.code, 1);
}

}  // namespace
}  // namespace quolm_test
