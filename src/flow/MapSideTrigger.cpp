#include "flow/MapSideTrigger.h"

#include "flow/GameMapManager.h"

void MapSideTrigger::OnTriggerEnter(engine::GameObject* other) {
    if (other == nullptr || other->tag() != GameMapManager::PlayerTag) return;
    if (GameMapManager* map = GameMapManager::Instance()) map->OnMapSideEntered(MapSideType);
}
