/*
 * Lets handlers be attached per pointer event kind as data instead of by writing a new class. Each
 * override passes its kind to Run, which invokes the matching entry if there is one.
 */
#pragma once
// Designer-set handlers per pointer event kind; subclasses may override a handler and call the
// base one so the entries keep working.
#include <map>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// EventSystem looks for handlers by interface, so this component counts as a receiver of press,
// click and drag even with no entries set. Placed on an object inside a scroll view, it becomes
// the drag receiver in place of the scroll view above it.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  // Creates an empty entry on first use. The reference stays valid while the component lives,
  // because map entries don't move.
  UIEvent<PointerEventData&>& Entry(EventTriggerType type) { return entries_[type]; }
  void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
  void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }

 private:
  void Run(EventTriggerType type, PointerEventData& e) {
    // Uses find rather than indexing, so firing an event doesn't add entries.
    if (auto it = entries_.find(type); it != entries_.end()) it->second.Invoke(e);
  }
  std::map<EventTriggerType, UIEvent<PointerEventData&>> entries_;
};

}  // namespace engine
