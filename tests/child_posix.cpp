// Child on POSIX: fork and execve, with pipes for the two output streams;
// child.cpp makes the rest of it.

#include "child.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#ifdef __linux__
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quolm_test {

// A cross-built test runs the programs it starts under the build's emulator,
// unless run-target.sh has run the test itself natively (QUOLM_NATIVE).
bool emulated()
{
#ifdef QUOLM_EMULATOR
    static const bool e = std::getenv("QUOLM_NATIVE") == nullptr;
    return e;
#else
    return false;
#endif
}

const Bounds& bounds()
{
    // qemu translates every program that the tests start, and is slower
    // still on a loaded machine.  Linux never ends a timed wait early.
    static const Bounds qemu{"under qemu", milliseconds(60000), milliseconds(0)};
    static const Bounds native{"on Linux", milliseconds(20000), milliseconds(0)};
    return emulated() ? qemu : native;
}

std::string built(const std::string& name)
{
    return std::string(QUOLM_BIN_DIR) + "/" + name;
}

struct Child::Impl {
    pid_t pid = -1;
    int out = -1;
    int err = -1;
    bool reaped = false;
    bool own_group = false;  // a group of its own, which is ended with it
    int status = 0;
    Clock::time_point start;
    Clock::time_point end;
    std::string output;
    std::string errors;

    // Takes what is waiting in one pipe; closes it at end of file.
    static void drain(int& fd, std::string& into)
    {
        if (fd < 0)
            return;
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) {
                into.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n == 0) {
                close(fd);
                fd = -1;
            }
            return;  // EAGAIN: nothing more for now
        }
    }

    // What it started (strace's tracee) goes with it, if it has a group of
    // its own.
    void kill_all()
    {
        // The group, if it was made (the child makes it, so it may not yet).
        if (own_group)
            kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        end = Clock::now();
        reaped = true;
    }

    bool try_reap()
    {
        if (reaped)
            return true;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            end = Clock::now();
            reaped = true;
        }
        return reaped;
    }
};

namespace {

void pipe_or_throw(int fds[2])
{
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
}

}  // namespace

Child::Child(const std::string& path, const std::vector<std::string>& arguments,
             const Options& options)
    : impl_(std::make_unique<Impl>())
{
    std::vector<char*> argv;
#ifdef QUOLM_EMULATOR
    // Cross-built: the kernel cannot run the program, the test's own
    // emulator can.
    if (emulated())
        for (const char* word : {QUOLM_EMULATOR})
            argv.push_back(const_cast<char*>(word));
#endif
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    std::vector<std::string> entries;
    if (options.own_environment) {
        entries = options.environment;
    } else {
        for (char** e = environ; *e != nullptr; ++e)
            entries.emplace_back(*e);
    }
#ifdef QUOLM_SANITIZED
    // LeakSanitizer's tracer at the exit would be stopped and continued by
    // the signals that the tests send, and could spin for minutes; Quolm
    // allocates nothing, and the fuzzer covers the reading.
    // The caller's own options stay, with that one after them, which wins.
    std::string asan = "ASAN_OPTIONS=";
    for (auto e = entries.begin(); e != entries.end();) {
        if (e->rfind(asan, 0) == 0) {
            asan = *e + ":";
            e = entries.erase(e);
        } else {
            ++e;
        }
    }
    entries.push_back(asan + "detect_leaks=0");
#endif
    std::vector<char*> envp;
    for (auto& e : entries)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    if (!options.closed_streams) {
        pipe_or_throw(out);
        pipe_or_throw(err);
    }

    // With SIGCHLD ignored, as a caller may leave it, children are reaped
    // unseen and waitpid has nothing to report.
    std::signal(SIGCHLD, SIG_DFL);

    impl_->start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Only async-signal-safe calls from here to execve.
        if (!options.directory.empty() && chdir(options.directory.c_str()) != 0)
            _exit(126);
        // A group of its own, and so never part of the test's: a stopped
        // child in a group that became orphaned would get SIGHUP from the
        // kernel, and a terminal's signals meant for the test would reach
        // it.  It dies with the test (Linux), since it may never end alone.
        if (options.new_session)
            setsid();
        else
            setpgid(0, 0);
#ifdef __linux__
        prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
        // A caller that ignores a signal hands that on through exec (a
        // background job in a script ignores SIGINT): give the program the
        // defaults that its users' shells give it.
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGALRM, SIGQUIT, SIGPIPE, SIGCHLD, SIGURG, SIGWINCH})
            std::signal(s, SIG_DFL);
#ifdef __linux__
        // So with the numbers that the C library keeps for itself and will
        // not set (ninja's commands start with 32 and 33 ignored): through
        // the system call, whose action all zero is the default on every
        // processor, whatever its layout.
        {
            const unsigned long none[8] = {};
#if defined(__mips__)
            const unsigned long sigset_bytes = 16;
#else
            const unsigned long sigset_bytes = 8;
#endif
            for (int s = 32; s <= 34; ++s)
                syscall(SYS_rt_sigaction, s, none, nullptr, sigset_bytes);
        }
#endif
        sigset_t mask;
        sigemptyset(&mask);
        for (int s : options.blocked)
            sigaddset(&mask, s);
        sigprocmask(SIG_SETMASK, &mask, nullptr);

        if (options.closed_streams) {
            close(0);
            close(1);
            close(2);
        } else {
            const int null = open("/dev/null", O_RDONLY);
            dup2(null, 0);
            dup2(out[1], 1);
            dup2(err[1], 2);
        }
        // As a shell starts it: with nothing open beyond the three streams,
        // whatever the test harness holds.
        close_range(3, ~0U, 0);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    setpgid(pid, pid);  // as the child does: either may come first
    impl_->pid = pid;
    impl_->own_group = true;
    if (!options.closed_streams) {
        close(out[1]);
        close(err[1]);
        impl_->out = out[0];
        impl_->err = err[0];
    }
}

Child::~Child()
{
    if (!impl_->reaped)
        impl_->kill_all();
    if (impl_->out >= 0)
        close(impl_->out);
    if (impl_->err >= 0)
        close(impl_->err);
}

bool Child::ended_within(Clock::duration limit)
{
    const auto deadline = Clock::now() + limit;
    for (;;) {
        Impl::drain(impl_->out, impl_->output);
        Impl::drain(impl_->err, impl_->errors);
        if (impl_->try_reap())
            return true;
        if (Clock::now() >= deadline)
            return false;
        pollfd fds[2] = {{impl_->out, POLLIN, 0}, {impl_->err, POLLIN, 0}};
        poll(fds, 2, 1);  // a millisecond at most between looks at the child
    }
}

void Child::signal(int number)
{
    kill(impl_->pid, number);
}

long Child::id() const
{
    return impl_->pid;
}

void Child::end_now()
{
    impl_->kill_all();
}

void Child::collect(Ending& e) const
{
    Impl::drain(impl_->out, impl_->output);
    Impl::drain(impl_->err, impl_->errors);
    e.exited = WIFEXITED(impl_->status);
    e.code = e.exited ? WEXITSTATUS(impl_->status)
                      : (WIFSIGNALED(impl_->status) ? WTERMSIG(impl_->status) : -1);
    e.output = impl_->output;
    e.errors = impl_->errors;
    e.elapsed = impl_->end - impl_->start;
}

}  // namespace quolm_test
