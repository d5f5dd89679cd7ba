// A library to preload: it says so on standard error as it is loaded.  The
// statically linked program must never run it.

#include <unistd.h>

namespace {

__attribute__((constructor)) void leave_mark()
{
    const char mark[] = "preloaded\n";
    (void)!write(2, mark, sizeof mark - 1);
}

}  // namespace
