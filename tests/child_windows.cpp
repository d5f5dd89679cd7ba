// Child on Windows: CreateProcess with one command line, which the child's
// own C runtime start-up splits into its argument vector, as it does for
// every Windows program; child.cpp makes the rest of it.

#include "child.h"

#include <stdexcept>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quolm_test {

namespace {

// Wine's ntdll exports what Windows' never has.
bool under_wine()
{
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace

bool emulated()
{
    return under_wine();
}

const Bounds& bounds()
{
    // Windows' Sleep wakes on the timer tick, 15.6 ms unless a program has
    // asked for a finer one, and "may sleep for less than the specified
    // length of time" by up to a tick (the Sleep reference).  Wine's Sleep is
    // exact, but a program that it starts can take seconds to come up on a
    // loaded machine.
    static const Bounds b = under_wine() ? Bounds{"under Wine", milliseconds(60000), milliseconds(0)}
                                         : Bounds{"on Windows", milliseconds(20000), milliseconds(16)};
    return b;
}

std::string built(const std::string& name)
{
    // GetModuleFileName cuts the path to the buffer: grow it until it fits.
    std::wstring self(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, &self[0], static_cast<DWORD>(self.size()));
        if (n < self.size()) {
            self.resize(n);
            break;
        }
        self.resize(self.size() * 2);
    }
    self.erase(self.find_last_of(L"\\/") + 1);
    // In UTF-8, as the tests' strings are (Child makes it UTF-16 again).
    const int n = WideCharToMultiByte(CP_UTF8, 0, self.data(), static_cast<int>(self.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string path(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, self.data(), static_cast<int>(self.size()), &path[0], n, nullptr, nullptr);
    return path + name + ".exe";
}

namespace {

// One argument quoted so that the C runtime's splitting gives it back as it
// stands: backslashes are literal except before a quote, where each one and
// the quote must be escaped.
std::string quoted(const std::string& argument)
{
    std::string q = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"')
            q.append(backslashes * 2 + 1, '\\');
        else
            q.append(backslashes, '\\');
        q += c;
        backslashes = 0;
    }
    q.append(backslashes * 2, '\\');
    q += '"';
    return q;
}

std::wstring wide(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &w[0], n);
    return w;
}

void pipe_or_throw(HANDLE& read_end, HANDLE& write_end)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(&read_end, &write_end, &inherit, 0))
        throw std::runtime_error("CreatePipe failed");
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
}

void drain(HANDLE pipe, std::string& into)
{
    if (pipe == nullptr)
        return;
    DWORD waiting = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0) {
        char buffer[4096];
        DWORD got = 0;
        if (!ReadFile(pipe, buffer, waiting < sizeof buffer ? waiting : sizeof buffer, &got, nullptr) || got == 0)
            return;
        into.append(buffer, got);
    }
}

}  // namespace

struct Child::Impl {
    PROCESS_INFORMATION process{};
    HANDLE out = nullptr;
    HANDLE err = nullptr;
    bool ended = false;
    Clock::time_point start;
    Clock::time_point end;
    std::string output;
    std::string errors;

    void terminate()
    {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
        end = Clock::now();
        ended = true;
    }
};

Child::Child(const std::string& path, const std::vector<std::string>& arguments,
             const Options& options)
    : impl_(std::make_unique<Impl>())
{
    std::string line = quoted(path);
    for (const auto& a : arguments)
        line += " " + (options.unquoted ? a : quoted(a));

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    HANDLE null = nullptr;
    HANDLE out_write = nullptr;
    HANDLE err_write = nullptr;
    if (!options.closed_streams) {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        null = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                           OPEN_EXISTING, 0, nullptr);
        pipe_or_throw(impl_->out, out_write);
        pipe_or_throw(impl_->err, err_write);
        startup.hStdInput = null;
        startup.hStdOutput = out_write;
        startup.hStdError = err_write;
    }

    // In UTF-16, as Windows keeps every command line, from the UTF-8 that the
    // tests are written in; a byte that is no UTF-8 becomes U+FFFD.
    std::wstring wide_line = wide(line);
    const std::wstring wide_directory = wide(options.directory);
    // Wine's CreateProcess has been seen to fail now and then on a loaded
    // machine, with no fault of the program's: it is tried three times, a
    // moment apart, before the test fails, saying why.
    DWORD error = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            Sleep(100);
        impl_->start = Clock::now();
        if (CreateProcessW(nullptr, &wide_line[0], nullptr, nullptr, TRUE, 0, nullptr,
                           options.directory.empty() ? nullptr : wide_directory.c_str(), &startup,
                           &impl_->process)) {
            error = 0;
            break;
        }
        error = GetLastError();
    }
    if (error != 0)
        throw std::runtime_error("CreateProcess failed (error " + std::to_string(error) + ") for " + line);
    for (HANDLE h : {null, out_write, err_write})
        if (h != nullptr)
            CloseHandle(h);
}

Child::~Child()
{
    if (!impl_->ended)
        impl_->terminate();
    for (HANDLE h : {impl_->process.hProcess, impl_->process.hThread, impl_->out, impl_->err})
        if (h != nullptr)
            CloseHandle(h);
}

bool Child::ended_within(Clock::duration limit)
{
    const auto deadline = Clock::now() + limit;
    for (;;) {
        drain(impl_->out, impl_->output);
        drain(impl_->err, impl_->errors);
        if (impl_->ended)
            return true;
        if (WaitForSingleObject(impl_->process.hProcess, 1) == WAIT_OBJECT_0) {
            impl_->end = Clock::now();
            impl_->ended = true;
            continue;  // one more look at the pipes
        }
        if (Clock::now() >= deadline)
            return false;
    }
}

void Child::signal(int)
{
    TerminateProcess(impl_->process.hProcess, 1);
}

long Child::id() const
{
    return static_cast<long>(impl_->process.dwProcessId);
}

void Child::end_now()
{
    impl_->terminate();
}

void Child::collect(Ending& e) const
{
    drain(impl_->out, impl_->output);
    drain(impl_->err, impl_->errors);
    DWORD status = 0;
    GetExitCodeProcess(impl_->process.hProcess, &status);
    e.exited = e.in_time;  // Windows tells no termination from a status
    e.code = static_cast<int>(status);
    e.output = impl_->output;
    e.errors = impl_->errors;
    e.elapsed = impl_->end - impl_->start;
}

}  // namespace quolm_test
