#pragma once
// The UI manager's own objects, built by code under the manager: a canvas above the panels with the
// fade curtain at the bottom, the ordinary alert above it, the loading and network-waiting panels,
// the toast line, the global alert and, on top, the alert of the save's problems. Call it before the manager is created (inside a construction scope).
// Under a UI canvas it draws over the panels built before it, so it is built after the last panel.
class GameUIManager;
class UIPopup_Alert;

namespace engine {
class Transform;
}

class GlobalPopupsScene {
public:
    static constexpr int CanvasSortingOrder = 100;

    static void Build(GameUIManager& ui);
    // One alert popup, hidden: the dimmed background, the box, the message (upper left, so that
    // Arabic mirrors it), the yes and no buttons.
    static UIPopup_Alert* BuildAlert(const char* name, engine::Transform* parent);
};
