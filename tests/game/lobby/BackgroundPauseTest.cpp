// Going to the background during a stage opens the pause popup through the application's pause
// event; in the lobby, or on the way back, nothing opens.
#include "LobbyTestScene.h"

#include "ui/lobby/UIPopup_Pause.h"

namespace lobby_test {
namespace {

class BackgroundPauseTest : public LobbyTestScene {};

TEST_F(BackgroundPauseTest, ThePauseEventOpensThePausePopupOnlyInAStage) {
    EnterLobby();
    engine::Application::SendPause(true);
    Frames(1);
    EXPECT_FALSE(ui_->PopupPause->IsOpen());
    engine::Application::SendPause(false);

    ui_->ChangeUIState(UIStateType::InGame, false, nullptr);
    Frames(1);
    ASSERT_FALSE(ui_->PopupPause->IsOpen());
    engine::Application::SendPause(false);
    Frames(1);
    EXPECT_FALSE(ui_->PopupPause->IsOpen());
    engine::Application::SendPause(true);
    Frames(1);
    EXPECT_TRUE(ui_->PopupPause->IsOpen());
}

}  // namespace
}  // namespace lobby_test
