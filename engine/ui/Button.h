#pragma once
// A clickable control: onClick runs when a press is released over it while it is interactable.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<>& onClick() { return onClick_; }
  void OnPointerClick(PointerEventData& e) override;
  // What a click does, for code that presses the button itself.
  void Press();

 private:
  UIEvent<> onClick_;
};

}  // namespace engine
