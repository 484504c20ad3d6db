/*
 * Advances one gem through its life: lying, magnetized, arrived. Execute branches on the gem's
 * magnet source, which it sets itself when a lying gem is caught, so the flight starts one frame
 * later. MoveAndCollect does the flight for both targets and, on arrival, counts the gem and
 * records its removal.
 */
#include "combat/DropExpEarningJob.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/GameTuningConstants.h"
#include "world/ReqParticleDestroyAllBuffer.h"

// A player speed of 2 gives a pull of 6; a speed of 4 would give 12 and is held at 10.
float DropExpEarningJob::PlayerPullSpeed(float playerSpeed) {
    return std::min(PlayerPullSpeedRate * playerSpeed, PlayerPullSpeedMax);
}

engine::float3 DropExpEarningJob::DirectionTo(const engine::float3& from, const engine::float3& to) {
    const engine::float3 d = to - from;
    const float lengthSq = engine::Math::LengthSq(d);
    // Guards the division below against a zero length. Written as a negated comparison, it also
    // returns zero when the length is not a number.
    if (!(lengthSq > std::numeric_limits<float>::min())) return engine::float3(0.0f);
    return d / std::sqrt(lengthSq);
}

void DropExpEarningJob::Execute(ItemExpCompData& item, engine::LocalTransform& localTrans, int sortKey) const {
    switch (item.MagnetSource) {
        case MagnetSourceType::None:
            // The limit is a squared distance, so 0.49 means a reach of 0.7. This test comes
            // before the pet's, so a large gem close to the player goes to the player even during
            // the super magnet.
            if (item.ExpSize == DropExpSize::Large &&
                engine::Math::DistanceSq(localTrans.Position, PosPlayer) <= LargeGemReachSq) {
                item.MagnetSource = MagnetSourceType::Player;
            } else if (PetData.State == PetState::SuperMagnet) {
                // It starts moving from the next frame on.
                item.MagnetSource = MagnetSourceType::PetMagSuper;
            }
            return;
        case MagnetSourceType::Player:
            MoveAndCollect(item, localTrans, PosPlayer, PlayerPullSpeed(PlayerSpeed), sortKey);
            return;
        case MagnetSourceType::PetMag:
        case MagnetSourceType::PetMagSuper:
            MoveAndCollect(item, localTrans, PetData.Position, GameTuningConstants::DropPullSpeed, sortKey);
            return;
        default:
            return;
    }
}

void DropExpEarningJob::MoveAndCollect(ItemExpCompData& item, engine::LocalTransform& localTrans,
                                       const engine::float3& target, float speed, int sortKey) const {
    // A long frame may carry the gem past its target; it comes back in the next one.
    localTrans.Position = localTrans.Position + DirectionTo(localTrans.Position, target) * DeltaTime * speed;
    // Squared as well: the gem arrives within 0.3 of its target.
    if (engine::Math::DistanceSq(localTrans.Position, target) > PickUpDistSq) return;

    Count(item.ExpSize);
    ReqEraseDropExp(sortKey, item.EntSelf.Index);
    Ecb.RemoveComponent<ItemExpCompData>(sortKey, item.EntSelf);
    Ecb.DestroyEntity(sortKey, item.EntSelf);
}

void DropExpEarningJob::Count(DropExpSize size) const {
    std::atomic<std::int32_t>* counter = nullptr;
    switch (size) {
        case DropExpSize::Small:
            counter = EarnExpCnt_S;
            break;
        case DropExpSize::Midium:
            counter = EarnExpCnt_M;
            break;
        case DropExpSize::Large:
            counter = EarnExpCnt_L;
            break;
        default:
            break;
    }
    // Relaxed order is enough, since the addition publishes no other data. A size without a
    // counter is not counted, though its gem is still removed.
    if (counter != nullptr) counter->fetch_add(1, std::memory_order_relaxed);
}

void DropExpEarningJob::ReqEraseDropExp(int sortKey, int mngKey) const {
    Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(MonoRequestType::ParticleDestroy_All),
                       ReqParticleDestroyAllBuffer{mngKey, EffectDestroyScope::All});
}
