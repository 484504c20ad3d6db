// A weapon-chip box from a mission or attendance reward rolls its reward's items and adds their
// chips to the player data at once; a reward that does not exist gives and adds nothing. The result
// popup then shows one slot per rolled item; an empty box shows nothing and closes at once.
#include "LobbyTestScene.h"

#include "tables/TableItem.h"
#include "ui/lobby/LobbyRewardGrant.h"
#include "ui/shop/UICtrl_ChipGachaSlot.h"
#include "ui/shop/UIPopup_ShopGachaRes.h"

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

TEST_F(ChipBoxGrantTest, TheResultPopupShowsTheRolledChipsAndAnEmptyBoxJustCloses) {
    EnterLobby();
    const LobbyRewardGrant::BoxContents box = LobbyRewardGrant::GrantChipBox(3001);
    ASSERT_FALSE(box.Items.empty());
    LobbyRewardGrant::ShowBoxResult(box, nullptr);
    UIPopup_ShopGachaRes* result = ui_->PopupGachaResult;
    ASSERT_TRUE(Shown(result));
    EXPECT_TRUE(Shown(result->GoChipSlotGrid));
    EXPECT_FALSE(Shown(result->GoEquipSlotGrid));
    int shownSlots = 0;
    for (const UICtrl_ChipGachaSlot* slot : result->ChipSlotList) shownSlots += Shown(slot);
    EXPECT_EQ(shownSlots, static_cast<int>(box.Items.size()));
    result->gameObject()->SetActive(false);

    int closed = 0;
    LobbyRewardGrant::ShowBoxResult(LobbyRewardGrant::BoxContents{}, [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown(result));
}

}  // namespace
}  // namespace lobby_test
