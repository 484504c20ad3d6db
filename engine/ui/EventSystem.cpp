/*
 * Turns queued input into handler calls on UI objects. Process passes the frame's events to
 * HandleEvent, which raycasts them and walks up from the hit to the nearest object that implements
 * the wanted handler. The state of a held pointer lives in a map record that PointerDown creates
 * and PointerUp erases. Objects are kept between events as instance ids: Refresh turns them into
 * pointers when an event starts, and Remember stores them again afterwards. A handler may call
 * Reset and erase the record in use, so Tracks is checked before the record is touched again.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/QuotedText.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIConfig.h"

namespace engine {
namespace {

constexpr int kPressPointerId = 1000;  // taps by object name do not disturb a finger that is down

// Null for every render mode but ScreenSpaceCamera, and also when the graphic has no canvas. The
// mode is read from the root canvas, so a nested canvas follows its root.
const Camera* EventCameraOf(const Graphic& g) {
  const Canvas* c = g.canvas();
  c = c ? c->rootCanvas() : nullptr;
  return c && c->renderMode() == RenderMode::ScreenSpaceCamera ? c->worldCamera() : nullptr;
}

// The walk starts at the graphic itself and goes to the root, so a mask on the same object counts
// too. One enabled mask that doesn't contain the point is enough to reject it.
bool InsideMasks(const Graphic& g, glm::vec2 point, const Camera* camera) {
  for (const Transform* t = g.transform(); t; t = t->parent()) {
    const auto* mask = t->GetComponent<RectMask2D>();
    if (!mask || !mask->enabled()) continue;
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    if (rt && !RectTransformUtility::RectangleContainsScreenPoint(*rt, point, camera)) return false;
  }
  return true;
}

// Finds the nearest object, from start upwards, with an active and enabled component of type H. A
// touch on a label inside a button thus resolves to the button if the label has no such handler
// itself. Null start gives null.
template <class H>
GameObject* FindHandler(GameObject* start) {
  for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
    for (Component* c : t->gameObject()->Components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return t->gameObject();
  }
  return nullptr;
}

// Calls the method on each active, enabled component of the target that implements H, not just the
// first, and doesn't go on to the parents. A null or destroyed target is ignored, so callers may
// pass the result of a failed lookup.
template <class H>
void Execute(GameObject* target, PointerEventData& data, void (H::*method)(PointerEventData&)) {
  if (!target || target->isDestroyed()) return;
  for (Component* c : target->Components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) (h->*method)(data);
  }
}

// Ordered from the object itself up to its root; empty for null.
std::vector<GameObject*> Chain(GameObject* o) {
  std::vector<GameObject*> chain;
  for (Transform* t = o ? o->transform() : nullptr; t; t = t->parent()) chain.push_back(t->gameObject());
  return chain;
}

// Objects remembered between events are looked up again by instance id, so one destroyed in the
// meantime reads as null instead of being touched.
GameObject* Resolve(int id) {
  if (id == 0 || !Scene::IsAlive(id)) return nullptr;
  GameObject* o = Scene::FindByInstanceId(id);
  return o && !o->isDestroyed() ? o : nullptr;
}
// Id 0 stands for no object, and Resolve maps it back to null.
int IdOf(const GameObject* o) { return o ? o->instanceId() : 0; }
// For pointers used again within one event, after a handler may have destroyed the object.
GameObject* Alive(GameObject* o) { return o && !o->isDestroyed() ? o : nullptr; }

}  // namespace

// Must run at the start of an event, before the record's pointers are read: they date from an
// earlier event, and their objects may be gone since.
void EventSystem::Refresh(Tracked& t) {
  t.data.pointerEnter = Resolve(t.enterId);
  t.data.pointerPress = Resolve(t.pressId);
  t.data.pointerDrag = Resolve(t.dragId);
  t.data.pointerCurrentRaycast = Resolve(t.currentId);
}

void EventSystem::Remember(Tracked& t) {
  t.enterId = IdOf(t.data.pointerEnter);
  t.pressId = IdOf(t.data.pointerPress);
  t.dragId = IdOf(t.data.pointerDrag);
  t.currentId = IdOf(t.data.pointerCurrentRaycast);
}

// Compares addresses as well as the id, so a record that was erased and created anew elsewhere in
// memory doesn't pass for the old one. Map entries don't move when others come or go, so a
// reference stays good as long as its entry exists.
bool EventSystem::Tracks(int id, const PointerEventData& data) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && &it->second.data == &data;
}

EventSystem& EventSystem::Main() {
  static EventSystem system;
  return system;
}

// The flag makes repeated calls harmless: a second hook would process the same frame's events
// twice.
void EventSystem::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::Instance().AddInputHook([] { EventSystem::Main().Process(); });
}

void EventSystem::Process() {
  // Copy: a handler may queue more input for the next frame.
  const std::vector<InputEvent> events = Input::FrameEvents();
  for (const InputEvent& e : events) HandleEvent(e);
}

void EventSystem::HandleEvent(const InputEvent& e) {
  switch (e.type) {
    case InputEventType::PointerDown: PointerDown(e.pointerId, e.position); break;
    case InputEventType::PointerMove: PointerMove(e.pointerId, e.position); break;
    case InputEventType::PointerUp: PointerUp(e.pointerId, e.position); break;
    case InputEventType::Press: Press(e.name); break;
    case InputEventType::KeyDown: break;
  }
}

// Tests run in draw order, and the mask and rectangle tests use the camera of the graphic's own
// root canvas. The list is reversed at the end, so the front element is the one that takes the
// touch.
std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 point) const {
  std::vector<Graphic*> hits;
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    for (Graphic* g : canvas->GetComponentsInChildren<Graphic>(false)) {
      if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
      if (!CanvasGroup::BlocksRaycasts(g->transform())) continue;
      const Camera* camera = EventCameraOf(*g);
      if (!InsideMasks(*g, point, camera) || !g->Raycast(point, camera)) continue;
      hits.push_back(g);
    }
  }
  std::reverse(hits.begin(), hits.end());  // the last drawn is on top
  return hits;
}

GameObject* EventSystem::Raycast(glm::vec2 point, Graphic** graphic) const {
  const auto hits = RaycastAll(point);
  // Written on a miss too, so the caller never keeps an old graphic.
  if (graphic) *graphic = hits.empty() ? nullptr : hits.front();
  return hits.empty() ? nullptr : hits.front()->gameObject();
}

// Takes the middle of the local rectangle to world space and then to the screen through the root
// canvas's camera. When it returns false, centre is left unwritten.
bool EventSystem::ScreenCentreOf(const GameObject& object, glm::vec2& centre) {
  const auto* rt = dynamic_cast<const RectTransform*>(object.transform());
  if (!rt) return false;
  const Rect r = rt->rect();
  glm::vec3 world = rt->TransformPoint({r.center().x, r.center().y, 0.0f});
  const Canvas* canvas = object.GetComponentInParent<Canvas>();
  canvas = canvas ? canvas->rootCanvas() : nullptr;
  const Camera* camera = canvas && canvas->renderMode() == RenderMode::ScreenSpaceCamera ? canvas->worldCamera() : nullptr;
  centre = RectTransformUtility::WorldToScreenPoint(camera, world);
  return true;
}

// Goes through the id, so a selected object that has been destroyed reads as null.
GameObject* EventSystem::currentSelectedGameObject() const { return Resolve(selectedId_); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
  selected_ = object;
  selectedId_ = object ? object->instanceId() : 0;
}

// Every active, enabled text handler on the selected object gets the text; with nothing selected
// it is dropped.
void EventSystem::SubmitText(const std::string& utf8) {
  if (GameObject* o = currentSelectedGameObject())
    for (Component* c : o->Components())
      if (auto* h = dynamic_cast<ITextInputHandler*>(c); h && c->isActiveAndEnabled()) h->OnTextInput(utf8);
}

void EventSystem::SubmitEditKey(EditKey key) {
  if (GameObject* o = currentSelectedGameObject())
    for (Component* c : o->Components())
      if (auto* h = dynamic_cast<ITextInputHandler*>(c); h && c->isActiveAndEnabled()) h->OnEditKey(key);
}

// Records exist only from press to release, so this is false for a pointer that isn't down. Inside
// a handler it still answers from the ids stored by the last Remember.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && Resolve(it->second.enterId) != nullptr;
}

// The result points into the map and ends with the pointer's release or a Reset, so don't hold on
// to it.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::Reset() {
  pointers_.clear();
  selected_ = nullptr;
  selectedId_ = 0;
}

// Only the objects that differ between the two parent chains are told. Going from a button's label
// to its icon, the label gets an exit and the icon an enter, while the button and its parents get
// nothing. Exits run from child to parent, enters from parent to child.
void EventSystem::UpdateHover(PointerEventData& d, GameObject* hit) {
  if (hit == d.pointerEnter) return;
  // Copied because d may be gone after a handler runs, and Tracks must then be asked without
  // reading it.
  const int id = d.pointerId;
  const auto oldChain = Chain(d.pointerEnter);
  const auto newChain = Chain(hit);
  for (GameObject* o : oldChain)
    if (std::find(newChain.begin(), newChain.end(), o) == newChain.end()) {
      Execute<IPointerExitHandler>(o, d, &IPointerExitHandler::OnPointerExit);
      if (!Tracks(id, d)) return;
    }
  // Set between the two loops: exit handlers still see the old object in pointerEnter, enter
  // handlers see the new one.
  d.pointerEnter = hit;
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
    if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end()) {
      Execute<IPointerEnterHandler>(*it, d, &IPointerEnterHandler::OnPointerEnter);
      if (!Tracks(id, d)) return;
    }
}

void EventSystem::PointerDown(int id, glm::vec2 position) {
  if (!currentSelectedGameObject()) SetSelectedGameObject(nullptr);
  PointerEventData& d = pointers_[id].data;
  Refresh(pointers_[id]);
  d.pointerId = id;
  d.delta = glm::vec2(0.0f);
  d.position = position;
  d.pressPosition = position;
  d.used = false;
  d.dragging = false;
  d.eligibleForClick = true;
  Graphic* graphic = nullptr;
  GameObject* hit = Raycast(position, &graphic);
  d.pointerCurrentRaycast = hit;
  d.pressEventCamera = graphic ? EventCameraOf(*graphic) : nullptr;
  UpdateHover(d, hit);
  if (!Tracks(id, d)) return;

  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  // An object that only handles clicks must still be remembered as pressed, because PointerUp
  // clicks only when the pressed object equals the click target. The down call below then finds no
  // handler on it.
  if (!press) press = FindHandler<IPointerClickHandler>(hit);
  d.pointerPress = press;
  d.pointerDrag = FindHandler<IDragHandler>(hit);
  // Pressing anything but the selected object clears the selection. This comes before
  // OnPointerDown, so a handler that selects its own object there keeps that selection.
  if (GameObject* selected = currentSelectedGameObject(); selected && press != selected) SetSelectedGameObject(nullptr);
  if (d.pointerDrag) Execute<IInitializePotentialDragHandler>(d.pointerDrag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  if (!Tracks(id, d)) return;
  Execute<IPointerDownHandler>(press, d, &IPointerDownHandler::OnPointerDown);
  // Looked up afresh, since the down handler may have erased the record.
  if (auto it = pointers_.find(id); it != pointers_.end()) Remember(it->second);
}

void EventSystem::PointerMove(int id, glm::vec2 position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;  // moves without a press reach nothing
  PointerEventData& d = it->second.data;
  Refresh(it->second);
  // Its destructor stores the ids on every return path below, provided the record still exists.
  struct Keep {
    EventSystem& system;
    int id;
    const PointerEventData& data;
    ~Keep() {
      if (system.Tracks(id, data)) Remember(system.pointers_.find(id)->second);
    }
  } keep{*this, id, d};
  d.delta = position - d.position;
  d.position = position;
  Graphic* graphic = nullptr;
  GameObject* hit = Raycast(position, &graphic);
  d.pointerCurrentRaycast = hit;
  UpdateHover(d, hit);
  if (!Tracks(id, d) || !d.pointerDrag) return;
  if (!d.dragging) {
    const glm::vec2 moved = position - d.pressPosition;
    // Compares squared lengths to spare a root. With a threshold of 10, a move of (6, 8) from the
    // press point gives 100, which isn't below 100, so the drag starts. The distance is taken from
    // the press position, so slow moves add up.
    if (glm::dot(moved, moved) < UIConfig::DragThreshold * UIConfig::DragThreshold) return;
    // A drag taken by something other than the pressed object (a scroll view under a button)
    // releases the press and cancels the click.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
      Execute<IPointerUpHandler>(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
      if (!Tracks(id, d)) return;
      d.eligibleForClick = false;
      // With no pressed object left, PointerUp won't send a second up to it. When the pressed
      // object is itself the drag receiver this block is skipped and the click stays possible.
      d.pointerPress = nullptr;
    }
    d.dragging = true;
    Execute<IBeginDragHandler>(d.pointerDrag, d, &IBeginDragHandler::OnBeginDrag);
    if (!Tracks(id, d)) return;
  }
  Execute<IDragHandler>(Alive(d.pointerDrag), d, &IDragHandler::OnDrag);
}

// Order matters to handlers: up, click, end drag, then exits. The record is erased last because
// all four calls receive it.
void EventSystem::PointerUp(int id, glm::vec2 position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  PointerEventData& d = it->second.data;
  Refresh(it->second);
  d.delta = position - d.position;
  d.position = position;
  GameObject* hit = Raycast(position);
  d.pointerCurrentRaycast = hit;
  Execute<IPointerUpHandler>(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
  if (!Tracks(id, d)) return;
  // Compares handler owners rather than graphics, so pressing a button's label and releasing over
  // its icon still clicks the button.
  GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
  if (d.pointerPress && d.pointerPress == clickTarget && d.eligibleForClick) {
    ++d.clickCount;
    Execute<IPointerClickHandler>(Alive(d.pointerPress), d, &IPointerClickHandler::OnPointerClick);
    if (!Tracks(id, d)) return;
  }
  if (d.dragging && Alive(d.pointerDrag)) Execute<IEndDragHandler>(d.pointerDrag, d, &IEndDragHandler::OnEndDrag);
  if (!Tracks(id, d)) return;
  // A finger that lifts leaves whatever it was over.
  UpdateHover(d, nullptr);
  if (Tracks(id, d)) pointers_.erase(id);
}

// A dot in the target selects lookup by handler, so an object whose name contains a dot can't be
// reached by name.
void EventSystem::Press(const std::string& target) {
  const bool byHandler = target.find('.') != std::string::npos;
  GameObject* object = byHandler ? FindButtonByHandler(target) : Scene::Find(target);
  glm::vec2 centre;
  if (!object || !ScreenCentreOf(*object, centre)) {
    CountMissedPress(target, byHandler ? "no active, interactable button calls it" : "no active object has that name");
    return;
  }
  // Only handler targets are checked for cover. A press by object name goes to whatever is topmost
  // at that object's centre.
  if (byHandler) {
    GameObject* hit = Raycast(centre);
    bool reaches = false;
    // The hit is often a child such as the label, so the button may be any ancestor of it.
    for (Transform* t = hit ? hit->transform() : nullptr; t && !reaches; t = t->parent()) reaches = t->gameObject() == object;
    if (!reaches) {
      CountMissedPress(target, "its button is covered by " + (hit ? "'" + hit->name() + "'" : std::string("nothing that takes touches")));
      return;
    }
  }
  // Both calls use the same point and no move comes between them, so no drag can begin.
  PointerDown(kPressPointerId, centre);
  PointerUp(kPressPointerId, centre);
}

GameObject* EventSystem::FindButtonByHandler(const std::string& handlerTarget) {
  std::string handler = handlerTarget;
  int wanted = 0;
  if (const auto hash = handlerTarget.rfind('#'); hash != std::string::npos) {
    handler = handlerTarget.substr(0, hash);
    const std::string digits = handlerTarget.substr(hash + 1);
    // At most six digits keeps stoi within int. A bad suffix gives null instead of falling back to
    // the first button.
    if (digits.empty() || digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return nullptr;
    wanted = std::stoi(digits);
  }
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    for (Button* button : canvas->GetComponentsInChildren<Button>(false)) {
      if (!button->IsInteractable() || !button->onClick().HasListenerNamed(handler)) continue;
      // Counts down over matching buttons only: for "Shop.Buy#2", wanted is 2, 1, then 0 at the
      // third match, which is returned.
      if (wanted-- == 0) return button->gameObject();
    }
  }
  return nullptr;
}

void EventSystem::CountMissedPress(const std::string& target, const std::string& why) {
  ++missedPresses_;
  RunSummary::Set("missedPresses", missedPresses_);
  Log::Warning("Input", "press " + QuotedText::Quote(target, 120) + " missed: " + why);
}

void EventSystem::ResetMissedPresses() {
  missedPresses_ = 0;
  RunSummary::Set("missedPresses", 0);
}

}  // namespace engine
