#pragma once
// The magnetic shield: each time its cool-down runs out, a shield is put around the player for the
// skill's duration; it follows the player on the ground (ShieldFollowJob) and, from a first delay
// on, every damage-over-time interval a tick hurts each enemy within its range once. Its look is a
// follow unit on the scene side, rescaled when a level-up changes the range mid-activation.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "skills/ActiveSkillSystemBase.h"
#include "engine/math/MathTypes.h"
#include "world/ResourceCompData.h"

class AS_MagneticShield_System : public ActiveSkillSystemBase {
public:
    // enable: a shield at the player's ground position; else the shield out, if any, goes. Both tell
    // the scene side's follow unit, also when there was no shield to remove.
    void EnableShield(engine::EntityCommandBuffer& ecb, bool enable, const engine::float3& posPlayer);
    void SetShieldScale(engine::EntityCommandBuffer& ecb, float uniformScale);
    // One damage tick at pos; nothing without the capsule template.
    void CreateDotDamHitbox(engine::EntityCommandBuffer& ecb, const engine::float3& pos, float radius, float damage);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Removes the shield out without telling the scene side.
    void RemoveShield(engine::EntityCommandBuffer& ecb);
    template <class Rec>
    void Request(engine::EntityCommandBuffer& ecb, MonoRequestType kind, const Rec& record) {
        const engine::Entity ticket = ResMng.GetReqTicket(kind);
        if (!ticket.IsNull()) ecb.AppendToBuffer(ticket, record);
    }

    engine::EntityQuery shields_;
};
