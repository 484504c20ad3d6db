#include "engine/ui/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/text/TextRasterizer.h"
#include "engine/text/Utf8.h"

namespace engine {

std::shared_ptr<Sprite> SpriteFactory::Solid(const Color& color, const std::string& name) {
  auto texture = std::make_shared<Texture2D>(4, 4, name);
  texture->Fill(color);
  return Sprite::Create(texture, name);
}

std::shared_ptr<Sprite> SpriteFactory::Frame(int size, int border, const Color& fill, const Color& edge, const std::string& name) {
  size = std::max(size, 3);
  border = std::clamp(border, 1, (size - 1) / 2);
  auto texture = std::make_shared<Texture2D>(size, size, name);
  // Start-up makes hundreds of these: each colour is converted once, not once a pixel.
  const std::uint32_t edge32 = ToRGBA8(edge);
  const std::uint32_t fill32 = ToRGBA8(fill);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const bool onEdge = x < border || y < border || x >= size - border || y >= size - border;
      pixels[static_cast<std::size_t>(y * size + x)] = onEdge ? edge32 : fill32;
    }
  texture->SetPixels(pixels);
  const float b = static_cast<float>(border);
  return Sprite::Create(texture, name, {b, b, b, b});
}

std::shared_ptr<Sprite> SpriteFactory::Disc(int diameter, const Color& color, const std::string& name) {
  diameter = std::max(diameter, 2);
  auto texture = std::make_shared<Texture2D>(diameter, diameter, name);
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
  texture->SetPixels(pixels);
  return Sprite::Create(texture, name);
}

std::shared_ptr<Sprite> SpriteFactory::Glyph(const std::string& text, int size, const Color& foreground, const Color& background,
                                             const std::string& name) {
  std::shared_ptr<Sprite> base = background.a > 0.0f ? Disc(size, background, name) : Solid(Colors::Clear, name);
  auto texture = std::make_shared<Texture2D>(std::max(size, 2), std::max(size, 2), name);
  const auto& src = *base->texture();
  if (src.width() == texture->width() && src.height() == texture->height()) {
    texture->SetPixels(src.pixels());
  } else {
    texture->SetPixels(std::vector<std::uint32_t>(texture->pixels().size(), ToRGBA8(Colors::Clear)));
  }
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
  return Sprite::Create(texture, name);
}

}  // namespace engine
