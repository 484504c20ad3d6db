#pragma once
// The ice drone: each time its cool-down runs out, the drone still out is removed (without its
// burst) and a new one is put high above the player, facing the way the player faces; it waits,
// flies ahead freezing every enemy it passes and bursts a while after it stops (DroneMoveJob). Its
// look and air-gun effect are follow units on the scene side that track the drone.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "skills/ActiveSkillSystemBase.h"
#include "playerdata/SoundType.h"
#include "world/PlayerCompData.h"
#include "world/ResourceCompData.h"

class AS_IceDrone_System : public ActiveSkillSystemBase {
public:
    // A drone waits this long before it flies, and this long after it stops before it bursts.
    static constexpr float StartDelay = 1.2f;
    static constexpr float EndDelay = 1.4664f;
    // Its hit box outlives any flight; the drone's own end removes it first.
    static constexpr float HitboxLifeTime = 100.0f;

    // One drone over the player; nothing (and no request) without the capsule template.
    void CreateDrone(engine::EntityCommandBuffer& ecb, const PlayerCompData& player, float radius, float seTime,
                     float flyDist);
    // Removes the drone out, if any, without requests.
    void DestroyDrone(engine::EntityCommandBuffer& ecb);
    void ReqPlayOrStopSound(engine::EntityCommandBuffer& ecb, SoundType type, bool playOrStop);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    template <class Rec>
    void Request(engine::EntityCommandBuffer& ecb, MonoRequestType kind, const Rec& record) {
        const engine::Entity ticket = ResMng.GetReqTicket(kind);
        if (!ticket.IsNull()) ecb.AppendToBuffer(ticket, record);
    }

    engine::EntityQuery drones_;
};
