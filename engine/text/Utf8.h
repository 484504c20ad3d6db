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
  // Well-formed UTF-8 only: no stray or missing continuation bytes, no over-long forms, no
  // surrogates, nothing past U+10FFFF (what a JSON reader accepts).
  static bool IsValid(std::string_view text);
};

}  // namespace engine
