// The back key in the lobby closes the popup in front, one per press, in the order the lobby searches
// them; the close buttons of the weapon and product popups close them by their handler names; with
// nothing open on the battle tab the key asks whether to quit.
#include "LobbyTestScene.h"

#include <functional>
#include <vector>

#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_BuyLeakChip.h"
#include "ui/lobby/UIPopup_SkillBook.h"
#include "ui/lobby/UIPopup_WGradeUp.h"
#include "ui/lobby/UIPopup_WInfo.h"
#include "ui/shop/UIPopup_AdFreeProduct.h"
#include "ui/shop/UIPopup_Attendance.h"
#include "ui/shop/UIPopup_Mail.h"
#include "ui/shop/UIPopup_Mission.h"
#include "ui/shop/UIPopup_PackageProduct.h"
#include "ui/shop/UIPopup_ShopGachaInfo.h"

namespace lobby_test {
namespace {

// Opens popups by activating their objects directly, then closes them through the back key or a
// named button press and looks at what is still shown. The popup pointers come from lobby_, so the
// tests call EnterLobby before they read them.
class LobbyBackKeyTest : public LobbyTestScene {
protected:
    struct Named {
        const char* name;
        engine::Component* popup;
    };
    std::vector<Named> Popups() const {
        return {{"package", lobby_->PopupPackageProduct}, {"ad-free", lobby_->PopupAdFreeProduct},
                {"chest chances", lobby_->PopupGachaInfo},  {"weapon info", lobby_->PopupWeaponInfo},
                {"chip purchase", lobby_->PopupBuyLeakChip}, {"weapon grade-up", lobby_->PopupWGradeUp},
                {"attendance", lobby_->PopupAttendance},     {"missions", lobby_->PopupMission},
                {"skill book", lobby_->PopupSkillBook},      {"mail", lobby_->PopupMail}};
    }
};

// Ten popups are opened and closed one at a time, so the order of the list plays no part here; the
// eleventh press finds nothing open and brings up the question.
TEST_F(LobbyBackKeyTest, EachPopupClosesAtTheBackKeyAndTheNextPressAsksToQuit) {
    EnterLobby();
    for (const Named& p : Popups()) {
        SCOPED_TRACE(p.name);
        ASSERT_NE(p.popup, nullptr);
        p.popup->gameObject()->SetActive(true);
        Frames(2);
        // Without this check a popup that never appeared would pass as closed below.
        ASSERT_TRUE(Shown(p.popup));
        ui_->OnBackKey();
        Frames(1);
        EXPECT_FALSE(Shown(p.popup));
        // The press that closes a popup must not also fall through to the quit question.
        EXPECT_FALSE(ui_->PopupAlert->IsOpen()) << "one press closes one thing";
    }
    ui_->OnBackKey();
    Frames(1);
    ASSERT_TRUE(ui_->PopupAlert->IsOpen());
    EXPECT_EQ(TextOf(ui_->PopupAlert->TxtDesc), data_->GetText(GameUIManager::QuitQuestionTextIndex));
    // Asking is not quitting: the request may appear only after the answer Yes.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    ui_->PopupAlert->OnClickYes();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(LobbyBackKeyTest, TwoOpenPopupsCloseFrontFirst) {
    EnterLobby();
    // The package popup is both opened later and listed earlier in Popups(), so it counts as the
    // one in front; weapon info has to survive the first press.
    lobby_->PopupWeaponInfo->gameObject()->SetActive(true);
    lobby_->PopupPackageProduct->gameObject()->SetActive(true);
    Frames(2);
    ui_->OnBackKey();
    Frames(1);
    EXPECT_FALSE(Shown(lobby_->PopupPackageProduct));
    EXPECT_TRUE(Shown(lobby_->PopupWeaponInfo));
    ui_->OnBackKey();
    Frames(1);
    EXPECT_FALSE(Shown(lobby_->PopupWeaponInfo));
}

TEST_F(LobbyBackKeyTest, CloseButtonsAnswerToTheirHandlerNames) {
    EnterLobby();
    struct Case {
        engine::Component* popup;
        const char* handler;
    };
    // The class name in front of the dot tells the buttons apart, since the four handlers share
    // the name OnClickClose.
    const Case cases[] = {{lobby_->PopupWeaponInfo, "UIPopup_WInfo.OnClickClose"},
                          {lobby_->PopupWGradeUp, "UIPopup_WGradeUp.OnClickClose"},
                          {lobby_->PopupBuyLeakChip, "UIPopup_BuyLeakChip.OnClickClose"},
                          {lobby_->PopupAdFreeProduct, "UIPopup_AdFreeProduct.OnClickClose"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        c.popup->gameObject()->SetActive(true);
        Frames(2);
        // The counter is read just before the press and compared afterwards, so earlier misses do
        // not matter.
        const int missed = MissedPresses();
        Press(c.handler);
        EXPECT_EQ(MissedPresses(), missed) << "the press found its button";
        EXPECT_FALSE(Shown(c.popup));
    }
}

}  // namespace
}  // namespace lobby_test
