// Removals of enemies without a death: far from the player, outside the map's area, and all of them
// when the spawner stops. None counts as a kill, drops anything or shows an effect.
#include "enemies/EnemySpawnSystemBase.h"
#include "enemies/ZeroedValue.h"
#include "world/BossEnemyTag.h"
#include "world/EliteEnemyTag.h"
#include "world/EnemyAttackPatternCompData.h"
#include "world/EnemyTag.h"
#include "world/EnemyUnitCompData.h"
#include "world/PlayerCompData.h"
#include "world/ReqOnDamageEnemyBuffer.h"
#include "world/ReqParticleDestroyAllBuffer.h"

void EnemySpawnSystemBase::ReleaseSceneViews(engine::EntityCommandBuffer& ecb, const EnemyUnitCompData& enemy) {
    if (!ResMng.IsReady()) RefreshResMng();
    // The status and attack effects kept under the enemy's key would stay in the scene, and an
    // elite's HP bar would stay bound to an enemy that is gone.
    auto release = ZeroedValue<ReqParticleDestroyAllBuffer>();
    release.MngKey = enemy.EnemyEntity.Index;
    release.Category = EffectDestroyScope::All;
    ecb.AppendToBuffer(ResMng.GetReqTicket(MonoRequestType::ParticleDestroy_All), release);
    if (enemy.Grade != EnemyGrade::Elite) return;
    auto hide = ZeroedValue<ReqOnDamageEnemyBuffer>();
    hide.WithDeath = true;
    hide.EnemyEntityIdx = enemy.EnemyEntity.Index;
    hide.Tier = EnemyGrade::Elite;
    hide.HpRatio = 0.0f;
    hide.IsShowDamage = false;
    ecb.AppendToBuffer(ResMng.GetReqTicket(MonoRequestType::OnDamageEnemy), hide);
}

void EnemySpawnSystemBase::RemoveEnemy(engine::EntityCommandBuffer& ecb, engine::Entity visited,
                                       const EnemyUnitCompData& enemy, Removal removal) {
    const engine::Entity self = enemy.EnemyEntity;
    const bool pattern = enemy.AttackType == EnemyAttackType::Pattern;
    ReleaseSceneViews(ecb, enemy);
    if (removal == Removal::All) {
        if (pattern) ecb.RemoveComponent<EnemyAttackPatternCompData>(self);
        ecb.RemoveComponent<EnemyTag>(self);
        if (enemy.Grade == EnemyGrade::Boss) {
            ecb.RemoveComponent<BossEnemyTag>(self);
        } else if (enemy.Grade == EnemyGrade::Elite) {
            ecb.RemoveComponent<EliteEnemyTag>(self);
        }
        ecb.RemoveComponent<EnemyUnitCompData>(self);
    } else {
        ecb.RemoveComponent<EnemyUnitCompData>(self);
        if (pattern) ecb.RemoveComponent<EnemyAttackPatternCompData>(self);
    }
    ecb.DestroyEntity(visited);
}

void EnemySpawnSystemBase::DestroyAllEnemiesOutOfRangeDist(float dist) {
    PlayerCompData player;
    if (!GetEntityManager().TryGetSingleton(player)) return;
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    const float limitSq = dist * dist;
    enemies_.ForEach([&](engine::Entity visited, const EnemyUnitCompData& enemy) {
        if (enemy.Grade == EnemyGrade::Boss) return;
        const engine::float3 p = enemy.GetPosAtHeight(0.0f, true);
        if (engine::Math::DistanceSq(p, player.Position) >= limitSq) RemoveEnemy(ecb, visited, enemy, Removal::FarOrHidden);
    });
}

void EnemySpawnSystemBase::DestroyAllEnemiesOnHiddenArea(float minX, float maxX, float minZ, float maxZ) {
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    enemies_.ForEach([&](engine::Entity visited, const EnemyUnitCompData& enemy) {
        // A boss outside the area stays: its period ends only with its death.
        if (enemy.Grade == EnemyGrade::Boss) return;
        const engine::float3 p = enemy.GetPosAtHeight(0.0f, false);
        const bool inside = minX <= p.x && p.x <= maxX && minZ <= p.z && p.z <= maxZ;
        if (!inside) RemoveEnemy(ecb, visited, enemy, Removal::FarOrHidden);
    });
}

void EnemySpawnSystemBase::DestroyAllEnemies() {
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    enemies_.ForEach([&](engine::Entity visited, const EnemyUnitCompData& enemy) {
        RemoveEnemy(ecb, visited, enemy, Removal::All);
    });
    SpawnedEnemyCnt = 0;
}
