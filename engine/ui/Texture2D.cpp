/*
 * Stores pixels row by row in one vector whose size is fixed at construction. Reads outside the
 * texture take the nearest edge pixel, while writes outside it are dropped. Each write that is
 * accepted raises the version; a refused one leaves it alone.
 */
#include "engine/ui/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Sides below 1 become 1, so the clamps in GetPixel32 have a valid range. pixels_ is declared
// after both sides and can use the corrected values.
Texture2D::Texture2D(int width, int height, std::string name)
    : width_(std::max(1, width)), height_(std::max(1, height)), name_(std::move(name)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0xFFFFFFFFu) {}

std::shared_ptr<Texture2D> Texture2D::White() {
  static std::shared_ptr<Texture2D> white = std::make_shared<Texture2D>(4, 4, "white");
  return white;
}

std::uint32_t Texture2D::GetPixel32(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel32(int x, int y, std::uint32_t rgba) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = rgba;
  ++version_;
}

Color Texture2D::GetPixel(int x, int y) const { return FromRGBA8(GetPixel32(x, y)); }
void Texture2D::SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, ToRGBA8(color)); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5: an even
  // mix of columns 1 and 2.
  const float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width_) - 0.5f;
  const float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height_) - 0.5f;
  // floor, not a plain cast: at u = 0 fx is -0.5, and truncating to 0 would make the weight
  // negative.
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const Color a = GetPixel(x0, y0), b = GetPixel(x0 + 1, y0), c = GetPixel(x0, y0 + 1), d = GetPixel(x0 + 1, y0 + 1);
  return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
}

void Texture2D::SetPixels(const std::vector<std::uint32_t>& rgba) { SetPixels(std::span<const std::uint32_t>(rgba)); }

void Texture2D::SetPixels(std::span<const std::uint32_t> rgba) {
  if (rgba.size() != pixels_.size()) return;
  std::copy(rgba.begin(), rgba.end(), pixels_.begin());
  ++version_;
}

void Texture2D::Fill(const Color& color) {
  std::fill(pixels_.begin(), pixels_.end(), ToRGBA8(color));
  ++version_;
}

}  // namespace engine
