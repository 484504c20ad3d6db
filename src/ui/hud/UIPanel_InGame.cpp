#include "ui/hud/UIPanel_InGame.h"

#include "engine/core/GameObject.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "flow/GameSoundManager.h"
#include "units/FloatingJoystick.h"

void UIPanel_InGame::ShowBossAlert(int enemyIndex) {
    bossAlertIndex_ = enemyIndex;
    ++bossAlertCount_;
    GameSoundManager::Instance()->PlaySound(SoundType::BossAlarm);
}

void UIPanel_InGame::AddEliteHp(engine::Entity enemy) {
    for (EliteHpBar& bar : eliteBars_) {
        if (bar.Active) continue;
        bar = EliteHpBar{true, enemy, 1.0f};
        return;
    }
}

void UIPanel_InGame::HideEliteHp(int entityIndex) {
    for (EliteHpBar& bar : eliteBars_) {
        if (bar.Active && bar.Enemy.Index == entityIndex) bar.Active = false;
    }
}

void UIPanel_InGame::SetEliteHp(int entityIndex, float hpRatio) {
    for (EliteHpBar& bar : eliteBars_) {
        if (bar.Active && bar.Enemy.Index == entityIndex) bar.Ratio = hpRatio;
    }
}

void UIPanel_InGame::ResetJoystick() {
    if (Joystick != nullptr) Joystick->ResetJoystick();
}

void UIPanel_InGame::SetLevelUpVisible(bool show) {
    if (GoLevelUpPopup != nullptr) GoLevelUpPopup->SetActive(show);
}

void UIPanel_InGame::SetKillCount(int count) {
    killCount_ = count;
}

void UIPanel_InGame::SetAmmo(int remainAmmo) {
    ammo_ = remainAmmo;
}

void UIPanel_InGame::SetReload(bool start, int magazineSize, float reloadTime) {
    (void)reloadTime;
    reloadShown_ = start;
    if (!start) ammo_ = magazineSize;
}

void UIPanel_InGame::ShowDamageFloating(const engine::float3& position, float damage, bool critical) {
    damageNumbers_.push_back(DamageNumber{position, damage, critical});
}

void UIPanel_InGame::SetPlayerExp(int level, float ratio, bool withLevelUp, bool immediate) {
    if (immediate) {
        shownLevel_ = level;
        if (ImgExp != nullptr) {
            engine::TweenManager::Main().KillTarget(ImgExp);
            ImgExp->SetFillAmount(ratio);
        }
        if (withLevelUp) {
            ++levelUpOpenCount_;
            GameSoundManager::Instance()->PlaySound(SoundType::PlayerLevelup);
        }
        return;
    }
    if (ImgExp == nullptr) {
        shownLevel_ = level;
        return;
    }
    engine::TweenManager::Main().KillTarget(ImgExp);
    engine::TweenShortcuts::FillAmount(*ImgExp, ratio, ExpTweenDuration).OnComplete([this, level] { shownLevel_ = level; });
}
