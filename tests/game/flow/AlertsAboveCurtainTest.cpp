// Alerts raised before the lobby's fade-in stand above the curtain: the account move's notice (any
// save with a user id) is read and pressed in the scene as the game builds it, by a tap that goes
// through the event system like a player's.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "HeadlessGameScene.h"
#include "game/common/StoredTexts.h"
#include "ui/lobby/UIPopup_Alert.h"

namespace {

class AlertsAboveCurtainTest : public HeadlessGameScene {
protected:
    AlertsAboveCurtainTest() : HeadlessGameScene("ostra79_curtain_", false) {}

    // An account of the old service: the start asks to move it before anything else.
    void BeforeBuild() override {
        engine::SaveFile save((dir_ / "save.db").string());
        save.Save("UID", 4242);
    }
    static void Press(const std::string& target) {
        engine::Input::Queue({engine::InputEventType::Press, 0, {}, engine::Key::Other, target});
    }
};

TEST_F(AlertsAboveCurtainTest, TheAccountMoveNoticeIsPressedBeforeTheLobbyFadesIn) {
    GameUIManager* ui = GameUIManager::Instance();
    ASSERT_TRUE(RunUntil([ui] { return ui->GlobalAlert->IsOpen(); }, 5.0f));
    ASSERT_TRUE(ui->ImgFade->gameObject()->activeInHierarchy()) << "the curtain is up while the notice shows";
    EXPECT_EQ(ui->GlobalAlert->TxtDesc->text(), GameDataManager::Instance()->GetText(5067));
    Shoot("curtain_move_notice.png");

    engine::EventSystem::Main().ResetMissedPresses();
    Press("UIPopup_Alert.OnClickYes");
    Seconds(0.1f);
    EXPECT_FALSE(ui->GlobalAlert->IsOpen()) << "the tap fell on the curtain";
    EXPECT_EQ(engine::EventSystem::Main().MissedPresses(), 0);
    // The press started the move: the curtain closes over the screen for it.
    EXPECT_TRUE(ui->IsFadedBlack());
}

// A save found damaged is told by the save's own alert at the load step, before the lobby fades in,
// and pressed away like the others.
class DamagedSaveAlertTest : public AlertsAboveCurtainTest {
protected:
    void BeforeBuild() override {
        { engine::SaveFile make((dir_ / "save.db").string()); }
        game_test::PutStoredTexts((dir_ / "save.db").string(), {{"GOLD", "12x"}, {"FIRST_LOGIN_DAY", "60"}});
    }
};

TEST_F(DamagedSaveAlertTest, TheSavesAlertStandsAboveEverythingAndIsPressed) {
    GameUIManager* ui = GameUIManager::Instance();
    ASSERT_TRUE(RunUntil([ui] { return ui->SaveAlert->IsOpen(); }, 5.0f));
    EXPECT_EQ(ui->SaveAlert->TxtDesc->text(), GameDataManager::Instance()->GetText(5105, {"save.db.damaged"}));
    Shoot("save_damaged_alert.png");
    engine::EventSystem::Main().ResetMissedPresses();
    Press("UIPopup_Alert.OnClickYes");
    Seconds(0.1f);
    EXPECT_FALSE(ui->SaveAlert->IsOpen());
    EXPECT_EQ(engine::EventSystem::Main().MissedPresses(), 0);
}

}  // namespace
