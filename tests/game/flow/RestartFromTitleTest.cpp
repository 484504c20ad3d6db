// The start-over the server's alerts ask for, in the game's own scene: from the lobby and from a
// stage the screen fades to black (at once when the curtain already moves), the sounds stop, the
// save is read again and the lobby is entered anew.
#include <gtest/gtest.h>

#include "HeadlessGameScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ecs/World.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "flow/UIStateType.h"
#include "playerdata/GameDataManager.h"
#include "world/DefaultWorld.h"
#include "world/PlayerCompData.h"

namespace {

class RestartFromTitleTest : public HeadlessGameScene {
protected:
    RestartFromTitleTest() : HeadlessGameScene("ostra79_restart_") {}

    static GameUIManager* Ui() { return GameUIManager::Instance(); }
    static GameDataManager* Data() { return GameDataManager::Instance(); }
};

TEST_F(RestartFromTitleTest, FromTheLobbyTheScreenFadesAndTheSaveIsReadAgain) {
    const int saved = Data()->GoldCount;
    Data()->GoldCount = saved + 12345;  // in memory only; the restart reads the save
    GameMainManager::Instance()->RestartFromTitle();
    EXPECT_TRUE(Ui()->IsFadedBlack());
    EXPECT_EQ(Data()->GoldCount, saved + 12345);  // the curtain closes first
    Seconds(0.2f);
    EXPECT_EQ(Data()->GoldCount, saved + 12345);
    ASSERT_TRUE(RunUntil([&] { return Data()->GoldCount == saved; }, 1.0f));
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Lobby; }, 10.0f));
    EXPECT_TRUE(Data()->IsInitialized);
}

TEST_F(RestartFromTitleTest, AMovingCurtainDoesNotDelayTheRestart) {
    const int saved = Data()->GoldCount;
    Data()->GoldCount = saved + 12345;
    Ui()->FadeBlack(true, 0.4f, nullptr);
    engine::Engine::Instance().Tick(Dt);
    GameMainManager::Instance()->RestartFromTitle();
    EXPECT_EQ(Data()->GoldCount, saved);
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Lobby; }, 10.0f));
}

TEST_F(RestartFromTitleTest, FromAStageTheStageIsLeftForAFreshLobby) {
    Ui()->OnClickGameStart();
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::InGame; }, 10.0f));
    Seconds(3.0f);
    ASSERT_TRUE(DefaultWorld::Get()->GetEntityManager().HasSingleton<PlayerCompData>());
    GameMainManager::Instance()->RestartFromTitle();
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Lobby; }, 10.0f));
    Seconds(1.0f);
    EXPECT_EQ(GameMainManager::Instance()->CurrPlayer, nullptr);
    EXPECT_FALSE(DefaultWorld::Get()->GetEntityManager().HasSingleton<PlayerCompData>());
    // The stage's track stopped; the lobby's plays again.
    EXPECT_FALSE(GameSoundManager::Instance()->GetAudioSource(SoundType::BgmInGame)->isPlaying());
}

}  // namespace
