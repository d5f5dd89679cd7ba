// What starting, waiting for and judging a child comes to on every
// platform, from the primitives that each platform's file gives.

#include "child.h"

namespace quolm_test {

std::string program(const std::string& name)
{
#ifdef QUOLM_INSTALLED
    if (name == "Quolm")
        return QUOLM_INSTALLED;
#endif
    return built(name);
}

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
