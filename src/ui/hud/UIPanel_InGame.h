#pragma once
// The in-game HUD. This part holds what the entity world reaches: the boss HP bar, the elite HP
// bars, the gained-goods counters, the player HP control, the kill count, the ammunition, floating
// damage numbers and the boss warning.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class FloatingJoystick;
class UICtrl_PlayerHp;
class UIGainItems;

class UIPanel_InGame : public engine::Component {
public:
    static constexpr int EliteHpBarCount = 5;
    static constexpr float ExpTweenDuration = 0.3f;

    // The boss bar's fill image (fill amount clamped to 0 to 1) and its object.
    engine::Image* ImgBossHp = nullptr;
    engine::GameObject* GoBossHpBar = nullptr;
    UIGainItems* GainGold = nullptr;
    UIGainItems* GainGem = nullptr;
    UIGainItems* GainChip = nullptr;
    UICtrl_PlayerHp* CtrlPlayerHp = nullptr;
    engine::Image* ImgExp = nullptr;  // the experience bar
    FloatingJoystick* Joystick = nullptr;  // the stick that steers the player object

    struct EliteHpBar {
        bool Active = false;
        engine::Entity Enemy;
        float Ratio = 1.0f;
    };
    struct DamageNumber {
        engine::float3 Position{0.0f};
        float Damage = 0.0f;
        bool Critical = false;
    };

    // The boss warning banner, the vibration (when on) and the alarm.
    void ShowBossAlert(int enemyIndex);
    void AddEliteHp(engine::Entity enemy);
    void HideEliteHp(int entityIndex);
    void SetEliteHp(int entityIndex, float hpRatio);
    void SetKillCount(int count);
    // No input, stick hidden (on every UI state change).
    void ResetJoystick();
    // The ultimate button's set-up for the pet of the stage; the button comes with the HUD's controls.
    void InitUltimateButton() {}
    // Every floating damage number gone (leaving a stage).
    void HideAllDamageFloating() { damageNumbers_.clear(); }
    // The level-up choice's object shown or hidden (each when set).
    engine::GameObject* GoLevelUpPopup = nullptr;
    void SetLevelUpVisible(bool show);
    engine::GameObject* GetLevelUpPopupObject() const { return GoLevelUpPopup; }
    void SetAmmo(int remainAmmo);
    void SetReload(bool start, int magazineSize, float reloadTime);
    void ShowDamageFloating(const engine::float3& position, float damage, bool critical);
    // Immediate: the level text and the bar at once, and with withLevelUp the level-up choice
    // opens (with the level-up sound). Otherwise the bar is tweened to the ratio in 0.3 s and the
    // level text follows at the end of the tween.
    void SetPlayerExp(int level, float ratio, bool withLevelUp, bool immediate);

    const std::vector<EliteHpBar>& EliteHpBars() const { return eliteBars_; }
    const std::vector<DamageNumber>& DamageNumbers() const { return damageNumbers_; }
    int KillCount() const { return killCount_; }
    int Ammo() const { return ammo_; }
    bool IsReloadShown() const { return reloadShown_; }
    int BossAlertIndex() const { return bossAlertIndex_; }
    int BossAlertCount() const { return bossAlertCount_; }
    int ShownLevel() const { return shownLevel_; }
    int LevelUpOpenCount() const { return levelUpOpenCount_; }

private:
    std::vector<EliteHpBar> eliteBars_ = std::vector<EliteHpBar>(EliteHpBarCount);
    std::vector<DamageNumber> damageNumbers_;
    int killCount_ = 0;
    int ammo_ = 0;
    bool reloadShown_ = false;
    int bossAlertIndex_ = 0;
    int bossAlertCount_ = 0;
    int shownLevel_ = 0;
    int levelUpOpenCount_ = 0;
};
