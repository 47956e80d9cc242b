/*
 * Checks that decodeUtf8At reads one well-formed UTF-8 character at a position and moves past it.
 * On any ill-formed byte it gives no value and moves exactly one byte, so a valid character that
 * follows is still found. Overlong forms, surrogates, values past the highest character and
 * cut-short sequences are all refused.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zz {
namespace {

// Every character of a text as the decoder reads it: 0 marks a byte that starts no well-formed character.
std::vector<char32_t> decodeAll(std::string_view text) {
    std::vector<char32_t> out;
    // The loop ends only because each call moves pos forward. A decoded zero stands for a refused
    // byte, so a real zero character in the input would look the same.
    for (std::size_t pos = 0; pos < text.size();)
        out.push_back(decodeUtf8At(text, pos).value_or(0));
    return out;
}

TEST(Utf8, DecodesWellFormedCharactersAndStepsOneByteOverAnythingElse) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<char32_t> expected;
    };
    const Case cases[] = {
        {"ASCII", "Ab", {'A', 'b'}},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {0xE9, 0x20AC, 0x1F600}},
        {"a replacement character that is really there", "\xEF\xBF\xBD", {0xFFFD}},
        {"highest character", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"lone continuation byte",
         "\x80"
         "A",
         {0, 'A'}},
        {"overlong forms", "\xC0\x80\xE0\x80\x80", {0, 0, 0, 0, 0}},
        {"surrogate", "\xED\xA0\x80", {0, 0, 0}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0, 0, 0, 0}},
        {"cut short at the end", "A\xE2\x82", {'A', 0, 0}},
        {"cut short by a new character",
         "\xE2\x82"
         "A",
         {0, 0, 'A'}},
        {"bytes that never start a character", "\xF8\xFF", {0, 0}},
    };
    // Counts show the one-byte steps. The two overlong forms, two bytes and three, give five
    // zeros. A three-byte start cut short before 'A' gives two zeros, then 'A'.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeAll(c.bytes), c.expected);
    }
}

} // namespace
} // namespace zz
