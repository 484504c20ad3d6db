// The UI manager: state changes with and without transitions, the fade curtain (also at time scale
// 0 and when fades overlap), the back-key decision table, the alert, toasts, grade colours, the
// text direction of Arabic and the relays that guard missing panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "flow/GameUIManager.h"
#include "flow/GlobalPopupsScene.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "widgets/controls/UIToastMessage.h"
#include "widgets/text/OstraFixFont.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_Migrate.h"
#include "ui/lobby/UIPopup_Notice.h"
#include "ui/lobby/UIPopup_Pause.h"
#include "ui/lobby/UIPopup_WGradeUpSucc.h"
#include "ui/lobby/UIPopup_WInfo.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/lobby/UISubPanel_Equipment.h"
#include "ui/lobby/UISubPanel_Weapon.h"

namespace {

// Builds a small UI by hand, a GameUIManager with a lobby, some of its tabs and popups and a pause
// popup, and drives it with fixed time steps. Tests change state through the manager or queue the
// back key, tick a known number of frames, then read the panels and the curtain image. Fades can
// therefore be checked against an exact timeline, such as 0.4 s out, a 0.5 s delay and 0.4 s in.
// Panels the fixture does not wire, such as the in-game one, stay missing on purpose of the relay
// checks.
class GameUIManagerTest : public ::testing::Test {
protected:
    // The reset comes first, so objects of the previous test cannot answer for this one. The
    // wiring sits between BeginConstruction and EndConstruction, so the manager has its references
    // before the scene comes alive. The lobby and the pause popup are created active here, yet the
    // first test finds them inactive once SetUp has returned.
    void SetUp() override {
        engine::Engine::Instance().ResetState();
        engine::TweenManager::Install();
        engine::Scene::BeginConstruction();
        ui_ = engine::Scene::CreateGameObject("GameUIManager")->AddComponent<GameUIManager>();
        GlobalPopupsScene::Build(*ui_);
        lobby_ = Panel<UIPanel_Lobby>("Lobby");
        ui_->PnLobby = lobby_;
        lobby_->PnBattle = Panel<UISubPanel_Battle>("Battle", lobby_->transform());
        lobby_->PnWeapon = Panel<UISubPanel_Weapon>("Weapon", lobby_->transform());
        lobby_->PnEquipment = Panel<UISubPanel_Equipment>("Equipment", lobby_->transform());
        lobby_->PopupNotice = Panel<UIPopup_Notice>("Notice", lobby_->transform(), false);
        lobby_->PopupWeaponInfo = Panel<UIPopup_WInfo>("WInfo", lobby_->transform(), false);
        lobby_->PopupWGradeUpSucc = Panel<UIPopup_WGradeUpSucc>("WGradeUpSucc", lobby_->transform(), false);
        lobby_->PopupMigrate = Panel<UIPopup_Migrate>("Migrate", lobby_->transform(), false);
        ui_->PopupPause = Panel<UIPopup_Pause>("Pause", ui_->transform());
        ui_->PopupPause->RectLangPopup = engine::UIBuilder::Rect("Lang", ui_->PopupPause->transform());
        // The back key looks at the language list before the pause popup, so the list has to start
        // closed or it would take the first press.
        ui_->PopupPause->RectLangPopup->gameObject()->SetActive(false);
        engine::Scene::EndConstruction();
    }
    // The time scale is global and outlives the fixture. Some tests end with it at 0, so it goes
    // back to 1 here before the scene is dropped.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Engine::Instance().ResetState();
    }

    // Without a parent the panel goes under the manager, so ui_ must be set before the first call.
    // The component is added before the object is switched on or off, and the scene keeps
    // ownership of the returned pointer.
    template <class T>
    T* Panel(const std::string& name, engine::Transform* parent = nullptr, bool active = true) {
        engine::GameObject* go = engine::Scene::CreateGameObject(name, parent != nullptr ? parent : ui_->transform());
        T* panel = go->AddComponent<T>();
        go->SetActive(active);
        return panel;
    }
    // Steps frame by frame: Tick(0.1f, 5) is five frames of 0.1 s, not one of 0.5 s. Delays, fades
    // and callbacks thus get the separate frames they need to follow one another.
    static void Tick(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Instance().Tick(dt);
    }
    float CurtainAlpha() const { return ui_->ImgFade->color().a; }
    // Being up and being opaque are separate things: right after creation the curtain object is
    // active with alpha 0. Tests that mean a covered screen ask IsFadedOut instead.
    bool CurtainUp() const { return ui_->ImgFade->gameObject()->activeInHierarchy(); }
    // After the first frame, whose loading panel the panel change hides.
    void Enter(UIStateType state) {
        Tick(0.1f);
        // No transition is asked for, so the state changes at once and no fade is left running
        // into the test's own timeline.
        ui_->ChangeUIState(state, false, nullptr);
        Tick(0.1f);
    }
    // The key goes through the input queue and is handled in the frame that follows, so a press
    // includes the manager's own per-frame check and not just its handler.
    void BackKey() {
        engine::Input::QueueKey(engine::Key::Back);
        Tick(0.05f);
    }

    // Both point to components owned by the scene, so they are valid only until the ResetState in
    // TearDown.
    GameUIManager* ui_ = nullptr;
    UIPanel_Lobby* lobby_ = nullptr;
};

TEST_F(GameUIManagerTest, CreationShowsAClearCurtainHidesThePanelsAndTheFirstFrameTheLoadingPanel) {
    EXPECT_TRUE(CurtainUp());
    EXPECT_EQ(CurtainAlpha(), 0.0f);
    EXPECT_FALSE(lobby_->gameObject()->activeSelf());
    EXPECT_FALSE(ui_->PopupPause->gameObject()->activeSelf());
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    Tick(0.1f);
    EXPECT_TRUE(ui_->GoLoadingPanel->activeSelf());
    // Enter ticks once more before it changes the state, so the loading panel is still up when the
    // change hides it.
    Enter(UIStateType::Lobby);
    EXPECT_FALSE(ui_->GoLoadingPanel->activeSelf());  // until the first panel change
    EXPECT_TRUE(lobby_->gameObject()->activeSelf());
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::Battle);
}

TEST_F(GameUIManagerTest, ARequestForTheCurrentStateDoesNothingAndNeverCallsBack) {
    Enter(UIStateType::Lobby);
    // A lobby entry would go back to the battle tab.
    lobby_->ChangeLobbyState(LobbyStateType::Weapon);
    bool called = false;
    ui_->ChangeUIState(UIStateType::Lobby, true, [&] { called = true; });
    // Three seconds are more than a full transition, which takes 0.4 + 0.5 + 0.4 = 1.3 s, so a
    // late callback or fade would show up here.
    Tick(0.1f, 30);
    EXPECT_FALSE(called);
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::Weapon);  // no panel change either
    EXPECT_EQ(CurtainAlpha(), 0.0f);
}

TEST_F(GameUIManagerTest, WithoutTransitionThePanelsChangeAtOnceAndTheCallbackIsNotCalled) {
    Enter(UIStateType::Lobby);
    bool called = false;
    ui_->ChangeUIState(UIStateType::Result, false, [&] { called = true; });
    EXPECT_EQ(ui_->UIState, UIStateType::Result);
    EXPECT_FALSE(lobby_->gameObject()->activeSelf());
    // The callback belongs to the transition. A second of frames shows that it is dropped, not
    // merely put off.
    Tick(0.1f, 10);
    EXPECT_FALSE(called);
}

TEST_F(GameUIManagerTest, LobbyToInGameStaysBlackUntilTheCallerFadesIn) {
    Enter(UIStateType::Lobby);
    bool entered = false;
    ui_->ChangeUIState(UIStateType::InGame, true, [&] { entered = true; });
    EXPECT_EQ(ui_->UIState, UIStateType::InGame);  // at the request, before the fade
    // Only the state value changes at the request. The lobby stays visible under the fade-out and
    // is hidden once the screen is black, so the player does not see the panels swap.
    EXPECT_TRUE(lobby_->gameObject()->activeSelf());
    Tick(0.1f, 5);  // 0.5 s: the 0.4 s fade-out and the clean-up are over
    EXPECT_TRUE(entered);
    EXPECT_FALSE(lobby_->gameObject()->activeSelf());
    Tick(0.1f, 30);  // no automatic fade-in
    EXPECT_TRUE(ui_->IsFadedOut());
    ui_->Fade(false, engine::Colors::Black, 1.3f, nullptr);  // the stage's own fade-in
    Tick(0.1f, 5);
    EXPECT_TRUE(ui_->IsFadedOut());  // covered through the 0.5 s delay
    // The fade-in is 0.5 s of delay plus 1.3 s of fading, 1.8 s in all. These frames bring the
    // time since the call to 1.9 s, one frame past its end.
    Tick(0.1f, 14);
    EXPECT_FALSE(CurtainUp());
}

// The same call as for entering a stage but with a null callback: nobody else would uncover the
// screen, so the manager fades back in by itself.
TEST_F(GameUIManagerTest, WithTransitionAndNoCallbackTheScreenFadesBackInAfterTheDelay) {
    Enter(UIStateType::Lobby);
    ui_->ChangeUIState(UIStateType::Title, true, nullptr);
    Tick(0.1f, 5);
    EXPECT_EQ(ui_->UIState, UIStateType::Title);
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::None);
    EXPECT_TRUE(ui_->IsFadedOut());
    Tick(0.1f, 3);  // within the fade-in delay, which runs from the panel change at 0.4 s to 0.9 s
    EXPECT_TRUE(ui_->IsFadedOut());
    // Eleven frames, 1.1 s, have now passed since the request. That is the middle of the fade-in
    // from 0.9 s to 1.3 s, so the alpha must lie strictly between 0 and 1.
    Tick(0.1f, 3);
    EXPECT_TRUE(CurtainUp());
    EXPECT_LT(CurtainAlpha(), 1.0f);
    EXPECT_GT(CurtainAlpha(), 0.0f);
    Tick(0.1f, 3);  // the 0.4 s fade-in has ended by 1.3 s
    EXPECT_FALSE(CurtainUp());
}

// Fades have to run on unscaled time. At time scale 0 a scaled tween would stand still, and its
// end callback, which state changes wait for, would not come.
TEST_F(GameUIManagerTest, FadesEndWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    bool ended = false;
    ui_->Fade(true, engine::Colors::Black, 0.4f, [&] { ended = true; });
    Tick(0.1f, 5);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(ui_->IsFadedOut());
    ended = false;
    // A fade-in takes its own colour at the call, so the black curtain turns red at once, before
    // the delay has run.
    ui_->Fade(false, engine::Color(1, 0, 0, 1), 0.4f, [&] { ended = true; });
    EXPECT_EQ(ui_->ImgFade->color(), engine::Color(1, 0, 0, 1));  // opaque red through the delay
    Tick(0.1f, 5);
    EXPECT_EQ(ui_->ImgFade->color().a, 1.0f);
    // One second since the call, past the 0.9 s at which delay and fade end.
    Tick(0.1f, 5);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(CurtainUp());
    // The curtain is taken away by switching its object off. Its raycast flag stays set, so it can
    // block touches as soon as it is shown again.
    EXPECT_TRUE(ui_->ImgFade->raycastTarget());
}

TEST_F(GameUIManagerTest, LeavingAPausedStageForTheLobbyStillPassesTheBlackCurtain) {
    Enter(UIStateType::InGame);
    engine::Time::SetTimeScale(0.0f);
    bool back = false;
    ui_->ChangeUIState(UIStateType::Lobby, true, [&] { back = true; });
    // The time scale is still 0 here, so the fade-out, the panel change and the callback all have
    // to get through these 0.6 s without scaled time.
    Tick(0.1f, 6);
    EXPECT_TRUE(back);
    EXPECT_TRUE(ui_->IsFadedOut());  // the callback owns the fade-in
    EXPECT_TRUE(lobby_->gameObject()->activeSelf());
}

// The fade-in becomes visible 0.5 s after its call and the fade-out cuts in at 0.6 s. The older
// fade still reaches its end at 0.9 s, while the newer one runs until 1.0 s. Ending the older one
// must call back, since its caller may be waiting, but must leave the curtain to the newer one.
TEST_F(GameUIManagerTest, AFadeInOverlappedByAFadeOutDoesNotUncoverTheScreen) {
    ui_->Fade(true, engine::Colors::Black, 0.4f, nullptr);
    Tick(0.1f, 5);
    int ends = 0;
    ui_->Fade(false, engine::Colors::Black, 0.4f, [&] { ++ends; });  // ends at 0.9 s
    Tick(0.1f, 6);
    ui_->Fade(true, engine::Colors::Black, 0.4f, [&] { ++ends; });  // starts at 0.6 s
    Tick(0.1f, 4);  // the fade-in's end passes: it must not hide the curtain of the fade-out
    EXPECT_EQ(ends, 2);  // both call back
    EXPECT_TRUE(CurtainUp());
    EXPECT_TRUE(ui_->IsFadedOut());
}

TEST_F(GameUIManagerTest, BackKeyDecisionTable) {
    Enter(UIStateType::Lobby);
    // An active curtain makes the back key do nothing, even when it is fully transparent, as it is
    // after creation. It has to be switched off before a press can reach anything.
    ui_->ImgFade->gameObject()->SetActive(false);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<bool()> expect;
    };
    UIPanel_Lobby* l = lobby_;
    // Most rows follow the order in which the back key looks for something to close. Several of
    // them open a second, lower-ranking item as well, so the check tells both what the key acted
    // on and what it left alone.
    const std::vector<Case> cases = {
        {"the curtain up: ignored",
         [&] {
             // The notice is the bait: without the curtain this press would close it, so finding
             // it still open proves that the key was ignored.
             ui_->ImgFade->gameObject()->SetActive(true);
             l->PopupNotice->gameObject()->SetActive(true);
         },
         [&] { return l->PopupNotice->IsOpen(); }},
        {"the loading panel up: ignored",
         [&] {
             ui_->GoLoadingPanel->SetActive(true);
             l->PopupNotice->gameObject()->SetActive(true);
         },
         [&] { return l->PopupNotice->IsOpen(); }},
        {"the network-waiting panel up: ignored",
         [&] {
             ui_->GoNetLoadingPanel->SetActive(true);
             l->PopupNotice->gameObject()->SetActive(true);
         },
         [&] { return l->PopupNotice->IsOpen(); }},
        {"the global alert before the ordinary one",
         [&] {
             // Both alerts are open and one press may close only the global one. The ordinary
             // alert has to wait for the next press.
             ui_->ShowAlert("a", 1008, 1009, nullptr, nullptr);
             ui_->ShowGlobalAlert("g", 1010, -1, nullptr, nullptr);
         },
         [&] { return !ui_->GlobalAlert->IsOpen() && ui_->PopupAlert->IsOpen(); }},
        {"a confirmation closes as no",
         [&] { ui_->ShowAlert("a", 1008, 1009, nullptr, [] {}); },
         [&] { return !ui_->PopupAlert->IsOpen(); }},
        {"the language list before the pause popup",
         [&] {
             ui_->PopupPause->gameObject()->SetActive(true);
             ui_->PopupPause->RectLangPopup->gameObject()->SetActive(true);
         },
         [&] { return !ui_->PopupPause->RectLangPopup->gameObject()->activeSelf() && ui_->PopupPause->IsOpen(); }},
        {"pause with the transfer popup: the transfer popup closes",
         [&] {
             // The transfer popup lies over the pause popup, so it goes first and the stage stays
             // paused.
             ui_->PopupPause->gameObject()->SetActive(true);
             l->PopupMigrate->gameObject()->SetActive(true);
         },
         [&] { return !l->PopupMigrate->IsOpen() && ui_->PopupPause->IsOpen(); }},
        {"pause alone resumes",
         [&] { ui_->PopupPause->gameObject()->SetActive(true); },
         [&] { return !ui_->PopupPause->IsOpen(); }},
        {"the first open lobby popup closes",
         [&] {
             l->PopupNotice->gameObject()->SetActive(true);
             l->PopupWeaponInfo->gameObject()->SetActive(true);
         },
         [&] { return !l->PopupNotice->IsOpen() && l->PopupWeaponInfo->IsOpen(); }},
        {"a popup that may not close yet stops the search",
         [&] {
             // The search ends at this popup although it stays open. Going on would reach the
             // battle tab's question whether to quit, hence the check that no alert has opened.
             l->PopupWGradeUpSucc->gameObject()->SetActive(true);
             l->PopupWGradeUpSucc->CanCloseNow = false;
         },
         [&] { return l->PopupWGradeUpSucc->IsOpen() && !ui_->PopupAlert->IsOpen(); }},
        {"crafting in the equipment tab goes back to equipping",
         [&] {
             l->ChangeLobbyState(LobbyStateType::Equipment);
             l->PnEquipment->CurrMode = UISubPanel_Equipment::EquipMode::Craft;
         },
         [&] { return l->PnEquipment->CurrMode == UISubPanel_Equipment::EquipMode::Equip; }},
        {"another tab goes to the battle tab",
         [&] { l->ChangeLobbyState(LobbyStateType::Weapon); },
         [&] { return l->LobbyState == LobbyStateType::Battle && !ui_->PopupAlert->IsOpen(); }},
        {"the battle tab asks whether to quit",
         [&] { l->ChangeLobbyState(LobbyStateType::Battle); },
         [&] { return ui_->PopupAlert->IsOpen() && ui_->PopupAlert->YesTextIndex == 1008 && ui_->PopupAlert->NoTextIndex == 1009; }},
    };
    // The rows share one scene, so each starts by closing what an earlier one may have left open.
    // The lobby tab is not put back, which is why the rows that depend on a tab choose it
    // themselves.
    for (const Case& c : cases) {
        ui_->PopupAlert->gameObject()->SetActive(false);
        ui_->GlobalAlert->gameObject()->SetActive(false);
        ui_->PopupPause->gameObject()->SetActive(false);
        for (engine::Component* p : std::vector<engine::Component*>{l->PopupNotice, l->PopupWeaponInfo,
                                                                   l->PopupWGradeUpSucc, l->PopupMigrate}) {
            p->gameObject()->SetActive(false);
        }
        // The flag lives on the popup, so the row that clears it would otherwise affect the rows
        // after it.
        l->PopupWGradeUpSucc->CanCloseNow = true;
        ui_->ImgFade->gameObject()->SetActive(false);
        ui_->GoLoadingPanel->SetActive(false);
        ui_->GoNetLoadingPanel->SetActive(false);
        c.arrange();
        BackKey();
        EXPECT_TRUE(c.expect()) << c.name;
    }
}

TEST_F(GameUIManagerTest, BackKeyInAStageOpensThePauseAndTheApplicationPauseDoesToo) {
    Enter(UIStateType::InGame);
    // The clear curtain from creation is still active and would swallow the key.
    ui_->ImgFade->gameObject()->SetActive(false);
    BackKey();
    EXPECT_TRUE(ui_->PopupPause->IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The pause has stopped game time, yet the key must still be read, or the player could not
    // leave the popup this way.
    BackKey();  // open: the back key resumes it
    EXPECT_FALSE(ui_->PopupPause->IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ui_->HandleApplicationPause(false);  // resuming does nothing
    EXPECT_FALSE(ui_->PopupPause->IsOpen());
    // Losing the application to the background takes the player to the same pause popup as the
    // back key.
    ui_->HandleApplicationPause(true);
    EXPECT_TRUE(ui_->PopupPause->IsOpen());
}

TEST_F(GameUIManagerTest, AlertNoticeAndConfirmationRunTheirCallbacksOnce) {
    int yes = 0;
    int no = 0;
    // A no-text index of -1 makes this a notice: the No button is hidden and a press on the
    // background counts as yes.
    ui_->ShowGlobalAlert("notice", 1010, -1, [&] { ++yes; }, [&] { ++no; });
    EXPECT_FALSE(ui_->GlobalAlert->GoBtnNo->activeSelf());
    ui_->GlobalAlert->OnClickProtector();  // a notice closes from the background
    ui_->GlobalAlert->OnClickYes();        // the second press finds the callback gone
    EXPECT_EQ(yes, 1);
    // An index of 0 differs from -1: the No button stays, without a label, so this is still a
    // confirmation with two answers.
    ui_->ShowAlert("sure?", 1008, 0, [&] { ++yes; }, [&] { ++no; });
    EXPECT_TRUE(ui_->PopupAlert->GoBtnNo->activeSelf());
    EXPECT_FALSE(ui_->PopupAlert->TxtBtnNo->gameObject()->activeSelf());  // 0: no label
    // A confirmation needs an explicit answer, so a press on the background neither closes it nor
    // runs a callback.
    ui_->PopupAlert->OnClickProtector();  // a confirmation stays
    EXPECT_TRUE(ui_->PopupAlert->IsOpen());
    // Escape answers no, which is also how the back key closes a confirmation.
    ui_->PopupAlert->OnClickEscape();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(ui_->PopupAlert->TxtDesc->text(), "sure?");
}

TEST_F(GameUIManagerTest, ToastsGradeColoursAndGuardedRelays) {
    // An empty message must not bring up an empty toast, so the object stays inactive.
    ui_->ShowToast("", 2.0f);
    EXPECT_FALSE(ui_->ToastMsg->gameObject()->activeSelf());
    ui_->ShowToast("Saved", 2.0f);
    EXPECT_TRUE(ui_->ToastMsg->gameObject()->activeSelf());
    EXPECT_EQ(ui_->ToastMsg->TxtMsg->text(), "Saved");
    EXPECT_EQ(ui_->GetGradeFontColor(GradeType::None), engine::Colors::White);
    // 7 is cast into the enum without a name. It falls back to white, as None does, so a grade
    // from outside the table still gives a readable colour.
    EXPECT_EQ(ui_->GetGradeFontColor(static_cast<GradeType>(7)), engine::Colors::White);
    // The colour is held as floats from 0 to 1, so the byte value 243 is divided by 255 and
    // compared with a small tolerance.
    EXPECT_NEAR(ui_->GetGradeFontColor(GradeType::B).g, 243.0f / 255.0f, 1e-6f);
    EXPECT_EQ(ui_->GetMainCamera(), nullptr);  // no camera manager
    ui_->SetKillCount(3);                       // no in-game panel
    ui_->ShowDamageFloating({0, 0, 0}, 5.0f, false);
    bool ended = false;
    ui_->PlayGachaOpenAnim(false, [&] { ended = true; });  // no chest view: the draw still completes
    EXPECT_TRUE(ended);
    engine::GameObject* adFree = engine::Scene::CreateGameObject("AdFree");
    // The scene has no GameDataManager in this test, so the refresh has no purchase to look up and
    // must leave the button showing.
    lobby_->PnBattle->GoAdFreeBtn = adFree;
    ui_->RefreshAdFreeButton();
    EXPECT_TRUE(adFree->activeSelf());
}

TEST_F(GameUIManagerTest, ArabicMirrorsOnlyTheTextsThatWereLeftAligned) {
    engine::GameObject* a = engine::Scene::CreateGameObject("Left", ui_->transform());
    auto* left = a->AddComponent<engine::Text>();
    left->SetAlignment(engine::TextAnchor::UpperLeft);
    left->SetLineSpacing(1.2f);
    auto* centred = engine::Scene::CreateGameObject("Centre", ui_->transform())->AddComponent<engine::Text>();
    centred->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The list holds a centred text, a duplicate and a null. Only the left-aligned text may be
    // collected, and only once, so that one change of direction does not handle it twice.
    ui_->CollectLeftAlignedTexts({left, centred, left, nullptr});
    EXPECT_EQ(std::count(ui_->UpperLeftTexts.begin(), ui_->UpperLeftTexts.end(), left), 1);
    auto* data = engine::Scene::CreateGameObject("Data")->AddComponent<GameDataManager>();
    data->Language = static_cast<int>(LanguageType::AR);
    // Arabic moves the text to the right edge and turns the line spacing from 1.2 to -1.2,
    // together with the reversed stacking flag. The centred text was not collected and keeps its
    // alignment.
    ui_->ApplyTextDirection();
    EXPECT_EQ(left->alignment(), engine::TextAnchor::UpperRight);
    EXPECT_FLOAT_EQ(left->lineSpacing(), -1.2f);
    EXPECT_TRUE(left->stacksReversed());
    EXPECT_EQ(centred->alignment(), engine::TextAnchor::MiddleCenter);
    data->Language = static_cast<int>(LanguageType::EN);
    // The way back has to restore the first values, -1.2 to 1.2 and right to left, or texts would
    // stay mirrored after a change of language.
    ui_->ApplyTextDirection();
    EXPECT_EQ(left->alignment(), engine::TextAnchor::UpperLeft);
    EXPECT_FLOAT_EQ(left->lineSpacing(), 1.2f);
}

TEST_F(GameUIManagerTest, ThaiTakesTheThaiFontExceptOnTextsThatKeepTheirOwn) {
    auto* plain = engine::Scene::CreateGameObject("Plain", ui_->transform())->AddComponent<engine::Text>();
    engine::GameObject* fixedObject = engine::Scene::CreateGameObject("Fixed", ui_->transform());
    auto* fixed = fixedObject->AddComponent<engine::Text>();
    fixedObject->AddComponent<OstraFixFont>();
    fixedObject->SetActive(false);  // inactive texts take part too
    // Both texts start with the same font object, so this one pointer serves as the starting value
    // for the plain text and for the fixed one.
    const std::shared_ptr<engine::Font> own = fixed->font();
    ui_->DefaultFont = std::make_shared<engine::Font>("Default");
    ui_->ThaiFont = std::make_shared<engine::Font>("Thai");
    ui_->ApplyFonts();  // no player data yet: nothing changes
    EXPECT_EQ(plain->font(), own);
    auto* data = engine::Scene::CreateGameObject("Data")->AddComponent<GameDataManager>();
    struct Case {
        LanguageType language;
        const char* font;
    };
    // Thai comes first, so the two languages after it also show that the text returns from the
    // Thai font to the default one.
    for (const Case c : {Case{LanguageType::TH, "Thai"}, Case{LanguageType::HI, "Default"}, Case{LanguageType::EN, "Default"}}) {
        SCOPED_TRACE(static_cast<int>(c.language));
        data->Language = static_cast<int>(c.language);
        ui_->ApplyFonts();
        EXPECT_EQ(plain->font()->name(), c.font);
        // Compares the pointer, not the name: the text with OstraFixFont must keep the very font
        // it had, in Thai and in the other languages.
        EXPECT_EQ(fixed->font(), own);
    }
}

}  // namespace
