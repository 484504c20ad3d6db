/*
 * Gives each vertex a position along the gradient from its place in the mesh's bounding box and
 * replaces its colour, alpha included, with the gradient's.
 */
#include "widgets/graphics/CUIGradient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void CUIGradient::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    const auto& vertices = vh.vertices();
    float xMin = vertices.front().position.x, xMax = xMin;
    float yMin = vertices.front().position.y, yMax = yMin;
    for (const engine::UIVertex& v : vertices) {
        xMin = std::min(xMin, v.position.x);
        xMax = std::max(xMax, v.position.x);
        yMin = std::min(yMin, v.position.y);
        yMax = std::max(yMax, v.position.y);
    }
    const float w = xMax - xMin;
    const float h = yMax - yMin;
    if (!(w > 0.0f) || !(h > 0.0f)) return;

    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    // It is 1 at angle 0. For a 200 by 100 mesh centred on its origin at 90 degrees it is 2: y 50
    // gives (2 * -50 + 100) / 200 = 0 and y -50 gives 1, so the gradient runs downwards.
    const float stretch = std::fabs(c) + (w / h) * s;
    engine::UIVertex vertex;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(vertex, i);
        const float t = (stretch * (c * vertex.position.x - s * vertex.position.y) - xMin) / w;
        vertex.color = engine::ToColor32(gradient.Evaluate(t));
        vh.SetUIVertex(vertex, i);
    }
}
