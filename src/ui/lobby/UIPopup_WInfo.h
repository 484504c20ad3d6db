#pragma once
// The weapon info popup: one weapon in detail (grade, level and cap, attack, range, attack speed,
// magazine and reload, how it is unlocked, its three skill tiers), with its equip, level-up and gem
// buttons. Opened from a weapon list item with the weapon's row of its current level.
#include <string>
#include <vector>

#include "engine/core/Component.h"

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

class UIPopup_WInfo : public engine::Component {
public:
    engine::Image* ImgIconBg = nullptr;
    engine::Image* ImgIcon = nullptr;
    engine::Image* ImgGrade = nullptr;
    engine::Text* TxtName = nullptr;
    engine::Text* TxtLevel = nullptr;
    engine::Text* TxtAtk = nullptr;
    engine::Text* TxtAtkRange = nullptr;
    engine::Text* TxtAtkSpeed = nullptr;
    engine::Text* TxtAmmoCnt = nullptr;
    engine::Text* TxtReload = nullptr;
    engine::Text* TxtStageClear = nullptr;
    engine::Text* TxtLevelUpPrice = nullptr;
    engine::Text* TxtUnlockGemPrice = nullptr;
    std::vector<UICtrl_WSkillSlot*> SkillSlots;
    engine::GameObject* GoEquipped = nullptr;
    engine::GameObject* GoEquipBtn = nullptr;
    engine::GameObject* GoLevelUpBtn = nullptr;
    engine::GameObject* GoLevelUpBtnDim = nullptr;
    engine::GameObject* GoLevelUpComplete = nullptr;
    engine::GameObject* GoUnlockGemBtn = nullptr;
    engine::GameObject* GoUnlockGemBtnDim = nullptr;
    engine::ParticleSystem* FxLevelUp = nullptr;
    const Ostra79::TableWeapon* CurrData = nullptr;
    // The Gatling's attack-speed multiplier, read once from its first skill; -1 until read.
    int GatlingAtkSpeedMul = -1;

    static constexpr int StageClearTextIndex = 1035;
    static constexpr int ReloadTextIndex = 1048;
    // The fixed formats of the popup.
    static constexpr const char* LevelFormat = "Lv.{0}/{1}";
    static constexpr const char* RangeFormat = "{0}m";
    static constexpr const char* MeleeAmmoText = "-";
    static constexpr const char* MeleeReloadText = "-";

    void Init(const Ostra79::TableWeapon* row);
    void Close();
    bool IsOpen() const;
    void RefreshWeaponTab();
    engine::GameObject* GetStageLockObject() const;

    void OnClickEquip();
    void OnClickLevelUp();
    void OnClickUnlock();
    void OnClickClose();

    // 10 / delay (0 for no delay), times the multiplier when it is 2 or more, rounded half to even.
    static int AttackSpeedOf(float attackDelay, int multiplier);
    // Whole values without decimals, others with at most two.
    static std::string MeasureText(float value);

private:
    void ReadGatlingMultiplier();
};
