// Running a program of the project as its callers do, and watching it end.

#ifndef QUOLM_TESTS_CHILD_H
#define QUOLM_TESTS_CHILD_H

#include <chrono>
#include <string>
#include <vector>

namespace quolm_test {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Long enough for any run that should end by itself to end on a loaded
// machine, Wine's start-up included.
constexpr milliseconds generous{60000};

// How late a real pause may end, its start and end included, on a loaded
// machine and under Wine or qemu: a pause of a second that took ten times
// as long would not fit.
constexpr milliseconds late{3000};

// The path of a program built beside the tests ("Quolm", "reading_probe").
std::string program(const std::string& name);

struct Options {
    // Standard input, output and error closed instead of /dev/null (or NUL)
    // and two captured pipes.
    bool closed_streams = false;
    // POSIX only: run in a new session, with no controlling terminal.
    bool new_session = false;
    // POSIX only: replace the environment with exactly these entries.
    bool own_environment = false;
    std::vector<std::string> environment;
};

struct Ending {
    bool exited = false;  // false: it was ended by a signal, or terminated
    int code = -1;        // the exit status, or the signal's number
    std::string output;   // all that it wrote to standard output
    std::string errors;   // all that it wrote to standard error
    Clock::duration elapsed{};  // from just before it started to its end
};

class Child {
public:
    Child(const std::string& path, const std::vector<std::string>& arguments,
          const Options& options = {});
    ~Child();  // ends it if it still runs
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Waits at most `limit`; true if it has ended by then.
    bool ended_within(Clock::duration limit);
    // POSIX: sends the signal.  Windows: terminates it, whatever the number.
    void signal(int number);
    // Waits for its end, however long, and says how it ended.
    Ending ending();

private:
    struct Impl;
    Impl* impl_;
};

// Runs it to its end, within `generous` (after which it is killed and the
// ending says so, with exited false).
Ending run(const std::string& path, const std::vector<std::string>& arguments,
           const Options& options = {});

}  // namespace quolm_test

#endif
