// The road from a stage's end back to the lobby in the game's own scene, walked by presses and the
// back key alone: a first clear of every stage that unlocks a weapon shows the weapon's chest and its
// result, which closes onto the result's lobby button; the package offered after the return opens
// its popup, which closes too; and a reward popup opened while the lobby was hidden can be closed
// once the lobby shows again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "HeadlessGameScene.h"
#include "RoadInput.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableEnums.h"
#include "tables/TableWeapon.h"
#include "ui/hud/UIPanel_Result.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/shop/UICtrl_3DGacha.h"
#include "ui/shop/UIPopup_PackageProduct.h"
#include "ui/shop/UIPopup_RewardComplete.h"
#include "ui/shop/UIPopup_ShopGachaRes.h"
#include "world/PlayerDataManageSystemBase.h"

namespace {

struct Road {
    int Stage;
    WeaponType Unlocks;
    bool ByBackKey;  // every step by the back key instead of a press
};

void PrintTo(const Road& road, std::ostream* os) {
    *os << "stage " << road.Stage << (road.ByBackKey ? " by the back key" : " by presses");
}

class ResultRoadTest : public HeadlessGameScene {
protected:
    ResultRoadTest() : HeadlessGameScene("ostra79_result_road_") {}

    static GameUIManager* Ui() { return GameUIManager::Instance(); }
    static GameDataManager* Data() { return GameDataManager::Instance(); }
    static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
    static int Missed() { return road_input::MissedPresses(); }
    static void Press(const std::string& handler) { road_input::Press(handler, Dt); }
    void BackKey() { road_input::BackKey(*window_, Dt); }
    void Step(bool byBackKey, const std::string& handler) {
        if (byBackKey) {
            BackKey();
        } else {
            Press(handler);
        }
    }

    // The stage chosen on the battle tab by its arrows and started by its button, as the highest
    // stage the player has reached.
    void StartStage(int stage) {
        // The progress as a save would bring it, with the battle tab shown again on it.
        Data()->SetUnlockedStage(stage);
        Ui()->PnLobby->PnBattle->SetTabActive(true);
        for (int s = GameMainManager::Instance()->CurrStage; s < stage; ++s) Press("UISubPanel_Battle.OnClickNextStage");
        ASSERT_EQ(GameMainManager::Instance()->CurrStage, stage);
        Press("GameUIManager.OnClickGameStart");
        ASSERT_TRUE(RunUntil([] { return GameStageManager::Instance()->ElapsedPlayTime > 0.1f; }, 15.0f));
    }
};

class WeaponUnlockRoadTest : public ResultRoadTest, public ::testing::WithParamInterface<Road> {};

TEST_P(WeaponUnlockRoadTest, TheFirstClearShowsTheWeaponAndReturnsToTheLobby) {
    const Road road = GetParam();
    ASSERT_FALSE(Data()->IsWeaponOwned(road.Unlocks));
    StartStage(road.Stage);
    // The stage's last period ends: the stage manager hands the clear to the player-data system.
    DotsSystemManager::Instance()->PlayerDataSystem->FinishStage(true);
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Result; }, 5.0f));
    EXPECT_TRUE(Data()->IsWeaponOwned(road.Unlocks));

    // The reveal, the white fade and the weapon chest end on the weapon's result card.
    UIPopup_ShopGachaRes* card = Ui()->PopupGachaResult;
    ASSERT_TRUE(RunUntil([card] { return card->CanClose(); }, 30.0f)) << "the chest never handed over to its result";
    EXPECT_TRUE(Shown(Ui()->CtrlGacha));
    const Ostra79::TableWeapon* weapon = Data()->GetWeaponTableRow(Data()->GetWeaponIdFor(road.Unlocks));
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(card->TxtWName->text(), Data()->GetText(weapon->WEAPON_NAME));
    if (road.Stage == 2) Shoot("result_weapon_card.png");

    Step(road.ByBackKey, "UIPopup_ShopGachaRes.OnClickClose");
    EXPECT_FALSE(Shown(card));
    EXPECT_FALSE(Shown(Ui()->CtrlGacha));
    UIPanel_Result* result = Ui()->PnResult;
    ASSERT_TRUE(result->CanGoLobby());

    Step(road.ByBackKey, "UIPanel_Result.OnClickLobby");
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Lobby; }, 5.0f));
    // The curtain lifts on the starter package, offered from the second stage on.
    UIPopup_PackageProduct* offer = Ui()->PnLobby->PopupPackageProduct;
    ASSERT_TRUE(RunUntil([offer] { return offer->IsOpen(); }, 5.0f)) << "the offered package never opened";
    EXPECT_EQ(offer->ShownPackage(), PackageType::FirstPack);
    Seconds(1.0f);
    Step(road.ByBackKey, "UIPopup_PackageProduct.OnClickClose");
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_EQ(Missed(), 0);
    // Nothing else is left over the lobby: the start button answers.
    EXPECT_NE(engine::EventSystem::FindButtonByHandler("GameUIManager.OnClickGameStart"), nullptr);
    Press("UISubPanel_Battle.OnClickPrevStage");
    EXPECT_EQ(Missed(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWeaponStage, WeaponUnlockRoadTest,
                         ::testing::Values(Road{2, WeaponType::Rifle, false}, Road{3, WeaponType::Katana, true},
                                           Road{7, WeaponType::Shotgun, false}, Road{10, WeaponType::Spear, true},
                                           Road{14, WeaponType::LaserBow, false}, Road{22, WeaponType::Gatling, true}),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return "Stage" + std::to_string(info.param.Stage) + (info.param.ByBackKey ? "ByBackKey" : "ByPress");
                         });

// A grant that lands during a stage (a watched ad, a store confirmation arriving late) opens its reward
// popup on the hidden lobby; back in the lobby, under the package the clear brought, the popup shows
// with its close button, which answers to a press and to the back key, and closing runs the grant's
// next step.
class HiddenLobbyRewardTest : public ResultRoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HiddenLobbyRewardTest, ARewardPopupOpenedWhileTheLobbyIsHiddenCanBeClosedInTheLobby) {
    const bool byBackKey = GetParam();
    StartStage(1);
    UIPopup_RewardComplete* popup = Ui()->PnLobby->PopupRewardComplete;
    int closed = 0;
    Ui()->ShowRewardComplete(GoodsType::Gem, 40, [&closed] { ++closed; });
    Seconds(0.5f);
    EXPECT_FALSE(Shown(popup)) << "nothing shows over the stage";
    DotsSystemManager::Instance()->PlayerDataSystem->FinishStage(false);
    ASSERT_TRUE(RunUntil([] { return Ui()->PnResult->CanGoLobby(); }, 30.0f));
    Press("UIPanel_Result.OnClickLobby");
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Lobby; }, 5.0f));
    Seconds(1.5f);
    ASSERT_TRUE(Shown(popup));
    EXPECT_TRUE(popup->CanClose()) << "the reveal ran once the lobby showed";
    UIPopup_PackageProduct* offer = Ui()->PnLobby->PopupPackageProduct;
    ASSERT_TRUE(offer->IsOpen());
    if (byBackKey) {
        // The back key closes the reward first, then the offer.
        BackKey();
        EXPECT_FALSE(Shown(popup));
        BackKey();
    } else {
        Press("UIPopup_PackageProduct.OnClickClose");
        Press("UIPopup_RewardComplete.OnClickClose");
    }
    EXPECT_FALSE(Shown(popup));
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Missed(), 0);
}

INSTANTIATE_TEST_SUITE_P(PressOrBackKey, HiddenLobbyRewardTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "ByBackKey" : "ByPress"; });

}  // namespace
