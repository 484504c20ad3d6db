/*
 * Builds the alert's object tree and hands back its component. Build hangs the widgets under one
 * full-size root, stores the ones that change in the component, and binds the three click handlers
 * to it through a raw pointer, which holds because the component sits on the root above them.
 */
#include "ui/lobby/AlertPopupScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/lobby/UIPopup_Alert.h"

UIPopup_Alert* AlertPopupScene::Build(const char* name, engine::Transform* parent) {
    engine::RectTransform* root = HudLook::Fill(name, parent);
    auto* alert = root->gameObject()->AddComponent<UIPopup_Alert>();
    engine::Image* protector = HudLook::Panel("Protector", root, {{0, 0}, {1080, 1920}}, LobbyLook::Dim);
    HudLook::Button(*protector->gameObject(), "UIPopup_Alert.OnClickProtector", [alert] { alert->OnClickProtector(); });
    engine::Image* box = HudLook::Panel("Box", root, {{0, 0}, {900, 640}}, HudLook::Window, HudLook::Edge);
    // The box catches taps itself, so a tap beside the buttons does not fall through to the dimmed
    // background behind it.
    box->SetRaycastTarget(true);
    alert->TxtDesc = HudLook::Label("TxtDesc", box->transform(), {{0, 90}, {800, 380}}, 44, HudLook::Ink);
    // Both buttons get caption index -1: their words stand on separate labels that the component
    // holds.
    engine::Image* yes = LobbyLook::TextButton("BtnYes", box->transform(), {{-200, -220}, {360, 120}}, LobbyLook::Green, -1, 0,
                                               "UIPopup_Alert.OnClickYes", [alert] { alert->OnClickYes(); });
    alert->GoBtnYes = yes->gameObject();
    alert->TxtBtnYes = HudLook::Label("TxtBtnYes", yes->transform(), {{0, 0}, {340, 110}}, 42, HudLook::Ink);
    engine::Image* no = LobbyLook::TextButton("BtnNo", box->transform(), {{200, -220}, {360, 120}}, LobbyLook::Grey, -1, 0,
                                              "UIPopup_Alert.OnClickNo", [alert] { alert->OnClickNo(); });
    alert->GoBtnNo = no->gameObject();
    alert->TxtBtnNo = HudLook::Label("TxtBtnNo", no->transform(), {{0, 0}, {340, 110}}, 42, HudLook::Ink);
    root->gameObject()->SetActive(false);
    return alert;
}
