#include "flow/GameCameraManager.h"

#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Camera.h"
#include "framework/GameTuningConstants.h"

namespace {

std::string ZoomTweenId(const GameCameraManager* manager) {
    return "CamZoom_" + std::to_string(reinterpret_cast<std::uintptr_t>(manager));
}

}  // namespace

bool GameCameraManager::IsZooming() const {
    return engine::TweenManager::Main().IsTweening(ZoomTweenId(this));
}

void GameCameraManager::ZoomTo(int enemyCount, bool flag) {
    (void)flag;
    if (MainCamera == nullptr || IsZooming()) return;
    const float target = enemyCount < GameTuningConstants::ZoomOutEnemyCount ? NearFieldOfView : WideFieldOfView;
    if (MainCamera->fieldOfView() == target) return;
    engine::TweenShortcuts::FieldOfView(*MainCamera, target, ZoomDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetId(ZoomTweenId(this));
}
