#pragma once
// The shop's popups and the chest view, built in the reference layout: the chest chance popup, the
// package popup and the ad-free popup of the lobby; the chest view and the chest result popup above
// every panel, held by the UI manager.
class GameUIManager;
class UIPanel_Lobby;
namespace engine {
class Transform;
}

class ShopPopupsScene {
public:
    static void BuildLobbyPopups(UIPanel_Lobby& lobby, engine::Transform* root);
    static void BuildChestScreens(GameUIManager& ui, engine::Transform* canvas);
};
