#pragma once
// The entity scene: the authoring object with every template object the combat systems
// instantiate, and its loading (bake) into an entity world.
//
// Trigger shapes come from the settings file entity_templates.json (EntityTemplateShapes): spheres
// of base radius 0.5 placed and scaled by their transform (a scale of 2r gives radius r), and the
// boxes of the near weapons (shotgun, flame thrower, sword slash, spear thrust) reaching forward
// (+z) from the muzzle.
// Layers (belongs to -> collides with): hit boxes Hitbox -> Enemy, Player, Hitbox; the player Player
// -> Enemy, Hitbox, Item_Exp (it picks dropped items up by touching them); enemies Enemy -> Player,
// Hitbox; reward boxes Enemy -> Hitbox (bullets open them); collectors Collector -> Item_Exp;
// experience gems Item_Exp -> Collector; dropped items Item_Exp -> Collector, Player; aggro Hitbox
// -> Enemy.
// Enemy models are crowd agents (stopped until their systems steer them) with an animator over
// their clip set: idle, run, die, attack (with the attack_Throw event), and rush and spawn for the
// bosses, numbered as EnemyClipId; idle, run and rush loop.
#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/Entity.h"

namespace engine {
class AnimationLibrary;
class GameObject;
class World;
}  // namespace engine
class EntityTemplateShapes;
class ResourceAuthoring;

class ResourceEntityScene {
public:
    // The enemy templates, named as the enemy table's PREFAB_NAME values.
    static const std::vector<std::string>& EnemyPrefabNames();
    // The names the shape settings give shapes for (all enemy models share "Enemy").
    static const std::vector<std::string>& ShapeNames();
    // Adds a ResourceAuthoring with every template to the object.
    static ResourceAuthoring* BuildAuthoring(engine::GameObject& object, const EntityTemplateShapes& shapes);
    // Builds the authoring on a temporary object and bakes it into the world, whose animation
    // library (installed if missing) gets the enemies' clip sets; returns the resource entity.
    static engine::Entity Load(engine::World& world, const EntityTemplateShapes& shapes, bool drawHitbox = false);
    // The same with the shapes of the config folder; Null, with the reason logged, when the
    // settings cannot be read (and the reason in *error when given).
    static engine::Entity Load(engine::World& world, bool drawHitbox = false, std::string* error = nullptr);
};
