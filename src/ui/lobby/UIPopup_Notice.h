#pragma once
// The daily notice: the stored notice text of the player's language, or a line saying there is none.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

class UIPopup_Notice : public engine::Component {
public:
    static constexpr int NoNoticeTextIndex = 5065;

    engine::Text* TxtMsg = nullptr;

    void OnEnable() override;
    bool IsOpen() const;
    // Click sound, then hidden.
    void OnClickClose();
    void Show();
    // Hidden without sound.
    void Hide();
};
