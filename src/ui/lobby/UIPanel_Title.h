#pragma once
// The title panel: a frame whose sign-in, transfer and start buttons do nothing (the game leaves the
// title through the UI manager's state changes); it holds the birth-date check.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class UIPopup_BirthCheck;

class UIPanel_Title : public engine::Component {
public:
    engine::Text* TxtMigratedUID = nullptr;
    engine::GameObject* GoMigrated = nullptr;
    engine::GameObject* GoPlayGamesBtn = nullptr;
    engine::GameObject* GoGameCenterBtn = nullptr;
    engine::GameObject* GoMobileLogin = nullptr;
    engine::GameObject* GoCloudLogin = nullptr;
    engine::GameObject* GoProtector = nullptr;
    UIPopup_BirthCheck* PopupBirthCheck = nullptr;

    void OnClickMigrate() {}
    void OnClickSocialLogin() {}
    void OnClickGuestLogin() {}
    void OnClickGameStart() {}
    void TitleHook1(bool value) { (void)value; }
    void TitleHook2(bool value) { (void)value; }
    // The birth-date popup's object, or none; the back key is ignored while it shows.
    engine::GameObject* GetBirthCheckPopupObject() const;
};
