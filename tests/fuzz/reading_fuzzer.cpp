// libFuzzer target: arbitrary bytes as the one argument, the program's own
// entry point (built from its source as quolm_main, with this file's Sleep)
// checked against a model of the reading written another way.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Sleep.h"

int quolm_main(int argc, char* argv[]);

namespace {

bool slept = false;
std::uint32_t slept_for = 0;

// The model: find the number's text first, then its value. 10^32 is a
// multiple of 2^32, so only the last 32 digits count modulo 2^32, and those
// fit in 128 bits.
std::uint32_t model(std::string_view argument)
{
    const std::size_t start = argument.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos)
        return 0;
    argument.remove_prefix(start);

    bool negative = false;
    if (!argument.empty() && (argument[0] == '+' || argument[0] == '-')) {
        negative = argument[0] == '-';
        argument.remove_prefix(1);
    }

    const std::size_t end = argument.find_first_not_of("0123456789");
    std::string_view digits = argument.substr(0, end);
    if (digits.size() > 32)
        digits.remove_prefix(digits.size() - 32);

    unsigned __int128 value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<unsigned>(c - '0');
    value %= static_cast<unsigned __int128>(1) << 32;
    if (negative && value != 0)
        value = (static_cast<unsigned __int128>(1) << 32) - value;
    return static_cast<std::uint32_t>(value);
}

}  // namespace

void Sleep(std::uint32_t milliseconds)
{
    slept = true;
    slept_for = milliseconds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An argument ends at its first NUL, as the platform's start-up sees it.
    const auto* bytes = reinterpret_cast<const char*>(data);
    std::string argument(bytes, std::find(bytes, bytes + size, '\0'));

    char name[] = "Quolm";
    char* argv[] = {name, argument.data(), nullptr};
    slept = false;
    const int status = quolm_main(2, argv);
    if (status != 0 || !slept || slept_for != model(argument))
        std::abort();

    // Any other count: status 1, and no pause.
    slept = false;
    char* three[] = {name, argument.data(), argument.data(), nullptr};
    if (quolm_main(1, argv) != 1 || quolm_main(3, three) != 1 || slept)
        std::abort();
    return 0;
}
