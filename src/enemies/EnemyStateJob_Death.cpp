// The end of an enemy: its death effect, the release of its effects, its drop, its removal and its
// one kill entry.
#include "enemies/EnemyStateJob.h"
#include "enemies/ZeroedValue.h"
#include "engine/crowd/AgentCollider.h"
#include "world/ItemExpCompData.h"

void EnemyStateJob::OnEnemyDied(const engine::LocalTransform& transform, const EnemyUnitCompData& enemy, int sortKey) {
    // Frozen and Supernova kills shatter or vanish with effects of their own.
    const bool ownEffect = enemy.HasStatusEffect(StatusEffectType::KilledBySupernova) ||
                           enemy.HasStatusEffect(StatusEffectType::Frozen);
    if (!ownEffect) CreateDeathEffect(sortKey, enemy, transform.Scale);
    ReqDestroyEffectAll(sortKey, enemy.EnemyEntity.Index, EffectDestroyScope::All);
    DestroyEnemy(sortKey, enemy);
}

void EnemyStateJob::CreateDeathEffect(int sortKey, const EnemyUnitCompData& enemy, float scale) {
    const engine::float3 at = enemy.Grade == EnemyGrade::Boss ? enemy.GetHeadPos() : enemy.GetCenterPos();
    Ecb.CreateEffect(sortKey, engine::Entity::Null, engine::float3(0.0f), ResEntityType::EnemyDeath, at,
                     engine::float3(scale), true, engine::Math::Quat(0.0f, 0.0f, 0.0f, 0.0f), 0);
}

void EnemyStateJob::ReqDestroyEffectAll(int sortKey, int key, EffectDestroyScope scope) {
    Ecb.DestroyEffectAll(sortKey, key, scope);
}

void EnemyStateJob::DestroyEnemy(int sortKey, const EnemyUnitCompData& enemy) {
    const engine::Entity self = enemy.EnemyEntity;
    if (self.IsNull()) return;
    auto& ecb = Ecb.Ecb();
    if (enemy.RewardIdx >= 1) {
        Ecb.RewardDropBox(sortKey, enemy.RewardIdx, enemy.ExpType, enemy.Position);
    } else if (PlayerData.WeaponType == WeaponType::LuckyRifle) {
        Ecb.DeathWithLuckyRifle(sortKey, enemy.Position, enemy.ExpType);
    } else if (!ResMng.EntResHitbox_Item_Exp.IsNull()) {
        const engine::Entity gem = ecb.Instantiate(sortKey, ResMng.EntResHitbox_Item_Exp);
        ecb.SetComponent(sortKey, gem, engine::LocalTransform::FromPosition(enemy.Position));
        auto item = ZeroedValue<ItemExpCompData>();
        item.EntSelf = gem;
        item.ExpSize = enemy.ExpType;
        item.IsDrawn = false;
        item.MagnetSource = MagnetSourceType::None;
        ecb.AddComponent(sortKey, gem, item);
    }
    // Out of the crowd before it goes: the locomotion is what makes the steering move an entity.
    ecb.RemoveComponent<engine::AgentLocomotion>(sortKey, self);
    ecb.RemoveComponent<engine::AgentBody>(sortKey, self);
    ecb.RemoveComponent<engine::AgentCollider>(sortKey, self);
    ecb.RemoveComponent<EnemyUnitCompData>(sortKey, self);
    ecb.DestroyEntity(sortKey, self);
    TmpKillCnt->Append(sortKey, 1);
}
