// Start-up as GameEntry runs it: the entity scene, the hand-over of the systems, the account check
// and the lobby entry with its unlocks, missions, login day and the offer to continue a battle; the
// player unit of a stage.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "flow/SoundCtrl_Effect.h"
#include "engine/sdk/Sdk.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "GameFlowFixture.h"
#include "playerdata/MissionProgressBook.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "engine/ui/Text.h"

namespace flow_test {
namespace {

class StartupTest : public GameFlowTest {
protected:
    static int LoginProgress() {
        return Data()->MissionBook->FindMission(MissionPeriodType::Daily, MissionType::Login)->Progress;
    }
};

// Frame by frame: the scene loads at the second frame's routines; the third frame finds it, hands
// the spawner and the player-data system over and starts the account check, once.
TEST_F(StartupTest, SystemsAreHandedOverOnceTheEntitySceneIsLoaded) {
    GameScene::Build();
    EXPECT_FALSE(Main()->IsSubSceneReady);
    Frames(2);
    EXPECT_EQ(Dots()->EnemySpawnSystem, nullptr);
    EXPECT_EQ(Dots()->PlayerDataSystem, nullptr);
    EXPECT_FALSE(Data()->IsInitialized);
    Frame();
    EXPECT_TRUE(Main()->IsSubSceneReady);
    ASSERT_NE(Dots()->EnemySpawnSystem, nullptr);
    ASSERT_NE(Dots()->PlayerDataSystem, nullptr);
    EXPECT_EQ(Dots()->EnemySpawnSystem, DefaultWorld::Get()->GetExistingSystem<EnemySpawnSystemBase>());
    EXPECT_FALSE(Main()->SubSceneEntity.IsNull());
    EXPECT_TRUE(Data()->IsInitialized);
    EXPECT_FALSE(DotsSystemManager::IsSystemEnabled(Dots()->PlayerDataSystem));
    EXPECT_FALSE(DotsSystemManager::IsSystemEnabled(Dots()->EnemySpawnSystem));

    // Later frames hand nothing over again.
    Dots()->EnemySpawnSystem = nullptr;
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Lobby; }, 2.0f));
    Frames(30);
    EXPECT_EQ(Dots()->EnemySpawnSystem, nullptr);
    EXPECT_EQ(engine::RunSummary::Get("ui"), "Lobby");
    EXPECT_EQ(engine::RunSummary::Get("stage"), 1);
    EXPECT_EQ(Main()->CurrAudioListener->transform()->parent(), Main()->transform());
    EXPECT_FALSE(Main()->GoNetworkVersion->activeSelf());
    EXPECT_TRUE(Main()->GoRemoveNetworkVersion->activeSelf());
}

TEST_F(StartupTest, AnEntitySceneThatCannotLoadStopsStartUpWithAnError) {
    std::filesystem::remove(dir_ / "resources" / "config" / EntityTemplateShapes::FileName);
    GameScene::Build();
    Frames(5);
    EXPECT_FALSE(Main()->IsSubSceneReady);
    EXPECT_FALSE(Data()->IsInitialized);
    ASSERT_TRUE(Ui()->GlobalAlert->IsOpen());
    EXPECT_EQ(Ui()->GlobalAlert->TxtDesc->text(), "An error occurred. (100-2)");
    Ui()->GlobalAlert->OnClickYes();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

// Nothing loads without the scene: start-up waits for it as long as a slow load may take, then says
// so instead of waiting forever.
TEST_F(StartupTest, AMissingEntitySceneIsReportedInsteadOfWaitingForever) {
    GameScene::Build();
    Main()->CurrSubScene = nullptr;
    Frames(9 * 8, 0.125f);
    EXPECT_FALSE(Ui()->GlobalAlert->IsOpen());
    Frames(2 * 8, 0.125f);
    EXPECT_FALSE(Main()->IsSubSceneReady);
    EXPECT_FALSE(Data()->IsInitialized);
    ASSERT_TRUE(Ui()->GlobalAlert->IsOpen());
    EXPECT_EQ(Ui()->GlobalAlert->TxtDesc->text(), "An error occurred. (100-1)");
}

TEST_F(StartupTest, LobbyEntryUnlocksWeaponsFreedByNormalClearsOnly) {
    GameScene::Build();
    Frames(3);  // the player data is loaded; the lobby entry runs at its next step
    Data()->MarkStageCleared(1, 2);  // the rifle's stage, but in Hard
    Data()->MarkStageCleared(2, 1);  // the shotgun's stage in Normal
    Data()->SetWeaponLevel(WeaponType::Pistol, 5);
    Main()->UnlockFreeWeapons();
    EXPECT_EQ(Data()->GetWeaponLevel(WeaponType::Rifle), 0);
    EXPECT_EQ(Data()->GetWeaponLevel(WeaponType::Shotgun), 1);
    EXPECT_TRUE(Data()->IsWeaponNewlyUnlocked(WeaponType::Shotgun));
    EXPECT_EQ(Data()->GetWeaponLevel(WeaponType::Pistol), 5);
    EXPECT_EQ(Data()->GetWeaponLevel(WeaponType::Katana), 0);
}

TEST_F(StartupTest, EachLobbyEntryCountsALoginAndStoresTheDayOnce) {
    StartGame();
    const int today = engine::DateTime(2026, 3, 10, 12, 0, 0).DayOfYear();
    EXPECT_EQ(Data()->LastLogin, today);
    EXPECT_EQ(LoginProgress(), 1);
    EXPECT_FALSE(Ui()->PopupAlert->IsOpen());  // no battle to continue
    Ui()->UIState = UIStateType::InGame;
    Main()->ReturnToAccountCheck();  // the player data is there already: the entry follows at once
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Lobby; }, 2.0f));
    EXPECT_EQ(LoginProgress(), 2);
    EXPECT_EQ(Data()->LastLogin, today);
}

TEST_F(StartupTest, AnUnfinishedBattleIsOfferedAndEitherContinuedOrDropped) {
    struct Case {
        int periodIndex;
        int button;  // 0: no prompt
    };
    for (const Case c : {Case{0, 0}, Case{101, 2}, Case{101, 1}}) {
        SCOPED_TRACE(c.periodIndex * 10 + c.button);
        engine::Engine::Instance().ResetState();
        {
            engine::Scene::BeginConstruction();
            GameDataManager* data = engine::Scene::CreateGameObject("Saver")->AddComponent<GameDataManager>();
            engine::Scene::EndConstruction();
            data->LoadAllSavedData();
            StageRunRecord record;
            record.StageIndex = 1;
            record.SpawnPeriodIndex = c.periodIndex;
            record.RemainPeriodTime = 40.0f;
            data->SaveBattleRecord(std::make_shared<StageRunRecord>(record));
            engine::Engine::Instance().ResetState();
        }
        StartGame();
        ASSERT_EQ(Ui()->PopupAlert->IsOpen(), c.button != 0);
        if (c.button == 0) continue;
        EXPECT_EQ(Ui()->PopupAlert->TxtDesc->text(), "Continue?");
        EXPECT_EQ(Ui()->PopupAlert->YesTextIndex, 1008);
        EXPECT_EQ(Ui()->PopupAlert->NoTextIndex, 1009);
        if (c.button == 2) {
            Ui()->PopupAlert->OnClickNo();
        } else {
            Ui()->PopupAlert->OnClickYes();
        }
        if (c.button == 2) {
            EXPECT_FALSE(Data()->BattleRecord->IsValid());
            EXPECT_EQ(Ui()->UIState, UIStateType::Lobby);
            continue;
        }
        ASSERT_TRUE(RunUntil([] { return Stage()->ElapsedPeriodTime >= 0.0f; }, 5.0f));
        EXPECT_EQ(Ui()->UIState, UIStateType::InGame);
        EXPECT_EQ(Stage()->GetCurrPeriodIndex(), 101);
        EXPECT_NEAR(Stage()->GetRemainPeriodTime(), 40.0f, 0.1f);
    }
}

// A positional effect sound follows the saved effect mute each time it is shown: muted, it stops
// and does not start.
TEST_F(StartupTest, EffectSoundShownWhileEffectsAreMutedStaysSilent) {
    StartGame();
    Data()->SetSfxMute(true);
    engine::Scene::BeginConstruction();
    engine::GameObject* object = engine::Scene::CreateGameObject("Effect");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Tone(7, false));
    object->AddComponent<SoundCtrl_Effect>();
    engine::Scene::EndConstruction();
    EXPECT_TRUE(source->mute());
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(false);
    Data()->SetSfxMute(false);
    object->SetActive(true);
    EXPECT_FALSE(source->mute());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(GameSoundManager::Instance()->EffectCtrls.empty());  // made after the manager
}

TEST_F(StartupTest, VibrationFollowsTheSetting) {
    StartGame();
    auto vibration = std::make_unique<engine::FakeVibrationSdk>();
    engine::FakeVibrationSdk* fake = vibration.get();
    engine::Sdk::SetVibration(std::move(vibration));
    Data()->SetVibration(false);
    Main()->Vibrate();
    EXPECT_EQ(fake->count(), 0);
    Data()->SetVibration(true);
    Main()->Vibrate();
    EXPECT_EQ(fake->count(), 1);
    engine::Sdk::Reset();
}

// The unit is made once per character and reused; another character replaces it and its template.
TEST_F(StartupTest, PlayerUnitIsReusedPerCharacterAndReplacedWhenItChanges) {
    StartGame();
    Main()->SpawnPlayer({3.0f, 0.0f, 4.0f});
    PlayerUnit* first = Main()->CurrPlayer;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), Main()->transform());
    EXPECT_EQ(first->transform()->localScale(), engine::float3(1.5f));
    EXPECT_EQ(first->GetPosition(), engine::float3(3.0f, 0.0f, 4.0f));
    EXPECT_NE(Main()->PlayerUnitResArray[0], nullptr);
    Main()->CleanUpStage();
    Main()->SpawnPlayer({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Main()->CurrPlayer, first);
    EXPECT_TRUE(first->gameObject()->activeSelf());

    Data()->SetSelectedPlayer(2);
    Main()->CleanUpStage();
    Main()->SpawnPlayer({0.0f, 0.0f, 0.0f});
    ASSERT_NE(Main()->CurrPlayer, nullptr);
    EXPECT_NE(Main()->CurrPlayer, first);
    EXPECT_EQ(Main()->CurrPlayer->PlayerIdx, 2);
    EXPECT_TRUE(first->gameObject()->isDestroyed());
    EXPECT_EQ(Main()->PlayerUnitResArray[0], nullptr);
    EXPECT_NE(Main()->PlayerUnitResArray[1], nullptr);
}

// A character without a unit template: no unit, and a stage started with it goes back to the
// lobby with the battle-resume record kept.
TEST_F(StartupTest, AStageWithoutAPlayerUnitReturnsToTheLobbyKeepingTheRecord) {
    StartGame();
    Data()->SelectPlayer = 13;
    auto record = std::make_shared<StageRunRecord>();
    record->StageIndex = 1;
    record->SpawnPeriodIndex = 102;
    Data()->BattleRecord = record;
    Ui()->OnClickGameStart();
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Lobby; }, 5.0f));
    Frames(40);  // behind the curtain
    EXPECT_EQ(Main()->CurrPlayer, nullptr);
    for (const engine::PrefabAsset* slot : Main()->PlayerUnitResArray) EXPECT_EQ(slot, nullptr);
    EXPECT_TRUE(Data()->BattleRecord->IsValid());
    EXPECT_FALSE(DotsSystemManager::IsSystemEnabled(Dots()->PlayerDataSystem));
    EXPECT_EQ(Stage()->ElapsedPeriodTime, -1.0f);
}

}  // namespace
}  // namespace flow_test
