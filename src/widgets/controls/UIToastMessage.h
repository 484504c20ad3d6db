#pragma once
// The toast: one object reused for every short message. Showing a message restarts both fades;
// the object hides itself when the background fade ends, so the fades must be authored to end
// (one loop).
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
class OstraTweenColor;

class UIToastMessage : public engine::Component {
public:
    engine::Text* TxtMsg = nullptr;
    engine::Text* TxtMsgHide = nullptr;  // a hidden copy that receives the same message
    OstraTweenColor* OtwFadeBg = nullptr;
    OstraTweenColor* OtwFadeTxt = nullptr;

    // Ends whatever was shown and shows the message, both fades lasting `duration` seconds.
    void Show(const std::string& message, float duration);
    void Hide();

    void OnCloned(const engine::CloneMap& map) override;
};
