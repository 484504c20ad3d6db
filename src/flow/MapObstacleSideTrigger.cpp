#include "flow/MapObstacleSideTrigger.h"

#include "flow/GameMapManager.h"

void MapObstacleSideTrigger::OnTriggerEnter(engine::GameObject* other) {
    if (other == nullptr || other->tag() != GameMapManager::PlayerTag) return;
    if (GameMapManager* map = GameMapManager::Instance()) map->OnObstacleSideEntered(MapSideType);
}
