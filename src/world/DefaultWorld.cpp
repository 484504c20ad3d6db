/*
 * Looks up the entity manager and job scheduler through the current world on each call, caching
 * neither.
 */
#include "world/DefaultWorld.h"

#include "engine/ecs/World.h"

engine::EntityManager* DefaultWorld::Manager() {
    return world_ ? &world_->GetEntityManager() : nullptr;
}

engine::JobScheduler* DefaultWorld::Jobs() {
    return world_ ? &world_->GetEntityManager().Jobs() : nullptr;
}
