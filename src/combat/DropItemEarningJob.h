#pragma once
// The pet's pull on one dropped item a frame: while the pet's super magnet lasts every lying item
// is taken (potions too, though they never move: only the player's touch gathers them); a
// magnetized gold, gem or chip item flies to the pet, and on arrival its amount is earned and the
// item destroyed. Runs in parallel: it writes only the item it is given; the earned amounts are
// atomic additions to per-kind sums (only entries of at least 1 count, so a sum holds any number
// of items without a list to overrun), and everything else goes through the command buffer writer
// under the chunk's sort key.
#include <atomic>
#include <cstdint>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "world/DropItemCompData.h"
#include "world/EffectDestroyScope.h"
#include "world/PetCompData.h"
#include "world/PlayerCompData.h"
#include "world/ResourceCompData.h"

struct DropItemEarningJob {
    static constexpr float ArriveDistSq = 0.09f;
    static constexpr float PullSpeedRate = 3.0f;
    static constexpr float PullSpeedMax = 10.0f;

    float DeltaTime = 0.0f;
    PlayerCompData PlayerData;
    PetCompData PetData;
    ResourceCompData ResMng;
    std::atomic<std::int64_t>* EarnGold = nullptr;
    std::atomic<std::int64_t>* EarnGem = nullptr;
    std::atomic<std::int64_t>* EarnChip = nullptr;
    mutable engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(DropItemCompData& item, engine::LocalTransform& localTrans, int sortKey) const;

    void ReqDestroyEffectAll(int sortKey, int mngKey, EffectDestroyScope category) const;

    // 15 for the super magnet; else 3 × the player's speed, at most 10.
    float PullSpeed(MagnetSourceType source) const;
    // What an arrived item earns: gold scaled by the stage's multiplier, gems and chips as counted.
    std::int32_t EarnedAmount(const DropItemCompData& item) const;

private:
    void Earn(::GoodsType type, std::int32_t amount) const;
};
