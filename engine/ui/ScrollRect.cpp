/*
 * Scrolls by shifting the content's anchored position. Drags, inertia and the normalised setters
 * all end in MoveContent, which filters by axis, clamps unless movement is unrestricted, and
 * notifies only when the position really changed. Bounds supplies the edges that both clamping and
 * normalised positions are computed from. Drag events feed velocity_, which LateUpdate spends once
 * the drag has ended and Clamp cancels on an axis it corrects.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Falls back to the object's own rectangle; null when that transform is not a RectTransform.
RectTransform* ScrollRect::viewport() const { return viewport_ ? viewport_ : dynamic_cast<RectTransform*>(transform()); }

float ScrollRect::CanvasScale() const {
  const Canvas* c = GetComponentInParent<Canvas>();
  c = c ? c->rootCanvas() : nullptr;
  return c ? c->scaleFactor() : 1.0f;
}

void ScrollRect::Bounds(glm::vec2& cMin, glm::vec2& cMax, glm::vec2& vMin, glm::vec2& vMax) const {
  const RectTransform* view = viewport();
  const Rect vr = view ? view->rect() : Rect{};
  vMin = {vr.x, vr.y};
  vMax = {vr.xMax(), vr.yMax()};
  // Content edges start equal to the view's, so a missing content or viewport yields no span and
  // no correction.
  cMin = vMin;
  cMax = vMax;
  if (!content_ || !view) return;
  const Rect cr = content_->rect();
  const glm::vec3 a = view->InverseTransformPoint(content_->TransformPoint({cr.x, cr.y, 0}));
  const glm::vec3 b = view->InverseTransformPoint(content_->TransformPoint({cr.xMax(), cr.yMax(), 0}));
  // Negative scale can swap the two corners, hence the min and max.
  cMin = {std::min(a.x, b.x), std::min(a.y, b.y)};
  cMax = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

void ScrollRect::MoveContent(glm::vec2 delta) {
  if (!content_) return;
  if (!horizontal_) delta.x = 0;
  if (!vertical_) delta.y = 0;
  if (delta == glm::vec2(0, 0)) return;
  const glm::vec2 before = content_->anchoredPosition();
  content_->SetAnchoredPosition(before + delta);
  if (movement_ != MovementType::Unrestricted) Clamp();
  // Compared after clamping, so pushing against an edge raises no event.
  if (content_->anchoredPosition() != before) {
    OnContentMoved();
    onValueChanged_.Invoke(normalizedPosition());
  }
}

// Elastic is clamped exactly like Clamped. For a view from -50 to 50 and content from -40 to 260,
// the low edge shows a gap and fix is -10.
void ScrollRect::Clamp() {
  glm::vec2 cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax);
  glm::vec2 fix(0, 0);
  for (int axis = 0; axis < 2; ++axis) {
    const float contentSize = cMax[axis] - cMin[axis];
    const float viewSize = vMax[axis] - vMin[axis];
    if (contentSize <= viewSize) {
      // Short content rests at the top (vertical) or the left (horizontal).
      fix[axis] = axis == 1 ? vMax[axis] - cMax[axis] : vMin[axis] - cMin[axis];
    } else if (cMin[axis] > vMin[axis]) {
      fix[axis] = vMin[axis] - cMin[axis];
    } else if (cMax[axis] < vMax[axis]) {
      fix[axis] = vMax[axis] - cMax[axis];
    }
  }
  if (fix != glm::vec2(0, 0)) {
    content_->SetAnchoredPosition(content_->anchoredPosition() + fix);
    // Stops the glide only on the corrected axis; the other keeps moving.
    if (fix.x != 0) velocity_.x = 0;
    if (fix.y != 0) velocity_.y = 0;
  }
}

float ScrollRect::horizontalNormalizedPosition() const {
  glm::vec2 cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax);
  const float span = (cMax.x - cMin.x) - (vMax.x - vMin.x);
  // Content from -150 to 150 in a view from -50 to 50 has a span of 200 and gives 100 / 200 = 0.5.
  // Content that fits has no positive span to divide by, so the answer is just 0 or 1.
  return span <= 0 ? (vMin.x > cMin.x ? 1.0f : 0.0f) : (vMin.x - cMin.x) / span;
}

float ScrollRect::verticalNormalizedPosition() const {
  glm::vec2 cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax);
  const float span = (cMax.y - cMin.y) - (vMax.y - vMin.y);
  return span <= 0 ? (vMin.y > cMin.y ? 1.0f : 0.0f) : (vMin.y - cMin.y) / span;
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  if (!content_) return;
  glm::vec2 cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax);
  const float span = (cMax.x - cMin.x) - (vMax.x - vMin.x);
  // Inverse of the getter: 0.5 with a span of 200 and a view minimum of -50 puts the content's
  // minimum at -150.
  const float wantedMin = vMin.x - std::clamp(v, 0.0f, 1.0f) * std::max(span, 0.0f);
  const bool h = horizontal_;
  // MoveContent drops movement on a disabled axis, so the flag is raised for this call and
  // restored after it; onValueChanged listeners run while it is raised.
  horizontal_ = true;
  MoveContent({wantedMin - cMin.x, 0});
  horizontal_ = h;
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  if (!content_) return;
  glm::vec2 cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax);
  const float span = (cMax.y - cMin.y) - (vMax.y - vMin.y);
  const float wantedMin = vMin.y - std::clamp(v, 0.0f, 1.0f) * std::max(span, 0.0f);
  const bool vert = vertical_;
  vertical_ = true;
  MoveContent({0, wantedMin - cMin.y});
  vertical_ = vert;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
  SetHorizontalNormalizedPosition(p.x);
  SetVerticalNormalizedPosition(p.y);
}

// Halts a running glide before any drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  velocity_ = {0, 0};
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_) return;
  // Pointer movement is in screen pixels: 10 pixels at a canvas scale of 2 move the content by 5
  // units.
  const glm::vec2 delta = e.delta / CanvasScale();
  MoveContent(delta);
  const float dt = Time::unscaledDeltaTime();
  // Averages the old velocity with this event's, smoothing jitter: from rest, 10 units in 0.02 s
  // is 500 per second, stored as 250.
  if (dt > 0) velocity_ = glm::mix(velocity_, delta / dt, 0.5f);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  if (!content_) return;
  const float dt = Time::unscaledDeltaTime();
  if (dragging_ || dt <= 0) return;
  if (!inertia_) {
    velocity_ = {0, 0};
    return;
  }
  // The decay never reaches zero by itself, so speeds below one unit per second are cut off.
  if (glm::length(velocity_) < 1.0f) {
    velocity_ = {0, 0};
    return;
  }
  const glm::vec2 step = velocity_ * dt;
  // The rate is the fraction of speed left after one second, whatever the frame rate: at 0.135, a
  // speed of 1000 falls to 135.
  velocity_ *= std::pow(deceleration_, dt);
  MoveContent(step);
}

void ScrollRect::OnCloned(const CloneMap& map) {
  content_ = map.Map(content_);
  viewport_ = map.Map(viewport_);
}

}  // namespace engine
