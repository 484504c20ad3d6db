#pragma once
// The electric trap: at each firing traps are thrown from above the player to landing points on a
// circle around it, on five fixed directions taken in a fresh random order; each lies on the ground
// for the skill's duration and gives the enemies it touches the Electric status.
#include <array>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/math/MathRandom.h"
#include "skills/ActiveSkillSystemBase.h"
#include "world/skills/ActiveSkillComps.h"

class AS_ElectricTrap_System : public ActiveSkillSystemBase {
public:
    static constexpr int SlotCount = 5;

    // Shuffles in place: for n from the length down to 2, swaps element n - 1 with one drawn from [0, n).
    static void Shuffle(std::array<float, SlotCount>& list, engine::MathRandom& random);
    // Records one trap thrown from pos to destination. Nothing without the template.
    void CreateElectricTrap(engine::EntityCommandBuffer& ecb, const engine::float3& pos, const engine::float3& destination,
                            float radius, float setime, float duration);
    // Every trap goes, without effect requests (the stage has ended).
    void RemoveAllTrap();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ThrowTraps(engine::EntityCommandBuffer& ecb, const ActiveSkill_ElectricTrap& skill, const PlayerCompData& player,
                    engine::MathRandom& random);

    engine::EntityQuery traps_;
    engine::EntityQuery trapBodies_;
};
