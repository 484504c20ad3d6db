/*
 * Copies in one direction per step: target out to the scene, placement back into component, entity
 * and collectors. Without a player component or a successful scene sync the frame stops early, and
 * the invincibility timer stands still too.
 */
#include "world/PlayerAgentSyncSystemBase.h"

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "framework/PortSlot.h"
#include "world/PlayerCompData.h"
#include "world/PlayerItemCollectorTag.h"
#include "world/SceneRequestSink.h"

void PlayerAgentSyncSystemBase::OnCreate() {
    engine::QueryDesc d;
    d.With<PlayerItemCollectorTag, engine::LocalTransform>();
    collectors_ = GetEntityQuery(std::move(d));
}

void PlayerAgentSyncSystemBase::OnUpdate() {
    SceneRequestSink& scene = PortSlot<SceneRequestSink>::Get();
    engine::EntityManager& em = GetEntityManager();
    PlayerCompData* player = em.TryGetSingletonRW<PlayerCompData>();
    if (player == nullptr) return;

    engine::float3 p{0.0f};
    engine::float3 muzzle{0.0f};
    engine::quaternion rotation = engine::Math::Identity();
    if (!scene.SyncPlayerObject(player->GetTarget(), p, muzzle, rotation)) return;
    player->Position = p;
    player->MuzzlePosition = muzzle;
    player->Rotation = rotation;
    // May end just below zero: 0.01 left in a 0.02 frame gives -0.01, which IsInvincible reads as
    // over.
    if (player->RemainInvTime > 0.0f) player->RemainInvTime -= DeltaTime();

    const engine::LocalTransform placed = engine::LocalTransform::FromPositionRotationScale(p, rotation, 1.0f);
    const engine::Entity entPlayer = player->EntPlayer;
    // The transform is added only if setting it failed and the entity still exists.
    if (!em.SetComponent(entPlayer, placed) && em.Exists(entPlayer)) em.AddComponent(entPlayer, placed);

    if (collectors_.IsEmpty()) return;
    collectors_.ForEach([&p](PlayerItemCollectorTag& tag, engine::LocalTransform& t) {
        t.Position = p;
        // A radius of 1.5 gives scale 3, written only when it differs.
        const float scale = 2.0f * tag.Radius;
        if (t.Scale != scale) t.Scale = scale;
    });
}
