// The in-game panel: the stage timer, kills, the experience bar and the level-up choice, and the pet
// ultimate's cool-down and tap.
#include <gtest/gtest.h>

#include "HudTestScene.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Image.h"
#include "playerdata/StageRunRecord.h"
#include "ui/hud/UIPopup_SkillSelect.h"
#include "widgets/tween/OstraTweenNumberText.h"
#include "widgets/graphics/SlicedFilledImage.h"
#include "world/PetCompData.h"
#include "world/PlayerCompData.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/WeaponCompData.h"
#include "world/skills/PetGaugeCompData.h"

namespace hud_test {
namespace {

using HudPanelTest = HudTestScene;

// Each case writes ElapsedPlayTime directly, and running frames does not advance it. The text
// drops the fraction instead of rounding, so 65.9 reads 01:05. Hours appear from 3600 on: 7384 = 2
// * 3600 + 3 * 60 + 4 gives 2:03:04. A negative time stands for a stopped clock.
TEST_F(HudPanelTest, TimerShowsTheStoppedTextAndSwitchesFormatAtAnHour) {
    EnterStage();
    struct Case {
        float Elapsed;
        const char* Text;
    };
    for (const Case c : {Case{-1.0f, "--:--"}, Case{0.0f, "00:00"}, Case{65.9f, "01:05"}, Case{3599.0f, "59:59"},
                         Case{3600.0f, "1:00:00"}, Case{7384.0f, "2:03:04"}}) {
        stage_->ElapsedPlayTime = c.Elapsed;
        // The panel rewrites the timer about once per second of game time, so a shorter run could
        // still show the previous case.
        Seconds(1.0f);
        EXPECT_EQ(TextOf(panel_->TxtTimer), c.Text) << c.Elapsed;
    }
}

TEST_F(HudPanelTest, TimerStandsStillWhileTheGameIsPaused) {
    EnterStage();
    stage_->ElapsedPlayTime = 10.0f;
    Seconds(1.0f);
    ASSERT_EQ(TextOf(panel_->TxtTimer), "00:10");
    engine::Time::SetTimeScale(0.0f);
    stage_->ElapsedPlayTime = 20.0f;
    // Seconds counts real frames, so the panel gets three seconds' worth of them while the game
    // clock that paces the refresh stands still.
    Seconds(3.0f);
    EXPECT_EQ(TextOf(panel_->TxtTimer), "00:10");
    engine::Time::SetTimeScale(1.0f);
    Seconds(1.0f);
    EXPECT_EQ(TextOf(panel_->TxtTimer), "00:20");
}

TEST_F(HudPanelTest, KillCountIsGroupedInTheInvariantCulture) {
    EnterStage();
    ui_->SetKillCount(1234);
    EXPECT_EQ(TextOf(panel_->TxtKillCnt), "1,234");
    ui_->SetKillCount(7);
    EXPECT_EQ(TextOf(panel_->TxtKillCnt), "7");
}

// The bar takes 0.3 s to fill, and the level text changes only when it is done. The second call
// comes after 0.1 s, so it first finishes the running step (level 2, bar at 0.4) and then animates
// from 0.4 to 0.7.
TEST_F(HudPanelTest, ExperienceGainsAnimateAndEachCompletesTheOneBefore) {
    EnterStage();
    ui_->SetPlayerExp(2, 0.4f, false, false);
    EXPECT_EQ(TextOf(panel_->TxtCurrLevel), "1");  // the level follows at the end of the animation
    Seconds(0.1f);
    const float midway = panel_->ImgCurrExp->fillAmount();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 0.4f);
    ui_->SetPlayerExp(2, 0.7f, false, false);  // within 0.3 s: the first jumps to its end first
    EXPECT_EQ(TextOf(panel_->TxtCurrLevel), "2");
    EXPECT_FLOAT_EQ(panel_->ImgCurrExp->fillAmount(), 0.4f);
    // Slightly longer than the 0.3 s animation, so the bar has come to rest at its exact target.
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(panel_->ImgCurrExp->fillAmount(), 0.7f);
    EXPECT_FALSE(panel_->PopupLevelUp->gameObject()->activeSelf());
}

TEST_F(HudPanelTest, LevelUpDuringAnAnimationShowsTheNewLevelRatioAndChoiceAtOnce) {
    data_->SetVibration(true);
    // The counting fake goes in before the level-up, and vibration is switched on in the player
    // data, so that the one expected pulse can be read back below.
    engine::Sdk::SetVibration(std::make_unique<engine::FakeVibrationSdk>());
    EnterStage();
    ui_->SetPlayerExp(3, 0.9f, false, false);
    Seconds(0.1f);
    // Comes 0.1 s into the animation towards 0.9. With both flags set nothing is animated: level,
    // ratio, choice and pause are all in place when the call returns, so the checks below need no
    // frame in between.
    ui_->SetPlayerExp(4, 0.15f, true, true);
    EXPECT_EQ(TextOf(panel_->TxtCurrLevel), "4");
    EXPECT_FLOAT_EQ(panel_->ImgCurrExp->fillAmount(), 0.15f);
    EXPECT_TRUE(panel_->PopupLevelUp->gameObject()->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(static_cast<engine::FakeVibrationSdk&>(engine::Sdk::Vibration()).count(), 1);
    const auto& played = GameSoundManager::Instance()->PlayedSounds();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().Sound, SoundType::PlayerLevelup);
    Seconds(0.5f);  // nothing left running that could change the bar
    EXPECT_FLOAT_EQ(panel_->ImgCurrExp->fillAmount(), 0.15f);
}

TEST_F(HudPanelTest, StageStartHudFromAResumedRun) {
    StageRunRecord record;
    record.PlayerLevel = 5;
    // The record holds experience as an amount, not a ratio. Taking 30% of what level 5 requires
    // means the bar must come out at 0.3 after the HUD divides by the same requirement.
    record.PlayerExp = data_->GetExpForLevelUp(5) * 0.3f;
    record.KillCount = 321;
    record.GainGold = 40;
    record.GainGem = 0;
    record.GainChip = 2;
    panel_->gameObject()->SetActive(true);
    // Switched on beforehand so that the check below shows InitInGameHud hiding the bar, not
    // merely finding it hidden.
    panel_->GoBossHpBar->SetActive(true);
    // Called directly because EnterStage passes a null record, which starts the HUD as a fresh
    // stage.
    ui_->InitInGameHud(&record);
    EXPECT_EQ(TextOf(panel_->TxtCurrLevel), "5");
    EXPECT_NEAR(panel_->ImgCurrExp->fillAmount(), 0.3f, 1e-5f);
    EXPECT_EQ(TextOf(panel_->TxtKillCnt), "321");
    EXPECT_TRUE(panel_->GainGold.GoGain->activeSelf());
    EXPECT_EQ(panel_->GainGold.OtwGainCnt->GetValue(), 40);
    // A gain of zero hides its counter, while the 40 gold above shows its own.
    EXPECT_FALSE(panel_->GainGem.GoGain->activeSelf());
    EXPECT_FALSE(panel_->GoBossHpBar->activeSelf());
    EXPECT_FALSE(panel_->PopupLevelUp->gameObject()->activeSelf());
}

// Adds an entity world with the player data system and one pet gauge that has 2.1 of its 10
// seconds left. The fixture never steps this world, so the gauge keeps its value across frames
// until SetGauge writes it or a fired ultimate starts it over.
class UltimateCooldownTest : public HudTestScene {
protected:
    void SetUp() override {
        // Must run first: it creates dots_, which is used below.
        HudTestScene::SetUp();
        auto& system = world_.CreateSystem<PlayerDataManageSystemBase>(engine::SystemSlot::Unmanaged);
        system.Enabled = true;
        // The link between the scene and world_. It is a raw pointer, and it stays valid through
        // TearDown because world_ is a member of the fixture.
        dots_->PlayerDataSystem = &system;
        PetGaugeCompData gauge;
        gauge.SkillType = PetSkillType::FireWing;
        gauge.CoolTime = 10.0f;
        gauge.GaugeTimer = 2.1f;
        gauge_ = Em().CreateEntity();
        Em().AddComponent(gauge_, gauge);
    }
    engine::EntityManager& Em() { return world_.GetEntityManager(); }
    // Writes the remaining seconds in place; 0 means the ultimate is ready.
    void SetGauge(float seconds) { Em().GetComponentRW<PetGaugeCompData>(gauge_).GaugeTimer = seconds; }
    // The tests compare this count with fixed numbers and not with an earlier reading, so set-up
    // code must not play a sound that a test asks about.
    static size_t Played(SoundType sound) {
        return GameSoundManager::Instance()->PlayedCount(sound);
    }

    engine::World world_;
    engine::Entity gauge_;
};

// The seconds left are rounded up, so 2.1 shows 3, and the fill is 2.1 / 10 = 0.21. EnterStage
// runs one frame while the gauge is still charging; that frame makes the later change to 0 a step.
// Three frames then show that the sound does not repeat.
TEST_F(UltimateCooldownTest, CooldownShowsWholeSecondsUpAndReadinessSoundsOnceOnTheStep) {
    data_->SelectPet = 1;
    EnterStage();
    EXPECT_EQ(TextOf(panel_->TxtUltCool), "3");
    EXPECT_FLOAT_EQ(panel_->ImgUltCool->fillAmount(), 0.21f);
    EXPECT_FALSE(panel_->GoUltActivate->activeSelf());
    SetGauge(0.0f);
    Frames(3);
    EXPECT_EQ(TextOf(panel_->TxtUltCool), "");
    EXPECT_TRUE(panel_->GoUltActivate->activeSelf());
    EXPECT_EQ(Played(SoundType::Pet_UsableUltimate), 1u);
}

TEST_F(UltimateCooldownTest, ReadyAtTheStartPlaysNothingAndNoPetHidesTheButton) {
    // Set before EnterStage, so the panel never sees the gauge charging and has no step to
    // announce.
    SetGauge(0.0f);
    data_->SelectPet = 1;
    EnterStage();
    Frames(3);
    EXPECT_EQ(Played(SoundType::Pet_UsableUltimate), 0u);
    EXPECT_TRUE(panel_->GetUltimateIconObject()->activeSelf());
    EXPECT_EQ(panel_->ImgUltIcon->sprite(), resources_->ResSpriteBundle.GetPetSkillIcon(PetSkillType::FireWing));
    data_->SelectPet = -1;
    // Makes the controls take up the new pet selection; -1 means that no pet is chosen.
    ui_->ResetInGameControls();
    EXPECT_FALSE(panel_->GetUltimateIconObject()->activeSelf());
}

// The two refused taps each have a single cause: first a pet with the gauge still charging, then a
// full gauge with no pet. The absence of a vibration and of a click sound shows that neither tap
// was accepted.
TEST_F(UltimateCooldownTest, TapDoesNothingWhileCoolingDownOrWithoutAPetUltimate) {
    data_->SetVibration(true);
    engine::Sdk::SetVibration(std::make_unique<engine::FakeVibrationSdk>());
    auto vibrations = [] { return static_cast<engine::FakeVibrationSdk&>(engine::Sdk::Vibration()).count(); };
    data_->SelectPet = 1;
    EnterStage();
    panel_->TryUsePetUltimate();  // 2.1 s to go
    data_->SelectPet = -1;
    SetGauge(0.0f);
    panel_->TryUsePetUltimate();  // no pet
    EXPECT_EQ(vibrations(), 0);
    EXPECT_EQ(Played(SoundType::Click), 0u);

    // The gauge entity still says FireWing, so the supernova sounds expected below follow the
    // selected pet and not the gauge's SkillType.
    data_->SelectPet = 4;  // supernova: the wing animation, then the ultimate
    panel_->TryUsePetUltimate();
    EXPECT_EQ(vibrations(), 1);
    EXPECT_EQ(Played(SoundType::Pet_Supernova_Start), 1u);
    EXPECT_EQ(Played(SoundType::Pet_Supernova_Start_Voice), 1u);
    EXPECT_EQ(Played(SoundType::Pet_Supernova), 0u);
    // Long enough for the wing animation to end, which is when the ultimate's own sound plays.
    Seconds(1.3f);
    EXPECT_EQ(Played(SoundType::Pet_Supernova), 1u);
}

// A fire-wing pet: its two start sounds at the tap, then, when the wing animation ends, the ultimate
// itself (the charge starts over). The ultimate needs the pet, the player and the weapon in the world.
TEST_F(UltimateCooldownTest, AFireWingTapPlaysTheStartSoundsAndTheWingsEndFiresTheUltimate) {
    Em().AddComponent(Em().CreateEntity(), PetCompData{});
    Em().AddComponent(Em().CreateEntity(), PlayerCompData{});
    Em().AddComponent(Em().CreateEntity(), WeaponCompData{});
    SetGauge(0.0f);
    data_->SelectPet = 1;  // a fire-wing pet
    EnterStage();
    panel_->TryUsePetUltimate();
    EXPECT_EQ(Played(SoundType::Pet_FireWing), 1u);
    EXPECT_EQ(Played(SoundType::Pet_FireWing_Start), 1u);
    EXPECT_EQ(Played(SoundType::Pet_Supernova_Start), 0u);
    // The lambda's plain return type drops the reference, so each call gives a fresh copy of the
    // component, and the checks before and after the animation read separate states.
    const auto gauge = [this] { return Em().GetComponentRW<PetGaugeCompData>(gauge_); };
    EXPECT_EQ(gauge().UseCount, 0) << "the ultimate waits for the wing animation";
    Seconds(1.3f);
    EXPECT_EQ(gauge().UseCount, 1);
    // Firing puts the timer back from 0 to the full CoolTime of 10.
    EXPECT_FLOAT_EQ(gauge().GaugeTimer, 10.0f);
}

}  // namespace
}  // namespace hud_test
