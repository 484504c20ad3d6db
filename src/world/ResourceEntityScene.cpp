#include "world/ResourceEntityScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "world/CollisionLayer.h"
#include "world/ResourceAuthoring.h"
#include "world/ResourceBaker.h"

namespace {

using Ref = ResourceAuthoring::TemplateRef;

constexpr std::uint32_t Bit(CollisionLayer l) {
    return CollisionLayerBit(l);
}

engine::CollisionFilter Filter(CollisionLayer belongs, std::uint32_t collidesWith) {
    return engine::CollisionFilter{Bit(belongs), collidesWith};
}

StandInShapeCompData Shape(StandInShapeKind kind, engine::float2 size, engine::float4 color, bool visible = true) {
    return StandInShapeCompData{kind, size, color, visible};
}

Ref Sphere(const std::string& name, engine::CollisionFilter filter, StandInShapeCompData shape) {
    auto t = std::make_shared<EntityTemplateAuthoring>();
    t->Name = name;
    t->Collider = engine::PhysicsCollider::Sphere(0.5f, filter);
    t->Shape = shape;
    return t;
}

Ref Box(const std::string& name, engine::float3 half, engine::float3 centre, engine::CollisionFilter filter,
        StandInShapeCompData shape) {
    auto t = std::make_shared<EntityTemplateAuthoring>();
    t->Name = name;
    t->Collider = engine::PhysicsCollider::Box(half, filter, centre);
    t->Shape = shape;
    return t;
}

const engine::float4 AllyColor{0.3f, 0.7f, 1.0f, 0.6f};
const engine::float4 EnemyColor{1.0f, 0.3f, 0.2f, 0.6f};

engine::float4 EnemyModelColor(const std::string& name, bool boss) {
    if (boss) return {0.55f, 0.1f, 0.6f, 1.0f};
    const float shade = 0.35f + 0.05f * static_cast<float>(name.size() % 8);
    return {0.8f, shade, 0.25f, 1.0f};
}

}  // namespace

const std::vector<std::string>& ResourceEntityScene::EnemyPrefabNames() {
    static const std::vector<std::string> names = {
        "Chef",   "FireFighter", "Worker", "Doctor", "Nurse",  "Protective", "Mascot", "Police",
        "Soldier", "Boss_1",     "Boss_2", "Boss_3", "Boss_4", "Boss_5",     "Boss_6", "Boss_7",
        "Boss_8", "Boss_9",      "Boss_10"};
    return names;
}

ResourceAuthoring* ResourceEntityScene::BuildAuthoring(engine::GameObject& object) {
    ResourceAuthoring* a = object.AddComponent<ResourceAuthoring>();
    using L = CollisionLayer;
    using K = StandInShapeKind;
    const auto hitbox = Filter(L::Hitbox, Bit(L::Enemy) | Bit(L::Player) | Bit(L::Hitbox));
    const engine::float2 unit{1.0f, 1.0f};

    auto hitboxPair = [&](const std::string& name, engine::float3 half, engine::float3 centre, Ref& plain, Ref& test) {
        const engine::float2 size{half.x * 2.0f, half.z * 2.0f};
        plain = Box(name, half, centre, hitbox, Shape(K::Box, size, AllyColor, false));
        test = Box(name + "_Test", half, centre, hitbox, Shape(K::Box, size, AllyColor));
    };
    a->GoResHitbox_Capsule = Sphere("Hitbox_Capsule", hitbox, Shape(K::Circle, unit, AllyColor, false));
    a->GoResHitbox_Capsule_Test_Ally = Sphere("Hitbox_Capsule_Test_Ally", hitbox, Shape(K::Circle, unit, AllyColor));
    a->GoResHitbox_Capsule_Test_Enemy = Sphere("Hitbox_Capsule_Test_Enemy", hitbox, Shape(K::Circle, unit, EnemyColor));
    hitboxPair("Hitbox_ShotGun", {0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.5f}, a->GoResHitbox_ShotGun, a->GoResHitbox_ShotGun_Test);
    hitboxPair("Hitbox_FlameThrower", {0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.5f}, a->GoResHitbox_FlameThrower,
               a->GoResHitbox_FlameThrower_Test);
    hitboxPair("Hitbox_SwordSlash", {1.0f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.5f}, a->GoResHitbox_SwordSlash,
               a->GoResHitbox_SwordSlash_Test);
    hitboxPair("Hitbox_SpearNear", {0.25f, 0.5f, 1.0f}, {0.0f, 0.0f, 1.0f}, a->GoResHitbox_SpearNear,
               a->GoResHitbox_SpearNear_Test);

    auto physics = std::make_shared<EntityTemplateAuthoring>();
    physics->Name = "DotsPhysics";
    a->GoResDotsPhysics = physics;
    a->GoResDotsPlayer = Sphere("DotsPlayer", Filter(L::Player, Bit(L::Enemy) | Bit(L::Hitbox)),
                                Shape(K::Circle, unit, {0.2f, 0.9f, 0.3f, 1.0f}));
    const auto collector = Filter(L::Collector, Bit(L::Item_Exp));
    a->GoResHitbox_Item_Collector = Sphere("Hitbox_Item_Collector", collector, Shape(K::Ring, unit, {1, 1, 1, 0.15f}));
    a->GoResHitbox_Item_Collector_Pet =
        Sphere("Hitbox_Item_Collector_Pet", collector, Shape(K::Ring, unit, {1, 1, 1, 0.1f}));
    const auto pickup = Filter(L::Item_Exp, Bit(L::Collector));
    a->GoResHitbox_Item_Exp = Sphere("Hitbox_Item_Exp", pickup, Shape(K::Triangle, {0.4f, 0.4f}, {0.3f, 1.0f, 0.9f, 1}));
    a->GoResHitbox_Aggro = Sphere("Hitbox_Aggro", Filter(L::Hitbox, Bit(L::Enemy)), Shape(K::Ring, unit, {1, 0.6f, 0, 0.3f}));
    a->GoResHitbox_Dropbox =
        Sphere("Hitbox_Dropbox", Filter(L::Enemy, Bit(L::Hitbox)), Shape(K::Box, {0.8f, 0.8f}, {0.9f, 0.7f, 0.2f, 1}));
    a->GoResHitbox_DropItem = Sphere("Hitbox_DropItem", pickup, Shape(K::Circle, {0.4f, 0.4f}, {1.0f, 0.85f, 0.1f, 1}));

    const auto enemy = Filter(L::Enemy, Bit(L::Player) | Bit(L::Hitbox));
    for (const std::string& name : EnemyPrefabNames()) {
        const bool boss = name.rfind("Boss_", 0) == 0;
        a->GoResEnemyList.push_back(Sphere(name, enemy, Shape(K::Circle, unit, EnemyModelColor(name, boss))));
    }
    return a;
}

engine::Entity ResourceEntityScene::Load(engine::EntityManager& manager, bool drawHitbox) {
    engine::GameObject* object = engine::Scene::CreateGameObject("ResourceAuthoring");
    ResourceAuthoring* authoring = BuildAuthoring(*object);
    authoring->IsDrawHitbox = drawHitbox;
    const engine::Entity resource = ResourceBaker(manager).Bake(*authoring);
    // Baking is done once; the authoring object is not part of the running scene.
    engine::Scene::DestroyImmediate(object);
    return resource;
}
