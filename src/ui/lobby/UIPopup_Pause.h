#pragma once
// The settings and pause popup. This part holds what the UI manager reaches: the language list, the
// resume handler and the time scale while it is open (0; on closing 1 unless the level-up choice
// is still open).
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class UIPopup_Pause : public engine::Component {
public:
    engine::GameObject* RectLangPopup = nullptr;

    bool IsOpen() const;
    // Shows or hides the language list; no sound.
    void OnClickActivateLanguagePopup(bool active);
    // Click sound and the popup hidden.
    void OnClickResume();

    void OnEnable() override;
    void OnDisable() override;
};
