#pragma once
// Turns logical-order Arabic text into what a left-to-right renderer can draw: letters replaced by
// their contextual presentation forms (initial, medial, final, isolated; lam-alef ligatures) and the
// line put into visual order, through FriBidi. Lines are shaped one by one; text without any
// right-to-left character comes back unchanged.
#include <string>
#include <string_view>

namespace engine {

class ArabicShaper {
 public:
  // UTF-8 in, UTF-8 out.
  static std::string Shape(std::string_view logical);
  static std::u32string Shape(std::u32string_view logical);
};

}  // namespace engine
