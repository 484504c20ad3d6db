// A weapon-chip box from a mission or attendance reward rolls its reward's items and adds their
// chips to the player data at once; a reward that does not exist gives and adds nothing.
#include "LobbyTestScene.h"

#include "tables/TableItem.h"
#include "ui/lobby/LobbyRewardGrant.h"

namespace lobby_test {
namespace {

class ChipBoxGrantTest : public LobbyTestScene {};

TEST_F(ChipBoxGrantTest, TheBoxesChipsAreAddedAtOnceAndAnUnknownRewardGivesNothing) {
    for (int reward : {3001, 3002, 3003}) {
        SCOPED_TRACE(reward);
        const int before = data_->ChipCount;
        const LobbyRewardGrant::BoxContents box = LobbyRewardGrant::GrantChipBox(reward);
        ASSERT_FALSE(box.Items.empty());
        ASSERT_EQ(box.ItemIds.size(), box.Items.size());
        int chips = 0;
        for (std::size_t i = 0; i < box.Items.size(); ++i) {
            EXPECT_EQ(box.ItemIds[i], box.Items[i]->ITEM_INDEX);
            if (box.Items[i]->ITEM_TYPE == static_cast<int>(GoodsType::Chip)) chips += box.Items[i]->ITEM_COUNT;
        }
        EXPECT_GT(chips, 0);
        EXPECT_EQ(box.ChipCount, chips);
        EXPECT_EQ(data_->ChipCount, before + chips);
    }
    const int before = data_->ChipCount;
    const LobbyRewardGrant::BoxContents none = LobbyRewardGrant::GrantChipBox(424242);
    EXPECT_TRUE(none.Items.empty());
    EXPECT_EQ(none.ChipCount, 0);
    EXPECT_EQ(data_->ChipCount, before);
}

}  // namespace
}  // namespace lobby_test
