#include "flow/GameWorldSystems.h"

#include "combat/HitboxMoveSystem.h"
#include "engine/ecs/World.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "world/PlayerAgentSyncSystemBase.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/ReqMonoTicketSystemBase.h"
#include "world/TransformCacheRefreshSystem.h"

void GameWorldSystems::Create(engine::World& world) {
    world.CreateSystem<PlayerAgentSyncSystemBase>(engine::SystemSlot::Agents);
    world.CreateSystem<PlayerDataManageSystemBase>(engine::SystemSlot::Default);
    // The stage start enables the spawner.
    world.CreateSystem<EnemySpawnSystemBase>(engine::SystemSlot::Default).Enabled = false;
    world.CreateSystemAt<ReqMonoTicketSystemBase>(engine::SystemSlot::Default, engine::GroupPosition::Tail);
    world.CreateSystem<HitboxMoveSystem>(engine::SystemSlot::Transform);
    // Behind LocalToWorld, which the world pins at the tail first: the cache gets this frame's matrices.
    world.CreateSystemAt<TransformCacheRefreshSystem>(engine::SystemSlot::Transform, engine::GroupPosition::Tail);
}
