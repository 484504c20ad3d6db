#include "engine/ui/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <bit>
#include <cstdio>
#include <filesystem>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextRasterizer.h"
#include "engine/text/Utf8.h"
#include "engine/ui/SpritePixelCache.h"

namespace engine {

namespace {

// Raised whenever a change below alters the pixels drawn for the same arguments, so files made by an
// older generator are not loaded.
constexpr int kGeneratorVersion = 1;

void AddNumber(std::string& key, float v) {
  char b[16];
  std::snprintf(b, sizeof b, "|%08x", std::bit_cast<std::uint32_t>(v));
  key += b;
}

void AddNumber(std::string& key, int v) { key += "|" + std::to_string(v); }

void AddColor(std::string& key, const Color& c) {
  AddNumber(key, c.r);
  AddNumber(key, c.g);
  AddNumber(key, c.b);
  AddNumber(key, c.a);
}

bool IsAscii(const std::string& text) {
  for (unsigned char ch : text)
    if (ch >= 0x80) return false;
  return true;
}

// The texture gets the pixels cached under `key` (copied straight from the cache: start-up makes
// hundreds of these), or those `draw` makes, then cached.
template <class Draw>
void SetCachedPixels(Texture2D& texture, const std::string& key, Draw&& draw) {
  SpritePixelCache& cache = SpritePixelCache::Main();
  if (const auto hit = cache.Find(key, texture.width(), texture.height()); !hit.empty()) {
    texture.SetPixels(hit);
    return;
  }
  std::vector<std::uint32_t> pixels = draw();
  cache.Store(key, {texture.width(), texture.height(), pixels});
  texture.SetPixels(pixels);
}

std::vector<std::uint32_t> FramePixels(int size, int border, const Color& fill, const Color& edge) {

  // Start-up makes hundreds of these: each colour is converted once, not once a pixel.
  const std::uint32_t edge32 = ToRGBA8(edge);
  const std::uint32_t fill32 = ToRGBA8(fill);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const bool onEdge = x < border || y < border || x >= size - border || y >= size - border;
      pixels[static_cast<std::size_t>(y * size + x)] = onEdge ? edge32 : fill32;
    }
  return pixels;
}

std::vector<std::uint32_t> DiscPixels(int diameter, const Color& color) {
  const float r = static_cast<float>(diameter) * 0.5f;
  // Only the rim is partly covered: the inside and the outside are one colour each, converted once.
  Color outsideColor = color;
  outsideColor.a *= 0.0f;
  const std::uint32_t inside = ToRGBA8(color);
  const std::uint32_t outside = ToRGBA8(outsideColor);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(diameter) * static_cast<std::size_t>(diameter));
  for (int y = 0; y < diameter; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - r;
    // Pixels this far inside or outside the rim (a pixel and more of margin) need no square root.
    const float inner = r - 2.0f;
    const float outer = r + 2.0f;
    const float innerSq = inner > 0.0f ? inner * inner - dy * dy : -1.0f;
    const float outerSq = outer * outer - dy * dy;
    for (int x = 0; x < diameter; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - r;
      std::uint32_t& px = pixels[static_cast<std::size_t>(y * diameter + x)];
      if (dx * dx < innerSq) {
        px = inside;
        continue;
      }
      if (dx * dx > outerSq) {
        px = outside;
        continue;
      }
      const float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      if (coverage >= 1.0f) {
        px = inside;
      } else if (coverage <= 0.0f) {
        px = outside;
      } else {
        Color c = color;
        c.a *= coverage;
        px = ToRGBA8(c);
      }
    }
  }
  return pixels;
}

// `side` is the texture's side (the size, at least 2).
std::vector<std::uint32_t> GlyphPixels(const std::string& text, int size, int side, const Color& foreground,
                                       const Color& background) {
  auto texture = std::make_shared<Texture2D>(side, side);
  // A small clear background was once a 4 x 4 solid, which only a 4-pixel glyph could take whole:
  // either way the square starts clear.
  texture->SetPixels(background.a > 0.0f ? DiscPixels(side, background)
                                         : std::vector<std::uint32_t>(texture->pixels().size(), ToRGBA8(Colors::Clear)));
  const TextMask mask = TextRasterizer::Main().Render(Utf8::Decode(text), std::max(1, size / 2));
  const int ox = (texture->width() - mask.Width) / 2;
  const int oy = (texture->height() - mask.Height) / 2;
  for (int my = 0; my < mask.Height; ++my)
    for (int mx = 0; mx < mask.Width; ++mx) {
      const float a = static_cast<float>(mask.Alpha[static_cast<std::size_t>(my * mask.Width + mx)]) / 255.0f;
      if (a <= 0.0f) continue;
      const int x = ox + mx;
      const int y = texture->height() - 1 - (oy + my);  // mask rows run downwards
      if (x < 0 || y < 0 || x >= texture->width() || y >= texture->height()) continue;
      const Color under = texture->GetPixel(x, y);
      Color over = foreground * a + under * (1.0f - a);
      over.a = std::max(under.a, a * foreground.a);
      texture->SetPixel(x, y, over);
    }
  return texture->pixels();
}

}  // namespace

std::shared_ptr<Sprite> SpriteFactory::Solid(const Color& color, const std::string& name) {
  auto texture = std::make_shared<Texture2D>(4, 4, name);
  texture->Fill(color);
  return Sprite::Create(texture, name);
}

std::shared_ptr<Sprite> SpriteFactory::Frame(int size, int border, const Color& fill, const Color& edge, const std::string& name) {
  size = std::max(size, 3);
  border = std::clamp(border, 1, (size - 1) / 2);
  std::string key = "frame";
  AddNumber(key, size);
  AddNumber(key, border);
  AddColor(key, fill);
  AddColor(key, edge);
  auto texture = std::make_shared<Texture2D>(size, size, name);
  SetCachedPixels(*texture, key, [&] { return FramePixels(size, border, fill, edge); });
  const float b = static_cast<float>(border);
  return Sprite::Create(texture, name, {b, b, b, b});
}

std::shared_ptr<Sprite> SpriteFactory::Disc(int diameter, const Color& color, const std::string& name) {
  diameter = std::max(diameter, 2);
  std::string key = "disc";
  AddNumber(key, diameter);
  AddColor(key, color);
  auto texture = std::make_shared<Texture2D>(diameter, diameter, name);
  SetCachedPixels(*texture, key, [&] { return DiscPixels(diameter, color); });
  return Sprite::Create(texture, name);
}

std::shared_ptr<Sprite> SpriteFactory::Glyph(const std::string& text, int size, const Color& foreground, const Color& background,
                                             const std::string& name) {
  const int side = std::max(size, 2);
  auto texture = std::make_shared<Texture2D>(side, side, name);
  const auto draw = [&] { return GlyphPixels(text, size, side, foreground, background); };
  if (!IsAscii(text)) {
    // Other scripts draw with other faces than the one the cache's signature names.
    texture->SetPixels(draw());
    return Sprite::Create(texture, name);
  }
  std::string key = "glyph";
  AddNumber(key, size);
  AddColor(key, foreground);
  AddColor(key, background);
  key += "|" + text;
  SetCachedPixels(*texture, key, draw);
  return Sprite::Create(texture, name);
}

std::string SpriteFactory::CacheSignature() {
  // The face ASCII text is drawn with, and its file's size and time, so a changed font is noticed.
  const FontFace face = FontLibrary::Main().Find(Script::Latin);
  std::string signature = "sprites " + std::to_string(kGeneratorVersion) + " " + face.Path + "#" + std::to_string(face.FaceIndex);
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(face.Path, ec);
  if (!ec) signature += " " + std::to_string(bytes);
  const auto time = std::filesystem::last_write_time(face.Path, ec);
  if (!ec) signature += " " + std::to_string(time.time_since_epoch().count());
  return signature;
}

}  // namespace engine
