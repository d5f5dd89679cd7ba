// What the real program asks of the kernel, as strace sees it, calls and
// arguments.  Linked against musl: exactly the start-up's calls, the timer
// slack, one wait for the delay asked (or one pause without end), and the
// exit, in that order; a stop and continue adds only the kernel's restart of
// the wait.  On the static glibc build, whose start-up does more: the same
// calls at the end, and before them nothing that opens, examines, reads or
// writes a file, and no mapping.  As the first process of a PID namespace,
// a pause adds a handler for each signal that ends a process, SIGCHLD
// ignored and one reaping of children ended already, before the rest; runs
// that make no pause add nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "child.h"
#include "expect.h"
#include "process_state.h"

namespace quolm_test {
namespace {

const std::string libc = QUOLM_LIBC;

// What the test does to the traced program once it waits in the kernel.
enum class Then {
    nothing,            // lets it end by itself
    end,                // ends it with SIGTERM
    stop_continue,      // stops and continues it, then lets it end
    stop_continue_end,  // stops and continues it, then ends it with SIGTERM
    ignored,            // sends it the signals ignored by default until it ends
};

const std::regex call(R"(^\d+ +(\w+\(.*)$)");

// glibc's nanosleep is the kernel's clock_nanosleep on the realtime clock,
// relative: the same wait, written as musl's.
std::string as_nanosleep(std::string text)
{
    using Pair = std::pair<std::string, std::string>;
    for (const auto& [glibc, musl] : {Pair{"clock_nanosleep(CLOCK_REALTIME, 0, ", "nanosleep("},
                                      Pair{"interrupted clock_nanosleep ...>", "interrupted nanosleep ...>"}}) {
        const auto at = text.find(glibc);
        if (at != std::string::npos)
            text.replace(at, glibc.size(), musl);
    }
    return text;
}

bool begins(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

std::vector<std::string> lines_of(const char* path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// strace's lines with each call whole: where another traced process made
// a call meanwhile, strace splits one into "PID call(... <unfinished ...>"
// and, later, "PID <... call resumed>...".
std::vector<std::string> whole_calls(const std::vector<std::string>& lines)
{
    const std::string unfinished = " <unfinished ...>";
    const std::regex resumed(R"(^(\d+) +<\.\.\. \w+ resumed>(.*)$)");
    std::map<std::string, std::size_t> open;  // pid: its unfinished line
    std::vector<std::string> whole;
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_match(line, m, resumed) && open.count(m[1])) {
            whole[open[m[1]]] += m[2];
            open.erase(m[1]);
        } else if (line.size() > unfinished.size() &&
                   line.compare(line.size() - unfinished.size(), unfinished.size(), unfinished) == 0) {
            open[line.substr(0, line.find(' '))] = whole.size();
            whole.push_back(line.substr(0, line.size() - unfinished.size()));
        } else {
            whole.push_back(line);
        }
    }
    return whole;
}

// Each system call that the program made, as strace wrote it (less the pid),
// and how the run ended.
struct Traced {
    std::vector<std::string> calls;
    Ending ending;
    int restarts = 0;  // of the wait, by signals that met it (Then::ignored)
};

// Where `first`, as the first process of a new PID namespace.
Traced traced(const std::vector<std::string>& arguments, Then then, milliseconds delay, bool first)
{
    char log[] = "/tmp/quolm-strace-XXXXXX";
    const int fd = mkstemp(log);
    EXPECT_GE(fd, 0);
    close(fd);
    std::vector<std::string> argv = {"-f", "-qq", "-o", log};
    if (first)
        argv.push_back(built("first_process"));
    argv.push_back(program("Quolm"));
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // In a session of its own, so that the program goes with strace if it
    // has to be killed.
    Options o;
    o.new_session = true;
    Child strace(QUOLM_STRACE, argv, o);

    // The program's pid leads each of its lines, its execve's first, once
    // that has returned; first_process's lines have another.
    // Its file is named Quolm; strace writes the folder's bytes outside
    // ASCII as escapes.
    const std::regex started(R"(^(\d+) +(execve\("(?:[^"\\]|\\.)*/Quolm", .*\) += 0)$)");
    const auto pid_in = [&](const std::vector<std::string>& lines) {
        std::smatch m;
        for (const std::string& line : lines)
            if (std::regex_match(line, m, started))
                return static_cast<pid_t>(std::stol(m[1]));
        return pid_t(0);
    };
    Traced t;
    if (then != Then::nothing) {
        pid_t pid = 0;
        const auto deadline = Clock::now() + bounds().live;
        while ((pid = pid_in(whole_calls(lines_of(log)))) == 0 && Clock::now() < deadline)
            std::this_thread::sleep_for(milliseconds(1));
        EXPECT_NE(pid, 0) << "strace wrote nothing";
        if (pid != 0) {
            await_wait(pid, "", bounds().live);
            if (then == Then::stop_continue || then == Then::stop_continue_end) {
                // Continued once stopped: a SIGCONT sent while the stop is
                // still pending would discard it.
                kill(pid, SIGSTOP);
                await_stop(pid);
                kill(pid, SIGCONT);
                if (then == Then::stop_continue_end)
                    await_wait(pid, "", bounds().live);
            }
            if (then == Then::end || then == Then::stop_continue_end)
                kill(pid, SIGTERM);
            // Until it has gone: each one that met the wait and made it
            // start over, or end, would show as a call.
            const int ignored[] = {SIGCHLD, SIGWINCH, SIGURG, SIGCONT};
            const auto stop_at = Clock::now() + pause_limit(delay);
            for (int i = 0; then == Then::ignored && state_of(pid) != 0 && state_of(pid) != 'Z' &&
                            Clock::now() < stop_at;
                 ++i) {
                kill(pid, ignored[i % 4]);
                std::this_thread::sleep_for(milliseconds(2));
            }
        }
    }
    // strace stops the program at each of its calls, which a loaded machine
    // slows by seconds; the limit is for a hang, the calls are the facts.
    const bool by_itself = then == Then::nothing || then == Then::stop_continue || then == Then::ignored;
    const milliseconds limit = by_itself ? pause_limit(delay) : bounds().live;
    t.ending = strace.ending(limit);
    EXPECT_TRUE(t.ending.in_time) << "still running after " << ms(limit) << " ms";
    const std::vector<std::string> lines = whole_calls(lines_of(log));
    // From its execve on: first_process's child has the same pid before.
    const std::string own = std::to_string(pid_in(lines)) + " ";
    for (const std::string& line : lines) {
        std::smatch m;
        if (begins(line, own) && std::regex_match(line, m, call) && (!t.calls.empty() || std::regex_match(line, started)))
            t.calls.push_back(as_nanosleep(m[1]));
        // Under strace even an ignored signal stops the program, and the
        // kernel resumes its wait with the first deadline: as many restarts
        // as signals that met it, which are strace's, not the program's.  A
        // wait started over would be a nanosleep of its own.
        if (then == Then::ignored && !t.calls.empty() && begins(t.calls.back(), "restart_syscall(")) {
            t.calls.pop_back();
            ++t.restarts;
        }
    }
    std::remove(log);
    return t;
}

struct Row {
    std::vector<std::string> arguments;
    Then then;
    // The exit status (strace's is the program's), or -1: ended by SIGTERM,
    // which the first process of a namespace ends on with 143.
    int status;
    // How each call of Quolm's own begins, after the start-up's.
    std::vector<std::string> calls;
};

const std::string slack = "prctl(PR_SET_TIMERSLACK, 1)";

std::string wait_for(const char* seconds, const char* nanoseconds)
{
    return std::string("nanosleep({tv_sec=") + seconds + ", tv_nsec=" + nanoseconds + "}, ";
}

// From no pause through long ones to the endless one: the delay asked of
// the kernel is exact, in one wait, whatever the bits of the value.
const std::vector<Row>& rows()
{
    static const std::vector<Row> r = {
        {{"5"}, Then::nothing, 0, {slack, wait_for("0", "5000000"), "exit_group(0)"}},
        {{"1"}, Then::nothing, 0, {slack, wait_for("0", "1000000"), "exit_group(0)"}},
        {{"0"}, Then::nothing, 0, {"sched_yield()", "exit_group(0)"}},
        {{}, Then::nothing, 1, {"exit_group(1)"}},
        {{"5", "5"}, Then::nothing, 1, {"exit_group(1)"}},
        {{"-1", "-1"}, Then::nothing, 1, {"exit_group(1)"}},
        {{"5000"}, Then::end, -1, {slack, wait_for("5", "0")}},
        {{"65786"}, Then::end, -1, {slack, wait_for("65", "786000000")}},
        {{"2147483648"}, Then::end, -1, {slack, wait_for("2147483", "648000000")}},
        {{"-2"}, Then::end, -1, {slack, wait_for("4294967", "294000000")}},
        {{"-1"}, Then::end, -1, {"pause()"}},
        // The kernel restarts a wait that a stop cut short: pause as itself,
        // nanosleep through restart_syscall, for what was left.  Long enough
        // for the stop to meet the wait however the machine is loaded (a
        // loaded virtual machine's host can hold the test for most of a
        // second), as the next row's signals.
        {{"-1"}, Then::stop_continue_end, -1, {"pause()", "pause()"}},
        {{"3000"}, Then::stop_continue, 0,
         {slack, wait_for("3", "0"), "restart_syscall(<... resuming interrupted nanosleep ...>)",
          "exit_group(0)"}},
        // Signals ignored by default, all through the wait: still one wait.
        {{"3000"}, Then::ignored, 0, {slack, wait_for("3", "0"), "exit_group(0)"}},
    };
    return r;
}

std::string describe(const Row& row)
{
    std::string d = "Quolm";
    for (const auto& a : row.arguments)
        d += " " + a;
    return d;
}

// How long a run that ends by itself may pause.
milliseconds delay_of(const Row& row)
{
    const bool ends_by_itself = row.then == Then::nothing || row.then == Then::stop_continue ||
                                row.then == Then::ignored;
    return milliseconds(ends_by_itself && row.arguments.size() == 1 ? std::stoi(row.arguments[0]) : 0);
}

// How each call of musl's start-up begins: the thread pointer and the
// thread's id address.  x86-64 sets the pointer through arch_prctl, i386
// through set_thread_area, and ARM and the others need no call for it.
std::vector<std::string> musl_start()
{
    std::vector<std::string> start = {"execve("};
#if defined(__x86_64__)
    start.push_back("arch_prctl(ARCH_SET_FS, ");
#elif defined(__i386__)
    start.push_back("set_thread_area(");
#endif
    start.push_back("set_tid_address(");
    return start;
}

// As the first process of a namespace: a pause begins with a handler for
// each signal whose default action ends a process (signal(7)), as strace
// names them, in order, every real-time one included, those that the C
// library keeps too, each set by the kernel's own call; then SIGCHLD
// ignored, and the reaping of what had ended before.
std::vector<std::string> first_process_calls()
{
    std::vector<std::pair<int, std::string>> ending = {
        {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}, {SIGQUIT, "SIGQUIT"}, {SIGILL, "SIGILL"},
        {SIGTRAP, "SIGTRAP"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"},
        {SIGUSR1, "SIGUSR1"}, {SIGSEGV, "SIGSEGV"}, {SIGUSR2, "SIGUSR2"}, {SIGPIPE, "SIGPIPE"},
        {SIGALRM, "SIGALRM"}, {SIGTERM, "SIGTERM"}, {SIGXCPU, "SIGXCPU"}, {SIGXFSZ, "SIGXFSZ"},
        {SIGVTALRM, "SIGVTALRM"}, {SIGPROF, "SIGPROF"}, {SIGIO, "SIGIO"}, {SIGPWR, "SIGPWR"},
        {SIGSYS, "SIGSYS"},
    };
    // Each processor's own: MIPS has SIGEMT and no SIGSTKFLT.
#ifdef SIGSTKFLT
    ending.emplace_back(SIGSTKFLT, "SIGSTKFLT");
#endif
#ifdef SIGEMT
    ending.emplace_back(SIGEMT, "SIGEMT");
#endif
    // 32 included, which the C library keeps for itself (strace names it
    // SIGRTMIN), and 33 and 34 too.
    ending.emplace_back(32, "SIGRTMIN");
    for (int n = 33; n <= SIGRTMAX; ++n)
        ending.emplace_back(n, "SIGRT_" + std::to_string(n - 32));
    std::sort(ending.begin(), ending.end());

    std::vector<std::string> calls;
    for (const auto& [number, name] : ending)
        calls.push_back("rt_sigaction(" + name + ", {sa_handler=0x");
    calls.push_back("rt_sigaction(SIGCHLD, {sa_handler=SIG_IGN, ");
    calls.push_back("wait4(-1, NULL, WNOHANG, NULL)");
    return calls;
}

// The row as the first process of a namespace runs it.
Row as_first_process(Row row)
{
    const bool pauses = !row.calls.empty() && (row.calls[0] == slack || row.calls[0] == "pause()");
    if (pauses) {
        std::vector<std::string> calls = first_process_calls();
        calls.insert(calls.end(), row.calls.begin(), row.calls.end());
        row.calls = calls;
    }
    // SIGTERM's handler ends it.
    if (row.status < 0) {
        row.status = 128 + SIGTERM;
        row.calls.push_back("exit_group(143)");
    }
    return row;
}

// On musl: exactly the start-up's calls, then the row's.
void expect_exact(const Row& row, const std::vector<std::string>& calls)
{
    std::vector<std::string> want = musl_start();
    want.insert(want.end(), row.calls.begin(), row.calls.end());
    bool same = calls.size() == want.size();
    for (std::size_t i = 0; same && i < want.size(); ++i)
        same = begins(calls[i], want[i]);
    std::string seen;
    for (const auto& c : calls)
        seen += "\n  " + c;
    std::string wanted;
    for (const auto& w : want)
        wanted += "\n  " + w + "...";
    EXPECT_TRUE(same) << "calls:" << seen << "\nwanted:" << wanted;
}

// On glibc, whose static start-up does more: the row's calls at the end,
// and before them nothing on files, no mapping, and at most 20 calls with
// the row's, less the `added` calls of a first process.
void expect_row_after_quiet_start(const Row& row, const std::vector<std::string>& calls, std::size_t added)
{
    const std::set<std::string> forbidden = {
        "open", "openat", "openat2", "creat", "stat", "lstat", "fstat", "newfstatat", "statx",
        "access", "faccessat", "faccessat2", "read", "pread64", "readv", "write", "pwrite64",
        "writev", "ioctl", "getdents64", "mmap", "munmap", "mremap",
    };
    ASSERT_GE(calls.size(), row.calls.size());
    EXPECT_LE(calls.size(), 20u + added);
    const std::size_t start = calls.size() - row.calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string name = calls[i].substr(0, calls[i].find('('));
        EXPECT_EQ(forbidden.count(name), 0u) << calls[i];
        // glibc's static start-up finds the program's own folder, for a
        // dlopen that never comes; that, and nothing else, it may look up.
        if (name == "readlink" || name == "readlinkat") {
            EXPECT_NE(calls[i].find("\"/proc/self/exe\""), std::string::npos) << calls[i];
        }
        if (i >= start) {
            EXPECT_TRUE(begins(calls[i], row.calls[i - start])) << calls[i] << "\nwanted: " << row.calls[i - start];
        }
    }
}

void expect_each_row(bool first)
{
    for (const Row& asked : rows()) {
        const Row row = first ? as_first_process(asked) : asked;
        SCOPED_TRACE(describe(row));
        const Traced t = traced(row.arguments, row.then, delay_of(row), first);
        if (row.then == Then::ignored) {
            EXPECT_GT(t.restarts, 0) << "no signal met the wait";
        }
        if (row.status < 0) {
            EXPECT_FALSE(t.ending.exited);
            EXPECT_EQ(t.ending.code, SIGTERM);
        } else {
            EXPECT_TRUE(t.ending.exited);
            EXPECT_EQ(t.ending.code, row.status);
        }
        if (libc == "musl")
            expect_exact(row, t.calls);
        else
            expect_row_after_quiet_start(row, t.calls, row.calls.size() - asked.calls.size());
    }
}

std::string cannot_trace()
{
    if (emulated())
        return "under an emulator strace sees the emulator's calls, not Quolm's";
    if (libc == "dynamic")
        return "a dynamically linked Quolm opens the libraries it needs";
    if (std::string(QUOLM_STRACE).empty())
        return "strace is not installed";
    return "";
}

TEST(SystemCalls, OnlyWhatEachRunNeeds)
{
    if (!cannot_trace().empty())
        GTEST_SKIP() << cannot_trace();
    expect_each_row(false);
}

TEST(SystemCalls, AsTheFirstProcessOfANamespace)
{
    if (!cannot_trace().empty())
        GTEST_SKIP() << cannot_trace();
    const std::string why = no_pid_namespace();
    if (!why.empty())
        GTEST_SKIP() << why;
    expect_each_row(true);
}

}  // namespace
}  // namespace quolm_test
