#pragma once
// A UI text: the string (with <color> tags when rich text is on), font, size, colour, alignment and
// line spacing. Lines break at '\n' and, with wrapping on, between words that do not fit the width
// (Korean ones too), between Chinese and Japanese characters, and before the character that
// overflows a line with no space in it.
// The renderer draws it; the layout (lines and their widths) is computed here so tests and layout
// groups can read it without drawing.
#include <memory>
#include <string>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  struct Line {
    std::vector<RichRun> runs;
    int width = 0;
  };

  Text() { SetRaycastTarget(false); }
  Text(const Text&) = default;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  const std::shared_ptr<Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<Font> font);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  // A negative spacing marks right-to-left text shaped into visual order: each paragraph is wrapped
  // from its right end, where it begins, and the lines are kept from the last to the first, so drawn
  // stacked the other way they read top down; the distance between lines is its size.
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; layoutValid_ = false; }
  bool stacksReversed() const { return lineSpacing_ < 0.0f; }
  // Where the lines are drawn in the rectangle. A right-to-left text (negative spacing) aligned to
  // the right keeps to the left while it holds no letters: a number or a price stays beside the
  // icon it was laid out next to, since only the words of a screen are mirrored, not its layout.
  TextAnchor drawnAlignment() const;
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool v) { richText_ = v; layoutValid_ = false; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool v) { wrap_ = v; layoutValid_ = false; }
  // With a least size above 0, a text that overflows its rectangle (a line wider than it, or more
  // lines than its height holds) is laid out and drawn smaller, down to that size, so a long word of
  // some language stays inside its box. fontSize() stays the size asked for.
  int bestFitMinSize() const { return bestFitMinSize_; }
  void SetBestFit(int minSize) { bestFitMinSize_ = minSize > 0 ? minSize : 0; layoutValid_ = false; }
  // The size the lines are laid out and drawn at: fontSize(), or smaller where best fit shrinks it.
  int drawnFontSize();

  // Lines as drawn (colour runs per line), wrapped to the rectangle's width when wrapping is on.
  const std::vector<Line>& Layout();
  // The distance between lines, in pixels.
  int LineHeight();
  float preferredWidth();
  float preferredHeight();

  std::shared_ptr<Texture2D> mainTexture() const override { return Texture2D::White(); }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override { vh.Clear(); }  // glyphs are drawn by the renderer

 private:
  std::string text_;
  std::shared_ptr<Font> font_ = Font::Default();
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
  bool wrap_ = true;
  void LayoutAt(int size, float width);
  void WrapInto(const std::vector<RichRun>& runs, int size, float width, std::vector<Line>& out) const;
  bool Overflows(float width, float height) const;
  int LineHeightAt(int size) const;

  std::vector<Line> lines_;
  int bestFitMinSize_ = 0;
  int drawnSize_ = 14;
  bool layoutValid_ = false;
  float layoutWidth_ = -1.0f;
  float layoutHeight_ = -1.0f;
  Color layoutColor_;
};

}  // namespace engine
