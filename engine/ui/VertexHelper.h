#pragma once
// The mesh a UI graphic builds: vertices (position in the rectangle's local space, 8-bit colour,
// texture coordinates) and triangles. Mesh modifiers edit it after the graphic filled it.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
};

struct UIVertex {
  glm::vec3 position{0.0f};
  Color32 color;
  glm::vec2 uv0{0.0f};
};

class VertexHelper {
 public:
  void Clear();
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }
  void AddVert(const glm::vec3& position, Color32 color, const glm::vec2& uv0);
  void AddVert(const UIVertex& vertex);
  void AddTriangle(int a, int b, int c);
  // Four vertices (bottom-left, top-left, top-right, bottom-right) and the two triangles.
  void AddUIVertexQuad(const UIVertex quad[4]);
  void PopulateUIVertex(UIVertex& vertex, int index) const;
  void SetUIVertex(const UIVertex& vertex, int index);
  // Every triangle's three vertices in order, and back.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
