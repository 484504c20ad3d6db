// One shot of each weapon type: which bullets and areas it makes and in which directions.
#include "engine/ecs/EntityManager.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "player/PlayerStateSystem.h"
#include "world/skills/SkillCompTypes.h"

namespace {

// The side offset and the turn of the laser bow's arrow i, in units of the spacing and the angle:
// straight first, then alternately left and right, twice as far on the second pair.
constexpr int LaserBowArrowSteps[] = {0, -1, 1, -2, 2};

}  // namespace

// Takes degrees and turns about the vertical axis, so the height part of the direction and its
// length stay the same.
engine::float3 PlayerStateSystem::Turn(const engine::float3& d, float degrees) {
    return engine::Math::Rotate(engine::Math::RotateY(degrees * engine::Math::Deg2Rad), d);
}

void PlayerStateSystem::ShootPistol(engine::EntityCommandBuffer& ecb, engine::MathRandom& /*random*/, PlayerCompData& p,
                                    WeaponCompData& w) {
    auto* tier1 = Acquired<WeaponSkill_Pistol_1>();
    if (tier1 == nullptr) return;
    // Arms the follow-up shots for UpdatePistolSkill_Tier_1. Assigning the count drops any
    // follow-ups still left from the previous shot instead of adding to them.
    tier1->ShotsLeft = tier1->ExtraShotCount;
    tier1->ShotTimer = tier1->ShotInterval;
    BulletArgs a = StandardBullet(p, w);
    // The pistol's own shot takes the distance without its floor, its follow-ups with it.
    a.AtkDist = w.AtkDist + w.AtkDist * w.AddAtkDist;
    a.SpawnSound = SoundType::Fire_Pistol;
    CreateBullet(ecb, a, p, w);
    OnCallback_Fire_PistolSkill_Tier_1(ecb, p, w);
}

void PlayerStateSystem::ShootKatana(engine::EntityCommandBuffer& /*ecb*/, engine::MathRandom& /*random*/,
                                    PlayerCompData& /*p*/, WeaponCompData& w) {
    // Only starts the swing; UpdateKatana_Attack makes the hit when the time is up. A new shot
    // during a swing starts the delay again.
    w.RemainSpearAtkTime = GameTuningConstants::KatanaHitDelay;
}

void PlayerStateSystem::ShootSpear(engine::EntityCommandBuffer& /*ecb*/, engine::MathRandom& /*random*/,
                                   PlayerCompData& /*p*/, WeaponCompData& w) {
    // Uses the same timer field as the katana, with the spear's own delay.
    w.RemainSpearAtkTime = GameTuningConstants::SpearHitDelay;
}

void PlayerStateSystem::ShootRifle(engine::EntityCommandBuffer& ecb, engine::MathRandom& /*random*/, PlayerCompData& p,
                                   WeaponCompData& w) {
    const auto* tier1 = Acquired<WeaponSkill_Rifle_1>();
    if (tier1 == nullptr) return;
    const auto* ricochet = Acquired<WeaponSkill_Rifle_2>();
    const int n = ricochet != nullptr ? ricochet->MaxReflectCount : 0;
    BulletArgs a = StandardBullet(p, w);
    // Reflect type, count and DestroyOnCollision all follow from n. With n = 0 the bullet has no
    // rule and ends at its first collision; with n = 2 it gets the ricochet rule and survives it.
    a.ReflectType = n >= 1 ? WeaponSkillTier::Rifle_Tier_2 : WeaponSkillTier::None;
    a.MaxReflectCnt = n;
    a.ReflectValue = ricochet != nullptr ? ricochet->ReflectValue : 0.0f;
    a.DestroyOnCollision = n < 1;
    a.SpawnSound = SoundType::Fire_Rifle;
    const engine::float3 d = AimedDirection(p);
    AimAlong(a, d);
    CreateBullet(ecb, a, p, w);
    // The same arguments serve the side bullets, so the sound is cleared to play only once per
    // shot.
    a.SpawnSound = SoundType::Empty;
    // The two tests are independent: a count of 1 adds only the bullet at -10 degrees, and 2 or
    // more adds both. Both turns start from d, not from the previous bullet's direction.
    if (tier1->SideShotCount >= 1) {
        AimAlong(a, Turn(d, -10.0f));
        CreateBullet(ecb, a, p, w);
    }
    if (tier1->SideShotCount >= 2) {
        AimAlong(a, Turn(d, 10.0f));
        CreateBullet(ecb, a, p, w);
    }
}

void PlayerStateSystem::ShootShotGun(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p,
                                     WeaponCompData& w) {
    if (const auto* blast = Acquired<WeaponSkill_ShotGun_1>()) {
        // The same rate scales the muzzle effect and the hit radius below, which keeps what is
        // seen in step with what is hit.
        OnFireShotGun(ecb, w.BulletScale * blast->AtkRangeRate);
        AreaArgs a;
        a.PosSpawn = p.Position;
        a.HitboxType = HitboxShape::ShotGun;
        a.HitboxRadius = w.HitboxRadius * blast->AtkRangeRate;
        a.HitboxRot = p.Rotation;
        a.BaseAtkDam = p.Atk + w.Atk;
        a.AtkBonus = p.GetAtkBonusRate();
        a.CriticalRate = p.CriticalRate;
        a.Critical = p.GetCriticalBonus();
        a.Time2Destroy = GameTuningConstants::ShotgunBlastLifetime;
        CreateExplosionHitbox(ecb, a, p);
    }
    // Outside the blast's condition, so the meteor countdown also advances on shots that make no
    // blast.
    ShootMeteors(ecb, random, p);
}

void PlayerStateSystem::ShootMeteors(engine::EntityCommandBuffer& ecb, engine::MathRandom& random,
                                     const PlayerCompData& p) {
    auto* meteors = Acquired<WeaponSkill_ShotGun_3>();
    if (meteors == nullptr) return;
    // Counts shots, not time. With a TriggerShotCount of 3 the countdown goes 2, 1, 0, and the
    // meteors fall on every third shot.
    meteors->ShotCountdown -= 1;
    if (meteors->ShotCountdown >= 1) return;
    engine::float3 targetPos{0.0f};
    const bool onTarget = TryGetTargetPos(p.GetTarget(), targetPos);
    for (int i = 0; i < meteors->FlameCount; ++i) {
        engine::float3 point = targetPos;
        // The first meteor lands on the target and the rest scatter around the player. Without a
        // target position the first one scatters as well, since targetPos holds no usable point
        // then.
        if (i > 0 || !onTarget) {
            const float u = random.NextFloat(-1.0f, 1.0f);
            const float v = random.NextFloat(-1.0f, 1.0f);
            point = engine::float3(p.Position.x + u * GameTuningConstants::MeteorScatterX, p.Position.y + 0.1f,
                                   p.Position.z + v * GameTuningConstants::MeteorScatterZ);
        }
        // The effect takes a diameter and the area a radius: a FlameRadius of 1.5 gives an effect
        // scale of 3.
        ReqCreateEffect(ecb, engine::Entity::Null, engine::float3(0.0f), ResEntityType::WS_ShotGun_3_Meteor, point,
                        engine::float3(2.0f * meteors->FlameRadius), true, engine::Math::Identity(), -1);
        // Damage and critical fields are not set, so they keep the defaults of AreaArgs; what the
        // area brings from here is the burning effect.
        AreaArgs a;
        a.PosSpawn = point;
        a.HitboxType = HitboxShape::Capsule;
        // The effect is spawned at once but the area's collision waits, which leaves time for the
        // meteor to come down.
        a.CollisionDelay = GameTuningConstants::MeteorHitDelay;
        a.HitboxRadius = meteors->FlameRadius;
        a.Time2Destroy = GameTuningConstants::GetShotHitboxLifetime();
        a.SeConfig = StatusEffectConfig{StatusEffectType::Burning, meteors->BurnTime, 0.0f, 0.0f};
        CreateExplosionHitbox(ecb, a, p);
    }
    meteors->ShotCountdown = meteors->TriggerShotCount;
}

void PlayerStateSystem::ShootLuckyRifle(engine::EntityCommandBuffer& ecb, engine::MathRandom& /*random*/,
                                        PlayerCompData& p, WeaponCompData& w) {
    if (Acquired<WeaponSkill_LuckyRifle_1>() == nullptr) return;
    BulletArgs a = StandardBullet(p, w);
    a.SpawnSound = SoundType::Fire_Rifle;
    // Must follow StandardBullet, which supplies the spawn point and distance that AimAlong reads.
    AimAlong(a, AimedDirection(p));
    CreateBullet(ecb, a, p, w);
}

void PlayerStateSystem::ShootLaserBow(engine::EntityCommandBuffer& ecb, engine::MathRandom& /*random*/,
                                      PlayerCompData& p, WeaponCompData& w) {
    const auto* tier1 = Acquired<WeaponSkill_LaserBow_1>();
    if (tier1 == nullptr) return;
    const engine::float3 d = AimedDirection(p);
    BulletArgs a = StandardBullet(p, w);
    a.BulletParticle = ResEntityType::BulletLaserBow;
    // Tier 3 only changes the rule inside this block, so without tier 2 the arrows get neither
    // reflect type nor reflections.
    if (const auto* bounce = Acquired<WeaponSkill_LaserBow_2>()) {
        a.MaxReflectCnt = bounce->MaxReflectCount;
        a.ReflectType = Acquired<WeaponSkill_LaserBow_3>() != nullptr ? WeaponSkillTier::LasetBow_Tier_3
                                                                      : WeaponSkillTier::LaserBow_Tier_2;
        a.DestroyOnCollision = false;
    }
    const auto* chain = Skill<WeaponSkill_LaserBow_3>();
    // The reflect value carries the number of chained targets for this weapon, hence the cast to
    // float.
    a.ReflectValue = chain != nullptr ? static_cast<float>(chain->ElectricTargetCount) : 0.0f;
    // Kept apart because the loop overwrites a.PosSpawn; offsetting from that field would add each
    // arrow's shift to the last.
    const engine::float3 muzzle = a.PosSpawn;
    // The direction is zero when the target has no position, which is why the safe form is used.
    const engine::quaternion look = engine::Math::LookRotationSafe(d, engine::Math::Up());
    for (int i = 0; i < tier1->ArrowCount; ++i) {
        // Arrows past the fifth use step 0 and fly along the first one. With a spacing of 0.2 and
        // an angle of 5, arrow 3 has step -2, so it is shifted by -0.4 and turned by -10 degrees.
        const int step = i < static_cast<int>(std::size(LaserBowArrowSteps)) ? LaserBowArrowSteps[i] : 0;
        a.PosSpawn = GetLaserBowSpawnPos(muzzle, look, static_cast<float>(step) * tier1->ArrowSpacing);
        // Has to come after the spawn point is moved, so that the arrow's angle is measured from
        // its own start.
        AimAlong(a, Turn(d, static_cast<float>(step) * tier1->ArrowAngle));
        CreateBullet(ecb, a, p, w);
    }
}

void PlayerStateSystem::ShootRailGun(engine::EntityCommandBuffer& ecb, engine::MathRandom& /*random*/,
                                     PlayerCompData& p, WeaponCompData& w) {
    if (Acquired<WeaponSkill_RailGun_1>() == nullptr) return;
    BulletArgs a = StandardBullet(p, w);
    a.BulletParticle = ResEntityType::BulletRailGun;
    if (Acquired<WeaponSkill_RailGun_2>() != nullptr)
        a.SeConfig = StatusEffectConfig{StatusEffectType::Overload, 0, 0, 0};
    // The blast radius follows the bullet size, and BombScale below is its diameter: a size of 3
    // gives a scale of 6.
    a.FireRange = w.GetBulletSize();
    a.BombParticle = ResEntityType::Explosion_RailGun;
    a.IsBombOnArrive = true;
    a.BombScale = 2.0f * a.FireRange;
    a.SpawnSound = SoundType::Fire_RailGun;
    // No custom target is set, so CreateBullet picks the direction itself and makes nothing if a
    // targeting weapon has no target position.
    CreateBullet(ecb, a, p, w);
}

void PlayerStateSystem::ShootGatling(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p,
                                     WeaponCompData& w) {
    auto* tier1 = Skill<WeaponSkill_Gatling_1>();
    if (tier1 == nullptr) return;
    // Worked out once and shared, so the ice volley and the first bullet of the burst are laid out
    // around the same direction.
    const engine::float3 d = TargetOrFacingDirection(p, w);
    ShootIceVolley(ecb, p, w, d);
    // The bullet fired below counts as the first of the burst: a BurstCount of 5 leaves 4 for
    // UpdateGatlingSkill_Tier_1.
    tier1->ShotsLeft = tier1->BurstCount - 1;
    tier1->ShotTimer = tier1->ShotInterval;
    GatlingBullet(ecb, random, p, w, *tier1, d);
}

void PlayerStateSystem::GatlingBullet(engine::EntityCommandBuffer& ecb, engine::MathRandom& random,
                                      const PlayerCompData& p, const WeaponCompData& w,
                                      const WeaponSkill_Gatling_1& tier1, const engine::float3& d) {
    // Maps a draw from 0 to 1 onto -1 to 1. A draw of 0.75 with a SpreadAngle of 10 turns the
    // bullet by 5 degrees. The offset uses a second draw, so turn and shift are independent.
    const float angle = (2.0f * random.NextFloat() - 1.0f) * tier1.SpreadAngle;
    const float offset = (2.0f * random.NextFloat() - 1.0f) * tier1.SpawnOffset;
    BulletArgs a = StandardBullet(p, w);
    a.BulletParticle = ResEntityType::BulletGatling;
    // Shifts the start sideways relative to the unturned direction; the aim is set afterwards from
    // the shifted point.
    a.PosSpawn = GetLaserBowSpawnPos(a.PosSpawn, engine::Math::LookRotationSafe(d, engine::Math::Up()), offset);
    AimAlong(a, Turn(d, angle));
    CreateBullet(ecb, a, p, w);
}

void PlayerStateSystem::ShootIceVolley(engine::EntityCommandBuffer& ecb, const PlayerCompData& p,
                                       const WeaponCompData& w, const engine::float3& d) {
    auto* ice = Acquired<WeaponSkill_Gatling_2>();
    if (ice == nullptr) return;
    // Counts gatling bursts, not bullets, because this runs once per ShootGatling call.
    ice->ShotCountdown -= 1;
    if (ice->ShotCountdown >= 1) return;
    // Sent once for the whole volley, ahead of the loop, rather than with each bullet.
    ReqPlayOrStopSound(ecb, SoundType::WS_Gatling_IceBullet, true);
    const int n = ice->IceBulletCount;
    // Spreads the bullets evenly over a full circle: 8 bullets are 45 degrees apart, and the first
    // flies along d. The test avoids dividing by zero; with n below 1 the loop makes nothing.
    const float step = n < 1 ? 360.0f : 360.0f / static_cast<float>(n);
    // The freeze time belongs to the third skill, so without that component the bullets carry a
    // Frozen effect of length 0.
    const auto* shards = Skill<WeaponSkill_Gatling_3>();
    // Starts from empty arguments, so base damage keeps the struct's default, while CreateBullet
    // still adds owner and bonuses.
    BulletArgs a;
    a.PosSpawn = engine::float3(p.Position.x, p.MuzzlePosition.y, p.Position.z);
    a.CollisionMask = GameTuningConstants::MakeCollisionMask(1, 0, 0);
    a.DestroyOnCollision = false;
    a.BulletParticle = ResEntityType::WS_Gatling_2_IceBullet;
    a.HitboxRadius = ice->IceBulletRadius;
    a.BulletScale = 2.0f * ice->IceBulletRadius;
    a.MoveSpeed = ice->IceBulletSpeed;
    a.AtkDist = w.GetAtkDist();
    a.SeConfig = StatusEffectConfig{StatusEffectType::Frozen, shards != nullptr ? shards->FreezeTime : 0.0f, 0, 0};
    a.ReflectType = WeaponSkillTier::Gatling_Tier_2;
    a.MaxReflectCnt = ice->MaxReflectCount;
    for (int i = 0; i < n; ++i) {
        AimAlong(a, Turn(d, step * static_cast<float>(i)));
        CreateBullet(ecb, a, p, w);
    }
    // Reset only after a volley, which starts the count towards the next one.
    ice->ShotCountdown = ice->TriggerShotCount;
}

void PlayerStateSystem::ShootDragonGun(engine::EntityCommandBuffer& ecb, engine::MathRandom& /*random*/,
                                       PlayerCompData& p, WeaponCompData& w) {
    if (Skill<WeaponSkill_DragonGun_1>() == nullptr) return;
    const auto* bounce = Acquired<WeaponSkill_DragonGun_1>();
    const int n = bounce != nullptr ? bounce->MaxReflectCount : 0;
    WeaponSkillTier rule = n >= 1 ? WeaponSkillTier::DragonGun_Tier_1 : WeaponSkillTier::None;
    // On every TriggerShotCount-th shot the split rule replaces the bounce rule for that bullet.
    // The countdown advances only while this skill is acquired.
    if (auto* split = Acquired<WeaponSkill_DragonGun_2>()) {
        split->ShotCountdown -= 1;
        if (split->ShotCountdown < 1) {
            split->ShotCountdown = split->TriggerShotCount;
            rule = WeaponSkillTier::DragonGun_Tier_2;
        }
    }
    BulletArgs a = StandardBullet(p, w);
    a.BulletParticle = ResEntityType::BulletDragonGun;
    a.ReflectType = rule;
    a.MaxReflectCnt = n;
    // Only the bounce rule lets the bullet survive a collision. A split shot ends there even when
    // n is 1 or more.
    a.DestroyOnCollision = rule != WeaponSkillTier::DragonGun_Tier_1;
    a.SpawnSound = SoundType::Fire_DragonGun;
    // Falls back to the facing when the weapon doesn't target, as the gatling does.
    AimAlong(a, TargetOrFacingDirection(p, w));
    CreateBullet(ecb, a, p, w);
}
