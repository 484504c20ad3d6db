// Pictures of the equipment tab (equip and craft mode, the info popup) and of the character tab
// (character and pet list), drawn headless in English and Vietnamese for a player with a few pieces.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/common/GalleryShots.h"

#include "LobbyTestScene.h"
#include "LobbyScreenshotScene.h"
#include "playerdata/OwnedEquipRecord.h"
#include "ui/lobby/UIListItem_EquipSlot.h"
#include "ui/lobby/UIPopup_EGradeUpSucc.h"
#include "ui/lobby/UIPopup_EInfo.h"
#include "ui/lobby/UIPopup_PStat.h"
#include "ui/lobby/UISubPanel_Character.h"
#include "ui/lobby/UISubPanel_Equipment.h"

namespace lobby_test {
namespace {

// Builds one fixed player, opens a tab or popup, lets its animations run and takes a picture, once
// for each language or gallery setting. Each test follows the same order: PlayerWithPieces, then
// Tab, then the clicks, a short wait and Shoot. Where a test asserts before the shot, a view that
// failed to open ends it without a misleading picture.
class CollectionScreenshotsTest : public LobbyScreenshotScene<LobbyTestScene> {
protected:
    // Twelve pieces of every part, set and grade, two of them worn, three heads of grade A to merge.
    void PlayerWithPieces() {
        data_->SetGold(12450);
        data_->SetGem(620);
        data_->SetSelectedPet(1);
        data_->UnlockPet(1);
        // Each pair is a table id and a grade. The third head of grade 3 comes from another set,
        // which still counts towards a merge.
        const int pieces[][2] = {{1001001, 3}, {1001001, 3}, {1002001, 3}, {2003001, 4}, {3004001, 2}, {4005001, 5},
                                 {5001001, 1}, {2002001, 6}, {3001001, 1}, {4002001, 2}, {5003001, 3}, {1004001, 4}};
        for (const auto& p : pieces) {
            auto piece = data_->AddEquipment(p[0], p[1]);
            // A failed ASSERT leaves only this helper, so the calling test would go on without
            // having entered the lobby.
            ASSERT_NE(piece, nullptr) << p[0];
            if (p[0] == 2003001 || p[0] == 4005001) data_->EquipItem(piece.get());
        }
        // Entered last, so that the tabs are first drawn with all pieces, gold and gems in place.
        EnterLobby();
    }

    void Tab(LobbyStateType state) {
        lobby_->ChangeLobbyState(state);
        Seconds(0.5f);
    }
};

TEST_P(CollectionScreenshotsTest, EquipmentTab) {
    PlayerWithPieces();
    Tab(LobbyStateType::Equipment);
    ASSERT_TRUE(Shown(lobby_->PnEquipment->GoEquipFrame));
    Shoot("equipment_tab");
}

TEST_P(CollectionScreenshotsTest, EquipmentInfoPopup) {
    PlayerWithPieces();
    Tab(LobbyStateType::Equipment);
    lobby_->PnEquipment->SlotList.front()->OnClickSlot();
    Seconds(0.3f);
    ASSERT_TRUE(lobby_->PopupEquipmentInfo->IsOpen());
    Shoot("equipment_info");
}

TEST_P(CollectionScreenshotsTest, EquipmentCraftMode) {
    PlayerWithPieces();
    Tab(LobbyStateType::Equipment);
    UISubPanel_Equipment* tab = lobby_->PnEquipment;
    tab->OnClickCraftMode();
    // The first head of grade A as target, one more as material.
    for (int i = 0; i < 2; ++i) {
        // Both rounds run the same search. The first click makes a piece the target and takes it
        // out of the grid, so the second round finds the other 1001001.
        for (UIListItem_EquipSlot* square : tab->SlotList) {
            if (Shown(square) && square->CurrData != nullptr && square->CurrData->TableId == 1001001) {
                square->OnClickSlot();
                // The click changes what the squares show, so the walk over them ends here and
                // starts afresh.
                break;
            }
        }
    }
    Seconds(0.3f);
    ASSERT_TRUE(tab->CurrCraft.HasTarget());
    Shoot("equipment_craft");
}

TEST_P(CollectionScreenshotsTest, CharacterTab) {
    PlayerWithPieces();
    Tab(LobbyStateType::Character);
    lobby_->PnCharacter->SelectCharSlot(2);
    Seconds(0.3f);
    Shoot("character_tab");
}

TEST_P(CollectionScreenshotsTest, PetList) {
    PlayerWithPieces();
    Tab(LobbyStateType::Character);
    lobby_->PnCharacter->OnClickPetListTab();
    lobby_->PnCharacter->SelectPetSlot(2);
    Seconds(0.3f);
    Shoot("character_pets");
}

TEST_P(CollectionScreenshotsTest, PlayerStatsAndGradeUpSuccessPopups) {
    PlayerWithPieces();
    Tab(LobbyStateType::Equipment);
    Press("UISubPanel_Equipment.OnClickStatDetail");
    Seconds(0.3f);
    ASSERT_TRUE(Shown(lobby_->PopupPlayerStat));
    Shoot("player_stats");
    // Closed first so that it does not stay in the next picture.
    lobby_->PopupPlayerStat->Close();
    // The popup is filled directly with an owned piece; no merge is needed to show it.
    lobby_->PopupEGradeUpSucc->Init(lobby_->PnEquipment->SlotList.front()->CurrData);
    Seconds(2.0f);
    ASSERT_TRUE(lobby_->PopupEGradeUpSucc->IsOpen());
    Shoot("equipment_gradeup_success");
}

// The suffix becomes part of the test name, so it must be unique within the suite and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, CollectionScreenshotsTest,
                         ::testing::Values(Shot{"en", LanguageType::EN}, Shot{"vi", LanguageType::VI}),
                         [](const auto& info) { return std::string(info.param.Suffix); });

// Runs the same tests over the gallery's own list of shots; the different prefix keeps their names
// apart from those above.
INSTANTIATE_TEST_SUITE_P(Gallery, CollectionScreenshotsTest, ::testing::ValuesIn(gallery::Shots<Shot>()),
                         [](const auto& info) { return std::string(info.param.Suffix); });

}  // namespace
}  // namespace lobby_test
