#pragma once
// The alert as it stands in the scene: the dimmed background (a tap closes a notice), the box with
// the message and the yes and no buttons bound to their handlers. Built hidden.
namespace engine {
class Transform;
}
class UIPopup_Alert;

class AlertPopupScene {
public:
    static UIPopup_Alert* Build(const char* name, engine::Transform* parent);
};
