/*
 * While armed, destroys on each update every entity that carries a hit box, gem, dropped item or
 * reward box component.
 */
#include "world/StageLeftoverSweepSystem.h"

#include "engine/ecs/EntityManager.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"

void StageLeftoverSweepSystem::OnCreate() {
    leftovers_ = GetEntityQuery(engine::QueryDesc().WithAny<HitboxCompData, ItemExpCompData, DropItemCompData, DropBoxCompData>());
}

void StageLeftoverSweepSystem::OnUpdate() {
    if (!armed_ || leftovers_.IsEmpty()) return;
    // Destroying entities changes what the query matches, so the loop runs over a list taken
    // beforehand.
    found_ = leftovers_.ToEntityArray();
    engine::EntityManager& manager = GetEntityManager();
    for (const engine::Entity e : found_) manager.DestroyEntity(e);
}
