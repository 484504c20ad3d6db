/*
 * Runs the frame's work on reward boxes and dropped items and keeps the player's goods totals. The
 * order in OnUpdate matters: the throw sets positions before the pet's pull moves them, and the
 * items are drawn last, from their final position and magnet state. The parallel jobs get copies
 * of what they need and share only the three atomic sums, which EarnItems turns into totals and
 * gain reports. New items are requested through the command buffer, so they are not part of the
 * passes of the frame that opens their box.
 */
#include "combat/DropRewardBoxSystem.h"

#include "combat/DropBoxDrawJob.h"
#include "combat/DropGain.h"
#include "combat/DropItemDrawJob.h"
#include "combat/DropItemEarningJob.h"
#include "combat/DropItemJob.h"
#include "combat/DropViewWindow.h"
#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalTransform.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PetCompData.h"
#include "world/PlayerCompData.h"
#include "world/ReqDropItemSpawningBuffer.h"
#include "world/ReqOnGainDropItemBuffer.h"
#include "world/ReqParticleDestroyAllBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"

void DropRewardBoxSystem::OnCreate() {
    ResMng = ResourceCompData{};
    // Opening a box needs its world position, while the drawing pass works on the local transform,
    // hence two queries over the same component.
    boxes_ = GetEntityQuery(engine::QueryDesc().With<DropBoxCompData, engine::LocalToWorld>());
    drawnBoxes_ = GetEntityQuery(engine::QueryDesc().With<DropBoxCompData, engine::LocalTransform>());
    items_ = GetEntityQuery(engine::QueryDesc().With<DropItemCompData, engine::LocalTransform>());
}

void DropRewardBoxSystem::ClearEarnings() {
    EarnGold.store(0);
    EarnGem.store(0);
    EarnChip.store(0);
}

void DropRewardBoxSystem::OnUpdate() {
    engine::EntityManager& em = GetEntityManager();
    PlayerCompData* player = em.TryGetSingletonRW<PlayerCompData>();
    // Without a player there is no total to add to, so the sums are dropped rather than carried
    // over to a later player.
    if (player == nullptr) {
        ClearEarnings();
        return;
    }
    if (!em.HasSingleton<ResourceCompData>()) return;
    // The copy is refreshed only until it is ready; after that the same tickets and prefabs serve
    // every update.
    if (!ResMng.IsReady()) ResMng = em.GetSingleton<ResourceCompData>();
    // Until the dispatcher has made the tickets the requests would have nowhere to go.
    if (!ResMng.IsReady()) return;
    const float dt = DeltaTime();
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();

    UpdateBoxes(ecb, dt);

    DropItemJob throwing;
    throwing.DeltaTime = dt;
    throwing.ResMng = ResMng;
    throwing.Ecb = ecb.AsParallelWriter();
    // The job is captured by value, so the pass does not depend on the local variable. The chunk
    // index is the sort key for commands recorded in parallel.
    items_.ScheduleParallel([throwing](DropItemCompData& item, engine::LocalTransform& localTrans, engine::ForEachIndex at) {
        throwing.Execute(item, localTrans, at.ChunkIndex);
    });

    DropBoxDrawJob boxDraw;
    boxDraw.PosPlayer = player->Position;
    boxDraw.NormalizedCamRight = DropViewWindow::NormalizedCamRight;
    boxDraw.NormalizedCamForward = DropViewWindow::NormalizedCamForward;
    boxDraw.ResMng = ResMng;
    boxDraw.Ecb = ecb.AsParallelWriter();
    drawnBoxes_.ScheduleParallel([boxDraw](DropBoxCompData& box, const engine::LocalTransform& localTrans, engine::ForEachIndex at) {
        boxDraw.Execute(box, localTrans, at.ChunkIndex);
    });

    // EarnItems fetches the pet singleton without checking for it, so this test has to come first.
    if (em.HasSingleton<PetCompData>()) EarnItems(ecb, *player);

    DropItemDrawJob itemDraw;
    itemDraw.PosPlayer = player->Position;
    itemDraw.NormalizedCamRight = DropViewWindow::NormalizedCamRight;
    itemDraw.NormalizedCamForward = DropViewWindow::NormalizedCamForward;
    itemDraw.ResMng = ResMng;
    itemDraw.Ecb = ecb.AsParallelWriter();
    items_.ScheduleParallel([itemDraw](DropItemCompData& item, const engine::LocalTransform& localTrans, engine::ForEachIndex at) {
        itemDraw.Execute(item, localTrans, at.ChunkIndex);
    });

    // The sums cover a single update; left standing, they would be reported again in the next one.
    ClearEarnings();
}

void DropRewardBoxSystem::UpdateBoxes(engine::EntityCommandBuffer& ecb, float dt) {
    boxes_.ForEach([&](DropBoxCompData& box, const engine::LocalToWorld& world) {
        // The frame that uses up the delay still returns, so a box opens in the following frame at
        // the earliest. With a delay of 0.05 and steps of 0.02 it goes 0.03, 0.01, -0.01 and can
        // open in the fourth frame. IsOpened is not cleared here, so a hit during the delay takes
        // effect afterwards.
        if (box.DelayTime > 0.0f) {
            box.DelayTime -= dt;
            return;
        }
        if (!box.IsOpened) return;
        OpenBox(ecb, box, world.Position());
    });
}

// Records everything an opened box leaves behind. The box itself is only read; its removal is
// recorded last and plays back with the rest.
void DropRewardBoxSystem::OpenBox(engine::EntityCommandBuffer& ecb, const DropBoxCompData& box, const engine::float3& pos) const {
    ReqDestroyDropBox(ecb, box.EntSelf.Index, pos);
    const bool hasExp = box.ExpSize != DropExpSize::None;
    if (hasExp) CreateExp(ecb, box.ExpSize, pos);
    // The first thing out of the box stays on its spot; every later one is thrown around it.
    bool withThrow = hasExp;
    const struct {
        GoodsType Type;
        std::int32_t Count;
    } contents[] = {{GoodsType::Gold, box.Gold},
                    {GoodsType::Gem, box.Gem},
                    {GoodsType::Chip, box.Chip},
                    {GoodsType::PosionS, box.PosionSCnt},
                    {GoodsType::PosionL, box.PosionLCnt}};
    for (const auto& c : contents) {
        // Skipping before withThrow is set keeps the unthrown place for the first kind that really
        // drops. A box with no experience, 50 gold, no gems and 3 chips leaves one gold item of
        // count 50 on the spot and throws one chip item of count 3.
        if (c.Count < 1) continue;
        ReqCreateDropItem(ecb, c.Type, c.Count, pos, withThrow);
        withThrow = true;
    }
    ecb.RemoveComponent<DropBoxCompData>(box.EntSelf);
    ecb.DestroyEntity(box.EntSelf);
}

void DropRewardBoxSystem::EarnItems(engine::EntityCommandBuffer& ecb, PlayerCompData& player) {
    DropItemEarningJob earning;
    earning.DeltaTime = DeltaTime();
    // The job reads a copy of the player, while the totals below are written through the reference
    // to the singleton.
    earning.PlayerData = player;
    earning.PetData = GetEntityManager().GetSingleton<PetCompData>();
    earning.ResMng = ResMng;
    earning.EarnGold = &EarnGold;
    earning.EarnGem = &EarnGem;
    earning.EarnChip = &EarnChip;
    earning.Ecb = ecb.AsParallelWriter();
    // The sums are loaded right after this call, so the result relies on the pass being finished
    // when it returns.
    items_.ScheduleParallel([earning](DropItemCompData& item, engine::LocalTransform& localTrans, engine::ForEachIndex at) {
        earning.Execute(item, localTrans, at.ChunkIndex);
    });

    // Nothing earned while the player is dead is counted or reported.
    if (player.IsDead()) ClearEarnings();
    // Each sum is checked separately, so one frame can report up to three gains, one per kind.
    ReportGain(ecb, GoodsType::Gold, EarnGold.load(), player.GainGold);
    ReportGain(ecb, GoodsType::Gem, EarnGem.load(), player.GainGem);
    ReportGain(ecb, GoodsType::Chip, EarnChip.load(), player.GainChip);
}

void DropRewardBoxSystem::ReportGain(engine::EntityCommandBuffer& ecb, GoodsType type, std::int64_t gain,
                                     std::int32_t& total) const {
    if (gain < 1) return;
    // Kept because the clamp can swallow part of the gain: from 2147483640 a gain of 20 reaches
    // 2147483647 and is reported as 7.
    const std::int32_t before = total;
    total = DropGain::AddClamped(total, gain);
    // What the HUD counts up is what the total really grew by.
    ReqOnGainDrop(ecb, type, total - before, total);
}

// Removes the box's effects by its key and asks for the burst in their place.
void DropRewardBoxSystem::ReqDestroyDropBox(engine::EntityCommandBuffer& ecb, int mngKey, const engine::float3& pos) const {
    ecb.AppendToBuffer(ResMng.GetReqTicket(MonoRequestType::ParticleDestroy_All),
                       ReqParticleDestroyAllBuffer{mngKey, EffectDestroyScope::All});
    ReqParticleSpawnBuffer r = ReqParticleSpawnBuffer();
    // The burst gets no owner, and below the key -1 instead of the box's, because the box is about
    // to be destroyed.
    r.EntOwner = engine::Entity::Null;
    r.PosOnOwner = engine::float3(0.0f);
    r.ParticleType = ResEntityType::EnemyDeath;
    // Only x and z come from the box: one at (4, 2, 9) bursts at (4, 0.7, 9).
    r.Pos = engine::float3(pos.x, BurstHeight, pos.z);
    r.Scale = engine::float3(1.0f);
    r.MngKey = -1;
    r.UsePrefabRot = true;
    r.Rot = engine::Math::Quat(0.0f, 0.0f, 0.0f, 0.0f);
    r.SoundType = static_cast<SoundType>(0);
    ecb.AppendToBuffer(ResMng.GetReqTicket(MonoRequestType::ParticleSpawn), r);
}

void DropRewardBoxSystem::CreateExp(engine::EntityCommandBuffer& ecb, DropExpSize expType, const engine::float3& pos) const {
    // Without the gem prefab no gem is made, but the rest of the box still drops, and its first
    // item is thrown as if the gem were there.
    if (ResMng.EntResHitbox_Item_Exp.IsNull()) return;
    // The instance must be recorded before its components, which are attached through the returned
    // handle. The gem also stores that handle as EntSelf, which the gem jobs use to key its
    // effects and to destroy it.
    const engine::Entity e = ecb.Instantiate(ResMng.EntResHitbox_Item_Exp);
    ecb.AddComponent(e, engine::LocalTransform::FromPositionRotationScale(pos, engine::Math::Identity(), 1.0f));
    ItemExpCompData gem = ItemExpCompData();
    gem.EntSelf = e;
    gem.ExpSize = expType;
    // Starting as not drawn makes the drawing job request the effect the first time the gem is
    // visible; starting as drawn would suppress that request.
    gem.IsDrawn = false;
    gem.MagnetSource = MagnetSourceType::None;
    ecb.AddComponent(e, gem);
}

void DropRewardBoxSystem::ReqCreateDropItem(engine::EntityCommandBuffer& ecb, GoodsType type, std::int32_t cnt,
                                            const engine::float3& spawnPos, bool withThrow) const {
    // One record stands for the whole amount of a kind; cnt travels as the item's count and not as
    // a number of items.
    ecb.AppendToBuffer(ResMng.GetReqTicket(MonoRequestType::DropItemSpawning),
                       ReqDropItemSpawningBuffer{type, cnt, spawnPos, withThrow});
}

void DropRewardBoxSystem::ReqOnGainDrop(engine::EntityCommandBuffer& ecb, GoodsType itemType, std::int32_t gain,
                                        std::int32_t sum) const {
    // Carries both the growth and the total after it: a total of 100 that gains 25 goes out as 25
    // and 125.
    ecb.AppendToBuffer(ResMng.GetReqTicket(MonoRequestType::OnGainDropItem), ReqOnGainDropItemBuffer{itemType, gain, sum});
}
