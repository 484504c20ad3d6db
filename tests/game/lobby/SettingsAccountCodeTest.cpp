// From the settings the account-code popup opens over them; the back key closes that popup first
// and only the next press leaves the settings.
#include "LobbyTestScene.h"

#include "ui/lobby/UIPopup_Password.h"
#include "ui/lobby/UIPopup_Pause.h"

namespace lobby_test {
namespace {

class SettingsAccountCodeTest : public LobbyTestScene {};

TEST_F(SettingsAccountCodeTest, TheCodePopupOpensOverTheSettingsAndClosesFirstAtTheBackKey) {
    EnterLobby();
    ui_->OnClickPause();
    Frames(1);
    UIPopup_Pause* pause = ui_->PopupPause;
    UIPopup_Password* code = lobby_->PopupPassword;
    ASSERT_TRUE(pause->IsOpen());
    ASSERT_FALSE(code->IsOpen());

    pause->OnClickMigrate();
    Frames(1);
    EXPECT_TRUE(code->IsOpen());
    EXPECT_FALSE(code->IsInputActive());

    ui_->OnBackKey();
    Frames(1);
    EXPECT_FALSE(code->IsOpen());
    EXPECT_TRUE(pause->IsOpen());
    ui_->OnBackKey();
    Frames(1);
    EXPECT_FALSE(pause->IsOpen());

    pause->OnClickAccount();  // account rows have no action
    pause->OnClickDeleteAccount();
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_FALSE(code->IsOpen());
}

}  // namespace
}  // namespace lobby_test
