#include "combat/DropItemDrawJob.h"

#include "combat/DropViewWindow.h"
#include "world/ReqParticleDestroyBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"

ResEntityType DropItemDrawJob::EffectKindOf(::GoodsType type) {
    const int value = static_cast<int>(type);
    if (value < static_cast<int>(::GoodsType::Gold) || value > static_cast<int>(::GoodsType::PosionL)) return ResEntityType::None;
    return static_cast<ResEntityType>(static_cast<int>(ResEntityType::DropBox_Premium) + value);
}

void DropItemDrawJob::Execute(DropItemCompData& item, const engine::LocalTransform& localTrans, int sortKey) const {
    if (IsTakenByPlayer(item)) return;
    const bool visible = item.IsMagnetized() ||
                         DropViewWindow::Contains(localTrans.Position, PosPlayer, NormalizedCamRight, NormalizedCamForward);
    if (visible == item.IsDrawn) return;
    const ResEntityType kind = EffectKindOf(item.GoodsType);
    if (kind == ResEntityType::None) return;
    if (visible) {
        ReqDrawDropItem(sortKey, item.EntSelf, kind, item.PosTarget);
    } else {
        ReqEraseDropItem(sortKey, item.EntSelf.Index, kind);
    }
    item.IsDrawn = visible;
}

void DropItemDrawJob::ReqDrawDropItem(int sortKey, engine::Entity entOwner, ResEntityType particleType,
                                      const engine::float3& pos) const {
    ReqParticleSpawnBuffer r = ReqParticleSpawnBuffer();
    r.EntOwner = entOwner;
    r.PosOnOwner = engine::float3(0.0f);
    r.ParticleType = particleType;
    r.Pos = pos;
    r.Scale = engine::float3(1.0f);
    r.MngKey = entOwner.Index;
    r.UsePrefabRot = true;
    r.Rot = engine::Math::Identity();
    r.SoundType = static_cast<SoundType>(0);
    Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(MonoRequestType::ParticleSpawn), r);
}

void DropItemDrawJob::ReqEraseDropItem(int sortKey, int mngKey, ResEntityType fxType) const {
    Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(MonoRequestType::ParticleDestroy),
                       ReqParticleDestroyBuffer{mngKey, fxType});
}
