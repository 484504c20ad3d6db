#pragma once
// An on/off control: a click flips isOn (a toggle in a group that does not allow all off stays on),
// shows its check graphic while on and reports the new value.
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Toggle;

class ToggleGroup : public Component {
 public:
  ~ToggleGroup() override;
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* t);
  bool AnyTogglesOn() const;
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 private:
  bool allowSwitchOff_ = false;
  std::vector<Toggle*> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  ~Toggle() override;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);                 // reports the change
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_; }
  void SetGraphic(Graphic* g);
  ToggleGroup* group() const { return group_; }
  void SetGroup(ToggleGroup* g);
  UIEvent<bool>& onValueChanged() { return onValueChanged_; }
  void OnPointerClick(PointerEventData& e) override;
  void OnCloned(const CloneMap& map) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = true;
  Graphic* graphic_ = nullptr;
  ToggleGroup* group_ = nullptr;
  UIEvent<bool> onValueChanged_;
};

}  // namespace engine
