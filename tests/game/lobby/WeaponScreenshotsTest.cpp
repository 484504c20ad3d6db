// Pictures of the weapon screens as a player sees them, drawn headless by the software renderer in
// English and Thai: the weapon tab, the weapon info, the grade-up popup and its success popup, and
// the skill book with a skill's info.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/common/GalleryShots.h"

#include "LobbyTestScene.h"
#include "LobbyScreenshotScene.h"
#include "ui/lobby/UIListItem_Weapon.h"
#include "ui/lobby/UICtrl_WSkillBookItem.h"
#include "ui/lobby/UICtrl_WSkillBookSlot.h"
#include "ui/lobby/UIPopup_BuyLeakChip.h"
#include "ui/lobby/UIPopup_SkillBook.h"
#include "ui/lobby/UIPopup_WGradeUp.h"
#include "ui/lobby/UIPopup_WGradeUpSucc.h"
#include "ui/lobby/UIPopup_WInfo.h"
#include "ui/lobby/UISubPanel_Weapon.h"

namespace lobby_test {
namespace {

// PlayerWithWeapons has to run first in each test, because it enters the lobby; OpenWeaponTab
// comes next where Item is used, since the items belong to the weapon panel.
class WeaponScreenshotsTest : public LobbyScreenshotScene<LobbyTestScene> {
protected:
    // A player some way in: three stages cleared, their weapons owned at different levels and grades,
    // one of them new.
    void PlayerWithWeapons() {
        data_->SetUnlockedStage(4);
        // UpdateStageBestValue takes only the value, so CurrStage must name the stage before the
        // call. After the loop CurrStage moves on to 4, the stage unlocked above.
        for (int stage = 1; stage <= 3; ++stage) {
            main_->CurrStage = stage;
            data_->UpdateStageBestValue(300.0f);
            data_->MarkStageCleared(stage, 1);
        }
        main_->CurrStage = 4;
        data_->SetGold(12450);
        data_->SetGem(320);
        data_->SetChip(75);
        data_->SetWeaponLevel(WeaponType::Pistol, 12);
        data_->WeaponGradeDict[WeaponType::Pistol] = 2;
        data_->SetWeaponLevel(WeaponType::Rifle, 4);
        data_->AddWeaponNewlyUnlocked(WeaponType::Rifle);
        data_->SetWeaponLevel(WeaponType::Katana, 10);
        // The lobby is entered last, so that it opens on the finished player data.
        EnterLobby();
        Seconds(0.5f);
    }
    void OpenWeaponTab() {
        Press("UIPanel_Lobby.OnClickLobbyMode#1");
        Seconds(0.3f);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(Shown(lobby_->PnWeapon));
    }
    // Weapon types count from 1 and the list from 0, so the type with value 1 is at index 0. A
    // type with value 0 would wrap round to a huge index and must not be passed.
    UIListItem_Weapon* Item(WeaponType type) const { return lobby_->PnWeapon->ListItems[static_cast<std::size_t>(type) - 1]; }
};

TEST_P(WeaponScreenshotsTest, WeaponTab) {
    PlayerWithWeapons();
    OpenWeaponTab();
    Shoot("weapon_tab");
}

TEST_P(WeaponScreenshotsTest, WeaponInfo) {
    PlayerWithWeapons();
    OpenWeaponTab();
    Item(WeaponType::Pistol)->OnClickItem();
    Seconds(0.3f);
    ASSERT_TRUE(Shown(lobby_->PopupWeaponInfo));
    Shoot("weapon_info");
}

TEST_P(WeaponScreenshotsTest, WeaponGradeUp) {
    PlayerWithWeapons();
    OpenWeaponTab();
    Item(WeaponType::Katana)->OnClickGradeUp();
    Seconds(0.3f);
    ASSERT_TRUE(Shown(lobby_->PopupWGradeUp));
    Shoot("weapon_gradeup");
}

TEST_P(WeaponScreenshotsTest, WeaponGradeUpSuccess) {
    PlayerWithWeapons();
    OpenWeaponTab();
    Item(WeaponType::Katana)->OnClickGradeUp();
    // The grade-up takes two presses, the popup's own button and then Yes in the alert. The
    // success popup is checked only after 4 seconds, against 0.3 for the other popups.
    Press("UIPopup_WGradeUp.OnClickGradeUp");
    Press("UIPopup_Alert.OnClickYes");
    Seconds(4.0f);
    ASSERT_TRUE(Shown(lobby_->PopupWGradeUpSucc));
    Shoot("weapon_gradeup_success");
}

TEST_P(WeaponScreenshotsTest, SkillBook) {
    PlayerWithWeapons();
    Press("UISubPanel_Battle.OnClickSkillBook");
    Seconds(0.3f);
    ASSERT_TRUE(Shown(lobby_->PopupSkillBook));
    Shoot("skill_book");
    // The detail is opened from the third icon of the first slot, and needs the book opened above.
    lobby_->PopupSkillBook->WSkillBookSlotList[0]->SkillIconList[2]->OnClick_OpenDetail();
    Seconds(0.3f);
    Shoot("skill_info");
}

TEST_P(WeaponScreenshotsTest, BuyChipsPopup) {
    PlayerWithWeapons();
    OpenWeaponTab();
    Item(WeaponType::Katana)->OnClickGradeUp();
    Seconds(0.3f);
    // Init is called directly with 12; the player's 75 chips are not spent down to get here.
    lobby_->PopupBuyLeakChip->Init(12);
    Seconds(0.3f);
    ASSERT_TRUE(lobby_->PopupBuyLeakChip->IsOpen());
    Shoot("buy_chips");
}

// The suffix ends the test's name, as in WeaponTab/en, so it must be unique within the suite and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, WeaponScreenshotsTest, ::testing::Values(Shot{"en", LanguageType::EN}, Shot{"th", LanguageType::TH}),
                         [](const auto& info) { return std::string(info.param.Suffix); });

INSTANTIATE_TEST_SUITE_P(Gallery, WeaponScreenshotsTest, ::testing::ValuesIn(gallery::Shots<Shot>()),
                         [](const auto& info) { return std::string(info.param.Suffix); });

}  // namespace
}  // namespace lobby_test
