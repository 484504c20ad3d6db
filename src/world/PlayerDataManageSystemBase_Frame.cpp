// Every frame: weapon and player refreshes after a skill change, the level-up of collected
// experience, and the periodic battle save.
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/skills/PetGaugeCompData.h"
#include "world/skills/PetRevivalCompData.h"
#include "world/skills/WeaponSkillTierCompData.h"

namespace {

template <class Anchor>
bool ConsumeDirty(engine::EntityManager& manager) {
    Anchor* anchor = manager.TryGetSingletonRW<Anchor>();
    if (anchor == nullptr || !anchor->IsDirty) return false;
    anchor->IsDirty = false;
    return true;
}

}  // namespace

void PlayerDataManageSystemBase::OnUpdate() {
    // Most frames change nothing structural: the command buffer is made only when a refresh needs one.
    engine::EntityCommandBuffer* buffer = nullptr;
    auto ecb = [&]() -> engine::EntityCommandBuffer& {
        if (buffer == nullptr) buffer = &NewCommandBuffer();
        return *buffer;
    };
    RefreshResMng();
    ApplyPendingRefreshes();

    engine::EntityManager& m = GetEntityManager();
    if (ConsumeDirty<WeaponSkillTier1CompData>(m)) RefreshWeaponComp(ecb());
    if (ConsumeDirty<WeaponSkillTier2CompData>(m)) RefreshWeaponComp(ecb());
    if (ConsumeDirty<WeaponSkillTier3CompData>(m)) RefreshWeaponComp(ecb());

    if (WeaponCompData* w = m.TryGetSingletonRW<WeaponCompData>(); w != nullptr && w->IsChanged) {
        RefreshPlayerComp(ecb());
        w->IsChanged = false;
        if (GetPlayerUnit()) SceneHooks->SetAtkRangeFx(w->GetTargetRange());
    }

    ProcessExpChange();

    RemainSaveTime -= DeltaTime();
    if (RemainSaveTime <= 0.0f) {
        SaveBattleState(true);
        RemainSaveTime = GameTuningConstants::BattleSaveInterval;
    }
}

// One level per processing: experience above the next threshold waits for the next change.
void PlayerDataManageSystemBase::ProcessExpChange() {
    PlayerCompData* p = GetEntityManager().TryGetSingletonRW<PlayerCompData>();
    if (p == nullptr || !p->IsExpChanged) return;
    const float e = p->Exp;
    const float n = p->NextLevelExp;
    const bool levelUp = e >= n;
    if (levelUp) {
        p->Exp = e - n;
        p->Level += 1;
        GameDataManager* data = Data();
        p->NextLevelExp = data ? data->GetExpForLevelUp(p->Level) : 0.0f;
    }
    p->IsExpChanged = false;
    SceneHooks->SetPlayerExp(p->Level, p->GetExpRatio(), levelUp, levelUp);
}

void PlayerDataManageSystemBase::ApplyPendingRefreshes() {
    engine::EntityManager& m = GetEntityManager();
    if (pendingWeapon_) {
        if (WeaponCompData* w = m.GetComponentPtr<WeaponCompData>(pendingWeapon_->Target)) {
            const WeaponCompData& r = pendingWeapon_->Value;
            // Ammunition and shot timers belong to the firing; only the table values, the skill rates,
            // the change flag and the reload restart come from the refresh.
            w->WeaponIndex = r.WeaponIndex;
            w->WeaponType = r.WeaponType;
            w->IsTargeting = r.IsTargeting;
            w->ConnType = r.ConnType;
            w->Level = r.Level;
            w->Atk = r.Atk;
            w->AtkRange = r.AtkRange;
            w->AtkDist = r.AtkDist;
            w->AtkDelay = r.AtkDelay;
            w->BulletCapacity = r.BulletCapacity;
            w->ReloadTime = r.ReloadTime;
            w->BulletSpeed = r.BulletSpeed;
            w->BulletScale = r.BulletScale;
            w->HitboxRadius = r.HitboxRadius;
            w->FireRange = r.FireRange;
            w->IsChanged = r.IsChanged;
            w->AddAtk = r.AddAtk;
            w->AddAtkRange = r.AddAtkRange;
            w->AddAtkDist = r.AddAtkDist;
            w->AddAtkDelay = r.AddAtkDelay;
            w->AddFireRange = r.AddFireRange;
            w->RemainReloadTime = r.RemainReloadTime;
        }
        pendingWeapon_.reset();
    }
    if (pendingPlayer_) {
        if (PlayerCompData* p = m.GetComponentPtr<PlayerCompData>(pendingPlayer_->Target)) {
            const PlayerCompData& r = pendingPlayer_->Value;
            // Only the stats: HP, level, experience, counters, timers and targets stay as they are.
            p->PlayerIndex = r.PlayerIndex;
            p->InvTime = r.InvTime;
            p->Atk = r.Atk;
            p->MaxHp = r.MaxHp;
            p->Critical = r.Critical;
            p->CriticalRate = r.CriticalRate;
            p->Recovery = r.Recovery;
            p->StatusEff = r.StatusEff;
            p->ResistStatusEff = r.ResistStatusEff;
            p->MeleeAtkBonus = r.MeleeAtkBonus;
            p->RangeAtkBonus = r.RangeAtkBonus;
            p->MoveSpeed = r.MoveSpeed;
            p->WeaponSkillAtkRate = r.WeaponSkillAtkRate;
            p->PassiveAtkRate = r.PassiveAtkRate;
            p->PassiveRecoveryRate = r.PassiveRecoveryRate;
        }
        pendingPlayer_.reset();
    }
}

void PlayerDataManageSystemBase::RefreshWeaponComp(engine::EntityCommandBuffer&) {
    const WeaponCompData current = GetWeaponCompData();
    if (current.EntWeapon.IsNull()) return;
    GameDataManager* data = Data();
    const Ostra79::TableWeapon* row = data ? data->GetEquippedWeaponRow() : nullptr;
    if (row == nullptr) return;
    const WeaponSkillModifiers rates = GetWeaponSkillModifiers(static_cast<WeaponType>(row->WEAPON_TYPE));

    WeaponCompData w = current;
    w.WeaponIndex = row->WEAPON_INDEX;
    w.WeaponType = static_cast<WeaponType>(row->WEAPON_TYPE);
    w.IsTargeting = row->IS_TARGETING == 1;
    w.ConnType = static_cast<SkillLevelStep>(row->CONN_TYPE);
    w.Level = row->LEVEL;
    w.Atk = row->ATK;
    w.AtkRange = row->ATK_RANGE;
    w.AtkDist = row->ATK_DIST;
    w.AtkDelay = row->ATK_DELAY;
    w.BulletCapacity = row->BULLET_CAPACITY;
    w.ReloadTime = row->RELOAD_TIME;
    w.BulletSpeed = row->BULLET_SPEED;
    w.BulletScale = row->BULLET_SCALE;
    w.HitboxRadius = row->HITBOX_RADIUS;
    w.FireRange = row->FIRE_RANGE;
    w.IsChanged = true;
    w.AddAtk = rates.AddAtk;
    w.AddAtkRange = rates.AddAtkRange;
    w.AddAtkDist = rates.AddAtkDist;
    w.AddAtkDelay = rates.AddAtkDelay;
    w.AddFireRange = rates.AddFireRange;
    // A reload in progress starts over with the full time.
    w.RemainReloadTime = current.ReloadTime;
    pendingWeapon_ = PendingWeaponRefresh{current.EntWeapon, w};
}

void PlayerDataManageSystemBase::RefreshPlayerComp(engine::EntityCommandBuffer&) {
    const PlayerCompData current = GetPlayerCompData();
    if (current.EntPlayer.IsNull()) return;
    const WeaponCompData w = GetWeaponCompData();
    if (w.EntWeapon.IsNull()) return;
    GameDataManager* data = Data();
    const Ostra79::TablePlayer* row = data ? data->GetSelectedPlayerRow() : nullptr;
    if (row == nullptr) return;

    PlayerCompData p = current;
    FillStats(p, *data, *row, w);
    pendingPlayer_ = PendingPlayerRefresh{current.EntPlayer, p};

    // A higher maximum does not heal: the bar shows the kept HP against the new maximum.
    SceneHooks->SetPlayerHp(p.MaxHp == 0.0f ? 0.0f : current.Hp / p.MaxHp, false);
}

void PlayerDataManageSystemBase::SaveBattleState(bool forceSave) {
    const PlayerCompData p = GetPlayerCompData();
    // Nothing is captured once the player is dead or the stage has ended.
    if (p.IsDead() || p.IsStageEndInvincible || stageFinished_) return;
    GameDataManager* data = Data();
    if (data == nullptr) return;
    data->CaptureBattleState(forceSave, p.Level, p.Exp, p.Hp, p.KillCnt, p.GainGold, p.GainGem, p.GainChip,
                             GetPetGaugeValue(), IsPetRevivalAvailable());
}

int PlayerDataManageSystemBase::GetWeaponSkillTierLevel(int tier) {
    engine::EntityManager& m = GetEntityManager();
    switch (tier) {
        case 1: { WeaponSkillTier1CompData a{}; return m.TryGetSingleton(a) ? a.Level : 0; }
        case 2: { WeaponSkillTier2CompData a{}; return m.TryGetSingleton(a) ? a.Level : 0; }
        case 3: { WeaponSkillTier3CompData a{}; return m.TryGetSingleton(a) ? a.Level : 0; }
        default: return 0;
    }
}

int PlayerDataManageSystemBase::IsPetRevivalAvailable() {
    PetRevivalCompData r{};
    return GetEntityManager().TryGetSingleton(r) && !r.IsUsed ? 1 : 0;
}
