/*
 * Feeds simulated pointer and press events into the UI event system and checks which handlers hear
 * them. Most tests place images in a test scene, attach recorders that append each event to a
 * shared log, send downs, moves and ups, then compare the whole log, so both the order and the
 * absence of events are checked. Two tables vary one scene: one by what blocks a button, the other
 * by which handler resets the event system midway. The later tests count clicks and toggle changes
 * instead, and press buttons by object name or handler name. Creation order matters throughout,
 * since later siblings lie on top.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UITestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"
#include "engine/core/RunSummary.h"

namespace engine {
namespace {

using testing::UITestScene;
using Log = std::vector<std::string>;

TEST(EventRoutingTest, ClickReachesTheTopmostRaycastTarget) {
  UITestScene s;
  // Centred on x = 540, the lower image spans 340 to 740 and the upper one 440 to 640, so a tap at
  // x = 700 can hit the lower one alone.
  Image* below = s.AddImage("below", {540, 960}, {400, 400});
  Image* above = s.AddImage("above", {540, 960}, {200, 200});
  s.Record(below->gameObject());
  s.Record(above->gameObject());
  s.Tap(0, {540, 960});  // inside both: the later sibling is drawn on top
  s.Tap(0, {700, 960});  // only inside the lower one
  // A tap ends with an exit, because a released pointer no longer hovers over anything. The full
  // comparison also proves that the covered image hears nothing of the first tap.
  EXPECT_EQ(s.log, (Log{"above:down 0", "above:up 0", "above:click 0", "above:exit 0",
                        "below:down 0", "below:up 0", "below:click 0", "below:exit 0"}));
}

TEST(EventRoutingTest, HigherSortingOrderCanvasWinsAndChildrenBubbleToTheirHandler) {
  UITestScene s;
  Image* low = s.AddImage("low", {540, 960}, {300, 300});
  s.Record(low->gameObject());
  // The popup overlaps the low image at the screen centre, so sorting order 10 decides the hit.
  // Any "low" line in the log would fail the comparison.
  Canvas* popup = Canvas::Create("Popup", 10);
  RectTransform* panel = UIBuilder::Rect("panel", popup->transform(), {0, 0}, {300, 300});
  s.Record(panel->gameObject());
  // A label inside the panel is hit first; the panel's handler receives the event.
  RectTransform* label = UIBuilder::Rect("label", panel, {0, 0}, {100, 50});
  // The Image gives the ray something to hit. It sits on the label and not on the panel, so the
  // panel can hear the tap only by bubbling up from its child.
  label->gameObject()->AddComponent<Image>();
  s.Tap(3, {540, 960});
  EXPECT_EQ(s.log, (Log{"panel:down 3", "panel:up 3", "panel:click 3", "panel:exit 3"}));
}

// One row of the blocking table. The callback is a plain function pointer, so its lambdas cannot
// capture and get everything they change as arguments.
struct BlockCase {
  const char* name;
  void (*block)(UITestScene&, Image& button, GameObject& cover);
  int expectClicks;
};

class ButtonBlocking : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ButtonBlocking, Table) {
  UITestScene s;
  Image* buttonImage = s.AddImage("button", {300, 300}, {200, 100});
  auto* button = buttonImage->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  // Added after the button and larger than it, so it hides the whole button once active. It starts
  // inactive, and the cases that need it switch it on.
  Image* cover = s.AddImage("cover", {300, 300}, {400, 400});
  cover->gameObject()->SetActive(false);
  // Must run before the tap, since the case changes the scene that the tap is routed through.
  GetParam().block(s, *buttonImage, *cover->gameObject());
  s.Tap(0, {300, 300});
  EXPECT_EQ(clicks, GetParam().expectClicks);
}

// The lambda at the end turns each case name into a test name suffix. Keep the names unique and
// limited to letters, digits and underscores, or gtest rejects them.
INSTANTIATE_TEST_SUITE_P(
    Events, ButtonBlocking,
    ::testing::Values(
        BlockCase{"free", [](UITestScene&, Image&, GameObject&) {}, 1},
        BlockCase{"active_cover_above", [](UITestScene&, Image&, GameObject& cover) { cover.SetActive(true); }, 0},
        BlockCase{"cover_without_raycast_target",
                  [](UITestScene&, Image&, GameObject& cover) {
                    cover.SetActive(true);
                    // The cover is still drawn over the button, but the ray skips it and goes on
                    // to the button below.
                    cover.GetComponent<Image>()->SetRaycastTarget(false);
                  },
                  1},
        BlockCase{"cover_in_a_group_that_lets_rays_through",
                  [](UITestScene&, Image&, GameObject& cover) {
                    cover.SetActive(true);
                    // The group sits on the cover itself and takes its graphic out of the hit
                    // test, although the Image stays a raycast target.
                    cover.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                  },
                  1},
        BlockCase{"invisible_cover_still_blocks",
                  [](UITestScene&, Image&, GameObject& cover) {
                    cover.SetActive(true);
                    // Hit testing goes by rectangle and raycast flag, not by colour, so a fully
                    // transparent image still takes the tap.
                    cover.GetComponent<Image>()->SetColor(Colors::Clear);
                  },
                  0},
        BlockCase{"button_object_inactive", [](UITestScene&, Image& b, GameObject&) { b.gameObject()->SetActive(false); }, 0},
        BlockCase{"button_parent_inactive",
                  [](UITestScene& s, Image& b, GameObject&) {
                    // The button's own active flag stays set here; the inactive parent alone must
                    // be enough to stop the click.
                    RectTransform* holder = UIBuilder::Rect("holder", s.canvas->transform(), {0, 0}, {10, 10});
                    b.transform()->SetParent(holder);
                    holder->gameObject()->SetActive(false);
                  },
                  0},
        BlockCase{"button_not_interactable",
                  [](UITestScene&, Image& b, GameObject&) { b.GetComponent<Button>()->SetInteractable(false); }, 0},
        BlockCase{"group_not_interactable",
                  [](UITestScene&, Image& b, GameObject&) { b.gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); },
                  0},
        BlockCase{"outside_a_mask",
                  [](UITestScene& s, Image& b, GameObject&) {
                    // The viewport covers just 10 x 10 units around the screen centre. The tap at
                    // (300, 300) lies outside it, so the mask hides the button from the ray there.
                    RectTransform* viewport = UIBuilder::Rect("viewport", s.canvas->transform(), {0, 0}, {10, 10});
                    viewport->gameObject()->AddComponent<RectMask2D>();
                    b.transform()->SetParent(viewport);
                  },
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

// A click needs press and release on the same object. The up still goes to the pressed object, and
// b hears nothing although the pointer ends over it. No move is sent in between, so no drag begins
// despite the 400 pixel distance.
TEST(EventRoutingTest, ReleaseOutsideThePressedObjectIsNoClick) {
  UITestScene s;
  Image* a = s.AddImage("a", {200, 200}, {100, 100});
  Image* b = s.AddImage("b", {600, 200}, {100, 100});
  s.Record(a->gameObject());
  s.Record(b->gameObject());
  s.Down(0, {200, 200});
  s.Up(0, {600, 200});
  EXPECT_EQ(s.log, (Log{"a:down 0", "a:up 0", "a:exit 0"}));
}

TEST(EventRoutingTest, DragReportsDeltasInPixelsAfterTheThreshold) {
  UITestScene s;
  Image* area = s.AddImage("area", {540, 960}, {1000, 1000});
  s.Record(area->gameObject());
  s.Down(0, {500, 900});
  s.Move(0, {505, 900});   // under the 10 px threshold: no drag yet
  // The threshold is measured from the press (520 - 500 = 20), while the first delta runs from the
  // previous move (520 - 505 = 15). The 5 pixels moved under the threshold are not reported.
  s.Move(0, {520, 900});   // begins; the delta is the movement since the last event
  s.Move(0, {520, 870});
  s.Up(0, {520, 870});
  // The same object takes both press and drag and is still under the pointer at the release, so
  // the drag does not cancel the click. The click comes after the up and before the end of the
  // drag.
  EXPECT_EQ(s.log, (Log{"area:down 0", "area:begindrag 0", "area:drag(15,0) 0", "area:drag(0,-30) 0", "area:up 0",
                        "area:click 0", "area:enddrag 0", "area:exit 0"}));
}

TEST(EventRoutingTest, ADragTakenByAParentCancelsTheChildsClick) {
  UITestScene s;
  // A scroll view takes drags only.
  struct DragOnly : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    // Must be set before the first event, because the handlers use it without a check.
    Log* log = nullptr;
    void OnBeginDrag(PointerEventData&) override { log->push_back("scroll:begindrag"); }
    // Logs just the vertical part, cut to a whole number, which is enough for the straight upward
    // drag below.
    void OnDrag(PointerEventData& e) override { log->push_back("scroll:drag " + std::to_string(static_cast<int>(e.delta.y))); }
    void OnEndDrag(PointerEventData&) override { log->push_back("scroll:enddrag"); }
  };
  Image* scroll = s.AddImage("scroll", {540, 960}, {800, 800});
  scroll->gameObject()->AddComponent<DragOnly>()->log = &s.log;
  Image* item = s.AddImage("item", {540, 960}, {200, 100}, scroll->transform());
  auto* button = item->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  s.Down(0, {540, 960});
  // 40 pixels pass the threshold, so this single move both begins the drag and reports it. The
  // item spans y 910 to 1010, so the release at 1000 is still over the button: the click is lost
  // to the parent's drag and not to leaving the item.
  s.Move(0, {540, 1000});
  s.Up(0, {540, 1000});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(s.log, (Log{"scroll:begindrag", "scroll:drag 40", "scroll:enddrag"}));
}

// Press, threshold and drag state are kept per pointer id. Events of both pointers are interleaved
// to show that neither ends or moves the other's gesture.
TEST(EventRoutingTest, TwoPointersAreToldApartById) {
  UITestScene s;
  Image* left = s.AddImage("left", {270, 500}, {300, 300});
  Image* right = s.AddImage("right", {810, 500}, {300, 300});
  s.Record(left->gameObject());
  s.Record(right->gameObject());
  s.Down(1, {270, 500});
  s.Down(2, {810, 500});
  s.Move(2, {840, 500});  // only pointer 2 drags
  s.Up(1, {270, 500});    // pointer 1 clicks the left one although pointer 2 is still down
  // Only 10 pixels, but pointer 2 is already dragging, so the move is reported at once. At x = 850
  // it is still inside the right image (660 to 960), which is why the release also clicks.
  s.Move(2, {850, 500});
  s.Up(2, {850, 500});
  EXPECT_EQ(s.log, (Log{"left:down 1", "right:down 2", "right:begindrag 2", "right:drag(30,0) 2", "left:up 1", "left:click 1",
                        "left:exit 1", "right:drag(10,0) 2", "right:up 2", "right:click 2", "right:enddrag 2", "right:exit 2"}));
}

TEST(EventRoutingTest, SlidingOffSendsExitAndDestroyedTargetsAreForgotten) {
  UITestScene s;
  Image* a = s.AddImage("a", {200, 200}, {100, 100});
  s.Record(a->gameObject());
  s.Down(0, {200, 200});
  // Stays under the threshold but moves the reference point, so the next delta is 400 - 205 = 195
  // and not 200.
  s.Move(0, {205, 200});
  s.Move(0, {400, 200});  // off the image: it is left, but keeps the drag it takes
  EXPECT_EQ(s.log, (Log{"a:down 0", "a:exit 0", "a:begindrag 0", "a:drag(195,0) 0"}));
  // Destroyed while pressed and dragged, so the event system must drop its references to the
  // object. The log belongs to the scene and outlives the recorder, so it can still be checked for
  // new lines.
  Scene::DestroyImmediate(a->gameObject());
  s.Move(0, {420, 200});
  s.Up(0, {200, 200});  // nothing to tell, nothing crashes
  EXPECT_EQ(s.log.size(), 4u);
}

TEST(EventRoutingTest, PressByNameAndTheEngineInputHook) {
  UITestScene s;
  Image* start = s.AddImage("BtnStart", {540, 300}, {300, 120});
  auto* button = start->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  EventSystem::Install();
  // The position (0, 0) lies outside the button, so the press can find it only by its object name.
  Input::Queue({InputEventType::Press, 0, {0, 0}, Key::Other, "BtnStart"});
  // Queued input is handled during the tick, so the clicks are checked after it.
  Engine::Instance().Tick(1.0f / 64.0f);
  EXPECT_EQ(clicks, 1);
  // Down and up arrive in the same frame and must still make one whole click.
  Input::QueuePointerDown(0, {540, 300});
  Input::QueuePointerUp(0, {540, 300});
  Engine::Instance().Tick(1.0f / 64.0f);
  EXPECT_EQ(clicks, 2);
  glm::vec2 centre;
  // An assert and not an expect, because the centre has no value to compare if the call fails.
  ASSERT_TRUE(EventSystem::ScreenCentreOf(*start->gameObject(), centre));
  EXPECT_FLOAT_EQ(centre.x, 540.0f);
  EXPECT_FLOAT_EQ(centre.y, 300.0f);
}

// A handler that forgets every pointer (a UI state change) in the middle of an event: the rest of
// that event and the pointer's later events reach nothing.
struct ResetCase {
  const char* in;  // the event whose handler resets
  Log expect;
};

class ResetInsideAHandler : public ::testing::TestWithParam<ResetCase> {};

// Records an event through the base class and then resets the event system if the event is the one
// named by the field. Events without an override here, such as up and drag, are recorded but
// cannot trigger a reset.
class Resetter : public testing::PointerRecorder {
 public:
  std::string in;
  void OnPointerDown(PointerEventData& e) override { Then("down", e, [&] { PointerRecorder::OnPointerDown(e); }); }
  void OnPointerClick(PointerEventData& e) override { Then("click", e, [&] { PointerRecorder::OnPointerClick(e); }); }
  void OnBeginDrag(PointerEventData& e) override { Then("begindrag", e, [&] { PointerRecorder::OnBeginDrag(e); }); }
  void OnPointerExit(PointerEventData& e) override { Then("exit", e, [&] { PointerRecorder::OnPointerExit(e); }); }
  // The order matters: recording first puts the triggering event itself in the log and reads its
  // data before the reset has run.
  template <class F>
  void Then(const char* what, PointerEventData&, F record) {
    record();
    if (in == what) EventSystem::Main().Reset();
  }
};

TEST_P(ResetInsideAHandler, Table) {
  UITestScene s;
  Image* image = s.AddImage("b", {300, 300}, {200, 200});
  auto* r = image->gameObject()->AddComponent<Resetter>();
  r->log = &s.log;
  r->in = GetParam().in;
  s.Down(0, {300, 300});
  // 30 pixels begin the drag and report it in the same move, so a reset in the begin handler has a
  // drag event left to suppress.
  s.Move(0, {330, 300});
  s.Move(0, {340, 300});
  s.Move(0, {700, 300});  // off the image
  s.Up(0, {700, 300});
  // A fresh tap after the release shows that the reset is not lasting: the pointer can press
  // again.
  s.Tap(0, {300, 300});
  EXPECT_EQ(s.log, GetParam().expect);
  // Holds for every case, whether the pointer was forgotten by a reset or by its release.
  EXPECT_EQ(EventSystem::Main().PointerData(0), nullptr);
}

// Down: the reset swallows the moves and the release, and the tap's own down resets again, so two
// downs remain. Begindrag: drag(30,0) is cut off, then the tap runs in full, as it drags nothing.
// Exit: leaving the image resets before the drag to x = 700 is reported. Click: the first gesture
// is released off the image and so has no click; its last delta is 700 - 340 = 360. The tap then
// clicks and resets, which removes its exit.
INSTANTIATE_TEST_SUITE_P(
    Events, ResetInsideAHandler,
    ::testing::Values(
        ResetCase{"down", {"b:down 0", "b:down 0"}},
        ResetCase{"begindrag", {"b:down 0", "b:begindrag 0", "b:down 0", "b:up 0", "b:click 0", "b:exit 0"}},
        ResetCase{"exit",
                  {"b:down 0", "b:begindrag 0", "b:drag(30,0) 0", "b:drag(10,0) 0", "b:exit 0", "b:down 0",
                   "b:up 0", "b:click 0", "b:exit 0"}},
        ResetCase{"click",
                  {"b:down 0", "b:begindrag 0", "b:drag(30,0) 0", "b:drag(10,0) 0", "b:exit 0", "b:drag(360,0) 0",
                   "b:up 0", "b:enddrag 0", "b:down 0", "b:up 0", "b:click 0"}}),
    [](const ::testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.in); });

TEST(ToggleTest, ClickFlipsAndGroupKeepsOneOn) {
  UITestScene s;
  auto* group = s.canvas->gameObject()->AddComponent<ToggleGroup>();
  Image* a = s.AddImage("a", {200, 200}, {100, 100});
  Image* b = s.AddImage("b", {600, 200}, {100, 100});
  auto* ta = a->gameObject()->AddComponent<Toggle>();
  auto* tb = b->gameObject()->AddComponent<Toggle>();
  // Turned off silently before it joins, so the first tap is a real change from off to on.
  tb->SetIsOnWithoutNotify(false);
  ta->SetGroup(group);
  tb->SetGroup(group);
  std::vector<bool> changes;
  tb->onValueChanged().AddListener([&](bool on) { changes.push_back(on); });
  s.Tap(0, {600, 200});
  EXPECT_TRUE(tb->isOn());
  EXPECT_FALSE(ta->isOn());
  s.Tap(0, {600, 200});  // the last one on stays on
  EXPECT_TRUE(tb->isOn());
  // One entry for two taps: the second tap neither switches the toggle off nor notifies its
  // listeners.
  EXPECT_EQ(changes, (std::vector<bool>{true}));
}

// A value-changed listener that changes the group's members while the group turns its toggles off.
TEST(ToggleTest, ListenersMayChangeTheGroupWhileItSwitches) {
  UITestScene s;
  auto* group = s.canvas->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 4; ++i) {
    Image* image = s.AddImage("t" + std::to_string(i), {100.0f + 200.0f * static_cast<float>(i), 200}, {100, 100});
    auto* t = image->gameObject()->AddComponent<Toggle>();
    // Set before joining, so the group starts with exactly one toggle on.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    toggles.push_back(t);
  }
  std::vector<Toggle*> joined;
  // Acts only when t0 is turned off, which happens inside the group's own pass over its members.
  // That pass has to survive eight additions and one removal made by the call it is waiting for.
  toggles[0]->onValueChanged().AddListener([&](bool on) {
    if (on) return;
    // Rebuilds the tabs: more toggles join the group (its list grows) and the third one leaves.
    for (int i = 0; i < 8; ++i) {
      // The late toggles start off and lie far from the tapped spot, so they can affect neither
      // the hit nor the choice of the one that is on.
      auto* t = s.AddImage("late", {900, 900}, {10, 10})->gameObject()->AddComponent<Toggle>();
      t->SetIsOnWithoutNotify(false);
      t->SetGroup(group);
      joined.push_back(t);
    }
    toggles[2]->SetGroup(nullptr);
  });
  s.Tap(0, {300, 200});  // t1: the group turns t0 off, whose listener changes the members
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[2]->isOn());
  EXPECT_FALSE(toggles[3]->isOn());
  EXPECT_EQ(std::count(group->toggles().begin(), group->toggles().end(), toggles[2]), 0);
  // Four at the start, plus eight that joined, minus one that left.
  EXPECT_EQ(group->toggles().size(), 11u);
  for (Toggle* t : joined) EXPECT_FALSE(t->isOn());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Input scripts press buttons by the handler their click calls.
TEST(PressByHandlerTest, FindsTheKthActiveInteractableButtonAndCountsMisses) {
  testing::UITestScene s;
  // The event system is shared by the tests, so the count is cleared here, and again at the end.
  EventSystem::Main().ResetMissedPresses();
  std::vector<std::string> pressed;
  auto button = [&](const std::string& name, glm::vec2 at, const std::string& handler) {
    Image* image = s.AddImage(name, at, {200, 100});
    auto* b = image->gameObject()->AddComponent<Button>();
    // The name is captured by value because the listener outlives this call. The handler string
    // passed along with the listener is what a press looks up.
    b->onClick().AddListener([&pressed, name] { pressed.push_back(name); }, handler);
    return b;
  };
  // This button and the locked one carry the same handler but are passed over when matches are
  // counted, so "first" has index 0 and "second" index 1.
  button("hidden", {200, 1700}, "UIPopup_Demo.OnClickSlot")->gameObject()->SetActive(false);
  button("locked", {200, 1500}, "UIPopup_Demo.OnClickSlot")->SetInteractable(false);
  button("first", {200, 1300}, "UIPopup_Demo.OnClickSlot");
  button("second", {200, 1100}, "UIPopup_Demo.OnClickSlot");
  button("other", {200, 900}, "UIPopup_Demo.OnClickClose");
  button("covered", {800, 900}, "UIPopup_Demo.OnClickCovered");
  // Added last and larger than the button at the same place, so it blocks that button.
  s.AddImage("cover", {800, 900}, {300, 300});

  EventSystem& events = EventSystem::Main();
  // Without a suffix the first match is pressed, the same as with #0.
  events.HandleEvent({InputEventType::Press, 0, {}, Key::Other, "UIPopup_Demo.OnClickSlot"});
  events.HandleEvent({InputEventType::Press, 0, {}, Key::Other, "UIPopup_Demo.OnClickSlot#1"});
  events.HandleEvent({InputEventType::Press, 0, {}, Key::Other, "UIPopup_Demo.OnClickClose#0"});
  EXPECT_EQ(pressed, (std::vector<std::string>{"first", "second", "other"}));
  EXPECT_EQ(events.MissedPresses(), 0);

  // Five ways to miss: an index past the two usable matches, an index that is no number, a handler
  // no button has, a button under a cover, and a name that fits no object. Each adds one to the
  // count and presses nothing.
  for (const char* miss : {"UIPopup_Demo.OnClickSlot#2", "UIPopup_Demo.OnClickSlot#x", "UIPopup_Demo.Nothing",
                           "UIPopup_Demo.OnClickCovered", "NoSuchObject"})
    events.HandleEvent({InputEventType::Press, 0, {}, Key::Other, miss});
  EXPECT_EQ(pressed.size(), 3u);
  EXPECT_EQ(events.MissedPresses(), 5);
  // The count is also published in the run summary under this key.
  EXPECT_EQ(RunSummary::Get("missedPresses"), 5);
  events.ResetMissedPresses();
}

}  // namespace
}  // namespace engine
