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
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/CNetworkManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/OstraRequestReviewController.h"
#include "flow/ResourceManager.h"
#include "game/common/TestGameServer.h"
#include "net/CDataManager.h"
#include "net/CDataNetSelectPet.h"
#include "net/CWWW.h"
#include "net/GameLoginManager.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionProgressBook.h"
#include "playerdata/StageRunRecord.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPanel_Title.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_Pause.h"
#include "ui/lobby/UIPopup_SkillBook.h"
#include "ui/shop/UIPopup_AdFreeProduct.h"
#include "ui/shop/UIPopup_Attendance.h"
#include "ui/shop/UIPopup_Mail.h"
#include "ui/shop/UIPopup_Mission.h"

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
    static UIPanel_Lobby* Lobby() { return Ui()->PnLobby; }
    static GameDataManager* Data() { return GameDataManager::Instance(); }
    static int Clicks() {
        int clicks = 0;
        for (const GameSoundManager::PlayRequest& r : GameSoundManager::Instance()->PlayedSounds()) clicks += r.Sound == SoundType::Click;
        return clicks;
    }
    static std::size_t ParticlesInUse() {
        std::size_t used = 0;
        for (const auto& [type, list] : ResourceManager::Instance()->UsedParticleDict) used += list.size();
        return used;
    }
    static float HolderYaw() { return Lobby()->RTransLobbyCharParent->localEulerAngles().y; }
    void PumpMouseButton(SDL_EventType type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(x);
        event.button.y = static_cast<int>(y);
        Pump(event);
    }
    // A mouse drag through the window's pump, in the window's pixels (top-left origin).
    void Drag(float fromX, float fromY, float toX, float toY) {
        PumpMouseButton(SDL_MOUSEBUTTONDOWN, fromX, fromY);
        for (int step = 1; step <= 4; ++step) {
            SDL_Event m{};
            m.type = SDL_MOUSEMOTION;
            m.motion.x = static_cast<int>(fromX + (toX - fromX) * step / 4.0f);
            m.motion.y = static_cast<int>(fromY + (toY - fromY) * step / 4.0f);
            Pump(m);
        }
        PumpMouseButton(SDL_MOUSEBUTTONUP, toX, toY);
    }
    // The game killed and started again on the same save, as a player who closed it would.
    static void Restart() {
        EndGame();
        StartGame();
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

// --- what the scene wires

// The server client stands in the scene from the start: the network manager with its transport,
// the account commands prepared, the sign-in manager; nothing was sent to a server.
TEST_F(SceneRoadsTest, TheServerClientStandsInTheScene) {
    ASSERT_TRUE(CNetworkManager::HasInstance());
    CNetworkManager* net = CNetworkManager::Instance();
    ASSERT_NE(net->m_scrWWW, nullptr);
    EXPECT_EQ(net->m_scrWWW->gameObject(), net->gameObject());
    EXPECT_EQ(net->m_scrWWW->nWWWingCount, 0);
    EXPECT_FALSE(net->m_strHost.empty()) << "the server settings are read at start-up";
    ASSERT_TRUE(CDataManager::HasInstance());
    const CDataManager* commands = CDataManager::Instance();
    EXPECT_TRUE(commands->DataNetAccountCheck && commands->DataNetAccountDelete && commands->DataNetAccountDeleteCancel &&
                commands->DataNetChannelIdRegister);
    EXPECT_TRUE(GameLoginManager::HasInstance());
}

// Dragging across the lobby's character turns it half a degree against each pixel to the right; an
// up-and-down drag leaves it as it stands.
TEST_F(SceneRoadsTest, DraggingAcrossTheLobbyCharacterTurnsIt) {
    const float before = HolderYaw();
    Drag(540.0f, 1400.0f, 540.0f, 1200.0f);
    EXPECT_NEAR(HolderYaw(), before, 0.01f);
    Drag(440.0f, 1360.0f, 640.0f, 1360.0f);
    EXPECT_NEAR(HolderYaw(), before - 100.0f, 0.5f);
    Press("GameUIManager.OnClickGameStart");  // the buttons over the drag area still take their presses
    EXPECT_EQ(Ui()->UIState, UIStateType::InGame);
}

// The back key closes the battle tab's lists as their close buttons do, with the click.
TEST_F(SceneRoadsTest, TheBackKeyClosesTheBattleTabsListsWithTheirClick) {
    struct Case {
        const char* opener;  // a press, or empty: opened by code
        std::function<bool()> open;
    };
    const Case cases[] = {
        {"UISubPanel_Battle.OnClickAttendance", [] { return Lobby()->PopupAttendance->IsOpen(); }},
        {"UISubPanel_Battle.OnClickMission", [] { return Lobby()->PopupMission->IsOpen(); }},
        // No road of the game opens the mail (its button is hidden and does nothing), so it opens by code.
        {"", [] { return Lobby()->PopupMail->IsOpen(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        if (*c.opener != '\0') Press(c.opener);
        else Lobby()->PopupMail->gameObject()->SetActive(true);
        Seconds(0.5f);
        ASSERT_TRUE(c.open());
        const int clicks = Clicks();
        PumpBackKey();
        EXPECT_FALSE(c.open());
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_EQ(Lobby()->LobbyState, LobbyStateType::Battle);
        EXPECT_FALSE(Ui()->PopupAlert->IsOpen()) << "no quit question while a list was open";
    }
    EXPECT_EQ(engine::EventSystem::Main().MissedPresses(), 0);
}

// The lobby left with a popup of the battle tab open closes it without the popup's click: the player
// pressed the start, which clicks once. (The popups cover the tab bar, so the tab is left only with
// the lobby; the start is called as the offer to continue a fight calls it.)
TEST_F(SceneRoadsTest, LeavingTheLobbyClosesTheBattleTabsPopupsWithoutTheirClick) {
    for (const char* opener : {"UISubPanel_Battle.OnClickSkillBook", "UISubPanel_Battle.OnClickAdFree", "UISubPanel_Battle.OnClickMission"}) {
        SCOPED_TRACE(opener);
        Press(opener);
        Seconds(0.5f);
        const int clicks = Clicks();
        Ui()->OnClickGameStart();
        ASSERT_TRUE(RunUntil([] { return !Lobby()->gameObject()->activeInHierarchy(); }, 2.0f));
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_FALSE(Lobby()->PopupSkillBook->gameObject()->activeSelf());
        EXPECT_FALSE(Lobby()->PopupAdFreeProduct->gameObject()->activeSelf());
        EXPECT_FALSE(Lobby()->PopupMission->gameObject()->activeSelf());
        ASSERT_TRUE(RunUntil([] { return GameStageManager::Instance()->ElapsedPlayTime > 0.1f; }, 10.0f));
        Press("GameUIManager.OnClickPause");
        Press("UIPopup_Pause.OnClickGiveUp");
        Press("UIPopup_Alert.OnClickYes");
        ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Lobby && !Ui()->ImgFade->gameObject()->activeSelf(); }, 5.0f));
    }
    EXPECT_EQ(engine::EventSystem::Main().MissedPresses(), 0);
}

// Leaving the stage for the lobby returns every effect to its pool, so none of the left fight stays
// on screen or held.
TEST_F(SceneRoadsTest, LeavingTheStageReturnsItsEffectsToThePools) {
    EnterStage();
    ASSERT_TRUE(RunUntil([] { return ParticlesInUse() > 0; }, 30.0f));
    Press("GameUIManager.OnClickPause");
    Press("UIPopup_Pause.OnClickGiveUp");
    Press("UIPopup_Alert.OnClickYes");
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Lobby; }, 5.0f));
    Seconds(1.0f);
    EXPECT_EQ(ParticlesInUse(), 0u);
    EXPECT_TRUE(ResourceManager::Instance()->FollowParticleList.empty());
    EXPECT_EQ(engine::EventSystem::Main().MissedPresses(), 0);
}

// A game closed in the middle of a fight offers the fight again at the next start, in the ordinary
// alert; its no drops the saved run.
TEST_F(SceneRoadsTest, AFightLeftByClosingTheGameIsOfferedAtTheNextStart) {
    EnterStage();
    Seconds(11.0f);  // past the run's first save
    ASSERT_TRUE(Data()->BattleRecord && Data()->BattleRecord->IsValid());
    Restart();
    ASSERT_TRUE(Ui()->PopupAlert->IsOpen());
    EXPECT_FALSE(Ui()->GlobalAlert->IsOpen());
    EXPECT_EQ(Ui()->PopupAlert->YesTextIndex, 1008);
    EXPECT_EQ(Ui()->PopupAlert->NoTextIndex, 1009);
    Press("UIPopup_Alert.OnClickNo");
    EXPECT_FALSE(Ui()->PopupAlert->IsOpen());
    EXPECT_FALSE(Data()->BattleRecord->IsValid());
    EXPECT_EQ(engine::EventSystem::Main().MissedPresses(), 0);
}

// The server's expired-session answer starts over from the account check behind the curtain: the
// lobby comes back with the account's own character.
TEST_F(SceneRoadsTest, TheServersSessionEndStartsOverBehindTheCurtain) {
    game_test::TestGameServer server;
    server.SetMode(game_test::TestGameServer::Mode::ResultCode, 3002);
    CNetworkManager* net = CNetworkManager::Instance();
    net->m_strScheme = "http";
    net->m_strHost = "127.0.0.1";
    net->m_strPort = std::to_string(server.port());
    net->StartRoutine(net->Send(std::make_shared<CDataNetSelectPet>(false, false), false));
    ASSERT_TRUE(RunUntilInRealTime([] { return Ui()->GlobalAlert->IsOpen(); }, 10.0f));
    ASSERT_EQ(Lobby()->LobbyState, LobbyStateType::Battle);
    ASSERT_TRUE(Lobby()->CharModelInstances[0] != nullptr && Lobby()->CharModelInstances[0]->activeSelf());
    // The account as the check will find it: another character chosen on it.
    Data()->SetSelectedPlayer(3);
    Press("UIPopup_Alert.OnClickYes");
    ASSERT_TRUE(RunUntil([] { return Ui()->IsFadedOut(); }, 1.0f));
    ASSERT_TRUE(RunUntilInRealTime([] { return Ui()->UIState == UIStateType::Lobby && !Ui()->ImgFade->gameObject()->activeSelf(); }, 5.0f));
    EXPECT_FALSE(Ui()->PnTitle->gameObject()->activeSelf());
    EXPECT_EQ(Lobby()->LobbyState, LobbyStateType::Battle);
    ASSERT_NE(Lobby()->CharModelInstances[2], nullptr);
    EXPECT_TRUE(Lobby()->CharModelInstances[2]->activeSelf());
    EXPECT_FALSE(Lobby()->CharModelInstances[0]->activeSelf());
    EXPECT_EQ(engine::EventSystem::Main().MissedPresses(), 0);
}

// Starting over while the screen is black already (here: waiting to fade in) keeps it black; it is
// not lifted to be lowered again.
TEST_F(SceneRoadsTest, StartingOverBehindABlackScreenKeepsItBlack) {
    Ui()->FadeBlack(false, 0.4f, nullptr);
    ASSERT_TRUE(Ui()->IsFadedOut());
    GameMainManager::Instance()->ReloadWithFade();
    EXPECT_EQ(Ui()->ImgFade->color().a, 1.0f);
    EXPECT_EQ(Ui()->UIState, UIStateType::Lobby) << "the account check ran at once";
    // A half-lowered curtain is waited for: the lobby is redrawn (on its battle tab) only behind a
    // black screen.
    Seconds(1.5f);
    Press("UIPanel_Lobby.OnClickLobbyMode#1");
    ASSERT_EQ(Lobby()->LobbyState, LobbyStateType::Weapon);
    Ui()->FadeBlack(true, 0.4f, nullptr);
    Seconds(0.2f);
    ASSERT_FALSE(Ui()->IsFadedOut());
    GameMainManager::Instance()->ReloadWithFade();
    Seconds(0.2f);
    EXPECT_EQ(Lobby()->LobbyState, LobbyStateType::Weapon);
    ASSERT_TRUE(RunUntil([] { return Lobby()->LobbyState == LobbyStateType::Battle; }, 1.0f));
    EXPECT_TRUE(Ui()->IsFadedOut());
}

// The attendance receipt runs on the main manager; starting over from the account check in the
// same frame lets it end by itself.
TEST_F(SceneRoadsTest, StartingOverKeepsTheRoutinesOtherScreensRunOnTheMainManager) {
    bool ended = false;
    auto receipt = [](bool* done) -> engine::Routine {
        co_await engine::NextFrame{};
        *done = true;
    };
    GameMainManager::Instance()->StartRoutine(receipt(&ended));
    GameMainManager::Instance()->ReturnToAccountCheck();
    Seconds(0.1f);
    EXPECT_EQ(Ui()->UIState, UIStateType::Lobby);
    EXPECT_TRUE(ended);
}

}  // namespace
