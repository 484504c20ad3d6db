/*
 * Gives the player-data system its default answers when no scene is attached. Display and effect
 * calls do nothing, while the stage queries ask the main manager and the data manager if these
 * exist.
 */
#include "world/PlayerDataSceneHooks.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "flow/GameMainManager.h"
#include "playerdata/GameDataManager.h"

void PlayerDataSceneHooks::SetPlayerHp(float, bool) {}

void PlayerDataSceneHooks::SetPlayerExp(int, float, bool, bool) {}

bool PlayerDataSceneHooks::HasPlayerUnit() { return false; }

void PlayerDataSceneHooks::SetAtkRangeFx(float) {}

void PlayerDataSceneHooks::PlayHealFx() {}

void PlayerDataSceneHooks::OnStageEnd(bool, const PlayerCompData&) {}

int PlayerDataSceneHooks::CurrStage() {
    // Without a main manager the stage is 0, and CurrStageData looks up its row with that number.
    return GameMainManager::HasInstance() ? GameMainManager::Instance()->CurrStage : 0;
}

const Ostra79::TableStage* PlayerDataSceneHooks::CurrStageData() {
    if (!GameDataManager::HasInstance()) return nullptr;
    return GameDataManager::Instance()->GetStageRow(CurrStage());
}

// Without a navigation surface every point of the ring counts as walkable.
engine::float3 PlayerDataSceneHooks::GetRandomNavPointInRing(const engine::float3& centre, float minimum, float maximum) {
    const float angle = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float distance = engine::Random::Range(minimum, maximum);
    // The height is set to 0, whatever the centre's is. Centre x 2, z 3 with angle 0 and distance
    // 5 gives (7, 0, 3).
    return {centre.x + std::cos(angle) * distance, 0.0f, centre.z + std::sin(angle) * distance};
}
