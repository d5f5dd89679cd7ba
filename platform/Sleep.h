// Sleep: the pause that Quolm calls, declared here where the platform has
// none of its own (posix/Sleep.cpp gives it), and for the test probe that
// stands in for it.
//
// The contract is the Windows one that Quolm is written against:
//   0           gives up the rest of the time slice and returns;
//   0xFFFFFFFF  never returns (only a signal ends the process);
//   any other   returns after that many milliseconds as the platform counts
//               them.  Here never before, on the monotonic clock.  Windows
//               counts in timer ticks (15.6 ms unless the process, or before
//               Windows 10 2004 any process, has asked for finer ones), and
//               its Sleep may end up to a tick before or after: Sleep(20)
//               lasts from one tick to two.
//
// C headers only, here and in the program: the Linux program is built
// against musl, which has no C++ library beside it.

#ifndef QUOLM_SLEEP_H
#define QUOLM_SLEEP_H

#include <stdint.h>

void Sleep(uint32_t milliseconds);

#endif
