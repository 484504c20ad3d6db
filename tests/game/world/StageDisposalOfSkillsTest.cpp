// The end of a stage removes every weapon-skill tier of every weapon, whatever the equipped weapon
// was, and the player's animation-event marker with them.
#include <gtest/gtest.h>

#include "PlayerDataStageFixture.h"
#include "world/PlayerAnimEventCompData.h"
#include "world/skills/SkillCompTypes.h"

namespace world_test {
namespace {

using StageDisposalOfSkillsTest = PlayerDataStageTest;

TEST_F(StageDisposalOfSkillsTest, EveryWeaponsTiersAndTheAnimEventMarkerGo) {
    StartStage();
    const int stageEntities = Em().EntityCount();
    int made = 0;
    auto add = [&]<class C>() {
        if (Em().HasSingleton<C>()) return;  // the equipped weapon's own tiers are there already
        const engine::Entity e = Em().CreateEntity();
        C c{};
        c.EntSelf = e;
        Em().AddComponent(e, c);
        ++made;
    };
    ForEachSkillCompType<WeaponSkillCompTypes>(add);
    add.operator()<PlayerAnimEventCompData>();
    ASSERT_GT(made, 20);
    EXPECT_EQ(Em().EntityCount(), stageEntities + made);

    system_->Enabled = false;
    Frame(2);
    EXPECT_EQ(Em().EntityCount(), baseEntityCount_);
    int left = 0;
    ForEachSkillCompType<WeaponSkillCompTypes>([&]<class C>() { left += Em().Query<C>().IsEmpty() ? 0 : 1; });
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(Em().Query<PlayerAnimEventCompData>().IsEmpty());
}

}  // namespace
}  // namespace world_test
