#pragma once
// A text that shows a text-table entry in the player's language and shows it again after a language
// change. The text comes from the widget host port's text lookup; with none installed, or with no
// entry (index -1), the text keeps what it was authored with.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

class OstraStaticText : public engine::Component {
public:
    int TextIndex = -1;
    engine::Text* TargetText = nullptr;

    // Shows the entry `index` on the text of this object; without a text nothing changes, the
    // index included.
    void SetTextIndex(int index);
    // Shows the current entry again (after a language change).
    void Refresh();

    void OnEnable() override;
    void Start() override;
    void OnCloned(const engine::CloneMap& map) override;
};
