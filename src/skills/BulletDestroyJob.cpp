/*
 * Counts down a burst rocket's stay and, in the frame it runs out, records the release of its
 * effects and its removal.
 */
#include "skills/BulletDestroyJob.h"

#include "world/ReqParticleDestroyAllBuffer.h"

void BulletDestroyJob::Execute(engine::Entity self, FireworksRocketBulletDestroyerTag& destroyer, int sortKey) const {
    if (destroyer.DestroyTimer < 0.0f) return;
    destroyer.DestroyTimer -= DeltaTime;
    if (destroyer.DestroyTimer >= 0.0f) return;
    ReqDestroyEffect(destroyer.BulletEntity, sortKey);
    Ecb.RemoveComponent<FireworksRocketBulletDestroyerTag>(sortKey, self);
    Ecb.DestroyEntity(sortKey, self);
}

void BulletDestroyJob::ReqDestroyEffect(engine::Entity bulletEntity, int sortKey) const {
    ReqParticleDestroyAllBuffer req = ReqParticleDestroyAllBuffer();
    // Has to equal the key BulletFlyingJob gave the trail, the rocket's entity index, or the trail
    // would not be found.
    req.MngKey = bulletEntity.Index;
    req.Category = EffectDestroyScope::All;
    Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(MonoRequestType::ParticleDestroy_All), req);
}
