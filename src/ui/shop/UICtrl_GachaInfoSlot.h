#pragma once
// One row of the chest chance popup: an equipment or chip picture, the grade's title and its chance.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UICtrl_GachaInfoSlot : public engine::Component {
public:
    engine::GameObject* GoEquipSlot = nullptr;
    engine::GameObject* GoChipSlot = nullptr;
    engine::Text* TxtTitle = nullptr;
    engine::Text* TxtChance = nullptr;

    void Init(bool equipment, const std::string& title, int chance);
};
