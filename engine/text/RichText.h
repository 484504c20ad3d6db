#pragma once
// The rich-text tags a UI text understands: <color=#RRGGBB[AA]> or <color=name> ... </color>, nested.
// Other tags and malformed ones are shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Color.h"

namespace engine {

struct RichRun {
  std::u32string Text;
  Color TextColor;
};

class RichText {
 public:
  // Splits the text into runs of one colour; `baseColor` outside any tag. Line breaks stay inside
  // the runs.
  static std::vector<RichRun> Parse(std::u32string_view text, const Color& baseColor);
  // The text without its colour tags.
  static std::u32string StripTags(std::u32string_view text);
};

}  // namespace engine
