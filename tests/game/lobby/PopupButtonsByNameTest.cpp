// Popup buttons pressed by their handler names as an input script does: the equipment info
// popup's level-up, equip, unequip and close, the package popup's close, a pet skill slot, the
// character select button and the notice's background.
#include "LobbyTestScene.h"

#include "playerdata/OwnedEquipRecord.h"
#include "ui/lobby/UICtrl_PetSkillSlot.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_EInfo.h"
#include "ui/lobby/UISubPanel_Character.h"
#include "ui/shop/UIPopup_PackageProduct.h"

namespace lobby_test {
namespace {

// Presses popup buttons by handler name and checks the effect on the player data or the popup, so
// a button that lost its handler fails here even if the method behind it still works. The tests
// bring a popup or tab up through code, let a frame pass and then press through PressFound, which
// also fails when no button answers to the name.
constexpr int kHead = 1001001;  // Leather head, level 1

class PopupButtonsByNameTest : public LobbyTestScene {
protected:
    // A press that finds no button is counted in MissedPresses, so the count is compared before
    // and after. Using the difference keeps an earlier miss from failing this press.
    void PressFound(const std::string& handler) {
        const int missed = MissedPresses();
        Press(handler);
        EXPECT_EQ(MissedPresses(), missed) << handler << " found no button";
    }
};

TEST_F(PopupButtonsByNameTest, EquipmentInfoLevelsEquipsUnequipsAndCloses) {
    auto piece = data_->AddEquipment(kHead, 1);
    ASSERT_NE(piece, nullptr);
    EnterLobby();
    lobby_->ChangeLobbyState(LobbyStateType::Equipment);
    Frames(1);
    UIPopup_EInfo* info = lobby_->PopupEquipmentInfo;
    // Exactly the price in the piece's own row, so the one press below can pay for level 2.
    data_->SetGold(data_->GetEquipmentRow(piece->TableId)->LEVELUP_PRICE);
    info->Init(piece);
    Frames(1);
    PressFound("UIPopup_EInfo.OnClickLevelUp");
    EXPECT_EQ(piece->Level, 2);
    PressFound("UIPopup_EInfo.OnClickEquip");
    EXPECT_TRUE(piece->Equipped);
    // Set up again for the piece as it now stands, equipped, before the unequip button is pressed.
    info->Init(piece);
    Frames(1);
    PressFound("UIPopup_EInfo.OnClickUnEquip");
    EXPECT_FALSE(piece->Equipped);
    info->Init(piece);
    Frames(1);
    PressFound("UIPopup_EInfo.OnClickClose");
    EXPECT_FALSE(info->IsOpen());
}

TEST_F(PopupButtonsByNameTest, PackagePopupCloses) {
    EnterLobby();
    lobby_->PopupPackageProduct->Init(PackageType::ShopPack_Beginner);
    Frames(1);
    ASSERT_TRUE(Shown(lobby_->PopupPackageProduct));
    PressFound("UIPopup_PackageProduct.OnClickClose");
    EXPECT_FALSE(Shown(lobby_->PopupPackageProduct));
}

TEST_F(PopupButtonsByNameTest, PetSkillSlotAndCharacterSelect) {
    data_->UnlockPlayer(2);
    // Player 2 is the current one, so slot 0, which stands for player 1, has something to select
    // and shows its button.
    data_->SelectPlayer = 2;
    EnterLobby();
    lobby_->ChangeLobbyState(LobbyStateType::Character);
    Frames(1);
    UISubPanel_Character* tab = lobby_->PnCharacter;
    tab->SelectCharSlot(1);
    tab->SelectCharSlot(0);
    Frames(1);
    ASSERT_TRUE(Shown(tab->GoSelectBtn));
    PressFound("UISubPanel_Character.OnClickSelectBtn");
    EXPECT_EQ(data_->SelectPlayer, 1);

    tab->OnClickPetListTab();
    Frames(1);
    ASSERT_NE(tab->PetSkillSlot_BaseAtk, nullptr);
    ASSERT_TRUE(Shown(tab->PetSkillSlot_BaseAtk->GoSelect));
    PressFound("UICtrl_PetSkillSlot.OnClickSkill#2");
    EXPECT_NE(tab->PetSkillCursor, PetSkillSlotType::BaseAtk);
    EXPECT_FALSE(Shown(tab->PetSkillSlot_BaseAtk->GoSelect));
}

TEST_F(PopupButtonsByNameTest, TheNoticesBackgroundClosesIt) {
    EnterLobby();
    int yes = 0;
    // Only the first callback is given; a press on the background runs it once as well as closing
    // the alert.
    ui_->ShowGlobalAlert("notice", 1010, -1, [&] { ++yes; }, nullptr);
    Frames(1);
    ASSERT_TRUE(ui_->GlobalAlert->IsOpen());
    PressFound("UIPopup_Alert.OnClickProtector");
    EXPECT_FALSE(ui_->GlobalAlert->IsOpen());
    EXPECT_EQ(yes, 1);
}

}  // namespace
}  // namespace lobby_test
