#pragma once
// The lobby as it stands in the scene: the currency bar with the settings button, the five tabs with
// their buttons, cursors and red dots, the holders of the lobby models, the battle tab with its stage
// and difficulty choice, clear-time rewards and popup buttons, and the lobby's own popups (account
// code, transfer, notice, gem tooltip). Built hidden; the UI manager shows it in the Lobby state.
#include <string>

namespace engine {
class Transform;
}
class UIPanel_Lobby;

class LobbyPanelScene {
public:
    static UIPanel_Lobby* Build(engine::Transform* canvas, const std::string& noticeUrl);
    // The stand-in models of the lobby's characters and pets under their load paths.
    static void RegisterModelTemplates();
};
