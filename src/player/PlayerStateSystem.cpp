// The frame: guards, the three target lists, the zoom check, the steps in order, and targeting.
#include "player/PlayerStateSystem.h"

#include <algorithm>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "player/DropBoxTargetPriorityComparer.h"
#include "player/EnemyTargetPriorityComparer.h"
#include "world/RandomGenerator.h"
#include "world/RedDragonTag.h"
#include "world/ReqCamZoomBuffer.h"

void PlayerStateSystem::OnCreate() {
    SortedEnemyList.reserve(EnemyListCapacity);
    SortedTargetList.reserve(EnemyListCapacity);
    DropBoxList.reserve(DropBoxListCapacity);
    RemainZoomOutCheckTime = GameTuningConstants::ZoomCheckInterval;
    engine::EntityManager& em = GetEntityManager();
    enemies_ = em.Query<EnemyUnitCompData>();
    dropBoxes_ = em.Query<DropBoxCompData>();
    dragons_ = em.Query<RedDragonTag>();
}

void PlayerStateSystem::OnUpdate() {
    engine::EntityManager& em = GetEntityManager();
    if (!em.HasSingleton<ResourceCompData>()) return;
    PlayerCompData* player = em.TryGetSingletonRW<PlayerCompData>();
    if (player == nullptr || player->IsDead()) return;
    if (!ResMng.IsReady()) ResMng = em.GetSingleton<ResourceCompData>();
    // The weapon is made with the player; a world that has only the player has nothing to fire.
    WeaponCompData* weapon = em.TryGetSingletonRW<WeaponCompData>();
    if (weapon == nullptr) return;

    const float dt = DeltaTime();
    RandomGenerator& random = em.GetSingletonRW<RandomGenerator>();
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    PlayerCompData& p = *player;
    WeaponCompData& w = *weapon;

    SortedEnemyList.clear();
    SortedTargetList.clear();
    DropBoxList.clear();

    RemainZoomOutCheckTime -= dt;
    const bool zoomCheck = RemainZoomOutCheckTime < 0.0f;
    if (zoomCheck) RemainZoomOutCheckTime = GameTuningConstants::ZoomCheckInterval;

    const float range = w.GetTargetRange();
    const float range2 = range * range;
    int zoomCount = 0;
    BuildEnemyLists(p.Position, range2, zoomCheck, zoomCount);
    if (zoomCheck) {
        ReqCamZoomBuffer req = ReqCamZoomBuffer();
        req.EnemyCnt = zoomCount;
        Request(ecb, MonoRequestType::CamZoom, req);
    }
    BuildDropBoxList(p.Position, range2);

    RunLeatherEquipCriRateBuff(p, dt);
    RunRecovery(ecb, p, dt);
    RunStatusEffect(ecb, p, dt);
    RunTargeting(p, w);
    RunShootAndReload(ecb, dt, random.Random, p, w);
    OnUpdateWeaponSkill(ecb, dt, random.Random, p, w);
}

void PlayerStateSystem::SortEnemies(std::vector<EnemyUnitCompData>& list, const engine::float3& from) {
    if (list.size() < 2) return;
    enemyKeys_.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        const EnemyUnitCompData& e = list[i];
        enemyKeys_.push_back({static_cast<std::int32_t>(e.Grade), EnemyTargetPriorityComparer::SortDistance(from, e.Position),
                              e.EnemyEntity, static_cast<std::int32_t>(i)});
    }
    // The comparer's order: higher grade first, then nearer, then the entity.
    std::sort(enemyKeys_.begin(), enemyKeys_.end(), [](const EnemySortKey& a, const EnemySortKey& b) {
        if (a.Grade != b.Grade) return a.Grade > b.Grade;
        if (a.Distance != b.Distance) return a.Distance < b.Distance;
        return a.Entity < b.Entity;
    });
    enemyScratch_.clear();
    for (const EnemySortKey& k : enemyKeys_) enemyScratch_.push_back(list[static_cast<size_t>(k.Slot)]);
    list.swap(enemyScratch_);
}

void PlayerStateSystem::SortDropBoxes(std::vector<DropBoxCompData>& list, const engine::float3& from) {
    if (list.size() < 2) return;
    std::sort(list.begin(), list.end(), DropBoxTargetPriorityComparer(from));
}

// Each chunk's job writes only its own slot; the slots are then read in chunk order, which is the
// query's order, so the lists are the same on one worker or many.
void PlayerStateSystem::BuildEnemyLists(const engine::float3& from, float range2, bool countZoom, int& zoomCount) {
    if (enemies_.IsEmpty()) return;
    const std::vector<engine::Chunk*>& chunks = enemies_.Chunks();
    if (enemySlots_.size() < chunks.size()) enemySlots_.resize(chunks.size());
    for (EnemyChunkSlot& slot : enemySlots_) {
        slot.Living.clear();
        slot.InRange.clear();
        slot.ZoomCount = 0;
    }
    enemies_.ScheduleParallelChunks([&](const engine::ChunkView& chunk) {
        EnemyChunkSlot& slot = enemySlots_[static_cast<size_t>(chunk.ChunkIndex())];
        const EnemyUnitCompData* enemies = chunk.Components<EnemyUnitCompData>();
        for (int i = 0; i < chunk.Count(); ++i) {
            const EnemyUnitCompData& e = enemies[i];
            if (e.IsDead() || e.HasStatusEffect(StatusEffectType::Overload)) continue;
            const float d2 = engine::Math::DistanceSq(from, e.Position);
            if (d2 <= range2) slot.InRange.push_back(static_cast<std::int32_t>(slot.Living.size()));
            slot.Living.push_back(e);
            if (countZoom && d2 > GameTuningConstants::ZoomBandMinSqrDist &&
                d2 < GameTuningConstants::ZoomBandMaxSqrDist) {
                ++slot.ZoomCount;
            }
        }
    });
    for (size_t ci = 0; ci < chunks.size(); ++ci) {
        const EnemyChunkSlot& slot = enemySlots_[ci];
        SortedEnemyList.insert(SortedEnemyList.end(), slot.Living.begin(), slot.Living.end());
        for (const std::int32_t i : slot.InRange) SortedTargetList.push_back(slot.Living[static_cast<size_t>(i)]);
        zoomCount += slot.ZoomCount;
    }
    SortEnemies(SortedEnemyList, from);
    SortEnemies(SortedTargetList, from);
}

void PlayerStateSystem::BuildDropBoxList(const engine::float3& from, float range2) {
    if (dropBoxes_.IsEmpty()) return;
    dropBoxes_.ForEach([&](const DropBoxCompData& box) {
        if (box.IsAvailable() && engine::Math::DistanceSq(from, box.Pos) <= range2) DropBoxList.push_back(box);
    });
    SortDropBoxes(DropBoxList, from);
}

void PlayerStateSystem::RunTargeting(PlayerCompData& p, WeaponCompData& w) {
    if (!w.IsTargeting) return;
    engine::EntityManager& em = GetEntityManager();
    const float range = w.GetTargetRange();
    const float range2 = range * range;
    const bool reloading = w.IsReloading();

    // A target whose box or enemy record is gone is no target, even while its entity lives on.
    if (!p.EntTargetDropBox.IsNull()) {
        const DropBoxCompData* box = em.GetComponentPtr<DropBoxCompData>(p.EntTargetDropBox);
        const bool keep = !reloading && box != nullptr && box->IsAvailable() &&
                          engine::Math::DistanceSq(p.Position, box->Pos) <= range2;
        if (!keep) p.EntTargetDropBox = engine::Entity::Null;
    }
    if (!p.EntTargetEnemy.IsNull()) {
        const EnemyUnitCompData* enemy = em.GetComponentPtr<EnemyUnitCompData>(p.EntTargetEnemy);
        const bool drop = reloading || enemy == nullptr || enemy->IsDead() ||
                          enemy->HasStatusEffect(StatusEffectType::Overload) ||
                          engine::Math::DistanceSq(p.Position, enemy->Position) > range2;
        if (drop) p.EntTargetEnemy = engine::Entity::Null;
    }
    if (reloading) return;
    if (p.EntTargetDropBox.IsNull() && !DropBoxList.empty()) p.EntTargetDropBox = DropBoxList.front().EntSelf;
    if (p.EntTargetEnemy.IsNull() && !SortedTargetList.empty()) p.EntTargetEnemy = SortedTargetList.front().EnemyEntity;
}

bool PlayerStateSystem::TryGetTargetPos(engine::Entity target, engine::float3& pos) {
    if (target.IsNull()) return false;
    const auto* t = GetEntityManager().GetComponentPtr<engine::LocalTransform>(target);
    if (t == nullptr) return false;
    pos = t->Position;
    return true;
}

engine::Entity PlayerStateSystem::FindDragon() {
    engine::Entity found = engine::Entity::Null;
    if (dragons_.IsEmpty()) return found;
    dragons_.ForEach([&found](engine::Entity e, const RedDragonTag&) {
        if (found.IsNull()) found = e;
    });
    return found;
}
