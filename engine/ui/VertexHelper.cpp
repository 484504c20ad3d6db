/*
 * Keeps a mesh as a vertex list and a list of indices into it, three per triangle; indices are
 * stored unchecked and tested only when triangles are expanded into a flat stream.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::AddVert(const glm::vec3& position, Color32 color, const glm::vec2& uv0) {
  vertices_.push_back({position, color, uv0});
}

void VertexHelper::AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }

void VertexHelper::AddTriangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
  // Read before the vertices go in: with 8 already present, the triangles are 8, 9, 10 and 10, 11,
  // 8.
  const int n = currentVertCount();
  for (int i = 0; i < 4; ++i) AddVert(quad[i]);
  AddTriangle(n, n + 1, n + 2);
  AddTriangle(n + 2, n + 3, n);
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
  // An index out of range leaves the caller's vertex as it was.
  if (index >= 0 && index < currentVertCount()) vertex = vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
  if (index >= 0 && index < currentVertCount()) vertices_[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  // A triangle naming a vertex that is not there (a modifier's mistake) is left out.
  const int count = currentVertCount();
  for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
    const int a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    for (int i : {a, b, c}) stream.push_back(vertices_[static_cast<std::size_t>(i)]);
  }
}

// Appends, so replacing the mesh with its edited stream needs Clear first, or the old triangles
// stay. Shared corners stay split: a quad's 4 vertices return as 6.
void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  // One or two leftover vertices are dropped.
  for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
    const int n = currentVertCount();
    AddVert(stream[i]);
    AddVert(stream[i + 1]);
    AddVert(stream[i + 2]);
    AddTriangle(n, n + 1, n + 2);
  }
}

}  // namespace engine
