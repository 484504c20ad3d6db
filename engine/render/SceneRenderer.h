#pragma once
// Draws a frame with an SDL renderer in the UI's reference resolution: the world's stand-ins seen
// through the main camera (shapes, lines, particles), then every canvas in draw order (meshes of
// images and other graphics with their textures, texts, masks and canvas-group alpha).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/text/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Text;
class Texture2D;
class Transform;

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // The whole frame: clear, world, canvases.
  void DrawFrame();
  void Clear(const Color& color);
  void DrawWorld(const Camera* camera);
  void DrawCanvas(Canvas& canvas);

  SDL_Renderer* sdl() const { return renderer_; }
  // Drops every uploaded texture (they are made again on use).
  void ClearCaches();

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
  };
  SDL_Texture* Upload(const Texture2D& texture);
  void DrawGraphic(Graphic& g, float alpha);
  bool DrawAsCopy(SDL_Texture* texture, const std::vector<SDL_Vertex>& verts);
  void DrawText(Text& t, float alpha);
  void FillPolygon(const std::vector<glm::vec2>& screenPoints, const Color& color);
  glm::vec2 ToSdl(glm::vec2 screen) const;
  void ApplyClip(const Transform* t);

  SDL_Renderer* renderer_;
  std::map<const Texture2D*, CachedTexture> textures_;
  std::map<std::string, SDL_Texture*> textCache_;
};

}  // namespace engine
