#pragma once
// Places the active children of its object: in a row, in a column, or in a grid of equal cells.
// Layout runs when asked (LayoutRebuilder::ForceRebuildLayoutImmediate, or SetLayout) and before
// every frame's late update, so positions are right when a frame is drawn or tested.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// A child with this component set to ignore is left where it is.
class LayoutElement : public Component {
 public:
  bool ignoreLayout() const { return ignore_; }
  void SetIgnoreLayout(bool v) { ignore_ = v; }
  float preferredWidth = -1;
  float preferredHeight = -1;

 private:
  bool ignore_ = false;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void SetLayout() = 0;
  // Size the children need along each axis, padding included.
  virtual glm::vec2 PreferredSize() = 0;
  void LateUpdate() override { SetLayout(); }

 protected:
  std::vector<RectTransform*> LaidOutChildren() const;
  RectTransform* Own() const { return dynamic_cast<RectTransform*>(transform()); }
  // Top-left placement of a child of `size` at (x, y) measured from the parent's top-left corner.
  void Place(RectTransform& child, float x, float y, glm::vec2 size) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  void SetLayout() override;
  glm::vec2 PreferredSize() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  glm::vec2 ChildSize(RectTransform& child) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  int ColumnCount() const;
  void SetLayout() override;
  glm::vec2 PreferredSize() override;
};

// Grows or shrinks its rectangle to the preferred size of its layout group or text.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void SetLayout();
  void LateUpdate() override { SetLayout(); }
};

class LayoutRebuilder {
 public:
  // Lays out this rectangle's subtree at once, the innermost groups first.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine
