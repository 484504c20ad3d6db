/*
 * Writes values handed in by callers to the widgets of the running stage and skips widgets that
 * are not set. Experience runs through a tween keyed by the panel's instance id, damage numbers
 * cycle through a fixed pool, and elite bars are updated and hidden by entity index. Enabling and
 * disabling the panel starts and stops the timer routine, while the ultimate's cool-down is
 * refreshed in every Update.
 */
#include "ui/hud/UIPanel_InGame.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "framework/CommonExtensionUtil.h"
#include "ui/hud/ExpBarTweenArgs.h"
#include "ui/hud/UICtrl_BossAlert.h"
#include "ui/hud/UICtrl_DamageFloating.h"
#include "ui/hud/UICtrl_EliteHp.h"
#include "ui/hud/UIPopup_SkillSelect.h"
#include "units/FloatingJoystick.h"
#include "widgets/graphics/SlicedFilledImage.h"

namespace {

void Vibrate() {
    if (GameMainManager* main = GameMainManager::Instance()) main->Vibrate();
}

}  // namespace

void UIPanel_InGame::SetKillCount(int count) {
    if (TxtKillCnt != nullptr) TxtKillCnt->SetText(CommonExtensionUtil::ToNumberText(count));
}

void UIPanel_InGame::SetPlayerExp(int level, float expRatio, bool withLevelUp, bool immediate) {
    if (ImgCurrExp == nullptr || TxtCurrLevel == nullptr) return;
    engine::TweenManager& tweens = engine::TweenManager::Main();
    const std::string id = std::to_string(instanceId());
    // Needed for the immediate path as well: a tween still running under this id would go on
    // writing its own fill over the new ratio.
    tweens.Complete(id);
    if (immediate) {
        TxtCurrLevel->SetText(std::to_string(level));
        ImgCurrExp->SetFillAmount(expRatio);
        if (withLevelUp) SetLevelUpVisible(true);
        return;
    }
    const ExpBarTweenArgs args{this, level, withLevelUp, expRatio};
    // The link captures the id and not the panel, so asking whether the panel is alive never
    // touches a destroyed object.
    const int self = instanceId();
    tweens.To<float>([args] { return args.GetFill(); }, [args](float v) { args.SetFill(v); }, expRatio, ExpTweenDuration)
        .SetId(id)
        .SetEase(engine::Ease::OutQuad)
        .SetLink([self] { return engine::Scene::IsAlive(self); })
        .OnComplete([args] { args.OnComplete(); });
}

void UIPanel_InGame::SetLevelUpVisible(bool show) {
    if (PopupLevelUp == nullptr) return;
    PopupLevelUp->gameObject()->SetActive(show);
    if (!show) return;
    Vibrate();
    GameSoundManager::Instance()->PlaySound(SoundType::PlayerLevelup);
}

engine::GameObject* UIPanel_InGame::GetLevelUpPopupObject() const {
    return PopupLevelUp != nullptr ? PopupLevelUp->gameObject() : nullptr;
}

void UIPanel_InGame::ShowDamageFloating(const engine::float3& worldPosition, float value, bool isCritical) {
    if (DamageFloatingPools.empty()) return;
    UICtrl_DamageFloating* number = DamageFloatingPools.front();
    if (number != nullptr) number->Show(value, worldPosition, isCritical);
    // Moves the number just used to the back. With a pool of A, B and C, four hits use A, B, C and
    // then A again. A null entry is rotated too, so it cannot block the front.
    std::rotate(DamageFloatingPools.begin(), DamageFloatingPools.begin() + 1, DamageFloatingPools.end());
}

void UIPanel_InGame::HideAllDamageFloating() {
    for (UICtrl_DamageFloating* number : DamageFloatingPools) {
        if (number != nullptr) number->Hide();
    }
}

void UIPanel_InGame::ShowBossAlert(int bossEnemyIndex) {
    if (CtrlBossAlert != nullptr) CtrlBossAlert->Show(bossEnemyIndex);
    Vibrate();
    GameSoundManager::Instance()->PlaySound(SoundType::BossAlarm);
}

void UIPanel_InGame::AddEliteHp(int entityIndex, int entityVersion) {
    for (UICtrl_EliteHp* bar : CtrlEliteHpArr) {
        // A bar is free by its binding, not by its visibility. The return after Bind keeps one
        // elite from taking several bars.
        if (bar == nullptr || bar->IsBound()) continue;
        bar->Bind(entityIndex, entityVersion);
        return;
    }
}

void UIPanel_InGame::SetEliteHp(int entityIndex, float hpRatio) {
    for (UICtrl_EliteHp* bar : CtrlEliteHpArr) {
        if (bar == nullptr || !bar->gameObject()->activeSelf() || !bar->IsBoundTo(entityIndex)) continue;
        bar->SetHp(hpRatio, true);
        return;
    }
}

void UIPanel_InGame::HideEliteHp(int entityIndex) {
    for (UICtrl_EliteHp* bar : CtrlEliteHpArr) {
        // There is no return after a match, so each visible bar is asked and decides by its own
        // binding.
        if (bar != nullptr && bar->gameObject()->activeSelf()) bar->HideIfBoundTo(entityIndex);
    }
}

void UIPanel_InGame::ResetJoystick() {
    if (Joystick != nullptr) Joystick->ResetJoystick();
}

void UIPanel_InGame::OnEnable() { StartTimerRoutine(); }

void UIPanel_InGame::OnDisable() { StopTimerRoutine(); }

void UIPanel_InGame::Update() { RefreshUltimateCooldown(); }
