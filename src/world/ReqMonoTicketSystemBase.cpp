/*
 * Prepares the ticket entities and runs the per-frame hand-over of requests to the scene. OnUpdate
 * waits for the resource and random singletons, sets up the tickets if its own copy of the
 * resources is not ready, passes the transform cache on, drains the tickets and plays back the
 * drops. The system owns the cache map; the world and the scene sink only hold pointers to it, so
 * OnDestroy must clear both before the map is freed.
 */
#include "world/ReqMonoTicketSystemBase.h"

#include "engine/core/Log.h"
#include "engine/ecs/EntityManager.h"
#include "framework/PortSlot.h"
#include "world/CollRecdBuffer.h"
#include "world/CollRecdResetBuffer.h"
#include "world/RandomGenerator.h"
#include "world/RequestRecords.h"
#include "world/SceneRequestSink.h"

namespace {

// Created through the entity manager and not a command buffer, so the returned handle is valid at
// once and can be stored in the resource component.
template <class Rec>
engine::Entity CreateTicket(engine::EntityManager& em) {
    const engine::Entity e = em.CreateEntity();
    em.AddBuffer<Rec>(e);
    return e;
}

}  // namespace

void ReqMonoTicketSystemBase::OnCreate() {
    ResMng = ResourceCompData{};
}

void ReqMonoTicketSystemBase::OnDestroy() {
    // No map means the set-up never ran, so nothing was bound or handed out.
    if (!cacheMap_) return;
    TransformCacheCompData::Bind(GetEntityManager(), nullptr);
    // The resource manager outlives the world; it must not keep reading a map that is gone.
    PortSlot<SceneRequestSink>::Get().ReleaseTransformCache(cacheMap_.get());
    cacheMap_.reset();
}

void ReqMonoTicketSystemBase::OnUpdate() {
    engine::EntityManager& em = GetEntityManager();
    // The resource singleton is read and written during set-up, so no work starts until it exists.
    if (!em.HasSingleton<RandomGenerator>() || !em.HasSingleton<ResourceCompData>()) return;

    if (!ResMng.IsReady()) SetUpTickets(em);

    // Handed over on every update, so a sink installed later also receives the map.
    if (TransformCacheMap* cache = TransformCacheCompData::Map(em)) PortSlot<SceneRequestSink>::Get().SetTransformCache(cache);
    DrainAll(em, ecb_);
    // Played back only after all tickets are drained, so creating drops cannot move buffers while
    // they are being read.
    ecb_.Playback(em);
}

void ReqMonoTicketSystemBase::SetUpTickets(engine::EntityManager& em) {
    // The tickets are made once per world, even when the bake left the player template out (then
    // the copy never becomes ready, and the set-up must not repeat every frame).
    if (em.GetSingleton<ResourceCompData>().EntReq_PlayShotAnim.IsNull()) {
        // Collected in a local value first. Creating entities and adding components can move
        // stored components, so a reference into the singleton taken now could dangle before the
        // last ticket is made.
        ResourceCompData made = ResourceCompData();
        made.EntReq_PlayShotAnim = CreateTicket<ReqPlayShotAnimBuffer>(em);
        made.EntReq_PlayStopSound = CreateTicket<ReqPlayStopSoundBuffer>(em);
        made.EntReq_SetFollowUnit = CreateTicket<ReqSetFollowUnitBuffer>(em);
        made.EntReq_SetFollowUnitScale = CreateTicket<ReqSetFollowUnitScaleBuffer>(em);
        made.EntReq_FollowUnitAction = CreateTicket<ReqFollowUnitActionBuffer>(em);
        made.EntReq_Elite_or_Boss_Spawning = CreateTicket<ReqEliteOrBossSpawningBuffer>(em);
        made.EntReq_RewardDropBox_Spawning = CreateTicket<ReqRewardDropBoxSpawningBuffer>(em);
        made.EntReq_DropItemSpawning = CreateTicket<ReqDropItemSpawningBuffer>(em);
        made.EntReq_OnGainDropItem = CreateTicket<ReqOnGainDropItemBuffer>(em);
        made.EntReq_OnFireShotGun = CreateTicket<ReqOnFireShotGunBuffer>(em);
        made.EntReq_OnFireGun = CreateTicket<ReqOnFireGunBuffer>(em);
        made.EntReq_OnReloadPlayer = CreateTicket<ReqOnReloadPlayerBuffer>(em);
        made.EntReq_OnChangeKillCnt = CreateTicket<ReqOnChangeKillCntBuffer>(em);
        made.EntReq_OnDamagePlayer = CreateTicket<ReqOnDamagePlayerBuffer>(em);
        made.EntReq_OnDamageEnemy = CreateTicket<ReqOnDamageEnemyBuffer>(em);
        made.EntReq_OnDeathEnemyWithLuckyRifle = CreateTicket<ReqOnDeathEnemyWithLuckyRifleBuffer>(em);
        made.EntReq_OnStatusEffect = CreateTicket<ReqOnStatusEffectBuffer>(em);
        made.EntReq_CamZoom = CreateTicket<ReqCamZoomBuffer>(em);
        made.EntReq_ParticleSpawn = CreateTicket<ReqParticleSpawnBuffer>(em);
        made.EntReq_ParticleRotate = CreateTicket<ReqParticleRotateBuffer>(em);
        made.EntReq_ParticleScale = CreateTicket<ReqParticleScaleBuffer>(em);
        made.EntReq_ParticleDestroy = CreateTicket<ReqParticleDestroyBuffer>(em);
        made.EntReq_ParticleDestroy_All = CreateTicket<ReqParticleDestroyAllBuffer>(em);
        made.EntCollRecd_Base = CreateTicket<CollRecdBuffer>(em);
        made.EntCollRecd_Reset = CreateTicket<CollRecdResetBuffer>(em);

        cacheMap_ = std::make_unique<TransformCacheMap>();
        cacheMap_->reserve(TransformCacheCapacity);
        made.EntTransformCache = em.CreateEntity();
        TransformCacheCompData cache = TransformCacheCompData();
        cache.Capacity = static_cast<std::int32_t>(TransformCacheCapacity);
        em.AddComponent(made.EntTransformCache, cache);
        TransformCacheCompData::Bind(em, cacheMap_.get());

        // Written field by field into the stored singleton, after every structural change.
        ResourceCompData& stored = em.GetSingletonRW<ResourceCompData>();
        // Kinds start at 1 here. Each ticket is copied through the same kind-to-field mapping, so
        // a new request kind needs both a CreateTicket line above and its case in ReqTicketField.
        // Fields that are not copied, such as the player template, keep their stored values.
        for (int kind = 1; kind < MonoRequestTypeCount; ++kind) {
            const auto type = static_cast<MonoRequestType>(kind);
            *stored.ReqTicketField(type) = *made.ReqTicketField(type);
        }
        stored.EntCollRecd_Base = made.EntCollRecd_Base;
        stored.EntCollRecd_Reset = made.EntCollRecd_Reset;
        stored.EntTransformCache = made.EntTransformCache;
    }
    // Also runs when the tickets already exist, so the copy picks up a change in the stored
    // component.
    ResMng = em.GetSingleton<ResourceCompData>();
    // While the copy is not ready, set-up is entered every frame; the flag keeps the message to
    // one.
    if (!ResMng.IsReady() && !loggedMissingPlayerTemplate_) {
        loggedMissingPlayerTemplate_ = true;
        engine::Log::Error("ReqMonoTicketSystemBase", "the resource entity has no player template");
    }
}
