/*
 * Turns a drop's visibility change into one record appended to either the destroy or the spawn
 * request buffer, found through its ticket.
 */
#include "combat/DropDrawRequest.h"

#include "engine/math/Math.h"
#include "world/ReqParticleDestroyBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"

void DropDrawRequest::Write(Writer& ecb, int sortKey, const ResourceCompData& res, bool visible, engine::Entity owner,
                            const Look& look) {
    if (!visible) {
        ecb.AppendToBuffer(sortKey, res.GetReqTicket(MonoRequestType::ParticleDestroy),
                           ReqParticleDestroyBuffer{owner.Index, look.Kind});
        return;
    }
    ReqParticleSpawnBuffer r = ReqParticleSpawnBuffer();
    r.EntOwner = owner;
    r.PosOnOwner = look.PosOnOwner;
    r.ParticleType = look.Kind;
    r.Pos = look.Pos;
    r.Scale = engine::float3(look.Scale);
    // Both branches use the owner's index as key, so a release names the same key and kind as the
    // spawn before it.
    r.MngKey = owner.Index;
    r.UsePrefabRot = true;
    r.Rot = engine::Math::Identity();
    r.SoundType = static_cast<SoundType>(0);
    ecb.AppendToBuffer(sortKey, res.GetReqTicket(MonoRequestType::ParticleSpawn), r);
}
