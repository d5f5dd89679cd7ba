// Sleep: the pause that Quolm calls, declared here for where the platform has
// no Sleep of its own (and for the test probe that stands in for it).
//
// The contract is the Windows one that Quolm is written against:
//   0           gives up the rest of the time slice and returns;
//   0xFFFFFFFF  never returns (only a signal ends the process);
//   any other   returns after at least that many milliseconds.
//
// C headers only, here and in the program: the Linux program is built
// against musl, which has no C++ library beside it.

#ifndef QUOLM_SLEEP_H
#define QUOLM_SLEEP_H

#include <stdint.h>

void Sleep(uint32_t milliseconds);

#endif
