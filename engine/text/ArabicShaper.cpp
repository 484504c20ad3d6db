/*
 * Converts text line by line from logical to visual order. Each line that has a right-to-left
 * character goes through FriBidi in a fixed sequence: character types, embedding levels, joining,
 * shaping, reordering, each step using arrays filled by earlier ones. Other lines, and lines
 * FriBidi fails on, come back as they were.
 */
#include "engine/text/ArabicShaper.h"

#include <fribidi.h>

#include <vector>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

bool HasRightToLeft(std::u32string_view text) {
  for (char32_t c : text)
    if (FRIBIDI_IS_RTL(fribidi_get_bidi_type(static_cast<FriBidiChar>(c)))) return true;
  return false;
}

std::u32string ShapeLine(std::u32string_view line) {
  // Needed for more than speed: with the right-to-left base direction used below, "Hi!" would come
  // out as "!Hi".
  if (line.empty() || !HasRightToLeft(line)) return std::u32string(line);
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  std::vector<FriBidiChar> chars(line.begin(), line.end());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  std::vector<FriBidiArabicProp> joining(chars.size());

  fribidi_get_bidi_types(chars.data(), length, types.data());
  fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  // Zero means failure; otherwise the result is the highest level plus one.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()))
    return std::u32string(line);
  fribidi_get_joining_types(chars.data(), length, joining.data());
  // Joining depends on logical neighbours, so it has to run before the line is reordered.
  fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
  const FriBidiFlags flags = FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA | FRIBIDI_FLAG_SHAPE_MIRRORING;
  fribidi_shape(flags, levels.data(), length, joining.data(), chars.data());
  if (!fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAG_REORDER_NSM, types.data(), length, 0, direction,
                            levels.data(), chars.data(), nullptr))
    return std::u32string(line);
  std::u32string out;
  out.reserve(chars.size());
  // A lam-alef pair becomes one ligature plus a U+FEFF filler, so the output can be shorter than
  // the input. The joiners U+200D and U+200C influence joining and can be dropped only now.
  for (FriBidiChar c : chars)
    // Ligature fillers and the marks of direction isolates are not drawn.
    if (c != 0xFEFF && c != 0x200D && c != 0x200C && !(c >= 0x2066 && c <= 0x2069)) out.push_back(static_cast<char32_t>(c));
  return out;
}

}  // namespace

std::u32string ArabicShaper::Shape(std::u32string_view logical) {
  std::u32string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = logical.find(U'\n', start);
    // Empty lines and a final newline survive: "a\n" is handled as "a", the newline, then an empty
    // line.
    out += ShapeLine(logical.substr(start, end == std::u32string_view::npos ? std::u32string_view::npos : end - start));
    if (end == std::u32string_view::npos) break;
    out.push_back(U'\n');
    start = end + 1;
  }
  return out;
}

std::string ArabicShaper::Shape(std::string_view logical) {
  // The decoded temporary lives until the full expression ends, so the view stays valid during
  // shaping.
  return Utf8::Encode(Shape(std::u32string_view(Utf8::Decode(logical))));
}

}  // namespace engine
