#include "world/PlayerAgentSyncSystemBase.h"

#include "engine/core/Transform.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalTransform.h"
#include "flow/GameMainManager.h"
#include "player/PlayerUnit.h"
#include "world/PlayerCompData.h"
#include "world/PlayerItemCollectorTag.h"

PlayerUnit* PlayerAgentSyncSystemBase::CurrPlayer() {
    GameMainManager* main = GameMainManager::Instance();
    return main != nullptr ? main->CurrPlayer : nullptr;
}

void PlayerAgentSyncSystemBase::OnCreate() {
    engine::QueryDesc d;
    d.With<PlayerItemCollectorTag, engine::LocalTransform>();
    collectors_ = GetEntityQuery(std::move(d));
}

void PlayerAgentSyncSystemBase::OnUpdate() {
    PlayerUnit* unit = CurrPlayer();
    engine::EntityManager& em = GetEntityManager();
    if (unit == nullptr) return;
    PlayerCompData* player = em.TryGetSingletonRW<PlayerCompData>();
    if (player == nullptr) return;

    unit->SetTarget(player->GetTarget());
    const engine::float3 p = unit->GetPosition();
    const engine::quaternion rotation = unit->transform()->rotation();
    player->Position = p;
    player->MuzzlePosition = unit->GetMuzzlePos();
    player->Rotation = rotation;
    if (player->RemainInvTime > 0.0f) player->RemainInvTime -= DeltaTime();

    const engine::LocalTransform placed = engine::LocalTransform::FromPositionRotationScale(p, rotation, 1.0f);
    const engine::Entity entPlayer = player->EntPlayer;
    if (!em.SetComponent(entPlayer, placed) && em.Exists(entPlayer)) em.AddComponent(entPlayer, placed);

    if (collectors_.IsEmpty()) return;
    collectors_.ForEach([&p](PlayerItemCollectorTag& tag, engine::LocalTransform& t) {
        t.Position = p;
        const float scale = 2.0f * tag.Radius;
        if (t.Scale != scale) t.Scale = scale;
    });
}
