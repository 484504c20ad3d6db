#pragma once
// The character and pet tab as it stands in the scene, built in the reference layout: the two list
// buttons, one list item per character and per pet row of the tables, the character details with
// the stat lines, the pet details with the four skill squares, and the unlock, select and selected
// states of the button below.
namespace engine {
class Transform;
}
class UISubPanel_Character;

class CharacterTabScene {
public:
    static UISubPanel_Character* Build(engine::Transform* tabs);
};
