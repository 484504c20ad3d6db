#pragma once
// The weapon tab as it stands in the scene: its title, the scroll view and one list item per weapon
// type in weapon-type order, each with its skill tiers, buttons, covers and red dots. Built hidden.
namespace engine {
class Transform;
}
class UISubPanel_Weapon;

class WeaponTabScene {
public:
    static constexpr int ItemCount = 10;
    static constexpr float ItemHeight = 300.0f;
    static constexpr float ItemGap = 16.0f;

    static UISubPanel_Weapon* Build(engine::Transform* tabs);
};
