#include "world/ResourceEntityScene.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ecs/World.h"
#include "world/CollisionLayer.h"
#include "world/EnemyAnimEventId.h"
#include "world/EnemyClipId.h"
#include "world/EntityTemplateShapes.h"
#include "world/ResourceAuthoring.h"
#include "world/ResourceBaker.h"

namespace {

using Ref = ResourceAuthoring::TemplateRef;

// Used both to request the shape in ShapeNames and to look up the enemies' collider and agent
// height, so the two cannot drift apart.
constexpr const char* EnemyShape = "Enemy";

constexpr std::uint32_t Bit(CollisionLayer l) {
    return CollisionLayerBit(l);
}

// The first argument is a single layer, the second a finished mask, so callers join several layers
// with Bit(...) | Bit(...).
engine::CollisionFilter Filter(CollisionLayer belongs, std::uint32_t collidesWith) {
    return engine::CollisionFilter{Bit(belongs), collidesWith};
}

StandInShapeCompData Shape(StandInShapeKind kind, engine::float2 size, engine::float4 color, bool visible = true) {
    return StandInShapeCompData{kind, size, color, visible};
}

// What the stand-in of a body shows by default: the footprint of its trigger.
engine::float2 Footprint(const engine::PhysicsCollider& c) {
    // Seen from above, so the y extent is left out: half extents of 0.5, 1 and 2 give a footprint
    // of 1 by 4.
    if (c.Shape == engine::ColliderShape::Box) return {c.HalfExtents.x * 2.0f, c.HalfExtents.z * 2.0f};
    // Every shape other than a box counts as round: radius 0.5 gives 1 by 1.
    return {c.Radius * 2.0f, c.Radius * 2.0f};
}

// Agent and clip fields keep their defaults here; the enemy loop of BuildAuthoring fills them in
// afterwards.
std::shared_ptr<EntityTemplateAuthoring> Template(const std::string& name, engine::PhysicsCollider collider,
                                                  StandInShapeCompData shape) {
    auto t = std::make_shared<EntityTemplateAuthoring>();
    t->Name = name;
    t->Collider = collider;
    t->Shape = shape;
    return t;
}

const engine::float4 AllyColor{0.3f, 0.7f, 1.0f, 0.6f};
const engine::float4 EnemyColor{1.0f, 0.3f, 0.2f, 0.6f};

engine::float4 EnemyModelColor(const std::string& name, bool boss) {
    if (boss) return {0.55f, 0.1f, 0.6f, 1.0f};
    // The name's length varies the green channel from 0.35 to 0.70: "Chef" (4) gives 0.55 and
    // "FireFighter" (11 % 8 = 3) gives 0.50. Names of equal length, such as "Worker" and "Mascot",
    // share a colour.
    const float shade = 0.35f + 0.05f * static_cast<float>(name.size() % 8);
    return {0.8f, shade, 0.25f, 1.0f};
}

// The clips of an enemy model in EnemyClipId order. A throwing enemy lets go halfway through its
// attack; dying, attacking and the boss entrance play once (the death waits for the die clip).
std::vector<engine::AnimationClip> EnemyClips(bool boss) {
    const engine::AnimationClipEvent throwEvent{0.5f, static_cast<int>(EnemyAnimEventId::attack_Throw)};
    std::vector<engine::AnimationClip> clips = {
        engine::AnimationClip{1.0f, true, {}},             // idle
        engine::AnimationClip{0.6f, true, {}},             // run
        engine::AnimationClip{1.0f, false, {}},            // die
        engine::AnimationClip{0.8f, false, {throwEvent}},  // attack
    };
    // Appended last so that indexes 0 to 3 mean the same clip for every enemy; indexes 4 and 5
    // exist for bosses only.
    if (boss) {
        clips.push_back(engine::AnimationClip{0.5f, true, {}});   // rush
        clips.push_back(engine::AnimationClip{1.5f, false, {}});  // spawn
    }
    return clips;
}

}  // namespace

const std::vector<std::string>& ResourceEntityScene::EnemyPrefabNames() {
    static const std::vector<std::string> names = {
        "Chef",   "FireFighter", "Worker", "Doctor", "Nurse",  "Protective", "Mascot", "Police",
        "Soldier", "BossUnit_1", "BossUnit_2", "BossUnit_3", "BossUnit_4", "BossUnit_5", "BossUnit_6", "BossUnit_7",
        "BossUnit_8", "BossUnit_9", "BossUnit_10"};
    return names;
}

// Every shape name BuildAuthoring looks up must stand here, because the loading overload requests
// only these. The _Test variants are absent since they reuse the plain hit box's shape.
const std::vector<std::string>& ResourceEntityScene::ShapeNames() {
    static const std::vector<std::string> names = {
        "Hitbox_Capsule",        "Hitbox_ShotGun",   "Hitbox_FlameThrower",       "Hitbox_SwordSlash",
        "Hitbox_SpearNear",      "DotsPlayer",       "Hitbox_Item_Collector",     "Hitbox_Item_Collector_Pet",
        "Hitbox_Item_Exp",       "Hitbox_Aggro",     "Hitbox_Dropbox",            "Hitbox_DropItem",
        EnemyShape};
    return names;
}

ResourceAuthoring* ResourceEntityScene::BuildAuthoring(engine::GameObject& object, const EntityTemplateShapes& shapes) {
    ResourceAuthoring* a = object.AddComponent<ResourceAuthoring>();
    using L = CollisionLayer;
    using K = StandInShapeKind;
    // A template drawn with its trigger's footprint.
    auto body = [&](const std::string& name, const std::string& shapeName, engine::CollisionFilter filter, K kind,
                    engine::float4 color, bool visible = true) {
        // The shape name is separate from the template name so that several templates can share
        // one collider, as the capsule and its two test variants do.
        const engine::PhysicsCollider c = shapes.Collider(shapeName, filter);
        return Template(name, c, Shape(kind, Footprint(c), color, visible));
    };
    // A template drawn at its own size.
    auto sized = [&](const std::string& name, engine::CollisionFilter filter, K kind, engine::float2 size,
                     engine::float4 color) { return Template(name, shapes.Collider(name, filter), Shape(kind, size, color)); };

    // Ally and enemy hit boxes use this same filter, so the layers alone do not tell whose hit it
    // is.
    const auto hitbox = Filter(L::Hitbox, Bit(L::Enemy) | Bit(L::Player) | Bit(L::Hitbox));
    // The plain hit box and its visible twin share the plain one's shape.
    auto hitboxPair = [&](const std::string& name, K kind, Ref& plain, Ref& test) {
        plain = body(name, name, hitbox, kind, AllyColor, false);
        test = body(name + "_Test", name, hitbox, kind, AllyColor);
    };
    // Written out instead of using hitboxPair, because the capsule has two visible twins, one in
    // each side's colour.
    a->GoResHitbox_Capsule = body("Hitbox_Capsule", "Hitbox_Capsule", hitbox, K::Circle, AllyColor, false);
    a->GoResHitbox_Capsule_Test_Ally = body("Hitbox_Capsule_Test_Ally", "Hitbox_Capsule", hitbox, K::Circle, AllyColor);
    a->GoResHitbox_Capsule_Test_Enemy = body("Hitbox_Capsule_Test_Enemy", "Hitbox_Capsule", hitbox, K::Circle, EnemyColor);
    hitboxPair("Hitbox_ShotGun", K::Box, a->GoResHitbox_ShotGun, a->GoResHitbox_ShotGun_Test);
    hitboxPair("Hitbox_FlameThrower", K::Box, a->GoResHitbox_FlameThrower, a->GoResHitbox_FlameThrower_Test);
    hitboxPair("Hitbox_SwordSlash", K::Box, a->GoResHitbox_SwordSlash, a->GoResHitbox_SwordSlash_Test);
    hitboxPair("Hitbox_SpearNear", K::Box, a->GoResHitbox_SpearNear, a->GoResHitbox_SpearNear_Test);

    auto physics = std::make_shared<EntityTemplateAuthoring>();
    physics->Name = "DotsPhysics";
    a->GoResDotsPhysics = physics;
    a->GoResDotsPlayer = body("DotsPlayer", "DotsPlayer", Filter(L::Player, Bit(L::Enemy) | Bit(L::Hitbox) | Bit(L::Item_Exp)),
                              K::Circle, {0.2f, 0.9f, 0.3f, 1.0f});
    // Gems and dropped items both belong to Item_Exp, so this one bit lets a collector meet
    // either.
    const auto collector = Filter(L::Collector, Bit(L::Item_Exp));
    a->GoResHitbox_Item_Collector = body("Hitbox_Item_Collector", "Hitbox_Item_Collector", collector, K::Ring, {1, 1, 1, 0.15f});
    a->GoResHitbox_Item_Collector_Pet =
        body("Hitbox_Item_Collector_Pet", "Hitbox_Item_Collector_Pet", collector, K::Ring, {1, 1, 1, 0.1f});
    // Gems are pulled in by the collectors only; items are also taken by the player's touch.
    a->GoResHitbox_Item_Exp = sized("Hitbox_Item_Exp", Filter(L::Item_Exp, Bit(L::Collector)), K::Triangle, {0.4f, 0.4f},
                                    {0.3f, 1.0f, 0.9f, 1});
    a->GoResHitbox_Aggro = body("Hitbox_Aggro", "Hitbox_Aggro", Filter(L::Hitbox, Bit(L::Enemy)), K::Ring, {1, 0.6f, 0, 0.3f});
    a->GoResHitbox_Dropbox =
        sized("Hitbox_Dropbox", Filter(L::Enemy, Bit(L::Hitbox)), K::Box, {0.8f, 0.8f}, {0.9f, 0.7f, 0.2f, 1});
    a->GoResHitbox_DropItem = sized("Hitbox_DropItem", Filter(L::Item_Exp, Bit(L::Collector) | Bit(L::Player)), K::Circle,
                                    {0.4f, 0.4f}, {1.0f, 0.85f, 0.1f, 1});

    const auto enemy = Filter(L::Enemy, Bit(L::Player) | Bit(L::Hitbox));
    const engine::PhysicsCollider enemyCollider = shapes.Collider(EnemyShape, enemy);
    for (const std::string& name : EnemyPrefabNames()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test: "BossUnit_10" gives 0, "Police" gives npos. A boss named without this
        // prefix would get the ordinary colour and no rush or spawn clip.
        const bool boss = name.rfind("BossUnit_", 0) == 0;
        auto t = Template(name, enemyCollider, Shape(K::Circle, Footprint(enemyCollider), EnemyModelColor(name, boss)));
        // The agent takes its radius from the trigger, so changing the "Enemy" shape changes both
        // for all models.
        t->Agent = engine::AgentShape{enemyCollider.Radius, shapes.AgentHeight(EnemyShape)};
        t->Clips = EnemyClips(boss);
        t->StartClip = static_cast<int>(EnemyClipId::idle);
        // The list keeps the order of EnemyPrefabNames: index 0 is "Chef" and index 9 is
        // "BossUnit_1".
        a->GoResEnemyList.push_back(t);
    }
    return a;
}

engine::Entity ResourceEntityScene::Load(engine::World& world, const EntityTemplateShapes& shapes, bool drawHitbox) {
    engine::GameObject* object = engine::Scene::CreateGameObject("ResourceAuthoring");
    ResourceAuthoring* authoring = BuildAuthoring(*object, shapes);
    // Must be set before Bake, as the authoring is destroyed right after it.
    authoring->IsDrawHitbox = drawHitbox;
    engine::AnimationLibrary& clips = engine::AnimationSystem::Install(world).Library();
    const engine::Entity resource = ResourceBaker(world.GetEntityManager(), &clips).Bake(*authoring);
    // Baking is done once; the authoring object is not part of the running scene.
    engine::Scene::DestroyImmediate(object);
    return resource;
}

engine::Entity ResourceEntityScene::Load(engine::World& world, bool drawHitbox, std::string* error) {
    std::string why;
    // The reason goes into a local string first, so it can be logged even when the caller passes
    // no error pointer.
    const auto shapes = EntityTemplateShapes::Load(ShapeNames(), why);
    // Leaves before any object is created or the world is touched. On success *error keeps
    // whatever the caller had in it.
    if (!shapes) {
        engine::Log::Error("ResourceEntityScene", "entity templates not baked: " + why);
        if (error != nullptr) *error = why;
        return engine::Entity::Null;
    }
    return Load(world, *shapes, drawHitbox);
}
