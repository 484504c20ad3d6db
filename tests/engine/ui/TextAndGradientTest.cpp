#include <gtest/gtest.h>

#include <algorithm>

#include "UITestScene.h"
#include "engine/text/TextRasterizer.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using testing::UITestScene;

TEST(GradientTest, KeysBlendAndEndsHold) {
  Gradient g;
  EXPECT_EQ(g.Evaluate(0.3f), Colors::White);
  g.SetKeys({{Colors::Red, 0.0f}, {Colors::Blue, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  const Color mid = g.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
  EXPECT_EQ(g.Evaluate(-2.0f), Colors::Red);
  EXPECT_EQ(g.Evaluate(3.0f), Color(0, 0, 1, 0));
}

TEST(TextLayoutTest, LinesBreakAtNewlinesAndWrapBetweenWordsKeepingColours) {
  std::string error;
  if (!TextRasterizer::Main().Init(&error)) GTEST_SKIP() << error;
  UITestScene s;
  RectTransform* box = UIBuilder::Rect("box", s.canvas->transform(), {0, 0}, {10000, 100});
  auto* text = box->gameObject()->AddComponent<Text>();
  text->SetFontSize(30);
  text->SetText("one <color=#FF0000>two three</color>\nfour");
  ASSERT_EQ(text->Layout().size(), 2u);
  const int wide = text->Layout()[0].width;
  EXPECT_EQ(text->Layout()[0].runs.size(), 2u);
  EXPECT_EQ(text->Layout()[0].runs[1].TextColor, Colors::Red);
  // Narrow enough for about two words: "three" moves down and stays red.
  box->SetSizeDelta({static_cast<float>(wide) * 0.7f, 100});
  const auto& lines = text->Layout();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].runs.front().Text, U"three");
  EXPECT_EQ(lines[1].runs.front().TextColor, Colors::Red);
  EXPECT_EQ(lines[2].runs.front().Text, U"four");
  EXPECT_FLOAT_EQ(text->preferredWidth(), static_cast<float>(wide));
  // Without rich text the tags are shown as written.
  text->SetSupportRichText(false);
  text->SetWrap(false);
  EXPECT_EQ(text->Layout()[0].runs.size(), 1u);
  EXPECT_NE(text->Layout()[0].runs[0].Text.find(U"<color"), std::u32string::npos);
}

// Japanese has no spaces and Thai none between words: such lines break at the box's edge, not past it,
// keep closing punctuation and Thai marks with the character before them, and lose no character.
TEST(TextLayoutTest, LinesWithoutSpacesBreakAtTheEdge) {
  std::string error;
  if (!TextRasterizer::Main().Init(&error)) GTEST_SKIP() << error;
  struct Case {
    const char* Name;
    std::u32string Text;
  };
  const Case cases[] = {
      {"japanese", U"\u88c5\u5099\u3092\u0033\u3064\u5165\u624b\u3057\u307e\u3059\u3002\u30c1\u30c3\u30d7\u304c\u8db3\u308a\u307e\u305b\u3093\u3002"},
      {"thai", U"\u0e2b\u0e35\u0e1a\u0e0a\u0e34\u0e1b\u0e2d\u0e32\u0e27\u0e38\u0e18\u0e1f\u0e23\u0e35\u0e14\u0e39\u0e42\u0e06\u0e29\u0e13\u0e32\u0e40\u0e1e\u0e37\u0e48\u0e2d\u0e40\u0e1b\u0e34\u0e14"},
      {"one long word", U"Ausr\u00fcstungsgegenst\u00e4nde"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    UITestScene s;
    RectTransform* box = UIBuilder::Rect("box", s.canvas->transform(), {0, 0}, {10000, 100});
    auto* text = box->gameObject()->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetSupportRichText(false);
    text->SetText(Utf8::Encode(c.Text));
    const float wide = static_cast<float>(text->Layout()[0].width);
    box->SetSizeDelta({wide * 0.4f, 100});
    const auto& lines = text->Layout();
    ASSERT_GE(lines.size(), 3u);
    std::u32string joined;
    for (const Text::Line& line : lines) {
      ASSERT_FALSE(line.runs.empty());
      const std::u32string& t = line.runs.front().Text;
      ASSERT_FALSE(t.empty());
      EXPECT_NE(t.front(), U'\u3002') << "a full stop never starts a line";
      EXPECT_FALSE(t.front() >= 0x0E31 && t.front() <= 0x0E4E && t.front() != 0x0E32 && t.front() != 0x0E33 &&
                   (t.front() < 0x0E3F || t.front() > 0x0E46))
          << "a Thai mark never starts a line";
      // A line is over the width by at most its last character and the marks that join it.
      EXPECT_LE(static_cast<float>(line.width), wide * 0.4f + 60.0f);
      joined += t;
    }
    EXPECT_EQ(joined, c.Text);
  }
}

// Korean separates its words with spaces: a line breaks between them, never inside a word.
TEST(TextLayoutTest, KoreanLinesBreakBetweenWords) {
  std::string error;
  if (!TextRasterizer::Main().Init(&error)) GTEST_SKIP() << error;
  UITestScene s;
  RectTransform* box = UIBuilder::Rect("box", s.canvas->transform(), {0, 0}, {10000, 400});
  auto* text = box->gameObject()->AddComponent<Text>();
  text->SetFontSize(30);
  const std::u32string words[] = {U"\uce7c\ub0a0", U"2\uac1c\uac00", U"4\ucd08", U"\ub3d9\uc548", U"\uc7ac\uc0ac\uc6a9",
                                  U"\ub300\uae30\uc2dc\uac04", U"8\ucd08"};
  std::u32string all;
  for (const std::u32string& w : words) all += (all.empty() ? U"" : U" ") + w;
  text->SetText(Utf8::Encode(all));
  const float wide = static_cast<float>(text->Layout()[0].width);
  box->SetSizeDelta({wide * 0.45f, 400});
  const auto& lines = text->Layout();
  ASSERT_GE(lines.size(), 3u);
  std::u32string joined;
  for (const Text::Line& line : lines) {
    ASSERT_EQ(line.runs.size(), 1u);
    joined += (joined.empty() ? U"" : U" ") + line.runs.front().Text;
  }
  EXPECT_EQ(joined, all);
}

// A word too long for its box would wrap past the box's bottom: with best fit it is drawn smaller until
// its lines fit, never below the least size, while a text that fits keeps the size asked for.
TEST(TextLayoutTest, BestFitShrinksAnOverflowingTextDownToItsLeastSize) {
  std::string error;
  if (!TextRasterizer::Main().Init(&error)) GTEST_SKIP() << error;
  UITestScene s;
  RectTransform* box = UIBuilder::Rect("box", s.canvas->transform(), {0, 0}, {10000, 50});
  auto* text = box->gameObject()->AddComponent<Text>();
  text->SetFontSize(30);
  text->SetText("Magnetschild");
  const float wide = text->preferredWidth();
  text->SetBestFit(12);
  EXPECT_EQ(text->drawnFontSize(), 30);
  box->SetSizeDelta({wide * 0.8f, 50});
  EXPECT_LT(text->drawnFontSize(), 30);
  EXPECT_GE(text->drawnFontSize(), 12);
  ASSERT_EQ(text->Layout().size(), 1u);
  EXPECT_LE(static_cast<float>(text->Layout()[0].width), wide * 0.8f);
  EXPECT_EQ(text->fontSize(), 30);
  EXPECT_FLOAT_EQ(text->preferredWidth(), wide);
  // Far too narrow: the least size, wrapped as without best fit.
  box->SetSizeDelta({wide * 0.1f, 50});
  EXPECT_EQ(text->drawnFontSize(), 12);
  EXPECT_GT(text->Layout().size(), 1u);
  // Without best fit the size asked for is kept whatever the box.
  text->SetBestFit(0);
  EXPECT_EQ(text->drawnFontSize(), 30);
}

// A right-to-left screen mirrors its words' alignment, not its layout: a price beside its icon stays
// where it was laid out, while words, Latin ones among them, keep to the right.
TEST(TextLayoutTest, RightToLeftTextsWithoutLettersKeepToTheLeft) {
  Text text;
  text.SetAlignment(TextAnchor::MiddleRight);
  text.SetLineSpacing(-1.0f);
  const struct {
    const char* Text;
    TextAnchor Drawn;
  } cases[] = {{"1,250", TextAnchor::MiddleLeft}, {"+20%", TextAnchor::MiddleLeft}, {"\u0634\u0631\u0627\u0621", TextAnchor::MiddleRight},
               {"60 FPS", TextAnchor::MiddleRight}, {"", TextAnchor::MiddleLeft}};
  for (const auto& c : cases) {
    text.SetText(c.Text);
    EXPECT_EQ(text.drawnAlignment(), c.Drawn) << c.Text;
    EXPECT_EQ(text.alignment(), TextAnchor::MiddleRight);
  }
  text.SetText("1,250");
  text.SetLineSpacing(1.0f);
  EXPECT_EQ(text.drawnAlignment(), TextAnchor::MiddleRight);
}

// Right-to-left text comes in visual order, its beginning at the right: each paragraph wraps from its
// right end and the lines are kept last first (they are drawn stacked the other way), so read top
// down the first line is the full one and the paragraphs keep their order.
TEST(TextLayoutTest, RightToLeftParagraphsWrapFromTheirRightEnd) {
  std::string error;
  if (!TextRasterizer::Main().Init(&error)) GTEST_SKIP() << error;
  UITestScene s;
  RectTransform* box = UIBuilder::Rect("box", s.canvas->transform(), {0, 0}, {10000, 400});
  auto* text = box->gameObject()->AddComponent<Text>();
  text->SetFontSize(30);
  text->SetText("bbb ccc");
  float two = text->preferredWidth();
  text->SetText("aaa bbb");
  two = std::max(two, text->preferredWidth());
  text->SetText("aaa bbb ccc\nddd");
  text->SetLineSpacing(-1.0f);
  box->SetSizeDelta({two + 1.0f, 400});
  const auto& lines = text->Layout();
  ASSERT_EQ(lines.size(), 3u);
  // Stored bottom up: the second paragraph, the short end of the first, then its full right part.
  EXPECT_EQ(lines[0].runs.front().Text, U"ddd");
  EXPECT_EQ(lines[1].runs.front().Text, U"aaa");
  EXPECT_EQ(lines[2].runs.front().Text, U"bbb ccc");
  // Left to right the same text wraps from its left end.
  text->SetLineSpacing(1.0f);
  ASSERT_EQ(text->Layout().size(), 3u);
  EXPECT_EQ(text->Layout()[0].runs.front().Text, U"aaa bbb");
}

}  // namespace
}  // namespace engine
