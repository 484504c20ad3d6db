#pragma once
// The top-down look of a world object: a flat shape on the ground plane around the object's
// position, sized in world units and scaled by the transform, in the colour of its first material
// slot (or its own colour when it has no material).
#include <glm/vec2.hpp>

#include "engine/render/Renderer.h"

namespace engine {

enum class ShapeKind { Circle, Box, Ring, Triangle };

class ShapeRenderer : public Renderer {
 public:
  ShapeKind shape() const { return shape_; }
  void SetShape(ShapeKind s) { shape_ = s; }
  glm::vec2 size() const { return size_; }  // x and z extent before scaling
  void SetSize(glm::vec2 s) { size_ = s; }
  Color color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  // The colour drawn now (material or own colour, with the property block's override).
  Color DrawColor() const;

 private:
  ShapeKind shape_ = ShapeKind::Circle;
  glm::vec2 size_{1.0f, 1.0f};
  Color color_ = Colors::White;
};

}  // namespace engine
