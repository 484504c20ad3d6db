// Weapon skills that act between shots: the pistol's follow-ups and volley, the rifle's shock wave,
// the shotgun's flame thrower, the gatling's burst and the dragon gun's dragon.
#include <algorithm>

#include "engine/ecs/EntityManager.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "player/PlayerStateSystem.h"
#include "world/HitboxFactory.h"
#include "world/RedDragonTag.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ReqSetFollowUnitBuffer.h"
#include "world/skills/SkillCompTypes.h"

namespace {

// A wave or dragon whose row gives no cool-down would come back every frame.
constexpr float MinSkillCoolTime = 0.1f;

}  // namespace

// Fires the queued follow-up shots one at a time. While ShotTimer is at 0 or above, a call only
// counts down, so the shot leaves on the call after the timer has dropped below 0. With a
// ShotInterval of 0.1 and dt of 0.04 the timer goes 0.06, 0.02, -0.02, and the fourth call fires.
void PlayerStateSystem::UpdatePistolSkill_Tier_1(engine::EntityCommandBuffer& ecb, float dt,
                                                 engine::MathRandom& /*random*/, PlayerCompData& p, WeaponCompData& w) {
    auto* tier1 = Skill<WeaponSkill_Pistol_1>();
    if (tier1 == nullptr || tier1->ShotsLeft <= 0) return;
    if (tier1->ShotTimer >= 0.0f) {
        tier1->ShotTimer -= dt;
        return;
    }
    tier1->ShotsLeft -= 1;
    tier1->ShotTimer = tier1->ShotInterval;
    BulletArgs a = StandardBullet(p, w);
    a.SpawnSound = SoundType::Fire_Pistol;
    CreateBullet(ecb, a, p, w);
    // Each follow-up shot counts towards the volley too.
    OnCallback_Fire_PistolSkill_Tier_1(ecb, p, w);
}

// Counts ShotCountdown down by one per call and releases the volley when it reaches 0. With a
// TriggerShotCount of 5, four calls after a volley only count and the fifth fires the next one.
void PlayerStateSystem::OnCallback_Fire_PistolSkill_Tier_1(engine::EntityCommandBuffer& ecb, const PlayerCompData& p,
                                                           const WeaponCompData& w) {
    auto* volley = Acquired<WeaponSkill_Pistol_2>();
    if (volley == nullptr) return;
    volley->ShotCountdown -= 1;
    if (volley->ShotCountdown > 0) return;
    BulletArgs a = StandardBullet(p, w);
    // AddAtkDist is a share of the base distance: 10 with 0.2 gives 12.
    a.AtkDist = w.AtkDist + w.AtkDist * w.AddAtkDist;
    a.BombParticle = ResEntityType::Explosion_Pistol;
    a.IsBombOnArrive = false;
    if (const auto* blast = Acquired<WeaponSkill_Pistol_3>()) {
        a.FireRange = blast->FireRange;
        a.BombScale = blast->BombScale;
    }
    // Capped by the list size, since the loop indexes SortedEnemyList directly: a TargetCount of 5
    // with 3 enemies sends 3 bullets.
    const int n = std::min(volley->TargetCount, static_cast<int>(SortedEnemyList.size()));
    a.IsCustomTarget = true;
    for (int i = 0; i < n; ++i) {
        a.PosTarget = SortedEnemyList[static_cast<size_t>(i)].Position;
        CreateBullet(ecb, a, p, w);
    }
    // Restarts even when the list was empty, so a volley without enemies is spent, not kept for
    // later.
    volley->ShotCountdown = volley->TriggerShotCount;
}

// Sets off an explosion hitbox at the player each time ExplosionTimer passes below 0. A timer
// already below 0 on entry means the wave is stopped, and nothing here starts it again.
void PlayerStateSystem::UpdateRifleSkill_Tier_3(engine::EntityCommandBuffer& ecb, float dt,
                                                engine::MathRandom& /*random*/, PlayerCompData& p, WeaponCompData& w) {
    auto* wave = Acquired<WeaponSkill_Rifle_3>();
    if (wave == nullptr || wave->ExplosionTimer < 0.0f) return;
    wave->ExplosionTimer -= dt;
    if (wave->ExplosionTimer >= 0.0f) return;
    AreaArgs a;
    a.PosSpawn = p.Position;
    a.HitboxType = HitboxShape::Capsule;
    a.HitboxRadius = w.GetTargetRange();
    a.HitboxRot = engine::Math::Identity();
    // Both attack values are summed before the rate: 100 and 50 with a DamageRate of 0.5 give 75.
    // The player's bonus rate travels separately in AtkBonus.
    a.BaseAtkDam = (p.Atk + w.Atk) * wave->DamageRate;
    a.AtkBonus = p.GetAtkBonusRate();
    a.Time2Destroy = GameTuningConstants::ExplosionHitboxLifetime;
    CreateExplosionHitbox(ecb, a, p);
    // The floor also turns a negative interval into a running timer; left below 0 it would stop
    // the wave at the check above.
    wave->ExplosionTimer = std::max(wave->ExplosionInterval, MinSkillCoolTime);
}

// Works only while the weapon reloads. The ticks are timed with the weapon's own RemainShotTime,
// not a timer of the skill, so whatever is left in it when the reload ends stays on the weapon.
void PlayerStateSystem::UpdateShotGunSkill_Tier_2(engine::EntityCommandBuffer& ecb, float dt,
                                                  engine::MathRandom& /*random*/, PlayerCompData& p,
                                                  WeaponCompData& w) {
    const auto* flame = Acquired<WeaponSkill_ShotGun_2>();
    if (flame == nullptr || !w.IsReloading()) return;
    if (w.RemainShotTime >= 0.0f) {
        w.RemainShotTime -= dt;
        return;
    }
    AreaArgs a;
    a.PosSpawn = p.Position;
    a.HitboxType = HitboxShape::FlameThrower;
    a.HitboxRadius = flame->FlameRadius;
    a.HitboxRot = engine::Math::LookRotationSafe(FacingDirection(p), engine::Math::Up());
    // The flame burns with a tenth of the weapon's own attack; the player's attack stays out.
    a.BaseAtkDam = w.Atk * 0.1f;
    a.Time2Destroy = GameTuningConstants::ExplosionHitboxLifetime;
    a.SeConfig = StatusEffectConfig{StatusEffectType::Burning, flame->BurnTime, 0.0f, 0.0f};
    CreateExplosionHitbox(ecb, a, p);
    w.RemainShotTime = p.DotDamageInterval;
}

// Fires the remaining shots of a burst. Unlike the pistol's follow-ups, a shot leaves in the same
// call that takes the timer below 0: with an interval of 0.1 and dt of 0.04 that is the third
// call. A timer below 0 on entry holds the burst, even with shots left.
void PlayerStateSystem::UpdateGatlingSkill_Tier_1(engine::EntityCommandBuffer& ecb, float dt,
                                                  engine::MathRandom& random, PlayerCompData& p, WeaponCompData& w) {
    auto* burst = Acquired<WeaponSkill_Gatling_1>();
    if (burst == nullptr || burst->ShotsLeft < 1 || burst->ShotTimer < 0.0f) return;
    burst->ShotTimer -= dt;
    if (burst->ShotTimer >= 0.0f) return;
    burst->ShotsLeft -= 1;
    burst->ShotTimer = burst->ShotInterval;
    // The rest of a burst leaves along the facing, whatever the target.
    GatlingBullet(ecb, random, p, w, *burst, FacingDirection(p));
}

// Steps the dragon through its cycle. Without the skill, or with it inactive, a dragon still
// present is taken away. Otherwise DragonCoolTimer at 0 or above means cooling down, and below 0
// means the active phase, which DragonDurationTimer then measures.
void PlayerStateSystem::UpdateDragonGunSkill_Tier_3(engine::EntityCommandBuffer& ecb, float dt,
                                                    engine::MathRandom& /*random*/, PlayerCompData& p,
                                                    WeaponCompData& /*w*/) {
    auto* dragon = Skill<WeaponSkill_DragonGun_3>();
    if (dragon == nullptr) {
        const engine::Entity e = FindDragon();
        if (!e.IsNull()) RemoveDragon(ecb, e);
        return;
    }
    if (!dragon->IsActive) {
        if (!FindDragon().IsNull()) EnableDragon(ecb, false, p.Position, *dragon);
        return;
    }
    if (dragon->DragonCoolTimer >= 0.0f) {
        dragon->DragonCoolTimer -= dt;
        // If the player is dead at this moment no dragon appears, but the timer is below 0 all the
        // same: the active phase runs out without one and the next cool-down follows.
        if (dragon->DragonCoolTimer < 0.0f && !p.IsDead()) {
            EnableDragon(ecb, true, p.Position, *dragon);
            ReqPlayOrStopSound(ecb, SoundType::Fire_Dragon_Loop, true);
            // The scale is a diameter: a radius of 3 asks for 6.
            ReqDragonScale(ecb, 2.0f * dragon->DragonRadius);
            dragon->AppliedDragonRadius = dragon->DragonRadius;
        }
        // The duration starts counting on the next call, so the frame in which the dragon appears
        // costs it no time.
        return;
    }
    if (dragon->DragonDurationTimer < 0.0f) return;
    dragon->DragonDurationTimer -= dt;
    if (dragon->DragonDurationTimer >= 0.0f) return;
    EnableDragon(ecb, false, p.Position, *dragon);
    ReqPlayOrStopSound(ecb, SoundType::Fire_Dragon_Loop, false);
    // A cool-down at 0 or above is what leads the next call back to the cooling branch. The
    // duration is refilled now because nothing resets it when the dragon appears.
    dragon->DragonCoolTimer = std::max(dragon->DragonCoolTime, MinSkillCoolTime);
    dragon->DragonDurationTimer = dragon->DragonDuration;
}

// The component removals are recorded ahead of the destroy, while the entity they name still
// exists.
void PlayerStateSystem::RemoveDragon(engine::EntityCommandBuffer& ecb, engine::Entity dragon) {
    ecb.RemoveComponent<HitboxCompData>(dragon);
    ecb.RemoveComponent<RedDragonTag>(dragon);
    ecb.DestroyEntity(dragon);
}

// Creates or removes the dragon's hitbox entity first, then tells the follow unit about it: its
// owner, then the action. Enabling returns early when the resources or the new entity are missing,
// so no unit is activated without a hitbox behind it.
void PlayerStateSystem::EnableDragon(engine::EntityCommandBuffer& ecb, bool enable, const engine::float3& posPlayer,
                                     const WeaponSkill_DragonGun_3& skill) {
    engine::Entity made = engine::Entity::Null;
    if (enable) {
        const ResourceCompData* res = GetEntityManager().TryGetSingletonRW<ResourceCompData>();
        if (res == nullptr) return;
        AreaArgs dragon;
        // Only x and z come from the player; the height is fixed, so the player's own y has no
        // effect.
        dragon.PosSpawn = engine::float3(posPlayer.x, GameTuningConstants::DragonHeight, posPlayer.z);
        dragon.HitboxRadius = skill.DragonRadius;
        dragon.Time2Destroy = skill.DragonDuration;
        dragon.SeConfig = StatusEffectConfig{StatusEffectType::Burning, skill.BurnTime, 0.0f, 0.0f};
        CommandRecorder out(ecb);
        made = HitboxFactory::CreateArea(out, *res, dragon);
        if (made.IsNull()) return;
        ecb.AddComponent(made, RedDragonTag{made});
    } else {
        const engine::Entity existing = FindDragon();
        if (!existing.IsNull()) RemoveDragon(ecb, existing);
    }
    ReqSetFollowUnitBuffer follow = ReqSetFollowUnitBuffer();
    follow.UnitType = FollowUnitType::RedDragon;
    // Still Null when disabling, which clears the owner. Both requests go out then even if no
    // dragon was found.
    follow.EntOwner = made;
    Request(ecb, MonoRequestType::SetFollowUnit, follow);
    ReqFollowUnitActionBuffer action = ReqFollowUnitActionBuffer();
    action.ActionType = enable ? FollowUnitActionType::Active_RedDragon : FollowUnitActionType::Deactive_RedDragon;
    Request(ecb, MonoRequestType::FollowUnitAction, action);
}
