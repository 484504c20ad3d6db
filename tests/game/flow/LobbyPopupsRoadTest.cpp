// Every modal popup of the lobby (and the pause popup of a stage), in the game's own scene, opened by the button a player would press
// and closed again, once by its close button and once by the back key (an SDL key event through the
// window's event pump); after each the lobby is free again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeadlessGameScene.h"
#include "RoadInput.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_EInfo.h"
#include "ui/lobby/UIPopup_PStat.h"
#include "ui/lobby/UIPopup_Pause.h"
#include "ui/lobby/UIPopup_SkillBook.h"
#include "ui/lobby/UIPopup_WGradeUp.h"
#include "ui/lobby/UIPopup_WInfo.h"
#include "ui/shop/UIPopup_AdFreeProduct.h"
#include "ui/shop/UIPopup_Attendance.h"
#include "ui/shop/UIPopup_Mission.h"
#include "ui/shop/UIPopup_ShopGachaInfo.h"

namespace {

struct PopupRoad {
    const char* Name;
    const char* Tab;                             // the lobby tab's button, or "" for the battle tab
    std::vector<const char*> Openers;            // the presses that open it
    std::function<engine::Component*()> Popup;
    const char* Close;                           // its close button's handler
};

class LobbyPopupsRoadTest : public HeadlessGameScene {
protected:
    LobbyPopupsRoadTest() : HeadlessGameScene("ostra79_lobby_popups_") {}

    static UIPanel_Lobby* Lobby() { return GameUIManager::Instance()->PnLobby; }
    static GameUIManager* Ui() { return GameUIManager::Instance(); }
    static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
    static int Missed() { return road_input::MissedPresses(); }
    static void Press(const std::string& handler) { road_input::Press(handler, Dt, 9); }
    void BackKey() { road_input::BackKey(*window_, Dt, 9); }

    static std::vector<PopupRoad> Roads() {
        return {
            {"settings", "", {"GameUIManager.OnClickPause"}, [] { return Ui()->PopupPause; }, "UIPopup_Pause.OnClickResume"},
            {"attendance", "", {"UISubPanel_Battle.OnClickAttendance"}, [] { return Lobby()->PopupAttendance; },
             "UIPopup_Attendance.OnClickClose"},
            {"missions", "", {"UISubPanel_Battle.OnClickMission"}, [] { return Lobby()->PopupMission; }, "UIPopup_Mission.OnClickClose"},
            {"skill book", "", {"UISubPanel_Battle.OnClickSkillBook"}, [] { return Lobby()->PopupSkillBook; },
             "UIPopup_SkillBook.OnClick_Close"},
            {"ad-free", "", {"UISubPanel_Battle.OnClickAdFree"}, [] { return Lobby()->PopupAdFreeProduct; },
             "UIPopup_AdFreeProduct.OnClickClose"},
            {"chest chances", "UIPanel_Lobby.OnClickLobbyMode#0", {"UICtrl_ShopProductSlot.OnClickChanceInfo"},
             [] { return Lobby()->PopupGachaInfo; }, "UIPopup_ShopGachaInfo.OnClickClose"},
            {"weapon info", "UIPanel_Lobby.OnClickLobbyMode#1", {"UIListItem_Weapon.OnClickItem"}, [] { return Lobby()->PopupWeaponInfo; },
             "UIPopup_WInfo.OnClickClose"},
            {"weapon grade-up", "UIPanel_Lobby.OnClickLobbyMode#1", {"UIListItem_Weapon.OnClickGradeUp"},
             [] { return Lobby()->PopupWGradeUp; }, "UIPopup_WGradeUp.OnClickClose"},
            {"equipment info", "UIPanel_Lobby.OnClickLobbyMode#4", {"UIListItem_EquipSlot.OnClickSlot"},
             [] { return Lobby()->PopupEquipmentInfo; }, "UIPopup_EInfo.OnClickClose"},
            {"stats", "UIPanel_Lobby.OnClickLobbyMode#4", {"UISubPanel_Equipment.OnClickStatDetail"},
             [] { return Lobby()->PopupPlayerStat; }, "UIPopup_PStat.OnClickClose"},
        };
    }
};

TEST_F(LobbyPopupsRoadTest, EveryPopupClosesByItsButtonAndByTheBackKey) {
    GameDataManager::Instance()->AddEquipment(1001001, 1);  // a piece for the equipment list
    for (const PopupRoad& road : Roads()) {
        for (const bool byBackKey : {false, true}) {
            SCOPED_TRACE(std::string(road.Name) + (byBackKey ? " by the back key" : " by its button"));
            Press(*road.Tab != '\0' ? road.Tab : "UIPanel_Lobby.OnClickLobbyMode#2");
            for (const char* opener : road.Openers) Press(opener);
            ASSERT_TRUE(Shown(road.Popup()));
            if (byBackKey) {
                BackKey();
            } else {
                Press(road.Close);
            }
            EXPECT_FALSE(Shown(road.Popup()));
            EXPECT_FALSE(Shown(Ui()->PopupPause));
            EXPECT_EQ(Missed(), 0);
        }
    }
    // With nothing open on the battle tab, the back key asks whether to quit; the question closes by
    // its no and by the back key.
    Press("UIPanel_Lobby.OnClickLobbyMode#2");
    BackKey();
    ASSERT_TRUE(Ui()->PopupAlert->IsOpen());
    Press("UIPopup_Alert.OnClickNo");
    EXPECT_FALSE(Ui()->PopupAlert->IsOpen());
    BackKey();
    ASSERT_TRUE(Ui()->PopupAlert->IsOpen());
    BackKey();
    EXPECT_FALSE(Ui()->PopupAlert->IsOpen());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_EQ(Missed(), 0);
}

// During a stage the pause popup opens by its button and by the back key, and closes by either.
TEST_F(LobbyPopupsRoadTest, ThePausePopupOfAStageClosesByItsButtonAndByTheBackKey) {
    Press("GameUIManager.OnClickGameStart");
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::InGame && !Ui()->IsFadedBlack(); }, 15.0f));
    Seconds(2.0f);
    BackKey();
    ASSERT_TRUE(Shown(Ui()->PopupPause));
    BackKey();
    EXPECT_FALSE(Shown(Ui()->PopupPause));
    Press("GameUIManager.OnClickPause");
    ASSERT_TRUE(Shown(Ui()->PopupPause));
    Press("UIPopup_Pause.OnClickResume");
    EXPECT_FALSE(Shown(Ui()->PopupPause));
    EXPECT_EQ(Missed(), 0);
}

}  // namespace
