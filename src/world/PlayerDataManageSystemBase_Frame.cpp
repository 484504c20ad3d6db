// Every frame: weapon and player refreshes after a skill change, the level-up of collected
// experience, and the periodic battle save.
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/PlayerDataRefreshSystem.h"
#include "world/skills/PetGaugeCompData.h"
#include "world/skills/PetRevivalCompData.h"
#include "world/skills/WeaponSkillTierCompData.h"

namespace {

// Reads and clears the flag in one step, so one skill change leads to one refresh. A tier without
// a component counts as unchanged.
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
    // The first refresh of the frame makes the buffer and later ones share it.
    auto ecb = [&]() -> engine::EntityCommandBuffer& {
        if (buffer == nullptr) buffer = &NewCommandBuffer();
        return *buffer;
    };
    RefreshResMng();

    engine::EntityManager& m = GetEntityManager();
    // The three tiers are tested separately, so no flag is left over for the next frame. Several
    // refreshes in one frame do not stack, as each builds the weapon anew from its row.
    if (ConsumeDirty<WeaponSkillTier1CompData>(m)) RefreshWeaponComp(ecb());
    if (ConsumeDirty<WeaponSkillTier2CompData>(m)) RefreshWeaponComp(ecb());
    if (ConsumeDirty<WeaponSkillTier3CompData>(m)) RefreshWeaponComp(ecb());

    // A refreshed weapon arrives through the refresher with IsChanged set, so the player's stats
    // follow in a later frame than the skill change. Refreshing the player right after the tiers
    // would still read the old weapon.
    if (WeaponCompData* w = m.TryGetSingletonRW<WeaponCompData>(); w != nullptr && w->IsChanged) {
        RefreshPlayerComp(ecb());
        w->IsChanged = false;
        if (GetPlayerUnit()) SceneHooks->SetAtkRangeFx(w->GetTargetRange());
    }

    // Runs before the save below, so a level gained this frame is part of it.
    ProcessExpChange();

    RemainSaveTime -= DeltaTime();
    if (RemainSaveTime <= 0.0f) {
        // The interval restarts even when SaveBattleState captures nothing, as with a dead player.
        SaveBattleState(true);
        RemainSaveTime = GameTuningConstants::BattleSaveInterval;
    }
}

// One level per processing: experience above the next threshold waits for the next change.
void PlayerDataManageSystemBase::ProcessExpChange() {
    // Changes the live component directly. With 130 experience and a threshold of 100, the level
    // rises by one and 30 remain. If the next threshold were 20, those 30 would stay until
    // IsExpChanged is set again.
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
    // Comes last, so the scene is shown the new level and the ratio against the new threshold.
    SceneHooks->SetPlayerExp(p->Level, p->GetExpRatio(), levelUp, levelUp);
}

// Recomputes the weapon from its table row and the current skill modifiers. Modifiers are
// assigned, not added to the old ones, so repeating the refresh does not inflate them. The result
// goes to the refresher, and the live component is unchanged when this returns.
void PlayerDataManageSystemBase::RefreshWeaponComp(engine::EntityCommandBuffer&) {
    const WeaponCompData current = GetWeaponCompData();
    if (current.EntWeapon.IsNull()) return;
    GameDataManager* data = Data();
    const Ostra79::TableWeapon* row = data ? data->GetEquippedWeaponRow() : nullptr;
    if (row == nullptr) return;
    const WeaponSkillModifiers rates = GetWeaponSkillModifiers(static_cast<WeaponType>(row->WEAPON_TYPE));

    // Starting from the live component keeps the fields that are not assigned below, such as
    // EntWeapon.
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
    // Makes OnUpdate refresh the player and the range effect once this weapon is in place.
    w.IsChanged = true;
    w.AddAtk = rates.AddAtk;
    w.AddAtkRange = rates.AddAtkRange;
    w.AddAtkDist = rates.AddAtkDist;
    w.AddAtkDelay = rates.AddAtkDelay;
    w.AddFireRange = rates.AddFireRange;
    // A reload in progress starts over with the full time.
    w.RemainReloadTime = current.ReloadTime;
    refresher_->DeferWeapon(current.EntWeapon, w);
}

// Needs the weapon as well, because FillStats computes the stats with it; without either entity
// nothing happens. For the bar, 80 HP against a maximum raised from 100 to 200 shows 0.4.
void PlayerDataManageSystemBase::RefreshPlayerComp(engine::EntityCommandBuffer&) {
    const PlayerCompData current = GetPlayerCompData();
    if (current.EntPlayer.IsNull()) return;
    const WeaponCompData w = GetWeaponCompData();
    if (w.EntWeapon.IsNull()) return;
    GameDataManager* data = Data();
    const Ostra79::TablePlayer* row = data ? data->GetSelectedPlayerRow() : nullptr;
    if (row == nullptr) return;

    // Copied from the live player, so what FillStats does not recompute carries over.
    PlayerCompData p = current;
    FillStats(p, *data, *row, w);
    refresher_->DeferPlayer(current.EntPlayer, p);

    // A higher maximum does not heal: the bar shows the kept HP against the new maximum.
    SceneHooks->SetPlayerHp(p.MaxHp == 0.0f ? 0.0f : current.Hp / p.MaxHp, false);
}

void PlayerDataManageSystemBase::SaveBattleState(bool forceSave) {
    const PlayerCompData p = GetPlayerCompData();
    // Nothing is captured once the player is dead or the stage has ended.
    if (p.IsDead() || p.IsStageEndInvincible || stageFinished_) return;
    GameDataManager* data = Data();
    if (data == nullptr) return;
    // A stage without a pet gauge is captured with a gauge value of -1, and a revival that is used
    // or absent with 0.
    data->CaptureBattleState(forceSave, p.Level, p.Exp, p.Hp, p.KillCnt, p.GainGold, p.GainGem, p.GainChip,
                             GetPetGaugeValue(), IsPetRevivalAvailable());
}

// Level 0 stands for a tier not yet taken as well as for a number outside 1 to 3.
int PlayerDataManageSystemBase::GetWeaponSkillTierLevel(int tier) {
    engine::EntityManager& m = GetEntityManager();
    switch (tier) {
        case 1: { WeaponSkillTier1CompData a{}; return m.TryGetSingleton(a) ? a.Level : 0; }
        case 2: { WeaponSkillTier2CompData a{}; return m.TryGetSingleton(a) ? a.Level : 0; }
        case 3: { WeaponSkillTier3CompData a{}; return m.TryGetSingleton(a) ? a.Level : 0; }
        default: return 0;
    }
}

// Gives 1 only while the revival component exists and is unused.
int PlayerDataManageSystemBase::IsPetRevivalAvailable() {
    PetRevivalCompData r{};
    return GetEntityManager().TryGetSingleton(r) && !r.IsUsed ? 1 : 0;
}
