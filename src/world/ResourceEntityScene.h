#pragma once
// The entity scene: the authoring object with every template object the combat systems
// instantiate, and its loading (bake) into an entity manager.
//
// Templates are triggers placed and scaled by their transform (uniform scale):
//   Capsule hit boxes, collectors, drops, aggro, player, enemies: spheres of radius 0.5, so a
//     transform scale of 2r gives radius r.
//   ShotGun and FlameThrower: boxes of half extents (0.5, 0.5, 0.5) centred 0.5 ahead (+z), so the
//     blast starts at the muzzle and reaches one scale unit forward.
//   SwordSlash: a box of half extents (1, 0.5, 0.5) centred 0.5 ahead: a wide arc in front.
//   SpearNear: a box of half extents (0.25, 0.5, 1) centred 1 ahead: a narrow thrust.
// Layers (belongs to -> collides with): hit boxes Hitbox -> Enemy, Player, Hitbox; the player Player
// -> Enemy, Hitbox; enemies Enemy -> Player, Hitbox; reward boxes Enemy -> Hitbox (bullets open
// them); collectors Collector -> Item_Exp; experience and items Item_Exp -> Collector; aggro Hitbox
// -> Enemy.
#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/Entity.h"

namespace engine {
class EntityManager;
class GameObject;
}  // namespace engine
class ResourceAuthoring;

class ResourceEntityScene {
public:
    // The enemy templates, named as the enemy table's PREFAB_NAME values.
    static const std::vector<std::string>& EnemyPrefabNames();
    // Adds a ResourceAuthoring with every template to the object.
    static ResourceAuthoring* BuildAuthoring(engine::GameObject& object);
    // Builds the authoring on a temporary object and bakes it; returns the resource entity.
    static engine::Entity Load(engine::EntityManager& manager, bool drawHitbox = false);
};
