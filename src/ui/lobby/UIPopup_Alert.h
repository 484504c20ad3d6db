#pragma once
// The one message box of the game: a message, a yes button and an optional no button, each with a
// callback run once. A no text id of -1 makes it a one-button notice.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Font;
class GameObject;
class Text;
}  // namespace engine

class UIPopup_Alert : public engine::Component {
public:
    engine::Text* TxtDesc = nullptr;
    engine::Text* TxtBtnYes = nullptr;
    engine::Text* TxtBtnNo = nullptr;
    engine::GameObject* GoBtnYes = nullptr;
    engine::GameObject* GoBtnNo = nullptr;
    std::function<void()> OnYes;
    std::function<void()> OnNo;
    // The label ids of the last Init.
    int YesTextIndex = -1;
    int NoTextIndex = -1;

    // The message as given, the labels from the text tables, the callbacks, and the popup shown.
    void Init(const std::string& message, int yesTextIndex, int noTextIndex, std::function<void()> onYes,
              std::function<void()> onNo);
    // Click sound, hide, then the callback once.
    void OnClickYes();
    void OnClickNo();
    // The dimmed background: a notice closes as yes, a confirmation stays.
    void OnClickProtector();
    // The back key: a notice closes as yes, anything else as no.
    void OnClickEscape();
    void SetFont(const std::shared_ptr<engine::Font>& font);
    bool IsOpen() const;

private:
    bool IsNotice() const;
};
