/*
 * Turns a line of code points into a width, ascent and descent, or into an alpha mask, using
 * SDL_ttf fonts. Segments does the shared work: it splits the line by script, gets a font for each
 * run from FontFor, and measures each piece. Measure adds those pieces up, and Render calls
 * Measure for the mask size and then draws the same pieces side by side on a common baseline.
 * Opened fonts stay in a cache owned by the object, and segments only borrow them, so ClearCache
 * must not run while segments are in use.
 */
#include "engine/text/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine {

TextRasterizer& TextRasterizer::Main() {
  static TextRasterizer rasterizer;
  return rasterizer;
}

// Fonts are closed first because TTF_CloseFont needs the library still running. SDL_ttf is shut
// down only if Init started it here, so another user's initialisation is left alone.
TextRasterizer::~TextRasterizer() {
  ClearCache();
  if (ownsTtf_ && TTF_WasInit()) TTF_Quit();
}

bool TextRasterizer::Init(std::string* error) {
  if (ready_) return true;
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      if (error) *error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
      return false;
    }
    ownsTtf_ = true;
  }
  std::string findError;
  // If no Latin face is found, SDL_ttf stays started and ready_ stays false, so a later Init skips
  // the start and repeats only this lookup.
  if (!FontLibrary::Main().Find(Script::Latin, &findError).Valid()) {
    if (error) *error = findError;
    return false;
  }
  ready_ = true;
  return true;
}

void TextRasterizer::ClearCache() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
}

// Starts the library on first use, then returns the cached font for a script and size, opening it
// if needed. A script without a face falls back to the Latin one; null comes back when Init fails,
// no face is found or the file cannot be opened.
TTF_Font* TextRasterizer::FontFor(Script script, int pixelSize) {
  if (!ready_ && !Init(nullptr)) return nullptr;
  if (script == Script::Common) script = Script::Latin;
  FontFace face = FontLibrary::Main().Find(script);
  if (!face.Valid()) {
    // The lookup is repeated only to fetch its message, and the flag limits the warning to once
    // per script, even after ClearCache.
    if (!warnedMissing_[script]) {
      std::string error;
      FontLibrary::Main().Find(script, &error);
      Log::Warning("Text", error);
      warnedMissing_[script] = true;
    }
    face = FontLibrary::Main().Find(Script::Latin);
    if (!face.Valid()) return nullptr;
  }
  // The key is the face, not the script, so scripts that resolve to the same face share one open
  // font.
  const auto key = std::make_tuple(face.Path, face.FaceIndex, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(face.Path.c_str(), std::max(1, pixelSize), face.FaceIndex);
  if (!font) Log::Error("Text", std::string("cannot open font ") + face.Path + ": " + TTF_GetError());
  // A failed open is stored as null too, so it is neither retried nor logged again until
  // ClearCache.
  fonts_[key] = font;
  return font;
}

// Produces the pieces in drawing order, each with its font, UTF-8 text and shaped width. Han runs
// take hanScript, and a run may be cut further where single characters need the Latin face.
std::vector<TextRasterizer::Segment> TextRasterizer::Segments(std::u32string_view line, int pixelSize, Script hanScript) {
  std::vector<Segment> segments;
  auto add = [&](Script script, TTF_Font* font, const std::u32string& text) {
    if (text.empty()) return;
    Segment s;
    s.script = script;
    s.font = font;
    s.utf8 = Utf8::Encode(text);
    // A piece without a font is kept with width 0; Measure and Render pass over it.
    if (s.font) {
      TTF_SetFontDirection(s.font, TTF_DIRECTION_LTR);
      TTF_SetFontScriptName(s.font, ScriptName(script));
      int h = 0;
      TTF_SizeUTF8(s.font, s.utf8.c_str(), &s.width, &h);
    }
    segments.push_back(std::move(s));
  };
  for (ScriptRun& run : SplitByScript(line)) {
    const Script script = run.script == Script::Han ? hanScript : run.script;
    TTF_Font* font = FontFor(script, pixelSize);
    TTF_Font* latin = script == Script::Latin ? font : FontFor(Script::Latin, pixelSize);
    // Digits and marks inside a run of another script come from the Latin face where the script's
    // face has no glyph for them (the Thai face has no digits).
    std::u32string piece;
    bool pieceLatin = false;
    for (char32_t c : run.text) {
      // Only Common characters can switch to the Latin face. With a Thai face lacking digits, a
      // Thai letter followed by "12" becomes two pieces: the letter in Thai and "12" in Latin.
      const bool fallback = font != nullptr && latin != nullptr && latin != font && ScriptOf(c) == Script::Common &&
                            TTF_GlyphIsProvided32(font, c) == 0;
      if (fallback != pieceLatin && !piece.empty()) {
        add(pieceLatin ? Script::Latin : script, pieceLatin ? latin : font, piece);
        piece.clear();
      }
      pieceLatin = fallback;
      piece.push_back(c);
    }
    // Flushes the last piece of the run, which the loop leaves pending.
    add(pieceLatin ? Script::Latin : script, pieceLatin ? latin : font, piece);
  }
  return segments;
}

int TextRasterizer::LineSkip(int pixelSize) {
  TTF_Font* font = FontFor(Script::Latin, pixelSize);
  return font ? TTF_FontLineSkip(font) : pixelSize;
}

LineMetrics TextRasterizer::Measure(std::u32string_view line, int pixelSize, Script hanScript) {
  LineMetrics m;
  // Starting from the Latin face gives an empty line a height and keeps lines of other scripts at
  // least that tall.
  if (TTF_Font* latin = FontFor(Script::Latin, pixelSize)) {
    m.Ascent = TTF_FontAscent(latin);
    // SDL_ttf reports the descent as a negative number, while LineMetrics holds it as positive.
    m.Descent = -TTF_FontDescent(latin);
  }
  for (const Segment& s : Segments(line, pixelSize, hanScript)) {
    if (!s.font) continue;
    m.Width += s.width;
    m.Ascent = std::max(m.Ascent, TTF_FontAscent(s.font));
    m.Descent = std::max(m.Descent, -TTF_FontDescent(s.font));
  }
  return m;
}

// Draws each piece in white, so the alpha channel alone carries the coverage. For an empty line
// the mask still has Height and Baseline, but Width is 0 and Alpha is empty.
TextMask TextRasterizer::Render(std::u32string_view line, int pixelSize, Script hanScript) {
  TextMask mask;
  const LineMetrics m = Measure(line, pixelSize, hanScript);
  mask.Width = m.Width;
  mask.Height = m.Height();
  mask.Baseline = m.Ascent;
  if (mask.Width <= 0 || mask.Height <= 0) return mask;
  mask.Alpha.assign(static_cast<std::size_t>(mask.Width) * static_cast<std::size_t>(mask.Height), 0);
  int x = 0;
  for (const Segment& s : Segments(line, pixelSize, hanScript)) {
    if (!s.font || s.utf8.empty()) continue;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(s.font, s.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) {
      // A piece that cannot be drawn still takes up its width, so the pieces after it stay where
      // Measure placed them.
      x += s.width;
      continue;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!argb) {
      x += s.width;
      continue;
    }
    // Lines up baselines: with a line ascent of 20 and a font ascent of 16, the piece starts at
    // row 4.
    const int top = m.Ascent - TTF_FontAscent(s.font);
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
      const int y = top + row;
      if (y < 0 || y >= mask.Height) continue;
      // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond its
      // pixels.
      const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + row * argb->pitch);
      for (int col = 0; col < argb->w; ++col) {
        const int px = x + col;
        if (px < 0 || px >= mask.Width) continue;
        std::uint8_t& dst = mask.Alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.Width) + static_cast<std::size_t>(px)];
        // Where neighbouring pieces overlap, the stronger coverage wins: 200 stays 200 under a
        // later 90.
        dst = std::max<std::uint8_t>(dst, static_cast<std::uint8_t>(src[col] >> 24));
      }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    x += s.width;
  }
  return mask;
}

int TextRasterizer::MeasureUnshaped(std::u32string_view line, int pixelSize) {
  int total = 0;
  for (char32_t c : line) {
    // Each code point is measured as a line of its own, so no joining, kerning or cluster forming
    // affects the sum.
    total += Measure(std::u32string_view(&c, 1), pixelSize).Width;
  }
  return total;
}

}  // namespace engine
