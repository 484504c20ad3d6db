#pragma once
// The equipment tab as it stands in the scene, built in the reference layout: the worn parts, the
// combat power, the two mode buttons, the part filters, the grid (which adds squares as the list
// grows) and the craft frame; with it the equipment info, grade-up and stat popups of the lobby.
namespace engine {
class Transform;
}
class UIPanel_Lobby;
class UISubPanel_Equipment;

class EquipmentTabScene {
public:
    static UISubPanel_Equipment* Build(engine::Transform* tabs);
    static void BuildPopups(UIPanel_Lobby& lobby, engine::Transform* root);
};
