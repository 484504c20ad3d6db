#pragma once
// The settings and pause popup as it stands in the scene: the framed box whose height follows its
// visible rows, the title and the resume button, the rows (stage title, language, the four switches,
// the two pages, giving up, and the account rows that stay hidden) and the language list. Built hidden.
#include <string>

namespace engine {
class Transform;
}
class UIPopup_Pause;

class PausePopupScene {
public:
    static UIPopup_Pause* Build(engine::Transform* canvas, const std::string& privacyUrl, const std::string& termsUrl);
};
