// The character and pet tab on the real player data, driven through its handlers: the stat and power
// differences, unlocking with gems and selecting, the in-use marks and cursors, the pet skill
// squares and their cursor rules.
#include <gtest/gtest.h>

#include "LobbyTestScene.h"
#include <cmath>

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "framework/CommonExtensionUtil.h"
#include "widgets/tween/OstraTweenColor.h"
#include "widgets/tween/OstraTweenScale.h"
#include "ui/lobby/UICtrl_PetSkillSlot.h"
#include "ui/lobby/UIListItem_PetSlot.h"
#include "ui/lobby/UIListItem_PlayerSlot.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UISubPanel_Character.h"

namespace lobby_test {
namespace {

// Opens the character tab, moves its cursors and compares texts, buttons and marks with the tables
// and the player data. Slots count from 0 while table rows and saved ids count from 1, so slot 2
// is character 3. The tab has separate cursors for characters and pets, and moving a cursor
// redraws the details. Tests that edit a table row put the old value back at the end, because the
// edit is made in the row the game data itself hands out.
class CharacterTabTest : public LobbyTestScene {
protected:
    // The base set-up has to run first, since lobby_ is read right after it.
    void SetUp() override {
        LobbyTestScene::SetUp();
        tab_ = lobby_->PnCharacter;
    }
    // Kept apart from SetUp so that a test can set gems, pets and unlocks before the tab is first
    // drawn.
    void OpenTab() {
        EnterLobby();
        lobby_->ChangeLobbyState(LobbyStateType::Character);
        Frames(1);
    }
    const UISubPanel_Character::StatChangeItem& Line(StatType type) const {
        for (const auto& line : tab_->StatArr) {
            if (line.Type == type) return line;
        }
        // A type without a line yields an empty item. It is static because the method returns a
        // reference, which would dangle if the item were local.
        static const UISubPanel_Character::StatChangeItem none;
        return none;
    }
    int ShownStatLines() const {
        int n = 0;
        for (const auto& line : tab_->StatArr) n += Shown(line.GoItem);
        return n;
    }
    // Gives ids counted from 1, to be compared directly with SelectPlayer. It collects every
    // marked slot, so a mark left behind on the former character makes the comparison fail.
    std::vector<int> CharactersInUse() const {
        std::vector<int> in;
        for (const UIListItem_PlayerSlot* item : tab_->CharSlotArr) {
            if (Shown(item->GoEquipped)) in.push_back(item->SlotIdx + 1);
        }
        return in;
    }
    // The same for pets, where an empty list is valid and means that no pet is in use.
    std::vector<int> PetsInUse() const {
        std::vector<int> in;
        for (const UIListItem_PetSlot* item : tab_->PetSlotArr) {
            if (Shown(item->GoEquipped)) in.push_back(item->SlotIdx + 1);
        }
        return in;
    }
    // Rounds one character's power with the equipped weapon. The tab shows the difference of two
    // rounded values, which may differ from the rounded difference: 10.4 and 8.6 give 10 - 9 = 1,
    // while 1.8 rounds to 2.
    int Power(int n) const {
        return engine::Format::RoundToInt(static_cast<double>(data_->GetCombatPower(n, data_->GetEquippedWeaponId())));
    }

    UISubPanel_Character* tab_ = nullptr;
};

TEST_F(CharacterTabTest, TheListsHoldOneItemPerTableRow) {
    OpenTab();
    // Rows are counted from id 1 up to the first missing one, so the ids must run without gaps for
    // this count to match the lists.
    int characters = 0;
    while (data_->GetPlayerRow(characters + 1) != nullptr) ++characters;
    int pets = 0;
    while (data_->GetPetRow(pets + 1) != nullptr) ++pets;
    EXPECT_EQ(static_cast<int>(tab_->CharSlotArr.size()), characters);
    EXPECT_EQ(static_cast<int>(tab_->PetSlotArr.size()), pets);
}

TEST_F(CharacterTabTest, TheFirstCharacterShowsNoDifferencesAndOthersTheirTableDifferences) {
    OpenTab();
    ASSERT_TRUE(tab_->IsCharTab);
    EXPECT_EQ(tab_->CharCursorSlotIdx, 0);
    // Differences are measured against the first character, so compared with itself no line shows
    // and the power reads 0.
    EXPECT_EQ(ShownStatLines(), 0);
    EXPECT_EQ(TextOf(tab_->TxtCharPower), "0");
    EXPECT_TRUE(Shown(tab_->GoSelected));
    EXPECT_EQ(TextOf(tab_->TxtCharName), data_->GetText(data_->GetPlayerRow(1)->NICKNAME_IDX));
    // Character 3: critical rate 0.1 against 0.05, ranged bonus 0.1, HP 95 against 100.
    tab_->CharSlotArr[2]->OnClickSlot();
    EXPECT_EQ(tab_->CharCursorSlotIdx, 2);
    const Ostra79::TablePlayer* row = data_->GetPlayerRow(3);
    // The texts below are fixed strings that hold only for these table values. If the table
    // changes, the test stops here instead of failing on a puzzling text.
    ASSERT_NEAR(row->CRI_RATE - data_->GetPlayerRow(1)->CRI_RATE, 0.05f, 1e-6f);
    EXPECT_EQ(TextOf(Line(StatType::CriticalRate).TxtStat), "+5%");
    EXPECT_EQ(TextOf(Line(StatType::RangeAtkBonus).TxtStat), "+10%");
    // HP is a plain number, 95 - 100 = -5, whereas the rates above are written as percentages.
    EXPECT_EQ(TextOf(Line(StatType::Hp).TxtStat), "-5");
    EXPECT_EQ(TextOf(Line(StatType::Atk).TxtStat), "+");
    EXPECT_FALSE(Shown(Line(StatType::SeEff).GoItem));
    EXPECT_EQ(TextOf(tab_->TxtCharPower), CommonExtensionUtil::ToNumberText(Power(3) - Power(1)));
    // Locked: the unlock button with the gem price, dimmed while the gems are short.
    EXPECT_TRUE(Shown(tab_->GoUnlockBtn));
    EXPECT_EQ(TextOf(tab_->TxtGemPrice), std::to_string(row->PRICE));
    EXPECT_TRUE(Shown(tab_->GoUnlockBtnDim));
    EXPECT_FALSE(Shown(tab_->GoSelectBtn));
}

TEST_F(CharacterTabTest, UnlockingWithExactlyThePriceSelectsTheCharacter) {
    const int price = data_->GetPlayerRow(3)->PRICE;
    // One gem short is the closest case that must still be refused.
    data_->SetGem(price - 1);
    OpenTab();
    tab_->SelectCharSlot(2);
    // Too few gems: no question.
    tab_->OnClickUnlockBtn();
    EXPECT_FALSE(ui_->PopupAlert->IsOpen());
    data_->SetGem(price);
    // The cursor goes to another slot and back so that the details are drawn again with the new
    // gem count.
    tab_->SelectCharSlot(1);
    tab_->SelectCharSlot(2);
    EXPECT_FALSE(Shown(tab_->GoUnlockBtnDim));
    tab_->OnClickSelectBtn();  // locked: nothing
    EXPECT_EQ(data_->SelectPlayer, 1);
    tab_->OnClickUnlockBtn();
    ASSERT_TRUE(ui_->PopupAlert->IsOpen());
    EXPECT_EQ(TextOf(ui_->PopupAlert->TxtDesc),
              data_->GetText(1068, {data_->GetText(data_->GetPlayerRow(3)->NICKNAME_IDX), CommonExtensionUtil::ToNumberText(price)}));
    ui_->PopupAlert->OnClickYes();
    // Paying with exactly the price must work and leave nothing.
    EXPECT_EQ(data_->GemCount, 0);
    EXPECT_TRUE(data_->IsPlayerUnlocked(3));
    // The purchase also selects the character, without a press on the select button.
    EXPECT_EQ(data_->SelectPlayer, 3);
    EXPECT_EQ(CharactersInUse(), (std::vector<int>{3}));
    EXPECT_TRUE(Shown(tab_->GoSelected));
    // Unlocking an unlocked character does nothing; selecting the first again moves the mark back.
    tab_->OnClickUnlockBtn();
    EXPECT_FALSE(ui_->PopupAlert->IsOpen());
    tab_->SelectCharSlot(0);
    EXPECT_TRUE(Shown(tab_->GoSelectBtn));
    tab_->OnClickSelectBtn();
    EXPECT_EQ(data_->SelectPlayer, 1);
    EXPECT_EQ(CharactersInUse(), (std::vector<int>{1}));
    // Saved at once.
    data_->LoadAllSavedData();
    // The data was just loaded again from the save and the test itself never saved, so these
    // values can only come from the handlers having done so.
    EXPECT_TRUE(data_->IsPlayerUnlocked(3));
    EXPECT_EQ(data_->SelectPlayer, 1);
}

TEST_F(CharacterTabTest, GemsSpentWhileTheQuestionIsOpenBuyNothing) {
    const int price = data_->GetPlayerRow(2)->PRICE;
    data_->SetGem(price);
    OpenTab();
    tab_->SelectCharSlot(1);
    tab_->OnClickUnlockBtn();
    ASSERT_TRUE(ui_->PopupAlert->IsOpen());
    // The gems drop after the question was opened with enough of them. The yes handler must
    // therefore check the price again, or the count would end at -1.
    data_->SetGem(price - 1);
    ui_->PopupAlert->OnClickYes();
    EXPECT_FALSE(data_->IsPlayerUnlocked(2));
    EXPECT_EQ(data_->GemCount, price - 1);
}

TEST_F(CharacterTabTest, ThePetListHidesPowerAndStatsAndMovesTheInUseMark) {
    // Pet 0 stands for no pet. Two pets are unlocked so that the second can be chosen later
    // without buying it.
    data_->SetSelectedPet(0);
    data_->UnlockPet(1);
    data_->UnlockPet(2);
    OpenTab();
    // No pet chosen: the pet cursor on the first pet.
    EXPECT_EQ(tab_->PetCursorSlotIdx, 0);
    // Moves the character cursor off its starting place; otherwise the check after the return from
    // the pet list would prove nothing.
    tab_->SelectCharSlot(2);
    tab_->OnClickPetListTab();
    EXPECT_FALSE(tab_->IsCharTab);
    EXPECT_FALSE(Shown(tab_->GoCharPower));
    EXPECT_EQ(ShownStatLines(), 0);
    EXPECT_TRUE(Shown(tab_->GoPetInfo));
    EXPECT_FALSE(Shown(tab_->GoPlayerInfo));
    // Unlocking alone does not put a pet in use.
    EXPECT_TRUE(PetsInUse().empty());
    tab_->PetSlotArr[1]->OnClickSlot();
    EXPECT_TRUE(Shown(tab_->GoSelectBtn));
    tab_->OnClickSelectBtn();
    EXPECT_EQ(data_->SelectPet, 2);
    EXPECT_EQ(PetsInUse(), (std::vector<int>{2}));
    EXPECT_EQ(tab_->PetCursorSlotIdx, 1);
    // The character cursor stayed while the pet list was shown.
    tab_->OnClickCharListTab();
    EXPECT_EQ(tab_->CharCursorSlotIdx, 2);
    // A lobby entry opens the character list again.
    ui_->ChangeUIState(UIStateType::Title, false, nullptr);
    EnterLobby();
    EXPECT_TRUE(tab_->IsCharTab);
}

TEST_F(CharacterTabTest, BuyingAPetWithGemsSelectsIt) {
    // A pet's price comes from its product row, unlike a character's, which stands in the
    // character's own row.
    const Ostra79::TableProduct* product = data_->GetProductRow(data_->GetPetRow(3)->PRODUCT_ID);
    // Products can have other price types, and the gem steps below make sense only for this one.
    ASSERT_EQ(product->PriceType, static_cast<int>(PriceType::Gem));
    // Seven gems too many: the remainder shows that exactly the price was taken.
    data_->SetGem(product->Price + 7);
    OpenTab();
    tab_->OnClickPetListTab();
    tab_->SelectPetSlot(2);
    EXPECT_EQ(TextOf(tab_->TxtGemPrice), std::to_string(product->Price));
    EXPECT_TRUE(Shown(tab_->GetGemPriceObject()));
    EXPECT_FALSE(Shown(tab_->GetCashPriceObject()));
    tab_->OnClickUnlockBtn();
    ui_->PopupAlert->OnClickYes();
    EXPECT_EQ(data_->GemCount, 7);
    EXPECT_TRUE(data_->IsPetUnlocked(3));
    EXPECT_EQ(data_->SelectPet, 3);
    EXPECT_TRUE(Shown(tab_->GoSelected));
}

TEST_F(CharacterTabTest, PetSkillCursorFallsBackOnlyForMissingSkills) {
    OpenTab();
    tab_->OnClickPetListTab();
    const Ostra79::TablePet* pet = data_->GetPetRow(1);
    EXPECT_EQ(tab_->PetSkillSlot_BaseAtk->SlotType, PetSkillSlotType::BaseAtk);
    EXPECT_EQ(tab_->PetSkillSlot_Revival->SlotType, PetSkillSlotType::Revival);
    EXPECT_TRUE(Shown(tab_->PetSkillSlot_BaseAtk->GoSelect));
    const Ostra79::TablePetSkill* skill = data_->GetPetSkillRow(pet->ATK_SKILL_IDX);
    EXPECT_EQ(TextOf(tab_->TxtPetSkillName), data_->GetText(skill->SKILL_NAME_IDX));
    tab_->PetSkillSlot_Ultimate->OnClickSkill();
    EXPECT_EQ(tab_->PetSkillCursor, PetSkillSlotType::Ultimate);
    EXPECT_TRUE(Shown(tab_->PetSkillSlot_Ultimate->GoSelect));
    EXPECT_FALSE(Shown(tab_->PetSkillSlot_BaseAtk->GoSelect));
    const Ostra79::TablePetSkill* ultimate = data_->GetPetSkillRow(pet->ULT_SKILL_IDX);
    EXPECT_TRUE(Shown(tab_->GoPetSkillCool));
    const float cool = ultimate->COOLTIME;
    // A whole cooldown is written without decimals and any other with one at most, so 12 gives 12
    // and 7.5 gives 7.5.
    const bool whole = std::floor(cool) == cool;
    EXPECT_EQ(TextOf(tab_->TxtPetSkillCool), data_->GetText(1169, {engine::Format::Number(cool, whole ? "0" : "0.#")}));

    // A pet without ultimate: its square has no icon, and showing it moves the cursor to BaseAtk.
    Ostra79::TablePet* second = const_cast<Ostra79::TablePet*>(data_->GetPetRow(2));
    // The row is shared game data, so both values are kept and written back at the end of the
    // test. The checks in between are EXPECTs, which let the test run on to that point even when
    // one fails.
    const int keptUltimate = second->ULT_SKILL_IDX;
    const int keptMagnet = second->MAG_SKILL_IDX;
    second->ULT_SKILL_IDX = 0;
    second->MAG_SKILL_IDX = 0;
    // The cursor still stands on Ultimate from pet 1, which is what makes the fallback happen.
    tab_->SelectPetSlot(1);
    EXPECT_FALSE(Shown(tab_->PetSkillSlot_Ultimate->ImgIcon));
    EXPECT_EQ(tab_->PetSkillSlot_Ultimate->SlotType, PetSkillSlotType::None);
    EXPECT_EQ(tab_->PetSkillCursor, PetSkillSlotType::BaseAtk);
    // The empty magnet square clicked: cursor None, no square marked, the details keep their texts.
    const std::string name = TextOf(tab_->TxtPetSkillName);
    tab_->PetSkillSlot_Magnet->OnClickSkill();
    EXPECT_EQ(tab_->PetSkillCursor, PetSkillSlotType::None);
    for (const UICtrl_PetSkillSlot* slot : {tab_->PetSkillSlot_BaseAtk, tab_->PetSkillSlot_Magnet, tab_->PetSkillSlot_Ultimate, tab_->PetSkillSlot_Revival}) {
        EXPECT_FALSE(Shown(slot->GoSelect));
    }
    EXPECT_EQ(TextOf(tab_->TxtPetSkillName), name);
    // Another pet keeps the None cursor: no rule covers it.
    tab_->SelectPetSlot(0);
    // Pet 1 does have its base attack, yet the cursor stays on None: the fallback answers a
    // missing skill, not an empty cursor.
    EXPECT_EQ(tab_->PetSkillCursor, PetSkillSlotType::None);
    second->ULT_SKILL_IDX = keptUltimate;
    second->MAG_SKILL_IDX = keptMagnet;
}

TEST_F(CharacterTabTest, ALanguageChangeRewritesTheOpenDetails) {
    OpenTab();
    const std::string english = TextOf(tab_->TxtCharDesc);
    data_->SetLanguage(static_cast<int>(LanguageType::VI));
    ui_->RefreshTexts();
    EXPECT_EQ(TextOf(tab_->TxtCharDesc), data_->GetText(data_->GetPlayerRow(1)->DESC_IDX));
    // Guards against a text that is the same in both languages, with which the check above would
    // pass without any rewrite.
    EXPECT_NE(TextOf(tab_->TxtCharDesc), english);
}

TEST_F(CharacterTabTest, ASkillWithoutCooldownHidesTheCooldown) {
    OpenTab();
    tab_->OnClickPetListTab();
    Ostra79::TablePetSkill* skill = const_cast<Ostra79::TablePetSkill*>(data_->GetPetSkillRow(data_->GetPetRow(1)->ATK_SKILL_IDX));
    const float kept = skill->COOLTIME;
    skill->COOLTIME = 0.0f;
    // BaseAtk is selected again so that the details are redrawn with the changed cooldown.
    tab_->SelectPetSkill(PetSkillSlotType::BaseAtk);
    EXPECT_FALSE(Shown(tab_->GoPetSkillCool));
    skill->COOLTIME = kept;
}

}  // namespace
}  // namespace lobby_test
