#include "flow/GameStageManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "flow/GameMainManager.h"
#include "framework/GameTuningConstants.h"

bool GameStageManager::IsInsideBossArea(float x, float /*y*/, float z) const {
    if (TransBossArea == nullptr || !TransBossArea->gameObject()->activeInHierarchy()) return true;
    const engine::float3 centre = TransBossArea->position();
    const engine::float3 size = TransBossArea->localScale();
    return x >= centre.x - size.x / 2.0f && x <= centre.x + size.x / 2.0f && z >= centre.z - size.z / 2.0f &&
           z <= centre.z + size.z / 2.0f;
}

PlayerUnit* GameStageManager::GetCurrPlayer() const {
    GameMainManager* main = GameMainManager::Instance();
    return main != nullptr ? main->CurrPlayer : nullptr;
}

engine::float3 GameStageManager::GetRandomNavPointInRing(const engine::float3& centre, float minimum,
                                                         float maximum) const {
    for (int attempt = 0; attempt < NavPointAttempts; ++attempt) {
        const float heading = engine::Random::Range(0.0f, 360.0f) * 0.0174532924f;
        const float distance = engine::Random::Range(minimum, maximum);
        const engine::float3 candidate{centre.x + std::sin(heading) * distance, centre.y,
                                       centre.z + std::cos(heading) * distance};
        if (!SampleWalkable) return candidate;
        engine::float3 nearest{0.0f};
        if (!SampleWalkable(candidate, nearest)) continue;
        const engine::float3 d = nearest - candidate;
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= NavPointTolerance) return nearest;
    }
    return GameTuningConstants::GetInvalidFloat3();
}

void GameStageManager::OnBossKilled() {
    ++bossKilledCount_;
}
