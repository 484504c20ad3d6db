/*
 * Checks that control bytes and malformed UTF-8 come out as escapes while valid characters pass
 * unchanged, and that a length limit cuts cleanly.
 */
#include "engine/core/QuotedText.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(QuotedText, EscapesControlsAndCutsOnCharacterBoundaries) {
    // The explicit length 9 keeps the embedded zero, where a plain C string would end.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "'plain'"},
        {"tab\there\r\nend", "'tab\\there\\r\\nend'"},
        {std::string("nul\0bell\a", 9), "'nul\\x00bell\\x07'"},
        {"esc\x1b[31mred", "'esc\\x1B[31mred'"},
        {"del\x7f", "'del\\x7F'"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "'caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80'"},
        {"bad \xC3 \xFF \xED\xA0\x80", "'bad \\xC3 \\xFF \\xED\\xA0\\x80'"},  // cut sequence, 0xFF, surrogate
        {"c1 \xC2\x85", "'c1 \\xC2\\x85'"},
        {"", "''"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(QuotedText::Quote(input), expected);

    EXPECT_EQ(QuotedText::Quote(std::string(1000, 'a'), 10), "'aaaaaaaaaa...'");
    // The limit applies to the escaped text without quotes or dots: nine letters plus the two
    // characters of the escape make 11.
    EXPECT_EQ(QuotedText::Quote("abcdefghi\n", 10), "'abcdefghi...'");  // an escape is never split
    EXPECT_EQ(QuotedText::Quote("abcdefgh\xE2\x82\xAC", 10), "'abcdefgh...'");  // nor a character
    EXPECT_EQ(QuotedText::Escape("abcdefghij", 10), "abcdefghij");
}

}  // namespace
}  // namespace engine
