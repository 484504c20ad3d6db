// Going back to the title from a running stage: the sounds stop, the stage is cleaned up and the
// screen fades in from black, while the UI state stays as it was.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "flow/GameSoundManager.h"

namespace flow_test {
namespace {

class ReturnToTitleTest : public GameFlowTest {};

TEST_F(ReturnToTitleTest, StopsTheSoundsCleansTheStageAndFadesInWithoutAStateChange) {
    StartGame();
    GameSoundManager* sound = GameSoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    Main()->SpawnPlayer({4.0f, 0.0f, 2.0f});
    PlayerUnit* unit = Main()->CurrPlayer;
    ASSERT_NE(unit, nullptr);
    DotsSystemManager::SetSystemEnabled(Dots()->PlayerDataSystem, true);
    sound->PlayMusic(false);
    sound->PlaySound(SoundType::Click);
    Frames(2);
    ASSERT_TRUE(sound->GetAudioSource(SoundType::BgmInGame)->isPlaying());
    const UIStateType before = Ui()->UIState;

    Main()->ReturnToTitle();
    EXPECT_FALSE(sound->GetAudioSource(SoundType::BgmInGame)->isPlaying());
    EXPECT_FALSE(sound->GetAudioSource(SoundType::BgmLobby)->isPlaying());
    EXPECT_FALSE(sound->GetAudioSource(SoundType::Click)->isPlaying());
    EXPECT_EQ(Main()->CurrPlayer, nullptr);
    EXPECT_FALSE(unit->gameObject()->activeSelf());
    EXPECT_FALSE(DotsSystemManager::IsSystemEnabled(Dots()->PlayerDataSystem));
    // The curtain starts black and is gone after the fade's 0.4 s.
    ASSERT_TRUE(Ui()->ImgFade->gameObject()->activeInHierarchy());
    EXPECT_EQ(Ui()->ImgFade->color().a, 1.0f);
    EXPECT_TRUE(RunUntil([] { return !Ui()->ImgFade->gameObject()->activeInHierarchy(); }, 1.0f));
    EXPECT_EQ(Ui()->UIState, before);
}

}  // namespace
}  // namespace flow_test
