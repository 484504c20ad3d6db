/*
 * Requests that a box's effect be shown or hidden when the box enters or leaves the view window,
 * with IsDrawn holding the last state requested so that an unchanged box writes nothing.
 */
#include "combat/DropBoxDrawJob.h"

#include "combat/DropDrawRequest.h"
#include "combat/DropViewWindow.h"

void DropBoxDrawJob::Execute(DropBoxCompData& box, const engine::LocalTransform& localTrans, int sortKey) const {
    const bool visible = DropViewWindow::Contains(localTrans.Position, PosPlayer, NormalizedCamRight, NormalizedCamForward);
    if (visible == box.IsDrawn) return;
    ResEntityType kind = ResEntityType::None;
    if (box.BoxType == RewardBoxType::DropNormal) {
        kind = ResEntityType::DropBox_Normal;
    } else if (box.BoxType == RewardBoxType::DropPremium) {
        kind = ResEntityType::DropBox_Premium;
    } else {
        // IsDrawn stays as it was, since no request was written for this box.
        return;
    }
    DropDrawRequest::Write(Ecb, sortKey, ResMng, visible, box.EntSelf, {kind, localTrans.Position, EffectScale, {}});
    box.IsDrawn = visible;
}
