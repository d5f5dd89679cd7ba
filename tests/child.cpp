// What starting, waiting for and judging a child comes to on every
// platform, from the primitives that each platform's file gives.

#include "child.h"

namespace quolm_test {

Ending Child::ending(Clock::duration limit)
{
    Ending e;
    e.in_time = ended_within(limit);
    if (!e.in_time)
        end_now();
    collect(e);
    return e;
}

Ending run(const std::string& path, const std::vector<std::string>& arguments,
           Clock::duration limit, const Options& options)
{
    Child child(path, arguments, options);
    return child.ending(limit);
}

}  // namespace quolm_test
