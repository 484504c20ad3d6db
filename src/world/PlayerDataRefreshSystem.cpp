/*
 * Holds at most one waiting weapon refresh and one waiting player refresh, and copies chosen
 * fields of each into the live component on the next update. The Defer methods store the target
 * with a full copy of the value; OnUpdate applies what waits and then empties both slots. A new
 * field in either component stays untouched by refreshes until it is added to the matching Apply
 * method.
 */
#include "world/PlayerDataRefreshSystem.h"

#include "engine/ecs/EntityManager.h"

void PlayerDataRefreshSystem::DeferWeapon(engine::Entity target, const WeaponCompData& value) {
    weapon_ = Pending<WeaponCompData>{target, value};
}

void PlayerDataRefreshSystem::DeferPlayer(engine::Entity target, const PlayerCompData& value) {
    player_ = Pending<PlayerCompData>{target, value};
}

void PlayerDataRefreshSystem::Discard() {
    weapon_.reset();
    player_.reset();
}

void PlayerDataRefreshSystem::OnUpdate() {
    if (weapon_) ApplyWeapon(*weapon_);
    if (player_) ApplyPlayer(*player_);
    // Empties the slots even when a target was gone. A value left here would be written again
    // every frame and would keep resetting fields such as RemainReloadTime.
    Discard();
}

void PlayerDataRefreshSystem::ApplyWeapon(const Pending<WeaponCompData>& refresh) {
    // Looked up when the value is applied, because the entity may have lost the component since
    // the refresh was deferred; the refresh is then dropped.
    WeaponCompData* w = GetEntityManager().GetComponentPtr<WeaponCompData>(refresh.Target);
    if (w == nullptr) return;
    const WeaponCompData& r = refresh.Value;
    // Ammunition and shot timers belong to the firing; only the table values, the skill rates, the
    // change flag and the reload restart come from the refresh.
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

void PlayerDataRefreshSystem::ApplyPlayer(const Pending<PlayerCompData>& refresh) {
    PlayerCompData* p = GetEntityManager().GetComponentPtr<PlayerCompData>(refresh.Target);
    if (p == nullptr) return;
    const PlayerCompData& r = refresh.Value;
    // Only the stats: HP, level, experience, counters, timers and targets stay as they are.
    p->PlayerIndex = r.PlayerIndex;
    p->InvTime = r.InvTime;
    p->Atk = r.Atk;
    // Raises or lowers the limit without touching current HP: 80 of 100 becomes 80 of 120.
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
