#pragma once
// The blade: at each firing the level's number of blades spread out from the player to slots on a
// circle, circle the player for the skill's duration hitting every enemy once per revolution, and
// gather back into the player, where they are removed. A level-up that changes the number of blades
// while blades are out removes them and fires again with the new number in the next frame.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "skills/ActiveSkillSystemBase.h"
#include "world/skills/ActiveSkillComps.h"

class AS_Blade_System : public ActiveSkillSystemBase {
public:
    // Records one blade: a hit box of radius 0.3 at spawnPos that may hit after the spread time and
    // lives two spread times plus rotateDuration. Nothing without the template.
    void CreateBlade(engine::EntityCommandBuffer& ecb, const engine::float3& spawnPos, float rotateDuration,
                     const engine::float3& relativeInitialPos, float bladeRadius, float startDegree, float atkDamage);
    // Every blade goes with its effect, through a buffer of its own or the caller's.
    void RemoveAllBlade();
    void RemoveAllBlade(engine::EntityCommandBuffer& ecb);
    // Removes the blades and starts the skill afresh: it fires in the next frame.
    void InitSkillState(engine::EntityCommandBuffer& ecb, ActiveSkill_Blade& skill);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Fire(engine::EntityCommandBuffer& ecb, ActiveSkill_Blade& skill, const PlayerCompData& player,
              const engine::float3& posPlayer);
    void StepPhase(engine::EntityCommandBuffer& ecb, ActiveSkill_Blade& skill, float dt);

    engine::EntityQuery blades_;
    engine::EntityQuery bladeBodies_;
};
