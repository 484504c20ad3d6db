/*
 * Turns authored templates into prefab entities and gathers their handles on one resource entity.
 * Bake creates that entity, then sends each template reference through GetEntity, which builds the
 * template on first sight and passes agents and clips to AddAgent and AddAnimator. The baked_ map
 * is shared by the whole baker, so a template used in two fields, or in a field and the enemy
 * list, ends up as one entity.
 */
#include "world/ResourceBaker.h"

#include <cstring>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimatorComponents.h"
#include "engine/core/Log.h"
#include "engine/crowd/AgentBody.h"
#include "engine/crowd/AgentCollider.h"
#include "engine/crowd/AgentLocomotion.h"
#include "engine/crowd/AgentShape.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/Prefab.h"
#include "world/RandomGenerator.h"
#include "world/ResEnemyEntityBuffer.h"
#include "world/ResourceAuthoring.h"
#include "world/ResourceCompData.h"
#include "world/ResourceTag.h"

namespace {

// Template values are copied field by field into zeroed storage: the world hashes components as
// bytes, and padding copied from a heap value would make equal worlds hash differently.
engine::PhysicsCollider Zeroed(const engine::PhysicsCollider& c) {
    engine::PhysicsCollider out;
    // Runs after construction, so it also wipes default member values. A field added to
    // PhysicsCollider but not copied below would bake as zero without a compile error.
    std::memset(static_cast<void*>(&out), 0, sizeof out);
    out.Shape = c.Shape;
    out.Center = c.Center;
    out.Radius = c.Radius;
    out.Vertex0 = c.Vertex0;
    out.Vertex1 = c.Vertex1;
    out.HalfExtents = c.HalfExtents;
    // The filter is copied by member too, since assigning it whole could bring over padding of its
    // own.
    out.Filter.BelongsTo = c.Filter.BelongsTo;
    out.Filter.CollidesWith = c.Filter.CollidesWith;
    return out;
}

// A new field of StandInShapeCompData has to be copied here as well, or templates will bake it as
// zero.
StandInShapeCompData Zeroed(const StandInShapeCompData& s) {
    StandInShapeCompData out;
    std::memset(static_cast<void*>(&out), 0, sizeof out);
    out.Kind = s.Kind;
    out.Size = s.Size;
    out.Color = s.Color;
    out.Visible = s.Visible;
    return out;
}

// Components with padding start from zeroed bytes, for the same reason.
template <class T>
T ZeroedDefault() {
    // The result is all zero bytes, not T's own default values. Callers set whatever must differ
    // from zero, as AddAgent does with IsStopped.
    T out;
    std::memset(static_cast<void*>(&out), 0, sizeof out);
    return out;
}

}  // namespace

engine::Entity ResourceBaker::GetEntity(const EntityTemplateAuthoring* object) {
    if (object == nullptr) return engine::Entity::Null;
    // The key is the object's address, not its name or content: two equal but separate objects
    // give two entities. Template objects therefore have to stay alive while the baker is in use.
    if (auto it = baked_.find(object); it != baked_.end()) return it->second;
    // A template keeps a transform so what is instantiated from it can be placed; it is a Prefab so
    // no query sees it.
    const engine::Entity e = manager_.CreateEntity();
    manager_.AddComponent(e, engine::Prefab{});
    manager_.AddComponent(e, engine::LocalTransform{});
    manager_.AddComponent(e, engine::LocalToWorld{});
    // Optional parts add components only when authored, so a template without a collider has no
    // PhysicsCollider at all rather than an empty one.
    if (object->Collider) manager_.AddComponent(e, Zeroed(*object->Collider));
    if (object->Shape) manager_.AddComponent(e, Zeroed(*object->Shape));
    if (object->Agent) AddAgent(e, *object);
    if (!object->Clips.empty()) AddAnimator(e, *object);
    // Stored once the parts are added; later requests return early, so a shared template registers
    // its clip set only once.
    baked_[object] = e;
    return e;
}

// Reads object.Agent without a check, so call it only for templates that have one, as GetEntity
// does.
void ResourceBaker::AddAgent(engine::Entity e, const EntityTemplateAuthoring& object) {
    // Stopped and without speed: what is instantiated stays put until its system steers it.
    auto body = ZeroedDefault<engine::AgentBody>();
    body.IsStopped = true;
    manager_.AddComponent(e, body);
    manager_.AddComponent(e, engine::AgentShape{object.Agent->Radius, object.Agent->Height});
    manager_.AddComponent(e, engine::AgentLocomotion{0.0f, 0.0f});
    manager_.AddComponent(e, engine::AgentCollider{});
}

// The library check comes before any component is added, so a template never gets only part of an
// animator.
void ResourceBaker::AddAnimator(engine::Entity e, const EntityTemplateAuthoring& object) {
    if (library_ == nullptr) {
        engine::Log::Error("ResourceBaker", "no animation library for the clips of template " + object.Name);
        return;
    }
    manager_.AddComponent(e, engine::AnimatorClipSet{library_->AddClipSet(object.Clips)});
    engine::AnimatorControl control;
    control.ClipIndex = object.StartClip;
    manager_.AddComponent(e, control);
    manager_.AddComponent(e, engine::AnimatorControlState{engine::AnimatorRequest::Start});
    manager_.AddComponent(e, ZeroedDefault<engine::AnimatorPlayback>());
}

engine::Entity ResourceBaker::Bake(const ResourceAuthoring& a) {
    const engine::Entity resource = manager_.CreateEntity();
    // The seed is a constant, so each bake starts the generator in the same state.
    manager_.AddComponent(resource, RandomGenerator{engine::MathRandom(RandomGenerator::BakedSeed)});
    manager_.AddComponent(resource, ResourceTag{});

    // Filled as a local and added in one go, because the GetEntity calls create entities and could
    // move a component already stored in the world.
    ResourceCompData r = ResourceCompData();  // value-initialised: padding bytes are zero
    r.EntResDotsPhysics = GetEntity(a.GoResDotsPhysics.get());
    r.EntResDotsPlayer = GetEntity(a.GoResDotsPlayer.get());
    r.EntResHitbox_Capsule = GetEntity(a.GoResHitbox_Capsule.get());
    r.EntResHitbox_ShotGun = GetEntity(a.GoResHitbox_ShotGun.get());
    r.EntResHitbox_FlameThrower = GetEntity(a.GoResHitbox_FlameThrower.get());
    r.EntResHitbox_SwordSlash = GetEntity(a.GoResHitbox_SwordSlash.get());
    r.EntResHitbox_SpearNear = GetEntity(a.GoResHitbox_SpearNear.get());
    r.IsDrawHitbox = a.IsDrawHitbox;
    r.EntResHitbox_Capsule_Test_Ally = GetEntity(a.GoResHitbox_Capsule_Test_Ally.get());
    r.EntResHitbox_Capsule_Test_Enemy = GetEntity(a.GoResHitbox_Capsule_Test_Enemy.get());
    r.EntResHitbox_ShotGun_Test = GetEntity(a.GoResHitbox_ShotGun_Test.get());
    r.EntResHitbox_FlameThrower_Test = GetEntity(a.GoResHitbox_FlameThrower_Test.get());
    r.EntResHitbox_SwordSlash_Test = GetEntity(a.GoResHitbox_SwordSlash_Test.get());
    r.EntResHitbox_SpearNear_Test = GetEntity(a.GoResHitbox_SpearNear_Test.get());
    r.EntResHitbox_Item_Collector = GetEntity(a.GoResHitbox_Item_Collector.get());
    r.EntResHitbox_Item_Collector_Pet = GetEntity(a.GoResHitbox_Item_Collector_Pet.get());
    r.EntResHitbox_Item_Exp = GetEntity(a.GoResHitbox_Item_Exp.get());
    r.EntResHitbox_Aggro = GetEntity(a.GoResHitbox_Aggro.get());
    r.EntResHitbox_Dropbox = GetEntity(a.GoResHitbox_Dropbox.get());
    r.EntResHitbox_DropItem = GetEntity(a.GoResHitbox_DropItem.get());
    manager_.AddComponent(resource, r);

    // Added even when the enemy list is empty, so readers find an empty buffer instead of none.
    manager_.AddBuffer<ResEnemyEntityBuffer>(resource);
    for (const auto& enemy : a.GoResEnemyList) {
        ResEnemyEntityBuffer element;
        // An unset list entry still adds an element, with a Null prefab and no name assigned, so
        // buffer indices match the authoring list.
        element.EntPrefab = GetEntity(enemy.get());
        if (enemy) element.PrefabName = engine::FixedString64Bytes(enemy->Name);
        // Look the buffer up again: baking the template may have moved entities between chunks.
        manager_.GetBuffer<ResEnemyEntityBuffer>(resource).Add(element);
    }
    return resource;
}
