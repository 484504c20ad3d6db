/*
 * Builds the mesh of a sprite image. OnPopulateMesh takes the pixel-adjusted rectangle, narrows it
 * if the aspect must be kept, and hands it to the simple, sliced or filled builder according to
 * the type. The builders write positions in local space and texture coordinates from the sprite,
 * or over the full 0..1 range without one. Setters skip unchanged values, so setting the same
 * sprite or fill again costs no rebuild.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// uv holds left, bottom, right, top, in the same order as the position arguments.
void Quad(VertexHelper& vh, float l, float b, float r, float t, glm::vec4 uv, Color32 c) {
  UIVertex q[4];
  q[0] = {{l, b, 0}, c, {uv.x, uv.y}};
  q[1] = {{l, t, 0}, c, {uv.x, uv.w}};
  q[2] = {{r, t, 0}, c, {uv.z, uv.w}};
  q[3] = {{r, b, 0}, c, {uv.z, uv.y}};
  vh.AddUIVertexQuad(q);
}

glm::vec4 UVOf(const Sprite* s) { return s ? s->outerUV() : glm::vec4(0, 0, 1, 1); }

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == overrideSprite_) return;
  overrideSprite_ = std::move(sprite);
  SetAllDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so setting 1.2 on a full bar changes nothing.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

// Sprite pixels per canvas unit, which is what borders and native size are divided by. A sprite at
// 100 with multiplier 2 on a canvas with reference 100 gives 2, so a 20 pixel border is drawn 10
// units wide.
float Image::pixelsPerUnit() const {
  const auto s = overrideSprite();
  const float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
  const Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  return spritePpu * ppuMultiplier_ / reference;
}

std::shared_ptr<Texture2D> Image::mainTexture() const {
  const auto s = overrideSprite();
  return s && s->texture() ? s->texture() : Texture2D::White();
}

void Image::SetNativeSize() {
  const auto s = overrideSprite();
  if (!s) return;
  const float ppu = pixelsPerUnit();
  if (auto* rt = rectTransform()) rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const auto s = overrideSprite();
  Rect r = GetPixelAdjustedRect();
  // Shrinks one side and centres the result. A 200x100 sprite has aspect 2; in a 300x100 rectangle
  // the ratio 3 is larger, so the width becomes 200 and x moves by 50. The height checks avoid
  // dividing by zero.
  if (preserveAspect_ && s && s->rect().height > 0 && r.height > 0) {
    const float spriteAspect = s->rect().width / s->rect().height;
    if (r.width / r.height > spriteAspect) {
      const float w = r.height * spriteAspect;
      r.x += (r.width - w) * 0.5f;
      r.width = w;
    } else {
      const float h = r.width / spriteAspect;
      r.y += (r.height - h) * 0.5f;
      r.height = h;
    }
  }
  switch (type_) {
    case Type::Sliced:
    case Type::Tiled:
      if (s && s->HasBorder()) {
        SlicedMesh(vh, r, *s);
        return;
      }
      SimpleMesh(vh, r, s.get());
      return;
    case Type::Filled: FilledMesh(vh, r, s.get()); return;
    case Type::Simple: SimpleMesh(vh, r, s.get()); return;
  }
}

void Image::SimpleMesh(VertexHelper& vh, const Rect& r, const Sprite* s) {
  Quad(vh, r.x, r.y, r.xMax(), r.yMax(), UVOf(s), ToColor32(color()));
}

void Image::SlicedMesh(VertexHelper& vh, const Rect& r, const Sprite& s) {
  const float ppu = pixelsPerUnit();
  glm::vec4 border = s.border() / ppu;  // left, bottom, right, top
  // Borders shrink together when the rectangle is smaller than they are.
  if (const float sum = border.x + border.z; sum > r.width && sum > 0) {
    // Borders of 30 and 10 in a width of 20 are scaled by 20 / 40 to 15 and 5, so they meet
    // without crossing.
    border.x *= r.width / sum;
    border.z *= r.width / sum;
  }
  if (const float sum = border.y + border.w; sum > r.height && sum > 0) {
    border.y *= r.height / sum;
    border.w *= r.height / sum;
  }
  const glm::vec4 outer = s.outerUV();
  const glm::vec4 inner = s.innerUV();
  // Four cuts per axis make a 3x3 grid. Positions and texture cuts share an index, so corners keep
  // their size while edges and centre stretch.
  const float xs[4] = {r.x, r.x + border.x, r.xMax() - border.z, r.xMax()};
  const float ys[4] = {r.y, r.y + border.y, r.yMax() - border.w, r.yMax()};
  const float us[4] = {outer.x, inner.x, inner.z, outer.z};
  const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
  const Color32 c = ToColor32(color());
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (i == 1 && j == 1 && !fillCenter_) continue;
      // Drops empty cells, such as the column of a side without a border.
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      Quad(vh, xs[i], ys[j], xs[i + 1], ys[j + 1], {us[i], vs[j], us[i + 1], vs[j + 1]}, c);
    }
  }
}

void Image::FilledMesh(VertexHelper& vh, const Rect& r, const Sprite* s) {
  // Leaves the mesh empty, which OnPopulateMesh has already cleared.
  if (fillAmount_ < 0.001f) return;
  const glm::vec4 uv = UVOf(s);
  const Color32 c = ToColor32(color());
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    float l = r.x, b = r.y, rr = r.xMax(), t = r.yMax();
    glm::vec4 u = uv;
    if (fillMethod_ == FillMethod::Horizontal) {
      // Geometry and texture are cut by the same fraction, so the bar uncovers the picture instead
      // of squeezing it. At 0.25 of a width of 200, the quad is 50 wide and spans a quarter of the
      // texture range. Origin 1 keeps the right edge fixed, any other value the left.
      const float w = r.width * fillAmount_;
      const float du = (uv.z - uv.x) * fillAmount_;
      if (fillOrigin_ == 1) l = rr - w, u.x = uv.z - du;
      else rr = l + w, u.z = uv.x + du;
    } else {
      const float h = r.height * fillAmount_;
      const float dv = (uv.w - uv.y) * fillAmount_;
      if (fillOrigin_ == 1) b = t - h, u.y = uv.w - dv;
      else t = b + h, u.w = uv.y + dv;
    }
    Quad(vh, l, b, rr, t, u, c);
    return;
  }
  // Radial fills: a fan from the centre (Radial360) or an edge/corner, in small steps.
  const float span = fillMethod_ == FillMethod::Radial360 ? 360.0f : (fillMethod_ == FillMethod::Radial180 ? 180.0f : 90.0f);
  glm::vec2 centre = r.center();
  float startAngle = 0.0f;  // degrees, 0 = +x, counter-clockwise
  if (fillMethod_ == FillMethod::Radial360) {
    static constexpr float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    // Out-of-range origins are clamped to stay inside the table.
    startAngle = starts[std::clamp(fillOrigin_, 0, 3)];
  } else if (fillMethod_ == FillMethod::Radial180) {
    static constexpr glm::vec2 pivots[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
    static constexpr float starts[4] = {180.0f, 90.0f, 0.0f, 270.0f};
    const int o = std::clamp(fillOrigin_, 0, 3);
    centre = {r.x + r.width * pivots[o].x, r.y + r.height * pivots[o].y};
    startAngle = starts[o];
  } else {
    static constexpr glm::vec2 pivots[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static constexpr float starts[4] = {90.0f, 0.0f, 270.0f, 180.0f};
    const int o = std::clamp(fillOrigin_, 0, 3);
    centre = {r.x + r.width * pivots[o].x, r.y + r.height * pivots[o].y};
    startAngle = starts[o];
  }
  // Angles grow counter-clockwise, so a clockwise fill has a negative sweep.
  const float sweep = span * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
  if (fillMethod_ != FillMethod::Radial360 && fillClockwise_) startAngle += span;
  // Fine steps keep the chords across the corners within a fraction of a pixel.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / 2.0f)));
  // Longer than any distance inside the rectangle, so it serves as a starting limit that the edge
  // cuts below reduce.
  const float reach = std::hypot(r.width, r.height) * 2.0f;
  auto pointAt = [&](float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const glm::vec2 d(std::cos(a), std::sin(a));
    // The ray from the centre, cut at the rectangle's edge.
    float tMax = reach;
    // Each test handles the one edge the ray can meet in that direction, and the smallest distance
    // wins. The 1e-6 margin avoids dividing by nearly zero when the ray runs parallel to an edge.
    if (d.x > 1e-6f) tMax = std::min(tMax, (r.xMax() - centre.x) / d.x);
    if (d.x < -1e-6f) tMax = std::min(tMax, (r.x - centre.x) / d.x);
    if (d.y > 1e-6f) tMax = std::min(tMax, (r.yMax() - centre.y) / d.y);
    if (d.y < -1e-6f) tMax = std::min(tMax, (r.y - centre.y) / d.y);
    return centre + d * std::max(tMax, 0.0f);
  };
  // Texture coordinates follow from the position within the rectangle, so the picture stays in
  // place while the fill angle changes. A zero side gives 0 instead of a division by zero.
  auto vertex = [&](glm::vec2 p) {
    const float fu = r.width > 0 ? (p.x - r.x) / r.width : 0.0f;
    const float fv = r.height > 0 ? (p.y - r.y) / r.height : 0.0f;
    return UIVertex{{p.x, p.y, 0}, c, {uv.x + (uv.z - uv.x) * fu, uv.y + (uv.w - uv.y) * fv}};
  };
  // Indices are relative to this vertex, so the fan doesn't depend on the mesh being empty.
  const int centreIndex = vh.currentVertCount();
  vh.AddVert(vertex(centre));
  // Runs to steps inclusive, because a fan of n triangles needs n + 1 rim points.
  for (int i = 0; i <= steps; ++i) vh.AddVert(vertex(pointAt(startAngle + sweep * static_cast<float>(i) / static_cast<float>(steps))));
  for (int i = 0; i < steps; ++i) vh.AddTriangle(centreIndex, centreIndex + 1 + i, centreIndex + 2 + i);
}

}  // namespace engine
