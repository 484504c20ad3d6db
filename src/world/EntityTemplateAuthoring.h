#pragma once
// One template object of the entity scene: the name, the trigger collider and the stand-in shape
// that the baker turns into a template entity.
#include <optional>
#include <string>

#include "engine/physics/PhysicsCollider.h"
#include "world/StandInShapeCompData.h"

struct EntityTemplateAuthoring {
    std::string Name;
    std::optional<engine::PhysicsCollider> Collider;
    std::optional<StandInShapeCompData> Shape;
};
