#include "world/ReqMonoTicketSystemBase.h"

#include "engine/core/Log.h"
#include "engine/ecs/EntityManager.h"
#include "flow/GameStageManager.h"
#include "flow/ResourceManager.h"
#include "world/CollRecdBuffer.h"
#include "world/CollRecdResetBuffer.h"
#include "world/RandomGenerator.h"
#include "world/RequestRecords.h"

namespace {

template <class Rec>
engine::Entity CreateTicket(engine::EntityManager& em) {
    const engine::Entity e = em.CreateEntity();
    em.AddBuffer<Rec>(e);
    return e;
}

}  // namespace

PlayerUnit* ReqMonoTicketSystemBase::GetCurrPlayer() {
    GameStageManager* stage = GameStageManager::Instance();
    return stage != nullptr ? stage->GetCurrPlayer() : nullptr;
}

void ReqMonoTicketSystemBase::OnCreate() {
    ResMng = ResourceCompData{};
}

void ReqMonoTicketSystemBase::OnDestroy() {
    if (!cacheMap_) return;
    TransformCacheCompData::Bind(GetEntityManager(), nullptr);
    // The resource manager outlives the world; it must not keep reading a map that is gone.
    if (ResourceManager::HasInstance() && ResourceManager::Instance()->TransformCache == cacheMap_.get()) {
        ResourceManager::Instance()->TransformCache = nullptr;
    }
    cacheMap_.reset();
}

void ReqMonoTicketSystemBase::OnUpdate() {
    engine::EntityManager& em = GetEntityManager();
    if (!em.HasSingleton<RandomGenerator>() || !em.HasSingleton<ResourceCompData>()) return;

    if (!ResMng.IsReady()) SetUpTickets(em);

    if (TransformCacheMap* cache = TransformCacheCompData::Map(em)) ResourceManager::Instance()->TransformCache = cache;
    DrainAll(em, ecb_);
    ecb_.Playback(em);
}

void ReqMonoTicketSystemBase::SetUpTickets(engine::EntityManager& em) {
    ResourceCompData res = em.GetSingleton<ResourceCompData>();
    // The tickets are made once per world, even when the bake left the player template out (then
    // the copy never becomes ready, and the set-up must not repeat every frame).
    if (res.EntReq_PlayShotAnim.IsNull()) {
        res.EntReq_PlayShotAnim = CreateTicket<ReqPlayShotAnimBuffer>(em);
        res.EntReq_PlayStopSound = CreateTicket<ReqPlayStopSoundBuffer>(em);
        res.EntReq_SetFollowUnit = CreateTicket<ReqSetFollowUnitBuffer>(em);
        res.EntReq_SetFollowUnitScale = CreateTicket<ReqSetFollowUnitScaleBuffer>(em);
        res.EntReq_FollowUnitAction = CreateTicket<ReqFollowUnitActionBuffer>(em);
        res.EntReq_Elite_or_Boss_Spawning = CreateTicket<ReqEliteOrBossSpawningBuffer>(em);
        res.EntReq_RewardDropBox_Spawning = CreateTicket<ReqRewardDropBoxSpawningBuffer>(em);
        res.EntReq_DropItemSpawning = CreateTicket<ReqDropItemSpawningBuffer>(em);
        res.EntReq_OnGainDropItem = CreateTicket<ReqOnGainDropItemBuffer>(em);
        res.EntReq_OnFireShotGun = CreateTicket<ReqOnFireShotGunBuffer>(em);
        res.EntReq_OnFireGun = CreateTicket<ReqOnFireGunBuffer>(em);
        res.EntReq_OnReloadPlayer = CreateTicket<ReqOnReloadPlayerBuffer>(em);
        res.EntReq_OnChangeKillCnt = CreateTicket<ReqOnChangeKillCntBuffer>(em);
        res.EntReq_OnDamagePlayer = CreateTicket<ReqOnDamagePlayerBuffer>(em);
        res.EntReq_OnDamageEnemy = CreateTicket<ReqOnDamageEnemyBuffer>(em);
        res.EntReq_OnDeathEnemyWithLuckyRifle = CreateTicket<ReqOnDeathEnemyWithLuckyRifleBuffer>(em);
        res.EntReq_OnStatusEffect = CreateTicket<ReqOnStatusEffectBuffer>(em);
        res.EntReq_CamZoom = CreateTicket<ReqCamZoomBuffer>(em);
        res.EntReq_ParticleSpawn = CreateTicket<ReqParticleSpawnBuffer>(em);
        res.EntReq_ParticleRotate = CreateTicket<ReqParticleRotateBuffer>(em);
        res.EntReq_ParticleScale = CreateTicket<ReqParticleScaleBuffer>(em);
        res.EntReq_ParticleDestroy = CreateTicket<ReqParticleDestroyBuffer>(em);
        res.EntReq_ParticleDestroy_All = CreateTicket<ReqParticleDestroyAllBuffer>(em);
        res.EntCollRecd_Base = CreateTicket<CollRecdBuffer>(em);
        res.EntCollRecd_Reset = CreateTicket<CollRecdResetBuffer>(em);

        cacheMap_ = std::make_unique<TransformCacheMap>();
        cacheMap_->reserve(TransformCacheCapacity);
        res.EntTransformCache = em.CreateEntity();
        em.AddComponent(res.EntTransformCache, TransformCacheCompData{static_cast<std::int32_t>(TransformCacheCapacity)});
        TransformCacheCompData::Bind(em, cacheMap_.get());
        em.SetSingleton(res);
    }
    ResMng = res;
    if (!ResMng.IsReady() && !loggedMissingPlayerTemplate_) {
        loggedMissingPlayerTemplate_ = true;
        engine::Log::Error("ReqMonoTicketSystemBase", "the resource entity has no player template");
    }
}
