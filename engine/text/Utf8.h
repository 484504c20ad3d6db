#pragma once
// UTF-8 to code points and back; malformed bytes decode as U+FFFD, never throw.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
 public:
  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view text);
  static std::string Encode(char32_t codePoint);
};

}  // namespace engine
