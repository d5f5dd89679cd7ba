// Sleep: the pause that Quolm calls, and the test probes' stand-in for it.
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
// On Windows it is KERNEL32's own; elsewhere, and for a program that brings
// its own (QUOLM_OWN_SLEEP: the reading probe's, which records what it is
// handed), it is declared here, and elsewhere posix/Sleep.cpp gives it.
//
// C headers only, here and in the program: the Linux program is built
// against musl, which has no C++ library beside it.

#ifndef QUOLM_SLEEP_H
#define QUOLM_SLEEP_H

#if defined(_WIN32) && !defined(QUOLM_OWN_SLEEP)

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#else

#include <stdint.h>

void Sleep(uint32_t milliseconds);

#endif

#endif
