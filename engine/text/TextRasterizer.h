#pragma once
// Shapes and draws lines of text with SDL2_ttf (HarfBuzz inside, so Thai and Devanagari clusters get
// their real widths). Each line is split into script runs, each run drawn with its script's Noto face
// (FontLibrary) in left-to-right order: Arabic arrives already shaped and in visual order
// (ArabicShaper), and is not reordered again here.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/Script.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A coverage mask: one alpha byte per pixel, row by row.
struct TextMask {
  int Width = 0;
  int Height = 0;
  int Baseline = 0;  // rows from the top to the baseline
  std::vector<std::uint8_t> Alpha;
};

struct LineMetrics {
  int Width = 0;
  int Ascent = 0;
  int Descent = 0;  // positive, below the baseline
  int Height() const { return Ascent + Descent; }
};

class TextRasterizer {
 public:
  static TextRasterizer& Main();
  ~TextRasterizer();

  // Starts SDL_ttf and checks that a Latin face exists. False with a clear error otherwise.
  bool Init(std::string* error);
  bool Ready() const { return ready_; }

  // `hanScript` picks the face for Han characters outside a kana or hangul run (Korean or Japanese
  // glyph forms follow the language).
  LineMetrics Measure(std::u32string_view line, int pixelSize, Script hanScript = Script::Japanese);
  TextMask Render(std::u32string_view line, int pixelSize, Script hanScript = Script::Japanese);
  // Height of an empty line at this size (the Latin face's line skip).
  int LineSkip(int pixelSize);
  // Sum of the advances of each code point drawn on its own, without shaping.
  int MeasureUnshaped(std::u32string_view line, int pixelSize);

  void ClearCache();

 private:
  TTF_Font* FontFor(Script script, int pixelSize);
  struct Segment {
    TTF_Font* font = nullptr;
    Script script = Script::Latin;
    std::string utf8;
    int width = 0;
  };
  std::vector<Segment> Segments(std::u32string_view line, int pixelSize, Script hanScript);

  bool ready_ = false;
  bool ownsTtf_ = false;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  std::map<Script, bool> warnedMissing_;
};

}  // namespace engine
