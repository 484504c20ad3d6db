#pragma once
// The bullet drone's timers, once a frame over the skill's state: the cool-down that starts an
// activation, the activation itself, and the shot timer that fires a bullet at the target from the
// left and the right muzzle in turn.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/math/MathTypes.h"
#include "world/EnemyUnitCompData.h"
#include "world/ResourceCompData.h"
#include "world/skills/ActiveSkillComps.h"

struct DroneAttackJob {
    float DeltaTime = 0.0f;
    bool IsSurvivePlayer = false;
    float PlayerBaseAtk = 0.0f;
    float PlayerAtkBonus = 0.0f;
    float ReduceCoolRate = 0.0f;
    engine::float3 PosDrone{0.0f};
    engine::quaternion RotDrone{1.0f, 0.0f, 0.0f, 0.0f};
    EnemyUnitCompData TargetEnemy{};
    ResourceCompData ResMng;
    engine::EntityCommandBuffer* Ecb = nullptr;

    void Execute(ActiveSkill_BulletDrone& skill) const;

    // Where the next bullet starts: 0.9 ahead of the drone, 0.08 up, 0.3 to the side of the muzzle.
    static engine::float3 MuzzlePos(const engine::float3& posDrone, const engine::quaternion& rotDrone, bool isLeftMuzzle);
    // One bullet from posSpawn at the target's centre: flies 10 units at 20 units a second and goes at
    // its first hit.
    void CreateBullet(const EnemyUnitCompData& target, const engine::float3& posSpawn, float atkDamage) const;
};
