#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/text/TextRasterizer.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

int Measure(const std::u32string& s, int size, Script han) { return TextRasterizer::Main().Measure(s, size, han).Width; }

int LineWidth(const std::vector<RichRun>& runs, int size, Script han) {
  int w = 0;
  for (const RichRun& r : runs) w += Measure(r.Text, size, han);
  return w;
}

// Chinese and Japanese characters may end a line between any two of them. Korean puts spaces
// between its words and breaks there, as Latin text does ("재사용 대기시간" is not split inside a
// word); a word too long for its line still breaks at the edge.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF66 && c <= 0xFF9F);
}

// Punctuation that must not begin a line: it stays with the character before it.
bool ClosesLine(char32_t c) {
  return c == U'\u3001' || c == U'\u3002' || c == U'\uFF0C' || c == U'\uFF0E' || c == U'\uFF09' || c == U'\u300D' ||
         c == U'\u300F' || c == U'\uFF01' || c == U'\uFF1F' || c == U'\u30FC' || (c >= 0x3041 && c <= 0x3043 && c % 2 == 1);
}

// Marks drawn on the character before them (Thai vowels and tones, Devanagari signs, accents): a line
// never starts with one.
bool JoinsPrevious(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
         (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) ||
         (c >= 0x0962 && c <= 0x0963);
}

// Letters of any script; digits, spaces, signs and punctuation are not.
bool HasLetters(const std::string& text) {
  for (const char32_t c : Utf8::Decode(text)) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c >= 0x00C0) return true;
  }
  return false;
}

std::size_t CharCount(const std::vector<RichRun>& runs) {
  std::size_t n = 0;
  for (const RichRun& r : runs) n += r.Text.size();
  return n;
}

}  // namespace

void Text::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layoutValid_ = false;
  SetVerticesDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
  font_ = font ? std::move(font) : Font::Default();
  layoutValid_ = false;
}

void Text::SetFontSize(int size) {
  fontSize_ = size > 0 ? size : 1;
  layoutValid_ = false;
}

TextAnchor Text::drawnAlignment() const {
  if (!stacksReversed() || HasLetters(text_)) return alignment_;
  switch (alignment_) {
    case TextAnchor::UpperRight: return TextAnchor::UpperLeft;
    case TextAnchor::MiddleRight: return TextAnchor::MiddleLeft;
    case TextAnchor::LowerRight: return TextAnchor::LowerLeft;
    default: return alignment_;
  }
}

int Text::LineHeightAt(int size) const {
  return static_cast<int>(std::lround(static_cast<float>(TextRasterizer::Main().LineSkip(size)) * std::abs(lineSpacing_)));
}

int Text::LineHeight() {
  if (bestFitMinSize_ > 0) Layout();
  return LineHeightAt(bestFitMinSize_ > 0 ? drawnSize_ : fontSize_);
}

int Text::drawnFontSize() {
  if (bestFitMinSize_ > 0) Layout();
  return bestFitMinSize_ > 0 ? drawnSize_ : fontSize_;
}

// One line is never too tall for its box: labels are often sized to the glyphs, not the line skip.
bool Text::Overflows(float width, float height) const {
  if (width > 0.0f) {
    for (const Line& line : lines_)
      if (static_cast<float>(line.width) > width + 0.5f) return true;
  }
  return lines_.size() > 1 && height > 0.0f &&
         static_cast<float>(LineHeightAt(drawnSize_) * static_cast<int>(lines_.size())) > height + 0.5f;
}

const std::vector<Text::Line>& Text::Layout() {
  const RectTransform* rt = rectTransform();
  const float width = rt ? rt->rect().width : 0.0f;
  const float height = rt ? rt->rect().height : 0.0f;
  if (layoutValid_ && width == layoutWidth_ && height == layoutHeight_ && color() == layoutColor_) return lines_;
  layoutColor_ = color();
  layoutWidth_ = width;
  layoutHeight_ = height;
  layoutValid_ = true;
  drawnSize_ = fontSize_;
  LayoutAt(drawnSize_, width);
  while (bestFitMinSize_ > 0 && drawnSize_ > bestFitMinSize_ && Overflows(width, height)) LayoutAt(--drawnSize_, width);
  return lines_;
}

void Text::LayoutAt(int size, float width) {
  lines_.clear();
  const std::u32string all = Utf8::Decode(text_);
  const std::vector<RichRun> runs = richText_ ? RichText::Parse(all, color()) : std::vector<RichRun>{{all, color()}};
  if (!stacksReversed()) {
    WrapInto(runs, size, width, lines_);
    return;
  }
  // Right to left in visual order: a paragraph begins at its right end, so it is wrapped mirrored and
  // each line turned back; its first line is full and its last one short, as the reader expects.
  std::vector<std::vector<RichRun>> paragraphs(1);
  for (const RichRun& run : runs) {
    std::u32string piece;
    for (char32_t c : run.Text) {
      if (c != U'\n') {
        piece.push_back(c);
        continue;
      }
      if (!piece.empty()) paragraphs.back().push_back({piece, run.TextColor});
      piece.clear();
      paragraphs.emplace_back();
    }
    if (!piece.empty()) paragraphs.back().push_back({piece, run.TextColor});
  }
  std::vector<Line> shown;  // top to bottom
  for (const std::vector<RichRun>& paragraph : paragraphs) {
    std::vector<RichRun> mirrored(paragraph.rbegin(), paragraph.rend());
    for (RichRun& r : mirrored) std::reverse(r.Text.begin(), r.Text.end());
    std::vector<Line> chunks;
    WrapInto(mirrored, size, width, chunks);
    for (Line& line : chunks) {
      std::reverse(line.runs.begin(), line.runs.end());
      for (RichRun& r : line.runs) std::reverse(r.Text.begin(), r.Text.end());
      shown.push_back(std::move(line));
    }
  }
  lines_.assign(std::make_move_iterator(shown.rbegin()), std::make_move_iterator(shown.rend()));
}

void Text::WrapInto(const std::vector<RichRun>& runs, int size, float width, std::vector<Line>& out) const {
  const Script han = font_->hanScript();
  Line current;
  auto pushChar = [&](char32_t c, const Color& col) {
    if (current.runs.empty() || current.runs.back().TextColor != col) current.runs.push_back({U"", col});
    current.runs.back().Text.push_back(c);
  };
  auto finish = [&] {
    current.width = LineWidth(current.runs, size, han);
    out.push_back(std::move(current));
    current = Line{};
  };
  for (const RichRun& run : runs) {
    for (char32_t c : run.Text) {
      if (c == U'\n') {
        finish();
        continue;
      }
      pushChar(c, run.TextColor);
      if (wrap_ && width > 0 && c != U' ' && LineWidth(current.runs, size, han) > width) {
        // Move the last word to a new line when the line has an earlier break point.
        Line spill;
        std::vector<RichRun>& rs = current.runs;
        bool found = false;
        // A character that may break anywhere goes to the next line on its own.
        if (BreaksAnywhere(c) && !ClosesLine(c) && CharCount(rs) > 1) {
          rs.back().Text.pop_back();
          finish();
          pushChar(c, run.TextColor);
          continue;
        }
        for (std::size_t ri = rs.size(); ri-- > 0 && !found;) {
          const std::size_t space = rs[ri].Text.rfind(U' ');
          if (space == std::u32string::npos) continue;
          found = true;
          std::vector<RichRun> tail;
          tail.push_back({rs[ri].Text.substr(space + 1), rs[ri].TextColor});
          for (std::size_t k = ri + 1; k < rs.size(); ++k) tail.push_back(rs[k]);
          rs[ri].Text.erase(space);
          rs.resize(ri + 1);
          finish();
          for (RichRun& t : tail)
            if (!t.Text.empty()) current.runs.push_back(std::move(t));
        }
        // No space to break at (Thai, or one word wider than the box): break before this character
        // rather than run past the edge, unless it belongs to the one before it.
        if (!found && !JoinsPrevious(c) && !ClosesLine(c) && CharCount(rs) > 1) {
          rs.back().Text.pop_back();
          finish();
          pushChar(c, run.TextColor);
        }
      }
    }
  }
  finish();
}

// The width of the longest line at the size asked for, unwrapped and unshrunk.
float Text::preferredWidth() {
  const bool wasWrap = wrap_;
  const int wasFit = bestFitMinSize_;
  wrap_ = false;
  bestFitMinSize_ = 0;
  layoutValid_ = false;
  float w = 0;
  for (const Line& l : Layout()) w = std::max(w, static_cast<float>(l.width));
  wrap_ = wasWrap;
  bestFitMinSize_ = wasFit;
  layoutValid_ = false;
  return w;
}

float Text::preferredHeight() { return static_cast<float>(LineHeight() * static_cast<int>(Layout().size())); }

}  // namespace engine
