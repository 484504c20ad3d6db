#pragma once
// The aggro robot: at each firing a decoy robot is placed on the ground near the player, drawing the
// enemies that touch it; when the activation ends it explodes where it stood, damaging the enemies
// around it, and every enemy forgets the decoy. The robot's hit box lives as long as the activation
// and is destroyed by the hit-box movement. Where the robot stands is kept in the skill's state, so
// the explosion and the release of the enemies do not depend on which of the two systems sees the
// end of the robot's time first.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/math/MathRandom.h"
#include "skills/ActiveSkillSystemBase.h"
#include "world/skills/ActiveSkillComps.h"

class AS_AggroRobot_System : public ActiveSkillSystemBase {
public:
    // Records the robot: a hit box of the aggro template at spawnPos, drawing enemies after 0.15 s and
    // living aggroDuration seconds. Nothing without the template.
    void CreateAggroRobot(engine::EntityCommandBuffer& ecb, const engine::float3& spawnPos, float aggroRadius,
                          float aggroDuration);
    // Records the explosion: an area of the given radius and damage at pos for an instant, with its effect.
    void CreateRobotExplosion(engine::EntityCommandBuffer& ecb, const engine::float3& pos, float radius, float damage);
    // Where a firing places the robot: 0.8 to 1.3 aggro radii from the player in a random direction,
    // at height 0.1. Draws two numbers.
    static engine::float3 DrawSpawnPos(engine::MathRandom& random, const engine::float3& playerPos, float aggroRadius);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The skill's state is gone (the stage ended): the robot goes without exploding.
    void RemoveRobot();
    void Fire(engine::EntityCommandBuffer& ecb, ActiveSkill_AggroRobot& skill, const PlayerCompData& player);
    void EndActivation(engine::EntityCommandBuffer& ecb, ActiveSkill_AggroRobot& skill, const PlayerCompData& player);
    void ReleaseDrawnEnemies();

    engine::EntityQuery enemies_;
    engine::EntityQuery robots_;
};
