#pragma once
// The weapon popups of the lobby as they stand in the scene, each hidden: the weapon info, the
// grade-up, the chip purchase and the grade-up success popup.
namespace engine {
class Transform;
}
class UIPanel_Lobby;

class WeaponPopupsScene {
public:
    static void Build(UIPanel_Lobby& lobby, engine::Transform* root);
};
