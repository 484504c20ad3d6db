#pragma once
// A scroll view: dragging moves the content inside the viewport (the pointer's movement divided by
// the canvas scale), clamped so that the content never leaves a gap when it is larger than the
// viewport; after a drag it glides on and slows down (inertia). Normalised positions run from 0
// (left / bottom shown) to 1 (right / top shown). Motion runs on unscaled time, so lists scroll while
// the game is paused.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return content_; }
  void SetContent(RectTransform* c) { content_ = c; }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movement_; }
  void SetMovementType(MovementType m) { movement_ = m; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float r) { deceleration_ = r; }
  glm::vec2 velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool isDragging() const { return dragging_; }

  glm::vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(glm::vec2 p);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  UIEvent<glm::vec2>& onValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override;

  // Moves the content by a local offset (clamped as configured) and reports the change.
  void MoveContent(glm::vec2 delta);
  // Content and viewport edges in viewport space: min (left, bottom) and max (right, top).
  void Bounds(glm::vec2& contentMin, glm::vec2& contentMax, glm::vec2& viewMin, glm::vec2& viewMax) const;

 protected:
  virtual void OnContentMoved() {}
  void Clamp();
  float CanvasScale() const;

 private:
  RectTransform* content_ = nullptr;
  RectTransform* viewport_ = nullptr;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  glm::vec2 velocity_{0, 0};
  bool dragging_ = false;
  UIEvent<glm::vec2> onValueChanged_;
};

}  // namespace engine
