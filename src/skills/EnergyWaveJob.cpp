/*
 * Drives a wave's repeated damage: one effect request, then a countdown that spawns a separate
 * area hit box whenever it has run out. The effect is placed from the hit box's current position
 * and the shocks from the transform, both with their height replaced. A shock has its own
 * lifetime, and the wave keeps no reference to it.
 */
#include "skills/EnergyWaveJob.h"

#include "framework/GameTuningConstants.h"
#include "skills/ActiveSkillFrame.h"
#include "world/CommandRecorder.h"
#include "world/HitboxFactory.h"
#include "world/ReqParticleSpawnBuffer.h"

void EnergyWaveJob::Execute(EnergyWaveTag& energywave, const HitboxCompData& hitbox,
                            const engine::LocalTransform& localTrans, int sortKey) const {
    if (!energywave.IsEffectCreated) {
        // Set before the ticket is tested, so the effect is requested at most once, even when
        // there is no buffer to take it.
        energywave.IsEffectCreated = true;
        ReqParticleSpawnBuffer req = ReqParticleSpawnBuffer();
        req.EntOwner = engine::Entity::Null;
        req.PosOnOwner = engine::float3(0.0f);
        req.ParticleType = ResEntityType::WS_RailGun_3_EnergyWave;
        req.Pos = engine::float3(hitbox.PosCurr.x, EffectHeight, hitbox.PosCurr.z);
        // The scale is a diameter: radius 1.5 gives 3.
        req.Scale = engine::float3(2.0f * energywave.Radius);
        req.MngKey = hitbox.EntSelf.Index;
        req.UsePrefabRot = true;
        req.Rot = engine::Math::Identity();
        req.SoundType = static_cast<SoundType>(0);
        const engine::Entity ticket = ResMng.GetReqTicket(MonoRequestType::ParticleSpawn);
        if (!ticket.IsNull()) Ecb.AppendToBuffer(sortKey, ticket, req);
    }
    const float t = energywave.DotTimer;
    // The timer is tested before it is reduced, so a shock falls on the pass after it goes
    // negative. With an interval of 0.5 and 0.2 s a pass it runs 0.3, 0.1, -0.1 and the fourth
    // pass fires. A timer that arrives negative fires at once.
    if (t >= 0.0f) {
        energywave.DotTimer = t - DeltaTime;
        return;
    }
    const engine::float3 ground(localTrans.Position.x, 0.0f, localTrans.Position.z);
    CreateEnergyWaveShock(energywave.DotDamage, ground, energywave.Radius, GameTuningConstants::MakeCollisionMask(1, 0, 0),
                          sortKey);
    energywave.DotTimer = energywave.DotInterval;
}

engine::Entity EnergyWaveJob::CreateEnergyWaveShock(float dotDamage, const engine::float3& posSpawn, float hitboxRadius,
                                                    std::uint32_t collisionMask, int sortKey) const {
    AreaArgs a =
        ActiveSkillFrame::Area(hitboxRadius, posSpawn, 0.0f, dotDamage, GameTuningConstants::ExplosionHitboxLifetime);
    a.CollisionMask = collisionMask;
    a.UsePrefabRot = true;
    HitboxSpawnOptions options;
    options.UseTestTemplate = false;
    CommandRecorder out(Ecb, sortKey);
    return HitboxFactory::CreateArea(out, ResMng, a, options);
}
