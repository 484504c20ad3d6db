#pragma once
// The lobby-side screens of the UI manager, built under its canvas and handed to it: the title panel,
// the lobby with its tabs and popups and the settings and pause popup, with the notice endpoint and
// the policy pages of services.json.
class GameUIManager;
namespace engine {
class Transform;
}

class LobbyScreens {
public:
    static void Build(GameUIManager& ui, engine::Transform* canvas);
};
