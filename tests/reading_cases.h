// Arguments and the exact delay that the program hands to Sleep for each.
// One table for every platform and for the fuzzer's seeds.  Each row's
// tests are named after its argument alone (row_name, below), so that a row
// put in anywhere renames no other; an argument has one row, and two rows
// of one name stop the reading test at its start, naming it.

#ifndef QUOLM_TESTS_READING_CASES_H
#define QUOLM_TESTS_READING_CASES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quolm_test {

struct ReadingCase {
    std::string argument;
    std::uint32_t delay;
    // Also read under each Windows code page that the tests try, where the
    // system's own conversion of the command line could change the text.
    bool code_pages = false;
};

constexpr std::uint32_t forever = 0xFFFFFFFF;

inline const std::vector<ReadingCase>& reading_cases()
{
    static const std::vector<ReadingCase> cases = {
        // Plain numbers.
        {"250", 250, true},
        {"0", 0},
        {"1", 1},
        {"2147483647", 2147483647},
        {"4294967294", 4294967294},

        // Signs: at most one, and only right before the digits.
        {"+7", 7},
        {"-7", 4294967289},
        {"-0", 0},
        {"+0", 0},
        {"--7", 0},
        {"++7", 0},
        {"+-7", 0},
        {"-+7", 0},
        {"- 7", 0},
        {"+", 0},
        {"-", 0},
        {"-x", 0},

        // Each of the six white-space characters, alone and together.
        {" 42", 42},
        {"\t42", 42},
        {"\n42", 42},
        {"\v42", 42},
        {"\f42", 42},
        {"\r42", 42},
        {" \t\n\v\f\r -42", 4294967254},
        {"   +42", 42},

        // The control bytes beside them are no white space, nor are the
        // separators 0x1C to 0x1F, which some libraries count as such.
        {"\x01" "42", 0},
        {"\x08" "42", 0},
        {"\x0E" "42", 0},
        {"\x1C" "42", 0},
        {"\x1D" "42", 0},
        {"\x1E" "42", 0},
        {"\x1F" "42", 0},
        {"\x7F" "42", 0},
        {"\x21" "42", 0},

        // What follows the digits is ignored, the fractions and the
        // suffixes that sleep(1) takes among it.
        {"3.9", 3},
        {"0.5", 0},
        {"1e3", 1},
        {"250ms", 250},
        {"5s", 5},
        {"2m", 2},
        {"100 200", 100},
        {"42 ", 42},
        {"7\"", 7},
        {"12\\34", 12},
        {"0x10", 0},
        {"0b1", 0},

        // The bytes on either side of the digits, '/' and ':', end the
        // number, and '0' is a digit, never white space.
        {"7/", 7},
        {"7:", 7},
        {"1:30", 1},
        {"1/2", 1},
        {"/5", 0},
        {":5", 0},
        {"0 5", 0},
        {" 0 7", 0},
        {"\t0\t9", 0},

        // Leading zeros are decimal, never octal.
        {"007", 7},
        {"010", 10},
        {"09", 9},
        {"-007", 4294967289},
        {std::string(200, '0') + "5", 5},

        // 32 bits, wrapping.
        {"4294967295", forever},
        {"4294967296", 0},
        {"4294967301", 5},
        {"2147483648", 2147483648},
        {"-2147483648", 2147483648},
        {"-2147483649", 2147483647},
        {"9223372036854775815", 7},                       // 2^63 + 7
        {"18446744073709551616", 0},                      // 2^64
        {"18446744073709551621", 5},                      // 2^64 + 5
        {"340282366920938463463374607431768211457", 1},   // 2^128 + 1
        {"1000000000000000000000000000000", 1073741824},  // 10^30
        {"99999999999999999999999999999999999999999999999999", forever},  // 10^50 - 1

        // Negative values stand for 2^32 + n.
        {"-1", forever, true},
        {"-2", 4294967294},
        {"-4294967295", 1},
        {"-4294967296", 0},
        {"-4294967297", forever},

        // No digit at all: no pause.
        {"", 0},
        {" ", 0},
        {" \t\n\v\f\r", 0},
        {"x", 0},
        {"abc", 0},
        {"infinity", 0},
        {"--help", 0},
        {"ms", 0},
        {".5", 0},
        {"x5", 0},

        // Bytes above 127 are never white space or digits, whatever a
        // locale says of them: no-break space, next line, superscripts,
        // Arabic-Indic three and fullwidth one in UTF-8.
        {"\xA0" "42", 0},
        {"\x85" "42", 0},
        {"\xB2", 0},
        {"\xB9" "5", 0},
        {"4\xB2", 4},
        {"1\xFF" "2", 1},
        {"-\xE9" "3", 0},
        {"\xD9\xA3", 0},
        {"\xEF\xBC\x91", 0},
        {"8\xEF\xBC\x91", 8},

        // Look-alikes of digits, signs and white space, in UTF-8, each
        // beside its ASCII twin: fullwidth digits, U+2212 minus sign and
        // U+FF0D fullwidth hyphen-minus, U+2002 en space and U+3000
        // ideographic space.  Windows' conversion to its code page, "best
        // fit", makes each of them its twin in some code pages.  (The twins
        // 250 and -1 are the rows above, read under the code pages too.)
        {"\xEF\xBC\x92\xEF\xBC\x95\xEF\xBC\x90", 0, true},
        {"2\xEF\xBC\x95" "0", 2, true},
        {"\xE2\x88\x92" "1", 0, true},
        {"\xEF\xBC\x8D" "1", 0, true},
        {"\xE2\x80\x82" "250", 0, true},
        {"\xE3\x80\x80" "250", 0, true},
        {" 250", 250, true},
    };
    return cases;
}

// Each row's name: its argument in letters, digits and words, as "plus_7"
// for "+7", "xEF_xBC_x91" for a fullwidth 1 and "200_times_0_5" for 200
// zeros and a 5, never its place, so that a row put in anywhere renames no
// other.  ctest lists one test for each; GoogleTest refuses two of one name.
inline std::string row_name(const std::string& argument)
{
    static const char hex[] = "0123456789ABCDEF";
    const std::pair<char, const char*> words[] = {
        {'+', "plus"}, {'-', "minus"}, {' ', "space"}, {'\t', "tab"}, {'\n', "newline"},
        {'\v', "vtab"}, {'\f', "formfeed"}, {'\r', "return"}, {'.', "dot"},
    };
    std::string text;
    for (std::size_t at = 0; at < argument.size();) {
        const char byte = argument[at];
        std::size_t run = 1;
        while (at + run < argument.size() && argument[at + run] == byte)
            ++run;
        const auto c = static_cast<unsigned char>(byte);
        std::string word(1, byte);
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            word = std::string("x") + hex[c >> 4] + hex[c & 0xF];
            for (const auto& [b, w] : words)
                if (b == byte)
                    word = w;
        }
        // A long run of one byte is counted, not written out.
        const std::size_t each = run >= 5 ? run : 1;
        const std::string token = run >= 5 ? std::to_string(run) + "_times_" + word : word;
        const bool alone = word.size() > 1 || run >= 5;
        text += alone ? "_" + token + "_" : token;
        at += each;
    }
    std::string name;
    for (char c : text)
        if (c != '_' || (!name.empty() && name.back() != '_'))
            name += c;
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "empty" : name;
}

}  // namespace quolm_test

#endif
