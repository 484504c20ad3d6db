// Among several reachable reward boxes the nearest is shot first, whatever their order in the
// world; a held box stays the target when a nearer one appears.
#include "PlayerStateFixture.h"
#include "player/DropBoxTargetPriorityComparer.h"

namespace player_test {
namespace {

TEST_F(PlayerStateTest, TheNearestOfSeveralReachableBoxesIsTakenAndKept) {
    const engine::Entity far = Box({0.0f, 0.0f, 3.0f});
    const engine::Entity middle = Box({-2.5f, 0.0f, 0.0f});
    const engine::Entity near = Box({1.0f, 0.0f, 1.0f});
    Frame();
    ASSERT_EQ(Sys().DropBoxList.size(), 3u);
    EXPECT_EQ(Sys().DropBoxList[0].EntSelf, near);
    EXPECT_EQ(Sys().DropBoxList[1].EntSelf, middle);
    EXPECT_EQ(Sys().DropBoxList[2].EntSelf, far);
    EXPECT_EQ(P().EntTargetDropBox, near);

    const DropBoxTargetPriorityComparer cmp({0.0f, 0.0f, 0.0f});
    const auto& list = Sys().DropBoxList;
    EXPECT_EQ(cmp.Compare(list[0], list[2]), -1);
    EXPECT_EQ(cmp.Compare(list[2], list[1]), 1);
    EXPECT_EQ(cmp.Compare(list[1], list[1]), 0);

    const engine::Entity nearer = Box({0.5f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(Sys().DropBoxList[0].EntSelf, nearer);
    EXPECT_EQ(P().EntTargetDropBox, near);  // a valid target is not swapped
}

}  // namespace
}  // namespace player_test
