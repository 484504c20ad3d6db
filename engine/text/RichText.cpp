/*
 * Scans the text once with a stack of colours whose top applies to the next character. A valid
 * colour tag pushes or pops and is skipped; anything else is appended as text.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

namespace engine {

std::vector<RichRun> RichText::Parse(std::u32string_view text, const Color& baseColor) {
  std::vector<RichRun> runs;
  std::vector<Color> stack{baseColor};
  auto append = [&](char32_t c) {
    // Compares colours, not tags, so "a<color=red></color>b" gives a single run "ab".
    if (runs.empty() || runs.back().TextColor != stack.back()) runs.push_back({U"", stack.back()});
    runs.back().Text.push_back(c);
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == U'<') {
      const std::size_t close = text.find(U'>', i);
      if (close != std::u32string_view::npos) {
        const std::u32string_view tag = text.substr(i + 1, close - i - 1);
        if (tag.substr(0, 6) == U"color=") {
          std::u32string_view value = tag.substr(6);
          // The size test keeps a lone quote from being taken as a pair.
          if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
          if (auto color = ParseHtmlColor(Utf8::Encode(value))) {
            stack.push_back(*color);
            i = close + 1;
            continue;
          }
        } else if (tag == U"/color" && stack.size() > 1) {
          // The base colour is never popped; a surplus closing tag is shown as text.
          stack.pop_back();
          i = close + 1;
          continue;
        }
      }
    }
    // Only the "<" of an unrecognised tag is consumed, so a valid tag inside it is still found.
    append(text[i]);
    ++i;
  }
  return runs;
}

std::u32string RichText::StripTags(std::u32string_view text) {
  std::u32string out;
  for (const RichRun& run : Parse(text, Colors::White)) out += run.Text;
  return out;
}

}  // namespace engine
