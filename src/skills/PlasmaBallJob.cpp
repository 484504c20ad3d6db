/*
 * Makes a plasma ball a source of sparks, with a timer on the ball's tag and the skill values in
 * WsData. Execute does the timing; CreatePlasmaSpark builds a separate area hit box with its own
 * lifetime.
 */
#include "skills/PlasmaBallJob.h"

#include "framework/GameTuningConstants.h"
#include "skills/ActiveSkillFrame.h"
#include "world/CommandRecorder.h"
#include "world/HitboxFactory.h"

void PlasmaBallJob::Execute(PlasmaBallTag& plasma, const HitboxCompData& hitbox, int sortKey) const {
    // Loads the interval before the first countdown, so the ball does not spark as soon as it
    // appears.
    if (!plasma.IsStarted) {
        plasma.IsStarted = true;
        plasma.SparkTimer = WsData.SparkInterval;
    }
    const float t = plasma.SparkTimer;
    if (t >= 0.0f) {
        plasma.SparkTimer = t - DeltaTime;
        return;
    }
    CreatePlasmaSpark(hitbox, sortKey);
    plasma.SparkTimer = WsData.SparkInterval;
}

engine::Entity PlasmaBallJob::CreatePlasmaSpark(const HitboxCompData& hitbox, int sortKey) const {
    // The second zero stands where the energy wave's shock passes its damage, so the spark brings
    // the status and no damage of its own.
    AreaArgs a = ActiveSkillFrame::Area(WsData.SparkRadius, hitbox.GetFlatPos(), 0.0f, 0.0f,
                                        GameTuningConstants::ExplosionHitboxLifetime,
                                        StatusEffectConfig{StatusEffectType::Electric, WsData.ElectricTime, 0.0f, 0.0f});
    a.CollisionMask = hitbox.CollisionMask;
    a.UsePrefabRot = true;
    CommandRecorder out(Ecb, sortKey);
    return HitboxFactory::CreateArea(out, ResMng, a);
}
