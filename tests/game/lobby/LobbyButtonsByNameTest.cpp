// Lobby buttons that the other tests drive through their methods, pressed here by their handler
// names as an input script does: each press finds its button and has its effect.
#include "LobbyTestScene.h"

#include "ui/lobby/UIPopup_PStat.h"
#include "ui/lobby/UIToolTip_CashGem.h"
#include "ui/lobby/UISubPanel_Character.h"
#include "ui/lobby/UISubPanel_Equipment.h"
#include "ui/shop/UIPopup_AdFreeProduct.h"

namespace lobby_test {
namespace {

// Each test brings the lobby into a state where the press has something to change, presses through
// PressFound and then checks the effect on the tab or popup.
class LobbyButtonsByNameTest : public LobbyTestScene {
protected:
    // A press that finds no button only raises a counter, so the count before and after is
    // compared. The failure names the handler, and the test goes on to check the effect.
    void PressFound(const std::string& handler) {
        const int missed = MissedPresses();
        Press(handler);
        EXPECT_EQ(MissedPresses(), missed) << handler << " found no button";
    }
};

TEST_F(LobbyButtonsByNameTest, EquipmentFilterAndStatPopup) {
    EnterLobby();
    lobby_->ChangeLobbyState(LobbyStateType::Equipment);
    Frames(1);
    UISubPanel_Equipment* tab = lobby_->PnEquipment;
    // The number after # counts from zero and matches the value of EquipPartType, so #0 below is
    // None, the filter for all parts.
    PressFound("UISubPanel_Equipment.OnClickFilter#2");  // the third filter: armour
    EXPECT_EQ(tab->EquipFilter, static_cast<EquipPartType>(2));
    EXPECT_TRUE(Shown(tab->CurrFilter.FilterArmor.GoSelect));
    EXPECT_FALSE(Shown(tab->CurrFilter.FilterAll.GoSelect));
    PressFound("UISubPanel_Equipment.OnClickFilter#0");
    EXPECT_EQ(tab->EquipFilter, EquipPartType::None);

    PressFound("UISubPanel_Equipment.OnClickStatDetail");
    // The popup must be open here, or the check after the close press would prove nothing.
    ASSERT_TRUE(Shown(lobby_->PopupPlayerStat));
    PressFound("UIPopup_PStat.OnClickClose");
    EXPECT_FALSE(Shown(lobby_->PopupPlayerStat));
}

TEST_F(LobbyButtonsByNameTest, CharacterListTabs) {
    EnterLobby();
    lobby_->ChangeLobbyState(LobbyStateType::Character);
    Frames(1);
    UISubPanel_Character* tab = lobby_->PnCharacter;
    // The pet list is opened first so that the press on the character tab has a change to make.
    tab->OnClickPetListTab();
    Frames(1);
    ASSERT_FALSE(tab->IsCharTab);
    PressFound("UISubPanel_Character.OnClickCharListTab");
    EXPECT_TRUE(tab->IsCharTab);
    EXPECT_TRUE(Shown(tab->GoSelectCharTab));
    EXPECT_FALSE(Shown(tab->GoSelectPetTab));
}

TEST_F(LobbyButtonsByNameTest, GemIconAndAdFreeButton) {
    EnterLobby();
    // The tooltip is put up by hand, so this covers the press that takes it away.
    lobby_->ToolTipCashGem->gameObject()->SetActive(true);
    PressFound("UIPanel_Lobby.OnClickGemIcon");
    EXPECT_FALSE(Shown(lobby_->ToolTipCashGem));

    ASSERT_FALSE(data_->AdFree);
    ASSERT_TRUE(Shown(battle_->GoAdFreeBtn));
    PressFound("UISubPanel_Battle.OnClickAdFree");
    EXPECT_TRUE(Shown(lobby_->PopupAdFreeProduct));
}

}  // namespace
}  // namespace lobby_test
