/*
 * Exercises the scrolling views and the text field through the same pointer events, frame ticks
 * and direct calls a game would use. A shared fixture builds a clipped viewport with its content
 * hung from the top edge, so the content's anchored y is the distance scrolled down. The list test
 * adds a small cell pool that counts how many cells were created. The text test follows one edit
 * from focus to its end.
 */
#include <gtest/gtest.h>

#include <stack>

#include "UITestScene.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using testing::UITestScene;

// A 400 x 600 viewport at the screen centre with a content anchored to its top.
struct ScrollFixture {
  UITestScene s;
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  // Builds the viewport and adds the requested scroll component; the two pointers are null until
  // this has run. Anchors are set before the final size, because they decide what the size means:
  // stretched across, a width of 0 is the full 400 of the view.
  template <class T>
  T* Make(float contentHeight) {
    view = UIBuilder::Rect("view", s.canvas->transform(), {0, 0}, {400, 600});
    // Gives the pointer something to hit, so drags over the view reach the scroll component.
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    content = UIBuilder::Rect("content", view, {0, 0}, {0, contentHeight});
    content->SetAnchors({0, 1}, {1, 1});
    // With the pivot at the top, a height change grows downwards and the top edge stays in place.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, contentHeight});
    content->SetAnchoredPosition({0, 0});
    T* scroll = view->gameObject()->AddComponent<T>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    return scroll;
  }
};

TEST(ScrollRectTest, DragMovesContentWithinBoundsAndNormalisedPositionFollows) {
  ScrollFixture f;
  // Content of 1600 in a view of 600 leaves 1000 units to scroll, so 100 units are a tenth and the
  // position drops from 1 to 0.9.
  ScrollRect* scroll = f.Make<ScrollRect>(1600);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // top shown
  f.s.Down(0, {540, 900});
  f.s.Move(0, {540, 1000});  // drags the content up by 100
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 100.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.9f);
  f.s.Move(0, {520, 3000});  // far beyond the end: clamped at the bottom, x ignored
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 1000.0f);
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().x, 0.0f);
  f.s.Up(0, {520, 3000});
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 500.0f);
  scroll->SetVerticalNormalizedPosition(1.0f);
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 0.0f);
}

TEST(ScrollRectTest, ShortContentStaysAtTheTopAndInertiaRunsWhilePaused) {
  ScrollFixture f;
  ScrollRect* scroll = f.Make<ScrollRect>(300);
  // Content of 300 is shorter than the view, so there is no distance to scroll and the move has no
  // effect.
  scroll->MoveContent({0, 200});
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 0.0f);
  f.content->SetSizeDelta({0, 3000});
  scroll->SetVelocity({0, 1000});
  // At scale zero the scaled frame time is zero, so any movement below must come from unscaled
  // time.
  Time::SetTimeScale(0.0f);
  Engine::Instance().Tick(0.125f);
  // Without slowing down it would be 1000 * 0.125 = 125 units; the lower bound leaves room for the
  // deceleration.
  EXPECT_GT(f.content->anchoredPosition().y, 50.0f);
  // The time scale is global, so it is put back for the tests that follow.
  Time::SetTimeScale(1.0f);
}

// Supplies the list with both cells and their data. Returned cells are hidden and kept on a stack,
// and a new one is made only when the stack is empty, so an unchanged count of made cells proves
// reuse.
class Cells : public LoopScrollPrefabSource, public LoopScrollDataSource {
 public:
  explicit Cells(Transform* home) : home_(home) {}
  GameObject* GetObject(int) override {
    ++requests;
    if (!pool_.empty()) {
      GameObject* o = pool_.top();
      pool_.pop();
      o->SetActive(true);
      return o;
    }
    ++made;
    return UIBuilder::Rect("cell", home_, {0, 0}, {100, 100})->gameObject();
  }
  void ReturnObject(Transform* cell) override {
    cell->gameObject()->SetActive(false);
    cell->SetParent(home_, false);
    pool_.push(cell->gameObject());
  }
  // Writes the index into the name, so a test can see which data a reused cell carries now.
  void ProvideData(Transform* cell, int index) override { cell->gameObject()->SetName("cell " + std::to_string(index)); }
  int made = 0;
  int requests = 0;

 private:
  Transform* home_;
  std::stack<GameObject*> pool_;
};

TEST(LoopScrollRectTest, KeepsCellsOnlyForVisibleRowsAndReusesThem) {
  ScrollFixture f;
  LoopScrollRect* list = f.Make<LoopScrollRect>(0);
  Cells cells(f.s.canvas->transform());
  list->prefabSource = &cells;
  list->dataSource = &cells;
  list->contentConstraintCount = 2;
  list->spacing = 20;  // rows every 120
  list->totalCount = 41;
  list->RefillCells(0);
  // 600 high: rows 0..5 touch the view.
  EXPECT_EQ(list->firstVisibleIndex(), 0);
  // Row 5 starts at 5 * 120 = 600, exactly on the view's edge, and still counts. Six rows of two
  // end at index 11.
  EXPECT_EQ(list->lastVisibleIndex(), 11);
  // 41 cells in pairs make 21 rows, the last one half full, with no spacing after it.
  EXPECT_FLOAT_EQ(f.content->rect().height, 21 * 120.0f - 20.0f);
  ASSERT_NE(list->CellAt(3), nullptr);
  EXPECT_EQ(list->CellAt(3)->gameObject()->name(), "cell 3");
  const int madeAtStart = cells.made;
  list->ScrollToCellWithinTime(20, 0.0f);  // row 10 at the top
  EXPECT_EQ(list->firstVisibleIndex(), 20);
  EXPECT_EQ(cells.made, madeAtStart);  // returned cells were used again
  // Row 20 starts at 2400, but the content of 2500 can scroll only 2500 - 600 = 1900.
  list->ScrollToCellWithinTime(40, 0.0f);  // the last row cannot come to the top: clamped to the end
  EXPECT_EQ(list->lastVisibleIndex(), 40);
  // Scrolling over time on unscaled frame time.
  list->ScrollToCellWithinTime(0, 0.25f);
  // Half of the scroll time, so the list must still be on its way. The third tick leaves some
  // slack for the arrival.
  Engine::Instance().Tick(0.125f);
  EXPECT_GT(list->firstVisibleIndex(), 0);
  Engine::Instance().Tick(0.125f);
  Engine::Instance().Tick(0.125f);
  EXPECT_EQ(list->firstVisibleIndex(), 0);
  // The new count is applied by the refill, and an empty list reports -1 as its first index.
  list->totalCount = 0;
  list->RefillCells(0);
  EXPECT_EQ(list->firstVisibleIndex(), -1);
}

TEST(InputFieldTest, FocusTypingLimitsAndEndEdit) {
  UITestScene s;
  Image* box = s.AddImage("field", {540, 960}, {400, 80});
  auto* field = box->gameObject()->AddComponent<InputField>();
  RectTransform* label = UIBuilder::Rect("label", box->transform(), {0, 0}, {400, 80});
  field->SetTextComponent(label->gameObject()->AddComponent<Text>());
  field->SetCharacterLimit(6);
  field->SetContentType(InputField::ContentType::Alphanumeric);
  std::vector<std::string> ended;
  field->onEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
  EventSystem::Main().SubmitText("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");
  s.Tap(0, {540, 960});
  EXPECT_TRUE(field->isFocused());
  EventSystem::Main().SubmitText("ab-c d1234");
  // Filtering comes before the limit: "abcd1234" is cut to six. Cutting first would have left just
  // "abcd".
  EXPECT_EQ(field->text(), "abcd12");  // other characters dropped, six at most
  EventSystem::Main().SubmitEditKey(EditKey::Backspace);
  EXPECT_EQ(field->text(), "abcd1");
  EXPECT_EQ(field->textComponent()->text(), "abcd1");
  // The field spans x 340 to 740 and y 920 to 1000, so this tap misses it.
  s.Tap(0, {100, 100});  // a press elsewhere ends the edit
  Engine::Instance().Tick(1.0f / 64.0f);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"abcd1"}));
  field->SetContentType(InputField::ContentType::Password);
  field->SetText("xy");
  // Only the shown text is masked, with one star for each character.
  EXPECT_EQ(field->textComponent()->text(), "**");
}

}  // namespace
}  // namespace engine
