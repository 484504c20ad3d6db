#pragma once
// The one place where requests from jobs reach the scene side, through the installed
// SceneRequestSink. On its first working update it creates the ticket entities (one per request
// kind, each with the buffer of its record type), the two hit-record tickets and the transform
// cache; every update it performs the records of every ticket in request-kind order and empties the
// buffers. Drops requested in an update are made through a command buffer that it plays back
// before returning, so they exist when it returns.
#include <memory>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemBase.h"
#include "engine/math/MathTypes.h"
#include "tables/TableEnums.h"
#include "world/MonoRequestType.h"
#include "world/ResourceCompData.h"
#include "world/TransformCacheCompData.h"

class ReqMonoTicketSystemBase : public engine::SystemBase {
public:
    static constexpr size_t TransformCacheCapacity = 1024;
    static constexpr float LuckyRifleChipWindowStart = 0.585f;

    ResourceCompData ResMng;

    // A reward box of a reward row with its rolled contents summed; nothing when the row is
    // missing or rolls nothing.
    void SpawnRewardBox(engine::EntityCommandBuffer& ecb, int rewardIdx, DropExpSize expSize, const engine::float3& pos);
    // One dropped item at pos, landing at pos or (thrown) at a random walkable point near it.
    void SpawnDropItem(engine::EntityCommandBuffer& ecb, GoodsType goodsType, int count, const engine::float3& pos,
                       bool isThrow);
    // The drop of an enemy killed while the lucky rifle is equipped: chip, gold or experience, and
    // the tier-3 explosion after a chip or gold drop or a kill without experience.
    void OnDeathEnemyWithLuckyRifle(engine::EntityCommandBuffer& ecb, const engine::float3& pos, DropExpSize expSize);

    enum class LuckyRifleDrop { Chip, Gold, Exp };
    // The choice from the two draws: chip when u1 lies in [0.585, 0.585 + chipChance], else gold
    // when goldAmount >= 1 and u2 <= goldChance, else experience.
    static LuckyRifleDrop ChooseLuckyRifleDrop(float u1, float u2, float chipChance, float goldChance, int goldAmount);

    // The cache map, null before the first working update.
    const TransformCacheMap* CacheMap() const { return cacheMap_.get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetUpTickets(engine::EntityManager& em);
    void DrainAll(engine::EntityManager& em, engine::EntityCommandBuffer& ecb);
    void SpawnLuckyRifleExplosion(engine::EntityCommandBuffer& ecb, const engine::float3& pos);

    std::unique_ptr<TransformCacheMap> cacheMap_;
    // Kept between updates: it is empty after every playback, and making it anew each frame costs.
    engine::EntityCommandBuffer ecb_;
    bool loggedMissingPlayerTemplate_ = false;
};
