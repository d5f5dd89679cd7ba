// Quolm: pause for a number of milliseconds, then exit 0.
//
//   Quolm milliseconds
//
// Exactly one argument, or exit status 1 at once.  Nothing is ever written,
// read or opened.  See Quolm.1 for the rules of reading the delay.

#include <stdint.h>

#include "Sleep.h"

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 1;

    // The reading of a signed decimal by formatted input, except that the
    // value wraps modulo 2^32 instead of clamping or failing.  Unsigned
    // arithmetic gives the two's complement bits without signed overflow.
    // White space is compared byte by byte: the <cctype> classes follow the
    // locale and are undefined for a negative char.
    const char* p = argv[1];
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
        ++p;

    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;

    uint32_t delay = 0;  // no digit at all: no pause
    for (; *p >= '0' && *p <= '9'; ++p)
        delay = delay * 10u + static_cast<uint32_t>(*p - '0');
    if (negative)
        delay = 0u - delay;

    // 0 only yields the processor; 0xFFFFFFFF (what -1 becomes) never returns.
    Sleep(delay);
    return 0;
}
