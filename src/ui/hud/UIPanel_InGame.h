#pragma once
// The screen of a running stage: kills, the stage timer, level and experience, the boss and elite
// health bars, floating damage numbers, ammunition, the player's health, the pet ultimate's button
// and the goods gained in the run. It decides only how values are shown; the entity systems and the
// stage loop hand it the values (through the UI manager's relays and the request dispatcher).
//
// Sources: UIPanel_InGame.cpp (values, bars, numbers), UIPanel_InGame_Ultimate.cpp (the pet
// ultimate), UIPanel_InGame_Timer.cpp (the stage timer).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/MathTypes.h"
#include "ui/hud/UIGainItems.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class FloatingJoystick;
class OstraTweenColor;
class OstraTweenPosition;
class SlicedFilledImage;
class UICtrl_Ammo;
class UICtrl_BossAlert;
class UICtrl_DamageFloating;
class UICtrl_EliteHp;
class UICtrl_PlayerHp;
class UIPopup_SkillSelect;

class UIPanel_InGame : public engine::Component {
public:
    static constexpr float ExpTweenDuration = 0.3f;
    static constexpr float TimerInterval = 1.0f;
    // The timer's texts: the stopped timer, under an hour, from an hour on (hours, minutes, seconds).
    static constexpr const char* TimerStoppedText = "--:--";
    static constexpr const char* TimerFormat = "{1}:{2}";
    static constexpr const char* TimerHourFormat = "{0}:{1}:{2}";
    static constexpr const char* TimerNumberFormat = "00";
    static constexpr int FireWingSkillId = 103001;
    static constexpr int SupernovaSkillId = 103002;

    engine::Text* TxtKillCnt = nullptr;
    engine::Text* TxtTimer = nullptr;
    engine::Text* TxtCurrLevel = nullptr;
    SlicedFilledImage* ImgCurrExp = nullptr;
    SlicedFilledImage* ImgBossHp = nullptr;
    FloatingJoystick* Joystick = nullptr;  // the stick that steers the player object
    UICtrl_BossAlert* CtrlBossAlert = nullptr;
    engine::Text* TxtUltCool = nullptr;
    engine::Image* ImgUltIcon = nullptr;
    engine::Image* ImgUltCool = nullptr;
    engine::GameObject* GoUltActivate = nullptr;
    engine::Image* ImgPetAlert = nullptr;
    OstraTweenPosition* OtwTweenPetWing = nullptr;
    OstraTweenColor* OtwFadePetWing = nullptr;
    UICtrl_Ammo* CtrlAmmo = nullptr;
    UICtrl_PlayerHp* CtrlPlayerHp = nullptr;
    std::vector<UICtrl_EliteHp*> CtrlEliteHpArr;
    std::vector<UICtrl_DamageFloating*> DamageFloatingPools;
    UIGainItems GainGold;
    UIGainItems GainGem;
    UIGainItems GainChip;
    engine::GameObject* GoBossHpBar = nullptr;
    UIPopup_SkillSelect* PopupLevelUp = nullptr;

    void SetKillCount(int count);
    // Immediate: the level, the ratio and (withLevelUp) the skill choice at once; otherwise the bar
    // animates to the ratio in 0.3 s and the level text follows at its end. Every call first
    // completes a running animation, so at most one exists.
    void SetPlayerExp(int level, float expRatio, bool withLevelUp, bool immediate);
    // Showing also vibrates and plays the level-up sound.
    void SetLevelUpVisible(bool show);
    engine::GameObject* GetLevelUpPopupObject() const;
    // The pooled number shown longest ago is reused, visible or not; nothing is made per hit.
    void ShowDamageFloating(const engine::float3& worldPosition, float value, bool isCritical);
    void HideAllDamageFloating();
    void ShowBossAlert(int bossEnemyIndex);
    // The first free bar takes the elite; with every bar taken it gets none.
    void AddEliteHp(int entityIndex, int entityVersion);
    void SetEliteHp(int entityIndex, float hpRatio);
    void HideEliteHp(int entityIndex);
    // No input, stick hidden (on every UI state change).
    void ResetJoystick();

    // --- the pet ultimate (UIPanel_InGame_Ultimate.cpp)
    void InitUltimateButton();
    void SetUltimateVisible(bool show);
    engine::GameObject* GetUltimateIconObject() const;
    // The tap on the ultimate button: nothing without a pet with an ultimate or while it cools down.
    void TryUsePetUltimate();
    void RefreshUltimateCooldown();

    // --- the stage timer (UIPanel_InGame_Timer.cpp)
    void RefreshTimer();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int LastUltimateSeconds() const { return lastUltimateSeconds_; }

private:
    void StartTimerRoutine();
    void StopTimerRoutine();
    static engine::Routine TimerRoutine(UIPanel_InGame* panel);

    engine::WaitForSeconds timerWait_{TimerInterval};
    engine::Component* timerHost_ = nullptr;
    int timerHostId_ = 0;
    engine::RoutineHandle timerRoutine_;
    int lastUltimateSeconds_ = 0;
};
