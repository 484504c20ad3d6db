/*
 * Pins down the text rules of TextParseUtil: arrays separated by bars, where "N/A" means no array
 * at all, the character classes, symbol removal and JSON escaping. The functions are static and
 * the tests share no state.
 */
#include <gtest/gtest.h>

#include "framework/TextParseUtil.h"

namespace {

TEST(TextParseUtil, BarArraysTellNoArrayFromOneEntry) {
    EXPECT_FALSE(TextParseUtil::ParseIntArray("N/A").has_value());
    EXPECT_EQ(TextParseUtil::ParseIntArray("7"), (std::vector<int>{7}));
    EXPECT_EQ(TextParseUtil::ParseIntArray("1|2"), (std::vector<int>{1, 2}));
    EXPECT_EQ(TextParseUtil::ParseIntArray(" -3 |4"), (std::vector<int>{-3, 4}));
    EXPECT_EQ(TextParseUtil::ParseFloatArray("1.5|2"), (std::vector<float>{1.5f, 2.0f}));
    // Strings keep their blanks, while numbers above may be surrounded by them. A closing bar adds
    // an empty entry, so "a| b|" has three.
    EXPECT_EQ(TextParseUtil::ParseStringArray("a| b|"), (std::vector<std::string>{"a", " b", ""}));
    EXPECT_FALSE(TextParseUtil::ParseStringArray("N/A").has_value());
}

TEST(TextParseUtil, BarArraysFailOnAnEntryThatIsNotANumber) {
    // Only the exact text "N/A" stands for no array; "n/a" is read as an entry and throws. Empty
    // entries throw as well, which covers "1||2", the closing bar in "1|2|" and the empty text.
    for (const char* text : {"1||2", "", "x", "1|2|", "1.5", "n/a"})
        EXPECT_THROW(TextParseUtil::ParseIntArray(text), std::invalid_argument) << text;
    EXPECT_THROW(TextParseUtil::ParseFloatArray("1.5||2"), std::invalid_argument);
}

TEST(TextParseUtil, SpecialCharacterClass) {
    EXPECT_FALSE(TextParseUtil::HasSpecialCharacter("name with space-and_hyphen"));
    EXPECT_TRUE(TextParseUtil::HasSpecialCharacter("a#b"));
    for (const char c : std::string("~!@#$%^&*()=+|\\/:;?\"<>'"))
        EXPECT_TRUE(TextParseUtil::HasSpecialCharacter(std::string("x") + c)) << c;
    EXPECT_FALSE(TextParseUtil::HasSpecialCharacter("[]{}.,-_`"));
}

TEST(TextParseUtil, RemoveSymbolsDropsSymbolsAndAstralCharacters) {
    const std::string text = "A+B \u20AC5 \u00A9 x\U0001F600y \uD55C";  // plus, euro, copyright, emoji, hangul
    EXPECT_EQ(TextParseUtil::RemoveSymbols(text, false, false), "AB 5  xy \uD55C");
    EXPECT_EQ(TextParseUtil::RemoveSymbols(text, true, false), "AB 5  x\U0001F600y \uD55C");
    EXPECT_EQ(TextParseUtil::RemoveSymbols(text, false, true), "A+B \u20AC5 \u00A9 xy \uD55C");
    EXPECT_EQ(TextParseUtil::RemoveSymbols(text, true, true), text);
    EXPECT_TRUE(TextParseUtil::IsUnicodeSymbol(U'$'));
    EXPECT_FALSE(TextParseUtil::IsUnicodeSymbol(U'-'));
    EXPECT_FALSE(TextParseUtil::IsUnicodeSymbol(U'a'));
}

TEST(TextParseUtil, EscapeJsonTextEscapesQuoteBackslashAndSlash) {
    EXPECT_EQ(TextParseUtil::EscapeJsonText(""), "");
    EXPECT_EQ(TextParseUtil::EscapeJsonText("a\"b\\c/d"), "a\\\"b\\\\c\\/d");
    EXPECT_EQ(TextParseUtil::EscapeJsonText("line\nnext"), "line\nnext");
}

}  // namespace
