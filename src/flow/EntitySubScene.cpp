/*
 * Starts the bake of the entity scene and keeps its outcome: a failure fills error_, a success
 * sets sceneEntity_.
 */
#include "flow/EntitySubScene.h"

#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "world/ResourceEntityScene.h"
#include "world/ResourceTag.h"

engine::Entity EntitySubScene::LoadAsync(engine::World& world) {
    world_ = &world;
    // Results of an earlier load are dropped first, so IsLoaded and HasFailed both answer false
    // while the new one is waiting.
    sceneEntity_ = engine::Entity::Null;
    error_.clear();
    StartRoutine(LoadRoutine(&world));
    return sceneEntity_;
}

engine::Routine EntitySubScene::LoadRoutine(engine::World* world) {
    co_await engine::NextFrame{};
    std::string why;
    const engine::Entity entity = ResourceEntityScene::Load(*world, DrawHitbox, &why);
    if (entity.IsNull()) {
        error_ = "the entity scene could not be baked: " + why;
        engine::Log::Error("EntitySubScene", error_);
        co_return;
    }
    sceneEntity_ = entity;
}

// Asks the world each time, so destroying the resource entity makes this false again.
bool EntitySubScene::IsLoaded() const {
    return world_ != nullptr && !sceneEntity_.IsNull() && world_->GetEntityManager().Exists(sceneEntity_) &&
           world_->GetEntityManager().HasComponent<ResourceTag>(sceneEntity_);
}
