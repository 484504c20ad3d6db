#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/text/ArabicShaper.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextRasterizer.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

class TextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!TextRasterizer::Main().Init(&error)) GTEST_SKIP() << "no fonts on this machine: " << error;
  }
};

TEST(ArabicShaperTest, KnownWordShapesToPresentationFormsInVisualOrder) {
  // "marhaba" in logical order: meem, reh, hah, beh, alef.
  const std::u32string shaped = ArabicShaper::Shape(std::u32string(U"\u0645\u0631\u062D\u0628\u0627"));
  // Visual order (left to right): alef final, beh medial, hah initial, reh final, meem initial.
  EXPECT_EQ(shaped, std::u32string(U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"));
}

TEST(ArabicShaperTest, LamAlefLigatureAndMixedLines) {
  // "salam": seen, lam, alef, meem -> meem isolated, lam-alef final ligature, seen initial.
  EXPECT_EQ(ArabicShaper::Shape(std::u32string(U"\u0633\u0644\u0627\u0645")), std::u32string(U"\uFEE1\uFEFC\uFEB3"));
  // Latin text and digits keep their order; each line is shaped on its own.
  EXPECT_EQ(ArabicShaper::Shape(std::string("Stage 12")), "Stage 12");
  const std::string twoLines = ArabicShaper::Shape(std::string("\u0645\u0631\u062D\u0628\u0627\n123"));
  EXPECT_EQ(twoLines, Utf8::Encode(std::u32string(U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3\n123")));
  EXPECT_EQ(ArabicShaper::Shape(std::string()), "");
}

TEST(RichTextTest, ColourTagsNestAndUnknownTagsStay) {
  const Color base = Colors::White;
  auto runs = RichText::Parse(U"a<color=#FF0000>b<color=green>c</color>d</color>e<b>f", base);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].Text, U"a");
  EXPECT_EQ(runs[1].TextColor, Colors::Red);
  EXPECT_EQ(runs[2].TextColor, Colors::Green);
  EXPECT_EQ(runs[3].Text, U"d");
  EXPECT_EQ(runs[3].TextColor, Colors::Red);
  EXPECT_EQ(runs[4].Text, U"e<b>f");
  EXPECT_EQ(runs[4].TextColor, base);
  EXPECT_EQ(RichText::StripTags(U"<color=#00ff0080>x</color></color><color=bad>y"), U"x</color><color=bad>y");
}

TEST(ColorTest, HtmlColours) {
  EXPECT_EQ(ParseHtmlColor("#fff"), Colors::White);
  EXPECT_EQ(ToRGBA8(*ParseHtmlColor("#12345678")), 0x12345678u);
  EXPECT_FALSE(ParseHtmlColor("#12345").has_value());
  EXPECT_FALSE(ParseHtmlColor("#zzzzzz").has_value());
  EXPECT_EQ(FromRGBA8(ToRGBA8(ColorFrom255(41, 255, 81))), ColorFrom255(41, 255, 81));
}

TEST(Utf8Test, RoundTripAndMalformedBytes) {
  const std::string text = "a\u00E9\u0E01\U0001F600";
  EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
  EXPECT_EQ(Utf8::Decode(std::string("a\xFF" "b")), U"a\uFFFDb");
  EXPECT_EQ(Utf8::Decode(std::string("a\xE0\x80")), U"a\uFFFD");  // cut short
}

TEST(Utf8Test, OnlyWellFormedTextIsValid) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {"plain", true},
      {"a\u00E9\u0E01\U0001F600\U0010FFFF", true},
      {"a\xFF" "b", false},              // no lead byte
      {"\x80", false},                  // a lone continuation byte
      {"a\xE0\x80", false},             // cut short
      {"\xC3" "a", false},               // a lead byte without its continuation
      {"\xC0\xAF", false},              // over-long '/'
      {"\xE0\x80\xAF", false},         // over-long '/' in three bytes
      {"\xED\xA0\x80", false},         // a surrogate
      {"\xF4\x90\x80\x80", false},     // past U+10FFFF
      {std::string("a\0b", 3), true},   // a NUL is a character
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(Utf8::IsValid(text), valid) << testing::PrintToString(text);
}

TEST(FontLibraryTest, MissingFontDirectoryGivesAClearError) {
  FontLibrary library;
  const auto empty = std::filesystem::temp_directory_path() / ("ostra_nofonts_" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  library.SetFontDirectory(empty.string());
  std::string error;
  EXPECT_FALSE(library.Find(Script::Thai, &error).Valid());
  EXPECT_NE(error.find("NotoSansThai-Regular.ttf"), std::string::npos) << error;
  EXPECT_NE(error.find(empty.string()), std::string::npos) << error;
  EXPECT_NE(error.find("fonts-noto-core"), std::string::npos) << error;
  std::filesystem::remove_all(empty);
}

TEST_F(TextFixture, EveryLanguageHasAFace) {
  std::string error;
  EXPECT_TRUE(FontLibrary::Main().CheckAll(&error)) << error;
}

TEST_F(TextFixture, ThaiAndHindiWidthsComeFromShaping) {
  struct Case { const char* name; std::u32string text; };
  const Case cases[] = {
      {"thai", U"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35\u0E04\u0E23\u0E31\u0E1A"},  // combining vowels above
      {"hindi", U"\u0939\u093F\u0928\u094D\u0926\u0940"},                        // a conjunct and a pre-base vowel
  };
  for (const Case& c : cases) {
    const int shaped = TextRasterizer::Main().Measure(c.text, 40).Width;
    const int unshaped = TextRasterizer::Main().MeasureUnshaped(c.text, 40);
    EXPECT_GT(shaped, 0) << c.name;
    EXPECT_NE(shaped, unshaped) << c.name;
    EXPECT_LT(shaped, unshaped) << c.name;  // marks take no advance once shaped
  }
}

TEST_F(TextFixture, DigitsInThaiTextComeFromTheLatinFace) {
  // The Thai face has no digits: "4 minutes" in Thai measures as its Thai words plus the Latin digit.
  TextRasterizer& text = TextRasterizer::Main();
  const std::u32string thai = U"\u0E19\u0E32\u0E17\u0E35";
  EXPECT_EQ(text.Measure(U"4" + thai, 40).Width, text.Measure(U"4", 40).Width + text.Measure(thai, 40).Width);
}

TEST_F(TextFixture, RenderedMaskCoversTheMeasuredBox) {
  const std::u32string line = U"Hi \u0E2A\u0E27\u0E31 \u0939\u093F \uD55C \u65E5\u672C";
  const LineMetrics m = TextRasterizer::Main().Measure(line, 32);
  const TextMask mask = TextRasterizer::Main().Render(line, 32);
  EXPECT_EQ(mask.Width, m.Width);
  EXPECT_EQ(mask.Height, m.Height());
  int inked = 0;
  for (auto a : mask.Alpha) inked += a > 128;
  EXPECT_GT(inked, 50);
  EXPECT_EQ(TextRasterizer::Main().Measure(U"", 32).Width, 0);
}

}  // namespace
}  // namespace engine
