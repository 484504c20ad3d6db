#pragma once
// The lightning storm: each time its cool-down runs out, it strikes up to StrikeCount enemies drawn
// at random among the living ones inside a rectangle around the player that lies along the camera's
// axes. A strike is a short-lived area that gives Electric to every enemy it touches, with the
// lightning effect; between casts the skill has nothing of its own in the world.
#include <vector>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "skills/ActiveSkillSystemBase.h"
#include "engine/math/MathRandom.h"
#include "engine/math/MathTypes.h"
#include "world/EnemyUnitCompData.h"
#include "world/ResourceCompData.h"

class AS_LightningStorm_System : public ActiveSkillSystemBase {
public:
    // A strike touches nothing at first, then lives a little longer.
    static constexpr float StrikeCollisionDelay = 0.1f;
    static constexpr float StrikeLifeTime = 0.4f;

    // Fisher–Yates from the last element down, one draw per step; fewer than two stay as they are.
    static void Shuffle(std::vector<EnemyUnitCompData>& list, engine::MathRandom& random);
    // Whether an enemy at offset (dx, dz) from the player lies in the storm's rectangle.
    static bool IsInStormArea(float dx, float dz);
    // One strike at pos.
    void CreateStorm(engine::EntityCommandBuffer& ecb, const engine::float3& pos, float radius, float setime);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::EntityQuery enemies_;
};
