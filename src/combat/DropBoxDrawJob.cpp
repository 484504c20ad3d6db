#include "combat/DropBoxDrawJob.h"

#include "combat/DropViewWindow.h"
#include "world/ReqParticleDestroyBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"

void DropBoxDrawJob::Execute(DropBoxCompData& box, const engine::LocalTransform& localTrans, int sortKey) const {
    const bool visible = DropViewWindow::Contains(localTrans.Position, PosPlayer, NormalizedCamRight, NormalizedCamForward);
    if (visible == box.IsDrawn) return;
    ResEntityType kind = ResEntityType::None;
    if (box.BoxType == RewardBoxType::DropNormal) {
        kind = ResEntityType::DropBox_Normal;
    } else if (box.BoxType == RewardBoxType::DropPremium) {
        kind = ResEntityType::DropBox_Premium;
    } else {
        return;
    }
    if (visible) {
        ReqDrawDropBox(sortKey, box.EntSelf, kind, localTrans.Position);
    } else {
        ReqEraseDropBox(sortKey, box.EntSelf.Index, kind);
    }
    box.IsDrawn = visible;
}

void DropBoxDrawJob::ReqDrawDropBox(int sortKey, engine::Entity entOwner, ResEntityType particleType,
                                    const engine::float3& pos) const {
    ReqParticleSpawnBuffer r = ReqParticleSpawnBuffer();
    r.EntOwner = entOwner;
    r.PosOnOwner = engine::float3(0.0f);
    r.ParticleType = particleType;
    r.Pos = pos;
    r.Scale = engine::float3(EffectScale);
    r.MngKey = entOwner.Index;
    r.UsePrefabRot = true;
    r.Rot = engine::Math::Identity();
    r.SoundType = static_cast<SoundType>(0);
    Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(MonoRequestType::ParticleSpawn), r);
}

void DropBoxDrawJob::ReqEraseDropBox(int sortKey, int mngKey, ResEntityType fxType) const {
    Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(MonoRequestType::ParticleDestroy),
                       ReqParticleDestroyBuffer{mngKey, fxType});
}
