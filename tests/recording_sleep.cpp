// A Sleep that only tells what it was given, for building the program into a
// probe that shows what its reading of the argument hands to the pause.

#include "Sleep.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

void Sleep(std::uint32_t milliseconds)
{
    std::printf("%" PRIu32, milliseconds);  // no newline: Windows would make it \r\n
}
