#pragma once
// The in-game screens of the UI manager: the HUD (with its level-up choice) and the result screen,
// built under the manager's canvas and handed to the manager, with the sprite bundle's pictures they
// show. Their static texts read the player's language through the widget port (ScenePorts).
class GameUIManager;
namespace engine {
class Transform;
}

class HudScreens {
public:
    static void Build(GameUIManager& ui, engine::Transform* canvas);
    // The sprite bundle's pictures, when its lists are still empty.
    static void FillSpriteBundle();
};
