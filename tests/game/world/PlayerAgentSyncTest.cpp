// The player transform sync against the scene side's player object: placement into the player
// component, entity and collectors, the target handed back, and the invincibility count-down.
#include <gtest/gtest.h>

#include "engine/ecs/LocalTransform.h"
#include "world/PlayerAgentSyncSystemBase.h"
#include "world/PlayerCompData.h"
#include "world/PlayerItemCollectorTag.h"
#include "WorldTestFixture.h"

namespace world_test {
namespace {

// Sets up one player and one collector, with the sync system in the Agents slot. The tests play
// the scene side through sink_: they write a placement into it and read the handed-back target
// from it.
class PlayerAgentSyncTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadScene();
        world_.CreateSystem<PlayerAgentSyncSystemBase>(engine::SystemSlot::Agents);
        playerEntity_ = Em().Instantiate(Res().EntResDotsPlayer);
        PlayerCompData player;
        player.EntPlayer = playerEntity_;
        player.Hp = 10.0f;
        // Shorter than the 0.02 step the tests use, so a single update takes it below zero.
        player.RemainInvTime = 0.01f;
        // Only a recognisable handle for the target; the tests compare it and never create such an
        // entity.
        player.EntTargetEnemy = engine::Entity{30, 1};
        Em().AddComponent(playerEntity_, player);
        collector_ = Em().Instantiate(Res().EntResHitbox_Item_Collector);
        Em().AddComponent(collector_, PlayerItemCollectorTag{collector_, 1.5f});
    }
    // Takes the step length as an argument so that the expected count-down can be worked out
    // exactly.
    void FrameAt(float dt) { world_.Update(dt, 1); }

    engine::Entity playerEntity_;
    engine::Entity collector_;
};

// PlayerObject is not set here. The timer must keep its 0.01 as well, so even the count-down waits
// for a player object.
TEST_F(PlayerAgentSyncTest, WithoutAPlayerObjectNothingChanges) {
    FrameAt(0.02f);
    const PlayerCompData player = Em().GetSingleton<PlayerCompData>();
    EXPECT_EQ(player.RemainInvTime, 0.01f);
    EXPECT_EQ(player.Position, engine::float3(0.0f));
    EXPECT_EQ(Em().GetComponent<engine::LocalTransform>(collector_).Position, engine::float3(0.0f));
    EXPECT_TRUE(sink_->Target.IsNull());
}

TEST_F(PlayerAgentSyncTest, CopiesPlacementTargetCollectorsAndCountsDownInvincibility) {
    sink_->PlayerObject = true;
    sink_->Position = {3.0f, 0.0f, -2.0f};
    sink_->Muzzle = {3.5f, 1.0f, -2.0f};
    sink_->Rotation = engine::Math::RotateY(0.5f);
    FrameAt(0.02f);
    PlayerCompData player = Em().GetSingleton<PlayerCompData>();
    EXPECT_EQ(player.Position, engine::float3(3.0f, 0.0f, -2.0f));
    EXPECT_EQ(player.MuzzlePosition, engine::float3(3.5f, 1.0f, -2.0f));
    EXPECT_FLOAT_EQ(player.Rotation.y, engine::Math::RotateY(0.5f).y);
    // The result is -0.01: the last step is subtracted in full and not cut off at zero.
    EXPECT_FLOAT_EQ(player.RemainInvTime, 0.01f - 0.02f);
    EXPECT_EQ(sink_->Target, (engine::Entity{30, 1}));
    const auto t = Em().GetComponent<engine::LocalTransform>(playerEntity_);
    EXPECT_EQ(t.Position, player.Position);
    EXPECT_FLOAT_EQ(t.Rotation.y, player.Rotation.y);
    EXPECT_EQ(t.Scale, 1.0f);
    const auto c = Em().GetComponent<engine::LocalTransform>(collector_);
    EXPECT_EQ(c.Position, player.Position);
    // The scale is the diameter, twice the collector's radius of 1.5.
    EXPECT_EQ(c.Scale, 3.0f);

    // Below 0 it is not touched again; a new radius shows on the next update.
    Em().SetComponent(collector_, PlayerItemCollectorTag{collector_, 2.5f});
    FrameAt(0.02f);
    player = Em().GetSingleton<PlayerCompData>();
    // A second subtraction would have given -0.03.
    EXPECT_FLOAT_EQ(player.RemainInvTime, 0.01f - 0.02f);
    EXPECT_EQ(Em().GetComponent<engine::LocalTransform>(collector_).Scale, 5.0f);
}

}  // namespace
}  // namespace world_test
