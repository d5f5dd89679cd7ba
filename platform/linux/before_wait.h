// What Linux adds to the POSIX Sleep (posix/Sleep.cpp) before its waits:
// what the first process of a PID namespace needs, and the least timer
// slack.  Included by that one source alone.

#ifndef QUOLM_LINUX_BEFORE_WAIT_H
#define QUOLM_LINUX_BEFORE_WAIT_H

#include <sys/prctl.h>

#include "first_process.h"

namespace {

inline void before_wait()
{
    if (first_of_namespace())
        behave_as_anywhere_else();
}

// Linux lets each timed wait end up to the thread's timer slack late,
// 50 us unless asked otherwise; the least slack ends the pause measurably
// nearer its deadline (bench/run shows by how much).
inline void before_timed_wait()
{
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

}  // namespace

#endif
