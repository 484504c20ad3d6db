#pragma once
// Sprites made at start-up, since the game ships no art: flat colours, framed panels for nine-slicing,
// discs, and glyph icons (a short text drawn into a texture). Pixels come from SpritePixelCache when
// it holds them.
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace engine {

class SpriteFactory {
 public:
  static std::shared_ptr<Sprite> Solid(const Color& color, const std::string& name);
  // A square panel `size` pixels wide: an edge of `border` pixels in `edge`, the inside in `fill`;
  // the sprite's nine-slice border is the edge.
  static std::shared_ptr<Sprite> Frame(int size, int border, const Color& fill, const Color& edge, const std::string& name);
  // A filled circle on a transparent square.
  static std::shared_ptr<Sprite> Disc(int diameter, const Color& color, const std::string& name);
  // A disc (or transparent square when `background` is clear) with centred text in `foreground`.
  static std::shared_ptr<Sprite> Glyph(const std::string& text, int size, const Color& foreground, const Color& background,
                                       const std::string& name);

  // Names what the pixels depend on beyond the arguments (the generator, the font): the signature
  // of a SpritePixelCache file that may be loaded.
  static std::string CacheSignature();
};

}  // namespace engine
