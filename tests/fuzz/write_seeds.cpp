// Writes each argument of the reading table to a file of its own in the
// folder given, as the fuzzer's first inputs.

#include <cstdio>
#include <string>

#include "reading_cases.h"

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    int n = 0;
    for (const auto& row : quolm_test::reading_cases()) {
        const std::string path = std::string(argv[1]) + "/case-" + std::to_string(n++);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr)
            return 1;
        std::fwrite(row.argument.data(), 1, row.argument.size(), f);
        if (std::fclose(f) != 0)
            return 1;
    }
    return 0;
}
