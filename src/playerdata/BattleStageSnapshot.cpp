/*
 * Hands the capture to the scene port held in PortSlot, unchanged.
 */
#include "playerdata/BattleStageSnapshot.h"

#include "framework/PortSlot.h"
#include "playerdata/PlayerDataScenePort.h"

BattleStageSnapshot BattleStageSnapshot::FromRunningStage() {
    return PortSlot<PlayerDataScenePort>::Get().ReadRunningStage();
}
