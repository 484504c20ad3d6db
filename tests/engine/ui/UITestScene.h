/*
 * Sets up a clean UI world for a test and turns the pointer events its objects receive into lines
 * of text to compare. Down, Move and Up go to the shared event system, which calls the handlers of
 * a PointerRecorder, and that appends to the scene's log. Engine, input and event system are
 * process-wide, so a second scene alive at the same time would reset the first.
 */
#pragma once
// A canvas over the reference screen and helpers to place images and feed pointer events.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

namespace engine::testing {

// Records every pointer event it receives as text ("down 0", "drag 1 (12,0)" ...).
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  // Not owned. Record points it at the scene's log; while it is null, events are dropped.
  std::vector<std::string>* log = nullptr;
  void Add(const std::string& what, const PointerEventData& e) {
    // A press of pointer 0 on an object named "a" gives "a:down 0"; a drag by (12, 0) with pointer
    // 1 gives "a:drag(12,0) 1".
    if (log) log->push_back(gameObject()->name() + ":" + what + " " + std::to_string(e.pointerId));
  }
  void OnPointerDown(PointerEventData& e) override { Add("down", e); }
  void OnPointerUp(PointerEventData& e) override { Add("up", e); }
  void OnPointerClick(PointerEventData& e) override { Add("click", e); }
  void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
  void OnBeginDrag(PointerEventData& e) override { Add("begindrag", e); }
  void OnDrag(PointerEventData& e) override {
    // The casts cut towards zero, so a delta of 12.9 is logged as 12 and one of -0.5 as 0.
    Add("drag(" + std::to_string(static_cast<int>(e.delta.x)) + "," + std::to_string(static_cast<int>(e.delta.y)) + ")", e);
  }
  void OnEndDrag(PointerEventData& e) override { Add("enddrag", e); }
};

class UITestScene {
 public:
  UITestScene() {
    Engine::Instance().ResetState();
    Input::Reset();
    EventSystem::Main().Reset();
    canvas = Canvas::Create("Canvas");
  }
  ~UITestScene() {
    // The body runs before the members are destroyed, so recorders still point at a living log
    // during both resets.
    EventSystem::Main().Reset();
    Engine::Instance().ResetState();
  }

  // An image centred at a screen point (the canvas rectangle is centred on the screen).
  Image* AddImage(const std::string& name, glm::vec2 screenCentre, glm::vec2 size, Transform* parent = nullptr) {
    Transform* p = parent ? parent : canvas->transform();
    RectTransform* rt = UIBuilder::Rect(name, p, {0, 0}, size);
    // Replaces the {0, 0} given to Rect.
    rt->SetPosition({screenCentre.x, screenCentre.y, 0.0f});
    return rt->gameObject()->AddComponent<Image>();
  }
  PointerRecorder* Record(GameObject* o) {
    auto* r = o->AddComponent<PointerRecorder>();
    r->log = &log;
    return r;
  }
  void Down(int id, glm::vec2 p) { EventSystem::Main().HandleEvent({InputEventType::PointerDown, id, p, Key::Other, ""}); }
  void Move(int id, glm::vec2 p) { EventSystem::Main().HandleEvent({InputEventType::PointerMove, id, p, Key::Other, ""}); }
  void Up(int id, glm::vec2 p) { EventSystem::Main().HandleEvent({InputEventType::PointerUp, id, p, Key::Other, ""}); }
  void Tap(int id, glm::vec2 p) {
    Down(id, p);
    Up(id, p);
  }

  Canvas* canvas = nullptr;
  std::vector<std::string> log;
};

}  // namespace engine::testing
