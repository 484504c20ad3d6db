#pragma once
// The level-up choice as it stands in the scene: a dimmed screen, the rows of what the run owns and
// the three choice cards, whose buttons call UICtrl_SkillSlot.OnClickSelectSkillSlot. Built inactive.
namespace engine {
class Transform;
}
class UIPopup_SkillSelect;

class SkillSelectPopupScene {
public:
    static constexpr int WeaponSlotCount = 3;
    static constexpr int OwnedSlotCount = 4;
    static constexpr int SuggestSlotCount = 3;
    static constexpr int StarCount = 5;

    static UIPopup_SkillSelect* Build(engine::Transform* panel);
};
