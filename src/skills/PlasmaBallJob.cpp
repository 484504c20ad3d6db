#include "skills/PlasmaBallJob.h"

#include "framework/GameTuningConstants.h"
#include "world/CommandRecorder.h"
#include "world/HitboxFactory.h"

void PlasmaBallJob::Execute(PlasmaBallTag& plasma, const HitboxCompData& hitbox, int sortKey) const {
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
    const engine::float3 p(hitbox.PosCurr.x, 0.0f, hitbox.PosCurr.z);
    HitboxCompData h = HitboxCompData();
    h.EntOwner = engine::Entity::Null;
    h.BulletParticle = ResEntityType::None;
    h.SpawnSound = static_cast<SoundType>(0);
    h.UsePrefabRot = true;
    h.HitboxRadius = WsData.SparkRadius;
    h.CollisionMask = hitbox.CollisionMask;
    h.DestroyOnHit = false;
    h.Time2Destroy = GameTuningConstants::ExplosionHitboxLifetime;
    h.SeConfig = StatusEffectConfig{StatusEffectType::Electric, WsData.ElectricTime, 0.0f, 0.0f};
    CommandRecorder out(Ecb, sortKey);
    return HitboxFactory::CreateArea(out, ResMng, h, HitboxShape::Capsule, true, p, engine::Math::Identity());
}
