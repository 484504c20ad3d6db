// The back key outside the lobby's popups: it closes a skill's detail before the skill book behind
// it, leaves the title alone while the birth-date check is up and asks to quit otherwise, and on the
// result screen goes back to the lobby only once the lobby is offered.
#include "LobbyTestScene.h"

#include <functional>

#include "tables/TableActiveSkill.h"
#include "ui/hud/UIPanel_Result.h"
#include "ui/lobby/UIPanel_Title.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_SkillBook.h"
#include "ui/lobby/UIPopup_SkillInfo.h"

namespace lobby_test {
namespace {

class BackKeyStatesTest : public LobbyTestScene {
protected:
    // Frames until the condition holds; false when `seconds` went by first.
    static bool RunFor(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Dt); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

TEST_F(BackKeyStatesTest, ASkillsDetailClosesBeforeTheSkillBook) {
    EnterLobby();
    lobby_->PopupSkillBook->gameObject()->SetActive(true);
    ui_->PopupSkillInfo->InitActiveSkill(data_->GetActiveSkillRow(101001));
    Frames(1);
    ASSERT_TRUE(ui_->PopupSkillInfo->IsOpen());
    ui_->OnBackKey();
    Frames(1);
    EXPECT_FALSE(ui_->PopupSkillInfo->IsOpen());
    EXPECT_TRUE(Shown(lobby_->PopupSkillBook));
    ui_->OnBackKey();
    Frames(1);
    EXPECT_FALSE(Shown(lobby_->PopupSkillBook));
}

TEST_F(BackKeyStatesTest, OnTheTitleTheBirthCheckHoldsTheKeyElseItAsksToQuit) {
    ui_->ChangeUIState(UIStateType::Title, false, nullptr);
    Frames(1);
    engine::GameObject* birth = ui_->PnTitle->GetBirthCheckPopupObject();
    ASSERT_NE(birth, nullptr);
    birth->SetActive(true);
    ui_->OnBackKey();
    Frames(1);
    EXPECT_TRUE(birth->activeInHierarchy());
    EXPECT_FALSE(ui_->PopupAlert->IsOpen());
    birth->SetActive(false);
    ui_->OnBackKey();
    Frames(1);
    EXPECT_TRUE(ui_->PopupAlert->IsOpen());
    EXPECT_EQ(TextOf(ui_->PopupAlert->TxtDesc), data_->GetText(GameUIManager::QuitQuestionTextIndex));
}

TEST_F(BackKeyStatesTest, OnTheResultScreenTheKeyWaitsForTheLobbyToBeOffered) {
    ui_->ChangeUIState(UIStateType::Result, false, nullptr);
    Frames(1);
    ui_->PnResult->Init(false, false, 1, 30.0f, 3, {}, nullptr);
    ui_->OnBackKey();
    Frames(1);
    EXPECT_EQ(ui_->UIState, UIStateType::Result) << "not during the reveal";
    ASSERT_TRUE(RunFor([&] { return ui_->PnResult->CanGoLobby(); }, 12.0f));
    ui_->OnBackKey();
    Frames(1);
    EXPECT_EQ(ui_->UIState, UIStateType::Lobby);
}

}  // namespace
}  // namespace lobby_test
