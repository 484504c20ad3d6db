/*
 * Measures the children of a rectangle and sets their sizes and positions from its top-left
 * corner. Each group first gathers its children with LaidOutChildren, sums their needs in
 * PreferredSize, then in SetLayout turns the space left over into an alignment offset and hands
 * each child to Place. ContentSizeFitter uses the same PreferredSize to resize the parent itself.
 * Because groups read the children's current rectangles, inner ones have to be laid out before
 * outer ones, which LayoutRebuilder does by recursing first.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> out;
  const Transform* t = transform();
  if (!t) return out;
  for (Transform* child : t->children()) {
    auto* rt = dynamic_cast<RectTransform*>(child);
    if (!rt || !rt->gameObject()->activeSelf()) continue;
    // A disabled LayoutElement counts as absent, so its ignore flag has no effect and the child is
    // laid out.
    if (auto* e = rt->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout()) continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, glm::vec2 size) const {
  // With both anchors on the parent's top-left corner, the size delta is the child's whole size
  // and the position no longer depends on the parent's size.
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  const glm::vec2 pivot = child.pivot();
  // The anchored position is that of the pivot, with y pointing up. A 100 by 40 child at (10, 20)
  // with a centred pivot gets (60, -40).
  child.SetAnchoredPosition({x + size.x * pivot.x, -y - size.y * (1.0f - pivot.y)});
}

// Without a preferred size the current rectangle is used, so a size set by one layout is the input
// of the next. A negative preferred value means unset, while 0 is a real size.
glm::vec2 HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child) const {
  glm::vec2 size = child.rect().size();
  if (auto* e = child.GetComponent<LayoutElement>(); e && e->enabled()) {
    if (e->preferredWidth >= 0) size.x = e->preferredWidth;
    if (e->preferredHeight >= 0) size.y = e->preferredHeight;
  }
  return size;
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
  const auto children = LaidOutChildren();
  glm::vec2 total(0, 0);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const glm::vec2 s = ChildSize(*children[i]);
    if (vertical_) {
      // Spacing goes only between children: three of height 20 with spacing 5 need 70. The other
      // axis takes the largest child.
      total.y += s.y + (i > 0 ? spacing : 0.0f);
      total.x = std::max(total.x, s.x);
    } else {
      total.x += s.x + (i > 0 ? spacing : 0.0f);
      total.y = std::max(total.y, s.y);
    }
  }
  return total + glm::vec2(padding.horizontal(), padding.vertical());
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  RectTransform* own = Own();
  if (!own) return;
  const auto children = LaidOutChildren();
  const Rect r = own->rect();
  const glm::vec2 inner(r.width - static_cast<float>(padding.horizontal()), r.height - static_cast<float>(padding.vertical()));
  // Padding is taken off again so that the need compares directly with the inner size.
  const glm::vec2 needed = PreferredSize() - glm::vec2(padding.horizontal(), padding.vertical());
  // The anchor's number is read as row times 3 plus column, so 5 gives alignX 1 and alignY 0.5.
  // Reordering the enum would break this.
  const int anchor = static_cast<int>(childAlignment);
  const float alignX = static_cast<float>(anchor % 3) * 0.5f;
  const float alignY = static_cast<float>(anchor / 3) * 0.5f;
  float cursor = vertical_ ? static_cast<float>(padding.top) + (inner.y - needed.y) * alignY
                           : static_cast<float>(padding.left) + (inner.x - needed.x) * alignX;
  const bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  // The free space is shared equally: 300 inside, with two children of 100 and spacing 10, leaves
  // 45 each. Children that overflow get 0 rather than shrinking, and the empty case avoids a
  // division by zero.
  const float extra = children.empty() ? 0.0f
                                       : std::max(0.0f, (vertical_ ? inner.y - needed.y : inner.x - needed.x)) /
                                             static_cast<float>(children.size());
  for (RectTransform* child : children) {
    glm::vec2 size = ChildSize(*child);
    if (vertical_) {
      if (childControlWidth || childForceExpandWidth) size.x = childForceExpandWidth ? inner.x : size.x;
      if (expandAlong && childControlHeight) size.y += extra;
      const float x = static_cast<float>(padding.left) + (inner.x - size.x) * alignX;
      Place(*child, x, cursor, size);
      // A child whose height is not controlled keeps its size, and the extra becomes a gap after
      // it. Either way the cursor moves on by the same amount.
      cursor += size.y + spacing + (expandAlong && !childControlHeight ? extra : 0.0f);
    } else {
      if (childControlHeight || childForceExpandHeight) size.y = childForceExpandHeight ? inner.y : size.y;
      if (expandAlong && childControlWidth) size.x += extra;
      const float y = static_cast<float>(padding.top) + (inner.y - size.y) * alignY;
      Place(*child, cursor, y, size);
      cursor += size.x + spacing + (expandAlong && !childControlWidth ? extra : 0.0f);
    }
  }
}

int GridLayoutGroup::ColumnCount() const {
  const int n = static_cast<int>(LaidOutChildren().size());
  if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
  if (constraint == Constraint::FixedRowCount) {
    const int rows = std::max(1, constraintCount);
    // Rounds up so that the children fit in the fixed rows: 7 children in 3 rows need 3 columns.
    return std::max(1, (n + rows - 1) / rows);
  }
  const RectTransform* own = Own();
  // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing. A width
  // of 320 with cells of 100 and spacing 10 gives 330 / 110, or 3 columns; the small addition
  // keeps rounding from losing the last one.
  const float width = own ? own->rect().width - static_cast<float>(padding.horizontal()) : cellSize.x;
  // Cells of no width (or less) all fit in one row; a width that is not a number fits one column.
  const float fit = (width + spacing.x + 0.001f) / (cellSize.x + spacing.x);
  if (!(fit >= 1.0f)) return 1;
  // Compared as a float first, so a huge or infinite fit is not converted to int.
  return fit >= static_cast<float>(std::max(1, n)) ? std::max(1, n) : static_cast<int>(std::floor(fit));
}

glm::vec2 GridLayoutGroup::PreferredSize() {
  const int n = static_cast<int>(LaidOutChildren().size());
  const int columns = ColumnCount();
  const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
  // Unused columns take no room, so two children in a five-column grid are aligned as a block two
  // cells wide.
  const int shownColumns = std::min(columns, n);
  return {static_cast<float>(padding.horizontal()) + static_cast<float>(shownColumns) * (cellSize.x + spacing.x) - (shownColumns ? spacing.x : 0.0f),
          static_cast<float>(padding.vertical()) + static_cast<float>(rows) * (cellSize.y + spacing.y) - (rows ? spacing.y : 0.0f)};
}

void GridLayoutGroup::SetLayout() {
  RectTransform* own = Own();
  if (!own) return;
  const auto children = LaidOutChildren();
  const int columns = ColumnCount();
  const Rect r = own->rect();
  const glm::vec2 needed = PreferredSize() - glm::vec2(padding.horizontal(), padding.vertical());
  const int anchor = static_cast<int>(childAlignment);
  // The offset turns negative when the grid is wider than the rectangle: a need of 260 in 200,
  // centred, starts at -30 and overflows equally on both sides.
  const float offsetX = (r.width - static_cast<float>(padding.horizontal()) - needed.x) * static_cast<float>(anchor % 3) * 0.5f;
  const float offsetY = (r.height - static_cast<float>(padding.vertical()) - needed.y) * static_cast<float>(anchor / 3) * 0.5f;
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Cells fill row by row whatever the constraint: with 3 columns, child 4 lands in column 1 of
    // row 1.
    const int col = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    Place(*children[i], static_cast<float>(padding.left) + offsetX + static_cast<float>(col) * (cellSize.x + spacing.x),
          static_cast<float>(padding.top) + offsetY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
  }
}

void ContentSizeFitter::SetLayout() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  glm::vec2 preferred = rt->rect().size();
  // A layout group takes precedence over a text; with neither, the current size is kept.
  if (auto* group = GetComponent<LayoutGroup>()) preferred = group->PreferredSize();
  else if (auto* text = GetComponent<Text>()) preferred = {text->preferredWidth(), text->preferredHeight()};
  if (horizontalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(0, preferred.x);
  if (verticalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(1, preferred.y);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) return;
  for (Transform* child : rect->children())
    if (auto* rt = dynamic_cast<RectTransform*>(child)) ForceRebuildLayoutImmediate(rt);
  // The fitter runs before the group, which then aligns its children in the final rectangle.
  if (auto* fitter = rect->GetComponent<ContentSizeFitter>()) fitter->SetLayout();
  if (auto* group = rect->GetComponent<LayoutGroup>()) group->SetLayout();
}

}  // namespace engine
