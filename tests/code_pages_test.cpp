// The look-alike rows of the reading table under a Windows code page: the
// program's own reading must see what it sees on Linux, whatever the ANSI
// code page would make of the text.  Run once for each code page that
// tests/CMakeLists.txt names; under Wine the code page follows the locale
// that the test starts in, which the test checks first.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "child.h"
#include "expect.h"
#include "reading_cases.h"

namespace quolm_test {
namespace {

TEST(CodePage, LookAlikesAreReadAsOnLinux)
{
    const char* wanted = std::getenv("QUOLM_CODE_PAGE");
    ASSERT_NE(wanted, nullptr) << "QUOLM_CODE_PAGE names no code page";
    const UINT code_page = static_cast<UINT>(std::atoi(wanted));
    if (GetACP() != code_page) {
        // Wine takes it from the locale; Windows from its own settings.
        ASSERT_NE(std::string(bounds().where), "under Wine")
            << "the locale gave code page " << GetACP() << ", not " << code_page
            << " (Debian: locales-all)";
        GTEST_SKIP() << "this system's ANSI code page is " << GetACP() << ", not " << code_page;
    }
    int rows = 0;
    for (const ReadingCase& row : reading_cases()) {
        if (!row.code_pages)
            continue;
        ++rows;
        SCOPED_TRACE("row " + std::to_string(rows) + ", expected " + std::to_string(row.delay));
        const Ending e = run(program("reading_probe"), {row.argument}, bounds().live);
        expect_ended_in_time(e, bounds().live);
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.output, std::to_string(row.delay));
    }
    EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace quolm_test
