#pragma once
// The shop's popups and the chest view, built in the reference layout: the chest chance popup, the
// package popup and the ad-free popup of the lobby; the chest view and the chest result popup above
// every panel, held by the UI manager.
class GameUIManager;
class UISubPanel_Battle;
class UIPanel_Lobby;
namespace engine {
class Transform;
}

class ShopPopupsScene {
public:
    static void BuildLobbyPopups(UIPanel_Lobby& lobby, engine::Transform* root);
    static void BuildChestScreens(GameUIManager& ui, engine::Transform* canvas);
    // The battle tab's recommended-package buttons: the starter and chip packs share one place, the
    // weapon packs another (one of each group is on offer at a time).
    static void BuildPackageButtons(UISubPanel_Battle& battle, engine::Transform* tab);
};
