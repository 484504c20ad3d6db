#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

ToggleGroup::~ToggleGroup() {
  // Whichever goes first, neither keeps a pointer to the other.
  for (Toggle* t : toggles_) t->group_ = nullptr;
}

void ToggleGroup::Register(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}
void ToggleGroup::Unregister(Toggle* t) { toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end()); }
void ToggleGroup::NotifyToggleOn(Toggle* on) {
  // A copy: the value-changed listeners may join toggles to the group or take them out.
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members)
    if (t != on && t->isOn() && std::find(toggles_.begin(), toggles_.end(), t) != toggles_.end()) t->SetIsOn(false);
}
bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

Toggle::~Toggle() {
  if (group_) group_->Unregister(this);
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (group_) group_->Unregister(this);
  group_ = g;
  if (group_) {
    group_->Register(this);
    if (isOn_) group_->NotifyToggleOn(this);
  }
}

void Toggle::ShowGraphic() {
  if (graphic_) graphic_->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // The last toggle on in a group that must keep one on stays on.
  if (!on && group_ && !group_->allowSwitchOff() && notify) {
    bool othersOn = false;
    for (Toggle* t : group_->toggles())
      if (t != this && t->isOn()) othersOn = true;
    if (!othersOn) return;
  }
  isOn_ = on;
  ShowGraphic();
  if (on && group_) group_->NotifyToggleOn(this);
  if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::OnPointerClick(PointerEventData& e) {
  e.Use();
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  graphic_ = map.Map(graphic_);
  ToggleGroup* g = map.Map(group_);
  group_ = nullptr;
  SetGroup(g);
}

}  // namespace engine
