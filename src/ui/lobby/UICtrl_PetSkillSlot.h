#pragma once
// One of the four skill squares of the pet details (base attack, magnet, ultimate, revival).
#include "engine/core/Component.h"
#include "tables/TableEnums.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class UICtrl_PetSkillSlot : public engine::Component {
public:
    engine::Image* ImgIcon = nullptr;
    engine::GameObject* GoSelect = nullptr;
    PetSkillSlotType SlotType = PetSkillSlotType::None;

    // The kind follows from the skill id; id 0 shows no icon.
    void Init(int skillId);
    void SetSelected(bool selected);
    void OnClickSkill();

    static PetSkillSlotType KindOf(int skillId);
};
