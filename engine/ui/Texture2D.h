#pragma once
// Pixels in memory, RGBA8 (0xRRGGBBAA), row 0 at the bottom as texture coordinates expect.
// Everything the game shows is generated at start-up (shapes, colours, glyphs), so textures are
// always readable.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/text/Color.h"

namespace engine {

class Texture2D {
 public:
  Texture2D(int width, int height, std::string name = "");
  static std::shared_ptr<Texture2D> White();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  bool isReadable() const { return true; }

  std::uint32_t GetPixel32(int x, int y) const;  // clamped to the edges
  void SetPixel32(int x, int y, std::uint32_t rgba);
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // Bilinear sample at texture coordinates (0..1 each, clamped).
  Color GetPixelBilinear(float u, float v) const;
  void Fill(const Color& color);
  // Replaces every pixel (row 0 at the bottom); ignored when the count does not match the size.
  void SetPixels(const std::vector<std::uint32_t>& rgba);
  void SetPixels(std::span<const std::uint32_t> rgba);
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  // Bumped on every change, so a renderer knows when to upload again.
  std::uint64_t version() const { return version_; }

 private:
  int width_;
  int height_;
  std::string name_;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
