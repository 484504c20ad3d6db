#pragma once
// A vertical scroll list that keeps cells only for the rows in view: cells come from a cell source
// (GetObject / ReturnObject, so the owner can pool them) and are filled by a data source
// (ProvideData with the item index). Several items share a row when the content constraint count
// is above 1. The cell size is read from the first cell made.
#include <map>

#include "engine/ui/ScrollRect.h"

namespace engine {

class LoopScrollPrefabSource {
 public:
  virtual ~LoopScrollPrefabSource() = default;
  virtual GameObject* GetObject(int index) = 0;
  virtual void ReturnObject(Transform* cell) = 0;
};

class LoopScrollDataSource {
 public:
  virtual ~LoopScrollDataSource() = default;
  virtual void ProvideData(Transform* cell, int index) = 0;
};

class LoopScrollRect : public ScrollRect {
 public:
  LoopScrollRect() { SetHorizontal(false); }

  LoopScrollPrefabSource* prefabSource = nullptr;
  LoopScrollDataSource* dataSource = nullptr;
  int totalCount = 0;
  int contentConstraintCount = 1;  // items per row
  float spacing = 0.0f;            // between rows
  float columnSpacing = 0.0f;

  // Returns every cell and fills the view again with `startIndex`'s row at the top.
  void RefillCells(int startIndex = 0);
  // Hands every visible cell to the data source again (after the data changed).
  void RefreshCells();
  // Returns every cell to the source.
  void ClearCells();
  // Scrolls so that the item's row is at the top, over `seconds` (at once when 0 or less).
  void ScrollToCellWithinTime(int index, float seconds);
  void ScrollToCell(int index, float pixelsPerSecond);

  int firstVisibleIndex() const { return cells_.empty() ? -1 : cells_.begin()->first; }
  int lastVisibleIndex() const { return cells_.empty() ? -1 : cells_.rbegin()->first; }
  Transform* CellAt(int index) const;
  glm::vec2 cellSize() const { return cellSize_; }

  void LateUpdate() override;
  // A copy starts without cells: they belong to the original's content.
  void OnCloned(const CloneMap& map) override;
  // Keeps the cells matching the rows in view.
  void UpdateCells();

 protected:
  void OnContentMoved() override { UpdateCells(); }

 private:
  float RowPitch() const { return cellSize_.y + spacing; }
  int Rows() const;
  float MaxOffset() const;
  float Offset() const;
  void SetOffset(float offset);
  void SizeContent();
  Transform* MakeCell(int index);

  std::map<int, Transform*> cells_;
  glm::vec2 cellSize_{0, 0};
  bool scrolling_ = false;
  float scrollFrom_ = 0, scrollTo_ = 0, scrollTime_ = 0, scrollElapsed_ = 0;
  bool updating_ = false;
};

}  // namespace engine
