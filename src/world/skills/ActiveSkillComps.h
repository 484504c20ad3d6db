#pragma once
// State of the eight active skills: one singleton component each, on an entity of its own. The
// first fields are shared; kinds without an activation length have no Duration, so their IsActive
// comes one field earlier. The skill systems own the timers.
#include <algorithm>
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "tables/TableEnums.h"
#include "world/skills/BladeMoveMode.h"

namespace active_skill_detail {
// However large the cool-down reduction, a skill never fires every frame: a cool-down at or below
// zero would re-arm it at once.
inline constexpr float MinCoolTime = 0.1f;
inline float CoolTimeWithoutDuration(float coolTime, float rate) {
    return std::max(coolTime - coolTime * rate, MinCoolTime);
}
// Skills that last a while never re-arm before the running activation is over plus half a second.
inline float CoolTimeWithDuration(float coolTime, float duration, float rate) {
    return std::max(CoolTimeWithoutDuration(coolTime, rate), duration + 0.5f);
}
}  // namespace active_skill_detail

struct ActiveSkill_BulletDrone {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t SkillLevel = 0;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    float CoolTime = 0.0f;
    float Duration = 0.0f;
    bool IsActive = false;
    float CoolTimer = 0.0f;
    float DurationTimer = 0.0f;
    float ShotTimer = 0.0f;
    bool AlternateBarrel = false;
    engine::Entity EntTarget;
    float ShotInterval = 0.0f;
    float DamageRate = 0.0f;

    float GetCoolTime(float rate) const { return active_skill_detail::CoolTimeWithDuration(CoolTime, Duration, rate); }
};

struct ActiveSkill_MagneticShield {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t SkillLevel = 0;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    float CoolTime = 0.0f;
    float Duration = 0.0f;
    bool IsActive = false;
    float CoolTimer = 0.0f;
    float DurationTimer = 0.0f;
    float PulseTimer = 0.0f;
    float CurrentRadius = 0.0f;
    float Radius = 0.0f;
    float DamageRate = 0.0f;

    float GetCoolTime(float rate) const { return active_skill_detail::CoolTimeWithDuration(CoolTime, Duration, rate); }
};

struct ActiveSkill_IceDrone {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t SkillLevel = 0;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    float CoolTime = 0.0f;
    bool IsActive = false;
    float CoolTimer = 0.0f;
    float StatusEffectTime = 0.0f;
    float FlyDistance = 0.0f;
    float HitRadius = 0.0f;

    float GetCoolTime(float rate) const { return active_skill_detail::CoolTimeWithoutDuration(CoolTime, rate); }
};

struct ActiveSkill_Blade {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t SkillLevel = 0;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    float CoolTime = 0.0f;
    float Duration = 0.0f;
    bool IsActive = false;
    float CoolTimer = 0.0f;
    float DurationTimer = 0.0f;
    float PhaseTime = 0.0f;
    BladeMoveMode MoveMode = BladeMoveMode::None;
    std::int32_t SpawnedCount = 0;
    std::int32_t BladeCount = 0;
    float DamageRate = 0.0f;
    float OrbitRadius = 0.0f;

    float GetCoolTime(float rate) const { return active_skill_detail::CoolTimeWithDuration(CoolTime, Duration, rate); }
};

struct ActiveSkill_ElectricTrap {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t SkillLevel = 0;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    float CoolTime = 0.0f;
    float Duration = 0.0f;
    bool IsActive = false;
    float CoolTimer = 0.0f;
    std::int32_t TrapCount = 0;
    float TrapRadius = 0.0f;
    float StatusEffectTime = 0.0f;
    float ThrowDistance = 0.0f;

    float GetCoolTime(float rate) const { return active_skill_detail::CoolTimeWithDuration(CoolTime, Duration, rate); }
};

struct ActiveSkill_FireworksRocket {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t SkillLevel = 0;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    float CoolTime = 0.0f;
    bool IsActive = false;
    float CoolTimer = 0.0f;
    float StatusEffectTime = 0.0f;
    float ExplosionRadius = 0.0f;

    float GetCoolTime(float rate) const { return active_skill_detail::CoolTimeWithoutDuration(CoolTime, rate); }
};

struct ActiveSkill_AggroRobot {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t SkillLevel = 0;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    float CoolTime = 0.0f;
    float Duration = 0.0f;
    bool IsActive = false;
    float CoolTimer = 0.0f;
    float DurationTimer = 0.0f;
    float AggroRadius = 0.0f;
    float ExplosionRadius = 0.0f;
    float DamageRate = 0.0f;
    // Where the robot of the running activation stands, kept until the activation ends: the robot's
    // own hit box may be gone by then.
    engine::float3 RobotPos{0.0f};
    bool IsRobotPlaced = false;

    float GetCoolTime(float rate) const { return active_skill_detail::CoolTimeWithDuration(CoolTime, Duration, rate); }
};

struct ActiveSkill_LightningStorm {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t SkillLevel = 0;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    float CoolTime = 0.0f;
    bool IsActive = false;
    float CoolTimer = 0.0f;
    std::int32_t StrikeCount = 0;
    float StrikeRadius = 0.0f;
    float StatusEffectTime = 0.0f;

    float GetCoolTime(float rate) const { return active_skill_detail::CoolTimeWithoutDuration(CoolTime, rate); }
};
