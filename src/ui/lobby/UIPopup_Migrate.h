#pragma once
// The frame of the transfer-code entry on the receiving device; it only closes.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

class UIPopup_Migrate : public engine::Component {
public:
    engine::InputField* InputUID = nullptr;
    engine::InputField* InputCode = nullptr;
    engine::Text* TxtDesc = nullptr;
    engine::GameObject* GoBtnDim = nullptr;

    bool IsOpen() const;
    // Plays the click sound and hides the popup.
    void OnClick_Close();
    void OnClickMigrate() {}
    void OnEndEdit_UID(const std::string& text) { (void)text; }
    void OnEndEdit_Code(const std::string& text) { (void)text; }
    // The back key always closes it.
    bool IsInputActive() const { return false; }
    static bool IsCodeValid(const std::string& text) {
        (void)text;
        return false;
    }
};
