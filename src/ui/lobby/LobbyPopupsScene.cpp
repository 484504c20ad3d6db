/*
 * Builds the account-code, transfer and notice popups and the gem tooltip as object trees under
 * one root, and stores their pointers in the lobby panel. Each popup builder gets an outer rect
 * and an inner box from LobbyLook::Popup, puts the behaviour component on the rect, hangs the
 * controls on the box and writes the parts the component works with into its fields. Clicks and
 * text edits reach the component through lambdas that hold its raw pointer. Nothing is kept here
 * between calls.
 */
#include "ui/lobby/LobbyPopupsScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/lobby/MissionPopupsScene.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_Migrate.h"
#include "ui/lobby/UIPopup_Notice.h"
#include "ui/lobby/UIPopup_Password.h"
#include "ui/lobby/UIToolTip_CashGem.h"

namespace {

using engine::TextAnchor;

// Text ids for StaticLabel and TextButton. Two of them serve both account popups: kTxtAccountCode
// is the title of one and a field label in the other, kTxtTransfer a button in one and the title
// of the other.
constexpr int kTxtClose = 40044;
constexpr int kTxtNotice = 40046;
constexpr int kTxtUserId = 40047;
constexpr int kTxtAccountCode = 40048;
constexpr int kTxtTransfer = 40049;
constexpr int kTxtConfirm = 40051;

// The component is added before the controls because the lambdas and field assignments below need
// its pointer. The string next to a lambda names the method that the lambda calls, so renaming a
// method touches both.
UIPopup_Password* PasswordPopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupPassword", root, {900, 760}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_Password>();
    HudLook::StaticLabel("TxtTitle", box, {{0, 300}, {760, 90}}, 52, HudLook::Gold, kTxtAccountCode);
    LobbyLook::MarkButton("BtnClose", box, {{390, 320}, {90, 90}}, LobbyLook::Grey, "X", "UIPopup_Password.CloseWithSound",
                          [popup] { popup->CloseWithSound(); });
    HudLook::StaticLabel("UidLabel", box, {{0, 190}, {760, 60}}, 34, HudLook::SoftInk, kTxtUserId);
    popup->TxtUID = HudLook::Label("TxtUID", box, {{-60, 120}, {600, 70}}, 42, HudLook::Ink);
    // Passed text id -1 and size 0; its face is made of the two sheets below.
    engine::Image* copy = LobbyLook::TextButton("BtnCopyUID", box, {{330, 120}, {110, 80}}, LobbyLook::Blue, -1, 0, "UIPopup_Password.OnClickCopyUID",
                                                [popup] { popup->OnClickCopyUID(); });
    HudLook::Panel("Sheet1", copy->transform(), {{-8, 6}, {36, 44}}, engine::Colors::Clear, HudLook::Ink);
    // Filled with the button's own blue while the first sheet is clear, so it hides the part of
    // the other outline that it overlaps and the two read as stacked pages.
    HudLook::Panel("Sheet2", copy->transform(), {{8, -6}, {36, 44}}, LobbyLook::Blue, HudLook::Ink);
    popup->InputCode = LobbyLook::Field("InputCode", box, {{0, -10}, {760, 100}}, 42, &popup->TxtPlaceHolder);
    popup->InputCode->SetContentType(engine::InputField::ContentType::Alphanumeric);
    // Fires on each change of the text, so the popup refreshes while the player types. The new
    // text is not handed on.
    popup->InputCode->onValueChanged().AddListener([popup](const std::string&) { popup->Refresh(); });
    engine::Image* confirm = LobbyLook::TextButton("BtnConfirm", box, {{-190, -220}, {340, 110}}, LobbyLook::Green, kTxtConfirm, 40,
                                                   "UIPopup_Password.OnClickConfirm", [popup] { popup->OnClickConfirm(); });
    // The cover repeats the button's size by hand; resizing the button means changing both.
    popup->GoBtnDim = LobbyLook::DimCover(confirm->transform(), {340, 110});
    engine::Image* migrate = LobbyLook::TextButton("GoMigrateBtn", box, {{190, -220}, {340, 110}}, LobbyLook::Blue, kTxtTransfer, 34,
                                                   "UIPopup_Password.OnClickMigrate", [popup] { popup->OnClickMigrate(); });
    popup->GoMigrateBtn = migrate->gameObject();
    return popup;
}

// Unlike the account-code popup, this one hears about its two fields when an edit ends, and gets
// the text passed along. Each label sits flush on its field: the upper label spans y 95 to 145 and
// its field 5 to 95, and the second pair lies 150 lower.
UIPopup_Migrate* MigratePopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupMigrate", root, {900, 760}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_Migrate>();
    HudLook::StaticLabel("TxtTitle", box, {{0, 300}, {760, 90}}, 52, HudLook::Gold, kTxtTransfer);
    LobbyLook::MarkButton("BtnClose", box, {{390, 320}, {90, 90}}, LobbyLook::Grey, "X", "UIPopup_Migrate.OnClick_Close",
                          [popup] { popup->OnClick_Close(); });
    popup->TxtDesc = HudLook::Label("TxtDesc", box, {{0, 190}, {800, 80}}, 32, HudLook::SoftInk);
    HudLook::StaticLabel("UidLabel", box, {{0, 120}, {760, 50}}, 32, HudLook::SoftInk, kTxtUserId);
    popup->InputUID = LobbyLook::Field("InputUID", box, {{0, 50}, {760, 90}}, 40);
    popup->InputUID->SetContentType(engine::InputField::ContentType::IntegerNumber);
    popup->InputUID->onEndEdit().AddListener([popup](const std::string& text) { popup->OnEndEdit_UID(text); });
    HudLook::StaticLabel("CodeLabel", box, {{0, -30}, {760, 50}}, 32, HudLook::SoftInk, kTxtAccountCode);
    popup->InputCode = LobbyLook::Field("InputCode", box, {{0, -100}, {760, 90}}, 40);
    popup->InputCode->SetContentType(engine::InputField::ContentType::Alphanumeric);
    popup->InputCode->onEndEdit().AddListener([popup](const std::string& text) { popup->OnEndEdit_Code(text); });
    engine::Image* confirm = LobbyLook::TextButton("BtnConfirm", box, {{0, -250}, {380, 110}}, LobbyLook::Green, kTxtConfirm, 40,
                                                   "UIPopup_Migrate.OnClickMigrate", [popup] { popup->OnClickMigrate(); });
    popup->GoBtnDim = LobbyLook::DimCover(confirm->transform(), {380, 110});
    return popup;
}

UIPopup_Notice* NoticePopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupNotice", root, {920, 1100}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_Notice>();
    HudLook::StaticLabel("TxtTitle", box, {{0, 470}, {760, 90}}, 52, HudLook::Gold, kTxtNotice);
    // The text area spans y -360 to 400, between the title, which starts at 425, and the button,
    // whose top is at -405. Changing its height has to respect both. The text is left empty here.
    popup->TxtMsg = HudLook::Label("TxtMsg", box, {{0, 20}, {820, 760}}, 36, HudLook::Ink, TextAnchor::UpperLeft);
    LobbyLook::TextButton("BtnClose", box, {{0, -460}, {380, 110}}, LobbyLook::Blue, kTxtClose, 40, "UIPopup_Notice.OnClickClose",
                          [popup] { popup->OnClickClose(); });
    return popup;
}

// A bare panel on the root with no popup frame or inner box, so it is switched off explicitly at
// the end.
UIToolTip_CashGem* GemTooltip(engine::Transform* root) {
    engine::Image* back = HudLook::Panel("ToolTipCashGem", root, {{245, 760}, {420, 120}}, HudLook::Window, HudLook::Edge);
    auto* tooltip = back->gameObject()->AddComponent<UIToolTip_CashGem>();
    tooltip->TxtDesc = HudLook::Label("TxtDesc", back->transform(), {{0, 0}, {400, 110}}, 28, HudLook::Ink);
    back->gameObject()->SetActive(false);
    return tooltip;
}

}  // namespace

// Everything shares one root, so the order of these calls is the order of the siblings: the
// tooltip comes first and lies below the popups, and the mission popups come after the ones built
// here.
void LobbyPopupsScene::Build(UIPanel_Lobby& lobby, engine::Transform* root) {
    lobby.ToolTipCashGem = GemTooltip(root);
    lobby.PopupNotice = NoticePopup(root);
    lobby.PopupPassword = PasswordPopup(root);
    lobby.PopupMigrate = MigratePopup(root);
    MissionPopupsScene::Build(lobby, root);
}
