#pragma once
// The magnet and pick-up of one experience gem a frame: a lying large gem starts toward a player
// who comes close, the pet's super magnet takes every other lying gem, a magnetized gem flies to
// its target, and one that arrives is counted by size, loses its effects and is destroyed. Runs in
// parallel: it writes only the gem it is given; the counts are atomic additions (the system reads
// only how many gems of each size came in, so plain counters hold any number of them), and
// everything else goes through the command buffer writer under the gem's sort key.
#include <atomic>
#include <cstdint>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"
#include "world/ItemExpCompData.h"
#include "world/PetCompData.h"
#include "world/ResourceCompData.h"

struct DropExpEarningJob {
    static constexpr float PickUpDistSq = 0.09f;
    static constexpr float LargeGemReachSq = 0.49f;
    static constexpr float PlayerPullSpeedRate = 3.0f;
    static constexpr float PlayerPullSpeedMax = 10.0f;

    float DeltaTime = 0.0f;
    engine::float3 PosPlayer{0.0f};
    float PlayerSpeed = 0.0f;
    PetCompData PetData;
    ResourceCompData ResMng;
    std::atomic<std::int32_t>* EarnExpCnt_S = nullptr;
    std::atomic<std::int32_t>* EarnExpCnt_M = nullptr;
    std::atomic<std::int32_t>* EarnExpCnt_L = nullptr;
    mutable engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(ItemExpCompData& item, engine::LocalTransform& localTrans, int sortKey) const;

    void ReqEraseDropExp(int sortKey, int mngKey) const;

    // min(3 × the player's speed, 10): a gem outruns the player, but not without limit.
    static float PlayerPullSpeed(float playerSpeed);
    // The unit vector from one point to another; zero when they (nearly) coincide.
    static engine::float3 DirectionTo(const engine::float3& from, const engine::float3& to);

private:
    void MoveAndCollect(ItemExpCompData& item, engine::LocalTransform& localTrans, const engine::float3& target,
                        float speed, int sortKey) const;
    void Count(DropExpSize size) const;
};
