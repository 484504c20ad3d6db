#pragma once
// One weapon of the weapon tab: grade-coloured backgrounds and name, level against the level cap,
// attack, the three skill tiers, and the buttons of the weapon's state (level up with gold, buy with
// gems, grade up, or the cover of a stage not yet cleared). All progress lives in the player data.
#include <vector>

#include "engine/core/Component.h"
#include "tables/TableEnums.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableWeapon;
}
class UICtrl_WSkillSlot;

class UIListItem_Weapon : public engine::Component {
public:
    engine::Image* ImgItemBg = nullptr;
    engine::Image* ImgIconBg = nullptr;
    engine::Image* ImgIcon = nullptr;
    engine::Text* TxtName = nullptr;
    engine::Text* TxtLevel = nullptr;
    engine::Text* TxtAtk = nullptr;
    engine::Text* TxtLevelUpPrice = nullptr;
    engine::Text* TxtUnlockStage = nullptr;
    engine::Text* TxtUnlockGemPrice = nullptr;
    engine::Text* TxtGradeUpBtn = nullptr;
    std::vector<UICtrl_WSkillSlot*> SkillSlots;
    engine::GameObject* GoEquipped = nullptr;
    engine::GameObject* GoStageLocked = nullptr;
    engine::GameObject* GoUnlockGemBtn = nullptr;
    engine::GameObject* GoUnlockGemBtnDim = nullptr;
    engine::GameObject* GoLevelUpBtn = nullptr;
    engine::GameObject* GoLevelUpBtnDim = nullptr;
    engine::GameObject* GoGradeUpBtn = nullptr;
    engine::GameObject* GoGradeUpBtnDim = nullptr;
    engine::GameObject* GoLevelUpComplete = nullptr;
    engine::GameObject* GoRedDot_NewUnlock = nullptr;
    engine::GameObject* GoRedDot_GradeUp = nullptr;
    engine::ParticleSystem* FxLevelUp = nullptr;
    WeaponType CurrType = WeaponType::None;
    const Ostra79::TableWeapon* CurrData = nullptr;

    static constexpr int LevelTextIndex = 1033;
    static constexpr int AtkTextIndex = 1034;
    static constexpr int UnlockStageTextIndex = 1035;
    static constexpr int GradeUpTextIndex = 1029;
    static constexpr int MaxGradeTextIndex = 1037;
    static constexpr int MaxGrade = 3;

    // Fills the item for the weapon; a weapon without a row keeps what the item showed.
    void Init(WeaponType type);
    void RefreshRedDots();
    void RefreshWeaponTab();

    void OnClickItem();
    // Refused without a sound unless owned, below the cap, with the gold and a row for the next level.
    void OnClickLevelUp();
    // Refused unless gem-priced, not owned and paid for; the bought weapon is equipped at once.
    void OnClickUnlockByGem();
    // Opens the grade-up popup below the top grade.
    void OnClickGradeUp();

private:
    bool CanLevelUp() const;
};
