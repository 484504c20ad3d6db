/*
 * Draws a whole frame through an SDL renderer: the background, then the main camera's shapes,
 * lines and particles, then the root canvases over them. No depth test is used, so later drawing
 * covers earlier drawing and the order of calls decides what is seen. World geometry is projected
 * to screen points and filled as polygons, while UI meshes and text runs mostly go out as
 * textures. Screen points have y pointing up until ToSdl flips them. Textures made for images and
 * for text are kept in two caches, which this object owns and frees.
 */
#include "engine/render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldShapes.h"
#include "engine/text/TextRasterizer.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIConfig.h"

namespace engine {
namespace {

// ToRGBA8 puts red in the top byte, and the casts keep the low eight bits of each shift:
// 0x11223344 gives 0x11, 0x22, 0x33 and 0x44.
SDL_Color ToSdlColor(const Color& c) {
  const std::uint32_t v = ToRGBA8(c);
  return {static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v)};
}

// The limit is tested with "greater than" before a new key goes in, so the cache reaches 513
// entries and the next unknown run empties it whole.
constexpr std::size_t kTextCacheLimit = 512;

}  // namespace

// This blend mode covers the untextured polygons; textures carry their own, set when they are
// created. The renderer is borrowed and is not destroyed here.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Must run while the SDL renderer still exists, because destroying that renderer frees its
// textures as well.
SceneRenderer::~SceneRenderer() { ClearCaches(); }

// Entries can hold null after a failed creation, hence the checks. Drawing can go on afterwards,
// since both caches refill on demand.
void SceneRenderer::ClearCaches() {
  for (auto& [k, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  textures_.clear();
  for (auto& [k, t] : textCache_)
    if (t) SDL_DestroyTexture(t);
  textCache_.clear();
}

// Flips y about the reference height: a point at y = 0, the bottom of the screen, gets the largest
// SDL y, and one at the reference height gets 0.
glm::vec2 SceneRenderer::ToSdl(glm::vec2 s) const { return {s.x, static_cast<float>(UIConfig::ReferenceHeight) - s.y}; }

// Returns the SDL copy of a texture, sending the pixels again only when the version has changed
// since the last upload. The cache keeps ownership of the result; null means that creation failed,
// and the next call tries again.
SDL_Texture* SceneRenderer::Upload(const Texture2D& texture) {
  CachedTexture& cached = textures_[&texture];
  if (cached.texture && cached.version == texture.version()) return cached.texture;
  if (!cached.texture) {
    cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height());
    if (!cached.texture) return nullptr;
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
  }
  // Our rows start at the bottom, SDL's at the top.
  std::vector<std::uint32_t> flipped(texture.pixels().size());
  const std::size_t w = static_cast<std::size_t>(texture.width());
  const std::size_t h = static_cast<std::size_t>(texture.height());
  for (std::size_t y = 0; y < h; ++y)
    std::copy_n(texture.pixels().begin() + static_cast<std::ptrdiff_t>(y * w), w, flipped.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * w));
  // The pitch is in bytes, four for each pixel.
  SDL_UpdateTexture(cached.texture, nullptr, flipped.data(), static_cast<int>(w * 4));
  cached.version = texture.version();
  return cached.texture;
}

// The colour's alpha is ignored: the background is filled opaque.
void SceneRenderer::Clear(const Color& color) {
  const SDL_Color bg = ToSdlColor(color);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
}

// Without a main camera the background is black and the world is skipped, but the canvases are
// still drawn.
void SceneRenderer::DrawFrame() {
  const Camera* camera = Camera::main();
  Clear(camera ? camera->backgroundColor() : Colors::Black);
  if (camera) DrawWorld(camera);
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) DrawCanvas(*canvas);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Fills screen points as a triangle fan around the first one, so the outline has to be convex;
// hollow or notched figures are put together from several calls. Four points give the triangles
// (0, 1, 2) and (0, 2, 3), and fewer than three draw nothing.
void SceneRenderer::FillPolygon(const std::vector<glm::vec2>& pts, const Color& color) {
  if (pts.size() < 3) return;
  const SDL_Color c = ToSdlColor(color);
  std::vector<SDL_Vertex> verts;
  verts.reserve(pts.size());
  for (glm::vec2 p : pts) {
    const glm::vec2 s = ToSdl(p);
    verts.push_back({{s.x, s.y}, c, {0, 0}});
  }
  std::vector<int> idx;
  for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
    idx.push_back(0);
    idx.push_back(static_cast<int>(i));
    idx.push_back(static_cast<int>(i + 1));
  }
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

// Draws shapes, then lines, then particles, so a line covers a shape whatever the shape's sorting
// order. The figures lie flat in the ground plane, x across and z in depth, and are turned about
// the y axis only.
void SceneRenderer::DrawWorld(const Camera* camera) {
  auto project = [&](const glm::vec3& w) {
    const glm::vec3 s = camera->WorldToScreenPoint(w);
    return glm::vec2(s.x, s.y);
  };
  auto inFront = [&](const glm::vec3& w) { return camera->WorldToScreenPoint(w).z > camera->nearClipPlane(); };
  // Ground shapes of scene objects and of the registered sources, lower sorting order first, then
  // lower render queue, then scene order, then source order.
  std::vector<WorldShape> shapes;
  for (ShapeRenderer* s : Scene::FindObjectsOfType<ShapeRenderer>(false)) {
    if (!s->isActiveAndEnabled()) continue;
    const Transform* t = s->transform();
    const glm::vec3 scale = t->lossyScale();
    // A shape's size is given in the ground plane, so its second component is a depth and takes
    // the z scale.
    shapes.push_back({s->shape(), t->position(), t->eulerAngles().y, {s->size().x * scale.x, s->size().y * scale.z},
                      s->DrawColor(), s->sortingOrder(), s->RenderQueue()});
  }
  WorldShapes::Collect(shapes);
  // Has to be a stable sort: shapes with equal order and queue keep the sequence in which they
  // were gathered. Order 0 with queue 3000 still comes before order 1 with queue 2000.
  std::stable_sort(shapes.begin(), shapes.end(), [](const WorldShape& a, const WorldShape& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.renderQueue < b.renderQueue;
  });
  for (const WorldShape& s : shapes) {
    // The centre decides for the whole shape.
    if (!inFront(s.position)) continue;
    const float hx = s.size.x * 0.5f;
    const float hz = s.size.y * 0.5f;
    const glm::quat rot = glm::angleAxis(glm::radians(s.yawDegrees), glm::vec3(0, 1, 0));
    std::vector<glm::vec2> pts;
    auto corner = [&](float x, float z) { return project(s.position + rot * glm::vec3(x, 0.0f, z)); };
    switch (s.kind) {
      case ShapeKind::Box:
        pts = {corner(-hx, -hz), corner(-hx, hz), corner(hx, hz), corner(hx, -hz)};
        break;
      case ShapeKind::Triangle:
        // The tip points along +z, the forward direction at yaw 0.
        pts = {corner(0, hz), corner(hx, -hz), corner(-hx, -hz)};
        break;
      case ShapeKind::Circle:
      case ShapeKind::Ring:
        // 24 corners, 15 degrees apart. The half sizes are applied per axis, so unequal ones give
        // an ellipse.
        for (int i = 0; i < 24; ++i) {
          const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 24.0f;
          pts.push_back(corner(std::cos(a) * hx, std::sin(a) * hz));
        }
        break;
    }
    Color color = s.color;
    // A ring is filled like a circle but fainter, so that what lies under it shows through: alpha
    // 0.8 becomes 0.28.
    if (s.kind == ShapeKind::Ring) color.a *= 0.35f;
    FillPolygon(pts, color);
  }
  for (LineRenderer* line : Scene::FindObjectsOfType<LineRenderer>(false)) {
    if (!line->isActiveAndEnabled() || line->positionCount() < 2) continue;
    // Each segment is a quad of its own, with no joint between neighbours, and one with an end
    // behind the near plane is left out without affecting the rest.
    for (int i = 0; i + 1 < line->positionCount(); ++i) {
      glm::vec3 a = line->GetPosition(i), b = line->GetPosition(i + 1);
      if (!line->useWorldSpace()) a = line->transform()->TransformPoint(a), b = line->transform()->TransformPoint(b);
      if (!inFront(a) || !inFront(b)) continue;
      // The cross product with the up axis gives a horizontal direction at right angles to the
      // segment: for (2, 0, 0) it is (0, 0, 2), which at width 0.1 is scaled to (0, 0, 0.05) on
      // either side.
      glm::vec3 side = glm::cross(b - a, glm::vec3(0, 1, 0));
      const float len = glm::length(side);
      // A vertical segment has a cross product of zero length; dividing by it would give NaN, so
      // the x axis serves as its side.
      side = len > 1e-6f ? side / len * (line->width() * 0.5f) : glm::vec3(line->width() * 0.5f, 0, 0);
      FillPolygon({project(a - side), project(a + side), project(b + side), project(b - side)}, line->color());
    }
  }
  for (ParticleSystem* p : Scene::FindObjectsOfType<ParticleSystem>(false)) {
    // A disabled system counts as having no particles, the same negative value that
    // ParticleProgress gives when none show.
    const float progress = p->isActiveAndEnabled() ? p->ParticleProgress() : -1.0f;
    if (progress < 0.0f) continue;
    const glm::vec3 centre = p->transform()->position();
    if (!inFront(centre)) continue;
    // The radius goes from 30 % to 100 % of half the start size: size 2 at progress 0.5 gives
    // 0.65, with the alpha halved.
    const float r = p->startSize() * (0.3f + 0.7f * progress) * 0.5f * p->transform()->lossyScale().x;
    Color c = p->startColor();
    c.a *= 1.0f - progress;
    const glm::quat yaw = glm::angleAxis(glm::radians(p->transform()->eulerAngles().y), glm::vec3(0, 1, 0));
    auto at = [&](float x, float z) { return project(centre + yaw * glm::vec3(x, 0.0f, z)); };
    auto disc = [&](glm::vec3 middle, float radius, int segments) {
      std::vector<glm::vec2> pts;
      for (int i = 0; i < segments; ++i) {
        const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
        pts.push_back(project(middle + glm::vec3(std::cos(a) * radius, 0.0f, std::sin(a) * radius)));
      }
      FillPolygon(pts, c);
    };
    switch (p->shape()) {
      case ParticleShape::Disc:
        disc(centre, r, 16);
        break;
      case ParticleShape::Ring:
        // The hole rules out a single fan, so the band between 70 % and 100 % of the radius is
        // made of 24 convex quads.
        for (int i = 0; i < 24; ++i) {
          const float a0 = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 24.0f;
          const float a1 = static_cast<float>(i + 1) * 2.0f * std::numbers::pi_v<float> / 24.0f;
          const float inner = r * 0.7f;
          FillPolygon({at(std::cos(a0) * inner, std::sin(a0) * inner), at(std::cos(a0) * r, std::sin(a0) * r),
                       at(std::cos(a1) * r, std::sin(a1) * r), at(std::cos(a1) * inner, std::sin(a1) * inner)},
                      c);
        }
        break;
      case ParticleShape::Sparks:
        for (int i = 0; i < 8; ++i) {
          const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 8.0f;
          // The small discs sit on the growing radius, so the sparks seem to fly outward as the
          // effect ages.
          disc(centre + yaw * glm::vec3(std::cos(a) * r, 0.0f, std::sin(a) * r), r * 0.18f, 8);
        }
        break;
      case ParticleShape::Square:
        FillPolygon({at(-r, -r), at(-r, r), at(r, r), at(r, -r)}, c);
        break;
      case ParticleShape::Diamond:
        FillPolygon({at(0, r), at(r * 0.7f, 0), at(0, -r), at(-r * 0.7f, 0)}, c);
        break;
      case ParticleShape::Cross: {
        // One full upright bar and two side arms that stop at its edges. Two crossing bars would
        // blend twice in the middle and show a darker or brighter square there.
        const float w = r * 0.35f;
        FillPolygon({at(-w, -r), at(-w, r), at(w, r), at(w, -r)}, c);
        FillPolygon({at(-r, -w), at(-r, w), at(-w, w), at(-w, -w)}, c);
        FillPolygon({at(w, -w), at(w, w), at(r, w), at(r, -w)}, c);
        break;
      }
    }
  }
}

// Sets the clip to the intersection of the enabled masks on this transform and its ancestors, or
// removes it when there are none. It replaces the previous clip entirely, so it has to run before
// each graphic.
void SceneRenderer::ApplyClip(const Transform* t) {
  bool clipped = false;
  float l = 0, b = 0, r = 0, top = 0;
  for (; t; t = t->parent()) {
    const auto* mask = t->GetComponent<RectMask2D>();
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    if (!mask || !mask->enabled() || !rt) continue;
    glm::vec3 corners[4];
    rt->GetWorldCorners(corners);
    // Two opposite corners are enough for the extent, and min and max keep it valid when a
    // negative scale swaps them.
    const float ml = std::min(corners[0].x, corners[2].x), mr = std::max(corners[0].x, corners[2].x);
    const float mb = std::min(corners[0].y, corners[2].y), mt = std::max(corners[0].y, corners[2].y);
    if (!clipped) {
      l = ml, r = mr, b = mb, top = mt;
      clipped = true;
    } else {
      // Masks spanning x 0 to 100 and 50 to 150 leave 50 to 100. Disjoint masks leave r below l,
      // which the max with 0 below turns into an empty width.
      l = std::max(l, ml), r = std::min(r, mr), b = std::max(b, mb), top = std::min(top, mt);
    }
  }
  if (!clipped) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect rect{static_cast<int>(std::floor(l)), static_cast<int>(std::floor(static_cast<float>(UIConfig::ReferenceHeight) - top)),
                std::max(0, static_cast<int>(std::ceil(r - l))), std::max(0, static_cast<int>(std::ceil(top - b)))};
  // An empty intersection becomes one pixel outside the screen, which hides the graphic.
  if (rect.w == 0 || rect.h == 0) rect = {-10, -10, 1, 1};  // nothing visible
  SDL_RenderSetClipRect(renderer_, &rect);
}

// Fits the canvas first, because the positions used below depend on it. Graphics are drawn in the
// order the child search returns them, later ones on top, and the clip is removed at the end so
// that it does not leak into the next canvas.
void SceneRenderer::DrawCanvas(Canvas& canvas) {
  canvas.FitToScreen();
  for (Graphic* g : canvas.GetComponentsInChildren<Graphic>(false)) {
    if (!g->isActiveAndEnabled()) continue;
    // Group alpha is worked out per graphic and handed down, leaving the graphic's own colours
    // unchanged.
    const float alpha = CanvasGroup::EffectiveAlpha(g->transform());
    if (alpha <= 0.0f) continue;
    ApplyClip(g->transform());
    if (auto* text = dynamic_cast<Text*>(g))
      DrawText(*text, alpha);
    else
      DrawGraphic(*g, alpha);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Moves the mesh to screen space and draws it with the vertex colours, multiplied by the texture
// if there is one. Without a texture, or when its upload fails, the triangles are filled with the
// vertex colours alone.
void SceneRenderer::DrawGraphic(Graphic& g, float alpha) {
  const VertexHelper& mesh = g.GetMesh();
  if (mesh.currentIndexCount() == 0) return;
  const auto texture = g.mainTexture();
  SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
  const Transform* t = g.transform();
  std::vector<SDL_Vertex> verts;
  verts.reserve(mesh.vertices().size());
  for (const UIVertex& v : mesh.vertices()) {
    const glm::vec3 world = t->TransformPoint(v.position);
    const glm::vec2 s = ToSdl({world.x, world.y});
    // Rounded to the nearest step: 255 at alpha 0.5 gives 128.
    const Uint8 a = static_cast<Uint8>(std::lround(static_cast<float>(v.color.a) * alpha));
    // Upload puts the top row first, so v has to be turned over to match.
    verts.push_back({{s.x, s.y}, {v.color.r, v.color.g, v.color.b, a}, {v.uv0.x, 1.0f - v.uv0.y}});
  }
  // True means the quad has been dealt with; false leaves it to the triangles below.
  if (sdlTexture && DrawAsCopy(sdlTexture, verts)) return;
  SDL_RenderGeometry(renderer_, sdlTexture, verts.data(), static_cast<int>(verts.size()), mesh.indices().data(),
                     static_cast<int>(mesh.indices().size()));
}

// SDL's software triangle fill leaves out the last rows and columns of a stretched texture (a large
// disc loses a flat slice on its right and bottom), so a plain upright quad of one colour, most of the
// UI, is drawn as a scaled copy instead.
bool SceneRenderer::DrawAsCopy(SDL_Texture* texture, const std::vector<SDL_Vertex>& verts) {
  // The first loop gathers the bounds of positions and texture coordinates and turns away mixed
  // colours, since a copy has just one tint.
  if (verts.size() != 4) return false;
  float x0 = verts[0].position.x, x1 = x0, y0 = verts[0].position.y, y1 = y0;
  float u0 = verts[0].tex_coord.x, u1 = u0, v0 = verts[0].tex_coord.y, v1 = v0;
  for (const SDL_Vertex& v : verts) {
    const SDL_Color c = v.color, c0 = verts[0].color;
    if (c.r != c0.r || c.g != c0.g || c.b != c0.b || c.a != c0.a) return false;
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    u0 = std::min(u0, v.tex_coord.x), u1 = std::max(u1, v.tex_coord.x);
    v0 = std::min(v0, v.tex_coord.y), v1 = std::max(v1, v.tex_coord.y);
  }
  // Each corner must sit on the box's corners with the texture the right way round.
  for (const SDL_Vertex& v : verts) {
    // Exact comparison works here because the bounds are copies of these same values. A quad
    // turned by 45 degrees fails, as its topmost corner is on neither side, and so does a mirrored
    // texture.
    const bool left = v.position.x == x0, right = v.position.x == x1;
    const bool top = v.position.y == y0, bottom = v.position.y == y1;
    if ((!left && !right) || (!top && !bottom)) return false;
    if (v.tex_coord.x != (left ? u0 : u1) || v.tex_coord.y != (top ? v0 : v1)) return false;
  }
  // A quad without area has nothing to show, so it counts as drawn.
  if (x1 <= x0 || y1 <= y0) return true;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Texture coordinates become whole texels: u from 0.25 to 0.75 on a texture 64 wide gives x 16
  // and width 32.
  const SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))), static_cast<int>(std::lround(v0 * static_cast<float>(th))),
                     static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw))),
                     static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th)))};
  // A region under half a texel rounds to nothing, so it goes back to the triangles.
  if (src.w <= 0 || src.h <= 0) return false;
  const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  const SDL_Color c = verts[0].color;
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_RenderCopyF(renderer_, texture, &src, &dst);
  // The texture stays in the cache, so the tint is taken off again before anyone else draws with
  // it.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

// Places the laid-out lines by the text's alignment and draws each run as a tinted texture,
// creating it on first use. Positions are worked out in the rect's local units, y up, and go
// through the transform only when a run is drawn.
void SceneRenderer::DrawText(Text& text, float alpha) {
  if (text.text().empty()) return;
  const RectTransform* rt = text.rectTransform();
  if (!rt) return;
  const auto& lines = text.Layout();
  const int lineHeight = text.LineHeight();
  const int fontSize = text.drawnFontSize();
  const Rect r = rt->rect();
  const int total = lineHeight * static_cast<int>(lines.size());
  const int anchor = static_cast<int>(text.drawnAlignment());
  // The alignment counts row by row, three to a row: 5 is column 2, row 1, so right and middle.
  const int column = anchor % 3;  // 0 left, 1 centre, 2 right
  const int row = anchor / 3;     // 0 upper, 1 middle, 2 lower
  // Top edge of the first line. Two lines of 20 in the middle row start 20 above the centre; in
  // the lower row they start 40 above the bottom edge, so the last one ends on it.
  float top = row == 0 ? r.yMax() : (row == 1 ? r.center().y + static_cast<float>(total) * 0.5f : r.y + static_cast<float>(total));
  const float scale = rt->lossyScale().x;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    // Reversed stacking only changes which line is taken; positions still run from the top down.
    const Text::Line& line = lines[text.stacksReversed() ? lines.size() - 1 - li : li];
    float x = column == 0 ? r.x : (column == 1 ? r.center().x - static_cast<float>(line.width) * 0.5f : r.xMax() - static_cast<float>(line.width));
    for (const RichRun& run : line.runs) {
      if (run.Text.empty()) continue;
      // Glyphs are kept white and tinted when drawn, so colour tweens reuse one texture.
      const std::uint32_t rgba = ToRGBA8(run.TextColor);
      // The key holds all that Render is given, text, size and script, with a separator so the
      // fields cannot run together. Colour stays out because it is applied as a tint.
      std::string key = Utf8::Encode(run.Text) + '\x1F' + std::to_string(fontSize) + '\x1F' +
                        std::to_string(static_cast<int>(text.font()->hanScript()));
      // Emptied before the reference below is taken, as clearing the map later would leave that
      // reference dangling.
      if (textCache_.size() > kTextCacheLimit && !textCache_.count(key)) {
        for (auto& [k, tex] : textCache_)
          if (tex) SDL_DestroyTexture(tex);
        textCache_.clear();
      }
      SDL_Texture*& cached = textCache_[key];
      int w = 0, h = 0;
      if (!cached) {
        const TextMask mask = TextRasterizer::Main().Render(run.Text, fontSize, text.font()->hanScript());
        if (mask.Width > 0 && mask.Height > 0) {
          std::vector<std::uint32_t> px(mask.Alpha.size());
          // White with the mask's coverage as alpha: coverage 0x80 gives 0xFFFFFF80.
          for (std::size_t i = 0; i < px.size(); ++i) px[i] = 0xFFFFFF00u | mask.Alpha[i];
          cached = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, mask.Width, mask.Height);
          if (cached) {
            SDL_UpdateTexture(cached, nullptr, px.data(), mask.Width * 4);
            SDL_SetTextureBlendMode(cached, SDL_BLENDMODE_BLEND);
          }
        }
      }
      // A run without a visible mask or whose texture failed is skipped and does not move x. Its
      // null entry makes the next draw try again.
      if (!cached) continue;
      SDL_QueryTexture(cached, nullptr, nullptr, &w, &h);
      SDL_SetTextureColorMod(cached, static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8));
      // The run's alpha, the low byte, is multiplied by the group alpha.
      SDL_SetTextureAlphaMod(cached, static_cast<Uint8>(std::lround(alpha * static_cast<float>(rgba & 0xFF))));
      const glm::vec3 world = rt->TransformPoint({x, top, 0.0f});
      const glm::vec2 s = ToSdl({world.x, world.y});
      // Centres the texture in the line: height 16 in a line of 20 moves it down by 2, times the
      // scale.
      const float lineOffset = (static_cast<float>(lineHeight) - static_cast<float>(h)) * 0.5f * scale;
      SDL_FRect dst{s.x, s.y + lineOffset, static_cast<float>(w) * scale, static_cast<float>(h) * scale};
      SDL_RenderCopyF(renderer_, cached, nullptr, &dst);
      // The advance is unscaled, because TransformPoint applies the scale to x for the next run.
      x += static_cast<float>(w);
    }
    top -= static_cast<float>(lineHeight);
  }
}

}  // namespace engine
