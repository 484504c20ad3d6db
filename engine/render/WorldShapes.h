#pragma once
// Stand-ins for things that are not scene objects (the entity world's enemies, bullets, drops):
// whoever owns them registers a source that lists their shapes each time a frame is drawn, and the
// renderer draws them with the scene's shapes. The render module knows nothing of where they come from.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/ShapeRenderer.h"
#include "engine/text/Color.h"

namespace engine {

struct WorldShape {
  ShapeKind kind = ShapeKind::Circle;
  glm::vec3 position{0.0f};
  float yawDegrees = 0.0f;  // about the up axis
  glm::vec2 size{1.0f, 1.0f};  // x and z extent in world units
  Color color = Colors::White;
  int sortingOrder = 0;
  int renderQueue = 2000;  // the geometry queue
};

class WorldShapes {
 public:
  using Source = std::function<void(std::vector<WorldShape>& out)>;
  // Returns an id for RemoveSource.
  static int AddSource(Source source);
  static void RemoveSource(int id);
  static void ClearSources();
  // Every source's shapes, in the order the sources were added.
  static void Collect(std::vector<WorldShape>& out);
};

}  // namespace engine
