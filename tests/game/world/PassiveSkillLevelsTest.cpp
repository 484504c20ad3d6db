// Choosing a passive skill again at a level-up raises the one skill of that kind in place, for each
// of the seven kinds: one entity per kind and the new level's value; the battle record keeps the
// new id.
#include <gtest/gtest.h>

#include "PlayerDataStageFixture.h"
#include "world/skills/PassiveSkillComps.h"
#include "world/skills/SkillCompTypes.h"

namespace world_test {
namespace {

using PassiveSkillLevelsTest = PlayerDataStageTest;

TEST_F(PassiveSkillLevelsTest, EachKindIsRaisedInPlace) {
    StartStage();
    int kind = 0;
    ForEachSkillCompType<PassiveSkillCompTypes>([&]<class C>() {
        ++kind;
        SCOPED_TRACE(kind);
        const int first = 200000 + kind * 1000 + 1;
        system_->AcquirePassiveSkill(first);
        Frame();
        const engine::Entity entity = Single<C>().EntSelf;
        ASSERT_TRUE(Single<C>().IsActive);
        EXPECT_EQ(Single<C>().SkillLevel, 1);
        system_->AcquirePassiveSkill(first + 1);
        Frame();
        EXPECT_EQ(Single<C>().EntSelf, entity) << "the same entity, rewritten";
        EXPECT_EQ(Single<C>().SkillLevel, 2);
        EXPECT_EQ(Em().Query<C>().CalculateEntityCount(), 1);
        const float perLevel = kind == 4 ? 0.5f : 0.1f;
        EXPECT_FLOAT_EQ(Single<C>().GetValue(), 2.0f * perLevel);
        // The battle record holds four passive slots; the level-up offers no fifth kind.
        if (kind <= 4) {
            EXPECT_EQ(data_->FindBattlePassiveSkillId(static_cast<PassiveSkillType>(kind)), first + 1);
        }
    });
    EXPECT_EQ(kind, 7);
}

}  // namespace
}  // namespace world_test
