#pragma once
// The player objects of the twelve characters, built by code and registered under the path the
// stage start loads them from ("Prefabs/Players/OnInGame/PlayerUnit_{0}"): a body on the walkable
// area tagged "Player" with its collider, the character's model with its animator, the ten weapon
// models each with its muzzle point, the attack-range ring and the player's effects.
#include <string>

namespace engine {
class GameObject;
}

class PlayerUnitTemplate {
public:
    static constexpr int CharacterCount = 12;
    static constexpr float BodyRadius = 0.5f;
    static constexpr float BodyHeight = 2.0f;
    // Muzzle point of every weapon model, from the unit's origin.
    static constexpr float MuzzleHeight = 1.1f;
    static constexpr float MuzzleForward = 0.6f;

    static std::string PathOf(int playerIdx);
    // The object tree of one character (1 to 12; others get the first character's look).
    static engine::GameObject* Build(int playerIdx);
    // Registers the twelve paths.
    static void RegisterAll();
};
