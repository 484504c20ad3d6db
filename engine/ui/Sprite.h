#pragma once
// A rectangle of a texture with a nine-slice border, as UI images and sprite lists use it.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture2D.h"

namespace engine {

class Sprite {
 public:
  // rect in texture pixels; border (left, bottom, right, top) in sprite pixels; pivot as a fraction.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, glm::vec4 border = {0, 0, 0, 0},
                                        std::string name = "");
  // The whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, std::string name,
                                        glm::vec4 border = {0, 0, 0, 0});

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Rect textureRect() const { return rect_; }
  glm::vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  glm::vec4 border() const { return border_; }
  bool HasBorder() const { return border_.x != 0 || border_.y != 0 || border_.z != 0 || border_.w != 0; }
  // Transparent margins around the drawn part (left, bottom, right, top), in sprite pixels; our
  // generated sprites have none.
  glm::vec4 padding() const { return {0, 0, 0, 0}; }
  // Texture coordinates (left, bottom, right, top) of the whole sprite and of its inside the border.
  glm::vec4 outerUV() const;
  glm::vec4 innerUV() const;
  // The size its borders need, in sprite pixels.
  glm::vec2 minSize() const { return {border_.x + border_.z, border_.y + border_.w}; }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  glm::vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  glm::vec4 border_{0, 0, 0, 0};
  std::string name_;
};

}  // namespace engine
