// What the player data asks of the scene side, as the game's managers and screens answer it: the
// lobby's counters and red dots, the main manager's stage choice, the sound manager's mutes and the
// running stage for the battle-resume record.
#include <gtest/gtest.h>

#include "game/playerdata/GameDataTestFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/PlayerDataSceneRelay.h"
#include "flow/ScenePorts.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "units/PlayerUnit.h"
#include "widgets/WidgetHostPort.h"
#include "widgets/text/OstraStaticText.h"

namespace {

// Checks both directions between the player data and the scene: calls on the data manager must
// show up in the lobby, battle tab, widgets and sound manager, and questions about the stage must
// be answered from the main and stage managers. The fixture installs the scene ports around each
// test, and the tests then add just the managers and screens they need, so the answers with a
// manager absent are covered too. The last test skips the fixture and calls PlayerDataSceneRelay
// directly with hand-made table rows.
class PlayerDataRelayTest : public playerdata_test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // Installed on top of the base set-up and taken out before the base tear-down, so the two
        // nest.
        ScenePorts::Install();
    }
    void TearDown() override {
        ScenePorts::Uninstall();
        GameDataTest::TearDown();
    }
};

TEST_F(PlayerDataRelayTest, DailyAccessRefreshesTheBattleTabRedDots) {
    GameDataManager* data = Start();
    GameUIManager* ui = engine::Scene::CreateGameObject("GameUIManager")->AddComponent<GameUIManager>();
    GameMainManager* main = engine::Scene::CreateGameObject("GameMainManager")->AddComponent<GameMainManager>();
    UIPanel_Lobby* lobby = engine::Scene::CreateGameObject("Lobby")->AddComponent<UIPanel_Lobby>();
    UISubPanel_Battle* battle = engine::Scene::CreateGameObject("Battle")->AddComponent<UISubPanel_Battle>();
    battle->GoAttendanceRedDot = engine::Scene::CreateGameObject("AttendanceDot");
    battle->GoPrevStageRedDot = engine::Scene::CreateGameObject("PrevDot");
    battle->GoNextStageRedDot = engine::Scene::CreateGameObject("NextDot");
    ui->PnLobby = lobby;
    lobby->PnBattle = battle;
    main->CurrDifficulty = 1;
    main->CurrStage = 1;
    // The best value is recorded while stage 1 is the chosen stage; the choice moves to 2
    // afterwards, which makes stage 1 the previous one and puts its open rewards on the
    // previous-stage dot.
    data->UpdateStageBestValue(61.0f);
    data->MarkStageCleared(1, 1);  // stage 1 cleared: its rewards are open
    main->CurrStage = 2;
    data->CheckDailyAccess(engine::Clock::LocalNow());
    EXPECT_EQ(battle->RefreshCount, 1);
    EXPECT_FALSE(battle->GoAttendanceRedDot->activeSelf());
    EXPECT_TRUE(battle->GoPrevStageRedDot->activeSelf());
    EXPECT_FALSE(battle->GoNextStageRedDot->activeSelf());
    // With these three flags of stage 1 set, its rewards no longer light the dot, which goes out
    // at the next refresh.
    data->SetStageRecordFlag1(1, 1);
    data->SetStageRecordFlag2(1, 1);
    data->SetStageRecordFlag3(1, 1);
    battle->RefreshRedDots();
    EXPECT_FALSE(battle->GoPrevStageRedDot->activeSelf());
    data->CheckDailyAccess(engine::Clock::LocalNow());  // counted already: no refresh
    // The first daily check refreshed once and the direct RefreshRedDots call once more, making 2;
    // a refresh by the second check would make 3.
    EXPECT_EQ(battle->RefreshCount, 2);
}

TEST_F(PlayerDataRelayTest, WidgetsGetThePlayersTextsAndTheMainManagerHostsTheirRoutines) {
    constexpr int kKills = 3;
    auto makeLabel = [] {
        engine::GameObject* label = engine::Scene::CreateGameObject("Label");
        // Starts with a text of its own, so an empty label later shows that SetTextIndex wrote to
        // it.
        label->AddComponent<engine::Text>()->SetText("authored");
        return label->AddComponent<OstraStaticText>();
    };
    OstraStaticText* before = makeLabel();
    before->SetTextIndex(kKills);
    EXPECT_EQ(before->TargetText->text(), "");  // no player data yet: no text of the player's language
    // Calls the installed function, which answers null while there is no main manager; after
    // Uninstall the check is on the function itself being unset.
    EXPECT_EQ(WidgetHostPort::Main().RoutineHost(), nullptr);

    Start();  // a new scene
    OstraStaticText* label = makeLabel();
    label->SetTextIndex(kKills);
    EXPECT_EQ(label->TargetText->text(), "Kills {0}");
    GameMainManager* main = engine::Scene::CreateGameObject("GameMainManager")->AddComponent<GameMainManager>();
    EXPECT_EQ(WidgetHostPort::Main().RoutineHost(), main);

    ScenePorts::Uninstall();
    EXPECT_FALSE(WidgetHostPort::Main().GetText);
    EXPECT_FALSE(WidgetHostPort::Main().RoutineHost);
    // Put back so that TearDown uninstalls from the same state SetUp left.
    ScenePorts::Install();
}

TEST_F(PlayerDataRelayTest, CountersMutesSoundsAndTheStageChoiceReachTheManagers) {
    GameDataManager* data = Start();
    GameUIManager* ui = engine::Scene::CreateGameObject("GameUIManager")->AddComponent<GameUIManager>();
    UIPanel_Lobby* lobby = engine::Scene::CreateGameObject("Lobby")->AddComponent<UIPanel_Lobby>();
    ui->PnLobby = lobby;
    data->AddGem(5);
    EXPECT_EQ(lobby->GemCounter().Value, 5);
    EXPECT_TRUE(lobby->GemCounter().Animated);

    data->SetBgmMute(true);
    EXPECT_TRUE(GameSoundManager::Instance()->IsBgmMuted());
    // Counted after the mute, so the level-up has to add exactly one sound, whatever was played
    // before.
    const size_t sounds = GameSoundManager::Instance()->PlayedCount();
    data->WeaponLevelUp(WeaponType::Pistol);
    ASSERT_EQ(GameSoundManager::Instance()->PlayedCount(), sounds + 1);
    EXPECT_EQ(GameSoundManager::Instance()->PlayedSounds().back().Sound, SoundType::WeaponLevelup);

    EXPECT_EQ(data->GetCurrentStageRow(), nullptr);  // no main manager yet
    GameMainManager* main = engine::Scene::CreateGameObject("GameMainManager")->AddComponent<GameMainManager>();
    main->CurrStage = 3;
    ASSERT_NE(data->GetCurrentStageRow(), nullptr);
    EXPECT_EQ(data->GetCurrentStageRow()->STAGE_INDEX, 3);
}

TEST(PlayerDataSceneRelayTest, RunningStageComesFromTheMainAndStageManagersAndThePlayerObject) {
    PlayerDataSceneRelay relay;
    const BattleStageSnapshot none = relay.ReadRunningStage();
    EXPECT_EQ(none.StageIndex, 0);
    EXPECT_EQ(none.SpawnPeriodIndex, 0);

    GameMainManager* main = engine::Scene::CreateGameObject("GameMainManager")->AddComponent<GameMainManager>();
    main->CurrDifficulty = 2;
    engine::GameObject* player = engine::Scene::CreateGameObject("PlayerUnit");
    player->transform()->SetPosition({3.0f, 0.0f, -4.0f});
    main->CurrPlayer = player->AddComponent<PlayerUnit>();
    GameStageManager* stage = engine::Scene::CreateGameObject("GameStageManager")->AddComponent<GameStageManager>();
    Ostra79::TableStage stageRow;
    stageRow.STAGE_INDEX = 2;
    Ostra79::TableSpawnPeriod timed;
    timed.SPAWN_PERIOD_INDEX = 201;
    timed.DURATION = 30.0f;
    Ostra79::TableSpawnPeriod boss;
    boss.SPAWN_PERIOD_INDEX = 202;
    boss.IS_BOSS_PERIOD = 1;
    stage->CurrStageData = &stageRow;
    // The front of the queue is the running period, so 201 is read first and each pop moves on to
    // the next one.
    stage->SpawnPeriodQueue.push(&timed);
    stage->SpawnPeriodQueue.push(&boss);
    stage->ElapsedPeriodTime = 29.6f;  // 0.4 s left is stored as 1
    stage->ElapsedPlayTime = 95.5f;

    BattleStageSnapshot s = relay.ReadRunningStage();
    // The stage index comes from the stage manager's row and the difficulty from the main manager,
    // whose CurrStage is not set here.
    EXPECT_EQ(s.StageIndex, 2);
    EXPECT_EQ(s.Difficulty, 2);
    EXPECT_EQ(s.SpawnPeriodIndex, 201);
    EXPECT_EQ(s.RemainPeriodTime, 1.0f);
    EXPECT_EQ(s.ElapsedPlayTime, 95.5f);
    EXPECT_EQ(s.PlayerPosition, engine::float3(3.0f, 0.0f, -4.0f));

    stage->SpawnPeriodQueue.pop();  // a boss period: -1
    s = relay.ReadRunningStage();
    EXPECT_EQ(s.SpawnPeriodIndex, 202);
    EXPECT_EQ(s.RemainPeriodTime, -1.0f);
    stage->SpawnPeriodQueue.pop();
    // An empty queue reads as period 0 even though the stage row is still set.
    EXPECT_EQ(relay.ReadRunningStage().SpawnPeriodIndex, 0);
    // stageRow is a local; the pops have already emptied the queue of its two row pointers, and
    // this drops the remaining one before the scene is cleared.
    stage->CurrStageData = nullptr;
    engine::Scene::Clear();
}

}  // namespace
