// What scene-side code does to the running stage: level-up choices, recovery, the pet's ultimate,
// reward boxes and the end of the stage.
#include <algorithm>
#include <cmath>

#include "engine/ecs/LocalTransform.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "world/CommandRecorder.h"
#include "world/HitboxCompData.h"
#include "world/HitboxFactory.h"
#include "world/PlayerAnimEventCompData.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/PlayerItemCollectorTag.h"
#include "world/ReqRewardDropBoxSpawningBuffer.h"
#include "world/skills/ActiveSkillComps.h"
#include "world/skills/PetGaugeCompData.h"

// The current level comes from the tier's component, so a tier without one counts as level 0 and
// rises to 1. At MaxSkillLevel the call ends before anything is recorded or saved.
void PlayerDataManageSystemBase::LevelUpWeaponSkill(int tier) {
    const int level = GetWeaponSkillTierLevel(tier);
    if (level >= GameTuningConstants::MaxSkillLevel) return;
    GameDataManager* data = Data();
    if (data == nullptr) return;
    InitWeaponSkillComp(NewCommandBuffer(), static_cast<WeaponType>(data->EquippedWeapon), tier, level + 1, false, true);
    // The persistent record is raised before the save, so the save is made with the choice already
    // counted.
    data->AddBattleWeaponSkillLevel(tier);
    SaveBattleState(true);
}

void PlayerDataManageSystemBase::AcquireActiveSkill(int skillIndex) {
    GameDataManager* data = Data();
    if (data == nullptr) return;
    InitActiveSkillComp(NewCommandBuffer(), skillIndex, true, false);
    data->AddBattleActiveSkill(skillIndex);
    SaveBattleState(true);
}

// The skill enters the battle record before its effect is applied, because the collect radius
// below is computed from the value that record yields. Reversed, the radius would lag one choice
// behind.
void PlayerDataManageSystemBase::AcquirePassiveSkill(int skillIndex) {
    GameDataManager* data = Data();
    if (data == nullptr) return;
    engine::EntityCommandBuffer& ecb = NewCommandBuffer();
    InitPassiveSkillComp(ecb, skillIndex, true, false);
    data->AddBattlePassiveSkill(skillIndex);
    switch (static_cast<PassiveSkillType>(GameTuningConstants::PassiveSkillKindOf(skillIndex))) {
        case PassiveSkillType::Atk:
        case PassiveSkillType::Recovery:
            RefreshPlayerComp(ecb);
            break;
        case PassiveSkillType::ExpRange:
            // The radius is written straight into the live component, with no command buffer in
            // between. Without a collector only this step is skipped; the skill is still recorded
            // and saved.
            if (PlayerItemCollectorTag* tag = GetEntityManager().TryGetSingletonRW<PlayerItemCollectorTag>()) {
                // Computed from the table distance, not from the current Radius, so repeated
                // choices do not compound. With a distance of 2, a value of 0.5 gives 3, and a
                // later value of 1.0 gives 4, where building on the old radius would give 6.
                const float dist = data->ConfigRow.DROP_COLLECT_DIST;
                tag->Radius = dist + dist * data->GetPassiveSkillValue(PassiveSkillType::ExpRange);
            }
            break;
        default:
            break;
    }
    SaveBattleState(true);
}

// The ratio is a share of the maximum, not of the HP left, and the sum is capped: with MaxHp 200,
// Hp 150 and a ratio of 0.3, 150 + 60 stops at 200. A dead player is left as is, so this cannot
// serve as a revival.
void PlayerDataManageSystemBase::RecoverPlayerHp(float recoverRatio) {
    PlayerCompData* p = GetEntityManager().TryGetSingletonRW<PlayerCompData>();
    if (p == nullptr || p->IsDead()) return;
    p->Hp = std::min(p->MaxHp, p->Hp + p->MaxHp * recoverRatio);
    SceneHooks->SetPlayerHp(p->GetHpRatio(), true);
    if (GetPlayerUnit()) SceneHooks->PlayHealFx();
    SaveBattleState(false);
}

// A missing gauge gives -1, which keeps it apart from a timer that has reached 0. SaveBattleState
// passes the value on unchanged.
float PlayerDataManageSystemBase::GetPetGaugeValue() {
    PetGaugeCompData g{};
    return GetEntityManager().TryGetSingleton(g) ? g.GaugeTimer : -1.0f;
}

// A missing gauge gives 1 here, not -1, so this ratio cannot tell whether a gauge exists.
float PlayerDataManageSystemBase::GetPetGaugeRatio() {
    PetGaugeCompData g{};
    return GetEntityManager().TryGetSingleton(g) ? g.GetRemainRatio() : 1.0f;
}

// GaugeTimer is not tested here, so the caller decides when the charge is complete. Another skill
// type, or a fire wing lacking the pet, player or weapon component, returns before the end, and
// the charge and UseCount stay untouched.
void PlayerDataManageSystemBase::ActivatePetUltimate() {
    engine::EntityManager& m = GetEntityManager();
    PetGaugeCompData* g = m.TryGetSingletonRW<PetGaugeCompData>();
    if (g == nullptr) return;
    if (g->SkillType == PetSkillType::Supernova) {
        // The pet and damage systems strike when the effect timer runs out.
        g->EffectTimer = GameTuningConstants::SupernovaDelay;
    } else if (g->SkillType == PetSkillType::FireWing) {
        PetCompData pet{};
        PlayerCompData player{};
        WeaponCompData weapon{};
        if (!m.TryGetSingleton(pet) || !m.TryGetSingleton(player) || !m.TryGetSingleton(weapon)) return;
        const engine::float3 pos = player.Position;
        const float d = g->AtkDist;
        // Puts the two ends of the flight exactly d apart with the player midway. For d = 10, h is
        // about 3.54; the ends differ by 7.07 on both x and z, which makes a diagonal of 10.
        const float h = std::sqrt(2.0f) / 4.0f * d;
        // Both ends have the same fixed height, whatever the player's own, so the flight stays
        // level.
        const engine::float3 a{pos.x + h, 5.0f, pos.z - h};
        const engine::float3 b{pos.x - h, 5.0f, pos.z + h};
        // Successive uses fly in opposite directions: count 0 goes from a to b, count 1 from b to
        // a.
        const bool even = g->UseCount % 2 == 0;
        const StatusEffectConfig burn{StatusEffectType::Burning, g->Value1, 0.0f, 0.0f};
        CreateFireWing(NewCommandBuffer(), even ? a : b, even ? b : a, weapon.Atk + player.Atk, player.GetAtkBonusRate(),
                       g->HitboxRadius, g->BulletScale, g->BulletSpeed, d, pet, burn, 0.7f);
    } else {
        return;
    }
    // The charge starts over; a row without a charge time still leaves a short wait rather than an
    // ultimate that can fire every frame.
    g->GaugeTimer = std::max(g->CoolTime, active_skill_detail::MinCoolTime);
    // Raised only after a use that went through, since its parity picks the next fire wing's
    // direction.
    g->UseCount += 1;
}

void PlayerDataManageSystemBase::CreateFireWing(engine::EntityCommandBuffer& ecb, const engine::float3& posSpawn,
                                                const engine::float3& destination, float baseAtkDam, float atkBonus,
                                                float hitboxRadius, float bulletScale, float moveSpeed, float atkDist,
                                                const PetCompData& petData, const StatusEffectConfig& seConfig,
                                                float time2Destroy) {
    // CreateBullet is given ResMng, so the copy has to be brought up to date first.
    RefreshResMng();
    BulletArgs wing;
    wing.EntOwner = petData.EntPet;
    wing.PosSpawn = posSpawn;
    wing.DestroyOnCollision = false;
    wing.BulletParticle = ResEntityType::Pet_Ultimate_FireWing;
    wing.SpawnSound = static_cast<SoundType>(0);
    wing.BaseAtkDam = baseAtkDam;
    wing.AtkBonus = atkBonus;
    wing.HitboxRadius = hitboxRadius;
    wing.BulletScale = bulletScale;
    wing.MoveSpeed = moveSpeed;
    wing.AtkDist = atkDist;
    wing.SeConfig = seConfig;
    wing.PosTarget = destination;
    wing.BombScale = 0.0f;
    wing.Time2Destroy = time2Destroy;
    HitboxSpawnOptions options;
    // Goes together with PosTarget above, which holds the destination where the flight is to end.
    options.EndAtTarget = true;
    CommandRecorder out(ecb);
    // The direction is passed unnormalised: its length is that of the whole path.
    HitboxFactory::CreateBullet(out, ResMng, wing, destination - posSpawn, options);
}

// Makes no box itself: it appends a request to the buffer of the reward box ticket. That ticket is
// looked up in ResMng, hence the check for the resource singleton before the copy is refreshed.
void PlayerDataManageSystemBase::SpawnRewardDropBox(int rewardIdx) {
    PlayerCompData p{};
    if (!GetEntityManager().TryGetSingleton(p) || !GetEntityManager().HasSingleton<ResourceCompData>() || p.IsDead()) return;
    RefreshResMng();
    const engine::float3 pos = SceneHooks->GetRandomNavPointInRing(p.Position, GameTuningConstants::RewardBoxRingMin,
                                                                   GameTuningConstants::RewardBoxRingMax);
    // No walkable point in the ring: no box rather than one far off the map.
    if (GameTuningConstants::IsInvalidPositionFloat3(pos)) return;
    ReqRewardDropBoxSpawningBuffer req;
    req.RewardIdx = rewardIdx;
    req.ExpSize = DropExpSize::None;
    req.Pos = pos;
    NewCommandBuffer().AppendToBuffer(ResMng.GetReqTicket(MonoRequestType::RewardDropBox_Spawning), req);
}

// The outcome depends only on whether the player is alive; the boss flag has no influence. Further
// calls do nothing until a new stage clears stageFinished_.
void PlayerDataManageSystemBase::FinishStage(bool /*withBossKill*/) {
    PlayerCompData* p = GetEntityManager().TryGetSingletonRW<PlayerCompData>();
    // Without a player the flag stays unset, so a later call can still end the stage.
    if (p == nullptr || stageFinished_) return;
    stageFinished_ = true;
    // A dead player has lost the stage, whatever the timer says.
    const bool success = !p->IsDead();
    // Set before the copy is taken, so the hook sees it too. Like stageFinished_, it also stops
    // SaveBattleState from capturing.
    if (success) p->IsStageEndInvincible = true;
    // The hook gets a copy because a reference into component storage might not survive what the
    // hook does to the world.
    const PlayerCompData copy = *p;
    SceneHooks->OnStageEnd(success, copy);
}

// Sets `found` to true but never back to false, so the caller must clear it beforehand.
void PlayerDataManageSystemBase::MarkPlayerAnimEvent(bool& found) {
    auto query = GetEntityManager().Query<PlayerAnimEventCompData>();
    if (query.IsEmpty()) return;
    query.ForEach([&](PlayerAnimEventCompData& ev) {
        ev.Flag = true;
        found = true;
    });
}
