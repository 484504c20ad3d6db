/*
 * Moves and zooms the camera. LateUpdate calls FollowTarget each frame, which looks up the current
 * player anew, so a replaced player unit is followed without registration. Zooming runs apart from
 * this as a tween on the field of view, found again by its id, and fixed mode stops the following
 * but not the zoom.
 */
#include "flow/GameCameraManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Camera.h"
#include "flow/GameMainManager.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "units/PlayerUnit.h"

namespace {

// The instance id keeps the zoom of one manager from being taken for that of another.
std::string ZoomTweenId(const GameCameraManager* manager) { return "CamZoom_" + std::to_string(manager->instanceId()); }

void Show(engine::GameObject* effect, bool visible) {
    if (effect != nullptr) effect->SetActive(visible);
}

}  // namespace

void GameCameraManager::Awake() {
    MonoSingleton<GameCameraManager>::Awake();
    // A camera assigned before creation wins over the one on this object.
    if (CurrCamera == nullptr) CurrCamera = GetComponent<engine::Camera>();
}

void GameCameraManager::LateUpdate() { FollowTarget(false); }

void GameCameraManager::ReleaseFields(FieldReleaser& release) {
    release(CurrCamera, GoEnvFx_Rain, GoEnvFx_Sandstorm, GoEnvFx_Snow, GoEnvFx_Sanddust);
    MonoSingleton<GameCameraManager>::ReleaseFields(release);
}

PlayerUnit* GameCameraManager::GetTargetUnit() const {
    // HasInstance is asked first, so Instance is called only when a main manager exists.
    const GameMainManager* main = GameMainManager::HasInstance() ? GameMainManager::Instance() : nullptr;
    return main != nullptr ? main->CurrPlayer : nullptr;
}

engine::Transform* GameCameraManager::GetTargetTransform() const {
    PlayerUnit* unit = GetTargetUnit();
    return unit != nullptr ? unit->transform() : nullptr;
}

void GameCameraManager::FollowTarget(bool snap) {
    if (!IsFollowCam || CurrCamera == nullptr) return;
    const engine::Transform* target = GetTargetTransform();
    if (target == nullptr) return;
    engine::Transform* cam = CurrCamera->transform();
    const engine::float3 goal = target->position() + CamFollowPos;
    if (snap) {
        cam->SetPosition(goal);
        return;
    }
    // The share of the remaining way covered in this frame: at speed 3 a frame of 0.02 s gives
    // 0.06, and one of 0.5 s gives 1.5, cut to 1 so the camera cannot overshoot. A delta of 0
    // leaves it in place.
    const float t = std::clamp(engine::Time::deltaTime() * CamFollowSpeed, 0.0f, 1.0f);
    const engine::float3 from = cam->position();
    cam->SetPosition(from + (goal - from) * t);
}

bool GameCameraManager::IsZooming() const { return engine::TweenManager::Main().IsTweening(ZoomTweenId(this)); }

float GameCameraManager::GetFieldOfView() const { return CurrCamera != nullptr ? CurrCamera->fieldOfView() : 0.0f; }

void GameCameraManager::SetFieldOfView(float degrees) {
    if (CurrCamera != nullptr) CurrCamera->SetFieldOfView(degrees);
}

void GameCameraManager::ZoomTo(int enemyCount) {
    // A running zoom is left to finish, so a count that changes meanwhile takes effect only with a
    // later call.
    if (CurrCamera == nullptr || IsZooming()) return;
    // A count equal to the threshold already selects the wide view.
    const float target = enemyCount < GameTuningConstants::ZoomOutEnemyCount ? NearFieldOfView : WideFieldOfView;
    if (GetFieldOfView() == target) return;
    const std::string id = ZoomTweenId(this);
    engine::TweenManager& tweens = engine::TweenManager::Main();
    tweens.Kill(id);
    // The getter and setter hold a plain this pointer; the link checks by instance id that the
    // manager is still alive, so the tween does not outlive it.
    tweens.To<float>([this] { return GetFieldOfView(); }, [this](float v) { SetFieldOfView(v); }, target, ZoomDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetId(id)
        .SetTarget(this)
        .SetLink([alive = instanceId()] { return engine::Scene::IsAlive(alive); });
}

void GameCameraManager::ResetFieldOfView() { SetFieldOfView(NearFieldOfView); }

void GameCameraManager::SetWeatherEffects(int stageIndex, bool hard) {
    // -1 matches no effect, so Normal stages, absent game data and a stage without a row all hide
    // the four effects.
    int theme = -1;
    if (hard && GameDataManager::Instance() != nullptr) {
        if (const Ostra79::TableStage* row = GameDataManager::Instance()->GetStageRow(stageIndex)) theme = row->STAGE_THEME;
    }
    Show(GoEnvFx_Rain, theme == 1 || theme == 2);
    Show(GoEnvFx_Sandstorm, theme == 3);
    Show(GoEnvFx_Snow, theme == 4);
    Show(GoEnvFx_Sanddust, theme == 5);
}

void GameCameraManager::SetFixedCamera(bool follow, const engine::float3& position) {
    IsFollowCam = follow;
    // Switching following on ignores the position; the camera then eases back from where it
    // stands.
    if (follow) return;
    CamConstPos = position;
    if (CurrCamera != nullptr) CurrCamera->transform()->SetPosition(CamConstPos);
}
