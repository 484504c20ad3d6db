#include "units/PlayerUnit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/UICtrl_PlayerHp.h"
#include "ui/hud/UIPanel_InGame.h"
#include "units/PlayerParticleBundle.h"

engine::float3 PlayerUnit::GetPosition() const {
    return transform()->position();
}

engine::float3 PlayerUnit::GetMuzzlePos() const {
    if (TransMuzzlePos != nullptr) return TransMuzzlePos->position();
    if (TransDefaultFirePos != nullptr) return TransDefaultFirePos->position();
    return GetPosition();
}

void PlayerUnit::OnDamagePlayer(const PlayerCompData& player, bool withDeath, float damage, float hpRatio,
                                bool withHitEff, bool runBlink, bool passiveHeal, bool petRevival,
                                float revivalInvTime) {
    if (damage > 0.0f) {
        ++damageCount_;
        if (withDeath) {
            dead_ = true;
            const int pick = engine::Random::Range(0, 2);
            GameSoundManager::Instance()->PlaySound(pick == 0 ? SoundType::PlayerDeath_1 : SoundType::PlayerDeath_2);
            if (GameMainManager* main = GameMainManager::Instance()) main->OnStageEnd(false, player);
        } else {
            const int pick = engine::Random::Range(0, 4);
            GameSoundManager::Instance()->PlaySound(static_cast<SoundType>(static_cast<int>(SoundType::PlayerHurt_1) + pick));
            if (runBlink) blinkTime_ = petRevival ? revivalInvTime : DefaultBlinkTime;
        }
        if (withHitEff && FxBundle != nullptr) FxBundle->PlayHitFx();
    }
    if (passiveHeal && FxBundle != nullptr) FxBundle->PlayHealFx();
    GameUIManager* ui = GameUIManager::Instance();
    if (ui != nullptr && ui->PnInGame != nullptr && ui->PnInGame->CtrlPlayerHp != nullptr) {
        ui->PnInGame->CtrlPlayerHp->SetHp(hpRatio, true);
    }
}

void PlayerUnit::OnFireGun(int remainAmmo) {
    shownAmmo_ = remainAmmo;
    GameUIManager* ui = GameUIManager::Instance();
    if (ui != nullptr && ui->PnInGame != nullptr) ui->PnInGame->SetAmmo(remainAmmo);
}

void PlayerUnit::OnFireShotGun(float muzzleScale) {
    muzzleFxScale_ = muzzleScale;
    GameSoundManager::Instance()->PlaySound(SoundType::Fire_ShotGun);
}

void PlayerUnit::OnReloadPlayer(bool start, int magazineSize, float reloadTime, WeaponType weapon, float flameScale) {
    (void)flameScale;
    reloading_ = start;
    GameUIManager* ui = GameUIManager::Instance();
    if (ui != nullptr && ui->PnInGame != nullptr) ui->PnInGame->SetReload(start, magazineSize, reloadTime);
    if (weapon == WeaponType::Shotgun) {
        // The flame thrower's loop sound runs while the shotgun is not reloading.
        if (start) {
            GameSoundManager::Instance()->StopSound(SoundType::Fire_FlameThrower_Loop);
        }
    }
}

void PlayerUnit::PlayShotAnim() {
    ++shotAnimCount_;
    if (AnimPlayer == nullptr) return;
    if (EquippedWeapon == WeaponType::Katana) AnimPlayer->Play("attack", 1);
    if (EquippedWeapon == WeaponType::Spear) AnimPlayer->Play("attack", 2);
}

void PlayerUnit::SetAtkRangeFx(float range) {
    if (GoAtkRange == nullptr) return;
    bool targeting = true;
    if (GameDataManager* data = GameDataManager::Instance()) {
        if (const Ostra79::TableWeapon* row = data->GetWeaponTableRow(data->EquippedWeapon)) {
            targeting = row->IS_TARGETING != 0;
        }
    }
    GoAtkRange->SetActive(targeting);
    if (targeting) GoAtkRange->transform()->SetLocalScale(engine::float3(2.0f * range));
}

void PlayerUnit::SetStatusEffect(StatusEffectType type, float value) {
    statusEffect_ = type;
    statusEffectValue_ = value;
    if (AnimPlayer != nullptr) AnimPlayer->SetSpeed(type == StatusEffectType::Frozen ? 1.0f - value : 1.0f);
    engine::MaterialPropertyBlock block;
    block.SetColor("_BaseColor", GameTuningConstants::GetStatusEffectColor(type));
    for (engine::Renderer* renderer : Renderers) {
        if (renderer != nullptr) renderer->SetPropertyBlock(block);
    }
}

void PlayerUnit::Update() {
    if (blinkTime_ > 0.0f) blinkTime_ -= engine::Time::deltaTime();
}
