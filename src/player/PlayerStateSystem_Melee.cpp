// The katana's slash and the spear's thrust: a shot starts the swing, the hit follows when the swing
// delay runs out.
#include "engine/ecs/EntityManager.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "player/PlayerStateSystem.h"
#include "world/skills/SkillCompTypes.h"

bool PlayerStateSystem::RunSwingTimer(WeaponCompData& w, float dt) {
    if (!(w.RemainSpearAtkTime > 0.0f)) return false;
    w.RemainSpearAtkTime -= dt;
    return w.RemainSpearAtkTime <= 0.0f;
}

void PlayerStateSystem::UpdateKatana_Attack(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& /*random*/,
                                            PlayerCompData& p, WeaponCompData& w) {
    // The timer must run before the skill check, so that a swing is used up even when the skill is
    // absent.
    if (!RunSwingTimer(w, dt)) return;
    if (Acquired<WeaponSkill_Katana_1>() == nullptr) return;
    KatanaHit(ecb, p, w);
}

void PlayerStateSystem::UpdateSpear_Attack(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& random,
                                           PlayerCompData& p, WeaponCompData& w) {
    if (!RunSwingTimer(w, dt)) return;
    if (Acquired<WeaponSkill_Spear_1>() == nullptr) return;
    SpearHit(ecb, random, p, w);
}

// Here the weapon type decides which hit to make, and each hit needs the same first-tier skill as
// in the update routines.
void PlayerStateSystem::OnAnimEvent_Shoot(engine::EntityCommandBuffer& ecb, engine::MathRandom& random,
                                          PlayerCompData& p, WeaponCompData& w) {
    if (p.WeaponType == WeaponType::Katana) {
        if (Acquired<WeaponSkill_Katana_1>() != nullptr) KatanaHit(ecb, p, w);
    } else if (p.WeaponType == WeaponType::Spear) {
        if (Acquired<WeaponSkill_Spear_1>() != nullptr) SpearHit(ecb, random, p, w);
    }
}

void PlayerStateSystem::KatanaHit(engine::EntityCommandBuffer& ecb, const PlayerCompData& p, const WeaponCompData& w) {
    const auto* tier1 = Skill<WeaponSkill_Katana_1>();
    BulletArgs a = StandardBullet(p, w);
    bool meetsHitboxes = false;
    // Tier 3 wins over tier 2, which is looked up only when tier 3 is absent. Tier 2 alone meets
    // hit boxes too, but with a reflect count of 0 and a value of 1.
    if (const auto* tier3 = Acquired<WeaponSkill_Katana_3>()) {
        a.ReflectType = WeaponSkillTier::Katana_Tier_3;
        a.MaxReflectCnt = tier3->MaxReflectCount;
        a.ReflectValue = tier3->ReflectValue;
        meetsHitboxes = true;
    } else {
        meetsHitboxes = Acquired<WeaponSkill_Katana_2>() != nullptr;
        a.ReflectType = meetsHitboxes ? WeaponSkillTier::Katana_Tier_2 : WeaponSkillTier::None;
        a.MaxReflectCnt = 0;
        a.ReflectValue = 1.0f;
    }
    // The third mask argument is 1 only with tier 2 or tier 3; a plain slash keeps the standard
    // mask.
    a.CollisionMask = GameTuningConstants::MakeCollisionMask(1, 0, meetsHitboxes ? 1 : 0);
    // The slash starts at the player's own x and z at muzzle height, so the space between body and
    // muzzle is covered too.
    a.PosSpawn = engine::float3(p.Position.x, p.MuzzlePosition.y, p.Position.z);
    a.DestroyOnCollision = false;
    a.BulletParticle = ResEntityType::BulletSwordSlash;
    // Replaces the distance from StandardBullet with the plain one: 4 with a bonus of 0.25 gives
    // 5.
    a.AtkDist = w.AtkDist + w.AtkDist * w.AddAtkDist;
    a.MulBulletSize = tier1 != nullptr ? tier1->SlashSizeRate : 1.0f;
    CreateBullet(ecb, a, p, w);
}

void PlayerStateSystem::SpearHit(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, const PlayerCompData& p,
                                 const WeaponCompData& w) {
    BulletArgs thrust = StandardBullet(p, w);
    thrust.DestroyOnCollision = false;
    thrust.BulletParticle = ResEntityType::BulletSpear;
    thrust.AtkDist = w.AtkDist + w.AtkDist * w.AddAtkDist;
    CreateBullet(ecb, thrust, p, w);

    // The thrust starts at the muzzle, so this area covers the ground close to the player. Its
    // bonuses are set by hand because CreateExplosionHitbox fills in only the owner.
    AreaArgs close;
    close.PosSpawn = p.Position;
    close.HitboxType = HitboxShape::SpearNear;
    close.HitboxRadius = 1.0f;
    close.HitboxRot = p.Rotation;
    close.BaseAtkDam = p.Atk + w.Atk;
    close.AtkBonus = p.GetAtkBonusRate();
    close.CriticalRate = p.CriticalRate;
    close.Critical = p.GetCriticalBonus();
    close.Time2Destroy = GameTuningConstants::ExplosionHitboxLifetime;
    CreateExplosionHitbox(ecb, close, p);

    const auto* tier1 = Skill<WeaponSkill_Spear_1>();
    // Drawn before the null check, so each spear hit takes one number from the generator with or
    // without the skill.
    const float r = random.NextFloat();
    // With a chance of 0.25 a draw of 0.2 makes the ball and a draw of 0.25 does not.
    if (tier1 == nullptr || !(r < tier1->ProcChance)) return;
    const auto* tier2 = Acquired<WeaponSkill_Spear_2>();
    const engine::float3 start(p.Position.x, p.MuzzlePosition.y, p.Position.z);
    // Built from empty arguments rather than StandardBullet, so the weapon's radius, scale and
    // speed don't leak in; only the attack values do.
    BulletArgs ball;
    ball.PosSpawn = start;
    ball.CollisionMask = GameTuningConstants::MakeCollisionMask(1, 0, 0);
    ball.DestroyOnCollision = false;
    ball.BulletParticle =
        Acquired<WeaponSkill_Spear_3>() != nullptr ? ResEntityType::BulletPlasma : ResEntityType::BulletElecCore;
    ball.BaseAtkDam = (p.Atk + w.Atk) * tier1->DamageRate;
    ball.CriticalRate = 0.0f;
    ball.HitboxRadius = tier1->HitRadius;
    // The scale is a diameter and the hit box takes a radius, so a radius of 0.5 gives a scale of
    // 1.
    ball.BulletScale = 2.0f * tier1->HitRadius;
    ball.MoveSpeed = tier1->ProjectileSpeed * (tier2 != nullptr ? tier2->SpeedRate : 1.0f);
    ball.AtkDist = GameTuningConstants::DefaultBulletDistance;
    // The ball flies away from the facing.
    ball.IsCustomTarget = true;
    ball.PosTarget = start - FacingDirection(p) * GameTuningConstants::DefaultBulletDistance;
    ball.ReflectType = WeaponSkillTier::Spear_Tier_2;
    // Without tier 2 the ball keeps the tier 2 reflect type but has no reflections to spend.
    ball.MaxReflectCnt = tier2 != nullptr ? tier2->MaxReflectCount : 0;
    const auto* bounce = Skill<WeaponSkill_Spear_2>();
    ball.ReflectValue = bounce != nullptr ? bounce->ReflectValue : 0.0f;
    CreateBullet(ecb, ball, p, w);
}
