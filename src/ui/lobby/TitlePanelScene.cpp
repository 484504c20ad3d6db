/*
 * Builds the title panel in code: a backdrop, the logo, the buttons and the birth-date popup, with
 * each click bound to a method of the component it belongs to. Build adds the panel component
 * first, because the title buttons' closures capture that pointer, and then stores the widgets in
 * the component's public fields as they are made. BirthCheck assembles its popup the same way,
 * from three DatePart columns. The root is switched off last, so the caller receives a finished
 * panel that it still has to activate.
 */
#include "ui/lobby/TitlePanelScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/lobby/UIPanel_Title.h"
#include "ui/lobby/UIPopup_BirthCheck.h"

namespace {

using engine::TextAnchor;

// Text indices, so that these labels carry no wording of their own here; the logo and the plus and
// minus marks are the literal strings.
constexpr int kTxtStart = 40007;
constexpr int kTxtTransfer = 40049;
constexpr int kTxtBirthDate = 40050;
constexpr int kTxtConfirm = 40051;
constexpr int kTxtYear = 40074;
constexpr int kTxtMonth = 40075;
constexpr int kTxtDay = 40076;

// One date part: its label, the field, and the arrows below and above it. The fields take any
// length, so a month of "001" shows as typed and keeps the confirm button covered.
engine::InputField* DatePart(UIPopup_BirthCheck* popup, engine::Transform* box, const char* name, float x, float width, int labelIndex,
                             void (UIPopup_BirthCheck::*step)(bool), const char* stepHandler) {
    HudLook::StaticLabel(std::string(name) + "Label", box, {{x, 150}, {width + 40, 60}}, 32, HudLook::SoftInk, labelIndex);
    engine::InputField* field = LobbyLook::Field(name, box, {{x, 40}, {width, 110}}, 48);
    // Number keys, and the date shows as typed (a pin field would hide it behind stars).
    field->SetContentType(engine::InputField::ContentType::IntegerNumber);
    // Each edit re-evaluates the confirm button. The popup is captured as a bare pointer, so this
    // listener must not fire after the component is gone.
    field->onValueChanged().AddListener([popup](const std::string&) { popup->RefreshConfirmButton(); });
    // The two arrows share the field's width. For the month (x -300, width 220) plus sits at -245
    // and minus at -355, each 102 wide, which leaves a gap of 8 between them.
    LobbyLook::MarkButton(std::string(name) + "Up", box, {{x + width / 4, -80}, {width / 2 - 8, 80}}, LobbyLook::Blue, "+", stepHandler,
                          [popup, step] { (popup->*step)(true); });
    LobbyLook::MarkButton(std::string(name) + "Down", box, {{x - width / 4, -80}, {width / 2 - 8, 80}}, LobbyLook::Blue, "-", stepHandler,
                          [popup, step] { (popup->*step)(false); });
    return field;
}

UIPopup_BirthCheck* BirthCheck(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    // Popup returns the outer transform, which carries the component, and fills box, the parent of
    // the visible parts; it has to run before the first label is placed.
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupBirthCheck", root, {940, 700}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_BirthCheck>();
    HudLook::StaticLabel("TxtTitle", box, {{0, 270}, {800, 90}}, 52, HudLook::Gold, kTxtBirthDate);
    // The columns are laid out by hand: month spans -410 to -190, day -150 to 70 and year 120 to
    // 420, so a wider field needs its neighbours moved.
    popup->InputMM = DatePart(popup, box, "InputMM", -300, 220, kTxtMonth, &UIPopup_BirthCheck::StepMonth, "UIPopup_BirthCheck.StepMonth");
    popup->InputDD = DatePart(popup, box, "InputDD", -40, 220, kTxtDay, &UIPopup_BirthCheck::StepDay, "UIPopup_BirthCheck.StepDay");
    popup->InputYYYY = DatePart(popup, box, "InputYYYY", 270, 300, kTxtYear, &UIPopup_BirthCheck::StepYear, "UIPopup_BirthCheck.StepYear");
    engine::Image* confirm = LobbyLook::TextButton("BtnConfirm", box, {{0, -240}, {420, 120}}, LobbyLook::Green, kTxtConfirm, 44,
                                                   "UIPopup_BirthCheck.OnClickConfirm", [popup] { popup->OnClickConfirm(); });
    // The cover repeats the button's 420 by 120, so the two sizes have to change together.
    popup->GoBtnDim = LobbyLook::DimCover(confirm->transform(), {420, 120});
    return popup;
}

// Forwards a click to onClick on the title; whether anything happens is up to that method. It
// returns the game object because that is what the panel's fields hold.
engine::GameObject* NoOpButton(UIPanel_Title* title, engine::Transform* root, const char* name, float y, int textIndex, const char* handler,
                               void (UIPanel_Title::*onClick)()) {
    return LobbyLook::TextButton(name, root, {{0, y}, {560, 130}}, LobbyLook::Blue, textIndex, 44, handler,
                                 [title, onClick] { (title->*onClick)(); })
        ->gameObject();
}

}  // namespace

UIPanel_Title* TitlePanelScene::Build(engine::Transform* canvas) {
    engine::RectTransform* root = HudLook::Fill("PnTitle", canvas);
    auto* title = root->gameObject()->AddComponent<UIPanel_Title>();
    HudLook::Panel("Background", root, {{0, 0}, {1080, 1920}}, {0.06f, 0.08f, 0.12f, 1.0f})->SetRaycastTarget(true);
    HudLook::Label("Logo", root, {{0, 600}, {900, 200}}, 140, HudLook::Gold, TextAnchor::MiddleCenter, "OSTRA 79");
    title->GoMobileLogin = NoOpButton(title, root, "BtnGuestLogin", -300, kTxtStart, "UIPanel_Title.OnClickGameStart", &UIPanel_Title::OnClickGameStart);
    title->GoMigrated = NoOpButton(title, root, "BtnMigrate", -460, kTxtTransfer, "UIPanel_Title.OnClickMigrate", &UIPanel_Title::OnClickMigrate);
    title->TxtMigratedUID = HudLook::Label("TxtMigratedUID", root, {{0, -580}, {800, 60}}, 30, HudLook::SoftInk);
    // These three share one spot, one handler and no text index, and start inactive; showing more
    // than one at a time would stack them on top of each other.
    for (const char* hidden : {"GoPlayGamesBtn", "GoGameCenterBtn", "GoCloudLogin"}) {
        engine::GameObject* button = NoOpButton(title, root, hidden, -150, -1, "UIPanel_Title.OnClickSocialLogin", &UIPanel_Title::OnClickSocialLogin);
        button->SetActive(false);
        // The name is matched to its field by hand: a name added to the list without a line here
        // would be built and hidden, but the panel would have no pointer to it.
        if (std::string(hidden) == "GoPlayGamesBtn") title->GoPlayGamesBtn = button;
        if (std::string(hidden) == "GoGameCenterBtn") title->GoGameCenterBtn = button;
        if (std::string(hidden) == "GoCloudLogin") title->GoCloudLogin = button;
    }
    title->GoProtector = HudLook::Panel("GoProtector", root, {{0, 0}, {1080, 1920}}, engine::Colors::Clear)->gameObject();
    title->GoProtector->SetActive(false);
    title->PopupBirthCheck = BirthCheck(root);
    root->gameObject()->SetActive(false);
    return title;
}
