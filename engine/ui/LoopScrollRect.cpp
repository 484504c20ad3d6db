/*
 * Shows a long list through a few cells by working out which rows overlap the view and keeping
 * cells_, a map from item index to cell, equal to that set. UpdateCells does this work, and
 * scrolling, refilling and refreshing all end there. Positions follow from the row pitch, so the
 * content is sized for the whole list although few cells exist. Nothing can be placed until the
 * first cell has given its size, which is then kept for later refills.
 */
#include "engine/ui/LoopScrollRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

int LoopScrollRect::Rows() const {
  const int columns = std::max(1, contentConstraintCount);
  return totalCount <= 0 ? 0 : (totalCount + columns - 1) / columns;
}

void LoopScrollRect::SizeContent() {
  RectTransform* c = content();
  if (!c) return;
  const int rows = Rows();
  // The last row has no spacing after it: 10 rows of 40 with spacing 5 make 445.
  const float height = rows == 0 ? 0.0f : static_cast<float>(rows) * RowPitch() - spacing;
  c->SetSizeWithCurrentAnchors(1, height);
}

float LoopScrollRect::MaxOffset() const {
  glm::vec2 cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax);
  // Content shorter than the view gives 0, which also keeps the clamp in SetOffset valid.
  return std::max(0.0f, (cMax.y - cMin.y) - (vMax.y - vMin.y));
}

float LoopScrollRect::Offset() const {
  glm::vec2 cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax);
  return cMax.y - vMax.y;  // how far the content's top is above the view's top
}

void LoopScrollRect::SetOffset(float offset) {
  offset = std::clamp(offset, 0.0f, MaxOffset());
  MoveContent({0, offset - Offset()});
  UpdateCells();
}

Transform* LoopScrollRect::CellAt(int index) const {
  auto it = cells_.find(index);
  return it == cells_.end() ? nullptr : it->second;
}

Transform* LoopScrollRect::MakeCell(int index) {
  GameObject* object = prefabSource ? prefabSource->GetObject(index) : nullptr;
  if (!object) return nullptr;
  auto* rt = dynamic_cast<RectTransform*>(object->transform());
  if (!rt) return nullptr;
  rt->SetParent(content(), false);
  object->SetActive(true);
  // Read while still unknown; later cells are forced to this size below.
  if (cellSize_.y <= 0.0f) cellSize_ = rt->rect().size();
  const int columns = std::max(1, contentConstraintCount);
  const int row = index / columns;
  const int col = index % columns;
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetSizeDelta(cellSize_);
  const glm::vec2 pivot = rt->pivot();
  // With 3 columns, index 7 is row 2, column 1. For cells of 100 by 40, spacing 5, column spacing
  // 10 and a centred pivot, that is (160, -110).
  rt->SetAnchoredPosition({static_cast<float>(col) * (cellSize_.x + columnSpacing) + cellSize_.x * pivot.x,
                           -static_cast<float>(row) * RowPitch() - cellSize_.y * (1.0f - pivot.y)});
  if (dataSource) dataSource->ProvideData(rt, index);
  return rt;
}

void LoopScrollRect::UpdateCells() {
  // Moving content or calling the sources can lead back here, and a nested run would change cells_
  // while it is being walked.
  if (updating_ || !content()) return;
  updating_ = true;
  if (cellSize_.y <= 0.0f && totalCount > 0) {
    // The first cell tells the size; lay the content out with it, then fill.
    if (Transform* first = MakeCell(0)) cells_[0] = first;
    SizeContent();
  }
  std::vector<int> wanted;
  if (cellSize_.y > 0.0f && totalCount > 0) {
    glm::vec2 cMin, cMax, vMin, vMax;
    Bounds(cMin, cMax, vMin, vMax);
    const float offset = std::max(0.0f, cMax.y - vMax.y);
    const float viewHeight = vMax.y - vMin.y;
    const int columns = std::max(1, contentConstraintCount);
    // With a pitch of 45, an offset of 100 and a view of 90, rows 2 to 4 are wanted. Rows partly
    // in view count.
    const int firstRow = static_cast<int>(std::floor(offset / RowPitch()));
    const int lastRow = static_cast<int>(std::floor((offset + viewHeight) / RowPitch()));
    for (int i = firstRow * columns; i < std::min(totalCount, (lastRow + 1) * columns); ++i) wanted.push_back(i);
  }
  // Cells leaving the view are returned before new ones are requested, so a pooling source can
  // hand them straight out again.
  for (auto it = cells_.begin(); it != cells_.end();) {
    if (std::find(wanted.begin(), wanted.end(), it->first) == wanted.end()) {
      if (prefabSource) prefabSource->ReturnObject(it->second);
      it = cells_.erase(it);
    } else {
      ++it;
    }
  }
  for (int index : wanted)
    if (!cells_.count(index))
      if (Transform* cell = MakeCell(index)) cells_[index] = cell;
  updating_ = false;
}

void LoopScrollRect::ClearCells() {
  for (auto& [index, cell] : cells_)
    if (prefabSource) prefabSource->ReturnObject(cell);
  cells_.clear();
}

void LoopScrollRect::RefillCells(int startIndex) {
  ClearCells();
  scrolling_ = false;
  StopMovement();
  SizeContent();
  const int columns = std::max(1, contentConstraintCount);
  if (cellSize_.y <= 0.0f) {
    UpdateCells();  // learns the cell size
    // The earlier sizing had only the spacing as its pitch. The content needs its real height
    // before SetOffset, which clamps to it.
    SizeContent();
  }
  SetOffset(static_cast<float>(std::max(0, startIndex) / columns) * RowPitch());
  UpdateCells();
}

void LoopScrollRect::RefreshCells() {
  // If totalCount shrank, this drops the cells past the end before the data source is asked about
  // them.
  SizeContent();
  UpdateCells();
  if (dataSource)
    for (auto& [index, cell] : cells_) dataSource->ProvideData(cell, index);
}

void LoopScrollRect::ScrollToCellWithinTime(int index, float seconds) {
  const int columns = std::max(1, contentConstraintCount);
  const float target = std::clamp(static_cast<float>(std::max(0, index) / columns) * RowPitch(), 0.0f, MaxOffset());
  StopMovement();
  // Besides jumping at once, this keeps a zero time out of the division in LateUpdate.
  if (seconds <= 0.0f) {
    scrolling_ = false;
    SetOffset(target);
    return;
  }
  scrolling_ = true;
  scrollFrom_ = Offset();
  scrollTo_ = target;
  scrollTime_ = seconds;
  scrollElapsed_ = 0.0f;
}

void LoopScrollRect::ScrollToCell(int index, float pixelsPerSecond) {
  const int columns = std::max(1, contentConstraintCount);
  const float target = static_cast<float>(std::max(0, index) / columns) * RowPitch();
  const float distance = std::abs(target - Offset());
  ScrollToCellWithinTime(index, pixelsPerSecond > 0.0f ? distance / pixelsPerSecond : 0.0f);
}

void LoopScrollRect::OnCloned(const CloneMap& map) {
  ScrollRect::OnCloned(map);
  cells_.clear();
  scrolling_ = false;
  // The copy needs its own sources set before it can make cells.
  prefabSource = nullptr;
  dataSource = nullptr;
}

void LoopScrollRect::LateUpdate() {
  if (scrolling_) {
    // Unscaled time keeps the scroll running when game time is slowed or paused.
    scrollElapsed_ += Time::unscaledDeltaTime();
    const float t = std::min(1.0f, scrollElapsed_ / scrollTime_);
    SetOffset(scrollFrom_ + (scrollTo_ - scrollFrom_) * t);
    // A drag cancels the scroll, so the two do not fight over the content.
    if (t >= 1.0f || isDragging()) scrolling_ = false;
  }
  ScrollRect::LateUpdate();
  UpdateCells();
}

}  // namespace engine
