/*
 * Execute steps three countdowns held in the skill, in a fixed order: cool-down, active time, time
 * to the next shot. A shot that comes due goes through MuzzlePos and CreateBullet, then asks for
 * the muzzle effect of the same side. Bullets and requests are recorded into Ecb, which must be
 * set before an active skill is run.
 */
#include "skills/DroneAttackJob.h"

#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "skills/ActiveSkillFrame.h"
#include "world/HitboxFactory.h"

namespace {
constexpr float BulletRadius = 0.2f;
constexpr float BulletDistance = 10.0f;
constexpr float BulletSpeed = 20.0f;
}  // namespace

engine::float3 DroneAttackJob::MuzzlePos(const engine::float3& posDrone, const engine::quaternion& rotDrone,
                                         bool isLeftMuzzle) {
    const engine::float3 fwd = HitboxFactory::NormalizeOrZero(engine::Math::Forward(rotDrone));
    // Horizontal perpendicular of the facing. A drone at the origin facing (0, 0, 1) gets side
    // (-1, 0, 0), so the left muzzle, with sign -1, sits at (0.3, 0.08, 0.9). A pitched drone has
    // a shorter side vector, which draws both muzzles inward.
    const engine::float3 side(-fwd.z, 0.0f, fwd.x);
    const float sign = isLeftMuzzle ? -1.0f : 1.0f;
    return posDrone + 0.9f * fwd + engine::float3(0.0f, 0.08f, 0.0f) + 0.3f * sign * side;
}

void DroneAttackJob::CreateBullet(const EnemyUnitCompData& target, const engine::float3& posSpawn, float atkDamage) const {
    // Aimed at the target's centre in space, not on the ground plane.
    const engine::float3 dir = HitboxFactory::AimDirection(posSpawn, target.GetCenterPos(), false);
    HitboxCompData h = HitboxCompData();
    h.BulletParticle = ResEntityType::AS_BulletDrone;
    h.BulletScale = 1.0f;
    h.HitboxRadius = BulletRadius;
    h.AtkDist = BulletDistance;
    h.MoveSpeed = BulletSpeed;
    h.CollisionMask = GameTuningConstants::MakeCollisionMask(1, 0, 0);
    h.DestroyOnHit = true;
    h.BaseAtkDam = atkDamage;
    HitboxSpawnOptions options;
    options.UseTestTemplate = false;
    options.Scale = 1.0f;
    CommandRecorder out(*Ecb);
    HitboxFactory::CreateBullet(out, ResMng, h, posSpawn, dir, options);
}

void DroneAttackJob::Execute(ActiveSkill_BulletDrone& skill) const {
    if (!skill.IsActive) return;
    CommandRecorder out(*Ecb);
    if (skill.CoolTimer >= 0.0f) {
        skill.CoolTimer -= DeltaTime;
        if (skill.CoolTimer < 0.0f) {
            ActiveSkillFrame::Rearm(skill, ReduceCoolRate);
            skill.ShotTimer = skill.ShotInterval;
            // The skill is rearmed even when the player is dead; just the activation request is
            // held back.
            if (IsSurvivePlayer) ActiveSkillFrame::RequestFollowUnitAction(out, ResMng, FollowUnitActionType::Active_BulletDrone);
        }
    }
    if (!(skill.DurationTimer >= 0.0f)) return;
    skill.DurationTimer -= DeltaTime;
    if (skill.DurationTimer < 0.0f) {
        ActiveSkillFrame::RequestFollowUnitAction(out, ResMng, FollowUnitActionType::Deactive_BulletDrone);
        // Leaves before the shot timer, so no bullet is fired in the frame that ends the
        // activation.
        return;
    }
    skill.ShotTimer -= DeltaTime;
    if (!(skill.ShotTimer < 0.0f)) return;
    // Reloaded before the target is checked, so a shot without a valid target is lost, not saved
    // up. The overshoot is dropped too: an interval of 0.2 at 0.125 s a frame runs 0.2, 0.075,
    // -0.05 and fires every second frame.
    skill.ShotTimer = skill.ShotInterval;
    if (!IsSurvivePlayer || skill.EntTarget.IsNull() || TargetEnemy.EnemyEntity.IsNull() ||
        skill.EntTarget.Index != TargetEnemy.EnemyEntity.Index) {
        return;
    }
    const engine::float3 posSpawn = MuzzlePos(PosDrone, RotDrone, skill.AlternateBarrel);
    // Base 10, bonus 0.5 and rate 2 give (10 + 5) * 2 = 30.
    const float damage = (PlayerBaseAtk + PlayerBaseAtk * PlayerAtkBonus) * skill.DamageRate;
    CreateBullet(TargetEnemy, posSpawn, damage);
    ActiveSkillFrame::RequestFollowUnitAction(out, ResMng,
                                              skill.AlternateBarrel ? FollowUnitActionType::PlayFx_BulletDrone_Muzzle_L
                                                                    : FollowUnitActionType::PlayFx_BulletDrone_Muzzle_R);
    // Flipped after a real shot; a skipped one leaves the same muzzle next in turn.
    skill.AlternateBarrel = !skill.AlternateBarrel;
}
