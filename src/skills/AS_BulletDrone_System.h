#pragma once
// The bullet drone: while the skill is held one drone hovers beside the player and the scene-side
// model follows it. Each firing activates it for the skill's duration: it takes the best enemy within
// 7 units as its target, turns to it and fires a bullet at it every shot interval, from its left and
// right muzzle in turn. Its timers run inside DroneAttackJob, after the targeting and the following.
#include <vector>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "skills/ActiveSkillSystemBase.h"
#include "world/EnemyUnitCompData.h"
#include "world/FollowUnitActionType.h"
#include "world/skills/ActiveSkillComps.h"

class AS_BulletDrone_System : public ActiveSkillSystemBase {
public:
    static constexpr float AtkRange = 7.0f;

    // Records the drone away from the player at height 3.8; the scene-side drone follows it.
    void CreateActivateDrone(engine::EntityCommandBuffer& ecb, const engine::float3& posPlayer);
    // While the skill is not held, the drone goes and the scene-side drone is left without an owner.
    void RemoveInActiveDrone(engine::EntityCommandBuffer& ecb, const ActiveSkill_BulletDrone& skill);
    void ReqBulletDroneAction(engine::EntityCommandBuffer& ecb, FollowUnitActionType actType);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The drone's entity, Null without one.
    engine::Entity DroneEntity();
    // The living enemies within reach of the drone on the ground plane, best first.
    void GatherCandidates(float dx, float dz);

    engine::EntityQuery enemies_;
    engine::EntityQuery drones_;
    engine::EntityQuery droneBodies_;
    engine::EntityQuery skills_;
    std::vector<EnemyUnitCompData> candidates_;
};
