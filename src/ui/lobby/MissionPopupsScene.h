#pragma once
// The lobby's reward, missions, attendance and mail popups as they stand in the scene, each hidden;
// the reward popup lies above the others, since they open it.
namespace engine {
class Transform;
}
class UIPanel_Lobby;

class MissionPopupsScene {
public:
    static void Build(UIPanel_Lobby& lobby, engine::Transform* root);
};
