#pragma once
// Colours are RGBA floats 0..1 (glm::vec4, so .r .g .b .a read as expected and tweens can add them).
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
}  // namespace Colors

Color ColorFrom255(int r, int g, int b, int a = 255);
// "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, orange,
// cyan, magenta, grey/gray, clear); nothing for anything else.
std::optional<Color> ParseHtmlColor(std::string_view text);
// 8-bit channels packed as 0xRRGGBBAA, each rounded and clamped.
std::uint32_t ToRGBA8(const Color& color);
Color FromRGBA8(std::uint32_t rgba);

}  // namespace engine
