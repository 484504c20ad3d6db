#include "combat/DropExpDrawingJob.h"

#include "combat/DropViewWindow.h"
#include "framework/GameTuningConstants.h"
#include "world/ReqParticleDestroyBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"

namespace {

constexpr float MediumGemEffectScale = 1.5f;

}  // namespace

ResEntityType DropExpDrawingJob::EffectKindOf(DropExpSize size) {
    switch (size) {
        case DropExpSize::Midium:
            return ResEntityType::Drop_Exp_M;
        case DropExpSize::Large:
            return ResEntityType::Drop_Exp_L;
        default:
            return ResEntityType::Drop_Exp_S;
    }
}

void DropExpDrawingJob::Execute(ItemExpCompData& item, const engine::LocalTransform& localTrans, int sortKey) const {
    const bool inWindow = DropViewWindow::Contains(localTrans.Position, PosPlayer, NormalizedCamRight, NormalizedCamForward);
    bool visible = false;
    switch (item.MagnetSource) {
        case MagnetSourceType::Player:
            visible = true;
            break;
        case MagnetSourceType::None:
        case MagnetSourceType::PetMag:
        case MagnetSourceType::PetMagSuper:
            visible = inWindow;
            break;
        default:
            break;
    }
    if (visible == item.IsDrawn) return;

    const ResEntityType kind = EffectKindOf(item.ExpSize);
    if (visible) {
        const engine::float3 onOwner{0.0f, GameTuningConstants::GetEffectHeightOffset(item.ExpSize), 0.0f};
        ReqDrawDropExp(sortKey, item.EntSelf, onOwner, kind, localTrans.Position);
    } else {
        ReqEraseDropExp(sortKey, item.EntSelf.Index, kind);
    }
    item.IsDrawn = visible;
}

void DropExpDrawingJob::ReqDrawDropExp(int sortKey, engine::Entity entOwner, const engine::float3& posOnOwner,
                                       ResEntityType particleType, const engine::float3& pos) const {
    ReqParticleSpawnBuffer r = ReqParticleSpawnBuffer();
    r.EntOwner = entOwner;
    r.PosOnOwner = posOnOwner;
    r.ParticleType = particleType;
    r.Pos = pos;
    r.Scale = engine::float3(particleType == ResEntityType::Drop_Exp_M ? MediumGemEffectScale : 1.0f);
    r.MngKey = entOwner.Index;
    r.UsePrefabRot = true;
    r.Rot = engine::Math::Identity();
    r.SoundType = static_cast<SoundType>(0);
    Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(MonoRequestType::ParticleSpawn), r);
}

void DropExpDrawingJob::ReqEraseDropExp(int sortKey, int mngKey, ResEntityType fxType) const {
    Ecb.AppendToBuffer(sortKey, ResMng.GetReqTicket(MonoRequestType::ParticleDestroy),
                       ReqParticleDestroyBuffer{mngKey, fxType});
}
