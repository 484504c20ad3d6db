#pragma once
// The fireworks rocket: each time its cool-down runs out, one rocket leaves the player at launch
// height for a random point in the sky 4.5 to 7 units away; it flies on an arc (BulletFlyingJob),
// bursts and lets a burning rain fall, and a little later the burst rocket goes
// (BulletDestroyJob). Unlike the other active skills it runs also while the game is paused, and it
// re-arms its cool-down before the launch. When the stage's skill state is gone, every rocket, in
// flight or burst, is removed with its trail.
#include "engine/ecs/EntityQuery.h"
#include "skills/ActiveSkillSystemBase.h"
#include "engine/math/MathRandom.h"
#include "engine/math/MathTypes.h"
#include "world/PlayerCompData.h"
#include "world/ResourceCompData.h"

class AS_FireworksRocket_System : public ActiveSkillSystemBase {
public:
    // Horizontal distance of the burst point from the player: [MinBurstDistance, + BurstDistanceRange).
    static constexpr float MinBurstDistance = 4.5f;
    static constexpr float BurstDistanceRange = 2.5f;

    // Removes every rocket, flying or burst, and its trail.
    void RemoveAllFireworks();
    // A rocket at pos (scale 1) that will fly to destination.
    void CreateFireworksBullet(engine::EntityCommandBuffer& ecb, const engine::float3& pos,
                               const engine::float3& destination);
    // Draws the angle, then the distance, and launches one rocket from the player.
    void LaunchRocket(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, const PlayerCompData& player);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::EntityQuery flying_;
    engine::EntityQuery burst_;
};
