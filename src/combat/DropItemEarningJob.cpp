/*
 * Moves a magnetized item toward the pet and, once it is near enough, adds its amount to the
 * shared sum of its kind and records its destruction. Lying items and potions only get marked here
 * and do not move. The caller owns the sums and reads them after the pass over the items.
 */
#include "combat/DropItemEarningJob.h"

#include "combat/DropExpEarningJob.h"
#include "combat/DropGain.h"
#include "combat/DropItemDrawJob.h"
#include "framework/GameTuningConstants.h"
#include "world/ReqParticleDestroyAllBuffer.h"

namespace {

bool IsPotion(::GoodsType type) { return type == ::GoodsType::PosionS || type == ::GoodsType::PosionL; }

}  // namespace

void DropItemEarningJob::Execute(DropItemCompData& item, engine::LocalTransform& localTrans, int sortKey) const {
    if (DropItemDrawJob::IsTakenByPlayer(item)) return;
    // Marking and moving exclude each other within a call, so a caught item first moves in the
    // next frame. Once marked, a gold, gem or chip item keeps flying after the super magnet has
    // ended, because the flight looks at the item's mark and not at the pet's state.
    if (item.MagnetSource == MagnetSourceType::None || IsPotion(item.GoodsType)) {
        if (PetData.State == PetState::SuperMagnet) item.MagnetSource = MagnetSourceType::PetMagSuper;
        return;
    }
    const engine::float3 target = PetData.Position;
    localTrans.Position = localTrans.Position +
                          DropExpEarningJob::DirectionTo(localTrans.Position, target) * PullSpeed(item.MagnetSource) * DeltaTime;
    // Compares squares: 0.09 is a distance of 0.3.
    if (engine::Math::DistanceSq(target, localTrans.Position) > ArriveDistSq) return;

    Earn(item.GoodsType, EarnedAmount(item));
    // Also an item whose gold rounds to 0 takes its effects with it.
    ReqDestroyEffectAll(sortKey, item.EntSelf.Index, EffectDestroyScope::All);
    Ecb.RemoveComponent<DropItemCompData>(sortKey, item.EntSelf);
    Ecb.DestroyEntity(sortKey, item.EntSelf);
}

float DropItemEarningJob::PullSpeed(MagnetSourceType source) const {
    if (source == MagnetSourceType::PetMagSuper) return GameTuningConstants::DropPullSpeed;
    // A move speed of 3 gives 9; from about 3.33 on the cap of 10 holds.
    const float speed = PullSpeedRate * PlayerData.MoveSpeed;
    return speed >= PullSpeedMax ? PullSpeedMax : speed;
}

std::int32_t DropItemEarningJob::EarnedAmount(const DropItemCompData& item) const {
    // With a multiplier of 1.5, a count of 5 makes 7.5 and earns 8.
    if (item.GoodsType == ::GoodsType::Gold) return DropGain::Gold(PlayerData.GoldVar, item.Count);
    return item.Count;
}

void DropItemEarningJob::Earn(::GoodsType type, std::int32_t amount) const {
    // Keeps zero and negative amounts out, so an entry cannot lower a sum that other threads are
    // adding to.
    if (amount < 1) return;
    std::atomic<std::int64_t>* sum = nullptr;
    switch (type) {
        case ::GoodsType::Gold:
            sum = EarnGold;
            break;
        case ::GoodsType::Gem:
            sum = EarnGem;
            break;
        case ::GoodsType::Chip:
            sum = EarnChip;
            break;
        default:
            break;
    }
    if (sum != nullptr) sum->fetch_add(amount, std::memory_order_relaxed);
}

void DropItemEarningJob::ReqDestroyEffectAll(int sortKey, int mngKey, EffectDestroyScope category) const {
    Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(MonoRequestType::ParticleDestroy_All),
                       ReqParticleDestroyAllBuffer{mngKey, category});
}
