// The weapon tab and its popups against the real player data and tables: what a list item shows for
// each weapon state, level-ups, gem purchases and grade-ups that pay only for what they grant and
// save it, the grade stopping at 3, the chip purchase, the info popup's figures and buttons, and the
// popups closing with the tab.
#include <string>
#include <vector>

#include "LobbyTestScene.h"
#include "engine/io/SaveFile.h"
#include "playerdata/PlayerSaveStore.h"
#include "engine/ui/Image.h"
#include "framework/CommonExtensionUtil.h"
#include "framework/GameTuningConstants.h"
#include "ui/lobby/UICtrl_WSkillSlot.h"
#include "ui/lobby/UIListItem_Weapon.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_BuyLeakChip.h"
#include "ui/lobby/UIPopup_WGradeUp.h"
#include "ui/lobby/UIPopup_WGradeUpSucc.h"
#include "ui/lobby/UIPopup_WInfo.h"
#include "ui/lobby/UISubPanel_Weapon.h"
#include "ui/lobby/WeaponGradeUpArgs.h"
#include "ui/lobby/WeaponScreenLinks.h"

namespace lobby_test {
namespace {

// Plays through the weapon tab and its popups and compares three things after each action: the
// widgets, the player data in memory and the save file. OpenWeaponTab must run before Item is
// used, because it fills weapon_. Tests prepare levels, grades and currency first and open the tab
// afterwards, or call Refresh after a later change. Some steps press a button by name and others
// call the handler directly; a direct call gets past a dimmed or hidden button, so the handler
// itself has to refuse. Upgrades and purchases that are refused must leave the currency, the
// levels and the grades as they were.
class WeaponScreensTest : public LobbyTestScene {
protected:
    // Fails early unless the tab is showing with its ten items, since Item indexes the list
    // without a check of its own.
    void OpenWeaponTab() {
        EnterLobby();
        Press("UIPanel_Lobby.OnClickLobbyMode#1");
        weapon_ = lobby_->PnWeapon;
        ASSERT_TRUE(Shown(weapon_));
        ASSERT_EQ(weapon_->ListItems.size(), 10u);
    }
    // Type values start at 1 and the list at 0, so the list must hold the weapons in the order of
    // the enum.
    UIListItem_Weapon* Item(WeaponType type) const { return weapon_->ListItems[static_cast<std::size_t>(type) - 1]; }
    // A row index is 100000 plus the type times 1000 plus the level: type 3 at level 5 is 103005.
    // The row must exist, as it is dereferenced at once. It comes back by reference, so tests can
    // compare addresses with an item's CurrData.
    const Ostra79::TableWeapon& Row(WeaponType type, int level) const {
        return *data_->GetWeaponTableRow(100000 + static_cast<int>(type) * 1000 + level);
    }
    // The price of leaving a grade stands in the level-1 skill row of that same grade, so going
    // from grade 1 to 2 is priced by the row of grade 1.
    int ChipPrice(WeaponType type, int grade) const {
        return data_->GetWeaponSkillRow(GameTuningConstants::MakeWeaponSkillIndex(type, grade, 1))->CHIP_PRICE;
    }
    // What the save file holds now.
    int Saved(const std::string& key, int fallback = -1) const { return data_->Save().Load<int>(key, fallback); }
    // This and the helpers below read the save and not the fields in memory, so a change that was
    // made but not stored shows up. A key that is missing gives -1.
    int SavedLevel(WeaponType type) const { return Saved(data_->GetWeaponLevelKey(type)); }
    int SavedGrade(WeaponType type) const { return Saved(data_->GetWeaponGradeKey(type)); }
    int SavedGold() const { return Saved(data_->GetSaveKey(SaveKeyType::GOLD)); }
    int SavedGem() const { return Saved(data_->GetSaveKey(SaveKeyType::GEM)); }
    int SavedChip() const { return Saved(data_->GetSaveKey(SaveKeyType::CHIP)); }
    std::size_t Sounds() const { return GameSoundManager::Instance()->PlayedCount(); }
    // A weapon owned at a level and a grade, as earlier play left it.
    void Own(WeaponType type, int level, int grade) {
        data_->SetWeaponLevel(type, level);
        data_->WeaponGradeDict[type] = grade;
        // Writing to the dictionary changes memory only, so the grade is saved by hand.
        // SetWeaponLevel stores the level itself.
        data_->Save().Save(data_->GetWeaponGradeKey(type), grade);
    }
    // The grade-up confirmed through the popup and the alert, then the white fade run out.
    void ConfirmGradeUp(WeaponType type) {
        // The item opens the grade-up popup, whose button opens the alert, and only the alert's
        // yes starts the fade. The grade is raised and paid for while the fade runs, so callers
        // must not look at the result before the 1.3 seconds are over.
        Item(type)->OnClickGradeUp();
        ASSERT_TRUE(Shown(lobby_->PopupWGradeUp));
        Press("UIPopup_WGradeUp.OnClickGradeUp");
        ASSERT_TRUE(Shown(ui_->PopupAlert));
        Press("UIPopup_Alert.OnClickYes");
        Seconds(1.3f);
    }

    UISubPanel_Weapon* weapon_ = nullptr;
};

TEST_F(WeaponScreensTest, ANewPlayerSeesThePistolOwnedAndEquippedAndTheOthersAtTheirLevelOneRow) {
    OpenWeaponTab();
    const UIListItem_Weapon* pistol = Item(WeaponType::Pistol);
    // The first number is the weapon's level and the second the cap of its grade, which is 10 at
    // grade 1.
    EXPECT_EQ(TextOf(pistol->TxtLevel), data_->GetText(1033, {1, 10}));
    EXPECT_TRUE(Shown(pistol->GoEquipped));
    EXPECT_FALSE(Shown(pistol->GoStageLocked));
    EXPECT_TRUE(Shown(pistol->GoLevelUpBtn));
    EXPECT_TRUE(Shown(pistol->GoGradeUpBtn));
    EXPECT_EQ(TextOf(pistol->TxtGradeUpBtn), data_->GetText(1029));
    EXPECT_TRUE(Shown(pistol->SkillSlots[0]->ImgIcon));
    EXPECT_FALSE(Shown(pistol->SkillSlots[0]->GoLock));
    EXPECT_TRUE(Shown(pistol->SkillSlots[1]->GoLock));

    // The Katana, locked behind stage 3: its level-1 row, no level-up or grade-up, every tier locked.
    const UIListItem_Weapon* katana = Item(WeaponType::Katana);
    const Ostra79::TableWeapon& first = Row(WeaponType::Katana, 1);
    // The address is compared, so the item must point at the table's own level-1 row even though
    // the weapon's level is still 0.
    EXPECT_EQ(katana->CurrData, &first);
    EXPECT_EQ(TextOf(katana->TxtLevel), data_->GetText(1033, {1, 10}));
    EXPECT_EQ(TextOf(katana->TxtAtk), data_->GetText(1034, {CommonExtensionUtil::ToNumberText(first.ATK)}));
    EXPECT_EQ(TextOf(katana->TxtLevelUpPrice), CommonExtensionUtil::ToNumberText(first.LEVELUP_PRICE));
    // UNLOCK_PRICE has two uses: for a stage weapon such as the Katana it is the stage number, and
    // for a gem weapon such as the LuckyRifle it is the price in gems.
    EXPECT_EQ(TextOf(katana->TxtUnlockStage), data_->GetText(1035, {first.UNLOCK_PRICE}));
    EXPECT_TRUE(Shown(katana->GoStageLocked));
    EXPECT_FALSE(Shown(katana->GoLevelUpBtn));
    EXPECT_FALSE(Shown(katana->GoGradeUpBtn));
    EXPECT_FALSE(Shown(katana->GoUnlockGemBtn));
    EXPECT_FALSE(Shown(katana->GoEquipped));
    for (const UICtrl_WSkillSlot* slot : katana->SkillSlots) {
        EXPECT_TRUE(Shown(slot->GoLock));
        EXPECT_FALSE(Shown(slot->ImgIcon));
    }
    // A tier without a level-1 row shows locked and empty.
    UICtrl_WSkillSlot* slot = Item(WeaponType::Pistol)->SkillSlots[0];
    // This slot was open and showed its icon a moment ago, so passing null must also clear what it
    // showed before.
    slot->Init(nullptr, nullptr);
    EXPECT_TRUE(Shown(slot->GoLock));
    EXPECT_FALSE(Shown(slot->ImgIcon));
    EXPECT_EQ(TextOf(slot->TxtName), "");
    // A gem-priced weapon shows its gem button, dimmed while the gems are short.
    const UIListItem_Weapon* lucky = Item(WeaponType::LuckyRifle);
    EXPECT_TRUE(Shown(lucky->GoUnlockGemBtn));
    EXPECT_TRUE(Shown(lucky->GoUnlockGemBtnDim));
    EXPECT_FALSE(Shown(lucky->GoStageLocked));
}

TEST_F(WeaponScreensTest, AStageWeaponWhoseStageIsClearedButNotYetOwnedShowsNeitherCoverNorGemButton) {
    const int stage = Row(WeaponType::Katana, 1).UNLOCK_PRICE;
    // The stage is unlocked and made current before its result is recorded and it is marked as
    // cleared.
    data_->SetUnlockedStage(stage);
    main_->CurrStage = stage;
    data_->UpdateStageBestValue(300.0f);
    data_->MarkStageCleared(stage, 1);
    // The level is set to 0 after the stage is cleared, so the weapon counts as not owned whatever
    // clearing the stage gave the player.
    data_->SetWeaponLevel(WeaponType::Katana, 0);
    OpenWeaponTab();
    const UIListItem_Weapon* katana = Item(WeaponType::Katana);
    // The stage lock goes by the cleared stage and not by ownership, and the gem button stays away
    // because this weapon is not sold for gems.
    EXPECT_FALSE(Shown(katana->GoStageLocked));
    EXPECT_FALSE(Shown(katana->GoUnlockGemBtn));
}

// Each refused case changes nothing and makes no sound; the granted one raises the level, takes the
// price of the row it came from and saves both.
TEST_F(WeaponScreensTest, ALevelUpTakesItsPriceOnlyWhenItCanBeGrantedAndSavesIt) {
    // The price is taken from the row of the level being left, so level 1 to 2 costs what the
    // level-1 row says.
    const int price = Row(WeaponType::Pistol, 1).LEVELUP_PRICE;
    const struct Case {
        const char* Name;
        WeaponType Type;
        int Level;
        int Gold;
        bool Granted;
    } cases[] = {
        {"gold exactly the price", WeaponType::Pistol, 1, price, true},
        {"one gold short", WeaponType::Pistol, 1, price - 1, false},
        {"at the cap of grade 1", WeaponType::Pistol, 10, 1'000'000, false},
        {"not owned", WeaponType::Katana, 0, 1'000'000, false},
    };
    OpenWeaponTab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one player, so each round sets level and gold again and refreshes the
        // list before it looks at anything.
        data_->SetWeaponLevel(c.Type, c.Level);
        data_->SetGold(c.Gold);
        weapon_->Refresh();
        UIListItem_Weapon* item = Item(c.Type);
        // The dimmed cover shows the refusal beforehand; a weapon not owned shows no button at all.
        EXPECT_EQ(Shown(item->GoLevelUpBtn) && !Shown(item->GoLevelUpBtnDim), c.Granted);
        // The colour depends on gold alone. At the cap with 1'000'000 gold the price counts as
        // affordable although the level-up is refused.
        EXPECT_EQ(item->TxtLevelUpPrice->color(), c.Gold >= item->CurrData->LEVELUP_PRICE ? WeaponScreenLinks::White : WeaponScreenLinks::Red);
        const std::size_t sounds = Sounds();
        // The price is copied before the click, because a granted level-up moves CurrData to the
        // next row, which has its own price.
        const int rowPrice = item->CurrData->LEVELUP_PRICE;
        // The handler is called directly, so in the refused cases it is the handler and not the
        // dimmed button that has to stop the level-up.
        item->OnClickLevelUp();
        const int level = c.Granted ? c.Level + 1 : c.Level;
        EXPECT_EQ(data_->GetWeaponLevel(c.Type), level);
        EXPECT_EQ(data_->GoldCount, c.Granted ? c.Gold - rowPrice : c.Gold);
        EXPECT_EQ(SavedLevel(c.Type), level);
        // Holds for refused cases too: the save must agree with memory whether or not anything was
        // paid.
        EXPECT_EQ(SavedGold(), data_->GoldCount);
        if (!c.Granted) {
            EXPECT_EQ(Sounds(), sounds);
        }
        if (c.Granted) {
            // The item must now point at the row of the new level, and the label keeps the cap of
            // 10.
            EXPECT_EQ(item->CurrData, &Row(c.Type, level));
            EXPECT_EQ(TextOf(item->TxtLevel), data_->GetText(1033, {level, 10}));
        }
    }
}

TEST_F(WeaponScreensTest, AtTheCapTheItemShowsItDoneUntilAGradeUpRaisesTheCap) {
    Own(WeaponType::Pistol, 10, 1);
    data_->SetGold(1'000'000);
    // Exactly the price is enough for the red dot to show, and the grade-up then leaves 0 chips.
    data_->SetChip(ChipPrice(WeaponType::Pistol, 1));
    OpenWeaponTab();
    UIListItem_Weapon* pistol = Item(WeaponType::Pistol);
    EXPECT_TRUE(Shown(pistol->GoLevelUpComplete));
    EXPECT_TRUE(Shown(pistol->GoLevelUpBtnDim));
    EXPECT_FALSE(Shown(pistol->TxtLevelUpPrice));
    EXPECT_TRUE(Shown(pistol->GoRedDot_GradeUp));

    // Chips exactly the price: confirmed, paid to 0, grade 2 saved, the cap at the next entry.
    ConfirmGradeUp(WeaponType::Pistol);
    EXPECT_EQ(data_->GetWeaponGrade(WeaponType::Pistol), 2);
    EXPECT_EQ(data_->ChipCount, 0);
    EXPECT_EQ(SavedGrade(WeaponType::Pistol), 2);
    EXPECT_EQ(SavedChip(), 0);
    EXPECT_FALSE(Shown(lobby_->PopupWGradeUp));
    // The level stays at 10 while the cap rises to 20, so the level-up button comes back.
    EXPECT_EQ(TextOf(pistol->TxtLevel), data_->GetText(1033, {10, 20}));
    EXPECT_FALSE(Shown(pistol->GoLevelUpComplete));
    EXPECT_FALSE(Shown(pistol->GoLevelUpBtnDim));
    EXPECT_FALSE(Shown(pistol->SkillSlots[1]->GoLock));
    EXPECT_TRUE(Shown(pistol->SkillSlots[2]->GoLock));
    // The level-up that was refused at the cap must work again, which takes the weapon to level
    // 11.
    pistol->OnClickLevelUp();
    EXPECT_EQ(data_->GetWeaponLevel(WeaponType::Pistol), 11);

    // The success popup: caps of grades 1 and 2, the tier-2 skill; nothing closes it for 2.5 s.
    UIPopup_WGradeUpSucc* success = lobby_->PopupWGradeUpSucc;
    ASSERT_TRUE(Shown(success));
    // The skill row of tier 2 is looked up with the new grade, while the price came from the row
    // of the old one.
    const Ostra79::TableWeaponSkill* tier2 = data_->GetWeaponSkillRow(GameTuningConstants::MakeWeaponSkillIndex(WeaponType::Pistol, 2, 1));
    EXPECT_EQ(TextOf(success->TxtLvLimitPrev), "10");
    EXPECT_EQ(TextOf(success->TxtLvLimitNext), "20");
    EXPECT_EQ(TextOf(success->TxtUnlockSkillDesc), data_->GetText(tier2->UI_DESC_IDX));
    EXPECT_FALSE(success->CanClose());
    EXPECT_FALSE(Shown(success->GoCloseBtn));
    Seconds(1.0f);
    // The back key must not get round the delay: one second in, the popup stays open.
    ui_->OnBackKey();
    EXPECT_TRUE(Shown(success));
    EXPECT_FALSE(success->CanClose());
    // Together with the first second this makes the full 2.5, after which the popup may be closed.
    Seconds(1.5f);
    EXPECT_TRUE(success->CanClose());
    Press("UIPopup_WGradeUpSucc.OnClickClose");
    EXPECT_FALSE(Shown(success));
    // Opened again, it waits its full delay afresh; then the back key closes it.
    success->Init(tier2);
    EXPECT_FALSE(success->CanClose());
    // Slightly more than the 2.5 seconds, counted from this Init. Time left over from the first
    // showing must not shorten the wait.
    Seconds(2.6f);
    ui_->OnBackKey();
    EXPECT_FALSE(Shown(success));
    EXPECT_EQ(MissedPresses(), 0);
}

TEST_F(WeaponScreensTest, TheGradeNeverRisesAboveThree) {
    // Level 20 is the cap of grade 2, the last grade that can still be raised.
    Own(WeaponType::Pistol, 20, 2);
    data_->SetChip(100'000);
    OpenWeaponTab();
    UIListItem_Weapon* pistol = Item(WeaponType::Pistol);
    // Grade 2 to 3 opens tier 3; after it every tier is open.
    ConfirmGradeUp(WeaponType::Pistol);
    EXPECT_EQ(data_->GetWeaponGrade(WeaponType::Pistol), 3);
    EXPECT_EQ(data_->ChipCount, 100'000 - ChipPrice(WeaponType::Pistol, 2));
    for (const UICtrl_WSkillSlot* slot : pistol->SkillSlots) EXPECT_FALSE(Shown(slot->GoLock));
    EXPECT_TRUE(Shown(pistol->GoGradeUpBtnDim));
    EXPECT_EQ(TextOf(pistol->TxtGradeUpBtn), data_->GetText(1037));
    EXPECT_FALSE(Shown(pistol->GoRedDot_GradeUp));
    // The success popup of the grade-up above cannot be closed by its button yet, so it is hidden
    // directly before the checks that follow.
    lobby_->PopupWGradeUpSucc->gameObject()->SetActive(false);

    // At grade 3 neither the list nor the popup starts another grade-up, whatever the chips.
    const int chips = data_->ChipCount;
    const std::size_t sounds = Sounds();
    pistol->OnClickGradeUp();
    EXPECT_FALSE(Shown(lobby_->PopupWGradeUp));
    // The list item refuses to open the popup at grade 3, so the popup is opened directly to test
    // its own check. It must lead neither to the alert nor to the chip purchase.
    lobby_->PopupWGradeUp->Init(WeaponType::Pistol);
    lobby_->PopupWGradeUp->OnClickGradeUp();
    EXPECT_FALSE(Shown(ui_->PopupAlert));
    EXPECT_FALSE(Shown(lobby_->PopupBuyLeakChip));
    EXPECT_EQ(Sounds(), sounds);
    // A confirmation left from grade 2 that completes now pays nothing and raises nothing.
    ASSERT_NE(lobby_->PopupWGradeUp->LastArgs(), nullptr);
    lobby_->PopupWGradeUp->LastArgs()->CompleteGradeUp();
    EXPECT_EQ(data_->GetWeaponGrade(WeaponType::Pistol), 3);
    EXPECT_EQ(data_->ChipCount, chips);
    EXPECT_EQ(SavedGrade(WeaponType::Pistol), 3);
    EXPECT_EQ(SavedChip(), chips);
}

TEST_F(WeaponScreensTest, ChipsSpentDuringTheFadeLeaveTheGradeAndTheChipsAlone) {
    const int price = ChipPrice(WeaponType::Pistol, 1);
    data_->SetChip(price);
    OpenWeaponTab();
    Item(WeaponType::Pistol)->OnClickGradeUp();
    Press("UIPopup_WGradeUp.OnClickGradeUp");
    Press("UIPopup_Alert.OnClickYes");
    // The chips are enough when yes is pressed and one short when the fade completes, so the price
    // has to be checked again at the moment of paying.
    data_->SetChip(price - 1);
    Seconds(1.3f);
    EXPECT_EQ(data_->GetWeaponGrade(WeaponType::Pistol), 1);
    EXPECT_EQ(data_->ChipCount, price - 1);
    EXPECT_FALSE(Shown(lobby_->PopupWGradeUpSucc));
    // The sound and the fade-in follow all the same.
    EXPECT_EQ(GameSoundManager::Instance()->PlayedSounds().back().Sound, SoundType::GradeUp);
}

TEST_F(WeaponScreensTest, MissingChipsAreSoldForGemsAndAPurchaseThatCannotBePaidChangesNothing) {
    const int price = ChipPrice(WeaponType::Pistol, 1);
    const int missing = price - 12;
    // Each missing chip costs LEAK_CHIP_PRICE gems. At a price of 100 chips and 3 gems a chip, for
    // example, 88 would be missing and cost 264 gems.
    const int gems = missing * data_->ConfigRow.LEAK_CHIP_PRICE;
    data_->SetChip(12);
    // One gem too few, so the purchase popup opens with its button dimmed.
    data_->SetGem(gems - 1);
    OpenWeaponTab();
    Item(WeaponType::Pistol)->OnClickGradeUp();
    UIPopup_WGradeUp* gradeUp = lobby_->PopupWGradeUp;
    EXPECT_EQ(TextOf(gradeUp->TxtChipCnt), "12/" + std::to_string(price));
    EXPECT_EQ(gradeUp->TxtChipCnt->color(), WeaponScreenLinks::Red);
    Press("UIPopup_WGradeUp.OnClickGradeUp");
    UIPopup_BuyLeakChip* buy = lobby_->PopupBuyLeakChip;
    ASSERT_TRUE(Shown(buy));
    // The purchase popup opens on top and the grade-up popup stays open under it, which lets the
    // player carry on after buying.
    EXPECT_TRUE(Shown(gradeUp));
    EXPECT_EQ(buy->LeakCnt, missing);
    EXPECT_EQ(buy->Price, gems);
    EXPECT_EQ(TextOf(buy->TxtLeakCnt), std::to_string(missing));
    EXPECT_EQ(TextOf(buy->TxtPrice), std::to_string(gems));
    EXPECT_TRUE(Shown(buy->GoDim));

    const std::size_t sounds = Sounds();
    // Called directly past the dimmed button: gems, chips and the save must all stay as they are,
    // with no sound and the popup still open.
    buy->OnClickBuy();
    EXPECT_EQ(data_->GemCount, gems - 1);
    EXPECT_EQ(data_->ChipCount, 12);
    EXPECT_EQ(SavedGem(), gems - 1);
    EXPECT_EQ(SavedChip(), 12);
    EXPECT_EQ(Sounds(), sounds);
    EXPECT_TRUE(Shown(buy));

    // One gem more pays it: the grade-up popup comes back with the chips at the price, in white.
    data_->SetGem(gems);
    // Setting the gems does not update a popup that is already open. Init runs again so that the
    // price and the cover are worked out from the new amount.
    buy->Init(missing);
    EXPECT_FALSE(Shown(buy->GoDim));
    Press("UIPopup_BuyLeakChip.OnClickBuy");
    EXPECT_FALSE(Shown(buy));
    EXPECT_EQ(data_->GemCount, 0);
    EXPECT_EQ(data_->ChipCount, price);
    EXPECT_EQ(SavedGem(), 0);
    EXPECT_EQ(SavedChip(), price);
    EXPECT_TRUE(Shown(gradeUp));
    // The purchase adds exactly what was missing, so both halves of the text now show the price.
    EXPECT_EQ(TextOf(gradeUp->TxtChipCnt), std::to_string(price) + "/" + std::to_string(price));
    EXPECT_EQ(gradeUp->TxtChipCnt->color(), WeaponScreenLinks::White);
    // The list behind the popups must take note of the new chips as well, since its red dot says
    // that a grade-up can be paid.
    EXPECT_TRUE(Shown(Item(WeaponType::Pistol)->GoRedDot_GradeUp));
    // With the chips there, the button now asks for the confirmation.
    gradeUp->OnClickGradeUp();
    EXPECT_TRUE(Shown(ui_->PopupAlert));
    EXPECT_EQ(MissedPresses(), 0);
}

TEST_F(WeaponScreensTest, AWeaponBoughtFromTheListIsEquippedAtOnceAndOneBoughtFromTheInfoIsNot) {
    const int lucky = Row(WeaponType::LuckyRifle, 1).UNLOCK_PRICE;
    const int dragon = Row(WeaponType::DragonGun, 1).UNLOCK_PRICE;
    // The gems cover exactly the two purchases, so taking too much for the first would make the
    // second fail and the final count miss 0.
    data_->SetGem(lucky + dragon);
    OpenWeaponTab();
    Item(WeaponType::LuckyRifle)->OnClickUnlockByGem();
    EXPECT_TRUE(data_->IsWeaponOwned(WeaponType::LuckyRifle));
    EXPECT_EQ(data_->EquippedWeapon, static_cast<int>(WeaponType::LuckyRifle));
    EXPECT_EQ(data_->GemCount, dragon);
    EXPECT_EQ(SavedLevel(WeaponType::LuckyRifle), 1);
    // The equipped weapon is saved along with the purchase, not just changed in memory.
    EXPECT_EQ(Saved(data_->GetSaveKey(SaveKeyType::EQWEAPON)), static_cast<int>(WeaponType::LuckyRifle));
    EXPECT_TRUE(Shown(Item(WeaponType::LuckyRifle)->GoEquipped));
    EXPECT_FALSE(Shown(Item(WeaponType::Pistol)->GoEquipped));
    // A weapon the player has just bought is no news to them, so it must not carry the newly
    // unlocked mark.
    EXPECT_FALSE(data_->IsWeaponNewlyUnlocked(WeaponType::LuckyRifle));
    // Bought again: refused, nothing taken.
    Item(WeaponType::LuckyRifle)->OnClickUnlockByGem();
    EXPECT_EQ(data_->GemCount, dragon);

    Item(WeaponType::DragonGun)->OnClickItem();
    UIPopup_WInfo* info = lobby_->PopupWeaponInfo;
    ASSERT_TRUE(Shown(info));
    // A weapon not yet owned can be looked at in the info, which offers the gem purchase in place
    // of the equip button.
    EXPECT_FALSE(Shown(info->GoEquipBtn));
    EXPECT_TRUE(Shown(info->GoUnlockGemBtn));
    Press("UIPopup_WInfo.OnClickUnlock");
    EXPECT_FALSE(Shown(info));
    EXPECT_TRUE(data_->IsWeaponOwned(WeaponType::DragonGun));
    EXPECT_EQ(data_->GemCount, 0);
    // Buying from the info leaves the weapon equipped before in place, unlike buying from the
    // list.
    EXPECT_EQ(data_->EquippedWeapon, static_cast<int>(WeaponType::LuckyRifle));

    // Equipping from the info closes it and moves the mark in the list.
    Item(WeaponType::DragonGun)->OnClickItem();
    EXPECT_TRUE(Shown(info->GoEquipBtn));
    Press("UIPopup_WInfo.OnClickEquip");
    EXPECT_FALSE(Shown(info));
    EXPECT_EQ(data_->EquippedWeapon, static_cast<int>(WeaponType::DragonGun));
    EXPECT_EQ(Saved(data_->GetSaveKey(SaveKeyType::EQWEAPON)), static_cast<int>(WeaponType::DragonGun));
    EXPECT_TRUE(Shown(Item(WeaponType::DragonGun)->GoEquipped));
    EXPECT_FALSE(Shown(Item(WeaponType::LuckyRifle)->GoEquipped));
    // The equipped weapon shows no equip button, and a press of it does nothing.
    Item(WeaponType::DragonGun)->OnClickItem();
    EXPECT_FALSE(Shown(info->GoEquipBtn));
    EXPECT_TRUE(Shown(info->GoEquipped));
    // A successful equip closes the popup, so its staying open shows that the call did nothing.
    info->OnClickEquip();
    EXPECT_TRUE(Shown(info));
    EXPECT_EQ(MissedPresses(), 0);
}

TEST_F(WeaponScreensTest, OpeningOrLevellingAWeaponClearsItsNewlyUnlockedDot) {
    // Two owned weapons are marked so that each way of clearing the mark is tried alone: the Rifle
    // by opening its info, the Shotgun by a level-up.
    data_->SetWeaponLevel(WeaponType::Rifle, 1);
    data_->SetWeaponLevel(WeaponType::Shotgun, 1);
    data_->AddWeaponNewlyUnlocked(WeaponType::Rifle);
    data_->AddWeaponNewlyUnlocked(WeaponType::Shotgun);
    data_->SetGold(10'000);
    OpenWeaponTab();
    EXPECT_TRUE(Shown(Item(WeaponType::Rifle)->GoRedDot_NewUnlock));
    Item(WeaponType::Rifle)->OnClickItem();
    EXPECT_FALSE(Shown(Item(WeaponType::Rifle)->GoRedDot_NewUnlock));
    EXPECT_FALSE(data_->IsWeaponNewlyUnlocked(WeaponType::Rifle));
    // Opening the Rifle must clear its own mark and leave that of the Shotgun.
    EXPECT_TRUE(Shown(Item(WeaponType::Shotgun)->GoRedDot_NewUnlock));
    Item(WeaponType::Shotgun)->OnClickLevelUp();
    EXPECT_FALSE(Shown(Item(WeaponType::Shotgun)->GoRedDot_NewUnlock));
    EXPECT_FALSE(data_->IsWeaponNewlyUnlocked(WeaponType::Shotgun));
}

TEST_F(WeaponScreensTest, TheInfoPopupsAttackSpeedRangeAndReloadFollowTheirFormats) {
    // The figures fit 10 divided by the delay, times the multiplier: 0.25 gives 40, and 0.5 with 3
    // gives 60. The 2.5 of a four-second delay becomes 2. A delay of 0 gives 0, and a multiplier
    // of -1 counts as 1.
    const struct {
        float Delay;
        int Multiplier;
        int Speed;
    } speeds[] = {{0.0f, 1, 0}, {0.25f, 1, 40}, {4.0f, 1, 2}, {0.5f, 3, 60}, {0.5f, 1, 20}, {0.5f, -1, 20}};
    for (const auto& s : speeds) EXPECT_EQ(UIPopup_WInfo::AttackSpeedOf(s.Delay, s.Multiplier), s.Speed) << s.Delay << " x" << s.Multiplier;
    // A whole number is written without decimals, so "5" and not "5.0".
    EXPECT_EQ(UIPopup_WInfo::MeasureText(5.0f), "5");
    EXPECT_EQ(UIPopup_WInfo::MeasureText(5.5f), "5.5");

    OpenWeaponTab();
    UIPopup_WInfo* info = lobby_->PopupWeaponInfo;
    const Ostra79::TableWeapon& pistol = Row(WeaponType::Pistol, 1);
    // Init takes a table row directly, so the figures can be checked without going through a list
    // item.
    info->Init(&pistol);
    EXPECT_EQ(TextOf(info->TxtAtkRange), UIPopup_WInfo::MeasureText(pistol.ATK_RANGE) + "m");
    EXPECT_EQ(TextOf(info->TxtAmmoCnt), std::to_string(pistol.BULLET_CAPACITY));
    EXPECT_EQ(TextOf(info->TxtReload), data_->GetText(1048, {UIPopup_WInfo::MeasureText(pistol.RELOAD_TIME)}));
    EXPECT_EQ(TextOf(info->TxtLevel), "Lv.1/10");
    const Ostra79::TableWeapon& katana = Row(WeaponType::Katana, 1);
    info->Init(&katana);
    // The range of the Katana comes from ATK_DIST, while that of the Pistol comes from ATK_RANGE.
    // A weapon without ammunition shows a dash for both magazine and reload.
    EXPECT_EQ(TextOf(info->TxtAtkRange), UIPopup_WInfo::MeasureText(katana.ATK_DIST) + "m");
    EXPECT_EQ(TextOf(info->TxtAmmoCnt), "-");
    EXPECT_EQ(TextOf(info->TxtReload), "-");
    EXPECT_TRUE(Shown(info->GetStageLockObject()));
    // The Gatling's multiplier is the first entry of its first skill's values.
    EXPECT_EQ(info->GatlingAtkSpeedMul, -1);
    const Ostra79::TableWeapon& gatling = Row(WeaponType::Gatling, 1);
    info->Init(&gatling);
    const Ostra79::TableWeaponSkill* first = data_->FindWeaponSkillRow(static_cast<int>(WeaponType::Gatling), 1, 1);
    // The skill's values are separated by slashes and the first one counts: "3/5" would give 3.
    // Without a slash, find returns npos and the whole string is read.
    const int multiplier = std::stoi(first->SKILL_VALUE.substr(0, first->SKILL_VALUE.find('/')));
    EXPECT_EQ(info->GatlingAtkSpeedMul, multiplier);
    EXPECT_EQ(TextOf(info->TxtAtkSpeed), std::to_string(UIPopup_WInfo::AttackSpeedOf(gatling.ATK_DELAY, multiplier)));
}

TEST_F(WeaponScreensTest, LevellingUpToTheCapInTheInfoKeepsItOpenShowingTheCap) {
    // One level below the cap of grade 1, so a single press reaches it.
    Own(WeaponType::Pistol, 9, 1);
    data_->SetGold(1'000'000);
    OpenWeaponTab();
    Item(WeaponType::Pistol)->OnClickItem();
    UIPopup_WInfo* info = lobby_->PopupWeaponInfo;
    // Copied before the press, since the popup moves on to the level-10 row when the level-up is
    // granted.
    const int price = info->CurrData->LEVELUP_PRICE;
    Press("UIPopup_WInfo.OnClickLevelUp");
    EXPECT_TRUE(Shown(info));
    EXPECT_EQ(info->CurrData, &Row(WeaponType::Pistol, 10));
    EXPECT_EQ(data_->GoldCount, 1'000'000 - price);
    EXPECT_EQ(SavedLevel(WeaponType::Pistol), 10);
    EXPECT_TRUE(Shown(info->GoLevelUpComplete));
    EXPECT_TRUE(Shown(info->GoLevelUpBtnDim));
    EXPECT_FALSE(Shown(info->TxtLevelUpPrice));
    // The list item behind the popup has to follow a level-up made in the info.
    EXPECT_TRUE(Shown(Item(WeaponType::Pistol)->GoLevelUpComplete));
    // Called directly past the dimmed button: at the cap neither the level nor the gold may
    // change.
    info->OnClickLevelUp();
    EXPECT_EQ(data_->GetWeaponLevel(WeaponType::Pistol), 10);
    EXPECT_EQ(data_->GoldCount, 1'000'000 - price);
}

TEST_F(WeaponScreensTest, LeavingTheTabClosesEveryWeaponPopup) {
    // With a single chip the grade-up cannot be paid, so its button opens the chip purchase and
    // not the confirmation.
    data_->SetChip(1);
    OpenWeaponTab();
    Item(WeaponType::Pistol)->OnClickItem();
    Item(WeaponType::Pistol)->OnClickGradeUp();
    lobby_->PopupWGradeUp->OnClickGradeUp();
    // No grade-up has taken place here. The success popup is opened by hand so that all four
    // popups are open when the tab is left.
    lobby_->PopupWGradeUpSucc->Init(data_->GetWeaponSkillRow(GameTuningConstants::MakeWeaponSkillIndex(WeaponType::Pistol, 2, 1)));
    ASSERT_TRUE(Shown(lobby_->PopupBuyLeakChip));
    // The back key's way out of a tab, since the popups cover the tab bar.
    lobby_->OnClickLobbyMode(lobby_->GetBattleTabObject());
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::Battle);
    // The success popup has just been opened and its delay is still running, but leaving the tab
    // must close it as well.
    EXPECT_FALSE(Shown(lobby_->PopupBuyLeakChip));
    EXPECT_FALSE(Shown(lobby_->PopupWeaponInfo));
    EXPECT_FALSE(Shown(lobby_->PopupWGradeUp));
    EXPECT_FALSE(Shown(lobby_->PopupWGradeUpSucc));
}

}  // namespace
}  // namespace lobby_test
