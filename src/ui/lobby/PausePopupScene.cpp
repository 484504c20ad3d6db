/*
 * Creates the object tree of the settings popup in code and ties it to one UIPopup_Pause
 * component, which receives pointers to the parts it has to change later. The component is made
 * first, because the rows, the language list and the button callbacks all write to it or capture
 * it. Rows then go in from top to bottom, each one registered with its kind, and the language list
 * comes last so that it lies over them. The callbacks hold plain pointers and only forward to
 * handlers, so they are valid only as long as the popup or toggle they point to.
 */
#include "ui/lobby/PausePopupScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/lobby/UIPopup_Pause.h"
#include "widgets/controls/OstraToggle.h"
#include "widgets/tween/OstraTweenColor.h"
#include "widgets/tween/OstraTweenPosition.h"

namespace {

using engine::TextAnchor;
using Place = HudLook::Place;

// The rows are 60 narrower than the box, which leaves a margin of 30 on either side.
constexpr float kBoxWidth = 920.0f;
constexpr float kRowWidth = 860.0f;
// Text indices handed to the label and button helpers. kTxtLanguage serves twice, as the label of
// the language row and as the title of the language list.
constexpr int kTxtResume = 40028;
constexpr int kTxtLanguage = 40030;
constexpr int kTxtMusic = 40031;
constexpr int kTxtSound = 40032;
constexpr int kTxtVibration = 40033;
constexpr int kTxtFps60 = 40034;
constexpr int kTxtPrivacy = 40035;
constexpr int kTxtTerms = 40036;
constexpr int kTxtGiveUp = 40037;
constexpr int kTxtUserId = 40047;
constexpr int kTxtAccountCode = 40048;

// Makes an empty row with a faint dividing line and enters it in MenuList under its kind. The
// caller puts the content in through the returned object. Entries and child objects both follow
// the order of the calls, so moving a call in Build moves the row on screen and in the list alike.
engine::GameObject* Row(UIPopup_Pause* popup, engine::Transform* rows, PauseMenuType type, const char* name) {
    engine::RectTransform* row = HudLook::Rect(name, rows, {{0, 0}, {kRowWidth, UIPopup_Pause::BgRowHeight}});
    HudLook::Panel("Line", row, {{0, -56}, {kRowWidth - 40, 2}}, {1, 1, 1, 0.08f});
    popup->MenuList.push_back({type, row->gameObject()});
    return row->gameObject();
}

// The text is centred at -200 and 440 wide, so it runs from -420 to 20 and leaves the right half
// of the row to the control.
void RowLabel(engine::GameObject* row, int textIndex) {
    HudLook::StaticLabel("Label", row->transform(), {{-200, 0}, {440, 100}}, 38, HudLook::Ink, textIndex, TextAnchor::MiddleLeft);
}

// Builds a sliding switch from a track and a knob, each with its own tween: the colour tween sits
// on the track and the position tween on the knob. Both must exist before they are handed to the
// toggle. The click calls the toggle itself and not the popup, which reaches the switch through
// the returned pointer.
OstraToggle* Switch(engine::GameObject* row, const char* name, const char* handler) {
    engine::Image* back = HudLook::Panel(name, row->transform(), {{300, 0}, {150, 70}}, engine::Colors::White);
    back->SetSprite(HudLook::FrameSprite(engine::Colors::White, {0.85f, 0.85f, 0.85f, 1}));
    back->SetType(engine::Image::Type::Sliced);
    auto* colour = back->gameObject()->AddComponent<OstraTweenColor>();
    engine::Image* knob = HudLook::Picture("Knob", back->transform(), {{0, 0}, {60, 60}}, HudLook::DiscSprite(engine::Colors::White));
    auto* slide = knob->gameObject()->AddComponent<OstraTweenPosition>();
    auto* toggle = back->gameObject()->AddComponent<OstraToggle>();
    toggle->OtwToggleBg = colour;
    toggle->OtwToggleBtn = slide;
    // The knob is 60 wide on a track of 150. At 40 from the middle its outer edge is at 70, 5
    // short of the track's end at 75; a wider knob or track needs new stops.
    toggle->PosToggleOff = {-40, 0, 0};
    toggle->PosToggleOn = {40, 0, 0};
    toggle->SwitchDuration = 0.2f;
    HudLook::Button(*back->gameObject(), handler, [toggle] { toggle->OnClickToggle(); });
    return toggle;
}

// Builds the language chooser as a full-size layer with its own dimmer, which takes the touches
// that would otherwise reach the rows beneath. It hides itself at the end, apart from the popup's
// root, so opening the popup does not open the list.
void LanguageList(UIPopup_Pause* popup, engine::Transform* root) {
    engine::RectTransform* list = HudLook::Fill("RectLangPopup", root);
    HudLook::Panel("Protector", list, {{0, 0}, {1080, 1920}}, LobbyLook::Dim)->SetRaycastTarget(true);
    engine::Image* box = HudLook::Panel("Box", list, {{0, 0}, {860, 760}}, HudLook::Window, HudLook::Edge);
    box->SetRaycastTarget(true);
    HudLook::StaticLabel("TxtTitle", box->transform(), {{0, 310}, {700, 90}}, 48, HudLook::Gold, kTxtLanguage);
    LobbyLook::MarkButton("BtnClose", box->transform(), {{370, 320}, {80, 80}}, LobbyLook::Grey, "X",
                          "UIPopup_Pause.OnClickActivateLanguagePopup", [popup] { popup->OnClickActivateLanguagePopup(false); });
    // Both button looks are made once and kept on the popup, for plain and selected languages.
    // They have to be set before the loop, which gives every button the plain one.
    popup->NormalLangBtnImg = HudLook::FrameSprite({0.16f, 0.19f, 0.26f, 1}, HudLook::Edge);
    popup->SelectLangBtnImg = HudLook::FrameSprite({0.45f, 0.34f, 0.08f, 1}, HudLook::Gold);
    for (int language = 0; language < UIPopup_Pause::LanguageCount; ++language) {
        // Two columns, filled left to right and then downwards. Language 5 is odd, so x is 200,
        // and 5 / 2 gives row 2, so y is 170 - 260 = -90.
        const float x = language % 2 == 0 ? -200.0f : 200.0f;
        const float y = 170.0f - 130.0f * static_cast<float>(language / 2);
        engine::Image* button = HudLook::Panel("BtnLang" + std::to_string(language), box->transform(), {{x, y}, {370, 110}},
                                               engine::Colors::White);
        button->SetSprite(popup->NormalLangBtnImg);
        button->SetType(engine::Image::Type::Sliced);
        // The language number is captured by value, so every button keeps its own after the loop
        // has moved on.
        HudLook::Button(*button->gameObject(), "UIPopup_Pause.OnClickLanguage", [popup, language] { popup->OnClickLanguage(language); });
        HudLook::StaticLabel("Label", button->transform(), {{0, 0}, {350, 100}}, 38, HudLook::Ink, UIPopup_Pause::LanguageNameTextIndex(language));
        // Buttons are appended in language order, so the position in LangBtnList equals the
        // language number.
        popup->LangBtnList.push_back(dynamic_cast<engine::RectTransform*>(button->transform()));
    }
    popup->RectLangPopup = list;
    list->gameObject()->SetActive(false);
}

}  // namespace

UIPopup_Pause* PausePopupScene::Build(engine::Transform* canvas, const std::string& privacyUrl, const std::string& termsUrl) {
    engine::RectTransform* root = HudLook::Fill("PopupPause", canvas);
    auto* popup = root->gameObject()->AddComponent<UIPopup_Pause>();
    // The privacy and terms buttons pass no address to their handlers, so the popup carries both.
    popup->PrivacyUrl = privacyUrl;
    popup->TermsUrl = termsUrl;
    HudLook::Panel("Protector", root, {{0, 0}, {1080, 1920}}, LobbyLook::Dim)->SetRaycastTarget(true);
    engine::Image* bg = HudLook::Panel("RectBg", root, {{0, 0}, {kBoxWidth, UIPopup_Pause::BgBaseHeight}}, HudLook::Window, HudLook::Edge);
    bg->SetRaycastTarget(true);
    popup->RectBg = dynamic_cast<engine::RectTransform*>(bg->transform());
    // Header and rows are both anchored and pivoted at the top centre of the box. When the box
    // changes height they stay at its top edge, and the rows start 150 down, exactly the header's
    // height.
    engine::RectTransform* header = HudLook::Rect("Header", popup->RectBg, {{0, 0}, {kBoxWidth, 150}, {0.5f, 1.0f}, {0.5f, 1.0f}});
    popup->TxtTitle = HudLook::Label("TxtTitle", header, {{0, -20}, {640, 100}}, 54, HudLook::Gold);
    LobbyLook::TextButton("BtnResume", header, {{330, -20}, {200, 90}}, LobbyLook::Green, kTxtResume, 32, "UIPopup_Pause.OnClickResume",
                          [popup] { popup->OnClickResume(); });

    engine::RectTransform* rows = HudLook::Rect("Rows", popup->RectBg, {{0, -150}, {kRowWidth, 1400}, {0.5f, 1.0f}, {0.5f, 1.0f}});
    auto* layout = rows->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Rows are packed from the top, so spare room in the 1400 high area gathers below them.
    layout->childAlignment = TextAnchor::UpperCenter;

    engine::GameObject* stage = Row(popup, rows, PauseMenuType::TitleStage, "MenuTitleStage");
    popup->TxtStage = HudLook::Label("TxtStage", stage->transform(), {{0, 0}, {kRowWidth - 40, 100}}, 42, HudLook::Ink);
    engine::GameObject* normalTitle = Row(popup, rows, PauseMenuType::TitleNormal, "MenuTitleNormal");
    (void)normalTitle;

    engine::GameObject* language = Row(popup, rows, PauseMenuType::Language, "MenuLanguage");
    RowLabel(language, kTxtLanguage);
    engine::Text* current = nullptr;
    // The button is given no text of its own (-1, size 0). The language name is a separate label
    // laid over the same spot afterwards, so that the popup can change it through TxtCurLang.
    LobbyLook::TextButton("BtnLanguage", language->transform(), {{240, 0}, {340, 90}}, LobbyLook::Blue, -1, 0,
                          "UIPopup_Pause.OnClickActivateLanguagePopup", [popup] { popup->OnClickActivateLanguagePopup(true); });
    current = HudLook::Label("TxtCurLang", language->transform(), {{240, 0}, {320, 84}}, 36, HudLook::Ink);
    popup->TxtCurLang = current;

    // One entry per switch row, in the order shown on screen. Toggle is the address of the popup's
    // field, so the loop can store each new switch in the right place; a further switch needs a
    // field in the popup and an entry here.
    const struct {
        PauseMenuType Type;
        const char* Name;
        int TextIndex;
        OstraToggle** Toggle;
        const char* Handler;
    } switches[] = {{PauseMenuType::Bgm, "MenuBgm", kTxtMusic, &popup->ToggleBgm, "UIPopup_Pause.ToggleBgm"},
                    {PauseMenuType::Sfx, "MenuSfx", kTxtSound, &popup->ToggleSfx, "UIPopup_Pause.ToggleSfx"},
                    {PauseMenuType::Vibration, "MenuVibration", kTxtVibration, &popup->ToggleVibration, "UIPopup_Pause.ToggleVibration"},
                    {PauseMenuType::Fps60, "MenuFps60", kTxtFps60, &popup->Toggle60fps, "UIPopup_Pause.Toggle60fps"}};
    for (const auto& s : switches) {
        engine::GameObject* row = Row(popup, rows, s.Type, s.Name);
        RowLabel(row, s.TextIndex);
        *s.Toggle = Switch(row, "Toggle", s.Handler);
    }

    engine::GameObject* account = Row(popup, rows, PauseMenuType::TitleAccount, "MenuTitleAccount");
    (void)account;
    engine::GameObject* uid = Row(popup, rows, PauseMenuType::UserID, "MenuUserID");
    RowLabel(uid, kTxtUserId);
    popup->TxtUID = HudLook::Label("TxtUID", uid->transform(), {{150, 0}, {300, 90}}, 34, HudLook::Ink);
    LobbyLook::MarkButton("BtnCopy", uid->transform(), {{370, 0}, {90, 80}}, LobbyLook::Blue, "+", "UIPopup_Pause.OnClickCopyToClipBoard",
                          [popup] { popup->OnClickCopyToClipBoard(); });
    engine::GameObject* playGames = Row(popup, rows, PauseMenuType::GooglePlay, "MenuGooglePlay");
    popup->TxtConnPlayGames = HudLook::Label("TxtConnPlayGames", playGames->transform(), {{0, 0}, {kRowWidth - 40, 90}}, 34, HudLook::Ink);
    // The row object itself becomes the button, so the whole row is the target and not a smaller
    // button inside it.
    HudLook::Button(*playGames, "UIPopup_Pause.OnClickAccount", [popup] { popup->OnClickAccount(); });
    engine::GameObject* gameCenter = Row(popup, rows, PauseMenuType::GameCenter, "MenuGameCenter");
    popup->TxtConnGameCenter = HudLook::Label("TxtConnGameCenter", gameCenter->transform(), {{0, 0}, {kRowWidth - 40, 90}}, 34, HudLook::Ink);
    engine::GameObject* password = Row(popup, rows, PauseMenuType::Password, "MenuPassword");
    LobbyLook::TextButton("BtnMigrate", password->transform(), {{0, 0}, {600, 90}}, LobbyLook::Blue, kTxtAccountCode, 34,
                          "UIPopup_Pause.OnClickMigrate", [popup] { popup->OnClickMigrate(); });

    engine::GameObject* privacy = Row(popup, rows, PauseMenuType::Privacy, "MenuPrivacy");
    LobbyLook::TextButton("BtnPrivacy", privacy->transform(), {{0, 0}, {700, 90}}, {0.16f, 0.19f, 0.26f, 1}, kTxtPrivacy, 36,
                          "UIPopup_Pause.OnClickPrivacy", [popup] { popup->OnClickPrivacy(); });
    engine::GameObject* terms = Row(popup, rows, PauseMenuType::Terms, "MenuTerms");
    LobbyLook::TextButton("BtnTerms", terms->transform(), {{0, 0}, {700, 90}}, {0.16f, 0.19f, 0.26f, 1}, kTxtTerms, 36,
                          "UIPopup_Pause.OnClickTermsOfService", [popup] { popup->OnClickTermsOfService(); });
    engine::GameObject* remove = Row(popup, rows, PauseMenuType::DeleteAccount, "MenuDeleteAccount");
    HudLook::Button(*remove, "UIPopup_Pause.OnClickDeleteAccount", [popup] { popup->OnClickDeleteAccount(); });
    engine::GameObject* giveUp = Row(popup, rows, PauseMenuType::GoLobby, "MenuGoLobby");
    LobbyLook::TextButton("BtnGiveUp", giveUp->transform(), {{0, 0}, {500, 90}}, LobbyLook::Red, kTxtGiveUp, 38, "UIPopup_Pause.OnClickGiveUp",
                          [popup] { popup->OnClickGiveUp(); });

    // Attached to the root and not to the box, so the list keeps its place when the box changes
    // height.
    LanguageList(popup, root);
    // Hidden only after everything is built and linked; the caller gets a finished popup that it
    // has to activate.
    root->gameObject()->SetActive(false);
    return popup;
}
