// Linked into a variant of Quolm for the bench only: a prctl that does
// nothing, which the static link takes instead of the C library's, so that
// the variant's pause keeps Linux's default timer slack.  Set beside Quolm
// itself, it shows what asking for the least slack is worth.

#include <sys/prctl.h>

extern "C" int prctl(int, ...)
{
    return 0;
}
