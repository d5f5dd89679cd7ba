// Sleep: the pause, where the platform has no Sleep of its own.
//
// The contract is the Windows one that Quolm is written against:
//   0           gives up the rest of the time slice and returns;
//   0xFFFFFFFF  never returns (only a signal ends the process);
//   any other   returns after at least that many milliseconds.

#ifndef QUOLM_SLEEP_H
#define QUOLM_SLEEP_H

#include <cstdint>

void Sleep(std::uint32_t milliseconds);

#endif
