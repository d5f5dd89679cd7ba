// What Linux's /proc tells of a running program of the tests: whether it has
// reached its wait.

#ifndef QUOLM_TESTS_PROCESS_STATE_H
#define QUOLM_TESTS_PROCESS_STATE_H

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <sys/types.h>

#include "child.h"

namespace quolm_test {

// The process's state letter in /proc (S: asleep in a system call), or 0
// once it is gone.
inline char state_of(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    return close == std::string::npos || close + 2 >= all.size() ? 0 : all[close + 2];
}

// Waits, within the limit of a run that makes no pause, until the process
// sleeps in the kernel: it has reached its wait.
inline void await_wait(pid_t pid)
{
    const auto deadline = Clock::now() + bounds().prompt;
    while (state_of(pid) != 'S') {
        ASSERT_LT(Clock::now(), deadline) << "it never waited";
        std::this_thread::sleep_for(milliseconds(1));
    }
}

}  // namespace quolm_test

#endif
