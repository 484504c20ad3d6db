/*
 * Converts colours between float channels, HTML-style text and packed 32-bit values. Parsing and
 * unpacking both reach floats by dividing 0..255 channels by 255, and packing reverses that with
 * clamping.
 */
#include "engine/text/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::uint32_t Channel(float v) {
  // Clamping first keeps a channel within its 8 bits, so 1.2 gives 255 and cannot spill into its
  // neighbour when packed; 0.5 gives 127.5, rounded to 128.
  return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Does not clamp: 300 becomes about 1.18.
Color ColorFrom255(int r, int g, int b, int a) {
  return Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
               static_cast<float>(a) / 255.0f);
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (!text.empty() && text[0] == '#') {
    std::string_view hex = text.substr(1);
    // Rejecting bad digits here means the arithmetic below never meets the -1 of HexDigit().
    for (char c : hex)
      if (HexDigit(c) < 0) return std::nullopt;
    auto pair = [&](std::size_t i) { return HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]); };
    // Times 17 doubles the digit: 8 becomes 136, which is 0x88.
    if (hex.size() == 3)
      return ColorFrom255(HexDigit(hex[0]) * 17, HexDigit(hex[1]) * 17, HexDigit(hex[2]) * 17);
    if (hex.size() == 6) return ColorFrom255(pair(0), pair(2), pair(4));
    if (hex.size() == 8) return ColorFrom255(pair(0), pair(2), pair(4), pair(6));
    return std::nullopt;
  }
  std::string name(text);
  // The unsigned char parameter matters, because std::tolower is undefined for negative values
  // other than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name == "red") return Colors::Red;
  if (name == "green") return Colors::Green;
  if (name == "blue") return Colors::Blue;
  if (name == "white") return Colors::White;
  if (name == "black") return Colors::Black;
  // Differs from Colors::Yellow, whose green is about 0.92.
  if (name == "yellow") return ColorFrom255(255, 255, 0);
  if (name == "orange") return ColorFrom255(255, 165, 0);
  if (name == "cyan") return ColorFrom255(0, 255, 255);
  if (name == "magenta") return ColorFrom255(255, 0, 255);
  if (name == "grey" || name == "gray") return ColorFrom255(128, 128, 128);
  if (name == "clear") return Colors::Clear;
  return std::nullopt;
}

std::uint32_t ToRGBA8(const Color& c) {
  return (Channel(c.r) << 24) | (Channel(c.g) << 16) | (Channel(c.b) << 8) | Channel(c.a);
}

// 0xFF8000FF gives red 1, green 128/255 (about 0.502), blue 0 and alpha 1; ToRGBA8() packs that
// back to the same value.
Color FromRGBA8(std::uint32_t rgba) {
  return ColorFrom255(static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xFF),
                      static_cast<int>((rgba >> 8) & 0xFF), static_cast<int>(rgba & 0xFF));
}

}  // namespace engine
