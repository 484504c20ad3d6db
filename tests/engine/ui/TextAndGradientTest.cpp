#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/text/TextRasterizer.h"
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

}  // namespace
}  // namespace engine
