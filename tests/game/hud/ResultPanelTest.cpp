// The result screen: its figures, the timed reveal, the consecutive-fail count, the package offer
// after the return to the lobby and the lobby button.
#include <gtest/gtest.h>

#include "HudTestScene.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "framework/GameTuningConstants.h"
#include "ui/hud/UICtrl_RewardSlot.h"
#include "widgets/tween/OstraTweenNumberText.h"
#include "widgets/tween/OstraTweenScale.h"

namespace hud_test {
namespace {

class ResultPanelTest : public HudTestScene {
protected:
    void SetUp() override {
        HudTestScene::SetUp();
        ui_->ChangeUIState(UIStateType::Result, false, nullptr);
    }
    void Show(bool cleared, int stage, float playTime = 200.0f, std::vector<StageRewardEntry> rewards = {},
              bool hard = false, const Ostra79::TableWeapon* weapon = nullptr) {
        result_->Init(cleared, hard, stage, playTime, 57, rewards, weapon);
    }
    void Progress(int highestStage, bool ownsShotgun, int failCount) {
        data_->UnlockedStage = highestStage;
        data_->WeaponLevelDict[WeaponType::Shotgun] = ownsShotgun ? 1 : 0;
        data_->SetConsecutiveFailCount(failCount);
    }
    bool Offered(PackageType package) const {
        return data_->RecommendPackageDict && data_->RecommendPackageDict->count(package) != 0;
    }
    // The package offer as the lobby transition ends it, the first package no longer on offer.
    void OfferWithFirstPackTaken() {
        data_->AddRecommendPackage(PackageType::FirstPack);
        result_->OfferRecommendPackage();
    }
    static std::vector<StageRewardEntry> Gold(int n) {
        std::vector<StageRewardEntry> r;
        for (int i = 0; i < n; ++i) r.emplace_back(1, 1, 100 + i);
        return r;
    }
};

TEST_F(ResultPanelTest, ConsecutiveFailCountFollowsDefeatsAtTheFrontierWithoutTheProgressWeapon) {
    struct Step {
        bool Cleared;
        int Stage;
        bool OwnsShotgun;
        int Before;
        int After;
    };
    const Step steps[] = {
        {false, 5, false, 0, 1},  // a defeat at the highest stage without the Shotgun
        {false, 5, false, 1, 1},  // a second one leaves it at 1
        {true, 5, false, 1, 0},   // a clear sets it back
        {false, 3, false, 1, 0},  // so does a defeat below the frontier
        {false, 5, true, 1, 0},   // owning the Shotgun sets any count to 0
        {false, 5, true, -2, 0},
    };
    for (const Step& s : steps) {
        Progress(5, s.OwnsShotgun, s.Before);
        Show(s.Cleared, s.Stage);
        EXPECT_EQ(data_->ConsecutiveFailCnt, s.After) << s.Cleared << " " << s.Stage << " " << s.Before;
    }
}

TEST_F(ResultPanelTest, PackageOfferAfterTheReturnToTheLobby) {
    // The first package, whenever the frontier is past stage 1 and it is still on offer.
    Progress(2, false, 0);
    Show(true, 2);
    result_->OfferRecommendPackage();
    EXPECT_TRUE(Offered(PackageType::FirstPack));

    // A second defeat at the frontier without the progress weapon offers that weapon's package.
    Progress(6, false, 1);
    Show(false, 6);
    OfferWithFirstPackTaken();
    EXPECT_TRUE(Offered(PackageType::WPack_ShotGun));

    // Stage 21 asks for the Gatling, yet no package serves a defeat there.
    data_->RecommendPackageDict.reset();
    Progress(21, true, 1);
    data_->WeaponLevelDict[WeaponType::Gatling] = 0;
    EXPECT_TRUE(UIPanel_Result::IsMissingProgressWeapon());
    Show(false, 21);
    OfferWithFirstPackTaken();
    EXPECT_EQ(data_->RecommendPackageDict->size(), 1u);
}

TEST_F(ResultPanelTest, FiguresStageNameAndBestRecord) {
    StageClearRecord best(2, 2);
    best.BestPlayTime = 300.0f;
    data_->HardStageRecordDict[2] = best;
    struct Case {
        bool Cleared;
        bool Hard;
        float PlayTime;
        const char* Best;
    };
    for (const Case c : {Case{true, true, 200.0f, "05:00"}, Case{false, true, 3725.0f, "1:02:05"}, Case{true, false, 90.0f, "01:30"}}) {
        Show(c.Cleared, 2, c.PlayTime, {}, c.Hard);
        EXPECT_EQ(TextOf(result_->TxtStageName), data_->GetText(data_->GetStageRow(2)->STAGE_NAME_IDX));
        EXPECT_EQ(result_->TxtStageName->color(), c.Hard ? GameTuningConstants::HardStageTextColor : engine::Colors::White);
        EXPECT_EQ(result_->GoStageNameBg->activeSelf(), c.Cleared);
        EXPECT_EQ(TextOf(result_->TxtPlayTime), UIPanel_Result::FormatPlayTime(c.PlayTime));
        EXPECT_EQ(TextOf(result_->TxtBestRecord), data_->GetText(1018) + "  " + c.Best);
    }
    Show(true, 9999);  // no row: no name
    EXPECT_EQ(TextOf(result_->TxtStageName), "");
}

TEST_F(ResultPanelTest, RevealRunsInItsStepsAndOnlyThenOffersTheLobby) {
    Show(true, 1, 200.0f, Gold(2));
    EXPECT_TRUE(result_->gameObject()->activeSelf());
    EXPECT_FALSE(result_->CanGoLobby());
    for (engine::GameObject* part : {result_->GoVictory, result_->GoStageName, result_->GoRecord, result_->GoRewardSlots}) {
        EXPECT_FALSE(part->activeSelf());
    }
    Seconds(3.1f);  // 2.5 s, the blocker, 0.5 s, the banner
    EXPECT_TRUE(result_->GoFadeProtector->activeSelf());
    EXPECT_TRUE(result_->GoVictory->activeSelf());
    EXPECT_FALSE(result_->GoDefeat->activeSelf());
    Seconds(1.0f);
    EXPECT_TRUE(result_->GoRecord->activeSelf());
    Seconds(0.6f);
    EXPECT_TRUE(result_->GoRewardSlots->activeSelf());
    // Two rewards pop, 0.25 s each; the empty slots stay at their start scale and take no time.
    // The count takes 1.5 s and a step, then two pops of 0.25 s, then 1 s: 8 s in all.
    Seconds(3.2f);
    EXPECT_FALSE(result_->CanGoLobby());
    Seconds(0.2f);
    EXPECT_TRUE(result_->CanGoLobby());
    EXPECT_EQ(TextOf(result_->OtwKillCnt->TxtValue), "57");
    EXPECT_EQ(result_->SlotList[1]->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(result_->SlotList[2]->transform()->localScale(), glm::vec3(0, 0, 1));
    EXPECT_TRUE(result_->SlotList[2]->IsEmpty());
}

TEST_F(ResultPanelTest, RewardsBeyondTheSlotsAreNotShownAndTheClearRewardIsTagged) {
    std::vector<StageRewardEntry> rewards = Gold(10);
    rewards[0] = StageRewardEntry(static_cast<int>(StageRewardType::StageClear), 2, 30);
    Show(true, 1, 100.0f, rewards);
    const int slots = static_cast<int>(result_->SlotList.size());
    ASSERT_LT(slots, 10);
    EXPECT_EQ(TextOf(result_->SlotList.back()->TxtCnt), std::to_string(100 + slots - 1));
    EXPECT_TRUE(result_->SlotList[0]->GoClearRewardTag->activeSelf());
    EXPECT_FALSE(result_->SlotList[1]->GoClearRewardTag->activeSelf());
    EXPECT_EQ(result_->SlotList[0]->ImgIcon->sprite(), resources_->ResSpriteBundle.GetItemIcon(GoodsType::Gem));
    EXPECT_EQ(TextOf(result_->SlotList[1]->TxtCnt), "101");
}

TEST_F(ResultPanelTest, DefeatPlaysItsBannerAndAHiddenPanelStopsTheReveal) {
    Show(false, 1);
    Seconds(3.1f);
    EXPECT_TRUE(result_->GoDefeat->activeSelf());
    result_->gameObject()->SetActive(false);
    EXPECT_FALSE(result_->IsSequenceRunning());
    result_->gameObject()->SetActive(true);
    Seconds(10.0f);
    EXPECT_FALSE(result_->GoLobbyBtn->activeSelf());
}

TEST_F(ResultPanelTest, AnUnlockedWeaponOpensItsChestBeforeTheLobbyButton) {
    const Ostra79::TableWeapon* shotgun = data_->GetWeaponTableRow(data_->GetWeaponIdFor(WeaponType::Shotgun));
    ASSERT_NE(shotgun, nullptr);
    Show(true, 1, 100.0f, {}, false, shotgun);
    Seconds(6.6f);  // the reveal without rewards, then the white fade begins
    EXPECT_GT(GameSoundManager::Instance()->PlayedCount(SoundType::GachaStart), 0u);
    EXPECT_FALSE(result_->GoLobbyBtn->activeSelf());
    Seconds(1.0f);  // faded out; the chest (no chest view here) ends at once
    EXPECT_TRUE(result_->CanGoLobby());

    // Without a lobby to show the chest in, the weapon waits and the button comes after 1 s.
    ui_->PnLobby = nullptr;
    Show(true, 1, 100.0f, {}, false, shotgun);
    Seconds(7.4f);
    EXPECT_FALSE(result_->CanGoLobby());
    Seconds(0.2f);
    EXPECT_TRUE(result_->CanGoLobby());
}

TEST_F(ResultPanelTest, LobbyButtonReturnsToTheLobbyAndTheOfferFollowsTheTransition) {
    Progress(2, false, 0);
    Show(true, 2);
    Press("UIPanel_Result.OnClickLobby");
    EXPECT_EQ(engine::EventSystem::Main().MissedPresses(), 1);  // not offered during the reveal
    Seconds(8.0f);
    Press("UIPanel_Result.OnClickLobby");
    EXPECT_EQ(ui_->UIState, UIStateType::Lobby);
    EXPECT_TRUE(result_->gameObject()->activeSelf());  // behind the curtain until it closes
    Seconds(0.5f);
    EXPECT_FALSE(result_->gameObject()->activeSelf());
    EXPECT_TRUE(ui_->PnLobby->gameObject()->activeSelf());
    EXPECT_TRUE(Offered(PackageType::FirstPack));
    EXPECT_EQ(engine::EventSystem::Main().MissedPresses(), 1);
}

}  // namespace
}  // namespace hud_test
