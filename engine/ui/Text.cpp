#include "engine/ui/Text.h"

#include <cmath>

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

int Text::LineHeight() {
  return static_cast<int>(std::lround(static_cast<float>(TextRasterizer::Main().LineSkip(fontSize_)) * std::abs(lineSpacing_)));
}

const std::vector<Text::Line>& Text::Layout() {
  const RectTransform* rt = rectTransform();
  const float width = rt ? rt->rect().width : 0.0f;
  if (layoutValid_ && width == layoutWidth_ && color() == layoutColor_) return lines_;
  layoutColor_ = color();
  lines_.clear();
  layoutWidth_ = width;
  layoutValid_ = true;
  const std::u32string all = Utf8::Decode(text_);
  const std::vector<RichRun> runs = richText_ ? RichText::Parse(all, color()) : std::vector<RichRun>{{all, color()}};
  const Script han = font_->hanScript();
  Line current;
  auto pushChar = [&](char32_t c, const Color& col) {
    if (current.runs.empty() || current.runs.back().TextColor != col) current.runs.push_back({U"", col});
    current.runs.back().Text.push_back(c);
  };
  auto finish = [&] {
    current.width = LineWidth(current.runs, fontSize_, han);
    lines_.push_back(std::move(current));
    current = Line{};
  };
  for (const RichRun& run : runs) {
    for (char32_t c : run.Text) {
      if (c == U'\n') {
        finish();
        continue;
      }
      pushChar(c, run.TextColor);
      if (wrap_ && width > 0 && c != U' ' && LineWidth(current.runs, fontSize_, han) > width) {
        // Move the last word to a new line when the line has an earlier break point.
        Line spill;
        std::vector<RichRun>& rs = current.runs;
        bool found = false;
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
      }
    }
  }
  finish();
  return lines_;
}

float Text::preferredWidth() {
  const bool wasWrap = wrap_;
  wrap_ = false;
  layoutValid_ = false;
  float w = 0;
  for (const Line& l : Layout()) w = std::max(w, static_cast<float>(l.width));
  wrap_ = wasWrap;
  layoutValid_ = false;
  return w;
}

float Text::preferredHeight() { return static_cast<float>(LineHeight() * static_cast<int>(Layout().size())); }

}  // namespace engine
