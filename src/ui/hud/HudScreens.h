#pragma once
// The in-game screens of the UI manager: the HUD (with its level-up choice) and the result screen,
// built under the manager's canvas and handed to the manager, with what they need of the front
// layer (texts in the player's language for the widgets, the sprite bundle's pictures).
class GameUIManager;
namespace engine {
class Transform;
}

class HudScreens {
public:
    static void Build(GameUIManager& ui, engine::Transform* canvas);
    // The widgets' text lookup and routine host, when the front layer has not given them yet.
    static void InstallWidgetHost();
    // The sprite bundle's pictures, when its lists are still empty.
    static void FillSpriteBundle();
};
