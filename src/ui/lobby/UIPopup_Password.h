#pragma once
// The account-code popup: the player's user id, a copy button, and the entry of a transfer code of
// 6 to 14 ASCII letters and digits. Accepting a code stores and sends nothing.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

class UIPopup_Password : public engine::Component {
public:
    static constexpr int CodeSetTextIndex = 5044;
    static constexpr int OkTextIndex = 1010;
    static constexpr int CopiedTextIndex = 1138;

    engine::Text* TxtUID = nullptr;
    engine::Text* TxtPlaceHolder = nullptr;
    engine::InputField* InputCode = nullptr;
    engine::GameObject* GoMigrateBtn = nullptr;
    engine::GameObject* GoBtnDim = nullptr;

    static bool IsCodeValid(const std::string& text);
    void Refresh();
    void ClearCode();
    void OnClickConfirm();
    void OnClickCopyUID();
    void OnClickMigrate();
    // Click sound, then hidden.
    void CloseWithSound();
    bool IsOpen() const;
    // The code field takes keyboard input; the back key leaves the popup open then.
    bool IsInputActive() const;

    void OnEnable() override;
    void OnDisable() override;
};
