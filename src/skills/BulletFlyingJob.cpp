/*
 * Takes a rocket from launch to burst, with FlyTimer as the one measure of its phase: 0 before
 * flight, up to RocketFlightDuration on the arc, above it burst. At the burst the flying tag is
 * exchanged for the destroyer tag, which hands the rocket to BulletDestroyJob. Spawns and tag
 * changes are recorded under the sort key and take effect when the buffer plays.
 */
#include "skills/BulletFlyingJob.h"

#include <cmath>
#include <numbers>

#include "framework/GameTuningConstants.h"
#include "skills/ActiveSkillFrame.h"
#include "skills/FireworksRocketBulletDestroyerTag.h"
#include "world/CommandRecorder.h"
#include "world/HitboxFactory.h"
#include "world/ReqParticleSpawnBuffer.h"

namespace {

// The request for an effect without an owner; ReqCreateEffect fills in owner and key afterwards
// when there is something to follow.
ReqParticleSpawnBuffer FreeEffect(ResEntityType kind, const engine::float3& pos, float scale) {
    ReqParticleSpawnBuffer req = ReqParticleSpawnBuffer();
    req.EntOwner = engine::Entity::Null;
    req.PosOnOwner = engine::float3(0.0f);
    req.ParticleType = kind;
    req.Pos = pos;
    req.Scale = engine::float3(scale);
    req.MngKey = -1;
    req.UsePrefabRot = true;
    req.Rot = engine::Math::Quat(0.0f, 0.0f, 0.0f, 0.0f);
    req.SoundType = static_cast<SoundType>(0);
    return req;
}

}  // namespace

void BulletFlyingJob::Execute(engine::Entity self, FireworksRocketBulletTag& bullet, engine::LocalTransform& localTrans,
                              int sortKey) const {
    // Checked before the timer moves, so a paused game asks again each frame until flight begins.
    if (bullet.FlyTimer == 0.0f) {
        ReqCreateEffect(bullet.BulletEntity, localTrans.Position, ResEntityType::AS_RocketBullet, 1.0f, sortKey);
    }
    // A rocket past its flight time has already burst, so it cannot burst twice if it is met again
    // before the tag change has played.
    if (bullet.FlyTimer > GameTuningConstants::RocketFlightDuration) return;
    bullet.FlyTimer += DeltaTime;
    if (bullet.FlyTimer <= GameTuningConstants::RocketFlightDuration) {
        localTrans.Position = GetNextFlyingBulletPos(bullet);
        return;
    }
    // Placed on the target directly, since the arc is not defined past the end of the flight: 1 -
    // t would be negative and its power NaN.
    localTrans.Position = bullet.DestPos;
    ReqCreateEffect(engine::Entity::Null, bullet.DestPos, ResEntityType::Explosion_Pistol,
                    GameTuningConstants::RocketExplosionEffectScale, sortKey);
    CreateExplosion(bullet.DestPos, SkillData.ExplosionRadius, SkillData.StatusEffectTime, sortKey);
    Ecb.AddComponent(sortKey, self, FireworksRocketBulletDestroyerTag{bullet.BulletEntity, BurstStayTime});
    Ecb.RemoveComponent<FireworksRocketBulletTag>(sortKey, self);
}

engine::float3 BulletFlyingJob::GetNextFlyingBulletPos(const FireworksRocketBulletTag& bullet) {
    const float t = bullet.FlyTimer / GameTuningConstants::RocketFlightDuration;
    // The eased share m drives both the way along the ground and the arc. At t = 0.5, m is about
    // 0.78 and the height about 0.63 of RocketArcHeight; the top, at m = 0.5, comes after roughly
    // 27% of the flight. At m = 1 the sine is back to 0, so the arc ends at DestPos.
    const float m = static_cast<float>(1.0 - std::pow(1.0 - static_cast<double>(t), 2.2));
    engine::float3 pos = bullet.StartPos + (bullet.DestPos - bullet.StartPos) * m;
    pos.y += GameTuningConstants::RocketArcHeight * std::sin(m * std::numbers::pi_v<float>);
    return pos;
}

void BulletFlyingJob::ReqCreateEffect(engine::Entity followEntity, const engine::float3& pos,
                                      ResEntityType particleType, float particleScale, int sortKey) const {
    ReqParticleSpawnBuffer req = FreeEffect(particleType, pos, particleScale);
    req.EntOwner = followEntity;
    req.MngKey = followEntity.IsNull() ? -1 : followEntity.Index;
    Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(MonoRequestType::ParticleSpawn), req);
}

void BulletFlyingJob::CreateExplosion(const engine::float3& posExplosion, float radius, float setime,
                                      int sortKey) const {
    const engine::float3 ground(posExplosion.x, 0.0f, posExplosion.z);
    // The area's own damage is 0; what it brings is Burning for setime.
    const StatusEffectConfig burn{StatusEffectType::Burning, setime, 0.0f, 0.0f};
    CommandRecorder out(Ecb, sortKey);
    HitboxFactory::CreateArea(out, ResMng,
                              ActiveSkillFrame::Area(radius, ground, ExplosionCollisionDelay, 0.0f, ExplosionLifeTime, burn));
    // The effect's scale is a diameter, so a radius of 3 gives scale 6 and the rain covers the
    // width of the burning area.
    Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(MonoRequestType::ParticleSpawn),
                       FreeEffect(ResEntityType::AS_RocketRain, posExplosion, 2.0f * radius));
}
