#pragma once
// The title panel. This part holds what the UI manager reaches: the birth-date popup's object (the
// back key is ignored while it shows) and the two title hooks, which do nothing.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class UIPanel_Title : public engine::Component {
public:
    engine::GameObject* GoBirthCheck = nullptr;

    engine::GameObject* GetBirthCheckPopupObject() const { return GoBirthCheck; }
    void TitleHook1(bool value) { (void)value; }
    void TitleHook2(bool value) { (void)value; }
};
