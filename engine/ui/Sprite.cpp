/*
 * Builds sprites and converts their pixel rectangles to texture coordinates. The UV methods
 * dereference the texture unchecked, relying on Create, which substitutes the white texture for a
 * null one.
 */
#include "engine/ui/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit,
                                       glm::vec4 border, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture_ = texture ? std::move(texture) : Texture2D::White();
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  // Zero or negative values fall back to 100.
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  sprite->border_ = border;
  sprite->name_ = std::move(name);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, std::string name, glm::vec4 border) {
  // Replaced here already, since the next line reads the texture's size.
  if (!texture) texture = Texture2D::White();
  const Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Create(std::move(texture), rect, {0.5f, 0.5f}, 100.0f, border, std::move(name));
}

glm::vec4 Sprite::outerUV() const {
  const float w = static_cast<float>(texture_->width());
  const float h = static_cast<float>(texture_->height());
  return {rect_.x / w, rect_.y / h, rect_.xMax() / w, rect_.yMax() / h};
}

// Moves each edge inwards by its border: a rect from x = 10 to 30 with a left border of 5, in a
// texture 100 wide, starts at 0.15 instead of 0.1.
glm::vec4 Sprite::innerUV() const {
  const float w = static_cast<float>(texture_->width());
  const float h = static_cast<float>(texture_->height());
  return {(rect_.x + border_.x) / w, (rect_.y + border_.y) / h, (rect_.xMax() - border_.z) / w,
          (rect_.yMax() - border_.w) / h};
}

}  // namespace engine
