/*
 * Turns enemy events into requests that are appended to buffers through a command-buffer writer.
 * The constructor fetches one ticket per kind of request; each method then fills a zeroed request
 * and appends it under the matching ticket. The sort key comes with each call, so one writer can
 * serve many entities.
 */
#include "enemies/EnemyRequestWriter.h"

#include "enemies/ZeroedValue.h"
#include "world/ReqOnDamageEnemyBuffer.h"
#include "world/ReqOnDeathEnemyWithLuckyRifleBuffer.h"
#include "world/ReqParticleDestroyAllBuffer.h"
#include "world/ReqParticleDestroyBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"
#include "world/ReqRewardDropBoxSpawningBuffer.h"
#include "world/ResourceCompData.h"

// Tickets are fetched here and not looked up again by the methods, so the resource set must
// already hold them when the writer is built.
EnemyRequestWriter::EnemyRequestWriter(const ResourceCompData& res, engine::EntityCommandBuffer::ParallelWriter ecb)
    : ecb_(ecb),
      damageTicket_(res.GetReqTicket(MonoRequestType::OnDamageEnemy)),
      spawnTicket_(res.GetReqTicket(MonoRequestType::ParticleSpawn)),
      destroyTicket_(res.GetReqTicket(MonoRequestType::ParticleDestroy)),
      destroyAllTicket_(res.GetReqTicket(MonoRequestType::ParticleDestroy_All)),
      rewardBoxTicket_(res.GetReqTicket(MonoRequestType::RewardDropBox_Spawning)),
      luckyRifleTicket_(res.GetReqTicket(MonoRequestType::OnDeathEnemyWithLuckyRifle)) {}

void EnemyRequestWriter::OnDamageEnemy(int sortKey, float damage, const engine::float3& posDamage, bool withDeath,
                                       EnemyGrade tier, float hpRatio, int enemyEntityIdx) {
    // Starting from a zeroed value keeps stack leftovers out of a field that is not assigned
    // below, for example one added to the struct later.
    auto r = ZeroedValue<ReqOnDamageEnemyBuffer>();
    r.Damage = damage;
    r.PosDamage = posDamage;
    // Damage reported through this method is never marked critical and is always marked to be
    // shown; the caller has no say in either.
    r.IsCritical = false;
    r.WithDeath = withDeath;
    r.EnemyEntityIdx = enemyEntityIdx;
    r.Tier = tier;
    r.HpRatio = hpRatio;
    r.IsShowDamage = true;
    // This only records the append; the buffer itself changes when the command buffer is played
    // back.
    ecb_.AppendToBuffer(sortKey, damageTicket_, r);
}

// Position, position on the owner, prefab flag and rotation all go into the request as given, and
// nothing is resolved here. An effect that is to be removed later needs a key the caller can
// repeat, since the destroy requests carry one too.
void EnemyRequestWriter::CreateEffect(int sortKey, engine::Entity entOwner, const engine::float3& posOnOwner,
                                      ResEntityType particleType, const engine::float3& pos, const engine::float3& scale,
                                      bool usePrefabRot, const engine::quaternion& rot, int mngKey) {
    auto r = ZeroedValue<ReqParticleSpawnBuffer>();
    r.EntOwner = entOwner;
    r.PosOnOwner = posOnOwner;
    r.ParticleType = particleType;
    r.Pos = pos;
    r.Scale = scale;
    r.MngKey = mngKey;
    r.UsePrefabRot = usePrefabRot;
    r.Rot = rot;
    r.SoundType = static_cast<::SoundType>(0);
    ecb_.AppendToBuffer(sortKey, spawnTicket_, r);
}

// Names the effect by key and type together, whereas DestroyEffectAll gives a scope in place of
// the type.
void EnemyRequestWriter::DestroyEffect(int sortKey, int mngKey, ResEntityType fxType) {
    auto r = ZeroedValue<ReqParticleDestroyBuffer>();
    r.MngKey = mngKey;
    r.ParticleType = fxType;
    ecb_.AppendToBuffer(sortKey, destroyTicket_, r);
}

void EnemyRequestWriter::DestroyEffectAll(int sortKey, int mngKey, EffectDestroyScope scope) {
    auto r = ZeroedValue<ReqParticleDestroyAllBuffer>();
    r.MngKey = mngKey;
    r.Category = scope;
    ecb_.AppendToBuffer(sortKey, destroyAllTicket_, r);
}

void EnemyRequestWriter::RewardDropBox(int sortKey, int rewardIdx, DropExpSize size, const engine::float3& pos) {
    auto r = ZeroedValue<ReqRewardDropBoxSpawningBuffer>();
    r.RewardIdx = rewardIdx;
    r.ExpSize = size;
    r.Pos = pos;
    ecb_.AppendToBuffer(sortKey, rewardBoxTicket_, r);
}

// Nothing here tests whether the death qualifies, so the caller must decide that before calling.
void EnemyRequestWriter::DeathWithLuckyRifle(int sortKey, const engine::float3& pos, DropExpSize size) {
    auto r = ZeroedValue<ReqOnDeathEnemyWithLuckyRifleBuffer>();
    r.Pos = pos;
    r.ExpSize = size;
    ecb_.AppendToBuffer(sortKey, luckyRifleTicket_, r);
}
