#pragma once
// Routes this frame's pointer events (engine::Input) to UI objects. Each event is raycast against
// every active canvas in draw order; the hit is the topmost graphic that is a raycast target, on an
// active object, not under a canvas group that stops raycasts, and accepted by its raycast filters.
// A cover image in front of a button therefore takes the touch, and an inactive object takes none.
//
// Per pointer id it keeps the pressed object, the drag receiver and the hovered object, so two
// fingers are told apart. Sequence: down (enter, potential drag, down), moves (exit/enter, then
// begin-drag once past the drag threshold and drag with the movement in screen pixels), up (up,
// click when released over the pressed object and no drag took over, end drag, exit).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;
class GameObject;

class EventSystem {
 public:
  // The instance the engine's input hook runs (Install adds the hook).
  static EventSystem& Main();
  // Adds the input hook to the engine so Main() processes every frame's events.
  static void Install();

  // Handles Input::FrameEvents() of this frame.
  void Process();
  // Handles one event (tests and the input replay can call it directly).
  void HandleEvent(const InputEvent& event);

  // The topmost hit at a screen point, or null; fills `graphic` with the graphic that was hit.
  GameObject* Raycast(glm::vec2 screenPoint, Graphic** graphic = nullptr) const;
  // All hits at a point, topmost first.
  std::vector<Graphic*> RaycastAll(glm::vec2 screenPoint) const;

  // The centre of an object's rectangle in screen pixels; false when it has none.
  static bool ScreenCentreOf(const GameObject& object, glm::vec2& centre);

  // The selected object (focused input field), or null.
  GameObject* currentSelectedGameObject() const;
  void SetSelectedGameObject(GameObject* object);

  // Typed text and editing keys go to the selected object (the window calls these).
  void SubmitText(const std::string& utf8);
  void SubmitEditKey(EditKey key);

  bool IsPointerOverGameObject(int pointerId) const;
  const PointerEventData* PointerData(int pointerId) const;
  // Forgets every pointer (on a UI state change or in tests).
  void Reset();

  // Taps the centre of a named target as a finger would. The target is an object name, or a
  // handler: "Class.Handler" is the first active, interactable button in hierarchy order (canvases
  // in draw order) whose click calls that handler, "Class.Handler#k" the k-th from 0. A target that
  // is not found, or a button covered by something else at its centre, is logged and counted.
  void Press(const std::string& target);
  // The first such button for a handler ("Class.Handler#k"), or null.
  static GameObject* FindButtonByHandler(const std::string& handlerTarget);
  // Presses that reached nothing since the start (or the last ResetMissedPresses); also published
  // as the run summary's "missedPresses".
  int MissedPresses() const { return missedPresses_; }
  void ResetMissedPresses();

 private:
  void PointerDown(int id, glm::vec2 position);
  void PointerMove(int id, glm::vec2 position);
  void PointerUp(int id, glm::vec2 position);
  void CountMissedPress(const std::string& target, const std::string& why);
  void UpdateHover(PointerEventData& data, GameObject* hit);

  struct Tracked {
    PointerEventData data;
    int enterId = 0, pressId = 0, dragId = 0, currentId = 0;
  };
  static void Refresh(Tracked& t);
  // Whether `data` is still the record of pointer `id`: a handler may have forgotten every pointer.
  bool Tracks(int id, const PointerEventData& data) const;
  static void Remember(Tracked& t);

  std::map<int, Tracked> pointers_;
  GameObject* selected_ = nullptr;
  int selectedId_ = 0;
  int missedPresses_ = 0;
};

}  // namespace engine
