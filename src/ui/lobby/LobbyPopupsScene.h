#pragma once
// The lobby frame's own small popups as they stand in the scene: the account code, the transfer
// frame, the daily notice and the gem tooltip, each hidden.
namespace engine {
class Transform;
}
class UIPanel_Lobby;

class LobbyPopupsScene {
public:
    static void Build(UIPanel_Lobby& lobby, engine::Transform* root);
};
