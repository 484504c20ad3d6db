#pragma once
// The skill book (under the lobby) and the skill info popup (under the canvas, above the lobby) as
// they stand in the scene, each hidden: one slot per active skill, one item per weapon with its three
// tier slots, and the info popup's name, badge, icon, lock text and five level lines.
namespace engine {
class Transform;
}
class UIPanel_Lobby;
class UIPopup_SkillInfo;

class SkillBookScene {
public:
    static constexpr int ActiveSkillCount = 8;
    static constexpr int WeaponCount = 10;

    static void BuildBook(UIPanel_Lobby& lobby, engine::Transform* root);
    static UIPopup_SkillInfo* BuildInfo(engine::Transform* canvas);
};
