/*
 * Picks a dropped item's effect from its goods kind and requests it when the item's visibility
 * flips.
 */
#include "combat/DropItemDrawJob.h"

#include "combat/DropDrawRequest.h"
#include "combat/DropViewWindow.h"

ResEntityType DropItemDrawJob::EffectKindOf(::GoodsType type) {
    const int value = static_cast<int>(type);
    if (value < static_cast<int>(::GoodsType::Gold) || value > static_cast<int>(::GoodsType::PosionL)) return ResEntityType::None;
    // The kind is found by offset, so the item effects must follow DropBox_Premium in the same
    // order as the goods kinds.
    return static_cast<ResEntityType>(static_cast<int>(ResEntityType::DropBox_Premium) + value);
}

void DropItemDrawJob::Execute(DropItemCompData& item, const engine::LocalTransform& localTrans, int sortKey) const {
    if (IsTakenByPlayer(item)) return;
    const bool visible = item.IsMagnetized() ||
                         DropViewWindow::Contains(localTrans.Position, PosPlayer, NormalizedCamRight, NormalizedCamForward);
    if (visible == item.IsDrawn) return;
    const ResEntityType kind = EffectKindOf(item.GoodsType);
    // Leaves before IsDrawn is written, so the flag does not claim an effect that was not
    // requested.
    if (kind == ResEntityType::None) return;
    DropDrawRequest::Write(Ecb, sortKey, ResMng, visible, item.EntSelf, {kind, item.PosTarget, 1.0f, {}});
    item.IsDrawn = visible;
}
