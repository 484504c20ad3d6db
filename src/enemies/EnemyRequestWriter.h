#pragma once
// What the enemy jobs send to the scene side (damage numbers, effects and their removal, drops),
// appended to the request tickets through a parallel command-buffer writer with the enemy's sort
// key. The tickets are looked up once when a job is scheduled; a Null ticket (resources not ready)
// makes every append a counted no-op at playback.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/math/MathTypes.h"
#include "tables/TableEnums.h"
#include "world/EffectDestroyScope.h"
#include "world/ResEntityType.h"

struct ResourceCompData;

class EnemyRequestWriter {
public:
    EnemyRequestWriter() = default;
    EnemyRequestWriter(const ResourceCompData& res, engine::EntityCommandBuffer::ParallelWriter ecb);

    // A damage number (critical false, floating true) and the elite or boss bar.
    void OnDamageEnemy(int sortKey, float damage, const engine::float3& posDamage, bool withDeath, EnemyGrade tier,
                       float hpRatio, int enemyEntityIdx);
    // An effect; no sound.
    void CreateEffect(int sortKey, engine::Entity entOwner, const engine::float3& posOnOwner, ResEntityType particleType,
                      const engine::float3& pos, const engine::float3& scale, bool usePrefabRot,
                      const engine::quaternion& rot, int mngKey);
    void DestroyEffect(int sortKey, int mngKey, ResEntityType fxType);
    void DestroyEffectAll(int sortKey, int mngKey, EffectDestroyScope scope);
    void RewardDropBox(int sortKey, int rewardIdx, DropExpSize size, const engine::float3& pos);
    void DeathWithLuckyRifle(int sortKey, const engine::float3& pos, DropExpSize size);

    engine::EntityCommandBuffer::ParallelWriter& Ecb() { return ecb_; }

private:
    engine::EntityCommandBuffer::ParallelWriter ecb_;
    engine::Entity damageTicket_;
    engine::Entity spawnTicket_;
    engine::Entity destroyTicket_;
    engine::Entity destroyAllTicket_;
    engine::Entity rewardBoxTicket_;
    engine::Entity luckyRifleTicket_;
};
