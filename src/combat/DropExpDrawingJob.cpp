/*
 * Decides per gem whether its effect should show and sends a request only when that differs from
 * the last one. The gem's magnet state is weighed first and the view window second; size then
 * picks the effect's kind, scale and height.
 */
#include "combat/DropExpDrawingJob.h"

#include "combat/DropDrawRequest.h"
#include "combat/DropViewWindow.h"
#include "framework/GameTuningConstants.h"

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
    // A gem flying to the player shows even outside the window, while one pulled by the pet is
    // still subject to it. Other sources hide the gem.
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
    // Without this check a gem would send a request in each frame.
    if (visible == item.IsDrawn) return;

    const ResEntityType kind = EffectKindOf(item.ExpSize);
    const float scale = kind == ResEntityType::Drop_Exp_M ? MediumGemEffectScale : 1.0f;
    const engine::float3 onOwner{0.0f, GameTuningConstants::GetEffectHeightOffset(item.ExpSize), 0.0f};
    DropDrawRequest::Write(Ecb, sortKey, ResMng, visible, item.EntSelf, {kind, localTrans.Position, scale, onOwner});
    item.IsDrawn = visible;
}
