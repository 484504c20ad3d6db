/*
 * Draws a camera's view into a temporary SDL surface, then copies the pixels into the texture.
 */
#include "engine/render/CameraCapture.h"

#include <SDL.h>

#include <vector>

#include "engine/render/SceneRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UIConfig.h"

namespace engine {

bool CameraCapture::Render(const Camera& camera, Texture2D& target) {
  const int w = target.width();
  const int h = target.height();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!surface) return false;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return false;
  }
  {
    // Each axis scales on its own: a texture half the reference width gets 0.5 in x, whatever its
    // height.
    SDL_RenderSetScale(renderer, static_cast<float>(w) / static_cast<float>(UIConfig::ReferenceWidth),
                       static_cast<float>(h) / static_cast<float>(UIConfig::ReferenceHeight));
    SceneRenderer scene(renderer);
    scene.Clear(camera.backgroundColor());
    scene.DrawWorld(&camera);
    // Presenting flushes queued drawing, so the surface is complete before it is read.
    SDL_RenderPresent(renderer);
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  SDL_LockSurface(surface);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch in bytes, since a surface row may be padded beyond w pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    std::copy_n(row, w, pixels.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * w));  // texture rows start at the bottom
  }
  SDL_UnlockSurface(surface);
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  target.SetPixels(pixels);
  return true;
}

}  // namespace engine
