// The frame: guards, the three target lists, the zoom check, the steps in order, and targeting.
#include "player/PlayerStateSystem.h"

#include <algorithm>
#include <cstring>

#include "engine/ecs/BlockMergeSort.h"
#include "engine/ecs/CacheLine.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "player/DropBoxTargetPriorityComparer.h"
#include "world/EnemyTargetPriorityComparer.h"
#include "world/RandomGenerator.h"
#include "world/RedDragonTag.h"
#include "world/ReqCamZoomBuffer.h"

namespace {

// The records to copy lie in rank order all over the other workers' caches: each one's lines are
// asked for this many records before it is copied, as a copy that waited for one line after
// another would spend most of its time on the way.
constexpr size_t kPrefetchAhead = 8;

}  // namespace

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

    // The enemy lists are sized anew by BuildEnemyLists: kept at their size until then, a steady
    // crowd's records are not made afresh only to be overwritten.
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

void PlayerStateSystem::SortDropBoxes(std::vector<DropBoxCompData>& list, const engine::float3& from) {
    if (list.size() < 2) return;
    std::sort(list.begin(), list.end(), DropBoxTargetPriorityComparer(from));
}

// One key per enemy at its place in the query, written on the workers; the keys are sorted
// in a total order and the lists gathered from them, so they are the same on one worker or many.
void PlayerStateSystem::BuildEnemyLists(const engine::float3& from, float range2, bool countZoom, int& zoomCount) {
    if (enemies_.IsEmpty()) {
        SortedEnemyList.clear();
        SortedTargetList.clear();
        return;
    }
    const size_t count = static_cast<size_t>(enemies_.CalculateEntityCount());
    entityKeys_.resize(count);
    enemyOrder_.resize(count);
    std::uint64_t* entityKeys = entityKeys_.data();
    engine::KeyRadixSort::Item* order = enemyOrder_.data();
    sources_.resize(count);
    const EnemyUnitCompData** sources = sources_.data();
    enemies_.ScheduleParallel([entityKeys, order, sources, from, range2, countZoom](const EnemyUnitCompData& e, engine::ForEachIndex at) {
        const int i = at.EntityInQueryIndex;
        order[i].Index = static_cast<std::uint32_t>(i);
        if (e.IsDead() || e.HasStatusEffect(StatusEffectType::Overload)) {
            order[i].Key = engine::KeyRadixSort::kLeftOut;
            return;
        }
        const float d2 = engine::Math::DistanceSq(from, e.Position);
        const bool zoom = countZoom && d2 > GameTuningConstants::ZoomBandMinSqrDist && d2 < GameTuningConstants::ZoomBandMaxSqrDist;
        order[i].Key = EnemyTargetPriorityComparer::RankKey(static_cast<std::int32_t>(e.Grade),
                                                            EnemyTargetPriorityComparer::SortDistance(from, e.Position));
        order[i].Tag = (d2 <= range2 ? kInRange : 0u) | (zoom ? kInZoomBand : 0u);
        entityKeys[i] = EnemyTargetPriorityComparer::EntityKey(e.EnemyEntity);
        sources[i] = &e;
    });
    // The comparer's order: higher grade first, then nearer, then the entity.
    const size_t living = RankEnemies();
    const engine::KeyRadixSort::Item* ranked = enemyOrder_.data();  // the sort may hand back another buffer
    SortedEnemyList.resize(living);
    const int blocks = static_cast<int>((living + GatherBlock - 1) / GatherBlock);
    inRangeBefore_.resize(static_cast<size_t>(blocks) + 1);
    zoomCounts_.resize(static_cast<size_t>(blocks));
    EnemyUnitCompData* sorted = SortedEnemyList.data();
    engine::JobScheduler& jobs = GetEntityManager().Jobs();
    jobs.ParallelFor(blocks, [&](int block) {
        const size_t first = static_cast<size_t>(block) * GatherBlock;
        const size_t last = std::min(living, first + GatherBlock);
        int inRange = 0;
        int zoom = 0;
        for (size_t k = first; k < last; ++k) {
            // The record's address further ahead, then the record itself.
            if (k + 2 * kPrefetchAhead < last) engine::CacheLine::Prefetch(sources + ranked[k + 2 * kPrefetchAhead].Index);
            if (k + kPrefetchAhead < last) engine::CacheLine::Prefetch(sources[ranked[k + kPrefetchAhead].Index], sizeof(EnemyUnitCompData));
            std::memcpy(static_cast<void*>(sorted + k), sources[ranked[k].Index], sizeof(EnemyUnitCompData));
            inRange += (ranked[k].Tag & kInRange) != 0 ? 1 : 0;
            zoom += (ranked[k].Tag & kInZoomBand) != 0 ? 1 : 0;
        }
        inRangeBefore_[static_cast<size_t>(block) + 1] = inRange;
        zoomCounts_[static_cast<size_t>(block)] = zoom;
    });
    for (const int z : zoomCounts_) zoomCount += z;
    // Those in range keep their order among all: the same as sorting them on their own.
    inRangeBefore_[0] = 0;
    for (int b = 0; b < blocks; ++b) inRangeBefore_[static_cast<size_t>(b) + 1] += inRangeBefore_[static_cast<size_t>(b)];
    SortedTargetList.resize(static_cast<size_t>(inRangeBefore_.back()));
    if (SortedTargetList.empty()) return;
    EnemyUnitCompData* targets = SortedTargetList.data();
    jobs.ParallelFor(blocks, [&](int block) {
        size_t at = static_cast<size_t>(inRangeBefore_[static_cast<size_t>(block)]);
        if (at == static_cast<size_t>(inRangeBefore_[static_cast<size_t>(block) + 1])) return;
        const size_t last = std::min(living, static_cast<size_t>(block + 1) * GatherBlock);
        for (size_t k = static_cast<size_t>(block) * GatherBlock; k < last; ++k) {
            if ((ranked[k].Tag & kInRange) != 0) std::memcpy(static_cast<void*>(targets + at++), sources[ranked[k].Index], sizeof(EnemyUnitCompData));
        }
    });
}

// Counting passes on one worker. On several, a crowd is ranked in blocks side by side (the same
// counting passes each) that are then merged on the workers: the order is total, so the result is
// the same however the crowd was cut.
size_t PlayerStateSystem::RankEnemies() {
    const std::uint64_t* entityKeys = entityKeys_.data();
    auto tieLess = [entityKeys](std::uint32_t a, std::uint32_t b) { return entityKeys[a] < entityKeys[b]; };
    engine::JobScheduler& jobs = GetEntityManager().Jobs();
    const size_t count = enemyOrder_.size();
    const int blocks = std::min(jobs.WorkerCount(), static_cast<int>(count / kRankBlockMin));
    if (blocks < 2) return enemySort_.Sort(enemyOrder_, tieLess);
    using Item = engine::KeyRadixSort::Item;
    // The left out are all alike, so that every block (whose left out stay in the order they came)
    // is in this order.
    auto before = [entityKeys](const Item& a, const Item& b) {
        if (a.Key != b.Key) return a.Key < b.Key;
        return a.Key != engine::KeyRadixSort::kLeftOut && entityKeys[a.Index] < entityKeys[b.Index];
    };
    if (blockSorts_.size() < static_cast<size_t>(blocks)) {
        blockSorts_.resize(static_cast<size_t>(blocks));
        blockItems_.resize(static_cast<size_t>(blocks));
    }
    rankScratch_.resize(count);
    engine::BlockMergeSort::Sort(
        enemyOrder_.data(), rankScratch_.data(), count, blocks, before, [&jobs](int n, auto&& body) { jobs.ParallelFor(n, body); },
        [this, &tieLess](int block, Item* first, Item* last) {
            std::vector<Item>& items = blockItems_[static_cast<size_t>(block)];
            items.assign(first, last);
            blockSorts_[static_cast<size_t>(block)].Sort(items, tieLess);
            std::copy(items.begin(), items.end(), first);
        });
    const Item* ranked = enemyOrder_.data();
    return static_cast<size_t>(std::partition_point(ranked, ranked + count, [](const Item& item) { return item.Key != engine::KeyRadixSort::kLeftOut; }) - ranked);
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
