// What a held pause keeps mapped, as /proc/PID/smaps shows it, on musl and
// natively: the program's own file, its stack and the kernel's own
// mappings, and nothing else: no heap and no anonymous memory, since Quolm
// allocates nothing.  Not even the kernel's pages are touched (Rss 0):
// nothing reads the vDSO's clock, and on i386 nothing enters the kernel
// through the vDSO.

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "child.h"
#include "expect.h"
#include "process_state.h"

namespace quolm_test {
namespace {

const std::string libc = QUOLM_LIBC;

struct Mapping {
    std::string line;  // as smaps heads it
    std::string name;  // its file, a bracketed name of the kernel's, or empty: anonymous
    long rss_kib = 0;
};

std::vector<Mapping> mappings_of(long pid)
{
    // start-end perms offset device inode, then the name, which may have spaces.
    const std::regex head(R"(^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \d+ *(.*)$)");
    const std::regex rss(R"(^Rss: +(\d+) kB$)");
    std::vector<Mapping> found;
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    for (std::string line; std::getline(smaps, line);) {
        std::smatch m;
        if (std::regex_match(line, m, head))
            found.push_back({line, m[1], 0});
        else if (!found.empty() && std::regex_match(line, m, rss))
            found.back().rss_kib = std::stol(m[1]);
    }
    return found;
}

bool kernels(const std::string& name)
{
    return name == "[vvar]" || name == "[vvar_vclock]" || name == "[vdso]" || name == "[vsyscall]";
}

TEST(HeldPause, KeepsOnlyItsOwnPages)
{
    if (emulated())
        GTEST_SKIP() << "under an emulator the mappings are the emulator's";
    if (libc != "musl")
        GTEST_SKIP() << "only the program linked against musl starts with no allocation of its own (here: "
                     << libc << ")";
    char own[PATH_MAX];
    ASSERT_NE(realpath(program("Quolm").c_str(), own), nullptr) << program("Quolm");

    // With the test's environment, and with none: the start-up finds the
    // auxiliary vector past the environment, however long that is.
    Options none;
    none.own_environment = true;
    for (const auto& [delay, options] : {std::pair<const char*, Options>{"-1", {}},
                                          {"100000", {}}, {"-1", none}}) {
        SCOPED_TRACE(std::string("Quolm ") + delay + (options.own_environment ? ", no environment" : ""));
        Child quolm(program("Quolm"), {delay}, options);
        await_wait(static_cast<pid_t>(quolm.id()), own);
        const std::vector<Mapping> mappings = mappings_of(quolm.id());
        EXPECT_FALSE(mappings.empty());
        for (const Mapping& m : mappings) {
            const bool allowed = m.name == own || m.name == "[stack]" || kernels(m.name);
            EXPECT_TRUE(allowed) << "a mapping of its own beyond its file and stack: " << m.line;
            if (kernels(m.name)) {
                EXPECT_EQ(m.rss_kib, 0) << "of the kernel's pages, " << m.rss_kib << " KiB touched: " << m.line;
            }
        }
        quolm.signal(SIGTERM);
        const Ending e = quolm.ending(bounds().live);
        EXPECT_TRUE(e.in_time);
        EXPECT_FALSE(e.exited);
        EXPECT_EQ(e.code, SIGTERM);
    }
}

}  // namespace
}  // namespace quolm_test
