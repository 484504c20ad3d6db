#pragma once
// A polyline through world points (electric lines, paths), drawn with a width and a colour.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int n) { positions_.resize(n > 0 ? static_cast<std::size_t>(n) : 0u); }
  void SetPosition(int i, const glm::vec3& p);
  glm::vec3 GetPosition(int i) const;
  void SetPositions(const std::vector<glm::vec3>& p) { positions_ = p; }
  const std::vector<glm::vec3>& positions() const { return positions_; }
  float width() const { return width_; }
  void SetWidth(float w) { width_ = w; }
  Color color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  // Points are world positions, or local to the transform when false.
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool v) { useWorldSpace_ = v; }

 private:
  std::vector<glm::vec3> positions_;
  float width_ = 0.1f;
  Color color_ = Colors::White;
  bool useWorldSpace_ = true;
};

}  // namespace engine
