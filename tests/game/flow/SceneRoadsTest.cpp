// Roads through the game's own scene that only the whole game walks: what the window tells the game
// (minimised, restored, focus, the system's background notices) arrives through the engine's event
// pump, and buttons are pressed by their handler names.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "HeadlessGameScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/OstraRequestReviewController.h"
#include "ui/lobby/UIPopup_Pause.h"

namespace {

class SceneRoadsTest : public HeadlessGameScene {
protected:
    SceneRoadsTest() : HeadlessGameScene("ostra79_roads_") {}

    static GameUIManager* Ui() { return GameUIManager::Instance(); }
    static bool PauseOpen() { return Ui()->PopupPause->gameObject()->activeInHierarchy(); }

    // A press by handler name as a finger would make it, then a frame.
    static void Press(const std::string& handler) {
        engine::EventSystem::Main().Press(handler);
        engine::Engine::Instance().Tick(Dt);
    }
    // SDL events go through the window's pump, as the executable's frame loop runs it.
    void Pump(SDL_Event event) {
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        window_->PollEvents();
        engine::Engine::Instance().Tick(Dt);
    }
    void PumpWindow(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        Pump(event);
    }
    void PumpApp(SDL_EventType type) {
        SDL_Event event{};
        event.type = type;
        Pump(event);
    }
    void PumpBackKey() {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_ESCAPE;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        Pump(event);
    }
    void EnterStage() {
        Press("GameUIManager.OnClickGameStart");
        ASSERT_TRUE(RunUntil([] { return GameStageManager::Instance()->ElapsedPlayTime > 0.5f; }, 10.0f));
        ASSERT_FALSE(PauseOpen());
    }
    static int Activations() { return dynamic_cast<engine::DesktopSocialSdk&>(engine::Sdk::Social()).activations(); }
};

// Minimising the window during a stage opens the pause popup and the fight stops; coming back leaves
// the popup for the player to close. Losing focus alone pauses nothing.
TEST_F(SceneRoadsTest, MinimisingDuringAStageOpensThePausePopup) {
    EnterStage();
    PumpWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(PauseOpen());
    EXPECT_FALSE(engine::Application::isFocused());
    PumpWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(engine::Application::isPaused());
    ASSERT_TRUE(PauseOpen());
    const float played = GameStageManager::Instance()->ElapsedPlayTime;
    Seconds(2.0f);
    EXPECT_EQ(GameStageManager::Instance()->ElapsedPlayTime, played) << "the fight does not run on unattended";
    PumpWindow(SDL_WINDOWEVENT_RESTORED);
    PumpWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(engine::Application::isPaused());
    EXPECT_TRUE(engine::Application::isFocused());
    EXPECT_TRUE(PauseOpen());
    Press("UIPopup_Pause.OnClickResume");
    EXPECT_FALSE(PauseOpen());
    Seconds(1.0f);
    EXPECT_GT(GameStageManager::Instance()->ElapsedPlayTime, played);
}

// The system's background notice pauses as minimising does, however many of its notices come.
TEST_F(SceneRoadsTest, TheSystemsBackgroundNoticeOpensThePausePopupOnce) {
    EnterStage();
    PumpApp(SDL_APP_WILLENTERBACKGROUND);
    PumpApp(SDL_APP_DIDENTERBACKGROUND);
    EXPECT_TRUE(engine::Application::isPaused());
    EXPECT_TRUE(PauseOpen());
    const int activations = Activations();
    PumpApp(SDL_APP_WILLENTERFOREGROUND);
    PumpApp(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_FALSE(engine::Application::isPaused());
    EXPECT_EQ(Activations(), activations + 1) << "one resume, one app activation";
}

// Play time for the review request is measured up to each pause and restarts at the resume.
TEST_F(SceneRoadsTest, TheReviewPlayTimeCountsUpToTheMinimise) {
    OstraRequestReviewController* review = OstraRequestReviewController::Instance();
    ASSERT_NE(review, nullptr);
    ASSERT_EQ(review->Data.ConditionType, ReviewConditionType::Time);
    const float before = engine::PlayerPrefs::GetFloat(review->PlayTimeKey, -1.0f);
    ASSERT_EQ(before, 0.0f);
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 12, 3, 0));
    PumpWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(review->PlayTimeKey, -1.0f), 3.0f);
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 12, 30, 0));
    PumpWindow(SDL_WINDOWEVENT_RESTORED);
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 12, 32, 0));
    PumpWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(review->PlayTimeKey, -1.0f), 5.0f) << "the minimised half hour is not play";
}

}  // namespace
