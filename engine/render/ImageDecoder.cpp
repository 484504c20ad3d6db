/*
 * Decodes in memory through SDL_image, converts to one pixel layout and copies the rows upside
 * down into a new texture. A failure at an SDL step returns null, with the surfaces made so far
 * already freed.
 */
#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace engine {

std::shared_ptr<Texture2D> ImageDecoder::Decode(std::string_view bytes) {
  // SDL takes the length as an int, so a larger size could not be passed on.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  // The 1 makes SDL_image close the stream, on failure too, so no path here closes it.
  SDL_Surface* loaded = IMG_Load_RW(stream, 1);
  if (!loaded) return nullptr;
  // RGBA8888 is one 32-bit 0xRRGGBBAA value per pixel, the texture's own layout.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Image rows run top down; texture rows start at the bottom.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * rgba->pitch);
    // With h = 3, image row 0 lands in texture row 2.
    std::copy(row, row + rgba->w, pixels.begin() + static_cast<std::ptrdiff_t>(rgba->h - 1 - y) * rgba->w);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  texture->SetPixels(pixels);
  return texture;
}

}  // namespace engine
