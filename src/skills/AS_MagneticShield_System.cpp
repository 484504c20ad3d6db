/*
 * Drives the shield from the timers kept in the ActiveSkill_MagneticShield singleton: one frame
 * runs the cool-down, then the activation, then the damage ticks, and last moves the shields that
 * exist. Entities and requests are recorded in the begin-simulation buffer, so a shield made or
 * removed in OnUpdate shows in shields_ only once that buffer has played. The entity holds the
 * position, while the follow unit requests steer its look. ResMng is filled by
 * HasRequiredSingletons, which therefore has to succeed before a shield, tick or request is made.
 */
#include "skills/AS_MagneticShield_System.h"

#include "framework/GameTuningConstants.h"
#include "skills/ActiveSkillFrame.h"
#include "skills/ShieldFollowJob.h"
#include "world/CommandRecorder.h"
#include "world/FollowParticleType.h"
#include "world/FollowUnitActionType.h"
#include "world/FollowUnitType.h"
#include "world/HitboxFactory.h"
#include "world/PlayerCompData.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ReqSetFollowUnitBuffer.h"
#include "world/ReqSetFollowUnitScaleBuffer.h"
#include "world/WeaponCompData.h"
#include "world/skills/ActiveSkillComps.h"

void AS_MagneticShield_System::OnCreate() {
    shields_ = GetEntityQuery(engine::QueryDesc().With<MagneticShieldTag, engine::LocalTransform>());
}

void AS_MagneticShield_System::OnUpdate() {
    const float dt = DeltaTime();
    // A frame without time changes nothing, not even the removal of a shield whose skill is gone.
    if (dt == 0.0f) return;
    engine::EntityManager& em = GetEntityManager();
    // Stands before the singleton check because RemoveShield needs neither ResMng nor the player:
    // a lost skill is cleaned up even when those are missing.
    if (!em.HasSingleton<ActiveSkill_MagneticShield>()) {
        if (!shields_.IsEmpty()) RemoveShield(CreateBeginSimulationCommandBuffer());
        return;
    }
    if (!HasRequiredSingletons(true)) return;
    ActiveSkill_MagneticShield& skill = em.GetSingletonRW<ActiveSkill_MagneticShield>();
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    const PlayerCompData player = Player();
    if (!skill.IsActive) {
        // EnableShield sends its two requests whether or not a shield exists, so without the
        // IsEmpty check an inactive skill would send them in each frame.
        if (!shields_.IsEmpty()) EnableShield(ecb, false, player.Position);
        return;
    }

    if (ActiveSkillFrame::CoolDownExpired(skill.CoolTimer, dt)) {
        ActiveSkillFrame::Rearm(skill, GetPassiveCoolReduceRate());
        skill.PulseTimer = GameTuningConstants::MagneticShieldFirstPulseDelay;
        skill.CurrentRadius = skill.Radius;
        // The timers are already re-armed here, so a player who is dead at the firing gets no
        // shield but the cool-down still starts over.
        if (!player.IsDead()) {
            EnableShield(ecb, true, player.Position);
            SetShieldScale(ecb, 2.0f * skill.CurrentRadius);
        }
    }

    // A firing has just set DurationTimer, so its own frame already counts toward the duration and
    // the first pulse delay.
    if (skill.DurationTimer >= 0.0f) {
        if (ActiveSkillFrame::ActivationEnded(skill.DurationTimer, dt)) {
            EnableShield(ecb, false, player.Position);
        } else {
            skill.PulseTimer -= dt;
            if (skill.PulseTimer < 0.0f) {
                // Set rather than added to, so a long frame gives one tick, not several: with an
                // interval of 0.5, a timer of 0.1 and a dt of 0.7 still give a single tick and a
                // full 0.5 to wait.
                skill.PulseTimer = player.DotDamageInterval;
                if (!player.IsDead()) {
                    CreateDotDamHitbox(ecb, player.Position, skill.Radius,
                                       ActiveSkillFrame::SkillDamage(player, Weapon(), skill.DamageRate));
                }
            }
            // The ticks read skill.Radius directly; CurrentRadius just remembers what the look was
            // last scaled to, so a scale request goes out on a change and not per frame. A range
            // going from 2 to 3 asks for scale 6, the diameter.
            if (skill.CurrentRadius != skill.Radius) {
                skill.CurrentRadius = skill.Radius;
                SetShieldScale(ecb, 2.0f * skill.Radius);
            }
        }
    }

    ShieldFollowJob job;
    job.DeltaTime = dt;
    job.PosPlayer = player.Position;
    shields_.ForEach([job](const MagneticShieldTag& tag, engine::LocalTransform& localTrans) { job.Execute(tag, localTrans); });
}

void AS_MagneticShield_System::RemoveShield(engine::EntityCommandBuffer& ecb) {
    for (const MagneticShieldTag& shield : shields_.ToComponentDataArray<MagneticShieldTag>()) {
        if (shield.ShieldEntity.IsNull()) continue;
        ecb.RemoveComponent<MagneticShieldTag>(shield.ShieldEntity);
        ecb.DestroyEntity(shield.ShieldEntity);
    }
}

void AS_MagneticShield_System::EnableShield(engine::EntityCommandBuffer& ecb, bool enable,
                                            const engine::float3& posPlayer) {
    // Stays Null when disabling or when the template is missing; the SetFollowUnit request then
    // carries no owner.
    engine::Entity made = engine::Entity::Null;
    if (enable) {
        if (!ResMng.EntResDotsPhysics.IsNull()) {
            made = ecb.Instantiate(ResMng.EntResDotsPhysics);
            ecb.AddComponent(made, MagneticShieldTag{made});
            const engine::float3 ground(posPlayer.x, 0.0f, posPlayer.z);
            ecb.AddComponent(made, engine::LocalTransform::FromPositionRotationScale(ground, engine::Math::Identity(), 1.0f));
        }
    } else {
        RemoveShield(ecb);
    }
    ReqSetFollowUnitBuffer follow = ReqSetFollowUnitBuffer();
    follow.UnitType = FollowUnitType::MagneticShield;
    follow.EntOwner = made;
    Request(ecb, MonoRequestType::SetFollowUnit, follow);
    ReqFollowUnitActionBuffer action = ReqFollowUnitActionBuffer();
    action.ActionType = enable ? FollowUnitActionType::Active_MagneticShield : FollowUnitActionType::Deactive_MagneticShield;
    Request(ecb, MonoRequestType::FollowUnitAction, action);
}

void AS_MagneticShield_System::SetShieldScale(engine::EntityCommandBuffer& ecb, float uniformScale) {
    ReqSetFollowUnitScaleBuffer req = ReqSetFollowUnitScaleBuffer();
    req.UnitType = FollowUnitType::MagneticShield;
    req.ParticleType = FollowParticleType::None;
    req.UniformScale = uniformScale;
    req.IsLocalScale = true;
    Request(ecb, MonoRequestType::SetFollowUnitScale, req);
}

void AS_MagneticShield_System::CreateDotDamHitbox(engine::EntityCommandBuffer& ecb, const engine::float3& pos,
                                                  float radius, float damage) {
    // Each tick is a new short-lived area that acts at once (collision delay 0), with the damage
    // worked out at that moment.
    HitboxSpawnOptions options;
    options.UseTestTemplate = false;
    CommandRecorder out(ecb);
    HitboxFactory::CreateArea(out, ResMng,
                              ActiveSkillFrame::Area(radius, pos, 0.0f, damage, GameTuningConstants::ExplosionHitboxLifetime),
                              options);
}

