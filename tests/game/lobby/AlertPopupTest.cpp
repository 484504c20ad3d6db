// The one message box: a notice (one button) or a confirmation (two), each callback run once, the
// background and the back key by kind, a second Init replacing the first.
#include "LobbyTestScene.h"
#include "ui/lobby/UIPopup_Alert.h"

namespace lobby_test {
namespace {

class AlertPopupTest : public LobbyTestScene {
protected:
    void SetUp() override {
        LobbyTestScene::SetUp();
        alert_ = ui_->PopupAlert;
    }
    void Open(int noTextIndex) {
        alert_->Init("message", 1010, noTextIndex, [this] { ++yes_; }, [this] { ++no_; });
    }
    size_t Sounds() const { return GameSoundManager::Instance()->PlayedCount(); }

    UIPopup_Alert* alert_ = nullptr;
    int yes_ = 0;
    int no_ = 0;
};

TEST_F(AlertPopupTest, ANoticeHasOneButtonAndTheBackgroundAndTheBackKeyAnswerYes) {
    Open(-1);
    EXPECT_TRUE(Shown(alert_));
    EXPECT_EQ(TextOf(alert_->TxtDesc), "message");
    EXPECT_EQ(TextOf(alert_->TxtBtnYes), data_->GetText(1010));
    EXPECT_FALSE(Shown(alert_->GoBtnNo));
    // The dimmed background's centre lies under the box: tap a corner of the screen.
    TapAt({20.0f, 20.0f});
    EXPECT_EQ(yes_, 1);
    EXPECT_FALSE(Shown(alert_));
    Open(-1);
    alert_->OnClickEscape();
    EXPECT_EQ(yes_, 2);
    EXPECT_EQ(no_, 0);
}

TEST_F(AlertPopupTest, ANoIdOfZeroShowsTheNoButtonWithoutALabelAndTheBackgroundCannotDismissIt) {
    Open(0);
    EXPECT_TRUE(Shown(alert_->GoBtnNo));
    EXPECT_FALSE(Shown(alert_->TxtBtnNo));
    alert_->OnClickProtector();
    EXPECT_TRUE(Shown(alert_));
    alert_->OnClickEscape();
    EXPECT_EQ(no_, 1);
    EXPECT_FALSE(Shown(alert_));
    Open(1011);
    EXPECT_TRUE(Shown(alert_->TxtBtnNo));
    EXPECT_EQ(TextOf(alert_->TxtBtnNo), data_->GetText(1011));
    Press("UIPopup_Alert.OnClickNo");
    EXPECT_EQ(no_, 2);
    EXPECT_EQ(yes_, 0);
}

TEST_F(AlertPopupTest, EachCallbackRunsOnceAndASecondInitReplacesTheFirst) {
    Open(1011);
    const size_t sounds = Sounds();
    alert_->OnClickYes();
    alert_->OnClickYes();
    EXPECT_EQ(yes_, 1);
    EXPECT_EQ(Sounds(), sounds + 2);
    // Empty callbacks still close with the sound.
    alert_->Init("empty", 1008, 1009, nullptr, nullptr);
    alert_->OnClickNo();
    EXPECT_FALSE(Shown(alert_));
    int replaced = 0;
    Open(1011);
    alert_->Init("second", 1008, 1009, [&] { ++replaced; }, nullptr);
    EXPECT_EQ(TextOf(alert_->TxtDesc), "second");
    alert_->OnClickYes();
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(yes_, 1);
    // A callback may open the same alert again.
    alert_->Init("first", 1010, -1, [this] { alert_->Init("again", 1010, -1, nullptr, nullptr); }, nullptr);
    alert_->OnClickYes();
    EXPECT_TRUE(Shown(alert_));
    EXPECT_EQ(TextOf(alert_->TxtDesc), "again");
}

}  // namespace
}  // namespace lobby_test
