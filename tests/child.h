// Running a program of the project as its callers do, and watching it end
// within a limit of the test's own.

#ifndef QUOLM_TESTS_CHILD_H
#define QUOLM_TESTS_CHILD_H

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace quolm_test {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What the clock may say of a run where the tests run: on the platform
// itself, under Wine, or under qemu's user-mode emulator.  It judges only
// two things: that a pause never ends early, and that a run ends at all.
// Everything exact (what Sleep was handed, the calls made, how many waits,
// the status) comes from a record of the run, not from how long it took: a
// loaded machine, a virtual one above all, stretches a run by seconds.
struct Bounds {
    const char* where;
    milliseconds live;   // how long past its delay a run may go before it is taken
                         // for a hang: tens of seconds, which no loaded machine
                         // reaches but a run that never ends does
    milliseconds early;  // how long before its delay a pause may end: Windows' timer tick
};
const Bounds& bounds();

// Whether the programs that the tests start run under an emulator (qemu, or
// Wine), not natively.
bool emulated();

// The path of a program built beside the tests ("Quolm", "reading_probe"),
// or, for Quolm, of the installed one that QUOLM_PROGRAM names.
std::string program(const std::string& name);
// The path of a program built beside the tests (the platform's file).
std::string built(const std::string& name);

struct Options {
    // Standard input, output and error closed instead of /dev/null (or NUL)
    // and two captured pipes.
    bool closed_streams = false;
    // POSIX only: run in a new session, with no controlling terminal.
    bool new_session = false;
    // POSIX only: signals left blocked, as a caller may leave them; the
    // rest are unblocked.
    std::vector<int> blocked;
    // POSIX only: replace the environment with exactly these entries.
    bool own_environment = false;
    std::vector<std::string> environment;
    // Windows only: the arguments go onto the command line as they stand,
    // unquoted, as a person types them.
    bool unquoted = false;
    // The folder it runs in; empty, the test's own.
    std::string directory;
};

struct Ending {
    bool in_time = true;  // false: still running at the limit, and ended then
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
    // The system's id for the process: its pid, or on Windows its process id.
    long id() const;
    // Waits at most `limit` for its end and says how it ended; one still
    // running then is killed, and the ending says it was not in time.
    Ending ending(Clock::duration limit);

private:
    // The platform's primitives (child_posix.cpp, child_windows.cpp), from
    // which child.cpp makes the rest: the constructor starts it, and
    // ended_within waits for it, taking what it writes as it comes.
    void end_now();                   // ends it, and what it started, and reaps it
    void collect(Ending& e) const;    // how it ended, all it wrote, its times

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Runs it to its end, killing it if it has not ended within `limit`.
Ending run(const std::string& path, const std::vector<std::string>& arguments,
           Clock::duration limit, const Options& options = {});

}  // namespace quolm_test

#endif
