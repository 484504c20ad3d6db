// The tags that mark special hit boxes, made the way their creators make them: instantiated from a
// template through the begin-simulation command buffer, with the tag recorded on the placeholder.
#include <gtest/gtest.h>

#include "world/PlasmaBallTag.h"
#include "world/RedDragonTag.h"
#include "world/ShotGunMuzzleTag.h"
#include "WorldTestFixture.h"

namespace world_test {
namespace {

TEST_F(WorldTest, HitboxTagsLandOnTheirEntitiesAndTheDragonNamesItself) {
    LoadScene();
    const ResourceCompData r = Res();
    auto& ecb = world_.BeginSimulationCommandBuffers().CreateCommandBuffer();
    const engine::Entity dragon = ecb.Instantiate(r.EntResHitbox_Capsule);
    ecb.AddComponent(dragon, RedDragonTag{dragon});
    const engine::Entity ball = ecb.Instantiate(r.EntResHitbox_Capsule);
    ecb.AddComponent(ball, PlasmaBallTag{});
    const engine::Entity blast = ecb.Instantiate(r.EntResHitbox_ShotGun);
    ecb.AddComponent<ShotGunMuzzleTag>(blast);
    Frame();

    const auto dragons = Em().Query<RedDragonTag>().ToEntityArray();
    ASSERT_EQ(dragons.size(), 1u);
    EXPECT_EQ(Em().GetComponent<RedDragonTag>(dragons[0]).EntSelf, dragons[0]);  // the placeholder was replaced
    const auto balls = All<PlasmaBallTag>();
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_FALSE(balls[0].IsStarted);
    EXPECT_EQ(balls[0].SparkTimer, 0.0f);
    EXPECT_EQ(Em().Query<ShotGunMuzzleTag>().CalculateEntityCount(), 1);
}

}  // namespace
}  // namespace world_test
