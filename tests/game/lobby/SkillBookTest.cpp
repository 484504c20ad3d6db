// The skill book and the skill info popup against the real tables and player data: tiers and arrows
// follow ownership and grade, the info's lock text names what opens a tier, level lines stop at the
// first level without a row, and an active skill shows neither badge nor lock.
#include <string>

#include "LobbyTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameTuningConstants.h"
#include "ui/lobby/UICtrl_ASkillBookSlot.h"
#include "ui/lobby/UICtrl_WSkillBookItem.h"
#include "ui/lobby/UICtrl_WSkillBookSlot.h"
#include "ui/lobby/UIPopup_SkillBook.h"
#include "ui/lobby/UIPopup_SkillInfo.h"

namespace lobby_test {
namespace {

// Opens the skill book from the battle panel and checks its weapon and active-skill slots, and the
// info popup they open, against the tables and the player data. OpenBook has to run before Weapon
// or either popup pointer is used, since it enters the lobby and fills them. Ownership and grade
// are written to the player data before the book is shown, because the book takes them in at that
// moment. Expected texts come from the same table rows the slots hold, so the tests follow changes
// in wording.
class SkillBookTest : public LobbyTestScene {
protected:
    // The info popup belongs to ui_ while the book belongs to lobby_. The function must keep
    // returning void, because the ASSERT macros leave it with a plain return.
    void OpenBook() {
        EnterLobby();
        Press("UISubPanel_Battle.OnClickSkillBook");
        book_ = lobby_->PopupSkillBook;
        info_ = ui_->PopupSkillInfo;
        ASSERT_TRUE(Shown(book_));
        ASSERT_NE(info_, nullptr);
    }
    // Weapon type values start at 1 and the list at 0, hence the minus one. The list must stay in
    // the order of the enum.
    UICtrl_WSkillBookItem* Weapon(WeaponType type) const { return book_->WSkillBookSlotList[static_cast<std::size_t>(type) - 1]; }
    // The result of the cast is used unchecked, so the text's transform must be a RectTransform.
    static glm::vec2 PlaceOf(const engine::Text* text) { return dynamic_cast<const engine::RectTransform*>(text->transform())->anchoredPosition(); }

    UIPopup_SkillBook* book_ = nullptr;
    UIPopup_SkillInfo* info_ = nullptr;
};

TEST_F(SkillBookTest, AWeaponNotOwnedIsDimmedWithEveryTierCoveredAndItsFirstTierNamesOwnership) {
    OpenBook();
    const UICtrl_WSkillBookItem* katana = Weapon(WeaponType::Katana);
    EXPECT_TRUE(Shown(katana->GoWBgDim));
    for (const UICtrl_WSkillBookSlot* slot : katana->SkillIconList) EXPECT_TRUE(Shown(slot->GoDim));
    EXPECT_EQ(katana->ImgArrow_1->color(), UICtrl_WSkillBookItem::ArrowGrey);
    EXPECT_EQ(katana->ImgArrow_2->color(), UICtrl_WSkillBookItem::ArrowGrey);
    const int startGrade = data_->GetWeaponTableRow(data_->GetWeaponIdFor(WeaponType::Katana))->START_GRADE;
    // The background of a weapon that is not owned follows the START_GRADE of its table row, since
    // the player has no grade for it yet.
    EXPECT_EQ(katana->Img_WBg->sprite(), resources_->ResSpriteBundle.GetWeaponListSlotBg(startGrade));

    katana->SkillIconList[0]->OnClick_OpenDetail();
    ASSERT_TRUE(Shown(info_));
    EXPECT_TRUE(Shown(info_->Txt_Locked));
    EXPECT_EQ(TextOf(info_->Txt_Locked), data_->GetText(1122));
    EXPECT_TRUE(Shown(info_->Img_Grade));
    // With the grade badge showing, the name sits at x -52. Without it the name moves 70 units
    // left, to -122, as the active-skill test checks.
    EXPECT_EQ(PlaceOf(info_->Txt_Name), glm::vec2(-52.0f, -202.0f));
}

TEST_F(SkillBookTest, AWeaponAtGradeTwoOpensTwoTiersAndItsThirdNamesTheGradeUpsStillDue) {
    // Level and grade are set before the book opens. Grade 2 opens tiers 1 and 2, so the first
    // arrow is white and the second stays grey.
    data_->SetWeaponLevel(WeaponType::Rifle, 5);
    data_->WeaponGradeDict[WeaponType::Rifle] = 2;
    OpenBook();
    const UICtrl_WSkillBookItem* rifle = Weapon(WeaponType::Rifle);
    EXPECT_FALSE(Shown(rifle->GoWBgDim));
    EXPECT_FALSE(Shown(rifle->SkillIconList[0]->GoDim));
    EXPECT_FALSE(Shown(rifle->SkillIconList[1]->GoDim));
    EXPECT_TRUE(Shown(rifle->SkillIconList[2]->GoDim));
    EXPECT_EQ(rifle->ImgArrow_1->color(), UICtrl_WSkillBookItem::ArrowWhite);
    EXPECT_EQ(rifle->ImgArrow_2->color(), UICtrl_WSkillBookItem::ArrowGrey);
    EXPECT_EQ(TextOf(rifle->Txt_Name), data_->GetText(data_->GetWeaponTableRow(data_->GetWeaponIdFor(WeaponType::Rifle))->WEAPON_NAME));

    // Presses are numbered from 0 across the whole book. Two weapons with three slots each come
    // before the Rifle, and its third slot adds 2, which gives 8.
    Press("UICtrl_WSkillBookSlot.OnClick_OpenDetail#" + std::to_string(3 * 2 + 2));
    ASSERT_TRUE(Shown(info_));
    const Ostra79::TableWeaponSkill* tier3 = rifle->SkillIconList[2]->CurrData;
    EXPECT_EQ(TextOf(info_->Txt_Name), data_->GetText(tier3->SKILL_NAME_IDX));
    EXPECT_EQ(TextOf(info_->Txt_Locked), data_->GetText(1121, {2}));
    for (int level = 0; level < GameTuningConstants::MaxSkillLevel; ++level) {
        // The levels of a tier have consecutive indices, so adding 0, 1, 2 and so on to the index
        // of the tier's first row reaches each level's row.
        const Ostra79::TableWeaponSkill* row = data_->GetWeaponSkillRow(tier3->WEAPON_SKILL_INDEX + level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(info_->Txt_InfoList[static_cast<std::size_t>(level)]), data_->GetText(row->SKILL_DESC_IDX));
    }
    // Tier 2 is open: no lock text. Opening another skill replaces the contents.
    rifle->SkillIconList[1]->OnClick_OpenDetail();
    EXPECT_FALSE(Shown(info_->Txt_Locked));
    EXPECT_EQ(TextOf(info_->Txt_Name), data_->GetText(rifle->SkillIconList[1]->CurrData->SKILL_NAME_IDX));
    EXPECT_EQ(MissedPresses(), 0);
}

TEST_F(SkillBookTest, LevelLinesStopAtTheFirstLevelWithoutARow) {
    OpenBook();
    // Each line gets a marker first, so a line that was not written can be told from one that was.
    for (engine::Text* line : info_->Txt_InfoList) line->SetText("kept");
    // From level 3 on only three rows stand: lines 1 to 3 are filled, 4 and 5 keep their text.
    const int third = GameTuningConstants::MakeWeaponSkillIndex(WeaponType::Pistol, 1, 3);
    // The index after the last level must be free. If another row stood there, the fill would run
    // on into it and the test would check nothing.
    ASSERT_EQ(data_->GetWeaponSkillRow(third + 3), nullptr);
    info_->SetWeaponSkillLevelLines(third);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TextOf(info_->Txt_InfoList[static_cast<std::size_t>(i)]), data_->GetText(data_->GetWeaponSkillRow(third + i)->SKILL_DESC_IDX));
    }
    EXPECT_EQ(TextOf(info_->Txt_InfoList[3]), "kept");
    EXPECT_EQ(TextOf(info_->Txt_InfoList[4]), "kept");
}

TEST_F(SkillBookTest, AnActiveSkillsInfoShowsNoBadgeAndNoLock) {
    OpenBook();
    ASSERT_EQ(book_->ASkillBookSlotList.size(), 8u);
    const UICtrl_ASkillBookSlot* drone = book_->ASkillBookSlotList[0];
    ASSERT_NE(drone->CurrData, nullptr);
    EXPECT_EQ(drone->CurrData->ACTIVE_SKILL_INDEX, 101001);
    EXPECT_EQ(TextOf(drone->Txt_Name), data_->GetText(drone->CurrData->SKILL_NAME_IDX));
    // The number counts from 0, so this opens the third slot, whose row is compared below.
    Press("UICtrl_ASkillBookSlot.OnClick_OpenDetail#2");
    ASSERT_TRUE(Shown(info_));
    EXPECT_EQ(TextOf(info_->Txt_Name), data_->GetText(book_->ASkillBookSlotList[2]->CurrData->SKILL_NAME_IDX));
    EXPECT_FALSE(Shown(info_->Img_Grade));
    EXPECT_FALSE(Shown(info_->Txt_Locked));
    EXPECT_EQ(PlaceOf(info_->Txt_Name), glm::vec2(-122.0f, -202.0f));
    // Closing the info must leave the book under it open, so the two are closed one after the
    // other.
    Press("UIPopup_SkillInfo.OnClick_Close");
    EXPECT_FALSE(Shown(info_));
    EXPECT_TRUE(Shown(book_));
    Press("UIPopup_SkillBook.OnClick_Close");
    EXPECT_FALSE(Shown(book_));
    EXPECT_EQ(MissedPresses(), 0);
}

TEST_F(SkillBookTest, TheBookReadsGradesAndOwnershipEachTimeItIsShown) {
    OpenBook();
    // Confirms that the Shotgun starts out dimmed, so the change after reopening comes from the
    // new data.
    EXPECT_TRUE(Shown(Weapon(WeaponType::Shotgun)->GoWBgDim));
    book_->OnClick_Close();
    data_->SetWeaponLevel(WeaponType::Shotgun, 1);
    // The grade is written straight into the dictionary while the book is closed. Showing the book
    // again must be enough to pick it up, and grade 3 uncovers all the tiers.
    data_->WeaponGradeDict[WeaponType::Shotgun] = 3;
    Press("UISubPanel_Battle.OnClickSkillBook");
    const UICtrl_WSkillBookItem* shotgun = Weapon(WeaponType::Shotgun);
    EXPECT_FALSE(Shown(shotgun->GoWBgDim));
    for (const UICtrl_WSkillBookSlot* slot : shotgun->SkillIconList) EXPECT_FALSE(Shown(slot->GoDim));
    EXPECT_EQ(shotgun->ImgArrow_2->color(), UICtrl_WSkillBookItem::ArrowWhite);
}

}  // namespace
}  // namespace lobby_test
