// The level-up choice on the real skill tables: the rows of what the run owns, the suggestions the
// player data offers, the pause while it is open and the one choice it takes.
#include <gtest/gtest.h>

#include "HudTestScene.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/ui/Image.h"
#include "framework/GameTuningConstants.h"
#include "ui/hud/UICtrl_SkillSlot.h"
#include "ui/hud/UIPopup_SkillSelect.h"
#include "world/PlayerCompData.h"
#include "world/PlayerDataManageSystemBase.h"

namespace hud_test {
namespace {

// SetUp equips this weapon, Run stores the grade under it and the expected skill ids are built
// from it, so the three must keep naming the same weapon.
constexpr WeaponType kRifle = WeaponType::Rifle;

// Sets up a wounded player in an engine world and enters a stage with the Rifle equipped. A test
// calls Run to write what the run owns, then Open to show the popup, and reads choices and slots
// afterwards. To open a second time it hides the popup first, so that the new data meets a fresh
// opening.
class SkillSelectTest : public HudTestScene {
protected:
    void SetUp() override {
        HudTestScene::SetUp();
        system_ = &world_.CreateSystem<PlayerDataManageSystemBase>(engine::SystemSlot::Unmanaged);
        dots_->PlayerDataSystem = system_;
        PlayerCompData player;
        // 40 of 100 leaves room for a recovery to show: a rate of up to 0.6 of MaxHp still ends
        // within the maximum.
        player.Hp = 40.0f;
        player.MaxHp = 100.0f;
        world_.GetEntityManager().AddComponent(world_.GetEntityManager().CreateEntity(), player);
        data_->SetEquippedWeapon(kRifle);
        EnterStage();
        popup_ = panel_->PopupLevelUp;
    }
    // The run's skills: weapon-skill levels by tier, and the active and passive slots.
    void Run(int grade, std::array<int, 3> tiers, SkillIdArray actives = {}, SkillIdArray passives = {}) {
        // The battle fields below are written through a dereference, so they must exist by now;
        // the tests call Run after SetUp has entered the stage. An omitted list is written as
        // zeros, which clears the skills of an earlier Run instead of keeping them.
        data_->WeaponGradeDict[kRifle] = grade;
        *data_->BattleWeaponSkillLevels = tiers;
        *data_->BattleActiveSkills = actives;
        *data_->BattlePassiveSkills = passives;
    }
    void Open() {
        ui_->SetLevelUpVisible(true);
        Frames(1);
    }
    UICtrl_SkillSlot& Suggestion(int i) { return *popup_->SuggestSlotArr[static_cast<std::size_t>(i)]; }
    // activeSelf adds 0 or 1, so the sum is the number of lit stars; it does not tell which ones
    // are lit.
    static int ShownStars(const UICtrl_SkillSlot& slot) {
        int n = 0;
        for (const engine::GameObject* star : slot.GoStars) n += star->activeSelf();
        return n;
    }
    static size_t Clicks() {
        return GameSoundManager::Instance()->PlayedCount(SoundType::Click);
    }
    // The singleton read relies on one entity carrying PlayerCompData, the one SetUp creates. The
    // value is read again at each call, so a heal shows up.
    float PlayerHp() { return world_.GetEntityManager().GetSingleton<PlayerCompData>().Hp; }

    // Four kinds each at level 5: nothing of that category is left to offer.
    static constexpr SkillIdArray kActivesMaxed{101005, 102005, 103005, 104005};
    static constexpr SkillIdArray kPassivesMaxed{201005, 202005, 203005, 204005};

    engine::World world_;
    // Both pointers are borrowed: the system lives in world_, the popup is taken from the panel in
    // SetUp.
    PlayerDataManageSystemBase* system_ = nullptr;
    UIPopup_SkillSelect* popup_ = nullptr;
};

TEST_F(SkillSelectTest, WeaponOfGradeOneShowsTierOneAndLocksTheOthers) {
    Run(1, {2, 0, 0}, {101001}, {});
    Open();
    UICtrl_SkillSlot& tier1 = *popup_->WSkillSlotArr[0];
    EXPECT_EQ(tier1.SkillId(), GameTuningConstants::MakeWeaponSkillIndex(kRifle, 1, 2));
    EXPECT_EQ(ShownStars(tier1), 2);
    EXPECT_FALSE(tier1.GoLock->activeSelf());
    // Indexes 1 and 2 are tiers 2 and 3, which a weapon of grade 1 has not opened yet.
    for (int i : {1, 2}) {
        EXPECT_TRUE(popup_->WSkillSlotArr[static_cast<std::size_t>(i)]->GoLock->activeSelf()) << i;
        EXPECT_FALSE(popup_->WSkillSlotArr[static_cast<std::size_t>(i)]->ImgIcon->gameObject()->activeSelf());
    }
    EXPECT_EQ(popup_->ASkillSllotArr[0]->SkillId(), 101001);
    EXPECT_TRUE(popup_->ASkillSllotArr[0]->ImgIcon->gameObject()->activeSelf());
    EXPECT_FALSE(popup_->ASkillSllotArr[1]->ImgIcon->gameObject()->activeSelf());

    // tier1 still refers to the same slot object after the reopening, so the checks below also
    // show that the earlier level 2 has been wiped from it.
    ui_->SetLevelUpVisible(false);
    Run(1, {0, 0, 0});
    Open();
    EXPECT_FALSE(tier1.GoLock->activeSelf());  // tier 1 at level 0: empty, not locked
    EXPECT_FALSE(tier1.ImgIcon->gameObject()->activeSelf());
    EXPECT_EQ(tier1.Category(), LevelUpChoiceType::None);
}

TEST_F(SkillSelectTest, NothingLeftOffersTheHpRecoveryAloneWhichHeals) {
    // All three sources are exhausted: tier 1 stands at level 5 and grade 1 opens no further tier,
    // while the active and passive slots hold four finished kinds each.
    Run(1, {5, 0, 0}, kActivesMaxed, kPassivesMaxed);
    Open();
    // Comparing the whole list proves that the recovery stands alone; its second field is 0
    // because there is no tier or skill to name.
    ASSERT_EQ(popup_->Choices(), (std::vector<LevelUpChoice>{{LevelUpChoiceType::HpRecover, 0}}));
    EXPECT_TRUE(Suggestion(0).gameObject()->activeSelf());
    EXPECT_FALSE(Suggestion(1).gameObject()->activeSelf());
    EXPECT_FALSE(Suggestion(2).gameObject()->activeSelf());
    EXPECT_EQ(TextOf(Suggestion(0).TxtCategory), data_->GetText(1005));
    EXPECT_EQ(TextOf(Suggestion(0).TxtDesc), data_->GetText(1006));
    EXPECT_EQ(Suggestion(0).ImgCategoryBg->color(), UICtrl_SkillSlot::CategoryColor(LevelUpChoiceType::HpRecover));
    EXPECT_EQ(Suggestion(0).ImgIcon->sprite(), resources_->ResSpriteBundle.SprHpRecoverIcon);

    Press("UICtrl_SkillSlot.OnClickSelectSkillSlot#0");
    // The rate is a share of MaxHp, not of the current Hp: a rate of 0.3 would give 40 + 30 = 70.
    // It is read from the config row, so the test follows a change of the table.
    EXPECT_FLOAT_EQ(PlayerHp(), 40.0f + 100.0f * data_->ConfigRow.MAX_LV_SKILL_HP_RECOVER);
    EXPECT_FALSE(popup_->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SkillSelectTest, TwoChoicesHideTheThirdSlot) {
    // One active and one passive skill can still rise; each rises only once per offer.
    Run(1, {5, 0, 0}, {101005, 102005, 103005, 104003}, {201005, 202005, 203002, 204005});
    // The last digit of these ids is the level. 104003 can rise to 104004 and 203002 to 203003;
    // the other six end in 5 and the weapon has nothing left, which makes two choices, the active
    // one first. The HP recovery does not fill the gap.
    Open();
    ASSERT_EQ(popup_->Choices().size(), 2u);
    EXPECT_EQ(Suggestion(0).SkillId(), 104004);
    EXPECT_EQ(Suggestion(1).SkillId(), 203003);
    // The stars show the level the choice leads to, 4, not the 3 already owned.
    EXPECT_EQ(ShownStars(Suggestion(0)), 4);
    EXPECT_TRUE(Suggestion(1).gameObject()->activeSelf());
    EXPECT_FALSE(Suggestion(2).gameObject()->activeSelf());
}

TEST_F(SkillSelectTest, WeaponSuggestionIsTheTiersNextLevelWithItsExperienceBadge) {
    struct Case {
        int Grade;
        std::array<int, 3> Tiers;
        int Tier;
        int Level;
        const char* Badge;  // hidden when empty
    };
    // Grade 2 with {5, 3, 0}: tier 1 is full, so tier 2 goes from 3 to 4. Grade 3 with {5, 5, 0}:
    // tier 3 starts at level 1. Grade 1 with {2, 0, 0}: tier 1 goes to 3 and carries no badge.
    for (const Case c : {Case{2, {5, 3, 0}, 2, 4, "EXP +20%"}, Case{3, {5, 5, 0}, 3, 1, "EXP +40%"}, Case{1, {2, 0, 0}, 1, 3, ""}}) {
        SCOPED_TRACE(c.Tier);
        ui_->SetLevelUpVisible(false);
        Run(c.Grade, c.Tiers, kActivesMaxed, kPassivesMaxed);
        Open();
        ASSERT_FALSE(popup_->Choices().empty());
        // For a weapon skill the choice holds the tier; the slot turns it into the full skill id,
        // checked below.
        EXPECT_EQ(popup_->Choices()[0], (LevelUpChoice{LevelUpChoiceType::WeaponSkill, c.Tier}));
        UICtrl_SkillSlot& slot = Suggestion(0);
        EXPECT_EQ(slot.SkillId(), GameTuningConstants::MakeWeaponSkillIndex(kRifle, c.Tier, c.Level));
        EXPECT_EQ(ShownStars(slot), c.Level);
        EXPECT_EQ(slot.ImgCategoryBg->color(), UICtrl_SkillSlot::CategoryColor(LevelUpChoiceType::WeaponSkill));
        // The conversion to std::string compares the characters; two plain char pointers would
        // compare addresses.
        EXPECT_EQ(slot.GoAddExp->activeSelf(), std::string(c.Badge) != "");
        if (slot.GoAddExp->activeSelf()) {
            EXPECT_EQ(TextOf(slot.TxtAddExp), c.Badge);
        }
    }
}

// The badge is one line in every language: a long word for experience shrinks the text instead.
TEST_F(SkillSelectTest, ExperienceBadgeStaysOneLineInEveryLanguage) {
    std::string error;
    // The line count below needs real glyph widths, so without a working rasterizer the test is
    // skipped, not failed.
    if (!engine::TextRasterizer::Main().Init(&error)) GTEST_SKIP() << error;
    // The loop treats HI as the highest language value; one added after it would go untested until
    // this bound moves.
    for (int language = 0; language <= static_cast<int>(LanguageType::HI); ++language) {
        SCOPED_TRACE(language);
        data_->SetLanguage(language);
        ui_->SetLevelUpVisible(false);
        Run(2, {5, 3, 0}, kActivesMaxed, kPassivesMaxed);
        Open();
        UICtrl_SkillSlot& slot = Suggestion(0);
        ASSERT_TRUE(slot.GoAddExp->activeSelf());
        EXPECT_EQ(slot.TxtAddExp->Layout().size(), 1u) << TextOf(slot.TxtAddExp);
        EXPECT_GE(slot.TxtAddExp->fontSize(), UICtrl_SkillSlot::kBadgeMinFontSize);
        // Other languages may shrink down to the minimum size, but the text of language 0 must fit
        // at full size.
        if (language == 0) {
            EXPECT_EQ(slot.TxtAddExp->fontSize(), UICtrl_SkillSlot::kBadgeFontSize);
        }
    }
}

TEST_F(SkillSelectTest, OneOpeningTakesOneChoiceAndEmptySlotsTakeNone) {
    Run(1, {4, 0, 0});
    Open();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_EQ(popup_->Choices().size(), 3u);
    const LevelUpChoice first = popup_->Choices()[0];
    ASSERT_EQ(first, (LevelUpChoice{LevelUpChoiceType::WeaponSkill, 1}));

    // A slot that offers nothing does nothing, without a sound.
    UICtrl_SkillSlot& empty = *popup_->WSkillSlotArr[1];
    // This is the slot of tier 2, locked at grade 1.
    empty.OnClickSelectSkillSlot();
    EXPECT_EQ(Clicks(), 0u);
    EXPECT_TRUE(popup_->gameObject()->activeSelf());

    // Two taps in one frame: the first choice is applied, the second is not.
    Suggestion(0).OnClickSelectSkillSlot();
    Suggestion(1).OnClickSelectSkillSlot();
    // One level was added, 4 to 5. The kind of the second choice is not fixed here, so the first
    // active and the first passive slot are both checked for having stayed empty.
    EXPECT_EQ(data_->GetBattleWeaponSkillLevelAt(1), 5);
    EXPECT_EQ(data_->GetBattleActiveSkillIdAt(0), 0);
    EXPECT_EQ(data_->GetBattlePassiveSkillIdAt(0), 0);
    // Three calls were made, and the one that was applied gave the sound.
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_FALSE(popup_->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SkillSelectTest, LanguageChangeRewritesTheSuggestionsButNotTheOwnedRows) {
    Run(1, {2, 0, 0}, {101001}, {});
    Open();
    const std::string ownedBefore = TextOf(popup_->ASkillSllotArr[0]->TxtCategory);
    const std::string englishName = TextOf(Suggestion(0).TxtCategory);
    data_->SetLanguage(static_cast<int>(LanguageType::KR));
    ui_->RefreshTexts();
    EXPECT_NE(TextOf(Suggestion(0).TxtCategory), englishName);
    // The choice keeps its id across the language change, so the row found now gives the expected
    // name. The lookup in the weapon table works because the first suggestion is a weapon skill.
    const Ostra79::TableWeaponSkill* row = data_->GetWeaponSkillRow(Suggestion(0).SkillId());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(Suggestion(0).TxtCategory), data_->GetText(row->SKILL_NAME_IDX));
    EXPECT_EQ(TextOf(popup_->ASkillSllotArr[0]->TxtCategory), ownedBefore);
}

}  // namespace
}  // namespace hud_test
