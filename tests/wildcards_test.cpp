// A bare * or ? on the command line reaches Quolm.exe as it stands: no
// folder is read and no file name put in its place, so it means no pause.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "child.h"
#include "expect.h"

namespace quolm_test {
namespace {

TEST(Wildcards, ReachQuolmAsTheyStand)
{
    // Expanded in a folder that holds the files 1 and 2, each of these
    // would become two arguments, and status 1.
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("quolm-wildcards-" + std::to_string(GetCurrentProcessId()));
    fs::create_directories(folder);
    for (const char* name : {"1", "2"})
        std::ofstream(folder / name) << "x";

    Options o;
    o.unquoted = true;
    o.directory = folder.u8string();  // Child takes UTF-8
    for (const std::string wildcard : {"*", "?", "?*"}) {
        SCOPED_TRACE("argument " + wildcard);
        expect_prompt(run(program("Quolm"), {wildcard}, bounds().live, o), 0);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace quolm_test
