#pragma once
// One frame of the ice drone: it waits, flies straight along the facing it was made with, stops
// (its hit box and air-gun effect go, its sound stops) and, after its end delay, bursts in frost and
// is removed. While the player is dead it loses its hit box and stands still in its state. Runs in
// parallel: it writes only its own drone; the rest goes through the writer under its sort key.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"
#include "playerdata/SoundType.h"
#include "skills/IceDroneTag.h"
#include "world/ResEntityType.h"
#include "world/ResourceCompData.h"

struct DroneMoveJob {
    // The frost burst has one size whatever the drone's.
    static constexpr float BurstEffectScale = 3.0f;

    float DeltaTime = 0.0f;
    bool IsDiedPlayer = false;
    ResourceCompData ResMng;
    mutable engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(IceDroneTag& drone, engine::LocalTransform& localTrans, int sortKey) const;
    void ReqPlayOrStopSound(SoundType type, bool playOrStop, int sortKey) const;
    void ReqCreateEffect(ResEntityType particleType, const engine::float3& pos, const engine::float3& scale,
                         int sortKey) const;

private:
    template <class Rec>
    void Request(int sortKey, MonoRequestType kind, const Rec& record) const {
        Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(kind), record);
    }
};
