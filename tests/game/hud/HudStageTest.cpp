// A stage played headless with the real player data, entity world and systems: the HUD shows what
// the stage does (read back from its widgets), a level-up pauses the game and offers the player
// data's choices, a scripted press picks one, and the end of the stage opens the result whose lobby
// button returns to the lobby. The stage loop's timer and the end-of-stage routine are not part of
// this build yet: the test advances the play time as the loop would and hands the end's report to
// the result as the routine will.
#include <gtest/gtest.h>

#include <algorithm>

#include "HudTestScene.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "flow/GameWorldSystems.h"
#include "ui/hud/UICtrl_PlayerHp.h"
#include "ui/hud/UICtrl_SkillSlot.h"
#include "ui/hud/UIPopup_SkillSelect.h"
#include "widgets/graphics/SlicedFilledImage.h"
#include "widgets/tween/OstraTweenNumberText.h"
#include "world/DefaultWorld.h"
#include "world/PlayerCompData.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/RequestRecords.h"
#include "world/ResourceCompData.h"
#include "world/ResourceEntityScene.h"

namespace hud_test {
namespace {

using K = MonoRequestType;

class HudStageTest : public HudTestScene {
protected:
    void SetUp() override {
        HudTestScene::SetUp();
        world_.SetWorkerCount(1);
        DefaultWorld::Set(&world_);
        GameWorldSystems::Create(world_);
        engine::Engine::Instance().SetEntityWorldHook([this](float dt, int steps) { world_.Update(dt, steps); });
        ASSERT_FALSE(ResourceEntityScene::Load(world_).IsNull());
        Frames(1);
        system_ = world_.GetExistingSystem<PlayerDataManageSystemBase>();
        dots_->PlayerDataSystem = system_;
        main_->CurrStage = 1;
        main_->CurrDifficulty = 1;
        data_->SelectPet = 1;
        SpawnPlayer();
        EnterStage();
        DotsSystemManager::SetSystemEnabled(system_, true);
        Frames(3);
        ASSERT_TRUE(Em().HasSingleton<PlayerCompData>());
    }
    void TearDown() override {
        engine::Engine::Instance().SetEntityWorldHook(nullptr);
        DefaultWorld::Set(nullptr);
        HudTestScene::TearDown();
    }

    engine::EntityManager& Em() { return world_.GetEntityManager(); }
    PlayerCompData& Player() { return Em().GetSingletonRW<PlayerCompData>(); }
    template <class Rec>
    void Request(K kind, const Rec& record) {
        const ResourceCompData res = Em().GetSingleton<ResourceCompData>();
        world_.BeginSimulationCommandBuffers().CreateCommandBuffer().AppendToBuffer(res.GetReqTicket(kind), record);
    }
    // Frames of play; the stage clock runs with the game's scaled time, as the stage loop keeps it.
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Dt + 0.5f); ++i) {
            stage_->ElapsedPlayTime += Dt * engine::Time::timeScale();
            Frames(1);
        }
    }
    // What the pick-up of experience leaves in the player component.
    void GainExp(float amount) {
        Player().Exp += amount;
        Player().IsExpChanged = true;
    }
    void Hit(float hpAfter, bool death = false) {
        Player().Hp = hpAfter;
        ReqOnDamagePlayerBuffer hit;
        hit.Damage = 10.0f;
        hit.HpRatio = hpAfter / Player().MaxHp;
        hit.WithDeath = death;
        Request(K::OnDamagePlayer, hit);
    }
    // The result that the end-of-stage routine opened from what the end of the stage reported.
    void OpenResult() {
        ASSERT_TRUE(main_->HasStageEnded());
        ASSERT_EQ(ui_->UIState, UIStateType::Result);
    }

    engine::World world_;
    PlayerDataManageSystemBase* system_ = nullptr;
};

TEST_F(HudStageTest, HudFollowsTheStageAndALevelUpPausesForTheChoicePickedByItsHandler) {
    EXPECT_EQ(TextOf(panel_->TxtCurrLevel), "1");
    EXPECT_EQ(TextOf(panel_->TxtKillCnt), "0");
    EXPECT_FLOAT_EQ(panel_->CtrlPlayerHp->ImgHp->fillAmount(), 1.0f);
    EXPECT_TRUE(panel_->GetUltimateIconObject()->activeSelf());

    Play(65.5f);
    // The text is refreshed once a second of game time, so it may be a refresh behind the clock.
    const std::string timer = TextOf(panel_->TxtTimer);
    EXPECT_TRUE(timer == "01:05" || timer == "01:04") << timer;

    Player().KillCnt = 12;
    Request(K::OnChangeKillCnt, ReqOnChangeKillCntBuffer{12});
    Player().GainGold = 25;
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::Gold, 25, 25});
    Hit(Player().MaxHp * 0.6f);
    const float need = Player().NextLevelExp;
    GainExp(need * 0.5f);
    Play(2.0f);
    EXPECT_EQ(TextOf(panel_->TxtKillCnt), "12");
    EXPECT_TRUE(panel_->GainGold.GoGain->activeSelf());
    EXPECT_EQ(TextOf(panel_->GainGold.OtwGainCnt->TxtValue), "25");
    EXPECT_NEAR(panel_->CtrlPlayerHp->ImgHp->fillAmount(), 0.6f, 1e-4f);
    EXPECT_NEAR(panel_->ImgCurrExp->fillAmount(), 0.5f, 1e-4f);
    EXPECT_EQ(TextOf(panel_->TxtCurrLevel), "1");

    GainExp(need * 0.75f);  // past the next level: a quarter carries over
    Frames(2);
    EXPECT_EQ(TextOf(panel_->TxtCurrLevel), "2");
    EXPECT_NEAR(panel_->ImgCurrExp->fillAmount(), need * 0.25f / Player().NextLevelExp, 1e-4f);
    UIPopup_SkillSelect& popup = *panel_->PopupLevelUp;
    ASSERT_TRUE(popup.gameObject()->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const std::string pausedAt = TextOf(panel_->TxtTimer);
    Play(3.0f);
    EXPECT_EQ(TextOf(panel_->TxtTimer), pausedAt);
    EXPECT_EQ(TextOf(panel_->TxtCurrLevel), "2");

    // The offer is the player data's choices, one card each.
    const std::vector<LevelUpChoice> choices = popup.Choices();
    ASSERT_GE(choices.size(), 2u);
    for (std::size_t i = 0; i < popup.SuggestSlotArr.size(); ++i) {
        const UICtrl_SkillSlot& card = *popup.SuggestSlotArr[i];
        ASSERT_EQ(card.gameObject()->activeSelf(), i < choices.size()) << i;
        if (i >= choices.size()) continue;
        EXPECT_EQ(static_cast<int>(card.Category()), choices[i].Type) << i;
        if (choices[i].Type != static_cast<int>(LevelUpChoiceType::WeaponSkill)) {
            EXPECT_EQ(card.SkillId(), choices[i].Value) << i;
        }
    }

    const LevelUpChoice picked = choices[1];
    const int weaponLevel = data_->GetBattleWeaponSkillLevelAt(picked.Value);
    Press("UICtrl_SkillSlot.OnClickSelectSkillSlot#1");
    EXPECT_EQ(engine::EventSystem::Main().MissedPresses(), 0);
    EXPECT_FALSE(popup.gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    switch (static_cast<LevelUpChoiceType>(picked.Type)) {
        case LevelUpChoiceType::WeaponSkill:
            EXPECT_EQ(data_->GetBattleWeaponSkillLevelAt(picked.Value), weaponLevel + 1);
            break;
        case LevelUpChoiceType::ActiveSkill:
            EXPECT_EQ(data_->FindBattleActiveSkillId(static_cast<ActiveSkillType>(GameTuningConstants::ActiveSkillKindOf(picked.Value))),
                      picked.Value);
            break;
        case LevelUpChoiceType::PassiveSkill:
            EXPECT_EQ(data_->FindBattlePassiveSkillId(static_cast<PassiveSkillType>(GameTuningConstants::PassiveSkillKindOf(picked.Value))),
                      picked.Value);
            break;
        default:
            ADD_FAILURE() << "a choice of type " << picked.Type;
    }
    Play(1.5f);
    EXPECT_NE(TextOf(panel_->TxtTimer), pausedAt);
}

TEST_F(HudStageTest, DeathOpensTheResultWithTheRunsFiguresAndItsButtonReturnsToTheLobby) {
    Play(90.0f);
    Player().KillCnt = 48;
    Request(K::OnChangeKillCnt, ReqOnChangeKillCntBuffer{48});
    Hit(0.0f, true);
    Frames(10);
    EXPECT_FLOAT_EQ(panel_->CtrlPlayerHp->ImgHp->fillAmount(), 0.0f);
    OpenResult();
    EXPECT_EQ(ui_->UIState, UIStateType::Result);
    EXPECT_FALSE(panel_->gameObject()->activeSelf());
    ASSERT_TRUE(result_->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(result_->TxtStageName), data_->GetText(data_->GetStageRow(1)->STAGE_NAME_IDX));
    EXPECT_EQ(TextOf(result_->TxtPlayTime), "01:30");
    Seconds(9.0f);
    EXPECT_TRUE(result_->GoDefeat->activeSelf());
    EXPECT_FALSE(result_->GoVictory->activeSelf());
    EXPECT_EQ(TextOf(result_->OtwKillCnt->TxtValue), "48");
    ASSERT_TRUE(result_->CanGoLobby());

    Press("UIPanel_Result.OnClickLobby");
    Seconds(1.5f);
    EXPECT_EQ(ui_->UIState, UIStateType::Lobby);
    EXPECT_TRUE(ui_->PnLobby->gameObject()->activeSelf());
    EXPECT_FALSE(result_->gameObject()->activeSelf());
    EXPECT_EQ(engine::EventSystem::Main().MissedPresses(), 0);
}

TEST_F(HudStageTest, ClearingTheStageOpensTheVictory) {
    Play(30.0f);
    system_->FinishStage(true);
    Frames(2);
    OpenResult();
    Seconds(3.2f);
    EXPECT_TRUE(result_->GoVictory->activeSelf());
    EXPECT_TRUE(result_->GoStageNameBg->activeSelf());
}

}  // namespace
}  // namespace hud_test
