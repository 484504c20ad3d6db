#pragma once
// What the active-skill systems share besides their system base: the cool-down step and the
// re-arming at a firing, the damage of a skill's hit box, the arguments of a skill area (the world's
// HitboxFactory makes it) and the requests that show, rescale and release a skill's effects. Everything is recorded through a
// CommandRecorder, so the same code serves a system's main-thread buffer and a job's parallel writer.
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "world/AreaArgs.h"
#include "world/CommandRecorder.h"
#include "world/FollowUnitActionType.h"
#include "world/FollowUnitType.h"
#include "world/HitboxCompData.h"
#include "world/PlayerCompData.h"
#include "world/ReqParticleSpawnBuffer.h"
#include "world/ResEntityType.h"
#include "world/ResourceCompData.h"
#include "world/StatusEffectConfig.h"
#include "world/WeaponCompData.h"

class ActiveSkillFrame {
public:
    // One frame of a cool-down: a timer at or above 0 runs down by dt; true when it has just crossed
    // below 0 (the skill fires). A timer already below 0 is left alone, so a skill fires at most once
    // a frame and never again until its timer is re-armed.
    static bool CoolDownExpired(float& coolTimer, float dt);
    // One frame of an activation: the same rule; true in the frame in which the activation ends.
    static bool ActivationEnded(float& durationTimer, float dt) { return CoolDownExpired(durationTimer, dt); }

    // The timers a firing re-arms: CoolTimer from the kind's GetCoolTime at the reduction rate, and
    // DurationTimer = Duration for the kinds that last a while.
    template <class S>
    static void Rearm(S& skill, float reduceRate) {
        skill.CoolTimer = skill.GetCoolTime(reduceRate);
        if constexpr (requires { skill.DurationTimer; }) skill.DurationTimer = skill.Duration;
    }

    // (player atk + weapon atk) × (1 + the player's attack bonus rate) × the skill's damage rate: the
    // whole damage, so the hit box carries no bonus of its own.
    static float SkillDamage(const PlayerCompData& player, const WeaponCompData& weapon, float damageRate);

    // The forward axis (0, 0, 1) turned about the vertical by `degrees`, from +z toward +x.
    static engine::float3 TurnedForward(float degrees);
    // The arguments of a skill area at pos: it acts on enemies only after collisionDelay, is never
    // destroyed by a hit, deals baseAtkDam with no bonus and no critical hit (0 for status-only
    // areas), and lives lifeTime seconds; HitboxFactory::CreateArea makes it.
    static AreaArgs Area(float radius, const engine::float3& pos, float collisionDelay, float baseAtkDam, float lifeTime,
                         const StatusEffectConfig& seConfig = StatusEffectConfig());

    // A particle of a kind at pos with uniform scale, keyed (and, with an owner, following it), in
    // the template's own rotation and without sound.
    static ReqParticleSpawnBuffer Particle(ResEntityType kind, engine::Entity owner, const engine::float3& pos, float scale,
                                           int key);
    static void RequestParticleSpawn(CommandRecorder& out, const ResourceCompData& res, const ReqParticleSpawnBuffer& request);
    static void RequestParticleScale(CommandRecorder& out, const ResourceCompData& res, int key, ResEntityType kind,
                                     float uniformScale);
    // Releases every particle of the key.
    static void RequestDestroyAll(CommandRecorder& out, const ResourceCompData& res, int key);
    static void RequestSetFollowUnit(CommandRecorder& out, const ResourceCompData& res, FollowUnitType unit,
                                     engine::Entity owner);
    // Nothing for None.
    static void RequestFollowUnitAction(CommandRecorder& out, const ResourceCompData& res, FollowUnitActionType action);
    // The damage system forgets which targets the hit box has hit, so it may hit them again.
    static void RequestCollRecdReset(CommandRecorder& out, const ResourceCompData& res, engine::Entity hitbox);

    // Strips a kept entity of the skill's tag (and its hit box, where it is one) and destroys it.
    template <class Tag>
    static void RemoveKeptEntity(CommandRecorder& out, engine::Entity e, bool isHitbox) {
        if (e.IsNull()) return;
        if (isHitbox) out.RemoveComponent<HitboxCompData>(e);
        out.RemoveComponent<Tag>(e);
        out.DestroyEntity(e);
    }
};
