// A Sleep that only tells what it was given, for building the program into a
// probe that shows what its reading of the argument hands to the pause.  C
// headers only, as the program itself: the probe links as Quolm does.

#include "Sleep.h"

#include <stdint.h>
#include <stdio.h>

void Sleep(uint32_t milliseconds)
{
    // In decimal, with no newline (Windows would make it \r\n), and without
    // printf, which mingw-w64 would take from its own library.
    char digits[11];
    char* p = digits + sizeof digits;
    *--p = '\0';
    do {
        *--p = static_cast<char>('0' + milliseconds % 10);
        milliseconds /= 10;
    } while (milliseconds != 0);
    fputs(p, stdout);
}
